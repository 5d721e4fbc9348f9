#include <algorithm>

#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void ALLOCATE_PARMS() {
  // Fixed extents.
  HYD_VAR_MAX = 33;
  HRU_OUT_VAR_MAX = 78;
  REACH_OUT_VAR_MAX = 62;
  SUB_OUT_VAR_MAX = 22;
  BASIN_OUT_VAR_MAX = 113;
  DEP_MONTH_MAX = 600;

  // Derived extents.
  CHANNEL_MAX = 1 + std::max(SUBBASIN_MAX, REACH_MAX);
  HRU_REACH_MAX = std::max(HRU_MAX, REACH_MAX);
  IPDHRU_MAX = std::max(HRU_MAX, 20);

  // Every array of the state, family by family (each element 0 or blank).
  // EXTENSION POINT: the family allocation routines are called here.

  // The four carbon-model tillage arrays start cleared for every HRU.
  // EXTENSION POINT: TILLAGE_SWITCH, TILLAGE_DAYS, TILLAGE_DEPTH, TILLAGE_FACTOR.

  // Clearing of the state and its non-zero start values.
  ZERO0();
  ZERO1();
  ZERO2();
  ZEROINI();
  ZERO_URBN();
}

}  // namespace okav
