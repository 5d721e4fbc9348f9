// Start of the day of HRU CUR_HRU: the daily values that the processes of an
// HRU's day hand to one another are cleared, so that nothing passes from the
// HRU processed before, and the HRU's precipitation of the day is loaded.
#include <algorithm>
#include <cstddef>

#include "base/four.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

namespace {
// A plain array of the HRU day set to 0 over its whole allocated extent,
// as a grouped clear sets it, written out for its few elements (a step or a
// pesticide each). Inlined: seven of them a day for every HRU.
[[gnu::always_inline]] inline void clear_whole(Array1<float>& a) {
  if (a.placed()) {
    clear_items(a);
    return;
  }
  float* const p = a.data();
  const std::size_t n = a.size();
  if (n > 0) four::zero(p, static_cast<int>(n));
}
}  // namespace

void VARINIT() {
  const int j = CUR_HRU;

  // Runoff, infiltration, drainage and erosion inputs.
  clear_items(SURQ_DAY, SURQ_FRAC_DAY, INFIL_DAY, QTILE_DAY, TLOSS_DAY, TLOSS_FRAC_DAY, PEAK_FLOW_RATE,
              HALFHR_RAIN_FRAC_DAY, USLE_EI_DAY, USLE_LOSS_DAY);
  // Snow.
  clear_items(SNOFALL_DAY, SNOMELT_DAY, SUBLIM_DAY);
  // Energy and evapotranspiration.
  clear_items(ALBEDO_DAY, PET_DAY, AET_DAY, SOIL_ET_DAY, PLANT_ET_DAY, CANOPY_EVAP_DAY,
              TRANSP_MAX_DAY, VPD_DAY);
  // Work values of the layer-by-layer soil-water routing.
  clear_items(LAYER_PERC, LAYER_LATQ, LAYER_QTILE, LAYER_FC_EXCESS, LAYER_CRACK_CAP,
              CRACK_VOL_DAY);
  // Aquifer exchange and the seepage of the HRU's pond and wetland.
  clear_items(DA_RCHG_DAY, SA_REVAP_DAY, PND_SEEP_MM_DAY, WET_SEEP_MM_DAY);
  // Sub-daily lag storages carried from the previous day.
  clear_items(HHSURQ_STOR_PREV, HHSED_STOR_PREV);
  // Plant growth and harvest.
  clear_items(BIO_INC_DAY, ROOT_DEPTH_DAY, N_DEMAND_DAY, NFIX_DAY, YIELD_DAY);
  // Fertiliser and grazing.
  clear_items(N_APP_DAY, P_APP_DAY, NAUTO_DAY, PAUTO_DAY, NCFRT_DAY, PCFRT_DAY, NGRZ_DAY,
              PGRZ_DAY);
  // Soil nutrient transformations and nitrogen in rain.
  clear_items(HUMUS_MIN_N_DAY, HUMUS_MIN_P_DAY, FRESH_MIN_N_DAY, FRESH_MIN_P_DAY,
              ACT_TO_STA_N_DAY, LAB_TO_ACT_P_DAY, ACT_TO_STA_P_DAY, DENITRIF_DAY, NRAIN_DAY,
              LATNO3_REMOVED_DAY);
  // Runoff quality.
  clear_items(ENRICH_RATIO_DAY, DOX_SATURATION, ERODED_SED_DAY, STEP_SED_DAY, SURQ_LAG_DAY,
              URBAN_SEDORGN_DAY, URBAN_SEDORGP_DAY);
  // Bacteria leaving or entering the soil.
  clear_items(BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY, BACTLP_SED_DAY, BACTP_INCORP_DAY,
              BACTLP_INCORP_DAY);
  // Pond of the HRU.
  clear_items(PND_PCP_DAY, PND_IN_DAY, PND_OUT_DAY, PND_EVAP_DAY, PND_SEEP_DAY, PND_LATQ_CAPT_DAY,
              PND_SURQ_CAPT_DAY, PND_SEDIN_DAY, PND_SEDOUT_DAY, PND_SEDSETL_DAY, PND_SAN_IN_DAY,
              PND_SIL_IN_DAY, PND_CLA_IN_DAY, PND_SAG_IN_DAY, PND_LAG_IN_DAY, PND_SAN_OUT_DAY, PND_SIL_OUT_DAY,
              PND_CLA_OUT_DAY, PND_SAG_OUT_DAY, PND_LAG_OUT_DAY);
  // Wetland of the HRU.
  clear_items(WET_PCP_DAY, WET_IN_DAY, WET_OUT_DAY, WET_EVAP_DAY, WET_SEEP_DAY,
              WET_LATQ_CAPT_DAY, WET_SURQ_CAPT_DAY, WET_SEDIN_DAY, WET_SEDOUT_DAY, WET_SEDSETL_DAY);
  // Pothole of the HRU.
  clear_items(POT_PCP_DAY, POT_OUT_DAY, POT_EVAP_DAY, POT_SEEP_DAY, POT_SEDOUT_DAY,
              POT_SAN_OUT_DAY, POT_SIL_OUT_DAY, POT_CLA_OUT_DAY, POT_SAG_OUT_DAY,
              POT_LAG_OUT_DAY, POT_SATEX_DAY, POT_SEEP_SOIL_DAY);
  // Water applied to the HRU's soil besides irrigation and run-on, and the
  // irrigation runoff of the day.
  clear_items(SEPTIC_SOIL_DAY, RI_SOIL_DAY, IRR_RUNOFF_DAY);
  // Lateral and tile flow the profile gave today, before their lags.
  clear_items(LATQ_GEN_DAY, QTILE_GEN_DAY);

  PRECIP_DAY = SUBP(j);

  // Step precipitation, shifted by one: element 1 stands for the instant
  // before the first step, element k + 1 holds the rain of step k.
  clear_whole(HHQDAY);
  clear_whole(LAT_PST);
  clear_whole(PRECIPDT);
  const int steps = std::min({STEPS_PER_DAY, RAINSUB.ubound(2), PRECIPDT.ubound(1) - 1});
  if (steps >= 1) {
    [[maybe_unused]] const float* const last = &RAINSUB(j, steps);
    four::copy(&PRECIPDT(2), &RAINSUB(j, 1), steps);
    [[maybe_unused]] const float* const last_to = &PRECIPDT(steps + 1);
  }

  clear_whole(PSTSOL);
  clear_whole(UBNRUNOFF);
  clear_whole(IRMMDT);
  clear_whole(UBNTSS);
  // The step sediment of this HRU only: the rows of the subbasin's other
  // HRUs keep what their own day left.
  const int lo = HHSEDY.lbound(2), hi = HHSEDY.ubound(2);
  if (hi >= lo) {
    [[maybe_unused]] const float* const last = &HHSEDY(j, hi);
    four::zero(&HHSEDY(j, lo), hi - lo + 1);
  }
}

}  // namespace okav
