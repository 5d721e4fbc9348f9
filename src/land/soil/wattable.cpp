#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Water-table depth of HRU CUR_HRU: it rises towards the surface while the
// last 30 days' precipitation less runoff exceeded their potential
// evapotranspiration and sinks towards 2.5 m otherwise, by at most a tenth
// of the remaining distance a day.
void WATTABLE() {
  const int j = CUR_HRU;
  WTAB_MN(j) = 0.0f;
  WTAB_MX(j) = 2.5f;

  const int slot = DAY30_RING_INDEX;
  RFQEO_30D(slot, j) = PRECIP_DAY - SURQ_DAY - PET_DAY;
  EO_30D(slot, j) = PET_DAY;

  float surplus = 0.0f;
  float pet = 0.0f;
  const int slots = RFQEO_30D.extent(1);
  for (int k = 1; k <= slots; ++k) {
    surplus += RFQEO_30D(k, j);
    pet += EO_30D(k, j);
  }
  const float ratio = pet > 1e-4f ? surplus / pet : 0.0f;
  const float rate = std::min(0.1f, std::fabs(ratio));
  const float target = ratio > 0.0f ? WTAB_MN(j) : WTAB_MX(j);
  if (WTAB(j) < 1e-6f) WTAB(j) = 0.0f;
  WTAB(j) = WTAB(j) - rate * (WTAB(j) - target);
}

}  // namespace okav
