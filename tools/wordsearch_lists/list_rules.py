"""Rules over the words of one list that the Hangman and Word Search checkers
share: a word holding its subject's name, a word standing whole inside another
word of its subject, a pair (or a pair of phrases) that a table of
counterparts (FATHER/MOTHER) turns into near twins, a word that starts or ends
with a blocked string, and, for Word Search, a word that reads backwards
inside another word of its subject (a grid shows words both ways)."""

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

# Adjective endings that agree with a man's and a woman's noun, per language,
# accents folded (Й as И): ДВОЮРОДНЫЙ БРАТ and ДВОЮРОДНАЯ СЕСТРА, PETIT-FILS
# and PETITE-FILLE. Only phrases use them, word by word.
AGREEMENT = {
    "RU": ("ЫИ", "ИИ", "ОИ", "АЯ", "ЯЯ"),
    "ES": ("O", "A", "OS", "AS"),
    "PT": ("O", "A", "OS", "AS"),
    "IT": ("O", "A", "I", "E"),
    "FR": ("", "E", "S", "ES"),
    "DE": ("ER", "E", "ES", "EN"),
}

# Words of a subject's name that say nothing of the subject.
NAME_FILLERS = frozenset("THE AND UND DER DIE DAS LOS LAS DEL LES DES AUX DEI DAN DANS".split())
# A name's word is cut to its stem, no shorter than MIN_STEM letters, and the
# stem to its first STEM_LENGTH letters: SCHULE gives SCHUL, BLUMEN gives BLUM,
# FÊTES gives FETE, and FAMILLE, FAMILIA and FAMILY all give FAMIL.
MIN_STEM = 4
STEM_LENGTH = 5

# The halves of a compound word of a subject's name, and the root an affix
# hides, where a reader hears them in a word of the subject (RAUMSCHIFF under
# "Weltraum", MUSICIEN under "Musique"): written in capitals, accents folded,
# each at least MIN_PIECE letters, so that no chance string such as ALL or
# TURE makes a fault. Which halves are words of their own is a reader's call:
# cutting every name at every letter finds DECORATIONS under "Celebrations"
# and CONFITURE under "Nourriture". A word of the subject must not start or end
# with one (each piece of a phrase, accents and hyphens folded).
MIN_PIECE = 4
NAME_PIECES = {
    "DE": {"WELTRAUM": ("WELT", "RAUM"), "WERKZEUG": ("WERK", "ZEUG"),
           "VERKEHRSMITTEL": ("VERKEHR", "MITTEL")},
    "FR": {"MUSIQUE": ("MUSIC",)},
    # PROFESSOR shares the root of PROFISSÕES, VESTAGLIA and SOTTOVESTE the
    # VESTE of VESTITI.
    "PT": {"PASSATEMPOS": ("PASSA", "TEMPO"), "PROFISSOES": ("PROF",)},
    "IT": {"PASSATEMPI": ("PASSA", "TEMP"), "VESTITI": ("VEST", "VESTE")},
    "ID": {"OLAHRAGA": ("OLAH", "RAGA"), "MUSIK": ("MUSIS",), "PEKERJAAN": ("KERJA",),
           "KENDARAAN": ("KENDARA",), "PERAYAAN": ("RAYA",), "PAKAIAN": ("PAKAI",)},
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


def _name_parts(name):
    """The words of a subject's name that speak of the subject, accents
    folded: fillers out, and in a name of several words those under three
    letters."""
    parts = _pieces(name.upper())
    return [p for p in parts if p not in NAME_FILLERS and (len(parts) == 1 or len(p) >= 3)]


def name_keys(name, language):
    """What of a subject's name must not stand inside its words: the stem of
    each word of the name, the shortest one of at least MIN_STEM letters that
    one ending of the language's near-twin table leaves, cut to STEM_LENGTH."""
    endings = [e for group in twins.ENDINGS.get(language, []) for e in group if e]
    keys = []
    for part in _name_parts(name):
        stems = [part[:-len(e)] for e in endings if part.endswith(e) and len(part) - len(e) >= MIN_STEM]
        keys.append(min(stems, key=len, default=part)[:STEM_LENGTH])
    return list(dict.fromkeys(keys))


def name_pieces(name, language):
    """The halves and roots of NAME_PIECES that a subject's name holds."""
    table = NAME_PIECES.get(language, {})
    return list(dict.fromkeys(piece for part in _name_parts(name) for piece in table.get(part, ())))


def name_faults(word, name, language):
    """What of its subject's name a word gives away, each as a readable
    clause: a stem inside it, or a half or root at the start or end of one of
    its pieces."""
    folded = twins.fold(word)
    found = [f"holds '{key}' of its subject's name" for key in name_keys(name, language) if key in folded]
    pieces = _pieces(word)
    for half in name_pieces(name, language):
        if any(p.startswith(half) or p.endswith(half) for p in pieces):
            found.append(f"starts or ends with '{half}' of its subject's name")
    return found


def check_names(entries, language, exceptions, source, out):
    """A word giving its subject's name away is a fault unless it is a
    reviewed exception, printed then as a note with its reason."""
    errors = []
    for entry in entries:
        for fault in name_faults(entry.word, entry.subject, language):
            at = f"{source}:{entry.line}: '{entry.word}' ({entry.subject}): {fault}"
            if entry.word in exceptions.words:
                print(f"    note: {at}, reviewed: {exceptions.words[entry.word]}", file=out)
            else:
                errors.append(at)
    return errors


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


def _pieces(word):
    """A word's pieces, split at blanks and hyphens, accents folded."""
    return "".join(ch if unicodedata.category(ch)[0] == "L" else " " for ch in twins.fold(word)).split()


def counterparts(words, language):
    """Pairs (earlier, later, why) of words that are near twins once the
    language's counterpart strings are swapped, and phrases that are one
    phrase twice (see phrase_twins); in the order of the later word. Pairs
    the twin rule finds without the swap are left to it."""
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
    paired = {frozenset(p[:2]) for p in pairs}
    pairs += [p for p in phrase_twins(words, language) if frozenset(p[:2]) not in paired]
    order = {w: n for n, w in enumerate(words)}
    return sorted(pairs, key=lambda p: (order[p[1]], order[p[0]]))


def _agree(a, b, endings):
    """Whether two words are one adjective agreeing with two nouns."""
    stems_a = {a[:len(a) - len(e)] for e in endings if a.endswith(e) and len(a) - len(e) >= twins.MIN_STEM}
    return any(b.endswith(e) and b[:len(b) - len(e)] in stems_a for e in endings)


def _bare(word, tails):
    return {word[:len(word) - len(t)] for t in tails if word.endswith(t)}


def phrase_twins(words, language):
    """Pairs (earlier, later, why) of phrases of as many words that are one
    phrase twice (ДВОЮРОДНЫЙ БРАТ, ДВОЮРОДНАЯ СЕСТРА; HIJO ÚNICO, HIJA
    ÚNICA): word by word, each is the same, its counterpart, a near twin or
    an adjective agreeing with the other noun, and one at least is a
    counterpart or an agreement (ONDE-ONDE and ONDEL-ONDEL, two near twins
    word by word, are two things)."""
    groups = COUNTERPARTS.get(language, [])
    endings = AGREEMENT.get(language, ())
    # A counterpart's own ending may follow it (FRATELL-O, SORELL-A).
    tails = {e for group in twins.ENDINGS.get(language, []) for e in group} | set(endings) | {""}
    phrases = [(i, _pieces(w)) for i, w in enumerate(words)]
    phrases = [(i, p) for i, p in phrases if len(p) > 1]

    def relation(a, b):
        if a == b:
            return "same"
        na, nb = _neutral(a, groups), _neutral(b, groups)
        if na != a and nb != b and (_bare(na, tails) & _bare(nb, tails) or twins.find_twins([na, nb], language)):
            return "counterpart"
        if _agree(a, b, endings):
            return "agreement"
        return "form" if twins.find_twins([a, b], language) else None

    pairs = []
    for pos, (j, later) in enumerate(phrases):
        for i, earlier in phrases[:pos]:
            if len(earlier) != len(later):
                continue
            relations = [relation(a, b) for a, b in zip(earlier, later)]
            if None in relations or not {"counterpart", "agreement"} & set(relations):
                continue
            pairs.append((words[i], words[j], "the same phrase for a man and for a woman"
                          if "counterpart" in relations else "the same phrase in another form"))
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
