// Mineral phosphorus of HRU CUR_HRU with dynamic sorption: each layer derives
// its own availability index from clay, organic carbon and the labile
// concentration (kept as a 30-day running mean, PSP_STORE), moves labile
// phosphorus to the active pool at a sorption rate that falls the longer
// sorption lasts (A_DAYS) or back at a desorption rate, and exchanges active
// and stable phosphorus towards a stable-to-active ratio (a 100-day running
// mean, SSP_STORE) at a rate that grows with calcium carbonate.  A dry layer
// moves less.
//
// The flows only move phosphorus between the three pools.  Phosphorus is
// created by the floors alone: each pool is raised to 1e-6 before the day's
// step, and a pool that a flow would make negative is set to 0 while the
// other pool keeps the whole flow.
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Concentration (mg/kg) of a pool (kg/ha) of a layer of soil mass conv_wt.
double concentration(float pool, float conv_wt) {
  return static_cast<double>(pool / conv_wt * 1000000.0f);
}

}  // namespace

void PMINRL2() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;

  for (int l = 1; l <= nly; ++l) {
    if (SOL_SOLP(l, j) <= 1e-6f) SOL_SOLP(l, j) = 1e-6f;
    if (SOL_ACTP(l, j) <= 1e-6f) SOL_ACTP(l, j) = 1e-6f;
    if (SOL_STAP(l, j) <= 1e-6f) SOL_STAP(l, j) = 1e-6f;

    const float conv = CONV_WT(l, j);
    const double c_sol = concentration(SOL_SOLP(l, j), conv);
    const double c_act = concentration(SOL_ACTP(l, j), conv);
    const double c_sta = concentration(SOL_STAP(l, j), conv);

    // Availability index of the day, then its running mean.
    float index = 0.4f;
    if (SOL_CLAY(l, j) > 0.0f) {
      const float clay_term = -0.045f * std::log(SOL_CLAY(l, j));
      index = static_cast<float>(static_cast<double>(clay_term) +
                                 static_cast<double>(0.001f) * c_sol);
      index = index - 0.035f * SOL_CBN(l, j) + 0.43f;
    }
    if (index < 0.1f) index = 0.1f;
    if (index > 0.7f) index = 0.7f;
    if (PSP_STORE(l, j) > 0.0f) index = (29.0f * PSP_STORE(l, j) + index) / 30.0f;
    PSP_STORE(l, j) = index;

    if (CALENDAR_DAY == 1 && YEAR_INDEX == 1) A_DAYS(l, j) = 0;

    // Labile to active (negative: active to labile).
    const float ratio = index / (1.0f - index);
    float flow_la = SOL_SOLP(l, j) - SOL_ACTP(l, j) * ratio;
    if (flow_la >= 0.0f) {
      const float a = 0.918f * std::exp(-4.603f * index);
      const float b = -0.238f * std::log(a) - 1.126f;
      float rate = a;
      if (A_DAYS(l, j) > 0) rate = a * std::pow(static_cast<float>(A_DAYS(l, j)), b);
      if (rate > 0.5f) rate = 0.5f;
      if (rate < 0.1f) rate = 0.1f;
      flow_la = rate * flow_la;
      A_DAYS(l, j) += 1;
    } else {
      float rate = (0.79f - 1.08f * index) * 0.7482636f;
      if (rate > 1.0f) rate = 1.0f;
      if (rate < 0.1f) rate = 0.1f;
      flow_la = flow_la * rate;
      A_DAYS(l, j) = 0;
    }

    // Active to stable (negative: stable to active).
    float rate_as = 0.0023f * SOL_CAL(l, j) + 0.005f;
    if (rate_as > 0.05f) rate_as = 0.05f;
    if (rate_as < 0.002f) rate_as = 0.002f;
    float ssp = static_cast<float>(static_cast<double>(25.044f) *
                                   std::pow(c_act + c_act * static_cast<double>(ratio),
                                            static_cast<double>(-0.3833f)));
    if (ssp > 10.0f) ssp = 10.0f;
    if (ssp < 0.7f) ssp = 0.7f;
    if (SSP_STORE(l, j) > 0.0f) ssp = (ssp + 99.0f * SSP_STORE(l, j)) / 100.0f;
    float flow_as =
        rate_as * (ssp * (SOL_ACTP(l, j) + SOL_ACTP(l, j) * ratio) - SOL_STAP(l, j));
    SSP_STORE(l, j) = ssp;

    // A dry layer moves less, down to a quarter.
    float water = SOL_ST(l, j) / SOL_FC(l, j);
    if (water > 1.0f) water = 1.0f;
    if (water < 0.25f) water = 0.25f;
    flow_la = flow_la * water;
    flow_as = flow_as * water;

    // Soils beyond 10,000 mg/kg of mineral phosphorus keep their pools, and
    // the flows they do not make are not booked: the records show only the
    // phosphorus that moved.
    if (!((c_sol + c_act) + c_sta < 10000.0)) continue;
    SOL_STAP(l, j) = SOL_STAP(l, j) + flow_as;
    if (SOL_STAP(l, j) < 0.0f) SOL_STAP(l, j) = 0.0f;
    SOL_ACTP(l, j) = (SOL_ACTP(l, j) - flow_as) + flow_la;
    if (SOL_ACTP(l, j) < 0.0f) SOL_ACTP(l, j) = 0.0f;
    SOL_SOLP(l, j) = SOL_SOLP(l, j) - flow_la;
    if (SOL_SOLP(l, j) < 0.0f) SOL_SOLP(l, j) = 0.0f;

    if (printed) {
      WSHD_ACT_STA_P_FLOW += flow_as * HRU_DAFR(j);
      WSHD_ACT_SOL_P_FLOW += flow_la * HRU_DAFR(j);
      ACT_TO_STA_P_DAY += flow_as;
      LAB_TO_ACT_P_DAY += flow_la;
    }
  }
}

}  // namespace okav
