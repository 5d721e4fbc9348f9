#include <algorithm>
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// A single-precision literal or state value as the double the filter's
// arithmetic uses.
constexpr double widen(float v) { return static_cast<double>(v); }

// The parts of a filter's water a step ends with: ponded above the media,
// held in the media, out through the underdrain, and the cumulative Green
// and Ampt infiltration.
struct FilterWater {
  double pond = 0.0;
  double media = 0.0;
  double out = 0.0;
  double fc = 0.0;
};

}  // namespace

// Removal efficiency of a clean filter bed for one step: the capture of a
// single grain by interception, settling and diffusion, over the bed depth.
double filter_removal(double u_cm_s, double temp_c, double dp_cm, double dc_cm, double rho_p,
                      double alpha, double porosity, double depth_mm, double grain_mm) {
  const double kb = widen(1.38e-16f);
  const double t = temp_c;
  const double mu =
      widen(0.01f) * ((((-widen(0.000003f) * (t * t * t)) + widen(0.0006f) * (t * t)) -
                       widen(0.0469f) * t) +
                      widen(1.7517f));
  double eta_g, eta_d;
  if (u_cm_s > widen(0.001f)) {
    eta_g = (rho_p - 1.0) * 981.0 * (dp_cm * dp_cm) / (18.0 * mu * u_cm_s);
    if (eta_g < widen(0.001f)) eta_g = widen(0.001f);
    eta_d = widen(0.905f) *
            std::pow(kb * (t + 273.0) / (mu * dp_cm * dc_cm * u_cm_s), widen(0.6667f));
  } else {
    eta_g = widen(0.999f);
    eta_d = widen(0.999f);
  }
  double eta_i = 1.5 * ((dp_cm / dc_cm) * (dp_cm / dc_cm));
  if (eta_i > widen(0.999f)) eta_i = widen(0.99f);
  if (eta_g > widen(0.999f)) eta_g = widen(0.99f);
  if (eta_d > widen(0.999f)) eta_d = widen(0.99f);
  double eta = eta_i + eta_g + eta_d;
  if (eta > widen(0.999f)) eta = widen(0.99f);
  return 1.0 - std::exp(-1.5 * (1.0 - porosity) * alpha * eta * depth_mm / grain_mm);
}

// The filter's pond fills with the unit's inflow and the rain on it and
// spills what stands above its largest depth; ponded water enters the media
// (Green and Ampt while it is unsaturated, Darcy under the ponded head once
// saturated), the media drains through the underdrain (capped by the drain
// pipe where it has one) and the pond evaporates. The solids that enter are
// held in the unit's water; those leaving through the media are partly
// retained by it. With `loads`, the loads mix with the water of the pond and
// the media and with the solids held, step by step.
void SAND_FILTER(int unit, float (*flw)[3], float (*sed)[3], UnitLoads* loads) {
  const int sb = CMD_NUM1;
  const int k = unit;
  const int steps = STEPS_PER_DAY;
  for (int i = 0; i <= steps; ++i) {
    flw[i][1] = 0.0f;
    sed[i][1] = 0.0f;
  }
  const double area = widen(WATERSHED_HA * SUB_FR(sb));  // ha
  const double dt = widen(static_cast<float>(TIME_STEP_MINUTES) / 60.0f);  // h
  const double sa = widen(FT_SA(sb, k));
  const double fsa = widen(FT_FSA(sb, k));
  const double fh = widen(FT_H(sb, k));
  const double dep = widen(FT_DEP(sb, k));
  const double ks = widen(FT_K(sb, k));
  const double por = widen(FT_POR(sb, k));
  const double pd = widen(FT_PD(sb, k));
  const bool pipe = SF_PTP(sb, k) == 1;
  const double pnd_max = widen(FT_H(sb, k) / 1000.0f) * sa;
  const double sw_max = widen(FT_DEP(sb, k) / 1000.0f) * sa * fsa * por;
  const double contributing = area * 10000.0 - sa;  // m2 whose depth the tables hold
  FT_QEVAP_DAY(sb, k) = 0.0f;
  // A filter without area or media, or as large as its subbasin, holds
  // nothing: the unit's water and solids pass it as bypass.
  if (!(sa > 0.0 && fsa > 0.0 && sw_max > 0.0 && contributing > 0.0)) {
    for (int i = 1; i <= steps; ++i) {
      flw[i][2] = flw[i][0];
      sed[i][2] = sed[i][0];
      if (loads) mix_unit_step(*loads, i, all_bypass());
    }
    return;
  }
  const auto depth = [contributing](double v) {
    return static_cast<float>(v / contributing * 1000.0);
  };
  const double n = por;
  const double suction =
      10.0 * std::exp(((((widen(6.5309f) - widen(7.32561f) * n) + widen(3.809479f) * (n * n)) -
                        widen(0.049837f) * n * 100.0) +
                       widen(0.001608f) * (n * n) * 10000.0) -
                      widen(7.99f) * n);
  // Sediment parameters: diameters in cm.
  const double dp = widen(FT_DP(sb, k) / 10.0f);
  const double dc = widen(FT_DC(sb, k) / 10.0f);
  const double rho_p = widen(TSS_DEN(sb, k));
  const double alpha = widen(FT_ALP(sb, k));
  const double grain_mm = widen(FT_DC(sb, k));
  const double infil_area = sa * fsa;
  const double qevap_step = sa * widen(SUB_ETDAY(sb)) / 1000.0 / 1440.0 *
                            static_cast<double>(TIME_STEP_MINUTES);

  FilterWater prev{widen(FT_QPND(sb, k)), widen(FT_QSW(sb, k)), widen(FT_QOUT(sb, k)),
                   static_cast<double>(FT_FC(sb, k))};
  double store = widen(FT_SEDPND(sb, k));  // solids held in the unit's water (t)
  double qtot = 0.0;
  double evaporated = 0.0, retained = 0.0;
  const double tiny = widen(0.001f);

  for (int i = 1; i <= steps; ++i) {
    FilterWater cur;
    double bypass = 0.0, evap = 0.0, through_out = 0.0, through_kept = 0.0;
    const double rain = widen(PRECIPDT(i + 1));
    const double qin = widen(flw[i][0] * 10.0f) * (area - sa / 10000.0) + rain * sa / 1000.0;
    const double pool = prev.pond + prev.media + qin;
    if (qin < tiny && prev.pond < tiny) {
      // Dry step: a wet media drains, at most the water it holds.
      if (prev.media >= tiny) {
        cur.out = ks * dt * prev.media / sw_max / 1000.0 * sa * fsa;
        if (pipe) {
          const double head = prev.media / infil_area / por * 1000.0;
          const double cap = PIPEFLOW(pd, head) * dt * 3600.0;
          if (cur.out > cap) cur.out = cap;
        }
        cur.out = std::min(cur.out, prev.media);
        cur.media = std::max(0.0, prev.media - cur.out);
        flw[i][1] = depth(cur.out);
      } else {
        flw[i][1] = 0.0f;
      }
      flw[i][2] = 0.0f;
    } else {
      // Wet step: fill, spill what stands above the largest depth.
      cur.pond = prev.pond + qin;
      double pond_depth = cur.pond / sa * 1000.0;
      if (pond_depth > fh) {
        bypass = std::max(0.0, cur.pond - pnd_max);
        pond_depth = fh;
        cur.pond = std::max(0.0, cur.pond - bypass);
      }
      qtot = cur.pond + prev.media;
      if (prev.media >= widen(0.99f) * sw_max) {
        // Saturated media: Darcy flow under the ponded head, the media kept
        // full from the pond; a flow larger than the pond takes the rest
        // from the media, never more than the two hold.
        const double darcy = ks * (dep + pond_depth) / dep * dt / 1000.0 * sa * fsa;
        const double fill = sw_max - prev.media;
        if (cur.pond - darcy - fill >= 0.0) {
          cur.out = darcy;
          cur.pond = cur.pond - darcy - fill;
          cur.media = sw_max;
        } else {
          cur.out = std::min(darcy, cur.pond + prev.media);
          cur.media = prev.media + cur.pond - cur.out;
          cur.pond = 0.0;
        }
      } else {
        if (cur.pond > 0.0) {
          // Green and Ampt infiltration into the unsaturated media.
          const double head = suction + pond_depth;
          double guess = ks;
          // The fixed point is reached in a few rounds; one that does not
          // settle within the bound never would.
          for (int round = 0;; ++round) {
            if (round == 10000)
              fatal_at_run_position("the infiltration of the sand filter of subbasin " +
                                    std::to_string(CMD_NUM1) + " does not settle");
            cur.fc = prev.fc + ks * dt + head * std::log((guess + head) / (prev.fc + head));
            if (!(std::fabs(cur.fc - guess) >= widen(0.001f))) break;
            guess = cur.fc;
          }
          const double rate = ks * (head / cur.fc + 1.0);
          double qinf = rate * dt / 1000.0 * sa * fsa;
          if (qinf > cur.pond) {
            qinf = cur.pond;
            cur.pond = 0.0;
          } else {
            cur.pond -= qinf;
          }
          cur.media = prev.media + qinf;
        } else {
          cur.media = prev.media;
        }
        // The underdrain.
        if (cur.media > sw_max) {
          // An overfilled media returns its excess to the pond less the
          // outflow; the outflow is at most the water the unit holds.
          cur.out = ks * dt / 1000.0 * sa * fsa;
          cur.media = sw_max;
          cur.pond = qtot - cur.media - cur.out;
          if (cur.pond < 0.0) {
            cur.out += cur.pond;
            cur.pond = 0.0;
          }
        } else if (cur.pond >= prev.pond && prev.out < tiny) {
          cur.out = 0.0;
        } else {
          cur.out = ks * cur.media / sw_max * dt / 1000.0 * sa * fsa;
          if (cur.out > prev.out) cur.out = prev.out;
          cur.out = std::min(cur.out, cur.media);
          cur.media -= cur.out;
        }
      }
      // Evaporation from the pond, at most the water ponded.
      evap = qevap_step < widen(1e-6f) ? 0.0 : qevap_step;
      evap = std::min(evap, cur.pond);
      cur.pond -= evap;
      // The drain pipe caps the outflow; the step is then balanced again
      // from the water it started with.
      if (pipe) {
        const double head = (cur.media / infil_area / por + cur.pond / sa) * 1000.0;
        const double cap = PIPEFLOW(pd, head) * dt * 3600.0;
        if (cur.out > cap) {
          cur.out = cap;
          evap = 0.0;
          const double above = qin + prev.pond;
          if (cur.out >= above + prev.media) {
            cur.out = above + prev.media;
            cur.media = 0.0;
            cur.pond = 0.0;
          } else {
            const double qinf = cur.out >= above ? above : cur.out;
            cur.media = prev.media + qinf - cur.out;
            cur.pond = above - qinf;
          }
          bypass = std::max(0.0, cur.pond - pnd_max);
          cur.pond = std::max(0.0, cur.pond - bypass);
        }
      }
      flw[i][0] = depth(qin);
      flw[i][1] = depth(cur.out);
      flw[i][2] = depth(bypass);
    }
    evaporated += evap;

    // Solids: the bypass leaves at the inflow's concentration (the pond's
    // without inflow), at most what is present; the rest joins the store,
    // and water through the media carries the store's concentration, of
    // which the bed retains its removal share.
    const double in = widen(sed[i][0]);
    const double solids_present = store + in;
    double gb = 0.0;
    if (bypass > 0.0) {
      double c_in = 0.0;
      if (qin > 0.0)
        c_in = in / qin;
      else if (cur.pond > 0.0)
        c_in = store / cur.pond;
      gb = std::min(c_in * bypass, store + in);
    }
    store = store + in - gb;
    const double c = qtot > tiny ? store / qtot : 0.0;
    sed[i][2] = static_cast<float>(gb);
    if (cur.out >= tiny) {
      const double temp = widen(SUB_HHWTMP(sb, std::min(i, SUB_HHWTMP.ubound(2))));
      const double u = cur.out / infil_area * 100.0 / dt / 3600.0;
      const double e = filter_removal(u, temp, dp, dc, rho_p, alpha, por, dep, grain_mm);
      const double through = std::min(c * cur.out, store);
      sed[i][1] = static_cast<float>(through * (1.0 - e));
      through_out = widen(sed[i][1]);
      through_kept = through * e;
      retained += through_kept;
      store = std::max(0.0, store - through);
    }
    if (loads)
      mix_unit_step(*loads, i,
                    {pool, cur.out, bypass, 0.0, solids_present, through_out, gb, through_kept, 0.0});
    prev = cur;
  }
  FT_QPND(sb, k) = static_cast<float>(prev.pond);
  FT_QSW(sb, k) = static_cast<float>(prev.media);
  FT_QOUT(sb, k) = static_cast<float>(prev.out);
  FT_SEDPND(sb, k) = static_cast<float>(store);
  FT_FC(sb, k) = static_cast<int>(prev.fc);
  FT_QEVAP_DAY(sb, k) = static_cast<float>(evaporated);
  FT_SED_CUMUL(sb, k) = static_cast<float>(widen(FT_SED_CUMUL(sb, k)) + retained);
}

}  // namespace okav
