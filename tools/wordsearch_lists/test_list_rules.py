"""Self-test of the rules both games' list checkers share: which words stand
inside or backwards inside others, which pairs the counterpart table makes
near twins, and which words start or end with a blocked string."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import list_rules  # noqa: E402


class InnerWordsTest(unittest.TestCase):
    def test_pairs(self):
        cases = [
            (["CHAIR", "ARMCHAIR"], [("CHAIR", "ARMCHAIR")]),
            (["BALÓN", "BALONMANO"], [("BALÓN", "BALONMANO")]),     # accents folded
            (["SHIRT", "T-SHIRT"], [("SHIRT", "T-SHIRT")]),         # hyphens folded
            (["KUPU", "KUPU-KUPU"], [("KUPU", "KUPU-KUPU")]),
            (["ICE CREAM", "CREAM"], [("CREAM", "ICE CREAM")]),    # blanks stay, the word is still inside
            (["PLANT", "PLANET"], []),
            (["RADAR", "KAYAK"], []),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(list_rules.inner_words(words), expected)


class ReversedWordsTest(unittest.TestCase):
    def test_pairs(self):
        cases = [
            (["STRAW", "WARTS"], [("STRAW", "WARTS")]),              # each pair once
            (["TRAMS", "SMARTEST"], [("TRAMS", "SMARTEST")]),        # backwards inside a longer word
            (["LÉMUR", "RUMEL"], [("LÉMUR", "RUMEL")]),              # accents folded
            (["RADAR", "KAYAK"], []),                                # a word that reads the same both ways
            (["HORSE", "TIGER"], []),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(list_rules.reversed_words(words), expected)


class CounterpartsTest(unittest.TestCase):
    def test_pairs(self):
        cases = [
            ("EN", "GODFATHER", "GODMOTHER", True),
            ("EN", "STEPMOTHER", "STEPFATHER", True),
            ("EN", "GRANDMOTHER", "GRANDFATHER", True),
            ("EN", "GRANDMA", "GRANDPA", True),
            ("EN", "SCHOOLBOY", "SCHOOLGIRL", True),
            ("EN", "MOTHER", "FATHER", False),      # two words of their own, nothing shared beyond them
            ("EN", "GRANDMA", "GRANDSON", False),
            ("ES", "PADRINO", "MADRINA", True),     # the swap, then the twin ending O/A
            ("ES", "PADRASTRO", "MADRASTRA", True),
            ("ES", "PADRE", "MADRE", False),
            ("PT", "PADRINHO", "MADRINHA", True),
            ("FR", "GRAND-PÈRE", "GRAND-MÈRE", True),
            ("FR", "BEAU-PÈRE", "BELLE-MÈRE", True),   # two swaps in one word
            ("FR", "PARRAIN", "MARRAINE", True),
            ("FR", "PAPA", "MAMAN", False),
            ("IT", "PATRIGNO", "MATRIGNA", True),
            ("DE", "STIEFVATER", "STIEFMUTTER", True),
            ("DE", "EHEMANN", "EHEFRAU", True),
            ("DE", "VATER", "MUTTER", False),
            ("RU", "ДЕДУШКА", "БАБУШКА", True),
            ("ID", "IBU TIRI", "AYAH TIRI", True),
            ("ID", "AYAH", "IBU", False),
            ("DE", "GODFATHER", "GODMOTHER", False),   # each language has its own table
            # Phrases, word by word: a counterpart, an agreeing adjective or the same word.
            ("RU", "ДВОЮРОДНЫЙ БРАТ", "ДВОЮРОДНАЯ СЕСТРА", True),
            ("RU", "СТАРШИЙ БРАТ", "СТАРШАЯ СЕСТРА", True),
            ("RU", "СТАРШИЙ БРАТ", "МЛАДШАЯ СЕСТРА", False),   # two adjectives
            ("FR", "PETIT-FILS", "PETITE-FILLE", True),
            ("DE", "GROSSER BRUDER", "GROSSE SCHWESTER", True),
            ("EN", "BABY BROTHER", "BABY SISTER", True),
            ("ES", "HIJO ÚNICO", "HIJA ÚNICA", True),            # agreement without a counterpart
            ("IT", "FRATELLO MAGGIORE", "SORELLA MAGGIORE", True),
            ("ID", "ONDE-ONDE", "ONDEL-ONDEL", False),           # near twins word by word, two things
            ("EN", "ICE CREAM", "ICE CUBE", False),
        ]
        for language, first, second, expected in cases:
            with self.subTest(language=language, pair=(first, second)):
                found = list_rules.counterparts([first, second], language)
                self.assertEqual(bool(found), expected, found)
                if found:
                    self.assertEqual(found[0][:2], (first, second))


class SubjectNameTest(unittest.TestCase):
    def test_faults(self):
        cases = [
            ("RAUMSCHIFF", "Weltraum", "DE", ["starts or ends with 'RAUM' of its subject's name"]),
            ("ABSTELLRAUM", "Weltraum", "DE", ["starts or ends with 'RAUM' of its subject's name"]),
            ("TRAUMFÄNGER", "Weltraum", "DE", []),        # inside, neither at a start nor at an end
            ("FLUGZEUG", "Verkehrsmittel", "DE", []),     # ZEUG is a half of "Werkzeug" only
            ("MUSICIEN", "Musique", "FR", ["starts or ends with 'MUSIC' of its subject's name"]),
            ("HARI RAYA", "Perayaan", "ID", ["starts or ends with 'RAYA' of its subject's name"]),
            ("FESTONE", "Feste", "IT", ["holds 'FEST' of its subject's name"]),
            ("DECORATIONS", "Celebrations", "EN", []),    # no table of halves: chance strings stay
            ("SCHÜLER", "Schule", "DE", ["holds 'SCHUL' of its subject's name"]),
        ]
        for word, name, language, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(list_rules.name_faults(word, name, language), expected)

    def test_table_of_halves(self):
        """Each half or root is long enough to mean something, and each
        name word of the table is a word of a shipped subject name."""
        resources = Path(__file__).resolve().parents[2] / "resources"
        names = {}
        for folder in ("HangmanDictionaries", "WordSearchDictionaries"):
            for path in resources.glob(f"{folder}/*.txt"):
                lines = path.read_text(encoding="utf-8").splitlines()
                names.setdefault(lines[0].strip(), set()).update(
                    p for line in lines if line.startswith("#") for p in list_rules._name_parts(line[1:]))
        for language, table in list_rules.NAME_PIECES.items():
            for part, pieces in table.items():
                with self.subTest(language=language, part=part):
                    self.assertIn(part, names.get(language, set()))
                    self.assertTrue(all(len(p) >= list_rules.MIN_PIECE and p == p.upper() for p in pieces))


class BlockedEdgeTest(unittest.TestCase):
    def test_words(self):
        blocked = {"SCREW": "", "SEGA": "", "PEDALE": ""}
        cases = [
            ("SCREWDRIVER", "SCREW"),
            ("CORKSCREW", "SCREW"),
            ("MOTOSEGA", "SEGA"),
            ("LA MOTOSEGA", "SEGA"),      # each piece of a phrase
            ("PÉDALES", "PEDALE"),        # accents folded
            ("SCREW", None),              # the word itself is the blocklist check's
            ("ASCREWY", None),            # inside, neither at the start nor at the end
            ("HORSE", None),
        ]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(list_rules.blocked_edge(word, blocked), expected)


if __name__ == "__main__":
    unittest.main()
