"""Reading what a run writes and what its inputs hold: the save line's quantities and their
column indices (W, SED, NO3, ...), the command list and its stores, the daily and step
saves, the output files' records, the subbasin, HRU and pond files read by position as the
program reads them, and law 7 (records whole).
"""
import array
import bisect
import collections.abc
import functools
import math
import operator
import os
import re


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

GENERATED = {14: "2", 21: "2", 25: "2", 27: "2", 29: "2"}  # file.cio: every weather kind generated

# The save line's 18 quantities, in file order.
ITEMS = ("water", "sediment", "organic N", "organic P", "nitrate", "ammonium", "nitrite",
         "mineral P", "CBOD", "oxygen", "chlorophyll-a", "dissolved pesticide", "sorbed pesticide",
         "persistent bacteria", "less persistent bacteria", "metal 1", "metal 2", "metal 3")
W, SED, ORGN, ORGP, NO3, NH3, NO2, MINP, CBOD, DOX, CHLA, SOLPST, SORPST, BACTP, BACTLP, M1, M2, M3 = range(18)
LOADS = [i for i in range(1, 18)]
BACTERIA = (BACTP, BACTLP)


# --- editing the input files of a run -----------------------------------------------------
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


def landscape_receivers(d):
    """The subbasins a landscape-routing command (code 18) of fig.fig routes a unit's
    outflow onto: its third number (columns 35-40; the first is the routing unit, the
    second the inflow store)."""
    out = set()
    try:
        with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return out
    for l in fig:
        c = command(l)
        if c and c[0] == 18 and l[34:40].strip().isdigit():
            out.add(int(l[34:40]))
    return out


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


def transfer_source(l, nxt):
    """The store a transfer command's line `l` (its continuation `nxt`) takes a reach's
    water from, or 0 (a lake's, or not a transfer)."""
    c = command(l)
    if not c or c[0] != 4 or c[1] == 2 or not nxt[18:22].strip().isdigit():
        return 0
    return int(nxt[18:22])


def save_commands(fig, stores, steps, before=()):
    """The command list with its own saves taken out and, before its finish, a daily
    save (dSSS.sav) and with channels routed in steps a step save (sSSS.sav) of each of
    `stores`; of each store of `before`, a daily save (tSSS.sav) just before the first
    transfer that takes its reach's water: the water the transfer sends is that record's
    (the store keeps what stays, nothing when all is sent)."""
    out, i = [], 0
    n_before, saved = len(stores) * (2 if steps else 1), set()
    while i < len(fig):
        c = command(fig[i])
        if c and c[0] in (9, 14):
            i += 2
            continue
        src = transfer_source(fig[i], fig[i + 1] if i + 1 < len(fig) else "")
        if src in before and src not in saved:
            saved.add(src)
            n_before += 1
            out.append(" save     %6d%6d%6d%6d%6d" % (9, src, n_before, 0, 0))
            out.append("          t%03d.sav" % src)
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
    for v in save_values(p, steps):
        if steps:
            yield (int(v[1]), int(v[0]), int(v[2]), array.array("d", v[3:21]), v[21])
        else:
            yield (int(v[1]), int(v[0]), None, array.array("d", v[2:20]), v[20])


def save_values(p, steps):
    """The numbers of each record line of a save file, as it prints them (day, year,
    [step,] 18 quantities, temperature), one list a record."""
    want = 22 if steps else 21
    with open(p, encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) != want:
                continue
            try:
                yield list(map(float, t))
            except ValueError:
                continue


# The step rows a configuration's StepSaves keep in memory, as numbers (8 bytes each, 22
# a row): 16 million numbers, 128 MB, hold every store of a few years' run in hourly
# steps, read once however often the laws go over them; a longer run's stores beyond
# it are written at their first reading as the same numbers into a file of their own
# (SSS.sav.rows, 176 bytes a row against the save line's 241 characters) and read from
# it each time, as a stream.
STEP_CACHE_NUMBERS = 16_000_000
STEP_CHUNK = 22 * 4096  # the numbers a stream writes or reads at a time


class StepSaves:
    """The step saves of a run's stores, each read from its file once and kept as a
    compact table of numbers while they fit STEP_CACHE_NUMBERS (else written as its
    numbers into a file and read from it each time it is asked for: a stream, never all
    held), with what the laws need of each over the run kept at the first reading: its
    steps summed by day and its step keys against the steps of the days printed (law 7)."""

    def __init__(self, budget=None):
        self.paths, self.days, self.keys, self.held = {}, {}, {}, {}
        self.room = STEP_CACHE_NUMBERS if budget is None else budget

    def add(self, s, path, full):
        """Store s's step save at path; `full`: the (year, day, step) every step of the
        days printed should have, in order."""
        # a record line prints its 22 numbers in 241 characters: a file whose numbers
        # cannot fit the room left is read as a stream from the start
        tally = {"n": 0, "whole": True, "kept": os.path.getsize(path) <= 11 * self.room}
        it = iter(full)
        table = array.array("d")
        numbers = path + ".rows"
        out = {}

        def stream(v):
            # the numbers of a store read as a stream, into its file of numbers
            if "file" not in out:
                out["file"] = open(numbers, "wb")
            table.extend(v)
            if len(table) >= STEP_CHUNK:
                table.tofile(out["file"])
                del table[:]

        def counted():
            # the steps summed by day as days_of sums them, from each line's numbers
            n, whole, kept, room = 0, True, tally["kept"], self.room
            days, key, acc = [], None, None
            add, bp, blp = operator.add, BACTP, BACTLP
            for v in save_values(path, True):
                if kept:
                    if len(table) + 22 <= room:
                        table.extend(v)
                    else:  # beyond the room left: this store is read as a stream
                        kept = tally["kept"] = False
                        stream(v)
                else:
                    stream(v)
                row = (int(v[1]), int(v[0]), int(v[2]))
                n += 1
                whole = whole and next(it, None) == row[:3]
                if key != row[:2]:
                    if acc is not None:
                        days.append(key + (array.array("d", acc),))
                    key, acc = row[:2], [0.0] * 18
                a = v[3:21]  # amounts(q): the bacteria as counts
                a[bp] = a[bp] * a[W]
                a[blp] = a[blp] * a[W]
                acc = list(map(add, acc, a))
            if acc is not None:
                days.append(key + (array.array("d", acc),))
            tally["n"], tally["whole"] = n, whole
            return days
        try:
            self.days[s] = counted()
            if not tally["kept"]:
                if "file" not in out:
                    out["file"] = open(numbers, "wb")
                table.tofile(out["file"])
                del table[:]
        finally:
            if "file" in out:
                out["file"].close()
        self.keys[s] = (tally["n"], tally["whole"] and next(it, None) is None)
        if tally["kept"]:
            self.held[s] = table
            self.room -= len(table)
            self.paths[s] = path
        else:
            self.paths[s] = numbers

    def move_streamed(self, stores, directory):
        """The numbers of the step saves of `stores` read as a stream moved into directory,
        so that the run that wrote them can be let go (those kept as tables need their file
        no more)."""
        for s in stores:
            if s in self.paths and s not in self.held:
                os.makedirs(directory, exist_ok=True)
                path = os.path.join(directory, os.path.basename(self.paths[s]))
                os.replace(self.paths[s], path)
                self.paths[s] = path

    def __contains__(self, s):
        return s in self.paths

    def rows(self, s, default=()):
        """Store s's step rows, a stream (`default` for a store without steps)."""
        if s in self.held:
            return held_rows(self.held[s])
        return numbers_rows(self.paths[s]) if s in self.paths else default


def held_rows(table):
    """The rows of a step save kept as a table of numbers, as save_rows gives them."""
    for i in range(0, len(table), 22):
        yield (int(table[i + 1]), int(table[i]), int(table[i + 2]), table[i + 3:i + 21], table[i + 21])


def numbers_rows(path):
    """The rows of a step save written as its numbers (StepSaves), as save_rows gives them,
    a chunk of them read at a time."""
    with open(path, "rb") as f:
        while True:
            chunk = array.array("d")
            try:
                chunk.fromfile(f, STEP_CHUNK)
            except EOFError:  # the last, shorter chunk (its numbers read all the same)
                pass
            if not chunk:
                return
            yield from held_rows(chunk)
            if len(chunk) < STEP_CHUNK:
                return


class DayTable(collections.abc.Mapping):
    """{(year, day): (value, ...)} of one object's days, its days and values kept as compact
    arrays: a 30-year run has thousands of days an HRU, which a dict of tuples holds at
    ten times their numbers' size. The days are set in order (a day set again replaces
    its values); a value None is kept as NaN, which no record prints."""
    __slots__ = ("days", "numbers", "width", "nones")

    def __init__(self, width):
        self.days, self.numbers, self.width, self.nones = array.array("q"), array.array("d"), width, False

    def set(self, key, values):
        """The values (a list) of day `key`, a day after those set before or the last."""
        if len(values) != self.width:
            raise ValueError(f"{len(values)} values for a table of {self.width}")
        k = key[0] * 1000 + key[1]
        if self.days and k <= self.days[-1]:
            if k < self.days[-1]:
                raise ValueError(f"day {key} set after a later day")
            self.days.pop()
            del self.numbers[len(self.numbers) - self.width:]
        self.days.append(k)
        try:
            self.numbers.fromlist(values)  # the array unchanged where it fails
        except TypeError:
            self.nones = True
            self.numbers.fromlist([math.nan if x is None else x for x in values])

    def index(self, k):
        i = bisect.bisect_left(self.days, k)
        return i if i < len(self.days) and self.days[i] == k else None

    def __getitem__(self, key):
        try:
            i = self.index(key[0] * 1000 + key[1])
        except (TypeError, IndexError):
            raise KeyError(key) from None
        if i is None:
            raise KeyError(key)
        row = tuple(self.numbers[i * self.width:(i + 1) * self.width])
        return tuple(None if x != x else x for x in row) if self.nones else row

    def __contains__(self, key):
        try:
            return self.index(key[0] * 1000 + key[1]) is not None
        except (TypeError, IndexError):
            return False

    def __iter__(self):
        return ((k // 1000, k % 1000) for k in self.days)

    def __len__(self):
        return len(self.days)

    def __getstate__(self):
        return (self.days, self.numbers, self.width, self.nones)

    def __setstate__(self, state):
        self.days, self.numbers, self.width, self.nones = state


class Record(collections.abc.Mapping):
    """{column: value} of one record line, its values a compact array and its columns'
    places shared by every record of its file: a 30-year run prints tens of thousands of
    reach-days, which dicts would hold at several times their numbers' size."""
    __slots__ = ("places", "numbers")

    def __init__(self, places, values):
        self.places, self.numbers = places, values

    def __getitem__(self, k):
        return self.numbers[self.places[k]]

    def get(self, k, default=None):
        i = self.places.get(k)
        return default if i is None else self.numbers[i]

    def __contains__(self, k):
        return k in self.places

    def __iter__(self):
        return iter(self.places)

    def __len__(self):
        return len(self.places)

    def __getstate__(self):
        return (self.places, self.numbers)

    def __setstate__(self, state):
        self.places, self.numbers = state


def amounts(q):
    """The quantities of a record with its bacteria as counts."""
    a = list(q)
    for b in BACTERIA:
        a[b] = q[b] * q[W]
    return a


def days_of(rows):
    """Step rows summed by day: [(year, day, [18 quantities])]."""
    out = []
    key, acc = None, None
    add, bp, blp = operator.add, BACTP, BACTLP
    for y, d, _, q, _ in rows:
        if key != (y, d):
            if acc is not None:
                out.append(key + (array.array("d", acc),))
            key, acc = (y, d), [0.0] * 18
        # amounts(q), added in place of the list it makes
        a = list(q)
        a[bp] = q[bp] * q[W]
        a[blp] = q[blp] * q[W]
        acc = list(map(add, acc, a))
    if acc is not None:
        out.append(key + (array.array("d", acc),))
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
    """(object, line, {name: value}) of each of a record file's daily records, one at a
    time (a 30-year run's files hold hundreds of thousands of lines, read as a stream)."""
    # each name's columns (a name the dictionary lacks: no line read)
    spans = [(k, cols[k][0], cols[k][0] + cols[k][1]) for k in names] if all(k in cols for k in names) else None
    with open(path, encoding="latin-1") as f:
        for l in f:
            t = l.split()
            if len(t) < 6:
                continue
            if skip_word and t[0] != skip_word:
                continue
            try:
                obj = int(t[1])
                if spans is None:
                    continue
                v = {k: float(l[a:b]) for k, a, b in spans}
            except (ValueError, KeyError, IndexError):
                continue
            yield obj, l, v


# kept by temperature: the records print a store's temperature to a few digits, and the
# laws ask for the same ones over and over
@functools.lru_cache(maxsize=200_000)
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


# --- the thresholds the laws read the records with ----------------------------------------
WET = 1.0          # m3: a store-day or step whose water is below this carries no concentration read
DRY_LOAD = 1e-6    # t, kg, mg, counts per m3: a load above this in no water is a load
ROUND = 5e-5       # relative print rounding of a save line's five digits


def when(y, d, step=None):
    return f"year {y} day {d}" + ("" if step is None else f" step {step}")


def store_name(s, info):
    kind, n = info[0], info[1]
    return f"store {s} ({kind} {n})" if kind in ("subbasin", "route", "reservoir") else f"store {s} ({kind})"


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


def daily_object_lines(lines, first_year):
    """(object, year, day, fields, line) of each daily line of an HRU-keyed record file
    (output.hru, output.wtr: the object in its second field, the day in its sixth), the
    year counted on from `first_year` each time an object's day falls back; the lines of
    longer periods (day above 366) left out."""
    last = {}
    for l in lines:
        t = l.split()
        if len(t) < 8 or not t[1].isdigit():
            continue
        try:
            h, day = int(t[1]), int(t[5])
        except ValueError:
            continue
        if day > 366:
            continue
        pd, yr = last.get(h, (0, first_year))
        yr += 1 if day < pd else 0
        last[h] = (day, yr)
        yield h, yr, day, t, l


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


def subbasin_areas(d, stores):
    """{subbasin: ha} of the subbasin commands' stores, from line 2 of each subbasin's file
    (SUB_KM, km2), as the program reads it."""
    out = {}
    for kind, number, _, _ in stores.values():
        if kind != "subbasin" or number in out:
            continue
        try:
            with open(subbasin_path(d, number), encoding="latin-1") as f:
                L = f.read().split("\n")
            out[number] = float(L[1].split()[0]) * 100.0
        except (OSError, IndexError, ValueError):
            pass
    return out


def month_of(y, d):
    leap = y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)
    ends = (31, 59 + leap, 90 + leap, 120 + leap, 151 + leap, 181 + leap, 212 + leap, 243 + leap, 273 + leap,
            304 + leap, 334 + leap, 365 + leap)
    return next(m for m, e in enumerate(ends) if d <= e)


def cio_value(d, n):
    """The whole number on line n of file.cio."""
    with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
        return int(f.read().split("\n")[n - 1].split()[0])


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


def reach_pond_files(d, number):
    """The detention and wet pond files at reach `number`'s outlet, as its subbasin's pond
    file names them (records 51 and 53; blank: none), those that exist."""
    rec = pond_records(d, number)
    out = []
    for n in (51, 53):
        name = rec.get(n, "")[:13].strip().lower()
        out.append(name if name and os.path.isfile(os.path.join(d, name)) else "")
    return out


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


def input_lines(path):
    """The lines of an input file, none where it cannot be read."""
    try:
        with open(path, encoding="latin-1") as f:
            return f.read().split("\n")
    except OSError:
        return []


def line_value(lines, n, default=0.0):
    """The value read free-format from the start of line n (1-based), or `default` where the
    line is missing or holds no number."""
    try:
        return float(lines[n - 1].split()[0])
    except (IndexError, ValueError):
        return default


def irrigation_sources(d):
    """{HRU: ({(source code, source number)}, the least conveyance efficiency)} of the
    sources each HRU's irrigation and automatic-irrigation operations (codes 2 and 10) may
    draw on, from its management file read by position as the program reads it: the
    header's default source on lines 19 and 20 (a code below 1 is 5, none; a number below
    1 the HRU's own), an operation's source code in columns 25-27 and its location in
    columns 81-92 (0: the default's), the automatic operation's efficiency in columns
    45-50, 0 counting as 1."""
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
        out[h] = (srcs, eff)
    return out


def urban_database_lines(d):
    """The lines of the urban database file.cio names on line 53 ([] where it cannot be
    read)."""
    try:
        with open(os.path.join(d, "file.cio"), encoding="latin-1") as f:
            db = f.read().split("\n")[52][:13].strip().lower()
        with open(os.path.join(d, db), encoding="latin-1") as f:
            return f.read().split("\n")
    except (OSError, IndexError):
        return []


def urban_impervious(d):
    """{urban land type: FIMP} of the urban database (file.cio line 53; two lines a type:
    the id in columns 1-3 and FIMP in columns 65-72 of the first, a value without a decimal
    point taking its last three digits as decimals; 0 or less is 0.05, 1 or more 0.99)."""
    out = {}
    L = urban_database_lines(d)
    for l in L[0::2]:
        if not l[:3].strip().isdigit() or int(l[:3]) == 0:
            break
        t = l[64:72].replace(" ", "")
        try:
            v = float(t) if "." in t or not t else int(t) / 1000.0
        except ValueError:
            v = 0.0
        out[int(l[:3])] = 0.99 if v >= 1.0 else (0.05 if v <= 0.0 else v)
    return out


def regression_urban_hrus(d):
    """The HRUs whose urban loads come from the regional regression equations (management
    lines 16-17: IURBAN 1 and URBLU above 0, read by position): their impervious share's
    sediment, organic N and organic P are each a storm load of its own equation, so the
    organic N and P they yield are no share of that sediment (on a light storm over a large
    impervious area above a tenth of its mass). The equations give the day's loads where
    the land is run by the day (basins.bsn line 18, TIME_STEP_OPTION, 2 or below)."""
    if line_value(input_lines(os.path.join(d, "basins.bsn")), 18) > 2:
        return set()
    out = set()
    for h, (_, files, _) in hru_lines(d).items():
        try:
            with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                M = f.read().split("\n")
            if int(line_value(M, 16)) == 1 and int(line_value(M, 17)) > 0:
                out.add(h)
        except (OSError, IndexError, ValueError):
            pass
    return out


def hru_soil_runoff_share(d):
    """{HRU: the share of its generated runoff whose loads come from its own soil, where it
    is below 1}: less the impervious share FIMP of its urban land type where it has urban
    loads (management lines 16-17: IURBAN 1 or 2 and URBLU above 0), whose build-up and
    wash-off or regression loads take the place of the soil's, and less the parts of the
    HRU that drain to its pond and wetland (its subbasin's pond file, records 3 and 29; a
    water body of no volume, records 5, 7, 8 and 31, 33, 34, is switched off), which take
    that runoff with its loads and release their own water at their own concentration."""
    imp = None
    out = {}
    for h, (sub, files, _) in hru_lines(d).items():
        share = 1.0
        try:
            with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                M = f.read().split("\n")
            iurban, lu = int(line_value(M, 16)), int(line_value(M, 17))
        except (OSError, IndexError, ValueError):
            iurban, lu = 0, 0
        if lu > 0 and iurban in (1, 2):
            imp = urban_impervious(d) if imp is None else imp
            share *= 1.0 - imp.get(lu, 0.0)
        rec = pond_records(d, sub)
        value = lambda n: line_value([rec.get(n, "")], 1)
        stores = 0.0
        if value(3) > 0.01 and max(value(5), value(7), value(8)) > 0.0:
            stores += value(3)
        if value(29) > 0.0 and max(value(31), value(33), value(34)) > 0.0:
            stores += value(29)
        share *= max(0.0, 1.0 - stores)
        if share < 1.0:
            out[h] = share
    return out


def hru_rain_runoff(d):
    """What the runoff's nitrate from the day's rain nitrate is read with, where the Parts
    bound it: ({HRU: the share of the runoff's dissolved loads its filter strip lets pass,
    1 - 0.367 x FILTERW ** 0.2967 (management line 14) within 0 and 1}, the basin's nitrate
    percolation coefficient, line 30 of basins.bsn, 0.2 where 0 or less, whether the runoff
    lag works by the day, TIME_STEP_OPTION below 2 on line 18, and whether its store starts
    the printed days empty, no warm-up years unprinted on file.cio line 60). Left out are the
    HRUs whose runoff meets what brings or takes loads of its own after the soil gave its
    nitrate: urban loads, a pond or a wetland (hru_soil_runoff_share), a pothole (general
    lines 15 and 20: POT_FR and POT_VOLXMM above 0), a septic system (its file, the 7th
    name) or scheduled practices (its operations file, the 6th name: a vegetated filter
    strip, a grassed waterway, fixed removals). None where the files cannot be read."""
    try:
        empty = cio_value(d, 60) <= 0
        with open(os.path.join(d, "basins.bsn"), encoding="latin-1") as f:
            B = f.read().split("\n")
    except (OSError, IndexError, ValueError):
        return None
    perco, daily = line_value(B, 30), line_value(B, 18) < 2
    perco = perco if perco > 0 else 0.2
    apart = hru_soil_runoff_share(d)
    out = {}
    for h, (_, files, _) in hru_lines(d).items():
        if h in apart or (len(files) > 6 and (files[5] or files[6])):
            continue
        try:
            with open(os.path.join(d, files[0]), encoding="latin-1") as f:
                G = f.read().split("\n")
            with open(os.path.join(d, files[1]), encoding="latin-1") as f:
                M = f.read().split("\n")
        except (OSError, IndexError):
            continue
        if line_value(G, 15) > 0 and line_value(G, 20) > 0:
            continue
        w = line_value(M, 14)
        out[h] = 1.0 - min(max(0.367 * w ** 0.2967, 0.0), 1.0) if w > 0 else 1.0
    return out, perco, daily, empty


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


# output.sub's columns that a subbasin's urban units at the step option change: they hand on
# their runoff and solids, and their loads, in place of what the HRUs draining to them yield
URBAN_UNIT_FIELDS = ("WYLDmm", "SURQmm", "SYLDt/ha", "NSURQkg/ha", "SOLPkg/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha")
