"""The ponds' and units' laws: the HRUs' ponds and wetlands, the reach-outlet ponds and the
urban units, each configuration against the same watershed without them (laws 2 and 3).
"""
import array
import math
import os
import re

from .records import (urban_database_lines, DayTable, daily_object_lines, cio_value, landscape_receivers, BACTERIA, BACTLP, BACTP, CBOD, CHLA, columns, DOX, hru_lines, ITEMS, line_value, M1, M2, M3,
    MINP, NH3, NO2, NO3, ORGN, ORGP, irrigation_sources, pond_records, printed_days, reach_pond_files, read_records, ROUND, SED, SOLPST,
    SORPST, store_name, W, when, item_value)
from .report import Report
from .channels import (compare_instream, groups, transfer_commands, upstream_of)
from .land import SUB_FROM_HRUS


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
# nor by the sediment's share of the run (but by the day's ratio to their sediment,
# carried_on_sediment): step by step a pond's loads on sediment leave,
# stay and settle in the shares of its pool's sediment, but they join sediment the pond
# already holds (its first water's, which brings none), and much of them comes on water
# with little or no sediment (a town's works, the land's organic N on days of no printed
# sediment) at the low flows in which the wet pond releases nothing and settles most, so
# that over a run they part from the sediment's share either way (seed 2001 store 7:
# 35.6 % of the organic N kept with 6.4 % of the sediment, a fifth of it entering on days
# of under 1 kg; seed 2080 store 4: 48.9 % with 96.1 %, 366 kg on 18 t); their own books
# in the same run hold them (law2_pond_books)
# output.rch's columns of what a reach lets into its outlet ponds, by save quantity (the
# bacteria as counts per m3 of the day's flow; the water, which rain on the ponds joins, is
# left out)
POND_INFLOW_COLUMNS = {SED: "SED_OUTtons", ORGN: "ORGN_OUTkg", ORGP: "ORGP_OUTkg", NO3: "NO3_OUTkg", NH3: "NH4_OUTkg",
                       NO2: "NO2_OUTkg", MINP: "MINP_OUTkg", CBOD: "CBOD_OUTkg", DOX: "DISOX_OUTkg",
                       CHLA: "CHLA_OUTkg", SOLPST: "SOLPST_OUTmg", SORPST: "SORPST_OUTmg", BACTP: "BACTP_OUTct",
                       BACTLP: "BACTLP_OUTct", M1: "CMETAL#1kg", M2: "CMETAL#2kg", M3: "CMETAL#3kg"}


def pond_inflow(d, number):
    """[(year, day, [18 quantities])] of what reach `number` lets into its outlet ponds on
    each printed day: its own output.rch outflow, which the ponds do not change (the
    bacteria as counts)."""
    cols = columns(os.path.join(d, "rch.dat"), 0)
    names = ["FLOW_OUTcms"] + [c for c in POND_INFLOW_COLUMNS.values() if c in cols]
    rows = [v for r, _, v in read_records(os.path.join(d, "output.rch"), cols, names, "REACH") if r == number]
    out = []
    for (y, dd), v in zip(printed_days(d), rows):
        q = array.array("d", bytes(8 * 18))
        q[W] = v["FLOW_OUTcms"] * 86400.0
        for i, c in POND_INFLOW_COLUMNS.items():
            x = v.get(c, 0.0)
            q[i] = x * q[W] if i in BACTERIA else x
        out.append((y, dd, q))
    return out
# an HRU's pond and wetland take their shares of its runoff and lateral flow and settle
# nitrogen and phosphorus, dissolved or not, at their own rates: law 2 alone holds them
DISSOLVED["ponds"] = ()
CARRIED["ponds"] = ()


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


def units_irrigate(d, sub):
    """Whether subbasin `sub`'s pond file names a retention-irrigation unit file that exists
    (record 55): its basins pump their water, with its loads and solids, onto the
    subbasin's HRUs."""
    n = pond_records(d, sub).get(55, "")[:13].strip().lower()
    return bool(n) and os.path.isfile(os.path.join(d, n))


def route_start(d, number):
    """What the output store of reach `number`'s route command may let out besides what
    entered: the water (and sediment) its outlet's wet pond holds at the start, which the
    pond releases into it."""
    return wet_pond_holdings(d, number)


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


def pond_cbod_days_differ(d, sub, urban_units, transferred):
    """Why a day's CBOD of subbasin `sub`'s store is not bounded by the twin's without the
    HRUs' ponds and wetlands ("" where it is): urban units (`urban_units`), which hold
    oxygen demand from day to day and let it go with their outflow, which the ponds'
    release of held water raises on days of its own (seed 9400 subbasin 5: 3.96 kg with
    the ponds, 0.166 without, on a day its HRU yields none); water a transfer brings into
    the store (`transferred`), from a reach whose water the ponds above it change (seed
    9422 subbasin 1); or seeping ponds above HRUs whose lateral and groundwater flow
    carry sediment (LAT_SED, line 7 of the HRU's general file): the seepage lifts the
    groundwater flow, and its sediment carries the surface soil's carbon into the day's
    yield before the ponds (seed 9422 subbasin 8: HRU 43's sediment 0.0063 t against the
    twin's 0.0054 on the same runoff, 0.024 mm more groundwater flow)."""
    if urban_units:
        return "urban units"
    if transferred:
        return "a transfer into its store"
    if not pond_seeps(d, sub):
        return ""
    for h, (s, files, _) in hru_lines(d).items():
        if s != sub:
            continue
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                if line_value(f.read().split("\n"), 7) > 0:
                    return "the seepage's groundwater flow carrying sediment"
        except OSError:
            pass
    return ""


def pond_seeps(d, sub):
    """Whether subbasin `sub`'s HRU pond or wetland seeps into the aquifer: a share of the
    HRU (records 3 and 29 of its pond file) with a bottom conductivity above 0 (records 11
    and 37)."""
    rec = pond_records(d, sub)
    v = lambda n: line_value([rec.get(n, "")], 1)
    return (v(3) > 0 and v(11) > 0) or (v(29) > 0 and v(37) > 0)


def irrigated_from_below(d, sub, irrigators, stores=None):
    """Why subbasin `sub`'s HRUs take water that its own outflow changes ("" where none
    does): HRUs irrigated from the reach it feeds (its own number, `irrigators`), or from
    a reach or lake below its store in the command list (`stores`), or from the deep
    aquifers of a subbasin whose reach below its store loses water through its bed
    (reach_feeds_deep_aquifers), or a lake below it that lies in it and seeps into its
    aquifers. A store on the
    subbasin's land (its HRU ponds, its urban units) then changes the irrigation of its
    HRUs, whose runoff, erosion and loads are no longer the twin's without it."""
    if irrigators.get(sub):
        return "HRUs irrigated from its reach"
    lines, stores = hru_lines(d), stores or {}
    mine = {x for x, (k, n, _, _) in stores.items() if k == "subbasin" and n == sub}
    for h, (srcs, _) in irrigation_sources(d).items():
        if lines.get(h, (None,))[0] != sub:
            continue
        for code, no in srcs:
            if code in (1, 2):
                # a reach or a lake the subbasin's water reaches (seed 9421 subbasin 1: its
                # HRU irrigated from lake 1 below it takes 1.5 % more water with the ponds)
                kind = "route" if code == 1 else "reservoir"
                if any(mine & upstream_of(stores, x, {}) for x, (k, n, _, _) in stores.items()
                       if k == kind and n == no):
                    return "HRUs irrigated from a reach or lake its water reaches"
            if code == 4 and any(mine & upstream_of(stores, x, {}) and reach_feeds_deep_aquifers(d, files)
                                 for x, (k, n, _, files) in stores.items() if k == "route" and n == no):
                # the deep aquifers of the subbasin numbered like a reach its water reaches:
                # the reach's bed losses recharge them, in the measure of the water the
                # store on the land lets down to it, and the irrigation drawn on them is
                # bounded by what they hold (seed 11859 subbasin 5: its urban units change
                # reach 5's losses; HRU 14, irrigated automatically from subbasin 5's deep
                # aquifers run nearly dry, takes 5.70 mm on 1993 day 267 against the twin's
                # 7.14, is irrigated a day apart from the twin in later years, and its
                # irrigation's runoff carries 0.62 kg more CBOD by 2009 day 16)
                return "HRUs irrigated from the deep aquifers its reach's bed losses feed"
    # a lake that lies in the subbasin (RES_SUB, line 2 of its file) and seeps (RES_K, line
    # 13) recharges the subbasin's aquifers in the measure of its water, which comes
    # from the subbasin's store (seed 9609 subbasin 1: its urban units change lake 1's
    # water, whose seepage changes its HRU's aquifer, its groundwater flow and the
    # nitrate and sediment it carries)
    mine = {x for x, (k, n, _, _) in stores.items() if k == "subbasin" and n == sub}
    for x, (k, n, _, files) in stores.items():
        if k == "reservoir" and mine & upstream_of(stores, x, {}) and seeping_lake_subbasin(d, files) == sub:
            return "a lake its water reaches seeping into its aquifers"
    return ""


def reach_feeds_deep_aquifers(d, files):
    """Whether a reach (`files`: its route command's files, the reach file first) sends
    part of the water it loses through its bed into the deep aquifers of its subbasin's
    HRUs: a bed conductivity (CH_K(2), line 7 of its file) and a deep share of the
    transmission losses (TLOSS_DEEP_FRAC of the basin file) both above 0."""
    if not files or not files[0] or item_value(os.path.join(d, "basins.bsn"), "TLOSS_DEEP_FRAC", 0.0) <= 0:
        return False
    try:
        with open(os.path.join(d, files[0]), encoding="latin-1") as f:
            return line_value(f.read().split("\n"), 7) > 0
    except OSError:
        return False


def seeping_lake_subbasin(d, files):
    """The subbasin a lake lies in (RES_SUB, line 2 of its file) where it seeps (RES_K,
    line 13, above 0) into that subbasin's aquifers; None otherwise."""
    if not files[0]:
        return None
    try:
        with open(os.path.join(d, files[0]), encoding="latin-1") as f:
            L = f.read().split("\n")
    except OSError:
        return None
    return int(line_value(L, 2)) if line_value(L, 13) > 0 else None


def route_land_differs(d, s, stores, more=None):
    """Why the land above store `s`, a reach's outlet ponds, is not the land of the same
    watershed without them ("" where it is): HRUs of a subbasin whose water reaches the
    store draw irrigation from a reach or lake below it, whose water the ponds change (seed
    11000 store 3: HRUs 4 and 10 of subbasin 1, above reach 1's ponds, irrigated from lake
    1 below them, yield 8 % more persistent bacteria with the ponds than without); or a lake
    below it seeps into the aquifers of such a subbasin (RES_SUB and RES_K, lines 2 and 13
    of its file). The subbasin's runoff, erosion and loads then are not the twin's: the
    ponds' own books in the same run hold them."""
    more = more or {}
    above = {n for x, (k, n, _, _) in stores.items() if k == "subbasin" and x in upstream_of(stores, s, more)}
    if not above:
        return ""
    below = {(k, n): x for x, (k, n, _, _) in stores.items() if k in ("route", "reservoir") and
             s in upstream_of(stores, x, more)}
    lines = hru_lines(d)
    for h, (srcs, _) in irrigation_sources(d).items():
        if lines.get(h, (None,))[0] not in above:
            continue
        for code, no in srcs:
            if code in (1, 2) and ("route" if code == 1 else "reservoir", no) in below:
                return "HRUs above irrigated from a reach or lake below the ponds"
    for (k, n), x in below.items():
        if k == "reservoir" and seeping_lake_subbasin(d, stores[x][3]) in above:
            return "a lake below the ponds seeping into the aquifers above them"
    return ""


def pond_land_differs(d, sub, irrigators, stores=None):
    """Why the land above a subbasin's HRU ponds and wetlands is not the land of the same
    watershed without them ("" where it is): HRUs irrigated from the reach the subbasin
    feeds (its own number), whose water the ponds change; a pothole in it, whose seepage
    the ponds' release joins; landscape routing in it, whose run-on the release joins,
    by its HRUs' flags or by a landscape command of the command list whose receiving
    subbasin (its third number, landscape_receivers; its first is the routing unit) it is (the HRUs the run-on reaches then yield other loads than
    the twin's: pesticide and bacteria, which the ponds neither take nor release; seed
    9429 subbasin 8: routing unit 1's yield, HRU 22's pond release in it, runs onto HRU
    24, whose lateral flow and nitrate then are not the twin's); retention-irrigation
    basins that pump onto its HRUs (units_irrigate) the water the ponds changed (seed
    9400 subbasin 5: HRU 24's soil takes 2 % less of their water with the ponds, so its
    runoff and erosion are not the twin's);
    HRUs irrigated from the shallow or deep aquifer of a subbasin whose HRU ponds or
    wetlands seep (their seepage recharges those aquifers, and the irrigation that draws
    on them wets the soil, whose runoff and erosion are then not the twin's; seed 9412
    subbasin 5: HRU 17's automatic irrigation from the aquifer its wetland feeds leaves
    its soil up to 1.8 mm wetter; on 1997 day 242 its runoff before the wetland is
    0.39 mm against the twin's 0.031 mm, its sediment 17 against 1.0, its CBOD 5 times);
    HRUs irrigated from a reach or lake below the subbasin's store in the command list
    (`stores`), whose water the ponds change."""
    below = irrigated_from_below(d, sub, irrigators, stores)
    if below:
        return below
    seeping, lines = {}, hru_lines(d)
    stores = stores or {}
    for h, (srcs, _) in irrigation_sources(d).items():
        if lines.get(h, (None,))[0] != sub:
            continue
        for code, no in srcs:
            if code in (3, 4):
                if no not in seeping:
                    rec = pond_records(d, no)
                    v = lambda n: line_value([rec.get(n, "")], 1)
                    seeping[no] = (v(3) > 0 and v(11) > 0) or (v(29) > 0 and v(37) > 0)
                if seeping[no]:
                    return "HRUs irrigated from the aquifers the ponds' seepage feeds"
    if sub in landscape_receivers(d):
        return "landscape routing"
    if units_irrigate(d, sub):
        return "retention-irrigation basins pumping onto its HRUs"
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


def wtr_daily_lines(f, first):
    """daily_object_lines of output.wtr (open as `f`), read from below its column heading."""
    for l in f:
        if "PND_INmm" in l:
            break
    return daily_object_lines(f, first)


def hru_pond_sediment(d, sub):
    """[(year, day, in, out, in rounding, out rounding)] of the sediment (t) subbasin
    `sub`'s HRU ponds and wetlands took in and let out on each printed day, summed over its
    HRUs from their daily lines of output.wtr (PSED_I + WSED_I and PSED_O + WSED_O, t/ha,
    over the HRU's area), with what the print's three decimals may hide: half a unit of
    each value printed above 0 and, of the inflow, of each day some water entered them
    (PND_INmm or WET_INmm above 0), since sediment enters only with water; an outflow
    printed 0 can only have been less than half a unit, which takes no book past its
    bound. The file read by columns (value k in columns 35 + 10 k to 44 + 10 k)."""
    path = os.path.join(d, "output.wtr")
    if not os.path.isfile(path):
        return []
    mine = {h for h, (s_, _, _) in hru_lines(d).items() if s_ == sub}
    first = cio_value(d, 9) + cio_value(d, 60)
    value = lambda l, k: float(l[34 + 10 * k:44 + 10 * k])
    days, order = {}, []
    with open(path, encoding="latin-1") as f:
        for h, yr, day, t, l in wtr_daily_lines(f, first):
            if h not in mine:
                continue
            try:
                km2 = float(t[6])
                pin, pout, win, wout = value(l, 3), value(l, 7), value(l, 17), value(l, 21)
                water_in = value(l, 2) + value(l, 16)
            except ValueError:
                continue
            ha = 100.0 * km2
            if (yr, day) not in days:
                days[(yr, day)] = [0.0, 0.0, 0.0, 0.0]
                order.append((yr, day))
            q = days[(yr, day)]
            q[0] += (pin + win) * ha
            q[1] += (pout + wout) * ha
            q[2] += 0.0005 * ha * ((pin > 0) + (win > 0) + (water_in > 0 and pin + win == 0))
            q[3] += 0.0005 * ha * ((pout > 0) + (wout > 0))
    return [(y, dd) + tuple(days[(y, dd)]) for y, dd in order]


def pond_printed_holdings(d, sub):
    """((year, day), {"total N", "total P": kg}) of what subbasin `sub`'s HRU ponds and
    wetlands hold at the end of the first printed day, from their daily lines of
    output.wtr (volume, m3, to four digits; organic N and nitrate, organic and mineral P,
    mg/L to three decimals), at the most the print may hide; None where no line is
    printed. A run with warm-up years prints nothing of them before: their holdings on
    that day are what they took in those years and still hold. The file read by columns
    (value k in columns 35 + 10 k to 44 + 10 k)."""
    path = os.path.join(d, "output.wtr")
    if not os.path.isfile(path):
        return None
    mine = {h for h, (s_, _, _) in hru_lines(d).items() if s_ == sub}
    first = cio_value(d, 9) + cio_value(d, 60)
    value = lambda l, k: float(l[34 + 10 * k:44 + 10 * k])
    day, held = None, {"total N": 0.0, "total P": 0.0}
    with open(path, encoding="latin-1") as f:
        for h, yr, dd, t, l in wtr_daily_lines(f, first):
            if h not in mine:
                continue
            if day is None:
                day = (yr, dd)
            if (yr, dd) != day:
                break
            try:
                # (volume, organic N, nitrate, organic P, mineral P) of the pond, the wetland
                for vol, n1, n2, p1, p2 in ((8, 9, 10, 11, 12), (22, 23, 24, 25, 26)):
                    m3 = value(l, vol) * 1.00005
                    if m3 > 0:
                        held["total N"] += m3 * (value(l, n1) + value(l, n2) + 0.001) / 1000.0
                        held["total P"] += m3 * (value(l, p1) + value(l, p2) + 0.001) / 1000.0
            except ValueError:
                continue
    return (day, held) if day else None


def law2_hru_pond_books(rep, where, days, held):
    """Law 2 on a subbasin's HRU ponds and wetlands by their own books in the same run,
    where the land above them is not the twin's: by no day have they let out more sediment
    (`days`: hru_pond_sediment) than they took in and held at the start (`held`), beyond
    what the print may hide. (What they let out of the loads no record holds: the loads of
    a subbasin whose land differs are held by the twin law of the HRUs' own land no
    further.)"""
    ca = cb = ra = rb = 0.0
    first, over = None, 0
    for y, dd, x_in, x_out, r_in, r_out in days:
        ca, cb, ra, rb = ca + x_out, cb + x_in, ra + r_out, rb + r_in
        if ca - ra > cb + rb + held.get("sediment", 0.0) + 1e-4 * cb + 1e-6:
            over += 1
            first = first or (y, dd, ca, cb)
    if first:
        y, dd, x, z = first
        rep.fail(2, where, "sediment", f"{when(y, dd)}: {x:.6g} has left them by the day, {z:.6g} has entered "
                                       f"them and they held {held.get('sediment', 0.0):.6g} ({over} such days)")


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
    L = urban_database_lines(d)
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


def unit_shares(d, sub):
    """[(kind, share of the urban runoff and solids, start year, start month)] of subbasin
    `sub`'s urban units: its sedimentation-filtration units ("SF", their file named by
    record 57 of its pond file: SF_FR, SF_IY, SF_IM), then its retention-irrigation ones
    ("RI", record 55: RI_FR, RI_IY, RI_IM), by the label each value list carries after its
    "|"; None where a unit file gives no shares so."""
    rec = pond_records(d, sub)
    out = []
    for record, kind in ((57, "SF"), (55, "RI")):
        name = rec.get(record, "")[:13].strip().lower()
        if not name or not os.path.isfile(os.path.join(d, name)):
            continue
        lists = {}
        with open(os.path.join(d, name), encoding="latin-1") as f:
            for l in f:
                if "|" in l and l.split("|", 1)[1].split():
                    lists.setdefault(l.split("|", 1)[1].split()[0], l.split("|", 1)[0].split())
        try:
            shares = [float(x) for x in lists[kind + "_FR"]]
            years = [float(x) for x in lists.get(kind + "_IY", [])]
            months = [float(x) for x in lists.get(kind + "_IM", [])]
        except (KeyError, ValueError):
            return None
        out += [(kind, f, years[u] if u < len(years) else 0.0, months[u] if u < len(months) else 0.0)
                for u, f in enumerate(shares)]
    return out


def day_month(key):
    """The month of (year, day of the year)."""
    y, n = key
    leap = int(y % 4 == 0 and (y % 100 != 0 or y % 400 == 0))
    ends = (31, 59 + leap, 90 + leap, 120 + leap, 151 + leap, 181 + leap, 212 + leap, 243 + leap, 273 + leap,
            304 + leap, 334 + leap)
    return next((m + 1 for m, e in enumerate(ends) if n <= e), 12)


def units_intake(d, subs):
    """{subbasin: ({(year, day): the sum of the shares of its working urban units that took
    in solids that day}, the solids they took in over the run, t)} of each of `subs` whose
    units' shares are known (unit_shares), by the units' step records (bmp-sedfil.out: a
    unit's sedimentation pond's solids in, its sand filter's where it has no pond;
    bmp-ri.out: the pond's). A working unit's share of a step's solids brings that share of
    the step's part of the draining HRUs' sediment-borne loads of the day, so that of those
    loads it takes in its share of the day's yield, whatever solids the day's steps carry
    to it: the subbasin's steps are scaled to its day's sediment as a whole, and a filter
    strip that traps an HRU's sediment after its steps are made (seed 12038 subbasin 4:
    HRU 21's, 9.6 m wide) leaves less of the day's sediment in every step, those of the
    HRUs draining to the units too. A unit starts working in its start month (a unit not
    yet working passes its share untreated and takes no loads). The step records read once
    with units_still_days' (units_step_books)."""
    return units_step_books(d, subs)[0]


def units_step_books(d, subs):
    """(units_intake(d, subs), units_still_days(d, subs)) in one pass over the urban units'
    step records, each line fed to both: decades of short steps print hundreds of
    megabytes, read once."""
    intake, still = UnitsIntake(d, subs), UnitsStill(subs)
    for width, sub, u, key, v in unit_step_lines(d, still.took):
        intake.add(width, sub, u, key, v)
        still.add(width, sub, u, key, v)
    return intake.result(), still.result()


class UnitsIntake:
    """units_intake's sums, fed a line of the units' step records at a time (add), then
    read (result)."""

    def __init__(self, d, subs):
        self.d = d
        shares = {sub: unit_shares(d, sub) for sub in subs}
        self.shares = {sub: v for sub, v in shares.items() if v}
        self.sf = {sub: sum(1 for x in v if x[0] == "SF") for sub, v in self.shares.items()}
        self.taken = {}  # (sub, unit in `shares` order, (year, day)): solids taken in (kg)

    def add(self, width, sub, u, key, v):
        if sub not in self.shares:
            return
        if width == 11:
            u, kg = u + self.sf[sub], v[3]
        else:
            kg = v[3] if any(v[:6]) else v[9]
        self.taken[(sub, u, key)] = self.taken.get((sub, u, key), 0.0) + kg

    def result(self):
        d, shares, taken = self.d, self.shares, self.taken
        days = {sub: {} for sub in shares}
        solids = {sub: 0.0 for sub in shares}
        # the records of the warm-up years too: the printed days' alone compare with the yields
        printed = set(printed_days(d))
        for (sub, u, key), kg in taken.items():
            if kg <= 0 or u < 1 or u > len(shares[sub]) or key not in printed:
                continue
            _, f, year, month = shares[sub][u - 1]
            if key[0] > year or (key[0] == year and day_month(key) >= month):
                days[sub][key] = days[sub].get(key, 0.0) + f
                solids[sub] += kg / 1000.0
        return {sub: (days[sub], solids[sub]) for sub in shares}


def draining_sums(d, subs, intake=None):
    """{subbasin: {output.sub column: over the run, what the subbasin's HRUs that drain to
    its urban units yield, per ha of the subbasin}} for each of `subs` (output.hru,
    area-weighted, read once). With the units' intake (units_intake): "reaching" and each
    sediment-borne column, what of that the units took in (each day's yield in the share
    their working units took of that day's solids), and "units solids", the solids they
    took in (t/ha of the subbasin)."""
    sums = DrainingSums(d, subs, intake)
    hru_record_lines(d, [sums.line])
    return sums.result()


def hru_record_lines(d, readers):
    """Each line of output.hru handed, with its fields, to each of `readers` (line, fields):
    a 30-year watershed's file of hundreds of megabytes read once for them all."""
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            for r in readers:
                r(l, t)


def units_land_and_draining(d, land_subs, drain_subs, intake=None):
    """(units_land_days(d, land_subs), draining_sums(d, drain_subs, intake)) in one pass
    over output.hru."""
    land, sums = UnitsLand(d, land_subs), DrainingSums(d, drain_subs, intake)
    hru_record_lines(d, [sums.line] + ([land.line] if land.ready else []))
    return land.result(), sums.result()


class DrainingSums:
    """draining_sums' sums, fed a line of output.hru at a time (line), then read (result)."""

    def __init__(self, d, subs, intake=None):
        self.subs = subs
        self.cols = columns(os.path.join(d, "hru.dat"), 1)
        self.drain = {sub: draining_hrus(d, sub) for sub in subs}
        self.intake = intake or {}
        self.days = printed_days(d) if self.intake else []
        self.seen = {sub: {} for sub in subs}
        self.order, self.area, self.sums = {sub: {} for sub in subs}, {sub: {} for sub in subs}, {sub: {} for sub in subs}

    def line(self, l, t):
        drain, cols, intake, days = self.drain, self.cols, self.intake, self.days
        if len(t) < 8 or not t[1].isdigit() or not t[3].isdigit() or int(t[3]) not in drain:
            return
        try:
            sub, h, day, a = int(t[3]), int(t[1]), int(t[5]), float(t[6])
        except ValueError:
            return
        if day > 366:
            return
        order, seen = self.order[sub], self.seen[sub]
        order.setdefault(h, len(order))
        self.area[sub][h] = a
        n = seen.get(h, 0)
        seen[h] = n + 1
        if order[h] in drain[sub]:
            acc, v = self.sums[sub], {}
            for sub_col, hru_col in SUB_FROM_HRUS:
                v[sub_col] = float(l[cols[hru_col][0]:cols[hru_col][0] + cols[hru_col][1]])
                acc[sub_col] = acc.get(sub_col, 0.0) + v[sub_col] * a
            # the sediment's print rounding (0.0005 t/ha) on a day of runoff
            if v["SURQmm"] > 0:
                acc["sediment rounding"] = acc.get("sediment rounding", 0.0) + 0.0005 * a
            if sub in intake and n < len(days):
                share = intake[sub][0].get(days[n], 0.0)
                for k, _ in CARRIED["subbasin"]:
                    acc["reaching " + k] = acc.get("reaching " + k, 0.0) + share * v[k] * a

    def result(self):
        subs, area, sums, intake = self.subs, self.area, self.sums, self.intake
        out = {}
        for sub in subs:
            total = sum(area[sub].values())
            out[sub] = {k: v / total for k, v in sums[sub].items()} if total > 0 else {}
            if total > 0 and sub in intake:
                # km2 of the HRUs, 100 ha each
                out[sub]["units solids"] = intake[sub][1] / (100.0 * total)
                for k, _ in CARRIED["subbasin"]:
                    out[sub].setdefault("reaching " + k, 0.0)
        return out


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
        if not with_.get("units_routed", {}).get(s):
            # (a subbasin routed across its landscape has its store rebuilt after them)
            law2_units_shares(rep, where, with_, without, s)
        shares = rep.lines()
        if with_.get("units_irrigate", {}).get(s):
            # retention-irrigation basins pump their water onto the subbasin's HRUs, whose
            # runoff, erosion and loads then are not the twin's (seed 9809 subbasin 6: 50.7 %
            # of the draining HRUs' runoff nitrate "removed" with 31.1 % of their runoff, and
            # by the day 0.1 % more sediment than the twin): their own books alone hold
            # them (law2_units_books)
            return shares
        if with_.get("units_irrigated", {}).get(s):
            # the subbasin's HRUs draw irrigation from the reach or lake its outflow
            # reaches, or from the deep aquifers that reach's bed losses recharge, whose
            # water the units change: the HRUs' runoff, erosion and loads then are not the
            # twin's (seed 9877 subbasin 7: by 1995 day 212 0.034 % more pesticide than the
            # twin, its HRUs irrigated from its reach 7): their own books alone hold them
            # (law2_units_books)
            return shares
        if with_.get("units_routed", {}).get(s):
            # the subbasin's HRUs are routed across its landscape, which keeps part of the
            # runoff of the HRUs draining to the units in the twin, while with the units that
            # runoff reaches them and their outflow the outlet (seed 6013 subbasin 3: 3.5 %
            # more total P by the day than the twin): their own books alone hold them
            # (law2_units_books)
            return shares
        return shares + compare_urban_units(name, where, with_["subs"].get(s, {}), without["subs"].get(s, {}),
                                            with_.get("drain", {}).get(s, {}), with_["days"][s], without["days"][s],
                                            with_.get("units_rain", {}).get(s, 0.0))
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
    if kind == "route" and with_.get("transfer_drawn", {}).get(s):
        # a transfer draws on the store after the ponds (their release, at its
        # concentration), while the reach's printed outflow keeps the river's share at the
        # reach's own concentration, and its amount is set by the reach's outflow: no
        # record holds what the ponds received in its window of months, and the twin's
        # transfer takes other shares of another water (seed 9666 store 10: a reserve of
        # 4,613 m3 kept in the river; the twin's transfer took 8.3 t of a storm's sediment
        # on 2018 day 195 that the ponds held, and their books counted 0.42 t let out
        # beyond what the printed outflow brought; seed 9649 store 9: more water left in
        # the river with them on days their release fell short of the amount sent)
        return rep.lines()
    if kind == "route":
        law2_pond_books(rep, f"store {s}'s outlet ponds, by their own books",
                        with_.get("routed", {}).get(s, with_["days"][s]),
                        with_.get("pond_inflow", {}).get(s, []), without.get("routed", {}).get(s, without["days"][s]),
                        with_.get("pond_held", {}).get(s, {}), with_.get("upstream_ponds", {}).get(s))
    route_land = kind == "route" and with_.get("route_land_differs", {}).get(s)
    if kind == "route" and (with_.get("upstream_ponds", {}).get(s) or route_land or
                            (ks < 0 and get(a, sed) - get(b, sed) <= held.get("sediment", 0.0) + 1e-6)):
        # the twin is without the ponds above too, whose shares join these; or the ponds
        # let out, besides what they received, what they held at the start
        carried = ()
    for k, label in carried:
        if get(b, k) > 0:
            carried_on_sediment(rep, where, k, label, with_["days"][s], without["days"][s],
                                without.get("carried_free", {}).get(s, {}).get(k))
    # the HRUs' ponds and wetlands take the lateral flow and its nitrate in the same share,
    # and none of the groundwater flow
    for water_col, load_col, label in ((("LAT Q(mm)",), "LATNO3kg/h", "nitrate of the lateral flow"),
                                       (("GW_Qmm",), "GWNO3kg/ha", "nitrate of the groundwater flow")):
        if kind != "ponds" or get(b, load_col) <= 0:
            continue
        if get(b, load_col) < 0.01:
            # a hundredth of a kg/ha over the run, the little the way to the stream leaves
            # of the lateral flow's nitrate (all of it from 49.8 m on): its share is that
            # of the few HRUs whose land is not the twin's; each HRU's own day holds it
            # (law_hru_pond_nitrate; seed 9873 subbasin 1: 0 against 0.00027 kg/ha)
            continue
        if with_.get("land_differs", {}).get(s):
            # the soil whose flows they take is not the twin's (seed 9429 subbasin 8: the
            # run-on of HRU 22's pond release wets HRU 24, whose lateral flow and its
            # nitrate change; 63.3 % of the nitrate kept with 54.9 % of the water)
            continue
        kwl = kept(water_col)
        if water_col == ("GW_Qmm",) and (abs(kwl) > 0.05 or get(b, water_col) <= 0 < get(a, water_col) or
                                         (with_.get("seeping", {}).get(s) and
                                          get(a, water_col) > get(b, water_col) * (1.0 + 1e-4) + 1e-3)):
            # their seepage feeds the aquifer: its flow and nitrate no longer compare (an
            # aquifer that the twin's land never lifts to its flow, seed 9802 subbasin 1:
            # 6.1 mm of groundwater flow with the ponds, none without); the seepage lifts
            # the aquifer above its threshold of return flow on days the twin's gives none,
            # while it still holds its first water's nitrate, so that the nitrate its flow
            # carries follows when the flow comes, not how much (seed 11106 subbasin 1:
            # 3.9 % more groundwater flow, 37 % more of its nitrate, four fifths of it in
            # the first 120 days, 0.79 mm at 2.8 mg/L against the twin's 0.07 mm, its later
            # flow at 0.03 mg/L; the store's total N is compared without it, law 2)
            continue
        # where they take none of its water (the step option's ponds take runoff alone) its
        # nitrate is the twin's within the records' rounding
        if abs(kept(load_col) - kwl) > (0.05 if abs(kwl) > 1e-4 else 0.002):
            rep.fail(3, where, label, f"over the run {get(a, load_col):.6g} against {get(b, load_col):.6g}: "
                                      f"{100 * kept(load_col):.1f} % kept, while they keep {100 * kwl:.1f} % of its "
                                      f"water ({water_col[0]})")
    # the land above the HRU ponds that the ponds themselves change hands on other loads,
    # and erodes other sediment, than the twin's land (seed 9421 subbasin 1: its HRU
    # irrigated from its reach takes 1.5 % more water with the ponds, generates more runoff
    # and by 1989 day 202 yields 3.4 t more sediment, more than the ponds held at the
    # start): their sediment is held by their own books in the same run
    only = None
    # urban units below them in the subbasin hold the loads of the water and solids they
    # take from day to day and let them go with their outflow, which the ponds' release of
    # held water changes on days of its own (seed 11072 subbasin 3: on 2012 day 139 its
    # units let out 5 % more pesticide with the wetland, which takes none; 0 % more on any
    # day without the units): no day's loads of the store compare with the twin's, their
    # sediment held by their own books as where the land differs, their nitrate by each
    # HRU's own day (law_hru_pond_nitrate), before the units
    units_below = kind == "ponds" and with_.get("units_below", {}).get(s)
    if kind == "ponds" and (with_.get("land_differs", {}).get(s) or units_below):
        only = ("water",)
        law2_hru_pond_books(rep, where + ", by their own books", with_.get("pond_books", {}).get(s, []),
                            with_.get("held", {}).get(s, {}))
    if kind == "route" and with_.get("upstream_ponds", {}).get(s):
        # the twin is without the ponds above too: the reaches between react on other
        # waters, and only what no reaction touches compares; not their sediment, which
        # each reach deposits or takes from its bed by its transport capacity in the flow
        # the ponds above reshaped (seed 9624 store 15: reach 4 receives 216,567 t with
        # them and 231,045 t without, and lets out 3,891 t against 3,437 t; seed 9709
        # store 23, 73,512 t against 50,701 t by 2011 day 143), their own books holding
        # the ponds' sediment; nor their metals, which a reach between mixes into the
        # water it holds and lets out in the share of its water that leaves: the same
        # metal in less water leaves it sooner (seed 9925 store 9: the ponds of reach 1
        # hold 3,395 m3 of a day's water before the town's works add their metals to
        # reach 2, which by 2008 day 6 lets out 0.0405 kg of metal 1 against 0.0404 kg
        # without them, in 441 m3 against 515 m3), their own books holding the ponds'
        # metals
        only = ("water",)
    if route_land:
        # the land above is not the twin's (route_land_differs): no balance of the store
        # compares, the ponds' own books holding them (law2_pond_books)
        only = ()
    da, db = with_["days"][s], without["days"][s]
    if kind == "ponds":
        # a subbasin's day of 0.1 m3 of water or less hands on none of its HRUs' bacteria,
        # which pass the runoff's lag on the day they reach the runoff while the lag holds
        # back its water: the twin's dry day drops bacteria that the ponds' release,
        # lifting the same day's water above 0.1 m3, carries on (seed 12036 subbasin 1, 1991 day 33: HRU 2 yields 25.6
        # persistent bacteria in the twin's 0.077 m3, none handed on; the wetland takes its
        # 35.4 % and its release of 1.1 m3 carries the other 16.6 out): the twin's books
        # count them as what its land gave
        db = with_dry_day_bacteria(db, without.get("hru_bacteria", {}).get(s))
    whole, allowed = None, {}
    gw_a, gw_b = with_.get("sub_gw", {}).get(s, {}), without.get("sub_gw", {}).get(s, {})
    if kind == "ponds" and with_.get("seeping", {}).get(s) and gw_a and gw_b:
        qa, qb = sum(x[1] for x in gw_a.values()), sum(x[1] for x in gw_b.values())
        if qa > qb * (1.0 + 1e-4) + 1e-3:
            # their seepage recharges the aquifer, whose flow then flushes the nitrate it
            # holds sooner than the twin's (seed 9610 subbasin 1: 218.06 mm of groundwater
            # flow with 3.356 kg/ha of nitrate against 217.28 mm and 3.341, 5 % more total
            # N by 2015 day 295) and carries its soluble P, at the aquifer's concentration,
            # with the extra water (seed 9863 subbasin 1: 0.16 % more total P with 0.35 %
            # more groundwater flow): the total N is compared without the groundwater's
            # nitrate, the total P allowed by each day the P of the extra flow so far
            # (groundwater_p_by_day)
            # (from the first printed day: output.sub prints no warm-up year; the loads the
            # groundwater flow does not carry keep the whole run's books, which hold what
            # the ponds took in the warm-up years and still held on that day: seed 10215
            # subbasin 2, the bacteria of a storm of its warm-up year released from its
            # first printed day on)
            whole = (da, db)
            da = less_groundwater([r for r in da if (r[0], r[1]) in gw_a], gw_a)
            db = less_groundwater([r for r in db if (r[0], r[1]) in gw_b], gw_b)
            # and the extra flow carries the sediment its HRUs' groundwater flow carries
            # (LAT_SED): the sediment is compared without it (seed 11020 subbasin 7: the
            # wetland's seepage lifts HRU 30's groundwater flow by 2.8 mm over its 3,978 ha,
            # at 44.7 mg/L 5 t, 5 % of the subbasin's sediment)
            lat_sed, ha = with_.get("sub_lat_sed", {}).get(s, (0.0, 0.0))
            da = less_seepage_sediment(da, gw_a, gw_b, lat_sed, ha)
            held = dict(held)
            start = with_.get("printed_held", {}).get(s)
            if start and da and db and da[0][:2] == start[0] and whole[0] and whole[0][0][:2] != start[0]:
                # the run's first years are not printed: on the first printed day the ponds
                # hold what they took in those years, not what they held at the start (seed
                # 11097 subbasin 1: 36,400 kg of N on 1985 day 1, 824 kg at the start); the
                # balances begin after that day, with what they hold at its end
                da, db = da[1:], db[1:]
                held.update(start[1])
            # the aquifer keeps no P: each mm of its flow carries its HRUs' soluble P (and the
            # organic P of their lateral and groundwater flow), so the ponds' store lets out
            # by each day the P of the flow their seepage has added so far beyond the twin's.
            # Not the run's share of it: the seepage lifts the aquifer above its threshold of
            # return flow days before the twin's, whose flow then overtakes it (seed 12079
            # subbasin 4: by 2010 day 246 0.430 mm more flow at 0.079 mg/L, 1.81 kg of the
            # 1.82 kg of P let out beyond the twin's, the twin's flow ahead from day 248 on;
            # over the run the seepage adds 0.41 mm, 0.79 % of the flow, whose share of the
            # twin's P is 1.74 kg)
            per_mm = with_.get("gw_p", {}).get(s, 0.0)
            if per_mm is None:
                # HRUs on aquifers of different P: the subbasin's flow does not say whose
                # flow the seepage lifted
                only = tuple(g for g, _ in groups(1, "pair", 0, 0) if g != "total P" and (only is None or g in only))
            else:
                allowed = {"total P": groundwater_p_by_day(da, gw_a, gw_b, per_mm)}
            if with_.get("cbod_days_differ", {}).get(s):
                # and the day's CBOD is not the twin's bound (pond_cbod_days_differ: the
                # sediment of that flow carries the surface soil's carbon into the yield
                # before the ponds, urban units hold oxygen demand from day to day), over
                # the run as by the day (seed 9730 subbasin 1: 2.4 % more CBOD by 2002
                # day 248 with 2.0 % more groundwater flow)
                only = tuple(g for g, _ in groups(1, "pair", 0, 0) if g != "CBOD" and (only is None or g in only))
    if whole:
        names = [g for g, _ in groups(1, "pair", 0, 0) if only is None or g in only]
        created_in_pair(rep, where, *whole, with_.get("held", {}).get(s, {}), True,
                        tuple(g for g in names if g not in GROUNDWATER_CARRIED))
        created_in_pair(rep, where, da, db, held, True, tuple(g for g in names if g in GROUNDWATER_CARRIED), allowed)
    else:
        # the reach's outlet ponds gain the rain on their water surface as the HRUs' ponds
        # do, which no record prints (seed 10217 store 19: a detention pond's summer storms
        # 79 m3 above the twin by 1989 day 245, 497 m3 over the run)
        created_in_pair(rep, where, da, db, held, kind in ("ponds", "route"), only)
    if kind == "ponds" and s in with_.get("hru_nitrate", {}):
        law_hru_pond_nitrate(rep, "HRU {h}'s pond and wetland, by its own day", with_["hru_nitrate"][s],
                             without.get("hru_nitrate", {}).get(s, {}), with_["pond_releases"][s],
                             with_["pond_shares"][s], with_.get("sub_daily", False))
    if kind == "ponds" and only is None and not with_.get("cbod_days_differ", {}).get(s):
        pond_cbod_by_day(rep, where, with_["days"][s], without["days"][s])
    return rep.lines()


def law2_pond_books(rep, where, released, inflow, twin, held, above):
    """Law 2 on a reach's outlet ponds by their own books in the same run: by no day have
    they let out more (`released`: their store's days, less what a transfer adds into that
    store for its destination, transfer_intakes, as the twin's are) than the reach let into them
    (`inflow`: its output.rch outflow on the printed days, pond_inflow) and they held at
    the start (`held`), of any load or the sediment. Before the first printed day no
    record of the run holds what the reach let in: the twin's store (`twin`), the reach's
    outflow without the ponds, stands for it unless the twin is without ponds above too
    (`above`), whose release it then is not (the books then begin with the records, the
    ponds holding an unknown share of the warm-up years' loads: not held)."""
    if not inflow:
        return
    first = inflow[0][:2]
    before = [r for r in twin if (r[0], r[1]) < first]
    if before and above:
        return
    entered = {(y, dd): q for y, dd, q in before}
    entered.update({(y, dd): q for y, dd, q in inflow})
    rows = [r for r in released if (r[0], r[1]) in entered]
    for i in POND_INFLOW_COLUMNS:  # the ponds react on nothing: each quantity alone
        g = ITEMS[i]
        ca = cb = mag = 0.0
        first_over, over = None, 0
        for y, dd, p in rows:
            x, z = p[i], entered[(y, dd)][i]
            ca, cb, mag = ca + x, cb + z, mag + abs(x) + abs(z)
            # output.rch prints four digits
            allowed = cb + held.get(g, 0.0) + 1e-4 * abs(cb) + 5e-4 * mag + 1e-6
            if ca > allowed:
                over += 1
                first_over = first_over or (y, dd, ca, cb)
        if first_over:
            y, dd, x, z = first_over
            rep.fail(2, where, g, f"{when(y, dd)}: {x:.6g} has left by the day, {z:.6g} has entered them and they "
                                  f"held {held.get(g, 0.0):.6g} ({over} such days)")


def carried_free_by_day(steps, carried=(ORGN, ORGP, SORPST)):
    """{load: [(year, day, richest, free)]} of a reach's outflow in steps (save rows, or
    day records as one step each) for the loads carried with the sediment: by the end of
    each day the richest ratio (kg, mg of pesticide, a t) of any step that brought a
    kilogram of sediment or more, and the load brought so far beyond that ratio on the
    sediment of its own step, the richest ratio as it stood then (what came on water with
    little or no sediment: a town's works, a reach's organic N in water that dropped its
    sediment): what an outlet pond, sharing these loads as its pool's sediment, can hand
    on to a later sediment at a richer ratio."""
    out = {k: [] for k in carried}
    richest = dict.fromkeys(carried, 0.0)
    free = dict.fromkeys(carried, 0.0)
    for row in steps:
        y, d, q = row[0], row[1], row[-2] if len(row) == 5 else row[2]
        for k in carried:
            if q[SED] >= 0.001:
                richest[k] = max(richest[k], q[k] / q[SED])
            free[k] += max(q[k] - richest[k] * max(q[SED], 0.0), 0.0)
            days = out[k]
            if days and days[-1][:2] == (y, d):
                days[-1] = (y, d, richest[k], free[k])
            else:
                days.append((y, d, richest[k], free[k]))
    return out


def carried_on_sediment(rep, where, k, label, da, db, free=None):
    """Law 3 on the reach-outlet ponds' loads carried with the sediment (`k`): a mixed pond
    shares them out as it shares its pool's sediment, between its release, what it holds
    and what settles, so that of what it lets out by the day, all but what came in on
    water with little or no sediment rides at no richer a ratio than the richest step of
    its inflow that brought a kilogram of sediment or more: the load let out beyond that
    ratio on the day's sediment is, by each day, at most the load that came in beyond it
    on its own step's sediment (`free`: carried_free_by_day of the reach's steps without
    the ponds, `db` its days as one step each where the run has none; their own sediment
    at the start carries none of these loads), within 5 % and the print's rounding. A
    pool whose sediment has all settled holds the loads that came on water alone and
    hands them to the next sediment that passes: a day's ratio alone can rise above any
    day's or step's that entered (seed 9418 store 2: the organic P of days of water
    without sediment let out on a storm's first sediment at 2000 times the storm's
    ratio). The shares it keeps over the run follow the sediment's only where that ratio
    holds still: a load that comes in a flood the pond passes on is kept in a smaller
    share than the sediment of the low flows it settles, one that comes with low flows
    in a larger one."""
    bound = {(y, d): (r, f) for y, d, r, f in (free or carried_free_by_day(db, (k,))[k])}
    richest = brought = excess = let_out = 0.0
    first, over = None, 0
    for y, d, p in da:
        richest, brought = bound.get((y, d), (richest, brought))
        let_out += max(p[k], 0.0)
        excess += max(p[k] - richest * (1.05 + 4 * ROUND) * max(p[SED], 0.0) - 1e-6, 0.0)
        if excess > brought * 1.05 + ROUND * let_out + 1e-6:
            over += 1
            first = first or (y, d, p[k] / p[SED] if p[SED] > 0 else math.inf, richest, excess, brought)
    if first:
        y, d, ratio, most, x, b = first
        rep.fail(3, where, label, f"{when(y, d)}: {ratio:.6g} a t of the sediment they let out, at most "
                                  f"{most:.6g} on the sediment that had entered them, {x:.6g} let out beyond it "
                                  f"by the day against {b:.6g} that came beyond it ({over} such days)")


def pond_cbod_by_day(rep, where, da, db):
    """Law 2 on the HRUs' ponds and wetlands: they hold no oxygen demand, so each day they
    pass on at most the runoff's own, in the share of its sediment they let go: no day of
    the subbasin's store carries more CBOD with them than without them. A day the twin
    carries none is passed over: its HRUs yielded too little water to carry any (the
    model's floor), while the ponds' seepage, feeding the aquifer, may lift the yield."""
    over, first = 0, None
    for (y, d, p), (_, _, q) in zip(da, db):
        if q[CBOD] > 0 and p[CBOD] > q[CBOD] + 1e-4 * q[CBOD] + ROUND * (p[CBOD] + q[CBOD]) + 1e-6:
            over += 1
            first = first or (y, d, p[CBOD], q[CBOD])
    if first:
        y, d, x, z = first
        rep.fail(2, where, "CBOD of the day", f"{when(y, d)}: {x:.6g} with them, {z:.6g} without them "
                                             f"({over} such days)")


def unit_step_lines(d, subs):
    """(width, subbasin, unit, (year, day), [the quantities]) of each line of the urban
    units' step records of the subbasins `subs` (bmp-sedfil.out, 17 fields a line; then
    bmp-ri.out, 11), the year and day in its first two fields, the subbasin and unit in
    its fourth and fifth: decades of short steps print hundreds of megabytes, read as a
    stream."""
    for name, width in (("bmp-sedfil.out", 17), ("bmp-ri.out", 11)):
        try:
            f = open(os.path.join(d, name), encoding="latin-1")
        except OSError:
            continue
        with f:
            for l in f:
                t = l.split()
                if len(t) != width or not t[0].isdigit() or not t[3].isdigit() or int(t[3]) not in subs:
                    continue
                try:
                    yield width, int(t[3]), int(t[4]), (int(t[0]), int(t[1])), [float(x) for x in t[5:]]
                except ValueError:
                    continue


def units_still_days(d, subs):
    """{subbasin: the days (year, day) on which its urban units take in solids and let
    none out} of each of `subs`, by the units' step records (bmp-sedfil.out: a
    sedimentation pond's inflow, orifice outflow and bypass, then its sand filter's, whose
    inflow is the pond's outflow where the unit has both, kg; bmp-ri.out: a
    retention-irrigation pond's inflow, bypass and pumped solids, kg, the last going onto
    the land). A unit not yet working shows its share entering and passing, so its day is
    no such day. The files print a line a unit and step: decades in short steps are
    hundreds of megabytes, read once for every subbasin, as a stream (with units_intake's:
    units_step_books)."""
    return units_step_books(d, subs)[1]


class UnitsStill:
    """units_still_days' sums of the solids in and out by subbasin and day, fed a line of
    the units' step records at a time (add), then read (result)."""

    def __init__(self, subs):
        self.took, self.out = {sub: {} for sub in subs}, {sub: {} for sub in subs}

    def add(self, width, sub, _, k, v):
        took_s, out_s = self.took[sub], self.out[sub]
        if width == 17:
            # the pond's orifice outflow that its filter does not take leaves the unit
            took_s[k] = took_s.get(k, 0.0) + v[3] + max(0.0, v[9] - v[4])
            out_s[k] = out_s.get(k, 0.0) + v[5] + v[10] + v[11] + max(0.0, v[4] - v[9])
        else:
            took_s[k] = took_s.get(k, 0.0) + v[3]
            out_s[k] = out_s.get(k, 0.0) + v[4]

    def result(self):
        took, out = self.took, self.out
        return {sub: {k for k, v in took[sub].items() if v > 0 and out[sub].get(k, 0.0) == 0} for sub in took}


# the columns of output.hru an HRU's day yields its subbasin's sediment-borne loads with
# (and the runoff and soil loss of the day behind them: an HRU that erodes carries oxygen
# demand on sediment below the records' decimals)
UNIT_LAND_COLUMNS = ("SURQ_CNTmm", "SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha", "SURQ_GENmm", "USLEt/ha")


def units_land_days(d, subs):
    """{subbasin: {(year, day): (what its HRUs yield, in HRU order, as printed in
    output.hru: UNIT_LAND_COLUMNS, a compact array; the order numbers of those whose printed yield is not
    all 0; {order number: the least share of its water yield its surface runoff is} of
    those that print sediment or organic N)}} for each of `subs`: the land the urban
    units take from, to compare with the twin's."""
    land = UnitsLand(d, subs)
    if land.ready:
        try:
            hru_record_lines(d, [land.line])
        except OSError:
            pass
    return land.result()


class UnitsLand:
    """units_land_days' days, fed a line of output.hru at a time (line), then read (result);
    `ready`: whether any line is to be read (subbasins asked of, and output.hru's columns
    known)."""

    def __init__(self, d, subs):
        self.out = {sub: {} for sub in subs}
        self.ready = False
        if not subs:
            return
        self.cols = columns(os.path.join(d, "hru.dat"), 1)
        if any(c not in self.cols for c in UNIT_LAND_COLUMNS + ("WYLDmm",)):
            return
        self.ready = True
        self.days = printed_days(d)
        self.seen, self.order = {}, {sub: {} for sub in subs}
        self.names, self.sets = {}, {}

    def line(self, l, t):
        out, cols, days, seen, names, sets = self.out, self.cols, self.days, self.seen, self.names, self.sets
        if len(t) < 8 or not t[1].isdigit() or not t[3].isdigit() or int(t[3]) not in out:
            return
        try:
            sub, h, day = int(t[3]), int(t[1]), int(t[5])
            v = tuple(float(l[cols[c][0]:cols[c][0] + cols[c][1]]) for c in UNIT_LAND_COLUMNS)
            wyld = float(l[cols["WYLDmm"][0]:cols["WYLDmm"][0] + cols["WYLDmm"][1]])
        except ValueError:
            return
        if day > 366:
            return
        n = seen.get(h, 0)
        seen[h] = n + 1
        if n >= len(days):
            return
        o = self.order[sub].setdefault(h, len(self.order[sub]))
        values, wet, surface = out[sub].get(days[n], (None, frozenset(), {}))
        if v[1] or v[2]:
            # the least share of its water yield its surface runoff may be, by the
            # records' three decimals: the share of its oxygen demand the runoff
            # carries to the units
            surface = dict(surface, **{names.setdefault(o, str(o)): max(0.0, v[0] - 0.0005) / (wyld + 0.0005)})
        if values is None:
            values = array.array("d", v)
        else:
            values.extend(v)
        if any(v):
            wet = wet | {o}
            # the few sets of yielding HRUs a subbasin's days have, each held once
            wet = sets.setdefault(wet, wet)
        out[sub][days[n]] = (values, wet, surface)

    def result(self):
        return self.out


def units_rain(d, sub, ha):
    """The rain on subbasin `sub`'s urban units over the printed run, in mm over its `ha`
    ha: their surface areas (each stage's "Surface area" line under the subbasin's heading
    in the configuration parts of bmp-sedfil.out and bmp-ri.out, m2) times the subbasin's
    precipitation (output.sub). The rain falls into their water, which they give back with
    the runoff."""
    area = 0.0
    for name in ("bmp-sedfil.out", "bmp-ri.out"):
        mine = False
        try:
            with open(os.path.join(d, name), encoding="latin-1") as f:
                for l in f:
                    if l.startswith("Subbasin #:"):
                        mine = l.split(":")[1].strip() == str(sub)
                    elif " output" in l:
                        break
                    elif mine and "Surface area" in l:
                        try:
                            area += float(l.split("=")[1].split()[0])
                        except (IndexError, ValueError):
                            pass
        except OSError:
            pass
    if not area or not ha:
        return 0.0
    cols = columns(os.path.join(d, "sub.dat"), -1)
    rain = sum(v["PRECIPmm"] for s_, _, v in read_records(os.path.join(d, "output.sub"), cols, ["PRECIPmm"], "BIGSUB")
               if s_ == sub)
    return rain * area / (ha * 1e4)


def law2_units_shares(rep, where, with_, without, s):
    """Law 2 on a subbasin's urban units by their own books on the days they take in solids
    and let none out (units_still_days): they take in each load carried with the solids
    in the one share of the draining HRUs' that their fractions of the urban runoff give
    (the oxygen demand of the eroded organic matter and organic N alike), and hand none of
    it on that day. Where the subbasin's other HRUs print no runoff, sediment or organic
    N and P (units_land_days) and every HRU yields what it does in the twin without the
    units, they remove of the subbasin's oxygen demand at least the share they remove of
    its organic N, within 0.002 and the records' rounding: the other HRUs' organic N on
    the sediment of their lateral and groundwater flow, below output.hru's decimals,
    reaches the subbasin past the units without oxygen demand, which comes from the
    eroded soil alone (seed 9635 subbasin 1: 35.48 % of the oxygen demand removed, 35.01
    % of the organic N). Where every HRU of the subbasin drains to the units
    (`units_alone`), all its oxygen demand and organic N are theirs to take in that one
    share, printed by its HRUs or not: the demand's share is at least the organic N's
    within the records' rounding alone. Where the units' retention-irrigation basins pump
    onto the subbasin's HRUs (`units_irrigate`), or its HRUs draw irrigation on water the
    units change (`units_irrigated`), their land is not the twin's below the printed
    decimals, its oxygen demand with it (seed 10048 subbasin 6 at the generator's earlier
    erosion draw, 1981 day 130: its one yielding HRU, draining to the units and printing
    0.000 t/ha of sediment in both runs, gave 118.26 kg of oxygen demand with the units
    and 116.83 kg in the twin; the units took exactly a tenth of both its demand and its
    organic N and let none out, which the twin read as 8.89 % of the demand removed
    against 9.88 % of the organic N): their own books alone hold them (law2_units_books)."""
    watered = with_.get("units_irrigate", {}).get(s), with_.get("units_irrigated", {}).get(s)
    if any(watered):
        return
    st = with_.get("stores", {})
    store = next((x for x, v in st.items() if v[0] == "subbasin" and v[1] == s), s)
    land_a = with_.get("units_land", {}).get(s, {})
    land_b = without.get("units_land", {}).get(s, {})
    drain = with_.get("drain_order", {}).get(s, set())
    alone = with_.get("units_alone", {}).get(s, False)
    a = {(y, dd): q for y, dd, q in with_["days"].get(store, [])}
    b = {(y, dd): q for y, dd, q in without["days"].get(store, [])}
    first, bad = None, 0
    for day in sorted(with_.get("units_still", {}).get(s, ())):
        la, lb = land_a.get(day), land_b.get(day)
        if la is None or la[0] != (lb or ((),))[0] or not la[1] <= drain or day not in a or day not in b:
            continue
        p, q = a[day], b[day]
        if q[ORGN] < 1e-6 or q[CBOD] < 1e-6:
            continue
        # five significant digits of each of the four records
        tol = 1e-4 * (abs(p[CBOD]) + q[CBOD]) / q[CBOD] + 1e-4 * (abs(p[ORGN]) + q[ORGN]) / q[ORGN]
        if alone:
            # every HRU of the subbasin drains to them: all its oxygen demand and organic N
            # are loads they take in, each in the one share of the day's
            least = 1.0
        else:
            # the units take an HRU's oxygen demand with its surface runoff, the share of
            # its water yield that runoff is (its lateral and groundwater flow's passes them)
            surface = [f for k, f in la[2].items() if int(k) in drain]
            if not surface:
                continue  # their HRUs print no sediment or organic N: loads below the decimals
            least = min(surface)
            tol += 0.002
        share, ref = (q[CBOD] - p[CBOD]) / q[CBOD], least * (q[ORGN] - p[ORGN]) / q[ORGN]
        if ref - share > tol:
            bad += 1
            first = first or (day, share, ref)
    if first:
        (y, dd), x, z = first
        rep.fail(2, f"subbasin {s}'s urban units, by their own books", "CBOD",
                 f"{when(y, dd)}: they took in solids and let none out, and removed {100 * x:.2f} % of the "
                 f"subbasin's CBOD but {100 * z:.2f} % of its organic N ({bad} such days)")


def compare_urban_units(name, where, a, b, drain, da, db, rain=0.0):
    """Law 3 on a subbasin's urban units (`a`, `b`: output.sub over the run with and
    without them; `drain`: what the HRUs draining to them yield): they treat those HRUs'
    runoff and solids and the loads with them, so that of each dissolved load they remove
    at most the share of those HRUs' runoff they keep, of each load carried with the
    sediment the share of their sediment, within 5 % of the subbasin's load (the
    sediment's share where the HRUs' printed sediment resolves it; where their step
    records give the solids they took in, `drain`'s "units solids", the share of those
    solids they keep, of the load that reached them with them: "reaching" and the
    load's column, draining_sums); law 2 as for the
    ponds, the rain on them joining their water. The water they keep is what they took
    in and the rain on them (`rain`, mm over the subbasin: units_rain) brought less what
    they gave back: the rain dilutes what they give back, and the water they give back
    of the runoff is that much less (seed 9772 subbasin 4: units of 98 ha keep 5.9 % of
    the runoff, net of their rain, and remove 14.4 % of its soluble P)."""
    rep = Report(name)
    removed = lambda k: b.get(k, 0.0) - a.get(k, 0.0)
    share = lambda k: removed(k) / drain[k] if drain.get(k, 0.0) > 0 else None
    kw, ks = share("SURQmm"), share("SYLDt/ha")
    if kw is not None:
        kw += rain / drain["SURQmm"]
    if drain.get("SYLDt/ha", 0.0) < 10.0 * drain.get("sediment rounding", 0.0):
        ks = None  # sediment printed too coarsely for its share to be known
    carried = "sediment (SYLDt/ha)"
    for keep, loads, base in ((kw, DISSOLVED["subbasin"], "runoff (SURQmm)"), (ks, CARRIED["subbasin"], carried)):
        if keep is None:
            continue
        for k, label in loads:
            if b.get(k, 0.0) <= 0 or drain.get(k, 0.0) <= 0:
                continue
            if drain[k] < 10.0 * drain.get("sediment rounding", 0.0):
                # the load printed too coarsely for its share to be known: output.hru's
                # three decimals of kg/ha, as its sediment's (seed 9682 subbasin 3: its
                # draining HRUs print 0.00357 kg/ha of organic P over three years)
                continue
            expect = max(keep, 0.0) * drain[k]
            kept = f"{100 * keep:.1f} % of those HRUs' {base}"
            if base is carried and drain.get("units solids", 0.0) > 0:
                # of a load on the sediment they take in their share of each day's yield
                # with the solids the day's steps bring them (units_intake), and keep of it
                # the share of those solids they keep: the steps' solids are the whole
                # subbasin's day of sediment in the steps' proportions, not the draining
                # HRUs' own (seed 12038 subbasin 4: units of 72 % of the runoff took in 65 %
                # of the draining HRUs' sediment on their days and kept 99 % of it, with 56.7 %
                # of the HRUs' organic N, 50.8 % of their sediment)
                held = removed("SYLDt/ha") / drain["units solids"]
                expect = max(held, 0.0) * drain.get("reaching " + k, 0.0)
                kept = (f"{100 * held:.1f} % of the {drain['units solids']:.6g} t/ha of solids they took in, with "
                        f"{drain.get('reaching ' + k, 0.0):.6g} of it")
            over = removed(k) - expect
            # a dissolved load removed beyond the water's share; a carried one off the
            # sediment's share either way
            # a dissolved or carried load removed beyond its base's share (a carried one
            # passed on while its sediment is trapped is no fault: the units keep their
            # loads on solids in the shares of the solids they hold, step by step, and
            # much of those comes on runoff of little or no sediment, which the units take
            # in other shares than the storms' muddy runoff; seed 6013 subbasin 2: its
            # draining HRUs 17 and 18 yield 87 % and 97 % of their organic N on days of no
            # printed sediment; their own books hold them, law2_units_books)
            if over > 0.05 * b[k]:
                rep.fail(3, where, label,
                         f"over the run {a.get(k, 0.0):.6g} against {b[k]:.6g}: {removed(k):.6g} removed of the "
                         f"{drain[k]:.6g} the HRUs draining to them yield ({100 * removed(k) / drain[k]:.1f} %), "
                         f"while they keep {kept}")
    # the rain on the units joins their water
    created_in_pair(rep, where, da, db, {}, True)
    return rep.lines()


def created_in_pair(rep, where, da, db, held, rained_on, only=None, allowed=None):
    """Law 2 on a store with and without its units or ponds: by no day has more left it with
    them than without them, with what they hold at the start (`held`) and, by the day, what
    else may have entered with them (`allowed`: {balance: {(year, day): amount by that
    day}}); its water too unless rain falls on them (`rained_on`); `only`: the balances
    held, where not all."""
    for g, weights in groups(1, "pair", 0, 0):
        if only is not None and g not in only:
            continue
        if rained_on and g == "water":
            continue  # the rain on their surface joins their water
        ca = cb = mag = more = 0.0
        first, over = None, 0
        by_day = (allowed or {}).get(g, {})
        for (y, d, p), (_, _, q) in zip(da, db):
            x = sum(w * p[i] for i, w in weights.items())
            z = sum(w * q[i] for i, w in weights.items())
            ca, cb, mag = ca + x, cb + z, mag + abs(x) + abs(z)
            more = by_day.get((y, d), more)
            if ca > cb + held.get(g, 0.0) + more + 1e-4 * abs(cb) + ROUND * mag + 1e-6:
                over += 1
                first = first or (y, d, ca, cb)
        if first:
            y, d, x, z = first
            rep.fail(2, where, g, f"{when(y, d)}: {x:.6g} has left by the day, {z:.6g} without them ({over} such days)")


# --- the nitrate an HRU's pond and wetland take and give, by the HRU's own day --------------
def hru_nitrate_days(d, subs):
    """{subbasin: {HRU: {(year, day): (NSURQkg/ha, LNO3kg/ha, SURQ_GENmm, LATQGENmm,
    NO3Lkg/ha)}}} of the daily lines of output.hru of the HRUs of each of `subs` (the file
    read once), by the columns hru.dat gives:
    the nitrate the HRU hands on with its runoff and lateral flow, and what its soil gave
    (its runoff and lateral flow before any pond and the nitrate it leached), by which a
    twin's HRU is known to be the same land."""
    cols = columns(os.path.join(d, "hru.dat"), 1)
    names = ("NSURQkg/ha", "LNO3kg/ha", "SURQ_GENmm", "LATQGENmm", "NO3Lkg/ha")
    out = {sub: {} for sub in subs}
    if any(k not in cols for k in names) or not out:
        return out
    mine = {h: s_ for h, (s_, _, _) in hru_lines(d).items() if s_ in out}
    first = cio_value(d, 9) + cio_value(d, 60)
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for h, yr, day, t, l in daily_object_lines(f, first):
            if h not in mine:
                continue
            try:
                v = [float(l[cols[k][0]:cols[k][0] + cols[k][1]]) for k in names]
            except ValueError:
                continue
            table = out[mine[h]].get(h)
            if table is None:
                table = out[mine[h]][h] = DayTable(len(names))
            table.set((yr, day), v)
    return out


def hru_bacteria_days(d, subs, areas):
    """{subbasin: {(year, day): (persistent, less persistent bacteria, counts)}} that the HRUs
    of each of `subs` hand their subbasin on each day they yield any, from the daily lines of
    output.hru (BACTPct and BACTLPct, counts per m2 of the HRU) over each HRU's area: its share
    of the subbasin (HRU_FR, line 2 of its general file) of the subbasin's `areas` (ha)."""
    cols = columns(os.path.join(d, "hru.dat"), 1)
    names = ("BACTPct", "BACTLPct")
    out = {sub: {} for sub in subs}
    if any(k not in cols for k in names) or not out:
        return out
    m2 = {}
    for h, (s_, files, _) in hru_lines(d).items():
        if s_ not in out:
            continue
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                m2[h] = (s_, max(line_value(f.read().split("\n"), 2), 0.0) * areas.get(s_, 0.0) * 1e4)
        except OSError:
            continue
    first = cio_value(d, 9) + cio_value(d, 60)
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for h, yr, day, t, l in daily_object_lines(f, first):
            if h not in m2:
                continue
            try:
                v = [float(l[cols[k][0]:cols[k][0] + cols[k][1]]) for k in names]
            except ValueError:
                continue
            if v[0] > 0 or v[1] > 0:
                sub, area = m2[h]
                was = out[sub].get((yr, day), (0.0, 0.0))
                out[sub][(yr, day)] = (was[0] + v[0] * area, was[1] + v[1] * area)
    return out


def with_dry_day_bacteria(days, yielded):
    """A subbasin store's days with, on each day of 0.1 m3 of water or less (within the
    save's five digits), the bacteria its HRUs yielded that day (`yielded`:
    hru_bacteria_days): a day's record of so little water carries no bacteria, and those
    its HRUs handed it leave the subbasin's books there."""
    if not yielded:
        return days
    out = []
    for y, dd, q in days:
        if q[W] <= 0.1 * (1.0 + ROUND) and (y, dd) in yielded:
            q = array.array("d", q)
            q[BACTP] += yielded[(y, dd)][0]
            q[BACTLP] += yielded[(y, dd)][1]
        out.append((y, dd, q))
    return out


def hru_pond_releases(d, subs):
    """{subbasin: {HRU: {(year, day): (pond's release, its water, its concentration, and the
    wetland's three)}}} of the HRUs of each of `subs`: the nitrate (kg/ha) each
    lets go on a day, from the daily lines of output.wtr of subbasin `sub`'s HRUs. A daily
    pond or wetland settles its nitrate before it releases and releases the share of its
    pool that its release takes of its water, so that what it lets go is its concentration
    at the end of the day (PNDNO3ppm, WETNO3ppm, mg/L) in the water it let out (PND_OUTmm,
    WET_OUTmm, mm over the HRU): 0.01 kg/ha a mg/L and mm. None where the store ended the
    day with a cubic metre or less while it let water out: its concentration is then not
    printed. The file read by columns (value k in columns 35 + 10 k to 44 + 10 k)."""
    path = os.path.join(d, "output.wtr")
    out = {sub: {} for sub in subs}
    if not os.path.isfile(path) or not out:
        return out
    mine = {h: s_ for h, (s_, _, _) in hru_lines(d).items() if s_ in out}
    first = cio_value(d, 9) + cio_value(d, 60)
    value = lambda l, k: float(l[34 + 10 * k:44 + 10 * k])
    with open(path, encoding="latin-1") as f:
        for h, yr, day, t, l in wtr_daily_lines(f, first):
            if h not in mine:
                continue
            try:
                rel = []
                for q, c, vol in ((6, 10, 8), (20, 24, 22)):
                    mm, conc, m3 = value(l, q), value(l, c), value(l, vol)
                    rel += [None if mm > 0 and m3 <= 1.0 else 0.01 * conc * mm, mm, conc]
            except ValueError:
                continue
            table = out[mine[h]].get(h)
            if table is None:
                table = out[mine[h]][h] = DayTable(len(rel))
            table.set((yr, day), rel)
    return out


def hru_pond_shares(d, sub):
    """(pond's share, wetland's share) of each of subbasin `sub`'s HRUs' runoff and lateral
    flow (PND_FR and WET_FR, records 3 and 29 of its pond file): a pond of under 0.01 of the
    HRU, or a pond or wetland of no volume, takes none; and the HRUs whose day changes the
    loads again after them (a pothole, line 15 of the HRU's general file; the urban
    practice's concentrations, lines 33-37), or whose soil takes loads the ponds changed:
    an urban land type (URBLU, line 17 of the management file) where the subbasin's
    retention-irrigation basins pump (units_irrigate), which take the runoff after the
    ponds and wetland and give its nitrate to the top soil of the urban HRUs they
    irrigate, so that their soil is not the twin's though their water is, to the printed
    digits (seed 10066 HRU 16: on 2003 day 111 its top layer holds 26.4 kg/ha of nitrate
    with the wetland, 30.0 without it, and on day 118 its runoff carries 1.251 kg/ha
    against the twin's share of 1.316; without the basins it carries 1.252 against
    1.252); the law leaves them."""
    rec = pond_records(d, sub)
    v = lambda n: line_value([rec.get(n, "")], 1)
    pf = v(3) if v(3) > 0.01 and v(5) + v(7) > 0 else 0.0
    wf = v(29) if v(29) > 0 and v(31) + v(33) > 0 else 0.0
    after = set()
    pumped = units_irrigate(d, sub)
    for h, (s, files, _) in hru_lines(d).items():
        if s != sub:
            continue
        if pumped:
            try:
                with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                    if int(line_value(f.read().split("\n"), 17)) > 0:
                        after.add(h)
                        continue
            except (OSError, ValueError):
                pass
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                L = f.read().split("\n")
        except OSError:
            continue
        if line_value(L, 15) > 0 or sum(max(line_value(L, n), 0.0) for n in range(33, 38)) > 1e-6:
            after.add(h)
    return pf, wf, after


def law_hru_pond_nitrate(rep, where, own, twin, releases, shares, sub_daily):
    """Law 2 on an HRU's pond and wetland by the HRU's own day: they take their shares of
    its runoff and lateral flow with the nitrate of each (the wetland WET_FR of both, the
    pond PND_FR of what the wetland leaves, at the step option of the runoff alone, its
    water being the steps' runoff) and give back, as surface runoff, the nitrate they
    release (hru_pond_releases), and nothing else. The twin's HRU without them, where it is
    the same land (its generated runoff and lateral flow and the nitrate it leached the
    same on every day), gives the nitrate the HRU's soil handed them (`twin`); so over the
    run
      lateral nitrate = (1 - PND_FR, daily) (1 - WET_FR) the twin's,
      runoff nitrate = (1 - PND_FR) ((1 - WET_FR) the twin's + the wetland's release)
                       + the pond's release,
    the latter where the pond's day is a day (the sub-daily pond releases at its steps'
    concentrations, which no record holds), over the days whose release the records
    resolve: 0.01 kg/ha or more of it, from 0.05 mm of water or more (most days' releases
    are a few thousandths of a millimetre, printed to their third decimal, and the
    runoff's nitrate to its third). The lateral flow's within 1 % and the print's rounding
    (half a unit of its last digit a value, summed as independent errors); the runoff's
    within 1 % of the release and every value's rounding, summed."""
    pf, wf, after = shares
    lat_share = (1.0 - (0.0 if sub_daily else pf)) * (1.0 - wf)
    for h in sorted(own):
        if h in after or h not in twin:
            continue
        a, b, r = own[h], twin[h], releases.get(h, {})
        days = [k for k in a if k in b]
        if not days or any(a[k][2:] != b[k][2:] for k in days):
            continue  # not the twin's land
        lat = [(k, a[k][1], lat_share * b[k][1]) for k in days]
        run, rounding = [], 0.0
        if not (sub_daily and pf > 0):
            for k in days:
                p, pmm, pc, w, wmm, wc = r.get(k, (0.0,) * 6)
                if p is None or w is None or (1.0 - pf) * w + p < 0.01 or 0 < pmm < 0.05 or 0 < wmm < 0.05:
                    continue
                run.append((k, a[k][0], (1.0 - pf) * ((1.0 - wf) * b[k][0] + w) + p, (1.0 - pf) * w + p))
                rounding += 0.0005 * (1.0 + (1.0 - pf) * (1.0 - wf)) + 0.01 * 0.0005 * (
                    pmm + pc + (1.0 - pf) * (wmm + wc))
        for label, rows, base in (("nitrate of the lateral flow", lat, None),
                                  ("nitrate of the runoff, with what they release", run, 3)):
            got = sum(x[1] for x in rows)
            expect = sum(x[2] for x in rows)
            scale = sum(x[base] for x in rows) if base else expect
            n = sum(1 for x in rows if x[1] > 0 or x[2] > 0)
            bound = rounding + 1e-6 if base else 0.0005 * math.sqrt(2.0 * n) * 3.0 + 0.002
            if abs(got - expect) > 0.01 * scale + bound:
                first, acc = None, 0.0
                for x in rows:
                    acc += x[1] - x[2]
                    if abs(acc) > 0.0011 + 0.01 * abs(x[2]):
                        first = first or x[0]
                released = f", {scale:.6g} released by them" if base else ""
                rep.fail(2, where.format(h=h), label,
                         f"over the run {got:.6g} kg/ha with them, {expect:.6g} from what its soil gave "
                         f"(the twin's, {100 * pf:.1f} % to the pond, {100 * wf:.1f} % to the wetland){released}"
                         + (f"; off from {when(*first)}" if first else ""))


def sub_groundwater_days(d, sub, ha):
    """{(year, day): (groundwater nitrate, kg; groundwater flow, mm)} of subbasin `sub`
    (`ha` its area) by printed day, from output.sub (GWNO3kg/ha and GW_Qmm), a DayTable."""
    cols = columns(os.path.join(d, "sub.dat"), -1)
    if "GWNO3kg/ha" not in cols or "GW_Qmm" not in cols:
        return {}
    out = DayTable(2)
    rows = (v for n, _, v in read_records(os.path.join(d, "output.sub"), cols, ("GWNO3kg/ha", "GW_Qmm"), "BIGSUB")
            if n == sub)
    for yd, v in zip(printed_days(d), rows):
        out.set(yd, (v["GWNO3kg/ha"] * ha, v["GW_Qmm"]))
    return out if out else {}


# what a subbasin's groundwater flow carries into its store: nitrate, soluble P and the
# sediment of its HRUs' groundwater (LAT_SED)
GROUNDWATER_CARRIED = ("total N", "total P", "sediment")


def groundwater_p_per_mm(d, sub, ha):
    """The P (kg) a mm of subbasin `sub`'s groundwater flow carries (`ha` its area): its
    HRUs' soluble P of groundwater flow (GWMINP, line 13 of the HRU's groundwater file,
    mg/L: a hundredth of a kg/ha a mm) and organic P of lateral and groundwater flow
    (LAT_ORGP, line 16, at 1e-6 or less none: a ten-thousandth of it a mm); None where
    its HRUs draw on aquifers of different P."""
    per = set()
    for h, (s_, files, _) in hru_lines(d).items():
        if s_ != sub:
            continue
        try:
            with open(os.path.join(d, files[4]), encoding="latin-1") as f:
                L = f.read().split("\n")
        except (OSError, IndexError):
            L = []
        orgp = line_value(L, 16)
        per.add(line_value(L, 13) / 100.0 + (orgp / 10000.0 if orgp > 1e-6 else 0.0))
    if len(per) > 1:
        return None
    return max(per, default=0.0) * ha


def sub_printed_half(x):
    """Half the last digit of a value output.sub prints in three digits (0.ddd E+ee); 0
    printed is 0."""
    if not x:
        return 0.0
    return 5e-4 * 10.0 ** (math.floor(math.log10(abs(x))) + 1)


def groundwater_p_by_day(days, gw_a, gw_b, per_mm):
    """{(year, day): kg} of the P the groundwater flow with the ponds has carried by each of
    the store's `days` beyond the twin's (gw_a, gw_b: sub_groundwater_days; `per_mm`: kg a
    mm, groundwater_p_per_mm), the days' flows within output.sub's three digits; none
    while it has carried less. output.sub gives the flow of the subbasin's land HRUs over
    their share of its area (open water yields none): over the whole area it is at least
    theirs wherever it is above 0."""
    out, extra = {}, 0.0
    for y, dd, _ in days:
        qa, qb = gw_a.get((y, dd), (0.0, 0.0))[1], gw_b.get((y, dd), (0.0, 0.0))[1]
        extra += qa - qb + sub_printed_half(qa) + sub_printed_half(qb)
        out[(y, dd)] = per_mm * max(extra, 0.0)
    return out


def less_groundwater(days, gw):
    """A subbasin store's days less the nitrate of its groundwater flow (sub_groundwater_days)."""
    out = []
    for y, dd, q in days:
        if (y, dd) in gw:
            q = list(q)
            q[NO3] = max(q[NO3] - gw[(y, dd)][0], 0.0)
        out.append((y, dd, q))
    return out


def hru_lat_sed(d, sub):
    """The most sediment (mg/L) the lateral and groundwater flow of subbasin `sub`'s HRUs
    carry (LAT_SED, line 7 of each HRU's general file)."""
    most = 0.0
    for h, (s_, files, _) in hru_lines(d).items():
        if s_ != sub:
            continue
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                most = max(most, line_value(f.read().split("\n"), 7))
        except OSError:
            pass
    return most


def less_seepage_sediment(days, gw_a, gw_b, lat_sed, ha):
    """A subbasin store's days (with the HRUs' ponds and wetlands) less the sediment of the
    groundwater flow their seepage adds: each day's flow above the twin's (gw_a, gw_b:
    sub_groundwater_days, mm over `ha`) at the most its HRUs' lateral and groundwater flow
    carry (`lat_sed`, mg/L: hru_lat_sed)."""
    out = []
    for y, dd, q in days:
        extra = gw_a.get((y, dd), (0.0, 0.0))[1] - gw_b.get((y, dd), (0.0, 0.0))[1]
        if extra > 0 and lat_sed > 0:
            q = list(q)
            q[SED] = max(q[SED] - extra * 10.0 * ha * lat_sed / 1e6, 0.0)
        out.append((y, dd, q))
    return out


# --- the oxygen demand on the sediment -----------------------------------------------------
# the largest enrichment ratio of the eroded sediment, and the oxygen demand of a kg of its
# organic carbon
MOST_ENRICHED = 3.5
CBOD_PER_CARBON = 2.7


def hru_surface_carbon(d):
    """{HRU: (organic carbon of its soil's surface layer, % of the soil's mass; whether its
    yield's concentrations are capped)} by position: the first layer value of line 12 of
    its soil file (12 columns from column 28), which the 10 mm surface layer takes, and a
    sediment cap (SED_CON, line 33 of its general file) above 0."""
    out = {}
    for h, (_, files, _) in hru_lines(d).items():
        try:
            with open(os.path.join(d, files[2]), encoding="latin-1") as f:
                field = f.read().split("\n")[11][27:39]
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                capped = line_value(f.read().split("\n"), 33) > 0
            out[h] = (float(field) if field.strip() else 0.0, capped)
        except (OSError, IndexError, ValueError):
            continue
    return out


def law3_sediment_carbon(rep, d, stores, days, urban_units):
    """Law 3 on each subbasin's day: its oxygen demand comes from the organic carbon on its
    HRUs' eroded sediment, 2.7 kg a kg of carbon, the sediment's carbon its soil's surface
    layer's enriched at most 3.5 times; the HRUs' wetlands, ponds and potholes pass the
    demand on in the share of the sediment they let go (at most all of it), and hold none
    of their own. So no subbasin-day carries more CBOD (kg) than 2.7 x 3.5 x 10 x the
    richest surface carbon of its HRUs (%) x its sediment (t), within the save's five
    digits. Not where the soil carbon changes or the carbon is a pool's of its own
    (CARBON_OPTION above 0), nor in a subbasin whose HRUs cap their yield's sediment
    (SED_CON: the cap leaves the demand), whose urban units (`urban_units`) hold demand
    from day to day, or whose store a transfer changes."""
    if int(item_value(os.path.join(d, "basins.bsn"), "CARBON_OPTION", 0)) != 0:
        return
    carbon, lines = hru_surface_carbon(d), hru_lines(d)
    moved = set()
    for t in transfer_commands(d, stores):
        moved |= {t["store"], t["into"]} - {0}
    for s, (kind, number, _, _) in stores.items():
        if kind != "subbasin" or s in moved or number in urban_units or s not in days:
            continue
        mine = [carbon.get(h) for h, (sub, _, _) in lines.items() if sub == number]
        if not mine or None in mine or any(capped for _, capped in mine):
            continue
        per_t = CBOD_PER_CARBON * MOST_ENRICHED * 10.0 * max(c for c, _ in mine)  # kg a t of sediment
        first, over = None, 0
        for y, dd, q in days[s]:
            if q[CBOD] > per_t * q[SED] * (1.0 + 2.0 * ROUND) + 1e-6:
                over += 1
                first = first or (y, dd, q[CBOD], q[SED])
        if first:
            y, dd, x, z = first
            rep.fail(3, store_name(s, stores[s]), "CBOD",
                     f"{when(y, dd)}: {x:.6g} kg on {z:.6g} t of sediment, at most {per_t * z:.6g} "
                     f"({per_t:.4g} kg a t: its richest soil's carbon at the most enrichment; {over} such days)")
