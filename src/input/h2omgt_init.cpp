// Water use at start-up: each HRU holds a copy of its subbasin's monthly
// withdrawals from ponds and aquifers and takes its share by area; an HRU
// whose management gives no limit on irrigation diverted from a reach may
// divert up to its profile's field-capacity water per day.
#include "input/initial_state.hpp"
#include "state/modparm.hpp"

namespace okav {

void H2OMGT_INIT() {
  const int months = WUPND.extent(1);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const float fr = HRU_FR(j);
    for (int m = 1; m <= months; ++m) {
      WUPND(m, j) = WUPND(m, j) * fr;
      WUSHAL(m, j) = WUSHAL(m, j) * fr;
      WUDEEP(m, j) = WUDEEP(m, j) * fr;
    }
  }
  for (int j = 1; j <= HRU_COUNT; ++j)
    if (DIVMAX(j) > -1.0e-6f && DIVMAX(j) < 1.0e-6f) DIVMAX(j) = SOL_SUMFC(j);
}

}  // namespace okav
