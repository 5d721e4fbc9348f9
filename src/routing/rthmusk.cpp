// Sub-daily Muskingum routing of reach CMD_NUM1: in every step of the day
// the Muskingum equation gives the outflow from the step's inflow and the
// previous step's inflow and outflow; the water held in the reach gives the
// step's area, closed-form depth, Manning's flow and travel time, and the
// transmission loss and the evaporation are taken from the outflow.
#include <algorithm>

#include "input/qman.hpp"
#include "routing/channel_section.hpp"
#include "routing/muskingum.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void RTHMUSK() {
  const int r = CMD_NUM1;
  const int n = reach_step_count();
  const float steps = static_cast<float>(n);
  const float kept = 1.0f - CMD_REAL1;
  const float dt = static_cast<float>(TIME_STEP_MINUTES) / 60.0f;  // h
  const MuskingumCoefficients c = muskingum_coefficients(muskingum_storage_constant(r), MUSKINGUM_X, dt);
  const bool first_day = YEAR_INDEX == 1 && DAY_OF_YEAR == FIRST_DAY;
  const float length_m = CH_L2(r) * 1000.0f;

  for (int k = 1; k <= n; ++k) {
    const float q = HHVAROUTE(HYD_FLOW, CMD_NUM2, k) * kept;
    // On the first step of a pass the stored water stands for the previous
    // inflow and outflow.
    const float prev_in = first_day && k == 1 ? RCHSTOR(r) : FLWIN(r);
    const float prev_out = first_day && k == 1 ? RCHSTOR(r) : FLWOUT(r);
    float o = c.c1 * q + c.c2 * prev_in + c.c3 * prev_out;
    if (o < 1.0e-12f) o = 0.0f;
    HRTWTR(k) = o;
    FLWIN(r) = q;
    FLWOUT(r) = o;

    const float s0 = k == 1 ? RCHSTOR(r) : HHSTOR(k - 1);
    HRCHWTR(k) = s0;
    const float v = std::max(s0 + q, 1.0e-14f);
    const float a = v / length_m;
    HHAREA(k) = a;
    HDEPTH(k) = CHAN_DEPTH_FROM_AREA(r, a);
    const float p = CHAN_WETTED_PERIMETER(r, HDEPTH(k));
    RHY(k) = chan_hydraulic_radius(a, p);
    HSDTI(k) = QMAN(a, RHY(k), CH_N(2, r), CH_S(2, r));

    // The losses act for the travel time, at most the step's length.
    float t = 0.0f;
    if (HSDTI(k) > 1.0e-4f) {
      HHTIME(k) = CHAN_TRAVEL_TIME_STEP(CH_L2(r), a, HSDTI(k));
      t = HHTIME(k) < dt ? HHTIME(k) : dt;
      RCH_TRAVEL_TIME += t;
    }
    HRTTLC(k) = CH_K(2, r) * CH_L2(r) * p * t;
    HRTTLC(k) = std::min(HRTTLC(k), HRTWTR(k));
    HRTWTR(k) -= HRTTLC(k);
    RCH_TRANS_LOSS += HRTTLC(k);

    HRTEVP(k) = 0.0f;
    if (HRTWTR(k) > 0.0f) {
      const float width = CHAN_TOP_WIDTH(r, HDEPTH(k));
      HRTEVP(k) = RCH_EVAP_COEF * PET_DAY / steps * CH_L2(r) * width * (t / dt);
      if (HRTEVP(k) < 0.0f) HRTEVP(k) = 0.0f;
      HRTEVP(k) = std::min(HRTEVP(k), HRTWTR(k));
      HRTWTR(k) -= HRTEVP(k);
      RCH_EVAP += HRTEVP(k);
    }

    HHSTOR(k) = s0 + q - HRTWTR(k) - HRTEVP(k) - HRTTLC(k);
    if (HHSTOR(k) < 0.0f) {
      // More left than the reach held: the deficit comes back off the
      // outflow.
      HRTWTR(k) += HHSTOR(k);
      HHSTOR(k) = 0.0f;
      if (HRTWTR(k) < 0.0f) {
        // The losses took more than the reach held: they give back the
        // difference, evaporation first.
        float excess = -HRTWTR(k);
        HRTWTR(k) = 0.0f;
        const float from_evap = std::min(excess, HRTEVP(k));
        HRTEVP(k) -= from_evap;
        RCH_EVAP -= from_evap;
        excess -= from_evap;
        const float from_loss = std::min(excess, HRTTLC(k));
        HRTTLC(k) -= from_loss;
        RCH_TRANS_LOSS -= from_loss;
      }
    }
  }

  if (n > 0) {
    // A remnant under 10 m3 leaves with the last step.
    if (HHSTOR(n) < 10.0f) {
      HRTWTR(n) += HHSTOR(n);
      HHSTOR(n) = 0.0f;
    }
    RCHSTOR(r) = HHSTOR(n);
  }
  reach_day_from_steps(n);
}

}  // namespace okav
