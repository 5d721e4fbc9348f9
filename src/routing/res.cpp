// The daily water balance of a reservoir with its release rule, monthly
// release limits, withdrawal and return flow, followed by the settling of
// its suspended sediment by particle class.
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// One particle class of the reservoir's sediment.
struct SedimentClass {
  Array1<float>& conc;   // concentration in the reservoir water (t/m3)
  const float& start;    // concentration as the day began (t/m3)
  const float& inflow;   // mass entering today (t)
  float& outflow;        // mass leaving today (t)
  float& used;           // mass the consumptive use took today (t)
};

float at_least_zero(float c) { return c > 0.0f ? c : 0.0f; }

// Sediment of reservoir j on a day on which it keeps water: trapping of the
// inflow, mixing over the water present (the end-of-day volume and the
// day's outflow), settling towards the equilibrium concentration, outflow
// and deposition.
void settle_sediment(int j) {
  if (!(RES_SED_IN >= 1.0e-6f)) RES_SED_IN = 0.0f;
  if (RES_AREA == 0.0f) RES_AREA = 1.0e-6f;
  // The water held at the day's end takes in what the consumptive use took
  // (less its return to the outflow): that water leaves with the sediment
  // it held, at the lake's concentration.
  const float v0 = RES_VOL_START, c0 = RES_SED_START;
  const float v = RES_VOL(j) + RES_USE_WATER, q = RES_FLOW_OUT, s = RES_SED_IN;

  // Overflow rate (m/day) and the part of the inflow that stays suspended.
  const float rate = q / RES_AREA / 10000.0f;
  float suspended = 0.0f;
  if (rate > 1.0e-6f) {
    float trap = VELSETLR(j) / rate;
    if (trap > 1.0f) trap = 1.0f;
    suspended = 1.0f - trap;
  }

  // Classes in their settling order: gravel, large aggregates, sand, small
  // aggregates, silt, clay.
  SedimentClass classes[] = {
      {RES_GRA, RES_GRA_START, RES_GRA_IN, RES_GRA_OUT, RES_USE_GRA},
      {RES_LAG, RES_LAG_START, RES_LAG_IN, RES_LAG_OUT, RES_USE_LAG},
      {RES_SAN, RES_SAN_START, RES_SAN_IN, RES_SAN_OUT, RES_USE_SAN},
      {RES_SAG, RES_SAG_START, RES_SAG_IN, RES_SAG_OUT, RES_USE_SAG},
      {RES_SIL, RES_SIL_START, RES_SIL_IN, RES_SIL_OUT, RES_USE_SIL},
      {RES_CLA, RES_CLA_START, RES_CLA_IN, RES_CLA_OUT, RES_USE_CLA},
  };

  // Each class of the inflow is trapped as the total is, so the classes
  // stay the parts of the sediment; an inflow too small to count brings no
  // class either.
  const float water = v + q;
  if (water > 0.0f) {
    RES_SED(j) = at_least_zero((s * suspended + c0 * v0) / water);
    for (SedimentClass& c : classes) {
      const float inflow = s > 0.0f ? c.inflow * suspended : 0.0f;
      c.conc(j) = at_least_zero((inflow + c.start * v0) / water);
    }
  } else {
    RES_SED(j) = 0.0f;
    for (SedimentClass& c : classes) c.conc(j) = 0.0f;
  }

  const float ceq = RES_NSED(j);
  if (RES_SED(j) > ceq) {
    const float before = RES_SED(j);
    RES_SED(j) = (before - ceq) * SED_STLR(j) + ceq;
    float left = before - RES_SED(j);
    for (SedimentClass& c : classes) {
      if (c.conc(j) >= left) {
        c.conc(j) -= left;
        break;
      }
      left -= c.conc(j);
      c.conc(j) = 0.0f;
    }
  }

  RES_SED_OUT = RES_SED(j) * q;
  for (SedimentClass& c : classes) {
    c.outflow = c.conc(j) * q;
    c.used = c.conc(j) * RES_USE_WATER;
  }
  RES_USE_SED = RES_SED(j) * RES_USE_WATER;
  RES_SED_SETTLED = v0 * c0 + s - RES_SED_OUT - RES_SED(j) * v;
}

}  // namespace

void RES() {
  const int j = CMD_NUM1, m = CUR_MONTH;
  RES_VOL_START = RES_VOL(j);
  RES_SED_START = RES_SED(j);
  RES_SAN_START = RES_SAN(j);
  RES_SIL_START = RES_SIL(j);
  RES_CLA_START = RES_CLA(j);
  RES_SAG_START = RES_SAG(j);
  RES_LAG_START = RES_LAG(j);
  RES_GRA_START = RES_GRA(j);
  RES_USE_WATER = 0.0f;
  RES_USE_SED = 0.0f;
  for (float* c : {&RES_USE_SAN, &RES_USE_SIL, &RES_USE_CLA, &RES_USE_SAG, &RES_USE_LAG, &RES_USE_GRA}) *c = 0.0f;

  RES_AREA = reservoir::surface_area(j, RES_VOL(j));
  RES_EVAP = 10.0f * EVRSV(j) * PET_DAY * RES_AREA;
  RES_SEEP = RES_K(j) * RES_AREA * 240.0f;  // mm/h over 24 h, 10 m3 per ha and mm
  RES_PRECIP = SUB_SUBP(RES_SUB(j)) * RES_AREA * 10.0f;
  RES_VOL(j) = RES_VOL(j) + RES_PRECIP + RES_FLOW_IN - RES_EVAP - RES_SEEP;

  // The rule runs every day, so a measured daily outflow stays in step with
  // the calendar even on a dry day.
  RES_FLOW_OUT = reservoir::rule_release(j, RES_VOL(j), 0);

  if (RES_VOL(j) < 0.001f) {
    // Dry: the seepage, then the evaporation, give up the shortfall (or the
    // seepage takes the trace that is left); nothing is released, and the
    // sediment there was settles on the bottom.
    RES_SEEP += RES_VOL(j);
    RES_VOL(j) = 0.0f;
    if (RES_SEEP < 0.0f) {
      RES_EVAP += RES_SEEP;
      RES_SEEP = 0.0f;
    }
    RES_FLOW_OUT = 0.0f;
    if (!(RES_SED_IN >= 1.0e-6f)) RES_SED_IN = 0.0f;
    RES_SED_SETTLED = RES_VOL_START * RES_SED_START + RES_SED_IN;
    RES_SED(j) = 0.0f;
    for (Array1<float>* c : {&RES_SAN, &RES_SIL, &RES_CLA, &RES_SAG, &RES_LAG, &RES_GRA}) (*c)(j) = 0.0f;
  } else {
    RES_FLOW_OUT = reservoir::limited_release(j, RES_FLOW_OUT, 0);
    // A release or a use the water cannot give takes the water there is,
    // exactly: the shortfall is not formed as a difference of the two, which
    // a release far above the volume would round away with some of the water.
    RES_VOL(j) = reservoir::draw_at_most(RES_FLOW_OUT, RES_VOL(j));
    float taken = WURESN(m, j);
    RES_VOL(j) = reservoir::draw_at_most(taken, RES_VOL(j));
    RES_WITHDRAWAL = taken;
    RES_WITHDRAWAL_RTN = taken * WURTNF(j);
    RES_FLOW_OUT += RES_WITHDRAWAL_RTN;
    RES_USE_WATER = RES_WITHDRAWAL - RES_WITHDRAWAL_RTN;
    settle_sediment(j);
  }

  RES_AREA = reservoir::surface_area(j, RES_VOL(j));
}

}  // namespace okav
