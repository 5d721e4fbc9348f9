#!/usr/bin/env python3
"""Checks the laws a water-quality model keeps over every configuration the project derives.

    python3 scripts/model_laws.py [--program P] [--years N] [--jobs J] [--work DIR]
                                  [--only NAME,...] [--counts] [--list] [--keep]
                                  [--generated N [--seed S]] [--shrink SEED [--line TEXT]]

Each configuration (the table CONFIGS of scripts/laws/configs.py: the sample and the
variants the test script, the sub-daily store tests and the fixtures of tests/data
derive) runs in a fresh directory under --work (default build/model-laws) on generated
weather, printing daily, with a daily save (and, where channels route in steps, a step
save) of every store its command list writes; there are ten save files, so a configuration runs as
often as its stores need, each run the same watershed. The laws read the first run's
records and of the others their saves alone: each run after the first is let go as soon as
its saves are read (the step saves read as streams moved beside it), the first once the
configuration's laws are read (--keep keeps them all), so that a worker holds on disk the
first run and the one it makes, however many runs its stores need. The records are then read for:

  1. no load without its water: no store-day or store-step carries sediment, N, P,
     CBOD, pesticide, bacteria or a metal in no water, no HRU-day groundwater nitrate or
     soluble P in no groundwater flow, no lateral-flow nitrate in no lateral flow (more
     than 0.0005 mm holds at the concentration its lag store last showed), no
     flow of water below 0 (runoff, lateral, groundwater flow, water yield); no HRU-day or output.sub day organic N and P and
     sediment P above a tenth of the sediment's mass they leave on (counted for law 6 in
     the project's configurations; in a generated watershed failed away from its ponds,
     wetlands and potholes, which settle the sediment faster than its N and P, and from
     its urban HRUs of regression loads, whose organic N and P are storm loads of their
     own equations); no HRU-day or output.sub day yields more than 1,000 t/ha of
     sediment (0.1 t from every square metre in a day, which no field or basin has lost),
     nor does an HRU-day whose lateral and groundwater flow carry no sediment (LAT_SED 0)
     yield more than its surface runoff carries at 600 kg/m3 or, by the day (time-step
     options 0 and 1), the most the daily soil loss equation lets out with the runoff lag's
     water, its cover and support practice factors and its peak's share at their most,
     whichever the more (at the least its records' three decimals allow: a printed
     0.004 t/ha on no printed runoff fails);
     a run that fails has the flows of the HRU records it wrote before it ended held to
     this law;
  2. balances: in every reach (with its outlet ponds), reservoir and landscape-routing
     store (sediment too for the last two), and in the urban
     units, the reach-outlet ponds and the HRUs' ponds and wetlands against the same
     watershed without them, what has left by each day is at most what has entered plus
     what the store held at the start: water, total N and P (with the algae's N and P and
     the reach bed's release), CBOD, pesticide, bacteria counts, metals; a landscape
     store, which holds nothing overnight, lets out each day at most what entered that
     day, its sediment and the CBOD on it in one share of the day's, and the HRUs' ponds and wetlands, which hold no CBOD, pass on each day no more
     of it than the twin without them; at in-stream option 2 a reach whose bed gives no
     oxygen demand back and that held none (its outflow of the day before carried water
     and no demand) lets none out on a day none entered; where a configuration's soil is
     given phosphorus by its fertiliser, manure and septic effluent alone, its mineral and
     organic P (output.std) gain over the run no more than they and the effluent at the
     most (its flow and P of the septic database, every day) brought. With both sides,
     over the run: a reach lets out what entered and held when its records begin (after
     warm-up years) less what its lost water took (evaporation, transmission losses, the
     town's withdrawal, at the outflow's concentration of the day, routed in steps between
     its steps' lowest and highest; on a day it lets no water out, at most the highest
     concentration that entered; the irrigation drawn from it at most; an inflow below
     the mixing floor of 1e-6 mg/L) and what it holds at the end, within 1 % (at in-stream
     option 0 each N and P form, CBOD and chlorophyll-a; at every option the metals and
     the bacteria that do not die off; at options 1 and 2 total N and P on the side of
     creation, within 0.2 %), its pesticide and sediment as its own columns give them (its
     channel deposit taken back unrecorded; on a day its draws take all it lets out,
     their water takes the sediment it routed, unrecorded, at most what it held); a
     lake releases the oxygen demand, bacteria and metals its mixed pools give (the water
     its HRUs' irrigation draws, seen in its water balance summed from the first day (a
     day's draw may lie below its volume's four digits), taking its share first, its
     consumptive use its share after the day; on a day it ends empty either order), holds at
     the end with what left no more sediment, N and P than entered and it held (from its
     initial volume as its spillways cut it), and its pesticide closes (a lake operating in warm-up years, whose rain, volume and seepage
     of those years no record prints: its water balance by the day and its pesticide's
     begin after its first record, with the water it then holds; its pools begin its
     records holding between nothing and what entered less what left before); every subbasin record (output.sub) is its HRUs' area-weighted day,
     every subbasin store its record's day, every add store the sum of its inflows' (of
     0.1 m3 of water or less, with or without their bacteria); at
     in-stream option 1 or 2 no reach whose water meets no lake, outlet pond or transfer
     lets out more total N or P over the run than the same watershed at option 0 and
     what the beds on its way release;
  3. water keeps its loads: a store fed by others releases no constituent above 1.05 x
     the highest concentration that has entered it (with the loads of inflows of 1e-3 m3
     of water or less, a dry subbasin's floors of its loads, of the day and of the days
     since the store last released water, over the release's water; a transfer's water
     by the day it arrives, at its source's day as it stood before the transfer, saved
     there; the in-stream reaction products and
     oxygen excepted, by name; a reach's metals, which its evaporation concentrates, at
     most the higher of that and its pool's concentration at its last release before the
     day times 1 + the water evaporated since over the day's outflow; below a reach's
     outlet ponds, whose evaporation, printed nowhere, takes water and leaves every load
     in their pool (and a detention pond's bed keeps its sediment when its water seeps and
     evaporates, and its next water flushes it), no load but the oxygen is bound; a lake's pesticide as both forms together, which it splits by
     its own sediment, unbound where it sorbs or its bed starts with pesticide, and its
     release at most its pool's bound, concentrated by its evaporation and seepage and, where
     no irrigation draws on it, diluted by its inflow); a unit or reach pond that keeps part of the water removes
     of each dissolved load no more than the share of the water it keeps, and of each load
     carried with the sediment the share of the sediment it keeps (the configuration run
     with and without them; the urban units' shares are of what the HRUs draining to
     them yield, a load on sediment bound on the side of removal alone, and at the step
     option their own books hold them: by no day has more of a load or the sediment left
     the subbasin, output.sub, than its HRUs yielded and, after warm-up years, they held
     when the records begin (what their first month lets out beyond it); on a day they
     take in solids and let none out (bmp-sedfil.out, bmp-ri.out), while the subbasin's
     other HRUs yield nothing and every HRU yields what it does in the twin, they remove
     of the subbasin's oxygen demand at least the share of its organic N (where all its
     HRUs drain to them, within the records' rounding alone, printed loads or not); the
     water they keep is of their runoff and the rain on them; the twin does not hold them
     where the subbasin's HRUs draw irrigation on the water its outflow reaches or on
     their pumping, or its HRUs are routed across its landscape; the reach-outlet ponds, mixed pools
     with seepage and evaporation whose loads on sediment join the sediment they hold and
     settle with it step by step, let out their loads on sediment, by the day, at no
     richer a ratio to it than the richest step of a kilogram of sediment or more that
     entered them, but for what came beyond that ratio on water with little or no
     sediment (by each day, no more let out beyond it than came beyond it), and are held
     by law 2 against the twin and by their own books: by no day have they let out more
     sediment or of any load than the reach let into them, its output.rch outflow (the
     twin's store before the records print), and they held at the start, their store's
     days and the twin's less the water a transfer adds into it (neither where a
     transfer draws on their store: it takes their release's share at its concentration,
     output.rch the river's at the reach's; below other outlet ponds the sediment, which
     the reaches between deposit or take up by the flow those reshaped, is held by their
     books alone, and where HRUs above them draw on a reach or lake below them their
     books alone hold them; their water, which gains the rain on them, is not held to
     the twin's); the HRUs' ponds and
     wetlands, which settle N and P, take the lateral flow's nitrate in the share of its
     water (where the twin's is a hundredth of a kg/ha or more over the run) and, where
     their seepage leaves the
     aquifer's flow as it was, none of the groundwater's (where it lifts it, the total N
     is compared without the groundwater's nitrate, which the flow flushes sooner, and the
     total P allowed by each day the P of the flow the seepage has added so far, at its
     aquifer's concentration, the loads the groundwater does not carry
     compared over the whole run); where the land above them is
     not the twin's (its HRUs watered from a reach, a lake, an aquifer or urban basins
     the ponds' water reaches, run-on, a pothole) they are held by their own books in the
     same run instead: by no day have they let out more sediment than output.wtr shows
     them taking in and they held at the start); no subbasin-day carries more oxygen
     demand than the organic carbon on its sediment gives, 2.7 kg a kg of the richest
     surface soil carbon of its HRUs enriched 3.5 times (the most enrichment), as the HRUs'
     wetlands, ponds and potholes pass the demand on in the share of the sediment they
     let go and hold none (not at a carbon option above 0, nor where urban units hold
     demand, a sediment cap leaves it, or a transfer changes the store); each HRU's pond and wetland, by the
     HRU's own day where its soil gives what the twin's gives (its generated runoff,
     lateral flow and leached nitrate the same every day), hand on the nitrate its soil
     gave them less their shares (the pond none of the lateral flow's at the step option)
     and, with the runoff, what they release, their concentration in output.wtr times
     their water let out (on the days the records resolve it); an
     HRU's runoff carries at least the nitrate the day's rain gives it: the rain's nitrate
     joins the surface layer just before the layer gives the runoff its own, at the
     layer's concentration times the nitrate percolation coefficient, of which the runoff
     lag lets through the share of the water it lets through and a filter strip what it
     does not trap (a runoff of no rain may carry none: a crop's uptake empties the
     surface layer of nitrate, and its soluble P may lie below the records' last
     decimal; an HRU with urban loads, a pond, a wetland, a pothole, a septic system or
     scheduled practices is not held, their water bringing or taking loads of its own),
     its days of 1 mm of lateral flow on which its soil leaches nitrate carry
     nitrate where it lies less than 49.83 m from the stream (farther, all of it is
     removed on the way; on other days its plants may have taken up the nitrate of every
     layer the water leaves);
  4. oxygen within saturation: no store-day or step above 1.01 x saturation at the
     temperature it carries (an add store: its inflows' saturations mixed, a transfer's
     water in its steps at its source's day);
  5. records agree: every HRU-year's soil balance (scripts/hru_balance.py; a miss within
     what the HRU's canopy may hold, CANMX, is its canopy's store, and within half a unit
     of the last digit of each day's flows printed with three significant digits, the
     tile flow's E10.3, and of the snow pack's E10.3 at the year's start and end, what
     the record cannot tell), a store's day
     and its steps over the run (but for the floors of 1e-12 kg/ha a subbasin's daily
     record holds of its nutrient loads on a day whose steps hold no water, which no
     step is given; and where a subbasin's unit hydrograph feeds it, its water and
     sediment day by day: the steps never ahead of the day, short by at most what the
     day's and the day before's surface runoff and sediment carry past midnight, which
     a reach routing those steps receives after the run), output.std's yearly watershed lines and the area-weighted
     HRU records (within their daily three decimals);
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
30, unless --years); --only seed-S runs one (a seed of the fixed set as the default run
does). A twin of the fixed set is run for its comparisons alone, its own laws 1-6 left to
its watershed, which holds the same land and channels, unless the seed's line names it
(a fault a twin shows in its own records); --generated checks every twin's laws, as a
campaign on new seeds must. A failing generated watershed is named
with the command that writes its directory again. A run's step saves are read as
streams, each again where a law needs it, so that a campaign of 30-year watersheds in
steps holds a few hundred megabytes a process. A comparison is made in a worker too, from
the figures its two runs saved under --work (removed once every comparison that takes
them is made); the command itself holds only the report's lines and counts, however many
configurations it runs.

--shrink SEED reduces a failing generated watershed to the least one found that fails the
same law line (scripts/shrink_watershed.py) and prints the generator's command that writes
it.

Each failure names the configuration, store or HRU, day (and step), constituent and both
figures. Exit status 1 on any failure, 2 on a usage error.
--counts prints every configuration's counts in the table's form, --write-counts writes
those of the configurations run into the table (for a change that lowers them, or raises
them for a reason its note gives); --only NAME runs the named configurations alone (with
the one each is compared with under law 3).

The laws live in the package scripts/laws, a module per concern (its __init__.py names
them: the records, the configurations, the report, the channels, the land, the ponds and
units, the run); this command holds every name of the package.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import laws  # noqa: E402

# every name of the package's modules, public and private, as a name of this module
globals().update({k: v for k, v in vars(laws).items() if not (k.startswith("__") and k.endswith("__"))})

if __name__ == "__main__":
    sys.exit(main())
