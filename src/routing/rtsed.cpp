// Daily channel sediment of reach CMD_NUM1 by the simplified stream-power
// method: the flow carries at most a concentration that grows with the day's
// peak velocity; the share of the excess (or deficit) that matches the travel
// time through the reach settles on the bed or is taken back from the
// deposit, then from the bed; the outflow carries the share of the suspended
// sediment that leaves with the water. Large flows may deepen the channel.
#include <cmath>

#include "input/ttcoef.hpp"
#include "routing/channel_sediment.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

void degrade_channel(int r, float water_in_reach) {
  if (CH_DEGRADE_FLAG != 1) return;
  // The limit is tested before the day's deepening: the last one may pass it.
  const float gained = CH_D(r) - CH_DI(r);
  if (!(gained < CH_SI(r) * CH_LI(r) * 1000.0f && water_in_reach > 1400000.0f)) return;
  const float deepening = 358.6f * RCH_DEPTH * CH_S(2, r) * CH_COV1(r) * 1.0f;  // one day
  CH_D(r) = CH_D(r) + deepening;
  CH_W(2, r) = CH_WDR(r) * CH_D(r);
  CH_S(2, r) = CH_S(2, r) - deepening / (CH_L2(r) * 1000.0f);
  if (CH_S(2, r) < 0.0001f) CH_S(2, r) = 0.0001f;
  TTCOEF(r);
}

void RTSED() {
  const int r = CMD_NUM1;
  const float arriving = VAROUTE(HYD_SED, CMD_NUM2) * (1.0f - CMD_REAL1);

  // A day without outflow or depth: what arrives waits in the reach's
  // suspended store, as on a day of standing water.
  if (RCH_FLOW_OUT <= 0.0f || RCH_DEPTH <= 0.0f) {
    SEDST(r) += arriving;
    return;
  }
  const float water = RCH_FLOW_OUT + RCHSTOR(r);
  if (water <= 0.01f) {
    SEDST(r) += arriving;
    return;
  }
  float sed = arriving + SEDST(r);

  PEAK_FLOW_RATE = CH_PEAK_RATE_ADJ * RCH_FLOW_RATE;
  float velocity = 0.01f;
  if (RCH_DEPTH >= 0.01f && RCH_FLOW_AREA > 0.0f) velocity = PEAK_FLOW_RATE / RCH_FLOW_AREA;
  if (velocity > 5.0f) velocity = 5.0f;

  // Travel time through the reach in days, at most one; water that does not
  // move lets the whole excess act.
  float travel = 1.0f;
  if (velocity > 0.0f) {
    const float length = CH_L2(r) * 1000.0f;  // m
    if (length < 86400.0f * velocity) travel = length / (86400.0f * velocity);
  }

  const float conc_in = sed / water;
  const float conc_max = BAGNOLD_COEF * std::pow(velocity, BAGNOLD_EXP);
  float excess = water * (conc_max - conc_in);
  if (std::fabs(excess) < 1.0e-6f) excess = 0.0f;
  if (velocity < CH_SED_VEL_THRESHOLD) excess = 0.0f;

  float reentrained = 0.0f;
  float bed_erosion = 0.0f;
  float deposition = 0.0f;
  if (excess > 1.0e-6f) {
    const float degradation = excess * travel;
    if (degradation >= DEPCH(r)) {
      reentrained = DEPCH(r);
      bed_erosion = (degradation - reentrained) * CH_ERODMO(r, CUR_MONTH) * CH_COV2(r);
    } else {
      reentrained = degradation;
    }
  } else {
    deposition = -excess * travel;
  }

  DEPCH(r) = DEPCH(r) + deposition - reentrained;
  if (DEPCH(r) < 1.0e-6f) DEPCH(r) = 0.0f;
  sed = sed + reentrained + bed_erosion - deposition;
  if (sed < 1.0e-6f) sed = 0.0f;

  float out_fraction = RCH_FLOW_OUT / water;
  if (out_fraction > 1.0f) out_fraction = 1.0f;
  RCH_SED_OUT = sed * out_fraction;
  if (RCH_SED_OUT < 1.0e-6f) RCH_SED_OUT = 0.0f;
  SEDST(r) = sed - RCH_SED_OUT;
  if (SEDST(r) < 1.0e-6f) SEDST(r) = 0.0f;

  // All the sediment of this method leaves as silt.
  RCH_SIL_OUT = RCH_SED_OUT;
  RCH_SAN_OUT = RCH_CLA_OUT = RCH_SAG_OUT = RCH_LAG_OUT = RCH_GRA_OUT = 0.0f;

  store_changed(RCHDY(55, r), 0.0f);
  store_changed(RCHDY(56, r), bed_erosion);
  store_changed(RCHDY(57, r), deposition);
  store_changed(RCHDY(58, r), 0.0f);
  store_changed(RCHDY(59, r), RCH_SED_OUT / RCH_FLOW_OUT * 1000000.0f);

  // Organic nitrogen and phosphorus of the eroded bed (t x mg/kg / 1000 = kg).
  CH_ORGN(r) = bed_erosion * CH_ONCO(r) / 1000.0f;
  CH_ORGP(r) = bed_erosion * CH_OPCO(r) / 1000.0f;

  degrade_channel(r, water);
}

}  // namespace okav
