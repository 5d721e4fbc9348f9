// The urban structural practices' day in a subbasin's daily totals.
#pragma once

namespace okav {

// What the urban structural practices of a subbasin did to the day's steps:
// `water` (mm over the subbasin) is the runoff they gave back less the
// runoff they took, `solids` (t) the solids given back less the solids
// taken. Where the steps carry the day's sediment, `steps_sediment` (t) is
// what they carry once the practices have passed, which is the day's
// sediment (`by_steps`): units that trap nearly all of many tonnes would
// leave in the day's total, worked as its sediment plus their net solids,
// a residue of rounding that no step carries.
struct PracticeChange {
  float water = 0.0f;
  float solids = 0.0f;
  bool by_steps = false;
  float steps_sediment = 0.0f;
};

// The practices' day `change` of subbasin sb booked in the subbasin's daily
// totals. The day's water yield and surface runoff over the whole subbasin,
// `wyld` and `surq`, change with the land-fraction depths SUB_WYLD and
// SUB_QD by the net water, the sediment and its classes by the net solids
// (to what the steps carry, where they carry the day's).
// The loads are the units' own to book (DISTRIBUTED_BMPS). The day's water
// keeps its mean temperature and its oxygen concentration. Called before the
// outflow record is formed, while SUB_WTMP still holds the yield-weighted
// temperature sum.
void add_practice_day(int sb, const PracticeChange& change, float& wyld, float& surq);

// The subbasin's daily totals that its urban structural practices change,
// as they stand: the day's water yield and surface runoff over the whole
// subbasin (mm), and its sediment and loads as its outflow record sums
// them (organic P with the sediment's mineral P, nitrate and soluble P of
// every flow).
struct PracticeTotals {
  float wyld = 0.0f, surq = 0.0f;
  float sed = 0.0f, san = 0.0f, sil = 0.0f, cla = 0.0f, sag = 0.0f, lag = 0.0f;
  float orgn = 0.0f, orgp = 0.0f, no3 = 0.0f, minp = 0.0f;  // kg/ha
  float solpst = 0.0f, sorpst = 0.0f;                       // mg
  float chla = 0.0f, cbod = 0.0f;                           // kg
  float bactp = 0.0f, bactlp = 0.0f;                        // counts per m2
};
PracticeTotals practice_totals(int sb, float wyld, float surq);

// What the practices did today to the outflow record of subbasin sb (sub_ha
// ha), kept in SUB_UNITS_DAY(., ., sb) by hydrograph element: (1, e) the
// share of element e of the day before them that reached them (the water
// and solids `water_in` mm and `solids_in` t, the loads their inflow brought
// in, `loads_in` by UnitLoad in the units of the subbasin's totals), (2, e)
// what they gave back of it (outflow, bypass and release; the day after them
// less the day before them and what reached them). For the water, its
// surface part, the sediment and each class, the nutrients, the routed
// pesticide, chlorophyll a, oxygen demand and the bacteria (counts). The
// landscape routing of the subbasin, which rebuilds its record from the
// HRUs' yields, hands it on.
void keep_practice_change(int sb, const PracticeTotals& before, const PracticeTotals& after,
                          float water_in, float solids_in, const double* loads_in, float sub_ha);

}  // namespace okav
