// Hydrologic times at start-up: overland and channel flow times and the times
// of concentration of HRUs and subbasins, sediment delivery ratios, the
// release fractions of lagged surface runoff, lateral flow and tile flow, the
// bank storage of each main channel and its channel coefficients, and, with
// sub-daily rainfall, each subbasin's unit hydrograph.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/initial_state.hpp"
#include "input/ttcoef.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

[[noreturn]] void no_time(const std::string& object, const std::string& what) {
  fatal(object + ": " + what);
}
std::string subbasin_name(int s) { return "subbasin " + std::to_string(s); }
std::string hru_name(int j) {
  return "HRU " + std::to_string(j) + " (subbasin " + std::to_string(HRU_SUB(j)) + ")";
}

// Channel flow time (h) along a tributary of length len (km) draining an area
// of `area` km2 in subbasin s.
float channel_time(float len, float area, int s) {
  return 0.62f * len * std::pow(CH_N(1, s), 0.75f) /
         (std::pow(area, 0.125f) * std::pow(CH_S(1, s), 0.375f));
}

// Daily release fraction of a store whose water takes `days` to arrive.
float release_fraction(float days) { return 1.0f - std::exp(-1.0f / days); }

void hru_times(int j) {
  const int s = HRU_SUB(j);
  if (!(SUB_FR(s) > 0.0f)) no_time(subbasin_name(s), "the subbasin has no area");
  if (!(CH_S(1, s) > 0.0f)) no_time(subbasin_name(s), "the tributary channel has no slope");

  T_OV(j) = 0.0556f * std::pow(SLSUBBSN(j) * OV_N(j), 0.6f) / std::pow(HRU_SLP(j), 0.3f);

  // The subbasin's time of concentration, along its whole tributary (each
  // HRU of the subbasin sets it; the last one's stays).
  SUB_TC(s) = T_OV(j) + channel_time(CH_L1(j), WATERSHED_KM2 * SUB_FR(s), s);
  if (!(SUB_TC(s) > 0.0f))
    no_time(subbasin_name(s), "the time of concentration is 0 (no overland roughness and no "
                              "tributary length)");

  // The HRU's share of the tributary and its own time of concentration.
  CH_L1(j) = CH_L1(j) * HRU_DAFR(j) / SUB_FR(s);
  TCONC(j) = T_OV(j) + channel_time(CH_L1(j), WATERSHED_KM2 * HRU_DAFR(j), s);
  if (!(TCONC(j) > 0.0f))
    no_time(hru_name(j), "the time of concentration is 0 (no overland roughness and no "
                         "tributary length)");

  DR_SUB(j) = std::min(0.95f, std::sqrt(TCONC(j) / SUB_TC(s)));

  if (TIME_STEP_OPTION <= 1) {
    BRT(j) = 1.0f - std::exp(-SURQ_LAG_COEF / TCONC(j));
  } else {
    // The time of concentration counted in sub-daily steps.
    const float step_h = static_cast<float>(TIME_STEP_MINUTES) / 60.0f;
    BRT(j) = 1.0f - std::exp(-SURQ_LAG_COEF / (TCONC(j) / step_h));
  }
  if (RUN_VARIANT_OPTION == 2) BRT(j) = 1.0f;

  if (LAT_TTIME(j) > 0.0f) {
    LAT_TTIME(j) = release_fraction(LAT_TTIME(j));
  } else {
    // Travel time of lateral flow through the most conductive layer.
    float kmax = 0.0f;
    for (int l = 1; l <= SOL_NLY(j); ++l)
      if (SOL_K(l, j) > kmax) kmax = SOL_K(l, j);
    if (!(kmax > 0.0f))
      no_time(hru_name(j), "no soil layer conducts water and the HRU file gives no lateral "
                           "flow travel time");
    const float days = 10.4f * SLSOIL(j) / kmax;
    LAT_TTIME(j) = days > 0.0f ? release_fraction(days) : 1.0f;
  }

  if (LDRAIN(j) > 0 && GDRAIN(j) > 0.01f)
    TILE_TTIME(j) = 1.0f - std::exp(-24.0f / GDRAIN(j));
  else
    TILE_TTIME(j) = 0.0f;

  if (CH_L2(s) > 0.0f) TTCOEF(s);

  // A main channel without its own bank-storage constant takes the baseflow
  // constant of its subbasin's first HRU.
  if (j == HRU1(s)) {
    if (ALPHA_BNK(s) <= 0.0f) ALPHA_BNK(s) = ALPHA_BF(j);
    ALPHA_BNKE(s) = std::exp(-ALPHA_BNK(s));
  }
}

// Shape value of the gamma unit hydrograph at x = step / time to peak:
// x^a exp((1 - x) a), which never exceeds 1; formed from logarithms where
// the two factors alone would overflow.
float gamma_shape(float x, float a) {
  const float e1 = a * std::log(x);
  const float e2 = (1.0f - x) * a;
  if (e1 < 80.0f && e2 < 80.0f) return std::pow(x, a) * std::exp(e2);
  return std::exp(std::min(e1 + e2, 80.0f));
}

// Unit hydrograph of subbasin s: ordinates of a triangular or gamma-shaped
// hydrograph by the trapezoidal rule, normalised to sum to 1.
void unit_hydrograph(int s) {
  const float step_min = static_cast<float>(TIME_STEP_MINUTES);
  float tb_h = 0.6f * SUB_TC(s) + 0.5f + UH_TIMEBASE_ADJ;
  if (tb_h > 48.0f) tb_h = 48.0f;
  // A time base cut to nothing by the basin file's adjustment gives the
  // shortest hydrograph (two steps), as a time of concentration of 0 does.
  if (!(tb_h > 0.0f)) tb_h = 0.0f;
  const float tp_h = 0.375f * tb_h;
  int tb = std::max(1, static_cast<int>(std::ceil(tb_h * 60.0f / step_min)));
  int tp = std::max(1, static_cast<int>(tp_h * 60.0f / step_min));
  if (tb == tp) tb = tb + 1;
  ITB(s) = tb;

  float q_prev = 0.0f, sum = 0.0f;
  if (UH_METHOD_OPTION == 2) {
    const int cap = std::min(2 * STEPS_PER_DAY, UH.extent(2));
    const float a = UH_GAMMA_SHAPE;
    int k = 0;
    for (;;) {
      ++k;
      const float x = static_cast<float>(k) / static_cast<float>(tp);
      const float q = std::max(0.0f, gamma_shape(x, a));
      UH(s, k) = (q + q_prev) / 2.0f;
      sum = sum + UH(s, k);
      q_prev = q;
      if (k >= cap) {
        std::fputs(" Unit Hydrograph duration is too long\n", stdout);
        break;
      }
      if (q <= 1.0e-4f) break;
    }
    ITB(s) = k;
  } else {
    for (int k = 1; k <= ITB(s); ++k) {
      float q = k < tp ? static_cast<float>(k) / static_cast<float>(tp)
                       : static_cast<float>(tb - k) / static_cast<float>(tb - tp);
      q = std::max(q, 0.0f);
      UH(s, k) = (q + q_prev) / 2.0f;
      sum = sum + UH(s, k);
      q_prev = q;
    }
  }
  if (sum > 0.0f)
    for (int k = 1; k <= ITB(s); ++k) UH(s, k) = UH(s, k) / sum;
}

}  // namespace

void HYDROINIT() {
  const bool subdaily = TIME_STEP_OPTION > 1;
  if (subdaily && (TIME_STEP_MINUTES < 1 || STEPS_PER_DAY < 1))
    fatal("sub-daily rainfall (runoff option " + std::to_string(TIME_STEP_OPTION) +
          " of the basin file) needs the sub-daily time step of file.cio, which gives " +
          std::to_string(TIME_STEP_MINUTES) + " minutes");
  // The steps must fill the day exactly: the unit hydrograph's spreading and
  // the step records hold whole days of steps.
  if (subdaily && 1440 % TIME_STEP_MINUTES != 0)
    fatal("the sub-daily time step of file.cio, " + std::to_string(TIME_STEP_MINUTES) +
          " minutes, does not divide the day of 1440 minutes into whole steps");

  for (int j = 1; j <= HRU_COUNT; ++j) {
    note_derivation(DerivationStage::HydrologicTimes, j);
    hru_times(j);
  }
  derivation_done();

  if (subdaily)
    for (int s = 1; s <= SUB_TC.extent(1); ++s) unit_hydrograph(s);
}

}  // namespace okav
