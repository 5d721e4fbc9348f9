// Concentration caps of the water an HRU yields: on a day with more than
// 0.1 mm of water yield, each constituent whose concentration in the yield
// exceeds the HRU's cap is cut to the cap.  The loads of a capped group keep
// their proportions (a load of 0 stays 0), the sediment's particle classes
// follow the sediment yield, and a cap of 0 caps nothing.
#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void URB_BMP() {
  const int j = CUR_HRU;
  if (QDR(j) <= 0.1f) return;
  // kg/ha carried by QDR mm of water as mg/L.
  const float c = 100.0f / QDR(j);

  // Every concentration from the loads as they stand.
  const float sed = 1000.0f * c * SEDYLD(j) / HRU_HA(j);
  const float soln = c * (SURQNO3(j) + LATNO3(j) + NO3GW(j));
  const float solp = c * (SURQSOLP(j) + MINPGW(j));
  const float orgn = c * SEDORGN(j);
  const float orgp = c * (SEDORGP(j) + SEDMINPA(j) + SEDMINPS(j));

  if (SED_CON(j) > 0.0f && sed > SED_CON(j)) practice::scale_sediment(j, SED_CON(j) / sed);
  if (SOLN_CON(j) > 0.0f && soln > SOLN_CON(j)) {
    const float f = SOLN_CON(j) / soln;
    SURQNO3(j) *= f;
    LATNO3(j) *= f;
    NO3GW(j) *= f;
  }
  if (SOLP_CON(j) > 0.0f && solp > SOLP_CON(j)) {
    const float f = SOLP_CON(j) / solp;
    SURQSOLP(j) *= f;
    MINPGW(j) *= f;
  }
  if (ORGN_CON(j) > 0.0f && orgn > ORGN_CON(j)) SEDORGN(j) *= ORGN_CON(j) / orgn;
  if (ORGP_CON(j) > 0.0f && orgp > ORGP_CON(j)) {
    const float f = ORGP_CON(j) / orgp;
    SEDORGP(j) *= f;
    SEDMINPA(j) *= f;
    SEDMINPS(j) *= f;
  }
}

}  // namespace okav
