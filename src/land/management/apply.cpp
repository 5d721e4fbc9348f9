// Pesticide application of the current operation: incorporated into the
// soil layer at the operation's depth, or sprayed and divided between the
// foliage and the surface layer by the leaf area.
#include <cmath>

#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

float pesticide_foliage_fraction(float lai) {
  // The complementary error function through its double form, rounded
  // once, so that every build gives the same bits.
  const float x = 1.333f * lai - 2.0f;
  const float erfc_x = static_cast<float>(std::erfc(static_cast<double>(x)));
  const float f = (1.99532f - erfc_x) / 2.1f;
  return f < 0.0f ? 0.0f : f;
}

void APPLY() {
  const int j = CUR_HRU;
  const int id = OP_PEST_ID;
  const int k = NOPE(id);
  const float amount = OP_PEST_KG * AP_EF(id);
  if (OP_PEST_DEPTH > 1e-6f) {
    // The layer whose depth range, top included and bottom not, holds the
    // depth; below the profile the deepest layer takes it, so that nothing
    // counted as applied is lost.
    const int layers = SOL_NLY(j);
    int ly = 1;
    while (ly < layers && !(OP_PEST_DEPTH < SOL_Z(ly, j))) ++ly;
    SOL_PST(k, j, ly) += amount;
  } else {
    const float foliage = pesticide_foliage_fraction(LAIDAY(j));
    PLT_PST(k, j) += foliage * amount;
    SOL_PST(k, j, 1) += (1.0f - foliage) * amount;
  }
  if (SKIP_YEARS < YEAR_INDEX) WSHD_PSTAP(k) += OP_PEST_KG * AP_EF(id) * HRU_DAFR(j);
}

}  // namespace okav
