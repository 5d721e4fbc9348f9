// Daily Muskingum routing of reach CMD_NUM1: the day is cut into 1, 2, 4 or
// 24 sub-steps by the reach's storage constant; in each the depth that
// passes the water present within the sub-step gives the hydraulic state,
// the Muskingum equation the outflow from the sub-step's inflow and the
// previous sub-step's inflow and outflow, and the transmission loss and the
// evaporation are taken from the stored water and the outflow in proportion.
#include "routing/channel_section.hpp"
#include "routing/muskingum.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

float muskingum_storage_constant(int r) {
  const float w1 = MUSKINGUM_WEIGHT_BANKFULL;
  const float w2 = MUSKINGUM_WEIGHT_LOWFLOW;
  const float sum = w1 + w2;  // above 0: the basin reader refuses any other pair
  return PHI(10, r) * (w1 / sum) + PHI(13, r) * (w2 / sum);
}

MuskingumCoefficients muskingum_coefficients(float k, float x, float dt) {
  MuskingumCoefficients c;
  c.d = (k + k) * (1.0f - x) + dt;
  c.c1 = (dt - 2.0f * k * x) / c.d;
  c.c2 = (dt + 2.0f * k * x) / c.d;
  c.c3 = ((k + k) * (1.0f - x) - dt) / c.d;
  return c;
}

int muskingum_substeps(float k, float x) {
  const float a = 2.0f * k * (1.0f - x);
  if (a >= 24.0f) return 1;
  if (a >= 12.0f) return 2;
  if (a >= 6.0f) return 4;
  return 24;
}

namespace {

// Takes `amount` from the stored water s and the outflow o in proportion to
// them, neither below 0; returns what was taken.
float take_in_proportion(float amount, float& s, float& o) {
  float from_store = amount * s / (o + s);
  if (from_store > s) from_store = s;
  s -= from_store;
  float from_out = amount - from_store;
  if (from_out > o) from_out = o;
  o -= from_out;
  return from_store + from_out;
}

}  // namespace

void RTMUSK() {
  const int r = CMD_NUM1;
  const float inflow = VAROUTE(HYD_FLOW, CMD_NUM2) * (1.0f - CMD_REAL1);
  const float k = muskingum_storage_constant(r);
  const float x = MUSKINGUM_X;
  const int n = muskingum_substeps(k, x);
  const float steps = static_cast<float>(n);
  const float dt = 24.0f / steps;  // h
  const MuskingumCoefficients c = muskingum_coefficients(k, x, dt);
  const float i = inflow / steps;
  const bool first_day = YEAR_INDEX == 1 && DAY_OF_YEAR == FIRST_DAY;

  RCH_FLOW_OUT = 0.0f;
  RCH_TRANS_LOSS = 0.0f;
  RCH_EVAP = 0.0f;
  for (int s = 1; s <= n; ++s) {
    const float v = i + RCHSTOR(r);
    const float q = v / (86400.0f / steps);
    RCH_DEPTH = 0.0f;
    RCH_FLOW_RATE = 0.0f;
    float perimeter = 0.0f;
    if (q > 0.0f) {
      const ChannelDepth cd = CHAN_DEPTH_SEARCH(r, q, RCH_FLOW_AREA);
      RCH_DEPTH = cd.depth;
      RCH_FLOW_AREA = cd.area;
      perimeter = cd.perimeter;
    }
    RCH_FLOW_RATE = q;
    const float top_width = CHAN_TOP_WIDTH(r, RCH_DEPTH);

    if (!(q > 0.0f)) {
      RCH_FLOW_RATE = 0.0f;
      RCHSTOR(r) = 0.0f;
      VEL_CHAN(r) = 0.0f;
      FLWIN(r) = 0.0f;
      FLWOUT(r) = 0.0f;
      continue;
    }

    const float vel = q / RCH_FLOW_AREA;
    VEL_CHAN(r) = vel;
    RCH_TRAVEL_TIME = CHAN_TRAVEL_TIME(CH_L2(r), vel);

    if (first_day) {
      FLWIN(r) = RCHSTOR(r);
      FLWOUT(r) = RCHSTOR(r);
    }
    float o = c.c1 * i + c.c2 * FLWIN(r) + c.c3 * FLWOUT(r);
    if (o < 0.0f) o = 0.0f;
    if (o > i + RCHSTOR(r)) o = i + RCHSTOR(r);
    float stor = RCHSTOR(r) + i - o;
    if (stor < 0.0f) stor = 0.0f;

    if (o > 0.0f) {
      const float loss = dt * CH_K(2, r) * CH_L2(r) * perimeter;
      RCH_TRANS_LOSS += take_in_proportion(loss, stor, o);
    }
    if (o > 0.0f) {
      const float depth = RCH_EVAP_COEF * PET_DAY / 1000.0f / steps;
      float width = top_width;
      if (RCH_DEPTH > CH_D(r) && depth > RCH_DEPTH - CH_D(r))
        width = PHI(6, r) + 2.0f * CH_D(r) * CHSIDE(r);
      const float evap = depth * CH_L2(r) * 1000.0f * width;
      RCH_EVAP += take_in_proportion(evap, stor, o);
    }
    RCHSTOR(r) = stor;
    FLWIN(r) = i;
    FLWOUT(r) = o;
    RCH_FLOW_OUT += o;
  }

  if (RCH_FLOW_OUT < 0.0f) RCH_FLOW_OUT = 0.0f;
  if (RCHSTOR(r) < 0.0f) RCHSTOR(r) = 0.0f;
  // A remnant under 10 m3 leaves with the day's outflow.
  if (RCHSTOR(r) < 10.0f) {
    RCH_FLOW_OUT += RCHSTOR(r);
    RCHSTOR(r) = 0.0f;
  }
}

}  // namespace okav
