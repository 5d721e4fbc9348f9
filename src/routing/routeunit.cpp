// Outflow record of routing unit CMD_NUM1 of subbasin CMD_NUM2 in store
// CMD_HYD_OUT: the day's water, its surface, lateral, tile and groundwater
// parts, sediment, nitrogen and phosphorus of the unit's shares of the
// subbasin's HRUs, and the unit's area-weighted cover factor of the day.
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

void ROUTEUNIT() {
  const int u = CMD_NUM1;
  const int s = CMD_NUM2;
  const int out = CMD_HYD_OUT;
  for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, out) = 0.0f;
  // A unit outside the routing-unit tables has no HRUs.
  if (u < 1 || u > DARU_KM.ubound(2) || s < 1 || s > DARU_KM.ubound(1)) return;
  float cover = 0.0f;
  for (int k = 1; k <= HRUTOT(s); ++k) {
    const int j = HRU1(s) + k - 1;
    const float share = HRU_RUFR(u, j);
    const float area = share * DARU_KM(s, u) * 100.0f;  // ha
    if (!(area > 1.0e-9f)) continue;
    cover += USLE_CFAC(j) * share;
    VAROUTE(HYD_TEMP, out) = 5.0f + 0.75f * TMPAV(j);
    VAROUTE(HYD_FLOW, out) += QDR(j) * area * 10.0f;
    // The HRU's sediment in proportion to its area in the unit.
    const float hru_ha = HRU_KM(j) * 100.0f;
    const float in_unit = hru_ha > 0.0f ? (area < hru_ha ? area / hru_ha : 1.0f) : 0.0f;
    VAROUTE(HYD_SED, out) += SEDYLD(j) * in_unit;
    VAROUTE(HYD_ORGN, out) += SEDORGN(j) * area;
    VAROUTE(HYD_ORGP, out) += SEDORGP(j) * area;
    VAROUTE(HYD_NO3, out) += (LATNO3(j) + NO3GW(j) + SURQNO3(j)) * area;
    VAROUTE(HYD_MINP, out) += (SURQSOLP(j) + MINPGW(j)) * area;
    VAROUTE(HYD_SURQ, out) += QDAYOUT(j) * area * 10.0f;
    VAROUTE(HYD_LATQ, out) += LATQ(j) * area * 10.0f;
    VAROUTE(HYD_TILEQ, out) += TILEQ(j) * area * 10.0f;
    VAROUTE(HYD_GWQ, out) += GW_Q(j) * area * 10.0f;
  }
  RU_C(s, u) = cover;
}

}  // namespace okav
