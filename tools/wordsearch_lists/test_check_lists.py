"""Self-test of the Word Search list checkers: every kind of fault in a small
resource tree is reported, a sound tree passes, and reviewed exceptions and
the blocklist are honoured."""

import contextlib
import io
import itertools
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_lists  # noqa: E402
import hunspell_check  # noqa: E402
import twins  # noqa: E402

LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# No vowels and none of the letters that end a plural or feminine somewhere
# (S, N, X, F, Y), so the fixture words are never near twins of each other.
FILLER = "BCDGHJKLMPQRTVWZ"


def fixture_words(count, length, first, letters=FILLER[:-1]):
    tails = itertools.product(letters, repeat=length - 1)
    return [first + "".join(t) for t in itertools.islice(tails, count)]


def word_list_text(language, subjects=20, short=12, long_=6, newline="\n"):
    shorts = iter(fixture_words(subjects * short, 6, "B"))
    # Without B, no long word holds a short one, forwards or backwards.
    longs = iter(fixture_words(subjects * long_, 8, "Z", FILLER[1:-1]))
    lines = [language, LATIN]
    for s in range(subjects):
        lines.append(f"#Theme {s + 1}")
        lines += [next(shorts) for _ in range(short)] + [next(longs) for _ in range(long_)]
    return newline.join(lines) + newline


class TwinsTest(unittest.TestCase):
    def test_pairs(self):
        cases = [
            ("EN", "HORSE", "HORSES", True),
            ("EN", "BERRY", "BERRIES", True),
            ("EN", "LION", "LIONESS", True),
            ("EN", "PLANE", "PLANET", True),     # a prefix two letters short
            ("EN", "PLANT", "PLANET", False),
            ("EN", "TIGER", "TIGHTS", False),
            ("ES", "PERRO", "PERRITO", True),
            ("ES", "MAESTRO", "MAESTRA", True),
            ("ES", "PIANO", "PIANISTA", False),
            ("FR", "ACTEUR", "ACTRICE", True),
            ("FR", "SERVEUR", "SERVEUSE", True),
            ("FR", "CHEVAL", "CHEVAUX", True),
            ("DE", "LEHRER", "LEHRERIN", True),
            ("DE", "APFEL", "ÄPFEL", True),      # the same once accents are folded
            ("DE", "HAUS", "HÄUSCHEN", True),
            ("IT", "TAZZA", "TAZZINA", True),
            ("IT", "ATTORE", "ATTRICE", True),
            ("PT", "GATO", "GATINHO", True),
            ("PT", "ALEMÃO", "ALEMÃ", True),
            ("RU", "ЛИСА", "ЛИСИЦА", True),
            ("RU", "КОШКА", "КОШЕЧКА", True),
            ("RU", "ПОВАР", "ПОВАРИХА", True),
            ("RU", "ЛОДКА", "ЛОШАДЬ", False),
            ("ID", "KELINCI", "KELINCINYA", False),
            ("ID", "BUKU", "BUKUS", True),       # the prefix rule holds everywhere
        ]
        for language, first, second, expected in cases:
            with self.subTest(language=language, pair=(first, second)):
                found = twins.find_twins([first, second], language)
                self.assertEqual(bool(found), expected, found)

    def test_each_pair_once_in_order_of_the_later_word(self):
        found = twins.find_twins(["HORSE", "TIGER", "HORSES", "TIGERS"], "EN")
        self.assertEqual([(a, b) for a, b, _ in found], [("HORSE", "HORSES"), ("TIGER", "TIGERS")])


class ResourceTreeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.notes = self.root / "notes"
        for folder in (check_lists.FOLDER, check_lists.HANGMAN_FOLDER, "notes/exceptions", "notes/blocklist"):
            (self.root / folder).mkdir(parents=True)
        for language in check_lists.LANGUAGES:
            self.write(check_lists.HANGMAN_FOLDER, language, f"{language}\n{LATIN}\n#Animals\nHORSE\n")
            self.write(check_lists.FOLDER, language, word_list_text(language))

    def write(self, folder, name, text):
        (self.root / folder / f"{name}.txt").write_bytes(text.encode("utf-8"))

    def edit(self, name, change):
        path = self.root / check_lists.FOLDER / f"{name}.txt"
        path.write_bytes(change(path.read_bytes().decode("utf-8")).encode("utf-8"))

    def run_checker(self):
        out = io.StringIO()
        return check_lists.check_resources(self.root, self.notes, out=out), out.getvalue()

    def errors(self):
        return self.run_checker()[0]

    def test_a_sound_tree_has_no_errors(self):
        self.assertEqual(self.errors(), [])

    def test_accented_forms_of_alphabet_letters_pass(self):
        self.edit("FR", lambda t: t + "ÉCOLIÈRE\nGARÇON\n")
        self.assertEqual(self.errors(), [])

    def test_each_fault_is_reported(self):
        first = fixture_words(1, 6, "B")[0]
        fm = check_lists.FOLDER
        cases = [
            ("not UTF-8", lambda: (self.root / fm / "EN.txt").write_bytes(b"EN\n\xff\n"), "not UTF-8"),
            ("byte order mark", lambda: self.edit("IT", lambda t: "\ufeff" + t), "byte order mark"),
            ("decomposed text", lambda: self.edit("PT", lambda t: t + "CAFE\u0301S\n"), "precomposed"),
            ("CR LF line ends", lambda: self.write(fm, "DE", word_list_text("DE", newline="\r\n")),
             "CR line ends"),
            ("lower-case member name", lambda: self.edit("DE", lambda t: "de" + t[2:]),
             "is not a language name"),
            ("missing language", lambda: (self.root / fm / "PT.txt").unlink(), "no list for PT"),
            ("language twice", lambda: self.write(fm, "ZZ", word_list_text("EN")), "a second EN list"),
            ("alphabet unlike Hangman's", lambda: self.edit("ES", lambda t: t.replace("N", "NÑ", 1)),
             "differs from line 2"),
            ("blank in the alphabet", lambda: self.edit("EN", lambda t: t.replace("M", "M N", 1)),
             "holds a blank"),
            ("repeated letter", lambda: self.edit("EN", lambda t: t.replace(LATIN, LATIN + "A", 1)),
             "repeats 'A'"),
            ("blank inside", lambda: self.edit("EN", lambda t: t + "ICE CREAM\n"), "not a letter"),
            ("hyphen", lambda: self.edit("FR", lambda t: t + "ARC-EN-CIEL\n"), "not a letter"),
            ("apostrophe", lambda: self.edit("IT", lambda t: t + "DELL'ORTO\n"), "not a letter"),
            ("digit", lambda: self.edit("EN", lambda t: t + "ROBOT2\n"), "not a letter"),
            ("letter off the alphabet", lambda: self.edit("FR", lambda t: t + "ŒUVRES\n"),
             "neither on the alphabet"),
            ("sharp s", lambda: self.edit("DE", lambda t: t + "STRAßE\n"), "not in capitals"),
            ("lower case", lambda: self.edit("EN", lambda t: t + "horse\n"), "not in capitals"),
            ("too short", lambda: self.edit("EN", lambda t: t + "BIRD\n"), "4 letters"),
            ("too long", lambda: self.edit("EN", lambda t: t + "PINEAPPLES\n"), "10 letters"),
            ("blank-only line", lambda: self.edit("EN", lambda t: t + "   \n"), "white space only"),
            ("before the first subject", lambda: self.edit("EN", lambda t: t.replace(
                "#Theme 1\n", "ZEBRA\n#Theme 1\n")), "stands before the first subject"),
            ("too few subjects", lambda: self.write(fm, "ID", word_list_text("ID", subjects=19)),
             "19 subjects"),
            ("too few short words", lambda: self.edit("EN", lambda t: t.replace(first + "\n", "")),
             "11 words of 5-6 letters"),
            ("too few long words", lambda: self.write(fm, "RU", word_list_text("RU", long_=5)),
             "5 words of 7-9 letters"),
            ("subject name twice", lambda: self.edit("EN", lambda t: t.replace("#Theme 2\n", "#Theme 1\n")),
             "name already used on line 3"),
            ("repeated word", lambda: self.edit("FR", lambda t: t + first + "\n"),
             "repeats the word of line 4"),
            ("near twins", lambda: self.edit("ES", lambda t: t + "MAESTRO\nMAESTRA\n"),
             "'MAESTRA' (Theme 20): near twin of 'MAESTRO'"),
            ("subject's own word", lambda: self.edit("DE", lambda t: t.replace(
                "#Theme 1\n", "#Schule\nSCHULTAG\n")), "holds 'SCHUL' of its subject's name"),
            ("subject's stem, shorter than five letters", lambda: self.edit("IT", lambda t: t.replace(
                "#Theme 1\n", "#Feste\nFESTONE\n")), "'FESTONE' (Feste): holds 'FEST' of its subject's name"),
            ("half of the subject's compound name", lambda: self.edit("DE", lambda t: t.replace(
                "#Theme 1\n", "#Weltraum\nRAUMSCHIFF\n")),
             "'RAUMSCHIFF' (Weltraum): starts or ends with 'RAUM' of its subject's name"),
            ("blocked word", lambda: self.write("notes/blocklist", "EN", f"{first}  a test of the list\n"),
             "on the blocklist (a test of the list)"),
            ("blocked start", lambda: self.write("notes/blocklist", "EN", "SCREW  a test\n") or self.edit(
                "EN", lambda t: t + "CORKSCREW\n"), "starts or ends with 'SCREW' of the blocklist (a test)"),
            ("blocked end, accents folded", lambda: self.write("notes/blocklist", "IT", "SEGA  a test\n") or self.edit(
                "IT", lambda t: t + "MOTOSÈGA\n"), "'MOTOSÈGA' (Theme 20): starts or ends with 'SEGA'"),
            ("word inside another, accents folded", lambda: self.edit("ES", lambda t: t + "BALÓN\nBALONMANO\n"),
             "'BALÓN' (Theme 20) stands inside 'BALONMANO' of the same subject"),
            ("word read backwards", lambda: self.edit("EN", lambda t: t + "STRAW\nWARTS\n"),
             "'STRAW' (Theme 20) reads backwards inside 'WARTS' of the same subject"),
            ("counterparts", lambda: self.edit("EN", lambda t: t + "GODFATHER\nGODMOTHER\n"),
             "'GODMOTHER' (Theme 20) near twin of 'GODFATHER': the same word for a man and for a woman"),
            ("blocklist line without reason", lambda: self.write("notes/blocklist", "IT", "TAZZA\n"),
             "blocklist/IT.txt:1: 'TAZZA' has no reason"),
            ("exception without reason", lambda: self.write("notes/exceptions", "RU", "# pairs\nЛИСА/ЛИСИЦА  \n"),
             "exceptions/RU.txt:2: 'ЛИСА/ЛИСИЦА' has no reason"),
        ]
        for name, fault, message in cases:
            with self.subTest(name):
                self.setUp()
                fault()
                errors = self.errors()
                self.assertTrue(any(message in e for e in errors), f"{message!r} not in {errors}")

    def test_reviewed_exceptions_are_notes(self):
        self.edit("EN", lambda t: t + "PLANE\nPLANET\n")
        self.edit("DE", lambda t: t.replace("#Theme 1\n", "#Im Haus\nHAUSTÜR\n"))
        self.write("notes/exceptions", "EN", "PLANET/PLANE  a plane is no planet\n")
        self.write("notes/exceptions", "DE", "HAUSTÜR\tthe door of the house, no better word\n")
        errors, out = self.run_checker()
        self.assertEqual(errors, [])
        self.assertIn("reviewed: a plane is no planet", out)
        self.assertIn("reviewed: the door of the house", out)

    def test_summary_counts_per_subject(self):
        self.edit("EN", lambda t: t + "ZEBRA\nGIRAFFES\n")
        _, out = self.run_checker()
        self.assertIn("EN.txt: EN, 26 letters, 20 subjects, 362 words", out)
        self.assertIn("     13    7  Theme 20", out)

    def test_reviewed_pairs_and_edges_are_notes(self):
        self.edit("EN", lambda t: t + "CHAIR\nARMCHAIR\nSTRAW\nWARTS\nGODFATHER\nGODMOTHER\nCORKSCREW\n")
        self.write("notes/blocklist", "EN", "SCREW  a test\n")
        self.write("notes/exceptions", "EN", "CHAIR/ARMCHAIR  a test of the inner word\n"
                                             "WARTS/STRAW  a test of the reversed word\n"
                                             "GODMOTHER/GODFATHER  a test of the counterparts\n"
                                             "CORKSCREW  a test of the blocked end\n")
        errors, out = self.run_checker()
        self.assertEqual(errors, [])
        for what in ("inner word", "reversed word", "counterparts", "blocked end"):
            self.assertIn(f"reviewed: a test of the {what}", out)

    def test_a_word_inside_another_subject_is_no_fault(self):
        self.edit("EN", lambda t: t.replace("#Theme 2\n", "#Theme 2\nCHAIR\nSTRAW\n") + "ARMCHAIR\nWARTS\n")
        self.assertEqual(self.errors(), [])

    def test_exit_codes(self):
        def run(argv):
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                return check_lists.main(argv, self.notes)

        self.assertEqual(run(["check", str(self.root / "missing")]), 2)
        self.assertEqual(run(["check", str(self.root)]), 0)
        self.edit("EN", lambda t: t + "ŒUVRE\n")
        self.assertEqual(run(["check", str(self.root)]), 1)


@unittest.skipUnless(shutil.which("hunspell") and Path("/usr/share/hunspell/en_US.dic").exists(),
                     "hunspell dictionaries come with script/setup")
class HunspellTest(unittest.TestCase):
    def test_rejects_unknown_words_unless_reviewed(self):
        notes = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, notes)
        (notes / "exceptions").mkdir()
        (notes / "exceptions" / "EN.txt").write_text("QWERTZ  a keyboard layout everybody knows\n")
        text = "EN\n" + LATIN + "\n#Animals\nHORSE\nTIGER\nQXZJVW\nQWERTZ\n#Countries\nFRANCE\n"
        word_list = check_lists.hangman.parse(text, "EN.txt", min_length=0, max_length=0)
        out = io.StringIO()
        problems = hunspell_check.check_lists_spelling([(word_list, text)], notes, out)
        self.assertEqual(problems, ["EN.txt:6: 'QXZJVW' (Animals): en_US rejects QXZJVW"])
        self.assertIn("'QWERTZ' (Animals): en_US rejects it; reviewed: a keyboard layout", out.getvalue())


if __name__ == "__main__":
    unittest.main()
