// Burning of the plant cover and the surface layer's residue and organic
// nitrogen; the phosphorus of the burnt plant stays on the field.
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

void BURNOP() {
  const int j = CUR_HRU;
  const float keep = OP_BURN_FRAC;
  const float biomass_before = BIO_MS(j);
  const float residue_before = SOL_RSD(1, j);
  BIO_MS(j) *= keep;
  PLANTN(j) *= keep;
  const float p = (1.0f - keep) * PLANTP(j);
  SOL_ORGP(1, j) += p;
  PLANTP(j) -= p;
  SOL_RSD(1, j) *= keep;
  SOL_FON(1, j) *= keep;
  SOL_AORGN(1, j) *= keep;
  SOL_ORGN(1, j) *= keep;
  if (CARBON_OPTION == 2) {
    SOL_LM(1, j) *= keep;
    SOL_LS(1, j) *= keep;
    SOL_LSC(1, j) *= keep;
    SOL_LSN(1, j) *= keep;
    SOL_LMC(1, j) *= keep;
    SOL_LMN(1, j) *= keep;
    SOL_LSL(1, j) *= keep;
    EMITC_D(j) += (1.0f - keep) * biomass_before;
    EMITC_D(j) += (1.0f - keep) * residue_before;
  }
}

}  // namespace okav
