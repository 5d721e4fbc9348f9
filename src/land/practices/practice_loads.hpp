// What the conservation practices share when they cut the loads an HRU hands
// on: percentages held within 0..100, the sediment's particle classes taken
// down with the sediment yield, and the watershed bacteria totals told what a
// filter strip removed.
#pragma once

#include "state/modparm.hpp"

namespace okav::practice {

// A removal percentage within 0..100: above 100 becomes 100, then below 0
// becomes 0 (a value that is not a number stays as it is).
inline float percent(float p) {
  if (p > 100.0f) p = 100.0f;
  if (p < 0.0f) p = 0.0f;
  return p;
}

// The share of a load left after removing p percent of it, p within 0..100.
inline float kept(float p) { return 1.0f - percent(p) / 100.0f; }

// Takes the trapped mass t (t) out of the particle classes of HRU j, coarsest
// first (large aggregates, sand, small aggregates, silt, clay); what is left
// of t after the clay is dropped, and no class stays below 0.
inline void take_coarsest_first(int j, float t) {
  float* classes[] = {&LAGYLD(j), &SANYLD(j), &SAGYLD(j), &SILYLD(j), &CLAYLD(j)};
  for (float* c : classes) {
    if (t <= *c) {
      *c -= t;
      break;
    }
    t -= *c;
    *c = 0.0f;
  }
  for (float* c : classes)
    if (*c < 0.0f) *c = 0.0f;
}

// Scales the sediment yield of HRU j and its five particle classes alike, so
// the classes keep adding up to the yield.
inline void scale_sediment(int j, float f) {
  SEDYLD(j) *= f;
  SANYLD(j) *= f;
  SILYLD(j) *= f;
  CLAYLD(j) *= f;
  SAGYLD(j) *= f;
  LAGYLD(j) *= f;
}

// The day's four bacteria loads of the current HRU (count/m2).
struct Bacteria {
  float p_surq, lp_surq, p_sed, lp_sed;
  static Bacteria today() { return {BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY, BACTLP_SED_DAY}; }
};

// The bacteria routine has already added the day's loads of HRU j to the
// watershed totals: a strip that removes some of them takes what it removed
// back out, so each HRU's bacteria are counted once, as they leave it.
inline void take_from_watershed_bacteria(int j, const Bacteria& before) {
  if (YEAR_INDEX <= SKIP_YEARS) return;
  const float dafr = HRU_DAFR(j);
  WSHD_BACTP_SURQ -= (before.p_surq - BACTP_SURQ_DAY) * dafr;
  WSHD_BACTLP_SURQ -= (before.lp_surq - BACTLP_SURQ_DAY) * dafr;
  WSHD_BACTP_SED -= (before.p_sed - BACTP_SED_DAY) * dafr;
  WSHD_BACTLP_SED -= (before.lp_sed - BACTLP_SED_DAY) * dafr;
}

}  // namespace okav::practice
