// The day's consumptive water use of HRU CUR_HRU: its shares of its
// subbasin's withdrawals from ponds, the shallow and the deep aquifer in the
// current month.  The water taken leaves the watershed.
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void WATUSE() {
  const int j = CUR_HRU;
  const int m = CUR_MONTH;
  // The tables hold the HRU's share of the subbasin's volume, so the depth
  // is taken over the HRU's own area (m3 per mm over the HRU).
  const float per_mm = HRU_HA(j) * 10.0f;

  // Pond (m3); a negative rate fills it.
  PND_VOL(j) = PND_VOL(j) - WUPND(m, j) * 10000.0f;
  if (PND_VOL(j) < 0.0f) PND_VOL(j) = 0.0f;

  RCHRG_SRC(j) = 0.0f;
  if (!(per_mm > 0.0f)) return;  // an HRU of no area holds no aquifer water

  // Shallow aquifer; a negative rate is water returned to it, which reaches
  // it with the HRU's recharge of the next day.
  const float w = WUSHAL(m, j);
  if (w >= 0.0f) {
    SHALLST(j) = SHALLST(j) - w * 10000.0f / per_mm;
    if (SHALLST(j) < 0.0f) SHALLST(j) = 0.0f;
  } else {
    RCHRG_SRC(j) = -(w * 10000.0f / per_mm);
  }

  // Deep aquifer; a negative rate adds to it at once.
  DEEPST(j) = DEEPST(j) - WUDEEP(m, j) * 10000.0f / per_mm;
  if (DEEPST(j) < 0.0f) DEEPST(j) = 0.0f;
}

}  // namespace okav
