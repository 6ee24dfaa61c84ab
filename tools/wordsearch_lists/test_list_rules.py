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
        ]
        for language, first, second, expected in cases:
            with self.subTest(language=language, pair=(first, second)):
                found = list_rules.counterparts([first, second], language)
                self.assertEqual(bool(found), expected, found)
                if found:
                    self.assertEqual(found[0][:2], (first, second))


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
