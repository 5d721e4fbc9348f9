// Irrigation water reaching an HRU, and the aquifers of a source subbasin
// that give it.
#include "land/management/irrigation.hpp"

#include <algorithm>

#include "state/modparm.hpp"

namespace okav {

void IRRIGATE(int j, float depth) {
  const float r = IRR_SQ_FRAC;
  const float infiltrating = depth * (1.0f - r);
  AIRD(j) += infiltrating;
  QIRD(j) += depth * r;
  // The HRU's sums book the whole depth applied: the part that runs off
  // is booked again in its runoff generated, so its soil balance closes.
  if (YEAR_INDEX > SKIP_YEARS) {
    IRN(j) += 1;
    AAIRR(j) += depth;
    HRUMONO(22, j) += depth;
  }
}

AquiferSource aquifer_source(int code) {
  if (code == IRR_SRC_DEEP) return {&DEEPST, &DEEPIRR};
  return {&SHALLST, &SHALLIRR};
}

float delivery_efficiency(float efficiency) {
  return efficiency > 0.0f && efficiency <= 1.0f ? efficiency : 1.0f;
}

float aquifer_volume(const AquiferSource& src, int sub) {
  float v = 0.0f;
  for_each_source_hru(sub, [&](int k, float c) { v += (*src.store)(k) * c; });
  return v;
}

void keep_aquifer_nitrate(int j, float before, float after) {
  if (after < before && before > 0.0f) SHALLST_N(j) *= after / before;
}

float withdraw_from_aquifers(const AquiferSource& src, int sub, float volume, float held) {
  float lost = 0.0f;
  for_each_source_hru(sub, [&](int k, float c) {
    float& store = (*src.store)(k);
    const float before = store;
    const float w = volume * (before * c / held) / c;
    store = before - w;
    if (store < 0.0f) store = 0.0f;
    if (src.store == &SHALLST) keep_aquifer_nitrate(k, before, store);
    // What the store lost, so that the sums keep exactly what left it.
    const float taken = before - store;
    (*src.taken)(k) += taken;
    lost += taken * c;
  });
  return lost;
}

}  // namespace okav
