"""The subjects every Hangman list shares: the table of subject names per
language (subjects.tsv beside this file) and the checks built on it: the same
subjects in the same order in every list, and no word that holds its own
subject's name (the rule Word Search shares, in list_rules), since the subject
is shown as the hint."""

import unicodedata
from dataclasses import dataclass
from pathlib import Path

import list_rules

TABLE = Path(__file__).resolve().parent / "subjects.tsv"
ID_LANGUAGE = "EN"  # the English name is a subject's id
TUTORIAL_SUBJECT = "Animals"


@dataclass
class SubjectTable:
    ids: list  # in list order
    names: dict  # language -> names in list order

    def name(self, language, subject_id):
        return self.names[language][self.ids.index(subject_id)]


def read_table(path, languages, errors):
    """Reads subjects.tsv: a header of language names, then one row per
    subject, cells separated by tabs; '#' starts a comment line. Returns None
    when the table cannot be used."""
    where = path.name
    try:
        lines = path.read_bytes().decode("utf-8").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        errors.append(f"{where}: cannot be read ({error})")
        return None
    rows = [(n, line.split("\t")) for n, line in enumerate(lines, start=1)
            if line.strip() and not line.startswith("#")]
    if not rows:
        errors.append(f"{where}: no header line")
        return None
    (header_line, header), rows = rows[0], rows[1:]
    if sorted(header) != sorted(languages) or header[0] != ID_LANGUAGE:
        errors.append(f"{where}:{header_line}: the header must be the languages {', '.join(languages)}, "
                      f"{ID_LANGUAGE} first, separated by tabs")
        return None
    table = SubjectTable([], {language: [] for language in header})
    for number, cells in rows:
        cells = [unicodedata.normalize("NFC", c.strip()) for c in cells]
        if len(cells) != len(header) or not all(cells):
            errors.append(f"{where}:{number}: {len(header)} names wanted, one per language")
            continue
        for language, name in zip(header, cells):
            if name in table.names[language]:
                errors.append(f"{where}:{number}: the {language} name '{name}' stands on two rows")
            table.names[language].append(name)
        table.ids.append(cells[0])
    return table


def check_order(word_list, table):
    """A list must give the table's subjects of its language, each once, in
    the table's order."""
    where, language = word_list.source, word_list.language
    names = table.names.get(language)
    if names is None:
        return []
    errors, first_line, known = [], {}, []
    for number, name in word_list.headings:
        if name in first_line:
            errors.append(f"{where}:{number}: subject '{name}' repeats the subject line {first_line[name]}")
            continue
        first_line[name] = number
        if name in names:
            known.append((number, name))
        else:
            errors.append(f"{where}:{number}: subject '{name}' is not a {language} subject of {TABLE.name}")
    for subject_id, name in zip(table.ids, names):
        if name not in first_line:
            errors.append(f"{where}: no subject '{name}' ({TABLE.name} row {subject_id})")
    expected = [n for n in names if n in first_line]
    for (number, name), wanted in zip(known, expected):
        if name != wanted:
            errors.append(f"{where}:{number}: subject '{name}' stands where {TABLE.name} puts '{wanted}'; "
                          f"the subjects are out of order from here")
            break
    return errors


def check_names_in_words(word_list, exceptions, out):
    """A word holding its subject's name gives itself away in the hint;
    reviewed exceptions pass with a note."""
    return list_rules.check_names(word_list.words, word_list.language, exceptions, word_list.source, out)
