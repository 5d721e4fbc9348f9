// Sub-daily sediment routing of reach CMD_NUM1: step by step the inflow's
// sediment joins what the reach still carries, the transport capacity of the
// step's flow (simplified Bagnold, Brownlie or Yang) decides whether the flow
// takes up channel deposit and channel material or lays sediment down, and
// the share of the suspended sediment that goes with the step's outflow
// leaves the reach. Sediment is one quantity here, booked as silt. With
// channel degradation on, a large day deepens the channel and flattens it.
#include <algorithm>
#include <cmath>

#include "base/float_math.hpp"
#include "input/ttcoef.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

constexpr float GRAVITY = 9.81f;               // m/s2
constexpr float SPECIFIC_GRAVITY = 2.65f;      // of the sediment
constexpr float PPM_TO_T_PER_M3 = 1.0e-6f;     // water counted as 1 t/m3

// Kinematic viscosity of water (m2/s) at temperature t (deg C).
float kinematic_viscosity(float t) {
  return (-3.0e-6f * t * t * t + 6.0e-4f * t * t - 0.0469f * t + 1.7517f) * 1.0e-6f;
}

float brownlie_ppm(float velocity, float radius, float slope, float nu) {
  const float d = SED_MEDIAN_DIAM / 1000.0f;
  const float s = SPECIFIC_GRAVITY;
  const float grain_re = std::sqrt(GRAVITY * d * d * d) / nu;
  const float y = std::pow(std::sqrt(s - 1.0f) * grain_re, -0.6f);
  const float shields = 0.22f * y + 0.06f * std::pow(10.0f, -7.7f * y);
  const float froude_crit = 4.596f * std::pow(shields, 0.5293f) * std::pow(slope, -0.1405f) *
                            std::pow(SED_SIZE_GSD, -0.1606f);
  const float froude = velocity / std::sqrt((s - 1.0f) * GRAVITY * d);
  if (!(froude > froude_crit)) return 0.0f;
  return 9021.82f * std::pow(froude - froude_crit, 1.978f) * std::pow(slope, 0.6601f) *
         std::pow(radius / d, -0.3301f);
}

float yang_ppm(float velocity, float radius, float slope, float nu) {
  const float d = SED_MEDIAN_DIAM / 1000.0f;
  const float s = SPECIFIC_GRAVITY;
  const float w = GRAVITY * d * d * (s - 1.0f) / (18.0f * nu);  // Stokes' settling velocity
  const float u = std::sqrt(GRAVITY * radius * slope);            // shear velocity
  const float fall_re = w * d / nu;
  float shear_re = u * d / nu;
  float crit_ratio = 2.05f;
  if (shear_re < 70.0f) {
    if (shear_re < 1.2f) shear_re = 1.2f;
    crit_ratio = 2.5f / (log10_f(shear_re) - 0.06f) + 0.66f;
  }
  const float shear_fall = u / w;
  float excess = velocity * slope / w - crit_ratio * slope;
  if (!(excess > 0.0f)) excess = 1.0e-6f;
  const float a = log10_f(fall_re);
  const float b = log10_f(shear_fall);
  const float e = log10_f(excess);
  float log_ppm;
  if (SED_MEDIAN_DIAM <= 2.0f)
    log_ppm = 5.435f - 0.286f * a - 0.457f * b + (1.799f - 0.409f * a - 0.314f * b) * e;
  else
    log_ppm = 6.681f - 0.633f * a - 4.816f * b + (2.784f - 0.305f * a - 0.282f * b) * e;
  return std::pow(10.0f, log_ppm);
}

}  // namespace

float subdaily_transport_capacity(float velocity, float radius, float slope, float water_temp) {
  switch (SUBDAILY_CH_EROSION_OPTION) {
    case 0:
      return BAGNOLD_COEF * std::pow(velocity, BAGNOLD_EXP);
    case 1:
    case 2: {
      // A step whose flow has no hydraulic radius has no shear to carry
      // sediment.
      if (!(radius > 0.0f)) return 0.0f;
      const float nu = kinematic_viscosity(water_temp);
      const float ppm = SUBDAILY_CH_EROSION_OPTION == 1 ? brownlie_ppm(velocity, radius, slope, nu)
                                                        : yang_ppm(velocity, radius, slope, nu);
      return ppm * PPM_TO_T_PER_M3;
    }
    default:
      return 0.0f;
  }
}

void RTHSED() {
  const int r = CMD_NUM1;
  const int n = reach_step_count();
  const float kept = 1.0f - CMD_REAL1;
  float day_erosion = 0.0f;
  float day_deposition = 0.0f;

  for (int k = 1; k <= n; ++k) {
    // What the reach carries into the step: the day's store in step 1, else
    // what the step before left.
    float sed = HHVAROUTE(HYD_SED, CMD_NUM2, k) * kept + (k == 1 ? SEDST(r) : HSEDST(k - 1));
    if (sed < 1.0e-6f) sed = 0.0f;

    const float water = HRTWTR(k) + HHSTOR(k);
    if (!(HRTWTR(k) > 0.0f && HDEPTH(k) > 0.0f) || !(water > 0.01f)) {
      // A step that passes no water, or too little to move it, keeps its
      // sediment in the reach for the next step.
      HSEDST(k) = sed;
      SEDST(r) = sed;
      continue;
    }

    PEAK_FLOW_RATE = CH_PEAK_RATE_ADJ * HSDTI(k);
    float velocity = HHAREA(k) < 0.01f ? 0.01f : PEAK_FLOW_RATE / HHAREA(k);
    if (velocity > 5.0f) velocity = 5.0f;
    // A step without flow rate would stand still for the whole day.
    float travel = velocity > 0.0f ? CH_L2(r) * 1000.0f / (86400.0f * velocity) : 1.0f;
    if (travel > 1.0f) travel = 1.0f;

    const float conc_in = sed / water;
    const float temp = r <= SUB_HHWTMP.ubound(1) && k <= SUB_HHWTMP.ubound(2) ? SUB_HHWTMP(r, k) : 0.0f;
    const float conc_max = subdaily_transport_capacity(velocity, RHY(k), CH_S(2, r), temp);
    float excess = water * (conc_max - conc_in);
    if (std::fabs(excess) < 1.0e-6f) excess = 0.0f;

    float reentrained = 0.0f, channel_erosion = 0.0f, deposition = 0.0f;
    if (excess > 1.0e-6f) {
      const float erosion = excess * travel;
      if (erosion >= DEPCH(r)) {
        reentrained = DEPCH(r);
        channel_erosion = (erosion - reentrained) * CH_COV1(r) * CH_COV2(r);
        DEPCH(r) = 0.0f;
      } else {
        reentrained = erosion;
        DEPCH(r) -= reentrained;
      }
    } else {
      deposition = -excess * travel;
    }

    const float moving = sed + reentrained + channel_erosion - deposition;
    HSEDYLD(k) = moving < 1.0e-12f ? 0.0f : moving;
    float share = HRTWTR(k) / water;
    if (share > 1.0f) share = 1.0f;
    HSEDYLD(k) *= share;
    RCH_SED_OUT += HSEDYLD(k);
    RCH_SIL_OUT += HSEDYLD(k);

    HSEDST(k) = moving - HSEDYLD(k);
    if (HSEDST(k) < 1.0e-12f) HSEDST(k) = 0.0f;
    DEPCH(r) += deposition;
    SEDST(r) = HSEDST(k);
    day_erosion += channel_erosion;
    day_deposition += deposition;
  }
  RCH_SAN_OUT = RCH_CLA_OUT = RCH_SAG_OUT = RCH_LAG_OUT = RCH_GRA_OUT = 0.0f;

  store_changed(RCHDY(55, r), 0.0f);
  store_changed(RCHDY(56, r), day_erosion);
  store_changed(RCHDY(57, r), day_deposition);
  store_changed(RCHDY(58, r), 0.0f);
  store_changed(RCHDY(59, r), 0.0f);

  // A day that passes much water deepens the channel, at most by the fall of
  // the channel as it was read, and flattens its slope.
  const float water_in_reach = RCH_FLOW_OUT + RCHSTOR(r);
  if (CH_DEGRADE_FLAG == 1 && water_in_reach > 1400000.0f &&
      CH_D(r) - CH_DI(r) < CH_SI(r) * CH_LI(r) * 1000.0f) {
    const float deepening = 358.6f * RCH_DEPTH * CH_S(2, r) * CH_COV1(r) * 1.0f;
    CH_D(r) += deepening;
    CH_W(2, r) = CH_WDR(r) * CH_D(r);
    CH_S(2, r) = std::max(CH_S(2, r) - deepening / (CH_L2(r) * 1000.0f), 0.0001f);
    TTCOEF(r);
  }
}

}  // namespace okav
