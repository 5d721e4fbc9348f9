#!/usr/bin/env python3
"""Checks the yearly soil-water balance of every HRU from output.hru.

    hru_balance.py [--tolerance F] [--initial-snow MM] [--quiet] output.hru...

For each HRU-year the soil balance of the record must close:

    PRECIPmm + IRRmm = ETmm + SURQ_GENmm + LATQGENmm + PERCmm + QTILEmm
                       + the change of SW_ENDmm and SNOmm

within F (default 0.005, 0.5 %) of the year's precipitation, beyond what
the printed digits cannot tell: a flow printed with three significant
digits (output.hru's QTILEmm, E10.3) may lie half a unit of its last digit
from the value the balance closed with, and a year of such days sums those
halves (a tile flow of 12.551 mm a day prints 12.6, 0.4 % of it); the snow
(SNOmm, E10.3 too) at the year's start and end may each lie half a unit
of its last digit from the pack the balance closed with (a pack of
1,905 mm prints 1910: a high band's pack that outlasts the summers and
grows year by year puts up to 10 mm of a year's balance out of the
record's sight). Daily records
(print frequency 1) are summed by year; a year starts from the soil water
and snow the year before ended with, the first year of a run or of a later
pass from the soil water of its first day (SW_INITmm: the stored initial
state) and from the snow the HRU's first day began with: that day's SNOmm
less its snowfall and with its melt (its sublimation, a part of ETmm, is
not given apart), so that HRUs of subbasins that start with different snow
each start from their own. Where the run's inputs stand beside the record
(fig.fig and its subbasin files) and no warm-up years go unprinted, each
HRU starts instead from the snow its subbasin file gives: under elevation
bands the bands' initial snow weighted by their area fractions, else the
HRU snow of line 23. The first day's record cannot tell that start: the
day's snow sublimates after it melts, and a dry winter day's sublimation
of a millimetre or more, hidden in ETmm, leaves a dry year's balance short
by it. --initial-snow MM starts every HRU from MM instead (not after
warm-up years left unprinted, file.cio line 60). The years of a pass are those
of file.cio line 8 where a file.cio stands beside the record (a pass
otherwise starts again where the first day's soil water is not the day
before's end; run-on that enters the soil overnight breaks that). Yearly rows (print
frequency 0 or 2) are read from the second year of each pass on: the year
before gives the stores at its start, and SW_INITmm of a period is a mean,
not a start. The years are numbered from file.cio's first year (line 9)
where a file.cio stands beside the record.

Prints every HRU-year that misses and a line per file; exits 1 when any
HRU-year misses, 2 on a file it cannot read.
"""

import argparse
import os
import sys

FIXED = 66  # ten-character columns before BACTPct; the rest are read as spaced
NAMES = ("PRECIPmm", "IRRmm", "ETmm", "SW_INITmm", "SW_ENDmm", "SURQ_GENmm", "LATQGENmm",
         "PERCmm", "QTILEmm", "SNOmm", "SNOFALLmm", "SNOMELTmm")


def heading_names(heading):
    start = heading.find("  PRECIPmm")
    if start < 0:
        raise ValueError("no PRECIPmm heading")
    names = [heading[start + 10 * k:start + 10 * (k + 1)].strip()
             for k in range(FIXED) if start + 10 * (k + 1) <= len(heading)]
    tail = heading[start + 10 * FIXED:]
    for a, b in (("WTAB CLIm", "WTAB_CLIm"), ("WTAB SOLm", "WTAB_SOLm"),
                 ("CMUPkg/haCMTOTkg/ha", "CMUPkg/ha CMTOTkg/ha")):
        tail = tail.replace(a, b)
    names += tail.split()
    return start, names


def read_rows(path):
    """(hru, period, {name: value}) in file order, one at a time: a 30-year record of many
    HRUs holds hundreds of thousands of rows, read as a stream."""
    halves = {}  # printed_half_unit by the text printed: a record prints the same few texts over and over

    def half_unit(t):
        h = halves.get(t)
        if h is None:
            if len(halves) > 100_000:
                halves.clear()
            h = halves[t] = printed_half_unit(t)
        return h
    with open(path, encoding="latin-1") as f:
        start = None
        for line in f:
            line = line.rstrip("\n")
            if start is None:
                if "  PRECIPmm" in line:
                    start, names = heading_names(line)
                    missing = [n for n in NAMES if n not in names]
                    if missing:
                        raise ValueError("no column " + ", ".join(missing) +
                                         " (select every HRU variable)")
                    # each column read: its place among the heading's names, as the
                    # fixed columns' span or the spaced tail's field
                    at = {n: names.index(n) for n in NAMES + FLOWS}
                    spaced = any(k >= FIXED for k in at.values())
                    read = [(n, at[n]) for n in NAMES]
                    slack = [at[n] for n in FLOWS]
                    snow = at["SNOmm"]
                continue
            if len(line) < start + 10 * FIXED:
                continue
            try:
                hru = int(line[4:9])
                period = float(line[29:34])
            except ValueError:
                continue
            tail = line[start + 10 * FIXED:].split() if spaced else None

            def text(k):
                return line[start + 10 * k:start + 10 * (k + 1)] if k < FIXED else tail[k - FIXED]
            row = {}
            for n, k in read:
                row[n] = float(text(k))
            row[SLACK] = sum(half_unit(text(k)) for k in slack)
            row[SNOW_SLACK] = half_unit(text(snow))
            yield hru, period, row
    if start is None:
        raise ValueError("no heading line")


def printed_half_unit(text):
    """Half a unit of the last digit of a value printed with an exponent (E10.3: three
    significant digits, as output.hru prints QTILEmm); 0 for a fixed-point value, whose
    half unit of the third decimal the tolerance holds. A tile flow held at a drainage
    coefficient of 12.551 mm a day prints 0.126E+02: 0.049 mm a day the record cannot tell."""
    t = text.strip().upper()
    if "E" not in t:
        return 0.0
    mantissa, _, exponent = t.partition("E")
    try:
        places = len(mantissa.partition(".")[2]) - int(exponent)
    except ValueError:
        return 0.0
    return 0.5 * 10.0 ** -places


def run_years(path):
    """(first printed year, printed years a pass, whether warm-up years go
    unprinted) from file.cio beside the record (lines 8, 9 and 60)."""
    cio = os.path.join(os.path.dirname(os.path.abspath(path)), "file.cio")
    try:
        with open(cio, encoding="latin-1") as f:
            lines = f.readlines()
        skipped = int(lines[59].split()[0])
        return int(lines[8].split()[0]) + skipped, int(lines[7].split()[0]) - skipped, skipped > 0
    except (OSError, IndexError, ValueError):
        return 1, None, False


def band_field(text):
    """A value of an elevation-band line (eight columns, one decimal where the field
    writes no point of its own); 0 for a blank field."""
    t = text.strip()
    if not t:
        return 0.0
    return float(t) if "." in t or "e" in t.lower() else float(t) / 10.0


def initial_snow_of_inputs(path):
    """{HRU: the snow it starts the run under, mm} from the inputs beside the record: the
    subbasin commands of fig.fig in their order number the HRUs (each subbasin file's count
    on line 53); a subbasin whose first band has an elevation and an area (lines 16 and 18)
    holds its HRUs' snow in its bands, the initial snow of line 20 weighted by the bands'
    fractions up to the first negative one, which the first day's snow step sums into the
    HRU's pack, else the HRU snow of line 23. {} where the inputs cannot be read."""
    here = os.path.dirname(os.path.abspath(path))
    try:
        with open(os.path.join(here, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return {}
    out, hru = {}, 0
    for i, l in enumerate(fig):
        try:
            if l.startswith("*") or int(l[10:16]) != 1 or i + 1 >= len(fig):
                continue
        except ValueError:
            continue
        try:
            with open(os.path.join(here, fig[i + 1][10:23].strip()), encoding="latin-1") as f:
                L = f.read().split("\n")
            count = int(L[52].split()[0])
            elev, frac, sno = ([band_field(L[n][8 * b:8 * b + 8]) for b in range(10)] for n in (15, 17, 19))
            whole = float(L[22].split()[0])
        except (OSError, IndexError, ValueError):
            return {}
        if elev[0] > 0 and frac[0] > 0:
            snow = 0.0
            for b in range(10):
                if frac[b] < 0:
                    break
                snow += sno[b] * frac[b]
        else:
            snow = whole
        for _ in range(count):
            hru += 1
            out[hru] = snow
    return out


FLOWS = ("PRECIPmm", "IRRmm", "ETmm", "SURQ_GENmm", "LATQGENmm", "PERCmm", "QTILEmm")
SLACK = "print slack"  # a row's half units of its flows printed with three significant digits
SNOW_SLACK = "snow slack"  # the half unit of the row's snow, printed with three significant digits


def flows(r):
    return r["PRECIPmm"] + r["IRRmm"] - r["ETmm"] - r["SURQ_GENmm"] - r["LATQGENmm"] - r["PERCmm"] - r["QTILEmm"]


def yearly_balances(rows, initial_snow, year0, pass_years, warm_up, inputs_snow=None):
    """[(hru, label, residual, precipitation, what the printed digits cannot tell: the
    flows' of every row summed and the snow's at the year's start and end)] of `rows` (read once, as a stream): of its yearly rows where it has any, else of its
    daily rows summed by year; `inputs_snow` ({HRU: mm}, initial_snow_of_inputs) the
    snow each HRU starts a pass under where no warm-up years go unprinted."""
    out = []
    # Yearly rows: each from the one before of its pass.
    yearly, last = None, {}
    # Daily rows: summed by year, per HRU in file order.
    state = {}  # hru -> [pass, year index, last day, year sums, SW start, snow start, last row, rain, slack]
    # (the slack: the flows' printed half units summed and that of the snow the year started with)

    def close(hru, s):
        if s[3] is None:
            return
        last = s[6]
        res = s[3] - (last["SW_ENDmm"] - s[4]) - (last["SNOmm"] - s[5])
        label = str(year0 + s[1]) + (" (pass %d)" % s[0] if s[0] > 1 else "")
        out.append((hru, label, res, s[7], s[8] + last[SNOW_SLACK]))
    for hru, p, r in rows:
        if p >= 1900:
            yearly = [] if yearly is None else yearly
            if p == int(p):
                year = int(p)
                before = last.get(hru)
                if before is not None and before[0] < year:
                    b = before[1]
                    res = flows(r) - (r["SW_ENDmm"] - b["SW_ENDmm"]) - (r["SNOmm"] - b["SNOmm"])
                    yearly.append((hru, str(year), res, r["PRECIPmm"], r[SLACK] + r[SNOW_SLACK] + b[SNOW_SLACK]))
                last[hru] = (year, r)
        if yearly is not None:
            continue  # the file holds yearly rows: its days are not summed
        day = int(p)
        s = state.get(hru)
        first = s is None
        if first:
            s = state[hru] = [1, 0, day, None, 0.0, initial_snow, None, 0.0, 0.0]
        if first or day < s[2]:
            close(hru, s)
            prev = s[6]
            restart = False
            if prev is not None:
                if pass_years is not None:
                    restart = s[1] + 1 >= pass_years
                else:
                    restart = abs(r["SW_INITmm"] - prev["SW_ENDmm"]) > 0.0015
                if restart:
                    s[0] += 1
                    s[1] = 0
                else:
                    s[1] += 1
            s[3], s[7] = 0.0, 0.0
            if prev is None or restart:
                # The snow the day began with is not printed: the snow the
                # subbasin file starts the HRU under, or one start given for
                # all; else (after unprinted warm-up years, or without the
                # inputs) the first day's, less its snowfall and with its
                # melt (its sublimation not known).
                given = initial_snow is not None and not warm_up
                read = not given and not warm_up and hru in (inputs_snow or {})
                snow = initial_snow if given else inputs_snow[hru] if read else \
                    r["SNOmm"] - r["SNOFALLmm"] + r["SNOMELTmm"]
                s[4], s[5] = r["SW_INITmm"], snow
                s[8] = 0.0 if given or read else r[SNOW_SLACK]
            else:
                s[4], s[5] = prev["SW_ENDmm"], prev["SNOmm"]
                s[8] = prev[SNOW_SLACK]
        s[3] += flows(r)
        s[7] += r["PRECIPmm"]
        s[8] += r[SLACK]
        s[2] = day
        s[6] = r
    if yearly is not None:
        return yearly
    for hru, s in state.items():
        close(hru, s)
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("files", nargs="+")
    ap.add_argument("--tolerance", type=float, default=0.005)
    ap.add_argument("--initial-snow", type=float, default=None,
                    help="snow of every HRU at the start (mm; default: each HRU's from its first record)")
    ap.add_argument("--quiet", action="store_true", help="print only the misses and the summary lines")
    a = ap.parse_args(argv)
    status = 0
    for path in a.files:
        read = [0]

        def counted():
            for row in read_rows(path):
                read[0] += 1
                yield row
        try:
            bal = yearly_balances(counted(), a.initial_snow, *run_years(path), initial_snow_of_inputs(path))
        except (OSError, ValueError) as e:
            print("%s: %s" % (path, e))
            status = 2
            continue
        if not read[0]:
            print("%s: no HRU records" % path)
            continue
        worst = (0.0, None)
        misses = 0
        for hru, label, res, rain, slack in sorted(bal, key=lambda b: (b[0], b[1])):
            # the share of the rain beyond what the printed digits cannot tell
            beyond = max(abs(res) - slack, 0.0)
            share = beyond / rain if rain > 0 else (0.0 if beyond < 0.01 else float("inf"))
            if share > worst[0]:
                worst = (share, (hru, label, res))
            if share > a.tolerance:
                misses += 1
                whole = abs(res) / rain if rain > 0 else float("inf")
                print("%s: HRU %d year %s misses by %+.3f mm, %.2f %% of %.1f mm of rain%s" %
                      (path, hru, label, res, 100.0 * whole, rain,
                       " (%.3f mm its printed digits cannot tell)" % slack if slack > 0 else ""))
        where = " (HRU %d year %s, %+.3f mm)" % worst[1] if worst[1] else ""
        print("%s: %d HRU-years, %d miss; worst %.3f %% of rain%s" %
              (path, len(bal), misses, 100.0 * worst[0], where))
        if misses:
            status = max(status, 1)
    return status


if __name__ == "__main__":
    sys.exit(main())
