#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Pesticide of HRU CUR_HRU's surface layer carried away sorbed to today's
// eroded sediment. The layer's pesticide is split at equilibrium between its
// effective water (left by PESTLCH) and its soil; the sorbed concentration
// (mg/kg), enriched by the HRU's own pesticide ratio or, when it has none, the
// day's sediment ratio, times the day's sediment gives the load, at most what
// the layer holds. The selector is always 0: the current HRU.
void PESTY(int& /*selector*/) {
  const int j = CUR_HRU;
  if (HRUPEST(j) == 0) return;
  const int used = PEST_USED_COUNT;
  for (int k = 1; k <= used; ++k) {
    const int id = NPNO(k);
    if (id <= 0) continue;
    const float a = SOL_PST(k, j, 1);
    if (a < 0.0001f) continue;
    const float sorbed = 100.0f * SOL_KP(k, j, 1) * a / (ZDB(k, j) + 1e-10f);
    const float er = PST_ENR(k, j) > 0.0f ? PST_ENR(k, j) : ENRICH_RATIO_DAY;
    float load = 0.001f * SEDYLD(j) * sorbed * er / HRU_HA(j);
    if (load < 0.0f) load = 0.0f;
    if (load > a) load = a;
    PST_SED(k, j) = load;
    SOL_PST(k, j, 1) = a - load;
  }
}

}  // namespace okav
