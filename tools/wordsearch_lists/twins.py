"""Finds near twins in a Word Search list: two words that would look like one
word in two forms once found (singular and plural, masculine and feminine, a
word and its diminutive). Used by check_lists.py."""

import unicodedata

# A stem shorter than this is too little to call two words the same word.
MIN_STEM = 3

# A word that is a prefix of another one longer by at most this many letters
# (PLANE, PLANET) is a twin whatever the language.
MAX_PREFIX_GAP = 2

# Per language, groups of endings that turn one word into another form of
# itself; "" is the bare word. Two words are twins when taking one ending of a
# group off each leaves the same stem. Endings are written without accents,
# because words are compared with their accents folded (so APFEL and ÄPFEL,
# AVÔ and AVÓ are twins too).
ENDINGS = {
    "EN": [
        ("", "S", "ES", "ESS"),
        ("Y", "IES"),
        ("F", "FE", "VES"),
        ("ER", "OR", "RESS"),
        ("", "LET", "LING"),
    ],
    "ES": [
        ("", "S", "ES", "O", "A", "OS", "AS", "E"),
        ("", "O", "A", "E", "ITO", "ITA", "ILLO", "ILLA", "CITO", "CITA", "ECITO", "ECITA"),
        ("OR", "ORA", "RIZ"),
        ("E", "A", "ESA", "ISA"),
    ],
    "PT": [
        ("", "S", "ES", "O", "A", "OS", "AS", "E", "AO", "OA", "AES", "OES"),
        ("", "O", "A", "E", "INHO", "INHA", "ZINHO", "ZINHA", "ITO", "ITA"),
        ("OR", "ORA", "RIZ"),
        ("E", "A", "ESA", "ISA", "INA"),
    ],
    "IT": [
        ("", "O", "A", "I", "E"),
        ("", "O", "A", "E", "I", "INO", "INA", "INI", "INE", "ETTO", "ETTA", "ELLO", "ELLA"),
        ("ORE", "RICE"),
        ("E", "ESSA"),
    ],
    "FR": [
        ("", "E", "S", "ES", "X"),
        ("AL", "AIL", "AUX"),
        ("EUR", "EUSE", "RICE", "EURS", "EUSES", "RICES"),
        ("F", "VE"),
        ("", "E", "ET", "ETTE"),
    ],
    "DE": [
        ("", "E", "EN", "N", "ER", "S", "ES", "IN", "INNEN", "NEN", "CHEN", "LEIN"),
    ],
    # Й and Ё fold to И and Е.
    "RU": [
        ("", "А", "Я", "Ы", "И", "Ь", "О", "Е"),
        ("", "А", "Я", "О", "Ь", "КА", "ОЧКА", "ЕЧКА", "ИЦА", "НИЦА", "ЬНИЦА", "ЕЦ", "ЬЯ",
         "ИК", "ЧИК", "ОК", "ЕК", "ЕНОК", "ИХА"),
    ],
    # Indonesian does not inflect; reduplication needs a hyphen, which no list allows.
    "ID": [],
}


def fold(word):
    """Drops accents the way the game's diacritics remover does."""
    decomposed = unicodedata.normalize("NFD", word)
    kept = "".join(ch for ch in decomposed if unicodedata.category(ch) != "Mn")
    return unicodedata.normalize("NFC", kept)


def _stems(folded, groups):
    """(group, stem) -> ending, for every way an ending of a group comes off."""
    stems = {}
    for number, group in enumerate(groups):
        for ending in group:
            stem_length = len(folded) - len(ending)
            if stem_length >= MIN_STEM and folded.endswith(ending):
                stems[(number, folded[:stem_length])] = ending
    return stems


def find_twins(words, language, groups=None):
    """words: distinct words in list order. Returns (earlier, later, why) for
    every pair of near twins, each pair once, in the order of the later word.
    groups replaces the language's ending groups when given."""
    groups = ENDINGS.get(language, []) if groups is None else groups
    folded = [fold(w) for w in words]
    # Earlier words by their folded text, and by each prefix they have within the gap: a
    # lookup per word instead of a comparison with every earlier one.
    by_word = {}  # folded -> [index]
    by_prefix = {}  # prefix -> [(index, letters past it)]
    seen_stems = {}  # (group, stem) -> [(index, ending)]
    found = {}  # (i, j) -> why, i < j
    for j, word in enumerate(folded):
        pairs = [(i, 0) for i in by_word.get(word, [])]
        pairs += by_prefix.get(word, [])
        for gap in range(1, MAX_PREFIX_GAP + 1):
            if len(word) > gap:
                pairs += [(i, gap) for i in by_word.get(word[:-gap], [])]
        for i, gap in sorted(pairs):
            why = "the same once accents are folded" if gap == 0 else f"one is the other with {gap} letter(s) added"
            found.setdefault((i, j), why)
        by_word.setdefault(word, []).append(j)
        for gap in range(1, MAX_PREFIX_GAP + 1):
            if len(word) > gap:
                by_prefix.setdefault(word[:-gap], []).append((j, gap))
        for key, ending in _stems(word, groups).items():
            for i, other_ending in seen_stems.get(key, []):
                if other_ending != ending:
                    found.setdefault((i, j), f"-{other_ending or '∅'} / -{ending or '∅'} of one stem {key[1]}")
            seen_stems.setdefault(key, []).append((j, ending))
    return [(words[i], words[j], why) for (i, j), why in sorted(found.items(), key=lambda kv: (kv[0][1], kv[0][0]))]
