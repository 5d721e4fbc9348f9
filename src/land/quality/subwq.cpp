#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/exp_memo.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "land/sediment_share.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Oxygen solubility in fresh water at the absolute temperature tk. The HRUs
// of a subbasin share their air temperature and follow one another, so the
// last temperature's solubility is kept (by the temperature's bits): the same
// operations on the same value, hence the same result.
float oxygen_solubility(float tk) {
  const float tk2 = tk * tk;
  const float tk3 = tk2 * tk;
  const float tk4 = tk3 * tk;
  const float a = 157570.1f / tk - 139.3441f;
  const float b = 66423080.0f / tk2;
  const float c = 1.2438e10f / tk3;
  const float d = 8.621949e11f / tk4;
  return std::exp(((a - b) + c) - d);
}
LastValue kept_saturation;

float oxygen_saturation(float tk) { return kept_saturation(tk, oxygen_solubility); }

// The organic carbon (kg) on the sediment of HRU j's water yield today. Its
// sediment's surface-soil carbon, enriched; under the multi-pool carbon model
// the carbon that model let go with the day's erosion. With sub-daily channel
// routing the sediment yield is the steps' overland-flow erosion, lagged step
// by step, and the loads were worked out from that erosion unlagged; the
// carbon leaves in the share of it (as the daily lag releases it) that the
// step lag yields, none where it yields none and never more than was worked
// out. So the sediment yield carries the carbon of at most the steps'
// erosion as the daily lag releases it (less what the practices trapped of
// the steps' sediment), and the multi-pool model's carbon leaves in that
// share.
float yield_carbon(int j) {
  if (CARBON_OPTION == 2) {
    const float carbon = SEDC_D(j) * HRU_HA(j);
    if (TIME_STEP_OPTION < 3) return carbon;
    return carbon * std::min(1.0f, sediment_share(STEP_SED_DAY, ERODED_SED_DAY));
  }
  float sediment = SEDYLD(j);
  if (TIME_STEP_OPTION >= 3)
    sediment = sediment * std::min(1.0f, sediment_share(ERODED_SED_DAY, STEP_SED_DAY));
  return SOL_CBN(1, j) / 100.0f * ENRICH_RATIO_DAY * sediment * 1000.0f;
}

}  // namespace

float hru_yield_temperature(int j) { return floored_water_temperature(5.0f + 0.75f * TMPAV(j)); }

float subbasin_air_temperature(int s) {
  if (s < HRU1.lbound(1) || s > HRU1.ubound(1)) return 0.0f;
  float weighted = 0.0f;
  float share = 0.0f;
  const int last = std::min(HRU1(s) + HRUTOT(s) - 1, std::min(TMPAV.ubound(1), HRU_FR.ubound(1)));
  for (int j = std::max(HRU1(s), 1); j <= last; ++j) {
    weighted += HRU_FR(j) * TMPAV(j);
    share += HRU_FR(j);
  }
  return share > 0.0f ? weighted / share : 0.0f;
}

float subbasin_day_stream_temperature(int s) {
  // The floor keeps a worked-out temperature above 0, which stands for one
  // not yet worked out today.
  const bool kept = s >= SUB_STREAM_TMP.lbound(1) && s <= SUB_STREAM_TMP.ubound(1);
  if (kept && SUB_STREAM_TMP(s) > 0.0f) return SUB_STREAM_TMP(s);
  const float t = floored_water_temperature(0.75f * subbasin_air_temperature(s) + 5.0f);
  if (kept) SUB_STREAM_TMP(s) = t;
  return t;
}

float yield_oxygen_saturation(float temperature) {
  return oxygen_saturation(temperature + 273.15f);
}

// Chlorophyll-a, carbonaceous oxygen demand and dissolved oxygen of the water
// that HRU CUR_HRU yields today: algae from the nitrogen the runoff carries,
// oxygen demand from the organic carbon on the eroded sediment, and dissolved
// oxygen from the saturation at the runoff's temperature less that demand.
// The HRU day runs it once the day's water yield QDR is known.
void SUBWQ() {
  const int j = CUR_HRU;
  const float tk = hru_yield_temperature(j) + 273.15f;

  if (QDR(j) <= 1e-4f) {
    CHL_A(j) = 0.0f;
    CBODU(j) = 0.0f;
    DOXQ(j) = 0.0f;
    return;
  }

  // 1 kg/ha in 1 mm of water is 100 mg/L.
  const float nitrogen = 100.0f * (SEDORGN(j) + SURQNO3(j)) / QDR(j);
  CHL_A(j) = SUB_CHLA_COEF * nitrogen;

  const float carbon = yield_carbon(j);  // kg
  // 1 kg in 1 mm over 1 km2 is 1 mg/L.
  CBODU(j) = 2.7f * carbon / (QDR(j) * HRU_KM(j));

  DOX_SATURATION = oxygen_saturation(tk);

  // Without oxygen demand (no eroded carbon) the factor is exp(0), exactly 1.
  const float demand = -0.1f * CBODU(j);
  DOXQ(j) = DOX_SATURATION * (demand == 0.0f ? 1.0f : std::exp(demand));
  if (DOXQ(j) > DOX_SATURATION) DOXQ(j) = DOX_SATURATION;
}

// The oxygen demand of HRU j's water yield once one of its wetland, pond and
// pothole has taken its share and made its release (the HRU day calls this
// after each of them in turn). The demand comes from the organic carbon on
// the day's runoff sediment, and none of them keeps a store of that carbon:
// what it traps goes with the sediment it traps, and its release carries
// none beyond what reached it. So the demand's mass follows the sediment it
// leaves over the sediment that reached it, at most all of it (none when no
// sediment did), as a concentration in the water yield it leaves; a water
// yield of 1e-4 mm or less carries none, as in the runoff's quality. Taken
// in turn, the sediment a pond releases does not carry on the carbon a
// pothole after it traps of the mixture.
void carbon_through_impoundment(int j, float water_before, float sediment_before) {
  const float water = QDR(j);
  const float sediment = SEDYLD(j);
  if (std::bit_cast<std::uint32_t>(water) == std::bit_cast<std::uint32_t>(water_before) &&
      std::bit_cast<std::uint32_t>(sediment) == std::bit_cast<std::uint32_t>(sediment_before))
    return;
  float& cbod = CBODU(j);
  if (cbod == 0.0f) return;
  if (water <= 1e-4f) {
    cbod = 0.0f;
    return;
  }
  cbod = cbod * (water_before / water) * std::min(1.0f, sediment_share(sediment, sediment_before));
}

}  // namespace okav
