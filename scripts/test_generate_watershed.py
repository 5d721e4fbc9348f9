#!/usr/bin/env python3
"""The watershed generator writes the same bytes for the same seed, its twins differ from
the watershed only in what they leave out, its draws are a real basin's, the program
accepts what it writes (its smaller forms too), and a failing watershed is reduced to the
least one that fails the same law line.

    python3 scripts/test_generate_watershed.py PROGRAM WORKDIR

Forty seeds, each read through the program's start-up (file.cio's start-up-only switch):
every file the generator writes is read as the run would read it, and a refusal fails
the test with the program's message.
"""
import os
import random
import re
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


def item(path, name):
    """The value of a file read one value per line, by its item's name."""
    with open(path, encoding="latin-1") as f:
        for l in f:
            if f"| {name}" in l:
                return float(l.split("|")[0])
    raise KeyError(name)


def draw_faults(work):
    """The draws a real basin has: HRUs mostly near the 35 m distance to the stream (its
    removal of the lateral flow's nitrate partial), a few far from it; overland erosion
    switched off rarely, its flow detachment about linear in the shear stress and its
    runoff no denser than a real one; a septic HRU the drain fields of a whole number of
    systems."""
    faults = []
    dist, ovr = [], []
    for seed in range(1, 51):
        d = os.path.join(work, "draws")
        w = gw.draw(seed, 1)
        gw.write(w, d)
        ovr += w["ovr"]
        for s in w["subs"]:
            if abs(sum(h["fr"] for h in s["hrus"]) - 1.0) > 1e-7:
                faults.append(f"seed {seed}: subbasin {s['n']}'s HRU shares do not add up to 1")
            dist += [item(os.path.join(d, f"h{h['n']}.hru"), "DIS_STREAM") or 35.0 for h in s["hrus"]]
    far = sum(d >= 49.83 for d in dist) / len(dist)
    partial = sum(3.96 < d < 49.83 for d in dist) / len(dist)
    if not (0.03 < far < 0.15 and partial > 0.75):
        faults.append(f"distance to the stream: {far:.1%} of HRUs lose all lateral nitrate, {partial:.1%} part of it")
    off = sum(v == 0.0 for v in ovr) / len(ovr)
    if not 0.0 < off < 0.1:
        faults.append(f"overland erosion coefficients: {off:.1%} of them 0")
    # the flow term's sediment in a m3 of a step's runoff at about the linear shear law,
    # 11.02 x 9.807 x coefficient x adjustment x K x C x slope x step/60 t/m3, at the
    # draw's corner (K 0.5, bare soil's C 0.8, a 35 % slope, 120-minute steps): no denser
    # than the densest hyperconcentrated flows; an exponent of 0 would detach as much
    # without runoff as with it
    for k in range(0, len(ovr), 4):
        coef, exponent, adj = ovr[k + 1], ovr[k + 2], ovr[k + 3]
        corner = 11.02 * 9.807 * coef * adj * 0.5 * 0.8 * 0.35 * 2.0
        if not 0.9 <= exponent <= 1.1 or corner > 0.6:
            faults.append(f"overland flow detachment: exponent {exponent}, {corner:.2f} t/m3 at the draw's corner")
    septic = 0
    for seed in (2000, 2020, 3, 12, 27):
        d = os.path.join(work, f"septic{seed}")
        gw.generate(seed, d, 1)
        for f in sorted(os.listdir(d)):
            if not f.endswith(".sep"):
                continue
            septic += 1
            hru = os.path.join(d, f[:-4] + ".hru")
            sub = next(os.path.join(d, x) for x in os.listdir(d) if x.endswith(".sub") and re.search(
                rf"(^|\s){f[:-4]}\.hru\s", open(os.path.join(d, x), encoding="latin-1").read(), re.M))
            ha = item(hru, "HRU_FR") * item(sub, "SUB_KM") * 100.0
            fields = ha * 1e4 / item(os.path.join(d, f), "BZ_AREA")
            if ha > 50.0 or fields < 0.99 or abs(fields - round(fields)) > 0.01 * fields:
                faults.append(f"seed {seed}: {f}: {ha:.4f} ha is {fields:.3f} drain fields")
        shutil.rmtree(d)
    if not septic:
        faults.append("no septic HRU among the seeds of the septic check")
    return faults


PLANTED = """#!/bin/sh
# a planted fault: the run ends where its directory holds a lake and a septic system, and
# writes nothing (which the check cannot read) otherwise
if [ -e lake1.res ] && ls *.sep >/dev/null 2>&1; then echo "planted: a lake beside a septic system" >&2; exit 3; fi
exit 0
"""


def shrink_faults(work):
    """The reduction of a failing watershed to the least one that fails the same law line:
    seed 17 (5 years, 3 subbasins, a lake in subbasin 3 with septic HRUs 11 and 14 among
    its 5) fails by the planted fault alone, so the least watershed is a year of
    subbasin 3 with one septic HRU and one other, and every reduction it names changes
    the watershed."""
    import shrink_watershed as sw
    faults = []
    program = os.path.join(work, "planted")
    with open(program, "w") as f:
        f.write(PLANTED)
    os.chmod(program, 0o755)
    said = []
    got = sw.shrink(17, None, None, program, 3, os.path.join(work, "shrink"), say=said.append)
    if not got:
        return ["shrink: seed 17 with the planted fault: nothing reduced: " + " | ".join(said)]
    key, state, last = got
    if key != ("", "law 0", "run", "exit status") or "planted" not in last:
        faults.append(f"shrink: kept {key}: {last}")
    d = os.path.join(work, "least")
    desc = gw.generate(17, d, state["years"], state["without"], state["instream"], False, state["drop_subbasins"],
                       state["drop_hrus"], state["plain"])
    seps = [f for f in os.listdir(d) if f.endswith(".sep")]
    if (state["years"], desc["subbasins"], desc["hrus"], len(seps), os.path.exists(os.path.join(d, "lake1.res"))) \
            != (1, 1, [2], 1, True):
        faults.append(f"shrink: the least watershed is {state}: {desc['subbasins']} subbasins, HRUs {desc['hrus']}")
    for k in ("drop_subbasins", "drop_hrus", "without", "plain"):
        for x in state[k]:
            less = dict(state, **{k: [y for y in state[k] if y != x]})
            if sw.described(17, less) == sw.described(17, state):
                faults.append(f"shrink: {k} {x} leaves the watershed as it is")
    printed = [l for l in said if "write it with: " in l]
    if not printed or printed[0].split("write it with: ")[1] != sw.command(17, state):
        faults.append("shrink: no command that writes the least watershed")
    shutil.rmtree(d)
    return faults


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
    # the files written a line at a time as they are drawn are the texts the generator
    # holds of them where asked to (seed 11818 draws a point source's record by the step)
    texts = {}
    gw.generate(11818, a, 1, texts=texts)
    gw.generate(11818, b, 1)
    if files(b) != {f: t.encode("latin-1") for f, t in texts.items()} or not any(f.endswith(".stp") for f in texts):
        faults.append("seed 11818: the files written as drawn differ from their texts")
    os.makedirs(c, exist_ok=True)
    for lines in ([], [""], ["a", "b"]):
        gw.Writer(c).put("x.txt", iter(lines))
        with open(os.path.join(c, "x.txt"), encoding="latin-1") as f:
            if f.read() != "\n".join(lines) + "\n":
                faults.append(f"a file of the lines {lines} written otherwise than its lines joined")
    faults += draw_faults(work)
    faults += shrink_faults(work)
    # the readers accept every file of every seed, and of a smaller form of every other
    # seed (subbasins, HRUs and features left out, options at their plainest)
    pick = random.Random(5)
    for seed in list(SEEDS) + [-x for x in SEEDS if x % 2]:
        d = os.path.join(work, f"s{seed}")
        if seed > 0:
            gw.generate(seed, d, 1)
        else:
            w = gw.draw(-seed, 1)
            subs = [s["n"] for s in w["subs"]]
            hrus = [h["n"] for s in w["subs"] for h in s["hrus"]]
            try:
                gw.generate(-seed, d, 1, pick.sample(gw.FEATURES + gw.REDUCTIONS, pick.randint(1, 5)), None, False,
                            pick.sample(subs, pick.randint(0, len(subs) - 1)),
                            pick.sample(hrus, pick.randint(0, len(hrus) // 2)), pick.sample(gw.PLAIN, pick.randint(0, 3)))
            except ValueError:
                continue  # it left a subbasin nothing valid
        start_up_only(d)
        rc, msg = gw.run(program, d, timeout=600)
        if rc != 0:
            faults.append(f"seed {seed}: start-up ends with status {rc}: {gw.verdict(msg)}: {msg}")
        shutil.rmtree(d)
    for f in faults:
        print(f)
    print(f"generated watersheds: {len(SEEDS)} seeds and smaller forms of {len(SEEDS) // 2} read, "
          f"{'no fault' if not faults else str(len(faults)) + ' faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
