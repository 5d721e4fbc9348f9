#include <initializer_list>

#include "land/hru_day.hpp"
#include "land/nutrients/sediment_load.hpp"
#include "state/modparm.hpp"

namespace okav {

// Organic nitrogen of the surface layer of HRU CUR_HRU carried away by today's
// eroded sediment, taken out of the layer's stable and active humus and fresh
// residue in proportion to their shares. A load larger than the pools is cut
// to what they held.
void ORGN(int& /*selector*/) {
  const int j = CUR_HRU;
  float& aorgn = SOL_AORGN(1, j);
  float& orgn = SOL_ORGN(1, j);
  float& fon = SOL_FON(1, j);

  const float pool = orgn + aorgn + fon;
  SEDORGN(j) = sediment_bound_load(pool, ERORGN(j), j);
  if (pool > 1e-6f) {
    aorgn = aorgn - SEDORGN(j) * (aorgn / pool);
    orgn = orgn - SEDORGN(j) * (orgn / pool);
    fon = fon - SEDORGN(j) * (fon / pool);
    for (float* p : {&aorgn, &orgn, &fon}) {
      if (*p < 0.0f) {
        SEDORGN(j) = SEDORGN(j) + *p;
        *p = 0.0f;
      }
    }
  }
}

}  // namespace okav
