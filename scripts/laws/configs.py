"""The configurations the laws run over: how each is derived from the sample, the variants
and the fixtures of tests/data (CONFIGS), the generated watersheds of
scripts/generate_watershed.py and their twins, the allowances a configuration's processes
give, and the preparing of a run's directory.
"""
import math
import os
import re
import shutil
import sys

from .records import (edit_lines, GENERATED, ROOT, set_items, set_value, URBAN_UNIT_FIELDS)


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
    """A pond and a wetland in subbasin 1 (the two-pass variant's sizes), with their daily
    records."""
    def edit(L):
        for n, v in zip(range(3, 12), ("0.300", "2.000", "5.000", "3.000", "8.000", "3.000", "50.000", "20.000", "0.500")):
            set_value(L, n, v)
        set_value(L, 15, "0.100")
        for n, v in zip(range(29, 38), ("0.200", "1.000", "2.000", "2.000", "4.000", "1.000", "30.000", "10.000", "0.300")):
            set_value(L, n, v)
        return L
    edit_lines(d, "sub1.pnd", edit)
    # their daily records (output.wtr), which their books read
    edit_lines(d, "file.cio", lambda L: (set_value(L, 84, "1"), L)[1])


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


def urban_hru_alone(d):
    """Subbasin 1 of its urban HRU alone (h5.hru, the whole subbasin), its runoff treated by
    the two sedimentation-filtration units alone (no retention-irrigation basin, whose
    pumping would water the HRU): every load of the subbasin is one its units take in. The
    land-use update, which names the sample's HRUs by their numbers, is left out."""
    os.remove(os.path.join(d, "lup.dat"))
    def sub(L):
        set_value(L, 53, "1")
        mine = [l for l in L[61:] if l[:13].strip().lower() == "h5.hru"]
        return L[:61] + mine + [""]
    edit_lines(d, "sub1.sub", sub)
    edit_lines(d, "h5.hru", lambda L: (set_value(L, 2, "1.0000"), L)[1])
    edit_lines(d, "sub1.pnd", lambda L: [re.sub(r"^sub1\.ri( *)\|", lambda m: " " * 7 + m.group(1) + "|", l)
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
    "urban-hru-alone": cfg(os.path.join(EX, "subdaily"), [os.path.join(TD, "bmp_units")], edits=[urban_hru_alone],
                           partner="urban-hru-alone-without", units=("subbasin", 1)),
    "urban-hru-alone-without": cfg(os.path.join(EX, "subdaily"), [os.path.join(TD, "bmp_units")],
                                   edits=[urban_hru_alone, no_bmp_files]),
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
    if os.path.join(ROOT, "scripts") not in sys.path:
        sys.path.insert(0, os.path.join(ROOT, "scripts"))
    import generate_watershed
    return generate_watershed


def write_generated(g, dst):
    """The generated watershed `g` (its seed, years, twin's arguments and the smaller form
    its fixed-set line names) in dst."""
    r = g.get("reduction") or {}
    without = sorted(set(g.get("without", ())) | set(r.get("without", ())))
    instream = g.get("instream") if g.get("instream") is not None else r.get("instream")
    return generator().generate(g["seed"], dst, g["years"], without, instream, False, r.get("drop_subbasins", ()),
                                r.get("drop_hrus", ()), r.get("plain", ()))


# The last generated watershed a process wrote, {key: the directory of a copy of its files
# as drawn}: the runs of one configuration (its saves' runs, its warm-up run) are the same
# watershed, drawn once and copied after. The copy is kept on disk beside the runs, not in
# memory: decades of 15-minute steps draw a point source's record of 150 MB.
_LAST_GENERATED = {}


def generated_copy(g, dst):
    """The generated watershed `g` in dst (as write_generated writes it), its files copied
    from the last drawing where it is the same watershed (its copy, "generated" beside dst,
    still there)."""
    key = (write_generated, repr(sorted(g.items())))
    kept = _LAST_GENERATED.get(key)
    if kept is None or not os.path.isdir(kept):
        _LAST_GENERATED.clear()
        write_generated(g, dst)
        kept = os.path.join(os.path.dirname(os.path.abspath(dst)), "generated")
        if os.path.isdir(kept):
            shutil.rmtree(kept)
        os.makedirs(kept)
        for f in sorted(os.listdir(dst)):
            shutil.copyfile(os.path.join(dst, f), os.path.join(kept, f))
        _LAST_GENERATED[key] = kept
        return
    for f in sorted(os.listdir(kept)):
        shutil.copyfile(os.path.join(kept, f), os.path.join(dst, f))


def rebuild_command(g):
    """The command that writes a generated configuration's directory again."""
    r = g.get("reduction") or {}
    instream = g.get("instream") if g.get("instream") is not None else r.get("instream")
    extra = generator().reduction_arguments(sorted(set(g.get("without", ())) | set(r.get("without", ()))),
                                            r.get("drop_subbasins", ()), r.get("drop_hrus", ()), r.get("plain", ()))
    extra += f" --instream {instream}" if instream is not None else ""
    return f"python3 scripts/generate_watershed.py {g['seed']} DIR --years {g['years']}{extra}"


# the generator's options of a smaller form, as a fixed-set line names them after "reduced
# as:" (the shrinking of a failing seed prints them): its key and how a value is read
REDUCTION_OPTIONS = {"--without": ("without", str), "--drop-subbasins": ("drop_subbasins", int),
                     "--drop-hrus": ("drop_hrus", int), "--plain": ("plain", str), "--instream": ("instream", int)}


def reduction_of(text, where):
    """The smaller form {key: value} of the generator's options `text`; a line naming an
    option the generator lacks, or a value it cannot read, is refused (`where` names it)."""
    gw, out = generator(), {}
    t = text.split()
    known = {"without": gw.FEATURES + gw.REDUCTIONS, "plain": gw.PLAIN}
    if not t or len(t) % 2:
        raise SystemExit(f"{where}: reduced as: expects options and their values, found {text.strip()!r}")
    for opt, value in zip(t[::2], t[1::2]):
        if opt not in REDUCTION_OPTIONS or REDUCTION_OPTIONS[opt][0] in out:
            raise SystemExit(f"{where}: reduced as: {opt} is not an option of a smaller form, or is named twice "
                             f"({', '.join(REDUCTION_OPTIONS)})")
        key, kind = REDUCTION_OPTIONS[opt]
        try:
            vals = [kind(v) for v in value.split(",")]
        except ValueError:
            raise SystemExit(f"{where}: reduced as: {opt} {value}: not a list of {kind.__name__} values") from None
        bad = [v for v in vals if key in known and v not in known[key]]
        if bad or (key == "instream" and (len(vals) != 1 or vals[0] not in (0, 1, 2))):
            raise SystemExit(f"{where}: reduced as: {opt} {value}: not a value it takes")
        out[key] = vals[0] if key == "instream" else sorted(vals)
    return out


def seed_line(l, where):
    """(seed, years, twins, reduction, note) of a fixed-set line `SEED YEARS [with its twins'
    laws: TWIN,...] [reduced as: OPTIONS] [expected to fail until mended: WHY]`: the twins
    whose own laws 1-6 are checked, the smaller form of the watershed that is run (the
    generator's options, {} for the watershed as drawn) and the note of a seed that shows a
    model fault not mended yet; None for a line that holds no seed."""
    t = l.split(None, 2)
    if len(t) < 2 or not (t[0].isdigit() and t[1].isdigit()):
        return None
    rest = t[2].strip() if len(t) > 2 else ""
    twins = set()
    m = re.match(r"with its twins' laws: (\S+)\s*", rest)
    if m:
        twins, rest = set(m.group(1).split(",")), rest[m.end():]
    reduction = {}
    if rest.startswith("reduced as:"):
        m = re.match(r"reduced as:(.*?)(?=expected to fail until mended:|$)", rest)
        reduction, rest = reduction_of(m.group(1), where), rest[m.end():].strip()
    mark = "expected to fail until mended:"
    note = rest[len(mark):].strip() if rest.startswith(mark) else ""
    return int(t[0]), int(t[1]), twins, reduction, note


def fixed_set():
    """The fixed set's seeds in its file's order: [(seed, years, twins, reduction, note)] of
    seed_line (# begins a comment line)."""
    out = []
    if os.path.exists(SEEDS):
        with open(SEEDS) as f:
            for n, l in enumerate(f, 1):
                s = seed_line(l, f"{os.path.basename(SEEDS)} line {n}")
                if s:
                    out.append(s)
    return out


def add_generated(seed, years, work, twin_laws=None, reduction=None):
    """Adds the configurations of a generated watershed and its twins to CONFIGS; returns
    their names, the watershed's first. `twin_laws`: the twins whose own laws 1-6 are
    checked (None: every twin, as a campaign on new seeds checks them); the others are run
    for their comparisons alone. `reduction`: the smaller form run in place of the
    watershed as drawn (seed_line), its twins the smaller form's own."""
    name = f"seed-{seed}"
    g = {"seed": seed, "years": years}
    if reduction:
        g["reduction"] = dict(reduction)
    desc = write_generated(g, None)
    g["years"] = desc["years"]
    # a twin named in the fixed set's line that the watershed does not have (a misspelt
    # name, or a feature its draw lacks) would leave the fault it holds unchecked
    unknown = sorted(set(twin_laws or ()) - {t for t in desc["twins"] if t in TWINS_RUN})
    if unknown:
        raise SystemExit(f"{os.path.basename(SEEDS)}: seed {seed}: with its twins' laws: names "
                         f"{', '.join(unknown)}, not a twin it has (it has: "
                         f"{', '.join(t for t in sorted(desc['twins']) if t in TWINS_RUN) or 'none'})")
    names, pairs = [name], []
    for twin, args in desc["twins"].items():
        if twin not in TWINS_RUN:
            continue
        tname = f"{name}-{twin}"
        CONFIGS[tname] = cfg(None, weather={}, years=False,
                             generated=dict(g, without=args.get("without", ()), instream=args.get("instream")))
        CONFIGS[tname]["own_laws"] = twin_laws is None or twin in twin_laws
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


def prepare(name, years, dst):
    """A fresh copy of the configuration's inputs in dst; returns its command list and
    whether its channels route in steps."""
    c = CONFIGS[name]
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    os.makedirs(dst)
    if c["generated"]:
        generated_copy(c["generated"], dst)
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


# --- allowances ---------------------------------------------------------------------------
# Where a law does not hold for a reason the model's processes give, the configuration's
# allowance says which records it leaves out and why.
ALLOWANCES = {
    # a landscape routing unit's run-on enters the next unit's soil and lateral flow: the
    # watershed's lateral flow and water yield count it where it reaches a channel, the
    # HRU records where it leaves the land
    "landscape": {"std_fields": ("LATQ", "WATER YIELD"), "land_over_run": True},
    # the urban units at the step option hand on their runoff and solids in place of what
    # their HRUs yield, and output.sub shows what they hand on
    "urban-practices": {"hru_sub_fields": URBAN_UNIT_FIELDS},
    # a single HRU whose soil is given phosphorus by its fertiliser, manure and septic
    # effluent alone (no irrigation, pothole, pond or landscape routing): its books close
    "septic-failure": {"soil_p_books": True},
    "septic-failure-steps": {"soil_p_books": True},
}

# output.std counts the water routed across the landscape once, where it reaches a channel,
# each HRU's record where it leaves the HRU: with the landscape's lateral flow and water
# yield, its groundwater flow, where the routed water recharges the next unit's aquifer
LANDSCAPE_STD_FIELDS = ("LATQ", "GWQ", "WATER YIELD")
