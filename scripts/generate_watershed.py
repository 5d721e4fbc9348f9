#!/usr/bin/env python3
"""Writes a whole run directory of a watershed drawn from a seed.

    python3 scripts/generate_watershed.py SEED DIR [--years N] [--without WHAT,...]
                                          [--instream 0|1|2] [--water-class] [--run PROGRAM]
                                          [--describe]

The same seed writes the same bytes. The watershed is drawn from what the inputs admit,
each value within the ranges of docs/inputs.md and plausible for a real basin: 1-8
subbasins in a tree of reaches, 1-12 HRUs each on their own soils, land covers and
management (every operation kind of the schedules among the watersheds), slopes from
0.5 % to 35 %, each time-step option, the in-stream options 0, 1 and 2, the soil carbon
options, lakes with each release method (drawn down and filled), HRU ponds, wetlands and
potholes (on one HRU together too), urban HRUs with urban structural units in their
subbasins, ponds at the reach outlets, septic systems working and failing, landscape
routing (the HRUs' flags and routing-unit commands), transfers between reaches, recorded
point sources (constant, yearly, monthly, daily and per step, with metals), measured and
generated weather, 1 to 30 years. The run prints daily.

--without names features to leave out of the same watershed (its twin): hru-ponds (the
subbasins' ponds and wetlands), potholes, urban-units, reach-ponds. --instream sets the
in-stream option (the option-0 twin of an option-1 or 2 watershed). The plant database
always holds a water land cover (plant class 0), which no HRU grows; --water-class gives
it to some watersheds' HRUs.
--run runs the program in DIR and says whether a refusal is the generator's fault or a
valid input refused. `generate(seed, dest, years=None, ...)` does the same from Python and
returns the description of what was drawn.

Smaller forms (for reducing a failing watershed, scripts/shrink_watershed.py): --without
also takes the features of REDUCTIONS (lake, transfer, point-sources, landscape, septic,
tile-drains, practices, water-use, elevation-bands, measured-weather, irrigation);
--drop-subbasins and --drop-hrus leave out subbasins and HRUs by their numbers in the
whole watershed; --plain sets options of PLAIN at their plainest (daily: time-step option
0; land-steps: option 3 to 2; carbon, channel-routing, pet, cn-method, warm-up, crack,
degrade, routed-pesticide: 0). The rest stays as drawn.

What is drawn, file by file in the order the files are written, and whence each range
comes: (d X) the reader's default is X and the range lies about it; (0 d) a share of 0,
which the reader takes as its default; (t) a typical basin value where the reader has no
default; (f) a share of the switch. Ranges are uniform unless "log" (uniform in the
logarithm); a value not named here is written at the reader's default or a typical value
alike in every watershed.

  file.cio: 1-30 years (1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25 or 30, drawn apart so that
    a seed is the same watershed for any years), from 1981-2016; printed daily; one
    warm-up year in a tenth of watersheds of 3 years or more (f); a step of 15, 30, 60
    (twice as often) or 120 minutes where the time-step option takes one (and, unused, in
    a fifth of daily runs); each weather kind measured in 35 % (else generated); rainfall
    distribution 0 or 1 (f); the random-number cycling code the seed's last three digits.
  basins.bsn: time-step option 0, 1, 2, 3 (3/8 at 3, 1/8 at 1); in-stream option 0, 1, 2
    (0 or 1 at option 3); carbon option 0-2; channel routing 1 in a third; PET method 0-2
    and a measured file in a tenth; CN method 0 in half, else 1 or 2; sub-daily channel
    erosion 0-2 at option 3; overland erosion (no reader default; a 0 in 5 % of
    watersheds each for the splash attenuation, the detachment coefficient and the
    adjustment, f, never for the exponent): splash attenuation 0.5-4 per m, shear-stress
    exponent 0.9-1.1 (about the linear law of rill detachment by the flow's shear
    stress), detachment coefficient 0.05-0.2 and adjustment 0.03-0.05, so that the flow
    term's runoff carries 0.7-5 g/L on a typical field and at most about 600 g/L (the
    densest hyperconcentrated flows) at the draw's corners (t; OVR_RANGES); degradation in a
    quarter, crack flow in a third, mineral P model 1 in two thirds, pesticide routed
    through the reaches in half (f); rain nitrate 0.3-2 mg/L (d 1); snow: fall and melt
    temperatures -1-2 and -0.5-1.5 C (t), melt factors 3-6.5 and 1.4-4 (d 4.5), pack lag
    0.2-1 (d 1), full cover 1-50 mm (d 1), half cover 0.2-0.7 (d 0.5); ESCO 0.7-1, EPCO
    0.5-1, initial soil water 0.3-1 (each 0 d in half); runoff lag 1-8 (d 4); peak
    adjustments 0.5-1.5 and 0.5-2 (d 1); re-entrainment 0.0001-0.01 and 1-2 (d 0.0001, 1);
    humus mineralisation 0.0001-0.001 (d 0.0003); uptake distributions 5-30 (d 20);
    nitrate percolation 0.05-0.5 (d 0.2); P percolation 10-17.5 (d 10); P partitioning
    100-200 (d 175); P availability 0.1-0.7 (d 0.4); residue decay 0.02-0.1 (d 0.05);
    pesticide percolation 0.1-1 (d 0.5); bacteria die-off 0.01-0.2 a day, partitioning
    10-175 (d 75), temperature factor 1.03-1.1 (d 1.07), wash-off 0.05-0.3, manure share
    0.05-0.5 (d 0.15), percolation 7-20 (d 10), in-stream die-off 0.2-2 and 0.1-1 a day
    (t); Muskingum X 0.1-0.3 (d 0.2); transmission loss to the deep aquifer 0-0.5, reach
    evaporation 0.3-1 (d 0.6); plant CN coefficient 0.5-2 (d 1); denitrification 0.5-3
    (d 1.4), threshold 1-1.3 (d 1.3); unit hydrograph base 0.5-2 h (0 d in half), method
    1 or 2, gamma shape 1-5; impervious layer 6000 or 1500-5000 mm (0 d 6000 in a third);
    retention factor 0.8-1.2 (d 1); N fixation 0.2-1 (d 0.5), 10-30 kg/ha a day (d 20);
    anion exclusion 0.1-0.5 (d 0.2); aquifer nitrate half-life 2-200 days (d 5); in-stream
    rates 0.1-1, 0.2-2, 0.02-0.4, 0.01-0.7 (d 0.1, 0.1, 0.02, 0.35); least residue decay
    0.005-0.05 (d 0.01); impoundment settling 0.1-0.3 (d 0.184); baseflow shared like
    rain 0-1 (0 d in half); bed particles 0.05-1 mm, their spread 1.2-3; drain spacing
    8-30 m; urban abstraction 0.5-3 mm (t); UIDU among the types not draining to urban
    units in a quarter; the subbasins' algae and CBOD loading, the fixed peak half-hour
    rain, the cover factor method, the tile equation, the water table method and the
    depressional storage code each 0 or 1 (f).
  basins.wwq: algae and oxygen constants within the ranges of stream water-quality
    practice (t): algal growth option 1-3, chlorophyll-a to algae 10-100, algal N
    0.07-0.09 and P 0.01-0.02, oxygen of algal growth 1.4-1.8 and respiration 1.6-2.3, of
    ammonium 3-4 and nitrite 1-1.14 oxidation, growth 1-3 and respiration 0.05-0.5 a day,
    light-active share 0.4-0.5, light saturation 0.2-1.1, N and P half-saturation
    0.01-0.3 and 0.001-0.05 mg/L, light extinction 0.5-2 and 0.007-0.065 per unit of
    algae, ammonium preference 0-1, the subbasins' chlorophyll-a coefficient 10-60.
  climate (the weather records, each subbasin's .wgn and its latitude): latitude 25-55
    degrees; a temperate climate (monthly means 10 +- 14 C, half that swing below 32
    degrees, the day's maximum and minimum 6 C about it; 50 +- 30 mm of rain, wet days
    after dry 0.2 of the rain's share +- 0.05 within 0.08-0.6, after wet 0.25 more up to
    0.85) shifted -8 to +10 C, its rain 0.4-2.2 times, 5.5 C cooler a km up (t).
  pcp1.pcp, tmp1.tmp, slr.slr, hmd.hmd, wnd.wnd (the kinds measured), pet.pet: one gage
    for each of the first three subbasins (the others share them in turn), 300-320 m
    high; rain a chain of wet days with exponential depths up to 300 mm, missing (-99) on
    0.2 % of gage days, in steps (time-step option 2 or 3) a storm of one step to half
    the day; temperatures the month's +- 3 C (normal), the minimum 0.5 C below the
    maximum at least; solar radiation 15 +- 10 MJ/m2 over the year +- 3, humidity 0.65
    +- 0.12 within 0.2-0.99, wind 3 +- 1.2 m/s (0.2 at least); measured potential
    evapotranspiration 0.25 mm a degree of the month's mean temperature above 0 plus 0.5
    +- 0.4 mm (t).
  plant.dat, till.dat, pest.dat, fert.dat, urban.dat, septwq.dat: the same in every
    watershed (PLANTS, TILLS, PESTS, FERTS, URBANS and the two septic types; t).
  soil1-5.sol: 2-6 layers, the first 100-300 mm, the others 100-500 mm; clay 5-45 %, sand
    5 % to 95 % less the clay; bulk density 1.1-1.75; available water 0.05-0.25;
    conductivity 0.5-150 mm/h (log); organic carbon 0.1-4 % falling with depth; rock 0 or
    0-30 %; albedo 0.05-0.25; erodibility 0.05-0.5; group A-D; anion-excluded pores
    0.3-0.6, crack volume 0-0.5; roots to the profile's bottom (t).
  subN.wgn: the monthly statistics of the climate at the subbasin's elevation (t).
  subN.gw: shallow and deep storage 10-1500 and 100-3000 mm, recharge delay 2-90 days,
    baseflow recession 0.01-0.9, return-flow threshold 0-1500 mm, revap 0.02-0.2 and its
    threshold 0-1000 mm, deep percolation 0.01-0.3, nitrate 0-8 mg/L, mineral P 0-0.08
    mg/L, deep recession 0-0.05 (t).
  subN.sno: three elevation bands' snow parameters, alike in every subbasin that has
    bands (t).
  subN.wus: in 30 % of subbasins, from each source (pond, reach, shallow and deep
    aquifer) in half the months of June to September a withdrawal of 0.001-0.02 x 10^4
    m3 a day per 10 km2 of the subbasin; a return of 0.001-0.01 x 10^4 m3 a day to the
    shallow aquifer in 5 % of months (t).
  subN.ri, subN.sf (urban units, read at time-step option 3, in 70 % of the subbasins
    with urban HRUs: retention-irrigation basins in 60 %, sedimentation-filtration units
    in 70 % or where there are none): 1-2 of each; RI_FR 0.1-0.4, RI_K 0.05-1 mm/h,
    RI_DD 0, 24 or 48 h, RI_EVRSV 0.4-0.8; SF_FR 0.1-0.4, SF_TYP 1-3, SF_PTP 0 or 1,
    SP_BPW 1-4, SP_K 0.1-1, SP_SEDE 5-20 mg/L, FT_K 10-60; their sizes and start dates written
    0 (t).
  subN.dtp, subN.wtp (outlet ponds, read at time-step option 3, on 30 % of reaches: a
    detention pond in 60 %, a wet pond in 70 % or where there is none): DTP_IMO 0, 1 or
    4, DTP_EVRSV and DTP_PARM 0.3-0.8, DTP_TOTWRWID 2-10 m, 1-3 stages of weir type 1 or
    2, DTP_WDRATIO 1-4, DTP_DEPWEIR 0.5-1.5 m, DTP_DIAWEIR 0.1-0.5 m, DTP_FLOWRATE
    0.2-3, DTP_CDIS 0.8-1, DTP_RETPERD 2, 10 or 25 years; WTP_K 0-1 mm/h, WTP_EVRSV
    0.5-0.8, WTP_HYDEFF 0 or 0.5-2, WTP_DP 0.005-0.05 mm, WTP_QI 0-5000 m3, WTP_SEDI
    5-80 and WTP_SEDE 1-10 mg/L, WTP_EXTDEPTH 0 or 0.1-0.5 m; the wet pond of the default
    design (WTP_DIM 0; t).
  subN.pnd: a pond in 45 % and a wetland in 40 % of subbasins (and a file with neither
    in 30 % of the others), draining 10-80 % and 5-50 % of the HRUs' area, 0.1-1 % and
    0.1-2 % of the subbasin at the normal level, 1.5 and 0.5 m deep, the pond 0-100 % and
    the wetland 80 % full (t); the urban units' and outlet ponds' file names.
  hN.hru: HRU kinds crop 3/9, urban 2/9, pasture, hay, forest and septic 1/9 each (and
    water where asked); shares in proportion to weights 0.2-1, a septic HRU's its drain
    fields' area (below); slope 0.005-0.35 (log), slope length 9/sqrt(slope) x 0.6-1.4 m
    within 10-120 m; overland n by kind (t); lateral travel time 1-30 days, lateral
    sediment 0-50 mg/L, soil slope length, canopy 0.5-8 mm, ESCO 0.7-1, EPCO 0.5-1,
    enrichment ratios 1-4 (each 0 d in half); residue 0-3000 kg/ha; impervious layer
    800-3000 mm in a third (0 d); distance to the stream (d 35): 86 % on a triangle of
    3-48 m about 35 m (0-96 % of the lateral flow's nitrate removed on its way), 2 % 1-4
    m (none removed), 8 % 50-300 m (log; all removed), 4 % 0 (d); potholes on half the
    flat (below 3 %) crop and pasture HRUs and on a crop HRU of each subbasin with pond
    and wetland (each in turn, by half chances; its slope 2 % at most): 10-60 % of the
    HRU drained into 20-150 mm, 0-15 mm at the start, tile outflow 0 or 0.5-5 mm, bed
    0 or 0.05-2 mm/h, sediment 10-200 mg/L, nitrate and soluble P lost 0-0.05 a day,
    evaporation 0.3-0.8 (t).
  hN.mgt: by kind, curve number 70-88 (crop), 60-79 (pasture, septic), 60-75 (hay), 45-70
    (forest), 70-85 (urban), a plant growing at the start but on crops (t); crops:
    rotations of corn and soybean (half), corn twice and soybean (a fifth), or winter
    wheat, soybean and corn with a rye or pea cover crop; tillage in 80 % of years,
    fertiliser 50-200 kg/ha at corn (40-120 at wheat), pesticide 0.5-3 kg/ha (70 %), a
    continuous pesticide of 0.05-0.3 and fertiliser of 2-15 kg/ha (30 % each), auto-
    fertilisation (40 % of corn years), irrigation 10-40 mm (35 %), auto-irrigation up to
    15-40 mm (30 %), harvest by date or (30 %) heat units, a burn (20 %); filter strips
    2-10 m (a fifth); tile drains on a quarter of crop HRUs, 700-1200 mm deep, 24-72 h to
    drain, lagged 24-96 h; irrigation sources the subbasin's reach and aquifers, water
    from outside and the lake (the HRU's default source on 15 %); pasture and septic
    HRUs: manure 1000-5000 kg/ha (70 %), grazing 30-150 days (80 % of pastures), a hay cut
    (30 %), a burn (15 % of pastures); hay: three cuts, auto-fertilisation (40 %),
    replanting (30 %); forest: deciduous or evergreen, a burn (a tenth); urban: lawn
    grass, IURBAN 1 or 2 on any urban land type, street sweeping four times a year where
    IURBAN is 2, fertiliser (30 %), lawn pesticide 0.2-1.5 kg/ha (half); potholes impounded
    in March, released in November (t).
  hN.chm: nitrate 1-20, organic N 300-2000, soluble P 2-25, organic P 50-300 mg/kg
    falling with depth; pesticide in the soil of half the crop and hay HRUs (t).
  hN.ops: on 30 % of crop, pasture and hay HRUs, 1-3 of the ten scheduled practices, each
    on a date within the run: terraces, tile drains, contouring, filter strip, strip
    cropping, fire, grassed waterway (a fifth of the HRU at most), plant update, residue
    management, fixed removal of 5-50 % (t).
  hN.sep: the septic HRU is its systems' drain fields, as the effluent is a depth over the
    drain field applied over the HRU: 1-25 systems a km2 of the subbasin (log; a rural
    density of unsewered households), 2-6 persons each, a drain field of 50-200 m2 each
    (t), so the HRU is their number times the field; one of the two system types; failing
    from the start in a third, restored in 30-120 days; 20-300 m from the stream; the
    biozone 150 mm below the first layer, 50 mm thick; the biozone coefficients the
    reader's defaults.
  hN.sdr: drain radius 10-40 mm, spacing 8-30 m, coefficient 5-25 mm a day, pump
    capacity 0.5-2 mm/h, lateral conductivity factor 0.5-2, depressional storage 5-30 mm
    (t).
  subN.sub: 1-8 subbasins in a tree (each drains to a later one, the last the outlet) of
    2-120 km2 (log) at 50-1800 m; tributary sqrt(area) x 0.6-1.6 km (0.3 at least), slope
    0.0008-0.05 (log), 1-8 m wide, bed conductivity 0 or 0.5-10 mm/h (t); 1-12 HRUs, each
    on one of the five soils; elevation bands in a fifth (t).
  subNuM.rtu: routing units across the HRUs of a subbasin (without landscape flags, of
    two HRUs or more) in a quarter of watersheds: pasture, hay and forest the upper unit
    (t).
  pointN.*: 0-3 recorded point sources (constant, yearly, monthly, daily, and per step in
    runs of a time-step option) on any reach, of 50-8000 m3 a day (log), each record
    0.7-1.3 times it, with treated effluent's concentrations: sediment 5-40, organic N
    0.5-3 and P 0.1-0.8, nitrate 2-15, ammonium 0.1-3, nitrite 0-0.3, mineral P 0.2-2,
    CBOD 2-20, oxygen 4-8, chlorophyll-a 0-0.01 mg/L, bacteria 0-1000 a m3, metals in 60 %
    (t); a daily record's temperature 2-25 C in 30 %.
  reachN.rte: bankfull width 1.29 A^0.6 m and depth 0.13 A^0.4 m of the area drained A
    (km2, hydraulic geometry), slope 0.0003-0.02 (log), length sqrt(A) x 0.5-1.5 km,
    Manning's n 0.025-0.08, bed conductivity 0 or 0.5-10 mm/h, cover factors 0-0.6 and
    0-1, bank and bed particles 20-200 and 200-2000 um, sediment method 0 in a third, else
    1-4 (t).
  reachN.swq (85 % of reaches): algae settling 0.15-1.8 m a day (RS1), benthic sources
    of soluble P 0.001-0.1 (RS2) and ammonium 0-1 (RS3), organic N and P settling
    0.001-0.1 (RS4, RS5), CBOD decay 0.02-3.4 (RK1), reaeration 0 or 0.5-5 (RK2), CBOD
    settling -0.36-0.36 (RK3), benthic oxygen demand 0-5 (RK4), the in-stream rates
    BC1-BC4 within basins.bsn's ranges; the pesticide's constants alike in every reach
    (t).
  lake1.res, lake1.lwq, lake.mon, lake.day: a lake in 60 % of watersheds, at the outlet
    or (40 %) any reach: principal volume 0.05-3 years (log) of 30 % of its inflow (taken
    as 0.25 m a year times the rain's share over the area drained), about 3 m deep,
    released at 0.3-4 times the inflow (log), 10-120 % full at the start, each release
    method (the measured outflows 0.3-1.7 times the release a month, 0.2-1.8 a day), its
    operation from the start or a month, sediment 5-200 mg/L, bottom 0 or 0.01-1 mm/h,
    evaporation 0.5-0.8, flood season from month 3-5 to 5-7, method 4's fractions
    0.02-0.3 and 0.4-1 of the volume, water use in 30 %, a water-quality file in 80 %
    with pesticide 0 or 0.1-5 mg/m3 at the start (t).
  fig.fig: the commands of the tree; landscape flags on pasture and forest HRUs (70 %) of
    a fifth of subbasins of two HRUs or more; a transfer between reaches in a quarter of
    watersheds of two subbasins or more (5-40 % of the flow, or an amount of 100-9999,
    log, in months 1-6 to 6-12) (t).
"""
import argparse
import calendar
import json
import math
import os
import random
import shutil
import subprocess
import sys

FEATURES = ("hru-ponds", "potholes", "urban-units", "reach-ponds")


# --- the lines of the files -----------------------------------------------------------
def num(x, d=3):
    """A real written with d decimals (a whole number for an int)."""
    if isinstance(x, int):
        return str(x)
    return f"{x:.{d}f}"


def val(x, item, desc="", d=3):
    """A line of a file read one value per line: the value right-aligned in 16 columns."""
    return f"{num(x, d):>16}    | {item}: {desc}"


def name13(n):
    return f"{n:<13}"


def fields(values, width, d):
    return "".join(f"{v:{width}.{d}f}" for v in values)


class Rng(random.Random):
    def u(self, a, b, d=None):
        x = self.uniform(a, b)
        return round(x, d) if d is not None else x

    def chance(self, p):
        return self.random() < p

    def logu(self, a, b):
        return math.exp(self.uniform(math.log(a), math.log(b)))


# --- the databases ----------------------------------------------------------------------
# id, code, class, description, [record 2], [record 3], [record 4], record 5
PLANTS = [
    (1, "CORN", 4, "Corn", [39, 0.5, 6, 0.15, 0.05, 0.5, 0.95, 0.7, 2.5, 2.0],
     [25, 8, 0.014, 0.0016, 0.047, 0.0177, 0.0138, 0.0048, 0.0018, 0.0014],
     [0.3, 0.2, 0.007, 4, 0.75, 7.2, 660, 45, 0.05, 0], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (2, "SOYB", 1, "Soybean", [25, 0.31, 3, 0.15, 0.05, 0.5, 0.95, 0.6, 0.8, 1.7],
     [25, 10, 0.065, 0.0091, 0.0524, 0.0265, 0.0258, 0.0074, 0.0037, 0.0035],
     [0.01, 0.2, 0.007, 4, 0.75, 8, 660, 34, 0.05, 0], (0.0, 0, 0.0, 0.45, 0.1, 0.4, 0.2)),
    (3, "WWHT", 5, "Winter wheat", [30, 0.4, 4, 0.05, 0.05, 0.45, 0.95, 0.5, 0.9, 1.3],
     [18, 0, 0.025, 0.0022, 0.0663, 0.0255, 0.0148, 0.0053, 0.002, 0.0012],
     [0.2, 0.03, 0.006, 4, 0.75, 8, 660, 39, 0.05, 0], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (4, "ALFA", 3, "Alfalfa", [20, 0.9, 4, 0.15, 0.01, 0.5, 0.95, 0.9, 0.9, 3.0],
     [20, 4, 0.025, 0.0035, 0.0417, 0.03, 0.025, 0.0035, 0.0028, 0.002],
     [0.9, 0.01, 0.01, 4, 0.75, 8, 660, 30, 0.05, 0.75], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (5, "PAST", 6, "Pasture grass", [35, 0.9, 4, 0.05, 0.05, 0.49, 0.95, 0.99, 0.5, 2.0],
     [25, 12, 0.0234, 0.0033, 0.066, 0.0254, 0.0148, 0.0053, 0.0023, 0.0014],
     [0.9, 0.003, 0.005, 4, 0.75, 10, 660, 39, 0.05, 0.75], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (6, "FRSD", 7, "Deciduous forest", [15, 0.76, 5, 0.05, 0.05, 0.4, 0.95, 0.99, 6.0, 3.5],
     [30, 10, 0.0015, 0.0003, 0.006, 0.002, 0.0015, 0.0007, 0.0004, 0.0003],
     [0.01, 0.001, 0.002, 4, 0.75, 8, 660, 16, 0.05, 0.75], (0.3, 50, 250.0, 0.65, 0.1, 0.3, 0.2)),
    (7, "FRSE", 7, "Evergreen forest", [15, 0.76, 5, 0.15, 0.7, 0.25, 0.99, 0.99, 10.0, 3.5],
     [30, 0, 0.0015, 0.0003, 0.006, 0.002, 0.0015, 0.0007, 0.0004, 0.0003],
     [0.01, 0.001, 0.002, 4, 0.75, 8, 660, 16, 0.05, 0.75], (0.3, 30, 300.0, 0.65, 0.1, 0.3, 0.2)),
    (8, "BERM", 6, "Lawn grass", [35, 0.9, 4, 0.05, 0.05, 0.49, 0.95, 0.99, 0.5, 2.0],
     [25, 12, 0.0234, 0.0033, 0.066, 0.0254, 0.0148, 0.0053, 0.0023, 0.0014],
     [0.9, 0.003, 0.005, 4, 0.75, 10, 660, 39, 0.05, 0.75], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (9, "RYE", 5, "Winter rye", [35, 0.4, 4, 0.2, 0.2, 0.45, 0.95, 0.5, 1.0, 1.5],
     [12.5, 0, 0.0234, 0.0033, 0.06, 0.0231, 0.0134, 0.0084, 0.0032, 0.0019],
     [0.2, 0.03, 0.006, 4, 0.75, 8, 660, 39, 0.05, 0], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
    (10, "CLVA", 2, "Winter pea", [25, 0.3, 3, 0.15, 0.05, 0.5, 0.95, 0.6, 0.6, 1.2],
     [15, 2, 0.05, 0.006, 0.05, 0.025, 0.02, 0.006, 0.004, 0.003],
     [0.2, 0.03, 0.006, 4, 0.75, 8, 660, 30, 0.05, 0], (0.0, 0, 0.0, 0.65, 0.1, 0.4, 0.2)),
]
WATER = (11, "WATR", 0, "Open water", [0] * 10, [0] * 10, [0] * 10, (0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0))
CORN, SOYB, WWHT, ALFA, PAST, FRSD, FRSE, BERM, RYE, CLVA = range(1, 11)
PHU = {CORN: 1700.0, SOYB: 1400.0, WWHT: 1600.0, ALFA: 1500.0, PAST: 1800.0, FRSD: 2000.0,
       FRSE: 2000.0, BERM: 1800.0, RYE: 1300.0, CLVA: 1200.0, 11: 1000.0}

TILLS = [(1, "MLDBOARD", 0.95, 150.0, 50.0), (2, "CHISEL", 0.6, 150.0, 30.0), (3, "FLDCULT", 0.3, 100.0, 20.0),
         (4, "ROWCULT", 0.25, 25.0, 15.0), (5, "ZEROTILL", 0.05, 25.0, 10.0)]
PESTS = [(1, "Atrazine", 100.0, 0.45, 5.0, 60.0, 0.75, 33.0), (2, "Glyphosate", 24000.0, 0.6, 3.0, 47.0, 0.75, 12000.0),
         (3, "Metolachlor", 200.0, 0.4, 5.0, 90.0, 0.75, 530.0), (4, "Chlorpyrifos", 6070.0, 0.65, 3.3, 30.0, 0.75, 1.4)]
# id, name, FMINN, FMINP, FORGN, FORGP, FNH3N, BACTPDB, BACTLPDB, BACTKDDB
FERTS = [(1, "Elem-N", 1.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0.0), (2, "Elem-P", 0.0, 1.0, 0.0, 0.0, 0.0, 0, 0, 0.0),
         (3, "Urea", 0.46, 0.0, 0.0, 0.0, 1.0, 0, 0, 0.0), (4, "11-52-00", 0.11, 0.227, 0.0, 0.0, 1.0, 0, 0, 0.0),
         (5, "DairyFM", 0.007, 0.005, 0.031, 0.003, 0.99, 1000000, 9000000, 0.9),
         (6, "BeefFM", 0.01, 0.004, 0.03, 0.008, 0.99, 800000, 5000000, 0.9),
         (7, "PoultFM", 0.03, 0.02, 0.04, 0.015, 0.9, 500000, 3000000, 0.9)]
# id, code, description, FIMP, FCIMP, CURBDEN, URBCOEF, DIRTMX, THALF, TNCONC, TPCONC, TNO3CONC, URBCN2
URBANS = [(1, "URHD", "Residential-High Density", 0.60, 0.44, 0.24, 0.18, 225.0, 0.75, 550.0, 223.0, 7.2, 98.0),
          (2, "URMD", "Residential-Medium Density", 0.38, 0.30, 0.24, 0.18, 225.0, 0.75, 550.0, 223.0, 7.2, 98.0),
          (3, "UCOM", "Commercial", 0.67, 0.62, 0.24, 0.18, 225.0, 0.75, 550.0, 223.0, 7.2, 98.0),
          (4, "UIDU", "Industrial", 0.84, 0.79, 0.24, 0.18, 225.0, 0.75, 550.0, 223.0, 7.2, 98.0)]


def plant_dat(water):
    out = []
    for p in PLANTS + ([WATER] if water else []):
        i, code, idc, desc, r2, r3, r4, r5 = p
        out.append(f"{i:4d} {code:<4} {idc:2d}   {desc}")
        for r in (r2, r3, r4):
            out.append(" ".join(f"{x:g}" for x in r))
        a, m, b, e, dd, s1, s2 = r5
        out.append(f"{a:8.3f}{m:5d}{b:8.3f}{e:8.3f}{dd:8.3f}{s1:8.3f}{s2:8.3f}")
    return out


def till_dat():
    return [f"{i:4d}   {n:<8}        {a:8.3f}        {b:8.3f}        {c:8.3f}" for i, n, a, b, c in TILLS]


def pest_dat():
    return [f"{i:3d}{n:<17}{a:10.1f}{b:5.2f}{c:8.1f}{d:8.1f}{e:5.2f}{f:11.3f}" for i, n, a, b, c, d, e, f in PESTS]


def fert_dat():
    return [f"{i:4d} {n:<8}{a:8.3f}{b:8.3f}{c:8.3f}{d:8.3f}{e:8.3f}{bp:8d}{blp:11d}{kd:11.1f}"
            for i, n, a, b, c, d, e, bp, blp, kd in FERTS]


def urban_dat():
    out = []
    for u in URBANS:
        i, code, desc, fimp, fcimp, *rest = u
        out.append(f"{i:3d} {code:<4}{desc:<56}{fimp:8.3f}{fcimp:8.3f}")
        out.append("    " + fields(rest[:7], 8, 3) + f"{rest[7]:6.1f}")
    return out


def septwq_dat():
    return ["Septic system types: effluent flow and quality",
            "Line 1: id, name, description, number of the type",
            "Line 2: flow (m3/day per person), BOD, TSS, TN, NH4-N, NO3-N, NO2-N, OrgN, TP, MinP (mg/L)",
            "Line 3: OrgP (mg/L), fecal coliform (cfu/100 mL)",
            f"{1:3d} {'GCON':<4} {'Generic conventional septic tank and drain field':<70}{1:4d}",
            "    " + fields([0.227, 175.0, 70.0, 70.0, 60.0, 0.2, 0.0, 9.8, 10.0, 8.0], 8, 3),
            f"    {2.0:8.3f}{10000000.0:11.1f}",
            f"{2:3d} {'GAER':<4} {'Aerobic treatment unit and drain field':<70}{2:4d}",
            "    " + fields([0.227, 20.0, 20.0, 40.0, 5.0, 25.0, 0.5, 9.5, 8.0, 6.5], 8, 3),
            f"    {1.5:8.3f}{50000.0:11.1f}"]


# --- drawing the watershed ---------------------------------------------------------------
def draw(seed, years=None, water_class=False):
    """Everything the watershed is, drawn from the seed (no file written): a function per
    file or group of files, called in the order `write` writes them as far as the seed's
    stream allows. The stream's order of draws is what keeps each seed's watershed, so a
    draw that feeds a file written earlier stays where the stream has it (said at each);
    draws added later take streams of their own (`Rng(seed + K)`), which stand with their
    file."""
    r = Rng(seed)
    w = {"seed": seed}
    draw_file_cio(w, r, years)
    draw_basins_bsn(w, r)
    draw_weather(w, r)
    w["water_class"] = water_class
    draw_subbasin_tree(w, r)
    subs = []
    hru_no = 0
    for i in range(1, w["n_sub"] + 1):
        s, hru_no = draw_subbasin(w, r, i, hru_no)
        subs.append(s)
    w["subs"] = subs
    draw_routing_units(w, r)
    # the stream draws the lake and fig.fig's transfer before the point sources, whose
    # files are written before the lake's and fig.fig
    draw_lake(w, r)
    draw_transfer(w, r)
    draw_point_sources(w, r)
    # the seeds of the streams the soils, the weather records and basins.bsn's parameters
    # are drawn from in `write`: the stream's last draws, after the rest of the watershed
    w["soil_seed"] = r.randint(0, 10 ** 9)
    w["weather_seed"] = r.randint(0, 10 ** 9)
    w["bsn_seed"] = r.randint(0, 10 ** 9)
    draw_pothole_wetlands(w, r)
    return w


def draw_file_cio(w, r, years):
    """file.cio: the years, the first year and the sub-daily step. The years come from a
    stream of their own, so that the watershed is the same for any years given; the step
    follows the time-step option of basins.bsn, which decides whether a step is used and
    is drawn between the first year and the step."""
    w["years"] = years if years else Rng(w["seed"] + 104729 * 10 ** 6).choice(
        [1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30])
    w["first_year"] = r.randint(1981, 2016)
    w["tso"] = r.choice([0, 0, 1, 2, 2, 3, 3, 3])  # basins.bsn
    w["step"] = r.choice([60, 60, 30, 120, 15]) if w["tso"] else 0
    if w["tso"] == 0 and r.chance(0.2):
        w["step"] = 60  # a step given that the daily run does not use


# splash attenuation (1/m), flow detachment coefficient, exponent of the shear stress,
# detachment adjustment. The flow term detaches 11.02 x coefficient x adjustment x K x C x
# tau^exponent kg/m2 an hour, tau = 9.807 x the step's runoff (mm) x the slope (Pa), over
# the whole HRU and with no bound from what the runoff can carry: at an exponent of about 1
# its sediment is 108,000 x coefficient x adjustment x K x C x slope x step/60 kg in a m3
# of the step's runoff, whatever the runoff. A basin calibrated to its measured sediment
# has the runoff of its fields carry what field runoff does: a product of coefficient and
# adjustment of 0.0015-0.01 gives 0.7-5 g/L on a typical field (K 0.3, C 0.3, a 5 % slope,
# 60-minute steps) and at most about 600 g/L (the densest hyperconcentrated flows) at the
# draw's corners (K 0.5, bare soil, a 35 % slope, 120-minute steps). The exponent keeps
# about the linear law of rill detachment by the flow's shear stress (0.9-1.1): a larger
# one makes the concentration grow without bound with the runoff (an exponent of 2.5 and
# a product of 3 had a field yield 250,000 t/ha in a day), and one of 0 makes the flow
# term detach as much in a step without runoff as in one with it, so it is never drawn 0.
OVR_RANGES = ((0.5, 4.0), (0.05, 0.2), (0.9, 1.1), (0.03, 0.05))
OVR_OFF = 0.05  # the share of watersheds in which the attenuation, coefficient, adjustment is 0
OVR_EXPONENT = 2  # the exponent's place among the four


def draw_basins_bsn(w, r):
    """basins.bsn's options (its other parameters are drawn in `write`, from a stream of
    their own); measured potential evapotranspiration and the overland-erosion
    coefficients come from streams of their own."""
    seed = w["seed"]
    w["instream"] = r.choice([0, 1, 2]) if w["tso"] != 3 else r.choice([0, 1])
    w["carbon"] = r.choice([0, 1, 2])
    w["ch_routing"] = r.choice([0, 0, 1])
    w["pet"] = r.choice([0, 1, 2])
    w["cn_method"] = r.choice([0, 0, 1, 2])
    w["ch_erosion"] = r.choice([0, 1, 2]) if w["tso"] == 3 else 0
    # the four overland-erosion coefficients of the sub-daily steps were once drawn here,
    # each with a switch; the draws stay so that every later value of the seed stays as it
    # was (the coefficients are drawn below, from a stream of their own)
    for _ in OVR_RANGES:
        r.random()
        r.randrange(2)
    w["degrade"] = r.choice([0, 0, 0, 1])
    w["crack"] = r.choice([0, 0, 1])
    w["pmin"] = r.choice([0, 1, 1])
    w["routed_pest"] = r.choice([0, 1])
    w["rain_no3"] = r.u(0.3, 2.0)
    # draws added later take a stream of their own, so that the watersheds drawn before
    # them stay as they were: measured potential evapotranspiration, warm-up years
    x = Rng(seed + 7919 * 10 ** 6)
    if x.chance(0.1):
        w["pet"] = 3
    # the overland-erosion coefficients (OVR_RANGES), from a stream of their own; a
    # coefficient, adjustment or attenuation of 0 (its process off, or splash undamped by
    # the runoff) is rare in a basin, and the exponent is never 0
    ov = Rng(seed + 7243 * 10 ** 6)
    off = [x.chance(OVR_OFF) for _ in OVR_RANGES]
    w["ovr"] = [0.0 if off[k] and k != OVR_EXPONENT else round(ov.u(lo, hi), 3)
                for k, (lo, hi) in enumerate(OVR_RANGES)]
    # file.cio's warm-up years: the last draw of the stream of measured evapotranspiration
    # and the switches above, so drawn after them
    w["warmup"] = 1 if w["years"] >= 3 and x.chance(0.1) else 0


def draw_weather(w, r):
    """The weather files, the subbasins' .wgn and file.cio's climate section: the latitude,
    the climate (a temperate one shifted and wetted or dried), which kinds are measured,
    the rainfall distribution."""
    w["lat"] = r.u(25.0, 55.0)
    w["warm"] = r.u(-8.0, 10.0)  # shift of the climate from a temperate one, deg C
    w["wet"] = r.u(0.4, 2.2)     # share of a temperate one's rain
    w["weather"] = {k: ("measured" if r.chance(0.35) else "generated")
                    for k in ("precipitation", "temperature", "solar", "humidity", "wind")}
    w["rain_dist"] = r.choice([0, 1])


def draw_subbasin_tree(w, r):
    """fig.fig's tree of subbasins, drawn before the subbasins, whose files follow from it:
    subbasin i drains to a later one, the last is the outlet."""
    n = r.choice([1, 2, 2, 3, 3, 4, 5, 6, 7, 8])
    w["n_sub"] = n
    w["down"] = {i: r.randint(i + 1, n) for i in range(1, n)}


def draw_subbasin(w, r, i, hru_no):
    """Subbasin i's files, in the stream's order: the .sub's (and .wgn's) area, elevation
    and HRU count, then each file its draws; returns it and the last HRU number."""
    s = {"n": i, "km2": round(r.logu(2.0, 120.0), 3), "elev": r.u(50.0, 1800.0, 1)}
    s["n_hru"] = r.choice([1, 2, 3, 4, 5, 6, 8, 10, 12])
    s["bands"] = r.chance(0.2)  # .sno: elevation bands
    s["wus"] = r.chance(0.3)    # .wus: water use
    # the stream draws the ponds and wetlands (.pnd) here, before the tributary channel
    # (.sub), the HRUs and the urban units and outlet ponds (whose files .pnd names)
    draw_pnd(s, r)
    draw_sub_channel(s, r)
    hru_no = draw_hrus(w, s, r, hru_no)
    # the urban units follow the HRUs: a subbasin has them only where it has urban HRUs
    draw_urban_units(s, r)
    draw_reach_ponds(s, r)
    # the stream of the subbasin's .wus, .ri, .sf, .dtp, .wtp and .pnd in `write` (and,
    # with 7 added, of its reach's .rte and .swq)
    s["unit_seed"] = r.randint(0, 10 ** 9)
    # the aquifers are the subbasin's last draws in the stream, their file its second
    draw_gw(s, r)
    return s, hru_no


def draw_pnd(s, r):
    """subN.pnd: whether the subbasin has a pond and a wetland, the shares of the HRUs'
    area they drain, their sizes (shares of the subbasin's area) and the pond's start."""
    s["pond"] = r.chance(0.45)
    s["wetland"] = r.chance(0.4)
    s["pond_fr"] = r.u(0.1, 0.8, 3)
    s["wet_fr"] = r.u(0.05, 0.5, 3)
    s["pond_size"] = r.u(0.001, 0.01)  # share of the subbasin's area at the principal spillway
    s["wet_size"] = r.u(0.001, 0.02)
    s["pond_full"] = r.u(0.0, 1.0)


def draw_sub_channel(s, r):
    """subN.sub's tributary channel: its length, slope, width and bed conductivity."""
    s["ch_l1"] = round(max(0.3, math.sqrt(s["km2"]) * r.u(0.6, 1.6)), 3)
    s["ch_s"] = round(r.logu(0.0008, 0.05), 4)
    s["ch_w"] = r.u(1.0, 8.0, 3)
    s["ch_k"] = r.choice([0.0, r.u(0.5, 10.0, 3)])


def draw_hrus(w, s, r, hru_no):
    """The subbasin's HRUs (hN.hru and the files beside it: .mgt, .chm, .ops, .sep, .sdr),
    numbered on from hru_no: their kinds, weights and values, each item marked with its
    file; the values of .mgt, .chm, .ops, .sep and .sdr themselves come from the HRU's
    own stream (`mgt_seed`) in `write`. Returns the last HRU number."""
    hrus = []
    kinds = []
    for k in range(s["n_hru"]):
        kinds.append(r.choice(["crop", "crop", "crop", "pasture", "hay", "forest", "urban", "urban", "septic"]
                              + (["water"] if w["water_class"] else [])))
    weights = [r.u(0.2, 1.0) for _ in kinds]
    for k, kind in enumerate(kinds):
        hru_no += 1
        h = {"n": hru_no, "kind": kind, "weight": weights[k], "slope": round(r.logu(0.005, 0.35), 4)}
        h["sl"] = round(max(10.0, min(120.0, 9.0 / math.sqrt(h["slope"]) * r.u(0.6, 1.4))), 1)
        h["pothole"] = kind in ("crop", "pasture") and h["slope"] < 0.03 and r.chance(0.5)
        h["landflag"] = 0
        h["septic_opt"] = r.choice([1, 1, 2]) if kind == "septic" else 0  # .sep
        h["tile"] = kind == "crop" and r.chance(0.25)                       # .mgt, .sdr
        h["ops"] = kind in ("crop", "pasture", "hay") and r.chance(0.3)     # .ops
        h["soil"] = r.randint(0, 4)                                         # .sub's HRU line
        h["urblu"] = r.randint(1, len(URBANS))                              # .mgt
        h["iurban"] = r.choice([1, 2])
        h["rot"] = r.random()
        h["mgt_seed"] = r.randint(0, 10 ** 9)
        hrus.append(h)
    # landscape routing across the subbasin's HRUs (flags of .sub's HRU lines) where it
    # has a few
    if s["n_hru"] >= 2 and r.chance(0.2):
        for h in hrus:
            if h["kind"] in ("pasture", "forest") and r.chance(0.7):
                h["landflag"] = 1
    s["hrus"] = hrus
    septic_fields(w["seed"], s)
    hru_shares(s)
    return hru_no


def septic_fields(seed, s):
    """The drain fields a septic HRU stands for: the effluent is a depth over the drain
    field applied over the HRU, so the HRU's area is its drain fields' (the number of
    systems times the field of one). A subbasin of septic HRUs alone keeps its first as
    the pasture the fields lie in."""
    sp = Rng(seed + 6101 * 10 ** 6 + s["n"])  # a stream of its own: the other draws stay
    for h in s["hrus"]:
        if h["kind"] != "septic":
            continue
        h["bz_area"] = sp.u(50.0, 200.0, 1)            # m2, one household's drain field
        h["sep_den"] = sp.logu(1.0, 25.0)               # systems per km2 of the subbasin
        h["systems"] = max(1, round(h["sep_den"] * s["km2"]))
    if all(h["kind"] == "septic" for h in s["hrus"]):
        s["hrus"][0].update(kind="pasture", septic_opt=0)


def hru_shares(s):
    """The HRUs' shares of the subbasin (HRU_FR): a septic HRU its drain fields' area, the
    others the rest in the proportion of their drawn weights, four decimals each, the last
    of them what is left so that the shares add up to 1."""
    hrus = s["hrus"]
    area = s["km2"] * 1e6
    fixed = 0.0
    for h in hrus:
        if h["kind"] == "septic":
            h["fr"] = max(1e-8, round(h["systems"] * h["bz_area"] / area, 8))
            fixed += h["fr"]
    land = [h for h in hrus if h["kind"] != "septic"]
    tot = sum(h["weight"] for h in land)
    for h in land:
        h["fr"] = round(h["weight"] / tot * (1.0 - fixed), 4)
    last = land[-1]
    last["fr"] = round(1.0 - sum(h["fr"] for h in hrus if h is not last), 8)
    if last["fr"] <= 0:  # rounding left the last HRU nothing: give it the largest one's ten-thousandth
        big = max(land, key=lambda h: h["fr"])
        big["fr"] = round(big["fr"] - 0.0001, 4)
        last["fr"] = round(1.0 - sum(h["fr"] for h in hrus if h is not last), 8)


def draw_urban_units(s, r):
    """subN.ri and subN.sf: urban units in a subbasin with urban HRUs (read at time-step
    option 3), a retention-irrigation basin, a sedimentation-filtration unit or both."""
    s["urban_units"] = any(h["kind"] == "urban" for h in s["hrus"]) and r.chance(0.7)
    s["ri"] = r.chance(0.6)
    s["sf"] = r.chance(0.7) or not s["ri"]


def draw_reach_ponds(s, r):
    """subN.dtp and subN.wtp: ponds at the reach's outlet (read at time-step option 3), a
    detention pond, a wet pond or both."""
    s["reach_ponds"] = r.chance(0.3)
    s["dtp"] = r.chance(0.6)
    s["wtp"] = r.chance(0.7) or not s["dtp"]


def draw_gw(s, r):
    """subN.gw: the aquifers' storage, delays, recessions, thresholds and nutrients."""
    s["gw"] = {"shallst": r.u(10.0, 1500.0, 1), "deepst": r.u(100.0, 3000.0, 1), "delay": r.u(2.0, 90.0, 1),
               "alpha": r.u(0.01, 0.9, 4), "gwqmn": r.u(0.0, 1500.0, 1), "revap": r.u(0.02, 0.2, 4),
               "revapmn": r.u(0.0, 1000.0, 1), "rchrg": r.u(0.01, 0.3, 4), "no3": r.u(0.0, 8.0, 4),
               "minp": r.u(0.0, 0.08, 4), "alpha_d": r.u(0.0, 0.05, 4)}


def draw_routing_units(w, r):
    """The routing units' .rtu and their fig.fig commands: a subbasin whose land crosses
    two routing units (one without landscape flags)."""
    cand = [s for s in w["subs"] if s["n_hru"] >= 2 and not any(h["landflag"] for h in s["hrus"])]
    w["units_sub"] = r.choice(cand)["n"] if cand and r.chance(0.25) else 0


def draw_lake(w, r):
    """lake1.res, lake1.lwq and the lake's measured outflow: a lake at the outlet or on any
    reach, its size, release and start."""
    n = w["n_sub"]
    w["lake"] = None
    if r.chance(0.6):
        at = r.randint(1, n) if r.chance(0.4) else n
        w["lake"] = {"reach": at, "method": r.choice([0, 1, 2, 3, 4]), "size": r.logu(0.05, 3.0),
                     "rate": r.logu(0.3, 4.0), "start": r.u(0.1, 1.2), "sed": r.u(5.0, 200.0, 1),
                     "k": r.choice([0.0, r.u(0.01, 1.0, 3)]), "evap": r.u(0.5, 0.8, 3), "lwq": r.chance(0.8),
                     "pest": r.choice([0.0, r.u(0.1, 5.0, 3)]), "wu": r.chance(0.3),
                     "mores": r.choice([0, 1, 1, r.randint(1, 12)]),
                     "flood": (r.randint(3, 5), r.randint(5, 7)), "frac": (r.u(0.02, 0.3, 3), r.u(0.4, 1.0, 3))}


def draw_transfer(w, r):
    """fig.fig's transfer between reaches."""
    n = w["n_sub"]
    w["transfer"] = None
    if n >= 2 and r.chance(0.25):
        src = r.randint(1, n - 1)
        dst = r.choice([k for k in range(1, n + 1) if k != src])
        w["transfer"] = {"src": src, "dst": dst, "rule": r.choice([1, 1, 2, 3]), "share": r.u(0.05, 0.4, 3),
                         "months": (r.randint(1, 6), r.randint(6, 12)), "amount": round(r.logu(100.0, 9999.0), 1)}


def draw_point_sources(w, r):
    """The recorded point sources' files: their kind, reach, flow, metals and temperature
    (their loads from a stream of each in `write`)."""
    kinds = ["constant", "yearly", "monthly", "daily"] + (["step"] if w["tso"] else [])
    w["points"] = []
    for _ in range(r.choice([0, 0, 1, 1, 2, 3])):
        w["points"].append({"kind": r.choice(kinds), "reach": r.randint(1, w["n_sub"]), "flow": r.logu(50.0, 8000.0),
                            "metals": r.chance(0.6), "temp": r.chance(0.3), "seed": r.randint(0, 10 ** 9)})


def draw_pothole_wetlands(w, r):
    """hN.hru: at least one HRU of a pond-and-wetland subbasin with a pothole, the three
    together. Added after the rest, it is the stream's last draw."""
    for s in w["subs"]:
        if s["pond"] and s["wetland"]:
            for h in s["hrus"]:
                if h["kind"] == "crop" and r.chance(0.5):
                    h["pothole"] = True
                    h["slope"] = min(h["slope"], 0.02)
                    break


# --- writing the files --------------------------------------------------------------------
class Writer:
    """The files of the run directory (none where `dest` is None): held in `files` where
    `keep` and written at the end, else each written as its lines are given, a line at a
    time (a step record of decades of 15-minute steps is a million lines)."""

    def __init__(self, dest, keep=False):
        self.dest = dest
        self.keep = keep
        self.files = {}

    def put(self, name, lines):
        if self.keep:
            self.files[name] = "\n".join(lines) + "\n"
        elif self.dest is not None:
            # the same text as the lines joined, each line ended
            with open(os.path.join(self.dest, name), "w", encoding="latin-1", newline="\n") as f:
                empty = True
                for l in lines:
                    f.write(l)
                    f.write("\n")
                    empty = False
                if empty:
                    f.write("\n")

    def flush(self):
        if self.dest is None:
            return
        for name, text in sorted(self.files.items()):
            with open(os.path.join(self.dest, name), "w", encoding="latin-1", newline="\n") as f:
                f.write(text)


def file_cio(w, precip_files, temp_files, gages):
    meas = w["weather"]
    p = 1 if meas["precipitation"] == "measured" else 2
    t = 1 if meas["temperature"] == "measured" else 2
    L = ["Master control file of a drawn watershed", "generated input; layout fixed by line number",
         f"Drawn watershed {w['seed']}: {w['n_sub']} subbasins, {sum(s['n_hru'] for s in w['subs'])} HRUs",
         f"time-step option {w['tso']}, in-stream option {w['instream']}, carbon option {w['carbon']}",
         f"{w['years']} years from {w['first_year']}",
         "Watershed configuration:",
         f"{'fig.fig':<19}| watershed configuration file",
         val(w["years"], "years simulated"), val(w["first_year"], "first calendar year"),
         val(1, "first day of the first year"), val(0, "last day of the last year (0 = year end)"),
         "Climate:", val(w["seed"] % 1000, "random-number cycling code"),
         val(p, "precipitation source: 1 measured, 2 generated"), val(w["step"], "sub-daily time step, minutes"),
         val(w["rain_dist"], "rainfall distribution"), val(1.3, "exponent of the mixed-exponential distribution"),
         val(len(precip_files), "number of precipitation files"), val(gages if precip_files else 0, "precipitation gages in all"),
         val(gages if precip_files else 0, "precipitation gages per file"),
         val(t, "temperature source: 1 measured, 2 generated"), val(len(temp_files), "number of temperature files"),
         val(gages if temp_files else 0, "temperature gages in all"), val(gages if temp_files else 0, "temperature gages per file")]
    for k, lab in (("solar", "solar radiation"), ("humidity", "relative humidity"), ("wind", "wind speed")):
        m = meas[k] == "measured"
        L += [val(1 if m else 2, f"{lab} source: 1 measured, 2 generated"), val(gages if m else 0, f"{lab} gages")]
    L += [val(0, "forecast start year (0 = no forecast)"), val(0, "forecast start day"), val(0, "forecast passes"),
          "Precipitation files (six names of 13 columns per line):", "".join(name13(x) for x in precip_files), "", "",
          "Temperature files (six names of 13 columns per line):", "".join(name13(x) for x in temp_files), "", ""]
    for k, f in (("solar", "slr.slr"), ("humidity", "hmd.hmd"), ("wind", "wnd.wnd")):
        L.append(f"{(f if meas[k] == 'measured' else ''):<19}| {k} file")
    L += [f"{'':<19}| forecast statistics file (none)", "Basin parameters:", f"{'basins.bsn':<19}| basin parameter file",
          "Reference databases:", f"{'plant.dat':<19}| plant growth database", f"{'till.dat':<19}| tillage database",
          f"{'pest.dat':<19}| pesticide database", f"{'fert.dat':<19}| fertiliser database",
          f"{'urban.dat':<19}| urban land-type database", "Run variants:", val(0, "run variant (0 = single run)"),
          val(0, "start-up-only switch"), f"{'':<19}| not used", "Output:",
          val(1, "print frequency: 0 monthly, 1 daily, 2 yearly, 3 daily with steps"),
          val(w["warmup"], "warm-up years not printed"),
          val(0, "log10 of reach flows printed"), val(1, "pesticide output"),
          "Selected output variables (0 in the first entry selects all):", "Reach variables:", "   0" * 20,
          "Subbasin variables:", "   0" * 15, "HRU variables:", "   0" * 20, "HRUs printed:", "   0" * 20,
          "Atmospheric deposition:", f"{'':<19}| deposition file (none)",
          val(0, "sub-daily hydrograph output"), val(0, "soil water by layer output"), val(0, "soil nutrient output"),
          val(0, "headwater sediment routing switch"), f"{'septwq.dat':<19}| septic database",
          val(0, "binary output copies"), val(1, "in-stream water-quality output"), val(0, "channel velocity and depth output"),
          val(0, "snow by elevation band output"), val(1, "management log"), val(1, "pond, wetland and pothole output"),
          val(0, "forced daily printing")]
    return L


def basins_bsn(w, instream):
    r = Rng(w["bsn_seed"])
    ch_opt = w["ch_erosion"]
    L = [f"Basin parameters of drawn watershed {w['seed']}", "generated input", "Snow and evapotranspiration:",
         val(r.u(-1.0, 2.0), "SNOWFALL_TEMP", "snowfall temperature [deg C]"),
         val(r.u(-0.5, 1.5), "SNOWMELT_TEMP", "snow melt base temperature [deg C]"),
         val(r.u(3.0, 6.5), "MELT_FACTOR_MAX", "melt factor on June 21"),
         val(r.u(1.4, 4.0), "MELT_FACTOR_MIN", "melt factor on December 21"),
         val(r.u(0.2, 1.0), "SNOWPACK_TEMP_LAG", "snow pack temperature lag factor"),
         val(r.u(1.0, 50.0), "SNOW_COVER_FULL_MM", "snow water of full cover [mm]"),
         val(r.u(0.2, 0.7), "SNOW_COVER_HALF_FRAC", "fraction giving 50% snow cover"),
         val(w["pet"], "PET_METHOD_OPTION", "PET method"),
         f"{'pet.pet' if w['pet'] == 3 else '':<13}PET_FILE_NAME : measured PET file (blank: none)",
         val(r.choice([0.0, r.u(0.7, 1.0)]), "ESCO", "soil evaporation compensation factor"),
         val(r.choice([0.0, r.u(0.5, 1.0)]), "EPCO", "plant uptake compensation factor"),
         val(3.0, "POT_EVAP_LAI_MAX", "leaf area index of no water-surface evaporation"),
         val(r.choice([0.0, r.u(0.3, 1.0)]), "INIT_SW_FRAC", "initial soil water (fraction of field capacity)"),
         "Surface runoff:", val(w["tso"], "TIME_STEP_OPTION", "rainfall/runoff/routing option"),
         val(w["crack"], "CRACK_FLOW_FLAG", "crack flow code"), val(r.u(1.0, 8.0), "SURQ_LAG_COEF", "surface runoff lag"),
         val(r.u(0.5, 1.5), "HALFHR_RAIN_ADJ", "peak rate adjustment, tributaries"),
         val(r.u(0.5, 2.0), "CH_PEAK_RATE_ADJ", "peak rate adjustment, main channel"),
         val(r.u(0.0001, 0.01, 5), "BAGNOLD_COEF", "channel re-entrainment, linear", 5),
         val(r.u(1.0, 2.0), "BAGNOLD_EXP", "channel re-entrainment, exponent"), "Nutrient cycling:",
         val(w["rain_no3"], "RAIN_NO3_CONC", "nitrogen in rain [mg N/l]"),
         val(r.u(0.0001, 0.001, 5), "HUMUS_MIN_RATE", "humus mineralisation rate", 5),
         val(r.u(5.0, 30.0), "N_UPTAKE_DIST", "nitrogen uptake distribution"),
         val(r.u(5.0, 30.0), "P_UPTAKE_DIST", "phosphorus uptake distribution"),
         val(r.u(0.05, 0.5), "NO3_PERC_COEF", "nitrate percolation coefficient"),
         val(r.u(10.0, 17.5), "P_PERC_COEF", "phosphorus percolation coefficient"),
         val(r.u(100.0, 200.0), "P_PART_COEF", "phosphorus partitioning coefficient"),
         val(r.u(0.1, 0.7), "P_AVAIL_INDEX", "phosphorus availability index"),
         val(r.u(0.02, 0.1), "RESIDUE_DECAY_COEF", "residue decomposition coefficient"), "Pesticide cycling:",
         val(r.u(0.1, 1.0), "PEST_PERC_COEF", "pesticide percolation coefficient"), "Algae/CBOD/dissolved oxygen:",
         val(r.choice([0, 1]), "SUB_ALGAE_CBOD_FLAG", "subbasin algae/CBOD loading code"), "Bacteria:"]
    for b in ("BACTP_SOL", "BACTLP_SOL", "BACTP_SORB", "BACTLP_SORB"):
        L += [val(r.u(0.01, 0.2), f"{b}_DIE", "die-off factor [1/day]"), val(0.0, f"{b}_GROW", "growth factor [1/day]")]
    L += [val(r.u(10.0, 175.0), "BACT_PART_COEF", "bacteria partition coefficient"),
          val(r.u(1.03, 1.1), "BACT_TEMP_ADJ", "temperature adjustment of bacteria rates"),
          val(r.u(0.05, 0.3), "BACTP_WASHOFF_FRAC", "wash-off fraction, persistent"),
          val(r.u(0.05, 0.3), "BACTLP_WASHOFF_FRAC", "wash-off fraction, less persistent"),
          val(0.01, "BACTP_PLT_DIE", "die-off on foliage"), val(0.0, "BACTP_PLT_GROW", "growth on foliage"),
          val(0.02, "BACTLP_PLT_DIE", "die-off on foliage"), val(0.0, "BACTLP_PLT_GROW", "growth on foliage"),
          val(r.choice([0, 1]), "HALFHR_RAIN_FIX_FLAG", "peak half-hour rainfall fraction (0: drawn)"),
          "Reach routing:", val(w["ch_routing"], "CH_ROUTING_OPTION", "channel routing method"),
          val(0.75, "MUSKINGUM_WEIGHT_BANKFULL", "weight at bankfull"), val(0.25, "MUSKINGUM_WEIGHT_LOWFLOW", "weight at low flow"),
          val(r.u(0.1, 0.3), "MUSKINGUM_X", "Muskingum weighting factor"),
          val(w["degrade"], "CH_DEGRADE_FLAG", "channel degradation code"),
          val(instream, "INSTREAM_QUALITY_OPTION", "in-stream water quality code"),
          f"{'basins.wwq':<13}: watershed water-quality file",
          val(r.u(0.0, 0.5), "TLOSS_DEEP_FRAC", "transmission losses to the deep aquifer"),
          val(r.u(0.3, 1.0), "RCH_EVAP_COEF", "reach evaporation adjustment"),
          val(w["routed_pest"], "ROUTED_PEST", "pesticide routed through the reaches"),
          val(w["cn_method"], "CN_METHOD_OPTION", "daily curve number method"),
          val(r.u(0.5, 2.0), "CNCOEF_DEFAULT", "plant ET curve number coefficient"),
          val(r.u(0.5, 3.0), "DENIT_RATE_COEF", "denitrification rate coefficient"),
          val(r.u(1.0, 1.3), "DENIT_SW_THRESHOLD", "denitrification threshold water content"),
          val(r.u(0.05, 0.5), "MANURE_BACT_FRAC", "manure bacteria that stay active"),
          val(r.u(7.0, 20.0), "BACT_PERC_COEF", "bacteria percolation coefficient"),
          val(0.0, "BACTLP_MIN_LOSS", "minimum daily loss"), val(0.0, "BACTP_MIN_LOSS", "minimum daily loss"),
          val(r.u(0.2, 2.0), "RCH_BACTLP_DIEOFF", "in-stream die-off [1/day]"),
          val(r.u(0.1, 1.0), "RCH_BACTP_DIEOFF", "in-stream die-off [1/day]"),
          val(0.0, "(unused)", "not used"), val(0.0, "(unused)", "not used"),
          val(r.choice([0.0, r.u(0.5, 2.0)]), "UH_TIMEBASE_ADJ", "unit hydrograph time base adjustment [h]"),
          val(r.choice([0.0, 6000.0, r.u(1500.0, 5000.0)]), "DEP_IMP_DEFAULT", "depth to the impervious layer [mm]"),
          val(0.0, "DDRAIN_DEFAULT", "depth of subsurface drains [mm]"),
          val(0.0, "(unused)", "not used"), val(0.0, "(unused)", "not used"),
          val(0.000862, "FROZEN_CN_COEF", "frozen soil curve number adjustment", 6),
          val(-1.0, "DORMANCY_HOURS", "dormancy threshold day length (negative: from latitude)"),
          val(r.u(0.8, 1.2), "CN_RET_CAP_FACTOR", "maximum retention adjustment"),
          val(r.u(0.2, 1.0), "NFIX_COEF", "nitrogen fixation coefficient"),
          val(r.u(10.0, 30.0), "NFIX_DAY_MAX", "maximum daily nitrogen fixation [kg/ha]"),
          val(r.u(0.1, 0.5), "ANION_EXCL_DEFAULT", "anion exclusion"),
          val(0.0, "CH_ONCO_DEFAULT", "channel organic N"), val(0.0, "CH_OPCO_DEFAULT", "channel organic P"),
          val(r.u(2.0, 200.0), "GW_NO3_HALFLIFE_DEFAULT", "nitrate half-life in the aquifer [days]"),
          "In-stream rate constants:",
          val(r.u(0.1, 1.0), "BC1_DEFAULT", "ammonium oxidation"), val(r.u(0.2, 2.0), "BC2_DEFAULT", "nitrite oxidation"),
          val(r.u(0.02, 0.4), "BC3_DEFAULT", "organic N hydrolysis"), val(r.u(0.01, 0.7), "BC4_DEFAULT", "organic P mineralisation"),
          val(r.u(0.005, 0.05), "RESIDUE_DECAY_MIN", "minimum daily residue decay"),
          val(r.choice([0, 1]), "CFACTOR_METHOD_FLAG", "cover factor method"),
          val(0.3, "CFACTOR_RESIDUE_COEF", "residue cover factor coefficient"),
          val(0.0, "CH_SED_VEL_THRESHOLD", "critical channel velocity [m/s]"),
          val(w["carbon"], "CARBON_OPTION", "soil carbon model"),
          val(r.u(0.1, 0.3), "SED_STL_COEF", "impoundment sediment settling coefficient"),
          val(r.choice([0.0, r.u(0.0, 1.0)]), "BFLO_DIST", "share of baseflow distributed like rainfall"),
          val(r.choice([1, 2]), "UH_METHOD_OPTION", "unit hydrograph method"),
          val(r.u(1.0, 5.0), "UH_GAMMA_SHAPE", "gamma unit hydrograph shape"),
          "Urban land types whose HRUs do not drain to urban BMPs (codes on the next line):",
          r.choice(["", "", "", "UIDU"]),
          "Sub-daily erosion and tile drainage:",
          val(w["ovr"][0], "OVR_SPLASH_ATTEN", "splash erosion attenuation"),
          val(w["ovr"][1], "OVR_DETACH_COEF", "overland flow detachment coefficient"),
          val(w["ovr"][2], "OVR_DETACH_EXP", "exponent of the shear stress"),
          val(ch_opt, "SUBDAILY_CH_EROSION_OPTION", "sub-daily channel sediment model"),
          val(w["ovr"][3], "OVR_DETACH_ADJ", "overland detachment adjustment"),
          val(r.u(0.05, 1.0), "SED_MEDIAN_DIAM", "median bed particle diameter [mm]"),
          val(r.u(1.2, 3.0), "SED_SIZE_GSD", "geometric standard deviation of particle sizes"),
          val(20.0, "RE_DEFAULT", "effective radius of tile drains [mm]"),
          val(r.u(8000.0, 30000.0, 1), "SDRAIN_DEFAULT", "distance between tile drains [mm]"),
          val(10.0, "DRAIN_CO_DEFAULT", "drainage coefficient [mm/day]"), val(1.0, "PC_DEFAULT", "pump capacity [mm/h]"),
          val(1.0, "LATKSATF_DEFAULT", "lateral conductivity factor"), val(r.choice([0, 1]), "TILE_EQ_FLAG", "tile equation"),
          val(r.choice([0, 1]), "WTAB_METHOD_FLAG", "water table method"), val(w["pmin"], "PMIN_MODEL_FLAG", "mineral P model"),
          val(r.u(0.5, 3.0), "URBAN_ABSTR_MAX", "initial abstraction on impervious area [mm]"),
          val(0, "ATMO_DEP_OPTION", "atmospheric deposition form"), val(1.0, "CN_RET_ADJ", "retention adjustment"),
          val(20.0, "SSTMAXD_DEFAULT", "maximum depressional storage [mm]"),
          val(r.choice([0, 1]), "DEP_STORAGE_CALC_FLAG", "depressional storage code")]
    return L


def basins_wwq(w):
    r = Rng(w["bsn_seed"] + 1)
    items = [("ALGAE_GROWTH_OPTION", r.choice([1, 2, 3])), ("CHLA_ALGAE_RATIO", r.u(10.0, 100.0)),
             ("ALGAE_N_FRAC", r.u(0.07, 0.09)), ("ALGAE_P_FRAC", r.u(0.01, 0.02)), ("ALGAE_O2_PROD", r.u(1.4, 1.8)),
             ("ALGAE_O2_RESP", r.u(1.6, 2.3)), ("NH3_OX_O2", r.u(3.0, 4.0)), ("NO2_OX_O2", r.u(1.0, 1.14)),
             ("ALGAE_GROWTH_MAX", r.u(1.0, 3.0)), ("ALGAE_RESP_RATE", r.u(0.05, 0.5)), ("PAR_FRAC", r.u(0.4, 0.5)),
             ("ALGAE_LIGHT_SAT", r.u(0.2, 1.1)), ("ALGAE_N_HALFSAT", r.u(0.01, 0.3)), ("ALGAE_P_HALFSAT", r.u(0.001, 0.05)),
             ("LIGHT_EXT_BASE", r.u(0.5, 2.0)), ("LIGHT_EXT_LINEAR", r.u(0.007, 0.065)),
             ("LIGHT_EXT_NONLINEAR", 0.054), ("ALGAE_NH3_PREF", r.u(0.0, 1.0)), ("SUB_CHLA_COEF", r.u(10.0, 60.0))]
    return [f"Watershed water quality of drawn watershed {w['seed']}", val(2, "(unused)", "read, not used")] + \
        [val(v, k, "") for k, v in items]


def run_days(w):
    y0, n = w["first_year"], w["years"]
    for y in range(y0, y0 + n):
        for d in range(1, (366 if calendar.isleap(y) else 365) + 1):
            yield y, d


def climate(w, sub_elev=0.0):
    """Monthly means of a drawn climate: tmax, tmin, rain mm, wet-day probability."""
    out = []
    south = w["lat"] < 0
    for m in range(12):
        phase = math.cos(2 * math.pi * (m - 6.5) / 12.0)
        t = 10.0 + w["warm"] + 14.0 * phase * (0.5 if w["lat"] < 32 else 1.0) - sub_elev * 0.0055
        tmx, tmn = t + 6.0, t - 6.0
        rain = (50.0 + 30.0 * phase) * w["wet"]
        pwd = min(0.6, max(0.08, 0.2 * w["wet"] + 0.05 * phase))
        out.append((tmx, tmn, rain, pwd))
    return out


def weather_files(w, gages, wr):
    """Measured records of the gages, drawn from the watershed's climate."""
    out = {}
    cl = climate(w)
    meas = w["weather"]
    sub = w["tso"] >= 2 and w["step"] > 0
    nsteps = 1440 // w["step"] if sub else 1
    pc, tm, sl, hm, wn = ([], [], [], [], [])
    state = [False] * gages
    for y, d in run_days(w):
        m = (calendar.datetime.date(y, 1, 1) + calendar.datetime.timedelta(d - 1)).month - 1
        tmx, tmn, rain, pwd = cl[m]
        days = calendar.monthrange(y, m + 1)[1]
        pww = min(0.85, pwd + 0.25)
        pwet = pwd / (1.0 - pww + pwd)
        mean_wet = rain / max(days * pwet, 0.5)
        date = f"{y:4d}{d:03d}"
        day_rain = []
        for g in range(gages):
            state[g] = wr.random() < (pww if state[g] else pwd)
            x = min(300.0, wr.expovariate(1.0 / mean_wet)) if state[g] else 0.0
            if wr.random() < 0.002:
                x = -99.0
            day_rain.append(x)
        if not sub:
            pc.append(date + "".join(f"{x:5.1f}" for x in day_rain))
        elif all(x <= 0.0 for x in day_rain):
            pc.append(date + "     " + "".join(f"{x:5.1f}" for x in day_rain))
        else:
            start = wr.randint(0, nsteps - 1)
            dur = wr.randint(1, max(1, nsteps // 2))
            for k in range(nsteps):
                mins = k * w["step"]
                vals = []
                for x in day_rain:
                    if x < 0:
                        vals.append(-99.0)
                    elif start <= k < start + dur:
                        vals.append(round(x / min(dur, nsteps - start), 2))
                    else:
                        vals.append(0.0)
                pc.append(f"{date}{mins // 60:2d}:{mins % 60:02d}" + "".join(f"{v:6.2f}" for v in vals))
        tl = ""
        for g in range(gages):
            a = tmx + wr.gauss(0.0, 3.0)
            b = min(a - 0.5, tmn + wr.gauss(0.0, 3.0))
            tl += f"{a:5.1f}{b:5.1f}"
        tm.append(date + tl)
        sl.append(date + "".join(f"{max(0.5, 15.0 + 10.0 * math.cos(2 * math.pi * (m - 6) / 12) + wr.gauss(0, 3)):8.3f}"
                                 for _ in range(gages)))
        hm.append(date + "".join(f"{min(0.99, max(0.2, wr.gauss(0.65, 0.12))):8.3f}" for _ in range(gages)))
        wn.append(date + "".join(f"{max(0.2, wr.gauss(3.0, 1.2)):8.3f}" for _ in range(gages)))
    head = lambda t: [t, "Lati    " + "".join(f"{w['lat']:5.1f}" for _ in range(gages)),
                      "Long    " + "".join(f"{-90.0:5.0f}" for _ in range(gages))]
    if meas["precipitation"] == "measured":
        elev = ("Elev" + " " * 8 if sub else "Elev   ") + "".join(f"{300 + 10 * g:5d}" for g in range(gages))
        out["pcp1.pcp"] = head("Precipitation (mm)") + [elev] + pc
    if meas["temperature"] == "measured":
        out["tmp1.tmp"] = head("Temperature (deg C)") + ["Elev   " + "".join(f"{300 + 10 * g:10d}" for g in range(gages))] + tm
    if meas["solar"] == "measured":
        out["slr.slr"] = ["Solar radiation (MJ/m2)"] + sl
    if meas["humidity"] == "measured":
        out["hmd.hmd"] = ["Relative humidity (fraction)"] + hm
    if meas["wind"] == "measured":
        out["wnd.wnd"] = ["Wind speed (m/s)"] + wn
    if w["pet"] == 3:
        pr = Rng(w["weather_seed"] + 1)
        pe = []
        for y, d in run_days(w):
            m = (calendar.datetime.date(y, 1, 1) + calendar.datetime.timedelta(d - 1)).month - 1
            t = (cl[m][0] + cl[m][1]) / 2.0
            pe.append(f"{y:4d}{d:03d}{max(0.0, 0.25 * max(t, 0.0) + pr.gauss(0.5, 0.4)):5.1f}")
        out["pet.pet"] = ["Potential evapotranspiration (mm)"] + pe
    return out


def soils(w):
    r = Rng(w["soil_seed"])
    out = []
    groups = ["A", "B", "C", "D"]
    for k in range(5):
        n = r.randint(2, 6)
        z, depths = 0.0, []
        for i in range(n):
            z += r.choice([100.0, 150.0, 200.0, 300.0, 400.0, 500.0]) if i else r.choice([100.0, 150.0, 200.0, 250.0, 300.0])
            depths.append(z)
        clay = [r.u(5.0, 45.0, 1) for _ in range(n)]
        sand = [r.u(5.0, 95.0 - c, 1) for c in clay]
        silt = [round(100.0 - c - s, 1) for c, s in zip(clay, sand)]
        soil = {"name": f"DRAWN-{k + 1}", "group": r.choice(groups), "zmx": depths[-1], "anion": r.u(0.3, 0.6),
                "crack": r.u(0.0, 0.5), "z": depths, "bd": [r.u(1.1, 1.75, 2) for _ in range(n)],
                "awc": [r.u(0.05, 0.25, 2) for _ in range(n)], "k": [r.logu(0.5, 150.0) for _ in range(n)],
                "cbn": sorted([r.u(0.1, 4.0, 2) for _ in range(n)], reverse=True), "clay": clay, "silt": silt,
                "sand": sand, "rock": [r.choice([0.0, r.u(0.0, 30.0, 1)]) for _ in range(n)],
                "alb": r.u(0.05, 0.25, 2), "usle_k": r.u(0.05, 0.5, 2)}
        out.append(soil)
    return out


def sol_file(soil, septic=None):
    n = len(soil["z"])

    def layer(label, vals, d=2):
        return f" {label:<26}" + "".join(f"{v:12.{d}f}" for v in vals)
    L = ["Soil profile of a drawn watershed", f" Profile:   {soil['name']}", f" Hydrologic group:      {soil['group']}",
         f" {'Deepest roots (mm)':<27}{soil['zmx']:12.2f}", f" {'Anion-excluded part of the pores (fraction):':<50}{soil['anion']:5.3f}",
         f" {'Crack volume (fraction)':<32}{soil['crack']:5.3f}", " Layer values, top layer first, 12 columns each:",
         layer("Layer bottom depth (mm)", soil["z"]), layer("Bulk density (g/cm3)", soil["bd"]),
         layer("Available water (mm/mm)", soil["awc"]), layer("Saturated conduct. (mm/h)", soil["k"]),
         layer("Organic carbon (% mass)", soil["cbn"]), layer("Clay (%)", soil["clay"]), layer("Silt (%)", soil["silt"]),
         layer("Sand (%)", soil["sand"]), layer("Rock fragments (% vol.)", soil["rock"]),
         layer("Surface albedo (fraction)", [soil["alb"]]), layer("USLE erodibility K", [soil["usle_k"]])]
    return L


def wgn(w, s):
    cl = climate(w, s["elev"])
    L = [f"Weather statistics of subbasin {s['n']} of drawn watershed {w['seed']}",
         f" LATITUDE = {w['lat']:7.2f}", f" ELEV [m] = {s['elev']:7.2f}", f" RAIN_YRS = {10.0:7.2f}"]
    rows = [[], [], [], [], [], [], [], [], [], [], [], [], [], []]
    for m, (tmx, tmn, rain, pwd) in enumerate(cl):
        days = calendar.monthrange(2001, m + 1)[1]
        pww = min(0.85, pwd + 0.25)
        pwet = pwd / (1.0 - pww + pwd)
        wetdays = days * pwet
        mean_wet = rain / max(wetdays, 0.5)
        rows[0].append(tmx); rows[1].append(tmn); rows[2].append(4.0 + 2.0 * abs(math.cos(m))); rows[3].append(4.5)
        rows[4].append(min(rain, 999.0)); rows[5].append(min(99.0, mean_wet * 1.2)); rows[6].append(2.0)
        rows[7].append(pwd); rows[8].append(pww); rows[9].append(wetdays)
        rows[10].append(min(99.0, 3.0 + mean_wet * 1.5))
        rows[11].append(max(2.0, 16.0 + 10.0 * math.cos(2 * math.pi * (m - 6.0) / 12.0) - abs(w["lat"] - 35) * 0.1))
        rows[12].append(tmn + 1.0); rows[13].append(2.0 + 2.0 * abs(math.sin(m)))
    for row in rows:
        L.append("".join(f"{x:6.2f}" for x in row))
    return L


def gw_file(s):
    g = s["gw"]
    return [f"Aquifers of subbasin {s['n']}", val(g["shallst"], "SHALLST", "shallow aquifer water at the start (mm)", 1),
            val(g["deepst"], "DEEPST", "deep aquifer water at the start (mm)", 1), val(g["delay"], "DELAY", "recharge delay (days)", 1),
            val(g["alpha"], "ALPHA_BF", "baseflow recession (1/day)", 4), val(g["gwqmn"], "GWQMN", "threshold of return flow (mm)", 1),
            val(g["revap"], "GW_REVAP", "revap coefficient", 4), val(g["revapmn"], "REVAPMN", "threshold of revap (mm)", 1),
            val(g["rchrg"], "RCHRG_DP", "deep percolation share", 4), val(1.0, "GWHT", "water table height (m)", 4),
            val(0.003, "GW_SPYLD", "specific yield", 4), val(g["no3"], "SHALLST_N", "nitrate in the aquifer (mg N/L)", 4),
            val(g["minp"], "GWMINP", "soluble P of groundwater flow (mg P/L)", 4), val(0.0, "HLIFE_NGW", "nitrate half-life (days)", 1),
            val(0.0, "LAT_ORGN", "organic N of lateral flow (mg/L)", 4), val(0.0, "LAT_ORGP", "organic P of lateral flow (mg/L)", 4),
            val(g["alpha_d"], "ALPHA_BF_D", "deep aquifer recession (1/day)", 4)]


def sno_file(s):
    return [f"Snow parameters of the elevation bands of subbasin {s['n']}",
            fields([1.0, 0.8, 0.5] + [0.0] * 7, 8, 3), fields([0.5, 0.3, 0.1] + [0.0] * 7, 8, 3),
            fields([4.5, 4.2, 4.0] + [0.0] * 7, 8, 3), fields([1.5, 1.4, 1.3] + [0.0] * 7, 8, 3),
            fields([0.8, 0.8, 0.8] + [0.0] * 7, 8, 3)]


def wus_file(s, r):
    L = [f"Water use of subbasin {s['n']}", "Monthly withdrawals, 10^4 m3 per day, six months a line", "pond, reach, shallow, deep"]
    for src in range(4):
        for half in range(2):
            vals = []
            for m in range(6):
                month = half * 6 + m
                summer = 5 <= month <= 8
                v = 0.0
                if summer and r.chance(0.5):
                    v = r.u(0.001, 0.02) * s["km2"] / 10.0
                if src == 2 and r.chance(0.05):
                    v = -r.u(0.001, 0.01)  # water added to the aquifer
                vals.append(v)
            L.append("".join(f"{v:10.3f}" for v in vals))
    return L


def ri_file(s, r):
    n = r.randint(1, 2)
    cols = lambda vals: " ".join(f"{v:g}" for v in vals)
    return [f"Retention-irrigation basins of subbasin {s['n']}", f"    {n}       | NUM_RI", "          ", "Basins",
            f" {cols([round(r.u(0.1, 0.4), 2) for _ in range(n)])}   | RI_FR", f" {cols([0] * n)}   | RI_DIM",
            f" {cols([0] * n)}   | RI_IM", f" {cols([0] * n)}   | RI_IY", f" {cols([0] * n)}   | RI_SA (m2)",
            f" {cols([0] * n)}   | RI_VOL (m3)", f" {cols([0] * n)}   | RI_QI (m3)",
            f" {cols([round(r.u(0.05, 1.0), 2) for _ in range(n)])}   | RI_K (mm/h)",
            f" {cols([r.choice([0, 24, 48]) for _ in range(n)])}   | RI_DD (h)",
            f" {cols([round(r.u(0.4, 0.8), 2) for _ in range(n)])}   | RI_EVRSV"]


def sf_file(s, r):
    n = r.randint(1, 2)
    cols = lambda vals: " ".join(f"{v:g}" for v in vals)
    rows = [("SF_FR", [round(r.u(0.1, 0.4), 2) for _ in range(n)]), ("SF_TYP", [r.choice([1, 2, 3]) for _ in range(n)]),
            ("SF_DIM", [0] * n), ("SF_PTP", [r.choice([0, 1]) for _ in range(n)]), ("SF_IM", [0] * n), ("SF_IY", [0] * n),
            ("SP_SA", [0] * n), ("SP_PVOL", [0] * n), ("SP_QFG", [0] * n), ("SP_PD", [0] * n), ("SP_QI", [0] * n),
            ("SP_BPW", [round(r.u(1.0, 4.0), 1) for _ in range(n)]), ("SP_K", [round(r.u(0.1, 1.0), 2) for _ in range(n)]),
            ("(not used)", [0] * n), ("SP_SEDI", [0] * n), ("SP_SEDE", [round(r.u(5.0, 20.0), 1) for _ in range(n)]),
            ("FT_SA", [0] * n), ("FT_FSA", [0] * n), ("FT_QFG", [0] * n), ("FT_PD", [0] * n), ("FT_DEP", [0] * n),
            ("(not used)", [0] * n), ("FT_K", [round(r.u(10.0, 60.0), 1) for _ in range(n)]), ("FT_DP", [0.02] * n),
            ("FT_DC", [0.5] * n), ("FT_H", [0] * n), ("FT_POR", [0.4] * n), ("TSS_DEN", [2.65] * n), ("FT_ALP", [0.5] * n)]
    return [f"Sedimentation-filtration units of subbasin {s['n']}", f"    {n}       | NUM_SF", "Units"] + \
        [f" {cols(v)}   | {k}" for k, v in rows]


def dtp_file(w, s, r):
    n = r.randint(1, 3)
    cols = lambda vals: " ".join(str(v) for v in vals)
    return [f"Detention pond at the outlet of reach {s['n']}", "    1       | DTP_ONOFF: 1 the reach has a detention pond",
            f"    {r.choice([0, 1, 4])}       | DTP_IMO: start month", f" {w['first_year']}       | DTP_IYR: start year",
            f"    {r.u(0.3, 0.8):.2f}    | DTP_EVRSV", "    1       | DTP_NUMWEIR", f"    {n}       | DTP_NUMSTAGE",
            f"    {r.u(0.3, 0.8):.2f}    | DTP_PARM", f"    {r.u(2.0, 10.0):.1f}     | DTP_TOTWRWID",
            "    0       | DTP_STAGDIS", "    0       | DTP_RELTYPE", "    0.0     | DTP_INTCEPT", "    0.0     | DTP_EXPONT",
            "    0.0     | DTP_COEF1", "    0.0     | DTP_COEF2", "    0.0     | DTP_COEF3",
            f" {cols([r.choice([1, 2]) for _ in range(n)])}    | DTP_WEIRTYPE", f" {cols([1] * n)}    | DTP_WEIRDIM",
            f" {cols([round(r.u(1.0, 4.0), 2) for _ in range(n)])}    | DTP_WDRATIO",
            f" {cols([round(r.u(0.5, 1.5), 2) for _ in range(n)])}    | DTP_DEPWEIR",
            f" {cols([round(r.u(0.1, 0.5), 2) for _ in range(n)])}    | DTP_DIAWEIR",
            f" {cols([round(0.2 + 0.3 * k, 2) for k in range(n)])}    | DTP_ADDON",
            f" {cols([round(r.u(0.2, 3.0), 2) for _ in range(n)])}    | DTP_FLOWRATE",
            f" {cols([round(r.u(0.8, 1.0), 2) for _ in range(n)])}    | DTP_CDIS",
            f" {cols([r.choice([2, 10, 25]) for _ in range(n)])}    | DTP_RETPERD", f" {cols([0] * n)}    | DTP_PCPRET"]


def wtp_file(w, s, r):
    return [f"Wet pond at the outlet of reach {s['n']}", "    1       | WTP_ONOFF", "    0       | WTP_IMO", "    0       | WTP_IYR",
            f"    {r.u(0.0, 1.0):.2f}    | WTP_K", f"    {r.u(0.5, 0.8):.2f}    | WTP_EVRSV",
            f"    {r.choice([0.0, r.u(0.5, 2.0)]):.2f}    | WTP_HYDEFF", f"    {r.u(0.005, 0.05):.3f}   | WTP_DP (mm)",
            f" {r.u(0.0, 5000.0):.1f}     | WTP_QI (m3)", f"    {r.u(5.0, 80.0):.1f}    | WTP_SEDI (mg/L)",
            f"    {r.u(1.0, 10.0):.1f}     | WTP_SEDE (mg/L)", "    0       | WTP_DIM: designed from the drainage area",
            "    0.0     | WTP_PVOL", "    0.0     | WTP_PDEPTH", "    0.0     | WTP_SDSLOPE", "    0.0     | WTP_LENWDTH",
            "    0       | WTP_STAGDIS", "    0       | WTP_SDTYPE", "    0.0     | WTP_SDINTC", "    0.0     | WTP_SDEXP",
            "    0.0     | WTP_SDC1", "    0.0     | WTP_SDC2", "    0.0     | WTP_SDC3",
            f"    {r.choice([0.0, r.u(0.1, 0.5)]):.2f}    | WTP_EXTDEPTH (m)", "    0.0     | WTP_PDIA",
            "    0.0     | WTP_PLEN", "    0.0     | WTP_PMANN", "    0.0     | WTP_PLOSS"]


def pnd_file(w, s, names, without):
    ha = s["km2"] * 100.0
    pond = s["pond"] and "hru-ponds" not in without
    wet = s["wetland"] and "hru-ponds" not in without
    psa = s["pond_size"] * ha
    pvol = psa * 1.5 / 1.0  # 1.5 m deep: ha x m = 10^4 m3
    wsa = s["wet_size"] * ha
    wvol = wsa * 0.5
    z = lambda on, x, d=3: round(x, d) if on else 0.0
    L = [f"Ponds and wetlands of subbasin {s['n']}", "Pond",
         val(z(pond, s["pond_fr"]), "PND_FR", "part of the HRU area draining to the pond"),
         val(z(pond, psa), "PND_PSA", "area at the principal spillway (ha)"),
         val(z(pond, pvol), "PND_PVOL", "volume at the principal spillway (10^4 m3)"),
         val(z(pond, psa * 1.3), "PND_ESA", "area at the emergency spillway (ha)"),
         val(z(pond, pvol * 1.6), "PND_EVOL", "volume at the emergency spillway (10^4 m3)"),
         val(z(pond, pvol * s["pond_full"]), "PND_VOL", "initial volume (10^4 m3)"),
         val(z(pond, 40.0), "PND_SED", "initial sediment (mg/L)"), val(z(pond, 15.0), "PND_NSED", "equilibrium sediment (mg/L)"),
         val(z(pond, 0.05), "PND_K", "bottom conductivity (mm/h)"), val(4, "IFLOD1", "first month of the flood season"),
         val(6, "IFLOD2", "last month of the flood season"), val(15, "NDTARG", "days to reach the target"),
         val(10.0, "PSETLP1", "P settling (m/year)"), val(10.0, "PSETLP2", "P settling (m/year)"),
         val(5.5, "NSETLP1", "N settling (m/year)"), val(5.5, "NSETLP2", "N settling (m/year)"),
         val(1.0, "CHLAP", "chlorophyll-a coefficient"), val(1.0, "SECCIP", "clarity coefficient"),
         val(z(pond, 0.5), "PND_NO3", "initial nitrate (mg N/L)"), val(z(pond, 0.05), "PND_SOLP", "initial soluble P"),
         val(z(pond, 0.3), "PND_ORGN", "initial organic N"), val(z(pond, 0.05), "PND_ORGP", "initial organic P"),
         val(10.0, "median particle diameter of the pond sediment (um)"), val(4, "IPND1", "first month"),
         val(9, "IPND2", "last month"), "Wetland",
         val(z(wet, s["wet_fr"]), "WET_FR", "part of the HRU area draining to the wetland"),
         val(z(wet, wsa), "WET_NSA", "area at the normal level (ha)"), val(z(wet, wvol), "WET_NVOL", "volume at the normal level"),
         val(z(wet, wsa * 1.5), "WET_MXSA", "area at the maximum level (ha)"),
         val(z(wet, wvol * 2.0), "WET_MXVOL", "volume at the maximum level"),
         val(z(wet, wvol * 0.8), "WET_VOL", "initial volume"), val(z(wet, 30.0), "WET_SED", "initial sediment (mg/L)"),
         val(z(wet, 10.0), "WET_NSED", "equilibrium sediment (mg/L)"), val(z(wet, 0.1), "WET_K", "bottom conductivity (mm/h)"),
         val(10.0, "PSETLW1", ""), val(10.0, "PSETLW2", ""), val(5.5, "NSETLW1", ""), val(5.5, "NSETLW2", ""),
         val(1.0, "CHLAW", ""), val(1.0, "SECCIW", ""), val(z(wet, 0.5), "WET_NO3", ""), val(z(wet, 0.05), "WET_SOLP", ""),
         val(z(wet, 0.3), "WET_ORGN", ""), val(z(wet, 0.05), "WET_ORGP", ""), val(0.6, "EVPND", "pond evaporation"),
         val(0.6, "EVWET", "wetland evaporation")]
    for lab, k in (("Detention ponds", "dtp"), ("Wet ponds", "wtp"), ("Retention-irrigation basins", "ri"),
                   ("Sedimentation-filtration basins", "sf")):
        L += [lab, f"{names.get(k, ''):<13}| file name (blank: none)"]
    return L


def distance_to_stream(u):
    """DIS_STREAM (m) from a uniform u: mostly near the reader's default of 35 m (a
    triangle of 3-48 m about it, where 0-96 % of the lateral flow's nitrate is removed
    on its way), a few HRUs beside the stream (1-4 m, none removed), a few far from it
    (50-300 m, all removed), and a few 0 (the default)."""
    if u < 0.04:
        return 0.0
    if u < 0.06:
        return 1.0 + (u - 0.04) / 0.02 * 3.0
    if u < 0.92:
        v = (u - 0.06) / 0.86  # the triangle 3-35-48 m, by its inverse distribution
        a, c, b = 3.0, 35.0, 48.0
        k = (c - a) / (b - a)
        return a + math.sqrt(v * (b - a) * (c - a)) if v < k else b - math.sqrt((1 - v) * (b - a) * (b - c))
    return 50.0 * math.exp((u - 0.92) / 0.08 * math.log(6.0))


def hru_file(h, r, without):
    # the pothole's values are drawn where the watershed has it, and written as 0 in its
    # twin without potholes, so that the twin draws everything else alike
    pot = h["pothole"]
    kept = 1.0 if "potholes" not in without else 0.0
    L = [f"HRU {h['n']}: {h['kind']}",
         val(h["fr"], "HRU_FR", "part of the subbasin area", 4 if round(h["fr"], 4) == h["fr"] else 8),
         val(h["sl"], "SLSUBBSN", "slope length (m)", 4), val(h["slope"], "HRU_SLP", "slope (m/m)", 4),
         val({"forest": 0.3, "urban": 0.1, "pasture": 0.15, "hay": 0.15}.get(h["kind"], 0.14), "OV_N", "overland n", 4),
         val(r.choice([0.0, r.u(1.0, 30.0)]), "LAT_TTIME", "lateral travel time (days)", 4),
         val(r.choice([0.0, r.u(0.0, 50.0)]), "LAT_SED", "sediment in lateral flow (mg/L)", 4),
         val(r.choice([0.0, h["sl"]]), "SLSOIL", "subsurface slope length (m)", 4),
         val(r.choice([0.0, r.u(0.5, 8.0)]), "CANMX", "canopy storage (mm)", 4),
         val(r.choice([0.0, r.u(0.7, 1.0)]), "ESCO", "soil evaporation compensation", 4),
         val(r.choice([0.0, r.u(0.5, 1.0)]), "EPCO", "plant uptake compensation", 4),
         val(r.u(0.0, 3000.0), "RSDIN", "residue at the start (kg/ha)", 4),
         val(r.choice([0.0, r.u(1.0, 4.0)]), "ERORGN", "organic N enrichment", 4),
         val(r.choice([0.0, r.u(1.0, 4.0)]), "ERORGP", "organic P enrichment", 4),
         val(kept * r.u(0.1, 0.6) if pot else 0.0, "POT_FR", "area draining to the pothole", 4),
         val(0.0, "FLD_FR", "not used", 4), val(0.0, "RIP_FR", "not used", 4), "Pothole",
         val(kept * r.choice([0.0, r.u(0.5, 5.0)]) if pot else 0.0, "POT_TILEMM", "pothole tile outflow (mm)", 4),
         val(kept * r.u(20.0, 150.0) if pot else 0.0, "POT_VOLXMM", "largest pothole volume (mm)", 4),
         val(kept * r.u(0.0, 15.0) if pot else 0.0, "POT_VOLMM", "pothole volume at the start (mm)", 4),
         val(kept * r.u(10.0, 200.0) if pot else 0.0, "POT_NSED", "pothole sediment (mg/L)", 4),
         val(kept * r.u(0.0, 0.05) if pot else 0.0, "POT_NO3L", "pothole nitrate lost a day", 4),
         val(r.choice([0.0, 0.0, r.u(800.0, 3000.0)]), "DEP_IMP", "depth to the impervious layer (mm)", 4),
         "Further values", "", "".join("-" for _ in range(10)),
         val(r.u(0.3, 0.8), "EVPOT", "pothole evaporation", 4), val(distance_to_stream(r.random()), "DIS_STREAM", "distance to stream (m)", 4),
         val(1.0, "CF", "temperature factor exponent", 4), val(1.0, "CFH", "humification multiplier", 4),
         val(0.055, "CFDEC", "carbon decay rate", 4), val(0.0, "SED_CON", "cap (mg/L)", 4), val(0.0, "ORGN_CON", "cap", 4),
         val(0.0, "ORGP_CON", "cap", 4), val(0.0, "SOLN_CON", "cap", 4), val(0.0, "SOLP_CON", "cap", 4),
         val(kept * r.u(0.0, 0.05) if pot else 0.0, "POT_SOLPL", "pothole soluble P lost a day", 4),
         val(kept * r.choice([0.0, r.u(0.05, 2.0)]) if pot else 0.0, "POT_K", "pothole bed conductivity (mm/h)", 4)]
    return L


def op(month=0, day=0, hu=None, code=0, p1=None, p2=None, p3=None, p4=None, p5=None, p6=None, p7=None, p8=None,
       p9=None, p10=None):
    """An operation line in the schedule's fixed columns."""
    s = [" "] * 92

    def put(first, width, text):
        text = text.rjust(width)
        assert len(text) == width, (text, width)
        s[first - 1:first - 1 + width] = list(text)
    if month:
        put(2, 2, str(month))
        put(5, 2, str(day))
    if hu is not None:
        put(8, 8, f"{hu:.3f}")
    put(17, 2, str(code))
    for first, width, v, d in ((20, 4, p1, None), (25, 3, p2, None), (29, 2, p3, None), (32, 12, p4, 5), (45, 6, p5, 2),
                               (52, 11, p6, 5), (64, 4, p7, 2), (69, 6, p8, 2), (76, 5, p9, 2), (81, 12, p10, None)):
        if v is not None:
            put(first, width, str(v) if d is None else f"{v:.{d}f}")
    return "".join(s).rstrip()


def sources(w, s):
    """Irrigation sources a subbasin's HRUs may draw on: (code, number)."""
    out = [(3, s["n"]), (4, s["n"]), (5, 0), (1, s["n"])]
    if w["lake"]:
        out.append((2, 1))
    return out


def schedule(w, s, h, r):
    """The management file's header values and its operations, by the HRU's kind."""
    kind = h["kind"]
    src = sources(w, s)
    hdr = {"igro": 0, "idplt": 0, "lai": 0.0, "bio": 0.0, "phu": 0.0, "cn2": 75.0, "iurban": 0, "urblu": 0,
           "irrsc": 0, "irrno": 0, "ddrain": 0.0, "tdrain": 0.0, "gdrain": 0.0, "usle_p": 1.0, "filterw": 0.0}
    ops = []
    if kind == "crop":
        hdr["cn2"] = r.u(70.0, 88.0, 1)
        if h["tile"]:
            hdr["ddrain"], hdr["tdrain"], hdr["gdrain"] = r.u(700.0, 1200.0, 1), r.u(24.0, 72.0, 1), r.u(24.0, 96.0, 1)
        if r.chance(0.2):
            hdr["filterw"] = r.u(2.0, 10.0, 1)
        rot = [CORN, SOYB] if h["rot"] < 0.5 else ([CORN, CORN, SOYB] if h["rot"] < 0.7 else [WWHT, SOYB, CORN])
        for k, crop in enumerate(rot):
            yr = []
            if crop == WWHT:
                # winter wheat harvested in July; the cover crop of the autumn after it
                yr.append(op(3, 15, code=3, p1=r.choice([1, 3]), p4=r.u(40.0, 120.0), p5=0.2))
                yr.append(op(7, 10, code=5, p5=r.choice([0.0, 0.45])))
                yr.append(op(9, 20, code=6, p1=r.choice([2, 3, 5]), p4=r.u(70.0, 85.0)))
                yr.append(op(10, 5, code=1, p1=r.choice([RYE, CLVA]), p4=PHU[RYE]))
                ops.append(yr)
                continue
            if k > 0 and rot[k - 1] == WWHT:
                yr.append(op(4, 1, code=8))  # the cover crop killed before planting
            if r.chance(0.8):
                yr.append(op(4, r.randint(10, 25), code=6, p1=r.randint(1, len(TILLS)),
                             p4=r.u(70.0, 85.0) if r.chance(0.5) else None))
            if crop == CORN:
                yr.append(op(4, 28, code=3, p1=r.choice([1, 3, 4, 5]), p4=r.u(50.0, 200.0), p5=r.u(0.0, 1.0)))
            yr.append(op(5, r.randint(1, 20), code=1, p1=crop, p4=PHU[crop],
                         p7=r.choice([None, 0.5]), p9=r.choice([None, r.u(70.0, 85.0)])))
            if r.chance(0.7):
                yr.append(op(5, 25, code=4, p1=r.randint(1, len(PESTS)), p4=r.u(0.5, 3.0), p5=r.choice([0.0, 0.0, 20.0])))
            if r.chance(0.3):
                yr.append(op(6, 10, code=15, p1=r.randint(1, len(PESTS)), p2=r.randint(10, 40), p3=r.randint(5, 15),
                             p4=r.u(0.05, 0.3)))
            if r.chance(0.3):
                yr.append(op(6, 15, code=14, p1=r.randint(20, 60), p2=r.choice([1, 3, 5]), p3=r.randint(5, 20),
                             p4=r.u(2.0, 15.0)))
            if crop == CORN and r.chance(0.4):
                yr.append(op(6, 20, code=11, p1=r.choice([1, 3]), p2=1, p4=r.u(0.8, 0.95), p5=r.u(30.0, 80.0),
                             p6=r.u(150.0, 250.0), p7=r.u(1.0, 1.3), p8=r.u(0.0, 1.0)))
            if r.chance(0.35):
                c, no = r.choice(src)
                yr.append(op(7, r.randint(1, 25), code=2, p2=c, p4=r.u(10.0, 40.0), p6=r.u(0.6, 1.0), p7=r.u(0.0, 0.2),
                             p10=no))
            if r.chance(0.3):
                c, no = r.choice(src)
                yr.append(op(6, 1, code=10, p1=r.choice([1, 2]), p2=c, p4=r.u(0.8, 0.95), p5=r.u(0.7, 1.0),
                             p6=r.u(15.0, 40.0), p7=r.u(0.0, 0.1), p10=no))
            if r.chance(0.3):
                yr.append(op(0, 0, hu=r.u(1.1, 1.25), code=5, p6=r.choice([0.5, 1.0])))
            else:
                yr.append(op(10, r.randint(1, 25), code=5, p4=r.choice([None, r.u(70.0, 80.0)])))
            if r.chance(0.2):
                yr.append(op(11, 10, code=16, p4=r.u(0.2, 0.8)))
            ops.append(yr)
        if h["pothole"]:
            for yr in ops:
                yr.insert(0, op(3, 1, code=13, p1=0))
                yr.append(op(11, 20, code=13, p1=1))
    elif kind in ("pasture", "septic"):
        hdr.update(igro=1, idplt=PAST, lai=r.u(0.5, 3.0, 2), bio=r.u(500.0, 3000.0, 1), phu=PHU[PAST],
                   cn2=r.u(60.0, 79.0, 1))
        yr = []
        if h["pothole"]:
            yr.append(op(3, 1, code=13, p1=0))
        if r.chance(0.7):
            yr.append(op(4, 10, code=3, p1=r.choice([5, 6, 7]), p4=r.u(1000.0, 5000.0), p5=r.u(0.5, 1.0)))
        if kind == "pasture" and r.chance(0.8):
            yr.append(op(5, 1, code=9, p1=r.randint(30, 150), p2=r.choice([5, 6]), p4=r.u(20.0, 60.0),
                         p5=r.u(5.0, 20.0), p6=r.choice([0.0, r.u(5.0, 30.0)])))
        if r.chance(0.3):
            yr.append(op(8, 15, code=7, p2=0, p4=r.u(0.5, 1.0)))
        if kind == "pasture" and r.chance(0.15):
            yr.append(op(10, 20, code=16, p4=r.u(0.3, 0.9)))
        if h["pothole"]:
            yr.append(op(11, 1, code=13, p1=1))
        ops.append(yr)
    elif kind == "hay":
        hdr.update(igro=1, idplt=ALFA, lai=r.u(0.5, 2.0, 2), bio=r.u(500.0, 2000.0, 1), phu=PHU[ALFA],
                   cn2=r.u(60.0, 75.0, 1))
        yr = [op(6, 1, code=7, p2=0, p4=r.u(0.7, 1.0)), op(7, 15, code=7, p2=0, p4=r.u(0.7, 1.0)),
              op(8, 30, code=7, p2=0, p4=r.u(0.7, 1.0), p5=r.choice([None, 0.9]))]
        if r.chance(0.4):
            yr.insert(0, op(4, 1, code=11, p1=2, p2=1, p4=0.9, p5=40.0, p6=100.0, p7=1.0, p8=0.5))
        if r.chance(0.3):
            yr.append(op(10, 30, code=8))
            yr.append(op(11, 5, code=1, p1=ALFA, p4=PHU[ALFA]))
        ops.append(yr)
    elif kind == "forest":
        tree = r.choice([FRSD, FRSE])
        hdr.update(igro=1, idplt=tree, lai=r.u(1.0, 4.0, 2), bio=r.u(20000.0, 150000.0, 1), phu=PHU[tree],
                   cn2=r.u(45.0, 70.0, 1))
        if r.chance(0.1):
            ops.append([op(9, 1, code=16, p4=r.u(0.6, 0.95))])
    elif kind == "urban":
        hdr.update(igro=1, idplt=BERM, lai=r.u(1.0, 3.0, 2), bio=r.u(500.0, 2000.0, 1), phu=PHU[BERM],
                   cn2=r.u(70.0, 85.0, 1), iurban=h["iurban"], urblu=h["urblu"])
        yr = []
        if h["iurban"] == 2:
            for m in (4, 6, 8, 10):
                yr.append(op(m, 1, code=12, p4=r.u(0.5, 0.9), p5=r.u(0.3, 1.0)))
        if r.chance(0.3):
            yr.append(op(5, 1, code=3, p1=r.choice([1, 3, 4]), p4=r.u(20.0, 60.0), p5=1.0))
        # lawn pesticide washed off to the urban units (drawn apart, leaving the HRU's other
        # draws as they were)
        pr = Rng(h["mgt_seed"] + 5)
        if pr.chance(0.5):
            yr.append(op(5, pr.randint(5, 28), code=4, p1=pr.randint(1, len(PESTS)), p4=pr.u(0.2, 1.5), p5=0.0))
        if yr:
            ops.append(yr)
    elif kind == "water":
        hdr.update(igro=1, idplt=11, phu=PHU[11], cn2=98.0)
    if r.chance(0.15) and kind == "crop":
        c, no = r.choice(src)
        hdr.update(irrsc=c, irrno=no)
    return hdr, [sorted(yr, key=op_date) for yr in ops]


def op_date(line):
    """Where an operation falls in its year: its date, or for one scheduled by heat units
    mid-September (after the summer's operations, before the autumn's)."""
    mo = line[1:3].strip()
    if not mo:
        return (9, 15)
    return (int(mo), int(line[4:6]))


def mgt_file(h, hdr, ops):
    L = [f"Management of HRU {h['n']} ({h['kind']})", val(h["n"] % 900, "NMGT", "management code"),
         "Plant growing when the run starts", val(hdr["igro"], "IGRO", "1 = a plant grows at the start"),
         val(hdr["idplt"], "IDPLT", "plant database number"), val(hdr["lai"], "LAIDAY", "leaf area index", 2),
         val(hdr["bio"], "BIO_MS", "biomass (kg/ha)", 2), val(hdr["phu"], "PHU_PLT", "heat units to maturity", 2),
         "Soil mixing, runoff and erosion", val(0.2, "BIOMIX", "biological mixing", 2), val(hdr["cn2"], "CN2", "curve number", 2),
         val(hdr["usle_p"], "USLE_P", "support practice factor", 2), val(0.0, "BIO_MIN", "least biomass for grazing", 2),
         val(hdr["filterw"], "FILTERW", "filter strip width (m)"), "Urban land", val(hdr["iurban"], "IURBAN", "urban loads"),
         val(hdr["urblu"], "URBLU", "urban land type"), "Default source of irrigation water",
         val(hdr["irrsc"], "IRRSC", "irrigation source"), val(hdr["irrno"], "IRRNO", "source number"),
         val(0.0, "FLOWMIN", "reach flow below which nothing is diverted (m3/s)"), val(0.0, "DIVMAX", "largest daily diversion"),
         val(0.0, "FLOWFR", "part of the flow open to diversion"), "Subsurface (tile) drains",
         val(hdr["ddrain"], "DDRAIN", "depth of the drains (mm)"), val(hdr["tdrain"], "TDRAIN", "time to drain (h)"),
         val(hdr["gdrain"], "GDRAIN", "lag of the tile flow (h)"), "Operation schedule: one operation a line, a blank line after each year",
         " mo dy  hu-frac op   p1  p2 p3           p4     p5          p6   p7     p8    p9",
         " [] [] [      ] [] [  ] [ ] [] [          ] [    ] [         ] [  ] [    ] [   ]"]
    for k, yr in enumerate(ops):
        L += yr
        if k < len(ops) - 1 or len(ops) > 1:
            L.append("")
    return L


def chm_file(h, n_layers, r):
    def layer(label, vals):
        return f" {label:<26}" + "".join(f"{v:12.2f}" for v in vals)
    no3 = [r.u(1.0, 20.0, 2) / (i + 1) for i in range(n_layers)]
    orgn = [r.u(300.0, 2000.0, 2) / (i + 1) for i in range(n_layers)]
    solp = [r.u(2.0, 25.0, 2) / (i + 1) for i in range(n_layers)]
    orgp = [r.u(50.0, 300.0, 2) / (i + 1) for i in range(n_layers)]
    L = [f"Initial soil chemistry of HRU {h['n']}", "Nutrients at the start, layer by layer",
         " (layer 1 from column 28, 12 columns each)", layer("nitrate N (mg/kg)", no3),
         layer("humic organic N (mg/kg)", orgn), layer("soluble mineral P (mg/kg)", solp),
         layer("humic organic P (mg/kg)", orgp), layer("P percolation coefficient", [0.0] * n_layers),
         "Pesticides at the start", " one line each: id, on foliage, in the soil, enrichment",
         "        id     on foliage       in soil1     enrichment"]
    if h["kind"] in ("crop", "hay") and r.chance(0.5):
        L.append(f"{r.randint(1, len(PESTS)):10d}{r.u(0.0, 0.2):15.2f}{r.u(0.0, 1.0):15.2f}{0.0:15.2f}")
    return L


def ops_file(w, s, h, r):
    area_m2 = s["km2"] * 1e6 * h["fr"]
    y0 = w["first_year"]
    yn = y0 + w["years"] - 1
    L = [f"Scheduled practices of HRU {h['n']}"]
    entries = []
    kinds = r.sample(range(1, 11), r.randint(1, 3))
    for code in sorted(kinds):
        yr = r.randint(y0, yn)
        mo, dy = r.randint(1, 12), r.randint(1, 28)
        entries.append(((yr, mo, dy), code))
    entries.sort()

    def line(date, code, ip=None, r7=None, r8=None, r9=None, r10=None, r11=None, r12=None, r13=None):
        s = [" "] * 88

        def put(first, width, text):
            text = text.rjust(width)
            assert len(text) == width
            s[first - 1:first - 1 + width] = list(text)
        yr, mo, dy = date
        put(2, 2, str(mo)); put(5, 2, str(dy)); put(12, 4, str(yr)); put(17, 2, str(code))
        for first, width, v, d in ((20, 4, ip, None), (29, 6, r7, 2), (36, 12, r8, 5), (49, 6, r9, 2), (56, 11, r10, 5),
                                   (68, 8, r11, 2), (77, 6, r12, 2), (84, 5, r13, 2)):
            if v is not None:
                put(first, width, str(v) if d is None else f"{v:.{d}f}")
        return "".join(s).rstrip()
    for date, code in entries:
        if code == 1:
            L.append(line(date, 1, r8=r.u(0.5, 0.9), r9=r.u(65.0, 80.0), r10=r.u(10.0, 40.0)))
        elif code == 2:
            L.append(line(date, 2, r8=r.u(700.0, 1200.0), r9=r.u(24.0, 48.0), r10=r.u(24.0, 72.0), r11=0.0))
        elif code == 3:
            L.append(line(date, 3, r8=r.u(65.0, 80.0), r9=r.u(0.5, 0.9)))
        elif code == 4:
            L.append(line(date, 4, ip=1, r7=r.u(10.0, 60.0), r8=r.u(0.2, 0.7), r9=r.u(0.0, 0.5)))
        elif code == 5:
            L.append(line(date, 5, r8=r.u(0.05, 0.3), r9=r.u(60.0, 80.0), r11=r.u(0.5, 0.9)))
        elif code == 6:
            L.append(line(date, 6, r8=r.u(70.0, 85.0)))
        elif code == 7:
            width = r.u(2.0, 6.0)
            length = min(0.5, 0.2 * area_m2 / width / 1000.0)  # km: the waterway covers a fifth of the HRU at most
            L.append(line(date, 7, ip=1, r7=r.u(0.3, 0.5), r8=r.u(0.0, 1.0), r9=r.u(0.2, 1.0), r10=width,
                          r11=length, r12=r.u(0.005, 0.05)))
        elif code == 8:
            L.append(line(date, 8, ip=r.choice([CORN, SOYB, PAST]), r8=r.u(0.3, 0.6), r9=r.u(3.0, 6.0)))
        elif code == 9:
            L.append(line(date, 9))
        elif code == 10:
            L.append(line(date, 10, ip=1, r7=r.u(5.0, 50.0), r8=r.u(5.0, 50.0), r9=r.u(5.0, 50.0), r11=r.u(5.0, 50.0),
                          r12=r.u(5.0, 50.0), r13=r.u(5.0, 50.0)))
    return L


def sep_file(h, soil, r):
    z1 = soil["z"][0]
    bottoms = soil["z"]
    bz = z1 + 150.0
    thk = 50.0
    while any(abs(bz - b) < 20.0 or abs(bz + thk - b) < 20.0 for b in bottoms):
        bz += 30.0
    if bz + thk > bottoms[-1] - 20.0:
        bz, thk = z1 + (bottoms[-1] - z1) * 0.3, (bottoms[-1] - z1) * 0.2
    cap = r.randint(2, 6)
    return [f"Septic systems of HRU {h['n']}: the drain fields of {h['systems']} alike", val(r.choice([1, 2]), "ISEP_TYP", "septic type"),
            val(0, "ISEP_IYR", "first year of operation"), val(h["septic_opt"], "ISEP_OPT", "state at the start"),
            val(float(cap), "SEP_CAP", "persons served", 1), val(h["bz_area"], "BZ_AREA", "biozone area (m2)", 1),
            val(r.randint(30, 120), "ISEP_TFAIL", "days to restore"), val(bz, "BZ_Z", "depth of the biozone (mm)", 1),
            val(thk, "BZ_THK", "thickness (mm)", 1), val(r.randint(20, 300), "SEP_STRM_DIST", "distance to the stream (m)"),
            val(max(1, round(h["sep_den"])), "SEP_DEN", "systems per km2"), val(1000.0, "BIO_BD", "biomass density (kg/m3)", 1),
            val(9.33, "COEFF_BOD_DC", "", 2), val(0.42, "COEFF_BOD_CONV", "", 2), val(30.0, "COEFF_FC1", "", 1),
            val(0.7, "COEFF_FC2", "", 1), val(0.11, "COEFF_FECAL", "", 2), val(0.1, "COEFF_PLQ", "", 1),
            val(2.5, "COEFF_MRT", "", 1), val(1.56, "COEFF_RSP", "", 2), val(0.00004, "COEFF_SLG1", "", 5),
            val(1.5, "COEFF_SLG2", "", 1), val(8.6, "COEFF_NITR", "", 1), val(0.432, "COEFF_DENITR", "", 3),
            val(128.0, "COEFF_PDISTRB", "", 1), val(850.0, "COEFF_PSORPMAX", "", 1), val(0.04, "COEFF_SOLPSLP", "", 2),
            val(3.0, "COEFF_SOLPINTC", "", 1)]


def sdr_file(h, r):
    return [f"Tile drains of HRU {h['n']}", val(r.u(10.0, 40.0), "RE", "effective drain radius (mm)"),
            val(r.u(8000.0, 30000.0, 1), "SDRAIN", "drain spacing (mm)", 1), val(r.u(5.0, 25.0), "DRAIN_CO", "drainage coefficient"),
            val(r.u(0.5, 2.0), "PC", "pump capacity (mm/h)"), val(r.u(0.5, 2.0), "LATKSATF", "lateral conductivity factor"),
            val(r.u(5.0, 30.0), "SSTMAXD", "depressional storage (mm)")]


def sub_file(w, s, files):
    L = [f"Subbasin {s['n']} of drawn watershed {w['seed']}",
         val(s["km2"], "SUB_KM", "area of the subbasin (km2)"), "General values of the subbasin", "Location and weather records",
         val(w["lat"], "SUB_LAT", "latitude (degrees)"), val(s["elev"], "SUB_ELEV", "mean elevation (m)")]
    g = files["gage"]
    for item in ("IRGAGE", "ITGAGE", "ISGAGE", "IHGAGE", "IWGAGE"):
        L.append(val(g, item, "measured record used here"))
    L += [f"{files['wgn']:<19}| weather-generator statistics file", val(1, "FCST_REG", "forecast region"),
          "Elevation bands (up to ten, 8 columns each)"]
    if files.get("sno"):
        e = s["elev"]
        elevb = [e - 150.0, e, e + 200.0] + [0.0] * 7
        frs = [0.3, 0.4, 0.3] + [0.0] * 7
        snoeb = [0.0, 10.0, 40.0] + [0.0] * 7
    else:
        elevb = frs = snoeb = [0.0] * 10
    L += ["| ELEVB: mid-band elevation (m)", fields(elevb, 8, 1), "| ELEVB_FR: band area fraction", fields(frs, 8, 1),
          "| SNOEB: snow in the band at the start (mm)", fields(snoeb, 8, 1),
          val(0.0, "PLAPS", "precipitation lapse (mm per km)"), val(-6.0, "TLAPS", "temperature lapse (C/km)"),
          val(0.0, "SNO_HRU", "snow on every HRU at the start (mm)"), "Tributary channel of the subbasin",
          val(s["ch_l1"], "CH_L1", "length of the longest tributary (km)"), val(s["ch_s"], "CH_S", "slope (m/m)", 4),
          val(s["ch_w"], "CH_W", "width (m)"), val(s["ch_k"], "CH_K", "bed conductivity (mm/h)"),
          val(0.05, "CH_N", "Manning's n"), "Ponds and wetlands",
          f"{files.get('pnd', ''):<19}| pond and wetland file", "Water withdrawals",
          f"{files.get('wus', ''):<19}| water-use file",
          files["sno"] if files.get("sno") else "Climate Change",
          val(330.0, "CO2", "carbon dioxide (ppm)")]
    for lab in ("RFINC", "TMPINC", "RADINC", "HUMINC"):
        L += [f"| {lab}: months 1 to 6", fields([0.0] * 6, 8, 1), f"| {lab}: months 7 to 12", fields([0.0] * 6, 8, 1)]
    L += ["HRUs of the subbasin", val(len(files["hrus"]), "HRUTOT", "number of HRU lines below"),
          "One line per HRU, file names of 13 columns each:"] + ["  heading"] * 7
    for row in files["hrus"]:
        L.append("".join(name13(x) for x in row[:8]) + f"{row[8]:6d}")
    return L


def loads(p, r, scale=1.0):
    """A day's 18 loads of a point source of `flow` m3 a day."""
    q = p["flow"] * scale * r.u(0.7, 1.3)
    c = lambda mg: q * mg / 1000.0  # kg from mg/L
    v = [q, q * r.u(5.0, 40.0) / 1e6, c(r.u(0.5, 3.0)), c(r.u(0.1, 0.8)), c(r.u(2.0, 15.0)), c(r.u(0.1, 3.0)),
         c(r.u(0.0, 0.3)), c(r.u(0.2, 2.0)), c(r.u(2.0, 20.0)), c(r.u(4.0, 8.0)), c(r.u(0.0, 0.01)),
         0.0, 0.0, q * r.u(0.0, 1e3), q * r.u(0.0, 1e3)]
    v += [c(r.u(0.01, 0.2)), c(r.u(0.0, 0.1)), c(r.u(0.0, 0.05))] if p["metals"] else [0.0, 0.0, 0.0]
    return v


def point_file(w, p, step):
    """The lines of a point source's record, one at a time (Writer.put writes them as they
    come: a record by the step holds a line a step)."""
    r = Rng(p["seed"])
    fmt = lambda v: " ".join(f"{x:.6g}" for x in v)
    yield from [f"Recorded {p['kind']} loads into reach {p['reach']}", "flow m3, sediment t, organic N, organic P, nitrate,",
                "ammonium, nitrite, mineral P, CBOD, oxygen, chlorophyll-a kg, pesticide mg,", "bacteria, metals kg",
                "generated input", "------"]
    y0, yn = w["first_year"], w["first_year"] + w["years"] - 1
    if p["kind"] == "constant":
        yield fmt(loads(p, r))
    elif p["kind"] == "yearly":
        for y in range(y0, yn + 1):
            yield f"{y} " + fmt(loads(p, r))
    elif p["kind"] == "monthly":
        for y in range(y0, yn + 1):
            for m in range(1, 13):
                yield f"{m} {y} " + fmt(loads(p, r))
    elif p["kind"] == "daily":
        for y, d in run_days(w):
            t = f" {r.u(2.0, 25.0):.1f}" if p["temp"] else ""
            yield f"{d} {y} " + fmt(loads(p, r)) + t
    else:
        n = 1440 // step
        for y, d in run_days(w):
            for k in range(1, n + 1):
                yield f"{d} {y} {k} " + fmt(loads(p, r, 1.0 / n))


def rte_file(n, area, r):
    wdt = max(1.0, 1.29 * area ** 0.6)
    dep = max(0.2, 0.13 * area ** 0.4)
    L = [f"Reach {n}", val(round(wdt, 3), "CH_W(2)", "bankfull width (m)"), val(round(dep, 3), "CH_D", "bankfull depth (m)"),
         val(round(r.logu(0.0003, 0.02), 5), "CH_S(2)", "slope (m/m)", 5),
         val(round(max(0.5, math.sqrt(area) * r.u(0.5, 1.5)), 3), "CH_L2", "length (km)"),
         val(r.u(0.025, 0.08), "CH_N(2)", "Manning's n"), val(r.choice([0.0, r.u(0.5, 10.0)]), "CH_K(2)", "bed conductivity (mm/h)"),
         val(r.u(0.0, 0.6), "CH_COV1", "erodibility"), val(r.u(0.0, 1.0), "CH_COV2", "cover"),
         val(round(wdt / dep, 3), "CH_WDR", "width-to-depth ratio"), val(0.0, "ALPHA_BNK", "bank recession"),
         val(0, "ICANAL", "canal switch"), val(0.0, "CH_ONCO", ""), val(0.0, "CH_OPCO", ""), val(2.0, "CHSIDE", "side slope"),
         val(1.45, "CH_BNK_BD", ""), val(1.55, "CH_BED_BD", ""), val(0.0, "CH_BNK_KD", ""), val(0.0, "CH_BED_KD", ""),
         val(r.u(20.0, 200.0), "CH_BNK_D50", "(um)"), val(r.u(200.0, 2000.0), "CH_BED_D50", "(um)"),
         val(0.0, "TC_BNK", ""), val(0.0, "TC_BED", ""),
         "  0.00" * 12 + "    | CH_ERODMO: erodibility factor, January to December",
         val(r.choice([0, 0, 1, 2, 3, 4]), "CH_EQN", "sediment routing method")]
    return L


def swq_file(n, r):
    items = [("RS1", r.u(0.15, 1.8)), ("RS2", r.u(0.001, 0.1)), ("RS3", r.u(0.0, 1.0)), ("RS4", r.u(0.001, 0.1)),
             ("RS5", r.u(0.001, 0.1)), ("RS6", 2.5), ("RS7", 2.5), ("RK1", r.u(0.02, 3.4)), ("RK2", r.choice([0.0, r.u(0.5, 5.0)])),
             ("RK3", r.u(-0.36, 0.36)), ("RK4", r.u(0.0, 5.0)), ("RK5", 0.0), ("RK6", 0.0), ("BC1", r.u(0.1, 1.0)),
             ("BC2", r.u(0.2, 2.0)), ("BC3", r.u(0.02, 0.4)), ("BC4", r.u(0.01, 0.7)), ("CHPST_REA", 0.007),
             ("CHPST_VOL", 0.01), ("CHPST_KOC", 0.0), ("CHPST_STL", 1.0), ("CHPST_RSP", 0.002), ("CHPST_MIX", 0.001),
             ("SEDPST_CONC", 0.0), ("SEDPST_REA", 0.05), ("SEDPST_BRY", 0.002), ("SEDPST_ACT", 0.03)]
    return [f"Stream water quality of reach {n}", "Rate constants at 20 degrees C"] + \
        [val(v, k, "") for k, v in items[:17]] + ["Pesticide in the water and the bed sediment"] + \
        [val(v, k, "") for k, v in items[17:]]


def res_file(w, lk, inflow_m3s, files):
    """The lake: its volume is `size` years of inflow at the principal spillway."""
    pvol = max(5.0, lk["size"] * inflow_m3s * 86400 * 365 / 1e4 * 0.3)  # 10^4 m3
    psa = max(1.0, pvol / 3.0)  # about 3 m deep
    rr = round(max(0.01, inflow_m3s * lk["rate"]), 3)
    m = lk["method"]
    mx = [0.0] * 12
    mn = [0.0] * 12
    if m == 0 and lk["rate"] > 1.5:
        mn = [round(rr * 0.2, 3)] * 12  # a floor that keeps releasing when it runs low
    starg = [round(pvol * f, 3) for f in (0.9, 0.9, 0.85, 0.75, 0.7, 0.7, 0.75, 0.8, 0.85, 0.9, 0.9, 0.9)]
    six = lambda v: "".join(f"{x:10.3f}" for x in v)
    wu = [0.0] * 12
    if lk["wu"]:
        wu = [0.0, 0.0, 0.0, 0.0, 0.01, 0.02, 0.03, 0.03, 0.01, 0.0, 0.0, 0.0]
        wu = [round(x * pvol / 50.0, 4) for x in wu]
    L = [f"Lake on reach {lk['reach']}", val(lk["reach"], "RES_SUB", "subbasin of the reservoir"),
         val(lk["mores"], "MORES", "month it begins to operate"),
         val(w["first_year"] if lk["mores"] else 0, "IYRES", "year it begins to operate"),
         val(round(psa * 1.3, 3), "RES_ESA", "area at the emergency spillway (ha)"),
         val(round(pvol * 1.5, 3), "RES_EVOL", "volume at the emergency spillway (10^4 m3)"),
         val(round(psa, 3), "RES_PSA", "area at the principal spillway (ha)"),
         val(round(pvol, 3), "RES_PVOL", "volume at the principal spillway (10^4 m3)"),
         val(round(pvol * lk["start"], 3), "RES_VOL", "initial volume (10^4 m3)"),
         val(lk["sed"], "RES_SED", "initial sediment (mg/L)"), val(round(lk["sed"] * 0.3, 3), "RES_NSED", "equilibrium sediment"),
         val(10.0, "RES_D50", "median particle diameter (um)"), val(lk["k"], "RES_K", "bottom conductivity (mm/h)"),
         val(m, "IRESCO", "outflow method"), "OFLOWMX: January to June (m3/s)", six(mx[:6]), "OFLOWMX: July to December",
         six(mx[6:]), "OFLOWMN: January to June", six(mn[:6]), "OFLOWMN: July to December", six(mn[6:]),
         val(rr, "RES_RR", "average release rate (m3/s)"), f"{files.get('mon', ''):<13}| RESMONO: monthly outflow file",
         val(lk["flood"][0], "IFLOD1R", "first month of the flood season"),
         val(lk["flood"][1], "IFLOD2R", "last month of the flood season"), val(15, "NDTARGR", "days to reach the target"),
         "STARG: January to June (10^4 m3)", six(starg[:6]), "STARG: July to December", six(starg[6:]),
         f"{files.get('day', ''):<13}| RESDAYO: daily outflow file", "WURESN: January to June", six(wu[:6]),
         "WURESN: July to December", six(wu[6:]), val(0.1, "WURTNF", "share of the use returned"),
         val(lk["evap"], "EVRSV", "lake evaporation coefficient"),
         val(lk["frac"][0], "OFLOWMN_FPS", "method 4 release (fraction of the principal volume)"),
         val(lk["frac"][1], "STARG_FPS", "method 4 target (fraction of the principal volume)")]
    return L, rr


def lwq_file(lk):
    return ["Lake water quality", "Settling and initial nutrients", val(5, "IRES1", ""), val(10, "IRES2", ""),
            val(10.0, "PSETLR1", ""), val(5.0, "PSETLR2", ""), val(5.5, "NSETLR1", ""), val(5.5, "NSETLR2", ""),
            val(1.0, "CHLAR", ""), val(1.0, "SECCIR", ""), val(0.05, "RES_ORGPC", ""), val(0.02, "RES_SOLPC", ""),
            val(0.5, "RES_ORGNC", ""), val(1.2, "RES_NO3C", ""), val(0.05, "RES_NH3C", ""), val(0.01, "RES_NO2C", ""),
            "Pesticide", val(lk["pest"], "LKPST_CONC", "initial pesticide in the water (mg/m3)"),
            val(0.007, "LKPST_REA", ""), val(0.01, "LKPST_VOL", ""), val(0.0, "LKPST_KOC", ""), val(1.0, "LKPST_STL", ""),
            val(0.002, "LKPST_RSP", ""), val(0.001, "LKPST_MIX", ""), val(0.0, "LKSPST_CONC", ""),
            val(0.05, "LKSPST_REA", ""), val(0.002, "LKSPST_BRY", ""), val(0.03, "LKSPST_ACT", "")]


def command(name, code, store, n1=0, n2=0, n3=0, real=0.0, n4=0, n5=None):
    s = f" {name:<9}{code:6d}{store:6d}{n1:6d}{n2:6d}{n3:6d}{real:6.3f}{n4:9d}"
    if n5 is not None:
        s += f"{n5:3d}"
    return s


def cont(a, b=""):
    return " " * 10 + name13(a) + (name13(b) if b else "")


def write(w, dest, without=(), instream=None, texts=None):
    """Writes the watershed's run directory; returns its description. A dict `texts`
    receives the text of each file (the records of weather and point sources, which take
    as long to draw as to write, only where `dest` is given). The files are written in
    the order `draw` draws them: file.cio, basins.bsn, basins.wwq, the weather records,
    the databases, the soils, each subbasin's files and its HRUs', then fig.fig with the
    routing units, point sources, reaches and lake it names."""
    without = set(without)
    instream = w["instream"] if instream is None else instream
    if dest is not None:
        if os.path.isdir(dest):
            shutil.rmtree(dest)
        os.makedirs(dest)
    out = Writer(dest, texts is not None)
    desc = {"seed": w["seed"], "years": w["years"], "first_year": w["first_year"], "time_step_option": w["tso"],
            "step_minutes": w["step"], "instream": instream, "carbon": w["carbon"], "channel_routing": w["ch_routing"],
            "pet": w["pet"], "warmup_years": w["warmup"], "cn_method": w["cn_method"], "subdaily_channel_erosion": w["ch_erosion"],
            "overland_erosion_coefficients": w["ovr"], "weather": dict(w["weather"]), "subbasins": w["n_sub"],
            "hrus": [s["n_hru"] for s in w["subs"]], "without": sorted(without), "water_class": w["water_class"],
            "crack_flow": w["crack"], "channel_degradation": w["degrade"], "routed_pesticide": w["routed_pest"],
            "water_use_subbasins": [s["n"] for s in w["subs"] if s["wus"]],
            "elevation_band_subbasins": [s["n"] for s in w["subs"] if s["bands"]]}
    feats = {k: [] for k in ("hru_ponds", "wetlands", "potholes", "pond_wetland_pothole_hrus", "urban_hrus",
                             "urban_units", "reach_ponds", "septic_working", "septic_failing", "landscape_flags",
                             "routing_units", "tile_drains", "practices", "water_hrus", "operations")}
    gages = w.get("gages", min(3, w["n_sub"]))
    out.put("file.cio", file_cio(w, ["pcp1.pcp"] if w["weather"]["precipitation"] == "measured" else [],
                                 ["tmp1.tmp"] if w["weather"]["temperature"] == "measured" else [], gages))
    out.put("basins.bsn", basins_bsn(w, instream))
    out.put("basins.wwq", basins_wwq(w))
    wr = Rng(w["weather_seed"])
    for name, lines in (weather_files(w, gages, wr) if dest is not None else {}).items():
        out.put(name, lines)
    out.put("plant.dat", plant_dat(True))
    out.put("till.dat", till_dat())
    out.put("pest.dat", pest_dat())
    out.put("fert.dat", fert_dat())
    out.put("urban.dat", urban_dat())
    out.put("septwq.dat", septwq_dat())
    soil_list = soils(w)
    for k, soil in enumerate(soil_list):
        out.put(f"soil{k + 1}.sol", sol_file(soil))
    ops_seen = set()
    for s in w["subs"]:
        write_subbasin(out, w, s, without, gages, soil_list, feats, ops_seen)
    feats["operations"] = sorted(ops_seen)
    stores = write_fig(out, w, dest, feats)
    out.flush()
    if texts is not None:
        texts.update(out.files)
    desc["features"] = feats
    desc["lake"] = None if not w["lake"] else {"reach": w["lake"]["reach"], "method": w["lake"]["method"],
                                                "release_rate_share_of_inflow": round(w["lake"]["rate"], 3),
                                                "store": stores["lake"]}
    desc["transfer"] = w["transfer"]
    desc["point_sources"] = [{"kind": p["kind"], "reach": p["reach"], "metals": p["metals"]} for p in w["points"]]
    reach_store = stores["reaches"]
    desc["reach_stores"] = reach_store
    # the twins that make sense: the same watershed without a feature it has, and the
    # in-stream option-0 twin of an option-1 or 2 watershed
    twins = {}
    if feats["hru_ponds"] or feats["wetlands"]:
        twins["without-hru-ponds"] = {"without": sorted(without | {"hru-ponds"}),
                                      "ponds": sorted(set(feats["hru_ponds"]) | set(feats["wetlands"]))}
    if feats["potholes"]:
        twins["without-potholes"] = {"without": sorted(without | {"potholes"})}
    if feats["urban_units"]:
        twins["without-urban-units"] = {"without": sorted(without | {"urban-units"}), "subbasins": feats["urban_units"]}
    if feats["reach_ponds"]:
        twins["without-reach-ponds"] = {"without": sorted(without | {"reach-ponds"}),
                                        "stores": [reach_store[i] for i in feats["reach_ponds"]]}
    if instream in (1, 2):
        twins["instream-0"] = {"instream": 0}
    desc["twins"] = twins
    return desc


def write_subbasin(out, w, s, without, gages, soil_list, feats, ops_seen):
    """A subbasin's files: .wgn, .gw, .sno, .wus, the urban units' .ri and .sf, the outlet
    ponds' .dtp and .wtp, .pnd, its HRUs' files, then the .sub that names them; the
    subbasin's features into `feats`, the operation codes of its schedules into
    `ops_seen`."""
    i = s["n"]
    r = Rng(s["unit_seed"])
    out.put(f"sub{i}.wgn", wgn(w, s))
    out.put(f"sub{i}.gw", gw_file(s))
    files = {"wgn": f"sub{i}.wgn", "gage": s.get("gage", (i - 1) % gages + 1), "hrus": []}
    if s["bands"]:
        files["sno"] = f"sub{i}.sno"
        out.put(f"sub{i}.sno", sno_file(s))
    if s["wus"]:
        files["wus"] = f"sub{i}.wus"
        out.put(f"sub{i}.wus", wus_file(s, r))
    names = {}
    urban = any(h["kind"] == "urban" for h in s["hrus"])
    subdaily_units = w["tso"] == 3
    if subdaily_units and s["urban_units"] and urban and "urban-units" not in without:
        if s["ri"]:
            names["ri"] = f"sub{i}.ri"
            out.put(names["ri"], ri_file(s, r))
        if s["sf"]:
            names["sf"] = f"sub{i}.sf"
            out.put(names["sf"], sf_file(s, r))
        feats["urban_units"].append(i)
    if subdaily_units and s["reach_ponds"] and "reach-ponds" not in without:
        if s["dtp"]:
            names["dtp"] = f"sub{i}.dtp"
            out.put(names["dtp"], dtp_file(w, s, r))
        if s["wtp"]:
            names["wtp"] = f"sub{i}.wtp"
            out.put(names["wtp"], wtp_file(w, s, r))
        feats["reach_ponds"].append(i)
    has_ponds = s["pond"] or s["wetland"]
    if has_ponds or names or r.chance(0.3):
        files["pnd"] = f"sub{i}.pnd"
        out.put(files["pnd"], pnd_file(w, s, names, without))
        if s["pond"] and "hru-ponds" not in without:
            feats["hru_ponds"].append(i)
        if s["wetland"] and "hru-ponds" not in without:
            feats["wetlands"].append(i)
    for h in s["hrus"]:
        files["hrus"].append(write_hru(out, w, s, h, without, soil_list, feats, ops_seen))
    out.put(f"sub{i}.sub", sub_file(w, s, files))


def write_hru(out, w, s, h, without, soil_list, feats, ops_seen):
    """An HRU's files, .hru, .mgt, .chm, .ops, .sep, .sdr, drawn in that order from the
    HRU's own stream; returns its line of the subbasin's .sub."""
    i = s["n"]
    hr = Rng(h["mgt_seed"])
    j = h["n"]
    soil_no = h["soil"]
    if h["kind"] == "septic":
        feats["septic_working" if h["septic_opt"] == 1 else "septic_failing"].append(j)
    row = [f"h{j}.hru", f"h{j}.mgt", f"soil{soil_no + 1}.sol", f"h{j}.chm", f"sub{i}.gw", "", "", "", h["landflag"]]
    out.put(f"h{j}.hru", hru_file(h, hr, without))
    hdr, ops = schedule(w, s, h, hr)
    if h.get("no_irrigation"):  # a smaller form: the schedule without its irrigation
        hdr.update(irrsc=0, irrno=0)
        ops = [x for x in ([l for l in yr if int(l[16:18]) not in (2, 10)] for yr in ops) if x]
    for yr in ops:
        for l in yr:
            ops_seen.add(int(l[16:18]))
    out.put(f"h{j}.mgt", mgt_file(h, hdr, ops))
    out.put(f"h{j}.chm", chm_file(h, len(soil_list[soil_no]["z"]), hr))
    if h["ops"]:
        row[5] = f"h{j}.ops"
        out.put(row[5], ops_file(w, s, h, hr))
        feats["practices"].append(j)
    if h["kind"] == "septic":
        row[6] = f"h{j}.sep"
        out.put(row[6], sep_file(h, soil_list[soil_no], hr))
    if h["tile"]:
        row[7] = f"h{j}.sdr"
        out.put(row[7], sdr_file(h, hr))
        feats["tile_drains"].append(j)
    if h["pothole"] and "potholes" not in without:
        feats["potholes"].append(j)
        if i in feats["hru_ponds"] and i in feats["wetlands"]:
            feats["pond_wetland_pothole_hrus"].append(j)
    if h["kind"] == "urban":
        feats["urban_hrus"].append(j)
    if h["kind"] == "water":
        feats["water_hrus"].append(j)
    if h["landflag"]:
        feats["landscape_flags"].append(j)
    return row


def write_fig(out, w, dest, feats):
    """fig.fig, the command list, with the files it names in its order: the subbasins'
    commands, the routing units' .rtu, then reach by reach its point sources, its .rte
    and .swq and the lake on it. Returns the stores of the reaches and of the lake."""
    fig = [f"* drawn watershed {w['seed']}: {w['n_sub']} subbasins"]
    store = 0
    sub_store = {}
    for s in w["subs"]:
        store += 1
        sub_store[s["n"]] = store
        fig += [command("subbasin", 1, store, s["n"], 0, 0, 0.0, s["n"]), cont(f"sub{s['n']}.sub")]
    land = dict(sub_store)
    if w["units_sub"]:
        store = write_routing_units(out, w, fig, store, land, feats)
    # point sources by reach
    pts = {}
    for k, p in enumerate(w["points"]):
        pts.setdefault(p["reach"], []).append((k + 1, p))
    out_store = {}
    reach_store = {}
    series = {"constant": 0, "yearly": 0, "monthly": 0, "daily": 0, "step": 0}
    code_of = {"constant": 11, "yearly": 8, "monthly": 7, "daily": 10, "step": 6}
    ext = {"constant": "cst", "yearly": "yr", "monthly": "mon", "daily": "day", "step": "stp"}
    lake_store = None
    inflow = {}
    area_of = {}
    for s in w["subs"]:
        i = s["n"]
        area_of[i] = s["km2"] + sum(area_of[c] for c in range(1, i) if w["down"].get(c) == i)
        inflow[i] = land[i]
        for c in range(1, i):
            if w["down"].get(c) == i:
                store += 1
                fig.append(command("add", 5, store, inflow[i], out_store[c]))
                inflow[i] = store
        for k, p in pts.get(i, []):
            series[p["kind"]] += 1
            fname = f"point{k}.{ext[p['kind']]}"
            if dest is not None:
                out.put(fname, point_file(w, p, w["step"]))
            store += 1
            area = 0.0 if p["kind"] not in ("daily", "step") else round(area_of[i] * 0.01, 3)
            fig += [command("recpoint", code_of[p["kind"]], store, series[p["kind"]], 0, 0, area), cont(fname)]
            store += 1
            fig.append(command("add", 5, store, inflow[i], store - 1))
            inflow[i] = store
        store += 1
        rr = Rng(s["unit_seed"] + 7)
        out.put(f"reach{i}.rte", rte_file(i, area_of[i], rr))
        swq = f"reach{i}.swq" if rr.chance(0.85) else ""
        if swq:
            out.put(swq, swq_file(i, rr))
        fig += [command("route", 2, store, i, inflow[i], 0, 0.0), cont(f"reach{i}.rte", swq)]
        reach_store[i] = store
        out_store[i] = store
        tr = w["transfer"]
        if tr and tr["src"] == i:
            m1, m2 = tr["months"]
            real = f"{tr['share']:6.3f}" if tr["rule"] == 1 else f"{tr['amount']:6.1f}"
            fig.append(f" {'transfer':<9}{4:6d}{1:6d}{i:6d}{0:6d}{tr['dst']:6d}{real}{tr['rule']:9d}{1:3d}")
            fig.append(" " * 10 + f"{m1:4d}{m2:4d}{store:4d}")
        lk = w["lake"]
        if lk and lk["reach"] == i:
            store += 1
            lwq = write_lake(out, w, lk, area_of[i], dest)
            fig += [command("reservoir", 3, store, 1, out_store[i]), cont("lake1.res", lwq)]
            out_store[i] = store
            lake_store = store
    fig.append(command("finish", 0, 0))
    out.put("fig.fig", fig)
    return {"reaches": reach_store, "lake": lake_store}


def write_routing_units(out, w, fig, store, land, feats):
    """The land of the subbasin with routing units: unit 1 (upper) runs across unit 2
    (lower); their .rtu and commands, the subbasin's land store in `land`. Returns the
    last store."""
    s = w["subs"][w["units_sub"] - 1]
    hrus = s["hrus"]
    upper = [h for h in hrus if h["kind"] in ("forest", "pasture", "hay")] or hrus[:1]
    lower = [h for h in hrus if h not in upper] or hrus[-1:]
    if len(upper) == len(hrus):
        upper, lower = hrus[:-1], hrus[-1:]
    units = []
    for u, members in ((1, upper), (2, lower)):
        frac = sum(h["fr"] for h in members)
        area = round(s["km2"] * frac, 6)
        shares = []
        for h in hrus:
            shares.append(round(h["fr"] / frac, 6) if h in members else 0.0)
        last = max(range(len(hrus)), key=lambda k: shares[k])
        shares[last] = round(1.0 - sum(shares[:last]) - sum(shares[last + 1:]), 6)
        L = [f"Routing unit {u} of subbasin {s['n']}", f"{50.0:12.3f}    | RU_KTC: sediment transport coefficient",
             f"{area:12.6f}    | DARU_KM: area of the routing unit (km2)",
             f"{60.0 if u == 1 else 90.0:12.3f}    | RU_OVSL: overland slope length (m)",
             f"{0.05 if u == 1 else 0.015:12.3f}    | RU_OVS: overland slope steepness (m/m)"] + \
            [f"{0.0:12.3f}    | value {k}: not used" for k in range(5, 11)] + \
            [f"{h['n']:5d} {sh:10.6f}    | HRU {h['n']}: share of the unit's area" for h, sh in zip(hrus, shares)]
        out.put(f"sub{s['n']}u{u}.rtu", L)
        store += 1
        units.append(store)
        fig += [command("routeunit", 17, store, u, s["n"]), cont(f"sub{s['n']}u{u}.rtu")]
    store += 1
    fig.append(command("landscape", 18, store, 2, units[0], s["n"], 1.0, 0, 0))
    store += 1
    fig.append(command("add", 5, store, store - 1, units[1]))
    land[s["n"]] = store
    feats["routing_units"].append(s["n"])
    return store


def write_lake(out, w, lk, area, dest):
    """The lake's files: its measured monthly or daily outflow (method 1 or 3), lake1.res
    and lake1.lwq; returns the water-quality file's name (blank: none)."""
    infl = area * 1e6 * 0.25 * w["wet"] / (365 * 86400.0)
    files = {}
    if lk["method"] == 1:
        files["mon"] = "lake.mon"
        mr = Rng(w["seed"] + 11)
        L = ["Lake measured monthly outflow (m3/s)"]
        for _ in range(w["years"]):
            L.append(" ".join(f"{infl * lk['rate'] * mr.u(0.3, 1.7):.4f}" for _ in range(12)))
        out.put("lake.mon", L)
    if lk["method"] == 3:
        files["day"] = "lake.day"
        mr = Rng(w["seed"] + 13)
        L = ["Lake measured daily outflow (m3/s)"]
        # a record a day (a step, with the channels routed in steps) from the
        # month the lake begins to operate
        per = 1440 // w["step"] if w["tso"] == 3 else 1
        for y, d in (run_days(w) if dest is not None else ()):
            mo = (calendar.datetime.date(y, 1, 1) + calendar.datetime.timedelta(d - 1)).month
            if lk["mores"] and y == w["first_year"] and mo < lk["mores"]:
                continue
            q = infl * lk["rate"] * mr.u(0.2, 1.8)
            L += [f"{q:10.4f}"] * per
        out.put("lake.day", L)
    lines, rr_ = res_file(w, lk, infl, files)
    out.put("lake1.res", lines)
    lwq = "lake1.lwq" if lk["lwq"] else ""
    if lwq:
        out.put(lwq, lwq_file(lk))
    return lwq


# --- smaller forms of a drawn watershed ---------------------------------------------------
# What a reduced watershed leaves out beyond the twins' features (FEATURES), and the
# options it can run plainer: each leaves the rest of the watershed as drawn, so that a
# fault shown by a large watershed can be shown by a small one.
REDUCTIONS = ("lake", "transfer", "point-sources", "landscape", "septic", "tile-drains", "practices",
              "water-use", "elevation-bands", "measured-weather", "irrigation")
PLAIN = ("daily", "land-steps", "carbon", "channel-routing", "pet", "cn-method", "warm-up", "crack",
         "degrade", "routed-pesticide")


def reduce(w, drop_subbasins=(), drop_hrus=(), leave_out=(), plain=()):
    """The drawn watershed `w` without the subbasins and HRUs named (by their numbers in
    the whole watershed), without the features of REDUCTIONS named, and with the options
    of PLAIN named at their plainest; the rest as drawn. A subbasin left drains to the
    first subbasin left on its way down (else to the last left, the outlet); what lay in
    a subbasin left out (a lake, point sources, a transfer's end) goes with it; every
    subbasin and HRU keeps its weather gage. Raises ValueError where nothing valid is
    left."""
    w = json.loads(json.dumps(w))  # a copy
    for k in ("down",):
        w[k] = {int(a): b for a, b in w[k].items()}
    unknown = [x for x in leave_out if x not in REDUCTIONS] + [x for x in plain if x not in PLAIN]
    if unknown:
        raise ValueError(f"no reduction {', '.join(unknown)}")
    n = w["n_sub"]
    w["gages"] = w.get("gages", min(3, n))
    for s in w["subs"]:
        s.setdefault("gage", (s["n"] - 1) % w["gages"] + 1)
    keep = [s for s in w["subs"] if s["n"] not in set(drop_subbasins)]
    if not keep:
        raise ValueError("every subbasin left out")
    new_no = {s["n"]: k + 1 for k, s in enumerate(keep)}
    last = keep[-1]["n"]
    down = {}
    for s in keep:
        if s["n"] == last:
            continue
        j = w["down"].get(s["n"])
        while j is not None and j not in new_no:
            j = w["down"].get(j)
        down[new_no[s["n"]]] = new_no[j] if j is not None else new_no[last]
    old_units = w["units_sub"]
    hru_no = 0
    for s in keep:
        hrus = [h for h in s["hrus"] if h["n"] not in set(drop_hrus)]
        if not hrus:
            raise ValueError(f"every HRU of subbasin {s['n']} left out")
        if len(hrus) < len(s["hrus"]):
            if all(h["kind"] == "septic" for h in hrus):
                raise ValueError(f"subbasin {s['n']} left with its septic HRUs alone")
            s["hrus"] = hrus
            hru_shares(s)
        s["n_hru"] = len(s["hrus"])
        for h in s["hrus"]:
            hru_no += 1
            h["n"] = hru_no
        s["n"] = new_no[s["n"]]
    w["subs"], w["n_sub"], w["down"] = keep, len(keep), down
    units = new_no.get(old_units, 0)
    if units and (w["subs"][units - 1]["n_hru"] < 2 or "landscape" in leave_out):
        units = 0
    w["units_sub"] = units
    lk = w["lake"]
    w["lake"] = None if not lk or lk["reach"] not in new_no or "lake" in leave_out else dict(lk, reach=new_no[lk["reach"]])
    tr = w["transfer"]
    if tr and tr["src"] in new_no and tr["dst"] in new_no and "transfer" not in leave_out and len(keep) >= 2:
        w["transfer"] = dict(tr, src=new_no[tr["src"]], dst=new_no[tr["dst"]])
    else:
        w["transfer"] = None
    w["points"] = [dict(p, reach=new_no[p["reach"]]) for p in w["points"]
                   if p["reach"] in new_no and "point-sources" not in leave_out]
    for s in w["subs"]:
        s["wus"] = s["wus"] and "water-use" not in leave_out
        s["bands"] = s["bands"] and "elevation-bands" not in leave_out
        for h in s["hrus"]:
            if "landscape" in leave_out:
                h["landflag"] = 0
            if "septic" in leave_out and h["kind"] == "septic":
                h.update(kind="pasture", septic_opt=0)
            if "tile-drains" in leave_out:
                h["tile"] = False
            if "practices" in leave_out:
                h["ops"] = False
            if "irrigation" in leave_out:
                h["no_irrigation"] = True
    if "measured-weather" in leave_out:
        w["weather"] = {k: "generated" for k in w["weather"]}
        if w["pet"] == 3:
            w["pet"] = 0
    if "daily" in plain:
        w.update(tso=0, step=0, ch_erosion=0)
        w["points"] = [dict(p, kind="daily") if p["kind"] == "step" else p for p in w["points"]]
    if "land-steps" in plain and w["tso"] == 3:
        w.update(tso=2, ch_erosion=0)
    for opt, key in (("carbon", "carbon"), ("channel-routing", "ch_routing"), ("pet", "pet"),
                     ("cn-method", "cn_method"), ("warm-up", "warmup"), ("crack", "crack"),
                     ("degrade", "degrade"), ("routed-pesticide", "routed_pest")):
        if opt in plain:
            w[key] = 0
    w["reduced"] = {"drop_subbasins": sorted(drop_subbasins), "drop_hrus": sorted(drop_hrus),
                    "without": sorted(leave_out), "plain": sorted(plain)}
    return w


def reduction_arguments(without=(), drop_subbasins=(), drop_hrus=(), plain=()):
    """The generator's command-line options of a reduced form (its twin's features among
    `without`)."""
    out = ""
    if without:
        out += f" --without {','.join(sorted(without))}"
    if drop_subbasins:
        out += f" --drop-subbasins {','.join(str(x) for x in sorted(drop_subbasins))}"
    if drop_hrus:
        out += f" --drop-hrus {','.join(str(x) for x in sorted(drop_hrus))}"
    if plain:
        out += f" --plain {','.join(sorted(plain))}"
    return out


def generate(seed, dest, years=None, without=(), instream=None, water_class=False, drop_subbasins=(),
             drop_hrus=(), plain=(), texts=None):
    """Writes the watershed of `seed` into `dest` (replaced; None writes nothing) and
    returns what was drawn: the options, the features and where they are, the HRU and
    subbasin counts, and the twins (generate arguments) that compare with it. `without`
    names twins' features (FEATURES) and features a smaller form leaves out
    (REDUCTIONS); with drop_subbasins, drop_hrus and plain (see reduce) it writes that
    smaller form, whose twins are its own. A dict `texts` receives the files' text."""
    w = draw(seed, years, water_class)
    leave_out = [x for x in without if x in REDUCTIONS]
    if leave_out or drop_subbasins or drop_hrus or plain:
        w = reduce(w, drop_subbasins, drop_hrus, leave_out, plain)
    desc = write(w, dest, [x for x in without if x not in REDUCTIONS], instream, texts)
    if "reduced" in w:
        desc["reduction"] = w["reduced"]
        for args in desc["twins"].values():
            if "without" in args:
                args["without"] = sorted(set(args["without"]) | set(leave_out))
            else:
                args["without"] = sorted(leave_out)
            args.update(drop_subbasins=sorted(drop_subbasins), drop_hrus=sorted(drop_hrus), plain=sorted(plain))
    return desc


# --- running a generated directory ------------------------------------------------------------
# Messages of refusals of valid inputs the program is known to make: (words, what it is).
KNOWN_REFUSALS = [("IDC", "plant class 0 (a water land cover) refused")]


def verdict(msg):
    if "floating-point" in msg:
        return "a valid watershed ends in a floating-point trap (a fault of the program)"
    for words, what in KNOWN_REFUSALS:
        if words in msg:
            return f"a valid input refused ({what})"
    return "a fault of the generator, or a valid input refused"


def run(program, d, timeout=1800):
    with open(os.path.join(d, "console.txt"), "w") as out:
        r = subprocess.run([program], cwd=d, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                           text=True, timeout=timeout)
    err = [l for l in r.stderr.strip().split("\n") if l.strip()]
    msg = next((l for l in reversed(err) if not l.startswith("warning:")), err[-1] if err else "")
    return r.returncode, msg


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("seed", type=int)
    ap.add_argument("dir")
    ap.add_argument("--years", type=int)
    ap.add_argument("--without", default="", help=f"features left out: {', '.join(FEATURES + REDUCTIONS)}")
    ap.add_argument("--drop-subbasins", default="", metavar="N,...", help="subbasins left out (the drawn numbers)")
    ap.add_argument("--drop-hrus", default="", metavar="N,...", help="HRUs left out (the drawn numbers)")
    ap.add_argument("--plain", default="", help=f"options at their plainest: {', '.join(PLAIN)}")
    ap.add_argument("--instream", type=int, choices=(0, 1, 2))
    ap.add_argument("--water-class", action="store_true")
    ap.add_argument("--run", metavar="PROGRAM")
    ap.add_argument("--describe", action="store_true", help="print the description (JSON)")
    a = ap.parse_args()
    without = [x for x in a.without.split(",") if x]
    for x in without:
        if x not in FEATURES + REDUCTIONS:
            print(f"generate_watershed: no feature {x} ({', '.join(FEATURES + REDUCTIONS)})")
            return 2
    plain = [x for x in a.plain.split(",") if x]
    try:
        numbers = [[int(x) for x in v.split(",") if x] for v in (a.drop_subbasins, a.drop_hrus)]
        desc = generate(a.seed, a.dir, a.years, without, a.instream, a.water_class, numbers[0], numbers[1], plain)
    except ValueError as e:
        print(f"generate_watershed: {e}")
        return 2
    if a.describe:
        print(json.dumps(desc, indent=1, sort_keys=True))
    if a.run:
        rc, msg = run(os.path.abspath(a.run), a.dir)
        if rc == 0:
            print(f"seed {a.seed}: runs")
        elif rc == 2:
            print(f"seed {a.seed}: ends: {verdict(msg)}: {msg}")
        else:
            print(f"seed {a.seed}: run failed, exit status {rc}: {msg}")
        return 0 if rc == 0 else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
