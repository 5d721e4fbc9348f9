#include <algorithm>
#include <cmath>

#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// A single-precision literal as the double the pond's arithmetic uses.
constexpr double widen(float v) { return static_cast<double>(v); }

}  // namespace

double PIPEFLOW(double d, double hd) {
  const double area = (d / 1000.0) * (d / 1000.0) * 0.25 * widen(3.14159f);
  return widen(0.6f) * area * std::sqrt(widen(19.6f) * (hd / 1000.0));
}

// The pond holds water up to its weir crest and spills the rest over the
// weir, loses seepage and evaporation, drains through the orifice pipe at
// its bottom and settles solids towards its equilibrium concentration. With
// `loads`, the pond's loads mix with its water and solids step by step.
void SED_POND(int unit, float (*flw)[3], float (*sed)[3], UnitLoads* loads) {
  const int s = CMD_NUM1;
  const int k = unit;
  const int steps = STEPS_PER_DAY;
  for (int i = 0; i <= steps; ++i) {
    flw[i][1] = 0.0f;
    sed[i][1] = 0.0f;
  }
  const float area_f = WATERSHED_HA * SUB_FR(s);  // ha
  const double area = widen(area_f);
  const double sa = widen(SP_SA(s, k));
  const double mm = (area - sa / 10000.0) * 10.0;  // m3 per mm of the steps' depths
  SP_QLOSS_DAY(s, k) = 0.0f;
  // A pond of no area, or as large as its subbasin, holds nothing: the
  // unit's water and solids pass it over the weir.
  if (!(sa > 0.0 && mm > 0.0)) {
    for (int i = 1; i <= steps; ++i) {
      flw[i][2] = flw[i][0];
      sed[i][2] = sed[i][0];
      if (loads) mix_unit_step(*loads, i, all_bypass());
    }
    return;
  }
  const double crest = widen(SP_PVOL(s, k) / SP_SA(s, k));
  const double pvol = widen(SP_PVOL(s, k));
  const double bpw = widen(SP_BPW(s, k));
  const double seep_rate = widen(SP_K(s, k));
  const double pd = widen(SP_PD(s, k));
  const double sede = widen(SP_SEDE(s, k));
  const double dt = static_cast<double>(TIME_STEP_MINUTES);
  const double et = widen(SUB_ETDAY(s));

  double v = widen(SP_QI(s, k));
  double c = widen(SP_SEDI(s, k));
  // The water carried into the day carries its solids.
  double m = c * v * widen(1e-6f);
  // What the day's seepage and evaporation take (m3) and the solids that
  // settle or leave with the seepage (t).
  double lost = 0.0, settled = 0.0;

  for (int i = 1; i <= steps; ++i) {
    double qw = 0.0, qo = 0.0, seep = 0.0;
    const double rain = widen(PRECIPDT(i + 1));
    const double vin = widen(flw[i][0] * 10.0f) * (area - sa / 10000.0) + rain * sa / 1000.0;
    const double vp = v + vin;
    double h = vp / sa;
    if (vin < widen(0.001f) && vp < widen(0.001f)) {
      flw[i][1] = 0.0f;
      flw[i][2] = 0.0f;
    } else {
      if (h > crest) {
        const double head = std::max(0.0, h - crest);
        // A crest too narrow for the head passes nothing.
        qw = std::max(0.0, widen(1.8f) * (bpw - widen(0.2f) * head) * (std::sqrt(head) * head) *
                               dt * 60.0);
        if (qw > vp - pvol) qw = std::max(0.0, vp - pvol);
        v = std::max(0.0, vp - qw);
      } else {
        v = vp;
      }
      const double qs = seep_rate * sa / 1000.0 / 60.0 * dt;
      const double before_losses = v;
      v = std::max(0.0, v - qs);
      seep = before_losses - v;
      double qe = sa * et / 1000.0 / 1440.0 * dt;
      if (qe < widen(1e-6f)) qe = 0.0;
      v = std::max(0.0, v - qe);
      lost += before_losses - v;
      h = v / sa;
      const double hd = std::max(0.0, h * 1000.0 - pd * 0.5);
      if (hd > pd * 0.5)
        qo = PIPEFLOW(pd, hd) * dt * 60.0;
      else
        qo = widen(0.1f) * v;
      // The orifice passes no more than the pond holds.
      qo = std::min(qo, v);
      v = std::max(0.0, v - qo);
      flw[i][0] = static_cast<float>(vin / mm);
      flw[i][1] = static_cast<float>(qo / mm);
      flw[i][2] = static_cast<float>(qw / mm);
    }

    // Solids: the bypass carries the inflow's concentration (the held one
    // without inflow); what stays is mixed into the water before the bypass.
    const double in = widen(sed[i][0]);
    const double solids_present = m + in;
    double bypass = 0.0;
    if (qw > widen(0.001f)) {
      const double conc = vin > widen(0.001f) ? in / vin : c * widen(1e-6f);
      bypass = std::min(conc * qw, m + in);
      c = (m + in - bypass) / vp;
    } else if (vp > widen(0.001f)) {
      c = (m + in) / vp;
    } else {
      c = 0.0;
    }
    c *= 1e6;
    if (c > sede) {
      // Settling rate per day, capped for shallow water; the settling time
      // is the water left at this step's outflow, or one step without it.
      const double rate =
          h > 0.0 ? std::min(134.8, widen(41.1f) * std::pow(h, widen(-0.999f))) : 134.8;
      const double days = qo > 0.0 ? v / qo / static_cast<double>(steps) : dt / 1440.0;
      c = (c - sede) * std::exp(-rate * days) + sede;
    }
    sed[i][1] = static_cast<float>(c * qo * widen(1e-6f));
    const double present = m + in - bypass;
    m = c * v * widen(1e-6f);
    sed[i][2] = static_cast<float>(bypass);
    settled += present - widen(sed[i][1]) - m;
    if (loads) {
      const double out_solids = widen(sed[i][1]);
      mix_unit_step(*loads, i,
                    {vp, qo, qw, seep, solids_present, out_solids, bypass,
                     present - out_solids - m, 0.0});
    }
  }
  SP_QI(s, k) = static_cast<float>(v);
  SP_SEDI(s, k) = static_cast<float>(c);
  SP_QLOSS_DAY(s, k) = static_cast<float>(lost);
  SP_SED_CUMUL(s, k) = static_cast<float>(widen(SP_SED_CUMUL(s, k)) + settled);
}

}  // namespace okav
