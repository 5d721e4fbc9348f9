// The urban structural practices' day in a subbasin's daily totals.
#pragma once

namespace okav {

// What the urban structural practices of a subbasin did to the day's steps:
// `water` (mm over the subbasin) is the runoff they gave back less the
// runoff they took, `solids` (t) the solids given back less the solids
// taken; `water_taken` and `solids_taken` (0 or more) what they took in of
// the runoff and solids that reached them, besides what passed them
// untreated.
struct PracticeChange {
  float water = 0.0f;
  float solids = 0.0f;
  float water_taken = 0.0f;
  float solids_taken = 0.0f;
};

// The practices' day `change` of subbasin sb booked in the subbasin's daily
// totals. The day's water yield and surface runoff over the whole subbasin,
// `wyld` and `surq`, change with the land-fraction depths SUB_WYLD and
// SUB_QD by the net water, the sediment and its classes by the net solids.
// The runoff they took takes its share of the day's surface-runoff loads,
// the solids they took their share of the sediment-borne loads; the lateral
// flow's pesticide and the other flows' loads stay, and the water and solids
// the units release carry none. The day's water keeps its mean temperature
// and its oxygen concentration. Called before the outflow record is formed,
// while SUB_WTMP still holds the yield-weighted temperature sum.
void add_practice_day(int sb, const PracticeChange& change, float& wyld, float& surq);

// Share of `before` left after a change `by`: a loss takes its share (none
// left below 0), a gain or no change leaves all of it.
float kept_share(float before, float by);

}  // namespace okav
