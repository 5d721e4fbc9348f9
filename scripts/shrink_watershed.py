#!/usr/bin/env python3
"""Reduces a generated watershed that fails the check of the model's laws to a smaller one
that fails the same law line.

    python3 scripts/model_laws.py --shrink SEED [--years Y] [--line TEXT] [--program P]
                                  [--jobs J] [--work DIR] [--keep]

The watershed of SEED (for its years in scripts/model_laws_seeds.txt, else --years, else
its drawn years) runs with its twins under scripts/model_laws.py. The law line to keep is
the first of its failures, or the first that contains TEXT (--line). A law line is its
configuration (the watershed or which twin), law, store, subbasin or HRU and constituent;
store, subbasin and HRU numbers are not part of it, since a smaller watershed numbers its
objects anew.

Then one reduction at a time is tried (J at once), and each is kept if the same law line
still fails: fewer years, a subbasin left out, a feature left out, an option at its
plainest (scripts/generate_watershed.py's REDUCTIONS and PLAIN), the in-stream option 0,
half of a subbasin's HRUs or one HRU left out, until none is kept in a whole pass. It
prints the generator's command that writes the least watershed found and that watershed's
failure; --keep leaves its directory in WORK/least.

Each trial runs in a process of its own (this script with --trial), which writes the
reduced watershed through the check's own configuration of a generated seed.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import generate_watershed as gw  # noqa: E402


# --- a law line ------------------------------------------------------------------------
def law_line(line):
    """The law line of a failure: (the configuration's twin, or "" for the watershed
    itself; law; where, its numbers left out; constituent)."""
    parts = line.split(": ")
    if len(parts) < 4:
        return None
    m = re.match(r"^seed-\d+(.*)$", parts[0])
    twin = m.group(1).lstrip("-") if m else parts[0]
    return (twin, parts[1], re.sub(r"\d+", "N", parts[2]), parts[3])


def show(key, seed):
    """A law line written as the failures are, N standing for any number."""
    twin, law, where, what = key
    return f"seed-{seed}{'-' + twin if twin else ''}: {law}: {where}: {what}"


# --- one trial (in a process of its own) ----------------------------------------------
def trial(job):
    """Runs the configurations of the job's watershed that the law line needs (all of
    them where the job names none) and returns their failures: [(line, source)], the source the
    configuration whose run gave it or (configuration, partner) of a comparison."""
    import model_laws as ml
    red = job["reduction"]

    def write_generated(g, dst):
        without = sorted(set(g.get("without", ())) | set(red["without"]))
        return gw.generate(g["seed"], dst, g["years"], without, job.get("instream") if g.get("instream") is None
                           else g["instream"], False, red["drop_subbasins"], red["drop_hrus"], red["plain"])
    ml.configs.write_generated = write_generated  # the name add_generated draws through
    names = ml.add_generated(job["seed"], job["years"], job["work"])
    want = job.get("configs")
    run = names if not want else [n for n in names if n in want]
    if want and len(run) < len(want):
        return []  # the reduced watershed no longer has the twin the line is of
    results, out = {}, []
    with concurrent.futures.ProcessPoolExecutor(max_workers=job.get("jobs", 1)) as pool:
        done = {pool.submit(ml.run_and_clear, n, job["program"], job["years"], job["work"], False): n
                for n in run}
        for fu in concurrent.futures.as_completed(done):
            results[done[fu]] = fu.result()
    for n in run:
        out += [(line, n) for line in results[n][0]]
    for n in run:
        for partner, kind, store in ml.comparisons(n):
            if partner in results and results[n][2] and results[partner][2]:
                out += [(line, [n, partner]) for line in
                        ml.compare_units(n, results[n][2], results[partner][2], kind, store)]
    return out


def run_trial(job):
    """A trial in a process of its own: its failures, or None where the run of the check
    itself ended (a reduced form it cannot take)."""
    os.makedirs(job["work"], exist_ok=True)
    r = subprocess.run([sys.executable, os.path.abspath(__file__), "--trial", json.dumps(job)],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    shutil.rmtree(job["work"], ignore_errors=True)
    if r.returncode != 0:
        return None
    return [tuple(x) for x in json.loads(r.stdout.strip().split("\n")[-1])]


# --- the reductions ----------------------------------------------------------------------
EMPTY = {"years": None, "drop_subbasins": [], "drop_hrus": [], "without": [], "plain": [], "instream": None}


def described(seed, state):
    """What the reduced watershed is: its files but the records of weather and point
    sources (which follow its description), and its description with the twins it has;
    None where the reduction leaves nothing valid."""
    files = {}
    try:
        d = gw.generate(seed, None, state["years"], state["without"], state["instream"], False,
                        state["drop_subbasins"], state["drop_hrus"], state["plain"], texts=files)
    except ValueError:
        return None
    d.pop("reduction", None)
    d.pop("without", None)
    d["twins"] = sorted(d["twins"])  # which twins it has; their arguments name the reduction
    return json.dumps([d, sorted(files.items())], sort_keys=True)


def candidates(seed, state):
    """The reductions of `state` to try, the largest first: (what it does, new state)."""
    out = []

    def add(what, **change):
        new = json.loads(json.dumps(state))
        for k, v in change.items():
            new[k] = v
        out.append((what, new))
    y = state["years"]
    for fewer in sorted({1, 2, y // 2, y - 1}):
        if 1 <= fewer < y:
            add(f"{fewer} year{'s' if fewer > 1 else ''}", years=fewer)
    w = gw.reduce(gw.draw(seed, y), state["drop_subbasins"], state["drop_hrus"],
                  [x for x in state["without"] if x in gw.REDUCTIONS], state["plain"])
    drawn = gw.draw(seed, y)
    kept_subs = [s for s in drawn["subs"] if s["n"] not in state["drop_subbasins"]]
    if len(kept_subs) > 1:
        for s in kept_subs:
            add(f"subbasin {s['n']} left out", drop_subbasins=sorted(state["drop_subbasins"] + [s["n"]]))
    for f in gw.FEATURES + gw.REDUCTIONS:
        if f not in state["without"]:
            add(f"without {f}", without=sorted(state["without"] + [f]))
    for p in gw.PLAIN:
        if p not in state["plain"]:
            add(f"plain {p}", plain=sorted(state["plain"] + [p]))
    if state["instream"] != 0 and w["instream"] != 0:
        add("in-stream option 0", instream=0)
    for s in kept_subs:
        hrus = [h["n"] for h in s["hrus"] if h["n"] not in state["drop_hrus"]]
        if len(hrus) > 3:
            half = len(hrus) // 2
            for part in (hrus[:half], hrus[half:]):
                add(f"HRUs {part[0]}-{part[-1]} left out", drop_hrus=sorted(state["drop_hrus"] + part))
        if len(hrus) > 1:
            for h in hrus:
                add(f"HRU {h} left out", drop_hrus=sorted(state["drop_hrus"] + [h]))
    # a reduction that leaves the watershed as it is, or leaves nothing valid, is no trial
    now = described(seed, state)
    return [(what, new) for what, new in out if described(seed, new) not in (None, now)]


def pruned(seed, state):
    """The state without the reductions that a later one made idle (a feature left out
    that lay in an HRU left out since), so that the command names only what changes the
    watershed."""
    now = described(seed, state)
    for k in ("drop_subbasins", "drop_hrus", "without", "plain"):
        for x in list(state[k]):
            less = dict(state, **{k: [y for y in state[k] if y != x]})
            if described(seed, less) == now:
                state = less
    if state["instream"] is not None and described(seed, dict(state, instream=None)) == now:
        state = dict(state, instream=None)
    return state


def command(seed, state):
    extra = gw.reduction_arguments(state["without"], state["drop_subbasins"], state["drop_hrus"], state["plain"])
    if state["instream"] is not None:
        extra += f" --instream {state['instream']}"
    return f"python3 scripts/generate_watershed.py {seed} DIR --years {state['years']}{extra}"


def fixed_years(seed):
    path = os.path.join(HERE, "model_laws_seeds.txt")
    if os.path.exists(path):
        for l in open(path):
            t = l.split()
            if len(t) >= 2 and t[0] == str(seed) and t[1].isdigit():
                return int(t[1])
    return None


def shrink(seed, years=None, line=None, program=None, jobs=3, work=None, keep=False, say=print):
    """Reduces the watershed of `seed`; returns (the law line kept, the least state, its
    failure line), or None where the watershed fails no law (or none with `line`)."""
    program = os.path.abspath(program or os.path.join(ROOT, "build", "release", "okavsim"))
    work = os.path.abspath(work or os.path.join(ROOT, "build", "shrink"))
    state = dict(EMPTY, years=years or fixed_years(seed) or gw.draw(seed)["years"])
    counter = [0]

    def job_of(st, configs=None):
        counter[0] += 1
        return {"seed": seed, "years": st["years"], "instream": st["instream"], "program": program,
                "configs": configs, "work": os.path.join(work, f"t{counter[0]}"),
                "reduction": {k: st[k] for k in ("drop_subbasins", "drop_hrus", "without", "plain")}}
    say(f"shrink: seed {seed}, {state['years']} years: running it with its twins")
    failures = run_trial(dict(job_of(state), jobs=jobs))
    if failures is None:
        say("shrink: the check could not run the watershed")
        return None
    chosen = [(l, src) for l, src in failures if law_line(l) and (line is None or line in l)]
    if not chosen:
        say(f"shrink: seed {seed} fails no law line" + (f" with {line!r}" if line else ""))
        return None
    first, source = chosen[0]
    key = law_line(first)
    configs = [source] if isinstance(source, str) else list(source)
    configs = [re.sub(r"^seed-\d+", f"seed-{seed}", c) for c in configs]
    say(f"shrink: keeping the law line {show(key, seed)}\n  {first}")
    last = first

    def still(failures):
        return next((l for l, _ in failures or () if law_line(l) == key), None)
    progress = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        while progress:
            progress = False
            todo = candidates(seed, state)
            k = 0
            while k < len(todo):
                batch = todo[k:k + jobs]
                trials = [job_of(c[1], configs) for c in batch]  # each its own directory
                found = list(pool.map(lambda j: still(run_trial(j)), trials))
                hit = next((i for i, f in enumerate(found) if f), None)
                if hit is None:
                    k += len(batch)
                    continue
                what, state = batch[hit]
                last = found[hit]
                say(f"shrink: kept: {what}")
                progress = True
                todo = candidates(seed, state)
                k = 0
    state = pruned(seed, state)
    say(f"shrink: the least watershed found still fails {show(key, seed)}:\n  {last}\n"
        f"shrink: write it with: {command(seed, state)}")
    if keep:
        d = os.path.join(work, "least")
        gw.generate(seed, d, state["years"], state["without"], state["instream"], False,
                    state["drop_subbasins"], state["drop_hrus"], state["plain"])
        say(f"shrink: its directory: {d}")
    return key, state, last


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("seed", type=int, nargs="?")
    ap.add_argument("--years", type=int)
    ap.add_argument("--line", help="keep the first failure whose line contains this text")
    ap.add_argument("--program", default=os.path.join(ROOT, "build", "release", "okavsim"))
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "shrink"))
    ap.add_argument("--keep", action="store_true", help="keep the least watershed's directory")
    ap.add_argument("--trial", help=argparse.SUPPRESS)
    a = ap.parse_args(argv)
    if a.trial:
        print(json.dumps(trial(json.loads(a.trial))))
        return 0
    if a.seed is None:
        ap.error("a seed is needed")
    return 0 if shrink(a.seed, a.years, a.line, a.program, a.jobs, a.work, a.keep) else 1


if __name__ == "__main__":
    sys.exit(main())
