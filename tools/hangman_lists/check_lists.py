#!/usr/bin/python3
"""Checks the shipped Hangman word lists (normal and tutorial) for faults that
would break or spoil a round. Usage: check_lists.py <resources folder>."""

import re
import sys
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

# The checks beside this file, and the near-twin rules of the Word Search
# checker, which both games share. Appended, so that a checker importing this
# file keeps finding its own modules first.
HERE = Path(__file__).resolve().parent
for _folder in (HERE, HERE.parent / "wordsearch_lists"):
    if str(_folder) not in sys.path:
        sys.path.append(str(_folder))
import reviewed  # noqa: E402
import list_rules  # noqa: E402
import subjects  # noqa: E402
import twins  # noqa: E402
import word_rules  # noqa: E402

LANGUAGES = ("EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID")

# Characters the round puts on screen at once; no key is needed for them.
SHOWN_FROM_START = frozenset("/-¡!¿?@#_()&=.,%$*+<>ºª ")

MIN_LENGTH = 5
MAX_LENGTH = 12
MIN_SUBJECTS = 15
MIN_WORDS = 600

NORMAL_FOLDER = "HangmanDictionaries"
TUTORIAL_FOLDER = "HangmanTutorials"

# The Unicode White_Space property, spelled out: str.isspace() also accepts
# the information separators U+001C..U+001F, which the game does not trim.
WHITE_SPACE = frozenset(
    "\u0009\u000a\u000b\u000c\u000d\u0020\u0085\u00a0\u1680"
    "\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    "\u2028\u2029\u202f\u205f\u3000"
)


def utf16_units(text):
    """Splits text into 16-bit units, so a character outside the BMP shows up
    as the two lone surrogates the game would put in two slots."""
    raw = text.encode("utf-16-le", "surrogatepass")
    return [raw[i:i + 2].decode("utf-16-le", "surrogatepass") for i in range(0, len(raw), 2)]


def unit_length(text):
    return len(text.encode("utf-16-le", "surrogatepass")) // 2


def trim(text):
    start, end = 0, len(text)
    while start < end and text[start] in WHITE_SPACE:
        start += 1
    while end > start and text[end - 1] in WHITE_SPACE:
        end -= 1
    return text[start:end]


def remove_diacritics(text):
    """Same stripping as the game: decompose, drop non-spacing marks, recompose."""
    decomposed = unicodedata.normalize("NFD", text)
    kept = "".join(ch for ch in decomposed if unicodedata.category(ch) != "Mn")
    return unicodedata.normalize("NFC", kept)


def describe(unit):
    code = ord(unit)
    name = unicodedata.name(unit, "") if not 0xD800 <= code <= 0xDFFF else "lone surrogate"
    return f"'{unit}' U+{code:04X}{' ' + name if name else ''}"


@dataclass
class Entry:
    word: str
    subject: str
    line: int


@dataclass
class WordList:
    source: str
    first_line: str = ""
    language: str = None
    alphabet: list = field(default_factory=list)
    alphabet_line: int = 0
    words: list = field(default_factory=list)
    skipped: list = field(default_factory=list)
    lines: list = field(default_factory=list)  # (physical line number, text)
    headings: list = field(default_factory=list)  # (physical line number, subject)


def parse(text, source="<text>", min_length=MIN_LENGTH, max_length=MAX_LENGTH):
    """Reads a list the way the game does: CR and LF both end a line, empty
    lines vanish before counting, line 1 is the language, line 2 the alphabet,
    '#' as the very first unit starts a subject, everything else is a word
    kept when its trimmed length passes the filter."""
    result = WordList(source)
    # CRLF counts as one break for line numbers only; empty pieces are
    # dropped, so the lines kept are those of splitting at every CR and LF.
    for number, line in enumerate(re.split(r"\r\n|\r|\n", text), start=1):
        if line:
            result.lines.append((number, line))
    if not result.lines:
        return result
    result.first_line = result.lines[0][1]
    name = trim(result.first_line)
    result.language = name if name in LANGUAGES else None
    if len(result.lines) < 2:
        return result
    result.alphabet_line, alphabet = result.lines[1]
    result.alphabet = utf16_units(trim(alphabet))
    subject = ""
    for number, line in result.lines[2:]:
        if line[0] == "#":
            subject = trim(line[1:])
            result.headings.append((number, subject))
            continue
        word = trim(line)
        length = unit_length(word)
        if length >= min_length and (max_length <= 0 or length <= max_length):
            result.words.append(Entry(word, subject, number))
        else:
            result.skipped.append(Entry(word, subject, number))
    return result


def unrevealable_units(word, alphabet):
    """Units of word that neither a key nor the round's opening display reveal."""
    keys = set(alphabet)
    bad = []
    for unit in utf16_units(word):
        if unit in keys or unit in SHOWN_FROM_START:
            continue
        if remove_diacritics(unit) in keys:
            continue
        bad.append(unit)
    return bad


def subject_counts(word_list):
    counts = {}
    for entry in word_list.words:
        counts[entry.subject] = counts.get(entry.subject, 0) + 1
    return counts


def check_list(word_list, text, tutorial):
    """Returns the faults of one list, each a readable line."""
    where = word_list.source
    errors = []
    if not word_list.lines:
        return [f"{where}: the list is empty"]
    if word_list.language is None:
        hint = " (it starts with a byte order mark)" if word_list.first_line.startswith("\ufeff") else ""
        errors.append(
            f"{where}:{word_list.lines[0][0]}: first line '{word_list.first_line}' is not a "
            f"language name ({', '.join(LANGUAGES)}){hint}")
    if len(word_list.lines) < 2:
        errors.append(f"{where}: no alphabet line")
        return errors

    for number, line in enumerate(text.split("\n"), start=1):
        if unicodedata.normalize("NFC", line) != line:
            errors.append(f"{where}:{number}: text is not in precomposed form (NFC): '{line.strip()}'")

    seen_keys = set()
    for unit in word_list.alphabet:
        if unit in WHITE_SPACE:
            errors.append(f"{where}:{word_list.alphabet_line}: the alphabet holds a blank key")
        elif unit in seen_keys:
            errors.append(f"{where}:{word_list.alphabet_line}: the alphabet repeats {describe(unit)}")
        seen_keys.add(unit)
    if not word_list.alphabet:
        errors.append(f"{where}:{word_list.alphabet_line}: the alphabet is empty")

    for entry in word_list.skipped:
        errors.append(f"{where}:{entry.line}: '{entry.word}' has {unit_length(entry.word)} units; the game "
                      f"drops words outside {MIN_LENGTH} to {MAX_LENGTH}")

    first_line_of = {}
    for entry in word_list.words:
        bad = unrevealable_units(entry.word, word_list.alphabet)
        if bad:
            units = ", ".join(describe(u) for u in dict.fromkeys(bad))
            errors.append(f"{where}:{entry.line}: no key reveals {units} in '{entry.word}'")
        if entry.subject == "":
            errors.append(f"{where}:{entry.line}: '{entry.word}' stands under no subject")
        if entry.word in first_line_of:
            errors.append(
                f"{where}:{entry.line}: '{entry.word}' repeats the word of line {first_line_of[entry.word]}")
        else:
            first_line_of[entry.word] = entry.line

    if not tutorial:
        counts = subject_counts(word_list)
        if len(counts) < MIN_SUBJECTS:
            errors.append(f"{where}: {len(counts)} subjects, at least {MIN_SUBJECTS} wanted")
        if len(word_list.words) < MIN_WORDS:
            errors.append(f"{where}: {len(word_list.words)} words pass the length filter, "
                          f"at least {MIN_WORDS} wanted")
    elif not word_list.words:
        errors.append(f"{where}: no tutorial word passes the length filter")
    return errors


def list_files(folder):
    """The files of a resource folder in the order the game loads them: by name."""
    if not folder.is_dir():
        return []
    return sorted((p for p in folder.iterdir() if p.is_file() and not p.name.startswith(".")),
                  key=lambda p: p.name)


def load_folder(folder):
    """Parses every list of a folder; a file that is not UTF-8 is a fault of its own."""
    lists, errors = [], []
    for path in list_files(folder):
        where = f"{folder.name}/{path.name}"
        try:
            text = path.read_bytes().decode("utf-8")
        except UnicodeDecodeError as error:
            errors.append(f"{where}: not UTF-8 ({error})")
            continue
        lists.append((parse(text, where), text))
    return lists, errors


def check_languages(lists, folder_name):
    errors = []
    seen = {}
    for word_list, _ in lists:
        if word_list.language is None:
            continue
        if word_list.language in seen:
            errors.append(f"{word_list.source}: a second {word_list.language} list; the game only "
                          f"uses the first, {seen[word_list.language]}")
        else:
            seen[word_list.language] = word_list.source
    for language in LANGUAGES:
        if language not in seen:
            errors.append(f"{folder_name}: no list for {language}")
    return errors


def check_tutorial_counts(tutorials):
    """The round count comes from the first tutorial list loaded and each round
    takes its word by position, so every language needs exactly that many."""
    if not tutorials:
        return []
    rounds = len(tutorials[0][0].words)
    errors = []
    counts = {wl.source: len(wl.words) for wl, _ in tutorials}
    for source, count in counts.items():
        if count < rounds:
            errors.append(f"{source}: {count} tutorial words, fewer than the {rounds} tutorial rounds "
                          f"set by {tutorials[0][0].source}")
    if len(set(counts.values())) > 1:
        listing = ", ".join(f"{s} {c}" for s, c in counts.items())
        errors.append(f"tutorial lists differ in length after the length filter: {listing}")
    return errors


def check_same_keyboard(normal, tutorials):
    """A tutorial round and a normal round of one language should show the
    same keyboard, so the player meets the real keys from the first round."""
    alphabets = {wl.language: (wl.source, wl.alphabet) for wl, _ in normal if wl.language}
    errors = []
    for word_list, _ in tutorials:
        if word_list.language in alphabets:
            source, alphabet = alphabets[word_list.language]
            if word_list.alphabet != alphabet:
                errors.append(f"{word_list.source}: alphabet differs from the one of {source}")
    return errors


def report(word_list, out):
    counts = subject_counts(word_list)
    print(f"{word_list.source}: {word_list.language or '?'}, {len(word_list.alphabet)} keys, "
          f"{len(word_list.words)} words, {len(counts)} subjects", file=out)
    for subject, count in counts.items():
        print(f"    {count:4d}  {subject or '(no subject)'}", file=out)


@dataclass
class Reviews:
    """What reviews decided, per language, and the tables the checks use."""
    subjects: subjects.SubjectTable
    exceptions: dict  # language -> reviewed.Notes
    blocklists: dict  # language -> {folded word: reason}
    yo_words: dict


def read_reviews(notes_dir, blocklist_dir, errors):
    notes_dir = Path(notes_dir)
    return Reviews(
        subjects.read_table(notes_dir / subjects.TABLE.name, LANGUAGES, errors),
        {lang: reviewed.read_notes(notes_dir / "exceptions" / f"{lang}.txt", errors) for lang in LANGUAGES},
        {lang: reviewed.read_blocklist(Path(blocklist_dir) / f"{lang}.txt", twins.fold, errors)
         for lang in LANGUAGES},
        word_rules.read_yo_words(word_rules.YO_WORDS, errors))


def check_words(word_list, tutorial, reviews, out):
    """The checks of what the words are, beyond their form."""
    language = word_list.language
    exceptions = reviews.exceptions.get(language, reviewed.Notes())
    errors = subjects.check_names_in_words(word_list, exceptions, out)
    blocklist = reviews.blocklists.get(language, {})
    errors += word_rules.check_blocked(word_list, blocklist, exceptions, out)
    errors += list_rules.check_edges(word_list.words, blocklist, exceptions, word_list.source, out)
    errors += word_rules.check_yo(word_list, reviews.yo_words, exceptions, out)
    table = reviews.subjects
    if tutorial:
        if table and language in table.names:
            errors += word_rules.check_tutorial(word_list, table.name(language, subjects.TUTORIAL_SUBJECT))
    else:
        found = word_rules.near_twins(list(dict.fromkeys(e.word for e in word_list.words)), language)
        errors += word_rules.check_twins(word_list, exceptions, out, found)
        errors += list_rules.check_pairs(word_list.words, language, exceptions, word_list.source, out,
                                         skip={frozenset((a, b)) for a, b, _ in found})
        if table:
            errors += subjects.check_order(word_list, table)
    return errors


def check_stale_exceptions(lists, exceptions):
    """An exception for a word that no list of its language holds any more."""
    words = {}
    for word_list, _ in lists:
        words.setdefault(word_list.language, set()).update(e.word for e in word_list.words)
    errors = []
    for language, notes in exceptions.items():
        held = words.get(language, set())
        for word in notes.words:
            if word not in held:
                errors.append(f"exceptions/{language}.txt: '{word}' is in no {language} list")
        for pair in notes.pairs:
            if not pair <= held:
                errors.append(f"exceptions/{language}.txt: '{'/'.join(sorted(pair))}' is not a pair "
                              f"of words of the {language} list")
    return errors


def check_resources(root, notes_dir=HERE, blocklist_dir=reviewed.BLOCKLIST_DIR, out=None):
    """Checks both folders under root, with the subject table and reviewed
    exceptions of notes_dir and the blocklists of blocklist_dir, reporting
    counts and notes to out (standard output by default); returns the faults."""
    out = out or sys.stdout
    root = Path(root)
    errors = []
    reviews = read_reviews(notes_dir, blocklist_dir, errors)
    normal, problems = load_folder(root / NORMAL_FOLDER)
    errors += problems
    tutorials, problems = load_folder(root / TUTORIAL_FOLDER)
    errors += problems
    for lists, tutorial in ((normal, False), (tutorials, True)):
        for word_list, text in lists:
            report(word_list, out)
            errors += check_list(word_list, text, tutorial)
            if word_list.language:
                errors += check_words(word_list, tutorial, reviews, out)
    errors += check_stale_exceptions(normal + tutorials, reviews.exceptions)
    errors += check_languages(normal, NORMAL_FOLDER)
    errors += check_languages(tutorials, TUTORIAL_FOLDER)
    errors += check_tutorial_counts(tutorials)
    errors += check_same_keyboard(normal, tutorials)
    return errors


def main(argv, notes_dir=HERE, blocklist_dir=reviewed.BLOCKLIST_DIR):
    if len(argv) != 2:
        print(f"usage: {argv[0]} <resources folder>", file=sys.stderr)
        return 2
    if not Path(argv[1]).is_dir():
        print(f"{argv[1]}: no such folder", file=sys.stderr)
        return 2
    errors = check_resources(argv[1], notes_dir, blocklist_dir)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        print(f"{len(errors)} problem(s) in the Hangman lists", file=sys.stderr)
        return 1
    print("Hangman lists: no problems found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
