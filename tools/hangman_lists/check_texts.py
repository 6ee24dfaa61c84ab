#!/usr/bin/python3
"""Checks the interface texts, resources/Texts.csv, against the game code: the
table reads as the game reads it, every text code the code asks for is in it,
every code in it is asked for (or kept on purpose), and each language speaks
to the player in one form of address. Usage: check_texts.py <repository folder>."""

import re
import sys
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
if str(HERE) not in sys.path:
    sys.path.append(str(HERE))
import reviewed  # noqa: E402

LANGUAGES = ("EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID")
TABLE = Path("resources") / "Texts.csv"
CODE_FOLDERS = ("shell", "localisation", "hangman", "sudoku", "wordsearch", "tictactoe", "scenes",
                "examples")
SOURCE_SUFFIXES = (".cpp", ".h", ".def", ".inc")
NOTES = HERE / "texts"

# Text codes reach the table as UTF-16 literals: GetText(language, u"score"),
# AddLabel(node, "Title", box, u"settings", style), titleCode = u"su_win",
# a difficulty table's u"easy_sm", the games table's u"menu_hangman". Every such
# literal that reads as an identifier starting with a small letter is taken as
# a code; the code's other u"" texts hold capitals, blanks or marks.
CODE_SHAPE = re.compile(r"[a-z][A-Za-z0-9_]*")
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?<![A-Za-z0-9_])(u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'',
                   re.S)


def codes_in_source(text):
    """The text codes of one source file: u"" literals of code shape, comments
    skipped, other literals (u8, plain, characters) ignored."""
    codes = []
    for match in TOKEN.finditer(text):
        prefix, body = match.group(1), match.group(2)
        if prefix == "u" and CODE_SHAPE.fullmatch(body):
            codes.append(body)
    return codes


def used_codes(root):
    """Code -> the first file (relative to root) that asks for it."""
    used = {}
    for folder in CODE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                for code in codes_in_source(path.read_text(encoding="utf-8")):
                    used.setdefault(code, path.relative_to(root).as_posix())
    return used


def read_table(text, errors):
    """Rows of the table as the game splits them, [(line number, cells)], with
    the faults the game would trip over: line breaks other than CR LF, a break
    after the last line, blank lines."""
    lines = text.split("\n")
    rows = []
    for number, line in enumerate(lines, start=1):
        last = number == len(lines)
        if not last:
            if not line.endswith("\r"):
                errors.append(f"{TABLE.name}:{number}: the line ends without CR before LF")
            line = line[:-1]
        if last and not line and number > 1:
            errors.append(f"{TABLE.name}:{number - 1}: a line break after the last line")
            continue
        if not line:
            errors.append(f"{TABLE.name}:{number}: a blank line")
            continue
        rows.append((number, line.split(",")))
    return rows


def table_texts(rows, errors):
    """{code: (line number, {language: text})} from the rows; reports a header
    without the eight languages, short or long rows, repeated codes, empty
    texts and codes no scan of the code could find."""
    if not rows:
        errors.append(f"{TABLE.name}: empty")
        return {}
    header = rows[0][1][1:]
    if sorted(header) != sorted(LANGUAGES):
        errors.append(f"{TABLE.name}:1: the header names {', '.join(header)}, not each of "
                      f"{', '.join(LANGUAGES)} once")
    columns = len(header) + 1
    table = {}
    for number, cells in rows[1:]:
        code = cells[0]
        at = f"{TABLE.name}:{number}: {code}"
        if len(cells) < columns:
            errors.append(f"{at}: {len(cells)} cells, {columns} wanted")
            continue
        if len(cells) > columns:
            errors.append(f"{at}: {len(cells)} cells, {columns} wanted; a comma inside a text shifts "
                          f"the languages after it")
        if code in table:
            errors.append(f"{at}: the code repeats line {table[code][0]}")
            continue
        if not CODE_SHAPE.fullmatch(code):
            errors.append(f"{at}: a code is a small letter, then letters, digits and '_'")
        texts = dict(zip(header, cells[1:columns]))
        for language, value in texts.items():
            if not value.strip():
                errors.append(f"{at} ({language}): empty text; the game shows NoTextFound")
            elif unicodedata.normalize("NFC", value) != value:
                errors.append(f"{at} ({language}): not in precomposed form (NFC)")
        table[code] = (number, texts)
    return table


def read_address_forms(path, errors):
    """language -> (the form the texts use, the words to avoid)."""
    forms = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 3 or cells[0] not in LANGUAGES or not cells[1].strip():
            errors.append(f"{path.name}:{number}: wanted: language, form used, forms to avoid, "
                          f"separated by tabs")
            continue
        forms[cells[0]] = (cells[1].strip(), cells[2].split())
    for language in LANGUAGES:
        if language not in forms:
            errors.append(f"{path.name}: no line for {language}")
    return forms


def words_of(text):
    return "".join(ch if unicodedata.category(ch)[0] in "LM" else " " for ch in text).split()


def address_faults(table, forms):
    """A form to avoid in a text. A form written with a capital (German Sie,
    Italian Lei) matches only so; the others match in any case."""
    errors = []
    for code, (number, texts) in table.items():
        for language, text in texts.items():
            form, avoid = forms.get(language, ("", []))
            exact = {w for w in avoid if w.lower() != w}
            loose = {w.casefold() for w in avoid if w.lower() == w}
            for word in words_of(text):
                if word in exact or word.casefold() in loose:
                    errors.append(f"{TABLE.name}:{number}: {code} ({language}) '{text}': '{word}' "
                                  f"does not address the player as the {language} texts do ({form})")
    return errors


def check_texts(root, notes_dir=NOTES):
    """Returns the faults of root's table against root's code."""
    root, notes_dir = Path(root), Path(notes_dir)
    errors = []
    try:
        text = (root / TABLE).read_bytes().decode("utf-8")
    except (OSError, UnicodeDecodeError) as error:
        return [f"{TABLE}: cannot be read ({error})"]
    if text.startswith("\ufeff"):
        errors.append(f"{TABLE.name}: starts with a byte order mark, which becomes part of the first cell")
    table = table_texts(read_table(text, errors), errors)
    used = used_codes(root)
    for code, where in sorted(used.items()):
        if code not in table:
            errors.append(f"{where}: asks for the text code '{code}', which {TABLE.name} lacks")
    kept = reviewed.read_notes(notes_dir / "kept_codes.txt", errors).words
    for code, (number, _) in table.items():
        if code not in used and code not in kept:
            errors.append(f"{TABLE.name}:{number}: no code asks for '{code}'")
    for code in kept:
        if code not in table:
            errors.append(f"kept_codes.txt: '{code}' is not in {TABLE.name}")
        elif code in used:
            errors.append(f"kept_codes.txt: '{code}' is used by {used[code]}; it needs no keeping")
    errors += address_faults(table, read_address_forms(notes_dir / "address_forms.tsv", errors))
    return errors


def main(argv):
    if len(argv) != 2 or not Path(argv[1]).is_dir():
        print(f"usage: {argv[0]} <repository folder>", file=sys.stderr)
        return 2
    errors = check_texts(argv[1])
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        print(f"{len(errors)} problem(s) in the interface texts", file=sys.stderr)
        return 1
    print("Interface texts: no problems found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
