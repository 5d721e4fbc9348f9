// Daily variable-storage routing of reach CMD_NUM1: the depth that passes all
// the water present within a day, the share of it released by the storage
// coefficient of the day's travel time, then the transmission loss through
// the bed and the evaporation from the water surface, each taken from the
// water left in the reach and from the outflow in proportion.
#include "routing/channel_section.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Takes `amount` from the stored water and the outflow in proportion to
// them, neither below 0; returns what was taken.
float take_from_storage_and_outflow(float amount, int r) {
  float from_store = amount * RCHSTOR(r) / (RCH_FLOW_OUT + RCHSTOR(r));
  if (from_store > RCHSTOR(r)) from_store = RCHSTOR(r);
  RCHSTOR(r) -= from_store;
  float from_out = amount - from_store;
  if (from_out > RCH_FLOW_OUT) from_out = RCH_FLOW_OUT;
  RCH_FLOW_OUT -= from_out;
  return from_out + from_store;
}

}  // namespace

void RTDAY() {
  const int r = CMD_NUM1;
  constexpr float dt = 24.0f;  // h

  const float inflow = VAROUTE(HYD_FLOW, CMD_NUM2) * (1.0f - CMD_REAL1);
  const float present = inflow + RCHSTOR(r);
  const float target = present / 86400.0f;

  RCH_FLOW_RATE = 0.0f;
  RCH_DEPTH = 0.0f;
  float perimeter = 0.0f;
  if (target > 0.0f) {
    const ChannelDepth c = CHAN_DEPTH_SEARCH(r, target, RCH_FLOW_AREA);
    RCH_DEPTH = c.depth;
    RCH_FLOW_AREA = c.area;
    perimeter = c.perimeter;
  }
  RCH_FLOW_RATE = target;
  const float top_width = CHAN_TOP_WIDTH(r, RCH_DEPTH);

  if (RCH_FLOW_RATE > 0.0f) {
    const float v = RCH_FLOW_RATE / RCH_FLOW_AREA;
    VEL_CHAN(r) = v;
    RCH_TRAVEL_TIME = CHAN_TRAVEL_TIME(CH_L2(r), v);
    float sc = 2.0f * dt / (2.0f * RCH_TRAVEL_TIME + dt);
    if (sc > 1.0f) sc = 1.0f;
    RCH_FLOW_OUT = sc * (inflow + RCHSTOR(r));
    RCHSTOR(r) = RCHSTOR(r) + inflow - RCH_FLOW_OUT;
    if (RCHSTOR(r) < 0.0f) RCHSTOR(r) = 0.0f;

    // Transmission loss over the whole wetted perimeter for the whole day.
    RCH_TRANS_LOSS = 0.0f;
    if (RCH_FLOW_OUT > 0.0f) {
      const float loss = dt * CH_K(2, r) * CH_L2(r) * perimeter;
      RCH_TRANS_LOSS = take_from_storage_and_outflow(loss, r);
    }

    // Evaporation from the water surface; a flood layer thinner than the
    // day's evaporation depth evaporates over the bankfull surface.
    RCH_EVAP = 0.0f;
    if (RCH_FLOW_OUT > 0.0f) {
      const float depth = RCH_EVAP_COEF * PET_DAY / 1000.0f;
      float width = top_width;
      if (RCH_DEPTH > CH_D(r) && RCH_DEPTH - CH_D(r) < depth)
        width = PHI(6, r) + 2.0f * CH_D(r) * CHSIDE(r);
      const float evap = depth * CH_L2(r) * 1000.0f * width;
      RCH_EVAP = take_from_storage_and_outflow(evap, r);
    }
  } else {
    RCH_FLOW_OUT = 0.0f;
    RCH_FLOW_RATE = 0.0f;
    RCHSTOR(r) = 0.0f;
    VEL_CHAN(r) = 0.0f;
  }

  if (RCH_FLOW_OUT < 0.0f) RCH_FLOW_OUT = 0.0f;
  if (RCHSTOR(r) < 0.0f) RCHSTOR(r) = 0.0f;
  // A remnant under 10 m3 is flushed out with the day's outflow.
  if (RCHSTOR(r) < 10.0f) {
    RCH_FLOW_OUT += RCHSTOR(r);
    RCHSTOR(r) = 0.0f;
  }
}

}  // namespace okav
