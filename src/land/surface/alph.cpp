#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "base/random.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Fraction of the day's rain that falls in its wettest half hour: with rain
// steps of half an hour or less, the largest half hour of the steps; else a
// draw of a triangular distribution around the month's value.
void ALPH() {
  const int j = CUR_HRU;
  const int sub = HRU_SUB(j);
  const bool subdaily = TIME_STEP_OPTION == 2 || TIME_STEP_OPTION == 3;
  if (subdaily && TIME_STEP_MINUTES <= 0)
    fatal("Sub-daily rainfall needs a sub-daily time step: the time step is " +
          std::to_string(TIME_STEP_MINUTES) + " minutes");

  if (subdaily && TIME_STEP_MINUTES <= 30) {
    const int n = std::max(1, 30 / TIME_STEP_MINUTES);
    const int steps = std::min(STEPS_PER_DAY, PRECIPDT.ubound(1) - 1);
    // Snow melt and overland inflow spread evenly over the steps are not rain.
    const float share = steps > 0 ? (SNOMELT_DAY + OVRLND(j)) / static_cast<float>(steps) : 0.0f;
    for (int i = 1; i <= steps + 2 - n; ++i) {
      float window = 0.0f;
      for (int k = i; k <= i + n - 1; ++k)
        if (PRECIPDT(k) > share) window += PRECIPDT(k) - share;
      HALFHR_RAIN_FRAC_DAY = std::max(HALFHR_RAIN_FRAC_DAY, window);
    }
    if (SUBP(j) > 0.01f) {
      HALFHR_RAIN_FRAC_DAY = std::min(HALFHR_RAIN_FRAC_DAY / SUBP(j), 0.99f);
    } else {
      HALFHR_RAIN_FRAC_DAY = 0.02083f;
    }
    return;
  }

  float rain = PRECIP_DAY > SNOMELT_DAY ? PRECIP_DAY - SNOMELT_DAY : 0.0f;
  rain = rain > OVRLND(j) ? rain - OVRLND(j) : 0.0f;
  const float upper = 1.0f - EXPO(-125.0f / (rain + 5.0f));
  if (HALFHR_RAIN_FIX_FLAG != 0) {
    HALFHR_RAIN_FRAC_DAY = AMP_R(CUR_MONTH, sub);
    return;
  }
  HALFHR_RAIN_FRAC_DAY = ATRI(0.02083f, AMP_R(CUR_MONTH, sub), upper, RNDSEED(IDG(6), j));
}

}  // namespace okav
