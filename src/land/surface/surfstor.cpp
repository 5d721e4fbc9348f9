#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The day's surviving shares of the reaches' fixed pesticide decay rates.
ExpMemo<5> rate_exp;

// One lagged quantity: today's load joins the store (never below the floor),
// the fraction b of the store leaves today and the rest stays for later days.
// The store and the load are worked on in locals and stored once each.
void lag(float& stored, float& load, float floor, float b) {
  const float held = std::max(floor, stored + load);
  const float leaving = held * b;
  load = leaving;
  stored = held - leaving;
}

// True when every value is +0: the bits of all are clear.
template <class... F>
bool all_plus_zero(const F&... v) {
  return (std::bit_cast<std::uint32_t>(v) | ...) == 0u;
}

// The share of the HRU's surface-runoff water that reaches the channel today,
// of all the water the lag held or took in today, when the water is lagged
// step by step: what the steps released, the unlagged runoff of the
// connected impervious area and the water that joined the day's runoff
// after the lag, a full profile's excess and surfacing septic effluent
// (SURQ_LAG_DAY, summed as each reached the runoff), over that and what the
// store keeps after the day's last step. 0 when no water passed at all.
float water_leaving_share(int j) {
  const int steps = std::min(STEPS_PER_DAY, HHSURF_BS.ubound(3));
  if (steps < 1) return 0.0f;
  const float leaving = SURQ_LAG_DAY;
  const float passed = leaving + HHSURF_BS(1, j, steps);
  if (!(passed > 0.0f)) return 0.0f;
  return std::clamp(leaving / passed, 0.0f, 1.0f);
}

// The share of the HRU's surface-runoff water that reaches the channel today
// when the water is lagged by the day and water joined the runoff after the
// lag (a full profile's excess, surfacing septic effluent; SURQ_LAG_DAY holds
// it): that water leaves whole, with the share BRT of what the lag held and
// took in, of which the store keeps the rest.
float daily_water_leaving_share(int j) {
  const float kept = SURF_BS(1, j);
  const float brt = BRT(j);
  if (!(kept > 0.0f) || !(brt < 1.0f)) return 1.0f;
  const float released = kept * brt / (1.0f - brt);
  const float leaving = released + SURQ_LAG_DAY;
  return std::clamp(leaving / (leaving + kept), 0.0f, 1.0f);
}

void lag_pesticides(int j, int s, float b_solute, float b_sed);
void settle_lost_runoff_loads(int j, float keep);

}  // namespace

// Lag of what the surface runoff of HRU CUR_HRU carries: sediment and its
// particle classes, sediment-bound and dissolved nutrients, and pesticides
// join the HRU's surface-runoff lag stores; of each store only the fraction
// BRT leaves the HRU today.
//
// When the water is lagged step by step (time-step options 2 and 3) its
// store drains within the day, at the rate BRT a step. The day's loads of
// nutrients, pesticides and (option 2) sediment have no steps: they mix into
// the water the lag passes today, with the water that joins the runoff after
// the lag (which the day's loads were worked from too), and leave in the
// share of that water that leaves, so they stay in store on a day whose lag
// passes no water, never reach the channel without the runoff that carries
// them, and leave with the runoff that comes from the soil.
//
// With sub-daily channel routing (option 3) the sediment is lagged step by
// step, the day's sediment yield is the sum of the steps and its particle
// classes are the soil's detached fractions of it. The loads on sediment
// (organic N and P, mineral P, sorbed pesticide) were worked out from the
// steps' erosion: they mix into the sediment the step lag passes today and
// leave in the share of it that leaves, so that they leave on the sediment
// that carries them and stay in store with what the lag keeps (none leaves
// on a day whose steps release less than 1e-30 t). The steps' erosion is lagged in
// the daily store the same way, for the organic carbon the runoff carries.
// The solids an urban HRU's impervious area washes off leave unlagged, step
// by step: they join the day's sediment yield (in the silt class) after the
// lag, and their organic N and P leave with them, past the lag.
void SURFSTOR() {
  const int j = CUR_HRU;
  const int s = CMD_NUM1;
  const float b = TIME_STEP_OPTION >= 2 ? water_leaving_share(j) : BRT(j);
  // The step lag of sediment (option 3) keeps the step rate.
  const float b_step = BRT(j);
  // The share of the loads on sediment that leaves today.
  float b_sed = b;
  // The share of the dissolved loads that leaves today: worked out from all
  // the day's runoff, they leave with the water that joined it after the
  // daily lag as the water does.
  const float b_solute =
      TIME_STEP_OPTION < 2 && SURQ_LAG_DAY > 0.0f ? daily_water_leaving_share(j) : b;
  // The HRU's lag stores lie together: one address, then fixed entries 1 to
  // 17 (a checked build checks the last one here).
  (void)SURF_BS(17, j);
  const auto bs = [p = &SURF_BS(1, j)](int k) -> float& { return p[k - 1]; };

  if (TIME_STEP_OPTION < 3) {
    lag(bs(2), SEDYLD(j), 1e-9f, b);
  } else {
    // A run with sub-daily routing has at least one step a day (refused at
    // start-up otherwise); the store of the day's last step carries over.
    const int steps = std::min(STEPS_PER_DAY, std::min(HHSURF_BS.ubound(3), HHSEDY.ubound(2)));
    float released = 0.0f;
    float kept = 0.0f;
    if (steps >= 1) {
      float carried = HHSURF_BS(2, j, steps);
      HHSED_STOR_PREV = carried;
      for (int k = 1; k <= steps; ++k) {
        HHSURF_BS(2, j, k) = carried;
        lag(HHSURF_BS(2, j, k), HHSEDY(j, k), 0.0f, b_step);
        carried = HHSURF_BS(2, j, k);
        released += HHSEDY(j, k);
      }
      HHSED_STOR_PREV = carried;
      kept = carried;
    }
    b_sed = released < 1e-30f ? 0.0f : std::clamp(released / (released + kept), 0.0f, 1.0f);
    float eroded = SEDYLD(j);
    lag(bs(2), eroded, 1e-9f, b_sed);
    ERODED_SED_DAY = eroded;
    SEDYLD(j) = released;
    STEP_SED_DAY = released;
  }

  // The wash-off's organic N and P (none but at option 3) stay out of the lag.
  const float urban_orgn = std::min(URBAN_SEDORGN_DAY, SEDORGN(j));
  const float urban_orgp = std::min(URBAN_SEDORGP_DAY, SEDORGP(j));
  SEDORGN(j) -= urban_orgn;
  SEDORGP(j) -= urban_orgp;
  lag(bs(3), SEDORGN(j), 1e-9f, b_sed);
  lag(bs(4), SEDORGP(j), 1e-9f, b_sed);
  SEDORGN(j) += urban_orgn;
  SEDORGP(j) += urban_orgp;
  lag(bs(5), SURQNO3(j), 1e-9f, b_solute);
  lag(bs(6), SURQSOLP(j), 1e-9f, b_solute);
  lag(bs(7), SEDMINPA(j), 1e-9f, b_sed);
  lag(bs(8), SEDMINPS(j), 1e-9f, b_sed);

  // Bacteria leave the HRU on the day they reach the runoff: held in the lag
  // store they would escape the die-off that acts on bacteria in the soil and
  // on the plants, so the store passes them through (b = 1).
  // Empty stores without a load stay empty (+0 through every step), so
  // they are passed by.
  if (!all_plus_zero(bs(9), bs(10), bs(11), bs(12), BACTLP_SURQ_DAY, BACTP_SURQ_DAY, BACTLP_SED_DAY,
                     BACTP_SED_DAY)) {
    lag(bs(9), BACTLP_SURQ_DAY, 0.0f, 1.0f);
    lag(bs(10), BACTP_SURQ_DAY, 0.0f, 1.0f);
    lag(bs(11), BACTLP_SED_DAY, 0.0f, 1.0f);
    lag(bs(12), BACTP_SED_DAY, 0.0f, 1.0f);
  }

  // The particle classes are shares of the lagged sediment: a floor under
  // their stores would send class sediment to the channel on every day
  // without erosion, sediment the HRU never yielded.
  // Empty class stores without a load stay empty where the release share is
  // a finite share not below 0 (+0 times it is +0).
  float& sand = SANYLD(j);
  float& silt = SILYLD(j);
  float& clay = CLAYLD(j);
  float& small = SAGYLD(j);
  float& large = LAGYLD(j);
  if (TIME_STEP_OPTION >= 3) {
    // With sub-daily routing the day's sediment is the sum of the lagged
    // steps of the overland-flow erosion, which sorts no particles: it
    // leaves in the fractions of the soil's detached sediment, so the
    // classes add up to it. The class stores are not used.
    const float sed = SEDYLD(j);
    sand = sed * DET_SAN(j);
    silt = sed * DET_SIL(j);
    clay = sed * DET_CLA(j);
    small = sed * DET_SAG(j);
    large = sed * DET_LAG(j);
    // The urban solids of the day's steps.
    const int steps = std::min(STEPS_PER_DAY, UBNTSS.ubound(1));
    float urban = 0.0f;
    if (URBLU(j) > 0)
      for (int k = 1; k <= steps; ++k) urban += UBNTSS(k);
    SEDYLD(j) = sed + urban;
    silt += urban;
  } else if (!(b >= 0.0f && b <= std::numeric_limits<float>::max()) ||
      !all_plus_zero(bs(13), bs(14), bs(15), bs(16), bs(17), sand, silt, clay, small, large)) {
    lag(bs(13), sand, 0.0f, b);
    lag(bs(14), silt, 0.0f, b);
    lag(bs(15), clay, 0.0f, b);
    lag(bs(16), small, 0.0f, b);
    lag(bs(17), large, 0.0f, b);
  }

  if (HRUPEST(j) == 1) lag_pesticides(j, s, b_solute, b_sed);
  if (TLOSS_FRAC_DAY > 0.0f) settle_lost_runoff_loads(j, 1.0f - TLOSS_FRAC_DAY);
}

namespace {

void lag_pesticides(int j, int s, float b_solute, float b_sed) {
  // Pesticide held in the store decays at the rates of the subbasin's main
  // channel; without such a reach it is held without decay.
  const bool reach = s >= CHPST_REA.lbound(1) && s <= CHPST_REA.ubound(1) &&
                     s >= SEDPST_REA.lbound(1) && s <= SEDPST_REA.ubound(1);
  const float keep_water = reach ? rate_exp(-CHPST_REA(s)) : 1.0f;
  const float keep_bed = reach ? rate_exp(-SEDPST_REA(s)) : 1.0f;
  const int n = std::min(PEST_USED_COUNT, std::min(PST_LAG.ubound(1), PST_SURQ.ubound(1)));
  for (int k = 1; k <= n; ++k) {
    float dissolved = PST_LAG(k, 1, j) * keep_water + PST_SURQ(k, j);
    if (dissolved < 1e-10f) dissolved = 0.0f;
    float sorbed = PST_LAG(k, 2, j) * keep_bed + PST_SED(k, j);
    if (sorbed < 1e-10f) sorbed = 0.0f;
    PST_SURQ(k, j) = dissolved * b_solute;
    PST_SED(k, j) = sorbed * b_sed;
    PST_LAG(k, 1, j) = dissolved - PST_SURQ(k, j);
    PST_LAG(k, 2, j) = sorbed - PST_SED(k, j);
  }
}

// What the runoff the lag releases today carries on its sediment reaches the
// tributary channels with it; the share `keep` of that runoff the channels'
// beds leave goes on, and the sediment of the share they take in settles
// there with the loads on it (organic N and P, mineral P, sorbed pesticide,
// bacteria), so that no sediment leaves the HRU on runoff the beds took. In
// the sub-daily modes the steps' runoff (the lagged pervious runoff and the
// unlagged impervious runoff), and at option 3 the steps' sediment and the
// urban wash-off's solids, keep the same share, so that they still add up to
// the day's.
void settle_lost_runoff_loads(int j, float keep) {
  for (float* v : {&SEDYLD(j), &SANYLD(j), &SILYLD(j), &CLAYLD(j), &SAGYLD(j), &LAGYLD(j),
                   &SEDORGN(j), &SEDORGP(j), &SEDMINPA(j), &SEDMINPS(j), &BACTLP_SED_DAY,
                   &BACTP_SED_DAY})
    *v *= keep;
  if (HRUPEST(j) == 1) {
    const int n = std::min(PEST_USED_COUNT, PST_SED.ubound(1));
    for (int k = 1; k <= n; ++k) PST_SED(k, j) *= keep;
  }
  if (TIME_STEP_OPTION < 2) return;
  const int water_steps = std::min(STEPS_PER_DAY, HHQDAY.ubound(1));
  for (int k = 1; k <= water_steps; ++k) HHQDAY(k) *= keep;
  const int urban_steps = std::min(STEPS_PER_DAY, UBNRUNOFF.ubound(1));
  for (int k = 1; k <= urban_steps; ++k) UBNRUNOFF(k) *= keep;
  if (TIME_STEP_OPTION < 3) return;
  const int sediment_steps = std::min(STEPS_PER_DAY, HHSEDY.ubound(2));
  for (int k = 1; k <= sediment_steps; ++k) HHSEDY(j, k) *= keep;
  const int solids_steps = std::min(STEPS_PER_DAY, UBNTSS.ubound(1));
  for (int k = 1; k <= solids_steps; ++k) UBNTSS(k) *= keep;
}

}  // namespace

}  // namespace okav
