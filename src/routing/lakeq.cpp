// Pesticide of reservoir CMD_NUM1 over the day, in two well-mixed layers,
// the water and an active layer of bed sediment: the inflow joins the water,
// which degrades, volatilises its dissolved part and settles its sorbed
// part; the bed resuspends, exchanges with the water by diffusion, degrades
// and buries; the released water carries its dissolved and sorbed shares,
// its share of the water the pesticide was mixed in.
// No step takes more than its layer holds.
#include <cmath>
#include <limits>

#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Takes `amount` from `layer`, at most what the layer holds; returns what
// was taken.
float take(float amount, float& layer) {
  if (amount > layer) {
    amount = layer;
    layer = 0.0f;
  } else {
    layer -= amount;
  }
  return amount;
}

// Concentration (mg/m3) of `mass` mg in `volume` m3 of water: none without
// water, and at most the largest real (a few litres left in the reservoir
// may hold the pesticide of a whole lake).
float water_concentration(float mass, float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  if (mass / std::numeric_limits<float>::max() >= volume) return std::numeric_limits<float>::max();
  return mass / volume;
}

}  // namespace

namespace reservoir {

float dissolved_pesticide_share(int j) { return 1.0f / ((LKPST_KOC(j) * RES_SED(j)) * 1000000.0f + 1.0f); }

}  // namespace reservoir

void LAKEQ() {
  const int j = CMD_NUM1;
  float mw = LKPST_MASS(j);
  float mb = LKSPST_MASS(j);
  // A reservoir with hardly any water (or, which its balance does not give,
  // no surface) has no pesticide day: nothing reacts, the bed keeps its mass
  // and its concentration. The day's inflow passes on with the outflow as it
  // came, and the outflow takes its share of the water the lake's pesticide
  // was mixed in, as on any other day: a lake its release empties lets its
  // pesticide go with its water, split as the released water's sediment
  // holds it. Without outflow the inflow waits in the water layer, whose
  // concentration follows the mass it keeps.
  if (!(RES_VOL(j) > 1.0f) || !(RES_AREA > 0.0f)) {
    RES_PST_IN = RES_SOLPST_IN + RES_SORPST_IN;
    if (RES_FLOW_OUT > 0.0f) {
      const float held = reservoir::water_before_use(j);
      const float released = held > 0.0f ? mw * (RES_FLOW_OUT / (held + RES_FLOW_OUT)) : mw;
      const float fdw = reservoir::dissolved_pesticide_share(j);
      const float sol = take(fdw * released, mw);
      const float sorb = take((1.0f - fdw) * released, mw);
      if (mw < 1.0e-10f) mw = 0.0f;
      LKPST_MASS(j) = mw;
      PST_SOL_OUT = RES_SOLPST_IN + sol;
      PST_SORB_OUT = RES_SORPST_IN + sorb;
    } else {
      PST_SOL_OUT = 0.0f;
      PST_SORB_OUT = 0.0f;
      LKPST_MASS(j) = mw + RES_PST_IN;
    }
    LKPST_CONC(j) = water_concentration(LKPST_MASS(j), reservoir::water_before_use(j));
    return;
  }
  const float depth = RES_VOL(j) / (RES_AREA * 10000.0f);
  const float fdw = reservoir::dissolved_pesticide_share(j);
  const float fpw = 1.0f - fdw;
  const float fdb = 1.0f / (520000.0f * LKPST_KOC(j) + 0.8f);

  RES_PST_IN = RES_SOLPST_IN + RES_SORPST_IN;
  mw = mw + RES_PST_IN;
  // First-order decay takes at most what the water holds (a rate above 1
  // per day would otherwise take more).
  PST_REACT = take(LKPST_REA(j) * mw, mw);
  PST_VOLAT = take(((LKPST_VOL(j) * fdw) * mw) / depth, mw);
  PST_SETTLE = take(((LKPST_STL(j) * fpw) * mw) / depth, mw);
  mb = mb + PST_SETTLE;
  PST_RESUSP = take((LKPST_RSP(j) * mb) / LKSPST_ACT(j), mb);
  mw = mw + PST_RESUSP;

  // Diffusion: positive from the bed's pore water into the reservoir water.
  PST_DIFFUSE = LKPST_MIX(j) * ((fdb * mb) / LKSPST_ACT(j) - (fdw * mw) / depth);
  if (PST_DIFFUSE > 0.0f) {
    PST_DIFFUSE = take(PST_DIFFUSE, mb);
    mw = mw + PST_DIFFUSE;
  } else {
    const float into_bed = std::fabs(PST_DIFFUSE);
    if (into_bed > mw) {
      PST_DIFFUSE = 0.0f - mw;
      mw = 0.0f;
    } else {
      mw = mw - into_bed;
    }
    mb = mb + std::fabs(PST_DIFFUSE);
  }

  PST_REACT_BED = take(LKSPST_REA(j) * mb, mb);
  PST_BURY = take((LKSPST_BRY(j) * mb) / LKSPST_ACT(j), mb);
  // The released water takes its share of the water the pesticide was
  // mixed in, the water that stays and the water released: both forms leave
  // at the concentration of the lake, however far the release draws the
  // lake down. The water the consumptive use takes from the lake is
  // mixed in too; it takes its share after the day.
  const float held = reservoir::water_before_use(j);
  const float mixed_in = held + (RES_FLOW_OUT > 0.0f ? RES_FLOW_OUT : 0.0f);
  const float released = (RES_FLOW_OUT > 0.0f ? RES_FLOW_OUT : 0.0f) * mw / mixed_in;
  PST_SOL_OUT = take(fdw * released, mw);
  PST_SORB_OUT = take(fpw * released, mw);

  if (mw < 1.0e-10f) mw = 0.0f;
  if (mb < 1.0e-10f) mb = 0.0f;
  LKPST_MASS(j) = mw;
  LKSPST_MASS(j) = mb;
  LKPST_CONC(j) = mw / held;
  LKSPST_CONC(j) = mb / ((LKSPST_ACT(j) * RES_AREA) * 10000.0f + 1.0f);
}

}  // namespace okav
