#!/usr/bin/env python3
"""The watershed generator writes the same bytes for the same seed, its twins differ from
the watershed only in what they leave out, and the program accepts what it writes.

    python3 scripts/test_generate_watershed.py PROGRAM WORKDIR

Forty seeds, each read through the program's start-up (file.cio's start-up-only switch):
every file the generator writes is read as the run would read it, and a refusal fails
the test with the program's message.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_watershed as gw  # noqa: E402

SEEDS = range(1, 41)


def files(d):
    out = {}
    for f in sorted(os.listdir(d)):
        with open(os.path.join(d, f), "rb") as h:
            out[f] = h.read()
    return out


def start_up_only(d):
    p = os.path.join(d, "file.cio")
    with open(p, encoding="latin-1") as f:
        L = f.read().split("\n")
    L[55] = "               4" + L[55][16:]
    with open(p, "w", encoding="latin-1") as f:
        f.write("\n".join(L))


def main():
    program, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    faults = []
    # the same seed, the same bytes; a twin leaves out only its feature's files and values
    a, b, c = (os.path.join(work, x) for x in ("a", "b", "c"))
    for seed in (3, 12, 27):
        desc = gw.generate(seed, a, 2)
        gw.generate(seed, b, 2)
        if files(a) != files(b):
            faults.append(f"seed {seed}: two writes differ")
        for twin, args in desc["twins"].items():
            gw.generate(seed, c, 2, args.get("without", ()), args.get("instream"))
            fa, fc = files(a), files(c)
            changed = sorted(f for f in set(fa) | set(fc) if fa.get(f) != fc.get(f))
            allowed = {"without-hru-ponds": lambda f: f.endswith(".pnd"),
                       "without-potholes": lambda f: f.endswith(".hru"),
                       "without-urban-units": lambda f: f.endswith((".pnd", ".ri", ".sf")),
                       "without-reach-ponds": lambda f: f.endswith((".pnd", ".dtp", ".wtp")),
                       "instream-0": lambda f: f == "basins.bsn"}[twin]
            if not changed or not all(allowed(f) for f in changed):
                faults.append(f"seed {seed}: twin {twin} changes {changed}")
    # the readers accept every file of every seed
    for seed in SEEDS:
        d = os.path.join(work, f"s{seed}")
        gw.generate(seed, d, 1)
        start_up_only(d)
        rc, msg = gw.run(program, d, timeout=600)
        if rc != 0:
            faults.append(f"seed {seed}: start-up ends with status {rc}: {gw.verdict(msg)}: {msg}")
        shutil.rmtree(d)
    for f in faults:
        print(f)
    print(f"generated watersheds: {len(SEEDS)} seeds read, "
          f"{'no fault' if not faults else str(len(faults)) + ' faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
