// Wet pond at the outlet of reach CMD_NUM1: step by step it takes the reach's
// outflow of water, sediment and loads into a permanent pool with an
// extended-detention volume above it, lets the sediment settle, and releases
// through its pipe or the user's stage-discharge relation what stands above
// the pool; water above the pond's largest volume leaves with the step's
// release. The pool gains rain and loses evaporation and seepage. The pond
// works on the step records of the route command's output store; the
// store's daily record then takes the day of the steps it released.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "routing/ponds.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

float WPND_DEPTH(float v, float w, float z, float r, int* steps) {
  // Newton's method on the volume of the pond's shape; the residual is
  // judged against the volume too, since far above 1e6 single precision
  // cannot come within 0.1 of it.
  const float tol = std::max(0.1f, 1.0e-6f * v);
  float d = 0.1f;
  float g = 100.0f;
  int it = 0;
  for (; it < 100 && std::fabs(g) > tol; ++it) {
    g = r * w * w * d + z * w * (r + 1.0f) * d * d + 1.3333334f * z * z * d * d * d - v;
    const float slope = r * w * w + 2.0f * z * w * (r + 1.0f) * d + 4.0f * z * z * d * d;
    if (!(slope > 0.0f)) break;
    d = d - g / slope;
  }
  if (steps) *steps = it;
  return d;
}

float PIPE_DISCHARGE(float d, float length_ft, float head_ft, float n, float kl) {
  const float d_ft = 3.2808f * d;
  const float area = d_ft * d_ft * 3.14159f * 0.25f;  // ft2
  const float radius = 3.2808f * d * 0.25f;           // ft
  const float kf = 29.0f * length_ft * n * n / std::pow(radius, 1.33f);
  return area * std::sqrt(64.4f * head_ft / (kf + 1.0f + kl)) / 35.31f;
}

namespace {

// Cumulative rain (in) of the design storm at 40 instants 300 s apart.
constexpr std::array<float, 40> CUMRAIN = {
    0.0f,   0.006f, 0.012f, 0.019f, 0.026f, 0.034f, 0.043f, 0.053f, 0.064f, 0.077f,
    0.092f, 0.11f,  0.134f, 0.166f, 0.212f, 0.287f, 0.384f, 0.542f, 0.802f, 1.262f,
    1.462f, 1.587f, 1.688f, 1.746f, 1.784f, 1.811f, 1.832f, 1.849f, 1.863f, 1.875f,
    1.885f, 1.894f, 1.902f, 1.91f,  1.917f, 1.924f, 1.93f,  1.93f,  1.93f,  1.93f};

// Drainage area (km2) of the route command's output store.
float store_drainage_km2() {
  return CMD_HYD_OUT >= 1 && CMD_HYD_OUT <= SUBDR_KM.ubound(1) ? SUBDR_KM(CMD_HYD_OUT) : 0.0f;
}

float surface_area(float r, float w, float z, float d) {
  return (r * w + 2.0f * z * d) * (w + 2.0f * z * d);
}

}  // namespace

float default_pond_bottom_width_ft(float pool_m3) {
  // The positive root of W^2 + 140.3 W + (5828.2 - 0.072 Vp) = 0, Vp in ft3.
  const float pool_ft3 = pool_m3 * 35.31338f;
  return (std::sqrt(19684.092f - 4.0f * (5828.2f - 0.072f * pool_ft3)) - 140.3f) * 0.5f;
}

float EXT_DPTH() {
  const int j = CMD_NUM1;
  const float cn = j <= SUB_CN2.ubound(1) ? SUB_CN2(j) : 0.0f;
  const float area_km2 = store_drainage_km2();
  const float length_ft = WTP_PLEN(j) * 3.2808f;
  const float w = default_pond_bottom_width_ft(WTP_PVOL(j));
  const float r = WTP_LENWDTH(j);
  const float z = WTP_SDSLOPE(j);
  // Runoff depth (in) of the storm by instant i: a curve number of 0 or less
  // lets nothing run off, one of 100 abstracts nothing.
  auto runoff = [&](int i) {
    if (!(cn > 0.0f)) return 0.0f;
    const float s = 1000.0f / cn - 10.0f;
    const float excess = CUMRAIN[static_cast<std::size_t>(i - 1)] - 0.2f * s;
    if (!(excess > 0.0f)) return 0.0f;
    return excess * excess / (excess + s);
  };
  float vol = 0.0f;  // ft3
  float deepest = 0.0f;
  for (int i = 1; i <= 40; ++i) {
    if (vol < 0.0f) vol = 0.0f;
    const float dq = i >= 2 ? runoff(i) - runoff(i - 1) : 0.0f;
    vol += dq * area_km2 * 897000.0f;
    const float d = WPND_DEPTH(vol, w, z, r);
    if (d > deepest) deepest = d;
    const float q = d > 0.0f ? PIPE_DISCHARGE(WTP_PDIA(j), length_ft, d, WTP_PMANN(j), WTP_PLOSS(j)) : 0.0f;
    float drained = q * 35.31f * 300.0f;
    if (drained > vol) drained = vol;
    vol -= drained;
  }
  return deepest / 3.2808f;
}

void wet_pond_default_design(int j) {
  const float area_km2 = store_drainage_km2();
  const int out = CMD_HYD_OUT;
  const float imp = area_km2 > 0.0f && out <= SUBDR_ICKM.ubound(1) ? SUBDR_ICKM(out) / area_km2 : 0.0f;
  const float rv = 0.5463f * imp * imp + 0.328f * imp + 0.0296f;
  WTP_PVOL(j) = (0.162f * rv) * (area_km2 * 247.11f);  // acre-feet
  WTP_PVOL(j) = WTP_PVOL(j) * 1233.4f;
  if (WTP_PVOL(j) < 3000.0f) WTP_PVOL(j) = 3000.0f;
  WTP_PDEPTH(j) = 2.0f;
  WTP_SDSLOPE(j) = 4.0f;
  WTP_LENWDTH(j) = 2.0f;
  WTP_PDIA(j) = 0.1524f;
  WTP_PLEN(j) = 5.0f;
  WTP_PMANN(j) = 0.012f;
  WTP_PLOSS(j) = 0.1f;
  WTP_EXTDEPTH(j) = EXT_DPTH();
}

namespace {

// The user's stage-discharge relation (m3/s) at depth d; a code outside 1 to
// 5 or a negative flow releases nothing.
float wet_relation(int j, float d) {
  float q = 0.0f;
  switch (WTP_SDTYPE(j)) {
    case 1: q = WTP_SDC1(j) * std::exp(WTP_SDEXP(j) * d) + WTP_SDINTC(j); break;
    case 2: q = WTP_SDC1(j) * d + WTP_SDINTC(j); break;
    case 3: q = WTP_SDC1(j) * std::log(d) + WTP_SDINTC(j); break;
    case 4: q = WTP_SDC1(j) * (d * d * d) + WTP_SDC2(j) * d * d + WTP_SDC3(j) * d + WTP_SDINTC(j); break;
    case 5: q = WTP_SDC1(j) * std::pow(d, WTP_SDEXP(j)) + WTP_SDINTC(j); break;
    default: break;
  }
  return q > 0.0f ? q : 0.0f;
}

}  // namespace

PondDay wet_pond_day() {
  PondDay day;
  const int j = CMD_NUM1;
  const int s = CMD_HYD_OUT;
  if (j < 1 || j > WTP_QI.ubound(1)) return day;
  if (CUR_YEAR < WTP_IYR(j) || (CUR_YEAR == WTP_IYR(j) && CUR_MONTH < WTP_IMO(j))) return day;
  day.operated = true;
  if (WTP_DIM(j) == 0) wet_pond_default_design(j);

  const float r = WTP_LENWDTH(j);
  const float z = WTP_SDSLOPE(j);
  const float dp = WTP_PDEPTH(j);
  const float w = wet_pond_bottom_width(j);
  if (!(w > 0.0f)) fatal(wet_pond_shape_fault(j));
  const float dmax = dp + WTP_EXTDEPTH(j);
  const float b2 = 2.0f * z * dmax;
  const float vmax = dmax / 3.0f *
                     (r * w * w + (w + b2) * (r * w + b2) + 0.5f * (w * (r * w + b2) + r * w * (w + b2)));
  const float amax = surface_area(r, w, z, dmax);
  const float minutes = static_cast<float>(TIME_STEP_MINUTES);
  const float sede = WTP_SEDE(j);

  float v = WTP_QI(j);
  float m = WTP_SEDI(j) * v / 1.0e6f;
  day.held_before = static_cast<double>(v);
  day.sed_before = static_cast<double>(m);
  day.load_before = pond_held_loads(WTP_LOADS, j);
  const int n = std::min({STEPS_PER_DAY, HHVAROUTE.extent(3), SUB_SUBP_DT.extent(2)});
  const int sb = std::min(j, SUB_SUBP_DT.ubound(1));
  // Each step evaporates its share of the day's demand.
  const float pet_step = n > 0 && j <= SUB_PET.ubound(1) ? SUB_PET(j) / static_cast<float>(n) : 0.0f;

  for (int k = 1; k <= n; ++k) {
    float q_out = 0.0f;
    float c = 0.0f;
    const float q_in = HHVAROUTE(HYD_FLOW, s, k);
    const float s_in = HHVAROUTE(HYD_SED, s, k);
    const float sed_pool = m + s_in;  // the sediment held and the step's
    v += q_in;
    const float gathered = v;  // before the water above the largest volume leaves
    // Water above the largest volume leaves with the step's release: the
    // step's inflow first, with its share of the step's sediment, and where
    // the pond already stood above that volume (rain of earlier steps joins
    // after the spill), the rest from the pool at the pool's concentration,
    // so that the spill never takes more sediment than came in and was held.
    float excess = 0.0f, excess_sed = 0.0f;
    // The part of the spill that is the step's own inflow, with its sediment:
    // it passes over the pond without mixing into the pool.
    float passed = 0.0f, passed_sed = 0.0f;
    if (v > vmax) {
      excess = v - vmax;
      const float from_inflow = std::min(excess, q_in);
      const float pool_before = v - q_in;
      excess_sed = q_in > 0.0f ? s_in * (from_inflow / q_in) : 0.0f;
      passed = q_in > 0.0f ? from_inflow : 0.0f;
      passed_sed = excess_sed;
      if (excess > from_inflow && pool_before > 0.0f && m > 0.0f)
        excess_sed += m * std::min((excess - from_inflow) / pool_before, 1.0f);
      v = vmax;
      m = std::max(m + s_in - excess_sed, 0.0f);
    } else {
      m += s_in;
    }
    if (!(v > 1.0e-6f)) {
      // Too little to work with: the step passes its water on as it came.
      v -= q_in;
      m -= s_in;
      continue;
    }
    // The pool's concentration; water that brings less sediment than the
    // equilibrium concentration keeps what it brought.
    c = m / v * 1.0e6f;
    const float d = WPND_DEPTH(v, w, z, r);
    float h = d - dp;
    if (h < 0.0f) h = 0.0f;
    if (h > 0.1f) {
      if (WTP_STAGDIS(j) == 1) q_out = wet_relation(j, d);
      else q_out = PIPE_DISCHARGE(WTP_PDIA(j), WTP_PLEN(j) * 3.2808f, h * 3.2808f, WTP_PMANN(j), WTP_PLOSS(j));
      q_out = q_out * minutes * 60.0f;
      if (q_out > v - WTP_PVOL(j)) q_out = v - WTP_PVOL(j);
      if (q_out < 0.0f) q_out = 0.0f;
    }
    const float a_wet = r * w * w + 2.0f * (r + 1.0f) * w * d * std::sqrt(z * z + 1.0f) +
                        5.64f * d * d * (z * z + 1.0f) * z;
    float seep = WTP_K(j) / 1000.0f / 60.0f * minutes * a_wet;
    float evap = WTP_EVRSV(j) * pet_step / 1000.0f * amax;
    const float rain = SUB_SUBP_DT(sb, k) / 1000.0f * amax;
    // The losses take at most what the pond holds.
    const float left = v + rain - q_out;
    evap = std::min(std::max(evap, 0.0f), std::max(left, 0.0f));
    seep = std::min(std::max(seep, 0.0f), std::max(left - evap, 0.0f));
    v = std::max(left - evap - seep, 0.0f);
    // The sediment stays with the water that carried it: the rain joins the
    // pool clean and the evaporation leaves its sediment behind.
    const float carrying = std::max(v + evap - rain, 0.0f);

    const float temp = j <= SUB_HHWTMP.ubound(1) ? SUB_HHWTMP(j, std::min(k, SUB_HHWTMP.ubound(2))) : 0.0f;
    const float nu = (-3.0e-6f * temp * temp * temp + 6.0e-4f * temp * temp - 0.0469f * temp + 1.7517f) * 0.01f;
    const float grain_cm = 0.1f * WTP_DP(j);
    const float vs = 61.040005f / nu * grain_cm * grain_cm;  // cm/s
    const float a_d = surface_area(r, w, z, d);
    // Settling stops at the equilibrium concentration: a pool above it
    // settles towards it, never below it, and one at or below it settles
    // nothing (and gains nothing).
    if (c > sede) {
      if (q_out > 0.1f) {
        const float rate = q_out / minutes / 60.0f / a_d * 100.0f;  // cm/s
        const float eff = WTP_HYDEFF(j);
        // The share left in suspension after settling through the pond.
        if (eff > 0.0f) c = c * std::pow(vs / (rate * eff) + 1.0f, -eff);
      } else {
        const float f = std::exp(-0.007667f * minutes / 60.0f * grain_cm);
        c = (c - sede) * f + sede;
      }
      if (c < sede) c = sede;
    }
    m = c * carrying * 1.0e-6f;
    const float s_out = c * q_out * 1.0e-6f;
    HHVAROUTE(HYD_FLOW, s, k) = std::max(0.0f, q_out + excess);
    HHVAROUTE(HYD_SED, s, k) = std::max(0.0f, s_out + excess_sed);
    // The step's inflow above the largest volume passes with its own
    // sediment and loads; the rest of the spill (water the pond already stood
    // above that volume with) leaves from the pool at the pool's mix.
    const PondStepWater step_water{q_in, gathered + rain, HHVAROUTE(HYD_FLOW, s, k), seep, v,
                                   sed_pool, HHVAROUTE(HYD_SED, s, k), m, passed, passed_sed};
    pond_step_loads(WTP_LOADS, j, s, k, step_water, day);
    day.inflow += static_cast<double>(q_in);
    day.sed_in += static_cast<double>(s_in);
    day.rain += static_cast<double>(rain);
    day.evaporation += static_cast<double>(evap);
    day.seepage += static_cast<double>(seep);
    day.release += static_cast<double>(HHVAROUTE(HYD_FLOW, s, k));
    day.sed_out += static_cast<double>(HHVAROUTE(HYD_SED, s, k));
  }
  day_record_from_pond_steps(s);
  WTP_QI(j) = v;
  WTP_SEDI(j) = v > 0.1f && m > 1.0e-6f ? m / v * 1.0e6f : 0.0f;
  day.held_after = static_cast<double>(v);
  day.sed_after = static_cast<double>(m);
  day.load_after = pond_held_loads(WTP_LOADS, j);
  return day;
}

void WET_POND() {
  const PondDay day = wet_pond_day();
  report_pond_day("WET_POND", day);
}

}  // namespace okav
