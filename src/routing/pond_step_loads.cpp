// The loads a pond at a reach outlet holds with its water: step by step the
// reach's loads join the pond's fully mixed pool and leave it with the water
// that leaves, so the pond releases them at its own concentration and keeps
// what its water keeps; then the store's daily record is the day of the
// pond's steps. The loads the sediment carries stay with it instead: held
// with the sediment the pond holds, released with the sediment it releases
// and settled with the sediment it traps. The step's water that a wet pond
// cannot hold passes over it with its own share of the step's sediment and
// loads.
#include <algorithm>
#include <array>

#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/ponds.hpp"
#include "state/modparm.hpp"

namespace okav {

void pond_step_loads(Array2<float>& held, int pond, int s, int t, const PondStepWater& w, PondDay& day) {
  // The step's water that rises above the pond's largest volume leaves with
  // its own sediment and so with its own share of the step's loads: carried
  // at the pool's mix instead, the pool's loads would ride out on the
  // storm's sediment.
  const float pass_share = w.inflow > 0.0f ? std::clamp(w.passed / w.inflow, 0.0f, 1.0f) : 0.0f;
  const float pool = std::max(w.pool - w.passed, 0.0f);
  const float release = std::max(w.release - w.passed, 0.0f);
  const float sed_pool = std::max(w.sed_pool - w.sed_passed, 0.0f);
  const float sed_release = std::max(w.sed_release - w.sed_passed, 0.0f);
  // Shares of the pool's water that the release and the seepage take; the
  // evaporated water takes none of the loads.
  const float out_share = pool > 0.0f ? std::min(release / pool, 1.0f) : 0.0f;
  const float seep_share = pool > 0.0f ? std::min(w.seepage / pool, 1.0f - out_share) : 0.0f;
  const bool dry = !(w.held > 0.0f);
  // Shares of the pool's sediment that the release takes and the pond keeps
  // in suspension or on its bed; the rest has settled for good. A pool
  // without sediment shares its sediment-borne loads as its water.
  const bool sediment = sed_pool > 0.0f;
  const float sed_out_share = sediment ? std::min(sed_release / sed_pool, 1.0f) : 0.0f;
  const float sed_held_share = sediment ? std::min(w.sed_held / sed_pool, 1.0f - sed_out_share) : 0.0f;
  const float saturation = oxygen_saturation_stream(HHVAROUTE(HYD_TEMP, s, t));  // mg/L
  for (const int k : kPondLoadElements) {
    const bool bacteria = is_bacteria_element(k);
    const float in = bacteria ? HHVAROUTE(k, s, t) * w.inflow : HHVAROUTE(k, s, t);
    const float passed = in * pass_share;
    const float all = held(k, pond) + (in - passed);
    if (sediment && is_sediment_borne_element(k)) {
      const float mixed_out = all * sed_out_share;
      const float out = mixed_out + passed;
      const float left = std::min(all * sed_held_share, std::max(all - mixed_out, 0.0f));
      held(k, pond) = left;
      HHVAROUTE(k, s, t) = out;
      day.load_in[static_cast<std::size_t>(k)] += static_cast<double>(in);
      day.load_out[static_cast<std::size_t>(k)] += static_cast<double>(out);
      day.load_settled[static_cast<std::size_t>(k)] += static_cast<double>(std::max(all - mixed_out - left, 0.0f));
      continue;
    }
    float lost = all * seep_share;
    float left = std::max(all - all * out_share - lost, 0.0f);
    float out = all * out_share + passed;
    if (k == HYD_DOX) {
      const float out_max = saturation * w.release / 1000.0f;
      const float left_max = saturation * w.held / 1000.0f;
      if (out > out_max) {
        lost += out - out_max;
        out = out_max;
      }
      if (left > left_max) {
        lost += left - left_max;
        left = left_max;
      }
    }
    if (dry) {
      lost += left;
      left = 0.0f;
    }
    held(k, pond) = left;
    HHVAROUTE(k, s, t) = bacteria ? (w.release > 0.0f ? out / w.release : 0.0f) : out;
    day.load_in[static_cast<std::size_t>(k)] += static_cast<double>(in);
    day.load_out[static_cast<std::size_t>(k)] += static_cast<double>(out);
    day.load_lost[static_cast<std::size_t>(k)] += static_cast<double>(lost);
  }
}

PondLoads pond_held_loads(const Array2<float>& held, int pond) {
  PondLoads loads{};
  for (const int k : kPondLoadElements) loads[static_cast<std::size_t>(k)] = static_cast<double>(held(k, pond));
  return loads;
}

void day_record_from_pond_steps(int s) {
  const int n = hydrograph_step_count();
  float water = 0.0f, sed = 0.0f;
  std::array<float, HYD_SPARE33 + 1> loads{};
  for (int t = 1; t <= n; ++t) {
    const float w = HHVAROUTE(HYD_FLOW, s, t);
    water += w;
    sed += HHVAROUTE(HYD_SED, s, t);
    for (const int k : kPondLoadElements) {
      const float v = HHVAROUTE(k, s, t);
      loads[static_cast<std::size_t>(k)] += is_bacteria_element(k) ? v * w : v;
    }
  }
  float classes = 0.0f;
  for (int k = HYD_SAN; k <= HYD_GRA; ++k) classes += std::max(VAROUTE(k, s), 0.0f);
  for (int k = HYD_SAN; k <= HYD_GRA; ++k) {
    // Shares of the classes at most 1 each, whatever their size.
    const float share = classes > 0.0f ? std::max(VAROUTE(k, s), 0.0f) / classes : 0.0f;
    VAROUTE(k, s) = sed * share;
  }
  if (!(classes > 0.0f)) {
    // Sediment the pool held from earlier days, whose classes it does not
    // keep: counted as silt, the bulk of what stays in suspension.
    VAROUTE(HYD_SIL, s) = sed;
  }
  VAROUTE(HYD_FLOW, s) = water;
  VAROUTE(HYD_SED, s) = sed;
  for (const int k : kPondLoadElements) {
    const float v = loads[static_cast<std::size_t>(k)];
    VAROUTE(k, s) = is_bacteria_element(k) ? (water > 0.0f ? v / water : 0.0f) : v;
  }
  // The steps' particle classes leave with the steps' released sediment, so
  // they sum to the day's as the sediment does.
  spread_classes_over_steps(s);
}

}  // namespace okav
