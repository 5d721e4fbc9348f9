"""Checks the laws a water-quality model keeps over every configuration the project derives.

The command of scripts/model_laws.py: its arguments, the run of one configuration
through the laws and the run of them all.
"""
import argparse
import concurrent.futures
import math
import os
import pickle
import re
import shutil
import subprocess

from .records import (all_steps, amounts, CBOD, cio_value, days_of, DOX, edit_lines, hru_lines, item_value,
    law7_whole, printed_days, ORGN, ORGP, printed_only, reach_pond_files, reach_ponds, read_save, read_stores, reservoir_starts,
    ROOT, save_commands, SED, set_value, StepSaves, steps_per_day, subbasin_areas, URBAN_UNIT_FIELDS, W, WET)
from .configs import add_generated, ALLOWANCES, compared, comparisons, CONFIGS, fixed_set, prepare
from .report import (law6_counts, print_generated, read_counts, Report, report_generated, split_expected,
    write_counts, write_expected_keys)
from .channels import (bed_cbod, bed_sources, dry_step_floors, feed_days, instream_reaches, irrigation_lakes, lake_rain,
    lake_start, lake_bed_pesticide, lake_concentrating, lake_warmup, law1_and_4, law2_balance, law2_day_by_day,
    law2_landscape_shares, law2_lake, law2_reach, law2_reach_clean_cbod,
    inflow_rows, law3_concentrations, law5_steps,
    less_intake, less_intake_steps, oxygen_bounds, reach_unbound, reach_days, reach_irrigation, reach_irrigators,
    reservoir_days, transfer_commands, transfer_intakes,
    transferred_waters, transfers, unit_hydrograph_tails, upstream_of, COLUMN_PESTICIDE, warmup_column_pesticide,
    warmup_holdings)
from .land import (hru_laws, law1_sub_sediment, law1_until_failure, law2_land, run_days, septic_loads, settling_places,
    soil_p_books, sub_sums)
from .ponds import (carried_free_by_day, compare_units, groundwater_p_per_mm, hru_bacteria_days, hru_nitrate_days, hru_pond_releases,
                    hru_pond_shares, hru_pond_sediment, irrigated_from_below, pond_seeps, sub_groundwater_days, pond_cbod_days_differ,
                    draining_hrus, units_land_and_draining, units_land_days, units_rain, units_step_books,
    pond_holdings, pond_inflow, pond_printed_holdings,
    pond_land_differs, route_land_differs, hru_lat_sed, route_start, units_irrigate, urban_unit_subbasins, wet_pond_holdings, law3_sediment_carbon)


def run_program(program, d):
    with open(os.path.join(d, "console.txt"), "w") as out:
        r = subprocess.run([program], cwd=d, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                           text=True, timeout=900)
    return r.returncode, (r.stderr.strip().split("\n") or [""])[-1]


def twin_step_stores(name):
    """The stores whose steps a comparison reads of a configuration's run: a twin without
    a reach's outlet ponds hands on the steps the reach lets into them
    (carried_free_by_day)."""
    return {p[2] for c in CONFIGS for p in comparisons(c) if p[0] == name and p[1] == "route"}


def run_config(name, program, years, work, keep=False):
    """Runs one configuration and checks laws 1-6 on it; returns its report, counts and the
    figures the comparisons with and without units need. Each run but the first is let go
    once its saves are read (unless `keep`): the laws read the first run's records, and of
    the others only their saves, the step saves read as a stream moved beside them."""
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
    # the stores a transfer takes a reach's water from, saved in the first run also just
    # before the transfer (each a file of the ten a run writes): the water sent is that
    # record's, at its concentration
    sent_from = sorted({x for v in transfers(os.path.join(base, "r0"), stores)[1].values() for x in v})
    sent_from = sent_from[:10 - (2 if steps else 1)]
    first = per - -(-len(sent_from) // (2 if steps else 1))
    sent = {}
    # a twin of the fixed set run for its comparisons alone (its watershed's own laws hold
    # the land and channels it shares with it): of its steps only those a comparison reads
    own_laws = c.get("own_laws", True)
    step_stores = set(order) if own_laws else twin_step_stores(name)
    for n, b in enumerate([0] + list(range(first, len(order), per))):
        d = os.path.join(base, f"r{n}")
        if n:
            prepare(name, years, d)
        part = order[b:b + (per if n else first)]
        with open(os.path.join(d, "fig.fig"), "w", encoding="latin-1") as f:
            f.write("\n".join(save_commands(fig, part, steps, () if n else sent_from)))
        rc, msg = run_program(program, d)
        if rc != 0:
            rep.fail(0, "run", "exit status", f"{rc}: {msg[:200]}")
            law1_until_failure(rep, d, cio_value(d, 9) + cio_value(d, 60))
            return rep.lines(), counts, {}
        for s in ([] if n else sent_from):
            sent[s] = read_save(os.path.join(d, "t%03d.sav" % s), False)
        for s in part:
            daily[s] = read_save(os.path.join(d, "d%03d.sav" % s), False)
            if steps and s in step_stores:
                stepped.add(s, os.path.join(d, "s%03d.sav" % s), all_steps(d))
        if n and not keep:
            stepped.move_streamed(part, os.path.join(base, "steps"))
            shutil.rmtree(d, ignore_errors=True)
    d0 = os.path.join(base, "r0")
    bsn = os.path.join(d0, "basins.bsn")
    option = int(item_value(bsn, "INSTREAM_QUALITY_OPTION", 1))
    wwq = os.path.join(d0, "basins.wwq")
    ai0 = item_value(wwq, "CHLA_ALGAE_RATIO", 50.0) or 50.0
    chla = (item_value(wwq, "ALGAE_N_FRAC", 0.08) * 1000.0 / ai0, item_value(wwq, "ALGAE_P_FRAC", 0.015) * 1000.0 / ai0)
    first_year = cio_value(d0, 9) + cio_value(d0, 60)  # the first year printed, after the warm-up years
    rain_on = lake_rain(d0)
    rch_records = reach_days(d0)
    # the reaches' sediment of the warm-up years (what the bed and banks gave then) and
    # their water column's pesticide books then are printed nowhere: where a reach's
    # sediment or pesticide balance needs them, a run that prints those years gives them
    # (once for the configuration)
    warm_rch = {}
    agree = {"sediment": ("SED_INtons", "SED_OUTtons"), "pesticide": tuple(c for c, _ in COLUMN_PESTICIDE)}

    def warmup_records(number, what="sediment"):
        if not warm_rch:
            d = os.path.join(base, "warm-up")
            prepare(name, years, d)
            edit_lines(d, "file.cio", lambda L: (set_value(L, 60, "0"), L)[1])
            with open(os.path.join(d, "fig.fig"), "w", encoding="latin-1") as f:
                f.write("\n".join(save_commands(fig, [], steps)))
            warm_rch["run"] = run_program(program, d)[0] == 0
            for r, v in (reach_days(d) if warm_rch["run"] else {}).items():
                own = rch_records.get(r, [])
                k = max(len(v) - len(own), 0)
                # only where its printed years are the first run's: the same sediment, or
                # the same pesticide books
                same = {g: all(abs(sum(x.get(c, 0.0) for x in v[k:]) - sum(x.get(c, 0.0) for x in own))
                               <= 1e-4 * sum(abs(x.get(c, 0.0)) for x in own) + 1e-6 for c in cols)
                        for g, cols in agree.items()}
                warm_rch[r] = (v[:k], same)
            if not keep:
                shutil.rmtree(d, ignore_errors=True)
        v, same = warm_rch.get(number) or (None, {})
        return v if same.get(what) else None
    rsv_records = reservoir_days(d0)
    day_records = {s: days_of(daily[s]) for s in stores}
    step_days = stepped.days
    transfer_sources, extra_feeds = transfers(d0, stores)
    brought = transferred_waters(d0, stores, daily, sent)
    # a route's output store that a transfer's destination takes the transferred water
    # into holds that water beside the route's outflow: the route's laws take it out
    intakes = transfer_intakes(d0, stores, day_records, rch_records, {x: days_of(v) for x, v in sent.items()})
    irrigators = reach_irrigators(d0)
    irrigation = reach_irrigation(d0, irrigators)
    floors = dry_step_floors(stores, day_records, step_days, subbasin_areas(d0, stores)) if steps and own_laws else {}
    tails = unit_hydrograph_tails(d0, stores) if steps and own_laws else {}
    for s, info in (stores.items() if own_laws else ()):
        kind, number, feeds, files = info
        mix = {}
        more = extra_feeds.get(s, [])
        if (kind == "add" or more) and all(f in daily for f in feeds + more):
            # a transfer's water enters by the day: its source's daily records bound it
            # in the steps too
            mix = oxygen_bounds(kind, daily[s], [daily[f] for f in feeds], brought.get(s, []))
            if s in stepped:
                mix.update(oxygen_bounds(kind, stepped.rows(s), [stepped.rows(f) for f in feeds],
                                         brought.get(s, []), extra_by_day=True))
        law1_and_4(rep, s, info, daily[s], mix)
        if s in stepped:
            law1_and_4(rep, s, info, stepped.rows(s), mix)
            law5_steps(rep, s, info, day_records[s], step_days[s], floors.get(s), tails.get(s))
        # a landscape command's store is its inflow run across a routing unit: at most what
        # that unit receives (law 2, sediment too); the unit's delivery ratios and the flows
        # its soil hands on set its concentrations, which law 3 leaves
        if feeds and all(f in daily for f in feeds):
            own = stepped.rows(s, daily[s])
            fr = inflow_rows(s, feeds, brought.get(s, []), stepped, daily)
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
            made = set()
            if kind == "reservoir":
                made = lake_bed_pesticide(d0, files)
            if kind == "route":
                sources = bed_sources(d0, files, option)
                # the wet pond at its outlet releases into its store what it held at the start
                held = route_start(d0, number)
                # a bed that gives oxygen demand back (a negative settling rate) makes it
                made = bed_cbod(d0, files, option)
                if made:
                    sources = dict(sources, CBOD=math.inf)
            if kind != "landscape":
                evaporated = None
                if kind == "route" and not reach_ponds(d0, number):
                    # the reach's evaporation by printed day, and its day's outflow
                    out_day = {(y, dd): q[W] for y, dd, _, q, _ in daily[s]}
                    evaporated = {yd: (v.get("EVAPcms", 0.0) * 86400.0, out_day.get(yd, 0.0))
                                  for yd, v in zip(printed_days(d0), rch_records.get(number, []))} or None
                # a detention pond at the reach's outlet keeps its sediment when its water
                # seeps and evaporates, and its next water takes that sediment with the
                # organic N and P and the oxygen demand it carries
                unbound = reach_unbound(d0, number) if kind == "route" else ()
                lake = (lake_concentrating(d0, rsv_records.get(number), number in irrigation_lakes(d0))
                        if kind == "reservoir" else None)
                law3_concentrations(rep, s, info, own, fr, initial, option, evaporated, unbound, made, lake)
            routed = less_intake(day_records[s], intakes.get(s))
            if kind in ("route", "reservoir", "landscape"):
                law2_balance(rep, s, info, routed, [fd[f] for f in feeds], held, sources, extra,
                             option, chla, begin)
            if kind == "landscape":
                law2_day_by_day(rep, s, info, day_records[s], [fd[f] for f in feeds], option, chla)
                law2_landscape_shares(rep, s, info, day_records[s], [fd[f] for f in feeds])
            if kind == "reservoir":
                law2_lake(rep, s, info, [(y, dd, amounts(q), t) for y, dd, _, q, t in printed_only(d0, daily[s])],
                          printed_only(d0, fd[feeds[0]]), rsv_records.get(number), d0, files,
                          (day_records[s], fd[feeds[0]]), warm)
            if kind == "route" and option == 2 and not made and not reach_ponds(d0, number):
                law2_reach_clean_cbod(rep, s, info, routed, [fd[f] for f in feeds] +
                                      [day_records[f] for f in extra_feeds.get(s, []) if f in day_records])
            if kind == "route":
                args = (s, info, printed_only(d0, routed), printed_only(d0, fd[feeds[0]]), rch_records.get(number),
                        option, chla, d0, sources, reach_ponds(d0, number), number in transfer_sources,
                        irrigation.get(number))
                printed = set(printed_days(d0))
                # the transfer's water arrives in the store's steps evenly over the day
                def own_steps():
                    return less_intake_steps(stepped.rows(s), intakes.get(s), steps_per_day(d0))
                start = warmup_holdings(routed, fd[feeds[0]], printed)
                if start and SED in start:
                    # the sediment the warm-up years left in it, with what its bed and banks
                    # gave then, and the pesticide its water column held then, where the
                    # balance without them fails
                    trial = Report(name)
                    law2_reach(trial, *args, start, own_steps())
                    lines = trial.lines()
                    if any("sediment" in l for l in lines):
                        start = warmup_holdings(routed, fd[feeds[0]], printed, warmup_records(number))
                    if any(": pesticide: over the run " in l and l.endswith("created") for l in lines):
                        warm = warmup_records(number, "pesticide")
                        if warm is not None:
                            start = dict(start, pesticide=warmup_column_pesticide(warm))
                law2_reach(rep, *args, start, own_steps())
    if own_laws:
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
        settling = settling_places(name, d0)
        hru_sub = hru_laws(rep, d0, first_year, counts, allow, settling)
        septic_loads(rep, d0)
        if allow.get("soil_p_books"):
            soil_p_books(rep, d0, run_days(d0))
        law1_sub_sediment(rep, d0, counts, settling, hru_sub)
        law7_whole(rep, d0, stores, daily, stepped, steps)
        if steps:
            allow = dict(allow, hru_sub_skip={sub: URBAN_UNIT_FIELDS for sub in urban_unit_subbasins(d0, stores)})
        law2_land(rep, d0, stores, day_records, allow)
        law3_sediment_carbon(rep, d0, stores, day_records, urban_unit_subbasins(d0, stores))
    pair = {}
    if compared(name):
        pair = {"days": day_records, "subs": sub_sums(d0), "stores": stores}
        units = [sub for _, kind, sub in comparisons(name) if kind == "subbasin"]
        # the land the urban units take from, on either side of their comparison
        unit_subs = set(units) | {p[2] for c in CONFIGS for p in comparisons(c) if p[0] == name and p[1] == "subbasin"}
        if units:
            # the units' step records read once for their intake and their still days, and
            # output.hru once for the land they take from and what drains to them
            intake, pair["units_still"] = units_step_books(d0, units)
            pair["units_land"], pair["drain"] = units_land_and_draining(d0, unit_subs, units, intake)
            pair["units_irrigate"] = {sub: units_irrigate(d0, sub) for sub in units}
            pair["units_irrigated"] = {sub: irrigated_from_below(d0, sub, irrigators, stores) for sub in units}
            pair["drain_order"] = {sub: draining_hrus(d0, sub) for sub in units}
            # a subbasin whose HRUs all drain to its units
            hrus_of = {}
            for sub, _, _ in hru_lines(d0).values():
                hrus_of[sub] = hrus_of.get(sub, 0) + 1
            pair["units_alone"] = {sub: len(pair["drain_order"][sub]) == hrus_of.get(sub, -1) for sub in units}
            areas = subbasin_areas(d0, stores)
            pair["units_rain"] = {sub: units_rain(d0, sub, areas.get(sub, 0.0)) for sub in units}
            flagged = {sub for sub, _, flag in hru_lines(d0).values() if flag > 0}
            pair["units_routed"] = {sub: sub in flagged for sub in units}
        elif unit_subs:
            pair["units_land"] = units_land_days(d0, unit_subs)
        for _, kind, sub in comparisons(name):
            if kind == "instream":
                pair["instream"] = instream_reaches(d0, stores, option, chla, transfer_sources, extra_feeds)
            if kind == "ponds":
                pair.setdefault("held", {})[sub] = pond_holdings(d0, sub)
                # water a transfer brings into the subbasin's store comes from a reach the
                # ponds above it change, with other loads than the twin's (seed 9422
                # subbasin 1: its bacteria)
                pair.setdefault("land_differs", {})[sub] = (pond_land_differs(d0, sub, irrigators, stores) or
                                                            ("a transfer into its store" if extra_feeds.get(sub) else ""))
                # urban units below the ponds in the subbasin's store (they act on the runs
                # in steps of the day)
                pair.setdefault("units_below", {})[sub] = (int(item_value(bsn, "TIME_STEP_OPTION", 0)) >= 2 and
                                                           sub in urban_unit_subbasins(d0, stores))
                if pair["land_differs"][sub] or pair["units_below"][sub]:
                    pair.setdefault("pond_books", {})[sub] = hru_pond_sediment(d0, sub)
                pair.setdefault("sub_gw", {})[sub] = sub_groundwater_days(d0, sub, subbasin_areas(d0, stores).get(sub, 0.0))
                pair.setdefault("seeping", {})[sub] = pond_seeps(d0, sub)
                # the P a mm of the subbasin's groundwater flow carries (its seepage lifts the flow)
                pair.setdefault("gw_p", {})[sub] = groundwater_p_per_mm(d0, sub, subbasin_areas(d0, stores).get(sub, 0.0))
                if pair["seeping"][sub] and cio_value(d0, 60) > 0:
                    pair.setdefault("printed_held", {})[sub] = pond_printed_holdings(d0, sub)
                pair.setdefault("sub_lat_sed", {})[sub] = (hru_lat_sed(d0, sub),
                                                           subbasin_areas(d0, stores).get(sub, 0.0))
                pair.setdefault("pond_shares", {})[sub] = hru_pond_shares(d0, sub)
                pair["sub_daily"] = int(item_value(bsn, "TIME_STEP_OPTION", 0)) >= 3
                pair.setdefault("cbod_days_differ", {})[sub] = pond_cbod_days_differ(
                    d0, sub, sub in urban_unit_subbasins(d0, stores), bool(extra_feeds.get(sub)))
            if kind == "route":
                # the twin is without every reach's outlet ponds: those on the water's way
                # to this reach held their water at the start too
                held = {}
                for x in upstream_of(stores, sub, extra_feeds) | {sub}:
                    if stores.get(x, ("",))[0] == "route":
                        for g, v in wet_pond_holdings(d0, stores[x][1]).items():
                            held[g] = held.get(g, 0.0) + v
                pair.setdefault("held", {})[sub] = held
                pair.setdefault("pond_inflow", {})[sub] = pond_inflow(d0, stores[sub][1])
                pair.setdefault("pond_held", {})[sub] = wet_pond_holdings(d0, stores[sub][1])
                pair.setdefault("transfer_drawn", {})[sub] = any(
                    not t["from_lake"] and t["source"] == stores[sub][1] for t in transfer_commands(d0, stores))
                pair.setdefault("route_land_differs", {})[sub] = route_land_differs(d0, sub, stores, extra_feeds)
                pair.setdefault("upstream_ponds", {})[sub] = any(
                    stores.get(x, ("",))[0] == "route" and reach_ponds(d0, stores[x][1])
                    for x in upstream_of(stores, sub, extra_feeds))
        ponded = [sub for _, kind, sub in comparisons(name) if kind == "ponds"]
        if ponded:
            # each HRU's pond and wetland by the HRU's own day (output.hru and output.wtr
            # read once)
            pair["hru_nitrate"] = hru_nitrate_days(d0, ponded)
            pair["pond_releases"] = hru_pond_releases(d0, ponded)
        # a route's store less the water (and its loads) a transfer adds into it for the
        # destination that takes it: what the reach (and its outlet ponds) let out, on
        # either side of a comparison
        pair["routed"] = {x: less_intake(day_records[x], v) for x, v in intakes.items()}
        # the twin without the HRUs' ponds and wetlands: its HRUs' days are what their soil
        # handed the ponds (law_hru_pond_nitrate)
        twinned = {p[2] for c in CONFIGS for p in comparisons(c) if p[0] == name and p[1] == "ponds"}
        if twinned:
            pair["hru_nitrate"] = hru_nitrate_days(d0, twinned)
        for x in twinned:
            pair.setdefault("sub_gw", {})[x] = sub_groundwater_days(d0, x, subbasin_areas(d0, stores).get(x, 0.0))
        if twinned:
            pair["hru_bacteria"] = hru_bacteria_days(d0, twinned, subbasin_areas(d0, stores))
        # the twin without a reach's outlet ponds: its store's steps are what the reach lets
        # into them, whose loads on sediment bound theirs (carried_on_sediment)
        for x in twin_step_stores(name):
            if x in stepped:
                pair.setdefault("carried_free", {})[x] = carried_free_by_day(stepped.rows(x))
    return rep.lines(), counts, pair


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
                # a seed of the fixed set as the default run checks it (its years, the
                # twins whose own laws it names), another as a campaign would
                fixed = {seed: (y, twins, red) for seed, y, twins, red, _ in fixed_set()}
                y, twins, red = fixed.get(int(n[5:]), (None, None, None))
                add_generated(int(n[5:]), a.years or y, a.work, twins, red)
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
    results, compared_lines = run_all(names, program, years, a.work, a.keep, a.jobs)
    failures = []
    for n in names:
        failures += results[n][0]
    for n in names:
        for i in range(len(comparisons(n))):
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


def run_and_clear(name, program, years, work, keep, pairs=None):
    """run_config, and the run's directory removed once its records are read (unless
    kept): a campaign of hundreds of watersheds holds a few directories at a time. With
    `pairs` (a directory) the figures a comparison takes are saved there and their file
    returned in their place (None where there are none): the process that gathers the
    reports holds only their lines and counts."""
    try:
        lines, counts, pair = run_config(name, program, years, work, keep)
    finally:
        if not keep:
            shutil.rmtree(os.path.join(work, name), ignore_errors=True)
    if pairs is None:
        return lines, counts, pair
    return lines, counts, save_pair(pair, os.path.join(pairs, name + ".pickle"))


def save_pair(pair, path):
    """The figures of a configuration's comparisons written to path; returns path, or None
    where it has none (a run that failed, a configuration no comparison takes)."""
    if not pair:
        return None
    with open(path, "wb") as f:
        pickle.dump(pair, f, pickle.HIGHEST_PROTOCOL)
    return path


def compare_saved(name, with_path, without_path, items):
    """The comparisons [(i, kind, store)] of a configuration with its twin, on their saved
    figures: {i: lines}. Run in a worker, so that the two runs' records are held only
    while they are compared."""
    with open(with_path, "rb") as f:
        with_ = pickle.load(f)
    with open(without_path, "rb") as f:
        without = pickle.load(f)
    return {i: compare_units(name, with_, without, kind, store) for i, kind, store in items}


def run_all(names, program, years, work, keep, jobs):
    """Runs the configurations `names` through the laws, jobs at a time, and makes each
    comparison once both its runs are in, in a worker as well; returns ({name: (lines,
    counts, None)}, {(name, i): lines}). A run's figures for its comparisons wait in a file
    until every comparison that takes them is made, and no more runs are started than
    there are workers (the comparisons first): a campaign holds the records of a few
    configurations at a time, on disk and in memory, however many it runs."""
    pairs_dir = os.path.join(work, "pairs")
    os.makedirs(pairs_dir, exist_ok=True)
    results, compared_lines = {}, {}
    pairs = {n: comparisons(n) for n in names}
    involves = {}
    for n in names:
        for i, (partner, _, _) in enumerate(pairs[n]):
            involves.setdefault(n, []).append((n, i))
            involves.setdefault(partner, []).append((n, i))
    waiting = list(reversed(names))  # the runs not started, the next last
    comparing = []                   # the comparisons whose runs are in, not started
    running = {}
    started = set()

    def let_go(x):
        # the figures of x once every comparison that takes them is made
        if all(k in compared_lines for k in involves.get(x, ())) and results[x][2]:
            os.remove(results[x][2])
            results[x] = results[x][:2] + (None,)

    def settle(done):
        for n, i in involves.get(done, ()):
            partner = pairs[n][i][0]
            if (n, partner) in started or n not in results or partner not in results:
                continue
            started.add((n, partner))
            items = [(j, kind, store) for j, (p, kind, store) in enumerate(pairs[n]) if p == partner]
            if results[n][2] and results[partner][2]:
                comparing.append((n, partner, items))
            else:
                compared_lines.update({(n, j): [] for j, _, _ in items})
        for x in (done,) + tuple(p for n, i in involves.get(done, ()) for p in (n, pairs[n][i][0])):
            if x in results:
                let_go(x)

    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        while waiting or comparing or running:
            while len(running) < jobs and (comparing or waiting):
                if comparing:
                    n, partner, items = comparing.pop(0)
                    fu = pool.submit(compare_saved, n, results[n][2], results[partner][2], items)
                    running[fu] = (n, partner)
                else:
                    n = waiting.pop()
                    running[pool.submit(run_and_clear, n, program, years, work, keep, pairs_dir)] = n
            done, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for fu in done:
                what = running.pop(fu)
                if isinstance(what, tuple):
                    n, partner = what
                    compared_lines.update({(n, j): v for j, v in fu.result().items()})
                    let_go(n)
                    let_go(partner)
                else:
                    results[what] = fu.result()
                    settle(what)
    shutil.rmtree(pairs_dir, ignore_errors=True)
    return results, compared_lines


def configure_generated(a):
    """The generated configurations of the run: --generated N from --seed on (years drawn,
    or --years), else the fixed set of scripts/model_laws_seeds.txt (each seed for its
    own years); returns the names
    and {watershed name: note} of the seeds expected to fail."""
    names, expected = [], {}
    if a.generated:
        # a campaign checks every twin's own laws, the fixed set those its lines name
        seeds = [(s, a.years, None, None, "") for s in range(a.seed, a.seed + a.generated)]
    else:
        seeds = fixed_set()  # each with its own years, which its note is about
    for seed, y, twins, reduction, note in seeds:
        names += add_generated(seed, y, a.work, twins, reduction)
        if note:
            expected[f"seed-{seed}"] = note
    return names, expected
