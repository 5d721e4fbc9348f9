// Irrigation of an HRU: the application that splits a depth into water that
// infiltrates and irrigation runoff, and the aquifer sources that the
// scheduled and the automatic irrigation draw on (the shallow or the deep
// aquifers of all HRUs of a source subbasin).
#pragma once

#include <algorithm>

#include "state/modparm.hpp"

namespace okav {

// Applies `depth` (mm over HRU j) to HRU j: the share IRR_SQ_FRAC of it
// becomes irrigation runoff (QIRD), the rest infiltrates (AIRD).  A second
// application before the first is consumed adds to it.  After the warm-up
// years the application is counted (IRN) and its whole depth summed
// (AAIRR, monthly column 22): the water applied, what runs off included.
void IRRIGATE(int j, float depth);

// Source codes of irrigation water.
constexpr int IRR_SRC_SHALLOW = 3;  // shallow aquifers of a subbasin's HRUs
constexpr int IRR_SRC_DEEP = 4;     // deep aquifers of a subbasin's HRUs
constexpr int IRR_SRC_OUTSIDE = 5;  // from outside the watershed, never runs dry

// The aquifer a source code 3 or 4 draws on and the sum of what irrigation
// took from it since the HRU's day was last summed.
struct AquiferSource {
  Array1<float>* store;  // SHALLST or DEEPST (mm over the HRU)
  Array1<float>* taken;  // SHALLIRR or DEEPIRR (mm over the HRU)
};
AquiferSource aquifer_source(int code);

// Delivery efficiency used for a withdrawal: a value outside (0, 1] counts
// as 1, since an efficiency above 1 or below 0 would give the HRU more water
// than the source lost.
float delivery_efficiency(float efficiency);

// Calls each(k, c) for every HRU k of subbasin `sub` (the HRUs that lie
// together from HRU1(sub) on), with c = 10 x HRU_HA(k), the m3 of 1 mm over
// the HRU; an HRU of no area holds and gives no water and is passed over.
template <class Each>
void for_each_source_hru(int sub, Each each) {
  if (sub < HRU1.lbound(1) || sub > HRU1.ubound(1)) return;
  const int first = HRU1(sub);
  if (first < 1) return;
  const int last = std::min(first + HRUTOT(sub) - 1, HRU_COUNT);
  for (int k = first; k <= last; ++k) {
    const float c = HRU_HA(k) * 10.0f;
    if (HRU_SUB(k) == sub && c > 0.0f) each(k, c);
  }
}

// Water the aquifer `src` holds under the HRUs of subbasin `sub` (m3).
float aquifer_volume(const AquiferSource& src, int sub);

// Takes `volume` m3 from the aquifers of subbasin `sub`, each HRU in
// proportion to the water it holds (`held`, the m3 that aquifer_volume gave,
// must be above 0), never more than a store holds; adds each HRU's loss to
// its withdrawal sum and returns the m3 the stores lost together.
// The shallow aquifer of HRU j keeps its nitrate in the share of its water
// it keeps when `before` mm become `after`: water drawn from it carries the
// nitrate at the aquifer's concentration out of it.
void keep_aquifer_nitrate(int j, float before, float after);

float withdraw_from_aquifers(const AquiferSource& src, int sub, float volume, float held);

}  // namespace okav
