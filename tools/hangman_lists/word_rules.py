"""Checks of Hangman words that no spelling dictionary makes: near twins,
blocked words, Russian Е written where Ё belongs, and the rules of the
tutorial words."""

import unicodedata
from pathlib import Path

import twins

YO_WORDS = Path(__file__).resolve().parent / "ru_yo_words.txt"

# Ending groups added to the shared near-twin table. Indonesian keeps a few
# Sanskrit pairs of a man's and a woman's word (PUTRA/PUTRI, SISWA/SISWI).
EXTRA_ENDINGS = {"ID": [("A", "I")]}

# Irregular forms: writing the second for the first inside one word of the
# list gives another word of it (TOOTH/TEETH, GRANDMA/GRANDMOTHER).
SWAPS = {
    "EN": [("OO", "EE"), ("MAN", "MEN"), ("OUSE", "ICE"), ("MA", "MOTHER"), ("PA", "FATHER"),
           ("MOM", "MOTHER"), ("MUM", "MOTHER"), ("DAD", "FATHER"), ("CHILD", "CHILDREN")],
}

# Infixes set after a word's first letter: Indonesian SULING and SERULING,
# GETAR and GEMETAR, TUNJUK and TELUNJUK are one word.
INFIXES = {"ID": ("EL", "ER", "EM")}

TUTORIAL_LENGTHS = range(5, 8)


def pieces(word):
    """The letter runs of a word or phrase: its words, split at blanks,
    hyphens and other marks."""
    return "".join(ch if unicodedata.category(ch)[0] in "LM" else " " for ch in word).split()


def near_twins(words, language):
    """words: distinct words in list order. Returns (earlier, later, why) for
    each pair of near twins: the shared endings and prefix rules, the
    irregular forms and infixes above, and a reduplicated word beside its base
    (KUPU-KUPU and KUPU); in the order of the later word."""
    groups = twins.ENDINGS.get(language, []) + EXTRA_ENDINGS.get(language, [])
    found = {(a, b): why for a, b, why in twins.find_twins(words, language, groups)}
    place = {w: i for i, w in enumerate(words)}
    by_fold = {}
    for word in words:
        by_fold.setdefault(twins.fold(word), word)

    def add(first, second, why):
        pair = tuple(sorted((first, second), key=place.get))
        found.setdefault(pair, why)

    for word in words:
        folded = twins.fold(word)
        for old, new in SWAPS.get(language, []):
            start = folded.find(old)
            while start >= 0:
                other = by_fold.get(folded[:start] + new + folded[start + len(old):])
                if other and other != word:
                    add(word, other, f"{old}/{new} of one word")
                start = folded.find(old, start + 1)
        if folded[1:3] in INFIXES.get(language, ()):
            other = by_fold.get(folded[:1] + folded[3:])
            if other:
                add(word, other, f"the word with the infix -{folded[1:3]}-")
        half, dash, rest = folded.partition("-")
        if dash and half == rest and half in by_fold:
            add(word, by_fold[half], "the word and its reduplicated form")
    return [(a, b, why) for (a, b), why in sorted(found.items(), key=lambda kv: (place[kv[0][1]], place[kv[0][0]]))]


def check_twins(word_list, exceptions, out, found=None):
    """Near twins are faults unless the pair is a reviewed exception; found
    holds the pairs of near_twins when already worked out."""
    line_of = {}
    subject_of = {}
    for entry in word_list.words:
        line_of.setdefault(entry.word, entry.line)
        subject_of.setdefault(entry.word, entry.subject)
    errors = []
    if found is None:
        found = near_twins(list(line_of), word_list.language)
    for earlier, later, why in found:
        at = (f"{word_list.source}:{line_of[later]}: '{later}' ({subject_of[later]}): near twin of "
              f"'{earlier}' (line {line_of[earlier]}, {subject_of[earlier]}): {why}")
        reason = exceptions.pairs.get(frozenset((earlier, later)))
        if reason is None:
            errors.append(at)
        else:
            print(f"    note: {at}; reviewed: {reason}", file=out)
    return errors


def check_blocked(word_list, blocklist, exceptions, out):
    """A word on the language's blocklist, or a phrase holding one. A phrase
    may pass as a reviewed exception when its whole has no second meaning; a
    blocked word alone never does."""
    errors = []
    for entry in word_list.words:
        folded = twins.fold(entry.word)
        at = f"{word_list.source}:{entry.line}: '{entry.word}' ({entry.subject})"
        if folded in blocklist:
            errors.append(f"{at}: on the blocklist ({blocklist[folded]})")
            continue
        for piece in dict.fromkeys(pieces(folded)):
            if piece not in blocklist:
                continue
            if entry.word in exceptions.words:
                print(f"    note: {at}: holds '{piece}' of the blocklist, reviewed: "
                      f"{exceptions.words[entry.word]}", file=out)
            else:
                errors.append(f"{at}: holds '{piece}' of the blocklist ({blocklist[piece]})")
    return errors


def read_yo_words(path, errors):
    """The Ё words, one a line ('#' starts a comment), keyed by their
    spelling with Е."""
    words = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = unicodedata.normalize("NFC", line.strip())
        if not line or line.startswith("#"):
            continue
        if "Ё" not in line or len(pieces(line)) != 1:
            errors.append(f"{path.name}:{number}: '{line}' is not one word with Ё")
            continue
        words[line.replace("Ё", "Е")] = line
    return words


def check_yo(word_list, yo_words, exceptions, out):
    """Russian: a word of the Ё list written with Е in any of its Ё places."""
    if word_list.language != "RU":
        return []
    errors = []
    for entry in word_list.words:
        for piece in pieces(entry.word):
            right = yo_words.get(piece.replace("Ё", "Е"))
            if right is None or right == piece:
                continue
            at = f"{word_list.source}:{entry.line}: '{entry.word}' ({entry.subject})"
            if entry.word in exceptions.words:
                print(f"    note: {at}: {piece} is written without Ё, reviewed: "
                      f"{exceptions.words[entry.word]}", file=out)
            else:
                errors.append(f"{at}: Е stands where Ё belongs: {right}")
    return errors


def check_tutorial(word_list, subject):
    """Tutorial words: animals, under the list's animals subject, of 5 to 7
    letters that are all keys of the alphabet (no accent, blank or mark)."""
    keys = set(word_list.alphabet)
    errors = []
    for entry in word_list.words:
        at = f"{word_list.source}:{entry.line}: '{entry.word}' ({entry.subject})"
        if entry.subject != subject:
            errors.append(f"{at}: tutorial words stand under the animals subject '{subject}'")
        length = len(entry.word)
        if length not in TUTORIAL_LENGTHS:
            errors.append(f"{at}: {length} letters, tutorial words have {TUTORIAL_LENGTHS.start} "
                          f"to {TUTORIAL_LENGTHS.stop - 1}")
        off_keys = [u for u in entry.word if u not in keys]
        if off_keys:
            errors.append(f"{at}: tutorial words hold keys only, not "
                          + ", ".join(f"'{u}'" for u in dict.fromkeys(off_keys)))
    return errors
