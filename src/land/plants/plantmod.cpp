// The plant's part of an HRU day: soil cover, the operations due at this
// point of the day, and while a plant grows its water uptake and growth.
#include <algorithm>

#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void PLANTMOD() {
  const int j = CUR_HRU;
  SOL_COV(j) = std::max(0.8f * BIO_MS(j) + SOL_RSD(1, j), 0.0f);
  OPERATN();
  if (IGRO(j) == 1) SWU();
  if (IGRO(j) == 1) GROW();
}

}  // namespace okav
