#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The cracks swallow runoff up to their volume; with sub-daily rain they
// fill from the first step of the day on. In the sub-daily modes the day's
// runoff is the sum of its steps, the pervious land's (HHQDAY) and the
// connected impervious area's (UBNRUNOFF): the impervious surface has no
// cracks, so they take of the pervious steps alone, and the day's runoff
// loses what the steps gave up, so that it stays the sum of the steps that
// reach the lag and the channel.
void CRACKFLOW() {
  const int j = CUR_HRU;
  const float vol = CRACK_VOL_DAY;
  if (TIME_STEP_OPTION < 2) {
    if (SURFQ(j) > vol) {
      SURFQ(j) = SURFQ(j) - vol;
    } else {
      SURFQ(j) = 0.0f;
    }
    return;
  }
  float left = vol;
  for (int k = 1; k <= STEPS_PER_DAY && k <= HHQDAY.ubound(1); ++k) {
    if (HHQDAY(k) > left) {
      HHQDAY(k) = HHQDAY(k) - left;
      left = 0.0f;
    } else {
      left = left - HHQDAY(k);
      HHQDAY(k) = 0.0f;
    }
  }
  const float taken = vol - left;
  SURFQ(j) = SURFQ(j) > taken ? SURFQ(j) - taken : 0.0f;
}

}  // namespace okav
