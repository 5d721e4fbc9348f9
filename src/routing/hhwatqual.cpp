// In-stream water quality of reach CMD_NUM1 step by step: each step's inflow
// mixed with the water the reach holds and the bank return flow (clean,
// with oxygen at saturation), then
// algal growth, respiration and settling, carbonaceous oxygen demand, the
// oxygen balance, the nitrogen chain and phosphorus, every rate adjusted to the water temperature and
// acting for the step's length. A step with hardly any flow only mixes, and
// carries the concentrations of its water on. The day's last step hands its
// concentrations to the reach.
#include <algorithm>
#include <cmath>

#include "base/theta.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

float not_below_zero(float v) { return v < 0.0f ? 0.0f : v; }

// Photosynthetically active light of step i over the reach: from the first
// HRU of the reach's subbasin; none for a reach that drains no subbasin.
float step_light(int r, int i) {
  if (!reach_has_subbasin(r)) return 0.0f;
  const int h = HRU1(r);
  if (i > FRAD.extent(2)) return 0.0f;
  return FRAD(h, i) * HRU_RA(h) * PAR_FRAC;
}

}  // namespace

void HHWATQUAL() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const int n = quality_step_count();
  const float seconds = step_seconds();
  // Each rate, read per hour, acts for the step's length.
  const float dt = step_hours();
  const float tw = reach_water_temperature(r);
  if (n < 1) return;
  const float bank = bank_return_step_share();
  const float saturation = stream_oxygen_saturation(tw);
  QualityState previous = reach_quality(r);
  for (int i = 1; i <= n; ++i) {
    const float vin = HHVAROUTE(HYD_FLOW, s, i) * kept;
    // The step's share of the bank return flow joins as clean water with
    // oxygen at saturation.
    const float vmix = vin + HRCHWTR(i) + bank;
    const float d = HDEPTH(i);
    // A dry step holds nothing.
    if (!(vmix > 0.0f)) {
      clear_step_quality(i);
      DOX_SATURATION = 0.0f;
      previous = step_quality(i);
      continue;
    }
    QualityState in{};
    if (vin > 0.001f) in = step_inflow_concentrations(s, i, kept, vin);
    for (float& c : in.c)
      if (c < 1.0e-6f) c = 0.0f;
    QualityState m{};
#pragma GCC unroll 9
    for (int k = 0; k < QUALITY_COUNT; ++k) {
      m.c[k] =
          (in.c[k] * vin + previous.c[k] * HRCHWTR(i) + bank_return_load(k, saturation, bank)) /
          vmix;
      if (m.c[k] < 1.0e-6f) m.c[k] = 0.0f;
    }
    // The kinetics act on a step whose mean outflow exceeds 0.01 m3/s and
    // that has a depth (which the flow routing gives while water leaves).
    // A slower step keeps the concentrations of the water it mixes, held at
    // most at saturation: a trickle or the water a reach keeps still carries
    // its oxygen and nutrients on.
    const bool kinetics = seconds > 0.0f && HRTWTR(i) / seconds > 0.01f && d > 0.0f;
    if (!kinetics) {
      hold_oxygen_at_saturation(m, saturation);
      set_step_quality(i, m);
      DOX_SATURATION = 0.0f;
      previous = step_quality(i);
      continue;
    }
    // The bed's sources and oxygen demand over the channel water's depth,
    // shared with the bank water mixed in.
    const float bed = channel_water_share(vin + HRCHWTR(i), vmix);
    const float a = m.c[Q_ALGAE], orgn = m.c[Q_ORGN], nh4 = m.c[Q_NH4], no2 = m.c[Q_NO2];
    const float no3 = m.c[Q_NO3], orgp = m.c[Q_ORGP], solp = m.c[Q_SOLP], cbod = m.c[Q_CBOD];
    const float dox = m.c[Q_DOX];

    DOX_SATURATION = saturation;
    const float ox = 1.0f - std::exp(-0.6f * dox);
    const float chl = CHLA_ALGAE_RATIO * a;
    float ext = LIGHT_EXT_BASE;
    if (chl > 1.0e-6f)
      ext = LIGHT_EXT_BASE + LIGHT_EXT_LINEAR * chl + LIGHT_EXT_NONLINEAR * std::pow(chl, 0.66667f);
    const float fn = (nh4 + no3) / (nh4 + no3 + ALGAE_N_HALFSAT);
    const float fp = solp / (solp + ALGAE_P_HALFSAT);
    const float par = step_light(r, i);
    const float fl = (1.0f / (ext * d)) * std::log((ALGAE_LIGHT_SAT + par) /
                                                   (ALGAE_LIGHT_SAT + par * std::exp(-ext * d)));
    float mu = 0.0f;
    switch (ALGAE_GROWTH_OPTION) {
      case 1:
        mu = ALGAE_GROWTH_MAX * fl * fn * fp;
        break;
      case 2:
        mu = ALGAE_GROWTH_MAX * fl * std::min(fn, fp);
        break;
      case 3:
        if (fn > 1.0e-6f && fp > 1.0e-6f)
          mu = ALGAE_GROWTH_MAX * fl * 2.0f / (1.0f / fn + 1.0f / fp);
        break;
      default:
        break;
    }
    const float g = THETA(mu, 1.047f, tw);
    const float resp = THETA(ALGAE_RESP_RATE, 1.047f, tw);
    const float n1 = THETA(BC1(r) * ox, 1.083f, tw);
    const float n2 = THETA(BC2(r) * ox, 1.047f, tw);
    const float rk1 = THETA(RK1(r), 1.047f, tw);
    const float bc3 = THETA(BC3(r), 1.047f, tw);
    const float bc4 = THETA(BC4(r), 1.047f, tw);

    QualityState out{};
    out.c[Q_ALGAE] =
        not_below_zero(a + (g * a - resp * a - THETA(RS1(r), 1.024f, tw) / d * a) * dt);
    out.c[Q_CBOD] =
        not_below_zero(cbod + (0.0f - (rk1 * cbod + THETA(RK3(r), 1.024f, tw) * cbod)) * dt);
    out.c[Q_DOX] = not_below_zero(dox + (THETA(RK2(r), 1.024f, tw) * (DOX_SATURATION - dox) +
                                         (ALGAE_O2_PROD * g - ALGAE_O2_RESP * resp) * a -
                                         rk1 * cbod - THETA(RK4(r), 1.060f, tw) / (d * 1000.0f) * bed -
                                         NH3_OX_O2 * n1 * nh4 - NO2_OX_O2 * n2 * no2) *
                                            dt);
    // As in the daily routing, the water holds at most saturation at its
    // temperature (water stored from a colder day gives up its excess).
    if (out.c[Q_DOX] > DOX_SATURATION) out.c[Q_DOX] = DOX_SATURATION;
    out.c[Q_ORGN] = not_below_zero(
        orgn + (ALGAE_N_FRAC * resp * a - bc3 * orgn - THETA(RS4(r), 1.024f, tw) * orgn) * dt);
    const float f1 =
        ALGAE_NH3_PREF * nh4 / (ALGAE_NH3_PREF * nh4 + (1.0f - ALGAE_NH3_PREF) * no3 + 1.0e-6f);
    out.c[Q_NH4] =
        not_below_zero(nh4 + (bc3 * orgn - n1 * nh4 + THETA(RS3(r), 1.074f, tw) / (d * 1000.0f) * bed -
                              f1 * ALGAE_N_FRAC * a * g) *
                                 dt);
    out.c[Q_NO2] = not_below_zero(no2 + (n1 * nh4 - n2 * no2) * dt);
    out.c[Q_NO3] = not_below_zero(no3 + (n2 * no2 - (1.0f - f1) * ALGAE_N_FRAC * a * g) * dt);
    out.c[Q_ORGP] = not_below_zero(
        orgp + (ALGAE_P_FRAC * resp * a - bc4 * orgp - THETA(RS5(r), 1.024f, tw) * orgp) * dt);
    out.c[Q_SOLP] = not_below_zero(
        solp +
        (bc4 * orgp + THETA(RS2(r), 1.074f, tw) / (d * 1000.0f) * bed - ALGAE_P_FRAC * g * a) * dt);
    set_step_quality(i, out);
    if (DOX_SATURATION < 1.0e-6f) DOX_SATURATION = 0.0f;
    previous = step_quality(i);
  }
  hand_last_step_to_reach(r, n);
}

}  // namespace okav
