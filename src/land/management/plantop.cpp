// Start of a growing season: the plant just planted takes the HRU.
#include <algorithm>

#include "input/initial_state.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

void PLANTOP() {
  const int j = CUR_HRU;
  // A plant still growing is replaced in place: nothing of it is harvested
  // or moved to the residue, but the new season starts its heat units,
  // transpiration and stress sums from nothing. The new plant takes over
  // the standing biomass with the nitrogen and phosphorus it holds (none
  // on bare land, which a kill or harvest-and-kill left at 0), so no
  // nutrient leaves the HRU unaccounted.
  IGRO(j) = 1;
  IDORM(j) = 0;
  PHUACC(j) = 0.0f;
  PLT_ET(j) = 0.0f;
  PLT_PET(j) = 0.0f;
  LAIMXFR(j) = 0.0f;
  HVSTIADJ(j) = 0.0f;
  OLAI(j) = 0.0f;
  RWT(j) = 0.0f;
  ICR(j) += 1;
  STRSW_SUM(j) = 0.0f;
  STRSTMP_SUM(j) = 0.0f;
  STRSN_SUM(j) = 0.0f;
  STRSP_SUM(j) = 0.0f;
  STRSA_SUM(j) = 0.0f;
  if (ICR(j) > ICRMX(j)) ICR(j) = 1;

  // A transplanted crop starts with leaf area and biomass.
  if (OP_LAI_INIT > 0.0f) {
    LAIDAY(j) = OP_LAI_INIT;
    BIO_MS(j) = OP_BIO_INIT;
  }

  // Roots reach at most the new plant's own depth, within the profile.
  const int bottom = SOL_NLY(j);
  SOL_ZMX(j) = bottom >= 1 ? SOL_Z(bottom, j) : 0.0f;
  SOL_ZMX(j) = std::min(SOL_ZMX(j), 1000.0f * RDMX(IDPLT(j)));

  if (OP_CN2 > 0.0f) CURNO(OP_CN2, j);
}

}  // namespace okav
