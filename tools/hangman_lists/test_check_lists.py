"""Self-test of the Hangman list checkers: the parser follows the game's list
format, and each kind of fault in a resource tree is reported."""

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


def fixture_words(count, length=6):
    """Distinct capital words built from the letters B..Z."""
    letters = LATIN[1:]
    return ["".join(p) for p in itertools.islice(itertools.product(letters, repeat=length), count)]


def normal_list(language, subjects=15, per_subject=40, newline="\n"):
    words = iter(fixture_words(subjects * per_subject))
    lines = [language, LATIN]
    for s in range(subjects):
        lines.append(f"#Subject {s}")
        lines += [next(words) for _ in range(per_subject)]
    return newline.join(lines) + newline


def tutorial_list(language, count=3, newline="\n"):
    return newline.join([language, LATIN, "#Start"] + fixture_words(count, 5)) + newline


class ResourceTreeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        for folder in (check_lists.NORMAL_FOLDER, check_lists.TUTORIAL_FOLDER):
            (self.root / folder).mkdir()
        for language in check_lists.LANGUAGES:
            self.write(check_lists.NORMAL_FOLDER, language, normal_list(language))
            self.write(check_lists.TUTORIAL_FOLDER, language, tutorial_list(language))

    def write(self, folder, name, text):
        (self.root / folder / f"{name}.txt").write_bytes(text.encode("utf-8"))

    def edit(self, folder, name, change):
        path = self.root / folder / f"{name}.txt"
        path.write_bytes(change(path.read_bytes().decode("utf-8")).encode("utf-8"))

    def errors(self):
        return check_lists.check_resources(self.root, out=io.StringIO())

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
            ("too few subjects", lambda: self.edit(normal, "EN", lambda t: t.replace("#Subject 14", "#Subject 0")),
             "14 subjects"),
            ("too few words", lambda: self.edit(normal, "EN", lambda t: t.replace(first_word + "\n", "")),
             "599 words"),
            ("missing language", lambda: (self.root / normal / "PT.txt").unlink(),
             "no list for PT"),
            ("second list of a language", lambda: self.write(normal, "ZZ", normal_list("EN")),
             "a second EN list"),
            ("word before any heading", lambda: self.edit(tutorial, "FR", lambda t: t.replace("#Start\n", "")),
             "stands under no subject"),
            ("tutorial keyboard differs", lambda: self.edit(tutorial, "ES", lambda t: t.replace(LATIN, LATIN + "Ñ")),
             "alphabet differs"),
            ("repeated key", lambda: self.edit(normal, "EN", lambda t: t.replace(LATIN, LATIN + "A", 1)),
             "repeats 'A'"),
        ]
        for name, fault, message in cases:
            with self.subTest(name):
                self.setUp()
                fault()
                errors = self.errors()
                self.assertTrue(any(message in e for e in errors), f"{message!r} not in {errors}")

    def test_exit_codes(self):
        def run(argv):
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                return check_lists.main(argv)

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
    def test_rejects_what_the_dictionary_does_not_know(self):
        text = "DE\n" + LATIN + "ÄÖÜ\n#Tiere\nHUND\nKATZE\nQXZJVW\nSCHILDKRÖTE\n"
        word_list = check_lists.parse(text, "DE.txt")
        problems = hunspell_check.check_folder_lists([(word_list, text)])
        self.assertEqual(len(problems), 1)
        self.assertIn("QXZJVW", problems[0])


if __name__ == "__main__":
    unittest.main()
