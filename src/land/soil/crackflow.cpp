#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The cracks swallow runoff up to their volume; with sub-daily rain they
// fill from the first step of the day on.
void CRACKFLOW() {
  const int j = CUR_HRU;
  const float vol = CRACK_VOL_DAY;
  if (SURFQ(j) > vol) {
    SURFQ(j) = SURFQ(j) - vol;
  } else {
    SURFQ(j) = 0.0f;
  }
  if (TIME_STEP_OPTION >= 2) {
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
  }
}

}  // namespace okav
