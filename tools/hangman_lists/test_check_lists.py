"""Self-test of the Hangman list checkers: the parser follows the game's list
format, each kind of fault in a resource tree is reported, and reviewed
exceptions turn faults into notes."""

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

LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
EXCEPTIONS = "notes/exceptions"
BLOCKLIST = "notes/blocklist"


def words_of(text):
    return [(e.word, e.subject) for e in check_lists.parse(text).words]


class ParseTest(unittest.TestCase):
    def test_line_endings_and_blank_lines_parse_alike(self):
        lf = "EN\nABC\n#Animals\nHORSE\n\nTIGER\n#Food\nBREAD\n"
        variants = {
            "CRLF": lf.replace("\n", "\r\n"),
            "CR": lf.replace("\n", "\r"),
            "blank lines before the first line": "\n\r\n" + lf,
            "blank lines between words": lf.replace("\n", "\n\n\n"),
        }
        expected = check_lists.parse(lf)
        for name, text in variants.items():
            with self.subTest(name):
                parsed = check_lists.parse(text)
                self.assertEqual(parsed.language, expected.language)
                self.assertEqual(parsed.alphabet, expected.alphabet)
                self.assertEqual(words_of(text), words_of(lf))
        self.assertEqual(words_of(lf), [("HORSE", "Animals"), ("TIGER", "Animals"), ("BREAD", "Food")])

    def test_length_filter_counts_trimmed_utf16_units(self):
        cases = [
            ("ABCD", False),                  # 4 units
            ("ABCDE", True),                  # 5 units
            ("ABCDEFGHIJKL", True),           # 12 units
            ("ABCDEFGHIJKLM", False),         # 13 units
            ("   ABC   ", False),             # short once trimmed
            ("\u00a0ABCDE\t", True),          # no-break space and tab are trimmed
            ("\x1fABCD", True),               # U+001F is no White_Space: it stays and counts
            ("AB CD", True),                  # the inner blank counts
            ("AB\U0001F600CD", True),         # an emoji is two units: 6
            ("ABCDEFGHIJK\U0001F600", False), # 11 letters and two units: 13
        ]
        for word, kept in cases:
            with self.subTest(word=word):
                text = f"EN\nABC\n#S\n{word}\n"
                self.assertEqual(bool(words_of(text)), kept)
        self.assertEqual(check_lists.unit_length("ABCDEFGHIJ\U0001F600"), 12)
        self.assertEqual(check_lists.unit_length("ABCDEFGHIJK\U0001F600"), 13)

    def test_headings(self):
        cases = [
            ("#  Animals  \nHORSE", [("HORSE", "Animals")]),
            ("#   \nHORSE", [("HORSE", "")]),
            ("#Food\n #HORSE", [("#HORSE", "Food")]),   # a blank before '#' makes a word
            ("HORSE\n#Food", [("HORSE", "")]),          # before any heading
        ]
        for body, expected in cases:
            with self.subTest(body=body):
                self.assertEqual(words_of("EN\nABC\n" + body), expected)

    def test_alphabet_line(self):
        self.assertEqual(check_lists.parse("EN\n  ABC  \n").alphabet, ["A", "B", "C"])
        self.assertEqual(check_lists.parse("EN\nA C\n").alphabet, ["A", " ", "C"])
        self.assertEqual(check_lists.parse("EN\n#AB\n").alphabet, ["#", "A", "B"])

    def test_language_line(self):
        for line, language in [(" RU ", "RU"), ("en", None), ("\ufeffEN", None), ("XX", None)]:
            with self.subTest(line=line):
                self.assertEqual(check_lists.parse(line + "\nABC\n").language, language)


class RevealTest(unittest.TestCase):
    def test_units_that_no_key_reveals(self):
        spanish = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"
        german = LATIN + "ÄÖÜ"
        russian = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
        cases = [
            (LATIN, "CAFÉ", []),              # É strips to the E key
            (LATIN, "ARC-EN-CIEL", []),       # hyphen is shown from the start
            (LATIN, "¿QUÉ PASA?", []),
            (LATIN, "ŒUF", ["Œ"]),            # no decomposition
            (LATIN, "L'ARBRE", ["'"]),        # the apostrophe starts hidden
            (LATIN, "R2D2", ["2", "2"]),
            (LATIN, "chien", list("chien")),  # the keys are capitals
            (spanish, "PEÑA", []),
            (LATIN, "PEÑA", []),              # without its own key Ñ strips to N
            (german, "STRAßE", ["ß"]),
            (german, "KÄSE", []),
            ("ЕЖ", "ЁЖ", []),                 # without its own key Ё strips to Е
            ("ЙОД", "ЁЖ", ["Ё", "Ж"]),
            (russian, "ЁЖИК", []),
            ("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "ЙОД", []),
            (LATIN, "AB\U0001F600", ["\ud83d", "\ude00"]),
        ]
        for alphabet, word, bad in cases:
            with self.subTest(word=word, alphabet=alphabet):
                self.assertEqual(check_lists.unrevealable_units(word, list(alphabet)), bad)

    def test_remove_diacritics(self):
        self.assertEqual(check_lists.remove_diacritics("ÁRBOL ÑANDÚ, ¡SÍ!"), "ARBOL NANDU, ¡SI!")
        self.assertEqual(check_lists.remove_diacritics("ЁЛКА Й"), "ЕЛКА И")
        self.assertEqual(check_lists.remove_diacritics("ØßŒ"), "ØßŒ")
        self.assertEqual(check_lists.remove_diacritics(""), "")


# No vowels and none of the letters that end a plural or feminine somewhere
# (S, N, X, F, Y), so the fixture words are never near twins of each other.
FILLER = "BCDGHJKLMPQRTVWZ"


def fixture_words(count, length=6):
    """Distinct capital words built from the letters of FILLER."""
    return ["".join(p) for p in itertools.islice(itertools.product(FILLER, repeat=length), count)]


def subject_name(language, number):
    """The fixture table's names: the first subject is the animals one, whose
    English name is the id the tutorial rules look for."""
    if language == "EN":
        return "Animals" if number == 0 else f"Subject {number}"
    return f"{language} animals" if number == 0 else f"{language} subject {number}"


def subject_table(subjects=15):
    rows = ["\t".join(check_lists.LANGUAGES)]
    rows += ["\t".join(subject_name(lang, s) for lang in check_lists.LANGUAGES) for s in range(subjects)]
    return "# fixture subjects\n" + "\n".join(rows) + "\n"


def normal_list(language, subjects=15, per_subject=40, newline="\n"):
    words = iter(fixture_words(subjects * per_subject))
    lines = [language, LATIN]
    for s in range(subjects):
        lines.append(f"#{subject_name(language, s)}")
        lines += [next(words) for _ in range(per_subject)]
    return newline.join(lines) + newline


def tutorial_list(language, count=3, newline="\n"):
    return newline.join([language, LATIN, f"#{subject_name(language, 0)}"] + fixture_words(count, 5)) + newline


class ResourceTreeTest(unittest.TestCase):
    """A sound tree of fixture lists, with its own subject table, exceptions
    and blocklists under notes/, broken one way at a time."""

    @classmethod
    def setUpClass(cls):
        # The sound tree is written once; each test, and each case of a table, starts from a
        # copy of it.
        cls.pristine = Path(tempfile.mkdtemp())
        cls.addClassCleanup(shutil.rmtree, cls.pristine)
        for folder in (check_lists.NORMAL_FOLDER, check_lists.TUTORIAL_FOLDER, EXCEPTIONS, BLOCKLIST):
            (cls.pristine / folder).mkdir(parents=True)
        (cls.pristine / "notes" / "subjects.tsv").write_text(subject_table(), encoding="utf-8")
        for language in check_lists.LANGUAGES:
            for folder, text in ((check_lists.NORMAL_FOLDER, normal_list(language)),
                                 (check_lists.TUTORIAL_FOLDER, tutorial_list(language))):
                (cls.pristine / folder / f"{language}.txt").write_bytes(text.encode("utf-8"))

    def setUp(self):
        self.base = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.base)
        self.restore()

    def restore(self):
        self.root = self.base / "tree"
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.copytree(self.pristine, self.root)

    def write(self, folder, name, text):
        (self.root / folder / f"{name}.txt").write_bytes(text.encode("utf-8"))

    def edit(self, folder, name, change):
        path = self.root / folder / f"{name}.txt"
        path.write_bytes(change(path.read_bytes().decode("utf-8")).encode("utf-8"))

    def run_checker(self):
        out = io.StringIO()
        errors = check_lists.check_resources(self.root, self.root / "notes", self.root / BLOCKLIST, out=out)
        return errors, out.getvalue()

    def errors(self):
        return self.run_checker()[0]

    def test_a_sound_tree_has_no_errors(self):
        self.assertEqual(self.errors(), [])

    def test_crlf_lists_check_like_lf_lists(self):
        self.write(check_lists.NORMAL_FOLDER, "EN", normal_list("EN", newline="\r\n"))
        self.write(check_lists.TUTORIAL_FOLDER, "EN", tutorial_list("EN", newline="\r\n"))
        self.assertEqual(self.errors(), [])

    def test_each_fault_is_reported(self):
        normal, tutorial = check_lists.NORMAL_FOLDER, check_lists.TUTORIAL_FOLDER
        first_word = fixture_words(1)[0]
        cases = [
            ("duplicate", lambda: self.edit(normal, "FR", lambda t: t + first_word + "\n"),
             "repeats the word of line 4"),
            ("unrevealable unit", lambda: self.edit(normal, "ES", lambda t: t + "L'ARBRE\n"),
             "no key reveals"),
            ("unequal tutorial counts", lambda: self.edit(tutorial, "RU", lambda t: t + "EXTRA\n"),
             "differ in length"),
            ("tutorial shorter than the rounds", lambda: self.write(tutorial, "ID", tutorial_list("ID", 2)),
             "fewer than the 3 tutorial rounds"),
            ("lowercase member name", lambda: self.edit(normal, "DE", lambda t: "de" + t[2:]),
             "is not a language name"),
            ("byte order mark", lambda: self.edit(normal, "IT", lambda t: "\ufeff" + t),
             "byte order mark"),
            ("decomposed text", lambda: self.edit(normal, "PT", lambda t: t + "CAFE\u0301S\n"),
             "precomposed"),
            ("too few subjects", lambda: self.edit(normal, "EN", lambda t: t.replace("#Subject 14", "#Animals")),
             "14 subjects"),
            ("too few words", lambda: self.edit(normal, "EN", lambda t: t.replace(first_word + "\n", "")),
             "599 words"),
            ("missing language", lambda: (self.root / normal / "PT.txt").unlink(),
             "no list for PT"),
            ("second list of a language", lambda: self.write(normal, "ZZ", normal_list("EN")),
             "a second EN list"),
            ("word before any heading", lambda: self.edit(tutorial, "FR", lambda t: t.replace("#FR animals\n", "")),
             "stands under no subject"),
            ("tutorial keyboard differs", lambda: self.edit(tutorial, "ES", lambda t: t.replace(LATIN, LATIN + "Ñ")),
             "alphabet differs"),
            ("repeated key", lambda: self.edit(normal, "EN", lambda t: t.replace(LATIN, LATIN + "A", 1)),
             "repeats 'A'"),
        ]
        self.assert_each_reported(cases)

    def test_each_fault_of_what_words_are_is_reported(self):
        normal, tutorial = check_lists.NORMAL_FOLDER, check_lists.TUTORIAL_FOLDER
        add = self.append_to
        cases = [
            ("outside the length filter", lambda: add("EN", "BIRD"),
             "'BIRD' has 4 units; the game drops words outside 5 to 12"),
            ("blank-only line", lambda: add("EN", "   "), "has 0 units"),
            ("subject missing", lambda: self.edit(normal, "FR", lambda t: t.replace("#FR subject 7\n", "")),
             "no subject 'FR subject 7' (subjects.tsv row Subject 7)"),
            ("another language's name", lambda: self.edit(normal, "DE", lambda t: t.replace(
                "#DE subject 3\n", "#Subject 3\n")), "subject 'Subject 3' is not a DE subject of subjects.tsv"),
            ("subjects out of order", lambda: self.edit(normal, "IT", lambda t: t.replace(
                "#IT subject 2\n", "#TMP\n").replace("#IT subject 3\n", "#IT subject 2\n").replace(
                "#TMP\n", "#IT subject 3\n")), "subject 'IT subject 3' stands where subjects.tsv puts 'IT subject 2'"),
            ("subject twice", lambda: add("PT", "#PT subject 1\nKTTTTT"), "repeats the subject line 44"),
            ("word holding its subject", lambda: add("ID", "SUBJEKTIF"), "holds 'SUBJE' of its subject's name"),
            ("near twins", lambda: add("ES", "MAESTRO\nMAESTRA"), "'MAESTRA' (ES subject 14): near twin of 'MAESTRO'"),
            ("irregular twins", lambda: add("EN", "TOOTH\nTEETH"), "near twin of 'TOOTH'"),
            ("blocked word", lambda: self.write(BLOCKLIST, "EN", "KTTTTT  a test of the list\n") or add("EN", "KTTTTT"),
             "'KTTTTT' (Subject 14): on the blocklist (a test of the list)"),
            ("blocked word in a phrase", lambda: self.write(BLOCKLIST, "PT", "PINTO  a test\n") or add(
                "PT", "PINTO BRAVO"), "holds 'PINTO' of the blocklist (a test)"),
            ("blocked accented word", lambda: self.write(BLOCKLIST, "ES", "MEJILLÓN  a test\n") or add(
                "ES", "MEJILLON"), "on the blocklist"),
            ("word inside another of its subject", lambda: add("DE", "REGEN\nREGENBOGEN"),
             "'REGEN' (DE subject 14) stands inside 'REGENBOGEN' of the same subject"),
            ("word inside another, hyphen folded", lambda: add("EN", "SHIRT\nT-SHIRT"),
             "'SHIRT' (Subject 14) stands inside 'T-SHIRT'"),
            ("counterparts", lambda: add("FR", "GRAND-PÈRE\nGRAND-MÈRE"),
             "'GRAND-MÈRE' (FR subject 14) near twin of 'GRAND-PÈRE': the same word for a man and for a woman"),
            ("counterparts in phrases", lambda: add("RU", "МЛАДШИЙ СЫН\nМЛАДШАЯ ДОЧЬ"),
             "'МЛАДШАЯ ДОЧЬ' (RU subject 14) near twin of 'МЛАДШИЙ СЫН': the same phrase for a man "
             "and for a woman"),
            ("blocked start", lambda: self.write(BLOCKLIST, "EN", "SCREW  a test\n") or add("EN", "SCREWDRIVER"),
             "'SCREWDRIVER' (Subject 14): starts or ends with 'SCREW' of the blocklist (a test)"),
            ("blocked end in a phrase", lambda: self.write(BLOCKLIST, "IT", "SEGA  a test\n") or add(
                "IT", "LA MOTOSEGA"), "starts or ends with 'SEGA'"),
            ("blocked start in a tutorial", lambda: self.write(BLOCKLIST, "ES", "BBBB  a test\n"),
             "'BBBBC' (ES animals): starts or ends with 'BBBB'"),
            ("Е for Ё", lambda: add("RU", "ЧЕРНАЯ ДЫРА"), "Е stands where Ё belongs: ЧЁРНАЯ"),
            ("one Ё of two", lambda: add("RU", "ТРЁХКОЛЕСНЫЙ"), "Ё belongs: ТРЁХКОЛЁСНЫЙ"),
            ("Е for Ё in a tutorial", lambda: self.edit(tutorial, "RU", lambda t: t.replace("BBBBC", "ЕЖИКИ")),
             "Ё belongs: ЁЖИКИ"),
            ("tutorial subject", lambda: self.edit(tutorial, "FR", lambda t: t.replace("FR animals", "FR subject 1")),
             "tutorial words stand under the animals subject 'FR animals'"),
            ("long tutorial word", lambda: self.edit(tutorial, "ES", lambda t: t.replace("BBBBC", "BBBBCCCD")),
             "8 letters, tutorial words have 5 to 7"),
            ("accent in a tutorial word", lambda: self.edit(tutorial, "IT", lambda t: t.replace("BBBBC", "BBÈBC")),
             "tutorial words hold keys only, not 'È'"),
            ("blank in a tutorial word", lambda: self.edit(tutorial, "IT", lambda t: t.replace("BBBBC", "BB BC")),
             "keys only, not ' '"),
            ("exception without reason", lambda: self.write(EXCEPTIONS, "RU", "# pairs\nЛИСА/ЛИСИЦА  \n"),
             "exceptions/RU.txt:2: 'ЛИСА/ЛИСИЦА' has no reason"),
            ("exception for no word", lambda: self.write(EXCEPTIONS, "DE", "APFEL  a word no list holds\n"),
             "exceptions/DE.txt: 'APFEL' is in no DE list"),
            ("exception for half a pair", lambda: add("EN", "PLANE") or self.write(
                EXCEPTIONS, "EN", "PLANE/PLANET  not one word\n"), "'PLANE/PLANET' is not a pair of words"),
            ("broken subject table", lambda: (self.root / "notes" / "subjects.tsv").write_text(
                subject_table() + "Extra\tFR only\n", encoding="utf-8"), "subjects.tsv:18: 8 names wanted"),
        ]
        self.assert_each_reported(cases)

    def test_reviewed_exceptions_are_notes(self):
        self.append_to("EN", "PLANE\nPLANET")
        self.append_to("ID", "SUBJEKTIF")
        self.append_to("RU", "ЕЛОЧКА")
        self.write(BLOCKLIST, "ID", "BURUNG  a test\n")
        self.append_to("ID", "BURUNG HANTU")
        self.append_to("EN", "SPOON\nTEASPOON\nGRANDMOTHER\nGRANDFATHER\nCORKSCREW")
        self.write(BLOCKLIST, "EN", "SCREW  a test\n")
        self.write(EXCEPTIONS, "EN", "PLANET/PLANE  a plane is no planet\n"
                                     "SPOON/TEASPOON  a test of the inner word\n"
                                     "GRANDMOTHER/GRANDFATHER  a test of the counterparts\n"
                                     "CORKSCREW  a test of the blocked end\n")
        self.write(EXCEPTIONS, "ID", "SUBJEKTIF  the word says nothing of the subject\n"
                                     "BURUNG HANTU\tthe owl; the phrase has no second meaning\n")
        self.write(EXCEPTIONS, "RU", "ЕЛОЧКА  a test of the note\n")
        errors, out = self.run_checker()
        self.assertEqual([e for e in errors if "no key reveals" not in e], [])
        for reason in ("a plane is no planet", "the word says nothing", "the owl", "a test of the note",
                       "a test of the inner word", "a test of the counterparts", "a test of the blocked end"):
            self.assertIn(f"reviewed: {reason}", out)

    def test_a_word_inside_a_word_of_another_subject_is_no_fault(self):
        self.edit(check_lists.NORMAL_FOLDER, "DE", lambda t: t.replace("#DE subject 2\n", "#DE subject 2\nREGEN\n"))
        self.append_to("DE", "REGENBOGEN")
        self.assertEqual(self.errors(), [])

    def test_a_blocked_word_alone_is_no_exception(self):
        self.write(BLOCKLIST, "ID", "BURUNG  a test\n")
        self.write(EXCEPTIONS, "ID", "BURUNG  reviewed, yet still blocked\n")
        self.append_to("ID", "BURUNG")
        self.assertTrue(any("on the blocklist" in e for e in self.errors()))

    def test_the_shipped_blocklists_and_subjects_are_applied(self):
        subjects_tsv = check_lists.HERE / "subjects.tsv"
        shutil.copy(subjects_tsv, self.root / "notes" / "subjects.tsv")
        self.edit(check_lists.NORMAL_FOLDER, "PT", lambda t: t + "PERERECA\n")
        errors = check_lists.check_resources(self.root, self.root / "notes", out=io.StringIO())
        self.assertTrue(any("'PERERECA'" in e and "on the blocklist" in e for e in errors), errors)
        self.assertTrue(any("no subject 'Animais' (subjects.tsv row Animals)" in e for e in errors), errors)

    def append_to(self, language, lines):
        self.edit(check_lists.NORMAL_FOLDER, language, lambda t: t + lines + "\n")

    def assert_each_reported(self, cases):
        for name, fault, message in cases:
            with self.subTest(name):
                self.restore()
                fault()
                errors = self.errors()
                self.assertTrue(any(message in e for e in errors), f"{message!r} not in {errors}")

    def test_exit_codes(self):
        def run(argv):
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                return check_lists.main(argv, self.root / "notes", self.root / BLOCKLIST)

        self.assertEqual(run(["check", str(self.root)]), 0)
        self.assertEqual(run(["check", str(self.root / "missing")]), 2)
        self.edit(check_lists.NORMAL_FOLDER, "EN", lambda t: t + "ŒUVRE\n")
        self.assertEqual(run(["check", str(self.root)]), 1)


class HunspellTest(unittest.TestCase):
    def test_tokens(self):
        cases = [
            ("ICE CREAM", ["ICE", "CREAM"]),
            ("ARC-EN-CIEL", ["ARC-EN-CIEL"]),
            ("¿QUÉ?", ["QUÉ"]),
            ("-A- B", ["A", "B"]),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(hunspell_check.tokens(word), expected)

    def test_spellings(self):
        self.assertEqual(hunspell_check.spellings("E-MAIL"), ("e-mail", "E-mail", "E-Mail"))

    @unittest.skipUnless(shutil.which("hunspell") and Path("/usr/share/hunspell/de_DE.dic").exists(),
                         "hunspell dictionaries come with script/setup")
    def test_rejects_what_the_dictionary_does_not_know_unless_reviewed(self):
        notes = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, notes)
        (notes / "exceptions").mkdir()
        (notes / "exceptions" / "DE.txt").write_text("ROLLER  the children's scooter, missing from de_DE\n")
        text = "DE\n" + LATIN + "ÄÖÜ\n#Tiere\nHUND\nKATZE\nQXZJVW\nSCHILDKRÖTE\n#Verkehr\nROLLER\n"
        word_list = check_lists.parse(text, "DE.txt")
        out = io.StringIO()
        problems = hunspell_check.check_folder_lists([(word_list, text)], notes, out)
        self.assertEqual(problems, ["DE.txt:6: de_DE rejects QXZJVW in 'QXZJVW' (Tiere)"])
        self.assertIn("rejects ROLLER in 'ROLLER' (Verkehr); reviewed: the children's scooter", out.getvalue())


if __name__ == "__main__":
    unittest.main()
