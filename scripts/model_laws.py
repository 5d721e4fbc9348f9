#!/usr/bin/env python3
"""Checks the laws a water-quality model keeps over every configuration the project derives.

    python3 scripts/model_laws.py [--program P] [--years N] [--jobs J] [--work DIR]
                                  [--only NAME,...] [--counts] [--list] [--keep]
                                  [--generated N [--seed S]] [--shrink SEED [--line TEXT]]

Each configuration (the table CONFIGS below: the sample and the variants the test
script, the sub-daily store tests and the fixtures of tests/data derive) runs in a
fresh directory under --work (default build/model-laws) on generated weather, printing
daily, with a daily save (and, where channels route in steps, a step save) of every
store its command list writes; there are ten save files, so a configuration runs as
often as its stores need, each run the same watershed. The records are then read for:

  1. no load without its water: no store-day or store-step carries sediment, N, P,
     CBOD, pesticide, bacteria or a metal in no water, no HRU-day groundwater nitrate or
     soluble P in no groundwater flow; no HRU-day or output.sub day organic N and P and
     sediment P above a tenth of the sediment's mass they leave on (counted for law 6 in
     the project's configurations; in a generated watershed failed away from its ponds,
     wetlands and potholes, which settle the sediment faster than its N and P);
  2. balances: in every reach (with its outlet ponds), reservoir and landscape-routing
     store (sediment too for the last two), and in the urban
     units, the reach-outlet ponds and the HRUs' ponds and wetlands against the same
     watershed without them, what has left by each day is at most what has entered plus
     what the store held at the start: water, total N and P (with the algae's N and P and
     the reach bed's release), CBOD, pesticide, bacteria counts, metals. With both sides,
     over the run: a reach lets out what entered and held when its records begin (after
     warm-up years) less what its lost water took (evaporation, transmission losses, the
     town's withdrawal, at the outflow's concentration of the day, routed in steps between
     its steps' lowest and highest; on a day it lets no water out, at most the highest
     concentration that entered; the irrigation drawn from it at most; an inflow below
     the mixing floor of 1e-6 mg/L) and what it holds at the end, within 1 % (at in-stream
     option 0 each N and P form, CBOD and chlorophyll-a; at every option the metals and
     the bacteria that do not die off; at options 1 and 2 total N and P on the side of
     creation, within 0.2 %), its pesticide and sediment as its own columns give them (its
     channel deposit taken back unrecorded); a
     lake releases the oxygen demand, bacteria and metals its mixed pools give (the water
     its HRUs' irrigation draws, seen in its water balance, taking its share first, its
     consumptive use its share after the day), holds at
     the end with what left no more sediment, N and P than entered and it held, and its
     pesticide closes (a lake operating in warm-up years, whose rain, volume and seepage
     of those years no record prints: its water balance by the day and its pesticide's
     begin after its first record, with the water it then holds; its pools begin its
     records holding between nothing and what entered less what left before); every subbasin record (output.sub) is its HRUs' area-weighted day,
     every subbasin store its record's day, every add store the sum of its inflows'; at
     in-stream option 1 or 2 no reach whose water meets no lake, outlet pond or transfer
     lets out more total N or P over the run than the same watershed at option 0 and
     what the beds on its way release;
  3. water keeps its loads: a store fed by others releases no constituent above 1.05 x
     the highest concentration that has entered it (the in-stream reaction products and
     oxygen excepted, by name); a unit or reach pond that keeps part of the water removes
     of each dissolved load no more than the share of the water it keeps, and of each load
     carried with the sediment the share of the sediment it keeps (the configuration run
     with and without them; the urban units' shares are of what the HRUs draining to
     them yield; the reach-outlet ponds, mixed pools with seepage and evaporation, are
     held to the sediment's share alone; the HRUs' ponds and wetlands, which settle N
     and P, take the lateral flow's nitrate in the share of its water and, where their
     seepage leaves the
     aquifer's flow as it was, none of the groundwater's); an
     HRU's runoff days carry nitrate or soluble P, its days of lateral flow nitrate where
     it lies less than 49.83 m from the stream (farther, all of it is removed on the way);
  4. oxygen within saturation: no store-day or step above 1.01 x saturation at the
     temperature it carries (an add store: its inflows' saturations mixed);
  5. records agree: every HRU-year's soil balance (scripts/hru_balance.py; a miss within
     what the HRU's canopy may hold, CANMX, is its canopy's store), a store's day
     and its steps over the run, output.std's yearly watershed lines and the area-weighted
     HRU records;
  6. counts that may not grow, against scripts/model_laws_counts.tsv: a count above its
     table value fails, one below it is printed so that the table can be lowered;
  7. records whole: output.hru, output.sub, output.rch and output.rsv hold one record of
     each of their objects for every day printed (a reservoir from the month it begins
     to operate), every save a line for every day (and step) simulated.

Besides the project's configurations the laws run over watersheds that
scripts/generate_watershed.py draws from a seed (named seed-S, each beside its twins
without its urban units, reach-outlet ponds or HRU ponds and wetlands, and at in-stream
option 0 where it runs at 1 or 2): the default run over the fixed set of
scripts/model_laws_seeds.txt (each seed with its years; a seed marked there as expected
to fail until a model fault is mended has its failures of the kinds
scripts/model_laws_expected.txt lists listed apart, not failing the run; a failure of
another kind fails it; --write-expected writes the list), --generated N over the
seeds S to S+N-1 alone (--seed, default 1; years as each watershed draws them, 1 to
30, unless --years); --only seed-S runs one. A failing generated watershed is named
with the command that writes its directory again. A run's step saves are read as
streams, each again where a law needs it, so that a campaign of 30-year watersheds in
steps holds a few hundred megabytes a process.

--shrink SEED reduces a failing generated watershed to the least one found that fails the
same law line (scripts/shrink_watershed.py) and prints the generator's command that writes
it.

Each failure names the configuration, store or HRU, day (and step), constituent and both
figures. Exit status 1 on any failure, 2 on a usage error.
--counts prints every configuration's counts in the table's form, --write-counts writes
those of the configurations run into the table (for a change that lowers them, or raises
them for a reason its note gives); --only NAME runs the named configurations alone (with
the one each is compared with under law 3).
"""
import argparse
import array
import concurrent.futures
import heapq
import math
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GENERATED = {14: "2", 21: "2", 25: "2", 27: "2", 29: "2"}  # file.cio: every weather kind generated

# The save line's 18 quantities, in file order.
ITEMS = ("water", "sediment", "organic N", "organic P", "nitrate", "ammonium", "nitrite",
         "mineral P", "CBOD", "oxygen", "chlorophyll-a", "dissolved pesticide", "sorbed pesticide",
         "persistent bacteria", "less persistent bacteria", "metal 1", "metal 2", "metal 3")
W, SED, ORGN, ORGP, NO3, NH3, NO2, MINP, CBOD, DOX, CHLA, SOLPST, SORPST, BACTP, BACTLP, M1, M2, M3 = range(18)
LOADS = [i for i in range(1, 18)]
BACTERIA = (BACTP, BACTLP)


# --- the configurations -------------------------------------------------------------
def mill_steps(d, metals=("0.1", "0.05", "0.02"), years=4):
    """A mill's recorded loads per 60-minute step into reach 3 in place of the sewage
    works, with three metals (kg/h)."""
    with open(os.path.join(d, "mill.hr"), "w") as f:
        f.write("Willow Creek mill outfall, recorded loads per hour\n\n\n\n\n\n")
        for y in range(2001, 2001 + years):
            for day in range(1, 366):
                for h in range(1, 25):
                    f.write("%d %d %d %.2f 0.02 0.05 0.01 0.1 0.01 0 0.004 0.4 0.25 0 0 0 6 2 %s %s %s\n"
                            % (day, y, h, 40.0 + 15.0 * math.sin(day * 0.0172) + (h % 6), *metals))
    edit_lines(d, "fig.fig", lambda L: [
        " rechour       6     7     1     0     0" if l.startswith(" reccnst      11     7") else
        "          mill.hr" if "sewage.cst" in l else l for l in L])


def recorded_daily(d, years=4):
    """The mill's recorded daily loads into reach 3 in place of the sewage works."""
    with open(os.path.join(d, "mill.day"), "w") as f:
        f.write("Willow Creek mill outfall, recorded daily loads\n\n\n\n\n\n")
        for y in range(2001, 2001 + years):
            for day in range(1, 366):
                f.write("%4d %4d %10.1f 0.5 1.2 0.3 2.5 0.2 0.05 0.1 9.0 6.0 0.01 0 0 150.0 40.0 0 0 0\n"
                        % (day, y, 900 + 300 * math.sin(day * 0.0172) + (day % 5) * 20))
    edit_lines(d, "fig.fig", lambda L: [
        " recday       10     7     1     0     0" if l.startswith(" reccnst      11     7") else
        "          mill.day" if "sewage.cst" in l else l for l in L])


def ponds_wetlands(d):
    """A pond and a wetland in subbasin 1 (the two-pass variant's sizes)."""
    def edit(L):
        for n, v in zip(range(3, 12), ("0.300", "2.000", "5.000", "3.000", "8.000", "3.000", "50.000", "20.000", "0.500")):
            set_value(L, n, v)
        set_value(L, 15, "0.100")
        for n, v in zip(range(29, 38), ("0.200", "1.000", "2.000", "2.000", "4.000", "1.000", "30.000", "10.000", "0.300")):
            set_value(L, n, v)
        return L
    edit_lines(d, "sub1.pnd", edit)


def lake_monthly(d):
    """Willow Lake's measured monthly outflow (method 1), five years of rates (m3/s)."""
    with open(os.path.join(d, "lakemon.out"), "w") as f:
        f.write("Willow Lake measured monthly outflow (m3/s)\n")
        for _ in range(5):
            f.write(" 1.20 1.40 1.90 1.60 1.00 0.70 0.40 0.30 0.35 0.50 0.80 1.00\n")
    edit_lines(d, "res1.res", lambda L: L[:23] + ["lakemon.out  " + L[23][13:]] + L[24:])


def lake_daily(d):
    """Willow Lake's measured daily outflow (method 3), four years (m3/s)."""
    with open(os.path.join(d, "lakeday.out"), "w") as f:
        f.write("Willow Lake measured daily outflow (m3/s)\n")
        for k in range(1461):
            f.write("%8.3f\n" % (0.8 + 0.5 * math.sin(k * 0.0172) + (k % 7) * 0.03))
    edit_lines(d, "res1.res", lambda L: L[:31] + ["lakeday.out  " + L[31][13:]] + L[32:])


def lake_target(d):
    """Willow Lake run to a target storage (method 2) with a flood season of April to June."""
    def edit(L):
        set_value(L, 25, "4")
        set_value(L, 26, "6")
        L[28] = "    75.000    75.000    70.000    65.000    65.000    70.000"
        L[30] = "    72.000    70.000    70.000    72.000    75.000    75.000"
        return L
    edit_lines(d, "res1.res", edit)


def lake_fractions(d):
    """Willow Lake's releases as fractions of its principal volume (method 4)."""
    def edit(L):
        set_value(L, 39, "0.100")
        set_value(L, 40, "0.800")
        return L
    edit_lines(d, "res1.res", edit)


def no_bmp_files(d):
    """Subbasin 1 without its urban units: the pond file names no unit file."""
    edit_lines(d, "sub1.pnd", lambda L: [re.sub(r"^sub1\.(ri|sf)( *)\|", lambda m: " " * 7 + m.group(2) + "|", l)
                                         for l in L])


def no_reach_ponds(d):
    """Reach 3 without its outlet ponds."""
    for f in ("sub3.dtp", "sub3.wtp"):
        os.remove(os.path.join(d, f))
    shutil.copy(os.path.join(ROOT, "examples", "sub3.pnd"), os.path.join(d, "sub3.pnd"))


EX, TD = "examples", os.path.join("tests", "data")


def cfg(base, overlays=(), cio=None, bsn=None, edits=(), weather=GENERATED, partner=None, units=None, years=True,
        lake=None, generated=None, pairs=()):
    return {"base": base, "overlays": list(overlays), "cio": dict(cio or {}), "bsn": dict(bsn or {}),
            "edits": list(edits), "weather": weather, "partner": partner, "units": units, "years": years,
            "lake": dict(lake or {}), "generated": generated, "pairs": list(pairs)}


STEPS60 = {15: "60"}
CONFIGS = {
    # the sample and the variants scripts/test.sh runs
    "sample": cfg(EX),
    "measured": cfg(os.path.join(EX, "measured"), weather={}, years=False),
    "subdaily": cfg(os.path.join(EX, "subdaily")),
    "transfer": cfg(os.path.join(EX, "transfer")),
    "routing": cfg(os.path.join(EX, "routing")),
    "landscape": cfg(os.path.join(EX, "landscape")),
    "routing-mixing": cfg(os.path.join(EX, "routing"), bsn={"INSTREAM_QUALITY_OPTION": "0", "ROUTED_PEST": "1"}),
    "reach-ponds": cfg(os.path.join(EX, "routing"), [os.path.join(TD, "reach_ponds")],
                       partner="reach-ponds-without", units=("route", 10)),
    "reach-ponds-without": cfg(os.path.join(EX, "routing"), [os.path.join(TD, "reach_ponds")], edits=[no_reach_ponds]),
    "urban-practices": cfg(os.path.join(EX, "subdaily"), [os.path.join(TD, "bmp_units")],
                           partner="urban-practices-without", units=("subbasin", 1)),
    "urban-practices-without": cfg(os.path.join(EX, "subdaily"), [os.path.join(TD, "bmp_units")], edits=[no_bmp_files]),
    "hourly": cfg(os.path.join(EX, "subdaily"), cio={74: "1", 84: "1"}),
    "carbon-2": cfg(EX, bsn={"CARBON_OPTION": "2"}),
    # the sample at its other in-stream formulations
    "instream-0": cfg(EX, bsn={"INSTREAM_QUALITY_OPTION": "0"}),
    "instream-2": cfg(EX, bsn={"INSTREAM_QUALITY_OPTION": "2"}),
    # the sub-daily variants of the store-steps test
    "muskingum-steps": cfg(os.path.join(EX, "routing"), bsn={"CH_ROUTING_OPTION": "1"}),
    "channel-erosion-steps": cfg(os.path.join(EX, "routing"), bsn={"SUBDAILY_CH_EROSION_OPTION": "1"}),
    "recorded-metals-steps": cfg(os.path.join(EX, "routing"), edits=[mill_steps]),
    # the overlays of tests/data
    "lateral-ponds": cfg(EX, [os.path.join(TD, "lateral_ponds")]),
    "potholes": cfg(EX, [os.path.join(EX, "subdaily", "h7.hru")]),
    "pothole-claypan": cfg(EX, [os.path.join(TD, "pothole_claypan")]),
    "pothole-meadow": cfg(EX, [os.path.join(TD, "pothole_meadow")]),
    "septic-failure": cfg(os.path.join(TD, "septic_failure")),
    "septic-saturation": cfg(os.path.join(TD, "septic_saturation")),
    "septic-failure-steps": cfg(os.path.join(TD, "septic_failure"), cio=STEPS60, bsn={"TIME_STEP_OPTION": "2"}),
    "septic-saturation-steps": cfg(os.path.join(TD, "septic_saturation"), cio=STEPS60, bsn={"TIME_STEP_OPTION": "2"}),
    # the option variants of scripts/twopass_variants.sh
    "dynamic-p": cfg(EX, bsn={"PMIN_MODEL_FLAG": "0"}),
    "dynamic-p-subdaily": cfg(os.path.join(EX, "subdaily"), bsn={"PMIN_MODEL_FLAG": "0"}),
    "carbon-1": cfg(EX, bsn={"CARBON_OPTION": "1"}),
    "ponds-wetlands": cfg(EX, edits=[ponds_wetlands]),
    "muskingum": cfg(EX, bsn={"CH_ROUTING_OPTION": "1"}),
    "degradation": cfg(EX, bsn={"CH_DEGRADE_FLAG": "1"}),
    "curve-number-1": cfg(EX, bsn={"CN_METHOD_OPTION": "1"}),
    "curve-number-2": cfg(EX, bsn={"CN_METHOD_OPTION": "2"}),
    "cracks": cfg(EX, bsn={"CRACK_FLOW_FLAG": "1"}),
    "tile-equations": cfg(os.path.join(EX, "subdaily"), bsn={"TILE_EQ_FLAG": "1", "WTAB_METHOD_FLAG": "1"}),
    "depression-storage": cfg(os.path.join(EX, "subdaily"), bsn={"DEP_STORAGE_CALC_FLAG": "1", "UH_METHOD_OPTION": "2"}),
    "recorded-daily": cfg(EX, edits=[recorded_daily]),
    "lake-monthly": cfg(EX, edits=[lake_monthly], lake={"IRESCO": "1"}),
    "lake-target": cfg(EX, edits=[lake_target], lake={"IRESCO": "2"}),
    "lake-daily": cfg(EX, edits=[lake_daily], lake={"IRESCO": "3"}),
    "lake-fractions": cfg(EX, edits=[lake_fractions], lake={"IRESCO": "4"}),
}


# --- generated watersheds ---------------------------------------------------------------
# Each seed is a watershed of scripts/generate_watershed.py, run beside the twins that the
# laws compare it with (the same watershed without its urban units or reach-outlet
# ponds); the description's other twins (without HRU ponds, at in-stream option 0) run
# where a law in TWINS_RUN compares them.
SEEDS = os.path.join(ROOT, "scripts", "model_laws_seeds.txt")
TWINS_RUN = {"without-urban-units": "subbasin", "without-reach-ponds": "route", "without-hru-ponds": "ponds",
             "instream-0": "instream"}


def generator():
    sys.path.insert(0, os.path.join(ROOT, "scripts"))
    import generate_watershed
    return generate_watershed


def write_generated(g, dst):
    """The generated watershed `g` (its seed, years and twin's arguments) in dst."""
    return generator().generate(g["seed"], dst, g["years"], g.get("without", ()), g.get("instream"))


def rebuild_command(g):
    """The command that writes a generated configuration's directory again."""
    extra = "".join([f" --without {','.join(g['without'])}" if g.get("without") else "",
                     f" --instream {g['instream']}" if g.get("instream") is not None else ""])
    return f"python3 scripts/generate_watershed.py {g['seed']} DIR --years {g['years']}{extra}"


def read_seeds():
    """The fixed set: [(seed, years, note)], from lines `SEED YEARS [expected to fail
    until mended: WHY]` (# begins a comment line); a note marks a seed that shows a model
    fault not mended yet."""
    out = []
    if os.path.exists(SEEDS):
        with open(SEEDS) as f:
            for l in f:
                t = l.split(None, 2)
                if len(t) >= 2 and t[0].isdigit() and t[1].isdigit():
                    note = t[2].strip() if len(t) > 2 else ""
                    out.append((int(t[0]), int(t[1]), note[len("expected to fail until mended:"):].strip()
                                if note.startswith("expected to fail until mended:") else ""))
    return out


def add_generated(seed, years, work):
    """Adds the configurations of a generated watershed and its twins to CONFIGS; returns
    their names, the watershed's first."""
    name = f"seed-{seed}"
    g = {"seed": seed, "years": years}
    desc = write_generated(g, None)
    g["years"] = desc["years"]
    names, pairs = [name], []
    for twin, args in desc["twins"].items():
        if twin not in TWINS_RUN:
            continue
        tname = f"{name}-{twin}"
        CONFIGS[tname] = cfg(None, weather={}, years=False,
                             generated=dict(g, without=args.get("without", ()), instream=args.get("instream")))
        names.append(tname)
        for s in args.get("subbasins", []) + args.get("stores", []) + args.get("ponds", []):
            pairs.append((tname, TWINS_RUN[twin], s))
        if TWINS_RUN[twin] == "instream":
            pairs.append((tname, "instream", None))  # every reach the comparison can hold
    CONFIGS[name] = cfg(None, weather={}, years=False, generated=g, pairs=pairs)
    CONFIGS[name]["description"] = desc
    if desc["features"]["landscape_flags"] or desc["features"]["routing_units"]:
        for n in names:  # the landscape configuration's allowance, for the same reason
            ALLOWANCES.setdefault(n, dict(ALLOWANCES["landscape"], std_fields=LANDSCAPE_STD_FIELDS))
    return names


def comparisons(name):
    """(partner, kind, store or subbasin) of the with-and-without comparisons of a
    configuration."""
    c = CONFIGS[name]
    out = list(c["pairs"])
    if c["partner"]:
        out.append((c["partner"],) + tuple(c["units"]))
    return out


def compared(name):
    """Whether a comparison takes the configuration's records (either side)."""
    return bool(comparisons(name)) or any(name == p[0] for x in CONFIGS for p in comparisons(x))


# --- preparing a run ----------------------------------------------------------------
def set_value(lines, n, value):
    """Line n (1-based): the leading value replaced, right-aligned where the old one ended."""
    m = re.match(r"^(\s*)(\S+)(.*)$", lines[n - 1])
    if m:
        lines[n - 1] = value.rjust(len(m.group(1)) + len(m.group(2))) + m.group(3)


def edit_lines(d, name, fn):
    p = os.path.join(d, name)
    with open(p, encoding="latin-1") as f:
        L = f.read().split("\n")
    L = fn(L)
    os.remove(p)  # the variants' files may be links into the sample
    with open(p, "w", encoding="latin-1") as f:
        f.write("\n".join(L))


def set_items(d, name, items):
    def edit(L):
        for k, v in items.items():
            hits = [i for i, l in enumerate(L) if re.search(r"\|\s*" + re.escape(k) + r"\b", l)]
            if not hits:
                raise SystemExit(f"model_laws: no item {k} in {name}")
            for i in hits:
                set_value(L, i + 1, v)
        return L
    edit_lines(d, name, edit)


def command(l):
    """(code, store, first, second, second-number columns) of a command line, or None."""
    if len(l) < 22 or l.startswith("*") or not l[:10].strip():
        return None
    try:
        code, store = int(l[10:16]), int(l[16:22])
    except ValueError:
        return None
    num = lambda a: int(l[a:a + 6]) if len(l) >= a + 6 and l[a:a + 6].strip().lstrip("-").isdigit() else 0
    return code, store, num(22), num(28)


KINDS = {1: "subbasin", 2: "route", 3: "reservoir", 5: "add", 6: "recorded", 7: "recorded", 8: "recorded",
         10: "recorded", 11: "recorded", 13: "recorded", 17: "routing unit", 18: "landscape"}


def read_stores(fig):
    """The stores the command list writes, in order: {store: (kind, number, [inflow stores])}."""
    stores = {}
    for i, l in enumerate(fig):
        c = command(l)
        if not c or c[0] not in KINDS or c[1] <= 0:
            continue
        code, store, n1, n2 = c
        feeds = {2: [n2], 3: [n2], 5: [n1, n2], 18: [n2]}.get(code, [])
        nxt = fig[i + 1] if i + 1 < len(fig) else ""
        files = (nxt[10:23].strip(), nxt[23:36].strip()) if code in (2, 3) else ("", "")
        stores.setdefault(store, (KINDS[code], n1, [s for s in feeds if s > 0], files))
    return stores


def prepare(name, years, dst):
    """A fresh copy of the configuration's inputs in dst; returns its command list and
    whether its channels route in steps."""
    c = CONFIGS[name]
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    os.makedirs(dst)
    if c["generated"]:
        write_generated(c["generated"], dst)
    src = os.path.join(ROOT, c["base"]) if c["base"] else dst
    for f in (os.listdir(src) if c["base"] else []):
        p = os.path.join(src, f)
        if os.path.isfile(p):
            shutil.copy(p, os.path.join(dst, f))  # follows the variants' links to the sample
    for o in c["overlays"]:
        o = os.path.join(ROOT, o)
        for f in (os.listdir(o) if os.path.isdir(o) else [os.path.basename(o)]):
            p = os.path.join(o, f) if os.path.isdir(o) else o
            if os.path.exists(os.path.join(dst, f)):
                os.remove(os.path.join(dst, f))
            shutil.copy(p, os.path.join(dst, f))

    def cio(L):
        for n, v in list(c["weather"].items()) + list(c["cio"].items()):
            set_value(L, n, v)
        if c["years"]:  # measured weather keeps the years it covers
            set_value(L, 8, str(years))
        set_value(L, 59, "1")
        return L
    edit_lines(dst, "file.cio", cio)
    if c["bsn"]:
        set_items(dst, "basins.bsn", c["bsn"])
    if c["lake"]:
        set_items(dst, "res1.res", c["lake"])
    for e in c["edits"]:
        e(dst)
    with open(os.path.join(dst, "fig.fig"), encoding="latin-1") as f:
        fig = f.read().split("\n")
    with open(os.path.join(dst, "basins.bsn"), encoding="latin-1") as f:
        steps = any(re.match(r"^\s*3\s*\|\s*TIME_STEP_OPTION\b", l) for l in f)
    return fig, steps


def save_commands(fig, stores, steps):
    """The command list with its own saves taken out and, before its finish, a daily
    save (dSSS.sav) and with channels routed in steps a step save (sSSS.sav) of each of
    `stores`."""
    out, i = [], 0
    while i < len(fig):
        c = command(fig[i])
        if c and c[0] in (9, 14):
            i += 2
            continue
        if c and c[0] == 0:
            n = 0
            for s in stores:
                for step in ((0, 1) if steps else (0,)):
                    n += 1
                    out.append(" save     %6d%6d%6d%6d%6d" % (9, s, n, step, 0))
                    out.append("          %s%03d.sav" % ("s" if step else "d", s))
        out.append(fig[i])
        i += 1
    return out


# --- reading the records --------------------------------------------------------------
def read_save(p, steps):
    """[(year, day, step, [18 quantities, bacteria per m3], temperature)] of a save file."""
    return list(save_rows(p, steps))


def save_rows(p, steps):
    """The rows of read_save one at a time, each record's quantities a compact array: a
    30-year save in steps holds hundreds of thousands of records, which the laws read
    as a stream."""
    want = 22 if steps else 21
    with open(p, encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) != want:
                continue
            try:
                v = [float(x) for x in t]
            except ValueError:
                continue
            day, year = int(v[0]), int(v[1])
            step = int(v[2]) if steps else None
            q = array.array("d", v[3:21] if steps else v[2:20])
            yield (year, day, step, q, v[-1])


class StepSaves:
    """The step saves of a run's stores, read from their files each time they are asked
    for (a stream, never all held), with what the laws need of each over the run kept
    at the first reading: its steps summed by day and its step keys against the steps
    of the days printed (law 7)."""

    def __init__(self):
        self.paths, self.days, self.keys = {}, {}, {}

    def add(self, s, path, full):
        """Store s's step save at path; `full`: the (year, day, step) every step of the
        days printed should have, in order."""
        self.paths[s] = path
        tally = {"n": 0, "whole": True}
        it = iter(full)

        def counted():
            for row in save_rows(path, True):
                tally["n"] += 1
                tally["whole"] = tally["whole"] and next(it, None) == row[:3]
                yield row
        self.days[s] = days_of(counted())
        self.keys[s] = (tally["n"], tally["whole"] and next(it, None) is None)

    def __contains__(self, s):
        return s in self.paths

    def rows(self, s, default=()):
        """Store s's step rows, a stream (`default` for a store without steps)."""
        return save_rows(self.paths[s], True) if s in self.paths else default


def amounts(q):
    """The quantities of a record with its bacteria as counts."""
    a = list(q)
    for b in BACTERIA:
        a[b] = q[b] * q[W]
    return a


def days_of(rows):
    """Step rows summed by day: [(year, day, [18 quantities])]."""
    out = []
    for y, d, _, q, _ in rows:
        if not out or out[-1][0] != y or out[-1][1] != d:
            out.append((y, d, array.array("d", bytes(8 * 18))))
        acc = out[-1][2]
        for i, x in enumerate(amounts(q)):
            acc[i] += x
    return out


def columns(dictionary, shift):
    """{heading: (first column, width)} from a column dictionary (hru.dat, sub.dat)."""
    cols = {}
    with open(dictionary, encoding="latin-1") as f:
        for l in f:
            if len(l) >= 36 and l[24:28].strip().isdigit():
                cols[l[:12].strip()] = (int(l[24:28]) + shift, int(l[32:36]))
    return cols


def read_records(path, cols, names, skip_word=None):
    """[(object, period, {name: value})] of a record file's daily records."""
    rows = []
    with open(path, encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 6:
                continue
            if skip_word and t[0] != skip_word:
                continue
            try:
                obj = int(t[1])
                v = {k: float(l[cols[k][0]:cols[k][0] + cols[k][1]]) for k in names}
            except (ValueError, KeyError, IndexError):
                continue
            rows.append((obj, l, v))
    return rows


def sat(t):
    """Oxygen saturation (mg/L) of fresh water at t deg C (floored at 0.1 C)."""
    k = max(t, 0.1) + 273.15
    return math.exp(157570.1 / k - 139.3441 - 66423080 / k ** 2 + 1.2438e10 / k ** 3 - 8.621949e11 / k ** 4)


def item_value(path, name, default=0.0):
    try:
        with open(path, encoding="latin-1") as f:
            for l in f:
                if re.search(r"\|\s*" + re.escape(name) + r"(?!\w)", l):
                    return float(l.split("|")[0])
    except (OSError, ValueError):
        pass
    return default


# --- the laws ---------------------------------------------------------------------------
WET = 1.0          # m3: a store-day or step whose water is below this carries no concentration read
DRY_LOAD = 1e-6    # t, kg, mg, counts per m3: a load above this in no water is a load
ROUND = 5e-5       # relative print rounding of a save line's five digits


class Report:
    """Failures of one configuration, grouped by law, store or HRU and constituent: the
    first instance in full and how many more."""

    def __init__(self, name):
        self.name, self.groups = name, {}

    def fail(self, law, where, what, text):
        g = self.groups.setdefault((law, where, what), [0, text])
        g[0] += 1

    def lines(self):
        out = []
        for (law, where, what), (n, text) in self.groups.items():
            more = f" (and {n - 1} more)" if n > 1 else ""
            out.append(f"{self.name}: law {law}: {where}: {what}: {text}{more}")
        return out


def when(y, d, step=None):
    return f"year {y} day {d}" + ("" if step is None else f" step {step}")


def store_name(s, info):
    kind, n = info[0], info[1]
    return f"store {s} ({kind} {n})" if kind in ("subbasin", "route", "reservoir") else f"store {s} ({kind})"


def reaction_products(kind, option):
    """Constituents a store's own processes make, and so not bound by what entered."""
    if kind == "route":
        # the channel's bed and banks give sediment, and the bed's pesticide returns to
        # the water
        made = {SED, SOLPST, SORPST}
        if option in (1, 2):
            # the algae grow (chlorophyll-a, oxygen) and die (organic N and P); ammonium,
            # nitrite, nitrate and mineral P are the products of the N and P cycles
            made |= {NO3, NH3, NO2, MINP, DOX, CHLA, ORGN, ORGP}
        return made
    if kind == "reservoir":
        return {DOX, CHLA}  # the lake's oxygen and chlorophyll-a are its own
    return set()


def mixed_saturation(feeds_rows, extra_rows=(), own_rows=()):
    """{(year, day, step): oxygen (mg/L) of the inflows' waters mixed, each at saturation
    at its own temperature or at its own oxygen where above}: mixing saturated waters of
    different temperatures gives more than the saturation at the mix's temperature.
    `extra_rows`: the records of the stores a transfer takes water from, that water
    (the store's `own_rows` less its inflows') at their concentrations."""
    acc = {}
    for r in feeds_rows:
        for y, d, k, q, t in r:
            if q[W] > 0:
                a = acc.setdefault((y, d, k), [0.0, 0.0])
                a[0] += max(sat(t + 0.05) * q[W], q[DOX] * 1000.0)
                a[1] += q[W]
    own = {(y, d, k): q[W] for y, d, k, q, t in own_rows}
    for r in extra_rows:
        for y, d, k, q, t in r:
            a = acc.setdefault((y, d, k), [0.0, 0.0])
            moved = own.get((y, d, k), 0.0) - a[1]
            if q[W] > 0 and moved > 0:
                a[0] += max(sat(t + 0.05), q[DOX] / q[W] * 1000.0) * moved
                a[1] += moved
    return {key: a[0] / a[1] for key, a in acc.items() if a[1] > 0}


def law1_and_4(rep, s, info, rows, mix=None):
    """Laws 1 and 4 on a store's rows; `mix`: an add store's saturation of its inflows'
    waters mixed (mixed_saturation), the bound of its oxygen where above its own."""
    for y, d, k, q, t in rows:
        if q[W] <= 0:
            for i in LOADS:
                # bacteria per m3 of no water are no bacteria: their count is 0
                if q[i] > DRY_LOAD and i != DOX and i not in BACTERIA:
                    rep.fail(1, store_name(s, info), ITEMS[i], f"{when(y, d, k)}: {q[i]:.6g} in {q[W]:.6g} m3 of water")
        elif q[W] > WET:
            c = q[DOX] / q[W] * 1000.0
            limit = 1.01 * max(sat(t + 0.05), (mix or {}).get((y, d, k), 0.0)) + 0.01
            if c > limit:
                rep.fail(4, store_name(s, info), "oxygen",
                         f"{when(y, d, k)}: {c:.4g} mg/L, saturation at {t:.1f} C {sat(t):.4g} mg/L (1.01 x: {limit:.4g})")


def law3_concentrations(rep, s, info, rows, feeds_rows, initial, option):
    """Release above 1.05 x the highest concentration that has entered, to date."""
    made = reaction_products(info[0], option)
    items = [i for i in LOADS if i not in made and i != DOX]
    highest = dict(initial)
    # the feeds' records, merged in time order with the store's own (each in time order):
    # a day's inflow before the day's release, as a lake releases its day's pool in
    # every step
    def events(r, own):
        for y, d, k, q, t in r:
            yield (y, d, own, -1 if k is None else k), q
    merged = heapq.merge(*[events(r, 0) for r in feeds_rows], events(rows, 1), key=lambda e: e[0])
    for (y, d, own, k), q in merged:
        if q[W] <= (WET if own else 1e-3):
            continue
        for i in items:
            c = q[i] if i in BACTERIA else q[i] / q[W]
            if own == 0:
                if c > highest.get(i, 0.0):
                    highest[i] = c
            else:
                h = highest.get(i, 0.0)
                if c > 1.05 * h + 1e-9 and q[i] > DRY_LOAD * 10:
                    rep.fail(3, store_name(s, info), ITEMS[i],
                             f"{when(y, d, None if k < 0 else k)}: releases {unit_conc(i, c)}, the highest entered {unit_conc(i, h)}")


def unit_conc(i, c):
    """c: quantity per m3 as the save gives it."""
    if i == SED:
        return f"{c * 1e6:.5g} mg/L"
    if i in (SOLPST, SORPST):
        return f"{c / 1000:.5g} mg/L"
    if i in BACTERIA:
        return f"{c:.5g} per m3"
    return f"{c * 1000:.5g} mg/L"


def groups(option, kind, chla_n, chla_p):
    """The balances of law 2: name and the quantities' weights."""
    gs = [("water", {W: 1.0}),
          ("total N", {ORGN: 1, NO3: 1, NH3: 1, NO2: 1}),
          ("total P", {ORGP: 1, MINP: 1}),
          ("CBOD", {CBOD: 1}),
          ("pesticide", {SOLPST: 1, SORPST: 1}),
          ("persistent bacteria", {BACTP: 1}),
          ("less persistent bacteria", {BACTLP: 1}),
          ("metal 1", {M1: 1}), ("metal 2", {M2: 1}), ("metal 3", {M3: 1})]
    if kind == "route" and option in (1, 2):
        gs[1][1][CHLA] = chla_n  # the algae's N and P
        gs[2][1][CHLA] = chla_p
    if kind in ("reservoir", "landscape", "pair"):
        gs.insert(1, ("sediment", {SED: 1.0}))
    return gs


def law2_balance(rep, s, info, days, feed_days, held, sources, extra, option, chla, begin=None):
    """What has left by each day at most what has entered, with what the store held at the
    start, the sources its processes give (per day) and what else enters it (`extra`, by
    day: the rain on a lake). `begin` (k, {group: held}): those groups' balances begin
    after the store's day k (from 0), with what it held at the end of that day (a lake that
    operated in the warm-up years: its rain of those years is printed nowhere)."""
    after, restart = begin if begin else (-1, {})
    for g, weights in groups(option, info[0], *chla):
        cin = cout = mag = 0.0
        hold, base = held.get(g, 0.0), 0
        at = [0] * len(feed_days)
        over = 0
        first = None
        for n, (y, d, q) in enumerate(days, 1):
            for f, fd in enumerate(feed_days):
                while at[f] < len(fd) and (fd[at[f]][0], fd[at[f]][1]) <= (y, d):
                    x = sum(w * fd[at[f]][2][i] for i, w in weights.items())
                    cin += x
                    mag += abs(x)
                    at[f] += 1
            cin += extra.get((y, d), {}).get(g, 0.0)
            x = sum(w * q[i] for i, w in weights.items())
            cout += x
            mag += abs(x)
            if g in restart and n <= after + 1:
                if n == after + 1:
                    cin = cout = mag = 0.0
                    hold, base = restart[g], n
                continue
            allowed = cin + hold + sources.get(g, 0.0) * (n - base)
            if cout > allowed + 1e-4 * abs(allowed) + ROUND * mag + 1e-6:
                over += 1
                if first is None:
                    first = (y, d, cout, allowed)
        if first:
            y, d, a, b = first
            rep.fail(2, store_name(s, info), g,
                     f"{when(y, d)}: {a:.6g} has left by the day, {b:.6g} entered with what it held and its "
                     f"sources ({over} such days)")


def law5_steps(rep, s, info, daily, step_days):
    """A store's daily save and its steps hold the same over the run."""
    if len(daily) != len(step_days):
        rep.fail(5, store_name(s, info), "days", f"{len(daily)} days in the daily save, {len(step_days)} in the steps")
        return
    for i in range(18):
        a = b = mag = 0.0
        for (_, _, p), (_, _, q) in zip(daily, step_days):
            a += p[i]
            b += q[i]
            mag += abs(p[i]) + abs(q[i])
        if abs(a - b) > 1e-4 * max(abs(a), abs(b)) + ROUND * mag + 1e-6:
            rep.fail(5, store_name(s, info), ITEMS[i], f"over the run: {a:.7g} in the daily record, {b:.7g} in its steps")


# --- the HRUs' ponds and wetlands with and without them --------------------------------------
CONFIGS["ponds-wetlands"].update(partner="sample", units=("ponds", 1))
CONFIGS["ponds-wetlands-steps"] = cfg(os.path.join(EX, "routing"), edits=[ponds_wetlands], partner="routing",
                                      units=("ponds", 1))


# --- the in-stream formulations with the settling and the bed's release all but off ------
def unsettled(d):
    """Every reach's algae, organic N and P all but without settling and its bed without
    release: a reaction creating N or P then shows in the reach's total N and P."""
    for f in os.listdir(d):
        if f.endswith(".swq"):
            set_items(d, f, {k: "0.000001" for k in ("RS1", "RS2", "RS3", "RS4", "RS5")})


CONFIGS["instream-1-unsettled"] = cfg(EX, bsn={"INSTREAM_QUALITY_OPTION": "1"}, edits=[unsettled])
CONFIGS["instream-2-unsettled"] = cfg(EX, bsn={"INSTREAM_QUALITY_OPTION": "2"}, edits=[unsettled])


# --- records that must be whole --------------------------------------------------------
def printed_days(d, skip=None):
    """[(year, day)] of the days a daily-printing run writes, after its warm-up years (all
    the days simulated with skip 0: those of the saves)."""
    years, first, fday, lday, nyskip = (cio_value(d, n) for n in (8, 9, 10, 11, 60))
    skip = nyskip if skip is None else skip
    out = []
    for y in range(first, first + years):
        leap = y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)
        a = fday if y == first and fday > 0 else 1
        b = lday if y == first + years - 1 and lday > 0 else (366 if leap else 365)
        if y >= first + skip:
            out += [(y, k) for k in range(a, b + 1)]
    return out


def printed_only(d, rows):
    printed = set(printed_days(d))
    return [r for r in rows if (r[0], r[1]) in printed]


def record_days(path, word, obj_at, day_at, first_year):
    """{object: [(year, day)]} of a record file's daily records, in file order ([] for a
    file that is missing)."""
    seen = {}
    try:
        with open(path, encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) <= max(obj_at, day_at) or (word and t[0] != word) or (not word and not t[1].isdigit()):
                    continue
                try:
                    o, day = int(t[obj_at]), int(t[day_at])
                except ValueError:
                    continue
                days = seen.setdefault(o, [])
                yr = days[-1][0] + (1 if day < days[-1][1] else 0) if days else first_year
                days.append((yr, day))
    except OSError:
        pass
    return seen


def reservoir_starts(d, stores):
    """{reservoir: (year, month)} from which each reservoir operates and prints, as its
    reservoir file gives them (a month of 0 or 1 the year's first, above 12 the next
    year's)."""
    out = {}
    for s, (kind, number, _, files) in stores.items():
        if kind == "reservoir" and files[0]:
            p = os.path.join(d, files[0])
            year, month = int(item_value(p, "IYRES")), int(item_value(p, "MORES"))
            out[number] = (year + 1, 1) if month > 12 else (year, max(month, 1))
    return out


def steps_per_day(d):
    return 1440 // max(1, cio_value(d, 15))


def all_steps(d):
    """(year, day, step) of every step of the days simulated, in order."""
    per_day = steps_per_day(d)
    for y, dd in printed_days(d, 0):
        for k in range(per_day):
            yield (y, dd, k)


def law7_whole(rep, d, stores, daily, stepped, steps):
    """Every record file and save holds one record of every object for every day printed
    (and every step of a step save): no file missing, empty, cut short or with a day twice."""
    want = printed_days(d)
    first = want[0][0] if want else 0
    kinds = {}
    for s, info in stores.items():
        kinds.setdefault(info[0], set()).add(info[1])
    files = [("output.hru", None, 1, 5, "HRU", None), ("output.sub", "BIGSUB", 1, 3, "subbasin", kinds.get("subbasin")),
             ("output.rch", "REACH", 1, 3, "reach", None), ("output.rsv", "RES", 1, 2, "reservoir", kinds.get("reservoir"))]
    for name, word, oa, da, what, expected in files:
        if name == "output.rch" and "route" not in kinds:
            continue
        if name == "output.rsv" and "reservoir" not in kinds:
            continue
        got = record_days(os.path.join(d, name), word, oa, da, first)
        starts = reservoir_starts(d, stores) if name == "output.rsv" else {}
        if not got:
            rep.fail(7, name, "records", f"no daily record of any {what}, {len(want)} days printed")
            continue
        for o in sorted(set(got) | set(expected or ())):
            have = got.get(o, [])
            # a reservoir passes its inflow through, unrecorded, until the month it
            # begins to operate
            mine = [w for w in want if (w[0], month_of(*w) + 1) >= starts[o]] if o in starts else want
            if have != mine:
                gap = next((w for w, h in zip(mine, have) if w != h), mine[len(have)] if len(have) < len(mine) else None)
                rep.fail(7, name, f"{what} {o}", f"{len(have)} daily records for {len(mine)} days printed"
                                               + (f" from its start in {starts[o][0]} month {starts[o][1]}"
                                                  if mine != want else "")
                                               + (f", the first missing or out of place {when(*gap)}" if gap else ""))
    per_day = steps_per_day(d) if steps else 0
    want = printed_days(d, 0)
    for s, info in stores.items():
        got = [(y, dd) for y, dd, _, _, _ in daily.get(s, [])]
        if got != want:
            rep.fail(7, f"save of {store_name(s, info)}", "days",
                     f"{len(got)} daily lines for {len(want)} days printed")
        if steps:
            n, whole = stepped.keys.get(s, (0, False))
            if not whole:
                rep.fail(7, f"step save of {store_name(s, info)}", "steps",
                         f"{n} step lines for {len(want) * per_day} steps of the days printed")


# --- what the land hands on: the subbasin and add stores ----------------------------------
# output.sub's columns and the HRU columns whose area-weighted sums they are
SUB_FROM_HRUS = (("WYLDmm", "WYLDmm"), ("SURQmm", "SURQ_CNTmm"), ("LAT Q(mm)", "LATQCNTmm"), ("GW_Qmm", "GW_Qmm"),
                 ("SYLDt/ha", "SYLDt/ha"), ("ORGNkg/ha", "ORGNkg/ha"), ("ORGPkg/ha", "ORGPkg/ha"),
                 ("SEDPkg/ha", "SEDPkg/ha"), ("NSURQkg/ha", "NSURQkg/ha"), ("SOLPkg/ha", "SOLPkg/ha"),
                 ("LATNO3kg/h", "LNO3kg/ha"), ("GWNO3kg/ha", "NO3GWkg/ha"), ("TNO3kg/ha", "TNO3kg/ha"),
                 ("PRECIPmm", "PRECIPmm"), ("ETmm", "ETmm"), ("PERCmm", "PERCmm"))
SUB_NAMES = tuple(a for a, _ in SUB_FROM_HRUS) + ("CBODU mg/L", "CHOLAmic/L")
# a subbasin store's quantities and the output.sub columns (per ha; mm for the water) that
# make them ("P_GWkg/ha": the HRUs' groundwater P, which output.sub does not print)
STORE_FROM_SUB = ((W, ("WYLDmm",)), (SED, ("SYLDt/ha",)), (ORGN, ("ORGNkg/ha",)), (ORGP, ("ORGPkg/ha", "SEDPkg/ha")),
                  (NO3, ("NSURQkg/ha", "LATNO3kg/h", "GWNO3kg/ha", "TNO3kg/ha")), (MINP, ("SOLPkg/ha", "P_GWkg/ha")),
                  (CBOD, ("CBODU mg/L",)), (CHLA, ("CHOLAmic/L",)))


def land_days(d):
    """Each subbasin's days: ({sub: [{output.sub column: value}]}, {sub: [{HRU column:
    area-weighted sum over its HRUs, per subbasin area}]}, {sub: km2})."""
    cols = columns(os.path.join(d, "sub.dat"), -1)
    subs, area = {}, {}
    for sub, l, v in read_records(os.path.join(d, "output.sub"), cols, [k for k in SUB_NAMES if k in cols], "BIGSUB"):
        subs.setdefault(sub, []).append(v)
        try:
            area[sub] = float(l.split()[4])
        except (ValueError, IndexError):
            pass
    hcols = columns(os.path.join(d, "hru.dat"), 1)
    names = [h for _, h in SUB_FROM_HRUS] + ["P_GWkg/ha"]
    per_hru = {}
    try:
        with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 8 or not t[1].isdigit():
                    continue
                try:
                    h, sub, a = int(t[1]), int(t[3]), float(t[6])
                    v = {k: float(l[hcols[k][0]:hcols[k][0] + hcols[k][1]]) * a for k in names}
                except (ValueError, KeyError):
                    continue
                per_hru.setdefault((sub, h), []).append(v)
    except OSError:
        pass
    hrus = {}
    for (sub, h), days in per_hru.items():
        acc = hrus.setdefault(sub, [])
        for n, v in enumerate(days):
            if n == len(acc):
                acc.append({k: 0.0 for k in names})
            for k in names:
                acc[n][k] += v[k] / area.get(sub, 1.0)
    return subs, hrus, area


def law2_land(rep, d, stores, days, allow):
    """output.sub's days are the area-weighted sums of its HRUs' (within the records'
    rounding: 0.0005 of an HRU column and three digits of output.sub), the subbasin store's
    days those of output.sub, and an add store's days the sums of its two inflows'."""
    subs, hrus, area = land_days(d)
    skip = set(allow.get("hru_sub_fields", ()))
    # a transfer moves water between stores after the subbasin's day: the stores it names
    # differ from output.sub by what it moved
    moved = set()
    with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
        for l in f:
            c = command(l)
            if c and c[0] == 4:
                moved |= {int(x) for x in l[16:46].split() if x.isdigit()}
    printed = set(printed_days(d))
    days = {s: [r for r in rows if (r[0], r[1]) in printed] for s, rows in days.items()}
    for sub in sorted(subs):
        s_days, h_days = subs[sub], hrus.get(sub, [])
        for col, hcol in SUB_FROM_HRUS:
            if col in skip or col in allow.get("hru_sub_skip", {}).get(sub, ()) or col not in s_days[0]:
                continue
            bad, first = 0, None
            for n, (a, b) in enumerate(zip(s_days, h_days)):
                x, z = a[col], b[hcol]
                if abs(x - z) > 0.0006 + 0.006 * max(abs(x), abs(z)):
                    bad += 1
                    first = first or (n, x, z)
            if first:
                n, x, z = first
                rep.fail(2, f"subbasin {sub}", col, f"day {n + 1} of the run: {x:.4g} in output.sub, {z:.4g} its HRUs' "
                                                  f"({hcol}, area-weighted; {bad} such days)")
    for s, info in stores.items():
        kind, number, feeds, _ = info
        own = days.get(s)
        if own is None:
            continue
        if kind == "subbasin" and number in subs and number in area and number not in moved:
            ha = area[number] * 100.0
            s_days, h_days = subs[number], hrus.get(number, [])
            for i, cols in STORE_FROM_SUB:
                scale = area[number] * 1000.0 if i == W else ha
                bad, first = 0, None
                pairs = []
                for n, ((y, dd, q), a) in enumerate(zip(own, s_days)):
                    hb = h_days[n] if n < len(h_days) else {}
                    pairs.append((y, dd, q[i], sum(a.get(c, hb.get(c, 0.0)) for c in cols) * scale))
                over_run = allow.get("land_over_run") and pairs
                if over_run:
                    # run-on across the subbasin's HRUs: output.sub holds what its HRUs
                    # yield, on to each other too, the store what reaches the channel,
                    # later: over the run the store holds no more than the records.
                    # The routing units carry the chlorophyll-a of the surface runoff
                    # that reaches the channel, output.sub that of the runoff times its
                    # share of the water yield: the records bound neither
                    if i in (MINP, CHLA):
                        continue
                    pairs = [(pairs[0][0], pairs[0][1], sum(p[2] for p in pairs), sum(p[3] for p in pairs))]
                for y, dd, a, x in pairs:
                    if (a - x if over_run else abs(a - x)) > \
                            0.006 * max(abs(a), abs(x)) + 0.0006 * len(cols) * scale + 1e-6:
                        bad += 1
                        first = first or (y, dd, a, x)
                if first:
                    y, dd, a, b = first
                    rep.fail(2, store_name(s, info), ITEMS[i], f"{when(y, dd)}: {a:.6g} in the store, {b:.6g} in "
                                                             f"output.sub ({' + '.join(cols)}; {bad} such days)")
        if kind == "add" and len(feeds) == 2 and all(f in days for f in feeds):
            # a transfer's destination takes the transferred water into its inflow
            # store: that store holds at least its two inflows
            gains = s in transfers(d, stores)[1]
            for i in [W] + LOADS:
                if i == DOX:
                    continue
                bad, first = 0, None
                for (y, dd, q), (_, _, a), (_, _, b) in zip(own, days[feeds[0]], days[feeds[1]]):
                    x = q[i] - a[i] - b[i]
                    if (-x if gains else abs(x)) > 1e-4 * (abs(q[i]) + abs(a[i]) + abs(b[i])) + 1e-6:
                        bad += 1
                        first = first or (y, dd, q[i], a[i] + b[i])
                if first:
                    y, dd, a, b = first
                    rep.fail(2, store_name(s, info), ITEMS[i], f"{when(y, dd)}: {a:.6g} in the store, {b:.6g} "
                                                             f"in its two inflows ({bad} such days)")


# --- the reach's balance with its two sides ----------------------------------------------
RCH_NAMES = ("EVAPcms", "TLOSScms", "SOLPST_INmg", "SOLPST_OUTmg", "SORPST_INmg", "SORPST_OUTmg", "REACTPSTmg",
             "VOLPSTmg", "SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg")
SED_NAMES = ("SED_INtons", "SED_OUTtons", "CH_BNKtons", "CH_BEDtons", "CH_DEPtons", "FP_DEPtons")


def reach_days(d):
    """{reach: [{output.rch and output.sed column: value}]} of the daily records."""
    out = {}
    cols = columns(os.path.join(d, "rch.dat"), 0)
    for r, l, v in read_records(os.path.join(d, "output.rch"), cols, [k for k in RCH_NAMES if k in cols], "REACH"):
        out.setdefault(r, []).append(v)
    # output.sed has no dictionary: its values follow the five leading fields
    heads = ("SED_IN", "SED_OUT", "SAND_IN", "SAND_OUT", "SILT_IN", "SILT_OUT", "CLAY_IN", "CLAY_OUT", "SMAG_IN",
             "SMAG_OUT", "LAG_IN", "LAG_OUT", "GRA_IN", "GRA_OUT", "CH_BNK", "CH_BED", "CH_DEP", "FP_DEP")
    n = {}
    try:
        with open(os.path.join(d, "output.sed"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 23 or t[0] != "REACH":
                    continue
                try:
                    r, vals = int(t[1]), [float(x) for x in t[5:23]]
                except ValueError:
                    continue
                k = n.get(r, 0)
                n[r] = k + 1
                rows = out.setdefault(r, [])
                if k < len(rows):
                    rows[k].update({h + "tons": x for h, x in zip(heads, vals)})
    except OSError:
        pass
    return out


def reach_ponds(d, number):
    """Whether the reach has a detention or wet pond at its outlet (reach_pond_files)."""
    return any(reach_pond_files(d, number))


SUBBASIN_FILE_LINES = {"pond and wetland file": 31, "water-use file": 33}


def subbasin_file(d, number, label):
    """The name of the file a subbasin's file gives on its line of `label` ("water-use
    file": line 33, "pond and wetland file": line 31; columns 1-13, lower-cased), found
    through the subbasin command of fig.fig; "" if none."""
    path = subbasin_path(d, number)
    try:
        with open(path, encoding="latin-1") as f:
            L = f.read().split("\n")
        return L[SUBBASIN_FILE_LINES[label] - 1][:13].strip().lower()
    except (OSError, IndexError):
        return ""


def reach_withdrawal(d, number):
    """The reach's consumptive use of its subbasin's water-use file: m3 a day by month."""
    rates = [0.0] * 12
    name = subbasin_file(d, number, "water-use file")
    if not name:
        return rates
    try:
        with open(os.path.join(d, name), encoding="latin-1") as f:
            L = f.read().split("\n")
        vals = [float(x) for x in (L[5] + " " + L[6]).split()[:12]]
        rates = [v * 10000.0 for v in vals]
    except (OSError, IndexError, ValueError):
        pass
    return rates


def month_of(y, d):
    leap = y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)
    ends = (31, 59 + leap, 90 + leap, 120 + leap, 151 + leap, 181 + leap, 212 + leap, 243 + leap, 273 + leap,
            304 + leap, 334 + leap, 365 + leap)
    return next(m for m, e in enumerate(ends) if d <= e)


def two_sided_groups(option, d, chla):
    """(name, weights, evaporation takes it, bound on both sides) of the reach's balances:
    at option 0 each N and P species, CBOD and chlorophyll-a alone (the water carries them
    unchanged); at options 1 and 2 total N and P on the side of creation (their reactions
    remove them, but for the bed's release); the metals at every option, and the bacteria
    where they do not die off."""
    gs = []
    if option == 0:
        gs += [(ITEMS[i], {i: 1.0}, True, True) for i in (ORGN, ORGP, NO3, NH3, NO2, MINP, CBOD, CHLA)]
    else:
        # the reactions move N and P between their forms, settle them and the bed releases
        # ammonium and phosphate: total N and P bound on the side of creation
        gs += [(g, w, True, False) for g, w in groups(option, "route", *chla)[1:3]]
    gs += [(ITEMS[i], {i: 1.0}, False, True) for i in (M1, M2, M3)]
    bsn = os.path.join(d, "basins.bsn")
    for i, item in ((BACTP, "RCH_BACTP_DIEOFF"), (BACTLP, "RCH_BACTLP_DIEOFF")):
        if item_value(bsn, item, 1.0) == 0.0:
            gs.append((ITEMS[i], {i: 1.0}, option == 0, True))
    return gs


MIX_FLOOR = 1e-9    # kg per m3: the 1e-6 mg/L below which an inflow adds nothing to a reach's mix
MIXED = {ORGN, ORGP, NO3, NH3, NO2, MINP, CBOD, CHLA}


def irrigation_took(days, irrigation, conc):
    """The most the irrigation drawn from a reach took of a load: each day's water
    (`irrigation`, {(year, day): m3} by the irrigated HRU's record, which takes it the day it
    is drawn or the next) at the higher of the two days' concentrations of the outflow
    (`conc`, by day, None where the reach let no water out: then the highest entered,
    `conc`'s last item)."""
    took, prev = 0.0, None
    hi = conc[-1] if conc else 0.0
    for (y, dd, _), c in zip(days, conc):
        c = hi if c is None else c
        w = irrigation.get((y, dd), 0.0)
        if w > 0:
            took += w * max(c, prev if prev is not None else c)
        prev = c
    return took


def warmup_holdings(own, feed, printed):
    """What a reach may hold when its records begin after warm-up years (`own`, `feed`: its
    and its inflow's days of the whole run; `printed`: the days printed): its water's loads
    at the last warm-up day's outflow concentrations, in twice that day's outflow, and of
    sediment besides what settled in it over the warm-up years (what entered less what
    left); {} without warm-up days."""
    first = next((k for k, (y, dd, _) in enumerate(own) if (y, dd) in printed), 0)
    if first == 0:
        return {}
    q = own[first - 1][2]
    out = {i: 2.0 * q[i] for i in LOADS} if q[W] > WET else {}
    settled = sum(f[SED] for _, _, f in feed[:first]) - sum(x[SED] for _, _, x in own[:first])
    out[SED] = out.get(SED, 0.0) + max(settled, 0.0)
    return out


def step_concentrations(rows, groups_):
    """{(year, day): {group: (lowest, highest) concentration of the day's wet steps}} of a
    store's step rows, for `groups_` [(name, weights)]."""
    out = {}
    for y, dd, _, q, _ in rows:
        if q[W] <= WET:
            continue
        day = out.setdefault((y, dd), {})
        a = amounts(q)
        for g, weights in groups_:
            c = sum(w * a[i] for i, w in weights.items()) / q[W]
            lo, hi = day.get(g, (c, c))
            day[g] = (min(lo, c), max(hi, c))
    return out


def law2_reach(rep, s, info, days, feed, rch, option, chla, d, sources, ponds, diverted=False, irrigation=None,
               start=None, steps=()):
    """Over the run what left the reach is what entered, less what the water it lost took
    (evaporation, transmission losses and the town's withdrawal, each at the day's
    concentration of the outflow, the evaporation leaving the metals behind) and what it
    holds at the end: within 1 % of what entered, at options 1 and 2 for total N and P on
    the side of creation only (with the bed's release), within 0.2 %. The pesticide: what
    entered and the bed resuspended is what left, reacted, volatilised, settled and diffused
    (within 0.2 %); the sediment: what entered and the bed and banks gave is at least what
    left and deposited. A reach whose outflow a transfer diverts in part (`diverted`)
    records what is left of it: its balances then bound creation alone. The irrigation
    drawn from it (`irrigation`, reach_irrigation) takes at most its water at the outflow's
    concentration of the day it is drawn: the loss side allows it. What it held when its
    records begin (`start`, warmup_holdings) may leave besides what entered. Routed in
    steps (`steps`: its step rows), its lost water takes its loads at the steps'
    concentrations."""
    irrigation, start = irrigation or {}, start or {}
    n = min(len(days), len(feed), len(rch or []))
    if not n or ponds:
        return
    days, feed, rch = days[-n:], feed[-n:], rch[-n:]
    use = reach_withdrawal(d, info[1])
    wout = [q[W] for _, _, q in days]
    win = sum(q[W] for _, _, q in feed)
    lost_water = [(v.get("EVAPcms", 0.0) * 86400.0, v.get("TLOSScms", 0.0) * 86400.0) for v in rch]
    withdrawn = [use[month_of(y, dd)] for y, dd, _ in days]
    # water neither let out nor lost on the records' days: what the reach holds at the end
    # (the bank's return, which brings no load, adds to it)
    held_w = max(0.0, win - sum(wout) - sum(e + l for e, l in lost_water) - sum(withdrawn))
    balances = two_sided_groups(option, d, chla)
    step_range = step_concentrations(steps, [(g, w) for g, w, _, _ in balances])
    for g, weights, evaporates, both in balances:
        amt = lambda q: sum(w * q[i] for i, w in weights.items())
        cin = sum(amt(q) for _, _, q in feed)
        if cin <= 0:
            continue
        # on a day it lets out no water the reach's concentration is in no record: the
        # water it loses then takes at least none and at most the highest concentration
        # that entered it (its water a mix of what entered)
        c_hi = max((amt(q) / q[W] for _, _, q in feed if q[W] > WET), default=0.0)
        cout, lost, lost_hi, c, mag = 0.0, 0.0, 0.0, 0.0, cin
        for (y, dd, q), (e, l), u in zip(days, lost_water, withdrawn):
            x = amt(q)
            cout += x
            mag += abs(x)
            gone = (e if evaporates else 0.0) + l + (u if q[W] > 0 else 0.0)
            if q[W] > WET:
                c = x / q[W]
                # routed in steps, the water is lost step by step, each step's loss at its
                # step's concentration: between the day's lowest and highest
                lo, hi = step_range.get((y, dd), {}).get(g, (c, c))
                lost += lo * gone
                lost_hi += hi * gone
            else:
                lost_hi += c_hi * gone
        if irrigation:
            conc = [amt(q) / q[W] if q[W] > WET else None for _, _, q in days] + [c_hi]
            lost_hi += irrigation_took(days, irrigation, conc)
        c = c if wout[-1] > WET else c_hi
        held_hi = c * (held_w + 2.0 * wout[-1])
        made = sources.get(g, 0.0) * n if not both else 0.0
        # at option 0 an inflow below 1e-6 mg/L adds nothing to the reach's mix: the loss
        # side allows that floor times the water entered
        floor = MIX_FLOOR * win if option == 0 and set(weights) <= MIXED else 0.0
        # what the reactions make is bound more closely: 0.2 % of what entered
        tol = (0.01 if both else 0.002) * cin + ROUND * mag + 1e-6
        left = cin - cout - lost   # what the reach should hold at the end, or what reacted
        if left < -made - sum(w * start.get(i, 0.0) for i, w in weights.items()) - tol:
            rep.fail(2, store_name(s, info), g, f"over the run {cout:.6g} left, {cin:.6g} entered and its lost water "
                                               f"took {lost:.6g}: {100 * (-left) / cin:.2f} % created")
        elif both and not diverted and left - (lost_hi - lost) > held_hi + floor + tol:
            most = f" (at most {lost_hi:.6g} with the days it let no water out)" if lost_hi > lost else ""
            rep.fail(2, store_name(s, info), g, f"over the run {cout:.6g} left, {cin:.6g} entered and its lost water "
                                               f"took {lost:.6g}{most}: {100 * (left - lost_hi + lost) / cin:.2f} % "
                                               f"lost (it may hold {held_hi:.6g} at the end)")
    # the pesticide and the sediment, from the reach's own columns
    sums = {k: sum(v.get(k, 0.0) for v in rch) for k in RCH_NAMES + SED_NAMES}
    cin = sums["SOLPST_INmg"] + sums["SORPST_INmg"]
    if cin > 0:
        cout = sums["SOLPST_OUTmg"] + sums["SORPST_OUTmg"]
        c, took = 0.0, 0.0
        for v, (_, _, q), u in zip(rch, days, withdrawn):
            if q[W] > WET:
                c = (q[SOLPST] + q[SORPST]) / q[W]
            took += c * u if q[W] > 0 else 0.0
        left = cin + sums["RESUSP_PSTmg"] - cout - sums["REACTPSTmg"] - sums["VOLPSTmg"] - sums["SETTLPSTmg"] \
            - sums["DIFFUSEPSTmg"] - took
        if left > 0 and irrigation:
            conc = [(q[SOLPST] + q[SORPST]) / q[W] if q[W] > WET else None for _, _, q in days] + [0.0]
            irrigated = irrigation_took(days, irrigation, conc)
            took += min(left, irrigated)
            left -= min(left, irrigated)
        # the water column's balance closes within its records' rounding: 0.2 %
        tol = 0.002 * cin + 2e-4 * (cin + cout) + 1e-3
        # a transfer's diversion takes its share of the outflow unrecorded: creation alone
        if (left < 0 or not diverted) and abs(left) > c * (held_w + 2.0 * wout[-1]) * (left > 0) + tol:
            rep.fail(2, store_name(s, info), "pesticide",
                     f"over the run {cin:.6g} entered, {sums['RESUSP_PSTmg']:.6g} resuspended, {cout:.6g} left, "
                     f"{sums['REACTPSTmg'] + sums['VOLPSTmg'] + sums['SETTLPSTmg'] + sums['DIFFUSEPSTmg']:.6g} reacted, "
                     f"volatilised, settled or diffused, {took:.6g} withdrawn: {100 * left / cin:+.2f} % "
                     f"{'lost' if left > 0 else 'created'}")
    irrigated = 0.0
    if irrigation:
        irrigated = irrigation_took(days, irrigation, [q[SED] / q[W] if q[W] > WET else None for _, _, q in days]
                                    + [0.0])
    law2_reach_sediment(rep, s, info, days, feed, rch, withdrawn, held_w, wout, diverted, irrigated,
                        start.get(SED, 0.0))


def law2_reach_sediment(rep, s, info, days, feed, rch, withdrawn, held_w, wout, diverted=False, irrigated=0.0,
                        start=0.0):
    """The reach's sediment from its own columns: the flow takes its channel deposit back
    before it erodes bed and banks, and that re-entrainment is in no column (CH_DEPtons is
    the deposit's growth of the day, or what settled, never its fall). So what entered and
    the bed and banks gave, less what left, was withdrawn and settled on the floodplain,
    is what the channel's deposit and water hold: by every day at least 0, and over the
    run at most what settled in the channel, what the reach holds in suspension at the
    end, what entered or was eroded on days it let no water out (which it keeps) and what
    the irrigation drawn from it took at most (`irrigated`, t); what it held when its
    records begin (`start`, t) may leave besides."""
    if not rch or "CH_BNKtons" not in rch[0]:
        return
    cin = sum(v.get("SED_INtons", 0.0) for v in rch)
    if cin <= 0:
        return
    net = gave = cout = dep = dropped = mag = 0.0
    c = 0.0
    first, over = None, 0
    for v, (y, dd, q), (_, _, f), u in zip(rch, days, feed, withdrawn):
        if q[W] > WET:
            c = q[SED] / q[W]
        took = c * u if q[W] > 0 else 0.0
        g = v.get("CH_BNKtons", 0.0) + v.get("CH_BEDtons", 0.0)
        gave += g
        cout += v.get("SED_OUTtons", 0.0)
        dep += v.get("CH_DEPtons", 0.0)
        if q[W] <= 0:
            # a day it lets no water out: what entered and what the flow eroded stay in it
            dropped += v.get("SED_INtons", 0.0) + g
        net += v.get("SED_INtons", 0.0) + g - v.get("SED_OUTtons", 0.0) - v.get("FP_DEPtons", 0.0) - took
        mag += v.get("SED_INtons", 0.0) + g + v.get("SED_OUTtons", 0.0)
        if net < -(start + 0.01 * mag + 1e-4):
            over += 1
            first = first or (y, dd, net)
    if first:
        y, dd, x = first
        rep.fail(2, store_name(s, info), "sediment",
                 f"{when(y, dd)}: {-x:.6g} t more has left (or settled on the floodplain) than entered and the bed "
                 f"and banks gave ({over} such days; over the run {cin:.6g} t entered, the bed and banks gave "
                 f"{gave:.6g}, {cout:.6g} left)")
    held = c * (held_w + 2.0 * wout[-1]) if wout else 0.0
    if not diverted and net > dep + held + dropped + irrigated + 0.01 * (cin + gave) + 1e-3 * (cin + cout) + 1e-4:
        rep.fail(2, store_name(s, info), "sediment",
                 f"over the run {cin:.6g} t entered, the bed and banks gave {gave:.6g}, {cout:.6g} left, "
                 f"{dep:.6g} settled in the channel, {dropped:.6g} entered or eroded on days without outflow: "
                 f"{100 * (net - dep - held - dropped) / (cin + gave):.2f} % lost")


# --- the lake's balance with its two sides -------------------------------------------------
RSV_FIELDS = ("VOLUMEm3", "FLOW_INcms", "FLOW_OUTcms", "PRECIPm3", "EVAPm3", "SEEPAGEm3", "SED_INtons", "SED_OUTtons",
              "SED_CONCppm", "ORGN_INkg", "ORGN_OUTkg", "RES_ORGNppm", "ORGP_INkg", "ORGP_OUTkg", "RES_ORGPppm",
              "NO3_INkg", "NO3_OUTkg", "RES_NO3ppm", "NO2_INkg", "NO2_OUTkg", "RES_NO2ppm", "NH3_INkg", "NH3_OUTkg",
              "RES_NH3ppm", "MINP_INkg", "MINP_OUTkg", "RES_MINPppm", "CHLA_INkg", "CHLA_OUTkg", "SECCHIDEPTHm",
              "PEST_INmg", "REACTPSTmg", "VOLPSTmg", "SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg", "REACBEDPSTmg",
              "BURYPSTmg", "PEST_OUTmg", "PSTCNCWmg/m3", "PSTCNCBmg/m3")
CBOD_RATE, CBOD_THETA = 0.23, 1.047   # the lake's oxygen demand decays at 0.23 a day at 20 deg C


def reservoir_days(d):
    """{reservoir: [{output.rsv column: value}]} of the daily records (all 41 values)."""
    out = {}
    try:
        with open(os.path.join(d, "output.rsv"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 3 + len(RSV_FIELDS) or t[0] != "RES":
                    continue
                try:
                    out.setdefault(int(t[1]), []).append(dict(zip(RSV_FIELDS, (float(x) for x in t[3:]))))
                except ValueError:
                    continue
    except OSError:
        pass
    return out


def pool_day(pool, inflow, survive, volume, outflow, seepage):
    """A lake's fully mixed pool of one load over a day: what it releases (its outflow's
    share of the water) and what it holds after; its seepage takes its share too."""
    pool = max(pool + inflow, 0.0) * survive
    water = (0.0 if volume < 1.0 else volume) + max(outflow, 0.0) + seepage
    released = seeped = 0.0
    if seepage > 0:
        released = pool * outflow / water if outflow > 0 else 0.0
        seeped = pool * seepage / water
    elif outflow > 0:
        released = pool if volume < 1.0 else pool * outflow / (volume + outflow)
    released = min(released, pool)
    seeped = min(seeped, pool - released)
    return released, max(pool - released - seeped, 0.0)


def irrigation_lakes(d):
    """The reservoirs an HRU's irrigation may draw on (source code 2), from the management
    files' default sources and their irrigation (2) and auto-irrigation (10) operations;
    None in the set where an operation names a reservoir by its HRU's subbasin."""
    lakes = set()
    for name in os.listdir(d):
        if not name.endswith(".mgt"):
            continue
        code = None
        with open(os.path.join(d, name), encoding="latin-1") as f:
            for l in f:
                if "| IRRSC" in l:
                    code = l.split("|")[0].strip()
                elif "| IRRNO" in l and code == "2":
                    lakes.add(int(float(l.split("|")[0])))
                elif len(l) > 27 and l[16:18].strip() in ("2", "10") and l[24:27].strip() == "2":
                    number = l[80:92].strip()
                    lakes.add(int(float(number)) if number and float(number) > 0 else None)
    return lakes


def lake_uses(d, files, days, rsv):
    """The water a lake's consumptive use keeps on each day (its monthly rate less the part
    returned to the outflow, m3): none on a day it ends dry without outflow (no use runs),
    at most what its water balance leaves on a day it ends empty."""
    res = os.path.join(d, files[0])
    use = [0.0] * 12
    try:
        with open(res, encoding="latin-1") as f:
            lines = f.read().split("\n")
    except OSError:
        lines = []
    for i, l in enumerate(lines):
        for first, label in ((0, "January to June"), (6, "July to December")):
            if l.startswith("WURESN") and label in l and i + 1 < len(lines):
                use[first:first + 6] = [float(x) * 1e4 for x in lines[i + 1].split()[:6]]
    kept = 1.0 - item_value(res, "WURTNF", 0.0)
    out = []
    for t, ((y, dd, *_), v) in enumerate(zip(days, rsv)):
        month = next(m for m in range(12, 0, -1) if dd > [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][m - 1]
                     + (m > 2 and (y % 4 == 0 and (y % 100 != 0 or y % 400 == 0))))
        used = use[month - 1] * kept
        if v["VOLUMEm3"] <= 0 and t:
            v0 = rsv[t - 1]
            moved = (v0["VOLUMEm3"] + v["PRECIPm3"] + v["FLOW_INcms"] * 86400 - v["EVAPm3"] - v["SEEPAGEm3"]
                     - v["FLOW_OUTcms"] * 86400)
            used = 0.0 if v["FLOW_OUTcms"] <= 0 and moved <= 0 else min(used, max(moved, 0.0))
        out.append(used)
    return out


def lake_irrigation_shares(d, files, days, rsv, uses):
    """The share of its water irrigation took from a lake on each day, before the day's
    balance: what the lake's water balance in output.rsv leaves unaccounted beyond its
    consumptive use (`uses`), over the water it held the day before (0 where that is within
    the print rounding of the record's four digits, and on the first day)."""
    shares = [0.0] * len(rsv)
    for t in range(1, len(rsv)):
        v0, v = rsv[t - 1], rsv[t]
        moved = (v0["VOLUMEm3"] + v["PRECIPm3"] + v["FLOW_INcms"] * 86400 - v["EVAPm3"] - v["SEEPAGEm3"]
                 - v["FLOW_OUTcms"] * 86400)
        took = moved - v["VOLUMEm3"] - uses[t]
        rounding = 5e-4 * (v0["VOLUMEm3"] + v["VOLUMEm3"] + v["PRECIPm3"] + v["EVAPm3"] + v["SEEPAGEm3"]
                           + (v["FLOW_INcms"] + v["FLOW_OUTcms"]) * 86400)
        if took > rounding and v0["VOLUMEm3"] > 0:
            shares[t] = min(took / v0["VOLUMEm3"], 1.0)
    return shares


def law2_lake(rep, s, info, days, feed, rsv, d, files, whole=None, warm=None):
    """A lake is a mixed pool of its oxygen demand (decaying by the temperature of its
    outflow), bacteria (dying off at the streams' rates) and metals (neither): over the run
    it releases what that pool gives, within 1 %. What has left it with what it holds at the
    end (its records' volume and concentrations) is at most what entered and what it held
    at the start, for sediment, total N and P (`whole`: its and its inflow's days of the
    whole run, warm-up years too); its pesticide: what entered and the bed resuspended or
    diffused into the water is what left, reacted, volatilised, settled and what its water
    holds more at the end. The water irrigation draws from a lake takes its share of every
    pool before the day (the lake's concentration), and of the pesticide its water held;
    the water its consumptive use keeps is mixed in with the day's and takes its share
    after the day. A lake that operated in the warm-up years (`warm`: the number of its days before its
    records begin) begins its records with a pool of between nothing and what entered less
    what left over those years, and its pesticide balance after its first record, with
    what its water holds then."""
    # the lake's days: (year, day, quantities with bacteria as counts, temperature)
    n = min(len(days), len(feed), len(rsv or []))
    if not n:
        return
    days, feed, rsv = days[-n:], feed[-n:], rsv[-n:]
    lakes = irrigation_lakes(d)
    irrigated = info[1] in lakes or None in lakes
    uses = lake_uses(d, files, days, rsv)
    shares = lake_irrigation_shares(d, files, days, rsv, uses) if irrigated else [0.0] * n
    own_all, feed_all = whole if whole else ([(y, dd, q) for y, dd, q, _ in days], feed)
    start_pool = {}
    if warm:
        begun = own_all[warm][:2]
        for i in (CBOD, BACTP, BACTLP, M1, M2, M3):
            entered = sum(max(f[i], 0.0) for y, dd, f in feed_all if (y, dd) < begun)
            start_pool[i] = max(entered - sum(q[i] for _, _, q in own_all[:warm]), 0.0)
    bsn = os.path.join(d, "basins.bsn")
    adj = item_value(bsn, "BACT_TEMP_ADJ", 1.07) or 1.07
    pools = [("CBOD", CBOD, lambda t: math.exp(-CBOD_RATE * CBOD_THETA ** (t - 20.0)), False)]
    for i, item in ((BACTP, "RCH_BACTP_DIEOFF"), (BACTLP, "RCH_BACTLP_DIEOFF")):
        rate = item_value(bsn, item, 0.0)
        pools.append((ITEMS[i], i, (lambda t, k=rate: math.exp(-k * adj ** (t - 20.0)) if k > 0 else 1.0), True))
    pools += [(ITEMS[i], i, lambda t: 1.0, True) for i in (M1, M2, M3)]
    for g, i, survive, seeps in pools:
        # the pool's release is linear in what it holds when the records begin: `unit`
        # follows a pool of 1 held then, with nothing entering after
        pool, unit, model, check, share, mag = 0.0, 1.0, 0.0, 0.0, 0.0, 0.0
        for (y, dd, q, t), (_, _, f), v, took, used in zip(days, feed, rsv, shares, uses):
            pool -= pool * took
            unit -= unit * took
            seep = v["SEEPAGEm3"] if seeps else 0.0
            held_before_use = v["VOLUMEm3"] + used
            rel, pool = pool_day(pool, max(f[i], 0.0), survive(t), held_before_use, q[W], seep)
            rel1, unit = pool_day(unit, 0.0, survive(t), held_before_use, q[W], seep)
            if used > 0:
                pool -= pool * used / held_before_use
                unit -= unit * used / held_before_use
            check += rel
            share += rel1
            model += q[i]
            mag += abs(q[i]) + abs(rel)
        most = check + start_pool.get(i, 0.0) * share
        if most <= 0 and model <= 0:
            continue
        if model > most + 0.01 * max(model, most) + ROUND * mag + 1e-6 or \
                model < check - 0.01 * max(model, check) - ROUND * mag - 1e-6:
            if i in start_pool:
                rep.fail(2, store_name(s, info), g,
                         f"over the run it releases {model:.6g}, its mixed pool {check:.6g} to {most:.6g} (holding "
                         f"nothing to the {start_pool[i]:.6g} that entered less what left over the warm-up years "
                         f"when its records begin)")
            else:
                rep.fail(2, store_name(s, info), g, f"over the run it releases {model:.6g}, its mixed pool "
                                                   f"{check:.6g} ({100 * (model - check) / max(check, 1e-12):+.1f} %)")
    conc, held = lake_start(d, files)
    v = rsv[-1]
    vol = v["VOLUMEm3"]
    end = {"sediment": vol * v["SED_CONCppm"] / 1e6,
           "total N": vol * (v["RES_ORGNppm"] + v["RES_NO3ppm"] + v["RES_NO2ppm"] + v["RES_NH3ppm"]) / 1000.0,
           "total P": vol * (v["RES_ORGPppm"] + v["RES_MINPppm"]) / 1000.0}
    for g, weights in (("sediment", {SED: 1.0}), ("total N", {ORGN: 1, NO3: 1, NH3: 1, NO2: 1}),
                       ("total P", {ORGP: 1, MINP: 1})):
        cin = sum(sum(w * q[k] for k, w in weights.items()) for _, _, q in feed_all)
        cout = sum(sum(w * q[k] for k, w in weights.items()) for _, _, q in own_all)
        start = held.get(g, 0.0)
        if cout + end[g] > cin + start + 0.01 * (cin + start) + ROUND * (cin + cout) + 1e-6:
            rep.fail(2, store_name(s, info), g, f"over the run {cout:.6g} left and it holds {end[g]:.6g} at the end, "
                                               f"{cin:.6g} entered and it held {start:.6g} at the start")
    # after warm-up years its pesticide balance begins after its first record
    begun = rsv[0]["VOLUMEm3"] * rsv[0]["PSTCNCWmg/m3"] if warm else held.get("pesticide", 0.0)
    sums = {k: sum(r[k] for r in (rsv[1:] if warm else rsv)) for k in RSV_FIELDS}
    cin = sums["PEST_INmg"]
    if cin > 0:
        gain = vol * v["PSTCNCWmg/m3"] - begun
        irrigation = sum(took * r["VOLUMEm3"] * r["PSTCNCWmg/m3"] for took, r in zip(shares[1:], rsv))
        irrigation += sum(used * r["PSTCNCWmg/m3"] for used, r in (zip(uses[1:], rsv[1:]) if warm else zip(uses, rsv)))
        # the lake's diffusion is positive from the bed into the water
        left = cin + sums["RESUSP_PSTmg"] + sums["DIFFUSEPSTmg"] - sums["PEST_OUTmg"] - sums["REACTPSTmg"] \
            - sums["VOLPSTmg"] - sums["SETTLPSTmg"] - gain - irrigation
        if abs(left) > 0.01 * cin + 1e-3 * (cin + sums["PEST_OUTmg"]) + 1e-3:
            rep.fail(2, store_name(s, info), "pesticide",
                     f"over the run {cin:.6g} entered, {sums['PEST_OUTmg']:.6g} left, its water holds {gain:.6g} more: "
                     f"{100 * left / cin:+.2f} % {'lost' if left > 0 else 'created'}")



HRU_NAMES = ("SURQ_CNTmm", "NSURQkg/ha", "SOLPkg/ha", "PRECIPmm", "SURQ_GENmm", "LATQCNTmm", "GW_Qmm", "PERCmm",
             "SW_ENDmm", "ETmm", "PETmm", "WYLDmm", "SYLDt/ha", "LNO3kg/ha", "NO3Lkg/ha", "NUPkg/ha",
             "ORGNkg/ha", "ORGPkg/ha", "TNO3kg/ha", "NO3GWkg/ha", "P_GWkg/ha", "SEDPkg/ha")
# output.std's yearly line: its fields and the HRU columns whose area-weighted sums they are
# ("TILE Q" is the tile flow after its lag, which no HRU column holds)
STD_FIELDS = (("PREC", "PRECIPmm"), ("SURQ", "SURQ_GENmm"), ("LATQ", "LATQCNTmm"), ("GWQ", "GW_Qmm"),
              ("PERCO LATE", "PERCmm"), ("TILE Q", None), ("SW", "SW_ENDmm"), ("ET", "ETmm"), ("PET", "PETmm"),
              ("WATER YIELD", "WYLDmm"), ("SED YIELD", "SYLDt/ha"), ("NO3 SURQ", "NSURQkg/ha"),
              ("NO3 LATQ", "LNO3kg/ha"), ("NO3 PERC", "NO3Lkg/ha"), ("NO3 CROP", "NUPkg/ha"),
              ("N ORGANIC", "ORGNkg/ha"), ("P SOLUBLE", "SOLPkg/ha"), ("P ORGANIC", "ORGPkg/ha"),
              ("TILENO3", "TNO3kg/ha"))


def hru_laws(rep, d, first_year, counts, allow, settling=None):
    """Law 3 on the land (an HRU's runoff carries its nitrate or soluble P, its lateral flow
    its nitrate), law 5's soil
    balance and output.std's watershed lines, and the runoff-day count of law 6; returns
    each HRU's subbasin."""
    cols = columns(os.path.join(d, "hru.dat"), 1)
    years = {}   # (year) -> {name: area-weighted sum}
    area = {}
    runoff, bare, first_bare = {}, {}, {}
    lateral, lat_bare, first_lat = {}, {}, {}
    bare_days = 0
    last = {}
    unborne, worst_unborne, hru_sub = {}, {}, {}
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 8 or not t[1].isdigit():
                continue
            try:
                day, a = int(t[5]), float(t[6])
                v = {k: float(l[cols[k][0]:cols[k][0] + cols[k][1]]) for k in HRU_NAMES}
            except (ValueError, KeyError):
                continue
            if day > 366:
                continue
            h = int(t[1])
            hru_sub[h] = int(t[3])
            pd, yr = last.get(h, (0, first_year))
            yr += 1 if day < pd else 0
            last[h] = (day, yr)
            area[h] = a
            if v["SURQ_CNTmm"] > 0.1:
                loadless = v["NSURQkg/ha"] == 0 and v["SOLPkg/ha"] == 0
                bare_days += loadless
                # the law: runoff of a millimetre or more, whose loads the records' three
                # decimals (kg/ha) show
                if v["SURQ_CNTmm"] >= 1.0:
                    runoff[h] = runoff.get(h, 0) + 1
                    if loadless:
                        bare[h] = bare.get(h, 0) + 1
                        first_bare.setdefault(h, (yr, day, v["SURQ_CNTmm"]))
            # law 1 on the land: the groundwater flow's nitrate and soluble P come with it
            if v["GW_Qmm"] == 0:
                for k, label in (("NO3GWkg/ha", "nitrate"), ("P_GWkg/ha", "soluble P")):
                    if v[k] > 0:
                        rep.fail(1, f"HRU {h}", f"{label} of the groundwater flow",
                                 f"{when(yr, day)}: {v[k]:.3f} kg/ha in 0 mm of groundwater flow")
            # law 1 on the land: the organic N and P and the sediment's mineral P leave on
            # the sediment, at most a tenth of its mass (soils hold a few tenths of a per
            # cent, enriched a few times), the sediment as printed (t/ha, three decimals)
            carried = v["ORGNkg/ha"] + v["ORGPkg/ha"] + v["SEDPkg/ha"]
            if carried > 100.0 * (v["SYLDt/ha"] + 0.0005):
                unborne[h] = unborne.get(h, 0) + 1
                if carried > worst_unborne.get(h, (0.0,))[0]:
                    worst_unborne[h] = (carried, v["SYLDt/ha"], yr, day)
            # lateral flow of a millimetre or more reaching the channel carries the
            # soil's nitrate
            if v["LATQCNTmm"] >= 1.0:
                lateral[h] = lateral.get(h, 0) + 1
                if v["LNO3kg/ha"] == 0:
                    lat_bare[h] = lat_bare.get(h, 0) + 1
                    first_lat.setdefault(h, (yr, day, v["LATQCNTmm"]))
            acc = years.setdefault(yr, {})
            for k in HRU_NAMES:
                if k == "SW_ENDmm":
                    acc.setdefault("SW_ENDmm", {})[h] = v[k] * a
                else:
                    acc[k] = acc.get(k, 0.0) + v[k] * a
    counts["runoff HRU-days without nitrate and soluble P"] = bare_days
    # a project configuration holds these days to its counts (law 6), a generated one fails
    counts["HRU-days of sediment-borne N and P above a tenth of their sediment"] = sum(unborne.values())
    for h in sorted(unborne) if settling is not None else ():
        if h in settling["hrus"] or hru_sub.get(h) in settling["subbasins"]:
            continue
        c, sed, y, dd = worst_unborne[h]
        rep.fail(1, f"HRU {h}", "organic N and P and sediment P of the sediment",
                 f"{unborne[h]} days carry more than a tenth of their sediment's mass, the most {when(y, dd)}: "
                 f"{c:.3f} kg/ha on {sed:.3f} t/ha of sediment")
    share = allow.get("hru_bare_share", 0.02)
    for h in sorted(runoff):
        n, b = runoff[h], bare.get(h, 0)
        if b > share * n and b > 1:
            y, dd, q = first_bare[h]
            rep.fail(3, f"HRU {h}", "nitrate and soluble P of the runoff",
                     f"{b} of its {n} days of 1 mm of runoff or more carry neither ({100.0 * b / n:.1f} %, at most "
                     f"{100 * share:.0f} %), the first {when(y, dd)}: {q:.3f} mm, 0 kg/ha of each")
    # the lateral flow of an HRU at 49.83 m or more from the stream loses all its nitrate on
    # the way: the law holds where some of it remains
    general = hru_general(d)
    for h in sorted(lateral):
        n, b = lateral[h], lat_bare.get(h, 0)
        if h in general and lateral_no3_removed(general[h]["DIS_STREAM"]) >= 1.0:
            continue
        if b > share * n and b > 1:
            y, dd, q = first_lat[h]
            rep.fail(3, f"HRU {h}", "nitrate of the lateral flow",
                     f"{b} of its {n} days of 1 mm of lateral flow or more carry none ({100.0 * b / n:.1f} %, at most "
                     f"{100 * share:.0f} %), the first {when(y, dd)}: {q:.3f} mm, 0 kg/ha")
    # output.std's yearly lines against the HRUs' records
    total = sum(area.values())
    std = {}
    try:
        with open(os.path.join(d, "output.std"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) == 20 and t[0].isdigit() and int(t[0]) in years:
                    try:
                        std.setdefault(int(t[0]), [float(x) for x in t[1:]])
                    except ValueError:
                        pass
    except OSError:
        pass
    skip = set(allow.get("std_fields", ()))
    for y, vals in sorted(std.items()):
        acc = years[y]
        for (field, col), x in zip(STD_FIELDS, vals):
            if col is None or field in skip:
                continue
            hru = (sum(acc[col].values()) if col == "SW_ENDmm" else acc[col]) / total
            if abs(x - hru) > 0.005 * abs(hru) + 0.02:
                rep.fail(5, "output.std", field, f"year {y}: {x:.2f} in output.std, {hru:.3f} the HRUs' ({col})")
    # the soil balance of every HRU-year
    r = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "hru_balance.py"), "--quiet",
                        os.path.join(d, "output.hru")], capture_output=True, text=True)
    if r.returncode != 0:
        lines = [l for l in r.stdout.strip().split("\n") if l.strip() and "HRU" in l]
        missed = [l for l in lines if "HRU-years" not in l and not canopy_held(l, general)]
        for l in missed + ([l for l in lines if "HRU-years" in l] if missed else []):
            rep.fail(5, "soil balance", "water", l.strip().replace(d + os.sep, ""))
    return hru_sub


def canopy_held(line, general, tolerance=0.005):
    """Whether a year the soil balance misses (a line of scripts/hru_balance.py) misses by
    no more than its tolerance and the water the HRU's canopy may hold at the year's end
    or start: its canopy storage, at most CANMX (`general`, hru_general), is in no record."""
    m = re.search(r"HRU (\d+) year \S+(?: \(pass \d+\))? misses by ([-+]?[\d.]+) mm, [\d.]+ % of ([\d.]+) mm", line)
    if not m or int(m.group(1)) not in general:
        return False
    return abs(float(m.group(2))) <= tolerance * float(m.group(3)) + general[int(m.group(1))]["CANMX"] + 0.001


def printed_above(text):
    """The most a printed value can be: the value and half its last digit."""
    t = text.strip()
    m = re.fullmatch(r"(-?)(\d*)\.(\d*)(?:E([-+]\d+))?", t, re.I)
    if not m:
        return float(t)
    if m.group(4) and float(t) == 0:
        return 0.0  # a value printed with an exponent is 0 only when it is 0
    half = 0.5 * 10.0 ** (-len(m.group(3)) + (int(m.group(4)) if m.group(4) else 0))
    return float(t) + half


def settling_places(name):
    """For a generated watershed, the subbasins and HRUs where ponds, wetlands or potholes
    settle the sediment faster than its organic N and P ({"subbasins": set, "hrus": set},
    the pothole HRUs' subbasins among the first); None for a project configuration, which
    holds its sediment-borne loads to the counts of law 6."""
    g = CONFIGS[name]["generated"]
    if not g:
        return None
    f = CONFIGS[f"seed-{g['seed']}"]["description"]["features"]
    without = set(g.get("without", ()))
    subs = set() if "hru-ponds" in without else set(f["hru_ponds"]) | set(f["wetlands"])
    hrus = set() if "potholes" in without else set(f["potholes"])
    return {"subbasins": subs, "hrus": hrus}


def law1_sub_sediment(rep, d, counts, settling, hru_sub=None):
    """Law 1 on the subbasins: the organic N and P and the sediment's mineral P they hand
    on leave on their sediment, at most a tenth of its mass (soils hold a few tenths of a
    per cent, enriched a few times), on each day of output.sub, the sediment at the most
    its printed digits allow; the days counted for law 6, failures named for a generated
    watershed's subbasins without ponds, wetlands or potholes (`settling`; `hru_sub`: each
    HRU's subbasin, as hru_laws reads them)."""
    names = ("SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha")
    cols = columns(os.path.join(d, "sub.dat"), -1)
    at = cols["SYLDt/ha"]
    count, worst = {}, {}
    exempt = set()
    if settling:
        exempt = set(settling["subbasins"]) | {(hru_sub or {}).get(h) for h in settling["hrus"]}
    for sub, l, v in read_records(os.path.join(d, "output.sub"), cols, names, "BIGSUB"):
        carried = v["ORGNkg/ha"] + v["ORGPkg/ha"] + v["SEDPkg/ha"]
        if carried > 100.0 * printed_above(l[at[0]:at[0] + at[1]]) + 1e-6:
            count[sub] = count.get(sub, 0) + 1
            if carried > worst.get(sub, (0.0,))[0]:
                worst[sub] = (carried, v["SYLDt/ha"])
    counts["subbasin-days of sediment-borne N and P above a tenth of their sediment"] = sum(count.values())
    for sub in sorted(count) if settling is not None else ():
        if sub in exempt:
            continue
        c, sed = worst[sub]
        rep.fail(1, f"subbasin {sub}", "organic N and P and sediment P of the sediment",
                 f"{count[sub]} days of output.sub carry more than a tenth of their sediment's mass, the most "
                 f"{c:.4g} kg/ha on {sed:.4g} t/ha of sediment")


def sub_sums(d):
    """Each subbasin's output.sub columns summed over the run."""
    cols = columns(os.path.join(d, "sub.dat"), -1)
    names = ("SURQmm", "WYLDmm", "SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "NSURQkg/ha", "SOLPkg/ha", "SEDPkg/ha",
             "LAT Q(mm)", "LATNO3kg/h", "GWNO3kg/ha", "GW_Qmm")
    sums = {}
    for sub, _, v in read_records(os.path.join(d, "output.sub"), cols, names, "BIGSUB"):
        acc = sums.setdefault(sub, {})
        for k in names:
            acc[k] = acc.get(k, 0.0) + v[k]
    return sums


def run_program(program, d):
    with open(os.path.join(d, "console.txt"), "w") as out:
        r = subprocess.run([program], cwd=d, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                           text=True, timeout=900)
    return r.returncode, (r.stderr.strip().split("\n") or [""])[-1]


def run_config(name, program, years, work):
    """Runs one configuration and checks laws 1-6 on it; returns its report, counts and the
    figures the comparisons with and without units need."""
    rep = Report(name)
    counts = {}
    c = CONFIGS[name]
    allow = ALLOWANCES.get(name, {})
    base = os.path.join(work, name)
    fig, steps = prepare(name, years, os.path.join(base, "r0"))
    stores = read_stores(fig)
    per = 5 if steps else 10
    order = list(stores)
    daily, stepped = {}, StepSaves()
    for b in range(0, len(order), per):
        d = os.path.join(base, f"r{b // per}")
        if b:
            prepare(name, years, d)
        part = order[b:b + per]
        with open(os.path.join(d, "fig.fig"), "w", encoding="latin-1") as f:
            f.write("\n".join(save_commands(fig, part, steps)))
        rc, msg = run_program(program, d)
        if rc != 0:
            rep.fail(0, "run", "exit status", f"{rc}: {msg[:200]}")
            return rep.lines(), counts, {}
        for s in part:
            daily[s] = read_save(os.path.join(d, "d%03d.sav" % s), False)
            if steps:
                stepped.add(s, os.path.join(d, "s%03d.sav" % s), all_steps(d))
    d0 = os.path.join(base, "r0")
    bsn = os.path.join(d0, "basins.bsn")
    option = int(item_value(bsn, "INSTREAM_QUALITY_OPTION", 1))
    wwq = os.path.join(d0, "basins.wwq")
    ai0 = item_value(wwq, "CHLA_ALGAE_RATIO", 50.0) or 50.0
    chla = (item_value(wwq, "ALGAE_N_FRAC", 0.08) * 1000.0 / ai0, item_value(wwq, "ALGAE_P_FRAC", 0.015) * 1000.0 / ai0)
    first_year = cio_value(d0, 9) + cio_value(d0, 60)  # the first year printed, after the warm-up years
    rain_on = lake_rain(d0)
    rch_records = reach_days(d0)
    rsv_records = reservoir_days(d0)
    day_records = {s: days_of(daily[s]) for s in stores}
    step_days = stepped.days
    transfer_sources, extra_feeds = transfers(d0, stores)
    irrigators = reach_irrigators(d0)
    irrigation = reach_irrigation(d0, irrigators)
    for s, info in stores.items():
        kind, number, feeds, files = info
        mix = {}
        more = extra_feeds.get(s, [])
        if kind == "add" and all(f in daily for f in feeds + more):
            mix = mixed_saturation([daily[f] for f in feeds], [daily[f] for f in more], daily[s])
            if s in stepped:
                mix.update(mixed_saturation([stepped.rows(f) for f in feeds], [stepped.rows(f) for f in more],
                                            stepped.rows(s)))
        law1_and_4(rep, s, info, daily[s], mix)
        if s in stepped:
            law1_and_4(rep, s, info, stepped.rows(s), mix)
            law5_steps(rep, s, info, day_records[s], step_days[s])
        # a landscape command's store is its inflow run across a routing unit: at most what
        # that unit receives (law 2, sediment too); the unit's delivery ratios and the flows
        # its soil hands on set its concentrations, which law 3 leaves
        if feeds and all(f in daily for f in feeds):
            own = stepped.rows(s, daily[s])
            fr = [stepped.rows(f, daily[f]) if s in stepped else daily[f] for f in feeds + extra_feeds.get(s, [])
                  if f in daily]
            fd = feed_days(s, feeds, step_days, day_records)
            initial, held, sources, extra = {}, {}, {}, {}
            warm, begin = None, None
            if kind == "reservoir":
                initial, held = lake_start(d0, files)
                extra = {k: {"water": v} for k, v in rain_on.get(number, {}).items()}
                warm = lake_warmup(day_records[s], rsv_records.get(number), set(printed_days(d0)),
                                   reservoir_starts(d0, {s: info}).get(number))
                if warm:
                    # what it held at the end of its first record's day (four digits)
                    begin = (warm, {"water": rsv_records[number][0]["VOLUMEm3"] * 1.0005})
            if kind == "route":
                sources = bed_sources(d0, files, option)
            if kind != "landscape":
                law3_concentrations(rep, s, info, own, fr, initial, option)
            if kind in ("route", "reservoir", "landscape"):
                law2_balance(rep, s, info, day_records[s], [fd[f] for f in feeds], held, sources, extra,
                             option, chla, begin)
            if kind == "reservoir":
                law2_lake(rep, s, info, [(y, dd, amounts(q), t) for y, dd, _, q, t in printed_only(d0, daily[s])],
                          printed_only(d0, fd[feeds[0]]), rsv_records.get(number), d0, files,
                          (day_records[s], fd[feeds[0]]), warm)
            if kind == "route":
                law2_reach(rep, s, info, printed_only(d0, day_records[s]), printed_only(d0, fd[feeds[0]]),
                           rch_records.get(number), option, chla, d0, sources,
                           reach_ponds(d0, number), number in transfer_sources, irrigation.get(number),
                           warmup_holdings(day_records[s], fd[feeds[0]], set(printed_days(d0))),
                           stepped.rows(s))
    # law 6's store counts
    cbod, anoxic, cold = 0.0, 0, 0
    for s, info in stores.items():
        for y, dd, k, q, t in daily[s]:
            if q[W] > 100:
                cbod = max(cbod, q[CBOD] / q[W] * 1000.0)
                if info[0] == "route" and q[DOX] / q[W] * 1000.0 < 0.5:
                    anoxic += 1
            if q[W] > WET and t < 0.1 - 1e-6:
                cold += 1
    counts["highest CBOD of a wet store-day, mg/L"] = int(math.ceil(cbod))
    counts["anoxic reach-days"] = anoxic
    counts["wet store-days below 0.1 C"] = cold
    settling = settling_places(name)
    hru_sub = hru_laws(rep, d0, first_year, counts, allow, settling)
    law1_sub_sediment(rep, d0, counts, settling, hru_sub)
    law7_whole(rep, d0, stores, daily, stepped, steps)
    if steps:
        allow = dict(allow, hru_sub_skip={sub: URBAN_UNIT_FIELDS for sub in urban_unit_subbasins(d0, stores)})
    law2_land(rep, d0, stores, day_records, allow)
    pair = {}
    if compared(name):
        pair = {"days": day_records, "subs": sub_sums(d0), "stores": stores}
        units = [sub for _, kind, sub in comparisons(name) if kind == "subbasin"]
        if units:
            pair["drain"] = draining_sums(d0, units)
        for _, kind, sub in comparisons(name):
            if kind == "instream":
                pair["instream"] = instream_reaches(d0, stores, option, chla, transfer_sources, extra_feeds)
            if kind == "ponds":
                pair.setdefault("held", {})[sub] = pond_holdings(d0, sub)
                pair.setdefault("land_differs", {})[sub] = pond_land_differs(d0, sub, irrigators)
            if kind == "route":
                # the twin is without every reach's outlet ponds: those on the water's way
                # to this reach held their water at the start too
                held = {}
                for x in upstream_of(stores, sub, extra_feeds) | {sub}:
                    if stores.get(x, ("",))[0] == "route":
                        for g, v in wet_pond_holdings(d0, stores[x][1]).items():
                            held[g] = held.get(g, 0.0) + v
                pair.setdefault("held", {})[sub] = held
                pair.setdefault("upstream_ponds", {})[sub] = any(
                    stores.get(x, ("",))[0] == "route" and reach_ponds(d0, stores[x][1])
                    for x in upstream_of(stores, sub, extra_feeds))
    return rep.lines(), counts, pair


def feed_days(s, feeds, step_days, day_records):
    """{inflow store: its days} as store s takes them: a store written in steps takes its
    inflows' steps summed by day, a store written by the day its inflows' daily records."""
    stepped = s in step_days
    return {f: step_days[f] if stepped and f in step_days else day_records[f] for f in feeds}


def transfers(d, stores):
    """The reaches and reservoirs a transfer command takes water from, and {store: [the
    source's output store]} of the inflow stores of their destinations, which hold the
    water transferred beside their own inflows' (the source's share of its outflow, at
    its concentration)."""
    sources, into = set(), {}
    try:
        with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return sources, into
    num = lambda l, a, b: int(l[a:b]) if l[a:b].strip().isdigit() else 0
    for i, l in enumerate(fig):
        c = command(l)
        if not c or c[0] != 4 or i + 1 >= len(fig):
            continue
        source, dest, out = num(l, 22, 28), num(l, 34, 40), num(fig[i + 1], 18, 22)
        sources.add(source)
        for s, (kind, number, feeds, _) in stores.items():
            if kind in ("route", "reservoir") and number == dest and feeds and out:
                into.setdefault(feeds[0], []).append(out)
    return sources, into


def cio_value(d, n):
    """The whole number on line n of file.cio."""
    with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
        return int(f.read().split("\n")[n - 1].split()[0])


def lake_rain(d):
    """{reservoir: {(year, day): m3 of rain on it}} from output.rsv's daily records."""
    out = {}
    first = cio_value(d, 9) + cio_value(d, 60)
    last = {}
    try:
        with open(os.path.join(d, "output.rsv"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 8 or t[0] != "RES":
                    continue
                try:
                    r, day, rain = int(t[1]), int(t[2]), float(t[6])
                except ValueError:
                    continue
                pd, yr = last.get(r, (0, first))
                yr += 1 if day < pd else 0
                last[r] = (day, yr)
                out.setdefault(r, {})[(yr, day)] = rain
    except OSError:
        pass
    return out


def lake_warmup(own, rsv, printed, start):
    """The number of a lake's days before its records begin when it operated in the
    warm-up years (`own`: its days of the whole run; `rsv`: its daily records; `printed`:
    the days printed; `start`: (year, month) from which it operates), else None: the rain
    on it, its volume and its seepage of those years are printed nowhere."""
    first = next((k for k, (y, dd, _) in enumerate(own) if (y, dd) in printed), 0)
    if not first or not rsv or start is None or start >= (own[first][0], 1):
        return None
    return first


def lake_start(d, files):
    """The concentrations a lake starts with (per m3, as the save gives them) and what it
    holds at the start."""
    res, lwq = (os.path.join(d, f) for f in files)
    vol = item_value(res, "RES_VOL") * 1e4
    conc = {SED: item_value(res, "RES_SED") / 1e6, ORGN: item_value(lwq, "RES_ORGNC") / 1000,
            NO3: item_value(lwq, "RES_NO3C") / 1000, NH3: item_value(lwq, "RES_NH3C") / 1000,
            NO2: item_value(lwq, "RES_NO2C") / 1000, ORGP: item_value(lwq, "RES_ORGPC") / 1000,
            MINP: item_value(lwq, "RES_SOLPC") / 1000, SOLPST: item_value(lwq, "LKPST_CONC")}
    held = {"water": vol, "sediment": vol * conc[SED],
            "total N": vol * (conc[ORGN] + conc[NO3] + conc[NH3] + conc[NO2]),
            "total P": vol * (conc[ORGP] + conc[MINP]), "pesticide": vol * conc[SOLPST]}
    return conc, held


def bed_sources(d, files, option):
    """The ammonium and dissolved P a reach's bed releases a day (kg), at the rates of its
    stream-quality file (the defaults where it gives none)."""
    if option not in (1, 2):
        return {}
    rte, swq = (os.path.join(d, f) for f in files)
    bottom = item_value(rte, "CH_W(2)") * item_value(rte, "CH_L2") * 1000.0
    rs2 = item_value(swq, "RS2") or 0.05
    rs3 = item_value(swq, "RS3") or 0.5
    return {"total N": rs3 * bottom * 1e-6, "total P": rs2 * bottom * 1e-6}


# --- with and without the units or ponds ------------------------------------------------
# the reach-outlet ponds are mixed pools with seepage and evaporation: each dissolved load
# leaves with seepage and drying in the share of the pool it holds when they happen, which
# parts from the run's water share wherever concentration varies with flow, and what
# evaporates leaves its loads behind; no record holds the ponds' pools, so their dissolved
# loads are held by law 2 (no more let out than without them, with what they held at the
# start), not by the share of the water they keep
DISSOLVED = {"subbasin": (("NSURQkg/ha", "nitrate of the runoff"), ("SOLPkg/ha", "soluble P of the runoff")),
             "route": ()}
CARRIED = {"subbasin": (("ORGNkg/ha", "organic N"), ("ORGPkg/ha", "organic P"), ("SEDPkg/ha", "sediment P")),
           "route": ((ORGN, "organic N"), (ORGP, "organic P"), (SORPST, "sorbed pesticide"))}
# an HRU's pond and wetland take their shares of its runoff and lateral flow and settle
# nitrogen and phosphorus, dissolved or not, at their own rates: law 2 alone holds them
DISSOLVED["ponds"] = ()
CARRIED["ponds"] = ()


def pond_records(d, sub):
    """Subbasin `sub`'s pond and wetland file as the program reads it: {record: line}, the
    records numbered from 1, a blank line passed over where a value is read (the title
    and the two section headings, records 1, 2 and 28, are read whole, and from record 50
    on the headings and the unit files' names, a blank name naming none)."""
    name = subbasin_file(d, sub, "pond and wetland file")
    out = {}
    try:
        with open(os.path.join(d, name), encoding="latin-1") as f:
            L = f.read().split("\n")
    except (OSError, IsADirectoryError):
        return out
    n = 1
    for l in L:
        if not l.strip() and n not in (1, 2, 28) and n < 50:
            continue
        out[n] = l
        n += 1
    return out


def pond_holdings(d, sub):
    """What the HRUs' ponds and wetlands of a subbasin hold at the start: each water body the
    subbasin's file gives, at its initial volume (a pond's at most its principal volume, a
    wetland's 0.95 of its normal volume where above it, its normal volume where none is
    given), in the share of it each HRU of the subbasin holds (HRU_FR, line 2 of the HRU's
    general file), with the file's concentrations (mg/L) of sediment, N and P."""
    rec = pond_records(d, sub)
    v = lambda n: line_value([rec.get(n, "")], 1)
    share = 0.0
    for h, (s, files, _) in hru_lines(d).items():
        if s == sub:
            try:
                with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                    share += max(line_value(f.read().split("\n"), 2), 0.0)
            except OSError:
                pass
    held = {"water": 0.0, "sediment": 0.0, "total N": 0.0, "total P": 0.0}
    # (fraction, low volume, high volume, initial volume, sediment, NO3, SOLP, ORGN, ORGP)
    for fr, lo, hi, vol, sed, no3, solp, orgn, orgp, pond in ((3, 5, 7, 8, 9, 21, 22, 23, 24, True),
                                                             (29, 31, 33, 34, 35, 44, 45, 46, 47, False)):
        if v(fr) == 0.0 or v(lo) + v(hi) <= 0.0:
            continue
        x = v(vol)
        if pond:
            x = min(x, v(lo)) if v(lo) > 0 else x
        else:
            x = 0.95 * v(lo) if x > v(lo) > 0 else (v(lo) if x <= 0 else x)
        m3 = max(x, 0.0) * 1e4 * share
        held["water"] += m3
        held["sediment"] += m3 * v(sed) / 1e6
        held["total N"] += m3 * (v(no3) + v(orgn)) / 1000.0
        held["total P"] += m3 * (v(solp) + v(orgp)) / 1000.0
    return held


def reach_pond_files(d, number):
    """The detention and wet pond files at reach `number`'s outlet, as its subbasin's pond
    file names them (records 51 and 53; blank: none), those that exist."""
    rec = pond_records(d, number)
    out = []
    for n in (51, 53):
        name = rec.get(n, "")[:13].strip().lower()
        out.append(name if name and os.path.isfile(os.path.join(d, name)) else "")
    return out


def wet_pond_holdings(d, number):
    """What the wet pond at reach `number`'s outlet holds at the start: its water (record 9,
    m3) and that water's sediment (record 10, mg/L)."""
    name = reach_pond_files(d, number)[1]
    if not name:
        return {}
    with open(os.path.join(d, name), encoding="latin-1") as f:
        L = f.read().split("\n")
    if int(line_value(L, 2)) != 1:
        return {}
    water = max(line_value(L, 9), 0.0)
    return {"water": water, "sediment": water * max(line_value(L, 10), 0.0) / 1e6}


def subbasin_path(d, number):
    """The path of subbasin `number`'s file, through its command in fig.fig ("" if none)."""
    try:
        with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return ""
    for i, l in enumerate(fig):
        c = command(l)
        if c and c[0] == 1 and c[2] == number and i + 1 < len(fig):
            return os.path.join(d, fig[i + 1][10:23].strip())
    return ""


def hru_lines(d):
    """{HRU: (subbasin, [its eight file names], landscape-routing flag)} read by position, as
    the program reads the subbasin files: the HRU count on line 53, one HRU line each from
    line 62 on, eight names of 13 columns and the flag in columns 105-110; the HRUs
    numbered across the watershed in the order of the subbasin commands of fig.fig."""
    out = {}
    try:
        with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return out
    n = 0
    for i, l in enumerate(fig):
        c = command(l)
        if not c or c[0] != 1 or i + 1 >= len(fig):
            continue
        try:
            with open(os.path.join(d, fig[i + 1][10:23].strip()), encoding="latin-1") as f:
                L = f.read().split("\n")
            count = int(L[52].split()[0])
        except (OSError, IndexError, ValueError):
            continue
        for j in range(count):
            x = L[61 + j] if 61 + j < len(L) else ""
            flag = x[104:110].strip()
            n += 1
            out[n] = (c[2], [x[k:k + 13].strip().lower() for k in range(0, 104, 13)],
                      int(flag) if flag.lstrip("-").isdigit() else 0)
    return out


def line_value(lines, n, default=0.0):
    """The value read free-format from the start of line n (1-based), or `default` where the
    line is missing or holds no number."""
    try:
        return float(lines[n - 1].split()[0])
    except (IndexError, ValueError):
        return default


def hru_general(d):
    """{HRU: {"CANMX": mm, "DIS_STREAM": m}} from each HRU's general file (lines 9 and 29; a
    distance of 0 or less, or none, is 35 m)."""
    out = {}
    for h, (_, files, _) in hru_lines(d).items():
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                L = f.read().split("\n")
        except OSError:
            continue
        dis = line_value(L, 29)
        out[h] = {"CANMX": max(line_value(L, 9), 0.0), "DIS_STREAM": dis if dis > 0 else 35.0}
    return out


def lateral_no3_removed(distance):
    """The share of an HRU's lateral-flow nitrate removed on its way to the stream."""
    return min(max((2.18 * distance - 8.63) / 100.0, 0.0), 1.0)


# output.sub's columns that a subbasin's urban units at the step option change: they hand on
# their runoff and solids, and their loads, in place of what the HRUs draining to them yield
URBAN_UNIT_FIELDS = ("WYLDmm", "SURQmm", "SYLDt/ha", "NSURQkg/ha", "SOLPkg/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha")


def urban_unit_subbasins(d, stores):
    """The subbasins whose pond file names a retention-irrigation or sedimentation-filtration
    unit file that exists (records 55 and 57)."""
    out = set()
    for kind, number, _, _ in stores.values():
        if kind == "subbasin":
            rec = pond_records(d, number)
            if any((n := rec.get(k, "")[:13].strip().lower()) and os.path.isfile(os.path.join(d, n))
                   for k in (55, 57)):
                out.add(number)
    return out


def pond_land_differs(d, sub, irrigators):
    """Why the land above a subbasin's HRU ponds and wetlands is not the land of the same
    watershed without them ("" where it is): HRUs irrigated from the reach the subbasin
    feeds (its own number), whose water the ponds change; a pothole in it, whose seepage
    the ponds' release joins; landscape routing in it, whose run-on the release joins."""
    if irrigators.get(sub):
        return "HRUs irrigated from its reach"
    for h, (s, files, flag) in hru_lines(d).items():
        if s != sub:
            continue
        if flag:
            return "landscape routing"
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                if line_value(f.read().split("\n"), 15) > 0:
                    return "a pothole"
        except OSError:
            pass
    return ""


def reach_irrigators(d):
    """{reach: {HRU: the least conveyance efficiency its water may be taken at}} of the HRUs
    that may draw irrigation water from a reach (source code 1): the irrigation and
    automatic-irrigation operations (codes 2 and 10) of each HRU's management file, read by
    position (the header's default source on lines 19 and 20; an operation's source code in
    columns 25-27, its location in columns 81-92, the automatic operation's efficiency in
    columns 45-50, 0 counting as 1)."""
    out = {}
    for h, (_, files, _) in hru_lines(d).items():
        try:
            with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                L = f.read().split("\n")
        except OSError:
            continue
        code0, no0 = int(line_value(L, 19)), int(line_value(L, 20))
        code0, no0 = (code0 if code0 > 0 else 5), (no0 if no0 > 0 else h)
        field = lambda l, a, b: l[a:b].replace(" ", "")
        srcs, eff = set(), 1.0
        for l in L[30:]:
            try:
                op = int(field(l, 16, 18) or 0)
                if op not in (2, 10):
                    continue
                code, no = int(field(l, 24, 27) or 0), int(float(field(l, 80, 92) or 0))
                e = float(field(l, 44, 50) or 0) if op == 10 else 0.0
            except ValueError:
                continue
            srcs.add((code if code > 0 else code0, no if no > 0 else no0))
            if e > 0:
                eff = min(eff, e)
        for code, no in srcs:
            if code == 1:
                out.setdefault(no, {})[h] = eff
    return out


def reach_irrigation(d, irrigators):
    """{reach: {(year, day): m3}}: the most each reach may have given for irrigation, by the
    day of the irrigated HRU's record (IRRmm of output.hru over its area, divided by its
    efficiency), for `irrigators` (reach_irrigators)."""
    by_hru = {}
    for r, hs in irrigators.items():
        for h, eff in hs.items():
            by_hru.setdefault(h, []).append((r, eff))
    out = {r: {} for r in irrigators}
    if not by_hru:
        return out
    cols = columns(os.path.join(d, "hru.dat"), 1)
    if "IRRmm" not in cols:
        return out
    at, width = cols["IRRmm"]
    first = cio_value(d, 9) + cio_value(d, 60)
    last = {}
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 8 or not t[1].isdigit():
                continue
            try:
                h, day, a = int(t[1]), int(t[5]), float(t[6])
            except ValueError:
                continue
            if day > 366:
                continue
            pd, yr = last.get(h, (0, first))
            yr += 1 if day < pd else 0
            last[h] = (day, yr)
            if h not in by_hru:
                continue
            try:
                mm = float(l[at:at + width])
            except ValueError:
                continue
            if mm > 0:
                for r, eff in by_hru[h]:
                    out[r][(yr, day)] = out[r].get((yr, day), 0.0) + mm * a * 1000.0 / eff
    return out


def nodrain_codes(d):
    """The urban land-type codes whose HRUs do not drain to the urban units: line 109 of
    basins.bsn, as many codes as its runs of blanks and commas between codes give, each of
    its first 4 characters."""
    try:
        with open(os.path.join(d, "basins.bsn"), encoding="latin-1") as f:
            line = f.read().split("\n")[108][:130].rstrip()
    except (OSError, IndexError):
        return []
    n = 1 + sum(1 for p in range(2, len(line)) if line[p] in " ," and line[p - 1] not in " ,") if len(line) > 3 else 0
    return [c[:4].ljust(4) for c in re.split(r"[ ,]+", line.strip(" ,"))[:n] if c]


def urban_names(d):
    """{urban land type: its 4-character code} of the urban database (file.cio line 53; two
    lines a type: the id in columns 1-3, the code in columns 5-8 of the first)."""
    out = {}
    try:
        with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
            db = f.read().split("\n")[52][:13].strip().lower()
        with open(os.path.join(d, db), encoding="latin-1") as f:
            L = f.read().split("\n")
    except (OSError, IndexError):
        return out
    for l in L[0::2]:
        if l[:3].strip().isdigit():
            out[int(l[:3])] = l[4:8].ljust(4)
    return out


def draining_hrus(d, sub):
    """The order numbers, among subbasin `sub`'s HRUs, of those whose runoff drains to its
    urban units: an urban land type (URBLU, line 17 of the management file) whose code is
    not among the basin's types that do not drain (nodrain_codes; the list ends at its
    first blank code), the HRUs read by position (hru_lines)."""
    nodrain = nodrain_codes(d)
    names = urban_names(d) if nodrain else {}
    out = set()
    mine = [files for s, files, _ in hru_lines(d).values() if s == sub]
    for n, files in enumerate(mine):
        try:
            with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                lu = int(line_value(f.read().split("\n"), 17))
        except (OSError, ValueError):
            continue
        if lu > 0 and names.get(lu, "    ") not in nodrain:
            out.add(n)
    return out


def draining_sums(d, subs):
    """{subbasin: {output.sub column: over the run, what the subbasin's HRUs that drain to
    its urban units yield, per ha of the subbasin}} for each of `subs` (output.hru,
    area-weighted, read once)."""
    cols = columns(os.path.join(d, "hru.dat"), 1)
    drain = {sub: draining_hrus(d, sub) for sub in subs}
    order, area, sums = {sub: {} for sub in subs}, {sub: {} for sub in subs}, {sub: {} for sub in subs}
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 8 or not t[1].isdigit() or not t[3].isdigit() or int(t[3]) not in drain:
                continue
            try:
                sub, h, day, a = int(t[3]), int(t[1]), int(t[5]), float(t[6])
            except ValueError:
                continue
            if day > 366:
                continue
            order[sub].setdefault(h, len(order[sub]))
            area[sub][h] = a
            if order[sub][h] in drain[sub]:
                acc, v = sums[sub], {}
                for sub_col, hru_col in SUB_FROM_HRUS:
                    v[sub_col] = float(l[cols[hru_col][0]:cols[hru_col][0] + cols[hru_col][1]])
                    acc[sub_col] = acc.get(sub_col, 0.0) + v[sub_col] * a
                # the sediment's print rounding (0.0005 t/ha) on a day of runoff
                if v["SURQmm"] > 0:
                    acc["sediment rounding"] = acc.get("sediment rounding", 0.0) + 0.0005 * a
    out = {}
    for sub in subs:
        total = sum(area[sub].values())
        out[sub] = {k: v / total for k, v in sums[sub].items()} if total > 0 else {}
    return out


def upstream_of(stores, s, more):
    """The stores whose water reaches store s through the command list (`more`: the
    transfers' sources of an inflow store)."""
    seen, todo = set(), [s]
    while todo:
        x = todo.pop()
        for f in stores.get(x, (None, None, []))[2] + more.get(x, []):
            if f not in seen:
                seen.add(f)
                todo.append(f)
    return seen


def instream_reaches(d, stores, option, chla, sources, more):
    """The reaches an in-stream option-0 twin can hold the option's total N and P to:
    {store: what the beds of it and the reaches above release a day} for each reach with
    no lake, outlet pond or transfer on its water's way (they treat the N and P forms
    apart, so that the option's forms reach them otherwise); and the algae's N and P.
    `sources`, `more`: the transfers' source reaches and inflow stores (transfers)."""
    routes = {s: info for s, info in stores.items() if info[0] == "route"}
    barred = {s for s, (_, number, _, _) in routes.items() if number in sources or reach_ponds(d, number)}
    barred |= {s for s, info in stores.items() if info[0] == "reservoir"} | set(more)
    beds = {s: bed_sources(d, info[3], option) for s, info in routes.items()}
    out = {}
    for s in routes:
        way = upstream_of(stores, s, more) | {s}
        if way & barred:
            continue
        bed = {}
        for x in way & set(routes):
            for g, v in beds[x].items():
                bed[g] = bed.get(g, 0.0) + v
        out[s] = bed
    return {"reaches": out, "chla": chla, "option": option}


def compare_instream(name, with_, without):
    """Law 2 at in-stream option 1 or 2 against the same watershed at option 0, where no
    reaction runs: by no reach (instream_reaches) has more total N or P left over the run
    than at option 0 and what the beds on its water's way released, within 0.2 %."""
    rep = Report(name)
    info = with_.get("instream", {})
    for s, bed in sorted(info.get("reaches", {}).items()):
        da, db = with_["days"].get(s, []), without["days"].get(s, [])
        for g, weights in groups(info["option"], "route", *info["chla"])[1:3]:
            x = sum(sum(w * q[i] for i, w in weights.items()) for _, _, q in da)
            z = sum(sum(w * q[i] for i, w in weights.items()) for _, _, q in db)
            released = bed.get(g, 0.0) * len(da)
            mag = sum(sum(abs(w * q[i]) for i, w in weights.items()) for _, _, q in da + db)
            if x > z + released + 0.002 * abs(z) + ROUND * mag + 1e-6:
                rep.fail(2, f"store {s}, at in-stream option {info['option']} against option 0", g,
                         f"over the run {x:.6g} left, {z:.6g} at option 0, the beds on its way released at most "
                         f"{released:.6g}: {100 * (x - z - released) / max(abs(z), 1e-12):+.2f} % created")
    return rep.lines()


def compare_units(name, with_, without, kind, s):
    """Law 3 on the reach-outlet ponds or the HRUs' ponds and wetlands: of each dissolved
    load they remove no more than the share of the water they keep, of each load carried
    with the sediment the share of the sediment they keep (within 0.05); law 2: by no day
    has more left the store with them than without them. The urban units: by
    compare_urban_units."""
    if kind == "instream":
        return compare_instream(name, with_, without)
    rep = Report(name)
    where = f"{'subbasin' if kind == 'subbasin' else 'store'} {s}, with against without the " + \
            ("urban units" if kind == "subbasin" else "reach-outlet ponds")
    if kind == "ponds":
        where = f"subbasin {s}, with against without the HRUs' ponds and wetlands"
    if kind == "subbasin":
        return compare_urban_units(name, where, with_["subs"].get(s, {}), without["subs"].get(s, {}),
                                   with_.get("drain", {}).get(s, {}), with_["days"][s], without["days"][s])
    if kind == "ponds":
        a, b = with_["subs"].get(s, {}), without["subs"].get(s, {})
        get = lambda m, k: sum(m.get(x, 0.0) for x in k) if isinstance(k, tuple) else m.get(k, 0.0)
        water, sed = ("SURQmm", "LAT Q(mm)"), "SYLDt/ha"
    else:
        a = [sum(q[i] for _, _, q in with_["days"][s]) for i in range(18)]
        b = [sum(q[i] for _, _, q in without["days"][s]) for i in range(18)]
        get = lambda m, k: m[k]
        water, sed = W, SED
    kept = lambda k: 1.0 - get(a, k) / get(b, k) if get(b, k) > 0 else 0.0
    kw, ks = kept(water), kept(sed)
    held = with_.get("held", {}).get(s, {})
    carried = CARRIED[kind]
    if kind == "route" and (with_.get("upstream_ponds", {}).get(s) or
                            (ks < 0 and get(a, sed) - get(b, sed) <= held.get("sediment", 0.0) + 1e-6)):
        # the twin is without the ponds above too, whose shares join these; or the ponds
        # let out, besides what they received, what they held at the start
        carried = ()
    above = ALLOWANCES.get(name, {}).get("carried_above", 0.0)
    for k, label in carried:
        if get(b, k) <= 0:
            continue
        # kept below the sediment's share: loads passed on while their sediment settles;
        # above it by more than the allowance: loads settled that no sediment carried
        if kept(k) < ks - 0.05 or kept(k) > ks + 0.05 + above:
            rep.fail(3, where, label, f"over the run {get(a, k):.6g} against {get(b, k):.6g}: {100 * kept(k):.1f} % "
                                      f"kept, while they keep {100 * ks:.1f} % of the sediment")
    # the HRUs' ponds and wetlands take the lateral flow and its nitrate in the same share,
    # and none of the groundwater flow
    for water_col, load_col, label in ((("LAT Q(mm)",), "LATNO3kg/h", "nitrate of the lateral flow"),
                                       (("GW_Qmm",), "GWNO3kg/ha", "nitrate of the groundwater flow")):
        if kind != "ponds" or get(b, load_col) <= 0:
            continue
        kwl = kept(water_col)
        if water_col == ("GW_Qmm",) and abs(kwl) > 0.05:
            continue  # their seepage feeds the aquifer: its flow and nitrate no longer compare
        if abs(kept(load_col) - kwl) > 0.05:
            rep.fail(3, where, label, f"over the run {get(a, load_col):.6g} against {get(b, load_col):.6g}: "
                                      f"{100 * kept(load_col):.1f} % kept, while they keep {100 * kwl:.1f} % of its "
                                      f"water ({water_col[0]})")
    # the land above the HRU ponds that the ponds themselves change hands on other loads
    # than the twin's land: their water and sediment are held alone
    only = ("water", "sediment") if kind == "ponds" and with_.get("land_differs", {}).get(s) else None
    if kind == "route" and with_.get("upstream_ponds", {}).get(s):
        # the twin is without the ponds above too: the reaches between react on other
        # waters, and only what no reaction touches compares
        only = ("water", "sediment", "metal 1", "metal 2", "metal 3")
    created_in_pair(rep, where, with_["days"][s], without["days"][s], held, kind == "ponds", only)
    return rep.lines()


def compare_urban_units(name, where, a, b, drain, da, db):
    """Law 3 on a subbasin's urban units (`a`, `b`: output.sub over the run with and
    without them; `drain`: what the HRUs draining to them yield): they treat those HRUs'
    runoff and solids and the loads with them, so that of each dissolved load they remove
    at most the share of those HRUs' runoff they keep, of each load carried with the
    sediment the share of their sediment, within 5 % of the subbasin's load (the
    sediment's share where the HRUs' printed sediment resolves it); law 2 as for the
    ponds, the rain on them joining their water."""
    rep = Report(name)
    removed = lambda k: b.get(k, 0.0) - a.get(k, 0.0)
    share = lambda k: removed(k) / drain[k] if drain.get(k, 0.0) > 0 else None
    kw, ks = share("SURQmm"), share("SYLDt/ha")
    if drain.get("SYLDt/ha", 0.0) < 10.0 * drain.get("sediment rounding", 0.0):
        ks = None  # sediment printed too coarsely for its share to be known
    for keep, loads, base in ((kw, DISSOLVED["subbasin"], "runoff (SURQmm)"),
                              (ks, CARRIED["subbasin"], "sediment (SYLDt/ha)")):
        if keep is None:
            continue
        for k, label in loads:
            if b.get(k, 0.0) <= 0 or drain.get(k, 0.0) <= 0:
                continue
            expect = max(keep, 0.0) * drain[k]
            over = removed(k) - expect
            # a dissolved load removed beyond the water's share; a carried one off the
            # sediment's share either way
            if over > 0.05 * b[k] or (loads is CARRIED["subbasin"] and over < -0.05 * b[k]):
                rep.fail(3, where, label,
                         f"over the run {a.get(k, 0.0):.6g} against {b[k]:.6g}: {removed(k):.6g} removed of the "
                         f"{drain[k]:.6g} the HRUs draining to them yield ({100 * removed(k) / drain[k]:.1f} %), "
                         f"while they keep {100 * keep:.1f} % of those HRUs' {base}")
    created_in_pair(rep, where, da, db, {}, True)  # the rain on the units joins their water
    return rep.lines()


def created_in_pair(rep, where, da, db, held, rained_on, only=None):
    """Law 2 on a store with and without its units or ponds: by no day has more left it with
    them than without them, with what they hold at the start (`held`); its water too
    unless rain falls on them (`rained_on`); `only`: the balances held, where not all."""
    for g, weights in groups(1, "pair", 0, 0):
        if only is not None and g not in only:
            continue
        if rained_on and g == "water":
            continue  # the rain on their surface joins their water
        ca = cb = mag = 0.0
        first, over = None, 0
        for (y, d, p), (_, _, q) in zip(da, db):
            x = sum(w * p[i] for i, w in weights.items())
            z = sum(w * q[i] for i, w in weights.items())
            ca, cb, mag = ca + x, cb + z, mag + abs(x) + abs(z)
            if ca > cb + held.get(g, 0.0) + 1e-4 * abs(cb) + ROUND * mag + 1e-6:
                over += 1
                first = first or (y, d, ca, cb)
        if first:
            y, d, x, z = first
            rep.fail(2, where, g, f"{when(y, d)}: {x:.6g} has left by the day, {z:.6g} without them ({over} such days)")


# --- allowances and counts ----------------------------------------------------------------
# Where a law does not hold for a reason the model's processes give, the configuration's
# allowance says which records it leaves out and why.
ALLOWANCES = {
    # a landscape routing unit's run-on enters the next unit's soil and lateral flow: the
    # watershed's lateral flow and water yield count it where it reaches a channel, the
    # HRU records where it leaves the land
    "landscape": {"std_fields": ("LATQ", "WATER YIELD"), "land_over_run": True},
    # the sewage works above the ponds bring a fifth of reach 3's organic N and a quarter
    # of its organic P on a thousandth of its sediment, at the low flows in which the wet
    # pond settles most of what it holds: step by step the ponds settle those loads in
    # their sediment's share, but over the run they keep 0.052-0.063 more of them than of
    # the sediment (0.056-0.072 over 30 years; with the works' organic N and P left out,
    # 23.96 % against the sediment's 24.23 %)
    "reach-ponds": {"carried_above": 0.03},
    # the urban units at the step option hand on their runoff and solids in place of what
    # their HRUs yield, and output.sub shows what they hand on
    "urban-practices": {"hru_sub_fields": URBAN_UNIT_FIELDS},
}

# output.std counts the water routed across the landscape once, where it reaches a channel,
# each HRU's record where it leaves the HRU: with the landscape's lateral flow and water
# yield, its groundwater flow, where the routed water recharges the next unit's aquifer
LANDSCAPE_STD_FIELDS = ("LATQ", "GWQ", "WATER YIELD")

COUNTS = os.path.join(ROOT, "scripts", "model_laws_counts.tsv")


def law6_counts(counts, table):
    """Law 6: (failures, counts below the table) of {configuration: {count: value}}."""
    failures, lower = [], []
    for n, cs in counts.items():
        for k, v in cs.items():
            t = table.get((n, k))
            if t is None:
                failures.append(f"{n}: law 6: {k}: {v}, and the table {os.path.basename(COUNTS)} has no value")
            elif v > t:
                failures.append(f"{n}: law 6: {k}: {v}, above the table's {t}")
            elif v < t:
                lower.append(f"{n}: {k}: {v}, below the table's {t}: lower the table")
    return failures, lower


def read_counts():
    table = {}
    if os.path.exists(COUNTS):
        with open(COUNTS) as f:
            for l in f:
                if l.startswith("#") or not l.strip():
                    continue
                t = l.rstrip("\n").split("\t")
                table[(t[0], t[1])] = int(t[2])
    return table


def write_counts(new):
    """The table with the values of `new` in place of its own, in the order of CONFIGS."""
    header, table = [], read_counts()
    if os.path.exists(COUNTS):
        with open(COUNTS) as f:
            header = [l.rstrip("\n") for l in f if l.startswith("#")]
    table.update(new)
    order = {n: i for i, n in enumerate(CONFIGS)}
    lines = [f"{n}\t{k}\t{v}" for (n, k), v in sorted(table.items(), key=lambda e: order.get(e[0][0], len(order)))]
    with open(COUNTS, "w") as f:
        f.write("\n".join(header + lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--program", default=os.path.join(ROOT, "build", "release", "okavsim"))
    ap.add_argument("--years", type=int, help="years of every run (default: 3, a generated watershed its own)")
    ap.add_argument("--generated", type=int, metavar="N", help="the laws over N generated watersheds alone")
    ap.add_argument("--seed", type=int, default=1, help="the first seed of --generated (default 1)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "model-laws"))
    ap.add_argument("--only")
    ap.add_argument("--counts", action="store_true", help="print the counts in the table's form")
    ap.add_argument("--write-counts", action="store_true",
                    help="write the counts of the configurations run into the table (its other lines kept)")
    ap.add_argument("--write-expected", action="store_true",
                    help="write the failures of the marked seeds run into model_laws_expected.txt")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--keep", action="store_true", help="keep the runs' directories")
    ap.add_argument("--shrink", type=int, metavar="SEED",
                    help="reduce the generated watershed SEED to the least one that fails the same law line")
    ap.add_argument("--line", help="with --shrink: the law line to keep, by a text its failure contains")
    a = ap.parse_args()
    if a.shrink is not None:
        import shrink_watershed
        return 0 if shrink_watershed.shrink(a.shrink, a.years, a.line, a.program, a.jobs,
                                            os.path.join(a.work, "shrink"), a.keep) else 1
    years = a.years or 3
    os.makedirs(a.work, exist_ok=True)
    generated, expected = configure_generated(a)
    if a.list:
        print("\n".join(n for n in CONFIGS if not n.startswith("seed-") or n in generated))
        return 0
    names = generated if a.generated else list(CONFIGS)
    if a.only:
        names = []
        for n in a.only.split(","):
            if n not in CONFIGS and re.fullmatch(r"seed-\d+", n):
                add_generated(int(n[5:]), a.years, a.work)
            if n not in CONFIGS:
                print(f"model_laws: no configuration {n} (--list)")
                return 2
            names += [n] + [p[0] for p in comparisons(n)]
    names = list(dict.fromkeys(names))
    program = os.path.abspath(a.program)
    if not os.access(program, os.X_OK):
        print(f"model_laws: no program {program}")
        return 2
    print_generated(names, expected)
    results, compared_lines = {}, {}
    # each comparison is made once both its runs are in, and a run's records are let go
    # once every comparison that takes them is made: a campaign holds a few at a time
    pairs = {n: comparisons(n) for n in names}
    involves = {}
    for n in names:
        for i, (partner, _, _) in enumerate(pairs[n]):
            involves.setdefault(n, []).append((n, i))
            involves.setdefault(partner, []).append((n, i))

    def settle(done):
        for n, i in involves.get(done, ()):
            partner, kind, store = pairs[n][i]
            if (n, i) not in compared_lines and n in results and partner in results:
                compared_lines[(n, i)] = (compare_units(n, results[n][2], results[partner][2], kind, store)
                                          if results[n][2] and results[partner][2] else [])
                for x in (n, partner):
                    if all(k in compared_lines for k in involves[x]):
                        results[x] = results[x][:2] + ({},)

    with concurrent.futures.ProcessPoolExecutor(max_workers=a.jobs) as pool:
        futures = {pool.submit(run_and_clear, n, program, years, a.work, a.keep): n for n in names}
        for fu in concurrent.futures.as_completed(futures):
            results[futures[fu]] = fu.result()
            settle(futures[fu])
    failures = []
    for n in names:
        failures += results[n][0]
    for n in names:
        for i in range(len(pairs[n])):
            failures += compared_lines.get((n, i), [])
    # the counts' table holds the project's configurations
    more, lower = law6_counts({n: results[n][1] for n in names if not CONFIGS[n]["generated"]},
                              read_counts())
    failures += more
    if a.write_expected:
        write_expected_keys(names, failures, expected)
    failures, held = split_expected(failures, expected)
    if a.write_counts:
        write_counts({(n, k): v for n in names for k, v in results[n][1].items() if not CONFIGS[n]["generated"]})
        failures = [f for f in failures if ": law 6: " not in f]
        lower = []
    if a.counts:
        for n in names:
            for k, v in results[n][1].items():
                print(f"{n}\t{k}\t{v}")
    for l in lower:
        print(l)
    for l in failures:
        print(l)
    report_generated(names, failures, held, expected)
    if not a.keep:
        for n in names:
            shutil.rmtree(os.path.join(a.work, n), ignore_errors=True)
    ngen = sum(1 for n in names if CONFIGS[n]["generated"])
    print(f"model laws: {len(names)} configurations"
          + (f", {years} years each" if ngen < len(names) else "")
          + (f" ({ngen} of generated watersheds, each its own years)" if ngen else "") + ": "
          f"{'no failure' if not failures else str(len(failures)) + ' failures'}"
          + (f"; {len(held)} failures of seeds expected to fail until mended" if held else ""))
    return 1 if failures else 0


def run_and_clear(name, program, years, work, keep):
    """run_config, and the run's directory removed once its records are read (unless
    kept): a campaign of hundreds of watersheds holds a few directories at a time."""
    try:
        return run_config(name, program, years, work)
    finally:
        if not keep:
            shutil.rmtree(os.path.join(work, name), ignore_errors=True)


def configure_generated(a):
    """The generated configurations of the run: --generated N from --seed on (years drawn,
    or --years), else the fixed set of scripts/model_laws_seeds.txt (each seed for its
    own years); returns the names
    and {watershed name: note} of the seeds expected to fail."""
    names, expected = [], {}
    if a.generated:
        seeds = [(s, a.years, "") for s in range(a.seed, a.seed + a.generated)]
    else:
        seeds = read_seeds()  # each with its own years, which its note is about
    for seed, y, note in seeds:
        names += add_generated(seed, y, a.work)
        if note:
            expected[f"seed-{seed}"] = note
    return names, expected


def owner(line):
    """The generated watershed a failure line belongs to (its own or its twin's), or None."""
    m = re.match(r"^(seed-\d+)(?=[-:]|$)", line)
    return m.group(1) if m else None


EXPECTED = os.path.join(ROOT, "scripts", "model_laws_expected.txt")


def failure_key(line):
    """A failure's configuration, law, store or HRU and constituent, without its figures."""
    return ": ".join(line.split(": ")[:4])


def read_expected_keys():
    """The failures the marked seeds are expected to show (failure_key a line)."""
    try:
        with open(EXPECTED) as f:
            return {l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")}
    except OSError:
        return set()


def split_expected(failures, expected, keys=None):
    """Failures of seeds marked expected to fail, held apart from the others: those of the
    kinds model_laws_expected.txt lists for them (`keys`). A marked seed's failure of a
    kind not listed is a failure: a fault that its mark does not name."""
    keys = read_expected_keys() if keys is None else keys
    held = [f for f in failures if owner(f) in expected and failure_key(f) in keys]
    return [f for f in failures if f not in held], held


def write_expected_keys(names, failures, expected):
    """The expected failures' list with those of the marked seeds run as they are now (the
    lines of the seeds not run kept)."""
    run = {owner(n) for n in names} & set(expected)
    kept = [k for k in sorted(read_expected_keys()) if owner(k) not in run]
    new = sorted({failure_key(f) for f in failures if owner(f) in run})
    with open(EXPECTED, "w") as f:
        f.write("# The failures each seed marked in model_laws_seeds.txt shows until its model faults are\n"
                "# mended (configuration, law, store or HRU, constituent), written by\n"
                "# python3 scripts/model_laws.py --write-expected; a marked seed's failure not listed\n"
                "# fails the run.\n")
        f.write("".join(k + "\n" for k in sorted(kept + new)))


def print_generated(names, expected):
    gen = [n for n in names if CONFIGS[n]["generated"] and re.fullmatch(r"seed-\d+", n)]
    if gen:
        print("generated watersheds: " + ", ".join(
            f"{CONFIGS[n]['generated']['seed']} ({CONFIGS[n]['generated']['years']} years"
            f"{', expected to fail' if n in expected else ''})" for n in gen), flush=True)


def report_generated(names, failures, held, expected):
    """How to rebuild each generated watershed that fails, and the marked seeds' state."""
    failing = {owner(f) for f in failures + held} - {None}
    for n in names:
        g = CONFIGS[n]["generated"]
        if not g:
            continue
        mine = [f for f in failures + held if f.startswith(n + ":")]
        if mine:
            tag = " (expected to fail until mended: " + expected[owner(n)] + ")" if owner(n) in expected else ""
            if owner(n) in expected and any(f.startswith(n + ":") for f in failures):
                tag += "; it fails besides in ways its mark does not name"
            print(f"{n}: rebuild its directory with: {rebuild_command(g)}{tag}")
        for f in mine:
            if ": law 0: run: exit status: " in f:
                # what the generator's driver makes of the end: its fault, a valid input refused,
                # or a floating-point trap of a valid watershed
                print(f"{n}: the run ends: {generator().verdict(f)}")
    for n, note in expected.items():
        if n in names and n not in failing:
            print(f"{n}: passes, though marked expected to fail ({note}): take the mark off in "
                  f"{os.path.basename(SEEDS)}")
    seen = {failure_key(f) for f in held}
    ran = {owner(n) for n in names}
    for k in sorted(read_expected_keys()):
        if owner(k) in ran and owner(k) in expected and k not in seen:
            print(f"no longer fails: {k} (take it out of {os.path.basename(EXPECTED)})")
    for f in held:
        print("expected until mended: " + f)


if __name__ == "__main__":
    sys.exit(main())
