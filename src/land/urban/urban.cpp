#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The urban solids (t) take the place of the impervious share f of the
// day's sediment: they join the total and the silt class, and the other
// classes keep their pervious share only, so the classes still add up to
// the total.
void blend_sediment(int j, float solids_t, float f) {
  const float g = 1.0f - f;
  SEDYLD(j) = solids_t + SEDYLD(j) * g;
  SILYLD(j) = solids_t + SILYLD(j) * g;
  SANYLD(j) *= g;
  CLAYLD(j) *= g;
  SAGYLD(j) *= g;
  LAGYLD(j) *= g;
}

// Storm loads of the regional regression equations for a day with rain and
// runoff.
void regression_loads(int j, float f) {
  if (!(PRECIP_DAY > 0.1f && SURFQ(j) > 0.1f)) return;
  const float solids = REGRES(2);
  const float nitrogen = REGRES(3);
  const float phosphorus = REGRES(4);
  const float area = HRU_KM(j) * 100.0f;  // ha
  const float g = 1.0f - f;
  blend_sediment(j, 0.001f * solids * f, f);
  SEDORGN(j) = 0.7f * nitrogen / area * f + SEDORGN(j) * g;
  SURQNO3(j) = 0.3f * nitrogen / area * f + SURQNO3(j) * g;
  SEDORGP(j) = 0.75f * phosphorus / area * f + SEDORGP(j) * g;
  SURQSOLP(j) = 0.25f * phosphorus / area * f + SURQSOLP(j) * g;
}

// Build-up of solids on the impervious surfaces between storms and their
// wash-off by the day's runoff.
void buildup_washoff(int j, int u, float f) {
  if (SURFQ(j) <= 0.1f) {
    TWASH(j) += 1.0f;
    return;
  }
  const float before = urban_buildup(u, TWASH(j));  // kg per curb km

  // Wash-off rate (per hour) from the peak runoff rate (mm/h).
  const float peak = PEAK_FLOW_RATE * 3.6f / HRU_KM(j);
  const float rate = URBCOEF(u) * peak;

  // Runoff duration (h): the time in which an exponentially falling rain
  // intensity that delivers the wettest half hour's share drops to 1 % of
  // its peak, plus the time of concentration; at most a day.
  float alpha = HALFHR_RAIN_FRAC_DAY;
  if (alpha == 0.0f) alpha = 1e-6f;
  const float decay = -2.0f * std::log(1.0f - alpha);
  float duration = 4.605f / decay + TCONC(j);
  if (duration > 24.0f) duration = 24.0f;

  // A storm washes solids off, never on: the exponent lies within 0 and 24.
  const float x = std::clamp(rate * duration, 0.0f, 24.0f);
  float left = before * std::exp(-x);
  if (left < 1e-6f) left = 0.0f;
  TWASH(j) = urban_buildup_age(u, left, TWASH(j));

  // Washed-off solids and their nutrients (kg per ha of impervious area).
  const float washed = std::max(0.0f, (before - left) * CURBDEN(u));
  const float tn = TNCONC(u) * washed / 1000000.0f;
  const float tp = TPCONC(u) * washed / 1000000.0f;
  const float no3 = TNO3CONC(u) * washed / 1000000.0f;

  const float g = 1.0f - f;
  blend_sediment(j, 0.001f * washed * HRU_HA(j) * f, f);
  SURQNO3(j) = no3 * f + SURQNO3(j) * g;
  // Solids whose nitrate exceeds their total nitrogen carry no organic
  // nitrogen.
  SEDORGN(j) = std::max(0.0f, tn - no3) * f + SEDORGN(j) * g;
  SEDORGP(j) = 0.75f * tp * f + SEDORGP(j) * g;
  SURQSOLP(j) = 0.25f * tp * f + SURQSOLP(j) * g;
}

}  // namespace

// Urban loads of HRU CUR_HRU for the day: the impervious share of its
// sediment and runoff nutrient loads replaced by regression storm loads
// (IURBAN 1) or by the solids washed off its impervious surfaces (IURBAN 2).
void URBAN() {
  const int j = CUR_HRU;
  const int u = URBLU(j);
  if (u < 1) return;
  const float f = FIMP(u);
  switch (IURBAN(j)) {
    case 1: regression_loads(j, f); break;
    case 2: buildup_washoff(j, u, f); break;
    default: break;
  }
}

}  // namespace okav
