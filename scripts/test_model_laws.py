#!/usr/bin/env python3
"""Shows that the laws of scripts/model_laws.py fail on planted records and hold on sound
ones, each failure naming the store, day (and step), constituent and both figures.

    test_model_laws.py

Each case builds a few days of save records of a store and its inflow by hand, plants a
fault (a load in no water, a release above what entered, oxygen above saturation, more
leaving than entered, steps that part from their day, a unit removing a dissolved load
faster than the water, an HRU's runoff without loads), and runs the law on them. Exits 1
when any case goes otherwise.
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model_laws as m  # noqa: E402

ROUTE = ("route", 3, [9], ("", ""))
ADD = ("add", 0, [4, 5], ("", ""))


def record(water, **loads):
    q = [0.0] * 18
    q[m.W] = water
    for k, v in loads.items():
        q[getattr(m, k)] = v
    return q


def rows(*qs, temp=15.0, steps=False):
    """Save rows of consecutive days of 2001 (or steps of day 1)."""
    return [(2001, 1 if steps else k + 1, k if steps else None, q, temp) for k, q in enumerate(qs)]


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
    ("a reach releasing its own nitrate (a product of its N cycle)", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, NO3=5.0)), [rows(CLEAN)], {}, 1), ""),
    ("a reach releasing metal above what entered", 3,
     lambda r: m.law3_concentrations(r, 10, ROUTE, rows(record(1000.0, M1=5.0)),
                                     [rows(record(1000.0, M1=1.0))], {}, 1),
     "metal 1: year 2001 day 1: releases 5 mg/L, the highest entered 1 mg/L"),
    ("a reach releasing less than entered", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(CLEAN, CLEAN)),
                              [m.days_of(rows(CLEAN, CLEAN))], {}, {}, {}, 1, (1.6, 0.3)), ""),
    ("a reach creating CBOD", 2,
     lambda r: m.law2_balance(r, 10, ROUTE, m.days_of(rows(CLEAN, record(1000.0, CBOD=3.0))),
                              [m.days_of(rows(CLEAN, CLEAN))], {}, {}, {}, 1, (1.6, 0.3)),
     "law 2: store 10 (route 3): CBOD: year 2001 day 2: 5 has left by the day, 4 entered"),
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


def unit_case(nitrate_with, water_with=900.0):
    """A subbasin with and without its units over one day."""
    day = lambda w, n: [(2001, 1, record(w, NO3=n))]
    without = {"subs": {1: {"SURQmm": 10.0, "NSURQkg/ha": 1.0, "SOLPkg/ha": 0.1, "SYLDt/ha": 1.0,
                            "ORGNkg/ha": 2.0, "ORGPkg/ha": 0.2, "SEDPkg/ha": 0.1}},
               "days": {1: day(1000.0, 1.0)}}
    with_ = {"subs": {1: {"SURQmm": water_with / 100.0, "NSURQkg/ha": nitrate_with, "SOLPkg/ha": 0.09,
                          "SYLDt/ha": 0.5, "ORGNkg/ha": 1.0, "ORGPkg/ha": 0.1, "SEDPkg/ha": 0.05}},
             "days": {1: day(water_with, nitrate_with)}}
    return m.compare_units("case", with_, without, "subbasin", 1)


UNIT_CASES = [
    ("units removing the nitrate of the water they keep", lambda: unit_case(0.9), ""),
    ("units removing the nitrate of the water they give back", lambda: unit_case(0.6),
     "law 3: subbasin 1, with against without the urban units: nitrate of the runoff: over the run 0.6 "
     "against 1: 40.0 % removed, while they keep 10.0 % of the runoff"),
    ("units giving back more nitrate than entered", lambda: unit_case(1.2),
     "law 2: subbasin 1, with against without the urban units: total N: year 2001 day 1: 1.2 has left"),
]


def hru_case(days):
    """An HRU's days of runoff and nitrate in an output.hru of its own."""
    d = tempfile.mkdtemp(prefix="model-laws-selftest.")
    names = m.HRU_NAMES
    with open(os.path.join(d, "hru.dat"), "w") as f:
        for k, n in enumerate(names):
            f.write("%12s%12s%4d%4s%4d\n" % (n, "", 43 + 10 * k, "", 10))
    with open(os.path.join(d, "output.hru"), "w") as f:
        for day, runoff, nitrate in days:
            v = {n: 0.0 for n in names}
            v.update({"SURQ_CNTmm": runoff, "NSURQkg/ha": nitrate, "PRECIPmm": runoff})
            f.write("%-4s%5d%10s%5d%5d%5d%10s" % ("PAST", 1, "000010001", 1, 1, day, " .1000E+01")
                    + "".join("%10.3f" % v[n] for n in names) + "\n")
    rep = m.Report("case")
    counts = {}
    try:
        m.hru_laws(rep, d, 2001, counts, {})
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return [l for l in rep.lines() if "soil balance" not in l and "output.std" not in l], counts


HRU_CASES = [
    ("runoff carrying nitrate", lambda: hru_case([(k, 2.0, 0.01) for k in range(1, 101)])[0], ""),
    ("runoff without its loads", lambda: hru_case([(k, 2.0, 0.01 if k > 10 else 0.0) for k in range(1, 101)])[0],
     "law 3: HRU 1: nitrate and soluble P of the runoff: 10 of its 100 days of 1 mm of runoff or more "
     "carry neither (10.0 %, at most 2 %), the first year 2001 day 1: 2.000 mm"),
    ("a few tenths of a millimetre too little to carry a printed load",
     lambda: hru_case([(k, 0.3, 0.0) for k in range(1, 101)])[0], ""),
]


def main():
    passed = failed = 0
    table = [(n, lambda c=c: run(c), t) for n, _, c, t in CASES] + UNIT_CASES + HRU_CASES
    for name, fn, text in table:
        lines = fn()
        ok = (not lines) if not text else any(text in l for l in lines)
        if ok:
            passed += 1
        else:
            failed += 1
            print(f"FAILED: {name}: expected {'no failure' if not text else repr(text)}, the check reported:")
            for l in lines or ["(nothing)"]:
                print("    " + l)
    counts = hru_case([(k, 0.3, 0.0) for k in range(1, 11)])[1]
    if counts.get("runoff HRU-days without nitrate and soluble P") == 10:
        passed += 1
    else:
        failed += 1
        print(f"FAILED: the runoff-day count: {counts}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
