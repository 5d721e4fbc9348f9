// Kill without harvest: the whole plant goes back to the soil of its HRU,
// the above-ground part to the surface layer, the roots to the layers they
// reach, and nothing grows until the next planting.
#include <algorithm>

#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void end_plant_growth(int j) {
  IGRO(j) = 0;
  IDORM(j) = 0;
  BIO_MS(j) = 0.0f;
  RWT(j) = 0.0f;
  PLANTN(j) = 0.0f;
  PLANTP(j) = 0.0f;
  STRSW(j) = 1.0f;
  LAIDAY(j) = 0.0f;
  HVSTIADJ(j) = 0.0f;
  RTFR = 0.0f;
}

void KILLOP() {
  const int j = CUR_HRU;
  const float above = BIO_MS(j) * (1.0f - RWT(j));
  const float roots = BIO_MS(j) * RWT(j);

  ROOTFR();

  const float above_n = PLANTN(j) * (1.0f - RWT(j));
  SOL_RSD(1, j) = std::max(SOL_RSD(1, j) + above, 0.0f);
  SOL_FON(1, j) = std::max(SOL_FON(1, j) + above_n, 0.0f);
  SOL_FOP(1, j) = std::max(SOL_FOP(1, j) + PLANTP(j) * (1.0f - RWT(j)), 0.0f);
  if (CARBON_OPTION == 2) {
    LITTER_PARTITION(1, above, above_n, 0.05f, LigninGuard::kg_per_ha,
                     LigninBasis::structural_share);
  }

  for (int l = 1; l <= SOL_NLY(j); ++l) {
    const float root_n = RTFR(l) * PLANTN(j) * RWT(j);
    SOL_RSD(l, j) += RTFR(l) * roots;
    SOL_FON(l, j) += root_n;
    SOL_FOP(l, j) += RTFR(l) * PLANTP(j) * RWT(j);
    if (CARBON_OPTION == 2) {
      LITTER_PARTITION(l, RTFR(l) * roots, root_n, l == 1 ? 0.05f : 0.10f,
                       LigninGuard::t_per_ha, LigninBasis::whole_mass);
    }
  }

  // Pesticide on the foliage falls to the surface with the plant.
  if (HRUPEST(j) == 1) {
    for (int k = 1; k <= PEST_USED_COUNT; ++k) {
      SOL_PST(k, j, 1) += PLT_PST(k, j);
      PLT_PST(k, j) = 0.0f;
    }
  }

  // Killed biomass is counted in every year, warm-up years included.
  BIO_HV(ICR(j), j) += BIO_MS(j);
  BIO_YRMS(j) += BIO_MS(j) / 1000.0f;

  end_plant_growth(j);
  PHUACC(j) = 0.0f;
}

}  // namespace okav
