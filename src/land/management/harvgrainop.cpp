// Grain harvest: the day's grain yield leaves the standing plant with the
// nitrogen and phosphorus it carries; the plant keeps growing and keeps its
// roots.
#include <algorithm>

#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

void HARVGRAINOP() {
  const int j = CUR_HRU;
  YIELD_DAY = 0.0f;
  // An HRU that never had a plant type has no grain.
  if (!has_plant_type(j)) return;
  const int p = IDPLT(j);

  const float hi = HARVEST_INDEX(j, HI_TARG(j));
  // The share of the yield the harvester takes; never more than the plant.
  YIELD_DAY = std::max(std::min(HARVEST_YIELD(j, hi) * OP_HARV_EFF, BIO_MS(j)), 0.0f);

  if (CARBON_OPTION == 2) GRAINC_D(j) = GRAINC_D(j) + 0.42f * YIELD_DAY;

  // A harvest never takes more than 85 % of the plant's nitrogen or
  // phosphorus.
  const float yield_n = std::min(YIELD_DAY * CNYLD(p), 0.85f * PLANTN(j));
  const float yield_p = std::min(YIELD_DAY * CPYLD(p), 0.85f * PLANTP(j));
  PLANTN(j) = std::max(0.0f, PLANTN(j) - yield_n);
  PLANTP(j) = std::max(0.0f, PLANTP(j) - yield_p);

  TNYLD(j) = (1.0f - RWT(j)) * BIO_MS(j) * PLTFR_N(j) * AUTO_EFF(j);

  // The roots are not harvested: their mass stays, so their fraction of the
  // smaller plant grows.  A plant left without biomass has no fraction, and
  // a yield that eats into the roots leaves only roots.
  const float b0 = BIO_MS(j);
  BIO_MS(j) = b0 - YIELD_DAY;
  const float roots = RWT(j) * b0;
  if (BIO_MS(j) <= 0.0f) {
    RWT(j) = 0.0f;
  } else if (roots >= BIO_MS(j)) {
    RWT(j) = 1.0f;
  } else {
    RWT(j) = roots / BIO_MS(j);
  }

  if (SKIP_YEARS < YEAR_INDEX) {
    const int c = ICR(j);
    WSHD_N_REMOVED += yield_n * HRU_DAFR(j);
    WSHD_P_REMOVED += yield_p * HRU_DAFR(j);
    YLDKG(c, j) += YIELD_DAY;
    BIO_HV(c, j) += YIELD_DAY;
    YLDANU(j) += YIELD_DAY / 1000.0f;
    BIO_YRMS(j) += BIO_MS(j) / 1000.0f;
    NCROPS(c, j) += 1;
  }
}

}  // namespace okav
