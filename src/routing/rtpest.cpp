// Routed pesticide of reach CMD_NUM1 over the day: the water column (the
// inflow mixed with the pesticide of the stored water and with the clean
// water the bank storage returns) and the active layer of bed sediment.
// The water-column pesticide reacts, volatilises, settles
// (its sorbed share), exchanges with the bed by resuspension and diffusion;
// the bed buries and reacts; dissolved pesticide above the solubility joins
// the bed. Every transfer is at most what its pool holds. On a day with
// hardly any outflow the water-column pesticide settles into the bed.
// Evaporation takes water but no pesticide, so the water the reach releases,
// keeps and loses through its bed holds the day's water-column pesticide;
// what the water seeping through the bed carries stays in the bed layer.
// Every move of water-column pesticide into the bed counts as settled.
#include <cmath>

#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void RTPEST() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float depth = RCH_DEPTH < 0.1f ? 0.1f : RCH_DEPTH;
  const float bed_volume = CH_W(2, r) * CH_L2(r) * 1000.0f * SEDPST_ACT(r);
  const float kept = 1.0f - CMD_REAL1;
  const float water_in = VAROUTE(HYD_FLOW, s) * kept;
  const float sol_in = VAROUTE(HYD_SOLPST, s) * kept;
  const float sorb_in = VAROUTE(HYD_SORPST, s) * kept;
  const float day_volume = day_mixing_volume(water_in);

  float water = sol_in + sorb_in + CHPST_CONC(r) * RCH_STOR_START;
  float bed = SEDPST_CONC(r) * bed_volume;
  if (water + bed < 1.0e-6f) {
    CHPST_CONC(r) = 0.0f;
    SEDPST_CONC(r) = 0.0f;
    return;
  }

  float dissolved = 1.0f;
  const bool flowing = RCH_FLOW_OUT / 86400.0f > 0.002f;
  if (flowing) {
    const float sed_conc = RCH_SED_OUT / RCH_FLOW_OUT * 1000000.0f;  // g/m3
    if (sol_in + sorb_in > 1.0e-6f) {
      if (CHPST_KOC(r) > 0.0f)
        dissolved = 1.0f / (CHPST_KOC(r) * sed_conc + 1.0f);
      else
        dissolved = sol_in / (sol_in + sorb_in);
    }
    const float sorbed = 1.0f - dissolved;
    const float bed_factor = 1.0f / (CHPST_KOC(r) + 0.5f);

    PST_REACT = water - water * std::exp(-CHPST_REA(r));
    water -= PST_REACT;

    PST_VOLAT = CHPST_VOL(r) * dissolved * water / depth;
    if (PST_VOLAT > dissolved * water) PST_VOLAT = dissolved * water;
    water -= PST_VOLAT;

    PST_SETTLE = CHPST_STL(r) * sorbed * water / depth;
    if (PST_SETTLE > sorbed * water) PST_SETTLE = sorbed * water;
    water -= PST_SETTLE;
    bed += PST_SETTLE;

    PST_RESUSP = CHPST_RSP(r) * bed / depth;
    if (PST_RESUSP > bed) {
      PST_RESUSP = bed;
      bed = 0.0f;
    } else {
      bed -= PST_RESUSP;
    }
    water += PST_RESUSP;

    // Diffusion: positive from the bed into the water.
    PST_DIFFUSE = CHPST_MIX(r) * (bed_factor * bed - dissolved * water) / depth;
    if (PST_DIFFUSE > 0.0f) {
      if (PST_DIFFUSE > bed) {
        PST_DIFFUSE = bed;
        bed = 0.0f;
      } else {
        bed -= PST_DIFFUSE;
      }
      water += PST_DIFFUSE;
    } else {
      const float into_bed = std::fabs(PST_DIFFUSE);
      if (into_bed > water) {
        PST_DIFFUSE = 0.0f - water;
        water = 0.0f;
      } else {
        water -= into_bed;
      }
      bed += std::fabs(PST_DIFFUSE);
    }

    PST_BURY = SEDPST_BRY(r) * bed / SEDPST_ACT(r);
    if (PST_BURY > bed) {
      PST_BURY = bed;
      bed = 0.0f;
    } else {
      bed -= PST_BURY;
    }

    // Dissolved pesticide above the water's solubility joins the bed.
    const float limit = ROUTED_PEST_SOLUBILITY * day_volume;
    const float dissolved_mass = water * dissolved;
    if (limit < dissolved_mass) {
      water -= dissolved_mass - limit;
      bed += dissolved_mass - limit;
      PST_SETTLE += dissolved_mass - limit;
    }
  } else {
    bed += water;
    PST_SETTLE = water;
    water = 0.0f;
  }

  // The water the pesticide is spread over: all the day's water but what
  // evaporates.
  const float spread = day_volume - RCH_EVAP;
  const bool held = spread > 1.0e-6f;
  const float conc = held ? water / spread : 0.0f;
  if (held) {
    float seeped = conc * RCH_TRANS_LOSS;
    if (seeped > water) seeped = water;
    water -= seeped;
    bed += seeped;
    PST_SETTLE += seeped;
  }

  PST_REACT_BED = SEDPST_REA(r) * bed;
  if (PST_REACT_BED > bed) {
    PST_REACT_BED = bed;
    bed = 0.0f;
  } else {
    bed -= PST_REACT_BED;
  }

  CHPST_CONC(r) = conc;
  if (!held) {
    bed += water;
    PST_SETTLE += water;
  }
  // A reach whose main channel has no width has no bed layer: its
  // pesticide is held only in the water.
  SEDPST_CONC(r) = bed_volume > 0.0f ? bed / bed_volume : 0.0f;

  if (flowing) {
    PST_SOL_OUT = CHPST_CONC(r) * dissolved;
    PST_SORB_OUT = CHPST_CONC(r) * (1.0f - dissolved);
  }
}

}  // namespace okav
