// Conservation practices of an HRU: what the practice schedule calls besides
// the day steps of hru_day.hpp.
#pragma once

namespace okav {

// Rating of the grassed waterway of HRU CUR_HRU, a trapezoidal channel of
// side slopes 8:1 from GRWAT_W, GRWAT_D, GRWAT_N and GRWAT_S: WAT_PHI(1) the
// area flowing full (m2), (5) the flow full (m3/s), (6) the bottom width (m),
// (8) the mean velocity full (m/s), (9) the velocity limit 5/3 of it; the
// other slots 0.
void TTCOEF_WWAY();

}  // namespace okav
