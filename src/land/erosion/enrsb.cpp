#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Enrichment ratio of today's eroded sediment of HRU CUR_HRU: fine particles
// carry more of the soil's nutrients and chemicals than the soil itself, the
// more so the thinner the sediment in the runoff. A negligible yield is
// dropped with its particle classes.
void ENRSB(int& /*selector*/) {
  const int j = CUR_HRU;
  if (SEDYLD(j) < 1e-4f) {
    SEDYLD(j) = 0.0f;
    SANYLD(j) = 0.0f;
    SILYLD(j) = 0.0f;
    CLAYLD(j) = 0.0f;
    SAGYLD(j) = 0.0f;
    LAGYLD(j) = 0.0f;
  }
  // Sediment concentration of the runoff, t/m3: the runoff volume is
  // HRU_HA x SURFQ x 10 m3.
  const float conc = 0.1f * SEDYLD(j) / (HRU_HA(j) * SURFQ(j) + 1e-6f);
  float ratio = conc > 1e-6f ? 0.78f * std::pow(conc, -0.2468f) : 0.0f;
  if (ratio > 3.5f) ratio = 3.5f;
  ENRICH_RATIO_DAY = ratio;
}

}  // namespace okav
