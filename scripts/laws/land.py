"""The land's laws: output.sub against its HRUs and the subbasin and add stores against
output.sub (law 2), the HRUs' loads with their water, the soil balance and output.std's
yearly lines (laws 1, 3 and 5), and the subbasins' sediment-borne loads.
"""
import array
import contextlib
import functools
import importlib.util
import io
import itertools
import math
import operator
import os
import re
import struct

from .records import (BACTERIA, CBOD, CHLA, cio_value, columns, command, DOX, hru_general, hru_lines, hru_rain_runoff,
    input_lines,
    hru_soil_runoff_share, ITEMS, line_value, regression_urban_hrus, LOADS, MINP, NO3, ORGN, ORGP, printed_days, read_records, Record, ROOT, SED, store_name, W, when)
from .configs import CONFIGS
from .channels import transfer_commands, transfers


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
    area-weighted sum over its HRUs, per subbasin area, and "COLUMN half": the same of
    the half of each printed value's last digit}]}, {sub: km2}), each day a compact
    Record."""
    cols = columns(os.path.join(d, "sub.dat"), -1)
    subs, area = {}, {}
    sub_names = [k for k in SUB_NAMES if k in cols]
    sub_places = {k: i for i, k in enumerate(sub_names)}
    for sub, l, v in read_records(os.path.join(d, "output.sub"), cols, sub_names, "BIGSUB"):
        subs.setdefault(sub, []).append(Record(sub_places, array.array("d", [v[k] for k in sub_names])))
        try:
            area[sub] = float(l.split()[4])
        except (ValueError, IndexError):
            pass
    hcols = columns(os.path.join(d, "hru.dat"), 1)
    names = [h for _, h in SUB_FROM_HRUS] + ["P_GWkg/ha"]
    places = {k: i for i, k in enumerate(names + [k + " half" for k in names])}
    # each HRU's n-th record summed into its subbasin's n-th day as it is read: a 30-year
    # watershed of many HRUs has hundreds of thousands of HRU-days, never all held
    hrus, seen = {}, {}
    try:
        # (an HRU column missing from the dictionary: no line read)
        places_of = [hcols[k] for k in names] if all(k in hcols for k in names) else None
        with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 8 or not t[1].isdigit():
                    continue
                try:
                    h, sub, a = int(t[1]), int(t[3]), float(t[6])
                    if places_of is None:
                        continue
                    text = [printed_half(l[at:at + width]) for at, width in places_of]
                    v = [x * a for x, _ in text]
                    # the half of the printed value's last digit: three decimals, or three
                    # digits of a value printed with an exponent
                    v += [half * a for _, half in text]
                except (ValueError, KeyError):
                    continue
                n = seen.get((sub, h), 0)
                seen[(sub, h)] = n + 1
                acc = hrus.setdefault(sub, [])
                if n == len(acc):
                    acc.append(Record(places, array.array("d", bytes(8 * len(places)))))
                day = acc[n]
                # each value over the subbasin's area added to the day's sums
                day.numbers = array.array("d", map(operator.add, day.numbers,
                                                   map(operator.truediv, v, itertools.repeat(area.get(sub, 1.0)))))
    except OSError:
        pass
    return subs, hrus, area


# the days over which urban units let out what they held when the records begin (after
# warm-up years): a month, many times their drawdown
UNITS_START_DAYS = 30


def units_start_holdings(col, hcol, s_days, h_days):
    """What a subbasin's urban units held of column `col` when the records begin after
    warm-up years, as far as they let it out over their first UNITS_START_DAYS days: the
    most by which what had left the subbasin by then (output.sub) exceeded what its HRUs
    had yielded (output.hru)."""
    ca = cb = held = 0.0
    for a, b in list(zip(s_days, h_days))[:UNITS_START_DAYS]:
        ca, cb = ca + a[col], cb + b[hcol]
        held = max(held, ca - cb)
    return held


def law2_units_books(rep, sub, col, hcol, s_days, h_days, warmed=False):
    """Law 2 on a subbasin's urban units at the step option by their books in the same run:
    output.sub shows what they hand on in place of what the HRUs draining to them yield,
    output.hru what all its HRUs yield before them; the units hold back, release later and
    remove, so by no day has more of a load or the sediment left the subbasin than its
    HRUs have yielded and the units held when the records begin (within the records'
    rounding; the water, which the rain on the units joins, is left out). After warm-up
    years (`warmed`) the units begin the records holding what they took in then, which
    no record prints and which their first waters carry out (seed 9635 subbasin 2: on its
    fifth printed day 0.2 mm of stored runoff with 0.0143 kg/ha of nitrate its HRUs did
    not yield that year): units_start_holdings."""
    if col in ("WYLDmm", "SURQmm"):
        return
    held = units_start_holdings(col, hcol, s_days, h_days) if warmed else 0.0
    ca = cb = 0.0
    bad, first, wet = 0, None, 0
    for n, (a, b) in enumerate(zip(s_days, h_days)):
        x, z = a[col], b[hcol]
        ca, cb = ca + x, cb + z
        wet += 1 if x or z else 0
        if ca > cb + held + 0.006 * max(abs(ca), abs(cb)) + 0.0006 * wet:
            bad += 1
            first = first or (n, ca, cb)
    if first:
        n, x, z = first
        rep.fail(2, f"subbasin {sub}'s urban units, by their own books", col,
                 f"day {n + 1} of the run: {x:.4g} has left by the day in output.sub, {z:.4g} its HRUs have yielded "
                 f"({hcol}, area-weighted; {bad} such days)")


def law2_land(rep, d, stores, days, allow):
    """output.sub's days are the area-weighted sums of its HRUs' (within the records'
    rounding: each HRU value's printed digits, three decimals or three digits with an
    exponent, and three digits of output.sub), the subbasin store's
    days those of output.sub, and an add store's days the sums of its two inflows'."""
    subs, hrus, area = land_days(d)
    skip = set(allow.get("hru_sub_fields", ()))
    # a transfer moves water between stores after the subbasin's day: the source reach's
    # output store and the inflow store of the destination that takes the water (a
    # subbasin's store where the destination's route reads it) differ from output.sub by
    # what it moved
    moved = set()
    for t in transfer_commands(d, stores):
        moved |= {t["store"], t["into"]} - {0}
    printed = set(printed_days(d))
    days = {s: [r for r in rows if (r[0], r[1]) in printed] for s, rows in days.items()}
    try:
        warmed = cio_value(d, 60) > 0
    except (OSError, ValueError, IndexError):
        warmed = False
    for sub in sorted(subs):
        s_days, h_days = subs[sub], hrus.get(sub, [])
        for col, hcol in SUB_FROM_HRUS:
            if col in skip or col not in s_days[0]:
                continue
            if col in allow.get("hru_sub_skip", {}).get(sub, ()):
                law2_units_books(rep, sub, col, hcol, s_days, h_days, warmed)
                continue
            bad, first = 0, None
            for n, (a, b) in enumerate(zip(s_days, h_days)):
                x, z = a[col], b[hcol]
                # output.sub's three digits, and the HRUs' printed digits: three decimals
                # (0.0005), or three digits of a value printed with an exponent
                if abs(x - z) > 0.0001 + max(0.0005, b.get(hcol + " half", 0.0)) + 0.006 * max(abs(x), abs(z)):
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
        if kind == "subbasin" and number in subs and number in area and s not in moved:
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
                    # The routing units carry the chlorophyll-a and oxygen demand of
                    # each HRU's own surface runoff that reaches the channel, output.sub
                    # those of each HRU's water yield times the subbasin's share of
                    # surface runoff in it: where an HRU of a high demand runs off more
                    # than the subbasin's share, the units carry more than the records
                    # (seed 11006 subbasin 5: 0.9 %), so the records bound neither
                    if i in (MINP, CHLA, CBOD):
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
                    if i in BACTERIA and a[W] + b[W] <= 0.1 + 1e-4:
                        # inflows of 0.1 m3 of water or less join without their bacteria
                        x = min(abs(x), abs(q[i]))
                    if (-x if gains else abs(x)) > 1e-4 * (abs(q[i]) + abs(a[i]) + abs(b[i])) + 1e-6:
                        bad += 1
                        first = first or (y, dd, q[i], a[i] + b[i])
                if first:
                    y, dd, a, b = first
                    rep.fail(2, store_name(s, info), ITEMS[i], f"{when(y, dd)}: {a:.6g} in the store, {b:.6g} "
                                                             f"in its two inflows ({bad} such days)")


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


# the HRU columns the runoff's nitrate from the rain is bound with
RAIN_RUNOFF_NAMES = ("NRAINkg/ha", "SNOMELTmm", "IRRmm", "QTILEmm", "TLOSSmm")


def rain_runoff_nitrate(v, passed, perco):
    """The least nitrate (kg/ha) an HRU-day's runoff reaching the channel carries from the
    day's rain nitrate, by the Parts and the records' three decimals (0 where they bound
    none): the rain's nitrate r joins the surface layer just before the layer gives the
    runoff its nitrate, so the layer holds at least r then; the runoff q takes
    q x perco x m / w, where m = r x (1 - exp(-w / s)) is the share of the pool the layer's
    water w leaving today reaches (the runoff, the percolation and lateral flow out of it,
    tile flow where drained there: at most the water that entered the layer, the rain,
    melt, irrigation and run-on, its runoff and the 10 mm it holds at most) and s the
    water it holds at saturation out of reach of anion exclusion (10 mm at most), and at
    most r itself; the runoff lag lets out of the day's nitrate the share `passed` of the
    water it held and took in today (rain_lag_share)."""
    r = v["NRAINkg/ha"] - 0.0005
    q = v["SURQ_GENmm"] - 0.0005
    if r <= 0 or q <= 0 or passed <= 0:
        return 0.0
    w = v["PRECIPmm"] + v["SNOMELTmm"] + v["IRRmm"] + v["SURQ_GENmm"] + v["QTILEmm"] + 10.0 + 0.003
    taken = min(q * perco * r * (1.0 - math.exp(-w / 10.0)) / w, r)
    return taken * min(1.0, passed)


def rain_lag_share(v, stored, before, daily):
    """The least share of the day's runoff q and its loads that the runoff lag lets reach
    the channel today: c / (stored + q), c the runoff reaching the channel, of the water the
    lag held (`stored`, at most; None where unknown) and took in; by the day (`daily`) the
    lag lets out the same share b of what it holds every day, so that what it held from
    the day before gives today b x its store = (1 - b) x yesterday's release, at most that
    release (`before`: yesterday's runoff reaching the channel and its transmission losses,
    None where unprinted), and b x q is at least the runoff reaching the channel today less
    it. With the three decimals of each."""
    q, c = v["SURQ_GENmm"] + 0.0005, v["SURQ_CNTmm"] - 0.0005
    share = 0.0
    if stored is not None:
        share = c / (stored + q)
    if daily and before is not None:
        share = max(share, (c - before - 0.001) / q)
    return min(1.0, share)


WATER_FLOWS = ("SURQ_GENmm", "SURQ_CNTmm", "LATQCNTmm", "GW_Qmm", "WYLDmm")


# law 1 on the land: the most sediment an HRU or a subbasin yields in a day, t/ha. The
# largest single storms measured on bare, steep plots take a few hundred t/ha; 1,000 t/ha
# is 0.1 t from every square metre, near 8 cm of a topsoil of 1.3 t/m3, off the whole HRU
# in a day, which no field or basin has lost, while the daily soil loss equation's
# wettest, steepest, barest days of the generated family stay well below it
SEDIMENT_DAY_MOST = 1000.0


def sediment_day_bound(rep, where, yr, day, sed):
    """Law 1: no HRU or subbasin yields in a day more sediment than any basin has
    (SEDIMENT_DAY_MOST t/ha)."""
    if sed > SEDIMENT_DAY_MOST:
        rep.fail(1, where, "sediment yield", f"{when(yr, day)}: {sed:.6g} t/ha in a day, above the "
                 f"{SEDIMENT_DAY_MOST:.0f} t/ha no basin yields")


# law 1 on the land: the sediment surface runoff carries, kg/m3, at the least allowed. Runoff
# on the steepest, barest plots carries a few hundred kg in a cubic metre; the daily soil
# loss equation gives more on a large, steep, bare HRU whose runoff peaks sharply (seed
# 11713 HRU 49: 872 kg/m3 on 11.7 mm of snow melt running off 13.7 km2 at a 22.5 % slope;
# seed 12140 HRU 11, rain by steps: 850 kg/m3 on 31.9 mm of a storm off 1.3 km2 of bare
# soil at a 33.7 % slope), so where it gives the HRU's sediment its own most on the day's
# runoff holds the day
RUNOFF_SEDIMENT_MOST = 600.0


def hru_lateral_sediment(d):
    """{HRU: the sediment its lateral and groundwater flow carry, mg/L} (LAT_SED, line 7 of
    the HRU's general file, its first file of the subbasin file's HRU line)."""
    out = {}
    for h, (_, names, _) in hru_lines(d).items():
        if names and names[0]:
            out[h] = line_value(input_lines(os.path.join(d, names[0])), 7)
    return out


def subbasin_files(d):
    """{subbasin: its file's name} of fig.fig's subbasin commands, read by position."""
    out = {}
    fig = input_lines(os.path.join(d, "fig.fig"))
    for i, l in enumerate(fig):
        c = command(l)
        if c and c[0] == 1 and i + 1 < len(fig):
            out[c[2]] = fig[i + 1][10:23].strip()
    return out


def layer_field(lines, n, layer=1):
    """Layer `layer`'s value of a soil file's line n (12-column fields from column 28), or
    None where it holds none."""
    try:
        return float(lines[n - 1][15 + 12 * layer:27 + 12 * layer])
    except (IndexError, ValueError):
        return None


def hru_soil_loss_most(d):
    """{HRU: (k, b, n)} of the HRUs whose sediment the daily soil loss equation gives and a
    daily runoff lag lets out (TIME_STEP_OPTION 0 to 2): the equation yields
    (Q x q x 1000 x A)^0.56 x C x (coarse fragments x K x P x LS x 11.8) t on a day of Q mm of
    runoff at a peak of q m3/s from A km2, the peak the share of the day's runoff R (the
    lag's release) falling within the time of concentration tc over tc, R x A / (3.6 tc) at
    the most; with the cover factor and the support practice factor at their most (1), k is
    the most it yields, t/ha per (mm x mm)^0.56, and b the share of its store the sediment's
    lag lets out a day. By the day (options 0 and 1) the water's lag is the sediment's, b =
    1 - exp(-SURQ_LAG_COEF / tc), and n is 0; with rain by steps (option 2) the water's lag
    lets out that share of its store every step of n a day, b = 1 - exp(-SURQ_LAG_COEF / (tc
    in steps)), while the sediment's lets out the same b of its store once a day. The slope
    length is the longest of the HRU's and its terraces'. HRUs whose inputs give no such
    equation (no area, no time, no steps) are left out."""
    bsn = input_lines(os.path.join(d, "basins.bsn"))
    if not bsn or line_value(bsn, 18) >= 3:
        return {}
    lag = line_value(bsn, 20)
    lag = 4.0 if lag <= 0.0 else lag
    steps, hours = 0, 24.0  # the water's lag steps a day, and a step's hours
    if line_value(bsn, 18) >= 2:
        minutes = cio_value(d, 15)
        if minutes <= 0:
            return {}
        steps, hours = 1440 // minutes, minutes / 60.0
    files = subbasin_files(d)
    out = {}
    for h, (s, names, _) in hru_lines(d).items():
        sub = input_lines(os.path.join(d, files.get(s, "")))
        hru = input_lines(os.path.join(d, names[0])) if names and names[0] else []
        soil = input_lines(os.path.join(d, names[2])) if len(names) > 2 and names[2] else []
        if not sub or not hru or not soil:
            continue
        fr = line_value(hru, 2)
        fr = 1e-7 if fr <= 0.0 else fr
        sl = line_value(hru, 3)
        sl = 50.0 if sl <= 0.0 else sl
        slope = min(1.0, max(0.0001, line_value(hru, 4)))
        ov_n = line_value(hru, 5)
        area = line_value(sub, 2) * fr
        ch_l1, ch_s, ch_n = line_value(sub, 25), max(0.0001, line_value(sub, 26)), line_value(sub, 29)
        ch_n = min(0.7, max(0.005, ch_n))
        k_usle, rock = layer_field(soil, 18), layer_field(soil, 16)
        if area <= 0.0 or k_usle is None or rock is None:
            continue
        # a terrace's slope length replaces the HRU's in the topographic factor
        for l in (input_lines(os.path.join(d, names[5])) if len(names) > 5 and names[5] else [])[1:]:
            try:
                if int(l[16:18]) == 1:
                    sl = max(sl, float(l[55:66]))
            except ValueError:
                pass
        tc = 0.0556 * (sl * ov_n) ** 0.6 / slope ** 0.3 + \
            0.62 * ch_l1 * fr * ch_n ** 0.75 / (area ** 0.125 * ch_s ** 0.375)
        if tc <= 0.0:
            continue
        m_exp = 0.6 * (1.0 - math.exp(-35.835 * slope))
        sin_t = math.sin(math.atan(slope))
        ls = (sl / 22.128) ** m_exp * (65.41 * sin_t * sin_t + 4.56 * sin_t + 0.065)
        mult = math.exp(-0.053 * min(98.0, rock)) * k_usle * ls * 11.8
        k = (1000.0 * area * area / (3.6 * tc)) ** 0.56 * mult / (100.0 * area)
        # a thousandth for the model's single precision
        out[h] = (k * 1.001, 1.0 - math.exp(-lag / (tc if steps == 0 else tc / hours)), steps)
    return out


def soil_loss_most(v, most, lag):
    """The most sediment (t/ha) the daily soil loss equation lets out on an HRU-day's record
    `v`, `most` (k, b, n) its hru_soil_loss_most, `lag` [runoff store, moving sum, water
    store] carried from its day before. The sediment's lag lets the sediment of each day k
    out in the shares u_k = b (1 - b)^(d - k) its runoff goes in, so the day's sediment is
    the sum of u_k x S_k, S_k at most k x (Q_k x R_k)^0.56 (Q_k the day's generated runoff,
    R_k the day's release of the water's lag, the peak's runoff); by Hoelder's inequality
    that sum is at most k x W^0.56 x E^0.44, W the sum of u_k Q_k and E the sum of u_k
    R_k^(0.56 / 0.44). Each printed runoff is taken at the top of its three decimals. By the
    day (n 0) W is the water's release today, and R the larger of it and the runoff printed
    before the tributary channels' losses. By steps (n a day) the water's lag lets out at
    most what it held at the day's start and the day's runoff (its steps' runoff, no more
    than the day's generated runoff, which alone takes the irrigation's), and holds back
    after the day's last step at most (1 - b)^n of the first and 1 - b of the second
    (runoff entering in the last step); the printed runoff reaching the channel does not
    bound R there, the HRU's ponds and wetlands taking their share of it after the peak."""
    k, b, n = most
    store = max(1e-6, lag[0] + v["SURQ_GENmm"] + 0.0005)
    w = store * b
    lag[0] = store - w
    if n == 0:
        r = max(w, v["SURQ_CNTmm"] + v.get("TLOSSmm", 0.0) + 0.001)
    else:
        r = lag[2] + v["SURQ_GENmm"] + 0.0005
        lag[2] = (1.0 - b) ** n * lag[2] + (1.0 - b) * (v["SURQ_GENmm"] + 0.0005)
    lag[1] = (1.0 - b) * lag[1] + b * r ** (0.56 / 0.44)
    return k * w ** 0.56 * lag[1] ** 0.44


def runoff_sediment_above(v, lat_sed, lateral_unlagged, musle=0.0):
    """The sediment (t/ha) of an HRU-day's record `v` beyond what its surface runoff can carry
    at RUNOFF_SEDIMENT_MOST and its lateral and groundwater flow at the HRU's `lat_sed`
    (mg/L), at the least its three decimals allow; 0 where its lateral flow's sediment joins
    the runoff lag (`lateral_unlagged` false: by the day, TIME_STEP_OPTION below 3), which
    lets it out on later days, and the HRU's lateral and groundwater flow carry some. The
    surface runoff reaching the channel takes its sediment with it (what the tributary
    channels' beds take of the runoff leaves its sediment there), and its ponds' and
    wetlands' releases join it, so sediment on no water is sediment without the water that
    carries it. The water of the yield in none of its printed flows (a pothole's spill and
    its tile outflow, which take the pothole's sediment at its concentration; seed 11006
    HRU 22 on its first day: 0.006 t/ha in 4.093 mm of a pothole's tile outflow) and the
    tile flow carry sediment as the runoff does. `musle`: the most the daily soil loss
    equation lets out on the day (soil_loss_most), which the surface runoff may carry where
    it is more than RUNOFF_SEDIMENT_MOST allows."""
    if lat_sed != 0.0 and not lateral_unlagged:
        return 0.0
    parted = v["SURQ_CNTmm"] + v.get("LATQCNTmm", 0.0) + v.get("GW_Qmm", 0.0) + v.get("QTILEmm", 0.0)
    unparted = max(0.0, v.get("WYLDmm", 0.0) - parted)
    water = v["SURQ_CNTmm"] + v.get("QTILEmm", 0.0) + unparted
    carried = RUNOFF_SEDIMENT_MOST / 100.0 * (water + 0.0005)  # t/ha: 1 mm is 10 m3/ha
    # the daily soil loss equation's most on the lag's runoff, where it allows more
    carried = max(carried, musle + RUNOFF_SEDIMENT_MOST / 100.0 * (v.get("QTILEmm", 0.0) + unparted + 0.0005))
    # 1 mm of flow at 1 mg/L is 1e-5 t/ha; the lateral flow as the soil gave it or as its lag
    # let it out, whichever the larger
    lateral = max(v.get("LATQGENmm", 0.0), v.get("LATQCNTmm", 0.0)) + v.get("GW_Qmm", 0.0) + 0.0015
    return max(0.0, v["SYLDt/ha"] - 0.0005 - carried - lat_sed * 1e-5 * lateral)


def water_below_zero(rep, h, yr, day, v):
    """Law 1 on an HRU-day's record `v`: no flow of water below 0 (the day's runoff after a
    pond or pothole takes its share included: a pond that takes more runoff than the day
    has left leaves it below 0)."""
    for k in WATER_FLOWS:
        if v.get(k, 0.0) < 0:
            rep.fail(1, f"HRU {h}", f"water below 0 ({k})", f"{when(yr, day)}: {v[k]:.3f} mm")


def law1_until_failure(rep, d, first_year):
    """Law 1's flows below 0 on the HRU-days a run that failed wrote before it ended: the
    day a store went wrong comes before the day the run traps, often years before, and
    the records up to then show it."""
    try:
        cols = columns(os.path.join(d, "hru.dat"), 1)
    except OSError:
        return  # it ended before it wrote any
    if not all(k in cols for k in WATER_FLOWS):
        return
    last = {}
    try:
        with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 8 or not t[1].isdigit():
                    continue
                try:
                    day = int(t[5])
                    v = {k: float(l[cols[k][0]:cols[k][0] + cols[k][1]]) for k in WATER_FLOWS}
                except ValueError:
                    continue  # the line the run was writing when it ended
                if day > 366:
                    continue
                h = int(t[1])
                pd, yr = last.get(h, (0, first_year))
                yr += 1 if day < pd else 0
                last[h] = (day, yr)
                water_below_zero(rep, h, yr, day, v)
    except OSError:
        pass


def hru_laws(rep, d, first_year, counts, allow, settling=None):
    """Law 3 on the land (an HRU's runoff carries the nitrate its rain gives it, its lateral
    flow its nitrate), law 5's soil
    balance and output.std's watershed lines, and the runoff-day count of law 6; returns
    each HRU's subbasin."""
    cols = columns(os.path.join(d, "hru.dat"), 1)
    years = {}   # (year) -> {name: area-weighted sum}
    area = {}
    lateral, lat_bare = {}, {}
    lat_conc = {}  # each HRU's lateral-flow lag store: its concentration (kg/ha per mm) as last seen
    bare_days = 0
    last = {}
    unborne, worst_unborne, hru_sub = {}, {}, {}
    rained, short, first_short, lag_store, lag_before = {}, {}, {}, {}, {}
    rain = hru_rain_runoff(d)
    lat_sed = hru_lateral_sediment(d)
    lateral_unlagged = line_value(input_lines(os.path.join(d, "basins.bsn")), 18) >= 3
    loss_most, loss_lag = hru_soil_loss_most(d), {}
    unwatered, worst_unwatered = {}, {}
    extra = [k for k in RAIN_RUNOFF_NAMES if k in cols]
    # the columns read of each line (the lateral flow the soil gave, before its lag, and the
    # tile flow where the file has them); a column the dictionary lacks: no line read
    wanted = HRU_NAMES + tuple(extra)
    spans = [(k, cols[k][0], cols[k][0] + cols[k][1]) for k in wanted] if all(k in cols for k in wanted) else None
    if spans is not None:
        spans += [(k, cols[k][0], cols[k][0] + cols[k][1]) for k in ("LATQGENmm", "QTILEmm") if k in cols]
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 8 or not t[1].isdigit():
                continue
            try:
                day, a = int(t[5]), float(t[6])
                if spans is None:
                    continue
                v = {k: float(l[x:z]) for k, x, z in spans}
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
                bare_days += v["NSURQkg/ha"] == 0 and v["SOLPkg/ha"] == 0
            # law 3: the runoff carries the nitrate the day's rain gave the surface layer
            if rain is not None and h in rain[0] and len(extra) == len(RAIN_RUNOFF_NAMES):
                passed = rain_lag_share(v, lag_store.get(h, 0.0 if rain[3] else None), lag_before.get(h), rain[2])
                lag_before[h] = v["SURQ_CNTmm"] + v["TLOSSmm"] + 0.001
                least = rain_runoff_nitrate(v, passed, rain[1]) * rain[0][h]
                if least >= 0.0006:
                    rained[h] = rained.get(h, 0) + 1
                    if v["NSURQkg/ha"] + 0.0005 < least:
                        short[h] = short.get(h, 0) + 1
                        first_short.setdefault(h, (yr, day, v, least))
                if (v["SURQ_GENmm"] > 0 or v["SURQ_CNTmm"] > 0) and (rain[3] or h in lag_store):
                    # the runoff lag's store, at most (what the tributary channels lose
                    # left in it): what entered less what reached the channel, and the
                    # three decimals of both
                    lag_store[h] = max(0.0, lag_store.get(h, 0.0) + v["SURQ_GENmm"] - v["SURQ_CNTmm"]) + 0.001
            # law 1 on the land: no flow of water below 0 (the day's runoff after a pond or
            # pothole takes its share included), and the lateral flow's nitrate comes with it
            water_below_zero(rep, h, yr, day, v)
            sediment_day_bound(rep, f"HRU {h}", yr, day, v["SYLDt/ha"])
            musle = soil_loss_most(v, loss_most[h], loss_lag.setdefault(h, [0.0, 0.0, 0.0])) if h in loss_most else 0.0
            above = runoff_sediment_above(v, lat_sed.get(h, 1.0), lateral_unlagged, musle) if h in lat_sed else 0.0
            if above > 0.0:
                unwatered[h] = unwatered.get(h, 0) + 1
                if above > worst_unwatered.get(h, (0.0,))[0]:
                    worst_unwatered[h] = (above, yr, day, v["SYLDt/ha"], v["SURQ_CNTmm"], v.get("TLOSSmm", 0.0))
            if lateral_no3_unborne(v, lat_conc, h):
                rep.fail(1, f"HRU {h}", "nitrate of the lateral flow",
                         f"{when(yr, day)}: {v['LNO3kg/ha']:.3f} kg/ha in 0 mm of lateral flow")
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
            # soil's nitrate while its bottom layer leaches nitrate (lateral_no3_law)
            if v["LATQCNTmm"] >= 1.0 and v["NO3Lkg/ha"] > 0:
                lateral[h] = lateral.get(h, 0) + 1
                if v["LNO3kg/ha"] == 0:
                    lat_bare.setdefault(h, []).append((yr, day, v["LATQCNTmm"], v["NO3Lkg/ha"]))
            acc = years.setdefault(yr, {})
            acc["area-days"] = acc.get("area-days", 0.0) + a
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
    for h in sorted(unwatered):
        _, y, dd, sed, q, lost = worst_unwatered[h]
        rep.fail(1, f"HRU {h}", "sediment of the surface runoff",
                 f"{unwatered[h]} days yield more sediment than their surface runoff carries at "
                 f"{RUNOFF_SEDIMENT_MOST:.0f} kg/m3 (or the daily soil loss equation's most) and its lateral flow at "
                 f"its LAT_SED, the most {when(y, dd)}: {sed:.3f} t/ha on "
                 f"{q:.3f} mm ({lost:.3f} mm lost in the tributary channels)")
    for h in sorted(short):
        y, dd, v, least = first_short[h]
        rep.fail(3, f"HRU {h}", "nitrate of the runoff",
                 f"{short[h]} of its {rained[h]} days whose rain gives the runoff a printed nitrate carry less, the "
                 f"first {when(y, dd)}: {v['NSURQkg/ha']:.3f} kg/ha in {v['SURQ_CNTmm']:.3f} mm, at least "
                 f"{least:.4f} of the {v['NRAINkg/ha']:.3f} kg/ha the rain put into the surface layer")
    share = allow.get("hru_bare_share", 0.02)
    general = hru_general(d)
    lateral_no3_law(rep, lateral, lat_bare, share, general)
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
            if abs(x - hru) > std_tolerance(hru, acc["area-days"] / total if col != "SW_ENDmm" else 1.0):
                rep.fail(5, "output.std", field, f"year {y}: {x:.2f} in output.std, {hru:.3f} the HRUs' ({col})")
    # the soil balance of every HRU-year
    status, printed = soil_balance(os.path.join(d, "output.hru"))
    if status != 0:
        lines = [l for l in printed.strip().split("\n") if l.strip() and "HRU" in l]
        missed = [l for l in lines if "HRU-years" not in l and not canopy_held(l, general)]
        for l in missed + ([l for l in lines if "HRU-years" in l] if missed else []):
            rep.fail(5, "soil balance", "water", l.strip().replace(d + os.sep, ""))
    return hru_sub


def soil_balance(path):
    """(status, printed lines) of the soil-water balance of every HRU-year of output.hru
    `path` (scripts/hru_balance.py --quiet), in this process: the module is loaded once, not
    started as a program for every run."""
    global HRU_BALANCE
    if HRU_BALANCE is None:
        found = importlib.util.spec_from_file_location("hru_balance", os.path.join(ROOT, "scripts", "hru_balance.py"))
        HRU_BALANCE = importlib.util.module_from_spec(found)
        found.loader.exec_module(HRU_BALANCE)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = HRU_BALANCE.main(["--quiet", path])
    return status, out.getvalue()


HRU_BALANCE = None


def std_tolerance(hru, days):
    """How far output.std's yearly value may lie from the HRUs' area-weighted `hru` summed
    over `days` (area-weighted HRU-days; 1 for a value at the year's end): 0.5 % and
    0.02 of its two decimals, and the half unit of the HRU records' three decimals on
    every day summed. A groundwater flow of 0.0004 mm a day prints as 0.000: over the
    HRUs' slow recessions the records' year misses a few hundredths of a millimetre the
    watershed's line holds."""
    return 0.005 * abs(hru) + 0.02 + 0.0005 * days


def septic_database_lines(d):
    """The lines of the septic database that file.cio names on line 78, below its four
    heading lines (three lines a type); None where it cannot be read."""
    try:
        with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
            name = f.read().split("\n")[77][:13].strip()
        with open(os.path.join(d, name), encoding="latin-1") as f:
            return f.read().split("\n")[4:]
    except (OSError, IndexError):
        return None


def septic_types(d):
    """{septic type: (NO3-N + NO2-N, NH4-N, mineral P) mg/L} of the septic database that
    file.cio names on line 78 (four heading lines, then three lines a type; the ammonium and
    nitrate from total N where neither is given, as the program reads them)."""
    L = septic_database_lines(d)
    if L is None:
        return {}
    out = {}
    for k in range(0, len(L) - 1, 3):
        try:
            t = int(L[k][0:3])
            v = [float(L[k + 1][4 + 8 * i:12 + 8 * i] or 0) for i in range(10)]
        except ValueError:
            continue
        tn, nh4, no3, no2, minp = v[3], v[4], v[5], v[6], v[9]
        if nh4 == 0 and no3 == 0:
            nh4, no3 = 0.8 * tn, 0.2 * tn
        out[t] = (no3 + no2, nh4, minp)
    return out


def septic_loads(rep, d):
    """Law 2 on the septic systems: on each day a system works its biozone takes the day's
    effluent, so what septic.out shows the biozone gain of nitrate, ammonium and soluble P
    (before its processes: `bgn` less `init`) stand to each other as the effluent's
    concentrations in the septic database for the system's type."""
    try:
        with open(os.path.join(d, "septic.out"), encoding="latin-1") as f:
            L = f.read().split("\n")
    except OSError:
        return
    head = L[0].split() if L else []
    names = (("no3init", "no3bgn"), ("nh3init", "nh3bgn"), ("solpinit", "solpbgn"))
    if not all(a in head and b in head for a, b in names):
        return
    at = [(head.index(a), head.index(b)) for a, b in names]
    types, hrus, kind = septic_types(d), hru_lines(d), {}
    labels = ("nitrate", "ammonium", "soluble P")
    bad, first = {}, {}
    for l in L[2:]:
        x = l.split()
        try:
            h, y, day = int(x[0]), int(x[1]), int(x[2])
            gain = [float(x[b]) - float(x[a]) for a, b in at]
            scale = [max(abs(float(x[a])), abs(float(x[b]))) for a, b in at]
        except (ValueError, IndexError):
            continue
        if h not in kind:
            kind[h] = None
            try:
                with open(os.path.join(d, hrus[h][1][6]), encoding="latin-1") as f:
                    kind[h] = types.get(int(line_value(f.read().split("\n"), 2)))
            except (KeyError, IndexError, OSError, ValueError):
                pass
        conc = kind[h]
        if not conc:
            continue
        # the effluent's depth the gains give, each over its concentration (the five
        # digits of each figure: its rounding over the concentration)
        depths = [(g / c, 1e-4 * s / c + 1e-9) for g, c, s in zip(gain, conc, scale) if c > 0]
        if len(depths) < 2:
            continue
        # the depth most of them agree on: the middle one of three, else the finest printed
        ref, tol = (sorted(depths)[1] if len(depths) == 3 else
                    max(depths, key=lambda e: abs(e[0]) / (e[1] + 1e-30)))
        for (g, c, s), label in zip(zip(gain, conc, scale), labels):
            if c <= 0:
                continue
            if abs(g / c - ref) > 1e-3 * abs(ref) + 1e-4 * s / c + tol + 1e-9:
                bad[(h, label)] = bad.get((h, label), 0) + 1
                first.setdefault((h, label), (y, day, g, c, ref * c))
    for (h, label), n in sorted(bad.items()):
        y, day, g, c, expect = first[(h, label)]
        rep.fail(2, f"septic system of HRU {h}", f"{label} of the effluent",
                 f"{when(y, day)}: the biozone gains {g:.5g} kg/ha, {expect:.5g} at the effluent's {c:g} mg/L "
                 f"in the water its other loads bring ({n} such days)")


def septic_effluent_p(d):
    """{HRU: the most phosphorus (kg/ha a day) its septic system's effluent brings}: the
    effluent's depth over its drain fields, applied over the HRU (the septic type's flow per
    person times the people served over the biozone area), at the type's mineral and
    organic P of the septic database, every day, whether the system works or fails."""
    L = septic_database_lines(d)
    if L is None:
        return {}
    types = {}
    for k in range(0, len(L) - 2, 3):
        try:
            t = int(L[k][0:3])
            v = [float(L[k + 1][4 + 8 * i:12 + 8 * i] or 0) for i in range(10)]
            types[t] = (v[0], v[9] + float(L[k + 2].split()[0]))
        except (ValueError, IndexError):
            continue
    out = {}
    for h, (_, files, _) in hru_lines(d).items():
        if len(files) < 7 or not files[6]:
            continue
        try:
            with open(os.path.join(d, files[6]), encoding="latin-1") as f:
                S = f.read().split("\n")
            kind, opt, cap, area = (line_value(S, n) for n in (2, 4, 5, 6))
        except OSError:
            continue
        if opt == 0 or int(kind) not in types or not area > 0:
            continue
        flow, p = types[int(kind)]
        out[h] = flow * cap / area * 1000.0 * p / 100.0
    return out


def run_days(d):
    """The days the run simulates, warm-up years included: file.cio's years (line 8) from its
    first (line 9), from its first day (line 10) to its last (line 11, 0 the year's end)."""
    def leap(y):
        return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)
    n, y0 = int(cio_value(d, 8)), int(cio_value(d, 9))
    first, last = int(cio_value(d, 10)) or 1, int(cio_value(d, 11))
    days = sum(366 if leap(y) else 365 for y in range(y0, y0 + n))
    days -= first - 1
    if last > 0 and n > 0:
        days -= (366 if leap(y0 + n - 1) else 365) - last
    return max(days, 0)


def soil_p_books(rep, d, days):
    """Law 2 on the soil's phosphorus where the watershed's only sources of it are its
    fertiliser, manure and septic effluent (a configuration of a septic system without
    irrigation, potholes, ponds or landscape routing): over the run (`days`, warm-up years
    included) the soil's mineral and organic P (output.std's final less initial, kg/ha over
    the watershed) gains at most what the fertiliser and manure brought (output.std's mean
    of the printed years, for every year of the run) and the septic systems' effluent at
    the most (septic_effluent_p) over their HRUs' shares of the watershed; the plants, the
    runoff, the sediment and percolation only take from it. A failed system's effluent
    leaves in its layers no more than it brings."""
    try:
        with open(os.path.join(d, "output.std"), encoding="latin-1") as f:
            text = f.read()
    except OSError:
        return
    def value(label):
        m = re.findall(re.escape(label) + r"\s*=\s*([-\d.E+]+)", text)
        return float(m[-1]) if m else None
    got = [value(k) for k in ("INITIAL MIN P IN SOIL", "FINAL MIN P IN SOIL", "INITIAL ORG P IN SOIL",
                              "FINAL ORG P IN SOIL", "P FERTILIZER APPLIED")]
    if any(x is None for x in got):
        return
    p0, p1, o0, o1, fert = got
    area = {}
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) > 7 and t[1].isdigit() and int(t[1]) not in area:
                try:
                    area[int(t[1])] = float(t[6])
                except ValueError:
                    pass
    total = sum(area.values())
    if not total > 0:
        return
    years = days / 365.25
    septic = sum(x * days * area.get(h, 0.0) / total for h, x in septic_effluent_p(d).items())
    brought = fert * years + septic
    gained = (p1 + o1) - (p0 + o0)
    # the records' three decimals and the fertiliser's mean carried over the years
    if gained > brought + 0.001 * (p0 + o0) + 0.01 * brought + 0.01:
        rep.fail(2, "the soil", "phosphorus",
                 f"over the run its mineral and organic P gain {gained:.3f} kg/ha, from {p0 + o0:.3f} to "
                 f"{p1 + o1:.3f}; the fertiliser and manure brought {fert * years:.3f} and the septic effluent at "
                 f"most {septic:.3f}")


def canopy_held(line, general, tolerance=0.005):
    """Whether a year the soil balance misses (a line of scripts/hru_balance.py) misses by
    no more than its tolerance, what its flows' and snow's printed digits cannot tell (where
    the line gives it) and the water the HRU's canopy may hold at the year's end or start: its
    canopy storage, at most CANMX (`general`, hru_general), is in no record."""
    m = re.search(r"HRU (\d+) year \S+(?: \(pass \d+\))? misses by ([-+]?[\d.]+) mm, [\d.]+ % of ([\d.]+) mm"
                  r"(?: of rain \(([\d.]+) mm its printed digits cannot tell\))?", line)
    if not m or int(m.group(1)) not in general:
        return False
    slack = float(m.group(4)) if m.group(4) else 0.0
    return abs(float(m.group(2))) <= tolerance * float(m.group(3)) + slack + general[int(m.group(1))]["CANMX"] + 0.001


# kept by the text printed: an HRU record file prints the same few thousand texts hundreds
# of thousands of times
@functools.lru_cache(maxsize=500_000)
def printed_half(text):
    """(value, the half of its last digit: printed_above less the value) of a printed text."""
    return float(text), printed_above(text) - float(text)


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


def settling_places(name, d=None):
    """For a generated watershed, the subbasins and HRUs where ponds, wetlands or potholes
    settle the sediment faster than its organic N and P ({"subbasins": set, "hrus": set},
    the pothole HRUs' subbasins among the first), and the urban HRUs of run directory `d`
    whose regression loads yield organic N and P of their own equations, not shares of
    their sediment (regression_urban_hrus), with their subbasins; None for a project
    configuration, which holds its sediment-borne loads to the counts of law 6."""
    g = CONFIGS[name]["generated"]
    if not g:
        return None
    f = CONFIGS[f"seed-{g['seed']}"]["description"]["features"]
    without = set(g.get("without", ()))
    subs = set() if "hru-ponds" in without else set(f["hru_ponds"]) | set(f["wetlands"])
    hrus = set() if "potholes" in without else set(f["potholes"])
    return {"subbasins": subs, "hrus": hrus | (regression_urban_hrus(d) if d else set())}


def law1_sub_sediment(rep, d, counts, settling, hru_sub=None):
    """Law 1 on the subbasins: the organic N and P and the sediment's mineral P they hand
    on leave on their sediment, at most a tenth of its mass (soils hold a few tenths of a
    per cent, enriched a few times), on each day of output.sub, the sediment at the most
    its printed digits allow; the days counted for law 6, failures named for a generated
    watershed's subbasins without ponds, wetlands or potholes (`settling`; `hru_sub`: each
    HRU's subbasin, as hru_laws reads them); and no day's sediment yield above what any
    basin yields (sediment_day_bound)."""
    names = ("SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha")
    cols = columns(os.path.join(d, "sub.dat"), -1)
    at = cols["SYLDt/ha"]
    count, worst = {}, {}
    exempt = set()
    if settling:
        exempt = set(settling["subbasins"]) | {(hru_sub or {}).get(h) for h in settling["hrus"]}
    try:
        first_year = cio_value(d, 9) + cio_value(d, 60)  # the first year printed
    except (OSError, ValueError, IndexError):
        first_year = 1
    last = {}
    for sub, l, v in read_records(os.path.join(d, "output.sub"), cols, names, "BIGSUB"):
        try:
            day = int(l.split()[3])
        except (ValueError, IndexError):
            day = 0
        if day <= 366:  # a day's line, not a month's or year's sum
            pd, yr = last.get(sub, (0, first_year))
            yr += 1 if day < pd else 0
            last[sub] = (day, yr)
            sediment_day_bound(rep, f"subbasin {sub}", yr, day, v["SYLDt/ha"])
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


# The most nitrate a trace of lateral flow the soil gives may carry (kg/ha per mm; 3,000
# mg/L): a drying surface layer of a few mm of pore water, its nitrate raised by fertiliser
# and by the nitrate its evaporating water brings up from below, holds its mobile water at
# several thousand mg/L, the lateral flow out of it carrying that times the nitrate
# percolation coefficient (seen: 1,100 and 2,800 mg/L in a trace of 0.0004 mm).
LATERAL_TRACE_MOST = 30.0


def lateral_no3_unborne(v, conc, h):
    """Law 1 on the lateral flow: its nitrate comes with its water. The lag store on the
    way to the channel lets out the same share of its water and its nitrate each day, so
    what it lets out keeps the store's concentration, which the HRU's last day of printed
    lateral flow shows (`conc`: {HRU: kg/ha per mm}, kept up to date here from the day's
    record `v`); a fertilised soil layer's water may hold a few thousand mg/L. A day whose flow prints 0
    (below 0.0005 mm) fails with more nitrate than 0.0005 mm holds at that concentration,
    or at LATERAL_TRACE_MOST (the soil may give the store a trace of lateral flow below the
    print's unit on any day, as rich as the layer's nitrate over its mobile pore water
    makes it), and more than 0.0015 kg/ha. After a day the soil gave printed
    lateral flow of which no printed part came out, the store holds that water's
    concentration, unknown until the next day of printed flow."""
    q, n = v["LATQCNTmm"], v["LNO3kg/ha"]
    if q >= 0.001:
        conc[h] = n / (q - 0.0005)  # the most the printed flow's rounding leaves
        return False
    if q == 0 and v.get("LATQGENmm", 0.0) > 0:
        conc[h] = math.inf
    return q == 0 and n > 0.0015 and n > 0.0005 * max(LATERAL_TRACE_MOST, conc.get(h, 0.0))


def lateral_no3_law(rep, lateral, bare, share, general):
    """Law 3 on the lateral flow: a millimetre or more of it reaching the channel on a day
    the HRU's bottom soil layer leaches nitrate carries nitrate (`lateral`: {HRU: count
    of such days}, `bare`: {HRU: [(year, day, mm, leached kg/ha) of those carrying
    none]}). A layer's water above field capacity leaves it downwards and sideways at one
    concentration, so the layer that leaches nitrate out of the profile gives it to the
    lateral flow too. On other days lateral flow may carry none: the plants can take up
    every layer's nitrate while the soil is too cold to nitrify the ammonium its organic
    matter gives, and a layer below the roots drains water that brought no nitrate. The
    law holds where some of the lateral flow's nitrate remains past the way to the stream
    (its removal by distance below 1, `general`: hru_general's)."""
    for h in sorted(lateral):
        n, none = lateral[h], bare.get(h, [])
        b = len(none)
        if h in general and lateral_no3_removed(general[h]["DIS_STREAM"]) >= 1.0:
            continue
        if b > share * n and b > 1:
            y, dd, q, leached = none[0]
            rep.fail(3, f"HRU {h}", "nitrate of the lateral flow",
                     f"{b} of its {n} days of 1 mm of lateral flow or more while the soil leaches nitrate carry none "
                     f"({100.0 * b / n:.1f} %, at most {100 * share:.0f} %), the first {when(y, dd)}: {q:.3f} mm, "
                     f"0 kg/ha, {leached:.3f} kg/ha leached")


def lateral_no3_removed(distance):
    """The share of an HRU's lateral-flow nitrate removed on its way to the stream, in the
    program's single precision (all of it from 49.8303 m)."""
    f = lambda x: struct.unpack("f", struct.pack("f", x))[0]
    return min(max(f(f(f(f(2.18) * f(distance)) - f(8.63)) / f(100.0)), 0.0), 1.0)
