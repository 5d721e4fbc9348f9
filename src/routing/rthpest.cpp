// Routed pesticide of reach CMD_NUM1 step by step: each step's inflow mixed
// with the pesticide of the water the reach holds, then decay, volatilisation,
// settling, resuspension, diffusion and burial between the water and the
// active bed layer, and the dissolved pesticide above the solubility moved to
// the bed. The daily coefficients act for the step's length; the day's
// process amounts are the sums of the steps. Evaporation takes water but no
// pesticide; the step's water seeping through the bed leaves its pesticide
// in the bed layer. Every move of water-column pesticide into the bed counts
// as settled.
#include <cmath>

#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Takes `amount` from `pool`, at most what it holds; returns what was taken.
float take(float amount, float& pool) {
  if (amount > pool) {
    amount = pool;
    pool = 0.0f;
  } else {
    pool -= amount;
  }
  return amount;
}

}  // namespace

void RTHPEST() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const float bed_volume = CH_W(2, r) * CH_L2(r) * 1000.0f * SEDPST_ACT(r);
  const int n = quality_step_count();
  const float seconds = step_seconds();
  // A daily coefficient acts for the step's share of the day.
  const float dt = step_hours();
  const float bank = bank_return_step_share();
  for (int i = 1; i <= n; ++i) {
    const float depth = HDEPTH(i) < 0.1f ? 0.1f : HDEPTH(i);
    const float vin = HHVAROUTE(HYD_FLOW, s, i) * kept;
    const float sol_in = HHVAROUTE(HYD_SOLPST, s, i) * kept;
    const float sorb_in = HHVAROUTE(HYD_SORPST, s, i) * kept;
    // The step's share of the bank return flow joins as clean water.
    const float vmix = HRCHWTR(i) + vin + bank;
    float water = sol_in + sorb_in + CHPST_CONC(r) * HRCHWTR(i);
    float bed = SEDPST_CONC(r) * bed_volume;
    if (water + bed < 1.0e-6f) {
      CHPST_CONC(r) = 0.0f;
      SEDPST_CONC(r) = 0.0f;
      continue;
    }
    const bool flowing = seconds > 0.0f && HRTWTR(i) / seconds > 0.01f;
    float dissolved = 1.0f;
    if (flowing) {
      const float sed_conc = HSEDYLD(i) / HRTWTR(i) * 1000000.0f;  // g/m3
      if (sol_in + sorb_in > 1.0e-6f) {
        if (CHPST_KOC(r) > 0.0f)
          dissolved = 1.0f / (1.0f + CHPST_KOC(r) * sed_conc);
        else
          dissolved = sol_in / (sol_in + sorb_in);
      }
      const float sorbed = 1.0f - dissolved;
      const float bed_factor = 1.0f / (CHPST_KOC(r) + 0.5f);

      const float react = CHPST_REA(r) * water / 24.0f * dt;
      water -= react;
      PST_REACT += react;
      PST_VOLAT += take(CHPST_VOL(r) * dissolved * water / (depth * 24.0f) * dt, water);
      const float settle = take(CHPST_STL(r) * sorbed * water / (depth * 24.0f) * dt, water);
      bed += settle;
      PST_SETTLE += settle;
      const float resusp = take(CHPST_RSP(r) * bed / (depth * 24.0f) * dt, bed);
      water += resusp;
      PST_RESUSP += resusp;
      // Diffusion: positive from the bed into the water.
      float diffuse = CHPST_MIX(r) * (bed_factor * bed - dissolved * water) / (depth * 24.0f) * dt;
      if (diffuse > 0.0f) {
        diffuse = take(diffuse, bed);
        water += diffuse;
      } else {
        const float into_bed = std::fabs(diffuse);
        if (into_bed > water) {
          diffuse = 0.0f - water;
          water = 0.0f;
        } else {
          water -= into_bed;
        }
        bed += std::fabs(diffuse);
      }
      PST_DIFFUSE += diffuse;
      PST_BURY += take(SEDPST_BRY(r) * bed / (SEDPST_ACT(r) * 24.0f) * dt, bed);
      // Dissolved pesticide above the solubility of the day's water joins the bed.
      const float limit = ROUTED_PEST_SOLUBILITY * (RCH_STOR_START + vin);
      if (dissolved * water > limit) {
        const float excess = dissolved * water - limit;
        water -= excess;
        bed += excess;
        PST_SETTLE += excess;
      }
    } else {
      bed += water;
      PST_SETTLE += water;
      water = 0.0f;
    }
    // The step's water but what evaporates holds the water-column pesticide.
    const float spread = vmix - HRTEVP(i);
    const bool held = spread > 1.0e-6f;
    const float conc = held ? water / spread : 0.0f;
    if (held) {
      const float seeped = take(conc * HRTTLC(i), water);
      bed += seeped;
      PST_SETTLE += seeped;
    }
    PST_REACT_BED += take(SEDPST_REA(r) * bed / 24.0f * dt, bed);

    CHPST_CONC(r) = conc;
    if (!held) {
      bed += water;
      PST_SETTLE += water;
    }
    // A reach whose main channel has no width or length has no bed layer.
    SEDPST_CONC(r) = bed_volume > 0.0f ? bed / bed_volume : 0.0f;
    if (flowing) {
      HSOLPST(i) = CHPST_CONC(r) * dissolved;
      HSORPST(i) = CHPST_CONC(r) * (1.0f - dissolved);
    }
  }
}

}  // namespace okav
