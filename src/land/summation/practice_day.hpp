// The urban structural practices' day in a subbasin's daily totals.
#pragma once

namespace okav {

// What the urban structural practices of a subbasin did to the day's steps:
// `water` (mm over the subbasin) is the runoff they gave back less the
// runoff they took, `solids` (t) the solids given back less the solids
// taken.
struct PracticeChange {
  float water = 0.0f;
  float solids = 0.0f;
};

// The practices' day `change` of subbasin sb booked in the subbasin's daily
// totals. The day's water yield and surface runoff over the whole subbasin,
// `wyld` and `surq`, change with the land-fraction depths SUB_WYLD and
// SUB_QD by the net water, the sediment and its classes by the net solids.
// The loads are the units' own to book (DISTRIBUTED_BMPS). The day's water
// keeps its mean temperature and its oxygen concentration. Called before the
// outflow record is formed, while SUB_WTMP still holds the yield-weighted
// temperature sum.
void add_practice_day(int sb, const PracticeChange& change, float& wyld, float& surq);

}  // namespace okav
