// A store's day record spread over its sub-daily steps in the shape of the
// steps its water came from (see hydrograph_steps.hpp).
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "routing/hydrograph_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Whether element e of a record is a concentration or a temperature rather
// than an amount the steps add up.
constexpr bool intensive(int e) { return e == HYD_TEMP || e == HYD_BACTP || e == HYD_BACTLP; }

// Steps of no amount: a run already +0 is left unwritten, so the tables of
// what the watershed never carries stay on untouched pages.
void clear_run(float* to, int n) {
  if (four::any_bits_in(to, n)) std::fill_n(to, n, 0.0f);
}

// The rounding of the shares settled on the largest step, so that the
// steps added in step order give the day.
void settle_rounding(float* to, int n, float day) {
  float sum = 0.0f;
  int largest = 0;
  for (int k = 0; k < n; ++k) {
    sum += to[k];
    if (std::fabs(to[k]) > std::fabs(to[largest])) largest = k;
  }
  to[largest] += day - sum;
}

// to[0..n) = `day` in the shape of from[0..n), which may be `to` itself.
// A shape is steps of no negative and no unbounded amount that hold more
// than the least normal float in all; without one nothing is written and
// false is returned. Each step's share of the shape is at most 1, so the
// day's amount is never multiplied beyond itself.
bool spread_in_shape(float* to, const float* from, int n, float day) {
  float sum = 0.0f;
  for (int k = 0; k < n; ++k) {
    if (!(from[k] >= 0.0f) || !std::isfinite(from[k])) return false;
    sum += from[k];
  }
  if (!(sum >= std::numeric_limits<float>::min()) || !std::isfinite(sum)) return false;
  for (int k = 0; k < n; ++k) to[k] = day * std::min(from[k] / sum, 1.0f);
  settle_rounding(to, n, day);
  return true;
}

void spread_evenly(float* to, int n, float day) {
  const float each = day / static_cast<float>(n);
  std::fill_n(to, n, each);
  settle_rounding(to, n, day);
}

}  // namespace

void spread_day_over_steps(int out, int shape) {
  const int n = hydrograph_step_count();
  if (n < 1 || out < 1 || out > HHVAROUTE.ubound(2)) return;
  const bool shaped = shape >= 1 && shape <= HHVAROUTE.ubound(2);
  const auto steps = [](int e, int s) { return &HHVAROUTE(e, s, 1); };
  float* const water = steps(HYD_FLOW, out);

  // The temperature of the water each step came from, read before the
  // shape's water (which may be the store's own) is rewritten.
  float* const temp = steps(HYD_TEMP, out);
  const float day_temp = floored_water_temperature(VAROUTE(HYD_TEMP, out));
  if (shaped) {
    const float* const from_water = steps(HYD_FLOW, shape);
    const float* const from_temp = steps(HYD_TEMP, shape);
    for (int k = 0; k < n; ++k)
      temp[k] = from_water[k] > 0.0f ? floored_water_temperature(from_temp[k]) : day_temp;
  } else {
    std::fill_n(temp, n, day_temp);
  }

  // The water, then every load: in its own shape, else in the water's.
  const float day_water = VAROUTE(HYD_FLOW, out);
  if (day_water == 0.0f) {
    clear_run(water, n);
  } else if (!(shaped && spread_in_shape(water, steps(HYD_FLOW, shape), n, day_water))) {
    spread_evenly(water, n, day_water);
  }
  for (int e = HYD_SED; e <= HYD_SPARE33; ++e) {
    if (intensive(e)) continue;
    float* const to = steps(e, out);
    const float day = VAROUTE(e, out);
    if (day == 0.0f) {
      clear_run(to, n);
    } else if (!(shaped && spread_in_shape(to, steps(e, shape), n, day)) &&
               !spread_in_shape(to, water, n, day)) {
      spread_evenly(to, n, day);
    }
  }

  // Oxygen above saturation at a step's temperature escapes to the air, as
  // from a subbasin's steps warmer than their day: the day then holds what
  // its steps carry.
  float* const dox = steps(HYD_DOX, out);
  bool degassed = false;
  for (int k = 0; k < n; ++k) {
    if (!(dox[k] > 0.0f) || !(water[k] > 0.0f)) continue;
    const float held = yield_oxygen_saturation(temp[k]) * water[k] / 1000.0f;  // mg/L x m3 -> kg
    if (dox[k] > held) {
      dox[k] = held;
      degassed = true;
    }
  }
  if (degassed) {
    float carried = 0.0f;
    for (int k = 0; k < n; ++k) carried += dox[k];
    VAROUTE(HYD_DOX, out) = carried;
  }

  // The bacteria, counts per m3: the day's in every step with water, so the
  // steps' counts add up to the day's.
  for (const int e : {HYD_BACTP, HYD_BACTLP}) {
    float* const to = steps(e, out);
    const float conc = day_water > 0.0f ? VAROUTE(e, out) : 0.0f;
    for (int k = 0; k < n; ++k) to[k] = water[k] > 0.0f ? conc : 0.0f;
  }
}

void spread_classes_over_steps(int s) {
  const int n = hydrograph_step_count();
  if (n < 1 || s < 1 || s > HHVAROUTE.ubound(2)) return;
  const float* const sediment = &HHVAROUTE(HYD_SED, s, 1);
  for (const int e : {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA}) {
    float* const to = &HHVAROUTE(e, s, 1);
    const float day = VAROUTE(e, s);
    if (day == 0.0f) {
      clear_run(to, n);
    } else if (!spread_in_shape(to, sediment, n, day)) {
      spread_evenly(to, n, day);
    }
  }
}

void clear_step_parts(int s) {
  const int n = hydrograph_step_count();
  if (n < 1 || s < 1 || s > HHVAROUTE.ubound(2)) return;
  for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) clear_run(&HHVAROUTE(e, s, 1), n);
}

}  // namespace okav
