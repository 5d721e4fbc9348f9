// Sub-daily variable-storage routing of reach CMD_NUM1: in every step of the
// day the water in the reach (what the last step left plus the step's
// inflow) spread over the channel length gives a flow area, its closed-form
// depth and Manning's flow; the travel time gives the share of the water that
// leaves within the step, and the transmission loss and the evaporation are
// taken from that leaving water. The steps' results fill the reach's per-step
// arrays and are summed or averaged into the reach's day.
#include <algorithm>

#include "input/qman.hpp"
#include "routing/channel_section.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void RTDT() {
  const int r = CMD_NUM1;
  const int n = reach_step_count();
  // The step length in hours: the storage coefficient, the loss duration and
  // the travel time of a step all count the step's real length, so that a
  // day of short steps loses and releases what a day of hourly steps does.
  const float dt = static_cast<float>(TIME_STEP_MINUTES) / 60.0f;
  const float steps = static_cast<float>(n);
  const float kept = 1.0f - CMD_REAL1;
  const float length_m = CH_L2(r) * 1000.0f;

  for (int k = 1; k <= HRTTLC.extent(1); ++k) HRTTLC(k) = 0.0f;
  for (int k = 1; k <= HRTEVP.extent(1); ++k) HRTEVP(k) = 0.0f;

  for (int k = 1; k <= n; ++k) {
    const float q = HHVAROUTE(HYD_FLOW, CMD_NUM2, k) * kept;
    const float s = k == 1 ? RCHSTOR(r) : HHSTOR(k - 1);
    HRCHWTR(k) = s;
    // The floor gives an empty reach a tiny flow area; the balance below
    // uses the water as it is.
    const float v = std::max(q + s, 1.0e-14f);
    const float a = v / length_m;
    HHAREA(k) = a;
    HDEPTH(k) = CHAN_DEPTH_FROM_AREA(r, a);
    const float p = CHAN_WETTED_PERIMETER(r, HDEPTH(k));
    RHY(k) = chan_hydraulic_radius(a, p);
    HSDTI(k) = QMAN(a, RHY(k), CH_N(2, r), CH_S(2, r));
    if (!(HSDTI(k) > 0.0f)) {
      // Nothing flows: the water stays in the reach for the next step.
      HHSTOR(k) = s + q;
      continue;
    }

    HHTIME(k) = CHAN_TRAVEL_TIME_STEP(CH_L2(r), a, HSDTI(k));
    const float t = HHTIME(k) < dt ? HHTIME(k) : dt;  // h the losses act
    RCH_TRAVEL_TIME += t;
    float sc = 2.0f * dt / (2.0f * HHTIME(k) + dt);
    if (sc > 1.0f) sc = 1.0f;
    HRTWTR(k) = sc * v;
    if (HRTWTR(k) < 1.0e-12f) HRTWTR(k) = 0.0f;

    // Transmission loss through the bed (mm/h x km x m x h gives m3).
    HRTTLC(k) = CH_K(2, r) * CH_L2(r) * p * t;
    HRTTLC(k) = std::min(HRTWTR(k), HRTTLC(k));
    HRTWTR(k) -= HRTTLC(k);
    RCH_TRANS_LOSS += HRTTLC(k);

    // Evaporation from the water surface: the step's share of the day's
    // demand, for the part of the step the water is in the reach.
    if (HRTWTR(k) > 0.0f) {
      const float width = CHAN_TOP_WIDTH(r, HDEPTH(k));
      HRTEVP(k) = RCH_EVAP_COEF * PET_DAY / steps * CH_L2(r) * width * (t / dt);
      if (HRTEVP(k) < 0.0f) HRTEVP(k) = 0.0f;
      HRTEVP(k) = std::min(HRTWTR(k), HRTEVP(k));
      HRTWTR(k) -= HRTEVP(k);
      RCH_EVAP += HRTEVP(k);
    }

    HHSTOR(k) = s + q - HRTWTR(k) - HRTEVP(k) - HRTTLC(k);
    if (HHSTOR(k) < 0.0f) {
      HRTWTR(k) += HHSTOR(k);
      HHSTOR(k) = 0.0f;
      if (HRTWTR(k) < 1.0e-12f) HRTWTR(k) = 0.0f;
    }
  }
  if (n > 0) RCHSTOR(r) = HHSTOR(n);

  reach_day_from_steps(n);
}

}  // namespace okav
