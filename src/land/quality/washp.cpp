#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// On a day with enough water reaching the ground (the caller decides), rain
// washes the pesticide's wash-off fraction off the foliage of HRU CUR_HRU into
// the surface soil layer. A fraction above 1 moves what the foliage holds and
// no more; amounts below 0.0001 kg/ha stay where they are.
void WASHP() {
  const int j = CUR_HRU;
  if (HRUPEST(j) == 0) return;
  const int used = PEST_USED_COUNT;
  for (int k = 1; k <= used; ++k) {
    const int id = NPNO(k);
    float& foliage = PLT_PST(k, j);
    if (foliage < 0.0001f || id <= 0) continue;
    float washed = PST_WOF(id) * foliage;
    if (washed > foliage) washed = foliage;
    SOL_PST(k, j, 1) = SOL_PST(k, j, 1) + washed;
    foliage = foliage - washed;
  }
}

}  // namespace okav
