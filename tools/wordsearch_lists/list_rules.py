"""Rules over the words of one list that the Hangman and Word Search checkers
share: a word standing whole inside another word of its subject, a pair that
a table of counterparts (FATHER/MOTHER) turns into near twins, a word that
starts or ends with a blocked string, and, for Word Search, a word that reads
backwards inside another word of its subject (a grid shows words both ways)."""

import unicodedata

import twins

# Per language, groups of strings that name the same thing for a man and for
# a woman. Swapping one for the other turns a word into its counterpart
# (GODFATHER/GODMOTHER, PADRINO/MADRINA, IBU TIRI/AYAH TIRI), which the twin
# endings cannot see because the words differ before their ends. Written in
# capitals, accents folded.
COUNTERPARTS = {
    "EN": [("FATHER", "MOTHER"), ("BROTHER", "SISTER"), ("SON", "DAUGHTER"), ("UNCLE", "AUNT"),
           ("NEPHEW", "NIECE"), ("HUSBAND", "WIFE"), ("KING", "QUEEN"), ("BOY", "GIRL"),
           ("MAN", "WOMAN"), ("MEN", "WOMEN"), ("PA", "MA"), ("DAD", "MOM")],
    "ES": [("PADR", "MADR"), ("PAPA", "MAMA"), ("YERNO", "NUERA"), ("HOMBRE", "MUJER"), ("REY", "REINA")],
    "PT": [("PADR", "MADR"), ("PAI", "MAE"), ("PAPAI", "MAMAE"), ("GENRO", "NORA"), ("HOMEM", "MULHER"),
           ("REI", "RAINHA")],
    "FR": [("PERE", "MERE"), ("PARR", "MARR"), ("PAPA", "MAMAN"), ("PAPI", "MAMIE"),
           ("BEAU", "BELLE"), ("FILS", "FILLE"), ("ONCLE", "TANTE"), ("NEVEU", "NIECE"),
           ("HOMME", "FEMME"), ("GARCON", "FILLE"), ("ROI", "REINE")],
    "IT": [("PADR", "MADR"), ("PATR", "MATR"), ("PAPA", "MAMMA"), ("GENERO", "NUORA"),
           ("FRATELL", "SORELL"), ("UOMO", "DONNA")],
    "DE": [("VATER", "MUTTER"), ("PAPA", "MAMA"), ("OPA", "OMA"), ("BRUDER", "SCHWESTER"),
           ("SOHN", "TOCHTER"), ("ONKEL", "TANTE"), ("NEFFE", "NICHTE"), ("MANN", "FRAU"),
           ("JUNGE", "MADCHEN")],
    "RU": [("ДЕД", "БАБ"), ("ПАП", "МАМ"), ("ОТЕЦ", "МАТЬ"), ("ОТЧИМ", "МАЧЕХА"), ("БРАТ", "СЕСТР"),
           ("СЫН", "ДОЧ"), ("ДЯД", "ТЕТ"), ("МУЖ", "ЖЕН")],
    "ID": [("AYAH", "IBU"), ("BAPAK", "IBU"), ("KAKEK", "NENEK"), ("PAMAN", "BIBI"), ("SUAMI", "ISTRI"),
           ("PRIA", "WANITA"), ("RAJA", "RATU"), ("PUTRA", "PUTRI")],
}

# What a pair must share beyond the swapped strings to count: MOTHER/FATHER
# or PADRE/MADRE are two words, GRANDMOTHER/GRANDFATHER one word twice. Two
# swapped strings in one word make a compound too (BEAU-PÈRE/BELLE-MÈRE).
MIN_SHARED_LETTERS = 3
MIN_SWAPS_ALONE = 2


def fold_marks(word):
    """Accents and hyphens off, as a grid or a solved row shows the letters:
    T-SHIRT holds SHIRT and KUPU-KUPU holds KUPU."""
    return twins.fold(word).replace("-", "")


def _letters(text):
    return sum(1 for ch in text if unicodedata.category(ch)[0] == "L")


def _compound(key):
    """Whether a word's neutral key holds more than a counterpart word alone."""
    return _letters(key) >= MIN_SHARED_LETTERS or sum(1 for ch in key if ch >= "\ue000") >= MIN_SWAPS_ALONE


def inner_words(words):
    """Pairs (inner, outer) of one subject's words where the first stands
    whole inside the second once accents and hyphens are folded."""
    folded = [(w, fold_marks(w)) for w in words]
    return [(a, b) for a, fa in folded for b, fb in folded if a != b and fa in fb and (fa != fb or a < b)]


def reversed_words(words):
    """Pairs (word, other) of one subject's words where the first read
    backwards stands inside the second (STRAW in WARTS); each pair once."""
    folded = [(w, fold_marks(w)) for w in words]
    found = []
    for a, fa in folded:
        for b, fb in folded:
            if a != b and fa[::-1] in fb and not (fa[::-1] == fb and b < a):
                found.append((a, b))
    return found


def _neutral(folded, groups):
    """The word with every counterpart string replaced by its group's mark,
    longest string first at each place, left to right."""
    members = sorted(((m, chr(0xE000 + n)) for n, group in enumerate(groups) for m in group),
                     key=lambda item: -len(item[0]))
    out, i = [], 0
    while i < len(folded):
        for member, mark in members:
            if folded.startswith(member, i):
                out.append(mark)
                i += len(member)
                break
        else:
            out.append(folded[i])
            i += 1
    return "".join(out)


def counterparts(words, language):
    """Pairs (earlier, later, why) of words that are near twins once the
    language's counterpart strings are swapped; in the order of the later
    word. Pairs the twin rule finds without the swap are left to it."""
    groups = COUNTERPARTS.get(language, [])
    if not groups:
        return []
    folded = [fold_marks(w) for w in words]
    neutral = [_neutral(f, groups) for f in folded]
    index = {}
    for i, key in enumerate(neutral):
        index.setdefault(key, i)
    changed = [i for i, (f, n) in enumerate(zip(folded, neutral)) if f != n]
    keys = [neutral[i] for i in changed]
    found = set()
    for a, b, _ in twins.find_twins(list(dict.fromkeys(keys)), language):
        found.add(tuple(sorted((a, b))))
    pairs = []
    for pos, j in enumerate(changed):
        for i in changed[:pos]:
            if folded[i] == folded[j] or not (_compound(neutral[i]) and _compound(neutral[j])):
                continue
            if neutral[i] == neutral[j] or tuple(sorted((neutral[i], neutral[j]))) in found:
                pairs.append((words[i], words[j], "the same word for a man and for a woman"))
    return pairs


def blocked_edge(word, blocked):
    """The first blocked string a piece of word (split at blanks and hyphens,
    accents folded) starts or ends with while not being it: SCREWDRIVER holds
    SCREW, MOTOSEGA SEGA, as their letters are found. None when there is none."""
    for piece in "".join(ch if unicodedata.category(ch)[0] == "L" else " " for ch in twins.fold(word)).split():
        for string in blocked:
            if string != piece and (piece.startswith(string) or piece.endswith(string)):
                return string
    return None


def _pair_reason(exceptions, a, b):
    return exceptions.pairs.get(frozenset((a, b)))


def check_pairs(entries, language, exceptions, source, out, skip=(), backwards=False):
    """Faults of the pair rules over a list's entries (word, subject, line),
    the first of each word only: counterparts across the list, inner words
    and, with backwards, reversed readings inside each subject. A pair in skip
    (a frozenset) is already reported by another rule. A reviewed pair passes
    with its reason printed as a note."""
    first = {}
    for entry in entries:
        first.setdefault(entry.word, entry)
    words = list(first)
    flagged = []
    for a, b, why in counterparts(words, language):
        flagged.append((b, a, f"near twin of '{a}': {why}"))
    by_subject = {}
    for word in words:
        by_subject.setdefault(first[word].subject, []).append(word)
    for group in by_subject.values():
        for inner, outer in inner_words(group):
            flagged.append((inner, outer, f"stands inside '{outer}' of the same subject"))
        if backwards:
            for word, other in reversed_words(group):
                flagged.append((word, other, f"reads backwards inside '{other}' of the same subject"))
    errors, seen = [], set(skip)
    for a, b, what in flagged:
        pair = frozenset((a, b))
        if pair in seen:
            continue
        seen.add(pair)
        entry, other = first[a], first[b]
        at = f"{source}:{entry.line}: '{a}' ({entry.subject}) {what} (line {other.line}, {other.subject})"
        reason = _pair_reason(exceptions, a, b)
        if reason is None:
            errors.append(at)
        else:
            print(f"    note: {at}; reviewed: {reason}", file=out)
    return errors


def check_edges(entries, blocked, exceptions, source, out):
    """A word that starts or ends with a blocked string: faults unless the
    word is a reviewed exception, printed then as a note with its reason."""
    errors = []
    for entry in entries:
        string = blocked_edge(entry.word, blocked)
        if string is None:
            continue
        at = (f"{source}:{entry.line}: '{entry.word}' ({entry.subject}): starts or ends with "
              f"'{string}' of the blocklist ({blocked[string]})")
        if entry.word in exceptions.words:
            print(f"    note: {at}; reviewed: {exceptions.words[entry.word]}", file=out)
        else:
            errors.append(at)
    return errors
