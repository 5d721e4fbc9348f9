#!/usr/bin/env python3
"""Scans the result files of a finished run for values no record may hold:
negative masses, volumes, flows and concentrations, and fields printed as
asterisks (a value too wide for its field).

    records.py [--negative] RUN_DIR...
                               prints one line per finding; exit 1 if any
                               (with --negative, negative amounts only)

A column is taken as never negative unless its heading names a quantity
that may honestly be below zero: a temperature, a water-table depth, a net
exchange between two soil pools or between water and bed (pesticide
diffusion), a net mineralisation (active humus nitrogen under soil carbon
model 2), net bacteria die-off less growth, or a change of storage.
Record files are read by their column headings (fixed-width fields after
the row labels); files whose every number is an amount, a count or an
index are read number by number on their data lines.
"""
import os
import re
import sys

# Headings of quantities that may be negative in a sound run.
SIGNED = re.compile(
    r"dgC|degC|\(C\)|TEMP|TMP|WTAB|DIFFUSE|L-AP|A-SP|A-SN|A-MN|DIE-GRO|ACTIVE TO|"
    r"EVAP-LAYER|CHANGE|DELTA|DIFF\b|BALANCE|ERROR",
    re.IGNORECASE)

NUMBER = re.compile(r"(?<![\w.+-])-?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?(?![\w.])")
ASTERISKS = re.compile(r"\*{3,}")


def number(text):
    t = text.strip().replace("D", "E").replace("d", "e")
    if not t:
        return None
    try:
        return float(t)
    except ValueError:
        return None


# Fixed-width record files: the heading line (recognised by its start), the
# label that ends the row labels in it, and the field width.  Rows are the
# lines after a heading line that start with `row`.
TABLES = [
    # name pattern,              heading start,            last label,  width, row start
    (r"output2?\.hru$",          r"^LULC  HRU",            "AREAkm2",   10, r"^\S{4}\s+\d"),
    (r"output\.sub$",            r"^\s+SUB\s+GIS",         "AREAkm2",   10, r"^BIGSUB"),
    (r"output2?\.rch$",          r"^\s+RCH\s+GIS",         "AREAkm2",   12, r"^REACH"),
    (r"output\.sed$",            r"^\s+RCH\s+GIS",         "AREAkm2",   12, r"^REACH"),
    (r"output2?\.rsv$",          r"^\s+RES\s+MON",         " MON",      12, r"^RES"),
    (r"output\.wql$",            r"^\s+WTEMP\(C\)",        None,        12, r"^REACH"),
    (r"septic\.out$",            r"^\s+HRU YEAR\s+DAY",    "DAY",       15, r"^\s+\d"),
    (r"\.sav$",                  r"^\s*DAY YEAR HR",       " HR",       12, r"^\s+\d"),
]

# Files of amounts only: every number on a data line (one that starts with
# a number or a row label) is never negative.
PLAIN = re.compile(
    r"^(hyd\.out|bmp-ri\.out|bmp-sedfil\.out|output\.(swr|snu|snw|vel|dep|pst|wtr|mgt)|"
    r"hourq\.out|chan\.deg)$")


def scan_table(path, lines, head, last, width, row):
    found = []
    names = None
    prefix = 0
    head_re, row_re = re.compile(head), re.compile(row)
    for n, line in enumerate(lines, 1):
        if head_re.search(line):
            if last is None:  # the headings start after the row labels, 14 columns
                prefix = 14
            else:
                prefix = line.index(last) + len(last)
            count = (len(line.rstrip()) - prefix + width - 1) // width
            names = [line[prefix + k * width:prefix + (k + 1) * width].strip()
                     for k in range(count)]
            continue
        if names is None or not row_re.search(line):
            continue
        # The row labels (numbers, the period, the area) before the fields.
        if ASTERISKS.search(line[:prefix]):
            found.append(("asterisk", path, n, "row labels", line[:prefix].strip()))
        for k, name in enumerate(names):
            field = line[prefix + k * width:prefix + (k + 1) * width]
            if ASTERISKS.search(field):
                found.append(("asterisk", path, n, name, field.strip()))
                continue
            v = number(field)
            if v is not None and v < 0 and not SIGNED.search(name):
                found.append(("negative", path, n, name, field.strip()))
    return found


def scan_plain(path, lines):
    found = []
    # hyd.out starts each line with six identifiers of the command (its code,
    # store, three numbers and the subbasin's map number), which a command
    # line may give below 0 (a code the list passes over, a map number).
    identifiers = 6 if os.path.basename(path) == "hyd.out" else 0
    for n, line in enumerate(lines, 1):
        if ASTERISKS.search(line):
            found.append(("asterisk", path, n, "", line.strip()[:60]))
        s = line.strip()
        if not s or not (s[0].isdigit() or s[0] == "-" or s[0] == "."):
            continue
        for k, m in enumerate(NUMBER.finditer(line)):
            if k < identifiers:
                continue
            if float(m.group().replace("D", "E").replace("d", "e")) < 0:
                found.append(("negative", path, n, "column %d" % (m.start() + 1), m.group()))
    return found


# output.std: "NAME = value" items, and the watershed tables whose rows
# start with a month, year or HRU number.
ITEM = re.compile(r"([A-Za-z][A-Za-z0-9 ()./&>_,#:-]*?)\s*=\s*(\S+)")


def scan_summary(path, lines):
    found = []
    skip = 0
    for n, line in enumerate(lines, 1):
        if line.rstrip() == "1":  # page heading: banner and title lines
            skip = 6
            continue
        if skip:
            skip -= 1
            continue
        if ASTERISKS.search(line):
            found.append(("asterisk", path, n, line.split("=")[0].strip()[:40],
                          line.strip()[:60]))
        if "=" in line:
            for m in ITEM.finditer(line):
                v = number(m.group(2))
                if v is not None and v < 0 and not SIGNED.search(m.group(1)):
                    found.append(("negative", path, n, m.group(1).strip(), m.group(2)))
            continue
        s = line.strip()
        if s and s[0].isdigit():
            for m in NUMBER.finditer(line):
                if float(m.group()) < 0:
                    found.append(("negative", path, n, "column %d" % (m.start() + 1), m.group()))
    return found


def scan_file(path):
    name = os.path.basename(path)
    try:
        with open(path, encoding="latin-1") as f:
            lines = f.read().split("\n")
    except OSError:
        return []
    for pattern, head, last, width, row in TABLES:
        if re.search(pattern, name):
            return scan_table(path, lines, head, last, width, row)
    if re.match(r"output2?\.std$", name):
        return scan_summary(path, lines)
    if PLAIN.match(name):
        return scan_plain(path, lines)
    return []


def result_files(run_dir, inputs=()):
    """The files the run wrote: every file not among `inputs`."""
    skip = set(inputs) | {"console.txt", "errors.txt", "input.std"}
    for name in sorted(os.listdir(run_dir)):
        p = os.path.join(run_dir, name)
        if os.path.isfile(p) and name not in skip:
            yield p


def scan_run(run_dir, inputs=()):
    found = []
    for p in result_files(run_dir, inputs):
        found.extend(scan_file(p))
    return found


def main(argv):
    args = argv[1:]
    negative_only = "--negative" in args
    found = []
    for d in (a for a in args if a != "--negative"):
        found.extend(f for f in scan_run(d) if f[0] == "negative" or not negative_only)
    for kind, path, line, item, value in found:
        print("%s: %s, line %d, %s = %s" % (kind, path, line, item, value))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
