// Maximum depressional storage of the soil surface: the random roughness left
// by the last tillage decays with the rainfall energy and the rainfall since,
// at a rate set by the clay and organic matter of the surface layer; the
// depressions hold less on steeper slopes.
#include <cmath>

#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

void DEPSTOR() {
  const int j = CUR_HRU;

  // Totals since the last tillage, up to yesterday, of a tilled HRU.
  if (ITILL(j) == 1) {
    const float energy = 18.7633f * USLE_EI_DAY;
    CUMEIRA(j) = CUMEIRA(j) + energy;
    CUMEI(j) = CUMEIRA(j) - energy;
    CUMRAI(j) = CUMRAI(j) + PRECIP_DAY;
    CUMRT(j) = CUMRAI(j) - PRECIP_DAY;
  }

  const float om = SOL_CBN(1, j) / 0.58f;
  const float clay = SOL_CLAY(1, j);
  const float y = 0.943f - 0.07f * clay + 0.0011f * clay * clay - 0.67f * om + 0.12f * om * om;
  const float soil = y > 1.0f ? 1.0f : std::exp(y);

  const float roughness =
      0.1f * RANRNS_HRU(j) * std::exp(-soil * (0.0009f * CUMEI(j) + 0.0007f * CUMRT(j)));
  const float slope = 100.0f * HRU_SLP(j);
  STMAXD(j) = 0.112f * roughness + 0.031f * roughness * roughness - 0.012f * roughness * slope;
}

}  // namespace okav
