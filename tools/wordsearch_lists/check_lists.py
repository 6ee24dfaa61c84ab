#!/usr/bin/python3
"""Checks the shipped Word Search word lists for faults that would break a grid
or spoil a game: format, alphabet, letters, lengths, subject sizes, repeats,
near twins, blocked words. Usage: check_lists.py <resources folder>."""

import importlib.util
import sys
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import list_rules  # noqa: E402  (sits beside this file)
import twins  # noqa: E402


def _load_hangman_checker():
    """The Hangman checker reads lists exactly as the games do; both games
    share the format, so its parser is used here rather than copied."""
    path = HERE.parent / "hangman_lists" / "check_lists.py"
    found = importlib.util.spec_from_file_location("hangman_check_lists", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


hangman = _load_hangman_checker()
LANGUAGES = hangman.LANGUAGES
WHITE_SPACE = hangman.WHITE_SPACE

FOLDER = "WordSearchDictionaries"
HANGMAN_FOLDER = hangman.NORMAL_FOLDER
MIN_LENGTH, MAX_LENGTH = 5, 9
SHORT = range(5, 7)  # fit the 7x7 grid
LONG = range(7, 10)  # for the larger grids
MIN_SUBJECTS = 20
MIN_SHORT_WORDS = 12
MIN_LONG_WORDS = 6


@dataclass
class Subject:
    name: str
    line: int
    words: list = field(default_factory=list)  # hangman Entry records

    def count(self, lengths):
        return sum(1 for e in self.words if hangman.unit_length(e.word) in lengths)


# Reviewed words per language, from exceptions/ and blocklist/ beside this
# file, read by the reader both checkers share.
Notes = hangman.reviewed.Notes
read_notes = hangman.reviewed.read_notes


def subjects_of(word_list):
    """Subjects in file order, each with its words, as the game groups them;
    words before the first subject line form an unnamed one at line 0."""
    headings = [(n, hangman.trim(line[1:])) for n, line in word_list.lines[2:] if line[0] == "#"]
    subjects = [Subject("", 0)] + [Subject(name, n) for n, name in headings]
    current = 0
    for entry in word_list.words:
        while current + 1 < len(subjects) and subjects[current + 1].line < entry.line:
            current += 1
        subjects[current].words.append(entry)
    if not subjects[0].words:
        subjects.pop(0)
    return subjects


def word_faults(word, keys):
    """Faults of one word on its own: characters, case, alphabet, length."""
    faults = []
    units = hangman.utf16_units(word)
    not_letters = [u for u in units if unicodedata.category(u)[0] != "L"]
    if not word:
        return ["a line of white space only"]
    if not_letters:
        faults.append("holds " + ", ".join(hangman.describe(u) for u in dict.fromkeys(not_letters))
                      + ", not a letter")
    letters = [u for u in units if u not in not_letters]
    lower = [u for u in letters if u.upper() != u]
    if lower:
        faults.append("not in capitals: " + " ".join(dict.fromkeys(lower)))
    foreign = [u for u in letters if u not in lower and u not in keys and hangman.remove_diacritics(u) not in keys]
    if foreign:
        faults.append("letter(s) neither on the alphabet line nor an accented form of one: "
                      + ", ".join(hangman.describe(u) for u in dict.fromkeys(foreign)))
    length = len(units)
    if not MIN_LENGTH <= length <= MAX_LENGTH:
        faults.append(f"{length} letters, {MIN_LENGTH} to {MAX_LENGTH} wanted")
    return faults


def check_list(word_list, text, hangman_alphabet, exceptions, blocklist, out):
    """Returns the faults of one list, each a readable line; notes go to out."""
    where = word_list.source
    errors = []
    if not word_list.lines:
        return [f"{where}: the list is empty"]
    if "\r" in text:
        first = next(n for n, l in enumerate(text.split("\n"), start=1) if "\r" in l)
        errors.append(f"{where}:{first}: CR line ends ({text.count(chr(13))} CR), LF only wanted")
    for number, line in enumerate(text.split("\n"), start=1):
        if unicodedata.normalize("NFC", line) != line:
            errors.append(f"{where}:{number}: text is not in precomposed form (NFC): '{line.strip()}'")
    if word_list.language is None:
        hint = " (it starts with a byte order mark)" if word_list.first_line.startswith("\ufeff") else ""
        errors.append(f"{where}:{word_list.lines[0][0]}: first line '{word_list.first_line}' is not a "
                      f"language name ({', '.join(LANGUAGES)}){hint}")
    if len(word_list.lines) < 2:
        return errors + [f"{where}: no alphabet line"]

    number, alphabet_line = word_list.lines[1]
    if word_list.language and hangman_alphabet is None:
        errors.append(f"{where}:{number}: no Hangman list of {word_list.language} to take the alphabet from")
    elif word_list.language and alphabet_line != hangman_alphabet:
        errors.append(f"{where}:{number}: alphabet '{alphabet_line}' differs from line 2 of "
                      f"{HANGMAN_FOLDER}/{word_list.language}.txt '{hangman_alphabet}'")
    keys = set()
    for unit in word_list.alphabet:
        if unit in WHITE_SPACE:
            errors.append(f"{where}:{number}: the alphabet holds a blank")
        elif unit in keys:
            errors.append(f"{where}:{number}: the alphabet repeats {hangman.describe(unit)}")
        keys.add(unit)
    if not word_list.alphabet:
        errors.append(f"{where}:{number}: the alphabet is empty")

    subjects = subjects_of(word_list)
    subject_of = {}
    for subject in subjects:
        label = subject.name or "no subject"
        for entry in subject.words:
            subject_of[entry.line] = label
            at = f"{where}:{entry.line}: '{entry.word}' ({label})"
            if not subject.name:
                errors.append(f"{at}: stands before the first subject" if subject.line == 0
                              else f"{at}: stands under a subject line without a name")
            errors += [f"{at}: {fault}" for fault in word_faults(entry.word, keys)]
            blocked = blocklist.words.get(twins.fold(entry.word))
            if blocked is not None:
                errors.append(f"{at}: on the blocklist ({blocked})")

    named = [s for s in subjects if s.name]
    if len(named) < MIN_SUBJECTS:
        errors.append(f"{where}: {len(named)} subjects, at least {MIN_SUBJECTS} wanted")
    first_subject_line = {}
    for subject in named:
        at = f"{where}:{subject.line}: subject '{subject.name}'"
        short, long_ = subject.count(SHORT), subject.count(LONG)
        if short < MIN_SHORT_WORDS:
            errors.append(f"{at}: {short} words of 5-6 letters, at least {MIN_SHORT_WORDS} wanted")
        if long_ < MIN_LONG_WORDS:
            errors.append(f"{at}: {long_} words of 7-9 letters, at least {MIN_LONG_WORDS} wanted")
        if subject.name in first_subject_line:
            errors.append(f"{at}: name already used on line {first_subject_line[subject.name]}")
        first_subject_line.setdefault(subject.name, subject.line)

    line_of = {}
    for entry in word_list.words:
        if entry.word in line_of:
            errors.append(f"{where}:{entry.line}: '{entry.word}' ({subject_of[entry.line]}): repeats "
                          f"the word of line {line_of[entry.word]}")
        line_of.setdefault(entry.word, entry.line)
    found = twins.find_twins(list(line_of), word_list.language)
    for earlier, later, why in found:
        at = (f"{where}:{line_of[later]}: '{later}' ({subject_of[line_of[later]]}): near twin of "
              f"'{earlier}' (line {line_of[earlier]}, {subject_of[line_of[earlier]]}): {why}")
        reason = exceptions.pairs.get(frozenset((earlier, later)))
        if reason is None:
            errors.append(at)
        else:
            print(f"    note: {at}; reviewed: {reason}", file=out)
    # A grid shows words forwards and backwards, so a word read backwards
    # inside another of its subject is as confusing as one standing inside it.
    errors += list_rules.check_pairs(word_list.words, word_list.language, exceptions, where, out,
                                     skip={frozenset((a, b)) for a, b, _ in found}, backwards=True)
    errors += list_rules.check_edges(word_list.words, blocklist.words, exceptions, where, out)
    errors += list_rules.check_names(word_list.words, word_list.language, exceptions, where, out)
    return errors


def report(word_list, out):
    subjects = subjects_of(word_list)
    print(f"{word_list.source}: {word_list.language or '?'}, {len(word_list.alphabet)} letters, "
          f"{len(subjects)} subjects, {len(word_list.words)} words", file=out)
    print("    5-6  7-9  subject", file=out)
    for subject in subjects:
        print(f"    {subject.count(SHORT):3d}  {subject.count(LONG):3d}  {subject.name or '(no subject)'}",
              file=out)


def hangman_alphabets(root):
    """Line 2, untrimmed, of each language's Hangman list."""
    lists, _ = hangman.load_folder(root / HANGMAN_FOLDER)
    return {wl.language: wl.lines[1][1] for wl, _ in lists if wl.language and len(wl.lines) > 1}


def load_lists(root):
    """Every Word Search list parsed with no length filter, so that every word
    line is seen; faults of files that cannot be read come back as errors."""
    lists, errors = [], []
    folder = Path(root) / FOLDER
    for path in hangman.list_files(folder):
        where = f"{FOLDER}/{path.name}"
        try:
            text = path.read_bytes().decode("utf-8")
        except UnicodeDecodeError as error:
            errors.append(f"{where}: not UTF-8 ({error})")
            continue
        lists.append((hangman.parse(text, where, min_length=0, max_length=0), text))
    return lists, errors


def check_resources(root, notes_dir=HERE, out=None):
    """Checks every list under root/WordSearchDictionaries against the reviewed
    words in notes_dir/exceptions and notes_dir/blocklist; returns the faults."""
    out = out or sys.stdout
    root, notes_dir = Path(root), Path(notes_dir)
    lists, errors = load_lists(root)
    alphabets = hangman_alphabets(root)
    exceptions = {lang: read_notes(notes_dir / "exceptions" / f"{lang}.txt", errors) for lang in LANGUAGES}
    blocklists = {lang: read_notes(notes_dir / "blocklist" / f"{lang}.txt", errors) for lang in LANGUAGES}
    for blocklist in blocklists.values():
        blocklist.words = {twins.fold(w.upper()): r for w, r in blocklist.words.items()}
    for word_list, text in lists:
        report(word_list, out)
        language = word_list.language
        errors += check_list(word_list, text, alphabets.get(language), exceptions.get(language, Notes()),
                             blocklists.get(language, Notes()), out)
    errors += hangman.check_languages(lists, FOLDER)
    return errors


def main(argv, notes_dir=HERE):
    if len(argv) != 2 or not Path(argv[1]).is_dir():
        print(f"usage: {argv[0]} <resources folder>", file=sys.stderr)
        return 2
    errors = check_resources(argv[1], notes_dir)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        print(f"{len(errors)} problem(s) in the Word Search lists", file=sys.stderr)
        return 1
    print("Word Search lists: no problems found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
