// Outflow record of routing unit CMD_NUM1 of subbasin CMD_NUM2 in store
// CMD_HYD_OUT: the day's water, its surface, lateral, tile and groundwater
// parts, sediment with its particle classes, nitrogen, phosphorus (the
// sediment's mineral phosphorus with its organic, as the subbasin record
// holds it) and the routed pesticide of the unit's shares of the
// subbasin's HRUs, the temperature, oxygen demand, oxygen, chlorophyll a and
// bacteria their water yields carry, and the unit's area-weighted cover
// factor of the day. Where channels route in steps the unit's day is spread
// over the steps in the shape of its subbasin's.
#include <algorithm>

#include "base/bacteria_units.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/hru_runon.hpp"
#include "state/basin_parameters.hpp"
#include "state/modparm.hpp"
#include "state/output_accumulators.hpp"

namespace okav {

namespace {

void unit_day_record(int u, int s, int out) {
  for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, out) = 0.0f;
  VAROUTE(HYD_TEMP, out) = kWaterTemperatureFloorC;
  if (out >= 1 && out <= HYD_BACT_SED_FR.ubound(2))
    for (int k = 1; k <= HYD_BACT_SED_FR.ubound(1); ++k) HYD_BACT_SED_FR(k, out) = 0.0f;
  // A unit outside the routing-unit tables has no HRUs.
  if (u < 1 || u > DARU_KM.ubound(2) || s < 1 || s > DARU_KM.ubound(1)) return;
  float cover = 0.0f;
  float heat = 0.0f;       // temperature x water, deg C x m3
  float last_temp = 0.0f;  // of the last contributing HRU
  // Bacteria counts in the unit's water: in surface runoff and on sediment.
  float bactp_surq = 0.0f, bactp_sed = 0.0f, bactlp_surq = 0.0f, bactlp_sed = 0.0f;
  // The water that carries the runoff bacteria (m3): the HRUs' water yield
  // less their lateral flow and their shallow and deep groundwater, that is
  // the surface and tile water and the water of their potholes, ponds and
  // wetlands, whose held bacteria join the runoff's with it.
  float bact_water = 0.0f;
  // The pesticide routed through the reaches is the one the HRUs' water
  // carries on (the subbasin record carries it alone).
  const int pest = ROUTED_PEST >= 1 && ROUTED_PEST <= HRUPSTD.ubound(1) ? ROUTED_PEST : 0;
  for (int k = 1; k <= HRUTOT(s); ++k) {
    const int j = HRU1(s) + k - 1;
    const float share = HRU_RUFR(u, j);
    const float area = share * DARU_KM(s, u) * 100.0f;  // ha
    if (!(area > 1.0e-9f)) continue;
    cover += USLE_CFAC(j) * share;
    const float water = QDR(j) * area * 10.0f;  // m3
    const float temp = hru_yield_temperature(j);
    last_temp = temp;
    heat += temp * water;
    VAROUTE(HYD_FLOW, out) += water;
    bact_water += std::max(QDR(j) - LATQ(j) - GW_Q(j) - GW_QDEEP(j), 0.0f) * area * 10.0f;
    // The HRU's sediment in proportion to its area in the unit, each
    // particle class as the whole.
    const float hru_ha = HRU_KM(j) * 100.0f;
    const float in_unit = hru_ha > 0.0f ? (area < hru_ha ? area / hru_ha : 1.0f) : 0.0f;
    VAROUTE(HYD_SED, out) += SEDYLD(j) * in_unit;
    VAROUTE(HYD_SAN, out) += SANYLD(j) * in_unit;
    VAROUTE(HYD_SIL, out) += SILYLD(j) * in_unit;
    VAROUTE(HYD_CLA, out) += CLAYLD(j) * in_unit;
    VAROUTE(HYD_SAG, out) += SAGYLD(j) * in_unit;
    VAROUTE(HYD_LAG, out) += LAGYLD(j) * in_unit;
    // The sediment's phosphorus, organic and mineral (active and stable),
    // as the subbasin record carries it, and the nitrate of every flow part,
    // its tile flow's too: the unit's water and sediment hand on all the
    // HRUs gave them.
    VAROUTE(HYD_ORGN, out) += SEDORGN(j) * area;
    VAROUTE(HYD_ORGP, out) += (SEDORGP(j) + SEDMINPA(j) + SEDMINPS(j)) * area;
    VAROUTE(HYD_NO3, out) += (LATNO3(j) + NO3GW(j) + SURQNO3(j) + TILENO3(j)) * area;
    VAROUTE(HYD_MINP, out) += (SURQSOLP(j) + MINPGW(j)) * area;
    // The pesticide the HRU's water yield carries (mg over the whole HRU):
    // dissolved in its surface runoff and lateral flow, a load per hectare
    // over the HRU's area in the unit as the nitrate; sorbed to its
    // sediment, in the sediment's share. The land yields no ammonium,
    // nitrite or metals: the unit's water carries none, as its subbasin's.
    if (pest > 0 && hru_ha > 0.0f) {
      VAROUTE(HYD_SOLPST, out) += (HRUPSTD(pest, 1, j) + HRUPSTD(pest, 4, j)) / hru_ha * area;
      VAROUTE(HYD_SORPST, out) += HRUPSTD(pest, 2, j) * in_unit;
    }
    // Oxygen demand and oxygen as the subbasin record takes them: the
    // surface runoff in the water carries the runoff's CBODU and DOXQ, the
    // rest of the water oxygen at saturation at its temperature (mg/L x m3
    // x 0.001 = kg).
    float surface = QDAYOUT(j) * area * 10.0f;
    if (surface > water) surface = water;
    if (!(surface > 0.0f)) surface = 0.0f;
    VAROUTE(HYD_CBOD, out) += CBODU(j) * surface * 0.001f;
    VAROUTE(HYD_DOX, out) +=
        (DOXQ(j) * surface + yield_oxygen_saturation(temp) * (water - surface)) * 0.001f;
    // Chlorophyll a in the surface runoff (ug/L x m3 x 1e-6 = kg); the
    // bacteria of the HRU's runoff and sediment, counts per m2 of the HRU
    // over its area in the unit.
    VAROUTE(HYD_CHLA, out) += CHL_A(j) * surface * 1.0e-6f;
    bactp_surq += land_bacteria_count(YLD_BACTP_SURQ(j), area);
    bactp_sed += land_bacteria_count(YLD_BACTP_SED(j), area);
    bactlp_surq += land_bacteria_count(YLD_BACTLP_SURQ(j), area);
    bactlp_sed += land_bacteria_count(YLD_BACTLP_SED(j), area);
    VAROUTE(HYD_SURQ, out) += QDAYOUT(j) * area * 10.0f;
    VAROUTE(HYD_LATQ, out) += LATQ(j) * area * 10.0f;
    VAROUTE(HYD_TILEQ, out) += TILEQ(j) * area * 10.0f;
    VAROUTE(HYD_GWQ, out) += GW_Q(j) * area * 10.0f;
  }
  // The flow-weighted temperature of the unit's water; without water, that
  // of its last contributing HRU.
  const float flow = VAROUTE(HYD_FLOW, out);
  // The bacteria as counts per m3 of the unit's water, as the subbasin
  // record gives them (none in a nearly dry record), and the share of them
  // the sediment carries, which the landscape routing hands on with it.
  if (flow > 0.1f) {
    const float bactp = bactp_surq + bactp_sed, bactlp = bactlp_surq + bactlp_sed;
    VAROUTE(HYD_BACTP, out) = bactp / flow;
    VAROUTE(HYD_BACTLP, out) = bactlp / flow;
    if (out >= 1 && out <= HYD_BACT_SED_FR.ubound(2)) {
      HYD_BACT_SED_FR(1, out) = bactp > 0.0f ? bactp_sed / bactp : 0.0f;
      HYD_BACT_SED_FR(2, out) = bactlp > 0.0f ? bactlp_sed / bactlp : 0.0f;
      if (HYD_BACT_SED_FR.ubound(1) >= 3) HYD_BACT_SED_FR(3, out) = std::min(bact_water / flow, 1.0f);
    }
  }
  VAROUTE(HYD_TEMP, out) =
      floored_water_temperature(flow > 0.0f ? heat / flow : last_temp);
  RU_C(s, u) = cover;
}

}  // namespace

void ROUTEUNIT() {
  const int u = CMD_NUM1;
  const int s = CMD_NUM2;
  const int out = CMD_HYD_OUT;
  unit_day_record(u, s, out);
  // The unit's water leaves its HRUs in the steps the subbasin's water
  // leaves them: the unit's day takes the shape of the steps its
  // subbasin's command wrote.
  if (TIME_STEP_OPTION > 2) {
    const int from = s >= 1 && s <= SUB_HYD_STORE.ubound(1) ? SUB_HYD_STORE(s) : 0;
    spread_day_over_steps(out, from);
  }
}

}  // namespace okav
