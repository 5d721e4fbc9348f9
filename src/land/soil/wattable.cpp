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

  // The HRU's ring slots lie next to each other: one address per ring (a
  // checked build checks the last slot here), summed in slot order.
  float surplus = 0.0f;
  float pet = 0.0f;
  const int slots = RFQEO_30D.extent(1);
  (void)RFQEO_30D(slots, j);
  (void)EO_30D(slots, j);
  const float* const surplus_ring = &RFQEO_30D(1, j);
  const float* const pet_ring = &EO_30D(1, j);
#pragma GCC unroll 10
  for (int k = 0; k < slots; ++k) {
    surplus += surplus_ring[k];
    pet += pet_ring[k];
  }
  const float ratio = pet > 1e-4f ? surplus / pet : 0.0f;
  const float rate = std::min(0.1f, std::fabs(ratio));
  const float target = ratio > 0.0f ? WTAB_MN(j) : WTAB_MX(j);
  if (WTAB(j) < 1e-6f) WTAB(j) = 0.0f;
  WTAB(j) = WTAB(j) - rate * (WTAB(j) - target);
}

}  // namespace okav
