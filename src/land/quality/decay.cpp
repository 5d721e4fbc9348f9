#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// First-order decay of every pesticide in use of HRU CUR_HRU, in each soil
// layer from the surface down and then on the foliage, by the share that
// remains after one day. What decays is added, weighted by the HRU's share of
// the watershed, to the watershed decay total of the pass (warm-up years
// included). Amounts below 0.0001 kg/ha are left as they are.
void DECAY() {
  const int j = CUR_HRU;
  if (HRUPEST(j) == 0) return;
  const float dafr = HRU_DAFR(j);
  const int used = PEST_USED_COUNT;
  for (int k = 1; k <= used; ++k) {
    const int id = NPNO(k);
    if (id <= 0) continue;
    const float soil_left = DECAY_S(id);
    const int layers = SOL_NLY(j);
    // The pesticide's total runs in a register over the layers, with the same
    // additions in the same order.
    float degraded = WSHD_PSTDG(k);
    for (int l = 1; l <= layers; ++l) {
      float& pst = SOL_PST(k, j, l);
      const float a = pst;
      if (a < 0.0001f) continue;
      const float remaining = a * soil_left;
      degraded = degraded + (a - remaining) * dafr;
      pst = remaining;
    }
    WSHD_PSTDG(k) = degraded;
    const float a = PLT_PST(k, j);
    if (a >= 0.0001f) {
      const float remaining = a * DECAY_F(id);
      WSHD_PSTDG(k) = WSHD_PSTDG(k) + (a - remaining) * dafr;
      PLT_PST(k, j) = remaining;
    }
  }
}

}  // namespace okav
