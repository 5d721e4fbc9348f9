// Generated relative humidity of the day: a triangular draw around the
// month's humidity, lowered on dry days and raised towards saturation on
// rainy ones.
#include <cmath>

#include "base/random.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Largest most-likely humidity passed on. Far above saturation every draw is
// already held at the lower bound; beyond this value the limits of the
// triangle would leave the single-precision range.
constexpr float mode_rh_limit = 20.0f;
}  // namespace

void RHGEN(int j) {
  const int s = HRU_SUB(j);
  const int m = CUR_MONTH;

  const float mean_temp = (TMPMX(m, s) + TMPMN(m, s)) * 0.5f;
  float month_rh;
  if (IRELH(s) == 1) {
    month_rh = DEWPT(m, s);
  } else {
    // Saturation vapour pressure at the dew point over that at the mean
    // temperature. Means far below freezing hold (next to) no vapour: the
    // ratio is then limited instead of divided out.
    const float e_dew = EE(DEWPT(m, s));
    const float e_air = EE(mean_temp);
    month_rh = e_dew < e_air * mode_rh_limit ? e_dew / e_air : mode_rh_limit;
  }
  const float wet_share = 0.9f * PR_W(3, m, s);
  float mode_rh = (month_rh - wet_share) / (1.0f - wet_share);  // mean of the dry days
  if (mode_rh < 0.05f) mode_rh = 0.5f * month_rh;
  if (SUBP(j) > 0.0f) mode_rh = mode_rh * 0.1f + 0.9f;
  if (mode_rh > mode_rh_limit) mode_rh = mode_rh_limit;

  const float upper = mode_rh - (mode_rh - 1.0f) * std::exp(mode_rh - 1.0f);
  const float lower = mode_rh * (1.0f - std::exp(-mode_rh));
  RHD(j) = ATRI(lower, mode_rh, upper, RNDSEED(IDG(7), j));
}

}  // namespace okav
