// Storm shape of an HRU's daily rainfall over the sub-daily steps.
//
// The day's depth falls as one storm from the start of the day whose
// intensity rises exponentially to a peak and falls exponentially after it,
// at 1 % of the peak at both ends.  The peak intensity follows from the
// fraction of the day's rain in its wettest half hour (a triangular draw
// around the month's mean fraction) and the HRU's time of concentration; the
// duration, at most 24 hours, from the depth and the shape.  The step in
// which the storm ends takes the remainder, so the steps add up to the depth.
#include <algorithm>
#include <cmath>

#include "base/random.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void PGENHR(int j) {
  const float p = SUBP(j);
  const int s = HRU_SUB(j);
  const float tconc = TCONC(j);
  const int d = TIME_STEP_MINUTES;
  const int n = std::min(STEPS_PER_DAY, RAINSUB.extent(2));

  HALFHR_RAIN_FRAC_DAY = 0.0f;

  // Fraction of the day's rain in its wettest half hour, limited above by
  // the depth (small storms cannot be very peaked).
  const float upper = 1.0f - EXPO(-125.0f / (p + 5.0f));
  const float a = ATRI(0.02083f, AMP_R(CUR_MONTH, s), upper, RNDSEED(10, j));
  HALFHR_RAIN_FRAC_DAY = a;

  // Peak intensity (mm/h): the rain falling within the time of
  // concentration spread over it.  As the time of concentration goes to 0
  // the intensity tends to -2 ln(1 - a) x P, the half-hour rate of the
  // wettest half hour's exponential shape; that limit is used when the time
  // is 0 or too short to give a positive fraction.
  const float ln_dry = std::log(1.0f - a);
  float q = 0.0f;
  if (tconc > 0.0f) {
    const float f = 1.0f - EXPO(2.0f * tconc * ln_dry);
    q = f * p / tconc;
  }
  if (!(q > 0.0f)) q = -2.0f * ln_dry * p;

  // Time-to-peak fraction of the duration: the same draw on every call,
  // made once.
  static const float r = [] {
    int peak_seed = 8;
    return ATRI(0.05f, 0.25f, 0.95f, peak_seed);
  }();

  const float k1 = r / 4.605f;
  const float k2 = (1.0f - r) / 4.605f;
  float dur = p / (q * (k1 + k2));
  if (dur > 24.0f) {
    dur = 24.0f;
    q = p / (24.0f * (k1 + k2));
  }

  const float pp = r * p;            // depth before the peak (mm)
  const float tp = r * dur * 60.0f;  // time of the peak (minutes)
  const float kk1 = dur * k1;        // rising shape time (h)
  const float kk2 = dur * k2;        // falling shape time (h)

  int t = d;
  int k = 1;
  float c0 = 0.0f;
  const int peak_minute = static_cast<int>(tp);
  const int end_minute = static_cast<int>(dur * 60.0f);
  while (k <= n && t < peak_minute) {
    const float c = pp - q * kk1 * (1.0f - std::exp((static_cast<float>(t) - tp) / (60.0f * kk1)));
    RAINSUB(j, k) = c - c0;
    c0 = c;
    t += d;
    ++k;
  }
  while (k <= n && t < end_minute) {
    const float c = pp + q * kk2 * (1.0f - std::exp((tp - static_cast<float>(t)) / (60.0f * kk2)));
    RAINSUB(j, k) = c - c0;
    c0 = c;
    t += d;
    ++k;
  }
  if (p > c0 && k <= n) RAINSUB(j, k) = p - c0;
}

}  // namespace okav
