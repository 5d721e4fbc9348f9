// The water and suspended-sediment balance of a reservoir in the day's
// sub-daily steps, each step taking its inflow from the steps of the
// reservoir's inflow store. The particle classes follow the total: each
// step's inflow brings them in the shares of the day's inflow record, they
// mix as the total does, the settled sediment leaves them coarsest first,
// and the day's class outflows add up to its sediment outflow.
#include <algorithm>
#include <iterator>

#include "routing/hydrograph_steps.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// One particle class of the reservoir's sediment over the day's steps.
struct StepClass {
  Array1<float>& conc;  // concentration in the reservoir water (t/m3)
  float share;          // part of the day's sediment inflow (0-1)
  float& outflow;       // mass leaving over the day (t)
  float& used;          // mass the consumptive use took over the day (t)
};

}  // namespace

void RESHR() {
  const int j = CMD_NUM1, in = CMD_NUM2, m = CUR_MONTH;
  const int sub = RES_SUB(j);
  const int n = hydrograph_step_count();
  const int rain_steps = std::min(n, SUB_SUBP_DT.extent(2));
  const float nf = static_cast<float>(std::max(n, 1));

  RES_FLOW_IN = 0.0f;
  RES_SED_IN = 0.0f;
  RES_PRECIP = 0.0f;
  RES_EVAP = 0.0f;
  RES_SEEP = 0.0f;
  RES_FLOW_OUT = 0.0f;
  RES_SED_OUT = 0.0f;
  RES_SED_SETTLED = 0.0f;
  RES_WITHDRAWAL = 0.0f;
  RES_WITHDRAWAL_RTN = 0.0f;
  RES_USE_WATER = 0.0f;
  RES_USE_SED = 0.0f;
  RES_VOL_START = RES_VOL(j);
  RES_SED_START = RES_SED(j);

  // Classes in their settling order: gravel, large aggregates, sand, small
  // aggregates, silt, clay. An inflow record without classes brings none:
  // its sediment joins the total only, as in the daily balance.
  StepClass classes[] = {
      {RES_GRA, RES_GRA_IN, RES_GRA_OUT, RES_USE_GRA}, {RES_LAG, RES_LAG_IN, RES_LAG_OUT, RES_USE_LAG},
      {RES_SAN, RES_SAN_IN, RES_SAN_OUT, RES_USE_SAN}, {RES_SAG, RES_SAG_IN, RES_SAG_OUT, RES_USE_SAG},
      {RES_SIL, RES_SIL_IN, RES_SIL_OUT, RES_USE_SIL}, {RES_CLA, RES_CLA_IN, RES_CLA_OUT, RES_USE_CLA},
  };
  float class_in = 0.0f;
  for (const StepClass& c : classes) class_in += std::max(c.share, 0.0f);
  for (StepClass& c : classes) {
    c.share = class_in > 0.0f ? std::max(c.share, 0.0f) / class_in : 0.0f;
    c.outflow = 0.0f;
    c.used = 0.0f;
  }

  for (int k = 1; k <= n; ++k) {
    const float v0 = RES_VOL(j), c0 = RES_SED(j);
    const float q = HHVAROUTE(HYD_FLOW, in, k);
    const float sed_in = HHVAROUTE(HYD_SED, in, k);
    const float area = reservoir::surface_area(j, v0);
    float evap = 10.0f * EVRSV(j) * PET_DAY * area / nf;
    float seep = RES_K(j) * area * 240.0f / nf;
    const float rain = k <= rain_steps ? SUB_SUBP_DT(sub, k) : 0.0f;
    const float precip = rain * area * 10.0f;
    float v = v0 + precip + q - evap - seep;

    float release = 0.0f, taken = 0.0f, returned = 0.0f, sed_out = 0.0f, deposit = 0.0f, used_sed = 0.0f;
    if (v < 0.001f) {
      // The step empties the reservoir: seepage, then evaporation, give up
      // the shortfall, and the sediment there was settles on the bottom.
      seep += v;
      v = 0.0f;
      if (seep < 0.0f) {
        evap += seep;
        seep = 0.0f;
      }
      RES_VOL(j) = 0.0f;
      RES_SED(j) = 0.0f;
      for (StepClass& c : classes) c.conc(j) = 0.0f;
      deposit = c0 * v0 + sed_in;
      if (IRESCO(j) == 3) (void)reservoir::next_measured_outflow(j);  // keeps the file in step
    } else {
      float c = (sed_in + c0 * v0) / v;
      if (c < 0.0f) c = 0.0f;
      for (StepClass& cl : classes) {
        const float mixed = (sed_in * cl.share + cl.conc(j) * v0) / v;
        cl.conc(j) = mixed > 0.0f ? mixed : 0.0f;
      }
      release = reservoir::rule_release(j, v, n);
      release = reservoir::limited_release(j, release, n);
      v = reservoir::draw_at_most(release, v);
      taken = WURESN(m, j) / nf;
      v = reservoir::draw_at_most(taken, v);
      returned = taken * WURTNF(j);
      release += returned;
      const float before = c;
      if (c > RES_NSED(j)) c = (c - RES_NSED(j)) * SED_STLR(j) + RES_NSED(j);
      RES_SED(j) = c;
      RES_VOL(j) = v;
      sed_out = c * release;
      float left = before - c;
      for (StepClass& cl : classes) {
        if (!(left > 0.0f)) break;
        if (cl.conc(j) >= left) {
          cl.conc(j) -= left;
          break;
        }
        left -= cl.conc(j);
        cl.conc(j) = 0.0f;
      }
      for (StepClass& cl : classes) {
        cl.outflow += cl.conc(j) * release;
        cl.used += cl.conc(j) * (taken - returned);
      }
      // The water the use keeps leaves with its sediment.
      used_sed = c * (taken - returned);
      deposit = c0 * v0 + sed_in - sed_out - c * v - used_sed;
    }

    RES_FLOW_IN += q;
    RES_SED_IN += sed_in;
    RES_PRECIP += precip;
    RES_EVAP += evap;
    RES_SEEP += seep;
    RES_FLOW_OUT += release;
    RES_SED_OUT += sed_out;
    RES_SED_SETTLED += deposit;
    RES_WITHDRAWAL += taken;
    RES_WITHDRAWAL_RTN += returned;
    RES_USE_WATER += taken - returned;
    RES_USE_SED += used_sed;
  }

  RES_AREA = reservoir::surface_area(j, RES_VOL(j));
}

}  // namespace okav
