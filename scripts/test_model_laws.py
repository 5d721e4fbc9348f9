#!/usr/bin/env python3
"""Shows that the laws of scripts/model_laws.py fail on planted records and hold on sound
ones, each failure naming the store, day (and step), constituent and both figures.

    test_model_laws.py [--breaks]

--breaks then plants each break of BREAKS, one at a time, in a copy of the check's package
(scripts/laws) and runs the cases on it: each break must make a case fail.

Each case builds a few days of save records of a store and its inflow, or a year of an
HRU's and a subbasin's records, by hand, plants a fault (a load in no water, a release
above what entered, oxygen above saturation, more leaving than entered, a reach creating
or losing nitrate or a metal, a lake releasing more oxygen demand than its pool, a
subbasin record or store apart from its HRUs or record, an add store above its inflows,
a record or save a day short, steps that part from their day, a soil balance or
output.std's year that misses, a unit removing a dissolved load faster than the water,
an HRU's runoff or lateral flow without loads, a day's sediment yield no basin has, a
count above its table, a run that fails), and runs the law on them. Exits 1
when any case goes otherwise.
"""
import importlib.util
import itertools
import math
import os
import pickle
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model_laws as m  # noqa: E402

ROUTE = ("route", 3, [9], ("", ""))
ROOT_NONE = os.path.join(tempfile.gettempdir(), "model-laws-no-such-directory")
ADD = ("add", 0, [4, 5], ("", ""))
BROKEN = itertools.count(1)  # the broken copies of the check, each its own package


def reach_books(own, feed, rch, option, *more):
    """The lines law 2 reports of reach 10 (route 3) over the day records `own`, its feed's
    and output.rch's `rch` at in-stream option `option`, with a scratch directory of its own
    (`more`: law2_reach's arguments after its first ones)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, option, (1.6, 0.3), d, {}, *more)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def record(water, **loads):
    q = [0.0] * 18
    q[m.W] = water
    for k, v in loads.items():
        q[getattr(m, k)] = v
    return q


def rows(*qs, temp=15.0, steps=False):
    """Save rows of consecutive days of 2001 (or steps of day 1)."""
    return [(2001, 1 if steps else k + 1, k if steps else None, q, temp) for k, q in enumerate(qs)]


def step_days_rows(*days, temp=15.0):
    """Save rows of the steps of consecutive days of 2001: each day [(water, metal 1)] of
    its steps."""
    return [(2001, n + 1, k, record(w, M1=x), temp) for n, day in enumerate(days) for k, (w, x) in enumerate(day)]


def run(fn):
    rep = m.Report("case")
    fn(rep)
    return rep.lines()


CLEAN = record(1000.0, NO3=1.0, ORGN=0.5, CBOD=2.0, DOX=8.0)
CASES = [
    # (name, law, check, text the report must hold, or "" for none)
    ("a load in water", 1, lambda r: m.law1_and_4(r, 10, ROUTE, rows(CLEAN)), ""),
    ("nitrate in no water", 1, lambda r: m.law1_and_4(r, 10, ROUTE, rows(CLEAN, record(0.0, NO3=0.2))),
     "law 1: store 10 (route 3): nitrate: year 2001 day 2: 0.2 in 0 m3 of water"),
    ("a metal in no water in a step", 1,
     lambda r: m.law1_and_4(r, 11, ROUTE, rows(CLEAN, record(0.0, M3=0.48), steps=True)),
     "metal 3: year 2001 day 1 step 1: 0.48 in 0 m3"),
    ("bacteria per m3 of no water", 1,
     lambda r: m.law1_and_4(r, 10, ROUTE, rows(record(0.0, BACTP=120.0))), ""),
    ("oxygen at saturation", 4, lambda r: m.law1_and_4(r, 10, ROUTE, rows(record(1000.0, DOX=m.sat(15.0))))
     , ""),
    ("oxygen above 1.01 x saturation", 4,
     lambda r: m.law1_and_4(r, 10, ROUTE, rows(record(1000.0, DOX=1.03 * m.sat(15.0)))),
     "law 4: store 10 (route 3): oxygen: year 2001 day 1:"),
    ("an add releasing what entered", 3,
     lambda r: m.law3_concentrations(r, 6, ADD, rows(record(2000.0, NO3=2.0)),
                                     [rows(CLEAN), rows(CLEAN)], {}, 1), ""),
    ("an add releasing nitrate above what entered", 3,
     lambda r: m.law3_concentrations(r, 6, ADD, rows(record(2000.0, NO3=2.4)),
                                     [rows(CLEAN), rows(CLEAN)], {}, 1),
     "law 3: store 6 (add): nitrate: year 2001 day 1: releases 1.2 mg/L, the highest entered 1 mg/L"),
    # a dry subbasin's record holds its loads' floors in nearly no water: no concentration
    # to read, but its nitrate enters the add all the same (the old law read none)
    ("an add releasing the nitrate of an inflow of nearly no water", 3,
     lambda r: m.law3_concentrations(r, 6, ADD, rows(record(1000.0, NO3=0.001)),
                                     [rows(record(1000.0)), rows(record(0.0005, NO3=0.001))], {}, 1), ""),
    ("an add in steps releasing the nitrate of an inflow of nearly no water in each", 3,
     lambda r: m.law3_concentrations(r, 6, ADD, rows(record(1000.0, NO3=0.001), record(1000.0, NO3=0.001), steps=True),
                                     [rows(record(1000.0), record(1000.0), steps=True),
                                      rows(record(0.0005, NO3=0.001), record(0.0005, NO3=0.001), steps=True)], {}, 1),
     ""),
    ("an add releasing 10 % more nitrate than an inflow of nearly no water brought", 3,
     lambda r: m.law3_concentrations(r, 6, ADD, rows(record(1000.0, NO3=0.0011)),
                                     [rows(record(1000.0)), rows(record(0.0005, NO3=0.001))], {}, 1),
     "law 3: store 6 (add): nitrate: year 2001 day 1: releases 0.0011 mg/L, the highest entered 0.001 mg/L"),
    ("a reach releasing its own nitrate (a product of its N cycle)", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, NO3=5.0)), [rows(CLEAN)], {}, 1), ""),
    ("a reach releasing metal above what entered", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, M1=5.0)),
                                     [rows(record(1000.0, M1=1.0))], {}, 1),
     "metal 1: year 2001 day 1: releases 5 mg/L, the highest entered 1 mg/L"),
    # a reach's metals leave with every water but the evaporated: 400 of 1200 m3 evaporated
    # on day 2 concentrate the 1 mg/L it held and received to 1.5 mg/L in the 800 m3 let out
    ("a reach's metals concentrated by its evaporation", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, M1=1.0), record(800.0, M1=1.2)),
                                     [rows(record(1000.0, M1=1.0), record(1000.0, M1=1.0))], {}, 0,
                                     {(2001, 1): (0.0, 1000.0), (2001, 2): (400.0, 800.0)}), ""),
    ("a reach's metals above what its evaporation concentrated", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, M1=1.0), record(800.0, M1=1.2)),
                                     [rows(record(1000.0, M1=1.0), record(1000.0, M1=1.0))], {}, 0,
                                     {(2001, 1): (0.0, 1000.0), (2001, 2): (40.0, 800.0)}),
     "metal 1: year 2001 day 2: releases 1.5 mg/L, the highest entered 1.05 mg/L (with what its evaporation"),
    # routed in steps, a reach's pool of 200 m3 at 1 mg/L evaporates 150 m3 before its
    # first step of day 2 lets out 10 m3 at 4 mg/L; then 1000 m3 at 1 mg/L join what is
    # left, and the day's second step lets out 990 m3 of the mix (1.115 mg/L): the day's
    # 1000 m3 hold at most what its pool and inflow had at 1 mg/L and the 150 m3 evaporated
    # (a second step of 1.202 mg/L is within its own bound, the day's 1.23 mg/L is not)
    *[("a reach's metals concentrated in a small step by its evaporation" + (", the day above" if text else ""), 3,
       lambda r, second=second: m.law3_concentrations(r, 10, ROUTE, step_days_rows([(500.0, 0.5), (500.0, 0.5)],
                                                                  [(10.0, 0.04), (990.0, second)]),
                                     [step_days_rows([(600.0, 0.6), (600.0, 0.6)], [(0.0, 0.0), (1000.0, 1.0)])],
                                     {}, 0, {(2001, 1): (0.0, 1000.0), (2001, 2): (150.0, 1000.0)}),
     text) for second, text in ((1.104, ""), (1.19, "metal 1: year 2001 day 2: releases 1.23 mg/L, the highest "
                                                  "entered 1.15 mg/L (with what its evaporation"))],
    # a detention pond at the reach's outlet flushes the organic N its dried bed kept with
    # its sediment: not bound by what entered, its nitrate still is
    ("a reach's detention pond flushing the organic N its bed kept", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(100.0, ORGN=18.0, NO3=0.1)),
                                     [rows(record(1000.0, ORGN=0.8, NO3=1.0))], {}, 0, None,
                                     (m.ORGN, m.ORGP, m.CBOD)), ""),
    ("a reach's detention pond releasing nitrate above what entered", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(100.0, ORGN=18.0, NO3=0.2)),
                                     [rows(record(1000.0, ORGN=0.8, NO3=1.0))], {}, 0, None,
                                     (m.ORGN, m.ORGP, m.CBOD)),
     "nitrate: year 2001 day 1: releases 2 mg/L, the highest entered 1 mg/L"),
    # a lake splits its water's pesticide by its own sediment: what entered half sorbed
    # leaves dissolved, without sediment to hold it (seed 9640 reservoir 1)
    ("a lake releasing as dissolved the pesticide that entered sorbed", 3,
     lambda r: m.law3_concentrations(r, 11, LAKE, rows(record(1000.0, SOLPST=100.0)),
                                     [rows(record(1000.0, SOLPST=50.0, SORPST=50.0))], {}, 0), ""),
    ("a lake releasing more pesticide than entered in either form", 3,
     lambda r: m.law3_concentrations(r, 11, LAKE, rows(record(1000.0, SOLPST=100.0, SORPST=20.0)),
                                     [rows(record(1000.0, SOLPST=50.0, SORPST=50.0))], {}, 0),
     "law 3: store 11 (reservoir 1): pesticide: year 2001 day 1: releases 0.00012 mg/L, the highest entered 0.0001 mg/L"),
    # a lake's evaporation and seepage leave its nitrate: 200 m3 of the 1000 that stayed
    # and left on day 2 concentrate it by 1.2, and the bound holds the next day; a day its
    # release empties it lets the bound go (seed 9688 reservoir 1)
    ("a lake's nitrate concentrated by its evaporation and seepage", 3,
     lambda r: m.law3_concentrations(r, 11, LAKE, rows(*[record(1000.0, NO3=x) for x in (1.0, 1.19, 1.19, 1.0)]),
                                     [rows(*[record(1000.0, NO3=1.0)] * 4)], {}, 0, lake={
                                         (2001, 1): (0.0, 1000.0, False, None), (2001, 2): (200.0, 1000.0, False, None),
                                         (2001, 3): (100.0, 1000.0, True, None), (2001, 4): (0.0, 1000.0, False, None)}), ""),
    ("a lake's nitrate above what its evaporation concentrated", 3,
     lambda r: m.law3_concentrations(r, 11, LAKE, rows(*[record(1000.0, NO3=x) for x in (1.0, 1.19, 1.19, 1.19)]),
                                     [rows(*[record(1000.0, NO3=1.0)] * 4)], {}, 0, lake={
                                         (2001, 1): (0.0, 1000.0, False, None), (2001, 2): (200.0, 1000.0, False, None),
                                         (2001, 3): (100.0, 1000.0, True, None), (2001, 4): (0.0, 1000.0, False, None)}),
     "law 3: store 11 (reservoir 1): nitrate: year 2001 day 4: releases 1.19 mg/L, the highest entered 1 mg/L"),
    # without irrigation its water held mixes with the day's inflow: 1.2 mg/L in half the
    # day's water, 1 mg/L in the other half, 1.1 mg/L
    ("a lake's concentrated nitrate diluted by its inflow", 3,
     lambda r: m.law3_concentrations(r, 11, LAKE, rows(*[record(1000.0, NO3=x) for x in (1.0, 1.19, 1.19)]),
                                     [rows(*[record(1000.0, NO3=1.0)] * 3)], {}, 0, lake={
                                         (2001, 1): (0.0, 1000.0, False, None), (2001, 2): (200.0, 1000.0, False, None),
                                         (2001, 3): (0.0, 1000.0, False, 0.5)}),
     "law 3: store 11 (reservoir 1): nitrate: year 2001 day 3: releases 1.19 mg/L, the highest entered 1.1 mg/L"),
    ("a reach releasing bacteria above what entered", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, BACTP=500.0)),
                                     [rows(record(1000.0, BACTP=100.0))], {}, 1),
     "persistent bacteria: year 2001 day 1: releases 500 per m3, the highest entered 100 per m3"),
    ("a reach creating bacteria", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(record(1000.0, BACTLP=300.0))),
                              [m.days_of(rows(record(1000.0, BACTLP=200.0)))], {}, {}, {}, 1, (1.6, 0.3)),
     "law 2: store 10 (route 3): less persistent bacteria: year 2001 day 1: 300000 has left by the day"),
    ("a reach releasing less than entered", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(CLEAN, CLEAN)),
                              [m.days_of(rows(CLEAN, CLEAN))], {}, {}, {}, 1, (1.6, 0.3)), ""),
    ("a reach creating CBOD", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(CLEAN, record(1000.0, CBOD=3.0))),
                              [m.days_of(rows(CLEAN, CLEAN))], {}, {}, {}, 1, (1.6, 0.3)),
     "law 2: store 10 (route 3): CBOD: year 2001 day 2: 5 has left by the day, 4 entered"),
    # at in-stream option 2: a reach that let out water without oxygen demand holds none
    ("a reach at option 2 letting out what is left of its oxygen demand, none entering", 2,
     lambda r: m.law2_reach_clean_cbod(r, 10, ROUTE, m.days_of(rows(CLEAN, record(1000.0, CBOD=0.5),
                                                                    record(1000.0, CBOD=0.1))),
                                       [m.days_of(rows(CLEAN, record(1000.0), record(1000.0)))]), ""),
    ("a reach at option 2 letting out clean water clean", 2,
     lambda r: m.law2_reach_clean_cbod(r, 10, ROUTE, m.days_of(rows(record(1000.0), record(1000.0),
                                                                    record(1000.0, CBOD=2.0))),
                                       [m.days_of(rows(record(1000.0), record(1000.0), CLEAN))]), ""),
    ("a reach at option 2 giving clean water the 1e-5 mg/L of its demand's floor", 2,
     lambda r: m.law2_reach_clean_cbod(r, 10, ROUTE, m.days_of(rows(record(1000.0), record(1000.0, CBOD=1e-8))),
                                       [m.days_of(rows(record(1000.0), record(1000.0)))]),
     "law 2: store 10 (route 3): CBOD of clean water: year 2001 day 2: 1e-08 kg left in 1000 m3, none entered and "
     "it held none (1 such days)"),
    ("a reach's bed release of ammonium", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(record(1000.0, NH3=0.01))),
                              [m.days_of(rows(record(1000.0)))], {}, {"total N": 0.02}, {}, 1, (1.6, 0.3)), ""),
    ("steps that hold the day", 5,
     lambda r: m.law5_steps(r, 10, ROUTE, m.days_of(rows(CLEAN)),
                            m.days_of(rows(record(400.0, NO3=0.4, ORGN=0.2, CBOD=0.8, DOX=3.2),
                                           record(600.0, NO3=0.6, ORGN=0.3, CBOD=1.2, DOX=4.8), steps=True))), ""),
    ("steps that part from their day", 5,
     lambda r: m.law5_steps(r, 10, ROUTE, m.days_of(rows(CLEAN)),
                            m.days_of(rows(record(400.0, NO3=0.4), record(600.0, NO3=0.5), steps=True))),
     "law 5: store 10 (route 3): nitrate: over the run: 1 in the daily record, 0.9 in its steps"),
]


def unit_case(nitrate_with=0.9, water_with=900.0, orgn_with=1.8, rounding=0.001, irrigate=False, routed=False,
              irrigated="", rain=0.0, campaign=False, intake=None):
    """A subbasin with and without its urban units over one day. Its HRUs that drain to
    them yield 4 of its 10 mm of runoff, half its nitrate and 0.8 of its 1 t/ha of
    sediment with a fifth of its organic N; the units keep a quarter of their runoff (1 mm
    of the subbasin's) and half their sediment. `rounding`: what the draining HRUs'
    printed sediment may miss; `irrigate`: the units pump onto the subbasin's HRUs;
    `routed`: the subbasin's HRUs are routed across its landscape; `irrigated`: why its
    HRUs' irrigation draws on water its outflow reaches; `rain`: the rain on the units (mm
    over the subbasin); `campaign`: compared as a campaign compares them (campaign_case);
    `intake`: (the solids the units' records show them taking in, t/ha of the subbasin, and
    the draining HRUs' organic N of the days they took solids, in their shares of those
    days: what reached them)."""
    day = lambda w, n: [(2001, 1, record(w, NO3=n))]
    without = {"subs": {1: {"SURQmm": 10.0, "NSURQkg/ha": 1.0, "SOLPkg/ha": 0.1, "SYLDt/ha": 1.0,
                            "ORGNkg/ha": 2.0, "ORGPkg/ha": 0.2, "SEDPkg/ha": 0.1}},
               "days": {1: day(1000.0, 1.0)}}
    with_ = {"subs": {1: {"SURQmm": water_with / 100.0, "NSURQkg/ha": nitrate_with, "SOLPkg/ha": 0.09,
                          "SYLDt/ha": 0.6, "ORGNkg/ha": orgn_with, "ORGPkg/ha": 0.19, "SEDPkg/ha": 0.09}},
             "days": {1: day(water_with, nitrate_with)},
             "drain": {1: {"SURQmm": 4.0, "NSURQkg/ha": 0.5, "SOLPkg/ha": 0.05, "SYLDt/ha": 0.8, "ORGNkg/ha": 0.4,
                           "ORGPkg/ha": 0.02, "SEDPkg/ha": 0.02, "sediment rounding": rounding}},
             "units_irrigate": {1: irrigate}, "units_routed": {1: routed}, "units_irrigated": {1: irrigated},
             "units_rain": {1: rain}}
    if intake is not None:
        with_["drain"][1].update({"units solids": intake[0], "reaching ORGNkg/ha": intake[1],
                                  "reaching ORGPkg/ha": 0.2 * intake[1] / 0.4, "reaching SEDPkg/ha": 0.2 * intake[1] / 0.4})
    if campaign:
        return campaign_case(with_, without)
    return m.compare_units("case", with_, without, "subbasin", 1)


def campaign_case(with_, without):
    """run_all over a configuration and its twin (a subbasin with and without its urban
    units), their runs standing in for the program's with the figures `with_` and
    `without`: the lines of their comparison, made in a worker from the figures' files,
    once each process that gathers the reports holds no more than lines and counts of each
    run and the files are gone."""
    run = sys.modules[m.run_all.__module__]
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    was = run.run_config
    m.CONFIGS["case-with"] = m.cfg(None, pairs=[("case-without", "subbasin", 1)])
    m.CONFIGS["case-without"] = m.cfg(None)
    run.run_config = lambda name, program, years, work, keep=False: ([], {"k": 1}, with_ if name == "case-with" else without)
    try:
        results, compared = run.run_all(["case-with", "case-without"], "", 1, d, False, 2)
        held = [n for n, r in results.items() if r != ([], {"k": 1}, None)]
        if held or os.listdir(d) or set(compared) != {("case-with", 0)}:
            return [f"held: {held}, left: {os.listdir(d)}, compared: {sorted(compared)}"]
        return compared[("case-with", 0)]
    finally:
        run.run_config = was
        del m.CONFIGS["case-with"], m.CONFIGS["case-without"]
        shutil.rmtree(d, ignore_errors=True)


def units_rain_case():
    """units_rain of subbasin 1 (100 ha, 1 mm of rain a day for a year): two stages of a
    sedimentation-filtration unit of 5,000 m2 each and a retention-irrigation pond of
    5,000 m2; subbasin 2's unit is not its."""
    d = land_dir([{}] * 365, [{"PRECIPmm": 1.0}] * 365)
    try:
        for name, L in (("bmp-sedfil.out", ["Sed-Fil", "Subbasin #:    1", "SED-FIL #:    1",
                                            "   Surface area =    5000.0 m^2", "   Surface area =    5000.0 m^2",
                                            "Subbasin #:    2", "   Surface area =  100000.0 m^2",
                                            "SED-FIL Basins output", "   Surface area =  100000.0 m^2"]),
                        ("bmp-ri.out", ["RI", "Subbasin #:    1", "     RI #:    1",
                                        "   Surface area =    5000.0 m^2", "Retention-Irrigation output"])):
            with open(os.path.join(d, name), "w") as f:
                f.write("\n".join(L) + "\n")
        return ["%.3f mm" % m.units_rain(d, 1, 100.0)]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def unit_shares_case(cbod_with=0.2, other_wet=False, land_differs=False, still=True, surface=1.0, alone=False,
                     irrigate=False, irrigated=""):
    """A subbasin with and without its urban units on one day on which they take in solids
    and let none out (`still`): they take 0.8 of its 10 kg of organic N, its 2 kg of
    organic and mineral P of the particles and, with `cbod_with` kg of its 1 kg of oxygen
    demand left, the rest of the CBOD; `other_wet`: an HRU not draining to them yields;
    `land_differs`: an HRU yields otherwise than in the twin; `surface`: the least share
    of the draining HRU's water yield its surface runoff is (None: it prints no sediment
    or organic N); `alone`: every HRU of the subbasin drains to the units; `irrigate`: its
    retention-irrigation basins pump onto the subbasin's HRUs; `irrigated`: why its HRUs'
    irrigation draws on water its outflow reaches."""
    day = (2001, 1)
    without = {"days": {1: [(2001, 1, record(1000.0, ORGN=10.0, ORGP=2.0, CBOD=1.0))]},
               "units_land": {1: {day: ((0.5, 0.1, 0.2, 0.01, 0.01, 0.5, 0.1), frozenset({0}), {"0": 1.0})}}}
    with_ = {"days": {1: [(2001, 1, record(1000.0, ORGN=2.0, ORGP=0.4, CBOD=cbod_with))]},
             "stores": {1: SUB}, "units_still": {1: {day} if still else set()}, "drain_order": {1: {0}},
             "units_alone": {1: alone}, "units_irrigate": {1: irrigate}, "units_irrigated": {1: irrigated},
             "units_land": {1: {day: ((0.5, 0.1, 0.2 if not land_differs else 0.3, 0.01, 0.01, 0.5, 0.1),
                                      frozenset({0, 1} if other_wet else {0}),
                                      {"0": surface} if surface is not None else {})}}}
    rep = m.Report("case")
    m.law2_units_shares(rep, "subbasin 1, with against without the urban units", with_, without, 1)
    return rep.lines()


def sediment_carbon_case(cbod, sed_con=0.0, option=0):
    """Subbasin 1 of one HRU on a soil of 1.8 % organic carbon in its surface layer: its
    store carries `cbod` kg of oxygen demand on 1 t of sediment on its second day (none on
    its first, dry); `sed_con`: the HRU's yield's sediment cap (SED_CON), `option`:
    CARBON_OPTION."""
    d = tempfile.mkdtemp()
    try:
        write_hru_inputs(d, {33: sed_con})
        with open(os.path.join(d, "s1.sol"), "w") as f:
            f.write("\n".join(["soil"] * 11 + [" Organic carbon (%% mass)   %12.2f%12.2f" % (1.8, 0.9)]) + "\n")
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("basin\n%16d    | CARBON_OPTION : soil carbon model\n" % option)
        days = {1: [(2001, 1, record(0.0)), (2001, 2, record(1000.0, SED=1.0, CBOD=cbod))]}
        rep = m.Report("case")
        m.law3_sediment_carbon(rep, d, {1: SUB}, days, set())
        return rep.lines()
    finally:
        shutil.rmtree(d, ignore_errors=True)


def units_records_case():
    """units_still_days of subbasins 1 and 2 from a day of bmp-sedfil.out and bmp-ri.out, and
    units_land_days from output.hru: day 1 its two units take in solids, the pond of the
    first handing its orifice outflow to its filter, and let none out; day 2 the first
    lets solids out through its filter; day 3 the second, not yet working, passes its
    share; day 4 the retention-irrigation pond's bypass lets solids out."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        f12 = lambda *v: "".join("%12.3f" % x for x in v)
        sf = ["heading"] + ["%6d%6d%6d%6d%6d" % (2001, day, 1, 1, u) + f12(*v) for day, u, v in (
            (1, 1, (10, 2, 0, 5.0, 0.5, 0, 2, 0, 0, 0.5, 0, 0)), (1, 2, (0, 0, 0, 0, 0, 0, 4, 0, 0, 1.0, 0, 0)),
            (2, 1, (10, 2, 0, 5.0, 0.5, 0, 2, 1, 0, 0.5, 0.1, 0)), (3, 2, (0, 0, 0, 0, 0, 0, 4, 0, 4, 1.0, 0, 1.0)),
            (4, 1, (10, 2, 0, 5.0, 0.5, 0, 2, 0, 0, 0.5, 0, 0)))]
        # subbasin 2's unit, read in the same pass: day 2 it takes in solids and lets none out
        sf.append("%6d%6d%6d%6d%6d" % (2001, 2, 1, 2, 1) + f12(10, 2, 0, 5.0, 0.5, 0, 2, 0, 0, 0.5, 0, 0))
        ri = ["heading"] + ["%6d%6d%6d%6d%6d" % (2001, day, 1, 1, 1) + f12(*v) for day, v in (
            (1, (5, 0, 0, 1.0, 0, 0)), (4, (5, 1, 0, 1.0, 0.2, 0)))]
        for name, L in (("bmp-sedfil.out", sf), ("bmp-ri.out", ri)):
            with open(os.path.join(d, name), "w") as f:
                f.write("\n".join(L) + "\n")
        write_hru_records(d, [(1, {"SYLDt/ha": 0.1, "SURQ_CNTmm": 1.0, "WYLDmm": 2.0}), (2, {})])
        still = {sub: sorted(v) for sub, v in m.units_still_days(d, [1, 2]).items()}
        land = m.units_land_days(d, {1})[1]
        return [f"{still}; yielding {sorted(land[(2001, 1)][1])} {sorted(land[(2001, 2)][1])}; "
                f"{len(land[(2001, 1)][0])} values; surface {sorted(land[(2001, 1)][2])}"]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def units_land_draining_case(one_pass=True):
    """The land urban units take from (units_land_days) and what drains to them
    (draining_sums, with half the first day's yield taken in and 10 kg of solids) of HRU 1
    of subbasin 1, urban and draining to them, over two days of output.hru: read in one
    pass (units_land_and_draining) or each on its own."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_hru_records(d, [(1, {"SYLDt/ha": 0.1, "SURQ_CNTmm": 1.0, "WYLDmm": 2.0, "ORGNkg/ha": 0.02}),
                              (2, {"SURQ_CNTmm": 0.5, "WYLDmm": 1.0})])
        write_hru_inputs(d, {}, urban=(2, 1, 0.5))
        intake = {1: ({(2001, 1): 0.5}, 0.01)}
        land, drain = (m.units_land_and_draining(d, {1}, [1], intake) if one_pass else
                       (m.units_land_days(d, {1}), m.draining_sums(d, [1], intake)))
        return [repr(({k: (list(v[0]), sorted(v[1]), v[2]) for k, v in sorted(land[1].items())},
                      {k: round(v, 6) for k, v in sorted(drain[1].items()) if v}))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def units_intake_case(books=False):
    """units_intake of subbasin 1 from its unit files and the units' step records: a
    sedimentation pond of 0.3 of the urban runoff and a sand filter of 0.2 that starts
    working in February 2001 (SF_IY, SF_IM), and a retention-irrigation pond of 0.25. Day 1
    the pond takes in 5 kg of solids, the filter, not yet working, passes 4 kg and the
    retention pond takes in 2 kg; day 40 the filter takes in 4 kg; day 41 the pond takes in
    none and lets out what it held, which its filter takes in. The records of the warm-up
    year 2000 before them (the pond taking in 5 kg on its first day) are not the printed
    days'. `books`: read with the still days of subbasins 1 and 2 in one pass
    (units_step_books), subbasin 2's unit, of no unit files, taking in 5 kg on day 2 and
    letting none out, on lines between subbasin 1's."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_hru_inputs(d, {})
        write_cio(d, 2000, 2)
        with open(os.path.join(d, "file.cio")) as f:
            cio = f.read().split("\n")
        cio[59] = "%16d    | warm-up years" % 1
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(cio))
        with open(os.path.join(d, "sub1.sub")) as f:
            L = f.read().split("\n")
        L[30] = "sub1.pnd     | pond and wetland file"
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(L))
        with open(os.path.join(d, "sub1.pnd"), "w") as f:
            f.write("\n".join(["title", "Pond"] + ["0.0 | value"] * 25 + ["Wetland"] + ["0.0 | value"] * 21
                              + ["heading", " " * 13, "heading", " " * 13, "heading", "units1.ri    | retention",
                                 "heading", "units1.sf    | sedimentation-filtration units"]) + "\n")
        with open(os.path.join(d, "units1.sf"), "w") as f:
            f.write("\n".join(["units", "    2       | NUM_SF", "Units", " 0.3 0.2   | SF_FR", " 3 2   | SF_TYP",
                               " 0 0   | SF_DIM", " 0 0   | SF_PTP", " 0 2   | SF_IM", " 0 2001   | SF_IY"]) + "\n")
        with open(os.path.join(d, "units1.ri"), "w") as f:
            f.write("\n".join(["basins", "    1       | NUM_RI", "          ", "Basins", " 0.25   | RI_FR",
                               " 0   | RI_DIM", " 0   | RI_IM", " 0   | RI_IY"]) + "\n")
        f12 = lambda *v: "".join("%12.3f" % x for x in v)
        sf = ["heading"] + ["%6d%6d%6d%6d%6d" % (year, day, 1, 1, u) + f12(*v) for year, day, u, v in (
            (2000, 1, 1, (10, 2, 0, 5.0, 0.5, 0, 0, 0, 0, 0, 0, 0)),
            (2001, 1, 1, (10, 2, 0, 5.0, 0.5, 0, 0, 0, 0, 0, 0, 0)), (2001, 1, 2, (0, 0, 0, 0, 0, 0, 4, 0, 4, 4.0, 0, 4.0)),
            (2001, 40, 2, (0, 0, 0, 0, 0, 0, 4, 1, 0, 4.0, 0.1, 0)),
            (2001, 41, 1, (0, 3, 0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0)))]
        if books:
            sf.insert(4, "%6d%6d%6d%6d%6d" % (2001, 2, 1, 2, 1) + f12(10, 2, 0, 5.0, 0.5, 0, 0, 0, 0, 0.5, 0, 0))
        ri = ["heading", "%6d%6d%6d%6d%6d" % (2001, 1, 1, 1, 1) + f12(5, 0, 0, 2.0, 0, 0)]
        for name, L in (("bmp-sedfil.out", sf), ("bmp-ri.out", ri)):
            with open(os.path.join(d, name), "w") as f:
                f.write("\n".join(L) + "\n")
        intake, still = m.units_step_books(d, [1, 2]) if books else (m.units_intake(d, [1]), None)
        days, solids = intake[1]
        return [f"{ {k: round(v, 3) for k, v in sorted(days.items())} } {solids:.4f} t"
                + (f"; of {sorted(intake)}; still {({k: sorted(v) for k, v in still.items()})}" if books else "")]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def compact_records_case():
    """The compact tables the readers keep a run's days in read as the dicts they stand
    for, kept whole through the file a comparison's figures wait in: an HRU's days (a day
    set again takes its new values, a value None stays None) and a reach's days of
    output.rch with output.sed's columns joined to those output.sed prints."""
    t = m.DayTable(3)
    for key, v in (((2001, 365), [0.5, None, 2.0]), ((2002, 1), [1.0, 2.0, 3.0]), ((2002, 1), [4.0, 5.0, -0.0])):
        t.set(key, v)
    t = pickle.loads(pickle.dumps(t, pickle.HIGHEST_PROTOCOL))
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        with open(os.path.join(d, "rch.dat"), "w") as f:
            f.write("".join("%12s%16d%8d\n" % (h, 38 + 12 * k, 12) for k, h in enumerate(("FLOW_OUTcms", "EVAPcms"))))
        with open(os.path.join(d, "output.rch"), "w") as f:
            f.write("".join("REACH %4d %8d %5d %11.4E" % (1, 1, k, 1.0) + "%12.4E%12.4E\n" % (k, 0.5) for k in (1, 2)))
        with open(os.path.join(d, "output.sed"), "w") as f:
            f.write("REACH %4d %8d %5d %11.4E" % (1, 1, 1, 1.0) + "%12.4E" * 18 % tuple(range(18)) + "\n")
        rch = pickle.loads(pickle.dumps(m.reach_days(d), pickle.HIGHEST_PROTOCOL))[1]
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [f"{dict(t)} {(2001, 364) in t} {len(t)}; {[(len(v), v['FLOW_OUTcms'], v.get('CH_BNKtons')) for v in rch]}"]


def pond_case(nitrate_with, lateral_no3_with=0.08, land_differs="", sediment_with=1.0, gw=(0.0, 0.0, 0.0, 0.0),
              lateral_with=8.0, books=(), held=None, seeping=False):
    """A subbasin's store with and without its HRUs' ponds over one day; they keep a fifth
    of its lateral flow; `land_differs`: why the land above them is not the twin's; `gw`:
    its groundwater flow (mm) and nitrate (kg/ha) with them and without them; `books`:
    their own sediment books (hru_pond_sediment's days), `held`: what they held at the
    start; `seeping`: whether they seep into the aquifer."""
    day = lambda n, sed=1.0: [(2001, 1, record(1000.0, NO3=n, SED=sed))]
    return m.compare_units("case", {"subs": {1: {"LAT Q(mm)": lateral_with, "LATNO3kg/h": lateral_no3_with,
                                                 "GW_Qmm": gw[0], "GWNO3kg/ha": gw[1]}},
                                    "days": {1: day(nitrate_with, sediment_with)}, "land_differs": {1: land_differs},
                                    "pond_books": {1: list(books)}, "held": {1: held or {}}, "seeping": {1: seeping}},
                           {"subs": {1: {"LAT Q(mm)": 10.0, "LATNO3kg/h": 0.1, "GW_Qmm": gw[2], "GWNO3kg/ha": gw[3]}},
                            "days": {1: day(1.0)}}, "ponds", 1)


def pond_seepage_case(nitrate_with, phosphorus_with=0.1, seeping=True, gw_with=10.1, lateral=(0.08, 0.1), warm=False,
                      bacteria=(0.0, 0.0)):
    """A subbasin's store with and without its HRUs' ponds over one day, the ponds seeping
    (`seeping`) into an aquifer whose flow is 10 mm without them and `gw_with` with them,
    its nitrate 0.5 kg (the store's 1 kg, the ponds' runoff otherwise the twin's) without
    them and 0.5 + what `nitrate_with` adds with them; total P 0.1 kg without them, a mm
    of the aquifer's flow carrying 0.01 kg (0.1 mg/L over 10 ha); the
    lateral flow's nitrate over the run (kg/ha) with and without them (`lateral`), of 8 and
    10 mm; `warm`: a warm-up day before, which output.sub does not print, its groundwater
    flushing 0.05 kg more nitrate with them; `bacteria` (held, released): the less
    persistent bacteria of a warm-up storm, let out that day without them, held by them
    and `released` on the printed day."""
    def day(n, p, ponds=False):
        b = bacteria[0] if not ponds else 0.0
        return ([(2000, 366, record(1000.0, NO3=n + 0.05 * (n != 1.0 or p != 0.1), MINP=0.1, BACTLP=b))]
                if warm else []) + [(2001, 1, record(1000.0, NO3=n, MINP=p, BACTLP=bacteria[1] if ponds else 0.0))]
    subs = lambda q, n: {1: {"LAT Q(mm)": 8.0 if q else 10.0, "LATNO3kg/h": n, "GW_Qmm": 0.0, "GWNO3kg/ha": 0.0}}
    return m.compare_units("case", {"subs": subs(True, lateral[0]), "days": {1: day(nitrate_with, phosphorus_with, True)},
                                    "land_differs": {1: ""}, "held": {1: {}}, "seeping": {1: seeping},
                                    "sub_gw": {1: {(2001, 1): (0.5 + nitrate_with - 1.0, gw_with)}}, "gw_p": {1: 0.01}},
                           {"subs": subs(False, lateral[1]), "days": {1: day(1.0, 0.1)},
                            "sub_gw": {1: {(2001, 1): (0.5, 10.0)}}}, "ponds", 1)


def pond_seepage_lead_case(p_with=(0.4, 0.4, 0.15), gw_with=(0.3, 0.3, 0.05), per_mm=1.0):
    """A subbasin of 1000 ha with and without its seeping HRU ponds over three days, its
    aquifer's flow carrying 0.1 mg/L of soluble P (`per_mm`: 1 kg a mm): without them 0,
    0.3 and 0.3 mm; with them (`gw_with`) the seepage lifts the aquifer above its
    threshold of return flow a day before the twin's, whose flow then overtakes it (seed
    12079 subbasin 4); the land gives 0.1 kg of P a day besides, so that without them the
    store lets out 0.1, 0.4 and 0.4 kg, with them `p_with`."""
    day = lambda ps: [(2001, k + 1, record(1000.0, MINP=x)) for k, x in enumerate(ps)]
    gw = lambda qs: {1: {(2001, k + 1): (0.0, q) for k, q in enumerate(qs)}}
    subs = {1: {"LAT Q(mm)": 10.0, "LATNO3kg/h": 0.0, "GW_Qmm": 0.0, "GWNO3kg/ha": 0.0}}
    return m.compare_units("case", {"subs": subs, "days": {1: day(p_with)}, "land_differs": {1: ""}, "held": {1: {}},
                                    "seeping": {1: True}, "sub_gw": gw(gw_with), "gw_p": {1: per_mm}},
                           {"subs": subs, "days": {1: day((0.1, 0.4, 0.4))}, "sub_gw": gw((0.0, 0.3, 0.3))}, "ponds", 1)


def aquifer_p_case(minp=(0.079, 0.079), orgp=0.5):
    """groundwater_p_per_mm of subbasin 1 of 1000 ha, its two HRUs on the groundwater
    files of soluble P `minp` (mg/L: one file where they are the same), its organic P of
    lateral and groundwater flow `orgp` (mg/L)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
        files = ["sub1.gw", "sub1.gw" if minp[0] == minp[1] else "sub1b.gw"]
        L = ["subbasin 1"] * 52 + ["               2    | HRUTOT"] + ["  heading"] * 8
        L += ["%-13s%-13s%-13s%-13s%-13s" % ("h%d.hru" % (k + 1), "h%d.mgt" % (k + 1), "s1.sol", "h1.chm", g)
              for k, g in enumerate(files)]
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(L) + "\n")
        for g, x in zip(files, minp):
            values = {13: x, 16: orgp, 15: 0.7}
            with open(os.path.join(d, g), "w") as f:
                f.write("\n".join(["Aquifers"] + ["%16.6f    | record %d" % (values.get(n, 1.0), n)
                                                   for n in range(2, 18)]) + "\n")
        x = m.groundwater_p_per_mm(d, 1, 1000.0)
        return ["None" if x is None else "%.6g kg a mm" % x]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def pond_warmup_held_case(released, held=0.5):
    """A subbasin's store with and without its seeping HRU ponds over a warm-up day and two
    printed days, 1 kg of nitrate a day without them: on the warm-up day they take half of
    it, which they hold (`held` kg at the end of the first printed day, printed_held) and
    let go with 1 kg on the second printed day, `released` kg; their seepage lifts the
    groundwater flow, which carries no nitrate, from 10 to 10.1 mm a day."""
    days = lambda a, b, c: [(2000, 366, record(1000.0, NO3=a)), (2001, 1, record(1000.0, NO3=b)),
                            (2001, 2, record(1000.0, NO3=c))]
    subs = {1: {"LAT Q(mm)": 10.0, "LATNO3kg/h": 0.0, "GW_Qmm": 0.0, "GWNO3kg/ha": 0.0}}
    gw = lambda q: {1: {(2001, 1): (0.0, q), (2001, 2): (0.0, q)}}
    return m.compare_units("case", {"subs": subs, "days": {1: days(0.5, 1.0, released)}, "land_differs": {1: ""},
                                    "held": {1: {}}, "seeping": {1: True}, "sub_gw": gw(10.1),
                                    "printed_held": {1: ((2001, 1), {"total N": held, "total P": 0.0})}},
                           {"subs": subs, "days": {1: days(1.0, 1.0, 1.0)}, "sub_gw": gw(10.0)}, "ponds", 1)


def pond_units_below_case(pesticide_with, units_below=True):
    """A subbasin's store with and without its HRUs' ponds over one day, 1 kg of
    pesticide without them and `pesticide_with` with them; `units_below`: urban units
    below the ponds in the subbasin, which hold their water's loads from day to day."""
    day = lambda p: [(2001, 1, record(1000.0, SOLPST=p, SED=1.0))]
    return m.compare_units("case", {"subs": {1: {}}, "days": {1: day(pesticide_with)}, "land_differs": {1: ""},
                                    "units_below": {1: units_below}, "pond_books": {1: []}, "held": {1: {}}},
                           {"subs": {1: {}}, "days": {1: day(1.0)}}, "ponds", 1)


def pond_seepage_sediment_case(sediment_with, lat_sed=40.0):
    """A subbasin of 1000 ha with and without its HRUs' ponds over one day, 1 t of sediment
    without them: their seepage lifts its groundwater flow from 10 to 12 mm, 20,000 m3,
    whose HRUs' lateral and groundwater flow carry `lat_sed` mg/L (40: 0.8 t); with them
    `sediment_with` t."""
    day = lambda sed: [(2001, 1, record(1000.0, SED=sed))]
    subs = {1: {"LAT Q(mm)": 10.0, "LATNO3kg/h": 0.0, "GW_Qmm": 0.0, "GWNO3kg/ha": 0.0}}
    return m.compare_units("case", {"subs": subs, "days": {1: day(sediment_with)}, "land_differs": {1: ""},
                                    "held": {1: {}}, "seeping": {1: True}, "sub_lat_sed": {1: (lat_sed, 1000.0)},
                                    "sub_gw": {1: {(2001, 1): (0.0, 12.0)}}},
                           {"subs": subs, "days": {1: day(1.0)}, "sub_gw": {1: {(2001, 1): (0.0, 10.0)}}},
                           "ponds", 1)


def pond_cbod_case(cbod_with, cbod_without=(1.0, 1.0), differ=""):
    """A subbasin's store over two days with and without its HRUs' ponds, its CBOD each
    day as given: over the two days the ponds let no more out than the twin; `differ`:
    why its day's CBOD is not bounded by the twin's (pond_cbod_days_differ)."""
    days = lambda cs: [(2001, k + 1, record(1000.0, CBOD=c, SED=1.0)) for k, c in enumerate(cs)]
    return m.compare_units("case", {"subs": {1: {}}, "days": {1: days(cbod_with)}, "land_differs": {1: ""},
                                    "cbod_days_differ": {1: differ}},
                           {"subs": {1: {}}, "days": {1: days(cbod_without)}}, "ponds", 1)


def pond_dry_twin_case(bacteria_with, twin_water=0.077, yielded=25.6):
    """A subbasin's store with and without its HRU wetland over two days (seed 12036
    subbasin 1, 1991 days 33 and 52): on the first its HRUs yield `yielded` persistent
    bacteria (hru_bacteria_days) into the twin's `twin_water` m3, whose record hands none
    of them on at 0.1 m3 or less, while the wetland's release lifts the day's water to
    1.2 m3, carrying `bacteria_with`; on the second the twin lets 250 out in 6854 m3 and
    the wetland 161.5 in 4429 m3."""
    days = lambda a, b: [(2001, 1, record(a[0], BACTP=a[1])), (2001, 2, record(b[0], BACTP=b[1]))]
    return m.compare_units("case", {"subs": {1: {}}, "days": {1: days((1.2, bacteria_with), (4429.0, 161.5))},
                                    "land_differs": {1: ""}, "held": {1: {}}},
                           {"subs": {1: {}}, "days": {1: days((twin_water, 0.0), (6854.0, 250.0))},
                            "hru_bacteria": {1: {(2001, 1): (yielded, 0.0)}}}, "ponds", 1)


def hru_bacteria_case():
    """hru_bacteria_days of subbasin 1 of write_wetland_land (200 ha, HRU 1 half of it, 1e6
    m2) from three daily lines of output.hru: persistent and less persistent bacteria per m2
    on day 1, none on day 2, less persistent alone on day 3."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 5, 0.0)
        write_cio(d, 2001, 1)
        names = ("BACTPct", "BACTLPct")
        with open(os.path.join(d, "hru.dat"), "w") as f:
            for k, n in enumerate(names):
                f.write("%12s%12s%4d%4s%4d\n" % (n, "", 43 + 10 * k, "", 10))
        with open(os.path.join(d, "output.hru"), "w") as f:
            f.write(" " * 44 + "".join("%10s" % n for n in names) + "\n")
            for day, bp, blp in ((1, "2.8646E-5", "2.6260E+2"), (2, "0.0000E+0", "0.0000E+0"),
                                 (3, "0.0000E+0", "1.0000E+0")):
                f.write("%-4s%5d%10s%5d%5d%5d%10s%10s%10s\n" % ("PAST", 1, "000010001", 1, 1, day, " .1000E+01", bp, blp))
        got = m.hru_bacteria_days(d, {1}, {1: 200.0})[1]
        return [" ".join("%d %d %.5g %.5g" % (k + v) for k, v in sorted(got.items()))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def soil_p_case(gained):
    """A year (2001) of a watershed of one HRU of 1 km2 whose septic system (type 1 of the
    database: 0.227 m3 a person a day, 8 mg/L of mineral P and 2 of organic P; 2.5 people
    over 75 m2 of biozone: 7.567 mm a day over the HRU, 0.7567 kg/ha of P, 276.2 kg/ha over
    the year) and 10 kg/ha of fertiliser P are its soil's only sources of phosphorus, its
    soil's mineral P gaining `gained` kg/ha over the year (output.std)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        L = ["line %d" % (k + 1) for k in range(90)]
        for n, v in ((8, 1), (9, 2001), (10, 1), (11, 0)):
            L[n - 1] = "%16d    | value %d" % (v, n)
        L[77] = "septwq.dat         | septic database"
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(L) + "\n")
        with open(os.path.join(d, "septwq.dat"), "w") as f:
            f.write("h\nh\nh\nh\n  1 GCON conventional\n" + "".join("%8.3f" % v for v in (
                0.227, 175, 70, 70, 60, 0.2, 0, 9.8, 10, 8)).rjust(84) + "\n   2.000 10000000.0\n")
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
        S = ["subbasin 1"] * 52 + ["               1    | HRUTOT"] + ["  heading"] * 8
        S.append("".join("%-13s" % n for n in ("h1.hru", "h1.mgt", "s1.sol", "h1.chm", "sub1.gw", "", "h1.sep"))
                 + " " * 13 + "%6d" % 0)
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(S) + "\n")
        with open(os.path.join(d, "h1.sep"), "w") as f:
            f.write("HRU 1 septic\n" + "".join(
                "%16s    | %s\n" % (v, k) for v, k in (("1", "ISEP_TYP"), ("0", "ISEP_IYR"), ("1", "ISEP_OPT"),
                                                     ("2.5", "SEP_CAP"), ("75.0", "BZ_AREA"))))
        with open(os.path.join(d, "output.hru"), "w") as f:
            f.write("heading\n" + "%-4s%5d%10s%5d%5d%5d%10s%10.3f\n" % ("PAST", 1, "000010001", 1, 1, 1, " .1000E+01",
                                                                          0.0))
        with open(os.path.join(d, "output.std"), "w") as f:
            f.write("".join("%30s = %12.3f (KG/HA)\n" % (k, v) for k, v in (
                ("P FERTILIZER APPLIED", 10.0), ("INITIAL MIN P IN SOIL", 300.0), ("FINAL MIN P IN SOIL", 300.0 + gained),
                ("INITIAL ORG P IN SOIL", 2000.0), ("FINAL ORG P IN SOIL", 2000.0))))
        rep = m.Report("case")
        m.soil_p_books(rep, d, m.run_days(d))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def septic_case(no3_factor=1.0):
    """Two working days of HRU 1's septic system (type 1 of the database: 0.2 mg/L of
    nitrate, 60 of ammonium, 8 of mineral P) in septic.out, its biozone taking 0.908 m3 of
    effluent over 0.01 ha each day; `no3_factor`: the nitrate its biozone gains, times the
    effluent's."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        L = ["line %d" % (k + 1) for k in range(90)]
        L[77] = "septwq.dat         | septic database"
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(L) + "\n")
        with open(os.path.join(d, "septwq.dat"), "w") as f:
            f.write("h\nh\nh\nh\n  1 GCON conventional\n" + "".join("%8.3f" % v for v in (
                0.227, 175, 70, 70, 60, 0.2, 0, 9.8, 10, 8)).rjust(84) + "\n   2.000 10000000.0\n")
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
        S = ["subbasin 1"] * 52 + ["               1    | HRUTOT"] + ["  heading"] * 8
        S.append("".join("%-13s" % n for n in ("h1.hru", "h1.mgt", "s1.sol", "h1.chm", "sub1.gw", "", "h1.sep"))
                 + " " * 13 + "%6d" % 0)
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(S) + "\n")
        with open(os.path.join(d, "h1.sep"), "w") as f:
            f.write("HRU 1 septic\n               1    | ISEP_TYP\n")
        heads = ("HRU", "YEAR", "DAY", "Precip", "PERC", "nh3init", "nh3bgn", "no3init", "no3bgn", "solpinit",
                 "solpbgn")
        with open(os.path.join(d, "septic.out"), "w") as f:
            f.write(" ".join(heads) + "\n #\n")
            for day in (1, 2):
                f.write("%5d%5d%5d" % (1, 2001, day) + "".join("%15.4E" % v for v in (
                    0.0, 7.4, 1.0, 1.0 + 5.448, 0.5, 0.5 + 0.01816 * no3_factor, 0.7, 0.7 + 0.7264)) + "\n")
        rep = m.Report("case")
        m.septic_loads(rep, d)
        return rep.lines()
    finally:
        shutil.rmtree(d, ignore_errors=True)


def landscape_case(out=(2.0, 1.0)):
    """A landscape store over two days: its unit receives 10 t of sediment and settles most
    of it on day 1, 1 t that all passes on day 2; `out`: what it lets out each day. Both
    the run-to-date balance and the day's, as a run checks them."""
    info = ("landscape", 0, [4], ("", ""))
    feed = m.days_of(rows(record(1000.0, SED=10.0), record(1000.0, SED=1.0)))
    own = m.days_of(rows(*[record(1000.0, SED=x) for x in out]))
    rep = m.Report("case")
    m.law2_balance(rep, 5, info, own, [feed], {}, {}, {}, 1, (1.6, 0.3))
    m.law2_day_by_day(rep, 5, info, own, [feed], 1, (1.6, 0.3))
    return rep.lines()


def landscape_share_case(cbod_out=0.2):
    """A landscape store whose unit settles 80 % of the day's 10 t of sediment: its oxygen
    demand leaves in the sediment's share unless `cbod_out` (kg of the 1 kg that entered)
    says otherwise."""
    info = ("landscape", 0, [4], ("", ""))
    feed = m.days_of(rows(record(1000.0, SED=10.0, CBOD=1.0)))
    own = m.days_of(rows(record(1000.0, SED=2.0, CBOD=cbod_out)))
    rep = m.Report("case")
    m.law2_landscape_shares(rep, 5, info, own, [feed])
    return rep.lines()


def reach_pond_case(nitrate_with, sediment=(1.0, 1.0), held=None, orgn_with=None, above=False, water_with=800.0,
                    land_differs=""):
    """A reach's store with and without its outlet ponds over one day: they keep a fifth of
    its water (`water_with`: the m3 let out with them); `sediment` (t) with and without
    them, their organic N in its share unless given (`orgn_with`); `held`: what they hold
    at the start; `land_differs`: why the land above them is not the twin's
    (route_land_differs)."""
    day = lambda w, n, sed, on: [(2001, 1, record(w, NO3=n, SED=sed, ORGN=on))]
    orgn = sediment[0] if orgn_with is None else orgn_with
    return m.compare_units("case", {"days": {10: day(water_with, nitrate_with, sediment[0], orgn)},
                                    "held": {10: held or {}}, "upstream_ponds": {10: above},
                                    "route_land_differs": {10: land_differs}},
                           {"days": {10: day(1000.0, 1.0, sediment[1], sediment[1])}}, "route", 10)


def reach_pond_metal_case(above):
    """A reach's store with and without its outlet ponds over two days, their twin without
    the ponds above too where `above`: the reach between takes 1 kg of metal 1 a day in
    400 m3 of water with them (the ponds above holding the rest) and 1000 m3 without, and
    with them lets out 1.2 kg of it on the first day, 0.8 on the second."""
    day = lambda w, x: record(w, M1=x)
    return m.compare_units("case", {"days": {10: [(2001, 1, day(400.0, 1.2)), (2001, 2, day(400.0, 0.8))]},
                                    "held": {10: {}}, "upstream_ponds": {10: above}},
                           {"days": {10: [(2001, 1, day(1000.0, 1.0)), (2001, 2, day(1000.0, 1.0))]}}, "route", 10)


def pond_books_case(released, entered_before=1.0, held=None, above=False, lag=False, intake=0.0, books=True,
                    transfer=False, warm=True):
    """A reach's outlet ponds over three days, the first before the records print: the
    reach lets 1 t of sediment and 1 kg of organic N into them a day (the first day's as
    the twin's store shows it, `entered_before`), they let out `released` of each a day
    (or (sediment, organic N))
    (`lag`: nothing the first two days and three times a day's on the third, what they
    held released later); `held`: what their wet pond held at the start; `intake`: the
    sediment and organic N a transfer adds into their store each day besides (with 400
    m3), which their books take out (less_intake) where `books`; `transfer`: a transfer draws
    on their store; `warm`: the first day before the records print (else printed too)."""
    rec = lambda x, n=None, w=800.0: record(w, SED=x, ORGN=x if n is None else n)
    days = [(2001, 1), (2001, 2), (2001, 3)]
    sed, orgn = released if isinstance(released, tuple) else (released, released)
    out = [(0.0, 0.0), (0.0, 0.0), (3.0 * sed, 3.0 * orgn)] if lag else [(sed, orgn)] * 3
    store = [(y, d, rec(x[0] + intake, x[1] + intake, 800.0 + 400.0 * bool(intake))) for (y, d), x in zip(days, out)]
    with_ = {"days": {10: store},
             "pond_inflow": {10: [(y, d, rec(1.0)) for y, d in days[1 if warm else 0:]]},
             "pond_held": {10: held or {}}, "held": {10: held or {}}, "upstream_ponds": {10: above},
             "transfer_drawn": {10: transfer}}
    sent = {(y, d): rec(intake, w=400.0) for y, d in days}
    if intake and books:
        with_["routed"] = {10: m.less_intake(store, sent)}
    # the twin: the reach's outflow without the ponds
    # (its store holding the transfer's water too)
    without = {"days": {10: [(y, d, rec((entered_before if d == 1 else 1.0) + intake, None,
                                         800.0 + 400.0 * bool(intake))) for y, d in days]}}
    if intake and books:
        without["routed"] = {10: m.less_intake(without["days"][10], sent)}
    return m.compare_units("case", with_, without, "route", 10)


def hru_pond_nitrate_case(created=0.0, lateral_release=False, sub_daily=False, land=True, pothole=False):
    """An HRU with a pond (0.3 of it) and a wetland (0.2) over 60 days and its twin without
    them: its soil gives 0.5 kg/ha of nitrate with its runoff and 0.2 with its lateral flow a
    day; the wetland releases 0.05 kg/ha a day (2 mm at 2.5 mg/L), the pond 0.1 (4 mm at 2.5
    mg/L), booked with the runoff (`created`: the share of it the pond adds besides; with
    `lateral_release`, booked as the lateral flow's). `sub_daily`: the pond takes the runoff
    alone; `land`: the twin's soil the same; `pothole`: the HRU's pothole changes its loads
    after them."""
    pf, wf = 0.3, 0.2
    days = [(2001, k) for k in range(1, 61)]
    twin = {7: {k: (0.5, 0.2, 3.0, 1.0, 0.1) for k in days}}
    lat_share = (1.0 - (0.0 if sub_daily else pf)) * (1.0 - wf)
    own = {}
    for k in days:
        runoff = (1.0 - pf) * ((1.0 - wf) * 0.5 + 0.05)
        lateral = lat_share * 0.2
        release = 0.1 * (1.0 + created)
        if lateral_release:
            lateral += release
        else:
            runoff += release
        own[k] = (round(runoff, 4), round(lateral, 4), 3.0 if land else 3.1, 1.0, 0.1)
    rel = {7: {k: (0.01 * 2.5 * 4.0, 4.0, 2.5, 0.01 * 2.5 * 2.0, 2.0, 2.5) for k in days}}
    rep = m.Report("case")
    m.law_hru_pond_nitrate(rep, "HRU {h}'s pond and wetland, by its own day", {7: own}, twin, rel,
                           (pf, wf, {7} if pothole else set()), sub_daily)
    return rep.lines()


def instream_case(nitrate_with, bed=0.0):
    """A reach at in-stream option 1 and its option-0 twin over two days, its bed releasing
    `bed` kg of N a day."""
    days = lambda n: [(2001, k, record(1000.0, NO3=n, ORGN=0.5)) for k in (1, 2)]
    with_ = {"days": {10: days(nitrate_with)},
             "instream": {"reaches": {10: {"total N": bed, "total P": 0.0}}, "chla": (0.0, 0.0), "option": 1}}
    return m.compare_units("case", with_, {"days": {10: days(1.0)}}, "instream", None)


UNIT_CASES = [
    ("a reach at option 1 letting out its option-0 twin's N", lambda: instream_case(1.0), ""),
    ("a reach at option 1 letting out its bed's N besides", lambda: instream_case(1.1, bed=0.1), ""),
    ("a reach at option 1 creating 2 % of its total N", lambda: instream_case(1.03),
     "law 2: store 10, at in-stream option 1 against option 0: total N: over the run 3.06 left, 3 at option 0, the "
     "beds on its way released at most 0: +2.00 % created"),
    ("reach ponds removing the nitrate of the water they keep", lambda: reach_pond_case(0.8), ""),
    # a mixed pond keeps each dissolved load in the share of its pool that seepage and drying
    # take when they happen, not in the run's share of the water
    ("reach ponds removing half the nitrate while keeping a fifth of the water", lambda: reach_pond_case(0.5), ""),
    # the rain on their water surface joins their water (seed 10217 store 19: 79 m3 above
    # the twin by 1989 day 245; the old law failed it), not their loads
    ("reach ponds letting out the rain on their surface with the reach's water",
     lambda: reach_pond_case(1.0, water_with=1000.5), ""),
    # land above them irrigated from a lake below them yields other water and loads than
    # the twin's (seed 10208 store 13; the old law failed it): their own books hold them
    ("reach ponds above land irrigated from a lake below them", lambda: route_land_case(2),
     "HRUs above irrigated from a reach or lake below the ponds"),
    ("reach ponds above land irrigated from their own reach", lambda: route_land_case(1), ""),
    ("reach ponds above land that the twin's is not, letting out more nitrate",
     lambda: reach_pond_case(1.2, land_differs="HRUs above irrigated from a reach or lake below the ponds"), ""),
    ("reach ponds letting out more nitrate than the reach without them", lambda: reach_pond_case(1.2),
     "law 2: store 10, with against without the reach-outlet ponds: total N: year 2001 day 1: 2.2 has left"),
    ("reach ponds below others letting out more nitrate than the twin without them all",
     lambda: reach_pond_case(1.2, above=True), ""),
    # the reaches between deposit or take sediment by their transport capacity in the flow
    # the ponds above reshaped (seed 9624 store 15: 3,891 t let out with them, 3,437 t
    # without; the old law failed it): their own books hold the ponds' sediment
    ("reach ponds below others letting out more sediment than the twin without them all",
     lambda: reach_pond_case(0.8, sediment=(1.5, 1.0), above=True), ""),
    # a transfer draws on their store at their release's concentration while output.rch
    # keeps the river's share at the reach's (seed 9666 store 10; the old laws failed it)
    ("reach ponds whose store a transfer draws on", lambda: pond_books_case(1.5, transfer=True), ""),
    # their seepage lifts the aquifer's flow, which flushes its nitrate sooner and carries
    # its soluble P with the extra water (seeds 9610 and 9863; the old law failed both)
    ("HRU ponds whose seepage flushes the aquifer's nitrate", lambda: pond_seepage_case(1.05), ""),
    ("HRU ponds whose seepage flushes the aquifer's nitrate from the warm-up on",
     lambda: pond_seepage_case(1.05, warm=True), ""),
    # what they took in the warm-up years and still hold on the first printed day is in the
    # whole run's books of the loads the groundwater does not carry (seed 10215 subbasin 2:
    # a warm-up storm's bacteria released from its first printed day; the old law failed it)
    ("HRU seeping ponds releasing on the first printed day the bacteria of a warm-up storm",
     lambda: pond_seepage_case(1.05, warm=True, bacteria=(1e9, 1e9)), ""),
    ("HRU seeping ponds creating 5 % of the bacteria of a warm-up storm",
     lambda: pond_seepage_case(1.05, warm=True, bacteria=(1e9, 1.05e9)),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: less persistent bacteria: year 2001 day "
     "1: 1.05e+09 has left by the day, 1e+09 without them"),
    # a subbasin's record of 0.1 m3 of water or less hands on none of its HRUs' bacteria,
    # which leave the runoff's lag on the day they reach it: the twin's dry day drops what
    # a wetland's release, lifting the same day's water, carries on (seed 12036 subbasin 1,
    # 1991 day 33: 16.6 of the 25.6 its HRU yielded; the old law failed it); the bacteria
    # its HRUs yielded still bound what leaves, and only on such a day
    ("HRU wetland releasing on a twin's dry day part of the bacteria its record dropped",
     lambda: pond_dry_twin_case(16.6), ""),
    ("HRU wetland releasing on a twin's dry day more bacteria than its HRUs yielded",
     lambda: pond_dry_twin_case(30.0),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: persistent bacteria: year 2001 day "
     "1: 30 has left by the day, 25.6 without them"),
    ("HRU wetland releasing bacteria on a day the twin's record of 0.5 m3 let none out",
     lambda: pond_dry_twin_case(16.6, twin_water=0.5),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: persistent bacteria: year 2001 day "
     "1: 16.6 has left by the day, 0 without them"),
    ("the bacteria a subbasin's HRUs yield read from output.hru over their areas",
     lambda: hru_bacteria_case(), "2001 1 28.646 2.626e+08 2001 3 0 1e+06"),
    # a run's warm-up years print nothing of the ponds: on the first printed day they hold
    # what they took then (seed 11097 subbasin 1: 36,400 kg of N, 824 kg at the start; the
    # old law, their start's holdings allowed, failed it)
    ("HRU seeping ponds letting out after the warm-up years the N they took in them",
     lambda: pond_warmup_held_case(1.5), ""),
    ("HRU seeping ponds letting out after the warm-up years 5 % more N than they held",
     lambda: pond_warmup_held_case(1.575),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total N: year 2001 day 2: 1.575 has "
     "left by the day, 1 without them"),
    # the seepage lifts the aquifer above its threshold of return flow on days the twin's
    # gives none, while it still holds its first water's nitrate (seed 11106 subbasin 1:
    # 3.9 % more groundwater flow, 37 % more of its nitrate; the old law failed it)
    ("HRU ponds whose seepage lifts the aquifer's flow while it is rich in nitrate",
     lambda: pond_case(0.5, gw=(10.39, 0.137, 10.0, 0.1), seeping=True), ""),
    ("HRU ponds keeping less groundwater nitrate than its water's share, not seeping",
     lambda: pond_case(0.5, gw=(10.39, 0.137, 10.0, 0.1)),
     "law 3: subbasin 1, with against without the HRUs' ponds and wetlands: nitrate of the groundwater flow: over the "
     "run 0.137 against 0.1: -37.0 % kept, while they keep -3.9 % of its water (GW_Qmm)"),
    # urban units below the ponds hold their water's loads from day to day, and the ponds'
    # release changes their water (seed 11072 subbasin 3: 5 % more pesticide on 2012 day
    # 139 with the wetland, which takes none; the old law failed it)
    ("HRU ponds above urban units whose day's pesticide is above the twin's",
     lambda: pond_units_below_case(1.05), ""),
    ("HRU ponds creating 5 % of the pesticide, no urban units below them",
     lambda: pond_units_below_case(1.05, units_below=False),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: pesticide: year 2001 day 1: 1.05 has "
     "left by the day, 1 without them"),
    ("HRU ponds whose seepage carries the aquifer's P with its extra water",
     lambda: pond_seepage_case(1.0, phosphorus_with=0.1009), ""),
    ("HRU ponds creating P beyond the share of the extra groundwater",
     lambda: pond_seepage_case(1.0, phosphorus_with=0.105),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total P: year 2001 day 1: 0.105 has left"),
    # the seepage lifts the aquifer above its threshold of return flow a day before the
    # twin's, whose flow then overtakes it: by the day the store lets out the P of the
    # flow the seepage has added so far, beyond the run's share of the twin's P (seed
    # 12079 subbasin 4: 1.82 kg by 2010 day 246, the extra 0.43 mm's at 0.079 mg/L, against
    # 1.74 kg of the run's share; the old law failed it)
    ("HRU seeping ponds whose aquifer's flow rises a day before the twin's", lambda: pond_seepage_lead_case(), ""),
    ("HRU seeping ponds letting out P beyond what their extra groundwater flow carries by the day",
     lambda: pond_seepage_lead_case(p_with=(0.4, 0.42, 0.13)),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total P: year 2001 day 2: 0.82 has left "
     "by the day, 0.5 without them (1 such days)"),
    # P let out before the seepage lifts the flow (0.04 kg on day 1), ponds that held none
    # keeping as much after: within what the extra flow carries by the last day, and the
    # run's share of the twin's P, which the old law allowed from the first day on (it
    # passed it)
    ("HRU seeping ponds letting out P before their seepage lifts the aquifer's flow",
     lambda: pond_seepage_lead_case(p_with=(0.14, 0.4, 0.41), gw_with=(0.0, 0.3, 0.35)),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total P: year 2001 day 1: 0.14 has left "
     "by the day, 0.1 without them"),
    # a mm of groundwater flow carries its aquifer's soluble P, a hundredth of a kg/ha at 1
    # mg/L, and the organic P of lateral and groundwater flow, a ten-thousandth
    ("the P a mm of a subbasin's groundwater flow carries", lambda: aquifer_p_case(), "0.84 kg a mm"),
    ("the P a mm of a subbasin's groundwater flow carries, its organic P at the floor",
     lambda: aquifer_p_case(orgp=0.000001), "0.79 kg a mm"),
    ("the P a mm of a subbasin's groundwater flow carries from aquifers of different P",
     lambda: aquifer_p_case(minp=(0.079, 0.05)), "None"),
    ("HRU ponds letting out more nitrate without seeping", lambda: pond_seepage_case(1.05, seeping=False),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total N: year 2001 day 1: 1.05 has left"),
    # a hundredth of a kg/ha of lateral nitrate over the run: the share of HRUs whose land is
    # not the twin's (seed 9873 subbasin 1; the old law failed it)
    ("HRU ponds keeping the little lateral nitrate the way to the stream leaves",
     lambda: pond_seepage_case(1.0, lateral=(0.0, 0.0003)), ""),
    ("HRU ponds keeping more lateral nitrate than its water's share",
     lambda: pond_seepage_case(1.0, lateral=(0.03, 0.1)),
     "law 3: subbasin 1, with against without the HRUs' ponds and wetlands: nitrate of the lateral flow"),
    ("an HRU's pond and wetland handing on what they took and released", lambda: hru_pond_nitrate_case(), ""),
    ("an HRU's pond creating 5 % of the nitrate it releases", lambda: hru_pond_nitrate_case(0.05),
     "law 2: HRU 7's pond and wetland, by its own day: nitrate of the runoff, with what they release: over the run "
     "25.2 kg/ha with them, 24.9 from what its soil gave"),
    ("an HRU's sub-daily pond handing on what it took and released",
     lambda: hru_pond_nitrate_case(sub_daily=True), ""),
    ("an HRU's sub-daily pond releasing its nitrate as lateral flow",
     lambda: hru_pond_nitrate_case(lateral_release=True, sub_daily=True),
     "law 2: HRU 7's pond and wetland, by its own day: nitrate of the lateral flow: over the run 15.6 kg/ha with them, "
     "9.6 from what its soil gave"),
    ("an HRU's pond creating nitrate on land that is not its twin's",
     lambda: hru_pond_nitrate_case(0.05, land=False), ""),
    ("an HRU's pond creating nitrate ahead of a pothole", lambda: hru_pond_nitrate_case(0.05, pothole=True), ""),
    # retention-irrigation basins pump the runoff after the wetland, with its nitrate,
    # onto the urban HRUs' top soil, so that their soil is not the twin's though their
    # water is (seed 10066 HRU 16; the old law failed it)
    ("an urban HRU's wetland where retention-irrigation basins pump onto its soil",
     lambda: pumped_wetland_land_case(True), ""),
    ("an urban HRU's wetland removing 5 % of its runoff's nitrate",
     lambda: pumped_wetland_land_case(False),
     "law 2: HRU 1's pond and wetland, by its own day: nitrate of the runoff, with what they release"),
    ("a pasture's wetland removing 5 % of its runoff's nitrate beside retention-irrigation basins",
     lambda: pumped_wetland_land_case(True, urban=0),
     "law 2: HRU 1's pond and wetland, by its own day: nitrate of the runoff, with what they release"),
    ("reach ponds letting out the sediment their wet pond held at the start",
     lambda: reach_pond_case(0.8, sediment=(1.1, 1.0), held={"sediment": 0.2}), ""),
    # organic N that came on water with little sediment and left before the pool's sediment
    # settled: the ponds keep its loads in the shares of the sediment step by step, not
    # over the run
    ("reach ponds keeping half the sediment and none of its organic N",
     lambda: reach_pond_case(0.8, sediment=(0.5, 1.0), orgn_with=1.0),
     "law 3: store 10, with against without the reach-outlet ponds: organic N: year 2001 day 1: 2 a t of the sediment "
     "they let out, at most 1 on the sediment that had entered them, 0.474899 let out beyond it by the day against 0 "
     "that came beyond it (1 such days)"),
    # a mixed pond keeps each load on sediment in the share of its pool when it settles, not
    # in the run's share of the sediment (the old law failed it: 10 % against 40 %)
    ("reach ponds passing a flood's pesticide on while they settled the low flow's sediment",
     lambda: reach_pond_days_case(), ""),
    ("reach ponds letting out twice the flood's pesticide",
     lambda: reach_pond_days_case(2.0),
     "law 3: store 10, with against without the reach-outlet ponds: sorbed pesticide: year 2001 day 2: 2000 a t"),
    # organic P that came on water without sediment, held in a pool whose sediment had
    # settled and let out on a storm's first sediment (seed 9418 store 2: 2000 times the
    # storm's ratio; the old law failed it), from the reach's steps or, without them, its
    # days; the same storm letting out more than came beyond the ratio fails
    ("reach ponds letting out on a storm's sediment the organic P that came on water alone",
     lambda: reach_pond_storm_case(), ""),
    ("reach ponds letting out on a storm's sediment the organic P that came on water alone, by the day",
     lambda: reach_pond_storm_case(steps=False), ""),
    ("reach ponds letting out on a storm's sediment more organic P than came on water alone",
     lambda: reach_pond_storm_case(1.5),
     "law 3: store 10, with against without the reach-outlet ponds: organic P: year 2001 day 3: 0.1515 a t of the "
     "sediment they let out, at most 0.001 on the sediment that had entered them, 0.0752239 let out beyond it by the "
     "day against 0.05 that came beyond it (1 such days)"),
    # a step of the storm richer than its day: the pond lets its sediment out the next day
    ("reach ponds letting out the next day a storm's richest step", lambda: reach_pond_storm_case(rich_step=True), ""),
    ("reach ponds letting out what entered them", lambda: pond_books_case(1.0), ""),
    # a transfer's water, which the lake below takes into the ponds' store beside their
    # release (seed 9426 store 20: 3 % of the nitrate and 8 % of metal 1 "created"; the
    # old books failed it)
    ("reach ponds whose store holds a transfer's water besides", lambda: pond_books_case(1.0, intake=0.5), ""),
    ("reach ponds whose store holds a transfer's water, booked as theirs",
     lambda: pond_books_case(1.0, intake=0.5, books=False),
     "law 2: store 10's outlet ponds, by their own books: organic N: year 2001 day 2: 3 has left by the day, 2.5 has "
     "entered them and they held 0"),
    ("reach ponds letting out more than entered them, a transfer's water besides",
     lambda: pond_books_case(1.1, held={"sediment": 0.1}, intake=0.5),
     "law 2: store 10's outlet ponds, by their own books: sediment: year 2001 day 2: 2.2 has left by the day, 2 has "
     "entered them and they held 0.1"),
    ("reach ponds letting out later what entered them earlier", lambda: pond_books_case(1.0, lag=True), ""),
    ("reach ponds letting out what their wet pond held at the start besides",
     lambda: pond_books_case((1.1, 1.0), held={"sediment": 0.3}), ""),
    ("reach ponds letting out organic N their wet pond's first water did not hold",
     lambda: pond_books_case(1.1, held={"sediment": 0.3}),
     "law 2: store 10's outlet ponds, by their own books: organic N: year 2001 day 1: 1.1 has left by the day, 1 has "
     "entered them and they held 0"),
    ("reach ponds letting out more than entered them and they held",
     lambda: pond_books_case(1.1, held={"sediment": 0.1}),
     "law 2: store 10's outlet ponds, by their own books: sediment: year 2001 day 2: 2.2 has left by the day, 2 has "
     "entered them and they held 0.1"),
    ("reach ponds letting out more organic N than entered them before their records",
     lambda: pond_books_case((0.5, 1.0), entered_before=0.5),
     "law 2: store 10's outlet ponds, by their own books: organic N: year 2001 day 1: 1 has left by the day, 0.5 has "
     "entered them"),
    ("reach ponds below others, whose twin's warm-up is not their inflow", lambda: pond_books_case(1.5, above=True),
     ""),
    ("reach ponds below others letting out more than entered them",
     lambda: pond_books_case(1.5, above=True, warm=False),
     "law 2: store 10's outlet ponds, by their own books: sediment: year 2001 day 1: 1.5 has left by the day, 1 has "
     "entered them"),
    ("reach ponds letting out more sediment than they held at the start",
     lambda: reach_pond_case(0.8, sediment=(1.5, 1.0), held={"sediment": 0.2}),
     "law 2: store 10, with against without the reach-outlet ponds: sediment: year 2001 day 1: 1.5 has left"),
    # the subbasin's shares (10 % of its organic N, 40 % of its sediment) part; those of the
    # draining HRUs' yield (half of each) hold
    ("the HRUs draining to the units, by their lines' positions", lambda: draining_case(), "[1]"),
    ("an urban HRU of a type that does not drain", lambda: draining_case("URHD,UIDU"), "[]"),
    ("units keeping their HRUs' shares", lambda: unit_case(), ""),
    ("units removing the nitrate of the water they give back", lambda: unit_case(0.6),
     "law 3: subbasin 1, with against without the urban units: nitrate of the runoff: over the run 0.6 "
     "against 1: 0.4 removed of the 0.5 the HRUs draining to them yield (80.0 %), while they keep 25.0 % of those "
     "HRUs' runoff (SURQmm)"),
    # the rain on the units dilutes the water they give back: they keep the rain's water
    # besides the runoff's share the subbasin's records show them keeping
    # a campaign makes the comparison in a worker, from the runs' saved figures, once both
    # are in: the same lines, and nothing of either run held after it
    ("units keeping their HRUs' shares, compared as a campaign compares them", lambda: unit_case(campaign=True), ""),
    ("units removing the nitrate of the water they give back, compared as a campaign compares them",
     lambda: unit_case(0.6, campaign=True),
     "law 3: subbasin 1, with against without the urban units: nitrate of the runoff: over the run 0.6 "
     "against 1: 0.4 removed of the 0.5 the HRUs draining to them yield (80.0 %)"),
    ("units removing nitrate with the water their rain makes up for", lambda: unit_case(0.6, rain=2.2), ""),
    ("units removing nitrate beyond the water their rain makes up for", lambda: unit_case(0.6, rain=1.0),
     "law 3: subbasin 1, with against without the urban units: nitrate of the runoff: over the run 0.6 "
     "against 1: 0.4 removed of the 0.5 the HRUs draining to them yield (80.0 %), while they keep 50.0 % of those "
     "HRUs' runoff (SURQmm)"),
    ("the rain on a subbasin's urban units", lambda: units_rain_case(), "5.475 mm"),
    # retention-irrigation basins pump onto the subbasin's HRUs: its land is not the twin's
    ("units irrigating their subbasin's HRUs, against the twin", lambda: unit_case(0.6, irrigate=True), ""),
    # the units' outflow reaches the outlet past the landscape, which in the twin keeps part
    # of the same water and its loads
    ("units of a subbasin routed across its landscape, above the twin", lambda: unit_case(1.2, routed=True), ""),
    # the subbasin's HRUs irrigated from the reach the units' outflow feeds: its land is not
    # the twin's
    ("units above the twin where their subbasin's HRUs draw on its reach",
     lambda: unit_case(1.2, irrigated="HRUs irrigated from its reach"), ""),
    ("units taking in the oxygen demand in organic N's share on a day they let no solids out",
     lambda: unit_shares_case(), ""),
    # the other HRUs' organic N on their groundwater's sediment, below the records'
    # decimals, passes the units without oxygen demand
    ("units removing more of the oxygen demand than of the organic N on such a day",
     lambda: unit_shares_case(cbod_with=0.15), ""),
    ("units handing on 5 % of the oxygen demand they take in on a day they let no solids out",
     lambda: unit_shares_case(cbod_with=0.24),
     "law 2: subbasin 1's urban units, by their own books: CBOD: year 2001 day 1: they took in solids "
     "and let none out, and removed 76.00 % of the subbasin's CBOD but 80.00 % of its organic N (1 such days)"),
    # the HRUs that do not drain to them yield loads of other shares, and land the twin does
    # not have yields others
    # the draining HRU's oxygen demand in its lateral and groundwater flow passes them
    ("units taking the oxygen demand of their HRU's surface runoff alone",
     lambda: unit_shares_case(cbod_with=0.24, surface=0.95), ""),
    ("units beside HRUs that yield on their own", lambda: unit_shares_case(cbod_with=0.24, other_wet=True), ""),
    ("units above land that yields otherwise than the twin's",
     lambda: unit_shares_case(cbod_with=0.24, land_differs=True), ""),
    ("units letting solids out on the day", lambda: unit_shares_case(cbod_with=0.24, still=False), ""),
    # land their retention-irrigation basins water, or that draws on water they change, is
    # not the twin's below the printed decimals
    ("units pumping onto their subbasin's HRUs, the twin's oxygen demand not theirs",
     lambda: unit_shares_case(cbod_with=0.24, irrigate=True), ""),
    ("units above HRUs irrigated from the reach they feed, the twin's oxygen demand not theirs",
     lambda: unit_shares_case(cbod_with=0.24, irrigated="HRUs irrigated from its reach"), ""),
    ("units whose HRUs print no sediment or organic N on the day",
     lambda: unit_shares_case(cbod_with=0.24, surface=None), ""),
    # every HRU of the subbasin drains to them: all its loads are theirs, printed or not,
    # and they take its oxygen demand in organic N's share
    ("units creating oxygen demand in a subbasin all of whose HRUs drain to them",
     lambda: unit_shares_case(cbod_with=0.24, surface=None, alone=True),
     "removed 76.00 % of the subbasin's CBOD but 80.00 % of its organic N (1 such days)"),
    ("units whose subbasin's HRUs all drain to them, its runoff's surface share below 1",
     lambda: unit_shares_case(cbod_with=0.24, surface=0.95, alone=True), "but 80.00 % of its organic N"),
    ("units taking a subbasin's oxygen demand in organic N's share, all its HRUs draining to them",
     lambda: unit_shares_case(cbod_with=0.2, surface=None, alone=True), ""),
    ("the oxygen demand on a subbasin's sediment at its richest soil's carbon, enriched 3.5 times",
     lambda: sediment_carbon_case(170.0), ""),
    ("a subbasin's oxygen demand beyond the carbon its sediment can carry",
     lambda: sediment_carbon_case(180.0),
     "law 3: store 1 (subbasin 1): CBOD: year 2001 day 2: 180 kg on 1 t of sediment, at most 170.1 "
     "(170.1 kg a t: its richest soil's carbon at the most enrichment; 1 such days)"),
    ("oxygen demand on the sediment of an HRU whose yield's sediment is capped",
     lambda: sediment_carbon_case(180.0, sed_con=500.0), ""),
    ("oxygen demand on the sediment under the carbon model", lambda: sediment_carbon_case(180.0, option=1), ""),
    ("the days urban units take in solids and let none out, and their land's yields",
     lambda: units_records_case(), "{1: [(2001, 1)], 2: [(2001, 2)]}; yielding [0] []; 7 values; surface ['0']"),
    ("a run's days kept in compact tables, read as dicts",
     lambda: compact_records_case(), "{(2001, 365): (0.5, None, 2.0), (2002, 1): (4.0, 5.0, -0.0)} False 2; "
     "[(20, 1.0, 14.0), (2, 2.0, None)]"),
    ("units giving back more nitrate than entered", lambda: unit_case(1.2),
     "law 2: subbasin 1, with against without the urban units: total N: year 2001 day 1: 1.2 has left"),
    # organic N on runoff of little sediment, which the units take in other shares than the
    # muddy runoff: no share of the sediment binds it
    ("units passing on organic N whose sediment they trap", lambda: unit_case(orgn_with=1.95), ""),
    ("units trapping organic N no sediment carried", lambda: unit_case(orgn_with=1.5),
     "organic N: over the run 1.5 against 2: 0.5 removed of the 0.4 the HRUs draining to them yield (125.0 %)"),
    ("units whose HRUs' sediment is printed too coarsely to share", lambda: unit_case(orgn_with=1.5, rounding=0.1), ""),
    # the subbasin's steps carry its day's sediment as a whole, so that a filter strip
    # trapping another HRU's sediment leaves less in the steps of those draining to the
    # units: they take in 0.5 t/ha of solids, not their share of the HRUs' 0.8, with their
    # share of the HRUs' organic N (0.375 kg/ha), and keep 80 % of those solids and of
    # that organic N; where the steps bring them more solids than their share of the HRUs'
    # (1 t/ha), the same sediment kept is a smaller share of what they took in
    ("units keeping organic N in the share of the solids their steps bring them",
     lambda: unit_case(orgn_with=1.65, intake=(0.5, 0.375)), ""),
    ("units keeping organic N beyond the share of the solids their steps bring them",
     lambda: unit_case(orgn_with=1.72, intake=(1.0, 0.375)),
     "law 3: subbasin 1, with against without the urban units: organic N: over the run 1.72 against 2: 0.28 removed "
     "of the 0.4 the HRUs draining to them yield (70.0 %), while they keep 40.0 % of the 1 t/ha of solids they "
     "took in, with 0.375 of it"),
    ("the solids urban units take in and the shares of the days they take them",
     lambda: units_intake_case(), "{(2001, 1): 0.55, (2001, 40): 0.2} 0.0110 t"),
    # output.hru read once for the units' land and what drains to them, or by each reader
    # on its own: the same days and sums
    *[(f"the urban units' land and the HRUs draining to them read {how}", lambda one=one: units_land_draining_case(one),
       "({(2001, 1): ([1.0, 0.1, 0.02, 0.0, 0.0, 0.0, 0.0], [0], {'0': 0.4996250937265683}), (2001, 2): ([0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], [0], {})}, {'ORGNkg/ha': 0.02, 'SURQmm': 1.5, 'SYLDt/ha': 0.1, 'WYLDmm': 3.0, 'reaching ORGNkg/ha': 0.01, 'sediment rounding': 0.001, 'units solids': 0.0001})") for how, one in (("in one pass", True), ("each on its own", False))],
    # one pass over the step records of two subbasins gives each reader what it gives alone
    ("the urban units' intake and still days read in one pass over two subbasins",
     lambda: units_intake_case(books=True),
     "{(2001, 1): 0.55, (2001, 40): 0.2} 0.0110 t; of [1]; still {1: [], 2: [(2001, 2)]}"),
    ("units whose HRUs' nitrate is printed too coarsely to share", lambda: unit_case(0.6, rounding=0.1), ""),
    ("HRU ponds giving back less nitrate than without them", lambda: pond_case(0.8), ""),
    ("HRU ponds taking the groundwater's nitrate", lambda: pond_case(0.8, gw=(5.0, 0.005, 5.0, 0.01)),
     "law 3: subbasin 1, with against without the HRUs' ponds and wetlands: nitrate of the groundwater flow: over the "
     "run 0.005 against 0.01: 50.0 % kept, while they keep 0.0 % of its water (GW_Qmm)"),
    # their seepage lifts an aquifer the land alone never lifts to its flow
    ("HRU ponds whose seepage starts the groundwater flow", lambda: pond_case(0.8, gw=(6.0, 0.016, 0.0, 1e-9)), ""),
    # the run-on of a landscape command carries their release onto the subbasin's HRUs
    ("HRU ponds above land a landscape command routes", lambda: pond_land_case(True), "landscape routing"),
    ("HRU ponds above land routed by no landscape command", lambda: pond_land_case(False), ""),
    ("HRU ponds above land a landscape command routes unit 2's outflow onto",
     lambda: pond_land_case(True, unit=2), "landscape routing"),
    ("HRU ponds above land whose unit 2 a landscape command routes onto subbasin 3",
     lambda: pond_land_case(True, unit=2, receiver=3), ""),
    # the wetland's seepage recharges the aquifers the HRU's irrigation draws on, and the
    # wetter soil yields other runoff and erosion than the twin's (seed 9412 subbasin 5)
    ("a seeping wetland above land irrigated from its shallow aquifer",
     lambda: pond_aquifer_irrigation_case(3, 0.1), "HRUs irrigated from the aquifers the ponds' seepage feeds"),
    ("a seeping wetland above land irrigated from its deep aquifer",
     lambda: pond_aquifer_irrigation_case(4, 0.1), "HRUs irrigated from the aquifers the ponds' seepage feeds"),
    ("a wetland that does not seep above land irrigated from its shallow aquifer",
     lambda: pond_aquifer_irrigation_case(3, 0.0), ""),
    ("a seeping wetland above land irrigated from its reach",
     lambda: pond_aquifer_irrigation_case(1, 0.1), "HRUs irrigated from its reach"),
    # the urban units change the water of the reach or lake their subbasin's outflow
    # reaches, not its shallow aquifers
    ("urban units above land irrigated from its reach",
     lambda: pond_aquifer_irrigation_case(1, 0.1, units=True), "HRUs irrigated from its reach"),
    ("urban units above land irrigated from the lake below",
     lambda: pond_aquifer_irrigation_case(2, 0.0, lake_below=True, units=True),
     "HRUs irrigated from a reach or lake its water reaches"),
    ("urban units above land irrigated from a seeping wetland's aquifer",
     lambda: pond_aquifer_irrigation_case(3, 0.1, units=True), ""),
    # a reach below the subbasin that loses water through its bed recharges the deep
    # aquifers of its own subbasin with part of it, in the measure of the water the units
    # change, and irrigation drawn on them is bounded by what they hold (seed 11859
    # subbasin 5); its bank storage, the rest of the loss, returns to the reach
    ("a store above a losing reach whose subbasin's deep aquifers irrigate its land",
     lambda: deep_aquifer_reach_case(), "HRUs irrigated from the deep aquifers its reach's bed losses feed"),
    ("a store above a reach of a tight bed whose subbasin's deep aquifers irrigate its land",
     lambda: deep_aquifer_reach_case(ch_k=0.0), ""),
    ("a store above a losing reach whose losses all go to bank storage",
     lambda: deep_aquifer_reach_case(deep=0.0), ""),
    ("a store above a losing reach whose subbasin's shallow aquifers irrigate its land",
     lambda: deep_aquifer_reach_case(code=3), ""),
    ("a store beside a losing reach its water does not reach",
     lambda: deep_aquifer_reach_case(below=False), ""),
    # a lake that lies in the subbasin and seeps recharges its aquifers with the water
    # the subbasin sends it (seed 9609 subbasin 1)
    ("a store above a lake seeping into its subbasin's aquifers", lambda: seeping_lake_case(),
     "a lake its water reaches seeping into its aquifers"),
    ("a store above a lake that does not seep", lambda: seeping_lake_case(res_k=0.0), ""),
    ("a store above a lake of another subbasin", lambda: seeping_lake_case(res_sub=2), ""),
    ("a store beside a seeping lake its water does not reach", lambda: seeping_lake_case(below=False), ""),
    # (N: 2.5 + 4 kg, P: 0.4 + 0.8 kg, each with the print's half units of its volume and
    # two concentrations)
    ("the HRU ponds' and wetlands' holdings on the first printed day read from output.wtr by its columns",
     lambda: pond_printed_holdings_case(), "2001 1 N 6.5033 P 1.2031"),
    ("the HRU ponds' and wetlands' sediment books read from output.wtr by its columns",
     lambda: hru_pond_sediment_case(), "2001 1 2.8 0.4 0.2 0.1"),
    # a lake below the ponds gives back the water they changed (seed 9421 subbasin 1)
    ("a wetland above land irrigated from the lake below it",
     lambda: pond_aquifer_irrigation_case(2, 0.0, lake_below=True), "HRUs irrigated from a reach or lake its water"),
    ("a wetland above land irrigated from a lake its water does not reach",
     lambda: pond_aquifer_irrigation_case(2, 0.0, lake_below=False), ""),
    # retention-irrigation basins pump the water the ponds changed onto the HRUs (seed
    # 9400 subbasin 5)
    ("a wetland above land its retention-irrigation basins water",
     lambda: pond_aquifer_irrigation_case(5, 0.0, ri=True), "retention-irrigation basins pumping onto its HRUs"),
    # the seepage lifts the groundwater flow, whose sediment carries carbon (seed 9422
    # subbasin 8); a transfer brings water the ponds above its source change (its
    # subbasin 1); urban units hold CBOD from day to day (seed 9400 subbasin 5)
    ("a seeping wetland above land whose groundwater flow carries sediment",
     lambda: pond_cbod_days_case(0.1, 36.3), "the seepage's groundwater flow carrying sediment"),
    ("a wetland that does not seep above land whose groundwater flow carries sediment",
     lambda: pond_cbod_days_case(0.0, 36.3), ""),
    ("a seeping wetland above land whose groundwater flow carries no sediment",
     lambda: pond_cbod_days_case(0.1, 0.0), ""),
    ("a seeping wetland in a subbasin whose store a transfer feeds",
     lambda: pond_cbod_days_case(0.1, 0.0, transferred=True), "a transfer into its store"),
    ("a seeping wetland in a subbasin of urban units",
     lambda: pond_cbod_days_case(0.0, 0.0, urban_units=True), "urban units"),
    ("step-option HRU ponds, which take no lateral flow, leaving its nitrate as it was",
     lambda: pond_case(0.8, 0.1, lateral_with=10.0), ""),
    ("step-option HRU ponds booking 2 % of the lateral flow's nitrate with their release",
     lambda: pond_case(0.8, 0.102, lateral_with=10.0),
     "law 3: subbasin 1, with against without the HRUs' ponds and wetlands: nitrate of the lateral flow: over the "
     "run 0.102 against 0.1: -2.0 % kept, while they keep 0.0 % of its water"),
    ("HRU ponds passing on each day at most the runoff's CBOD", lambda: pond_cbod_case((1.0, 0.5)), ""),
    # urban units hold CBOD from day to day and let it go with their outflow, which the
    # ponds' release raises on days of its own (seed 9400 subbasin 5)
    ("HRU ponds above urban units letting out on a release day the CBOD they held",
     lambda: pond_cbod_case((0.5, 1.4), differ="urban units"), ""),
    ("HRU ponds' CBOD on a day the twin's HRUs yield too little water to carry any",
     lambda: pond_cbod_case((0.5, 0.3), (1.0, 0.0)), ""),
    ("HRU ponds passing on CBOD they never held on a day they release, less over the run",
     lambda: pond_cbod_case((0.5, 1.4)),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: CBOD of the day: year 2001 day 2: "
     "1.4 with them, 1 without them (1 such days)"),
    ("HRU ponds taking the lateral flow's nitrate without its water", lambda: pond_case(0.8, 0.056),
     "law 3: subbasin 1, with against without the HRUs' ponds and wetlands: nitrate of the lateral flow: over the run "
     "0.056 against 0.1: 44.0 % kept, while they keep 20.0 % of its water (LAT Q(mm))"),
    ("HRU ponds below a pothole giving back more nitrate than without them",
     lambda: pond_case(1.3, land_differs="a pothole"), ""),
    # land the ponds change (irrigated from the reach they feed) erodes other sediment than
    # the twin's (seed 9421 subbasin 1): their own books hold it, not the twin
    ("HRU ponds above land irrigated from their reach, the land eroding more than the twin's",
     lambda: pond_case(0.8, land_differs="HRUs irrigated from its reach", sediment_with=1.3,
                       books=[(2001, 1, 2.0, 1.0, 0.001, 0.001), (2001, 2, 0.0, 0.9, 0.0, 0.001)]), ""),
    ("HRU ponds above land irrigated from their reach letting out what they held at the start",
     lambda: pond_case(0.8, land_differs="HRUs irrigated from its reach",
                       books=[(2001, 1, 2.0, 1.0, 0.001, 0.001), (2001, 2, 0.0, 1.5, 0.0, 0.001)],
                       held={"sediment": 0.5}), ""),
    ("HRU ponds above land irrigated from their reach creating 5 % of the sediment they take",
     lambda: pond_case(0.8, land_differs="HRUs irrigated from its reach",
                       books=[(2001, 1, 2.0, 1.0, 0.001, 0.001), (2001, 2, 0.0, 1.1, 0.0, 0.001)]),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands, by their own books: sediment: year 2001 "
     "day 2: 2.1 has left them by the day, 2 has entered them and they held 0 (1 such days)"),
    ("HRU ponds above land irrigated from their reach, their lateral flow's nitrate not the twin's",
     lambda: pond_case(0.8, 0.056, land_differs="HRUs irrigated from its reach"), ""),
    ("HRU ponds giving back more nitrate than without them", lambda: pond_case(1.3),
     "law 2: subbasin 1, with against without the HRUs' ponds and wetlands: total N: year 2001 day 1: 1.3 has left"),
]


# the HRU records' columns of the fixture: the laws' and the soil balance's, PRECIPmm first
# (the balance finds the values under a heading of 66 ten-column fields at least)
HRU_COLUMNS = ["PRECIPmm"] + [n for n in m.HRU_NAMES if n != "PRECIPmm"] + \
    ["IRRmm", "SW_INITmm", "LATQGENmm", "QTILEmm", "SNOmm", "SNOFALLmm", "SNOMELTmm", "SEDPkg/ha", "NRAINkg/ha", "TLOSSmm"]
HRU_COLUMNS += [n for n in ("SURQ_GENmm", "USLEt/ha") if n not in HRU_COLUMNS]
HRU_COLUMNS += ["FILL%d" % k for k in range(70 - len(HRU_COLUMNS))]


def write_hru_records(d, days, first_year=2001):
    """An output.hru and hru.dat of HRU 1 (1 km2 of subbasin 1) in d: each day a {column:
    value} (soil water 100 mm unless given; a text is printed as it stands), and a file.cio
    of the days' years."""
    with open(os.path.join(d, "hru.dat"), "w") as f:
        for k, n in enumerate(HRU_COLUMNS):
            f.write("%12s%12s%4d%4s%4d\n" % (n, "", 43 + 10 * k, "", 10))
    with open(os.path.join(d, "output.hru"), "w") as f:
        f.write(" " * 44 + "".join("%10s" % n for n in HRU_COLUMNS) + "\n")
        base = dict.fromkeys(HRU_COLUMNS, 0.0)
        base.update({"SW_INITmm": 100.0, "SW_ENDmm": 100.0})
        numbers = "%10.3f" * len(HRU_COLUMNS)
        for day, values in days:
            v = dict(base)
            v.update(values)
            row = [v[n] for n in HRU_COLUMNS]
            f.write("%-4s%5d%10s%5d%5d%5d%10s" % ("PAST", 1, "000010001", 1, 1, day, " .1000E+01")
                    + ("".join("%10s" % x if isinstance(x, str) else "%10.3f" % x for x in row)
                       if any(isinstance(x, str) for x in row) else numbers % tuple(row)) + "\n")
    write_cio(d, first_year, 1 + (len(days) - 1) // 365)


def write_cio(d, first_year, years, minutes=0):
    L = ["line %d" % (k + 1) for k in range(90)]
    for n, v in ((8, years), (9, first_year), (10, 1), (11, 0), (15, minutes), (59, 1), (60, 0)):
        L[n - 1] = "%16d    | value %d" % (v, n)
    with open(os.path.join(d, "file.cio"), "w") as f:
        f.write("\n".join(L) + "\n")


def write_hru_inputs(d, general, stores=None, urban=None, irrigation=None, snow=None):
    """fig.fig, subbasin 1's file and HRU 1's general file in d: `general` {line: value} of
    the general file (9: canopy storage, 29: distance to the stream), its other lines 0;
    where given, the subbasin's elevation bands and initial snow (`snow`: the bands'
    elevations, area fractions and initial snow, lines 16, 18 and 20, and the HRU snow of
    line 23);
    where given, the subbasin's pond file with `stores` (the parts of the HRU draining to
    its pond and wetland, each of 1e4 m3) and HRU 1's management file with `urban`
    (IURBAN, URBLU, the land type's FIMP in a file.cio's urban database) or an
    auto-irrigation operation drawing on `irrigation` (its source code)."""
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
    L = ["subbasin 1"] * 52 + ["               1    | HRUTOT"] + ["  heading"] * 8
    if snow is not None:
        for n, values in zip((16, 18, 20), snow[:3]):
            L[n - 1] = "".join("%8.1f" % x for x in list(values) + [0.0] * (10 - len(values)))
        L[22] = "%16.3f    | SNO_HRU" % snow[3]
    if stores is not None:
        L[30] = "sub1.pnd     | pond and wetland file"
        P = ["Ponds and wetlands", "Pond", "%16.3f | PND_FR" % stores[0]] + ["%16.3f | line" % 1.0] * 24
        P += ["Wetland", "%16.3f | WET_FR" % stores[1]] + ["%16.3f | line" % 1.0] * 21
        with open(os.path.join(d, "sub1.pnd"), "w") as f:
            f.write("\n".join(P) + "\n")
    if urban is not None or irrigation is not None:
        M = ["%16d    | line %d" % (0, n) for n in range(1, 30)]
        if urban is not None:
            M[15], M[16] = "%16d    | IURBAN" % urban[0], "%16d    | URBLU" % urban[1]
        if irrigation is not None:
            # 1 June: auto-irrigation (10) on soil water deficit from source `irrigation`
            # of subbasin 1, efficiency 0.8, at most 30 mm, 7 % of it running off
            op = list(" " * 92)
            for a, b, v in ((0, 3, " 6"), (3, 6, "  1"), (16, 18, "10"), (18, 21, "  2"), (24, 27, "%3d" % irrigation),
                            (35, 43, "  10.000"), (44, 50, " 0.800"), (50, 62, "   30.00000"), (62, 67, " 0.07"),
                            (80, 92, "%12d" % 1)):
                op[a:b] = list(v.rjust(b - a))
            M += ["Operation schedule", "".join(op)]
        with open(os.path.join(d, "h1.mgt"), "w") as f:
            f.write("\n".join(M) + "\n")
    if urban is not None:
        with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
            cio = f.read().split("\n")
        cio[52] = "urban.dat          | urban database"
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(cio))
        with open(os.path.join(d, "urban.dat"), "w") as f:
            f.write("%3d UCOM%-56s%8.3f%8.3f\n  0.2\n" % (urban[1], "Commercial", urban[2], 0.5))
    L.append("%-13s%-13s%-13s%-13s%-13s%52s%6d" % ("h1.hru", "h1.mgt", "s1.sol", "h1.chm", "sub1.gw", "", 0))
    with open(os.path.join(d, "sub1.sub"), "w") as f:
        f.write("\n".join(L) + "\n")
    with open(os.path.join(d, "h1.hru"), "w") as f:
        f.write("\n".join(["HRU 1"] + ["%16.4f    | line %d" % (general.get(n, 0.0), n) for n in range(2, 40)]) + "\n")


# HRU 49 of seed 11713: 13.75 km2 of a bare field at a 22.5 % slope 20.5 m long on a soil of K
# 0.40 without rock, its tributary 9.737 km x 0.1491 at a slope of 0.0381 and an n of 0.05,
# the runoff lag 5.565: its time of concentration 0.397 h lets out all but 1e-6 of its
# store a day, and the soil loss equation yields at most 10.243 t/ha x (Q x R)^0.56, 161.1
# t/ha on a day whose 11.706 mm reach the channel whole (seed 11713's day 26 of its second
# year: 102.028 t/ha on 11.702 mm, 872 kg/m3)
SOIL_LOSS_HRU = {2: 0.1491, 3: 20.5, 4: 0.2254, 5: 0.14}
SOIL_LOSS_STORM = {"SURQ_GENmm": 11.706, "SURQ_CNTmm": 11.702, "TLOSSmm": 0.003, "WYLDmm": 11.709}


def soil_loss_case(storm_sed, after_sed=0.0, option=0, minutes=0):
    """law 1's sediment of the surface runoff on SOIL_LOSS_HRU over 100 days, a storm on day
    26 yielding `storm_sed` t/ha and the day after, without runoff, `after_sed`; the
    watershed's TIME_STEP_OPTION `option` and sub-daily step of `minutes`: its failures."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rows = []
    for k in range(1, 101):
        v = {"SURQ_CNTmm": 0.0, "NSURQkg/ha": 0.0, "PRECIPmm": 0.0, "ETmm": 0.0, "SURQ_GENmm": 0.0, "SYLDt/ha": 0.0}
        if k == 26:
            v.update(SOIL_LOSS_STORM, **{"SYLDt/ha": storm_sed, "NSURQkg/ha": 0.01})
        elif k == 27:
            v["SYLDt/ha"] = after_sed
        rows.append((k, v))
    try:
        write_hru_records(d, rows)
        write_cio(d, 2001, 1, minutes)
        write_hru_inputs(d, SOIL_LOSS_HRU)
        with open(os.path.join(d, "sub1.sub")) as f:
            L = f.read().split("\n")
        for n, x in ((2, 92.189), (25, 9.737), (26, 0.0381), (29, 0.05)):
            L[n - 1] = "%16.4f    | line %d" % (x, n)
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(L))
        soil = ["soil"] * 15 + [" Rock fragments (% vol.)  " + "%12.2f" % 0.0, " Surface albedo (fraction)  0.05",
                                " USLE erodibility K        " + "%12.2f" % 0.40]
        with open(os.path.join(d, "s1.sol"), "w") as f:
            f.write("\n".join(soil) + "\n")
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("basin\n" * 17 + "%16d    | TIME_STEP_OPTION\nbasin\n%16.3f    | SURQ_LAG_COEF\n" % (option, 5.565))
        rep = m.Report("case")
        m.hru_laws(rep, d, 2001, {}, {})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "sediment of the surface runoff" in l]


def draining_case(nodrain="UIDU"):
    """draining_hrus of subbasin 1 (HRU 1 a pasture, HRU 2 of urban type 1, URHD; a heading
    line of the subbasin file that reads like an HRU line), basins.bsn's line 109 `nodrain`."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
        L = ["subbasin 1"] * 52 + ["               2    | HRUTOT", "  heading", "h2.hru       h2.mgt"] + ["  heading"] * 6
        L += ["%-13s%-13s" % ("h%d.hru" % k, "h%d.mgt" % k) for k in (1, 2)]
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(L) + "\n")
        for k, lu in ((1, 0), (2, 1)):
            with open(os.path.join(d, "h%d.mgt" % k), "w") as f:
                f.write("\n".join(["%16d    | line %d" % (lu if n == 17 else 0, n) for n in range(1, 31)]) + "\n")
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("\n".join(["0 | line"] * 107 + ["Urban land types:", nodrain, "title"]) + "\n")
        cio = ["0 | line"] * 90
        cio[52] = "urban.dat          | urban database"
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(cio) + "\n")
        with open(os.path.join(d, "urban.dat"), "w") as f:
            f.write("  1 URHDResidential-High Density\n  0.2\n  2 UIDUIndustrial\n  0.2\n")
        return [str(sorted(m.draining_hrus(d, 1)))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def pond_land_case(landscape, unit=1, receiver=2):
    """pond_land_differs of subbasin 2, whose HRU lines hold no landscape flag, with or
    without a landscape command routing routing unit `unit`'s outflow (store 3) onto
    subbasin `receiver`."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        fig = ["%-10s%6d%6d%6d" % (" subbasin", 1, 2, 2), "%10s%-13s" % ("", "sub2.sub"),
               "%-10s%6d%6d%6d%6d" % (" routeunit", 17, 3, unit, 2), "%10s%-13s" % ("", "sub2u1.rtu")]
        stores = {2: ("subbasin", 2, [], ("", "")), 3: ("routing unit", unit, [], ("", ""))}
        if landscape:
            fig.append("%-10s%6d%6d%6d%6d%6d%6.3f" % (" landscape", 18, 5, unit, 3, receiver, 1.0))
            stores[5] = ("landscape", unit, [3], ("", ""))
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("\n".join(fig + [" finish       0"]) + "\n")
        why = m.pond_land_differs(d, 2, {}, stores)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def write_wetland_land(d, code, wet_k, lat_sed=0.0, ri=False):
    """Subbasin 1 in `d`: its HRU 1 holds a wetland on 0.3 of its area of bottom
    conductivity `wet_k`, carries `lat_sed` mg/L of sediment in its lateral and
    groundwater flow and irrigates automatically from source `code` of subbasin 1 (3: its
    shallow aquifer, 4: its deep aquifer, 1: its reach)."""
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
    L = ["subbasin 1"] * 30 + ["sub1.pnd     | ponds"] + ["subbasin 1"] * 21
    L += ["               1    | HRUTOT"] + ["  heading"] * 8 + ["%-13s%-13s" % ("h1.hru", "h1.mgt")]
    with open(os.path.join(d, "sub1.sub"), "w") as f:
        f.write("\n".join(L) + "\n")
    general = {2: 0.5, 7: lat_sed}
    with open(os.path.join(d, "h1.hru"), "w") as f:
        f.write("\n".join(["%16.3f    | line %d" % (general.get(n, 0.0), n) for n in range(1, 31)]) + "\n")
    mgt = ["%16d    | line %d" % (0, n) for n in range(1, 31)]
    mgt.append("%-16s%2d%6s%3d" % ("  6  1", 10, "", code) + " " * 53 + "%12d" % 1)
    with open(os.path.join(d, "h1.mgt"), "w") as f:
        f.write("\n".join(mgt) + "\n")
    values = {29: 0.3, 30: 10.0, 31: 5.0, 32: 15.0, 33: 10.0, 37: wet_k}
    pnd = ["Ponds and wetlands of subbasin 1", "Pond"] + ["%16.3f    | record %d" % (0.0, n) for n in range(3, 28)]
    pnd += ["Wetland"] + ["%16.3f    | record %d" % (values.get(n, 0.0), n) for n in range(29, 50)]
    pnd += ["Detention ponds", "             | file name", "Wet ponds", "             | file name",
            "Retention-irrigation basins", "%-13s| file name" % ("sub1.ri" if ri else "")]
    with open(os.path.join(d, "sub1.pnd"), "w") as f:
        f.write("\n".join(pnd) + "\n")
    if ri:
        with open(os.path.join(d, "sub1.ri"), "w") as f:
            f.write("retention-irrigation basins of subbasin 1\n")


def pumped_wetland_land_case(ri, urban=1):
    """law_hru_pond_nitrate on HRU 1 of write_wetland_land (its wetland on 0.3 of it, no
    pond) of urban land type `urban` (URBLU, line 17 of its management file) over 60 days,
    its shares from the subbasin's files (hru_pond_shares), with or without
    retention-irrigation basins (`ri`) pumping the runoff after the wetland onto the urban
    HRUs' top soil: its runoff's nitrate, the same water as the twin's, is 5 % below the
    twin's share each day, beside the wetland's release of 0.05 kg/ha (2 mm at 2.5 mg/L)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 3, 0.0, ri=ri)
        with open(os.path.join(d, "h1.mgt"), "w") as f:
            f.write("\n".join(["%16d    | line %d" % (urban if n == 17 else 0, n) for n in range(1, 31)]) + "\n")
        shares = m.hru_pond_shares(d, 1)
        days = [(2001, k) for k in range(1, 61)]
        twin = {1: {k: (1.0, 0.0, 5.0, 0.0, 0.0) for k in days}}
        own = {1: {k: (round(0.95 * 0.7 * 1.0 + 0.05, 4), 0.0, 5.0, 0.0, 0.0) for k in days}}
        rel = {1: {k: (0.0, 0.0, 0.0, 0.05, 2.0, 2.5) for k in days}}
        rep = m.Report("case")
        m.law_hru_pond_nitrate(rep, "HRU {h}'s pond and wetland, by its own day", own, twin, rel, shares, False)
        return rep.lines()
    finally:
        shutil.rmtree(d, ignore_errors=True)


def pond_aquifer_irrigation_case(code, wet_k, ri=False, lake_below=None, units=False):
    """pond_land_differs of subbasin 1 of write_wetland_land (`units`: irrigated_from_below,
    what sets its land apart from the twin without its urban units); `lake_below`: whether
    lake 1 (its store 2) takes subbasin 1's store 1 in, or stands apart."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, code, wet_k, ri=ri)
        irrigators = {1: {1: 1.0}} if code == 1 else {}
        stores = {}
        if lake_below is not None:
            stores = {1: ("subbasin", 1, [], ("", "")), 2: ("reservoir", 1, [1] if lake_below else [], ("", ""))}
        why = (m.irrigated_from_below if units else m.pond_land_differs)(d, 1, irrigators, stores)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def deep_aquifer_reach_case(code=4, ch_k=8.0, deep=0.2, below=True):
    """irrigated_from_below of subbasin 1 of write_wetland_land (store 1), whose HRU 1
    irrigates automatically from source `code` of subbasin 1 (4: its deep aquifers, 3:
    its shallow ones), above reach 1 (store 2, fed by store 1 where `below`) of bed
    conductivity `ch_k` mm/h, a share `deep` of the reaches' transmission losses going to
    the deep aquifers."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, code, 0.0)
        with open(os.path.join(d, "reach1.rte"), "w") as f:
            f.write("\n".join(["Reach 1"] + ["%16.3f    | line %d" % (ch_k if n == 7 else 1.0, n)
                                             for n in range(2, 13)]) + "\n")
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("Basin\n%16.3f    | TLOSS_DEEP_FRAC: transmission losses to the deep aquifer\n" % deep)
        stores = {1: ("subbasin", 1, [], ("", "")), 2: ("route", 1, [1] if below else [], ("reach1.rte", ""))}
        why = m.irrigated_from_below(d, 1, {}, stores)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def route_land_case(code):
    """route_land_differs of reach 1's output store 2 (its outlet ponds), fed by subbasin
    1 of write_wetland_land, whose HRU 1 irrigates from source `code` number 1 (1: reach
    1 itself, 2: lake 1 below, store 3)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, code, 0.0)
        stores = {1: ("subbasin", 1, [], ("", "")), 2: ("route", 1, [1], ("", "")),
                  3: ("reservoir", 1, [2], ("", ""))}
        why = m.route_land_differs(d, 2, stores, {})
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def seeping_lake_case(res_k=0.5, res_sub=1, below=True):
    """irrigated_from_below of subbasin 1 (store 1) above lake 1 (store 2, fed by store 1
    where `below`), which lies in subbasin `res_sub` and seeps at `res_k` mm/h."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_cio(d, 2001, 1)
        write_hru_inputs(d, {})
        with open(os.path.join(d, "lake1.res"), "w") as f:
            f.write("\n".join(["Lake 1", "%16d    | RES_SUB" % res_sub] + ["%16.3f    | value" % 1.0] * 10
                              + ["%16.3f    | RES_K" % res_k, "%16d    | IRESCO" % 0]) + "\n")
        stores = {1: ("subbasin", 1, [], ("", "")), 2: ("reservoir", 1, [1] if below else [], ("lake1.res", ""))}
        why = m.irrigated_from_below(d, 1, {}, stores)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def hru_pond_sediment_case():
    """hru_pond_sediment of subbasin 1 of write_wetland_land from two daily lines of
    output.wtr (HRU 1 of 2 km2, 200 ha): the first brings 0.010 t/ha into the pond and
    0.004 into the wetland and lets 0.002 out of the pond; the second lets out 0.001 of
    the wetland's with water entering neither."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 5, 0.0)
        write_cio(d, 2001, 1)
        head = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2" + "".join(
            "%10s" % n for n in ["PNDPCPmm", "PND_INmm", "PSED_It/ha", "PNDEVPmm", "PNDSEPmm", "PND_OUTmm",
                                 "PSED_Ot/ha"] + ["v%d" % k for k in range(8, 41)])
        def line(day, v):
            return "CORN    1 000010001    1    1%5d%10.3f" % (day, 2.0) + "".join("%10.3f" % v.get(k, 0.0)
                                                                             for k in range(1, 41))
        with open(os.path.join(d, "output.wtr"), "w") as f:
            f.write("\n".join(["title", head, line(1, {2: 5.0, 3: 0.01, 7: 0.002, 16: 2.0, 17: 0.004}),
                               line(2, {21: 0.001})]) + "\n")
        return ["%d %d %.4g %.4g %.4g %.4g" % x for x in m.hru_pond_sediment(d, 1)]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def pond_printed_holdings_case():
    """pond_printed_holdings of subbasin 1 of write_wetland_land from output.wtr's lines of
    its first printed days (1 and 2 of 2001, the run's warm-up year 2000 not printed): on
    day 1 HRU 1's pond holds 1000 m3 at 0.5 mg/L of organic N, 2 of nitrate, 0.1 of
    organic P and 0.3 of mineral P, its wetland 2000 m3 at 1, 1, 0.2 and 0.2 mg/L; day 2's
    line is not read."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 5, 0.0)
        write_cio(d, 2000, 2)
        with open(os.path.join(d, "file.cio")) as f:
            L = f.read().split("\n")
        L[59] = "%16d    | value 60" % 1
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(L))
        head = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2  PNDPCPmm  PND_INmm" + "".join(
            "%10s" % ("v%d" % k) for k in range(3, 41))
        def line(day, v):
            return "CORN    1 000010001    1    1%5d%10.3f" % (day, 2.0) + "".join(
                ("%10.4E" if k in (8, 22, 36) else "%10.3f") % v.get(k, 0.0) for k in range(1, 41))
        with open(os.path.join(d, "output.wtr"), "w") as f:
            f.write("\n".join(["title", head, line(1, {8: 1000.0, 9: 0.5, 10: 2.0, 11: 0.1, 12: 0.3, 22: 2000.0,
                                                        23: 1.0, 24: 1.0, 25: 0.2, 26: 0.2}),
                               line(2, {8: 9000.0, 9: 9.0})]) + "\n")
        day, held = m.pond_printed_holdings(d, 1)
        return ["%d %d N %.4f P %.4f" % (day + (held["total N"], held["total P"]))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def pond_cbod_days_case(wet_k, lat_sed, urban_units=False, transferred=False):
    """pond_cbod_days_differ of subbasin 1 of write_wetland_land, irrigated from no source."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 5, wet_k, lat_sed)
        why = m.pond_cbod_days_differ(d, 1, urban_units, transferred)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


def landscape_allowance(flags):
    """output.std's fields a generated watershed with landscape flags on `flags` leaves out
    (its description stood in for the generator's)."""
    features = {"landscape_flags": flags, "routing_units": []}
    sound = m.configs.write_generated  # add_generated draws through its own module's name
    m.configs.write_generated = lambda g, dst: {"years": 2, "twins": {}, "features": features}
    try:
        m.add_generated(990001 + len(flags), 2, ROOT_NONE)
    finally:
        m.configs.write_generated = sound
    return [str(m.ALLOWANCES.get("seed-%d" % (990001 + len(flags)), {}).get("std_fields", ()))]


def twin_laws_named(named, twins):
    """What the fixed set's `with its twins' laws: NAMED` makes of a watershed drawn with
    `twins` (its description stood in for the generator's)."""
    sound = m.configs.write_generated
    m.configs.write_generated = lambda g, dst: {"years": 1, "twins": {t: {"without": [t[8:]]} for t in twins},
                                                "features": {"landscape_flags": [], "routing_units": []}}
    try:
        return [" ".join(m.add_generated(990101, 1, ROOT_NONE, set(named)))]
    except SystemExit as e:
        return [str(e)]
    finally:
        m.configs.write_generated = sound


def fixed_line(line):
    """What the fixed set's reader makes of `line`: its seed, years, twins, smaller form
    and note, or the refusal naming its line; and, for a smaller form, the command that
    writes its watershed again (that of a twin of it, where it has one)."""
    try:
        s = m.configs.seed_line(line, "seeds line 7")
    except SystemExit as e:
        return [str(e)]
    if s is None:
        return ["no seed"]
    seed, years, twins, reduction, note = s
    out = [f"{seed} {years} twins={sorted(twins)} reduction={sorted(reduction.items())} note={note!r}"]
    if reduction:
        out.append(m.configs.rebuild_command({"seed": seed, "years": years, "without": ["reach-ponds"],
                                              "reduction": reduction}))
    return out


def reduced_draw(reduction):
    """The subbasins and HRUs of generated watershed 3's smaller form `reduction`, as the
    check writes it for a seed of the fixed set, and the same of its twins."""
    g = {"seed": 3, "years": 1, "reduction": reduction}
    d = m.configs.write_generated(g, None)
    out = [f"{d['subbasins']} subbasins, {d['hrus']} HRUs"]
    for twin, args in sorted(d["twins"].items()):
        t = m.configs.write_generated(dict(g, without=args.get("without", ()), instream=args.get("instream")), None)
        out.append(f"{twin}: {t['subbasins']} subbasins, {t['hrus']} HRUs")
    return [" / ".join(out)]


def write_rain_inputs(d, rain, urban):
    """basins.bsn's time-step option (line 18) and nitrate percolation coefficient (line
    30), HRU 1's filter strip (management line 14, where no urban land type writes the
    file) and file.cio's unprinted warm-up years (line 60) of rain = (option, perco,
    FILTERW, warm-up years)."""
    B = ["%16.3f    | line %d" % (0.0, n) for n in range(1, 40)]
    B[17], B[29] = "%16d    | TIME_STEP_OPTION" % rain[0], "%16.3f    | NO3_PERC_COEF" % rain[1]
    with open(os.path.join(d, "basins.bsn"), "w") as f:
        f.write("\n".join(B) + "\n")
    if urban is None:
        M = ["%16.3f    | line %d" % (0.0, n) for n in range(1, 30)]
        M[13] = "%16.3f    | FILTERW" % rain[2]
        with open(os.path.join(d, "h1.mgt"), "w") as f:
            f.write("\n".join(M) + "\n")
    with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
        cio = f.read().split("\n")
    cio[59] = "%16d    | warm-up years not printed" % rain[3]
    with open(os.path.join(d, "file.cio"), "w") as f:
        f.write("\n".join(cio))


def hru_case(days, std=None, keep=("soil balance", "output.std"), settling=None, general=None, stores=None,
             urban=None, rain=None, option=None, snow=None):
    """An HRU's days of runoff and nitrate (day, runoff, nitrate[, {column: value}]) in an
    output.hru of its own, with output.std's line of the year (std: {field: value}) and,
    where given, its general file (`general`), pond and wetland, urban land type and
    initial snow (write_hru_inputs) and what its runoff's nitrate from the rain is read with
    (write_rain_inputs); the failures of the laws on the land (those of `keep` only where
    asked)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rows = []
    for t in days:
        v = {"SURQ_CNTmm": t[1], "NSURQkg/ha": t[2], "PRECIPmm": t[1], "ETmm": 0.0, "SURQ_GENmm": t[1]}
        v.update(t[3] if len(t) > 3 else {})
        rows.append((t[0], v))
    write_hru_records(d, rows)
    if general is not None or stores is not None or urban is not None or rain is not None or snow is not None:
        write_hru_inputs(d, general or {}, stores, urban, snow=snow)
    if rain is not None:
        write_rain_inputs(d, rain, urban)
    if option is not None:  # basins.bsn's TIME_STEP_OPTION, line 18, alone
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("basin\n" * 17 + "%16d    | TIME_STEP_OPTION\n" % option)
    if std is not None:
        sums = {n: sum(v.get(n, 0.0) for _, v in rows) for n in HRU_COLUMNS}
        vals = [std.get(field, sums.get(col, 0.0) if col else 0.0) for field, col in m.STD_FIELDS]
        with open(os.path.join(d, "output.std"), "w") as f:
            f.write("2001 " + " ".join("%.3f" % x for x in vals) + "\n")
    rep = m.Report("case")
    counts = {}
    try:
        m.hru_laws(rep, d, 2001, counts, {}, settling)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if not any(k in l for k in keep) or std is not None or keep == ()], counts


# a day of 5 mm of runoff from 20 mm of rain holding 1 mg/L of nitrate (0.2 kg/ha): with the
# nitrate percolation coefficient 0.2 the surface layer gives the runoff at least
# 5 x 0.2 x 0.2 x (1 - exp(-35 / 10)) / 35 = 0.0055 kg/ha, whatever its water leaving
# (at most the 20 mm of rain, the 5 mm of runoff and the 10 mm the layer holds)
RAINY = {"PRECIPmm": 20.0, "NRAINkg/ha": 0.2, "SURQ_GENmm": 5.0}
RAIN = (0, 0.2, 0.0, 0)  # daily runoff lag, coefficient 0.2, no filter strip, every year printed


def rain_days(first_without=10, runoff=5.0, nitrate=0.01, generated=None, **over):
    return [(k, runoff, nitrate if k > first_without else 0.0,
             dict(RAINY, SURQ_GENmm=generated or runoff, **over)) for k in range(1, 101)]


def e103(x):
    """`x` as an E10.3 field prints it (three significant digits, 0.174E+04)."""
    if x == 0:
        return " 0.000E+00"
    e = math.floor(math.log10(abs(x))) + 1
    mantissa = round(abs(x) / 10.0 ** e, 3)
    if mantissa >= 1.0:
        mantissa, e = mantissa / 10.0, e + 1
    return "%s0.%03dE%+03d" % ("-" if x < 0 else " ", round(mantissa * 1000), e)


def snow_days(et):
    """A year of 3 mm of rain a day on an HRU whose snow pack, 1,737.2 mm at the start, melts
    0.2 mm a day, its melt and the rain evaporating `et` mm a day; the pack printed E10.3."""
    return [(k, 0.0, 0.0, {"PRECIPmm": 3.0, "ETmm": et, "SNOMELTmm": 0.2, "SNOmm": e103(1737.2 - 0.2 * k)})
            for k in range(1, 366)]


def sublimating_days(pack=10.5):
    """A dry year of an HRU whose snow melts 4 mm and sublimates 1.5 mm on its first day, a
    pack of `pack` mm printed E10.3 after it, and then lies: the day's ETmm of 2.5 mm the
    sublimation and 1 mm from the soil, which the melt raises from 100 to 103 mm; 0.5 mm of
    rain a day evaporating after it. The record cannot tell the pack's start, 16 mm."""
    first = {"ETmm": 2.5, "SNOMELTmm": 4.0, "SNOmm": e103(pack), "SW_ENDmm": 103.0}
    rest = {"PRECIPmm": 0.5, "ETmm": 0.5, "SNOmm": e103(pack), "SW_INITmm": 103.0, "SW_ENDmm": 103.0}
    return [(1, 0.0, 0.0, first)] + [(k, 0.0, 0.0, rest) for k in range(2, 366)]


# seed 12025 subbasin 2: bands at 391.5, 541.5 and 741.5 m over 0.3, 0.4 and 0.3 of its area
# start under 0, 10 and 40 mm of snow, 16 mm on each of its HRUs; on 1 January 1993 HRU 9's
# pack melts 4.118 mm and sublimates 1.18 mm of its 2.292 mm of ETmm, printing 0.107E+02:
# its first day's record says it began under 14.8 mm, 0.68 % of the dry year's 176 mm of rain
BANDS_16 = ((391.5, 541.5, 741.5), (0.3, 0.4, 0.3), (0.0, 10.0, 40.0), 0.0)
SNOW_START_CASES = [
    ("bands starting under 16 mm of snow", lambda: sublimating_days(), BANDS_16, ""),
    ("bands starting under 16 mm, the HRU snow line 50 mm, which the bands' sum replaces",
     lambda: sublimating_days(), BANDS_16[:3] + (50.0,), ""),
    ("no bands, the HRU snow line 16 mm", lambda: sublimating_days(), ((0.0,), (0.0,), (0.0,), 16.0), ""),
    ("bands starting under 16 mm whose pack lies 3.5 mm below what the melt and ETmm leave",
     lambda: sublimating_days(7.0), BANDS_16,
     "law 5: soil balance: water: output.hru: HRU 1 year 2001 misses by +3.500 mm"),
    ("bands starting under 20 mm, 4 mm the record never shows leaving",
     lambda: sublimating_days(), BANDS_16[:2] + ((0.0, 20.0, 40.0), 0.0),
     "law 5: soil balance: water: output.hru: HRU 1 year 2001 misses by +4.000 mm"),
]


HRU_CASES = [
    *[(f"a dry year whose first day sublimates 1.5 mm of the snow it starts under: {name}",
       lambda days=days, snow=snow: hru_case(days(), keep=(), snow=snow)[0], text)
      for name, days, snow, text in SNOW_START_CASES],
    ("runoff carrying nitrate", lambda: hru_case([(k, 2.0, 0.01) for k in range(1, 101)])[0], ""),
    ("an HRU yielding 900 t/ha of sediment in a day",
     lambda: hru_case([(k, 30.0, 0.5, {"SYLDt/ha": 900.0 if k == 50 else 1.0}) for k in range(1, 101)])[0], ""),
    ("an HRU yielding 295,684 t/ha of sediment in a day",
     lambda: hru_case([(k, 30.0, 0.5, {"SYLDt/ha": 295684.0 if k == 50 else 1.0}) for k in range(1, 101)])[0],
     "law 1: HRU 1: sediment yield: year 2001 day 50: 295684 t/ha in a day, above the 1000 t/ha no basin yields"),
    # runoff that the tributary channels' beds took whole handing its sediment on: 0.004 t/ha
    # on no printed water, 0.0035 at the least on 0.0005 mm, 7,000 kg/m3 (the model's fault
    # before the beds kept the sediment of the runoff they take)
    ("sediment on runoff the tributary channels took whole",
     lambda: hru_case([(k, 0.0 if k == 60 else 2.0, 0.01, {"SYLDt/ha": 0.004 if k == 60 else 1.0, "TLOSSmm": 2.094
                       if k == 60 else 0.0}) for k in range(1, 101)], general={})[0],
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    # a pothole's tile outflow of 4.093 mm, in no printed flow of the yield, carrying the
    # pothole's sediment (seed 11006 HRU 22's first day; the old law failed it), and more
    # sediment than a trace of it can carry
    ("sediment on a pothole's tile outflow",
     lambda: hru_case([(k, 0.0, 0.0, {"SYLDt/ha": 0.006 if k == 1 else 0.0, "WYLDmm": 4.093 if k == 1 else 0.0})
                       for k in range(1, 101)], general={})[0], ""),
    ("a pothole's sediment on a tile outflow of 0.0005 mm, 40,000 kg/m3",
     lambda: hru_case([(k, 0.0, 0.0, {"SYLDt/ha": 0.02 if k == 1 else 0.0, "WYLDmm": 0.0005 if k == 1 else 0.0})
                       for k in range(1, 101)], general={})[0],
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    # 10 t/ha on 2 mm is 500 kg/m3, muddy runoff but runoff; and sediment on no surface runoff
    # where lateral and groundwater flow carry sediment of their own (LAT_SED 20 mg/L)
    ("runoff of 500 kg/m3 of sediment, and sediment on lateral flow",
     lambda: hru_case([(k, 2.0 if k < 50 else 0.0, 0.01, {"SYLDt/ha": 10.0 if k < 50 else 0.01, "LATQCNTmm": 5.0})
                       for k in range(1, 101)], general={7: 20.0})[0], ""),
    # with the channels routed by steps the lateral flow's sediment joins the day's unlagged:
    # 50 mm at 20 mg/L carry 0.01 t/ha, and runoff the tributary channels took whole
    # (seed 10505's HRU 3: LAT_SED 19.69 mg/L) hands on 0.004 t/ha on no water
    ("sediment on lateral flow at its concentration, by steps",
     lambda: hru_case([(k, 0.0, 0.0, {"SYLDt/ha": 0.01, "LATQCNTmm": 50.0}) for k in range(1, 101)],
                      general={7: 20.0}, option=3)[0], ""),
    ("sediment on runoff the tributary channels took whole, by steps, with lateral sediment",
     lambda: hru_case([(k, 0.0 if k == 60 else 2.0, 0.01, {"SYLDt/ha": 0.004 if k == 60 else 1.0})
                       for k in range(1, 101)], general={7: 19.69}, option=3)[0],
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment"),
    ("runoff of 500 kg/m3 of sediment where lateral flow carries none",
     lambda: hru_case([(k, 2.0, 0.01, {"SYLDt/ha": 10.0}) for k in range(1, 101)], general={})[0], ""),
    # the soil loss equation's own sediment on a large, steep, bare HRU's snow melt, 872 kg/m3
    # (seed 11713 HRU 49; the old law's 600 kg/m3 failed it), a storm 5 % above the most the
    # equation yields there, and 5 % of the storm's sediment let out the day after on no
    # runoff, which the lag lets out only with its water
    ("a large, steep, bare HRU's snow melt carrying the soil loss equation's 872 kg/m3",
     lambda: soil_loss_case(102.028), ""),
    ("a storm's sediment 5 % above the most the soil loss equation yields",
     lambda: soil_loss_case(161.1 * 1.05),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    ("5 % of a storm's sediment let out the day after without runoff",
     lambda: soil_loss_case(102.028, 0.05 * 102.028),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    # by steps the HRU's sediment is the step erosion's, which the daily equation does not bound
    ("872 kg/m3 of sediment by steps", lambda: soil_loss_case(102.028, option=3),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    # rain by steps routed by the day (option 2): the daily equation gives the sediment and
    # its lag lets out once a day the share its water's lag lets out a step, 1 - exp(-5.565
    # / (0.397 h in steps)): 0.970 of 15-minute steps, at most 156.3 t/ha on the storm's day;
    # 0.208 of 1-minute steps, at most 33.6 t/ha of it on its day and the next day, without
    # runoff, 0.208 of the 0.792 held back (the storm's water long gone)
    ("a large, steep, bare HRU's storm in 15-minute steps of rain carrying the soil loss equation's 872 kg/m3",
     lambda: soil_loss_case(102.028, option=2, minutes=15), ""),
    ("a storm's sediment in 15-minute steps of rain 5 % above the most the soil loss equation yields",
     lambda: soil_loss_case(161.1 * 1.05, option=2, minutes=15),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    ("a storm's whole sediment let out on its day where 1-minute steps hold 0.792 of it a day",
     lambda: soil_loss_case(102.028, option=2, minutes=1),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    ("a storm's sediment let out over two days by 1-minute steps, the second without runoff",
     lambda: soil_loss_case(0.208 * 102.028, 0.208 * 0.792 * 102.028, option=2, minutes=1), ""),
    ("half a storm's sediment let out by 1-minute steps the day after, without runoff",
     lambda: soil_loss_case(0.208 * 102.028, 0.5 * 102.028, option=2, minutes=1),
     "law 1: HRU 1: sediment of the surface runoff: 1 days yield more sediment than their surface runoff carries"),
    # the irrigation runoff of a summer's crop whose uptake has emptied the surface layer
    # of nitrate and left it a soluble P below the records' last decimal: the Parts give
    # the runoff none of either, so no share of such days is a fault
    ("runoff of no rain without printed loads",
     lambda: hru_case([(k, 2.0, 0.01 if k > 10 else 0.0) for k in range(1, 101)], rain=RAIN)[0], ""),
    ("a few tenths of a millimetre too little to carry a printed load",
     lambda: hru_case([(k, 0.3, 0.0) for k in range(1, 101)])[0], ""),
    ("runoff carrying the nitrate of its rain", lambda: hru_case(rain_days(0), rain=RAIN)[0], ""),
    ("runoff without the nitrate of its rain", lambda: hru_case(rain_days(), rain=RAIN)[0],
     "law 3: HRU 1: nitrate of the runoff: 10 of its 100 days whose rain gives the runoff a printed nitrate carry "
     "less, the first year 2001 day 1: 0.000 kg/ha in 5.000 mm, at least 0.0055 of the 0.200 kg/ha the rain put "
     "into the surface layer"),
    ("a little rain nitrate, too little for a printed load in the runoff",
     lambda: hru_case(rain_days(**{"NRAINkg/ha": 0.02}), rain=RAIN)[0], ""),
    # 30 m of filter strip trap all of the runoff's dissolved loads (0.367 x 30 ** 0.2967 > 1)
    ("runoff without the nitrate of its rain past a filter strip of 30 m",
     lambda: hru_case(rain_days(), rain=(0, 0.2, 30.0, 0))[0], ""),
    ("runoff without the nitrate of its rain past a filter strip of 1 m",
     lambda: hru_case(rain_days(), rain=(0, 0.2, 1.0, 0))[0], "law 3: HRU 1: nitrate of the runoff: 10 of its 100"),
    # the lag holds the day's runoff back: 0.5 of 5 mm reaches the channel each day, its
    # store unknown where the first year goes unprinted; by the day the lag lets out of
    # the day's loads at least today's release less yesterday's, over the runoff
    ("runoff of a lag of unknown store without the nitrate of its rain (steps)",
     lambda: hru_case(rain_days(runoff=0.5, generated=5.0), rain=(3, 0.2, 0.0, 1))[0], ""),
    ("runoff of a lag without the nitrate of its rain (steps, the store known)",
     lambda: hru_case([(k, 5.0 if k % 2 else 1.0, 0.01 if k > 10 else 0.0,
                        dict(RAINY, SURQ_GENmm=5.0 if k % 2 else 0.0)) for k in range(1, 101)],
                      rain=(3, 0.2, 0.0, 0))[0], "law 3: HRU 1: nitrate of the runoff: 5 of its 50 days"),
    # 5 mm of runoff a day of which 1 mm reaches the channel: the lag's store grows by 4 mm
    # a day, and from day 3 on it lets out too little of the day's rain nitrate to print
    ("runoff of a slow lag whose store takes the day's rain nitrate below a printed load",
     lambda: hru_case([(k, 1.0, 0.01 if k < 3 else 0.0, dict(RAINY, SURQ_GENmm=5.0)) for k in range(1, 101)],
                      rain=(3, 0.2, 0.0, 0))[0], ""),
    ("runoff of a daily lag without the nitrate of its rain (its store unknown)",
     lambda: hru_case([(k, 5.0 if k % 2 else 1.0, 0.01 if k > 10 else 0.0,
                        dict(RAINY, SURQ_GENmm=5.0 if k % 2 else 0.0)) for k in range(1, 101)],
                      rain=(0, 0.2, 0.0, 1))[0], "law 3: HRU 1: nitrate of the runoff: 4 of its 49 days"),
    # a pond and a wetland take 90 % of the HRU's runoff with its loads and release their
    # own water, settled of N and P; an urban HRU's impervious 67 % bring the build-up's
    # wash-off in place of the soil's loads: neither runoff is its soil's alone
    ("a pond's and a wetland's water without the nitrate of the rain",
     lambda: hru_case(rain_days(), stores=(0.6, 0.3), rain=RAIN)[0], ""),
    ("urban wash-off without the nitrate of the rain",
     lambda: hru_case(rain_days(), urban=(2, 3, 0.67), rain=RAIN)[0], ""),
    ("urban land without urban loads (IURBAN 0): its runoff is its soil's",
     lambda: hru_case(rain_days(), urban=(0, 3, 0.67), rain=RAIN)[0], "law 3: HRU 1: nitrate of the runoff: 10 of"),
    ("lateral flow carrying its nitrate",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "LNO3kg/ha": 0.002, "NO3Lkg/ha": 0.01})
                       for k in range(1, 101)])[0], ""),
    # the layer that leaches nitrate out of the profile gives it to the lateral flow too
    ("lateral flow without its nitrate while the soil leaches nitrate",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "NO3Lkg/ha": 0.01}) for k in range(1, 101)])[0],
     "law 3: HRU 1: nitrate of the lateral flow: 100 of its 100 days of 1 mm of lateral flow or more while the soil "
     "leaches nitrate carry none"),
    # a cold spring: the plants took up every layer's nitrate, none is leached, and the
    # lateral flow has none to carry
    ("lateral flow without nitrate from a soil that leaches none",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5}) for k in range(1, 101)])[0], ""),
    ("lateral flow without its nitrate 60 m from the stream, which removes it all",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "NO3Lkg/ha": 0.01}) for k in range(1, 101)],
                      general={29: 60.0})[0], ""),
    ("lateral flow without its nitrate 49.8302 m from the stream, which leaves 1.6e-6 of it",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "NO3Lkg/ha": 0.01}) for k in range(1, 101)],
                      general={29: 49.8302})[0], "law 3: HRU 1: nitrate of the lateral flow: 100 of its 100 days"),
    ("lateral flow without its nitrate 40 m from the stream",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "NO3Lkg/ha": 0.01}) for k in range(1, 101)],
                      general={29: 40.0})[0],
     "law 3: HRU 1: nitrate of the lateral flow: 100 of its 100 days of 1 mm of lateral flow or more while the soil "
     "leaches nitrate carry none"),
    ("lateral flow without its nitrate at the distance a 0 stands for (35 m)",
     lambda: hru_case([(k, 2.0, 0.01, {"LATQCNTmm": 1.5, "NO3Lkg/ha": 0.01}) for k in range(1, 101)],
                      general={29: 0.0})[0],
     "law 3: HRU 1: nitrate of the lateral flow: 100 of its 100 days"),
    ("lateral flow's nitrate of a trace of water printed as 0",
     lambda: hru_case([(k, 2.0, 0.01, {"LNO3kg/ha": 0.001}) for k in range(1, 11)])[0], ""),
    ("lateral flow's nitrate in no lateral flow (a pond's release booked as lateral flow)",
     lambda: hru_case([(k, 2.0, 0.01, {"LNO3kg/ha": 0.02}) for k in range(1, 3)])[0],
     "law 1: HRU 1: nitrate of the lateral flow: year 2001 day 1: 0.020 kg/ha in 0 mm of lateral flow (and 1 more)"),
    # the lag store lets out a fixed share of its water and nitrate: lateral flow from a
    # freshly fertilised surface layer, above 1,000 mg/L, drains on below the print's unit
    ("the lateral flow's lag store draining its 1,100 mg/L below the print's unit",
     lambda: hru_case([(1, 0.0, 0.0, {"LATQCNTmm": 0.004, "LNO3kg/ha": 0.04}),
                       (2, 0.0, 0.0, {"LNO3kg/ha": 0.003}), (3, 0.0, 0.0, {"LNO3kg/ha": 0.0023})])[0], ""),
    ("nitrate in no lateral flow beyond its lag store's concentration",
     lambda: hru_case([(1, 0.0, 0.0, {"LATQCNTmm": 0.004, "LNO3kg/ha": 0.004}),
                       (2, 0.0, 0.0, {"LNO3kg/ha": 0.02})])[0],
     "law 1: HRU 1: nitrate of the lateral flow: year 2001 day 2: 0.020 kg/ha in 0 mm of lateral flow"),
    ("nitrate in no lateral flow after the soil gave some of which none printed came out",
     lambda: hru_case([(1, 0.0, 0.0, {"LATQCNTmm": 0.004, "LNO3kg/ha": 0.004}),
                       (2, 0.0, 0.0, {"LATQGENmm": 0.01, "LNO3kg/ha": 0.02})])[0], ""),
    # a drying surface layer's nitrate, raised by what its evaporating water brought up,
    # gives the lag store a trace of lateral flow below the print at over 1,000 mg/L
    ("nitrate of a trace of lateral flow the soil gave below the print, from a drying surface layer",
     lambda: hru_case([(1, 0.0, 0.0, {"LATQCNTmm": 0.004, "LNO3kg/ha": 0.001}),
                       (2, 1.8, 0.0, {"LNO3kg/ha": 0.0017}), (3, 0.0, 0.0, {"LNO3kg/ha": 0.0009})])[0], ""),
    ("nitrate in no lateral flow beyond what a trace of it at 3,000 mg/L carries",
     lambda: hru_case([(1, 0.0, 0.0, {"LATQCNTmm": 0.004, "LNO3kg/ha": 0.001}),
                       (2, 1.8, 0.0, {"LNO3kg/ha": 0.016})])[0],
     "law 1: HRU 1: nitrate of the lateral flow: year 2001 day 2: 0.016 kg/ha in 0 mm of lateral flow"),
    ("runoff below 0 (a pond taking more than the day's runoff)",
     lambda: hru_case([(1, 2.0, 0.01), (2, 0.0, 0.0, {"SURQ_CNTmm": -0.002})])[0],
     "law 1: HRU 1: water below 0 (SURQ_CNTmm): year 2001 day 2: -0.002 mm"),
    ("groundwater nitrate with its flow",
     lambda: hru_case([(k, 2.0, 0.01, {"GW_Qmm": 0.5, "NO3GWkg/ha": 0.004}) for k in range(1, 11)])[0], ""),
    ("groundwater nitrate and soluble P in no groundwater flow",
     lambda: hru_case([(k, 2.0, 0.01, {"NO3GWkg/ha": 0.004, "P_GWkg/ha": 0.001}) for k in range(1, 3)])[0],
     "law 1: HRU 1: soluble P of the groundwater flow: year 2001 day 1: 0.001 kg/ha in 0 mm"),
    ("organic N and P on their sediment",
     lambda: hru_case([(k, 2.0, 0.01, {"SYLDt/ha": 0.010, "ORGNkg/ha": 0.5, "SEDPkg/ha": 0.1}) for k in range(1, 11)],
                      settling={"subbasins": set(), "hrus": set()})[0], ""),
    ("organic N on no printed sediment",
     lambda: hru_case([(k, 2.0, 0.01, {"ORGNkg/ha": 0.5 * k}) for k in range(1, 11)],
                      settling={"subbasins": set(), "hrus": set()})[0],
     "law 1: HRU 1: organic N and P and sediment P of the sediment: 10 days carry more than a tenth of their "
     "sediment's mass, the most year 2001 day 10: 5.000 kg/ha on 0.000 t/ha of sediment"),
    ("organic N on no printed sediment below a pothole",
     lambda: hru_case([(k, 2.0, 0.01, {"ORGNkg/ha": 0.5 * k}) for k in range(1, 11)],
                      settling={"subbasins": set(), "hrus": {1}})[0], ""),
    ("a year of rain that evaporates: the soil balance closes",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 10.0, "ETmm": 10.0}) for k in range(1, 366)], keep=())[0], ""),
    ("a year whose soil balance misses half its rain",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 10.0, "ETmm": 5.0}) for k in range(1, 366)], keep=())[0],
     "law 5: soil balance: water:"),
    # seed 10162 HRU 10: tile flow held at its drainage coefficient, 12.551 mm a day, prints
    # 0.126E+02 (E10.3): 0.049 mm a day the record cannot tell, 1.1 % of a dry year's rain
    ("a year of tile flow at a drainage coefficient of 12.551 mm a day, printed 0.126E+02",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 1.0, "IRRmm": 12.0, "ETmm": 0.449, "QTILEmm": " 0.126E+02"})
                       for k in range(1, 366)], keep=())[0], ""),
    ("a year of tile flow printed 0.126E+02 that takes 3 % more than the soil gives",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 1.0, "IRRmm": 12.0, "ETmm": 0.049, "QTILEmm": " 0.126E+02"})
                       for k in range(1, 366)], keep=())[0],
     "law 5: soil balance: water: output.hru: HRU 1 year 2001 misses by +128.115 mm"),
    # seed 11429 subbasin 7: a high band's pack that outlasts the summers, 1,737 mm at the
    # year's start and 1,664 mm at its end, prints 0.174E+04 and 0.166E+04 (E10.3): the
    # printed pack falls 80 mm where the pack fell 73, 0.8 % of the rain the record cannot tell
    ("a year of a 1,737 mm snow pack melting 0.2 mm a day, printed with three digits",
     lambda: hru_case(snow_days(3.2), keep=())[0], ""),
    ("a year of a 1,737 mm snow pack printed with three digits, evaporating 3 % of the rain more than it gets",
     lambda: hru_case(snow_days(3.29), keep=())[0],
     "law 5: soil balance: water: output.hru: HRU 1 year 2001 misses by -25.650 mm"),
    ("yearly records of a 1,737 mm snow pack printed with three digits, melting 73 mm",
     lambda: hru_case([(2001, 0.0, 0.0, {"PRECIPmm": 1095.0, "ETmm": 1095.0, "SNOmm": e103(1737.2)}),
                       (2002, 0.0, 0.0, {"PRECIPmm": 1095.0, "ETmm": 1168.0, "SNOmm": e103(1664.2)})],
                      keep=())[0], ""),
    ("a generated watershed with landscape routing leaves out output.std's groundwater flow",
     lambda: landscape_allowance([3]), "'GWQ'"),
    ("one without it keeps it", lambda: landscape_allowance([]), "()"),
    # a fault a twin's own records show is held only where its name is the twin's
    ("a seed naming a twin it has", lambda: twin_laws_named(["without-hru-ponds"], ["without-hru-ponds"]),
     "seed-990101 seed-990101-without-hru-ponds"),
    ("a seed naming a twin misspelt", lambda: twin_laws_named(["without-hru-pond"], ["without-hru-ponds"]),
     "seed 990101: with its twins' laws: names without-hru-pond, not a twin it has (it has: without-hru-ponds)"),
    # a seed of the fixed set run as the smaller form its shrinking found
    ("a fixed-set line with its twins, a smaller form and a mark",
     lambda: fixed_line("11814 25 with its twins' laws: without-hru-ponds reduced as: --drop-subbasins 2,5 "
                        "--drop-hrus 7 --plain daily --instream 1 expected to fail until mended: a fault\n"),
     "11814 25 twins=['without-hru-ponds'] reduction=[('drop_hrus', [7]), ('drop_subbasins', [2, 5]), "
     "('instream', 1), ('plain', ['daily'])] note='a fault'"),
    ("its rebuild command names the smaller form",
     lambda: fixed_line("11814 25 reduced as: --without lake --drop-subbasins 5,2\n"),
     "generate_watershed.py 11814 DIR --years 25 --without lake,reach-ponds --drop-subbasins 2,5"),
    ("a plain fixed-set line", lambda: fixed_line("5 2\n"), "5 2 twins=[] reduction=[] note=''"),
    ("a comment holds no seed", lambda: fixed_line("# 11808 15\n"), "no seed"),
    ("a smaller form's option the generator lacks is refused",
     lambda: fixed_line("11808 15 reduced as: --drop-subbasin 3\n"),
     "seeds line 7: reduced as: --drop-subbasin is not an option of a smaller form"),
    ("a feature it cannot leave out is refused",
     lambda: fixed_line("11808 15 reduced as: --without lakes\n"), "seeds line 7: reduced as: --without lakes: not a value"),
    ("an HRU that is no number is refused",
     lambda: fixed_line("11808 15 reduced as: --drop-hrus 3,x\n"), "--drop-hrus 3,x: not a list of int values"),
    ("an option without its value is refused",
     lambda: fixed_line("11808 15 reduced as: --drop-hrus\n"), "reduced as: expects options and their values"),
    ("the smaller form is written for the watershed and each twin",
     lambda: reduced_draw({"drop_subbasins": [1]}),
     "2 subbasins, [5, 5] HRUs / instream-0: 2 subbasins, [5, 5] HRUs / without-hru-ponds: 2 subbasins, [5, 5] HRUs"),
    ("a year whose soil balance misses 2.9 mm, what a 4 mm canopy may hold",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 1.0, "ETmm": 0.992}) for k in range(1, 366)], keep=(),
                      general={9: 4.0})[0], ""),
    ("a year whose soil balance misses 2.9 mm beside a 1 mm canopy",
     lambda: hru_case([(k, 0.0, 0.0, {"PRECIPmm": 1.0, "ETmm": 0.992}) for k in range(1, 366)], keep=(),
                      general={9: 1.0})[0], "law 5: soil balance: water: output.hru: HRU 1 year 2001 misses by +2.920 mm"),
    ("output.std's year the HRUs' sums",
     lambda: hru_case([(k, 2.0, 0.01) for k in range(1, 366)], std={"SW": 100.0})[0], ""),
    # 0.0009 mm of groundwater flow a day printed as 0.001 and 0.000 on alternate days: the
    # records' year 0.183 mm, the watershed's 0.33 (the old law's 0.02 mm failed it)
    ("output.std's groundwater flow of days the HRU records print as 0.000",
     lambda: hru_case([(k, 2.0, 0.01, {"GW_Qmm": 0.001 if k % 2 else 0.0}) for k in range(1, 366)],
                      std={"SW": 100.0, "GWQ": 0.33})[0], ""),
    ("output.std's groundwater flow twice the HRUs'",
     lambda: hru_case([(k, 2.0, 0.01, {"GW_Qmm": 0.5}) for k in range(1, 366)], std={"SW": 100.0, "GWQ": 365.0})[0],
     "law 5: output.std: GWQ: year 2001: 365.00 in output.std, 182.500 the HRUs' (GW_Qmm)"),
    ("output.std's rain 5 % above the HRUs'",
     lambda: hru_case([(k, 2.0, 0.01) for k in range(1, 366)], std={"SW": 100.0, "PREC": 766.5})[0],
     "law 5: output.std: PREC: year 2001: 766.50 in output.std, 730.000 the HRUs' (PRECIPmm)"),
    ("output.std's runoff nitrate of a year of days each below the records' last decimal",
     lambda: hru_case([(k, 2.0, 0.0, {"SOLPkg/ha": 0.01, "WYLDmm": 2.0}) for k in range(1, 366)],
                      std={"SW": 100.0, "NO3 SURQ": 0.11})[0], ""),
    ("output.std's runoff nitrate above what a year of such days may hold",
     lambda: hru_case([(k, 2.0, 0.0, {"SOLPkg/ha": 0.01, "WYLDmm": 2.0}) for k in range(1, 366)],
                      std={"SW": 100.0, "NO3 SURQ": 0.25})[0],
     "law 5: output.std: NO3 SURQ: year 2001: 0.25 in output.std, 0.000 the HRUs' (NSURQkg/ha)"),
]


# --- whole records, the land's stores, the reach's and the lake's balances --------------
SUB = ("subbasin", 1, [], ("", ""))
YEAR = [(2001, k) for k in range(1, 366)]


def land_dir(hru_days, sub_days):
    """A directory of a year's records of subbasin 1 (1 km2, one HRU): output.hru from
    {column: value} a day, output.sub and sub.dat from {output.sub column: value} a day."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    write_hru_records(d, list(zip(range(1, len(hru_days) + 1), hru_days)))
    names = m.SUB_NAMES
    with open(os.path.join(d, "sub.dat"), "w") as f:
        for k, n in enumerate(names):
            f.write("%12s%12s%4d%4s%4d\n" % (n, "", 35 + 10 * k, "", 10))
    with open(os.path.join(d, "output.sub"), "w") as f:
        for day, v in enumerate(sub_days, 1):
            f.write("BIGSUB%4d%9d%5d%10s" % (1, 1, day, ".1000E+01")
                    + "".join("%10.3E" % v.get(n, 0.0) for n in names) + "\n")
    open(os.path.join(d, "fig.fig"), "w").close()
    return d


def land_case(hru_no3=0.01, sub_no3=0.01, store_no3=1.0, add_extra=0.0, unit_file=None, lag=False,
              warmed=False, released=0.0, dry_bact=None):
    """A year of subbasin 1 (nitrate of the runoff, kg/ha a day; the store's, kg), its store
    1 and an add store 3 of stores 1 and 2; with `unit_file`, subbasin 1's pond file names
    that sedimentation-filtration unit file (record 57) and the channels route in steps;
    `lag`: output.sub's nitrate none the first half of the year, twice `sub_no3` after;
    `warmed`: the records begin after a warm-up year; `released`: output.sub's nitrate on
    its fifth day beyond the day's (what the units held when the records began);
    `dry_bact`: store 2 holds 0.05 m3 of water with 0.5 persistent bacteria, the add
    store these bacteria (a count)."""
    sub_days = [{"NSURQkg/ha": 0.0 if k < 182 else 2.0 * sub_no3} for k in range(365)] if lag else \
        [{"NSURQkg/ha": sub_no3 + (released if k == 4 else 0.0)} for k in range(365)]
    d = land_dir([{"NSURQkg/ha": hru_no3}] * 365, sub_days)
    if warmed:
        with open(os.path.join(d, "file.cio")) as f:
            cio = f.read().split("\n")
        cio[59] = "%16d    | warm-up years" % 1
        with open(os.path.join(d, "file.cio"), "w") as f:
            f.write("\n".join(cio))
    allow = {}
    if unit_file is not None:
        write_hru_inputs(d, {})
        with open(os.path.join(d, "sub1.sub")) as f:
            L = f.read().split("\n")
        L[30] = "sub1.pnd           | ponds"
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(L))
        with open(os.path.join(d, "sub1.pnd"), "w") as f:
            f.write("\n".join(["title", "Pond"] + ["0.0 | value"] * 25 + ["Wetland"] + ["0.0 | value"] * 21
                              + ["heading", " " * 13, "heading", " " * 13, "heading", " " * 13, "heading",
                                 "%-13s| sedimentation-filtration units" % unit_file]) + "\n")
        open(os.path.join(d, "units1.sf"), "w").close()
        allow = {"hru_sub_skip": {sub: m.URBAN_UNIT_FIELDS for sub in m.urban_unit_subbasins(d, {1: SUB})}}
    # the store as output.sub gives it (100 ha), where it varies
    own = [sub_days[n]["NSURQkg/ha"] * 100.0 if lag else store_no3 for n in range(len(YEAR))]
    days = {1: [(y, k, record(0.0, NO3=x)) for (y, k), x in zip(YEAR, own)],
            2: [(y, k, record(10.0, NO3=0.5)) for y, k in YEAR],
            3: [(y, k, record(10.0, NO3=x + 0.5 + add_extra)) for (y, k), x in zip(YEAR, own)]}
    if dry_bact is not None:
        days[2] = [(y, k, record(0.05, NO3=0.5, BACTP=0.5)) for y, k in YEAR]
        days[3] = [(y, k, record(0.05, NO3=x + 0.5, BACTP=dry_bact)) for (y, k), x in zip(YEAR, own)]
    stores = {1: SUB, 2: ("recorded", 0, [], ("", "")), 3: ("add", 0, [1, 2], ("", ""))}
    rep = m.Report("case")
    try:
        m.law2_land(rep, d, stores, days, allow)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def transferred_store_case(store, into_store):
    """A year of subbasin 1 whose store `store` holds twice the nitrate output.sub gives
    it (0.01 kg/ha a day over 100 ha): reach 2's route reads store `into_store` and a
    transfer sends reach 4's water above a reserve (its output store 16) to reach 2."""
    d = land_dir([{"NSURQkg/ha": 0.01}] * 365, [{"NSURQkg/ha": 0.01}] * 365)
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write(" subbasin      1%6d     1\n          sub1.sub\n" % store
                + " route         2     8     2%6d\n          reach2.rte   reach2.swq\n" % into_store
                + " transfer      4     1     4     0     21500.1        2  1\n             1  12  16\n"
                + " finish        0\n")
    stores = {store: SUB, 8: ("route", 2, [into_store], ("", ""))}
    days = {store: [(y, k, record(0.0, NO3=2.0)) for y, k in YEAR]}
    rep = m.Report("case")
    try:
        m.law2_land(rep, d, stores, days, {})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def routed_land_case(item, store_share=1.02):
    """A year of subbasin 1 (100 ha) routed across its landscape, whose store holds
    `store_share` times the record's 0.01 kg/ha a day of `item` ("CBOD" in output.sub's
    CBODU column, or "NO3" in its runoff nitrate column)."""
    col = "CBODU mg/L" if item == "CBOD" else "NSURQkg/ha"
    d = land_dir([{}] * 365, [{col: 0.01}] * 365)
    days = {1: [(y, k, record(0.0, **{item: 1.0 * store_share})) for y, k in YEAR]}
    rep = m.Report("case")
    try:
        m.law2_land(rep, d, {1: SUB}, days, {"land_over_run": True})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def printed_digits_case(hru_text):
    """A year of subbasin 1 whose output.sub prints 1.04 kg/ha of lateral nitrate a day
    (three digits) and whose one HRU prints `hru_text` (three digits with an exponent)."""
    d = land_dir([{"LNO3kg/ha": hru_text}] * 365, [{"LATNO3kg/h": 1.04}] * 365)
    rep = m.Report("case")
    try:
        m.law2_land(rep, d, {}, {}, {})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def whole_case(hru_days=365, save_days=365, sub_days=365):
    d = land_dir([{}] * hru_days, [{}] * sub_days)
    stores = {1: SUB}
    daily = {1: [(y, k, None, record(0.0), 5.0) for y, k in YEAR[:save_days]]}
    rep = m.Report("case")
    try:
        m.law7_whole(rep, d, stores, daily, {}, False)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def sub_sediment_case(sediment, orgn, settling, urban=None):
    """A year of subbasin 1 handing on `orgn` kg/ha of organic N a day on `sediment` t/ha;
    with `urban` (IURBAN, URBLU, FIMP), its HRU 1 is urban, and the settling places take
    the HRUs of regression loads; the failures of law 1 and the count of its days."""
    d = land_dir([{}] * 365, [{"SYLDt/ha": sediment, "ORGNkg/ha": orgn}] * 365)
    rep, counts = m.Report("case"), {}
    try:
        if urban is not None:
            write_hru_inputs(d, {}, urban=urban)
            settling = dict(settling, hrus=settling["hrus"] | m.regression_urban_hrus(d))
        m.law1_sub_sediment(rep, d, counts, settling, {1: 1})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines() + ["count %d" % counts["subbasin-days of sediment-borne N and P above a tenth of their sediment"]]


def step_save_case(steps_written, room=None, let_go=False):
    """Law 7 on a step save: a day of 24 one-hour steps of store 1, of which
    `steps_written` are in its save, kept in memory or, beyond the `room` of numbers its
    StepSaves has, read as a stream: either way its rows are those of the file. With
    `let_go` the save is moved out of its run's directory and that directory's copy gone,
    as a run is let go once its saves are read: the rows are still the file's."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    write_cio(d, 2001, 1, 60)
    with open(os.path.join(d, "file.cio")) as f:
        L = f.read().split("\n")
    L[10] = "%16d    | value 11" % 1  # the run's last day: day 1
    with open(os.path.join(d, "file.cio"), "w") as f:
        f.write("\n".join(L))
    p = os.path.join(d, "s001.sav")
    with open(p, "w") as f:
        for k in range(steps_written):
            f.write("1 2001 %d " % k + " ".join(["%g" % (1.0 + k / 8)] + ["1.0"] * 17) + " 5.0\n")
    saves = m.StepSaves(room)
    rep = m.Report("case")
    try:
        saves.add(1, p, m.all_steps(d))
        written = [(y, dd, k, list(q), t) for y, dd, k, q, t in m.save_rows(p, True)]
        if let_go:
            saves.move_streamed([1], os.path.join(d, "kept"))
            if os.path.exists(p):
                os.remove(p)
        m.law7_whole(rep, d, {1: SUB}, {1: [(2001, 1, None, record(24.0), 5.0)]}, saves, True)
        if saves.days[1][0][2][m.W] != sum(1.0 + k / 8 for k in range(steps_written)):
            rep.fail(5, "case", "steps summed", str(saves.days[1]))
        for _ in range(2):  # read again as the laws do
            got = [(y, dd, k, list(q), t) for y, dd, k, q, t in saves.rows(1)]
            if got != written:
                rep.fail(5, "case", "step rows", "%s kept: %s" % ("" if 1 in saves.held else "not", got[:2]))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if ": law 7: output." not in l]


def dry_floor_case(orgp_dry=3e-6, steps_given=False):
    """Law 5 on subbasin 1 (1e6 ha) and the add store 3 that takes it with subbasin 2, over
    four days: on days 2-4 subbasin 1's steps hold no water and its daily record the floors
    of the day's loads over its area (1e-12 kg/ha, three of them in organic P: 3e-6 kg), or
    `orgp_dry` of organic P, which no step is given (`steps_given`: which its two steps
    share equally, with no water)."""
    stores = {1: ("subbasin", 1, [], ("", "")), 2: ("subbasin", 2, [], ("", "")), 3: ("add", 0, [1, 2], ("", ""))}
    wet, dry = record(1000.0, ORGP=0.001, NO3=0.5), record(0.0, ORGN=1e-6, ORGP=orgp_dry, NO3=2e-6, MINP=2e-6)
    other = record(500.0, ORGP=0.002)

    def half(q):
        return [x / 2 for x in q]

    day = {1: [wet, dry, dry, dry], 2: [other] * 4}
    dry_steps = (half(dry), half(dry)) if steps_given else (record(0.0), record(0.0))
    steps = {1: [(half(wet), half(wet))] + [dry_steps] * 3, 2: [(half(other), half(other))] * 4}
    day[3] = [[a + b for a, b in zip(p, q)] for p, q in zip(day[1], day[2])]
    steps[3] = [tuple([a + b for a, b in zip(p, q)] for p, q in zip(x, y)) for x, y in zip(steps[1], steps[2])]
    day_records = {s: m.days_of((2001, k + 1, None, q, 15.0) for k, q in enumerate(v)) for s, v in day.items()}
    step_days = {s: m.days_of((2001, k + 1, i, q, 15.0) for k, pair in enumerate(v) for i, q in enumerate(pair))
                 for s, v in steps.items()}
    floors = m.dry_step_floors(stores, day_records, step_days, {1: 1e6, 2: 1e6})
    rep = m.Report("case")
    for s in (1, 3):
        m.law5_steps(rep, s, stores[s], day_records[s], step_days[s], floors.get(s))
    return rep.lines()


def storm_tail_case(carried=0.4, sediment_kept=1.0, surq_last=10.0):
    """Law 5 on subbasin 1 (1 km2) and the add store 3 that takes it with subbasin 2, over
    a year whose last day brings a storm of `surq_last` mm of surface runoff (10,000 m3)
    and 2 t of sediment: the subbasin's unit hydrograph carries `carried` of that day's
    water and sediment past the run's last midnight, into steps no record holds, and its
    steps keep `sediment_kept` of the rest of the year's sediment."""
    sub_days = [{"SURQmm": 1.0, "SYLDt/ha": 0.001}] * 364 + [{"SURQmm": surq_last, "SYLDt/ha": 0.02}]
    d = land_dir([{}] * 365, sub_days)
    stores = {1: ("subbasin", 1, [], ("", "")), 2: ("subbasin", 2, [], ("", "")), 3: ("add", 0, [1, 2], ("", ""))}
    base, storm = record(1500.0, SED=0.1, NO3=0.5), record(10500.0, SED=2.0, NO3=5.0)
    moved = record(10000.0 * carried, SED=2.0 * carried)
    day = {1: [base] * 364 + [storm], 2: [record(500.0, SED=0.05)] * 365}
    steps = {1: [[x * (sediment_kept if i == m.SED else 1.0) for i, x in enumerate(base)]] * 364
             + [[a - b for a, b in zip(storm, moved)]], 2: day[2]}
    for v in (day, steps):
        v[3] = [[a + b for a, b in zip(p, q)] for p, q in zip(v[1], v[2])]
    day_records = {s: m.days_of((y, k, None, q, 15.0) for (y, k), q in zip(YEAR, v)) for s, v in day.items()}
    step_days = {s: m.days_of((y, k, 0, q, 15.0) for (y, k), q in zip(YEAR, v)) for s, v in steps.items()}
    rep = m.Report("case")
    try:
        tails = m.unit_hydrograph_tails(d, stores)
        for s in (1, 3):
            m.law5_steps(rep, s, stores[s], day_records[s], step_days[s], None, tails.get(s))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def lake_records_case(month, first_day):
    """A year of a lake that begins to operate in `month` of 2001 and has a daily record
    in output.rsv from `first_day` on."""
    d = land_dir([{}] * 365, [{}] * 365)
    with open(os.path.join(d, "res1.res"), "w") as f:
        f.write("Lake\n%16d    | MORES: month\n%16d    | IYRES: year\n" % (month, 2001))
    with open(os.path.join(d, "output.rsv"), "w") as f:
        for day in range(first_day, 366):
            f.write("RES   %5d %4d" % (1, day) + " 0.1000E+01" * len(m.RSV_FIELDS) + " 2001\n")
    stores = {1: SUB, 2: ("reservoir", 1, [1], ("res1.res", ""))}
    daily = {s: [(y, k, None, record(0.0), 5.0) for y, k in YEAR] for s in stores}
    rep = m.Report("case")
    try:
        m.law7_whole(rep, d, stores, daily, {}, False)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def sediment_case(out=(1.0, 1.0, 3.0), lost=0.0, unrouted=0.0):
    """Three days of a reach fed 2 t a day: the first it settles 1 t in its channel, the
    second lets out what entered, the third takes the settled tonne back with what entered
    (a re-entrainment no column shows) and lets out `out` t a day (less `lost` t the last
    day); routed in steps (where `unrouted`), its inflow's steps deliver all but
    `unrouted` t of its daily records within the run."""
    feed = [(2001, k, record(1000.0, SED=2.0 - (unrouted if k == 3 else 0.0))) for k in (1, 2, 3)]
    own = [(2001, k, record(1000.0, SED=o - (lost if k == 3 else 0.0))) for k, o in zip((1, 2, 3), out)]
    rch = [dict({n: 0.0 for n in m.SED_NAMES}, SED_INtons=2.0, SED_OUTtons=q[m.SED], CH_DEPtons=dep)
           for (_, _, q), dep in zip(own, (1.0, 0.0, 0.0))]
    rep = m.Report("case")
    m.law2_reach_sediment(rep, 10, ROUTE, own, feed, rch, [0.0] * 3, 0.0, [10.0] * 3, stepped=unrouted > 0)
    return rep.lines()


def trickle_sediment_case(trickle=0.5, lost=0.0):
    """A reach fed 2 t of sediment a day that lets out 1000 m3 on its first day with the 2 t
    that entered (less `lost` t), and then, its water seeping away, `trickle` m3 a day and
    none of the sediment, which it keeps, for three days."""
    feed = [(2001, k, record(1000.0, SED=2.0)) for k in (1, 2, 3, 4)]
    own = [(2001, 1, record(1000.0, SED=2.0 - lost))] + [(2001, k, record(trickle, SED=0.0)) for k in (2, 3, 4)]
    rch = [dict({n: 0.0 for n in m.SED_NAMES}, SED_INtons=2.0, SED_OUTtons=q[m.SED]) for _, _, q in own]
    rep = m.Report("case")
    m.law2_reach_sediment(rep, 10, ROUTE, own, feed, rch, [0.0] * 4, 0.0, [1000.0] + [trickle] * 3)
    return rep.lines()


def withdrawn_sediment_case(lost=0.0, drawn_days=10, concentrations=False):
    """A reach whose well-mixed pool keeps 4000 m3 and lets out the 1000 m3 a day that enter
    it: a storm's 5 t of sediment the first day, 0.1 t a day after it. For `drawn_days`
    days from the second the town's withdrawal of 2000 m3 a day takes all it lets out, and
    with it the pool's sediment (no record shows it); then it lets its water out again
    (less `lost` t of sediment the first day), to day 21. With `concentrations` the law
    reads the concentration its water held after each day it let water out."""
    pool, feed, own, use = 0.0, [], [], []
    for k in range(1, 22):
        sed = 5.0 if k == 1 else 0.1
        out = (pool + sed) * 1000.0 / 5000.0
        pool += sed - out
        drawn = 2 <= k <= 1 + drawn_days
        feed.append((2001, k, record(1000.0, SED=sed)))
        own.append((2001, k, record(0.0, SED=0.0) if drawn else record(1000.0, SED=out - (lost if k == 2 + drawn_days else 0.0))))
        use.append(2000.0 if drawn else 0.0)
    rch = [dict({n: 0.0 for n in m.SED_NAMES}, SED_INtons=f[m.SED], SED_OUTtons=q[m.SED])
           for (_, _, f), (_, _, q) in zip(feed, own)]
    rep = m.Report("case")
    wout = [q[m.W] for _, _, q in own]
    if concentrations:
        conc = [q[m.SED] / q[m.W] if q[m.W] > m.WET else None for _, _, q in own]
        m.law2_reach_sediment(rep, 10, ROUTE, own, feed, rch, use, 0.0, wout, conc=conc)
    else:
        m.law2_reach_sediment(rep, 10, ROUTE, own, feed, rch, use, 0.0, wout)
    return rep.lines()


def warmup_case(out, gave=None):
    """A reach fed 2 t of sediment a day whose records begin after a warm-up day on which it
    let out 1 t (keeping 1 t, and what its bed and banks gave, `gave` t, by that day's
    record where the check has it): its first printed day lets out `out` t."""
    feed = [(2000, 366, record(1000.0, SED=2.0)), (2001, 1, record(1000.0, SED=2.0))]
    own = [(2000, 366, record(1000.0, SED=1.0)), (2001, 1, record(1000.0, SED=out))]
    if gave is None:
        start = m.warmup_holdings(own, feed, {(2001, 1)})
    else:
        warm = [dict({n: 0.0 for n in m.SED_NAMES}, SED_INtons=2.0, SED_OUTtons=1.0, CH_BNKtons=gave)]
        start = m.warmup_holdings(own, feed, {(2001, 1)}, warm)
    rch = [dict({n: 0.0 for n in m.SED_NAMES}, SED_INtons=2.0, SED_OUTtons=out)]
    rep = m.Report("case")
    m.law2_reach_sediment(rep, 10, ROUTE, own[1:], feed[1:], rch, [0.0], 0.0, [1000.0], False, 0.0, start.get(m.SED, 0.0))
    return rep.lines()


def warmup_storm_case(option=0, out=10.5):
    """A reach whose records begin after a warm-up day on which a storm brought it 10 kg of
    organic N in 1000 m3 and it let out 0.5 kg in 100 m3 (keeping 9.5 kg, far more than
    twice that day's outflow carried): its first printed day takes in 1 kg of organic N
    and lets out `out` kg, at option 0 as organic N; at option 1 its reactions turn organic
    N into nitrate, in which form it lets out the warm-up day's 0.5 kg and the first printed
    day's `out` kg (the balance is total N's: the organic N's alone, 10 kg, is larger)."""
    feed = [(2000, 366, record(1000.0, ORGN=10.0)), (2001, 1, record(1000.0, ORGN=1.0))]
    own = [(2000, 366, record(100.0, ORGN=0.5) if option == 0 else record(100.0, NO3=0.5)),
           (2001, 1, record(1900.0, ORGN=out) if option == 0 else record(1900.0, NO3=out))]
    start = m.warmup_holdings(own, feed, {(2001, 1)})
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0}]
    return reach_books(own[1:], feed[1:], rch, option, False, False, None, start)


def dry_reach_case(nitrate_kept=1.0):
    """A reach fed 100 m3 and 0.2 kg of nitrate a day that lets none out for 100 days, its
    water all evaporating with its nitrate as the mixing at option 0 takes it, and then
    lets out what enters (its nitrate times `nitrate_kept`: the rest vanishes)."""
    feed = [(y, k, record(100.0, NO3=0.2)) for y, k in YEAR]
    own = [(y, k, record(0.0) if k <= 100 else record(100.0, NO3=0.2 * nitrate_kept)) for y, k in YEAR]
    rch = [{"EVAPcms": 100.0 / 86400.0 if k <= 100 else 0.0, "TLOSScms": 0.0} for _, k in YEAR]
    return reach_books(own, feed, rch, 0, False)


def reach_ponds_unbound(ponds):
    """The loads law 3 leaves unbound at reach 1's outlet with `ponds` (its detention and
    wet pond files, "" where none), through subbasin 1's pond file (records 51 and 53)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
        with open(os.path.join(d, "sub1.sub"), "w") as f:
            f.write("\n".join(["subbasin 1"] * 30 + ["sub1.pnd     | pond and wetland file"]) + "\n")
        P = ["record %d" % n for n in range(1, 51)] + [ponds[0], "Wet ponds", ponds[1]]
        with open(os.path.join(d, "sub1.pnd"), "w") as f:
            f.write("\n".join(P) + "\n")
        for name in ponds:
            if name:
                open(os.path.join(d, name), "w").close()
        return m.reach_unbound(d, 1)
    finally:
        shutil.rmtree(d, ignore_errors=True)


def ponds_unbound_case():
    """The reach-outlet ponds' unbound loads: none without ponds; with a wet or a
    detention pond, whose evaporation leaves every load in the water it holds, all but
    the oxygen (held at saturation)."""
    rep = m.Report("case")
    kept = (m.ORGN, m.ORGP, m.CBOD, m.NO3, m.NH3, m.NO2, m.MINP, m.CHLA, m.BACTP, m.BACTLP,
            m.M1, m.M2, m.M3)
    for ponds, want in ((("", ""), ()), (("", "sub1.wtp"), kept), (("sub1.dtp", ""), kept),
                        (("sub1.dtp", "sub1.wtp"), kept)):
        got = reach_ponds_unbound(ponds)
        if set(got) != set(want):
            rep.fail(3, "reach 1", "unbound", f"with {ponds}: {sorted(m.ITEMS[i] for i in got)}")
    return rep.lines()


def transfer_steps_case(taken_out=True):
    """A reach at option 0 routed in two steps, fed 1500 m3 and 1.5 kg of nitrate a day,
    losing 500 m3 through its bed and letting out 1000 m3 at 1 mg/L; a transfer adds 200 m3
    at 4 mg/L into its output store, evenly over the day's steps (`taken_out`: the route's
    laws take it out of the steps as of the day)."""
    feed = [(y, k, record(1500.0, NO3=1.5)) for y, k in YEAR]
    own = [(y, k, record(1200.0, NO3=1.8)) for y, k in YEAR]
    steps = [(y, k, j, record(600.0, NO3=0.9), 15.0) for y, k in YEAR for j in (0, 1)]
    intake = {(y, k): record(200.0, NO3=0.8) for y, k in YEAR}
    rch = [{"EVAPcms": 0.0, "TLOSScms": 500.0 / 86400.0}] * 365
    return reach_books(m.less_intake(own, intake), feed, rch, 0, False, False, None, None,
                       list(m.less_intake_steps(steps, intake, 2)) if taken_out else steps)


def stepped_sediment_case(stepped=True):
    """A reach routed in two steps passing 10 t of sediment a day through: its inflow's
    steps carry each day the 10 t its inflow's daily record (output.sed's SED_INtons)
    gives the day after, as a subbasin's unit hydrograph runs its steps ahead of its days;
    `stepped`: the reach's steps are given."""
    feed = [(y, k, record(1000.0, SED=10.0)) for y, k in YEAR]
    own = [(y, k, record(1000.0, SED=10.0)) for y, k in YEAR]
    steps = [(y, k, j, record(500.0, SED=5.0), 15.0) for y, k in YEAR for j in (0, 1)] if stepped else ()
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0, "SED_INtons": 0.0 if k == 1 else 10.0, "SED_OUTtons": 10.0,
            "CH_BNKtons": 0.0, "CH_BEDtons": 0.0, "CH_DEPtons": 0.0, "FP_DEPtons": 0.0} for _, k in YEAR]
    return reach_books(own, feed, rch, 1, False, False, None, None, iter(steps))


def losing_steps_case(concentrations=(1.2e-3, 0.9e-3), let_out=(0.9, 0.9)):
    """A reach at option 0 routed in two steps, fed 10 m3 a day at 1 mg/L of nitrate, that
    loses through its bed all it does not let out: `let_out` m3 in its steps, at their
    `concentrations` (kg per m3). Letting out 0.9 m3 in each, little more than its bank's
    clean return, it loses 2.4333 m3 in the first step at the higher and the rest of the
    day's 8.2 m3 at the lower, so that the steps close on what entered; at 1.05 mg/L in both
    steps it makes 5 % of its nitrate. Letting out 2 m3 at 1.2 mg/L in the first step and
    none in the second, its 8 m3 lost took 0.95 mg/L, a concentration no record gives."""
    feed = [(y, k, record(10.0, NO3=0.01)) for y, k in YEAR]
    steps = [(y, k, j, record(w, NO3=w * c), 15.0) for y, k in YEAR
             for j, (w, c) in enumerate(zip(let_out, concentrations))]
    own = [(y, k, record(sum(let_out), NO3=sum(w * c for w, c in zip(let_out, concentrations)))) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": (10.0 - sum(let_out)) / 86400.0}] * 365
    return reach_books(own, feed, rch, 0, False, False, None, None, iter(steps))


def pooled_reach_case(kept=0.0):
    """A reach at option 0 that fills with 1000 m3 a day of clean water for 100 days and
    then, fed 10 m3 a day at 0.001 mg/L of organic P, lets out 10 m3: each day's mix of
    its 1e5 m3 and that inflow is below 1e-6 mg/L and holds none of its organic P (the
    outflow `kept` of what entered)."""
    feed = [(y, k, record(1000.0) if k <= 100 else record(10.0, ORGP=1e-5)) for y, k in YEAR]
    own = [(y, k, record(0.0) if k <= 100 else record(10.0, ORGP=1e-5 * kept)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0}] * 365
    return reach_books(own, feed, rch, 0, False)


def trickle_reach_case():
    """A reach at option 0 fed 0.005 m3 a day that carries a subbasin's day floor of
    organic P, 3.2e-7 kg, and lets the water out without it: an inflow of 0.01 m3 or less
    brings none of its loads into the reach's mix."""
    feed = [(y, k, record(0.005, ORGP=3.2e-7)) for y, k in YEAR]
    own = [(y, k, record(0.005)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0}] * 365
    return reach_books(own, feed, rch, 0, False)


def irrigated_pool_case(kept=1.0):
    """A reach fed 100 m3 and 0.1 kg of metal 1 a day for 200 days that lets none out,
    90 m3 a day evaporating: its pool of 2000 m3 at 10 mg/L is drawn whole by an
    irrigation on day 200 (the irrigated HRU's record the day after), which takes the
    20 kg it held; then it lets out the 1000 m3 and 1 kg a day it is fed (times `kept`)."""
    feed = [(y, k, record(100.0, M1=0.1) if k <= 200 else record(1000.0, M1=1.0)) for y, k in YEAR]
    own = [(y, k, record(0.0) if k <= 200 else record(1000.0, M1=kept)) for y, k in YEAR]
    rch = [{"EVAPcms": 90.0 / 86400.0 if k <= 200 else 0.0, "TLOSScms": 0.0} for _, k in YEAR]
    return reach_books(own, feed, rch, 1, False, False, {(2001, 201): 2000.0})


def drying_reach_case(metal_out=1.0):
    """A reach that lets out the 1000 m3 and 1 kg of metal 1 a day it is fed (times
    `metal_out`) for 300 days and then, fed 100 m3 and 0.1 kg a day, lets none out, its
    water all evaporating: it ends the run holding 6.5 kg of the metal and no water."""
    feed = [(y, k, record(1000.0, M1=1.0) if k <= 300 else record(100.0, M1=0.1)) for y, k in YEAR]
    own = [(y, k, record(1000.0, M1=metal_out) if k <= 300 else record(0.0)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0 if k <= 300 else 100.0 / 86400.0, "TLOSScms": 0.0} for _, k in YEAR]
    return reach_books(own, feed, rch, 1, False)


def mixed_oxygen_case(factor=1.0):
    """An add store of two saturated inflows of 1000 m3, at 5 and 25 deg C, at the mix's
    15 deg C: its oxygen their sum (times `factor`), above the saturation at 15 deg C."""
    cold = rows(record(1000.0, DOX=m.sat(5.0)), temp=5.0)
    warm = rows(record(1000.0, DOX=m.sat(25.0)), temp=25.0)
    mix = rows(record(2000.0, DOX=(m.sat(5.0) + m.sat(25.0)) * factor), temp=15.0)
    rep = m.Report("case")
    m.law1_and_4(rep, 6, ADD, mix, m.mixed_saturation([cold, warm]))
    return rep.lines()


def mixed_steps_case():
    """An add store's bounds of its inflows' waters mixed, kept as compact sums by step:
    two inflows over two days of three steps at their own temperatures, the second read
    from its last step back (its keys out of order), a step of no water, and the days'
    bound merged with the steps' as an add store's daily and step bounds are. Each key
    asked (and one no record has) gives the ratio of the sums a dict of them gives, in
    the order of the rows; returns the keys where they differ."""
    def inflow(temp, *waters):
        return [(2001, 1 + n // 3, n % 3, record(w, DOX=w * m.sat(temp) / 1000.0 * (1.0 + 0.1 * n)), temp)
                for n, w in enumerate(waters)]
    a, b = inflow(5.0, 100.0, 0.0, 300.0, 50.0, 60.0, 70.0), inflow(25.0, 200.0, 10.0, 0.0, 80.0, 90.0, 5.0)[::-1]
    days = [(2001, 1, None, record(400.0, DOX=4.0), 10.0), (2001, 2, None, record(500.0, DOX=5.0), 12.0)]
    got = m.mixed_saturation([days])
    got.update(m.mixed_saturation([a, b]))
    sums = {}
    for r in ([days], [a, b]):
        part = {}
        for rows_ in r:
            for y, d, k, q, t in rows_:
                if q[m.W] > 0:
                    o, w = part.get((y, d, k), (0.0, 0.0))
                    part[(y, d, k)] = (o + max(m.sat(t + 0.05) * q[m.W], q[m.DOX] * 1000.0), w + q[m.W])
        sums.update(part)
    keys = [(2001, 2, 2), (2001, 1, None), (2001, 1, 0), (2001, 1, 2), (2001, 1, 1), (2001, 2, None), (2001, 3, 0)]
    return [f"{k}: {got.get(k)} against {sums[k][0] / sums[k][1] if k in sums else None}" for k in keys
            if got.get(k) != (sums[k][0] / sums[k][1] if k in sums else None)]


def transfer_oxygen_case(factor=1.0):
    """An add store routed in two steps whose inflow brings 100 m3 of water at 25 deg C in
    each, and a transfer 1800 m3 from a reach whose day holds 1800 m3 saturated at 5 deg C
    in its second step alone: each step takes 900 m3 of it (the day's share), at the day's
    concentration, its first step of the source holding no water of its own; the add's
    steps at 7 deg C hold the mix's oxygen (times `factor`)."""
    inflow = rows(record(100.0, DOX=0.1 * m.sat(25.0)), record(100.0, DOX=0.1 * m.sat(25.0)), temp=25.0, steps=True)
    source_day = rows(record(1800.0, DOX=1.8 * m.sat(5.0)), temp=5.0)
    mixed = (0.1 * m.sat(25.0) + 0.9 * m.sat(5.0)) * factor
    own = rows(record(1000.0, DOX=mixed), record(1000.0, DOX=mixed), temp=7.0, steps=True)
    rep = m.Report("case")
    m.law1_and_4(rep, 6, ADD, own, m.mixed_saturation([inflow], [source_day], own, extra_by_day=True))
    return rep.lines()


def reach_pond_days_case(sorbed_out=0.9):
    """A reach's store with and without its outlet ponds over two days: without them 1 t of
    sediment a day, the second bringing 1000 mg of sorbed pesticide in a flood; the ponds
    settle 0.8 t of the first day's low flow and pass the flood's sediment on, with
    `sorbed_out` of its pesticide. They keep 40 % of the sediment and 10 % of the pesticide,
    at no richer a ratio than entered."""
    day = lambda w, sed, pst: record(w, SED=sed, SORPST=pst)
    with_ = [(2001, 1, day(800.0, 0.2, 0.0)), (2001, 2, day(1000.0, 1.0, 1000.0 * sorbed_out))]
    without = [(2001, 1, day(1000.0, 1.0, 0.0)), (2001, 2, day(1000.0, 1.0, 1000.0))]
    return m.compare_units("case", {"days": {10: with_}, "held": {10: {}}, "upstream_ponds": {10: False}},
                           {"days": {10: without}}, "route", 10)


def reach_pond_storm_case(factor=1.0, steps=True, rich_step=False):
    """A reach's store with and without its outlet ponds over three days: without them the
    first two bring 0.025 kg of organic P a day on water without sediment (two steps of
    it), the third a storm of 1 t of sediment at 0.001 kg a t; the ponds hold the first
    days' organic P in a pool whose sediment has settled and let out on the storm's
    first 0.5 t all they hold and the share of the storm's they keep in suspension,
    `factor` times. `steps`: the twin's steps (carried_free_by_day) beside its days;
    `rich_step`: the storm's second step brings 0.6 t at 0.002 kg a t, the first 0.4 t
    without organic P (the day's ratio 0.0012), and the ponds hold its sediment to the
    next day."""
    rec = lambda sed, orgp: record(500.0, SED=sed, ORGP=orgp)
    if rich_step:
        st = [(2001, 1, 0, rec(0.4, 0.0)), (2001, 1, 1, rec(0.6, 0.0012))]
        with_ = [(2001, 1, rec(0.0, 0.0)), (2001, 2, rec(0.5, 0.0008 * factor))]
        without = [(2001, 1, rec(1.0, 0.0012)), (2001, 2, rec(0.0, 0.0))]
    else:
        st = [(2001, d, t, rec(0.5 if d == 3 else 0.0, 0.0005 if d == 3 else 0.0125)) for d in (1, 2, 3) for t in (0, 1)]
        with_ = [(2001, 1, rec(0.0, 0.0)), (2001, 2, rec(0.0, 0.0)), (2001, 3, rec(0.5, (0.05 + 0.0005) * factor))]
        without = [(2001, 1, rec(0.0, 0.025)), (2001, 2, rec(0.0, 0.025)), (2001, 3, rec(1.0, 0.001))]
    twin = {"days": {10: without}}
    if steps:
        twin["carried_free"] = {10: m.carried_free_by_day([(y, d, t, q, 15.0) for y, d, t, q in st])}
    return m.compare_units("case", {"days": {10: with_}, "held": {10: {}}, "upstream_ponds": {10: False}},
                           twin, "route", 10)


def reach_pond_land_case(differs=True):
    """A reach's store with and without its outlet ponds over two days: with them the land
    above yields 5 % more persistent bacteria (its HRUs irrigated from a lake below the
    ponds, `differs`: route_land_differs names it), which the ponds pass on."""
    day = lambda w, b: record(w, BACTP=b)
    with_ = [(2001, 1, day(1000.0, 1.05)), (2001, 2, day(1000.0, 1.05))]
    without = [(2001, 1, day(1000.0, 1.0)), (2001, 2, day(1000.0, 1.0))]
    why = {10: "HRUs above irrigated from a reach or lake below the ponds" if differs else ""}
    return m.compare_units("case", {"days": {10: with_}, "held": {10: {}}, "upstream_ponds": {10: False},
                                    "route_land_differs": why}, {"days": {10: without}}, "route", 10)


def route_land_case(code=2, lake_below=True, seep_into=None):
    """route_land_differs of reach 1's store 2 (fed by subbasin 1's store 1), above lake 1
    (store 3, fed by store 2 where `lake_below`): subbasin 1's HRU 1 irrigates from source
    `code` number 1 (2: lake 1, 1: reach 1 itself); `seep_into`: the subbasin lake 1 lies
    in, seeping (its HRU then irrigates from its shallow aquifer)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_wetland_land(d, 3 if seep_into else code, 0.0)
        with open(os.path.join(d, "lake1.res"), "w") as f:
            f.write("\n".join(["Lake 1", "%16d    | RES_SUB" % (seep_into or 9)] + ["%16.3f    | value" % 1.0] * 10
                              + ["%16.3f    | RES_K" % 0.5, "%16d    | IRESCO" % 0]) + "\n")
        stores = {1: ("subbasin", 1, [], ("", "")), 2: ("route", 1, [1], ("", "")),
                  3: ("reservoir", 1, [2] if lake_below else [], ("lake1.res", ""))}
        why = m.route_land_differs(d, 2, stores)
        return [why] if why else []
    finally:
        shutil.rmtree(d, ignore_errors=True)


SUBBASIN = ("subbasin", 2, [], ("", ""))


def transferred_oxygen_case(factor=1.0):
    """A subbasin store whose reach takes a transfer the day after it left: its own 12.2 m3
    at 8.5 deg C saturated, and 8.9 m3 of a reach's water at 19.2 deg C saturated the day
    before, make 21.1 m3 at 13.0 deg C holding their oxygen (times `factor`), above the
    saturation at 13.0 deg C."""
    own, sent = 12.2, 8.9
    t = (own * 8.5 + sent * 19.2) / (own + sent)
    oxygen = (own * m.sat(8.5) + sent * m.sat(19.2)) / 1000.0 * factor
    store = rows(record(own, DOX=own * m.sat(8.5) / 1000.0), record(own + sent, DOX=oxygen), temp=t)
    store[0] = store[0][:4] + (8.5,)
    source = rows(record(100.0, DOX=100.0 * m.sat(19.2) / 1000.0), record(0.0), temp=19.2)
    rep = m.Report("case")
    m.law1_and_4(rep, 2, SUBBASIN, store, m.oxygen_bounds("subbasin", store, [], [source]))
    return rep.lines()


def reach_case(nitrate_out=1.0, metal_out=1.0, feed_no3=2.0):
    """A reach at option 0 fed 1000 m3 a day holding `feed_no3` kg of nitrate and 1 kg of a
    metal, losing 100 m3 through its bed and letting out 900 m3 (the outflow's loads times
    the factors)."""
    feed = [(y, k, record(1000.0, NO3=feed_no3, M1=1.0)) for y, k in YEAR]
    own = [(y, k, record(900.0, NO3=0.9 * feed_no3 * nitrate_out, M1=0.9 * metal_out)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 100.0 / 86400.0}] * 365
    return reach_books(own, feed, rch, 0, False)


def steps_reach_case(factor=1.0):
    """A reach fed 1000 m3 and 2 kg of nitrate a day, routed in two steps: the first lets
    out 500 m3 at 1 mg/L and loses 100 m3 through its bed at that concentration, the second
    lets out 400 m3 at 3.5 mg/L (the day's outflow 1.9 kg, times `factor`), the steps read as a stream."""
    feed = [(y, k, record(1000.0, NO3=2.0)) for y, k in YEAR]
    own = [(y, k, record(900.0, NO3=1.9 * factor)) for y, k in YEAR]
    rows = []
    for y, k in YEAR:
        rows += [(y, k, 0, record(500.0, NO3=0.5 * factor), 15.0), (y, k, 1, record(400.0, NO3=1.4 * factor), 15.0)]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 100.0 / 86400.0}] * 365
    return reach_books(own, feed, rch, 0, False, False, None, None, iter(rows))


def pesticide_case(out=700.0, diverted=True):
    """A reach fed 1000 m3 and 1000 mg of dissolved pesticide a day, letting out `out` mg
    with its water, whose outflow a transfer diverts in part (`diverted`)."""
    feed = [(y, k, record(1000.0, SOLPST=1000.0)) for y, k in YEAR]
    own = [(y, k, record(1000.0, SOLPST=out)) for y, k in YEAR]
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=1000.0, SOLPST_OUTmg=out)] * 365
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False, diverted)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def pesticide_held_case(lost=0.0):
    """A reach fed 2000 m3 a day, losing half of it through its bed and letting out the
    other half, its pesticide (1 mg/m3) going with its water and, of the seeping water,
    settling into the bed; on the last day a pulse of 25000 mg enters, of which 5000 mg
    leave, 5000 mg settle with the seepage and 15000 mg stay in the 3000 m3 it holds;
    `lost`: the share of each day's pesticide that vanishes besides."""
    feed = [(y, k, record(2000.0, SOLPST=2000.0)) for y, k in YEAR]
    feed[-1] = feed[-1][:2] + (record(2000.0, SOLPST=25000.0),)
    own = [(y, k, record(1000.0, SOLPST=1000.0 * (1.0 - 2.0 * lost))) for y, k in YEAR]
    own[-1] = own[-1][:2] + (record(1000.0, SOLPST=5000.0),)
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=q[m.SOLPST], SOLPST_OUTmg=o[m.SOLPST],
                SETTLPSTmg=1000.0 if k < 364 else 5000.0, TLOSScms=1000.0 / 86400.0, EVAPcms=0.0)
           for k, ((_, _, q), (_, _, o)) in enumerate(zip(feed, own))]
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def warmup_pesticide_case(warm, first_out):
    """A reach whose records begin after warm-up days `warm` [(entered, left, volatilised)]
    of its water column's pesticide (mg a day, by the records of a run that prints them),
    fed 1000 m3 and 1000 mg of dissolved pesticide on its first printed day, on which it
    lets out 1000 m3 and `first_out` mg and volatilises 100 mg (seed 12311 route 4: on 1
    January 1985 its water column held 2,131 mg of the pesticide its warm-up year brought,
    which left, reacted and volatilised over its first two printed weeks)."""
    names = {n: 0.0 for n in m.RCH_NAMES}
    books = [dict(names, SOLPST_INmg=a, SOLPST_OUTmg=b, VOLPSTmg=c) for a, b, c in warm]
    start = {"pesticide": m.warmup_column_pesticide(books)}
    feed = [(2001, 1, record(1000.0, SOLPST=1000.0))]
    own = [(2001, 1, record(1000.0, SOLPST=first_out))]
    rch = [dict(names, SOLPST_INmg=1000.0, SOLPST_OUTmg=first_out, VOLPSTmg=100.0, FLOW_OUTcms=1000.0 / 86400.0)]
    return [l for l in reach_books(own, feed, rch, 0, False, False, None, start) if "pesticide" in l]


def transfer_case(rule=1, taken_out=True, printed=False, warm_up=False, made=0.0):
    """Reach 2's transfer towards number 1 (rule 1: a fifth of its outflow; rule 2: all
    above a reserve of 800 m3) placed after reach 1's route command and before reservoir
    1's: the lake takes it into its inflow store, reach 5's output store, that then holds
    reach 5's 1000 m3 and 1 kg of nitrate a day and the 200 m3 and 0.2 kg transferred.
    `taken_out`: the route's laws take the transfer's intake out of its record; `printed`:
    reach 5's outflow read from the output.rch the program writes (its four digits);
    `warm_up`: a warm-up year, no reach's day printed, reach 2's store saved just before the
    transfer (1000 m3 and 1 kg a day) instead; `made`: m3 of water reach 5 lets out a day
    beyond what entered it."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    fig = [" route         2     8     1     7     0 0.000        0", "          reach1.rte",
           " route         2    11     2    10     0 0.000        0", "          reach2.rte",
           f" transfer      4     1     2     0     1{0.2 if rule == 1 else 800.0:6.3f}{rule:9d}  1",
           "             1  12  11",
           " route         2    20     5    19     0 0.000        0", "          reach5.rte",
           " reservoir     3    21     1    20     0 0.000        0", "          lake1.res",
           " finish        0     0     0     0     0 0.000        0"]
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("\n".join(fig) + "\n")
        write_cio(d, 2001, 1)
        stores = m.read_stores(fig)
        days = {11: [(y, k, record(800.0, NO3=0.8)) for y, k in YEAR],
                19: [(y, k, record(1000.0, NO3=1.0)) for y, k in YEAR],
                20: [(y, k, record(1200.0 + made, NO3=1.2)) for y, k in YEAR]}
        rch = {} if warm_up else {5: [{"FLOW_OUTcms": 1000.0 / 86400.0}] * 365}
        before = {11: [(y, k, record(1000.0, NO3=1.0)) for y, k in YEAR]} if warm_up else None
        if printed:
            with open(os.path.join(d, "rch.dat"), "w") as f:
                f.write("".join("%12s%16d%8d\n" % (h, 38 + 12 * k, 12) for k, h in enumerate(
                    ("FLOW_INcms", "FLOW_OUTcms", "EVAPcms", "TLOSScms"))))
            with open(os.path.join(d, "output.rch"), "w") as f:
                f.write("".join("REACH %4d %8d %5d %11.4E" % (5, 5, k, 1.0) + "%12.4E" % (1000.0 / 86400.0) * 2
                                + "%12.4E%12.4E\n" % (0.0, 0.0) for _, k in YEAR))
            rch = m.reach_days(d)
        own = days[20]
        if taken_out:
            own = m.less_intake(own, m.transfer_intakes(d, stores, days, rch, before).get(20))
        m.law2_balance(rep, 20, stores[20], own, [days[19]], {}, {}, {}, 0, (1.6, 0.3))
        into = m.transfers(d, stores)[1]
        if into != {20: [11]}:
            rep.fail(2, "transfer", "destination", f"taken into {into}")
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def transfer_ponds_case(before=True):
    """Reach 2's transfer of all above a reserve of 800 m3 towards lake 1, which takes it
    into reach 5's output store; reach 5 lets 1000 m3 a day into the detention pond at its
    outlet (output.rch), which releases 500 m3 and 0.5 kg of nitrate into the store beside
    the 200 m3 and 0.2 kg transferred. `before`: reach 2's days before the transfer (1000 m3
    and 1 kg) are given. The water and nitrate taken out of the store as the transfer's
    must be what it sent."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    fig = ["%-10s%6d%6d%6d" % (" subbasin", 1, 19, 5), "%10s%-13s" % ("", "sub5.sub"),
           " route         2    11     2    10     0 0.000        0", "          reach2.rte",
           " transfer      4     1     2     0     1 800.000        2  1", "             1  12  11",
           " route         2    20     5    19     0 0.000        0", "          reach5.rte",
           " reservoir     3    21     1    20     0 0.000        0", "          lake1.res",
           " finish        0     0     0     0     0 0.000        0"]
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "fig.fig"), "w") as f:
            f.write("\n".join(fig) + "\n")
        with open(os.path.join(d, "sub5.sub"), "w") as f:
            f.write("\n".join(["subbasin 5"] * 30 + ["sub5.pnd     | pond and wetland file"]) + "\n")
        with open(os.path.join(d, "sub5.pnd"), "w") as f:
            f.write("\n".join(["record %d" % n for n in range(1, 51)] + ["sub5.dtp", "Wet ponds", ""]) + "\n")
        open(os.path.join(d, "sub5.dtp"), "w").close()
        write_cio(d, 2001, 1)
        stores = m.read_stores(fig)
        days = {11: [(y, k, record(800.0, NO3=0.8)) for y, k in YEAR],
                20: [(y, k, record(700.0, NO3=0.7)) for y, k in YEAR]}
        rch = {5: [{"FLOW_OUTcms": 1000.0 / 86400.0}] * 365}
        sent = {11: [(y, k, record(1000.0, NO3=1.0)) for y, k in YEAR]} if before else None
        got = m.transfer_intakes(d, stores, days, rch, sent).get(20, {})
        for y, k in YEAR:
            q = got.get((y, k), record(0.0))
            if abs(q[m.W] - 200.0) > 1e-6 or abs(q[m.NO3] - 0.2) > 1e-9:
                rep.fail(2, "store 20 (route 5)", "transfer", f"{m.when(y, k)}: {q[m.W]:.6g} m3 and {q[m.NO3]:.6g} "
                                                              "kg of nitrate taken out as the transfer's")
                break
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def irrigated_reach_case(irrigated=100.0):
    """A reach fed 1000 m3 and 2 kg of nitrate a day that lets out 900 m3 with its
    concentration: the other 100 m3 a day go to irrigation (`irrigated` m3 a day by the
    irrigated HRU's record, the day after)."""
    feed = [(y, k, record(1000.0, NO3=2.0)) for y, k in YEAR]
    own = [(y, k, record(900.0, NO3=1.8)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0}] * 365
    irrigation = {(y, k + 1): irrigated for y, k in YEAR[:-1]}
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        # the reach's last day at half the concentration: what it holds at the end is at that
        own[-1] = (2001, 365, record(900.0, NO3=0.9))
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False, False, irrigation)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def pothole_irrigation_case(pothole_mm=10.0):
    """A reach fed 1000 m3 and 1000 mg of dissolved pesticide a day that lets out 900 m3 and
    900 mg: the other 100 m3 a day HRU 5 (1 ha, an efficiency of 1) draws for irrigation into
    its pothole, which output.wtr shows as `pothole_mm` mm entering the pothole (IRRmm of
    output.hru holds none of it)."""
    feed = [(y, k, record(1000.0, SOLPST=1000.0)) for y, k in YEAR]
    own = [(y, k, record(900.0, SOLPST=900.0)) for y, k in YEAR]
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=1000.0, SOLPST_OUTmg=900.0)] * 365
    # its last day at a tenth of the concentration: what it holds at the end is at that
    own[-1] = (2001, 365, record(900.0, SOLPST=90.0))
    rch[-1] = dict(rch[-1], SOLPST_OUTmg=90.0)
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        write_cio(d, 2001, 1)
        head = "LULC  HRU       GIS  SUB  MGT  MON   AREAkm2  POTPCPmm  POT_INmm  POTEVPmm"
        with open(os.path.join(d, "output.wtr"), "w") as f:
            f.write("\n" * 8 + head + "\n")
            for _, k in YEAR:
                f.write(f"AGRL    5 000010005    1    5  {k:3d}{0.01:10.3f}{0.0:10.3f}{pothole_mm:10.3f}{0.0:10.3f}\n")
        for name in ("output.hru", "hru.dat"):
            with open(os.path.join(d, name), "w") as f:
                f.write("")
        irrigation = m.reach_irrigation(d, {3: {5: 1.0}})
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False, False, irrigation.get(3))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def dry_irrigation_case(irrigated=1000.0):
    """A reach fed 1000 m3 a day, with 1000 mg of dissolved pesticide on even days and none on
    odd days: on the even days the irrigation takes all it lets out (its record holds no
    water), `irrigated` m3 by the irrigated HRU's record of the next day; on the odd days it
    lets out its 1000 m3 without pesticide."""
    feed = [(y, k, record(1000.0, SOLPST=0.0 if k % 2 else 1000.0)) for y, k in YEAR]
    own = [(y, k, record(1000.0 if k % 2 else 0.0)) for y, k in YEAR]
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=0.0 if k % 2 else 1000.0) for _, k in YEAR]
    irrigation = {(y, k + 1): irrigated for y, k in YEAR[:-1] if not k % 2}
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False, False, irrigation)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def held_irrigation_case(lost=0.0):
    """A reach fed 1000 m3 a day that keeps 100 m3 of it and lets out 900 m3, with 1000 mg
    of dissolved pesticide entering and 900 mg leaving (1 mg/m3), save on two days in ten:
    on the ninth clean water enters and the irrigation takes all it lets out and all it
    held, 1800 m3 and the 800 mg of the eight days before, by the irrigated HRU's record of
    the tenth, on which clean water enters and leaves the emptied reach, as on the last five
    days (seed 11123 route 1
    at 30-minute steps: 3,517 mg of the water held from the days before went with the
    irrigation of a day whose own columns gave 3,085 mg, the next day's outflow at a tenth
    of the concentration); `lost`: the share of 1000 mg that enters unrecorded besides on
    the other days and vanishes."""
    kind = [k % 10 if k <= 360 else 0 for _, k in YEAR]
    pin = [0.0 if j in (9, 0) else 1000.0 * (1.0 + lost) for j in kind]
    out = [(0.0, 0.0) if j == 9 else (1000.0, 0.0) if j == 0 else (900.0, 900.0) for j in kind]
    feed = [(y, k, record(1000.0, SOLPST=p)) for (y, k), p in zip(YEAR, pin)]
    own = [(y, k, record(w, SOLPST=p)) for (y, k), (w, p) in zip(YEAR, out)]
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=p, SOLPST_OUTmg=o, FLOW_OUTcms=w / 86400.0)
           for p, (w, o) in zip(pin, out)]
    irrigation = {(y, k + 1): 1800.0 for (y, k), j in zip(YEAR, kind) if j == 9}
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False, False, irrigation)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def bed_cbod_case(rk3=-0.2):
    """A reach at in-stream option 1 fed 1000 m3 and 2 kg of oxygen demand a day that lets
    out 2.2 kg: its stream-quality file's settling rate of the demand is `rk3` (negative:
    its bed gives demand back to the water)."""
    feed = m.days_of(rows(*[record(1000.0, CBOD=2.0)] * 3))
    own = m.days_of(rows(*[record(1000.0, CBOD=2.2)] * 3))
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "reach3.swq"), "w") as f:
            f.write(f"Stream water quality of reach 3\nRates\n{rk3:16.3f}    | RK3: \n")
        made = m.bed_cbod(d, ("reach3.rte", "reach3.swq"), 1)
        sources = {"CBOD": math.inf} if made else {}
        m.law2_balance(rep, 10, ROUTE, own, [feed], {}, sources, {}, 1, (1.6, 0.3))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def pond_fixture(d):
    """Subbasin 1 (two HRUs of half its area each, both in output.hru) with the pond file's
    pond at 2 of its 3 (10^4 m3) principal volume, 50 mg/L of sediment and 1 mg/L of
    nitrate, its wetland above its normal volume (held at 0.95 of it), and a wet pond of
    1000 m3 at 80 mg/L at reach 1's outlet, written in d."""
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 1, 1, "", "sub1.sub"))
    L = ["subbasin 1"] * 30 + ["sub1.pnd           | ponds"] + ["subbasin 1"] * 21
    L += ["               2    | HRUTOT"] + ["  heading"] * 8 + ["%-13s" % ("h%d.hru" % k) for k in (1, 2)]
    with open(os.path.join(d, "sub1.sub"), "w") as f:
        f.write("\n".join(L) + "\n")
    for k in (1, 2):
        with open(os.path.join(d, "h%d.hru" % k), "w") as f:
            f.write("HRU\n0.5 | HRU_FR\n")
    pond = {3: 0.5, 5: 3.0, 7: 4.0, 8: 2.0, 9: 50.0, 21: 1.0, 29: 0.2, 31: 1.0, 33: 2.0, 34: 1.5, 35: 10.0}
    rec = ["title", "Pond"] + ["%.3f | value" % pond.get(n, 0.0) for n in range(3, 28)] + ["Wetland"]
    rec += ["%.3f | value" % pond.get(n, 0.0) for n in range(29, 50)]
    rec += ["heading", " " * 13, "heading", "sub1.wtp     | wet pond", "heading", " " * 13, "heading", " " * 13]
    with open(os.path.join(d, "sub1.pnd"), "w") as f:
        f.write("\n".join(rec) + "\n")
    with open(os.path.join(d, "sub1.wtp"), "w") as f:
        f.write("\n".join(["wet pond", "1", "1", "2001", "0.1", "0.5", "1", "0.01", "1000", "80"]) + "\n")
    with open(os.path.join(d, "output.hru"), "w") as f:
        f.write("".join("PAST%5d%10s%5d%5d%5d%10s\n" % (k, "000010001", 1, 1, 1, " .5000E+00") for k in (1, 2)))


def wet_pond_release_case(out=1800.0):
    """Reach 1's output store behind its wet pond of 1000 m3 at the start: 1000 m3 enter
    on the run's first day and the pond lets out `out` m3."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        pond_fixture(d)
        m.law2_balance(rep, 2, ("route", 1, [1], ("", "")), m.days_of(rows(record(out))),
                       [m.days_of(rows(record(1000.0)))], m.route_start(d, 1), {}, {}, 1, (1.6, 0.3))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def withdrawn_dry_case(use=0.1, no3_out=1.8):
    """A reach at option 0 fed 1000 m3 and 2 kg of nitrate a day whose water-use file
    withdraws `use` (10^4 m3) a day from its outflow all year: half its days it lets out
    900 m3 with `no3_out` kg of nitrate (1.8 at the inflow's concentration), the other half
    the withdrawal takes all the 1000 m3 and it lets out none."""
    feed = [(y, k, record(1000.0, NO3=2.0)) for y, k in YEAR]
    own = [(y, k, record(900.0, NO3=no3_out) if k % 2 else record(0.0)) for y, k in YEAR]
    rch = [{"EVAPcms": 0.0, "TLOSScms": 0.0}] * 365
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        write_reach_use(d, use)
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "nitrate" in l]


def write_reach_use(d, use):
    """Subbasin 3 of fig.fig, whose water-use file withdraws `use` (10^4 m3) a day from its
    reach all year."""
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write("%-10s%6d%6d%6d\n%10s%-13s\n" % (" subbasin", 1, 3, 3, "", "sub3.sub"))
    with open(os.path.join(d, "sub3.sub"), "w") as f:
        f.write("\n".join(["subbasin 3"] * 32 + ["sub3.wus     | water use"]) + "\n")
    with open(os.path.join(d, "sub3.wus"), "w") as f:
        f.write("\n".join(["water use", "rates", "pond, reach, shallow, deep", "0 0 0 0 0 0", "0 0 0 0 0 0"]
                          + [" ".join(["%.3f" % use] * 6)] * 2) + "\n")


def withdrawn_pesticide_case(lost=0.0):
    """A reach whose water-use file withdraws 500 m3 a day from its outflow, fed 1000 m3
    and 1000 mg of dissolved pesticide on odd days, when it lets out 500 m3 and 500 mg, and
    400 m3 and 400 mg on even days, when the withdrawal takes all it would let out and it
    lets out none (seed 11185 route 2: 2,385 mg went with the withdrawal on the 41 days it
    took all the outflow, 1 % of what entered); `lost`: the share of 1000 mg that enters
    unrecorded besides on odd days and vanishes."""
    pin = [1000.0 * (1.0 + lost) if k % 2 else 400.0 for _, k in YEAR]
    feed = [(y, k, record(1000.0 if k % 2 else 400.0, SOLPST=p)) for (y, k), p in zip(YEAR, pin)]
    own = [(y, k, record(500.0, SOLPST=500.0) if k % 2 else record(0.0)) for y, k in YEAR]
    rch = [dict({n: 0.0 for n in m.RCH_NAMES}, SOLPST_INmg=p, SOLPST_OUTmg=o[m.SOLPST], FLOW_OUTcms=o[m.W] / 86400.0)
           for p, (_, _, o) in zip(pin, own)]
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        write_reach_use(d, 0.05)
        m.law2_reach(rep, 10, ROUTE, own, feed, rch, 0, (1.6, 0.3), d, {}, False)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "pesticide" in l]


def holdings_case():
    """pond_holdings of subbasin 1 and wet_pond_holdings of reach 1 of pond_fixture."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        pond_fixture(d)
        held = m.pond_holdings(d, 1)
        return ["%s %s" % (", ".join("%s %.6g" % (k, v) for k, v in sorted(held.items())),
                           ", ".join("%s %.6g" % (k, v) for k, v in sorted(m.wet_pond_holdings(d, 1).items())))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def lake_case(factor=1.0):
    """A lake of 10,000 m3 fed 1000 m3 and 10 kg of oxygen demand a day at 20 deg C,
    releasing 1000 m3: its oxygen demand as its mixed pool gives it (times `factor`)."""
    feed = [(y, k, record(1000.0, CBOD=10.0)) for y, k in YEAR]
    pool, own = 0.0, []
    for y, k in YEAR:
        rel, pool = m.pool_day(pool, 10.0, math.exp(-0.23), 10000.0, 1000.0, 0.0)
        own.append((y, k, record(1000.0, CBOD=rel * factor), 20.0))
    rsv = [dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=10000.0)] * 365
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        m.law2_lake(rep, 11, ("reservoir", 1, [10], ("res1.res", "res1.lwq")), own, feed, rsv, d, ("res1.res", "res1.lwq"))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def write_lake_irrigation(d, source="   "):
    """HRU 1's management file as the program reads it: the default source on lines 19 and
    20 (lake 1), an irrigation operation from line 31 on, its source code in columns 25-27
    (`source`; blank: the default's) and its location in columns 81-92."""
    op = " 7  1" + " " * 11 + " 2" + " " * 6 + source + " " * 53 + "%12d" % 1
    L = ["%16d    | line %d" % ({19: 2, 20: 1}.get(n, 0), n) for n in range(1, 31)] + [op]
    with open(os.path.join(d, "h1.mgt"), "w") as f:
        f.write("\n".join(L) + "\n")


def irrigated_lake_case(named=True):
    """A lake of 10,000 m3 fed 1500 m3 and 15 kg of oxygen demand a day at 20 deg C,
    releasing 1000 m3, whose HRU's irrigation takes 500 m3 before each day: it releases
    the oxygen demand its mixed pool leaves after irrigation's share. `named`: its HRU's
    irrigation draws on the lake, its management file's default source (else on reach 1, by
    the operation's own source code, and the check cannot know the share)."""
    feed = [(y, k, record(1500.0, CBOD=15.0)) for y, k in YEAR]
    pool, own = 0.0, []
    for n, (y, k) in enumerate(YEAR):
        if n:
            pool -= pool * 0.05
        rel, pool = m.pool_day(pool, 15.0, math.exp(-0.23), 10000.0, 1000.0, 0.0)
        own.append((y, k, record(1000.0, CBOD=rel), 20.0))
    rsv = [dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=10000.0, FLOW_INcms=1500.0 / 86400.0,
                FLOW_OUTcms=1000.0 / 86400.0)] * 365
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "res1.res"), "w") as f:
            f.write("WURESN: consumptive use, January to June (10^4 m3 per day)\n" + "     0.000" * 6 + "\n"
                    "WURESN: consumptive use, July to December (10^4 m3 per day)\n" + "     0.000" * 6 + "\n")
        write_hru_inputs(d, {})
        write_lake_irrigation(d, "   " if named else "  1")
        m.law2_lake(rep, 11, ("reservoir", 1, [10], ("res1.res", "res1.lwq")), own, feed, rsv, d, ("res1.res", "res1.lwq"))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def small_draws_lake_case(taken=True):
    """A lake of 10 million m3 (rising 500 m3 a day) fed 100,000 m3 and 1 kg of metal 1 a
    day, whose HRU's irrigation takes 5000 m3 before each day, below the rounding of the
    volume's four digits in output.rsv (every flow printed in four digits too): it releases
    the metal its mixed pool leaves after irrigation's share (`taken`; else irrigation
    takes its water alone, and the metal stays in the lake)."""
    four = lambda x: float("%.3e" % x)
    feed = [(y, k, record(1e5, M1=1.0)) for y, k in YEAR]
    pool, own, rsv = 0.0, [], []
    for n, (y, k) in enumerate(YEAR):
        if n and taken:
            pool -= pool * 5000.0 / (1e7 + 500.0 * (n - 1))
        rel, pool = m.pool_day(pool, 1.0, 1.0, 1e7 + 500.0 * n, 94500.0, 0.0)
        own.append((y, k, record(94500.0, M1=rel), 20.0))
        rsv.append(dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=four(1e7 + 500.0 * n),
                        FLOW_INcms=four(1e5 / 86400.0), FLOW_OUTcms=four(94500.0 / 86400.0)))
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "res1.res"), "w") as f:
            f.write("WURESN: consumptive use, January to June (10^4 m3 per day)\n" + "     0.000" * 6 + "\n"
                    "WURESN: consumptive use, July to December (10^4 m3 per day)\n" + "     0.000" * 6 + "\n")
        write_hru_inputs(d, {})
        write_lake_irrigation(d)
        m.law2_lake(rep, 11, LAKE, own, feed, rsv, d, LAKE[3])
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


WARMUP = [(2000, k) for k in range(357, 367)]
LAKE = ("reservoir", 1, [10], ("res1.res", "res1.lwq"))


def lake_warmup_case(metal=1.0, water=1.0, balance=True):
    """A lake of 10,000 m3 that operates through ten days of a warm-up year and a printed
    year, fed 1000 m3 a day and 200 m3 of rain, which output.rsv prints from 2001 alone,
    and letting out 1200 m3 (times `water` in 2001); 10 kg of metal 1 a day enter in the
    warm-up days, none after, and it lets out its mixed pool's (times `metal` in 2001).
    The balances by the day (`balance`) and the lake's pools."""
    feed_all = [(y, k, record(1000.0, M1=10.0 if y == 2000 else 0.0)) for y, k in WARMUP + YEAR]
    pool, own_all, days = 0.0, [], []
    for y, k, f in feed_all:
        rel, pool = m.pool_day(pool, f[m.M1], 1.0, 10000.0, 1200.0, 0.0)
        q = record(1200.0 * (water if y == 2001 else 1.0), M1=rel * (metal if y == 2001 else 1.0))
        own_all.append((y, k, q))
        if y == 2001:
            days.append((y, k, q, 15.0))
    rsv = [dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=10000.0, PRECIPm3=200.0)] * 365
    warm = m.lake_warmup(own_all, rsv, set(YEAR), (2000, 12))
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        if balance:
            m.law2_balance(rep, 11, LAKE, own_all, [feed_all], {"water": 10000.0}, {},
                           {(y, k): {"water": 200.0} for y, k in YEAR}, 0, (0.0, 0.0),
                           (warm, {"water": rsv[0]["VOLUMEm3"] * 1.0005}))
        m.law2_lake(rep, 11, LAKE, days, feed_all[len(WARMUP):], rsv, d, LAKE[3], (own_all, feed_all), warm)
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def consumptive_lake_case(use=0.05):
    """A lake of 10,000 m3 fed 1500 m3 and 15 kg of oxygen demand a day at 20 deg C,
    releasing 1000 m3, whose consumptive use keeps 500 m3 a day: the use's water is mixed
    in with the day's and takes its share after it. `use`: the rate its reservoir file
    gives (10^4 m3 a day; the lake's records are those of 0.05)."""
    feed = [(y, k, record(1500.0, CBOD=15.0)) for y, k in YEAR]
    pool, own = 0.0, []
    for y, k in YEAR:
        rel, pool = m.pool_day(pool, 15.0, math.exp(-0.23), 10500.0, 1000.0, 0.0)
        pool -= pool * 500.0 / 10500.0
        own.append((y, k, record(1000.0, CBOD=rel), 20.0))
    rsv = [dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=10000.0, FLOW_INcms=1500.0 / 86400.0,
                FLOW_OUTcms=1000.0 / 86400.0)] * 365
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "res1.res"), "w") as f:
            f.write("WURESN: consumptive use, January to June (10^4 m3 per day)\n" + f"{use:10.3f}" * 6 + "\n"
                    "WURESN: consumptive use, July to December (10^4 m3 per day)\n" + f"{use:10.3f}" * 6 + "\n"
                    "           0.000    | WURTNF: share of the use returned\n")
        m.law2_lake(rep, 11, ("reservoir", 1, [10], ("res1.res", "res1.lwq")), own, feed, rsv, d, ("res1.res", "res1.lwq"))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def emptied_lake_case(irrigation_first=True, factor=1.0, pesticide=1.0):
    """A lake of 1000 m3 fed 1500 m3 and 15 kg of oxygen demand a day at 20 deg C for two
    days, releasing 1000 m3, whose consumptive use keeps 500 m3 a day; on the third day
    500 m3 and 5 kg enter and it releases 500 m3 and ends empty: its HRU's irrigation took
    its 1000 m3 before the day (`irrigation_first`) and its use none, or its use 500 m3 and
    the irrigation half its water; the release times `factor` on that day, its pesticide
    times `pesticide`."""
    days = [(2001, 1, 1500.0, 15.0, 1000.0, 1000.0), (2001, 2, 1500.0, 15.0, 1000.0, 1000.0),
            (2001, 3, 500.0, 5.0, 500.0, 0.0)]
    survive = math.exp(-0.23)
    feed, own, rsv, pool = [], [], [], 0.0
    for y, k, water, cbod, out, vol in days:
        if k < 3:
            rel, pool = m.pool_day(pool, cbod, survive, vol + 500.0, out, 0.0)
            pool -= pool * 500.0 / (vol + 500.0)
        elif irrigation_first:
            rel, pool = m.pool_day(0.0, cbod, survive, 0.0, out, 0.0)
        else:
            rel, pool = m.pool_day(pool * 0.5, cbod, survive, 500.0, out, 0.0)
        feed.append((y, k, record(water, CBOD=cbod)))
        own.append((y, k, record(out, CBOD=rel * (factor if k == 3 else 1.0)), 20.0))
        rsv.append(dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=vol, FLOW_INcms=water / 86400.0,
                        FLOW_OUTcms=out / 86400.0))
    if irrigation_first:
        # its pesticide: 1500, 1500 and 500 mg enter; mixed at 0.6 and 0.84 mg/m3 on the
        # first two days, the irrigation takes the 840 mg of its 1000 m3 before the third
        for r, pin, pout, c in zip(rsv, (1500.0, 1500.0, 500.0), (600.0, 840.0, 500.0 * pesticide), (0.6, 0.84, 0.0)):
            r.update({"PEST_INmg": pin, "PEST_OUTmg": pout, "PSTCNCWmg/m3": c})
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        with open(os.path.join(d, "res1.res"), "w") as f:
            f.write("WURESN: consumptive use, January to June (10^4 m3 per day)\n" + f"{0.05:10.3f}" * 6 + "\n"
                    "WURESN: consumptive use, July to December (10^4 m3 per day)\n" + f"{0.05:10.3f}" * 6 + "\n"
                    "           0.000    | WURTNF: share of the use returned\n")
        write_hru_inputs(d, {})
        write_lake_irrigation(d)
        m.law2_lake(rep, 11, LAKE, own, feed, rsv, d, LAKE[3])
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def printed_pesticide_lake_case(booked=1.0):
    """A lake of 16 million m3 at 1.392 mg/m3 of pesticide, fed 407,777 m3 and 5000 mg a
    day for 61 days and letting nothing out, its pesticide reacting at 0.7 % and
    volatilising at 0.05 % a day, every value of output.rsv in four digits: an HRU's
    irrigation names it and draws nothing, and the volumes' rounding reads as draws of 7000
    m3. Its reaction booked times `booked`."""
    four = lambda x: float("%.3e" % x)
    vol, pool = 1.6e7, 1.6e7 * 1.392
    days, feed, rsv = [], [], []
    for y, k in YEAR[:61]:
        react, gone = 0.007 * pool, 0.0005 * pool
        vol, pool = vol + 407777.0, pool + 5000.0 - react - gone
        feed.append((y, k, record(407777.0)))
        days.append((y, k, record(0.0), 15.0))
        rsv.append(dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=four(vol), FLOW_INcms=four(407777.0 / 86400.0),
                        PEST_INmg=5000.0, REACTPSTmg=four(react * booked), VOLPSTmg=four(gone),
                        **{"PSTCNCWmg/m3": four(pool / vol)}))
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    rep = m.Report("case")
    try:
        values = ({6: 9000.0, 8: 6000.0, 9: 1600.0}, {18: 1.392})
        for name, v in zip(LAKE[3], values):
            with open(os.path.join(d, name), "w") as f:
                f.write("\n".join(["lake"] + ["%16.3f    | line %d" % (v.get(n, 0.0), n) for n in range(2, 40)]) + "\n")
        write_hru_inputs(d, {})
        write_lake_irrigation(d)
        m.law2_lake(rep, 11, LAKE, days, feed, rsv, d, LAKE[3])
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return rep.lines()


def lake_files_case(res, lwq=None):
    """lake_start and lake_bed_pesticide of a lake whose reservoir file holds `res` {line:
    value} (its other lines 0, each with its item's name) and whose lake file `lwq`."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    names = {6: "RES_EVOL", 8: "RES_PVOL", 9: "RES_VOL", 10: "RES_SED", 21: "LKPST_KOC", 25: "LKSPST_CONC",
             18: "LKPST_CONC", 14: "RES_NO3C"}
    try:
        for name, values in (("res1.res", res), ("res1.lwq", lwq or {})):
            with open(os.path.join(d, name), "w") as f:
                f.write("\n".join(["lake"] + ["%16.3f    | %s" % (values.get(n, 0.0), names.get(n, "line"))
                                              for n in range(2, 40)]) + "\n")
        conc, held = m.lake_start(d, LAKE[3])
        bed = m.lake_bed_pesticide(d, LAKE[3])
        return ["water %.6g nitrate %.6g pesticide %.6g bed %s" % (held["water"], held["total N"], held["pesticide"],
                                                                   sorted(bed))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def begun_empty_use_case():
    """The use lake_uses books for a lake whose use keeps 500 m3 a day: a day it ends empty
    (1000 held, 500 in, 1200 out: 300), one it begins empty and keeps 300 m3 of the 1000
    that entered after letting out 600 (100), one it holds water through (500)."""
    rsv = [dict({f: 0.0 for f in m.RSV_FIELDS}, VOLUMEm3=v, FLOW_INcms=i / 86400.0, FLOW_OUTcms=o / 86400.0)
           for v, i, o in ((1000.0, 0.0, 0.0), (0.0, 500.0, 1200.0), (300.0, 1000.0, 600.0), (300.0, 1000.0, 500.0))]
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        with open(os.path.join(d, "res1.res"), "w") as f:
            f.write("WURESN: consumptive use, January to June (10^4 m3 per day)\n" + f"{0.05:10.3f}" * 6 + "\n"
                    "WURESN: consumptive use, July to December (10^4 m3 per day)\n" + f"{0.05:10.3f}" * 6 + "\n"
                    "           0.000    | WURTNF: share of the use returned\n")
        uses = m.lake_uses(d, LAKE[3], [(2001, k, None, None) for k in range(1, 5)], rsv)
        return [" ".join("%.6g" % u for u in uses[1:])]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def urban_regression_case(iurban=1, urblu=4, time_step=0):
    """regression_urban_hrus of subbasin 1's HRU 1, whose management file gives IURBAN
    `iurban` and URBLU `urblu` (lines 16 and 17), under TIME_STEP_OPTION `time_step`
    (basins.bsn line 18)."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        write_hru_inputs(d, {})
        with open(os.path.join(d, "h1.mgt"), "w") as f:
            f.write("\n".join("%16d    | line %d" % ({16: iurban, 17: urblu}.get(n, 0), n) for n in range(1, 31)) + "\n")
        with open(os.path.join(d, "basins.bsn"), "w") as f:
            f.write("\n".join("%16d    | line %d" % (time_step if n == 18 else 0, n) for n in range(1, 40)) + "\n")
        return [str(sorted(m.regression_urban_hrus(d)))]
    finally:
        shutil.rmtree(d, ignore_errors=True)


class StepRows:
    """Step rows of stores by number, as StepSaves gives them."""

    def __init__(self, by_store):
        self.by_store = by_store

    def __contains__(self, s):
        return s in self.by_store

    def rows(self, s, default=()):
        return self.by_store.get(s, default)


def transfer_day_case(factor=1.0, all_sent=False):
    """An add store (6) routed in two steps whose inflow (store 4) brings 1000 m3 at 1 mg/L
    of nitrate in each, and a transfer from reach 2 (store 5) to reach 3, whose command,
    after the transfer, takes it into store 6 the same day: the reach's day before the
    transfer held 2000 m3 at 3 mg/L, each of the add's steps takes 1000 m3 of it (the day's
    share), its nitrate 2 mg/L (times `factor`). `all_sent`: the transfer sent all the
    reach's water, its saved day and steps empty; else it sent half."""
    inflow = rows(record(1000.0, NO3=1.0), record(1000.0, NO3=1.0), steps=True)
    before = rows(record(2000.0, NO3=6.0))
    after = rows(record(0.0)) if all_sent else rows(record(1000.0, NO3=3.0))
    source_steps = rows(record(0.0), record(0.0), steps=True) if all_sent else \
        rows(record(500.0, NO3=1.5), record(500.0, NO3=1.5), steps=True)
    own = rows(record(2000.0, NO3=4.0 * factor), record(2000.0, NO3=4.0 * factor), steps=True)
    stepped = StepRows({6: own, 4: inflow, 5: source_steps})
    d, stores = transfer_fig(False)
    try:
        brought = m.transferred_waters(d, stores, {4: [], 5: after}, {5: before})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    rep = m.Report("case")
    m.law3_concentrations(rep, 6, ADD, own, m.inflow_rows(6, [4], brought.get(6, []), stepped, {4: []}), {}, 0)
    return rep.lines()


def transfer_fig(next_day):
    """A command list whose reach 2 (store 5) sends water by a transfer to reach 3, whose
    inflow store 6 takes it, its command after the transfer (or, `next_day`, before it:
    the water arrives the next day); returns its directory and stores."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    reach3 = [" route         2     7     3     6     0 0.000        0", "          reach3.rte   "]
    fig = ([" subbasin      1     1     1     0     0 0.000        1", "          sub1.sub     ",
            " subbasin      1     2     2     0     0 0.000        2", "          sub2.sub     ",
            " add           5     6     1     2     0 0.000        0"] + (reach3 if next_day else []) +
           [" route         2     5     2     4     0 0.000        0", "          reach2.rte   ",
            " transfer      4     1     2     0     3 500.0        3  1", "             1  12   5"] +
           ([] if next_day else reach3) + [" finish        0     0     0     0     0 0.000        0"])
    with open(os.path.join(d, "fig.fig"), "w") as f:
        f.write("\n".join(fig) + "\n")
    return d, m.read_stores(fig)


def transferred_case(next_day):
    """The rows of the water the transfer of transfer_fig brings into store 6 from its
    source's three days before the transfer, 100, 200 and 300 m3."""
    d, stores = transfer_fig(next_day)
    try:
        before = rows(record(100.0), record(200.0), record(300.0))
        got = m.transferred_waters(d, stores, {5: rows(record(0.0), record(0.0), record(0.0))}, {5: before})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [str({x: [(y, dd, q[m.W]) for y, dd, _, q, _ in r] for x, v in got.items() for r in v})]


def transfer_save_case():
    """The save commands of a command list whose reach 2 (store 5) sends water by a transfer
    (its continuation line's numbers left in their columns, as the program reads them):
    a daily save of store 5 just before the transfer, numbered after the end's saves."""
    fig = [" route         2     5     2     4     0 0.000        0", "          reach2.rte   ",
           " transfer      4     1     2     0     4 500.0        3  1", "          1   12  5",
           " finish        0     0     0     0     0 0.000        0"]
    return ["\n".join(m.save_commands(fig, [5, 7], True, [5]))]


def failed_run():
    """A configuration whose program ends with exit status 3."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    prog = os.path.join(d, "fails.sh")
    with open(prog, "w") as f:
        f.write("#!/bin/sh\nexit 3\n")
    os.chmod(prog, 0o755)
    try:
        return m.run_config("sample", prog, 1, d)[0]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def failed_run_with_records(runoff):
    """A configuration whose program writes HRU 1's records of three days, the third's runoff
    reaching the channel `runoff` mm, and then ends with exit status 2: the report, law 1's
    lines on those records included."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    try:
        src = os.path.join(d, "records")
        os.makedirs(src)
        write_hru_records(src, [(k, {"SURQ_GENmm": 1.0, "SURQ_CNTmm": runoff if k == 3 else 0.5,
                                     "WYLDmm": 0.5}) for k in (1, 2, 3)])
        prog = os.path.join(d, "traps.sh")
        with open(prog, "w") as f:
            f.write(f"#!/bin/sh\ncp {src}/hru.dat {src}/output.hru .\necho 'ERROR: a trap' >&2\nexit 2\n")
        os.chmod(prog, 0o755)
        return m.run_config("sample", prog, 1, os.path.join(d, "work"))[0]
    finally:
        shutil.rmtree(d, ignore_errors=True)


STORE_CASES = [
    ("a run that traps after records whose flows are all 0 or more",
     lambda: [l for l in failed_run_with_records(0.2) if "law 1" in l], ""),
    ("a run that traps after a day whose runoff after the pond is below 0",
     lambda: failed_run_with_records(-0.092), "law 1: HRU 1: water below 0 (SURQ_CNTmm): year "),
    ("records of every day", lambda: whole_case(), ""),
    ("a subbasin's dry days holding the floors of their loads, which no step is given", lambda: dry_floor_case(), ""),
    ("a subbasin's dry days holding the floors of their loads, which its steps share with no water",
     lambda: dry_floor_case(steps_given=True), ""),
    ("a subbasin's dry days holding organic P above its floor",
     lambda: dry_floor_case(orgp_dry=3e-5),
     "law 5: store 3 (add): organic P: over the run: 0.00909 in the daily record, 0.009 in its steps"),
    ("a storm on the run's last day, its tail carried by the unit hydrograph past midnight", lambda: storm_tail_case(),
     ""),
    ("a subbasin's steps short of the last days' surface runoff by more than their tail can carry",
     lambda: storm_tail_case(surq_last=2.0),
     "law 5: store 1 (subbasin 1): water: to the end of year 2001 day 365: 556500 in the daily records, 552500 in its "
     "steps, apart by more than the unit hydrograph carries past that midnight (3015 at most; 1 such days)"),
    ("a subbasin's steps losing 4 % of the sediment of the days before the storm",
     lambda: storm_tail_case(carried=0.0, sediment_kept=0.96),
     "law 5: store 3 (add): sediment: to the end of year 2001 day 51: 7.65 in the daily records, 7.446 in its steps"),
    ("output.hru a day short", lambda: whole_case(hru_days=364),
     "law 7: output.hru: HRU 1: 364 daily records for 365 days printed"),
    ("output.sub empty", lambda: whole_case(sub_days=0), "law 7: output.sub: records: no daily record"),
    ("a save emptied", lambda: whole_case(save_days=0),
     "law 7: save of store 1 (subbasin 1): days: 0 daily lines for 365 days printed"),
    ("the land's stores as their records give them", lambda: land_case(), ""),
    ("a subbasin's store that a route takes a transfer's water into, holding more than output.sub",
     lambda: transferred_store_case(5, 5), ""),
    ("a subbasin's store holding twice output.sub's nitrate, its number among a transfer's fields",
     lambda: transferred_store_case(4, 3),
     "law 2: store 4 (subbasin 1): nitrate: year 2001 day 1: 2 in the store, 1 in output.sub"),
    ("a subbasin's lateral nitrate and its HRU's apart by their printed digits alone",
     lambda: printed_digits_case("0.105E+01"), ""),
    ("a subbasin's lateral nitrate 3 % below its HRU's, both printed with an exponent",
     lambda: printed_digits_case("0.107E+01"),
     "law 2: subbasin 1: LATNO3kg/h: day 1 of the run: 1.04 in output.sub, 1.07 its HRUs'"),
    # routed across the landscape, the units' oxygen demand follows each HRU's own
    # surface runoff, output.sub's the subbasin's share of it (the old law failed it)
    ("a landscape-routed subbasin's store carrying 2 % more oxygen demand than output.sub",
     lambda: routed_land_case("CBOD"), ""),
    ("a landscape-routed subbasin's store carrying 2 % more runoff nitrate than output.sub",
     lambda: routed_land_case("NO3"),
     "law 2: store 1 (subbasin 1): nitrate: year 2001 day 1: 372.3 in the store, 365 in output.sub"),
    ("a subbasin record carrying twice its HRUs' nitrate", lambda: land_case(sub_no3=0.02),
     "law 2: subbasin 1: NSURQkg/ha: day 1 of the run: 0.02 in output.sub, 0.01 its HRUs'"),
    ("a subbasin handing on its urban units' runoff nitrate in steps, its HRUs their own",
     lambda: land_case(sub_no3=0.005, store_no3=0.5, unit_file="units1.sf"), ""),
    ("a subbasin's urban units releasing later what their HRUs yielded",
     lambda: land_case(sub_no3=0.01, unit_file="units1.sf", lag=True), ""),
    ("a subbasin's urban units handing on twice the nitrate their HRUs yield",
     lambda: land_case(sub_no3=0.02, store_no3=2.0, unit_file="units1.sf"),
     "law 2: subbasin 1's urban units, by their own books: NSURQkg/ha: day 1 of the run: 0.02 has left by the day in "
     "output.sub, 0.01 its HRUs have yielded"),
    ("a subbasin's urban units releasing after a warm-up year what they held when the records began",
     lambda: land_case(unit_file="units1.sf", warmed=True, released=0.05), ""),
    ("a subbasin's urban units releasing, without warm-up years, what their HRUs never yielded",
     lambda: land_case(unit_file="units1.sf", released=0.05),
     "law 2: subbasin 1's urban units, by their own books: NSURQkg/ha: day 5 of the run: 0.1 has left by the day in "
     "output.sub, 0.05 its HRUs have yielded"),
    ("a subbasin's urban units handing on twice the nitrate their HRUs yield after a warm-up year",
     lambda: land_case(sub_no3=0.02, store_no3=2.0, unit_file="units1.sf", warmed=True),
     "law 2: subbasin 1's urban units, by their own books: NSURQkg/ha: day 33 of the run: 0.66 has left by the day in "
     "output.sub, 0.33 its HRUs have yielded"),
    ("a subbasin whose pond file names a unit file that is not there, against its HRUs",
     lambda: land_case(sub_no3=0.02, store_no3=2.0, unit_file="nofile.sf"),
     "law 2: subbasin 1: NSURQkg/ha: day 1 of the run: 0.02 in output.sub, 0.01 its HRUs'"),
    ("a subbasin store carrying twice its record's nitrate", lambda: land_case(store_no3=2.0),
     "law 2: store 1 (subbasin 1): nitrate: year 2001 day 1: 2 in the store, 1 in output.sub"),
    # inflows of 0.1 m3 of water or less join without their bacteria (the old law failed it)
    ("an add store of inflows of 0.05 m3 dropping their bacteria", lambda: land_case(dry_bact=0.0), ""),
    ("an add store of inflows of 0.05 m3 keeping their bacteria", lambda: land_case(dry_bact=0.5), ""),
    ("an add store of inflows of 0.05 m3 with twice their bacteria", lambda: land_case(dry_bact=1.0),
     "law 2: store 3 (add): persistent bacteria: year 2001 day 1: 1 in the store, 0.5 in its two inflows"),
    ("an add store above its inflows", lambda: land_case(add_extra=0.1),
     "law 2: store 3 (add): nitrate: year 2001 day 1: 1.6 in the store, 1.5 in its two inflows"),
    ("a reach letting out what its lost water leaves", lambda: reach_case(), ""),
    ("a reach letting out 2 % more nitrate than it holds", lambda: reach_case(nitrate_out=1.02),
     "law 2: store 10 (route 3): nitrate: over the run 670.14 left, 730 entered and its lost water took 74.46: 2.00 % "
     "created"),
    ("a reach losing 3 % of its metal", lambda: reach_case(metal_out=0.97),
     "law 2: store 10 (route 3): metal 1: over the run 318.645 left, 365 entered and its lost water took 35.405: "
     "3.00 % lost"),
    ("a reach at option 0 dropping the nitrate of inflows below 1e-6 mg/L",
     lambda: reach_case(nitrate_out=0.0, feed_no3=5e-7), ""),
    ("a reach at option 0 dropping the nitrate of inflows at 1e-4 mg/L",
     lambda: reach_case(nitrate_out=0.0, feed_no3=1e-4),
     "law 2: store 10 (route 3): nitrate: over the run 0 left, 0.0365 entered"),
    ("a reach routed in steps losing its water in the step of the lowest concentration", lambda: steps_reach_case(),
     ""),
    ("a reach routed in steps creating 3 % of its nitrate", lambda: steps_reach_case(1.03),
     "law 2: store 10 (route 3): nitrate: over the run 714.305 left, 730 entered and its lost water took 37.595: 3.00 % created"),
    ("a reach giving a tenth of its water to irrigation at its concentration", lambda: irrigated_reach_case(), ""),
    ("a reach losing a tenth of its water and nitrate, none of it to irrigation", lambda: irrigated_reach_case(0.0),
     "law 2: store 10 (route 3): nitrate: over the run 656.1 left, 730 entered and its lost water took 0:"),
    # pond: 2 x 10^4 m3 over the subbasin (its two halves): 20000 m3, 1 t, 20 kg N; wetland
    # 0.95 x 1 x 10^4 m3: 9500 m3, 0.095 t
    ("the HRU ponds' and the wet pond's holdings at the start", holdings_case,
     "sediment 1.095, total N 20, total P 0, water 29500 sediment 0.08, water 1000"),
    ("a reach whose output store a lake takes a transfer into, by its share", lambda: transfer_case(), ""),
    ("a reach whose output store a lake takes a transfer into, above a reserve", lambda: transfer_case(2), ""),
    ("a reach whose output store a lake takes a transfer into, above a reserve, by its printed outflow",
     lambda: transfer_case(2, printed=True), ""),
    # seed 10180 route 7: a transfer above a reserve from reach 5 into the lake below reach
    # 7 in the warm-up year, whose reaches print nothing (0.5 % of the water "created")
    ("a reach whose output store a lake takes a transfer into, above a reserve, in a warm-up year",
     lambda: transfer_case(2, warm_up=True), ""),
    ("a reach whose output store a lake takes a transfer into, by its share, in a warm-up year",
     lambda: transfer_case(1, warm_up=True), ""),
    ("a reach creating 3 % of its water beside a transfer above a reserve in a warm-up year",
     lambda: transfer_case(2, warm_up=True, made=30.0),
     "law 2: store 20 (route 5): water: year 2001 day 1: 1030 has left by the day, 1000 entered"),
    # with a pond at the reach's outlet the store holds the pond's release, not the reach's
    # outflow output.rch prints: the source's day before the transfer gives what it sent
    # (seed 10157 store 20: 5.7 t of the transferred sediment read as the ponds'; the old
    # code failed it)
    ("a reach with an outlet pond whose output store a lake takes a transfer into", transfer_ponds_case, ""),
    ("a reach whose output store holds a transfer, counted as its outflow", lambda: transfer_case(taken_out=False),
     "law 2: store 20 (route 5): water: year 2001 day 1: 1200 has left by the day, 1000 entered"),
    ("a reach giving a tenth of its water to irrigation that fills an HRU's pothole", lambda: pothole_irrigation_case(),
     ""),
    ("a reach losing a tenth of its pesticide, none of its water in the irrigated HRU's pothole",
     lambda: pothole_irrigation_case(0.0), "law 2: store 10 (route 3): pesticide: over the run 365000 entered"),
    ("a reach whose irrigation takes all it lets out on the days its pesticide arrives", lambda: dry_irrigation_case(),
     ""),
    ("a reach losing its pesticide on the days it lets no water out, none of it to irrigation",
     lambda: dry_irrigation_case(0.0), "law 2: store 10 (route 3): pesticide: over the run 182000 entered"),
    ("a reach whose irrigation takes, with all it lets out, the water and pesticide it held from the days before",
     lambda: held_irrigation_case(), ""),
    ("a reach whose irrigation takes all it lets out and held, a sixth of its pesticide vanishing besides",
     lambda: held_irrigation_case(0.2), "law 2: store 10 (route 3): pesticide: over the run 345600 entered"),
    ("a reach whose bed gives oxygen demand back (a negative settling rate) letting out more than entered",
     lambda: bed_cbod_case(), ""),
    ("a reach whose bed settles oxygen demand letting out more than entered", lambda: bed_cbod_case(0.2),
     "law 2: store 10 (route 3): CBOD: year 2001 day 1: 2.2 has left by the day, 2 entered"),
    ("a reach's wet pond letting out on the first day the water it held at the start", lambda: wet_pond_release_case(),
     ""),
    ("a reach's wet pond letting out on the first day more than it held and entered",
     lambda: wet_pond_release_case(2100.0),
     "law 2: store 2 (route 1): water: year 2001 day 1: 2100 has left by the day, 2000 entered"),
    ("a reach whose withdrawal takes all its outflow on half its days", lambda: withdrawn_dry_case(), ""),
    ("a reach whose withdrawal takes all its outflow and its pesticide on half its days",
     lambda: withdrawn_pesticide_case(), ""),
    ("a reach whose withdrawal takes all its outflow on half its days, a sixth of its pesticide vanishing besides",
     lambda: withdrawn_pesticide_case(0.2), "law 2: store 10 (route 3): pesticide: over the run 292400 entered"),
    ("a reach whose withdrawal takes all its outflow on half its days, losing two thirds of its nitrate on the others",
     lambda: withdrawn_dry_case(no3_out=0.6), "(at most 486 with the days it let no water out): 18.38 % lost"),
    ("a reach a transfer diverts 30 % of: its pesticide with the water left", lambda: pesticide_case(), ""),
    ("a reach no transfer diverts losing 30 % of its pesticide", lambda: pesticide_case(diverted=False),
     "law 2: store 10 (route 3): pesticide: over the run 365000 entered, 0 resuspended, 255500 left"),
    ("a reach a transfer diverts creating 20 % of its pesticide", lambda: pesticide_case(out=1200.0),
     "-20.00 % created"),
    # after ten warm-up days that brought its water column 2000 mg more than left it (the
    # old law allowed it none: 200 % created)
    ("a reach letting out on its first printed day the pesticide its water column held after warm-up days",
     lambda: warmup_pesticide_case([(1000.0, 700.0, 100.0)] * 10, 2900.0), ""),
    ("a reach letting out on its first printed day a fifth more than its water column held after warm-up days",
     lambda: warmup_pesticide_case([(1000.0, 700.0, 100.0)] * 10, 3300.0),
     "law 2: store 10 (route 3): pesticide: over the run 1000 entered, 0 resuspended, 3300 left, 100 reacted, "
     "volatilised, settled or diffused, 0 withdrawn (it may have held 2002.77 when its records begin): -240.00 % "
     "created"),
    ("a reach whose warm-up days let out all its water column took in, letting out more on its first printed day",
     lambda: warmup_pesticide_case([(1000.0, 900.0, 100.0)] * 10, 2900.0), "-200.00 % created"),
    # 300 warm-up days of 1000 mg in, 900 out and 100 volatilised, each within half its
    # last digit: the column may hold 15 mg their four digits hide
    ("a reach letting out on its first printed day what its warm-up books' four digits may hide",
     lambda: warmup_pesticide_case([(1000.0, 900.0, 100.0)] * 300, 912.0), ""),
    ("a reach letting out on its first printed day more than its warm-up books' four digits may hide",
     lambda: warmup_pesticide_case([(1000.0, 900.0, 100.0)] * 300, 920.0), "-2.00 % created"),
    ("a reach losing half its water through its bed holds a late pulse's pesticide at the end",
     lambda: pesticide_held_case(), ""),
    ("a reach losing through its bed besides 5 % of its pesticide", lambda: pesticide_held_case(0.05), "% lost"),
    ("outlet ponds whose land above is irrigated from a lake below them: no twin comparison",
     lambda: reach_pond_land_case(), ""),
    ("outlet ponds letting out 5 % more bacteria than the twin, on the twin's land",
     lambda: reach_pond_land_case(False), "persistent bacteria"),
    ("the land above outlet ponds irrigated from the lake below them", lambda: route_land_case(),
     "irrigated from a reach or lake below"),
    ("the land above outlet ponds irrigated from their own reach", lambda: route_land_case(code=1), ""),
    ("the land above outlet ponds irrigated from a lake apart from them", lambda: route_land_case(lake_below=False), ""),
    ("a lake below outlet ponds seeping into the aquifers above them", lambda: route_land_case(seep_into=1),
     "seeping into the aquifers above"),
    ("HRU ponds whose seepage's groundwater flow carries its HRUs' sediment",
     lambda: pond_seepage_sediment_case(1.7), ""),
    ("HRU ponds letting out 5 % more sediment than the twin and their seepage's flow carries",
     lambda: pond_seepage_sediment_case(1.85), "sediment"),
    ("a lake recorded from the month it begins to operate", lambda: lake_records_case(8, 213), ""),
    ("a lake recorded from the run's start, though it operates from August", lambda: lake_records_case(8, 1),
     "law 7: output.rsv: reservoir 1: 365 daily records for 153 days printed from its start in 2001 month 8"),
    ("a lake starting in August with a record a day short", lambda: lake_records_case(8, 214),
     "law 7: output.rsv: reservoir 1: 152 daily records for 153 days printed"),
    ("a subbasin's urban HRU of regression loads, its organic N 12 % of its sediment's mass",
     lambda: [l for l in sub_sediment_case(3e-5, 0.0036, {"subbasins": set(), "hrus": set()}, urban=(1, 1, 0.6))
              if "law 1" in l], ""),
    ("a subbasin's urban HRU of build-up and wash-off, its organic N 12 % of its sediment's mass",
     lambda: sub_sediment_case(3e-5, 0.0036, {"subbasins": set(), "hrus": set()}, urban=(2, 1, 0.6)),
     "law 1: subbasin 1: organic N and P and sediment P of the sediment: 365 days of output.sub carry more than a "
     "tenth of their sediment's mass"),
    ("a subbasin's organic N on its sediment", lambda: sub_sediment_case(0.01, 0.5, {"subbasins": set(), "hrus": set()}),
     "count 0"),
    ("a subbasin's organic N on a thousandth of the sediment it needs",
     lambda: sub_sediment_case(5e-6, 0.5, {"subbasins": set(), "hrus": set()}),
     "law 1: subbasin 1: organic N and P and sediment P of the sediment: 365 days of output.sub carry more than a "
     "tenth of their sediment's mass, the most 0.5 kg/ha on 5e-06 t/ha of sediment"),
    # a day's sediment no basin yields (seed 9649's overland-flow detachment: 295,684 t/ha
    # from an HRU and 3,630 t/ha from a subbasin in a day); the wettest, barest, steepest
    # days of the daily soil loss equation stay well below the bound
    ("a subbasin yielding 900 t/ha of sediment in a day",
     lambda: [l for l in sub_sediment_case(900.0, 1.0, {"subbasins": set(), "hrus": set()}) if "law 1" in l]
     or ["none"], "none"),
    ("a subbasin yielding 3,630 t/ha of sediment in a day",
     lambda: sub_sediment_case(3630.0, 1.0, {"subbasins": set(), "hrus": set()}),
     "law 1: subbasin 1: sediment yield: year 2001 day 1: 3630 t/ha in a day, above the 1000 t/ha no basin yields "
     "(and 364 more)"),
    ("a project subbasin's organic N without its sediment counted, not failed",
     lambda: [l for l in sub_sediment_case(0.0, 0.5, None) if "law 1" in l] or ["none"], "none"),
    ("a project subbasin's days of organic N without its sediment counted",
     lambda: sub_sediment_case(0.0, 0.5, None), "count 365"),
    ("a step save of every step", lambda: step_save_case(24), ""),
    ("a step save beyond the room to keep it, read as a stream", lambda: step_save_case(24, 22 * 10), ""),
    ("a step save an hour short beyond the room to keep it", lambda: step_save_case(23, 22 * 10),
     "law 7: step save of store 1 (subbasin 1): steps: 23 step lines for 24 steps of the days printed"),
    ("a step save kept in memory, its run let go", lambda: step_save_case(24, let_go=True), ""),
    ("a step save read as a stream, its run let go", lambda: step_save_case(24, 22 * 10, let_go=True), ""),
    ("a step save an hour short", lambda: step_save_case(23),
     "law 7: step save of store 1 (subbasin 1): steps: 23 step lines for 24 steps of the days printed"),
    ("a reach routed in steps takes its inflow's steps",
     lambda: [str(m.feed_days(5, [4], {4: "steps of 4", 5: "steps of 5"}, {4: "days of 4", 5: "days of 5"}))],
     "{4: 'steps of 4'}"),
    ("a store written by the day takes its inflow's daily records",
     lambda: [str(m.feed_days(5, [4], {4: "steps of 4"}, {4: "days of 4", 5: "days of 5"}))],
     "{4: 'days of 4'}"),
    ("an add of saturated waters of two temperatures", lambda: mixed_oxygen_case(), ""),
    ("an add's mixed inflows by step kept as sums, keys out of order and days merged", mixed_steps_case, []),
    # a transfer hands on its day's water evenly over the steps, at the day's concentration
    # and temperature (the old law read the source's step, which held no water, and failed it)
    ("an add in steps whose water a transfer brings from a reach's day", lambda: transfer_oxygen_case(), ""),
    ("an add in steps with 3 % more oxygen than its inflows and a transfer's water",
     lambda: transfer_oxygen_case(1.03), "law 4: store 6 (add): oxygen: year 2001 day 1 step 0:"),
    # the water a transfer sends arrives by the day at its day's concentration, as the
    # source's day stood before the transfer (after it, all sent, the old law read none)
    ("an add in steps whose nitrate a transfer brings from a reach's day", lambda: transfer_day_case(), ""),
    ("an add in steps whose nitrate a transfer brings from a reach's day, all its water sent",
     lambda: transfer_day_case(all_sent=True), ""),
    ("an add in steps releasing nitrate above the transfer's water, all its source's sent",
     lambda: transfer_day_case(1.6, all_sent=True),
     "law 3: store 6 (add): nitrate: year 2001 day 1 step 0: releases 3.2 mg/L, the highest entered 3 mg/L"),
    ("a transfer's water taken in by a reach after it the same day", lambda: transferred_case(False),
     "{6: [(2001, 1, 100.0), (2001, 2, 200.0), (2001, 3, 300.0)]}"),
    ("a transfer's water taken in by a reach before it the next day", lambda: transferred_case(True),
     "{6: [(2001, 2, 100.0), (2001, 3, 200.0)]}"),
    ("a transfer's source saved just before the transfer", transfer_save_case,
     " route         2     5     2     4     0 0.000        0\n          reach2.rte   \n"
     " save          9     5     5     0     0\n          t005.sav\n"
     " transfer      4     1     2     0     4 500.0        3  1\n"),
    ("an add with 3 % more oxygen than its saturated inflows", lambda: mixed_oxygen_case(1.03),
     "law 4: store 6 (add): oxygen: year 2001 day 1:"),
    ("a subbasin store holding a transfer's warmer saturated water", lambda: transferred_oxygen_case(), ""),
    ("a subbasin store with 10 % more oxygen than its own and a transfer's waters could hold",
     lambda: transferred_oxygen_case(1.10), "law 4: store 2 (subbasin 2): oxygen: year 2001 day 2:"),
    ("a landscape store settling what its unit cannot carry", lambda: landscape_case(), ""),
    ("a landscape store letting out 3 % more sediment than entered on a day all passes",
     lambda: landscape_case((2.0, 1.03)),
     "law 2: store 5 (landscape): sediment of the day: year 2001 day 2: 1.03 left, 1 entered that day (1 such days)"),
    ("a landscape store letting its sediment and its oxygen demand pass in one share",
     lambda: landscape_share_case(), ""),
    ("a landscape store letting its sediment pass in a share 3 points above its oxygen demand's",
     lambda: landscape_share_case(0.17),
     "law 2: store 5 (landscape): sediment against its CBOD: year 2001 day 1: 20 % of the day's sediment left, "
     "17 % of its CBOD (1 such days)"),
    ("a soil gaining the phosphorus its fertiliser and septic effluent bring", lambda: soil_p_case(280.0), ""),
    ("a soil gaining more phosphorus than its fertiliser and a failed septic system's effluent bring",
     lambda: soil_p_case(350.0),
     "law 2: the soil: phosphorus: over the run its mineral and organic P gain 350.000 kg/ha, from 2300.000 to "
     "2650.000; the fertiliser and manure brought 9.993 and the septic effluent at most 276.183"),
    ("a working septic system's biozone taking its effluent's loads", lambda: septic_case(), ""),
    ("a working septic system's biozone taking twice its effluent's nitrate", lambda: septic_case(2.0),
     "law 2: septic system of HRU 1: nitrate of the effluent: year 2001 day 1: the biozone gains 0.03632 kg/ha, "
     "0.01816 at the effluent's 0.2 mg/L in the water its other loads bring (2 such days)"),
    ("a reach taking its deposit back", lambda: sediment_case(), ""),
    ("a reach letting out a tonne more than entered and it settled", lambda: sediment_case(out=(1.0, 2.0, 4.0)),
     "law 2: store 10 (route 3): sediment: year 2001 day 3: 1 t more has left"),
    ("a reach losing a tonne of sediment", lambda: sediment_case(out=(1.0, 1.0, 3.0), lost=1.0),
     "law 2: store 10 (route 3): sediment: over the run 6 t entered, the bed and banks gave 0, 4 left, 1 settled"),
    ("a reach whose inflow's unit hydrograph carries a tonne of its last day past the run's end",
     lambda: sediment_case(lost=1.0, unrouted=1.0), ""),
    ("a reach losing a tonne of sediment beside the half its inflow's steps carry past the run's end",
     lambda: sediment_case(lost=1.5, unrouted=0.5),
     "law 2: store 10 (route 3): sediment: over the run 5.5 t entered, the bed and banks gave 0, 3.5 left, 1 settled"),
    ("a reach's outlet ponds whose twin is without the ponds above, the reach between letting out its metal "
     "sooner in less water", lambda: reach_pond_metal_case(True), ""),
    ("a reach's outlet ponds letting out a metal sooner than without them", lambda: reach_pond_metal_case(False),
     "law 2: store 10, with against without the reach-outlet ponds: metal 1: year 2001 day 1: 1.2 has left by the "
     "day, 1 without them"),
    ("a reach whose water seeps away keeping the sediment of its days of a trickle", lambda: trickle_sediment_case(), ""),
    ("a reach whose water seeps away losing 0.2 t of a day it flows", lambda: trickle_sediment_case(lost=0.2),
     "law 2: store 10 (route 3): sediment: over the run 8 t entered, the bed and banks gave 0, 1.8 left"),
    ("a reach whose town's withdrawal takes all it lets out for ten days, and with it its pool's sediment",
     lambda: withdrawn_sediment_case(), ""),
    ("a reach whose town's withdrawal takes all it lets out for ten days, losing a tonne of sediment after them",
     lambda: withdrawn_sediment_case(lost=1.0),
     "law 2: store 10 (route 3): sediment: over the run 7 t entered, the bed and banks gave 0, 1.34504 left, 0 settled "
     "in the channel, 0 entered or eroded on days without outflow, at most 5 went with the water drawn on days the "
     "draws took all it let out: 6.20 % lost"),
    ("a reach whose town's withdrawal takes all it lets out for a day, losing 1.2 t after it, read by the "
     "concentration its water held the day before", lambda: withdrawn_sediment_case(1.2, 1, True),
     "law 2: store 10 (route 3): sediment: over the run 7 t entered, the bed and banks gave 0, 4.53849 left, 0 settled "
     "in the channel, 0 entered or eroded on days without outflow, at most 2.0002 went with the water drawn on days "
     "the draws took all it let out: 3.44 % lost"),
    ("a reach letting out on its first printed day what it kept in the warm-up", lambda: warmup_case(4.0), ""),
    ("a reach letting out on its first printed day what it kept in the warm-up and its banks gave then",
     lambda: warmup_case(7.0, gave=2.0), ""),
    ("a reach letting out on its first printed day more than it kept in the warm-up and its banks gave then",
     lambda: warmup_case(8.0, gave=2.0), "law 2: store 10 (route 3): sediment: year 2001 day 1: 6 t more has left"),
    ("a reach letting out on its first printed day more than it kept in the warm-up", lambda: warmup_case(6.0),
     "law 2: store 10 (route 3): sediment: year 2001 day 1: 4 t more has left"),
    ("a reach letting out on its first printed day the organic N a storm left in it on the last warm-up day",
     lambda: warmup_storm_case(), ""),
    ("a reach letting out as nitrate on its first printed day the organic N a storm left in it in the warm-up",
     lambda: warmup_storm_case(1), ""),
    ("a reach letting out on its first printed day a kg more organic N than the warm-up's storm left in it",
     lambda: warmup_storm_case(out=11.5),
     "law 2: store 10 (route 3): organic N: over the run 11.5 left, 1 entered and its lost water took 0: 1050.00 % "
     "created"),
    ("a reach letting out as nitrate on its first printed day 0.4 kg more N than the warm-up's storm left in it",
     lambda: warmup_storm_case(1, 10.9), "law 2: store 10 (route 3): total N: over the run 10.9 left, 1 entered"),
    ("a reach whose water all evaporates", lambda: dry_reach_case(), ""),
    ("a reach ending the run dry, its metal left by its evaporation", lambda: drying_reach_case(), ""),
    ("a reach whose large pool dilutes its inflow's organic P below 1e-6 mg/L", lambda: pooled_reach_case(), ""),
    ("a reach fed a trickle that carries a subbasin's day floor", trickle_reach_case, ""),
    ("a reach routed in steps losing nearly all it routes, its trickles' concentration falling through the day",
     losing_steps_case, ""),
    ("a reach routed in steps losing nearly all it routes and making 5 % of its nitrate",
     lambda: losing_steps_case((1.05e-3, 1.05e-3)), "law 2: store 10 (route 3): nitrate: over the run"),
    ("a reach routed in steps losing in a step that lets no water out", lambda: losing_steps_case((1.2e-3, 0.0), (2.0, 0.0)),
     ""),
    ("a reach routed in steps whose inflow's steps run ahead of its days' sediment", stepped_sediment_case, ""),
    ("a reach routed by the day letting out sediment before it entered", lambda: stepped_sediment_case(False),
     "law 2: store 10 (route 3): sediment: year 2001 day 1: 10 t more has left"),
    ("a reach's pool its evaporation concentrated, drawn whole by irrigation", irrigated_pool_case, ""),
    ("a reach's pool drawn whole by irrigation, then losing 5 % of its metal", lambda: irrigated_pool_case(0.95),
     "law 2: store 10 (route 3): metal 1: over the run 156.75 left"),
    ("a reach routed in steps whose output store holds a transfer in its steps", lambda: transfer_steps_case(), ""),
    ("the loads a reach's outlet ponds concentrate unprinted", ponds_unbound_case, ""),
    ("a reach routed in steps whose output store holds a transfer, its steps read as the reach's",
     lambda: transfer_steps_case(False), "law 2: store 10 (route 3): nitrate: over the run 365 left, 547.5 entered and "
     "its lost water took 273.75: 16.67 % created"),
    ("a reach ending the run dry, losing 3 % of its metal before", lambda: drying_reach_case(0.97),
     "law 2: store 10 (route 3): metal 1: over the run 291 left, 306.5 entered and its lost water took 0: 5.06 % lost"),
    ("a reach whose water all evaporates, half its nitrate vanishing", lambda: dry_reach_case(0.5),
     "law 2: store 10 (route 3): nitrate: over the run 26.5 left, 73 entered and its lost water took 0 (at most 20 with "
     "the days it let no water out): 36.30 % lost"),
    ("a lake releasing its pool's oxygen demand", lambda: lake_case(), ""),
    ("a lake releasing twice its oxygen demand", lambda: lake_case(2.0),
     "law 2: store 11 (reservoir 1): CBOD: over the run it releases"),
    ("a lake irrigating its HRU, the water taking its share of the pool", lambda: irrigated_lake_case(), ""),
    ("a large lake irrigating its HRU below its volume's rounding, the water taking its share of the pool",
     lambda: small_draws_lake_case(), ""),
    ("a large lake irrigating its HRU below its volume's rounding, the water leaving its metal in the lake",
     lambda: small_draws_lake_case(False),
     "law 2: store 11 (reservoir 1): metal 1: over the run it releases 261.326, its mixed pool 252.736 (+3.4 %)"),
    ("a lake whose irrigation no management file names", lambda: irrigated_lake_case(False),
     "law 2: store 11 (reservoir 1): CBOD: over the run it releases"),
    ("a lake operating in the warm-up years, its records from the year after: their first day",
     lambda: [str([m.lake_warmup([(y, k, None) for y, k in WARMUP + YEAR], [{}], set(YEAR), start)
                   for start in ((2000, 12), (2001, 1), (2001, 8))])], "[10, None, None]"),
    ("a lake letting out after the warm-up years what it held then, the rain of those years unprinted",
     lambda: lake_warmup_case(), ""),
    ("a lake letting out 30 % more metal than its pool held after the warm-up years",
     lambda: lake_warmup_case(metal=1.3, balance=False),
     "law 2: store 11 (reservoir 1): metal 1: over the run it releases 73.4529, its mixed pool 0 to 56.5022"),
    ("a lake letting out 5 % more water than entered and it held after the warm-up years",
     lambda: lake_warmup_case(water=1.05), "law 2: store 11 (reservoir 1): water: year 2001 day 169: 211680 has left by the day, 211605 entered"),
    ("a lake whose consumptive use takes its share of the pool", lambda: consumptive_lake_case(), ""),
    ("a lake whose use its reservoir file does not give", lambda: consumptive_lake_case(0.0),
     "law 2: store 11 (reservoir 1): CBOD: over the run it releases"),
    # seed 9646 reservoir 1: the irrigation drawing a lake's water before a day it ends
    # empty, its use taking none of it
    ("a lake whose irrigation takes its water before a day it ends empty", lambda: emptied_lake_case(), ""),
    ("a lake whose use takes its water on a day it ends empty", lambda: emptied_lake_case(False), ""),
    ("a lake releasing three times the pesticide that entered on a day its irrigation emptied it",
     lambda: emptied_lake_case(pesticide=3.0), "law 2: store 11 (reservoir 1): pesticide: over the run"),
    ("a lake releasing a third more than either order gives on a day it ends empty",
     lambda: emptied_lake_case(factor=1.35),
     "law 2: store 11 (reservoir 1): CBOD: over the run it releases"),
    # seed 9925 at 1 year, reservoir 1: a large lake's pesticide known to its records' four
    # digits, the draws read from its water balance their rounding alone
    ("a large lake's pesticide decaying, its records and its water balance in four digits",
     lambda: printed_pesticide_lake_case(), ""),
    ("a large lake booking 0.5 % less pesticide reacted than left its water",
     lambda: printed_pesticide_lake_case(0.995),
     "law 2: store 11 (reservoir 1): pesticide: over the run 305000 entered, 0 left, its water holds"),
    # seeds 9748, 9789, 9873: a lake's initial volume above its spillways' cap
    ("a lake's initial volume cut to a tenth of the way from its principal to its emergency volume",
     lambda: lake_files_case({6: 200.0, 8: 100.0, 9: 150.0}, {14: 1.0, 18: 2.0}),
     "water 1.1e+06 nitrate 1100 pesticide 2.2e+06 bed []"),
    ("a lake's initial volume below the cap, its pesticide sorbing",
     lambda: lake_files_case({6: 200.0, 8: 100.0, 9: 50.0}, {21: 0.01}), "water 500000 nitrate 0 pesticide 0 bed [11, 12]"),
    ("a lake whose bed starts with pesticide", lambda: lake_files_case({9: 50.0}, {25: 0.5}), "bed [11, 12]"),
    # seed 9894 reservoir 1: a lake that begins the day empty uses water only once the
    # day's water is in
    ("a lake's use on the days it ends and begins empty", begun_empty_use_case, "300 100 500"),
    # seed 9863 HRU 23: the storm regressions of an urban HRU by the day give its organic N
    # apart from its solids; build-up and wash-off, and the steps, carry it on the solids
    ("an urban HRU of the storm regressions", lambda: urban_regression_case(), "[1]"),
    ("an urban HRU of build-up and wash-off", lambda: urban_regression_case(iurban=2), "[]"),
    ("an urban HRU of the storm regressions in steps", lambda: urban_regression_case(time_step=3), "[]"),
    ("a run that fails", failed_run, "law 0: run: exit status: 3"),
    ("a marked seed's failure of a kind its mark lists, held apart",
     lambda: m.split_expected(["seed-5: law 1: HRU 1: organic N: 3 days"], {"seed-5": "why"},
                              {"seed-5: law 1: HRU 1: organic N"})[0], ""),
    ("a marked seed's failure of a kind its mark does not list",
     lambda: m.split_expected(["seed-5-without-hru-ponds: law 2: store 3 (route 1): water: 2 % created"],
                              {"seed-5": "why"}, {"seed-5: law 1: HRU 1: organic N"})[0],
     "seed-5-without-hru-ponds: law 2: store 3 (route 1): water: 2 % created"),
    ("counts at their table's values", lambda: m.law6_counts({"c": {"k": 4}}, {("c", "k"): 4})[0], ""),
    ("a count one above its table's value", lambda: m.law6_counts({"c": {"k": 5}}, {("c", "k"): 4})[0],
     "c: law 6: k: 5, above the table's 4"),
]


# Breaks of the check's own code, each of which the cases above must catch: (what it
# breaks, the text of a file of scripts/laws, its broken form).
BREAKS = [
    ("a fixed-set seed's smaller form run as the watershed drawn",
     '    r = g.get("reduction") or {}\n    without = sorted', '    r = {}\n    without = sorted'),
    ("a step save read as a stream lost with its run's directory",
     "                self.paths[s] = path\n", "                pass\n"),
    ("law 1: a day's sediment unbounded", "    if sed > SEDIMENT_DAY_MOST:", "    if False:"),
    ("law 3: a subbasin's oxygen demand unbounded by its sediment's carbon",
     "            if q[CBOD] > per_t * q[SED] * (1.0 + 2.0 * ROUND) + 1e-6:", "            if False:"),
    ("law 2: the urban units' still-day books of a subbasin all of whose HRUs drain to them loosened",
     "            least = 1.0\n", "            least = 0.9\n"),
    ("a campaign's gathering process holding every run's figures for the comparisons",
     "            results[x] = results[x][:2] + (None,)", "            pass"),
    ("law 2: an HRU's pond and wetland unbounded by its own day", "            if abs(got - expect) > 0.01 * scale + bound:",
     "            if False:"),
    ("law 2: seeping HRU ponds allowed any holdings on the first printed day",
     "                held.update(start[1])\n", "                held.update({g: 1e9 for g in start[1]})\n"),
    ("law 3: groundwater nitrate held apart wherever the HRU ponds' aquifer flow rises",
     '(with_.get("seeping", {}).get(s) and', '(True and'),
    ("law 2: every HRU pond's store taken as below urban units",
     'units_below = kind == "ponds" and with_.get("units_below", {}).get(s)', 'units_below = kind == "ponds"'),
    ("law 2: the HRU ponds' seepage allows any P", "        out[(y, dd)] = per_mm * max(extra, 0.0)",
     "        out[(y, dd)] = 1e9"),
    ("law 2: the HRU ponds' seepage allowed by every day the P its extra flow carries by its most",
     "            more = by_day.get((y, d), more)", "            more = max(by_day.values(), default=0.0)"),
    ("law 2: the HRU ponds' extra groundwater flow carrying P by the day at 10 % more",
     "        extra += qa - qb + sub_printed_half(qa)", "        extra += 1.1 * (qa - qb) + sub_printed_half(qa)"),
    ("law 2: the HRU ponds' twin given its HRUs' bacteria on every day, not its dry days alone",
     "        if q[W] <= 0.1 * (1.0 + ROUND) and (y, dd) in yielded:", "        if (y, dd) in yielded:"),
    ("law 2: the bacteria of the twin's dry days read per ha of its HRUs, not per m2",
     "* areas.get(s_, 0.0) * 1e4)", "* areas.get(s_, 0.0))"),
    ("law 4: a transfer's water read at the temperature of the store's own", "    for r in extra_rows:\n        for key",
     "    for r in ():\n        for key"),
    ("law 1: a load in no water passes", "if q[i] > DRY_LOAD and i != DOX", "if False and q[i] > DRY_LOAD and i != DOX"),
    ("law 3: the loads of nearly dry inflows allowed a thousandfold", "h += (dry_day.get(i, 0.0) + dry_before.get(i, 0.0)) / w",
     "h += 1e3 * (dry_day.get(i, 0.0) + dry_before.get(i, 0.0)) / w"),
    ("law 3: a transfer's water read from its source's record after the transfer",
     "        r = sent.get(src, daily[src])", "        r = daily[src]"),
    ("law 2: an add's bacteria unbound where its inflows are nearly dry", "x = min(abs(x), abs(q[i]))", "x = 0.0"),
    ("law 3: a transfer's source unsaved before the transfer", "        if src in before and src not in saved:",
     "        if False:"),
    ("law 2: a reach's bacteria exempted",
     '    if kind in ("reservoir", "landscape", "pair"):\n        gs.insert(1, ("sediment", {SED: 1.0}))',
     '    if kind in ("reservoir", "landscape", "pair"):\n        gs.insert(1, ("sediment", {SED: 1.0}))\n'
     '    if kind == "route":\n        gs = [g for g in gs if "bacteria" not in g[0]]'),
    ("law 3: a reach's bacteria exempted", "made = {SED, SOLPST, SORPST}", "made = {SED, SOLPST, SORPST, BACTP, BACTLP}"),
    ("law 3: the units' dissolved bound dropped", "            if over > 0.05 * b[k]:", "            if False:"),
    ("law 3: every urban unit taken as irrigating its land", 'if with_.get("units_irrigate", {}).get(s):', "if True:"),
    ("law 2: the urban units' own books unbounded",
     "if ca > cb + held + 0.006 * max(abs(ca), abs(cb)) + 0.0006 * wet:", "if False:"),
    ("law 2: the urban units' books holding at the start without warm-up years",
     "held = units_start_holdings(col, hcol, s_days, h_days) if warmed else 0.0",
     "held = units_start_holdings(col, hcol, s_days, h_days)"),
    ("law 2: the urban units' shares of the days they let no solids out unbounded",
     "        if ref - share > tol:", "        if False:"),
    ("law 2: the urban units' shares on days their other HRUs yield",
     "or not la[1] <= drain or day not in a", "or day not in a"),
    ("law 2: the urban units' shares against the twin's over land they water or change the water of",
     "    if any(watered):\n        return\n", ""),
    ("law 3: every urban unit taken as watering land from its reach",
     'if with_.get("units_irrigated", {}).get(s):', "if True:"),
    ("law 3: a store's land held apart beside any seeping lake", "and seeping_lake_subbasin(d, files) == sub:",
     "and files[0]:"),
    ("law 3: a store's land held apart above any reach, losing or not",
     "mine & upstream_of(stores, x, {}) and reach_feeds_deep_aquifers(d, files)",
     "mine & upstream_of(stores, x, {})"),
    ("law 3: a store's land held apart beside any losing reach",
     "if code == 4 and any(mine & upstream_of(stores, x, {}) and reach_feeds_deep_aquifers",
     "if code == 4 and any(reach_feeds_deep_aquifers"),
    ("law 3: a store's land held apart above a reach's bank storage",
     'item_value(os.path.join(d, "basins.bsn"), "TLOSS_DEEP_FRAC", 0.0) <= 0:',
     'item_value(os.path.join(d, "basins.bsn"), "TLOSS_DEEP_FRAC", 0.0) < 0:'),
    ("law 3: the urban units' loads shared however coarsely printed",
     'if drain[k] < 10.0 * drain.get("sediment rounding", 0.0):', "if False:"),
    ("law 3: the rain on the urban units counted tenfold", 'kw += rain / drain["SURQmm"]',
     'kw += 10.0 * rain / drain["SURQmm"]'),
    ("law 2: the urban units' books by the day, not summed", "        ca, cb = ca + x, cb + z\n        wet +=",
     "        ca, cb = x, z\n        wet ="),
    ("law 3: the urban units' loads on sediment in the share of their HRUs' printed sediment again",
     'expect = max(held, 0.0) * drain.get("reaching " + k, 0.0)', "expect = max(keep, 0.0) * drain[k]"),
    ("law 3: the urban units' loads taken in by units not yet working",
     "if key[0] > year or (key[0] == year and day_month(key) >= month):", "if True:"),
    ("law 3: the urban units' solids of the warm-up years taken in with the printed days'",
     "or u > len(shares[sub]) or key not in printed:", "or u > len(shares[sub]):"),
    ("law 3: the units' shares of the subbasin's loads again", "expect = max(keep, 0.0) * drain[k]",
     "expect = removed(k) if False else max(1.0 - a.get(\"SURQmm\" if loads is DISSOLVED[\"subbasin\"] else "
     "\"SYLDt/ha\", 0.0) / b[\"SURQmm\" if loads is DISSOLVED[\"subbasin\"] else \"SYLDt/ha\"], 0.0) * b[k]"),
    ("law 2: a reach's warm-up balance left out of what it held when its records begin",
     "        held = max(held, sum(w * balance.get(i, 0.0) for i, w in weights.items()) + released * days)",
     "        held = held"),
    ("law 2: a reach's warm-up balance taken form by form, not as its group's",
     "        held = max(held, sum(w * balance.get(i, 0.0) for i, w in weights.items()) + released * days)",
     "        held = max(held, sum(w * max(balance.get(i, 0.0), 0.0) for i, w in weights.items()) + released * days)"),
    ("law 2: a lake's irrigation draws below its volume's rounding left out",
     "        if took > 0 and v0[\"VOLUMEm3\"] > 0:",
     "        if took > 5e-4 * (v0[\"VOLUMEm3\"] + v[\"VOLUMEm3\"]) and v0[\"VOLUMEm3\"] > 0:"),
    ("law 2: the reach ponds' holdings unbounded", "if ca > cb + held.get(g, 0.0) + more + 1e-4 * abs(cb)",
     "if ca > cb + 1e9 * held.get(g, 0.0) + more + 1e-4 * abs(cb)"),
    ("law 2: the reach ponds' own books unbounded by what entered them",
     "allowed = cb + held.get(g, 0.0) + 1e-4 * abs(cb) + 5e-4 * mag + 1e-6", "allowed = 1e9"),
    ("law 2: the reach ponds' books without the twin's warm-up", "    entered = {(y, dd): q for y, dd, q in before}",
     "    entered = {}"),
    ("law 2: the reach ponds' books taking a transfer's water as their release",
     'with_.get("routed", {}).get(s, with_["days"][s]),', 'with_["days"][s],'),
    ("law 3: the reach ponds' loads on sediment unbound by what came on water alone",
     "if excess > brought * 1.05 + ROUND * let_out + 1e-6:", "if excess > 1e9:"),
    ("law 2: the HRU ponds' own sediment books unbounded",
     'if ca - ra > cb + rb + held.get("sediment", 0.0)', 'if False and ca - ra > cb + rb + held.get("sediment", 0.0)'),
    ("law 1: organic N without its sediment passes on the land",
     'if carried > 100.0 * (v["SYLDt/ha"] + 0.0005):', "if False:"),
    ("law 1: a subbasin's organic N without its sediment passes",
     "if carried > 100.0 * printed_above(l[at[0]:at[0] + at[1]]) + 1e-6:", "if False:"),
    ("law 2: option 1's total N unbound by its option-0 twin",
     "if x > z + released + 0.002 * abs(z) + ROUND * mag + 1e-6:", "if False:"),
    ("a marked seed's failures all held apart",
     "held = [f for f in failures if owner(f) in expected and failure_key(f) in keys]",
     "held = [f for f in failures if owner(f) in expected]"),
    ("law 7: a short step save passes", 'whole = whole and next(it, None) == row[:3]',
     'whole = True'),
    ("law 3: runoff without the nitrate of its rain passes", 'if v["NSURQkg/ha"] + 0.0005 < least:', "if False:"),
    ("law 3: the runoff's nitrate of its rain past any filter strip", "out[h] = 1.0 - min(max(0.367 * w ** 0.2967",
     "out[h] = 1.0 - 0 * min(max(0.367 * w ** 0.2967"),
    ("law 3: the runoff lag's store taken as empty", "share = c / (stored + q)", "share = c / q"),
    ("law 3: lateral flow without its nitrate passes", 'if v["LNO3kg/ha"] == 0:', "if False:"),
    ("law 1: groundwater nitrate in no flow passes", 'if v["GW_Qmm"] == 0:', "if False:"),
    ("law 4: oxygen above saturation passes", "if c > limit:", "if c > 100 * limit:"),
    ("law 5: output.std's tolerance times 100", "    return 0.005 * abs(hru) + 0.02 + 0.0005 * days",
     "    return 100 * (0.005 * abs(hru) + 0.02 + 0.0005 * days)"),
    ("law 3: a reach without outlet ponds leaves their concentrated loads unbound",
     "    if not (detention or wet):\n        return ()", "    if False:\n        return ()"),
    ("law 3: the reach-outlet ponds' loads on sediment unbound",
     "excess += max(p[k] - richest * (1.05 + 4 * ROUND) * max(p[SED], 0.0) - 1e-6, 0.0)", "excess += 0.0"),
    ("law 5: the soil balance ignored", "    if status != 0:\n        lines = [l for l in printed",
     "    if False:\n        lines = [l for l in printed"),
    ("law 5: any canopy holds a year's miss", '+ general[int(m.group(1))]["CANMX"] + 0.001',
     '+ 1e9 * general[int(m.group(1))]["CANMX"] + 1e9'),
    ("law 3: lateral flow without its nitrate passes at any distance",
     'lateral_no3_removed(general[h]["DIS_STREAM"]) >= 1.0:', 'lateral_no3_removed(general[h]["DIS_STREAM"]) >= 0.0:'),
    ("law 2: a reach's loss side allows a thousand times the mixing floor",
     "floor = MIX_FLOOR * (win + held_days) if", "floor = 1e3 * MIX_FLOOR * (win + held_days) if"),
    ("law 3: a reach's metals in steps unbound as a day", "if c > 1.05 * h + 1e-9:\n                    fail(i, today",
     "if False:\n                    fail(i, today"),
    ("law 2: a reach's warm-up holdings unbounded", "if net < -(start + 0.01 * mag + 1e-4):",
     "if net < -(1e9 * start + 0.01 * mag + 1e-4):"),
    ("law 2: a reach routed in steps loses at its highest step concentration",
     "lost += lo * gone", "lost += hi * gone"),
    ("law 5: steps parting from their day pass", "if abs(a - b) > 1e-4 * max(abs(a), abs(b)) + ROUND * mag + 1e-6:",
     "if False:"),
    ("law 6: counts growing by 1,000 pass", "elif v > t:", "elif v > t + 1000:"),
    ("a run failure ignored", "        if rc != 0:\n            rep.fail(0,", "        if False:\n            rep.fail(0,"),
    ("law 7: a short record passes", "            if have != mine:", "            if False:"),
    ("law 7: a short save passes", "        if got != want:", "        if False:"),
    ("law 2: output.sub against its HRUs within 100 x",
     'if abs(x - z) > 0.0001 + max(0.0005, b.get(hcol + " half", 0.0)) + 0.006 * max(abs(x), abs(z)):',
     'if abs(x - z) > 100 * (0.0001 + max(0.0005, b.get(hcol + " half", 0.0)) + 0.006 * max(abs(x), abs(z))):'),
    ("law 2: output.sub against its HRUs within 10 x the HRUs' printed digits",
     'max(0.0005, b.get(hcol + " half", 0.0))', 'max(0.0005, 10 * b.get(hcol + " half", 0.0))'),
    ("law 2: the subbasin store against output.sub within 100 x", "0.006 * max(abs(a), abs(x)) + 0.0006 * len(cols)",
     "0.6 * max(abs(a), abs(x)) + 0.0006 * len(cols)"),
    ("law 2: the add store against its inflows ignored", "if (-x if gains else abs(x)) >", "if False and 0 >"),
    ("law 2: a reach's balance within 10 %", "tol = (0.01 if both else 0.002) * cin", "tol = 0.1 * cin"),
    ("law 2: a lake's pools within 50 %", "if model > most + 0.01 * max(model, most)",
     "if model > most + 0.5 * max(model, most)"),
    ("law 2: a lake's pool after the warm-up years unbounded", "most = check + start_pool.get(i, 0.0) * share",
     "most = check + 1e9 * start_pool.get(i, 0.0) * share"),
    ("law 2: a lake's water after the warm-up years unbounded", "hold, base = restart[g], n",
     "hold, base = 1e9 * restart[g], n"),
    ("law 2: a lake's warm-up years taken as its records' own", "    return first\n\n\ndef lake_start(",
     "    return None\n\n\ndef lake_start("),
    ("law 3: the HRUs' ponds' lateral nitrate unbound",
     "if abs(kept(load_col) - kwl) > (0.05 if abs(kwl) > 1e-4 else 0.002):", "if False:"),
    ("law 3: the step-option ponds' lateral nitrate within 5 %",
     "if abs(kept(load_col) - kwl) > (0.05 if abs(kwl) > 1e-4 else 0.002):", "if abs(kept(load_col) - kwl) > 0.05:"),
    ("law 7: a reservoir's start ignored", "(w[0], month_of(*w) + 1) >= starts[o]", "True"),
    ("law 2: a reach's sediment created by the day passes", "if net < -(start + 0.01 * mag + 1e-4):", "if False:"),
    ("law 2: a reach's sediment lost passes", "if not diverted and net > dep + held + dropped", "if False and net > dep + held + dropped"),
    ("law 2: the sediment drawn from a reach on a day the draws took all it let out unbounded by its water's "
     "concentration", "taken = min(taken, max(before * w, before * max(w - a, 0.0) + ins[k], 0.0))", "pass"),
    ("law 2: a reach's loss on days without outflow unbound", "lost_hi += c_hi * (gone + (u if q[W] <= 0 else 0.0))",
     "lost_hi += 1e9 * (gone + (u if q[W] <= 0 else 0.0))"),
    ("law 2: a transfer's intake left in the route's outflow", "    if not intake:\n        return days",
     "    if True:\n        return days"),
    ("law 2: a transfer's intake not read from its source's day before it",
     "            if (y, dd) in whole:", "            if False:"),
    ("law 2: the irrigation into a pothole left out", "    pothole_inflow(d, by_hru, out)\n", ""),
    ("law 2: the irrigation that takes all a reach lets out takes none of its pesticide",
     "        took += taken\n", "\n"),
    ("law 2: the withdrawal that takes all a reach lets out takes none of its pesticide",
     "irrigation.get(nxt, 0.0) + (u if q[W] <= 0 else 0.0)", "irrigation.get(nxt, 0.0)"),
    ("law 2: a dry day's draw taking all the pesticide a reach's books leave it to date",
     "            taken = min(taken, max(c * w, c * max(w - a, 0.0) + net, 0.0))\n", "\n"),
    ("law 4: an add's oxygen unbound", "limit = 1.01 * max(sat(t + 0.05), mixed((y, d, k), 0.0)) + 0.01",
     "limit = 1e9"),
    ("law 2: the HRUs' ponds above a landscape command's run-on held to the twin's loads",
     "    if sub in landscape_receivers(d):", "    if False:"),
    ("law 2: the HRUs' ponds exempted", 'if rained_on and g == "water":', 'if rained_on:'),
    ("law 2: a lake's irrigation takes none of its pools", "            pool -= pool * took\n            unit -= unit * took\n", "\n"),
    ("law 2: a reach's clean water at option 2 unbound", "                and q[CBOD] > 1e-12:", "                and False:"),
    ("law 2: a landscape store's day unbound", "if out > cin + 1e-4 * abs(cin) + ROUND", "if False and out > cin"),
    ("law 2: the HRU ponds' CBOD of the day unbound", "if q[CBOD] > 0 and p[CBOD] > q[CBOD] + 1e-4 * q[CBOD]",
     "if False and p[CBOD] > q[CBOD] + 1e-4 * q[CBOD]"),
    ("law 5: a dry day's loads above their floors given to no step",
     "got[i] += min(max(p[i] - max(q[i], 0.0), 0.0), 1.01 * k * LOAD_FLOOR * ha[number])",
     "got[i] += max(p[i] - max(q[i], 0.0), 0.0)"),
    ("law 1: water below 0 passes", "        if v.get(k, 0.0) < 0:\n", "        if False:\n"),
    ("law 1: a failed run's records unread", "            law1_until_failure(rep, d, cio_value(d, 9) + cio_value(d, 60))\n",
     "\n"),
    ("law 1: lateral nitrate in no lateral flow passes", 'if lateral_no3_unborne(v, lat_conc, h):', "if False:"),
    ("law 1: sediment beyond what its surface runoff carries passes", "            if above > 0.0:\n",
     "            if False:\n"),
    ("law 1: the soil loss equation's runoff lag never letting its water out", "    lag[0] = store - w\n",
     "    lag[0] = store\n"),
    ("law 1: the soil loss equation's most taken tenfold", "carried = max(carried, musle + ",
     "carried = max(carried, 10.0 * musle + "),
    ("law 1: the soil loss equation's runoff lag by steps taken as by the day",
     "math.exp(-lag / (tc if steps == 0 else tc / hours))", "math.exp(-lag / tc)"),
    ("law 1: sediment on no surface runoff held where the runoff lag lets out lateral sediment",
     "    if lat_sed != 0.0 and not lateral_unlagged:\n        return 0.0\n", "\n"),
    ("law 1: the lateral flow's sediment left out", "    return max(0.0, v[\"SYLDt/ha\"] - 0.0005 - carried - lat_sed * 1e-5 * lateral)",
     "    return max(0.0, v[\"SYLDt/ha\"] - 0.0005 - carried)"),
    ("law 1: the lateral flow's lag store taken as of unknown concentration on every day of no flow",
     'if q == 0 and v.get("LATQGENmm", 0.0) > 0:', "if q == 0:"),
    ("law 3: lateral flow without nitrate counted on days the soil leaches none",
     'if v["LATQCNTmm"] >= 1.0 and v["NO3Lkg/ha"] > 0:', 'if v["LATQCNTmm"] >= 1.0:'),
    ("law 2: the soil's phosphorus unbound", "    if gained > brought + 0.001 * (p0 + o0)",
     "    if False and gained > brought + 0.001 * (p0 + o0)"),
    ("law 2: the soil's phosphorus without a failed system's effluent",
     "        if opt == 0 or int(kind) not in types or not area > 0:",
     "        if opt != 2 or int(kind) not in types or not area > 0:"),
    ("law 5: a subbasin's steps short by any amount taken for its unit hydrograph's tail",
     "if x < -tol or x > bound + tol:", "if x < -tol:"),
    ("law 2: a septic biozone's loads unbound", "if abs(g / c - ref) > 1e-3 * abs(ref)", "if False and abs(g / c - ref) > 1e-3 * abs(ref)"),
    ("law 2: a lake's consumptive use takes none of its pools",
     "                pool -= pool * used / held_before_use\n                unit -= unit * used / held_before_use\n",
     "                pass\n"),
    ("the kept step rows read a column late", "table[i + 3:i + 21], table[i + 21])", "table[i + 4:i + 22], table[i + 21])"),
    ("law 2: a reach's water lost in steps taking no loads", "            day[g] = (min(lo, c), max(hi, c))",
     "            day[g] = (0.0, max(hi, c))"),
    ("law 2: a reach's water column allowed any pesticide when its records begin",
     '        begun = start.get("pesticide", 0.0)\n', '        begun = 1e9\n'),
    ("law 2: a reach's water column's pesticide when its records begin without its warm-up books' rounding",
     "    return max(held, 0.0) + 3.0 * math.sqrt(spread / 3.0)", "    return max(held, 0.0)"),
    ("law 2: a reach's water column's pesticide when its records begin counting what left it in its warm-up as held",
     "            held += sign * x\n", "            held += abs(x)\n"),
    ("law 2: a lake's pesticide allowed ten times its records' rounding",
     "held_round = pool_rounding(v) + (pool_rounding(rsv[0]) if warm else 0.0)",
     "held_round = 10.0 * (pool_rounding(v) + (pool_rounding(rsv[0]) if warm else 0.0))"),
]


def broken_module(old, new):
    """The check with one break: a copy of its package (scripts/laws) with the break's text
    replaced in the one file that holds it, loaded under a name of its own."""
    here = os.path.dirname(os.path.abspath(__file__))
    pkg = os.path.join(here, "laws")
    holding = []
    for f in sorted(os.listdir(pkg)):
        if f.endswith(".py"):
            with open(os.path.join(pkg, f)) as h:
                n = h.read().count(old)
            if n:
                holding += [f] * n
    if len(holding) != 1:
        raise SystemExit(f"test_model_laws: the break's text is not once in scripts/laws: {old!r}")
    d = tempfile.mkdtemp(prefix="model-laws-break.")
    name = "laws_broken_%d" % next(BROKEN)
    copy = os.path.join(d, name)
    shutil.copytree(pkg, copy, ignore=shutil.ignore_patterns("__pycache__"))
    # the break in its file; the project's directory where the copy would find its own
    for f, was, now in ((holding[0], old, new), ("records.py", "ROOT = os.path.dirname(os.path.dirname(os.path.dirname("
                        "os.path.abspath(__file__))))", f"ROOT = {m.ROOT!r}")):
        p = os.path.join(copy, f)
        with open(p) as h:
            text = h.read()
        if text.count(was) != 1:
            raise SystemExit(f"test_model_laws: {was!r} is not once in the copy of scripts/laws/{f}")
        with open(p, "w") as h:
            h.write(text.replace(was, now))
    found = importlib.util.spec_from_file_location(name, os.path.join(copy, "__init__.py"),
                                                   submodule_search_locations=[copy])
    mod = importlib.util.module_from_spec(found)
    sys.modules[name] = mod  # its modules import one another by the package's name
    found.loader.exec_module(mod)
    shutil.rmtree(d, ignore_errors=True)
    return mod


def run_cases(quiet=False, first=False, tried_first=None, law=None):
    """Runs every case: (passed, failed). `first`: stop at the first case that fails, as
    one failing case is all a break of the check needs to be caught; `tried_first`: the
    names of the cases to run before the others (those that caught the breaks before,
    the last first: a break beside them in the check is mostly caught by the same case),
    to which the failing case's name is moved; `law` ("law 2:"): the cases whose failure
    names that law next. The order changes only how soon a break's failing case is met."""
    passed = failed = 0
    table = [(n, lambda c=c: run(c), t) for n, _, c, t in CASES] + UNIT_CASES + HRU_CASES + STORE_CASES
    if tried_first is not None:
        rank = {n: i for i, n in enumerate(tried_first)}
        # stable: the others in their order
        table.sort(key=lambda x: (rank.get(x[0], len(rank)), not (law and (x[2] or "").startswith(law))))
    for name, fn, text in table:
        try:
            lines = fn()
        except Exception as e:  # a broken check that ends with an error fails its case
            lines = [f"{type(e).__name__}: {e}"]
            text = "\0"  # that no report holds
        ok = (not lines) if not text else any(text in l for l in lines)
        if ok:
            passed += 1
        else:
            failed += 1
            if first:
                if tried_first is not None:
                    if name in tried_first:
                        tried_first.remove(name)
                    tried_first.insert(0, name)
                return passed, failed
            if not quiet:
                print(f"FAILED: {name}: expected {'no failure' if not text else repr(text)}, the check reported:")
                for l in lines or ["(nothing)"]:
                    print("    " + l)
    counts = hru_case([(k, 0.3, 0.0) for k in range(1, 11)])[1]
    if counts.get("runoff HRU-days without nitrate and soluble P") == 10:
        passed += 1
    else:
        failed += 1
        if not quiet:
            print(f"FAILED: the runoff-day count: {counts}")
    return passed, failed


def main():
    global m
    passed, failed = run_cases()
    print(f"{passed} passed, {failed} failed")
    if failed or "--breaks" not in sys.argv[1:]:
        return 1 if failed else 0
    # each break of the check's code, alone: some case must fail
    sound, missed, catching = m, [], []
    for what, old, new in BREAKS:
        m = broken_module(old, new)
        try:
            _, caught = run_cases(quiet=True, first=True, tried_first=catching,
                                  law=(re.match(r"law \d+:", what) or [None])[0])
        finally:
            m = sound
        print(f"break {what}: a case fails" if caught else f"FAILED: break {what}: no case fails")
        if not caught:
            missed.append(what)
    print(f"{len(BREAKS) - len(missed)} of {len(BREAKS)} breaks of the check caught")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
