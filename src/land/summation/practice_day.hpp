// The urban structural practices' day in a subbasin's daily totals.
#pragma once

namespace okav {

// What the urban structural practices of subbasin sb did to the day's
// steps, booked in the subbasin's daily totals: `water` (mm over the
// subbasin) is the runoff they gave back less the runoff they took, `solids`
// (t) the solids given back less the solids taken. The day's water yield and
// surface runoff over the whole subbasin, `wyld` and `surq`, change with the
// land-fraction depths SUB_WYLD and SUB_QD, the sediment and its classes with
// the solids. The water they hold back takes its share of the day's
// runoff-borne loads (its share of the water yield for the oxygen), the
// solids they keep their share of the sediment-borne loads; water and solids
// released from storage carry none. Called before the outflow record is
// formed, while SUB_WTMP still holds the yield-weighted temperature sum.
void add_practice_day(int sb, float water, float solids, float& wyld, float& surq);

// Share of `before` left after a change `by`: a loss takes its share (none
// left below 0), a gain or no change leaves all of it.
float kept_share(float before, float by);

}  // namespace okav
