#!/usr/bin/env python3
"""Writes the generated tables of docs/outputs.md from the result writers.

docs/outputs.md marks each table it takes from the writers with a pair of
lines

    <!-- headings: src/output/header.cpp hedb_texts -->
    ...
    <!-- end headings -->

and this script rewrites what stands between them: one row per heading the
writer prints, in the order of its record, with the number of the field.
The unit and meaning columns are this reference's own words: they are kept
from the rows already in the table, matched by heading.  A heading without
words (a new one, or one renamed) ends the script with status 1, as does any
difference under --check.

The kinds of tables, by the second word of the marker:

    NAME              a string array `NAME[] = {...}` of the source: its
                      entries, one field each
    labels:NAME       a string `NAME = "..."` of leading labels parted by
                      blanks: its words, one field each
    text:NAME[:A,W]   the heading line `NAME` writes (a function of the
                      source whose string literals make the line): its words
                      (with A,W: the words of its first A characters, then
                      one field of each W characters)
    value-lines       the labels of the lines "LABEL = value" a summary
                      writes (string literals ending in "="), in source order
    format:NAME       a Fortran-style format `NAME(...)` of the source whose
                      labels stand at tab positions (t41,'PERCO'): the words
                      over each field, the labels of all lines of the
                      heading joined by field

    python3 scripts/output_reference.py          # rewrite docs/outputs.md
    python3 scripts/output_reference.py --check  # exit 1 where it is stale
"""
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "outputs.md"
BEGIN = re.compile(r"^<!-- headings: (\S+) (\S+)(?: (\S+))? -->$")
END = "<!-- end headings -->"
MISSING = "(not described)"


def strip_comments(src):
    src = re.sub(r"/\*.*?\*/", " ", src, flags=re.S)
    return re.sub(r"//[^\n]*", "", src)


def literals(text):
    return [bytes(m.group(1), "utf-8").decode("unicode_escape")
            for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', text)]


def array_entries(src, name):
    """The string literals of the array `NAME[] = {...}` (of texts, or of
    records that hold one text each)."""
    m = re.search(r"\b%s\s*\[\s*\d*\s*\]\s*=\s*\{" % re.escape(name), src)
    if not m:
        raise SystemExit(f"docs/outputs.md: no string array {name} in the source")
    depth = 0
    for i in range(m.end() - 1, len(src)):
        depth += {"{": 1, "}": -1}.get(src[i], 0)
        if depth == 0:
            return literals(src[m.end():i])
    raise SystemExit(f"docs/outputs.md: the array {name} is not closed")


def string_constant(src, name):
    m = re.search(r"\b%s\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);" % re.escape(name), src)
    if not m:
        raise SystemExit(f"docs/outputs.md: no string {name} in the source")
    return "".join(literals(m.group(1)))


def function_text(src, name):
    m = re.search(r"\b%s\s*\([^)]*\)\s*\{" % re.escape(name), src)
    if not m:
        raise SystemExit(f"docs/outputs.md: no function {name} in the source")
    depth, i = 0, m.end() - 1
    for i in range(m.end() - 1, len(src)):
        depth += {"{": 1, "}": -1}.get(src[i], 0)
        if depth == 0:
            break
    body = src[m.end():i]
    # The heading line: the longest text the function writes.
    calls = [literals(c.group(1)) for c in re.finditer(r"write_line\(((?:\s*\"(?:[^\"\\]|\\.)*\")+)\s*\)", body)]
    texts = ["".join(c) for c in calls]
    return max(texts, key=len) if texts else ""


def value_labels(src):
    out = []
    for text in literals(src):
        label = text.strip()
        if re.fullmatch(r"[A-Z][A-Z0-9 ().,/<=>+\-]*=", label) and label not in out:
            out.append(label)
    return [l[:-1].strip() for l in out]


def format_fields(src, name, line_src):
    """(field number, heading words) of the watershed line: the labels of
    the heading formats over each value field of the line's format."""
    fm = re.search(r"\b%s\s*\(\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+)\)" % re.escape(name), line_src)
    if not fm:
        raise SystemExit(f"docs/outputs.md: no format {name} in the line's source")
    fields, col = [], 1
    for part in "".join(literals(fm.group(1))).strip("()").split(","):
        gap = re.fullmatch(r"(\d*)x", part.strip())
        if gap:
            col += int(gap.group(1) or 1)
            continue
        m = re.fullmatch(r"(\d*)([a-z])(\d+)(?:\.\d+)?", part.strip())
        if not m:
            continue
        count = int(m.group(1) or 1)
        if m.group(2) == "x":
            col += int(m.group(3))
            continue
        for _ in range(count):
            fields.append((col, col + int(m.group(3)) - 1))
            col += int(m.group(3))
    words = [[] for _ in fields]
    for hm in re.finditer(r"\b(heading\d)\s*\(\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+)\)", src):
        layout = "".join(literals(hm.group(2)))
        pos = 1
        for m in re.finditer(r"t(\d+),'([^']*)'|'([^']*)'", layout):
            if m.group(1):
                pos, text = int(m.group(1)), m.group(2)
            else:
                text = m.group(3)
            end = pos + len(text) - 1
            if not text.startswith("(") and not text.startswith("-"):
                for k, (a, b) in enumerate(fields):
                    if a <= end <= b:
                        words[k].append(text)
            pos = end + 1
    return [" ".join(w) for w in words]


def headings(kind, src, extra):
    if kind.startswith("labels:"):
        return string_constant(src, kind[len("labels:"):]).split()
    if kind.startswith("text:"):
        # "text:NAME:A,W": the first A characters hold words parted by
        # blanks, the rest fields of W characters each.
        name, _, widths = kind[len("text:"):].partition(":")
        text = function_text(src, name)
        if not widths:
            return text.split()
        a, w = (int(x) for x in widths.split(","))
        return text[:a].split() + [text[k:k + w].strip() for k in range(a, len(text), w)]
    if kind == "value-lines":
        return value_labels(src)
    if kind.startswith("format:"):
        line_src = strip_comments((ROOT / extra).read_text()) if extra else src
        return format_fields(src, kind[len("format:"):], line_src)
    return [h.strip() for h in array_entries(src, kind)]


def old_words(lines):
    """(heading, occurrence) -> the cells after the heading, from a table."""
    words, seen = {}, {}
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 3 or not cells[0].isdigit():
            continue
        h = cells[1].strip("`")
        seen[h] = seen.get(h, 0) + 1
        words[(h, seen[h])] = cells[2:]
    return words


def table(kind, src, extra, old, header):
    cols = header.count("|") - 1
    out = [header, "|" + "---|" * cols]
    missing, seen = [], {}
    for n, h in enumerate(headings(kind, src, extra), 1):
        seen[h] = seen.get(h, 0) + 1
        cells = old.get((h, seen[h]))
        if not cells or MISSING in cells:
            missing.append(h)
            cells = [MISSING] * (cols - 2)
        out.append(f"| {n} | `{h}` | " + " | ".join(cells) + " |")
    return out, missing


def generate(text):
    lines, out, i, missing = text.split("\n"), [], 0, []
    while i < len(lines):
        m = BEGIN.match(lines[i])
        out.append(lines[i])
        i += 1
        if not m:
            continue
        rel, kind, extra = m.groups()
        path = ROOT / rel
        if not path.is_file():
            raise SystemExit(f"docs/outputs.md names {rel}, which does not exist")
        body = []
        while i < len(lines) and lines[i] != END:
            body.append(lines[i])
            i += 1
        if i == len(lines):
            raise SystemExit(f"docs/outputs.md: the table of {rel} {kind} has no '{END}'")
        header = body[0] if body and body[0].startswith("| ") else "| field | heading | unit | holds |"
        rows, lacking = table(kind, strip_comments(path.read_text()), extra, old_words(body), header)
        missing += [f"{rel} {kind}: {h}" for h in lacking]
        out += rows
        out.append(END)
        i += 1
    return "\n".join(out), missing


def main():
    check = "--check" in sys.argv[1:]
    old = DOC.read_text()
    new, missing = generate(old)
    status = 0
    if new != old:
        if check:
            print("docs/outputs.md is not what the writers hold today: run "
                  "python3 scripts/output_reference.py and review the change")
            sys.stdout.writelines(difflib.unified_diff(
                old.splitlines(True), new.splitlines(True), "docs/outputs.md", "generated"))
            status = 1
        else:
            DOC.write_text(new)
            print("docs/outputs.md rewritten")
    if missing:
        print("docs/outputs.md gives no words for these headings: describe them in the table:")
        for h in missing:
            print("  " + h)
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
