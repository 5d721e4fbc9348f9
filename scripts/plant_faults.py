#!/usr/bin/env python3
"""Plants known faults in a copy of the program, one at a time, and tells which law of
scripts/model_laws.py catches each.

    python3 scripts/plant_faults.py [--faults a,b,...] [--jobs J] [--baseline PROGRAM]
                                    [--work DIR] [--check MODEL_LAWS] [--keep] [--list]

Each fault (the table FAULTS below) is a small source edit, each of its parts a file,
a text that occurs in it exactly once and the text that replaces it, with the
configurations of the check (`model_laws.py --list`, or a seed of the fixed set as
seed-S) that must catch it. For each fault the tool copies the source tree to a
directory under --work (default build/plant-faults), applies the edit there, builds the
okavsim target alone in it (through ccache, with CCACHE_DIR and CCACHE_BASEDIR taken
from the environment, -j4), and runs this tree's scripts/model_laws.py (or --check, an
earlier form of the check to compare with) with --program that build and --only its
configurations. The same configurations are run once with the
unplanted program (--baseline, default build/release/okavsim). A failure line of the
planted run whose configuration, law, store and constituent the unplanted run does not
show is a catch; law 6 (a count above its table) is not a law line and does not count.
The report gives for each fault its first catching line, or "NOT CAUGHT"; each run's
output stays in the logs directory it names.

A fault whose edit is empty is in the program as it stands (its mend still to come): its
configurations' law lines of the unplanted run are its catches, the expected failures
of marked seeds included.

The planted source lives only in the copies; nothing is written into the tree. It costs
a build and a run of the check a fault (minutes each), so the test command does not run
it: run it after changing a law, to see that each fault is still caught. Exit status 1
when a fault is not caught, 2 on a usage error, a build or a check that fails to finish,
or a plant that no longer applies (its text is not in its file exactly once: the code
moved, so the plant must follow it).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Fault:
    def __init__(self, key, what, edits, configs, note="", years=None):
        self.key, self.what, self.edits, self.configs, self.note = key, what, edits, configs, note
        self.years = years  # the project configurations' years, where the default 3 show nothing


# (file, old text, new text): the old text occurs exactly once in the file.
FAULTS = [
    Fault("a", "a landscape store lets out 3 % more sediment than it received",
          [("src/routing/routels.cpp",
            "  VAROUTE(HYD_SED, out) = VAROUTE(HYD_SED, in) * c.sed_pass;\n",
            "  VAROUTE(HYD_SED, out) = VAROUTE(HYD_SED, in) * (c.sed_pass + 0.03f);\n")],
          ["landscape", "seed-6017"]),
    Fault("b", "urban units create 5 % of the CBOD they take in",
          [("src/land/urban/distributed_bmps.cpp",
            "take.loads_in[k] +\n                                             take.loads_out[k]));",
            "take.loads_in[k] +\n                                             take.loads_out[k] +"
            " (k == UNIT_CBOD ? 0.05 * take.loads_in[k] : 0.0)));")],
          ["urban-hru-alone", "urban-practices", "seed-6013"]),
    Fault("c", "a working septic system's effluent nitrate doubled",
          [("src/land/septic/biozone.cpp",
            "const double no3_conc = wide(SPTNO3CONCS(t) + SPTNO2CONCS(t));",
            "const double no3_conc = 2.0 * wide(SPTNO3CONCS(t) + SPTNO2CONCS(t));")],
          ["septic-saturation", "septic-saturation-steps", "seed-7055"]),
    Fault("d", "the sub-daily HRU pond's release nitrate booked as lateral flow",
          [("src/land/water_bodies/hrupondhr.cpp",
            "      SURQNO3(j) += ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * f / HRU_HA(j);",
            "      LATNO3(j) += ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * f / HRU_HA(j);")],
          ["ponds-wetlands-steps", "seed-6017"]),
    Fault("e", "the sub-daily HRU pond takes more runoff than the day has left (its mend undone)",
          [("src/land/water_bodies/hrupondhr.cpp",
            "    if (q_captured > surq) {\n"
            "      PND_IN_DAY = surq > 0.0f ? PND_IN_DAY * (surq / q_captured) : 0.0f;\n"
            "      q_captured = std::max(surq, 0.0f);\n"
            "    }\n",
            "")],
          ["seed-5", "ponds-wetlands-steps", "seed-20008"],
          "seed 20008 shows it in its first year, a floating-point trap on day 299 (seed 5 at its "
          "fixed-set years no longer does)"),
    Fault("f", "a failed septic system loads each layer with effluent concentration times all its water",
          [("src/land/soil/sat_excess.cpp",
            "  const float f = effluent_factor(depth, j);\n",
            "  const float f = effluent_factor(SOL_ST(l, j), j) + 0.0f * depth;\n")],
          ["septic-failure", "septic-failure-steps", "seed-2020"]),
    Fault("g", "organic N and P of the day's sediment kept while the sediment is the steps'",
          [("src/land/subbasin.cpp",
            "  if (TIME_STEP_OPTION >= 3) {\n    // In the soil's detached fractions, as the lag passes it on.\n",
            "  if (TIME_STEP_OPTION >= 30) {\n    // In the soil's detached fractions, as the lag passes it on.\n")],
          ["seed-6013"]),
    Fault("h", "the HRU ponds and wetlands pass on CBOD they never held (carbon_through_impoundment skipped)",
          [("src/land/subbasin.cpp",
            "    carbon_through_impoundment(j, water_before, sediment_before);\n",
            "")],
          ["ponds-wetlands", "ponds-wetlands-steps", "seed-2085"]),
    Fault("i", "routing-unit and landscape commands write no steps (spread_day_over_steps skipped)",
          [("src/routing/routeunit.cpp", "    spread_day_over_steps(out, from);\n", ""),
           ("src/routing/routels.cpp", "    spread_day_over_steps(out, in);\n", "")],
          ["seed-6017"]),
    Fault("j", "a landscape chain leaves its subbasin's steps unrouted",
          [("src/routing/landscape_routing_chain.cpp",
            "  if (TIME_STEP_OPTION > 2) spread_day_over_steps(own, own);\n", "")],
          ["seed-6013"]),
    Fault("k", "irrigation from a lake takes its water alone, none of its loads",
          [("src/routing/irr_res.cpp",
            "  if (taken > 0.0f) book_irrigation(reservoir::take_lake_share(r, held, taken));\n",
            "  if (taken > 0.0f) {\n    reservoir::LakeLoads l;\n    l.water = taken;\n"
            "    book_irrigation(l);\n  }\n")],
          ["transfer", "seed-2018", "seed-7040"],
          "seed 7040 draws a lake whose irrigation takes much of its water", years=4),
    Fault("l", "the in-stream option 2 CBOD floor creates CBOD",
          [("src/routing/watqual2.cpp",
            "RK3(r) * f1024 * b), std::min(b, 1.0e-5f));",
            "RK3(r) * f1024 * b), 1.0e-5f);")],
          ["instream-2", "seed-2018"]),
    Fault("m", "the runoff takes no nitrate from the surface layer",
          [("src/land/nutrients/nlch.cpp",
            "      surqno3 = surqno3 + taken;\n",
            "      surqno3 = surqno3 + 0.0f * taken;\n")],
          ["seed-2000", "seed-5"]),
    Fault("n", "lateral flow leaves every soil layer without its nitrate",
          [("src/land/nutrients/nlch.cpp",
            "    lat = std::min(lat, no3);\n",
            "    lat = 0.0f * std::min(lat, no3);\n")],
          ["seed-2000"]),
    Fault("o", "the HRU ponds create 5 % of the nitrate they release",
          [("src/land/water_bodies/hrupond.cpp",
            "    SURQNO3(j) += ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * frac / HRU_HA(j);",
            "    SURQNO3(j) += 1.05f * ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * frac / HRU_HA(j);")],
          ["ponds-wetlands", "seed-2085"]),
    Fault("p", "a reach's bed gives its release over the bank water returning to it too",
          [("src/routing/instream_quality.hpp",
            "  return vmix > channel ? channel / vmix : 1.0f;\n",
            "  return vmix > channel ? 1.0f : 1.0f;\n")],
          ["seed-10022", "seed-9868"]),
]

LAW_LINE = re.compile(r"^(?:expected until mended: )?((\S+): law (\d+): .*)$")


def failure_key(line):
    """A failure's configuration, law, store or HRU and constituent (as the check keys it)."""
    return ": ".join(line.split(": ")[:4])


def law_lines(output):
    """The law lines of a run of the check (law 6's counts left out), in order."""
    out = []
    for l in output.splitlines():
        m = LAW_LINE.match(l)
        if m and m.group(3) != "6":
            out.append(m.group(1))
    return out


def copy_tree(dst):
    """The project's sources, without its builds and history."""
    def ignore(d, names):
        return [n for n in names if n in (".git", "build") and os.path.samefile(d, ROOT)]
    shutil.copytree(ROOT, dst, ignore=ignore, symlinks=True)


def apply_edits(tree, edits):
    for rel, old, new in edits:
        p = os.path.join(tree, rel)
        with open(p) as f:
            text = f.read()
        n = text.count(old)
        if n != 1:
            raise ValueError(f"{rel}: the plant's text occurs {n} times, not once")
        with open(p, "w") as f:
            f.write(text.replace(old, new))


def build(tree, log):
    """The okavsim target of the tree's release build; returns the program's path."""
    b = os.path.join(tree, "build", "release")  # the layout of the project's own builds, so
    # that ccache (paths taken from CCACHE_BASEDIR on) finds every unplanted file cached
    cfg = ["cmake", "-S", tree, "-B", b, "-DOKAV_TESTS=OFF",
           "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
    for cmd in (cfg, ["cmake", "--build", b, "--target", "okavsim", "-j4"]):
        r = subprocess.run(cmd, stdout=log, stderr=subprocess.STDOUT)
        if r.returncode:
            raise RuntimeError(f"{' '.join(cmd[:3])}: exit status {r.returncode} (see {log.name})")
    return os.path.join(b, "okavsim")


def run_check(check, program, configs, jobs, work, log_path, years=None):
    cmd = [sys.executable, check, "--program", program,
           "--only", ",".join(configs), "--jobs", str(jobs), "--work", work]
    if years:
        cmd += ["--years", str(years)]
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(log_path, "w") as f:
        f.write(r.stdout)
    if not any(l.startswith("model laws: ") for l in r.stdout.splitlines()):
        raise RuntimeError(f"the check did not finish (see {log_path})")
    return law_lines(r.stdout)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--faults", help="the faults to plant, by key (default: all)")
    ap.add_argument("--jobs", type=int, default=3, help="the check's jobs (default 3)")
    ap.add_argument("--baseline", default=os.path.join(ROOT, "build", "release", "okavsim"),
                    help="the unplanted program (default build/release/okavsim)")
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "plant-faults"))
    ap.add_argument("--check", default=os.path.join(ROOT, "scripts", "model_laws.py"),
                    help="the check to run (default this tree's scripts/model_laws.py)")
    ap.add_argument("--keep", action="store_true", help="keep the planted trees and the logs")
    ap.add_argument("--list", action="store_true", help="list the faults and their configurations")
    a = ap.parse_args()
    faults = FAULTS
    if a.faults:
        keys = a.faults.split(",")
        unknown = [k for k in keys if k not in {f.key for f in FAULTS}]
        if unknown:
            print(f"plant_faults: no fault {', '.join(unknown)} (--list)")
            return 2
        faults = [f for f in FAULTS if f.key in keys]
    if a.list:
        for f in faults:
            print(f"{f.key}: {f.what}: {', '.join(f.configs)}" + (f", {f.years} years" if f.years else "")
                  + (f" ({f.note})" if f.note else ""))
        return 0
    baseline = os.path.abspath(a.baseline)
    if not os.access(baseline, os.X_OK):
        print(f"plant_faults: no program {baseline}")
        return 2
    os.makedirs(a.work, exist_ok=True)
    work = tempfile.mkdtemp(prefix="run-", dir=os.path.abspath(a.work))
    print(f"plant_faults: logs in {work}", flush=True)
    unplanted = {}

    def unplanted_keys(configs, years):
        for c in configs:
            if (c, years) not in unplanted:
                tag = c + (f"-{years}-years" if years else "")
                unplanted[(c, years)] = run_check(a.check, baseline, [c], a.jobs,
                                                  os.path.join(work, "laws-unplanted-" + tag),
                                                  os.path.join(work, f"unplanted-{tag}.log"), years)
        return {failure_key(l) for c in configs for l in unplanted[(c, years)]}

    results, status = [], 0
    for f in faults:
        try:
            if f.edits:
                tree = os.path.join(work, "tree-" + f.key)
                copy_tree(tree)
                apply_edits(tree, f.edits)
                with open(os.path.join(work, f"build-{f.key}.log"), "w") as log:
                    program = build(tree, log)
                lines = run_check(a.check, program, f.configs, a.jobs, os.path.join(work, "laws-" + f.key),
                                  os.path.join(work, f"planted-{f.key}.log"), f.years)
                before = unplanted_keys(f.configs, f.years)
                caught = [l for l in lines if failure_key(l) not in before]
                if not a.keep:
                    shutil.rmtree(tree, ignore_errors=True)
            else:
                unplanted_keys(f.configs, f.years)
                caught = [l for c in f.configs for l in unplanted[(c, f.years)]]
        except ValueError as e:
            print(f"{f.key}: {f.what}: the plant no longer applies: {e}", flush=True)
            status = max(status, 2)
            continue
        except RuntimeError as e:
            print(f"{f.key}: {f.what}: {e}", flush=True)
            status = max(status, 2)
            continue
        verdict = caught[0] if caught else "NOT CAUGHT"
        if not caught:
            status = max(status, 1)
        more = f" (and {len(caught) - 1} more lines)" if len(caught) > 1 else ""
        print(f"{f.key}: {f.what} [{', '.join(f.configs)}]: {verdict}{more}", flush=True)
        results.append((f, caught))
    if not a.keep:  # the logs stay, the trees and runs go
        for x in os.listdir(work):
            if x.startswith(("tree-", "laws-")):
                shutil.rmtree(os.path.join(work, x), ignore_errors=True)
    caught = sum(1 for _, c in results if c)
    print(f"plant_faults: {caught} of {len(results)} faults caught")
    return status


if __name__ == "__main__":
    sys.exit(main())
