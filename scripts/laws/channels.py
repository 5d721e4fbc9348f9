"""The channels' laws: every store's loads in its water and oxygen within saturation (laws 1
and 4), concentrations and balances of the route, add, landscape and reservoir stores
(laws 2 and 3), a store's day against its steps (law 5), the reach's and the lake's
balances with their two sides, and the in-stream options against option 0.
"""
import array
import bisect
import heapq
import math
import os

from .records import (amounts, daily_object_lines, BACTERIA, BACTLP, BACTP, CBOD, CHLA, cio_value, columns, command, DOX, DRY_LOAD,
    input_lines, irrigation_sources, item_value, ITEMS, line_value, LOADS, M1, M2, M3, MINP, month_of, NH3, NO2, NO3, ORGN, ORGP,
    printed_days, reach_pond_files, reach_ponds, read_records, Record, ROUND, sat, SED, SOLPST, SORPST, store_name, subbasin_file, W, WET, when)
from .report import Report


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


def step_key(y, d, k):
    """A record's (year, day, step) as one integer (a day's record, step None, apart from
    its steps): a bound kept for each of a million steps of a long run in short steps
    costs a third as much keyed so as by tuples."""
    return (y * 1000 + d) * 10000 + (0 if k is None else k + 1)


def step_of(key):
    """The (year, day, step) of a step_key."""
    yd, k = divmod(key, 10000)
    return yd // 1000, yd % 1000, (k - 1 if k else None)


class StepSums:
    """{step_key: (sum, ...)} of a store's records, kept as compact arrays in the order of
    their keys (an integer and `width` numbers a key, 32 bytes a step for two sums, where
    a dict of them held about 200): a 30-year run in 15-minute steps has a million steps
    a store. Records come in the order of their steps, so that a key is appended or found
    at the place the last one was; one out of that order is found (or put in its place)
    by bisection."""
    __slots__ = ("keys", "sums", "width", "at")

    def __init__(self, width):
        self.keys, self.sums, self.width, self.at = array.array("q"), array.array("d"), width, 0

    def index(self, key):
        """The place of key in `keys`, or where it would go (the place after the last one
        found tried first, then that one)."""
        keys, n = self.keys, len(self.keys)
        for i in (self.at + 1, self.at):
            if i < n and keys[i] == key:
                self.at = i
                return i
        if not n or key > keys[n - 1]:
            return n
        i = bisect.bisect_left(keys, key)
        self.at = i if i < n else self.at
        return i

    def value(self, key, j, default=0.0):
        """The `j`-th sum of key, `default` where the key has none."""
        i = self.index(key)
        return self.sums[i * self.width + j] if i < len(self.keys) and self.keys[i] == key else default

    def add(self, key, *values):
        """Each of `values` added to its sum of key (a new key's sums start at 0.0)."""
        self.put(key, values, True)

    def set(self, key, *values):
        """key's sums set to `values`, as a dict's item is set."""
        self.put(key, values, False)

    def put(self, key, values, adding):
        i, w = self.index(key), self.width
        if i == len(self.keys):
            self.keys.append(key)
            self.sums.extend([0.0 + v for v in values])
            return
        if self.keys[i] != key:
            self.keys.insert(i, key)
            self.sums[i * w:i * w] = array.array("d", [0.0] * w)
            adding = True
        for j, v in enumerate(values):
            self.sums[i * w + j] = self.sums[i * w + j] + v if adding else v

    def update(self, other):
        """other's keys with their sums in place of this one's, as a dict's update (the two
        merged in the order of their keys)."""
        keys, sums, w = array.array("q"), array.array("d"), self.width
        a, b, i, j = self.keys, other.keys, 0, 0
        while i < len(a) or j < len(b):
            if j == len(b) or (i < len(a) and a[i] < b[j]):
                keys.append(a[i])
                sums.extend(self.sums[i * w:(i + 1) * w])
                i += 1
            else:
                keys.append(b[j])
                sums.extend(other.sums[j * w:(j + 1) * w])
                i += i < len(a) and a[i] == b[j]
                j += 1
        self.keys, self.sums, self.at = keys, sums, 0


class MixedSaturation(StepSums):
    """{(year, day, step): the oxygen (mg/L) of the inflows' waters mixed} as
    mixed_saturation gives it, kept as the sums of oxygen and of water by step_key (the
    bound their ratio): `get` and `update` as a dict's."""
    __slots__ = ()

    def __init__(self):
        super().__init__(2)

    def add(self, key, oxygen, water):
        # StepSums.add for the two sums, a step after the last appended or after the last
        # found as it mostly is (a million steps an inflow)
        keys, sums = self.keys, self.sums
        n = len(keys)
        if not n or key > keys[n - 1]:
            keys.append(key)
            sums.append(0.0 + oxygen)
            sums.append(0.0 + water)
            return
        i = self.at + 1
        if i < n and keys[i] == key:
            self.at = i
        else:
            i = self.index(key)
            if keys[i] != key:
                self.put(key, (oxygen, water), True)
                return
        sums[2 * i] += oxygen
        sums[2 * i + 1] += water

    def water(self, key):
        """The water summed of step_key `key` (0.0 where none)."""
        return self.value(key, 1)

    def get(self, key, default=None):
        k = step_key(*key)
        i = self.index(k)
        if i < len(self.keys) and self.keys[i] == k and self.sums[2 * i + 1] > 0:
            return self.sums[2 * i] / self.sums[2 * i + 1]
        return default


def mixed_saturation(feeds_rows, extra_rows=(), own_rows=(), extra_by_day=False):
    """{(year, day, step): oxygen (mg/L) of the inflows' waters mixed, each at saturation
    at its own temperature or at its own oxygen where above}: mixing saturated waters of
    different temperatures gives more than the saturation at the mix's temperature.
    `extra_rows`: the records of the stores a transfer takes water from, that water
    (the store's `own_rows` less its inflows') at their concentrations; `extra_by_day`:
    they are the sources' days for the store's steps, since a transfer takes a day's
    share of its source's day and hands it on evenly over the steps, at the day's
    concentration and temperature (a step of its source may hold no water of its own)."""
    acc = MixedSaturation()
    for r in feeds_rows:
        for y, d, k, q, t in r:
            if q[W] > 0:
                acc.add(step_key(y, d, k), max(sat(t + 0.05) * q[W], q[DOX] * 1000.0), q[W])
    if not extra_rows:
        return acc
    # the store's own water by step, as compact as the sums
    own = StepSums(1)
    for y, d, k, q, t in own_rows:
        own.set(step_key(y, d, k), q[W])
    for r in extra_rows:
        if extra_by_day:
            day = {(y, d): (q, t) for y, d, _, q, t in r}
            r = ((y, d, k) + day[(y, d)] for y, d, k in map(step_of, own.keys) if (y, d) in day)
        for y, d, k, q, t in r:
            key = step_key(y, d, k)
            moved = own.value(key, 0) - acc.water(key)
            if q[W] > 0 and moved > 0:
                acc.add(key, max(sat(t + 0.05), q[DOX] / q[W] * 1000.0) * moved, moved)
    return acc


def transferred_saturation(own_rows, source_rows):
    """{(year, day, step): the oxygen (mg/L) a store that takes a transfer's water may hold
    where it holds more than saturation at its own temperature}: the transferred water at
    its source's concentration (at least saturation at the source's temperature) of the
    day it left (that day or the day before, as the command list orders them), mixed with
    the store's own water saturated at the temperature that gives the mixture's (0.1 to 45
    deg C), the share of each the one that bounds highest: mixing saturated waters of
    different temperatures gives more than the saturation at the mix's temperature, and
    the records hold neither share."""
    days = [(q, t) for _, _, _, q, t in source_rows]
    index = {(y, d): i for i, (y, d, _, _, _) in enumerate(source_rows)}
    out = {}
    for y, d, k, q, t in own_rows:
        if q[W] <= WET or q[DOX] / q[W] * 1000.0 <= 1.01 * sat(t + 0.05) + 0.01 or (y, d) not in index:
            continue
        i, best = index[(y, d)], 0.0
        for sq, st in (days[j] for j in (i, i - 1) if j >= 0):
            if sq[W] > 0:
                best = max(best, two_waters(t, st, max(sat(st + 0.05), sq[DOX] / sq[W] * 1000.0)))
        if best:
            out[(y, d, k)] = best
    return out


def two_waters(t, ts, cs):
    """The most oxygen (mg/L) of a mixture at t deg C of water at ts deg C holding cs mg/L
    and water saturated at the temperature the mixture's temperature gives it."""
    best = sat(t)
    if abs(t - ts) <= 0.1:
        best = max(best, cs)
    for i in range(1, 451):
        to = i / 10.0
        if to != ts:
            f = (t - ts) / (to - ts)  # the store's own water's share
            if 0.0 < f <= 1.0:
                best = max(best, f * sat(to) + (1.0 - f) * cs)
    return best


def oxygen_bounds(kind, own_rows, feeds_rows, extra_rows, extra_by_day=False):
    """Law 4's bounds beyond saturation at a store's own temperature: an add store's its
    inflows' waters mixed (mixed_saturation), a store that takes a transfer's water that
    water mixed with its own (transferred_saturation); `extra_rows`: the daily records of
    the stores the transfers take water from (`extra_by_day`: for the store's steps)."""
    if kind == "add":
        return mixed_saturation(feeds_rows, extra_rows, own_rows, extra_by_day)
    mix = {}
    for r in extra_rows:
        for key, v in transferred_saturation(own_rows, r).items():
            mix[key] = max(v, mix.get(key, 0.0))
    return mix


def law1_and_4(rep, s, info, rows, mix=None):
    """Laws 1 and 4 on a store's rows; `mix`: an add store's saturation of its inflows'
    waters mixed (mixed_saturation), the bound of its oxygen where above its own."""
    mixed = (mix or {}).get
    for y, d, k, q, t in rows:
        if q[W] <= 0:
            for i in LOADS:
                # bacteria per m3 of no water are no bacteria: their count is 0
                if q[i] > DRY_LOAD and i != DOX and i not in BACTERIA:
                    rep.fail(1, store_name(s, info), ITEMS[i], f"{when(y, d, k)}: {q[i]:.6g} in {q[W]:.6g} m3 of water")
        elif q[W] > WET:
            c = q[DOX] / q[W] * 1000.0
            limit = 1.01 * max(sat(t + 0.05), mixed((y, d, k), 0.0)) + 0.01
            if c > limit:
                rep.fail(4, store_name(s, info), "oxygen",
                         f"{when(y, d, k)}: {c:.4g} mg/L, saturation at {t:.1f} C {sat(t):.4g} mg/L (1.01 x: {limit:.4g})")


METALS = (M1, M2, M3)


def lake_concentrating(d, rsv, irrigated=True):
    """{(year, day): (water the lake lost without its loads, water it held at the end with
    what it let out, whether it ended empty letting water out, the share of the day's
    mixed water it held the day before or None)} of a lake's printed days (output.rsv):
    its evaporation and seepage take water and leave the loads they held in the lake (the
    nutrients', the oxygen demand's and the pesticide's pools stay whole), so the water
    that stays and leaves is the more concentrated; a lake its release empties lets its
    pools go with it. The water it held mixes with the day's inflow, which brings at most
    the highest concentration entered; where irrigation draws on the lake, the water it
    held before the day is not known (None)."""
    rsv = rsv or []
    out = {}
    for t, (yd, v) in enumerate(zip(printed_days(d)[-len(rsv):] if rsv else [], rsv)):
        left = v["VOLUMEm3"] + v["FLOW_OUTcms"] * 86400.0
        held = None
        if t and not irrigated:
            v0, came = rsv[t - 1]["VOLUMEm3"], v["FLOW_INcms"] * 86400.0
            held = v0 / (v0 + came) if v0 + came > 0 else None
        out[yd] = (v["EVAPm3"] + v["SEEPAGEm3"], left, v["VOLUMEm3"] <= 0 and v["FLOW_OUTcms"] > 0, held)
    return out


def law3_concentrations(rep, s, info, rows, feeds_rows, initial, option, evaporated=None, unbound=(),
                        also_made=(), lake=None):
    """Release above 1.05 x the highest concentration that has entered, to date. A reach's
    metals (`evaporated`: {(year, day): (m3 evaporated, m3 let out)} of its printed days)
    leave its mixed pool with every water but the evaporated, which concentrates what stays:
    what the pool lets out after a release, counting the evaporated water as if it stayed
    with its metal, is water at most at the higher of the highest entered and that
    release's concentration, so that water let out after it holds at most that
    concentration times 1 + the water evaporated since over the water let out. A day's
    release (routed by the day, or its steps together) is bound so with the evaporation
    since the last release before the day and the day's outflow; routed in steps, each step
    with its own outflow (the pool, after its evaporation, holds at least that) and the
    evaporation since the last release before the day or, of the day, since the step
    before (the evaporation known by the day only, the whole day's taken). On a day without
    a record its metals are not bound, and the next release sets the pool's concentration
    again. `unbound`: the loads a store concentrates by its own terms, which no record
    prints (a reach's detention pond keeps the sediment, and the loads it carries, on its
    bed when seepage and evaporation take its water, and the next water flushes them);
    `also_made`: what else the store's processes make (bed_cbod). A lake
    splits the pesticide in its water into dissolved and sorbed by its own sediment,
    whatever the split of what entered: its pesticide is bound as both forms together
    (named as its dissolved pesticide's item). A lake's release (`lake`: lake_concentrating)
    holds at most its pool's bound: the highest entered, or the bound the day before if
    higher, times 1 + the water its evaporation and seepage took over the water that
    stayed and left (the rain's dilution left aside); on a day it keeps nothing of its
    water its pool's loads wait for the next water, unbound, until its release empties it.
    An inflow's record of nearly no water (1e-3 m3 or less: the floors of a dry subbasin's
    loads) has no concentration to read, but its loads enter: a release may hold beside
    the highest entered (their amount over its water) those that entered that day, the
    day before and the days between since the store last released water."""
    made = reaction_products(info[0], option) | set(unbound) | set(also_made)
    whole_pesticide = info[0] == "reservoir"
    if whole_pesticide:
        made = made | {SORPST}
    items = [i for i in LOADS if i not in made and i != DOX]
    feed_items = [(i, i not in BACTERIA) for i in items]
    # the highest concentration entered to date, by item
    highest = [0.0] * 18
    for i, v in initial.items():
        if i in range(18):
            highest[i] = v
    metals = [i for i in METALS if i in items] if evaporated is not None else []
    # the items read of an inflow's record (per water; bacteria as counts; a lake's
    # pesticide as both forms) and of the store's own (item, both pesticide forms, a
    # count, a metal)
    feed_water = [i for i, per_water in feed_items if per_water and not (whole_pesticide and i == SOLPST)]
    feed_counts = [i for i, per_water in feed_items if not per_water]
    pesticide_whole = whole_pesticide and SOLPST in items
    own_items = [(i, whole_pesticide and i == SOLPST, i in BACTERIA, i in metals) for i in items]
    plain_water = [i for i, whole, counted, metal in own_items if not (whole or counted or metal)]
    plain_counts = [i for i, whole, counted, metal in own_items if counted and not (whole or metal)]
    other_items = [x for x in own_items if x[1] or x[3]]
    # the pool's concentration at the last release before the day, with the evaporation
    # since; of the day's steps, at the last release and the day's evaporation; the day's
    # steps' water and metals let out
    pool, since, today, e_today = {}, 0.0, None, None
    step_pool, day_out, day_high = {}, [0.0] * 18, {}
    stepped = False
    bound, lake_day, emptied = {}, None, False
    # the loads of nearly dry inflows: of the day, and of the days before it since the
    # store's last day of a release read (that day's too)
    dry_day, dry_before, released, day_now = {}, {}, False, None

    def fail(i, y, d, k, c, h, evaporating, name=None, lake_concentrated=False):
        rep.fail(3, store_name(s, info), name or ITEMS[i],
                 f"{when(y, d, k)}: releases {unit_conc(i, c)}, the highest entered {unit_conc(i, h)}"
                 + (" (with what its evaporation concentrated)" if evaporating else "")
                 + (" (with what its evaporation and seepage concentrated)" if lake_concentrated else ""))

    def close_day():
        # the day's steps together, against the pool before the day
        if not (stepped and e_today is not None and day_out[W] > WET):
            return
        for i in metals:
            if i in pool and day_out[i] > DRY_LOAD * 10:
                c = day_out[i] / day_out[W]
                h = max(day_high.get(i, 0.0), pool[i]) * (1.0 + since / day_out[W])
                if c > 1.05 * h + 1e-9:
                    fail(i, today[0], today[1], None, c, h, True)

    # the feeds' records, merged in time order with the store's own (each in time order):
    # a day's inflow before the day's release, as a lake releases its day's pool in
    # every step
    # (each record's time, then its source's place among them: where two sources have a
    # record of the same time, the first given comes first)
    def events(r, own, n):
        for y, d, k, q, t in r:
            yield y, d, own, -1 if k is None else k, n, q
    merged = heapq.merge(*[events(r, 0, n) for n, r in enumerate(feeds_rows)], events(rows, 1, len(feeds_rows)))
    floor = DRY_LOAD * 10
    for y, d, own, k, _, q in merged:
        if metals and own and (y, d) != today:
            # a new day of the reach: its pool's concentration is that of its last release
            # before it, concentrated by what evaporated since
            close_day()
            if step_pool:
                # routed in steps, what evaporated after the day's last release is in no
                # record: the day's whole evaporation counts (none known, none is bound)
                pool, since = dict(step_pool), 0.0
                if stepped:
                    pool, since = (pool, e_today[0]) if e_today is not None else ({}, 0.0)
            today, step_pool, day_out = (y, d), {}, [0.0] * 18
            e_today = evaporated.get(today)
            if e_today is None:
                pool, since = {}, 0.0
            else:
                since += e_today[0]
        if own and metals and k >= 0:
            stepped = True
            for i in (W,) + METALS:
                day_out[i] += q[i]
            for i in metals:
                day_high[i] = highest[i]
        if lake is not None and own and (y, d) != lake_day:
            # a new day of the lake: its pool's bound, concentrated by the water its
            # evaporation and seepage took
            lake_day = (y, d)
            if emptied:
                bound = {}
            lost, left, emptied, held = lake.get(lake_day, (0.0, 1.0, False, None))
            factor = 1.0 + lost / left if left > WET else math.inf
            for i in items:
                b, h = bound.get(i, 0.0), highest[i]
                # the water it held mixed with the day's inflow, at most the highest entered
                mixed = max(b, h) if held is None or b <= h else b * held + h * (1.0 - held)
                bound[i] = mixed * (factor if lost > 0 else 1.0)
        if (y, d) != day_now:
            day_now = (y, d)
            if not released:
                dry_day = {i: dry_day.get(i, 0.0) + dry_before.get(i, 0.0) for i in set(dry_day) | set(dry_before)}
            dry_before, dry_day, released = dry_day, {}, False
        w = q[W]
        if w <= (WET if own else 1e-3):
            if not own:
                for i in items:
                    dry_day[i] = dry_day.get(i, 0.0) + max(q[i] * w if i in BACTERIA else q[i], 0.0)
            continue
        if own:
            released = True
        if own == 0:
            # an inflow: the highest concentration entered to date
            for i in feed_water:
                c = q[i] / w
                if c > highest[i]:
                    highest[i] = c
            for i in feed_counts:
                c = q[i]
                if c > highest[i]:
                    highest[i] = c
            if pesticide_whole:
                c = (q[SOLPST] + q[SORPST]) / w
                if c > highest[SOLPST]:
                    highest[SOLPST] = c
            continue
        each = own_items
        if lake is None and not (dry_day or dry_before):
            # a release whose loads of a plain item (no metal, not both pesticide forms)
            # all keep below their bound needs only its other items read one by one
            if not (any(q[i] / w > 1.05 * highest[i] + 1e-9 and q[i] > floor for i in plain_water) or
                    any(q[i] > 1.05 * highest[i] + 1e-9 and q[i] > floor for i in plain_counts)):
                each = other_items
        for i, whole, counted, metal in each:
            amount = q[SOLPST] + q[SORPST] if whole else q[i]
            c = amount if counted else amount / w
            h = highest[i]
            if lake is not None:
                h = max(h, bound.get(i, 0.0))
            if metal:
                was = step_pool.get(i)
                step_pool[i] = c
                if e_today is None or i not in pool:
                    continue  # the pool's concentration unknown: no bound today
                # routed by the day its release follows the day's evaporation; a step's
                # follows what of it came before, at most the whole day's
                out = w if k >= 0 else max(e_today[1], WET)
                h = max(h, pool[i]) * (1.0 + since / out)
                if was is not None:
                    h = min(h, max(highest[i], was) * (1.0 + e_today[0] / out))
            if dry_day or dry_before:
                h += (dry_day.get(i, 0.0) + dry_before.get(i, 0.0)) / w
            else:
                h += 0.0  # (0 + 0) / w
            if c > 1.05 * h + 1e-9 and amount > floor:
                fail(i, y, d, None if k < 0 else k, c, h, i in metals,
                     "pesticide" if whole_pesticide and i == SOLPST else None,
                     lake is not None and h > highest[i])
    if metals:
        close_day()


def reach_unbound(d, number):
    """The loads of reach `number`'s outflow that its outlet ponds concentrate by terms no
    record prints (law3_concentrations' `unbound`): a detention pond keeps its sediment and
    the organic N and P and the oxygen demand it carries on its bed when seepage and
    evaporation take its water, and the next water flushes them; a detention or wet pond's
    evaporation takes none of the loads of the water it holds (nutrients, chlorophyll-a,
    oxygen demand, bacteria and metals alike), which leaves it at more than the highest
    concentration that entered, the ponds' evaporation printed nowhere (their balance by
    the day still holds them). The oxygen is held at saturation."""
    detention, wet = reach_pond_files(d, number)
    if not (detention or wet):
        return ()
    return (ORGN, ORGP, CBOD, NO3, NH3, NO2, MINP, CHLA) + BACTERIA + METALS


def inflow_rows(s, feeds, brought, stepped, daily):
    """The records law 3 reads store s's inflows by: its feeds' steps where it is routed
    in steps (their days otherwise), and the water transfers bring it by the day
    (`brought`: transferred_waters), which arrives spread evenly over the steps at its
    day's concentration."""
    return [stepped.rows(f, daily[f]) if s in stepped else daily[f] for f in feeds if f in daily] + list(brought)


def transferred_waters(d, stores, daily, sent):
    """{store: [day rows]}: the water the transfers of the command list bring into the
    inflow store of the destination that takes it (transfer_commands), each its source
    store's day as it stood before the transfer (`sent`, of the stores saved there; else
    its saved day, which holds what stays: nothing where all is sent), under the day it
    arrives: the next day where the destination's command comes before the transfer."""
    out = {}
    for t in transfer_commands(d, stores):
        x, src = t["into"], t["store"]
        if t["from_lake"] or not x or src not in daily:
            continue
        r = sent.get(src, daily[src])
        if t["next_day"]:
            r = [(b[0], b[1]) + a[2:] for a, b in zip(r, r[1:])]
        out.setdefault(x, []).append(r)
    return out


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
        if sources.get(g) == math.inf:
            continue  # the store's own processes make it without bound
        cin = cout = mag = 0.0
        hold, base = held.get(g, 0.0), 0
        weights, source = list(weights.items()), sources.get(g, 0.0)
        at = [0] * len(feed_days)
        over = 0
        first = None
        for n, (y, d, q) in enumerate(days, 1):
            for f, fd in enumerate(feed_days):
                while at[f] < len(fd) and (fd[at[f]][0], fd[at[f]][1]) <= (y, d):
                    fq = fd[at[f]][2]
                    x = sum([w * fq[i] for i, w in weights])
                    cin += x
                    mag += abs(x)
                    at[f] += 1
            cin += extra.get((y, d), {}).get(g, 0.0)
            x = sum([w * q[i] for i, w in weights])
            cout += x
            mag += abs(x)
            if g in restart and n <= after + 1:
                if n == after + 1:
                    cin = cout = mag = 0.0
                    hold, base = restart[g], n
                continue
            allowed = cin + hold + source * (n - base)
            if cout > allowed + 1e-4 * abs(allowed) + ROUND * mag + 1e-6:
                over += 1
                if first is None:
                    first = (y, d, cout, allowed)
        if first:
            y, d, a, b = first
            rep.fail(2, store_name(s, info), g,
                     f"{when(y, d)}: {a:.6g} has left by the day, {b:.6g} entered with what it held and its "
                     f"sources ({over} such days)")


def law2_day_by_day(rep, s, info, days, feed_days, option, chla):
    """A store that holds nothing from one day to the next (a landscape command's: its
    inflow run across a routing unit the same day) lets out each day at most what entered
    it that day: what its unit settles or keeps never comes back as more than entered."""
    for g, weights in groups(option, info[0], *chla):
        entered = {}
        for fd in feed_days:
            for y, d, q in fd:
                entered[(y, d)] = entered.get((y, d), 0.0) + sum(w * q[i] for i, w in weights.items())
        over, first = 0, None
        for y, d, q in days:
            out = sum(w * q[i] for i, w in weights.items())
            cin = entered.get((y, d), 0.0)
            if out > cin + 1e-4 * abs(cin) + ROUND * (abs(cin) + abs(out)) + 1e-6:
                over += 1
                if first is None:
                    first = (y, d, out, cin)
        if first:
            y, d, a, b = first
            rep.fail(2, store_name(s, info), f"{g} of the day",
                     f"{when(y, d)}: {a:.6g} left, {b:.6g} entered that day ({over} such days)")


def law2_reach_clean_cbod(rep, s, info, days, feed_days):
    """At in-stream option 2 a reach's oxygen demand only decays and settles where its bed
    gives none back (the caller's choice), and the floor that keeps a trace of it lifts it
    to no more than the water held: water that holds none gains none. So on a day no inflow
    brought any, a reach whose outflow of the day before carried water and no demand (it
    held none at that day's end) lets none out."""
    entered = {}
    for fd in feed_days:
        for y, d, q in fd:
            entered[(y, d)] = entered.get((y, d), 0.0) + q[CBOD]
    over, first, prev = 0, None, None
    for y, d, q in days:
        if prev is not None and prev[W] > WET and prev[CBOD] == 0.0 and entered.get((y, d), 0.0) == 0.0 \
                and q[CBOD] > 1e-12:
            over += 1
            if first is None:
                first = (y, d, q[CBOD], q[W])
        prev = q
    if first:
        y, d, x, w = first
        rep.fail(2, store_name(s, info), "CBOD of clean water",
                 f"{when(y, d)}: {x:.6g} kg left in {w:.6g} m3, none entered and it held none ({over} such days)")


def law2_landscape_shares(rep, s, info, days, feed_days):
    """A landscape store's unit lets its sediment and the oxygen demand on it pass in one
    share (what settles on the receiving HRUs keeps its demand there): each day the share of
    the day's inflow CBOD that leaves is the sediment's (within the saves' five digits)."""
    entered = {}
    for fd in feed_days:
        for y, d, q in fd:
            e = entered.setdefault((y, d), [0.0, 0.0])
            e[0] += q[SED]
            e[1] += q[CBOD]
    over, first = 0, None
    for y, d, q in days:
        sin, cin = entered.get((y, d), (0.0, 0.0))
        if not (sin > 0.0 and cin > 0.0) or len(feed_days) != 1:
            continue
        ps, pc = q[SED] / sin, q[CBOD] / cin
        if abs(ps - pc) > 5.0 * ROUND * (ps + pc) + 1e-6:
            over += 1
            if first is None:
                first = (y, d, ps, pc)
    if first:
        y, d, a, b = first
        rep.fail(2, store_name(s, info), "sediment against its CBOD",
                 f"{when(y, d)}: {100 * a:.5g} % of the day's sediment left, {100 * b:.5g} % of its CBOD "
                 f"({over} such days)")


# Each HRU's eight nutrient loads of the day below 1e-12 kg/ha are raised to it before they
# join the subbasin's totals: the subbasin's record then holds that floor over its area
# once in its organic N, three times in its organic P (organic, sorbed and active mineral
# P), twice in its nitrate and mineral P (the runoff's and the groundwater's)
DAY_FLOORS = {ORGN: 1, ORGP: 3, NO3: 2, MINP: 2}
LOAD_FLOOR = 1e-12  # kg/ha


def dry_step_floors(stores, day_records, step_days, ha):
    """{store: {quantity: amount over the run}} of what a store's daily record holds that
    none of its steps is given: a subbasin's steps take its day's loads in their shares of
    the day's water, so on a day whose steps print no water the day's floors (DAY_FLOORS,
    up to LOAD_FLOOR kg/ha over the subbasin's `ha`) may be in no step, or in every step
    in equal shares, as its record holds them (seed 10047 without its urban units,
    subbasin 1: on 88 dry days each 30-minute step a 48th of the day's floors). What a
    dry day's steps lack of its record counts, at most its floors; an add store's are
    those of its inflows."""
    out = {}
    for s, (kind, number, feeds, _) in stores.items():
        if kind == "subbasin" and s in step_days and s in day_records and number in ha:
            got = dict.fromkeys(DAY_FLOORS, 0.0)
            for (_, _, p), (_, _, q) in zip(day_records[s], step_days[s]):
                if q[W] == 0.0:
                    for i, k in DAY_FLOORS.items():
                        got[i] += min(max(p[i] - max(q[i], 0.0), 0.0), 1.01 * k * LOAD_FLOOR * ha[number])
            out[s] = got
        elif kind == "add":
            got = {}
            for f in feeds:
                for i, v in out.get(f, {}).items():
                    got[i] = got.get(i, 0.0) + v
            out[s] = got
    return out


def unit_hydrograph_tails(d, stores):
    """{store: {(year, day): (m3, t)}} (indexed by W and SED): the most of its daily records' water and
    sediment, to the end of each day printed, that a subbasin's unit hydrograph carries
    past that day's midnight into the next day's steps. The unit hydrograph spreads each
    step's surface runoff and sediment over at most two days of steps; what it moves past
    midnight counts in its own day's record and in the next day's steps, so what its
    steps lack at the end of a day comes from the surface runoff and sediment of that day
    and the day before in output.sub (within its three printed digits; none known where
    output.sub's lines are not days). An add store's tail is its inflows'."""
    cols = columns(os.path.join(d, "sub.dat"), -1)
    days = {}
    # output.sub's lines are days where the run prints daily (1, or 3 with its steps)
    if "SURQmm" in cols and "SYLDt/ha" in cols and cio_value(d, 59) in (1, 3):
        for sub, l, v in read_records(os.path.join(d, "output.sub"), cols, ("SURQmm", "SYLDt/ha"), "BIGSUB"):
            try:
                km2 = float(l.split()[4])
            except (ValueError, IndexError):
                continue
            days.setdefault(sub, []).append((max(v["SURQmm"], 0.0) * km2 * 1000.0,
                                             max(v["SYLDt/ha"], 0.0) * km2 * 100.0))
    printed = printed_days(d)
    out = {}
    for s, (kind, number, feeds, _) in stores.items():
        if kind == "subbasin" and len(days.get(number, ())) == len(printed):
            v = days[number]
            out[s] = {key: (1.005 * (v[n][0] + (v[n - 1][0] if n else 0.0)),
                            1.005 * (v[n][1] + (v[n - 1][1] if n else 0.0))) for n, key in enumerate(printed)}
        elif kind == "add":
            got = {}
            for f in feeds:
                for key, t in out.get(f, {}).items():
                    acc = got.setdefault(key, [0.0, 0.0])
                    acc[W] += t[W]
                    acc[SED] += t[SED]
            out[s] = {key: tuple(acc) for key, acc in got.items()}
    return out


def law5_steps(rep, s, info, daily, step_days, unhanded=None, tails=None):
    """A store's daily save and its steps hold the same over the run, but for what its
    daily record holds that no step is given (`unhanded`, by quantity: dry_step_floors).
    The water and sediment of a store a subbasin's unit hydrograph feeds (`tails`:
    unit_hydrograph_tails) are held to it on every day: to the end of each day the steps
    hold no more than the daily records, and lack at most what the unit hydrograph
    carries past that midnight (on days output.sub does not print, at most the day's and
    the day before's records; the tail left at the end of the run is in no step)."""
    if len(daily) != len(step_days):
        rep.fail(5, store_name(s, info), "days", f"{len(daily)} days in the daily save, {len(step_days)} in the steps")
        return
    for i in range(18):
        a = -(unhanded or {}).get(i, 0.0)
        b = mag = 0.0
        bound = 0.0 if tails and i in (W, SED) else None
        bad, first, before = 0, None, 0.0
        for (y, dd, p), (_, _, q) in zip(daily, step_days):
            a += p[i]
            b += q[i]
            mag += abs(p[i]) + abs(q[i])
            if bound is None:
                continue
            t = tails.get((y, dd))
            bound = t[i] if t is not None else max(p[i], 0.0) + before
            before = max(p[i], 0.0)
            x = a - b
            tol = 1e-4 * max(abs(a), abs(b)) + ROUND * mag + 1e-6
            if x < -tol or x > bound + tol:
                bad += 1
                first = first or (y, dd, a, b, bound)
        if first:
            y, dd, x, z, t = first
            rep.fail(5, store_name(s, info), ITEMS[i],
                     f"to the end of {when(y, dd)}: {x:.7g} in the daily records, {z:.7g} in its steps, apart by more "
                     f"than the unit hydrograph carries past that midnight ({t:.4g} at most; {bad} such days)")
            continue
        if bound is not None:
            continue
        if abs(a - b) > 1e-4 * max(abs(a), abs(b)) + ROUND * mag + 1e-6:
            a += (unhanded or {}).get(i, 0.0)
            rep.fail(5, store_name(s, info), ITEMS[i], f"over the run: {a:.7g} in the daily record, {b:.7g} in its steps")


# --- the reach's balance with its two sides ----------------------------------------------
# the reach's own outflow is read too: a transfer into its output store is that store's
# water less it
RCH_NAMES = ("FLOW_OUTcms", "EVAPcms", "TLOSScms", "SOLPST_INmg", "SOLPST_OUTmg", "SORPST_INmg", "SORPST_OUTmg",
             "REACTPSTmg", "VOLPSTmg", "SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg")
# the water column's pesticide books, a day's columns with their signs: what entered and the
# bed resuspended, less what left, reacted, volatilised, settled and diffused into the bed
COLUMN_PESTICIDE = (("SOLPST_INmg", 1.0), ("SORPST_INmg", 1.0), ("RESUSP_PSTmg", 1.0), ("SOLPST_OUTmg", -1.0),
                    ("SORPST_OUTmg", -1.0), ("REACTPSTmg", -1.0), ("VOLPSTmg", -1.0), ("SETTLPSTmg", -1.0),
                    ("DIFFUSEPSTmg", -1.0))
SED_NAMES = ("SED_INtons", "SED_OUTtons", "CH_BNKtons", "CH_BEDtons", "CH_DEPtons", "FP_DEPtons")


def reach_days(d):
    """{reach: [{output.rch and output.sed column: value}]} of the daily records, each day
    a compact Record."""
    cols = columns(os.path.join(d, "rch.dat"), 0)
    names = [k for k in RCH_NAMES if k in cols]
    rch = {}
    for r, l, v in read_records(os.path.join(d, "output.rch"), cols, names, "REACH"):
        rch.setdefault(r, []).append(array.array("d", [v[k] for k in names]))
    # output.sed has no dictionary: its values follow the five leading fields
    heads = ("SED_IN", "SED_OUT", "SAND_IN", "SAND_OUT", "SILT_IN", "SILT_OUT", "CLAY_IN", "CLAY_OUT", "SMAG_IN",
             "SMAG_OUT", "LAG_IN", "LAG_OUT", "GRA_IN", "GRA_OUT", "CH_BNK", "CH_BED", "CH_DEP", "FP_DEP")
    # a day's output.rch columns, and after them its output.sed columns
    own = {k: i for i, k in enumerate(names)}
    both = dict(own, **{h + "tons": len(names) + i for i, h in enumerate(heads)})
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
                rows = rch.setdefault(r, [])
                if k < len(rows):
                    rows[k].extend(vals)
    except OSError:
        pass
    return {r: [Record(both if len(v) > len(names) else own, v) for v in rows] for r, rows in rch.items()}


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


def irrigation_took_held(days, feed, irrigation, amt, conc):
    """irrigation_took for a load the reach's evaporation leaves in it (a metal): a day
    the reach, or the day before, let no water out its pool's concentration is in no
    record and may stand above all that entered, so the irrigation of such a day (by the
    irrigated HRU's record, that day or the next) may have taken all the reach held then:
    what entered to date less what left and what the irrigation took before."""
    took, held, prev = 0.0, 0.0, None
    for k, ((y, dd, q), (_, _, f)) in enumerate(zip(days, feed)):
        held += amt(f) - amt(q)
        c = conc[k]
        w = irrigation.get((y, dd), 0.0)
        if w > 0:
            if c is None or (k > 0 and conc[k - 1] is None):
                x = max(held, 0.0)
            else:
                x = min(w * max(c, prev if prev is not None else c), max(held, 0.0))
            took += x
            held -= x
        prev = c
    return took


def dry_day_pesticide(days, feed, rch, irrigation, withdrawn, held_at_start=0.0, conc=None):
    """The most the irrigation drawn from a reach (`irrigation`, by the irrigated HRU's
    record, that day or the next) and the town's withdrawal (`withdrawn`, by day) took of
    its pesticide on the days they took all the reach let out (`days` with no water): no
    record gives the water column's concentration then, and they take the water column's
    pesticide with its water, the irrigation the water the reach held from the days before
    first. They took at most all the column held after the day's reactions, from the
    reach's own columns to date (what it held when its records begin, `held_at_start`,
    what entered and the bed gave back, less what left, reacted, volatilised, settled and
    diffused into the bed, and what such days' draws took before). After a day it let
    water out (`conc`, by day, the highest concentration of its outflow, None where it let
    none out) the water it held came in at that day's concentration: of a pool of V m3 at c
    joined by the day's net inflow of water a (what entered less what evaporated and
    seeped) and of pesticide p, water w takes at most the larger of c w and c (w - a) + p,
    whatever V."""
    took, held = 0.0, held_at_start
    for k, ((y, dd, q), (_, _, f), v, u) in enumerate(zip(days, feed, rch, withdrawn)):
        net = (v.get("SOLPST_INmg", 0.0) + v.get("SORPST_INmg", 0.0) + v.get("RESUSP_PSTmg", 0.0)
               - v.get("SOLPST_OUTmg", 0.0) - v.get("SORPST_OUTmg", 0.0) - v.get("REACTPSTmg", 0.0)
               - v.get("VOLPSTmg", 0.0) - v.get("SETTLPSTmg", 0.0) - v.get("DIFFUSEPSTmg", 0.0))
        held += net
        nxt = days[k + 1][:2] if k + 1 < len(days) else None
        # the withdrawal of a day that leaves some water out is booked at its concentration
        w = irrigation.get((y, dd), 0.0) + irrigation.get(nxt, 0.0) + (u if q[W] <= 0 else 0.0)
        if q[W] > WET or not w > 0:
            continue
        taken = max(held, 0.0)
        c = conc[k - 1] if conc and k > 0 else None
        if c is not None:
            c *= 1.0 + 2.0 * ROUND
            a = f[W] - (v.get("EVAPcms", 0.0) + v.get("TLOSScms", 0.0)) * 86400.0
            taken = min(taken, max(c * w, c * max(w - a, 0.0) + net, 0.0))
        took += taken
        held -= taken
    return took


def warmup_holdings(own, feed, printed, warm_rch=None):
    """What a reach may hold when its records begin after warm-up years (`own`, `feed`: its
    and its inflow's days of the whole run; `printed`: the days printed): its water's loads
    at the last warm-up day's outflow concentrations, in twice that day's outflow, and of
    sediment besides what settled in it over the warm-up years (what entered less what
    left, and, from its records of those years, `warm_rch`, with what the bed and banks
    gave less what settled on the floodplain); {} without warm-up days. Under
    "warm-up" it gives the number of warm-up days and each load's balance over them (what
    entered less what left): a storm that reaches it late on the last warm-up day leaves
    it holding far more than that day's outflow carried, and what it holds of a balance's
    loads is at most that balance's sum, with what its bed released over those days."""
    first = next((k for k, (y, dd, _) in enumerate(own) if (y, dd) in printed), 0)
    if first == 0:
        return {}
    q = own[first - 1][2]
    out = {i: 2.0 * q[i] for i in LOADS} if q[W] > WET else {}
    out["warm-up"] = (first, {i: sum(f[i] for _, _, f in feed[:first]) - sum(x[i] for _, _, x in own[:first])
                              for i in LOADS})
    settled = sum(f[SED] for _, _, f in feed[:first]) - sum(x[SED] for _, _, x in own[:first])
    settled += sum(v.get("CH_BNKtons", 0.0) + v.get("CH_BEDtons", 0.0) - v.get("FP_DEPtons", 0.0)
                   for v in (warm_rch or [])[-first:])
    out[SED] = out.get(SED, 0.0) + max(settled, 0.0)
    return out


def warmup_column_pesticide(warm_rch):
    """The most a reach's water column holds of the routed pesticide when its records begin
    after warm-up years, from its records of those years (`warm_rch`, a run that prints
    them): the column starts the run empty, so what it holds then is its books' balance
    over those years (what entered and the bed resuspended, less what left, reacted,
    volatilised, settled and diffused into the bed; less what the draws on it took, which
    no column gives), with what the records' four digits hide: each value within half its
    last digit, summed as independent errors, three standard deviations of the sum."""
    held, spread = 0.0, 0.0
    for v in warm_rch:
        for name, sign in COLUMN_PESTICIDE:
            x = v.get(name, 0.0)
            held += sign * x
            spread += printed_half_unit(x) ** 2
    return max(held, 0.0) + 3.0 * math.sqrt(spread / 3.0)


def warmup_start(start, weights, released=0.0):
    """What a reach may hold of a balance's loads (`weights`) when its records begin
    (`start`, warmup_holdings): the larger of its loads in twice the last warm-up day's
    outflow and the balance of the warm-up days (what entered less what left, with what its
    bed released, `released` a day): the reactions move N and P between their forms, so
    the balance is the group's, not the sum of its forms'."""
    held = sum(w * start.get(i, 0.0) for i, w in weights.items())
    if "warm-up" in start:
        days, balance = start["warm-up"]
        held = max(held, sum(w * balance.get(i, 0.0) for i, w in weights.items()) + released * days)
    return held


def step_concentrations(rows, groups_, steps=None):
    """{(year, day): {group: (lowest, highest) concentration of the day's steps}} of a
    store's step rows, for `groups_` [(name, weights)]; `steps`, where given, a list that
    gets the number of steps of the days. Every step that lets water out counts, however
    little: the reach loses water in each step at that step's concentration, and a trickle's
    concentration is read from its water and loads to their five digits (a reach losing
    nearly all it routes lets out, step after step, little more than its bank's return,
    its concentration falling as that clean water dilutes it). A day with a step that lets
    none out among steps that do has its lowest 0: the water such a step loses is at a
    concentration no record gives."""
    out, dry = {}, set()
    groups_ = [(g, list(weights.items())) for g, weights in groups_]
    for y, dd, k, q, _ in rows:
        if steps is not None and k is not None and k + 1 > len(steps):
            steps[:] = [0] * (k + 1)
        if not q[W] > 0.0:
            dry.add((y, dd))
            continue
        day = out.setdefault((y, dd), {})
        a = amounts(q)
        for g, weights in groups_:
            c = sum([w * a[i] for i, w in weights]) / q[W]
            lo, hi = day.get(g, (c, c))
            day[g] = (min(lo, c), max(hi, c))
    for key in dry & out.keys():
        out[key] = {g: (0.0, hi) for g, (_, hi) in out[key].items()}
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
    records begin (`start`, warmup_holdings) may leave besides what entered; of the
    pesticide, what its water column held then by the warm-up years' books (`start`'s
    "pesticide", warmup_column_pesticide) where the run prints them. Routed in
    steps (`steps`: its step rows), its lost water takes its loads at the steps'
    concentrations. The metals it holds at the end are those of its water and of what
    evaporated from it since its last release."""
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
    # the water the reach holds at the end is a share of all the water that leaves its pool
    # in a step, of which the bed's seepage and the evaporation take theirs before the
    # outflow: twice the last day's outflow with the water it lost that day (seed 11023
    # route 2, losing through its bed as much as it lets out, holds 2.7 times its last
    # day's outflow)
    last_out = wout[-1] + (sum(lost_water[-1]) if lost_water else 0.0)
    # the water the reach mixes each day beyond its inflow: at least what its balance
    # leaves it at the start of the day, and at least what leaves the mix (its outflow,
    # with the bank's return, and its lost water) less the inflow; once for each of the
    # day's steps where it routes in steps: at option 0 a mix below 1e-6 mg/L holds none of
    # its load
    held_days, v = 0.0, 0.0
    for (_, _, f), x, (e, l), u in zip(feed, wout, lost_water, withdrawn):
        held_days += max(v, x + e + l + u - f[W])
        v = max(0.0, v + f[W] - x - e - l - u)
    balances = two_sided_groups(option, d, chla)
    per_day = []
    step_range = step_concentrations(steps, [(g, w) for g, w, _, _ in balances], per_day)
    held_days *= max(1, len(per_day))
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
                # a day the withdrawal took all the reach let out: at most its rate
                lost_hi += c_hi * (gone + (u if q[W] <= 0 else 0.0))
        if irrigation:
            conc = [amt(q) / q[W] if q[W] > WET else None for _, _, q in days] + [c_hi]
            if evaporates:
                lost_hi += irrigation_took(days, irrigation, conc)
            else:
                lost_hi += irrigation_took_held(days, feed, irrigation, amt, conc)
        c = c if wout[-1] > WET else c_hi
        held_hi = c * (held_w + 2.0 * last_out)
        if not evaporates:
            # the evaporation leaves its metals in the reach: counted as if its water stayed
            # with them, the water held at the end and what evaporated since the last
            # release (that day's whole evaporation, routed in steps) is water at most at
            # the higher of the highest entered and that release's concentration (its
            # day's highest step's)
            wet = [k for k, w in enumerate(wout) if w > WET]
            k = wet[-1] if wet else 0
            since = sum(e for e, _ in lost_water[k:])
            if wet:
                y, dd, q = days[k]
                c_last = step_range.get((y, dd), {}).get(g, (0.0, amt(q) / q[W]))[1]
                held_hi = max(c_hi, c_last, amt(q) / q[W]) * (held_w + 2.0 * last_out + since)
            else:
                held_hi = c_hi * (held_w + since)
        made = sources.get(g, 0.0) * n if not both else 0.0
        # at option 0 a mix of the reach's water and its inflow below 1e-6 mg/L holds none
        # of its load: the loss side allows that floor times the water entered and the
        # water held day by day (step by step)
        floor = MIX_FLOOR * (win + held_days) if option == 0 and set(weights) <= MIXED else 0.0
        if floor:
            # and an inflow of 0.01 m3 or less (a step's, at most the day's) brings none of
            # its loads into the mix: a subbasin's day floors ride on water that runs dry
            floor += sum(amt(q) for _, _, q in feed if q[W] <= 0.01 * max(1, len(per_day)))
        # what the reactions make is bound more closely: 0.2 % of what entered
        tol = (0.01 if both else 0.002) * cin + ROUND * mag + 1e-6
        left = cin - cout - lost   # what the reach should hold at the end, or what reacted
        if left < -made - warmup_start(start, weights, sources.get(g, 0.0) if not both else 0.0) - tol:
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
        if left > 0:
            # the water it holds at the end of a day has its last step's concentration,
            # which the irrigation takes first: at most the day's highest step's
            highest = step_concentrations(steps, [("pesticide", {SOLPST: 1.0, SORPST: 1.0})])
            conc = [max(highest.get((y, dd), {}).get("pesticide", (0.0, 0.0))[1], (q[SOLPST] + q[SORPST]) / q[W])
                    if q[W] > WET else None for y, dd, q in days]
            irrigated = irrigation_took(days, irrigation, conc + [0.0]) if irrigation else 0.0
            irrigated += dry_day_pesticide(days, feed, rch, irrigation, withdrawn,
                                           start.get(SOLPST, 0.0) + start.get(SORPST, 0.0), conc)
            took += min(left, irrigated)
            left -= min(left, irrigated)
        # the water column's balance closes within its records' rounding: 0.2 %
        tol = 0.002 * cin + 2e-4 * (cin + cout) + 1e-3
        # what the water column held when its records begin, after warm-up years, may
        # leave, react or settle besides what entered
        begun = start.get("pesticide", 0.0)
        # a transfer's diversion takes its share of the outflow unrecorded: creation alone
        if (left < 0 or not diverted) and abs(left) > (c * (held_w + 2.0 * last_out) if left > 0 else begun) + tol:
            held = f" (it may have held {begun:.6g} when its records begin)" if begun and left < 0 else ""
            rep.fail(2, store_name(s, info), "pesticide",
                     f"over the run {cin:.6g} entered, {sums['RESUSP_PSTmg']:.6g} resuspended, {cout:.6g} left, "
                     f"{sums['REACTPSTmg'] + sums['VOLPSTmg'] + sums['SETTLPSTmg'] + sums['DIFFUSEPSTmg']:.6g} reacted, "
                     f"volatilised, settled or diffused, {took:.6g} withdrawn{held}: {100 * left / cin:+.2f} % "
                     f"{'lost' if left > 0 else 'created'}")
    irrigated = 0.0
    if irrigation:
        irrigated = irrigation_took(days, irrigation, [q[SED] / q[W] if q[W] > WET else None for _, _, q in days]
                                    + [0.0])
    # the sediment's concentration the reach's water held at the end of each day it let
    # water out: its day's highest step's (None where it let none out)
    highest = step_concentrations(steps, [("sediment", {SED: 1.0})])
    sed_conc = [max(highest.get((y, dd), {}).get("sediment", (0.0, 0.0))[1], q[SED] / q[W]) if q[W] > WET else None
                for y, dd, q in days]
    law2_reach_sediment(rep, s, info, days, feed, rch, withdrawn, held_w, wout, diverted, irrigated,
                        start.get(SED, 0.0), len(per_day) > 1, irrigation, sed_conc)


def law2_reach_sediment(rep, s, info, days, feed, rch, withdrawn, held_w, wout, diverted=False, irrigated=0.0,
                        start=0.0, stepped=False, irrigation=None, conc=None):
    """The reach's sediment from its own columns: the flow takes its channel deposit back
    before it erodes bed and banks, and that re-entrainment is in no column (CH_DEPtons is
    the deposit's growth of the day, or what settled, never its fall). So what entered and
    the bed and banks gave, less what left, was withdrawn and settled on the floodplain,
    is what the channel's deposit and water hold: by every day at least 0, and over the
    run at most what settled in the channel, what the reach holds in suspension at the
    end, what entered or was eroded on days it let no water out or less than 1 m3 (which it keeps) and what
    the irrigation drawn from it took at most (`irrigated`, t); what it held when its
    records begin (`start`, t) may leave besides. Routed in steps (`stepped`), the reach
    takes its inflow's steps, which a subbasin's unit hydrograph may run ahead of its days
    (output.sed's SED_INtons): what entered is `feed`, its inflow's steps by day. On a day
    the draws on it (the irrigation, `irrigation` by the irrigated HRU's record, that day
    or the next, and the town's withdrawal) take all it lets out, its routed sediment goes
    with their water, in no record: at most what its water held (dry_day_sediment, after
    a day it let water out at `conc`, its concentration by day)."""
    if not rch or "CH_BNKtons" not in rch[0]:
        return
    if stepped:
        rch = [dict(v, SED_INtons=f[SED]) for v, (_, _, f) in zip(rch, feed)]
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
        if q[W] < WET:
            # a day it lets no water out, or a trickle below a cubic metre (a reach whose
            # water seeps away): what entered and what the flow eroded stay in it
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
    # what entered a day the draws took all it let out counts once: kept, or drawn
    drawn, overlap = dry_day_sediment(days, feed, rch, irrigation or {}, withdrawn, start, conc)
    dropped -= overlap
    if not diverted and net > dep + held + dropped + drawn + irrigated + 0.01 * (cin + gave) + 1e-3 * (cin + cout) \
            + 1e-4:
        went = f", at most {drawn:.6g} went with the water drawn on days the draws took all it let out" if drawn else ""
        rep.fail(2, store_name(s, info), "sediment",
                 f"over the run {cin:.6g} t entered, the bed and banks gave {gave:.6g}, {cout:.6g} left, "
                 f"{dep:.6g} settled in the channel, {dropped:.6g} entered or eroded on days without outflow{went}: "
                 f"{100 * (net - dep - held - dropped - drawn) / (cin + gave):.2f} % lost")


def dry_day_sediment(days, feed, rch, irrigation, withdrawn, held_at_start=0.0, conc=None):
    """The most the draws on a reach took of its sediment on the days they took all it let
    out (`days` with no water), and of what entered and was eroded on those days the
    part they took: (took, that part). On such a day the irrigation drawn from it
    (`irrigation`, by the irrigated HRU's record, that day or the next) and the town's
    withdrawal (`withdrawn`, by day) take the sediment its routing let out with that
    water, which no record shows. They took at most all its balance held to date (what
    it held when its records begin, `held_at_start`, what entered and the bed and banks
    gave, less what left, was drawn at the outflow's concentration and settled on the
    floodplain, and what such days' draws took before), less what it still held when
    they ended: at least what it let out after them, until the next such day, beyond
    what entered and was eroded. After a day it let water out at concentration c
    (`conc`, by day, None where it let none out, or where its draws cleared the last of
    its sediment) its water was a pool at c, which the day's net inflow of water a (what
    entered less what evaporated and seeped: seepage leaves the sediment in the pool)
    and of sediment p joined: water w takes at most the larger of c w and c (w - a) + p,
    whatever the pool."""
    n = len(days)
    ins, outs, wants = [], [], []
    c = 0.0
    for k, ((y, dd, q), (_, _, f), v, u) in enumerate(zip(days, feed, rch, withdrawn)):
        nxt = days[k + 1][:2] if k + 1 < n else None
        if q[W] > WET:
            c = q[SED] / q[W]
        ins.append(v.get("SED_INtons", 0.0) + v.get("CH_BNKtons", 0.0) + v.get("CH_BEDtons", 0.0))
        outs.append(q[SED] + v.get("FP_DEPtons", 0.0) + (c * u if q[W] > 0 else 0.0))
        w = irrigation.get((y, dd), 0.0) + irrigation.get(nxt, 0.0) + (0.0 if q[W] > 0 else u)
        wants.append(w if q[W] < WET and w > 0 else 0.0)
    took, overlap, held = 0.0, 0.0, held_at_start
    run_taken = run_in = 0.0
    for k, ((y, dd, q), (_, _, f), v) in enumerate(zip(days, feed, rch)):
        held += ins[k] - outs[k]
        w = wants[k]
        if w > 0:
            taken = max(held, 0.0)
            before = conc[k - 1] if conc and k > 0 else None
            drew = k > 0 and (withdrawn[k - 1] > 0 or irrigation.get(days[k - 1][:2], 0.0) > 0
                              or irrigation.get((y, dd), 0.0) > 0)
            if before is not None and not (days[k - 1][2][SED] <= 0 and drew):
                before *= 1.0 + 2.0 * ROUND
                a = f[W] - (v.get("EVAPcms", 0.0) + v.get("TLOSScms", 0.0)) * 86400.0
                taken = min(taken, max(before * w, before * max(w - a, 0.0) + ins[k], 0.0))
            held -= taken
            run_taken += taken
            run_in += ins[k]
        if run_taken and (k + 1 == n or not wants[k + 1] > 0):
            # the run of such days ends: what it let out after them beyond what entered
            # was still in it
            surplus, x = 0.0, 0.0
            for j in range(k + 1, n):
                if wants[j] > 0:
                    break
                x += outs[j] - ins[j]
                surplus = max(surplus, x)
            cut = min(run_taken, max(0.0, surplus - held))
            run_taken -= cut
            held += cut
            took += run_taken
            overlap += min(run_in, run_taken)
            run_taken = run_in = 0.0
    return took, overlap


# --- the lake's balance with its two sides -------------------------------------------------
RSV_FIELDS = ("VOLUMEm3", "FLOW_INcms", "FLOW_OUTcms", "PRECIPm3", "EVAPm3", "SEEPAGEm3", "SED_INtons", "SED_OUTtons",
              "SED_CONCppm", "ORGN_INkg", "ORGN_OUTkg", "RES_ORGNppm", "ORGP_INkg", "ORGP_OUTkg", "RES_ORGPppm",
              "NO3_INkg", "NO3_OUTkg", "RES_NO3ppm", "NO2_INkg", "NO2_OUTkg", "RES_NO2ppm", "NH3_INkg", "NH3_OUTkg",
              "RES_NH3ppm", "MINP_INkg", "MINP_OUTkg", "RES_MINPppm", "CHLA_INkg", "CHLA_OUTkg", "SECCHIDEPTHm",
              "PEST_INmg", "REACTPSTmg", "VOLPSTmg", "SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg", "REACBEDPSTmg",
              "BURYPSTmg", "PEST_OUTmg", "PSTCNCWmg/m3", "PSTCNCBmg/m3")
RSV_PLACES = {k: i for i, k in enumerate(RSV_FIELDS)}
CBOD_RATE, CBOD_THETA = 0.23, 1.047   # the lake's oxygen demand decays at 0.23 a day at 20 deg C


def reservoir_days(d):
    """{reservoir: [{output.rsv column: value}]} of the daily records (all 41 values), each
    day a compact Record."""
    out = {}
    try:
        with open(os.path.join(d, "output.rsv"), encoding="latin-1") as f:
            for l in f:
                t = l.split()
                if len(t) < 3 + len(RSV_FIELDS) or t[0] != "RES":
                    continue
                try:
                    values = array.array("d", (float(x) for x in t[3:3 + len(RSV_FIELDS)]))
                    out.setdefault(int(t[1]), []).append(Record(RSV_PLACES, values))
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
    """The reservoirs an HRU's irrigation may draw on: those its irrigation and
    auto-irrigation operations name as their source (code 2), read by position as the
    program reads the management files (irrigation_sources)."""
    return {no for srcs, _ in irrigation_sources(d).values() for code, no in srcs if code == 2}


def lake_uses(d, files, days, rsv):
    """The water a lake's consumptive use keeps on each day (its monthly rate less the part
    returned to the outflow, m3): none on a day it ends dry without outflow (no use runs),
    at most what its water balance leaves on a day it ends or begins empty."""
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
        if t and (v["VOLUMEm3"] <= 0 or rsv[t - 1]["VOLUMEm3"] <= 0):
            v0 = rsv[t - 1]
            moved = (v0["VOLUMEm3"] + v["PRECIPm3"] + v["FLOW_INcms"] * 86400 - v["EVAPm3"] - v["SEEPAGEm3"]
                     - v["FLOW_OUTcms"] * 86400)
            if v["VOLUMEm3"] <= 0:
                used = 0.0 if v["FLOW_OUTcms"] <= 0 and moved <= 0 else min(used, max(moved, 0.0))
            else:
                # a day it begins empty: its use takes water only once the day's water
                # is in, and irrigation, drawn before the day, none; what its balance
                # leaves is the use's
                used = min(used, max(moved - v["VOLUMEm3"], 0.0))
        out.append(used)
    return out


def lake_irrigation_shares(d, files, days, rsv, uses):
    """The share of its water irrigation took from a lake on each day, before the day's
    balance: what the lake's water balance in output.rsv leaves unaccounted beyond its
    consumptive use (`uses`), over the water it held the day before (none on the first
    day). A large lake's volume in four digits hides a day's draw below its rounding (20
    thousand m3 in 20 million), but not the draws of many days: summed from the first
    day, the balance keeps the rounding of two volumes only. So a day's draw is what the
    summed balance gains beyond the most it reached before (the draws are never negative):
    a day's rounding above the trend is taken once, and later days take no more until the
    draws pass it."""
    shares = [0.0] * len(rsv)
    summed, top = 0.0, 0.0
    for t in range(1, len(rsv)):
        v0, v = rsv[t - 1], rsv[t]
        moved = (v0["VOLUMEm3"] + v["PRECIPm3"] + v["FLOW_INcms"] * 86400 - v["EVAPm3"] - v["SEEPAGEm3"]
                 - v["FLOW_OUTcms"] * 86400)
        summed += moved - v["VOLUMEm3"] - uses[t]
        took, top = max(summed - top, 0.0), max(summed, top)
        if took > 0 and v0["VOLUMEm3"] > 0:
            shares[t] = min(took / v0["VOLUMEm3"], 1.0)
    return shares


def irrigation_first(rsv, t, used):
    """On a day an irrigated lake ends empty, what its records leave unaccounted may be its
    consumptive use's (lake_uses books it so first) or the irrigation's, which takes its
    share before the day (of what the lake held, at most all of it) while the use takes its
    own after the day's water is mixed: the other order, (irrigation's share, the use's
    water), where the day holds both, else None. Either order leaves the lake's pools
    empty at the end of the day, so the two differ on that day's release alone."""
    if t == 0 or used <= 0 or rsv[t]["VOLUMEm3"] > 0 or rsv[t - 1]["VOLUMEm3"] <= 0:
        return None
    v0, v = rsv[t - 1], rsv[t]
    moved = (v0["VOLUMEm3"] + v["PRECIPm3"] + v["FLOW_INcms"] * 86400 - v["EVAPm3"] - v["SEEPAGEm3"]
             - v["FLOW_OUTcms"] * 86400)
    took = min(max(moved, 0.0), v0["VOLUMEm3"])
    return min(took / v0["VOLUMEm3"], 1.0), max(moved - took, 0.0)


def printed_half_unit(x):
    """Half the last digit of a value output.rsv prints in four digits (0.dddd E+ee)."""
    if not x:
        return 0.0
    return 5e-5 * 10.0 ** (math.floor(math.log10(abs(x))) + 1)


def pool_rounding(r):
    """The most the pesticide a lake's water holds (its volume times its water's
    concentration) differs from what a record's four digits give."""
    vol, conc = r["VOLUMEm3"], r["PSTCNCWmg/m3"]
    hv, hc = printed_half_unit(vol), printed_half_unit(conc)
    return hv * abs(conc) + abs(vol) * hc + hv * hc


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
    after the day; on a day an irrigated lake ends empty either may have taken what its
    records leave unaccounted (irrigation_first), and its release lies between the two
    orders'. A lake that operated in the warm-up years (`warm`: the number of its days before its
    records begin) begins its records with a pool of between nothing and what entered less
    what left over those years, and its pesticide balance after its first record, with
    what its water holds then."""
    # the lake's days: (year, day, quantities with bacteria as counts, temperature)
    n = min(len(days), len(feed), len(rsv or []))
    if not n:
        return
    days, feed, rsv = days[-n:], feed[-n:], rsv[-n:]
    lakes = irrigation_lakes(d)
    irrigated = info[1] in lakes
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
        pool, unit, model, check, share, mag, over = 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0
        for n_, ((y, dd, q, t), (_, _, f), v, took, used) in enumerate(zip(days, feed, rsv, shares, uses)):
            seep = v["SEEPAGEm3"] if seeps else 0.0
            other = irrigation_first(rsv, n_, used) if irrigated else None
            if other:
                # the other order: irrigation's share of the pool before the day, the use's
                # water mixed in with the day's
                rel2 = pool_day(pool * (1.0 - other[0]), max(f[i], 0.0), survive(t), other[1], q[W], seep)[0]
                rel2u = pool_day(unit * (1.0 - other[0]), 0.0, survive(t), other[1], q[W], seep)[0]
            pool -= pool * took
            unit -= unit * took
            held_before_use = v["VOLUMEm3"] + used
            rel, pool = pool_day(pool, max(f[i], 0.0), survive(t), held_before_use, q[W], seep)
            rel1, unit = pool_day(unit, 0.0, survive(t), held_before_use, q[W], seep)
            if used > 0:
                pool -= pool * used / held_before_use
                unit -= unit * used / held_before_use
            if other:
                # the lower of the two orders' releases bounds the model's from below, the
                # higher from above
                over += abs(rel2 - rel)
                rel, rel1 = min(rel2, rel), max(rel2u, rel1)
            check += rel
            share += rel1
            model += q[i]
            mag += abs(q[i]) + abs(rel)
        most = check + start_pool.get(i, 0.0) * share
        most += over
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
                span = f" to {check + over:.6g}, irrigation or the use first on the days it ends empty" if over else ""
                rep.fail(2, store_name(s, info), g, f"over the run it releases {model:.6g}, its mixed pool "
                                                   f"{check:.6g}{span} ({100 * (model - check) / max(check, 1e-12):+.1f} %)")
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
        # on a day an irrigated lake ends empty its irrigation may have taken, before the
        # day, what the water it held then held (irrigation_first), the use the less
        first = 0.0
        for t in range(1 if warm else 0, len(rsv)) if irrigated else ():
            other = irrigation_first(rsv, t, uses[t])
            if other:
                first += max((other[0] - shares[t]) * rsv[t - 1]["VOLUMEm3"] * rsv[t - 1]["PSTCNCWmg/m3"]
                             - (uses[t] - other[1]) * rsv[t]["PSTCNCWmg/m3"], 0.0)
        tol = 0.01 * cin + 1e-3 * (cin + sums["PEST_OUTmg"]) + 1e-3
        # output.rsv prints four digits: a large pool's end (and, after warm-up years, its
        # start) is known to its volume's and concentration's rounding, and the draws read
        # from an irrigated lake's water balance to that of two of its volumes, each taking
        # the water's pesticide (what it read of them may be that rounding alone)
        held_round = pool_rounding(v) + (pool_rounding(rsv[0]) if warm else 0.0)
        drawn = 0.0
        if irrigated:
            drawn = 2.0 * max(printed_half_unit(r["VOLUMEm3"]) for r in rsv) * max(r["PSTCNCWmg/m3"] for r in rsv)
        if left > tol + first + held_round + drawn or left < -tol - held_round - min(drawn, irrigation):
            rep.fail(2, store_name(s, info), "pesticide",
                     f"over the run {cin:.6g} entered, {sums['PEST_OUTmg']:.6g} left, its water holds {gain:.6g} more: "
                     f"{100 * left / cin:+.2f} % {'lost' if left > 0 else 'created'}")


def feed_days(s, feeds, step_days, day_records):
    """{inflow store: its days} as store s takes them: a store written in steps takes its
    inflows' steps summed by day, a store written by the day its inflows' daily records."""
    stepped = s in step_days
    return {f: step_days[f] if stepped and f in step_days else day_records[f] for f in feeds}


def transfer_commands(d, stores):
    """The transfer commands of the command list, in order: {"source": reach or reservoir
    number, "from_lake", "dest": the destination number, "rule", "real", "months", "store":
    the source reach's output store, "into": the inflow store of the destination that
    takes the water, "next_day": whether it takes it the next day}. The destination number
    names one transfer record shared by the reach and the reservoir of that number: the
    first of their commands routed after the transfer takes it, the same day when it comes
    later in the list, else the first in the list on the next day."""
    try:
        with open(os.path.join(d, "fig.fig"), encoding="latin-1") as f:
            fig = f.read().split("\n")
    except OSError:
        return []
    num = lambda l, a, b: int(l[a:b]) if l[a:b].strip().lstrip("-").isdigit() else 0
    order, out = [], []
    for i, l in enumerate(fig):
        c = command(l)
        if not c:
            continue
        if c[0] in (2, 3) and c[1] in stores:
            order.append((i, c[2], stores[c[1]][2]))
        if c[0] != 4 or i + 1 >= len(fig):
            continue
        nxt = fig[i + 1]
        try:
            real = float(l[40:46])
        except ValueError:
            real = 0.0
        out.append({"at": i, "source": num(l, 22, 28), "from_lake": num(l, 16, 22) == 2, "dest": num(l, 34, 40),
                    "real": real, "rule": num(l, 46, 55), "months": (num(nxt, 10, 14), num(nxt, 14, 18)),
                    "store": num(nxt, 18, 22), "into": 0, "next_day": False})
    for t in out:
        takers = [(i, feeds) for i, number, feeds in order if number == t["dest"] and feeds]
        later = [x for x in takers if x[0] > t["at"]]
        if later or takers:
            t["into"], t["next_day"] = (later or takers)[0][1][0], not later
    return out


def transfers(d, stores):
    """The reaches and reservoirs a transfer command takes water from, and {store: [the
    source's output store]} of the inflow stores of the destinations that take it
    (transfer_commands), which hold the water transferred beside their own inflows' (the
    source's share of its outflow, at its concentration)."""
    sources, into = set(), {}
    for t in transfer_commands(d, stores):
        sources.add(t["source"])
        if t["into"] and t["store"] and not t["from_lake"]:
            into.setdefault(t["into"], []).append(t["store"])
    return sources, into


def in_window(months, month):
    """Whether a transfer acts in `month` (1..12) in its window of months: one across the
    year's end when the first is after the last, the whole year when they are equal."""
    first, last = months
    if first < last:
        return first <= month <= last
    return month <= last or month >= first


def transfer_intakes(d, stores, day_records, rch_records, before=None):
    """{store: {(year, day): [18 quantities]}}: the water and loads a reach's transfer adds
    into the inflow store of the destination that takes it (transfer_commands), where a
    route command writes that store: its record then holds that route's outflow and the
    transferred water. The transfer leaves the source's output store the share of its
    outflow that stays (its saved record), and sends the rest at that record's
    concentration. Where the source store's day before the transfer is known (`before`:
    {store: [(year, day, quantities)]}, saved just before the command) and no other
    transfer draws on it, what was sent is that day less what stays, whether the reach's
    days are printed or not (a warm-up year's are not). Otherwise a fraction f (rule 1)
    sends f / (1 - f) times what stays, a volume (rule 3) that volume while some water
    stays; and a reserve kept (rule 2) or the whole outflow sent the record less the
    route's own outflow of output.rch, on the days it prints."""
    printed = printed_days(d)
    commands = transfer_commands(d, stores)
    draws = {}
    for t in commands:
        draws[t["store"]] = draws.get(t["store"], 0) + 1
    out = {}
    for t in commands:
        x, src = t["into"], t["store"]
        if t["from_lake"] or not x or stores.get(x, ("",))[0] != "route" or src not in day_records \
                or x not in day_records:
            continue
        whole = (before or {}).get(src) if reach_ponds(d, stores[x][1]) else None
        reach = dict(zip(printed, rch_records.get(stores[x][1], [])))
        own = {(y, dd): q for y, dd, q in day_records[x]}
        days = [(y, dd) for y, dd, _ in day_records[x]]
        nxt = {a: b for a, b in zip(days, days[1:])}
        whole = {(y, dd): q for y, dd, q in (before or {}).get(src, [])} if draws[src] == 1 else {}
        got = out.setdefault(x, {})
        for y, dd, q in day_records[src]:
            if not in_window(t["months"], month_of(y, dd) + 1) or q[W] < 0:
                continue
            day = nxt.get((y, dd)) if t["next_day"] else (y, dd)
            if day not in own:
                continue
            if (y, dd) in whole:
                # the source's day before the transfer less what stayed in it
                gone = [max(a - b, 0.0) for a, b in zip(whole[(y, dd)], q)]
                if gone[W] > 0:
                    rec = got.setdefault(day, [0.0] * 18)
                    for i in range(18):
                        rec[i] += gone[i]
                continue
            sent = None
            if q[W] > WET and t["rule"] == 1 and 0.0 < t["real"] < 1.0:
                sent = q[W] * t["real"] / (1.0 - t["real"])
            elif q[W] > WET and t["rule"] == 3 and t["real"] > 0:
                sent = t["real"]
            elif day in reach and "FLOW_OUTcms" in reach[day]:
                # beyond the four printed digits of the route's outflow
                routed = reach[day]["FLOW_OUTcms"] * 86400.0
                sent = own[day][W] - routed if own[day][W] - routed > 5e-4 * routed + 1.0 else None
            if not sent or sent <= 0:
                continue
            sent = min(sent, own[day][W])
            share = sent / q[W] if q[W] > WET else 0.0
            rec = got.setdefault(day, [0.0] * 18)
            rec[W] += sent
            for i in range(18):
                if i != W:
                    rec[i] += q[i] * share
    return {x: v for x, v in out.items() if v}


def less_intake_steps(rows, intake, steps):
    """A store's step rows [(year, day, step, quantities, temperature)], a stream, less what
    a transfer added into it (transfer_intakes), which arrives evenly over the day's
    `steps` steps."""
    for y, dd, k, q, temp in rows:
        t = intake.get((y, dd)) if intake else None
        yield (y, dd, k, [max(a - b / steps, 0.0) for a, b in zip(q, t)] if t else q, temp)


def less_intake(days, intake):
    """A store's days [(year, day, quantities)] less what a transfer added into it
    (transfer_intakes): the route's own outflow."""
    if not intake:
        return days
    out = []
    for y, dd, q in days:
        t = intake.get((y, dd))
        out.append((y, dd, [max(a - b, 0.0) for a, b in zip(q, t)] if t else q))
    return out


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
    res, lwq = (input_lines(os.path.join(d, f)) if f else [] for f in files)
    # by position as the program reads them: the reservoir file's emergency and principal
    # volumes on lines 6 and 8, its initial volume and sediment on lines 9 and 10; the
    # initial volume cut to the principal volume and a tenth of the way to the emergency
    # one (10^4 m3, the spillways' volumes defaulted as the program defaults them)
    pvol, evol = line_value(res, 8), line_value(res, 6)
    if pvol <= 0:
        pvol = 0.9 * evol if pvol + evol > 0 else 60000.0
    if evol <= 0:
        evol = 1.11 * pvol
    vol = min(line_value(res, 9), pvol + 0.1 * (evol - pvol)) * 1e4
    # the lake file's initial organic P, mineral P, organic N, nitrate, ammonium and
    # nitrite on lines 11 to 16 (mg/L), its water's pesticide on line 18 (mg/m3)
    c = [line_value(lwq, n) for n in range(11, 17)]
    conc = {SED: line_value(res, 10) / 1e6, ORGN: c[2] / 1000, NO3: c[3] / 1000, NH3: c[4] / 1000,
            NO2: c[5] / 1000, ORGP: c[0] / 1000, MINP: c[1] / 1000, SOLPST: line_value(lwq, 18)}
    held = {"water": vol, "sediment": vol * conc[SED],
            "total N": vol * (conc[ORGN] + conc[NO3] + conc[NH3] + conc[NO2]),
            "total P": vol * (conc[ORGP] + conc[MINP]), "pesticide": vol * conc[SOLPST]}
    return conc, held


def lake_bed_pesticide(d, files):
    """A lake whose pesticide sorbs (a partition coefficient) or whose bed starts with
    pesticide: its bed, fed by the sorbed pesticide that settles, resuspends and diffuses
    back into the water at rates of its own, and the water's pesticide is not bound by
    what entered ({SOLPST, SORPST}, else none). Without sorption nothing settles and the
    bed holds what diffused into it from the water, whose pore water it returns."""
    # no lake water-quality file: no sorption, a bed without pesticide
    lines = input_lines(os.path.join(d, files[1])) if files[1] else []
    # by position as the program reads the file: the partition coefficient on line 21,
    # the bed's initial concentration on line 25
    if line_value(lines, 21) > 0 or line_value(lines, 25) > 0:
        return {SOLPST, SORPST}
    return set()


def bed_cbod(d, files, option):
    """{CBOD} where the reach's bed gives carbonaceous oxygen demand back to the water: at
    in-stream options 1 and 2 a negative settling rate (RK3 of its stream-quality file,
    which keeps a negative value as read) makes the demand grow at that rate; else {}."""
    if option not in (1, 2) or not files or len(files) < 2 or not files[1]:
        return set()
    return {CBOD} if item_value(os.path.join(d, files[1]), "RK3", 0.0) < 0.0 else set()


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


def reach_irrigators(d):
    """{reach: {HRU: the least conveyance efficiency its water may be taken at}} of the HRUs
    that may draw irrigation water from a reach (source code 1), read by position as the
    program reads the management files (irrigation_sources)."""
    out = {}
    for h, (srcs, eff) in irrigation_sources(d).items():
        for code, no in srcs:
            if code == 1:
                out.setdefault(no, {})[h] = eff
    return out


def reach_irrigation(d, irrigators):
    """{reach: {(year, day): m3}}: the most each reach may have given for irrigation, by the
    day of the irrigated HRU's record (IRRmm of output.hru over its area, divided by its
    efficiency, and on an HRU with a pothole, which takes the irrigation water in, the
    water that entered the pothole, POT_INmm of output.wtr), for `irrigators`
    (reach_irrigators)."""
    by_hru = {}
    for r, hs in irrigators.items():
        for h, eff in hs.items():
            by_hru.setdefault(h, []).append((r, eff))
    out = {r: {} for r in irrigators}
    if not by_hru:
        return out
    cols = columns(os.path.join(d, "hru.dat"), 1)
    pothole_inflow(d, by_hru, out)
    if "IRRmm" not in cols:
        return out
    at, width = cols["IRRmm"]
    first = cio_value(d, 9) + cio_value(d, 60)
    with open(os.path.join(d, "output.hru"), encoding="latin-1") as f:
        for h, yr, day, t, l in daily_object_lines(f, first):
            if h not in by_hru:
                continue
            try:
                a, mm = float(t[6]), float(l[at:at + width])
            except ValueError:
                continue
            if mm > 0:
                for r, eff in by_hru[h]:
                    out[r][(yr, day)] = out[r].get((yr, day), 0.0) + mm * a * 1000.0 / eff
    return out


def pothole_inflow(d, by_hru, out):
    """Adds to `out` ({reach: {(year, day): m3}}) the water that entered the potholes of the
    HRUs of `by_hru` ({HRU: [(reach, efficiency)]}) by their daily lines of output.wtr
    (POT_INmm over the HRU's area), divided by the efficiency: the irrigation a reach gives
    an HRU with a pothole fills the pothole, which IRRmm does not hold."""
    path = os.path.join(d, "output.wtr")
    if not os.path.isfile(path):
        return
    first = cio_value(d, 9) + cio_value(d, 60)
    at = None
    with open(path, encoding="latin-1") as f:
        for l in f:
            if "POT_INmm" in l:
                at = l.index("POT_INmm") + len("POT_INmm")
                break
        for h, yr, day, t, l in daily_object_lines(f, first) if at is not None else ():
            try:
                a, mm = float(t[6]), float(l[at - 10:at])
            except ValueError:
                continue
            if mm > 0 and h in by_hru:
                for r, eff in by_hru[h]:
                    out[r][(yr, day)] = out[r].get((yr, day), 0.0) + mm * a * 1000.0 / eff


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
