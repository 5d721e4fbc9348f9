#!/usr/bin/env python3
"""Sweep of unreadable values: every number of every input file of the
sample watershed and its variants (examples/ and each subdirectory with a
file.cio; a variant's file that is a link to the sample's is swept once, in
the sample) is replaced in turn by a text no reader can take for a number
(`abc`, `nan`, `inf`; `2.` where the number is written as an integer), and
the release program is run on each copy with a timeout.  The outcomes are
sorted into:

  refused      exit non-zero before any result file, naming the file and
               the line changed
  refused-elsewhere  exit non-zero before any result file, naming another
               line (or none)
  identical    ran to its end, every result file as in the unchanged run
  changed      ran to its end, results differ (listed by file, line, item)
  changed-text the same, where the changed text is printed in a result file
               (a title or name: the value is text)
  stopped      exit non-zero after result files were written (a trap or a
               refusal after start-up)
  crash        a signal, an exit other than 0 to 2, or the timeout (hang)
  changed-input  an input file of the run directory differs after the run

It also tries the forms of a value that must still be read as it is (or,
for a changed value, be taken or refused by its range, never as a text the
reader cannot read): `1.` and `1e3` for a number written with a point or
an exponent, a leading `+`, the field left blank, the value left-aligned in
the blanks before it, and, once a file, CRLF line ends.  Their outcomes are
sorted the same way; a plausible form refused as "cannot be read" or "no
number" is listed.

It moves each value one and two columns left and right of where it
stands (form `left1` .. `right2`, kind "moved"), into blanks only and
never against another value: a move
within the blanks of its field reads the same value and runs identical, a
move across the field's edge (into a column no field reads, or into the
blanks of the next field) is refused; a move that runs with other results
is listed.  On a line laid out as a value before its description (`|`), the
value left blank is the "blank" form: where the line is optional it runs
with the item's default, and a refusal of it (`"|"` read as the value) is
listed for review, as it is right only on a required line.

It also edits the layout of whole files (kind "layout"): an empty line
inside each reference database, after each of its entries (form
`empty-line`); an entry's id moved two columns right, into the columns after
its field that no field reads (`id-moved`); a management operation's month
or day moved into column 1 or 4, beside its field (`month-col1`,
`month-col4`, `day-col4`); and a tab after every file name of the control
file, the command list, the subbasin, pond and land-use files
(`tab-after-names`).  The first three end a table, or leave an operation
undated, so that later entries or operations would be lost: each must run
identical (no operation names what was lost) or be refused; the tabs must
run identical.  Any other outcome is listed.

Two forms of whole lines are tried beside them.  Every record of a
measured rain or temperature file is written with two decimals where the
value still fits its five columns (form `two-decimals`, kind "plausible":
"%5.2f", so that values of 10 and more fill their fields and touch the
field before them): it must run identical.  And the number after a name
field is begun in the name's last column when that column is blank (form
`into-name`, kind "moved": the number's first character read with the name,
the field holding the rest): it must be refused.

Long files (the measured weather series) are sampled: at most --lines lines
a file (the first five and lines spread evenly over the rest); --lines 0
sweeps every line.  The summary goes to OUT/summary.txt, each case to
OUT/cases.jsonl.

    python3 fuzz/campaign/sweep.py --program build/release/okavsim \\
        --out build/sweep --jobs 8
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign  # noqa: E402

ROOT = campaign.ROOT
NUMBER = campaign.NUMBER
# The start-up date and time of the page headings (fields blank-padded, as
# `15: 0: 7`), the only bytes of a result file that depend on the clock.
CLOCK = re.compile(rb"[ \d]\d/[ \d]\d/\d\d\d\d +[ \d]\d:[ \d]\d:[ \d]\d")
# A refusal of the value's text (not of its size, nor of a required line
# left without its value: `"|"` is the description read in its place).
UNREADABLE = re.compile(r"cannot be read: \"(?!\|)|which is no number|is no whole number")

BAD_FORMS = ["abc", "nan", "inf"]
PLAUSIBLE_REAL = ["1.", "1e3"]
PLAUSIBLE_ANY = ["plus", "blank", "left"]
MOVES = [("left1", -1), ("left2", -2), ("right1", 1), ("right2", 2)]
# The reference databases and the lines of one entry (the septic database
# after its four heading lines).
DATABASES = {"plant.dat": (0, 5), "till.dat": (0, 1), "pest.dat": (0, 1),
             "fert.dat": (0, 1), "urban.dat": (0, 2), "septwq.dat": (4, 3)}
# A file name standing last before a line's note or end.
FILE_NAME = re.compile(r"[A-Za-z0-9_\-]+\.[A-Za-z0-9]{2,4}(?=[ \t]*(\||$))")
NAMED_FILES = re.compile(r"(^file\.cio|\.fig|\.sub|\.pnd|^lup\.dat)$")


def swept_files(sample):
    """The input files of a sample that are its own (not links to the
    sample's)."""
    d = os.path.join(ROOT, sample)
    return [n for n in campaign.input_files(sample)
            if sample == "examples" or not os.path.islink(os.path.join(d, n))]


def chosen_lines(n, limit):
    if limit <= 0 or n <= limit:
        return list(range(n))
    head = min(5, limit)
    rest = max(limit - head, 2)
    picks = {round(head + i * (n - 1 - head) / (rest - 1)) for i in range(rest)}
    return sorted(set(range(head)) | picks)


def is_integer(text):
    return re.fullmatch(r"[-+]?\d+", text) is not None


def replace(line, m, text, cut=False):
    """The number of match `m` replaced by `text`, right-aligned in its span;
    a longer text takes blanks before it, keeping one blank after a value
    before it (free format).  Where it does not fit, None, or with `cut`
    the text cut to the span (`abc` in a one-column field is `a`), so that
    no later field moves."""
    a, b = m.span()
    need = len(text) - (b - a)
    if need <= 0:
        return line[:a] + text.rjust(b - a) + line[b:]
    blanks = 0
    while a - blanks > 0 and line[a - blanks - 1] == " ":
        blanks += 1
    spare = blanks if a - blanks == 0 else blanks - 1
    if spare >= need:
        return line[:a - need] + text + line[b:]
    if cut:
        return line[:a - spare] + text[:b - a + spare] + line[b:]
    return None


def left_aligned(line, m):
    a, b = m.span()
    blanks = 0
    while a - blanks > 0 and line[a - blanks - 1] == " ":
        blanks += 1
    move = blanks if a - blanks == 0 else blanks - 1
    if move <= 0:
        return None
    return line[:a - move] + line[a:b] + " " * move + line[b:]


def moved(line, m, delta):
    """The value of match `m` written `delta` columns off (negative: left),
    its columns left blank; None where the columns it moves into hold
    anything but blanks (another value) or lie before the line's start."""
    a, b = m.span()
    if a + delta < 0:
        return None
    padded = line + " " * max(0, b + delta - len(line))
    target = set(range(a + delta, b + delta)) - set(range(a, b))
    if any(padded[k] != " " for k in target):
        return None
    # A move that joins the value to another makes one text of two: read
    # free-format it is one value where there were two, as the layout reads
    # it; in fixed columns it is the refusal of a blank inside a number.
    edge = a + delta - 1 if delta < 0 else b + delta
    if 0 <= edge < len(line) and line[edge] != " " and not (a <= edge < b):
        return None
    cells = list(padded)
    for k in range(a, b):
        cells[k] = " "
    for k, ch in enumerate(line[a:b]):
        cells[a + delta + k] = ch
    return "".join(cells)


# Name fields directly followed by a number field: (first, last column of
# the name, first, last column of the number), by file, and for the HRU
# lines of a subbasin file (the tile-drain file's name, the
# landscape-routing flag).
NAME_BEFORE_NUMBER = {"fert.dat": (6, 13, 14, 21), "pest.dat": (4, 20, 21, 30)}
HRU_LINE = re.compile(r"^\S+\.hru\s")
HRU_NAME_BEFORE_FLAG = (92, 104, 105, 110)
SAME_VALUE_FORMS = ("plus", "left", "crlf", "two-decimals")


def two_decimals(line):
    """A measured rain or temperature record with each value of its
    five-column fields (from column 8) written "%5.2f" where that fits; None
    where no field changes."""
    if len(line) < 12 or not line[:7].strip().isdigit():
        return None
    if line[9] not in " 0123456789.+-":  # a step line (hour:minute), of six-column fields
        return None
    cells = list(line)
    changed = False
    for at in range(7, len(line) - 4, 5):
        text = line[at:at + 5]
        try:
            v = float(text)
        except ValueError:
            continue
        new = "%5.2f" % v
        if len(new) == 5 and new != text:
            cells[at:at + 5] = new
            changed = True
    return "".join(cells) if changed else None


def into_name(line, spans):
    """The number of a name field's next field begun in the name's last
    column (where it is blank), the rest of its field blank; None where the
    field holds no number or the name's column holds a character."""
    a, b, c, d = spans
    if len(line) < c or line[b - 1] != " ":
        return None
    field = line[c - 1:d]
    number = field.strip()
    if not number or not NUMBER.fullmatch(number):
        return None
    padded = line.ljust(d)
    new = padded[:b - 1] + number + " " * (d - b + 1 - len(number)) + padded[d:]
    return new.rstrip() if len(line) <= d else new


def line_forms(name, line):
    """The forms of a whole line: (form, kind, item, new line)."""
    ext = os.path.splitext(name)[1]
    if ext in (".pcp", ".tmp"):
        new = two_decimals(line)
        if new is not None:
            yield "two-decimals", "plausible", "values written %5.2f", new
    spans = NAME_BEFORE_NUMBER.get(name)
    if spans is None and ext == ".sub" and HRU_LINE.match(line):
        spans = HRU_NAME_BEFORE_FLAG
    if spans is not None:
        new = into_name(line, spans)
        if new is not None:
            yield "into-name", "moved", "number of columns %d-%d" % spans[2:], new


def item_of(line, m):
    """The item a line names after its `|` (files laid out one value per
    line), else the value's place on the line and its columns."""
    if "|" in line:
        desc = line.split("|", 1)[1].strip()
        return desc.split(":")[0].strip()[:40]
    k = sum(1 for x in NUMBER.finditer(line) if x.start() < m.start()) + 1
    return "value %d (columns %d-%d)" % (k, m.start() + 1, m.end())


def layout_cases(name, lines):
    """(line number, item, form, new lines) of the layout edits of a file."""
    if name in DATABASES:
        head, size = DATABASES[name]
        entries = [k for k in range(head, len(lines), size) if lines[k].strip()]
        for k in entries[:-1]:
            yield (k + size + 1, "empty line after the entry of line %d" % (k + 1),
                   "empty-line", lines[:k + size] + [""] + lines[k + size:])
        if size <= 3:  # the fixed-column databases
            for k in entries:
                m = NUMBER.search(lines[k])
                new = moved(lines[k], m, 2) if m and lines[k][:m.start()].strip() == "" \
                    else None
                if new is not None:
                    yield (k + 1, "entry id", "id-moved", lines[:k] + [new] + lines[k + 1:])
    if name.endswith(".mgt"):
        for k in range(30, len(lines)):
            line = lines[k].ljust(7)
            month, day = line[1:3], line[4:6]
            edits = []
            if month[0] == " " and month[1].isdigit() and line[0] == " ":
                edits.append(("month-col1", month[1] + line[1] + " " + line[3:]))
                if line[3] == " ":
                    edits.append(("month-col4", line[:2] + " " + month[1] + line[4:]))
            if day[0] == " " and day[1].isdigit() and line[3] == " ":
                edits.append(("day-col4", line[:3] + day[1] + line[4] + " " + line[6:]))
            for form, new in edits:
                yield (k + 1, "operation date", form,
                       lines[:k] + [new.rstrip() if not lines[k].endswith(" ") else new] +
                       lines[k + 1:])
    if NAMED_FILES.search(name):
        changed = list(lines)
        for k, line in enumerate(lines):
            if name.endswith(".sub") and k >= 61:
                break  # the HRU lines: a tab before their last name shifts the fields
            m = FILE_NAME.search(line)
            if m is None or ("|" in line and m.start() > line.index("|")):
                continue
            b = m.end()
            changed[k] = line[:b] + "\t" + (line[b + 1:] if b < len(line) else "")
        if changed != lines:
            yield (0, "every file name", "tab-after-names", changed)


def cases(limit, only=()):
    """(sample, file, line number, item, form, kind, new file text, the
    changed text around the value)."""
    for sample in campaign.samples():
        d = os.path.join(ROOT, sample)
        for name in swept_files(sample):
            if only and name not in only:
                continue
            path = os.path.join(d, name)
            lines = campaign.read_lines(path)
            yield (sample, name, 0, "the whole file", "crlf", "plausible",
                   "\r\n".join(lines), "")
            for n, item, form, changed in layout_cases(name, lines):
                yield (sample, name, n, item, form, "layout", "\n".join(changed), "")
            for i in chosen_lines(len(lines), limit):
                line = lines[i]
                for form, kind, item, new in line_forms(name, line):
                    changed = lines[:i] + [new] + lines[i + 1:]
                    yield (sample, name, i + 1, item, form, kind, "\n".join(changed), "")
                # The description after a value's `|` is text.
                values_end = line.find("|") if "|" in line else len(line)
                for m in NUMBER.finditer(line):
                    if m.start() >= values_end:
                        break
                    tok = m.group(0)
                    forms = [(f, "bad", replace(line, m, f, cut=True)) for f in BAD_FORMS]
                    if is_integer(tok):
                        forms.append(("2.", "bad", replace(line, m, "2.")))
                    else:
                        forms += [(f, "plausible", replace(line, m, f)) for f in PLAUSIBLE_REAL]
                    if tok[0] not in "+-":
                        forms.append(("plus", "plausible", replace(line, m, "+" + tok)))
                    forms.append(("blank", "plausible", line[:m.start()] + " " * len(tok) +
                                  line[m.end():]))
                    left = left_aligned(line, m)
                    if left is not None:
                        forms.append(("left", "plausible", left))
                    forms += [(f, "moved", moved(line, m, d)) for f, d in MOVES]
                    item = item_of(line, m)
                    for form, kind, new in forms:
                        if new is None:
                            continue
                        changed = lines[:i] + [new] + lines[i + 1:]
                        window = new[max(0, m.start() - 8):m.end() + 8].strip()
                        yield (sample, name, i + 1, item, form, kind, "\n".join(changed),
                               window)


def result_digests(work, inputs, window=""):
    """The digests of the result files, and whether `window` (the changed
    text around the value) is printed in one of them."""
    out = {}
    printed = False
    needle = window.encode("latin-1") if len(window) >= 6 else None
    for n in sorted(os.listdir(work)):
        p = os.path.join(work, n)
        if n in inputs or not os.path.isfile(p) or os.path.islink(p):
            continue
        with open(p, "rb") as f:
            data = f.read()
        out[n] = hashlib.sha256(CLOCK.sub(b"#", data)).hexdigest()
        printed = printed or (needle is not None and needle in data)
    return out, printed


def prepare(sample, dest):
    os.makedirs(dest)
    campaign.copy_sample(sample, dest)
    return set(os.listdir(dest))


def run_case(args, pristine, baselines, case):
    sample, name, line, item, form, kind, text, window = case
    work = tempfile.mkdtemp(prefix="okav_sweep_", dir=args.scratch)
    try:
        src, input_digests = pristine[sample]
        inputs = set(input_digests)
        for n in inputs:
            if n != name:
                shutil.copyfile(os.path.join(src, n), os.path.join(work, n))
        with open(os.path.join(work, name), "w", encoding="latin-1", newline="") as f:
            f.write(text)
        mutated = campaign.digest(os.path.join(work, name))
        rc, err, hung = campaign.run_program(args.program, work, args.timeout)
        results, printed = result_digests(work, inputs, window)
        overwritten = sorted(
            n for n in inputs
            if not os.path.isfile(os.path.join(work, n)) or
            campaign.digest(os.path.join(work, n)) != (mutated if n == name else input_digests[n]))
        if args.keep and rc == 0 and results != baselines[sample]:
            shutil.copytree(work, os.path.join(args.out, "kept", os.path.basename(work)),
                            symlinks=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if overwritten:
        cls = "changed-input"
    elif hung or rc is None or rc < 0 or rc > 2:
        cls = "crash"
    elif rc == 0:
        cls = "identical" if results == baselines[sample] else \
            "changed-text" if printed else "changed"
        differ = sorted(n for n in set(results) | set(baselines[sample])
                        if results.get(n) != baselines[sample].get(n))
    elif results:
        cls = "stopped"
    elif line == 0:
        cls = "refused" if "%s," % name in err else "refused-elsewhere"
    else:
        cls = "refused" if "%s, line %d" % (name, line) in err else "refused-elsewhere"
    message = " ".join(err.split())[:400]
    if rc == 0 and cls in ("changed", "changed-text"):
        message = "results differ in " + ", ".join(differ)
    if overwritten:
        message = "inputs changed by the run: " + ", ".join(overwritten) + "; " + message
    return {"sample": sample, "file": name, "line": line, "item": item, "form": form,
            "kind": kind, "class": cls, "exit": rc, "hung": hung,
            "message": message if cls != "identical" else ""}


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--lines", type=int, default=30,
                    help="lines swept a file at most (0: every line)")
    ap.add_argument("--summary", action="store_true",
                    help="write OUT/summary.txt again from OUT/cases.jsonl, running nothing")
    ap.add_argument("--keep", action="store_true",
                    help="keep the run directories whose results changed, in OUT/kept/")
    ap.add_argument("--only", default="",
                    help="comma-separated names of the files swept (default: all)")
    ap.add_argument("--forms", default="",
                    help="comma-separated forms tried (default: all; e.g. left1,right1,blank)")
    args = ap.parse_args()
    args.program = os.path.abspath(args.program)
    os.makedirs(args.out, exist_ok=True)
    if args.summary:
        counts = collections.Counter()
        listed = collections.defaultdict(set)
        with open(os.path.join(args.out, "cases.jsonl")) as f, open(os.devnull, "w") as log:
            for line in f:
                record(json.loads(line), log, counts, listed)
        write_summary(args, counts, listed)
        return
    args.scratch = tempfile.mkdtemp(prefix="okav_sweep_", dir=args.out)
    pristine, baselines = {}, {}
    for s in campaign.samples():
        dest = os.path.join(args.scratch, "pristine", s.replace("/", "_"))
        inputs = prepare(s, dest)
        work = tempfile.mkdtemp(prefix="okav_sweep_", dir=args.scratch)
        try:
            campaign.copy_sample(s, work)
            rc, err, _ = campaign.run_program(args.program, work, args.timeout)
            if rc != 0:
                sys.exit("the unchanged %s does not run: %s" % (s, err))
            baselines[s] = result_digests(work, inputs)[0]
            # A second run of the unchanged copy must repeat the first.
            again = tempfile.mkdtemp(prefix="okav_sweep_", dir=args.scratch)
            campaign.copy_sample(s, again)
            campaign.run_program(args.program, again, args.timeout)
            if result_digests(again, inputs)[0] != baselines[s]:
                sys.exit("two runs of the unchanged %s differ (%s, %s)" % (s, work, again))
            shutil.rmtree(again, ignore_errors=True)
            if args.keep:
                shutil.copytree(work, os.path.join(args.out, "baseline", s.replace("/", "_")))
        finally:
            shutil.rmtree(work, ignore_errors=True)
        pristine[s] = (dest, {n: campaign.digest(os.path.join(dest, n)) for n in inputs})

    counts = collections.Counter()
    listed = collections.defaultdict(set)
    with open(os.path.join(args.out, "cases.jsonl"), "w") as log, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        pending = set()
        forms = set(filter(None, args.forms.split(",")))
        for case in cases(args.lines, set(filter(None, args.only.split(",")))):
            if forms and case[4] not in forms:
                continue
            pending.add(pool.submit(run_case, args, pristine, baselines, case))
            if len(pending) >= 4 * args.jobs:
                done, pending = concurrent.futures.wait(
                    pending, return_when=concurrent.futures.FIRST_COMPLETED)
                for fut in done:
                    record(fut.result(), log, counts, listed)
        for fut in concurrent.futures.as_completed(pending):
            record(fut.result(), log, counts, listed)
    shutil.rmtree(args.scratch, ignore_errors=True)
    write_summary(args, counts, listed)


def file_type(name):
    """A file's type in the summary: its extension, or its name for the
    databases and control files (`plant.dat`, `file.cio`)."""
    ext = os.path.splitext(name)[1]
    return name if ext in (".dat", ".cio", ".fig", ".bsn", "") else ext


def record(r, log, counts, listed):
    log.write(json.dumps(r) + "\n")
    counts[(r["kind"], r["form"], r["class"])] += 1
    counts[("type", r["kind"], file_type(r["file"]), r["class"])] += 1
    place = "%s %s line %d, %s" % (r["sample"], r["file"], r["line"], r["item"])
    where = place + ", " + r["form"]
    if r["kind"] == "bad" and r["class"] in ("identical", "changed-text"):
        listed["bad-" + r["class"]].add(place)
    elif r["kind"] == "bad" and r["class"] != "refused":
        listed["bad-" + r["class"]].add(where + (": " + r["message"] if r["message"] else ""))
    if r["kind"] == "plausible" and r["class"] in ("crash", "stopped", "changed-input"):
        listed["plausible-" + r["class"]].add(where + ": " + r["message"])
    if r["kind"] == "plausible" and r["exit"] and UNREADABLE.search(r["message"]):
        listed["plausible-refused-as-unreadable"].add(where + ": " + r["message"])
    if r["kind"] == "plausible" and r["form"] in SAME_VALUE_FORMS and \
            r["class"] == "changed":
        listed["plausible-same-value-changed"].add(where)
    if r["form"] == "two-decimals" and r["class"] != "identical":
        listed["two-decimals-not-identical"].add(where + ": " + r["message"])
    if r["kind"] == "plausible" and r["form"] == "blank" and r["exit"] and \
            'cannot be read: "|"' in r["message"]:
        listed["blank-before-note-refused (right on a required line only)"].add(
            where + ": " + r["message"][:200])
    if r["kind"] == "layout" and r["class"] != "identical" and \
            (r["form"] == "tab-after-names" or
             r["class"] not in ("refused", "refused-elsewhere")):
        listed["layout-" + r["class"]].add(where + (": " + r["message"] if r["message"] else ""))
    if r["kind"] == "moved" and r["class"] not in ("identical", "refused"):
        listed["moved-" + r["class"]].add(where + (": " + r["message"] if r["message"] else ""))


def write_summary(args, counts, listed):
    lines = ["sweep of %s (at most %s lines a file)" % (args.program, args.lines or "all"), ""]
    by_type = {k: n for k, n in counts.items() if k[0] == "type"}
    counts = {k: n for k, n in counts.items() if k[0] != "type"}
    for kind in ("bad", "plausible", "moved", "layout"):
        by_class = collections.Counter()
        for (k, _, c), n in counts.items():
            if k == kind:
                by_class[c] += n
        lines.append("%s forms: %s" % (kind, ", ".join(
            "%s %d" % (c, n) for c, n in sorted(by_class.items()))))
        forms = sorted({f for (k, f, _) in counts if k == kind})
        for f in forms:
            lines.append("  %-7s %s" % (f, ", ".join(
                "%s %d" % (c, n) for (k, ff, c), n in sorted(counts.items())
                if k == kind and ff == f)))
    for kind in ("bad", "plausible", "moved", "layout"):
        lines += ["", "%s forms by file type:" % kind]
        for t in sorted({t for (_, k, t, _) in by_type if k == kind}):
            lines.append("  %-12s %s" % (t, ", ".join(
                "%s %d" % (c, n) for (_, k, tt, c), n in sorted(by_type.items())
                if k == kind and tt == t)))
    for key in sorted(listed):
        lines += ["", "%s (%d):" % (key, len(listed[key]))] + \
                 ["  " + x for x in sorted(listed[key])]
    text = "\n".join(lines) + "\n"
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write(text)
    print(text)


if __name__ == "__main__":
    main()
