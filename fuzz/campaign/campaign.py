#!/usr/bin/env python3
"""Run-level bad-input campaign: mutated copies of the sample watershed.

Each run copies one of the samples (examples/ and each variant
subdirectory holding a file.cio), changes one value or line of one input
file, runs the program in the copy with a timeout and sorts the outcome
into a class (CLASSES below).  Runs follow from the seed: run N of seed S
makes the same change every time.  The summary goes to OUT/summary.txt
(and summary.json); every run of a finding class leaves a reproducer under
OUT/findings/<class>/<run>/ (the changed file, what was changed, the
messages, and reproduce.sh).

    campaign.py --program build/release/okavsim [--checked build/checked/okavsim]
                [--runs 1000] [--seed 1] [--jobs 5] [--out build/campaign]
                [--timeout 60] [--first 0]

With --checked each changed copy runs in both builds: a sanitizer report
or bounds-check failure of the checked build, or builds that end
differently, is a finding too.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import records  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Outcome classes; those marked True are findings (each leaves a reproducer).
CLASSES = [
    ("clean", False),                   # ran to its end, records sound
    ("refused-file-line", False),       # refused naming file and line
    ("refused-missing-file", False),    # a missing subbasin or land-use file (no line)
    ("refused-no-line", True),          # refused without naming a line
    ("trap-no-input", True),            # floating-point trap naming no input
    ("trap-input", True),               # floating-point trap naming the input read
    ("crash", True),                    # signal, sanitizer report, bounds check, odd exit
    ("hang", True),                     # passed the timeout
    ("changed-input", True),            # an input file differs after the run
    ("negative-mass", True),            # a record holds a negative amount
    ("asterisk", True),                 # a field printed as asterisks
    ("asterisk-bacteria", False),       # bacteria die-off/growth too wide (counted only)
    ("builds-differ", True),            # release and checked builds ended differently
]
FINDING = {name for name, is_finding in CLASSES if is_finding}

NUMBER = re.compile(r"(?<![\w.])[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?(?![\w.])")
VALUES = {
    "zero": "0",
    "1e38": "1.0E38",
    "1e-38": "1.0E-38",
    "-1e38": "-1.0E38",
    "huge": "1.0E9",
    "small": "1.0E-9",
}
NUMBER_OPS = ["zero", "negative", "1e38", "1e-38", "-1e38", "huge", "small"]
LINE_OPS = ["delete-line", "duplicate-line", "blank-line", "shift-field"]
OUTPUT_NAMES = re.compile(r"^(output2?\.\w+|septic\.out|hyd\.out|chan\.deg|okav\.qst|input\.std|"
                          r"bmp-\w+\.out|hourq\.out|\w+\.sav|(hru|rch|rsv|sub)\.dat|"
                          r"console\.txt|errors\.txt)$")


def samples():
    """The sample watershed and its variants: directories with a file.cio."""
    ex = os.path.join(ROOT, "examples")
    found = ["examples"]
    for name in sorted(os.listdir(ex)):
        if os.path.isfile(os.path.join(ex, name, "file.cio")):
            found.append("examples/" + name)
    return found


def input_files(sample):
    d = os.path.join(ROOT, sample)
    return sorted(n for n in os.listdir(d)
                  if os.path.isfile(os.path.join(d, n)) and not OUTPUT_NAMES.match(n)
                  and not n.endswith(".md"))


def copy_sample(sample, dest):
    d = os.path.join(ROOT, sample)
    for n in input_files(sample):
        shutil.copyfile(os.path.join(d, n), os.path.join(dest, n))  # follows links


def read_lines(path):
    with open(path, encoding="latin-1", newline="") as f:
        return f.read().split("\n")


def write_lines(path, lines):
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write("\n".join(lines))


def set_number(line, m, text):
    """Replaces the number matched by `m`, right-aligned in its field where it
    fits (taking blanks before it), else widening the line."""
    a, b = m.span()
    while b - a < len(text) and a > 0 and line[a - 1] == " ":
        a -= 1
    return line[:a] + text.rjust(b - a) + line[b:]


def mutate(rng, sample, workdir):
    """Changes one input of the copy in `workdir`; returns what it did."""
    files = input_files(sample)
    name = rng.choice(files)
    path = os.path.join(workdir, name)
    lines = read_lines(path)
    op = rng.choice(NUMBER_OPS * 2 + LINE_OPS)
    content = [i for i, l in enumerate(lines) if l.strip()]
    if not content:
        op = "duplicate-line"
        content = [0]
    if op in NUMBER_OPS or op == "shift-field":
        numbered = [i for i in content if NUMBER.search(lines[i])]
        if not numbered:
            op = "delete-line"
        else:
            i = rng.choice(numbered)
            ms = list(NUMBER.finditer(lines[i]))
            m = rng.choice(ms)
            before = lines[i]
            if op == "shift-field":
                a = m.start()
                if a > 0 and lines[i][a - 1] == " " and rng.random() < 0.5:
                    lines[i] = lines[i][:a - 1] + lines[i][a:]
                else:
                    lines[i] = lines[i][:a] + " " + lines[i][a:]
            elif op == "negative":
                t = m.group()
                neg = t[1:] if t.startswith("-") else "-" + t.lstrip("+")
                lines[i] = set_number(lines[i], m, neg)
            else:
                lines[i] = set_number(lines[i], m, VALUES[op])
            write_lines(path, lines)
            return {"file": name, "line": i + 1, "op": op, "before": before, "after": lines[i]}
    i = rng.choice(content)
    before = lines[i]
    if op == "delete-line":
        del lines[i]
        after = None
    elif op == "duplicate-line":
        lines.insert(i, lines[i])
        after = before
    else:
        lines[i] = ""
        after = ""
    write_lines(path, lines)
    return {"file": name, "line": i + 1, "op": op, "before": before, "after": after}


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def run_program(program, workdir, timeout):
    try:
        p = subprocess.run([program], cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=timeout,
                           env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
        return p.returncode, p.stderr.decode("latin-1", "replace"), False
    except subprocess.TimeoutExpired as e:
        err = e.stderr.decode("latin-1", "replace") if e.stderr else ""
        return None, err, True


SANITIZER = re.compile(r"AddressSanitizer|UndefinedBehaviorSanitizer|runtime error:|bounds check|"
                       r"index .* outside|Assertion")
FILE_LINE = re.compile(r"[\w.\-/]+\.\w+, line \d+|line \d+ of [\w.\-/]+")


def classify(rc, err, hung, changed, found, known):
    """The class of a run from its exit, messages and record findings."""
    if hung:
        return "hang"
    if SANITIZER.search(err) or rc is None or rc < 0 or rc not in (0, 2):
        return "crash"
    if changed:
        return "changed-input"
    if "floating-point" in err:
        return "trap-input" if ("while reading input file" in err or "while deriving" in err) \
            else "trap-no-input"
    if rc == 2:
        if FILE_LINE.search(err):
            return "refused-file-line"
        if re.search(r"file .*cannot be opened|file .*(not found|missing|does not exist)", err, re.I):
            return "refused-missing-file"
        return "refused-no-line"
    new = [f for f in found if (os.path.basename(f[1]), f[3], f[0]) not in known]
    if any(f[0] == "negative" for f in new):
        return "negative-mass"
    if any(f[0] == "asterisk" and not re.search(r"DIE-GRO|BACT", f[3]) for f in new):
        return "asterisk"
    if any(f[0] == "asterisk" for f in new):
        return "asterisk-bacteria"
    return "clean"


def one_run(args, seed, n, known):
    rng = random.Random(seed * 1000003 + n)
    all_samples = samples()
    sample = rng.choice(all_samples)
    work = tempfile.mkdtemp(prefix="okav_campaign_")
    try:
        copy_sample(sample, work)
        change = mutate(rng, sample, work)
        inputs = {f: digest(os.path.join(work, f)) for f in os.listdir(work)}
        mutated_text = open(os.path.join(work, change["file"]), "rb").read()
        rc, err, hung = run_program(args.program, work, args.timeout)
        changed = [f for f, h in inputs.items()
                   if not os.path.isfile(os.path.join(work, f)) or digest(os.path.join(work, f)) != h]
        found = records.scan_run(work, inputs) if rc == 0 else []
        cls = classify(rc, err, hung, changed, found, known.get(sample, set()))
        checked_note = ""
        if args.checked and cls not in ("hang",):
            work2 = tempfile.mkdtemp(prefix="okav_campaign_")
            try:
                copy_sample(sample, work2)
                with open(os.path.join(work2, change["file"]), "wb") as f:
                    f.write(mutated_text)
                rc2, err2, hung2 = run_program(args.checked, work2, args.timeout * 20)
                if hung2:
                    cls, checked_note = "hang", "checked build"
                elif SANITIZER.search(err2) or rc2 not in (0, 2):
                    cls, checked_note = "crash", "checked build: " + err2[-2000:]
                elif rc2 != rc:
                    cls, checked_note = "builds-differ", "checked build exit %s: %s" % (rc2, err2[-500:])
            finally:
                shutil.rmtree(work2, ignore_errors=True)
        result = {"run": n, "seed": seed, "sample": sample, "change": change, "exit": rc,
                  "class": cls, "message": err.strip()[-1500:], "checked": checked_note,
                  "changed_inputs": changed,
                  "records": ["%s: %s, line %d, %s = %s" % (k, os.path.basename(p), ln, it, v)
                              for k, p, ln, it, v in found][:20]}
        if cls in FINDING:
            keep = os.path.join(args.out, "findings", cls, "%d-%06d" % (seed, n))
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, change["file"]), "wb") as f:
                f.write(mutated_text)
            with open(os.path.join(keep, "run.json"), "w") as f:
                json.dump(result, f, indent=1)
            with open(os.path.join(keep, "reproduce.sh"), "w") as f:
                f.write("#!/bin/sh\n"
                        "# Runs PROGRAM on a copy of %s with the changed %s of this directory.\n"
                        "# usage: reproduce.sh PROGRAM   (from the project's top directory)\n"
                        "set -e\nhere=$(cd \"$(dirname \"$0\")\" && pwd)\nprog=$(readlink -f \"$1\")\n"
                        "d=$(mktemp -d)\nfor f in %s/*; do [ -f \"$f\" ] && cp -L \"$f\" \"$d\"/; done\n"
                        "cp \"$here/%s\" \"$d/%s\"\ncd \"$d\" && \"$prog\"; echo \"exit $? in $d\"\n"
                        % (sample, change["file"], sample, change["file"], change["file"]))
        return result
    finally:
        shutil.rmtree(work, ignore_errors=True)


def baseline(args):
    """What the unedited samples' records show, so a run's findings count
    only what its change brought."""
    known = {}
    for s in samples():
        work = tempfile.mkdtemp(prefix="okav_campaign_")
        try:
            copy_sample(s, work)
            inputs = set(os.listdir(work))
            rc, err, _ = run_program(args.program, work, args.timeout)
            if rc != 0:
                sys.exit("the unedited %s does not run: %s" % (s, err))
            found = records.scan_run(work, inputs)
            known[s] = {(os.path.basename(f[1]), f[3], f[0]) for f in found}
            for f in found:
                print("unedited %s: %s %s, line %d, %s = %s" % (s, f[0], os.path.basename(f[1]),
                                                               f[2], f[3], f[4]))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return known


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--checked")
    ap.add_argument("--runs", type=int, default=1000)
    ap.add_argument("--first", type=int, default=0, help="number of the first run")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=5)
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "campaign"))
    args = ap.parse_args()
    args.program = os.path.abspath(args.program)
    if args.checked:
        args.checked = os.path.abspath(args.checked)
    os.makedirs(args.out, exist_ok=True)
    known = baseline(args)
    results = []
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, min(args.jobs, 5))) as pool:
        futures = [pool.submit(one_run, args, args.seed, n, known)
                   for n in range(args.first, args.first + args.runs)]
        for fut in concurrent.futures.as_completed(futures):
            results.append(fut.result())
    results.sort(key=lambda r: r["run"])
    counts = {name: 0 for name, _ in CLASSES}
    for r in results:
        counts[r["class"]] += 1
    with open(os.path.join(args.out, "summary.json"), "w") as f:
        json.dump({"seed": args.seed, "runs": len(results), "counts": counts, "results": results}, f,
                  indent=1)
    lines = ["seed %d, runs %d-%d (%d runs)" % (args.seed, args.first, args.first + args.runs - 1,
                                               len(results))]
    for name, is_finding in CLASSES:
        lines.append("  %-22s %6d%s" % (name, counts[name], "  finding" if is_finding and counts[name]
                                        else ""))
    for r in results:
        if r["class"] in FINDING:
            c = r["change"]
            lines.append("%s run %d: %s %s line %d %s: %s" % (
                r["class"], r["run"], r["sample"], c["file"], c["line"], c["op"],
                (r["message"].splitlines() or [""])[-1][:200] if r["message"] else
                "; ".join(r["records"][:2])))
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines[:len(CLASSES) + 1]))
    return 1 if any(counts[c] for c in FINDING) else 0


if __name__ == "__main__":
    sys.exit(main())
