"""Self-test of the Hangman word rules and subject table: which pairs are near
twins, what of a subject's name a word may not hold, the Ё list, and the
shipped subject table against the one docs/content.md shows."""

import io
import itertools
import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_lists  # noqa: E402
import reviewed  # noqa: E402
import list_rules  # noqa: E402
import subjects  # noqa: E402
import word_rules  # noqa: E402

REPOSITORY = Path(__file__).resolve().parents[2]


class NearTwinsTest(unittest.TestCase):
    def test_pairs(self):
        cases = [
            ("EN", "TOOTH", "TEETH", True),
            ("EN", "GOOSE", "GEESE", True),
            ("EN", "MOUSE", "MICE", True),
            ("EN", "GRANDMA", "GRANDMOTHER", True),
            ("EN", "GRANDPA", "GRANDFATHER", True),
            ("EN", "SNOWMAN", "SNOWMEN", True),
            ("EN", "CHILD", "CHILDREN", True),
            ("EN", "BOOTS", "BEETS", True),       # the swap is blind to meaning: a reviewed pair
            ("EN", "GRANDMA", "GRANDSON", False),
            ("EN", "MOTHER", "FATHER", False),
            ("EN", "HORSE", "HORSES", True),      # the shared rules still hold
            ("ID", "PUTRA", "PUTRI", True),
            ("ID", "SISWA", "SISWI", True),
            ("ID", "KUPU-KUPU", "KUPU", True),
            ("ID", "JALAN-JALAN", "JALAN", True),
            ("ID", "ANAK-ANAK", "ANAK AYAM", False),
            ("ID", "KOTAK", "KOTA", True),        # a prefix one letter short
            ("ID", "SERULING", "SULING", True),
            ("ID", "GEMETAR", "GETAR", True),
            ("ID", "TELUNJUK", "TUNJUK", True),
            ("ID", "PASERAN", "PASAN", False),    # the infix stands after the first letter only
            ("DE", "TOOTH", "TEETH", False),      # the swaps are English
            ("FR", "SERVEUR", "SERVEUSE", True),
            ("RU", "ЛАМПА", "ЛАМПОЧКА", True),
            ("IT", "TAZZA", "TAZZINA", True),
        ]
        for language, first, second, expected in cases:
            with self.subTest(language=language, pair=(first, second)):
                found = word_rules.near_twins([first, second], language)
                self.assertEqual(bool(found), expected, found)

    def test_each_pair_once_in_order_of_the_later_word(self):
        words = ["TEETH", "GRANDMA", "TOOTH", "HORSE", "GRANDMOTHER", "HORSES"]
        found = word_rules.near_twins(words, "EN")
        self.assertEqual([(a, b) for a, b, _ in found],
                         [("TEETH", "TOOTH"), ("GRANDMA", "GRANDMOTHER"), ("HORSE", "HORSES")])


class SubjectNameTest(unittest.TestCase):
    def test_keys(self):
        cases = [
            ("Schule", "DE", ["SCHUL"]),
            ("Tiere", "DE", ["TIER"]),
            ("Länder", "DE", ["LAND"]),
            ("Pflanzen und Blumen", "DE", ["PFLAN", "BLUM"]),
            ("La familia", "ES", ["FAMIL"]),
            ("La playa", "ES", ["PLAY"]),
            ("Fêtes", "FR", ["FETE"]),
            ("Dans la cuisine", "FR", ["CUISI"]),
            ("À l'école", "FR", ["ECOL"]),
            ("Paesi", "IT", ["PAES"]),
            ("Al mare", "IT", ["MARE"]),         # no stem shorter than four letters
            ("At the Sea", "EN", ["SEA"]),       # a short word of the name stays whole
            ("Tools", "EN", ["TOOL"]),
            ("Растения и цветы", "RU", ["РАСТЕ", "ЦВЕТ"]),
            ("Дом", "RU", ["ДОМ"]),
            ("Tanaman dan Bunga", "ID", ["TANAM", "BUNGA"]),
        ]
        for name, language, keys in cases:
            with self.subTest(name=name):
                self.assertEqual(list_rules.name_keys(name, language), keys)

    def test_words_holding_the_name(self):
        text = ("DE\nABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ\n#Schule\nSCHÜLER\nTAFEL\n#Pflanzen und Blumen\n"
                "SONNENBLUME\nROSE\n#Weltraum\nRAUMSCHIFF\nWELTALL\nSTERN\n#Werkzeug\nWERKBANK\nHAMMER\n")
        word_list = check_lists.parse(text, "DE.txt")
        notes = reviewed.Notes(words={"WELTALL": "a test"})
        out = io.StringIO()
        errors = subjects.check_names_in_words(word_list, notes, out)
        self.assertEqual(errors, ["DE.txt:4: 'SCHÜLER' (Schule): holds 'SCHUL' of its subject's name",
                                  "DE.txt:7: 'SONNENBLUME' (Pflanzen und Blumen): holds 'BLUM' of its "
                                  "subject's name",
                                  "DE.txt:10: 'RAUMSCHIFF' (Weltraum): starts or ends with 'RAUM' of its "
                                  "subject's name",
                                  "DE.txt:14: 'WERKBANK' (Werkzeug): starts or ends with 'WERK' of its "
                                  "subject's name"])
        self.assertIn("'WELTALL' (Weltraum): starts or ends with 'WELT' of its subject's name, reviewed: a test",
                      out.getvalue())


class YoWordsTest(unittest.TestCase):
    def setUp(self):
        errors = []
        self.words = word_rules.read_yo_words(word_rules.YO_WORDS, errors)
        self.assertEqual(errors, [])

    def test_the_list_leaves_out_words_whose_e_spelling_is_another_word(self):
        self.assertGreater(len(self.words), 200)
        for plain in ("НЕБО", "ВСЕ", "МЕДВЕДЬ", "ЕЖЕВИКА", "ЧЕРНИКА", "ЛЕДНИК", "ЩЕНОК"):
            with self.subTest(plain):
                self.assertNotIn(plain, self.words)

    def test_check(self):
        text = ("RU\nАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n#Животные\nЁЖИК\nЕЖИК\nМЕДВЕДЬ\n"
                "#Космос\nЧЕРНАЯ ДЫРА\nЗВЁЗДЫ\n")
        word_list = check_lists.parse(text, "RU.txt", min_length=0)
        errors = word_rules.check_yo(word_list, self.words, reviewed.Notes(), io.StringIO())
        self.assertEqual(errors, ["RU.txt:5: 'ЕЖИК' (Животные): Е stands where Ё belongs: ЁЖИК",
                                  "RU.txt:8: 'ЧЕРНАЯ ДЫРА' (Космос): Е stands where Ё belongs: ЧЁРНАЯ"])

    def test_other_languages_are_left_alone(self):
        word_list = check_lists.parse("EN\nABC\n#S\nЕЖИК\n", "EN.txt", min_length=0)
        self.assertEqual(word_rules.check_yo(word_list, self.words, reviewed.Notes(), io.StringIO()), [])


class SubjectTableTest(unittest.TestCase):
    def test_the_shipped_table_reads(self):
        errors = []
        table = subjects.read_table(subjects.TABLE, check_lists.LANGUAGES, errors)
        self.assertEqual(errors, [])
        self.assertIn(subjects.TUTORIAL_SUBJECT, table.ids)
        self.assertEqual(table.ids, table.names["EN"])

    def test_docs_show_the_table(self):
        """docs/content.md repeats the table for readers; it must not drift."""
        errors = []
        table = subjects.read_table(subjects.TABLE, check_lists.LANGUAGES, errors)
        docs = (REPOSITORY / "docs" / "content.md").read_text(encoding="utf-8")
        section = docs[docs.index("| Theme | EN |"):]
        lines = itertools.takewhile(lambda line: line.startswith("|"), section.split("\n"))
        header, _, *rows = lines
        languages = re.findall(r"\| (\w\w) ", header)
        shown = [[cell.strip() for cell in row.split("|")[2:-1]] for row in rows]
        self.assertEqual(shown, [[table.names[lang][i] for lang in languages] for i in range(len(table.ids))])

    def test_faults_of_a_table(self):
        cases = [
            ("ES\tEN\n", "the header must be the languages"),
            ("EN\tES\nAnimals\n", "2 names wanted"),
            ("EN\tES\nAnimals\t\n", "2 names wanted"),
            ("EN\tES\nAnimals\tAnimales\nPets\tAnimales\n", "the ES name 'Animales' stands on two rows"),
        ]
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = Path(folder.name) / "subjects.tsv"
        for text, message in cases:
            with self.subTest(text=text):
                path.write_text(text, encoding="utf-8")
                errors = []
                subjects.read_table(path, ("EN", "ES"), errors)
                self.assertTrue(any(message in e for e in errors), errors)


if __name__ == "__main__":
    unittest.main()
