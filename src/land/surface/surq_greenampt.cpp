#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/fatal.hpp"
#include "base/four.hpp"
#include "base/float_math.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace {

// Cumulative infiltration at the end of a step whose rain exceeds the
// infiltration rate: the root F of the Green and Ampt equation
//   F = F0 + Ke dt + psi ln((F + psi) / (F0 + psi))
// with F0 the infiltration at the start of the step. Solved for the step's
// infiltration d = F - F0, d = Ke dt + psi ln(1 + d / (F0 + psi)), by Newton
// steps kept inside a bracket of the root (halving the bracket where a step
// would leave it). A plain substitution closes in on the root only slowly
// when the conductivity term is small against the suction term (fine soils,
// short steps) and would stop far short of it.
float infiltration_at_step_end(float cum_before, float ke_step, float suction) {
  if (suction <= 0.0f) return cum_before + ke_step;  // no suction: conductivity alone
  const float a = cum_before + suction;
  // Below 0 left of the root, above 0 right of it; convex and rising for d > 0.
  auto misfit = [&](float d) { return d - ke_step - suction * log1p_f(d / a); };
  // The step takes at least the conductivity's share: misfit(ke_step) <= 0.
  float lo = ke_step;
  float hi = ke_step;
  for (int round = 0; round < 120 && misfit(hi) < 0.0f; ++round) {
    lo = hi;
    hi *= 2.0f;
  }
  float d = hi;
  // Newton converges in a few rounds and halving within the float's digits;
  // the bound is never reached.
  for (int round = 0; round < 1000; ++round) {
    const float m = misfit(d);
    if (m == 0.0f) break;
    if (m > 0.0f) hi = d; else lo = d;
    const float slope = (cum_before + d) / (a + d);  // d > 0: positive
    float next = d - m / slope;
    if (!(next > lo && next < hi)) next = lo + 0.5f * (hi - lo);
    if (!(next > lo && next < hi)) break;  // no float left between the bounds
    const bool settled = std::fabs(next - d) <= 1.0e-9f * next;
    d = next;
    if (settled) break;
  }
  return cum_before + d;
}

// std::pow(k, 0.286f) of the top layer's saturated conductivity, which stays
// the same day after day: a small direct-mapped table keeps each argument's
// bits with its value (every slot starts as the argument +0, whose power is
// +0), so a repeated conductivity costs a look-up and gives the same bits.
float conductivity_power(float k) {
  constexpr int slot_bits = 6;
  static std::uint32_t keys[1 << slot_bits] = {};
  static float values[1 << slot_bits] = {};
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(k);
  const std::uint32_t slot = (bits * 2654435761u) >> (32 - slot_bits);
  if (keys[slot] == bits) return values[slot];
  const float v = std::pow(k, 0.286f);
  keys[slot] = bits;
  values[slot] = v;
  return v;
}

// The equation divides by the step length and by the profile's water at
// field capacity: a run without either cannot go on.
void refuse_without_steps(int steps) {
  if (TIME_STEP_MINUTES <= 0 || steps < 1)
    fatal("Sub-daily runoff needs a sub-daily time step: the time step is " +
          std::to_string(TIME_STEP_MINUTES) + " minutes");
}
void refuse_without_field_capacity(int j) {
  if (SOL_SUMFC(j) <= 0.0f)
    fatal("Sub-daily runoff needs soil water at field capacity: the soil of HRU " +
          std::to_string(j) + " holds none");
}

}  // namespace

void check_green_ampt_setup() {
  if (TIME_STEP_OPTION == 0) return;
  refuse_without_steps(STEPS_PER_DAY);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const bool open_water = IDPLT(j) > 0 && CPNM(IDPLT(j)) == "WATR";  // no surface day
    if (!open_water) refuse_without_field_capacity(j);
  }
}

// Infiltration-excess runoff, step by step: rain that arrives faster than
// the soil surface takes it runs off. A day with more than 12 mm of rain
// leaves the soil surface nearly saturated for the next wet day, which
// starts from the rate reached late on that day.
void SURQ_GREENAMPT() {
  const int j = CUR_HRU;
  const int steps = std::min(STEPS_PER_DAY, HHQDAY.ubound(1));
  refuse_without_steps(steps);
  refuse_without_field_capacity(j);
  const float dt = static_cast<float>(TIME_STEP_MINUTES);

  float ke = 56.82f * conductivity_power(SOL_K(1, j)) / (1.0f + 0.051f * std::exp(0.062f * CNDAY(j))) - 2.0f;
  if (ke <= 0.0f) ke = 0.001f;
  const float ke_step = ke * dt / 60.0f;

  float deficit = 0.0f;
  float rate = 0.0f;  // infiltration rate at the start of the step (mm/h)
  if (SWTRG(j) == 1) {
    SWTRG(j) = 0;
    deficit = 0.001f * SOL_POR(1, j) * 0.95f;
    rate = NEWRTI(j);
    NEWRTI(j) = 0.0f;
  } else {
    const float w = SOL_SW(j) >= SOL_SUMFC(j) ? 0.999f * SOL_SUMFC(j) : SOL_SW(j);
    deficit = (1.0f - w / SOL_SUMFC(j)) * SOL_POR(1, j) * 0.95f;
    rate = 2000.0f;
  }
  const float suction = deficit * WFSH(j);

  const bool urban = IURBAN(j) > 0;
  const float fimp = urban ? FCIMP(URBLU(j)) : 0.0f;
  float cum_rain = 0.0f;
  float cum_inf = 0.0f;
  float cum_excess = 0.0f;
  float rate_last_step = rate;  // rate at the start of the day's last step
  float* const q = &HHQDAY(1);
  float* const urban_q = &UBNRUNOFF(1);
  const float* const rain = &PRECIPDT(2);
  [[maybe_unused]] const float* const last_q = &HHQDAY(steps);
  [[maybe_unused]] const float* const last_urban_q = &UBNRUNOFF(steps);
  [[maybe_unused]] const float* const last_rain = &PRECIPDT(steps + 1);
  float surfq = SURFQ(j);
  for (int s = 0; s < steps; ++s) {
    const float p = rain[s];
    if (p == 0.0f && !urban && s > 0 && rate >= 0.0f) {
      // A step without rain after the first (rural land): the rain and the
      // infiltration so far take +0 (neither is ever -0) and so stay as
      // they are, the step's runoff stays as it is, and the rate, worked
      // from the same infiltration as at the end of the step before, is
      // the same.
      rate_last_step = rate;
      if (cum_excess < 0.0f) cum_excess = 0.0f;
      surfq = surfq + q[s] + urban_q[s];
      continue;
    }
    cum_rain += p;
    const float intensity = 60.0f * p / dt;
    rate_last_step = rate;
    if (rate >= intensity) {
      cum_inf += intensity * dt / 60.0f;
      if (cum_excess < 0.0f) cum_excess = 0.0f;
    } else {
      cum_inf = infiltration_at_step_end(cum_inf, ke_step, suction);
      const float excess = cum_rain - cum_inf;
      const float step_excess = std::max(0.0f, excess - cum_excess);
      cum_excess = excess;
      q[s] = step_excess;
    }
    if (urban) {
      q[s] = q[s] * (1.0f - fimp);
      urban_q[s] = std::max(0.0f, (p - URBAN_ABSTR) * fimp);
    }
    surfq = surfq + q[s] + urban_q[s];
    rate = ke * (suction / (cum_inf + 0.000001f) + 1.0f);
  }
  SURFQ(j) = surfq;

  // The day's rain; the sum is never -0, so steps without rain leave it as
  // it is: only runs of four steps that hold some are added.
  float day_rain = 0.0f;
  const int rain_entries = PRECIPDT.extent(1);
  if (rain_entries >= 1) {
    const float* const all = &PRECIPDT(PRECIPDT.lbound(1));
    [[maybe_unused]] const float* const last_all = &PRECIPDT(PRECIPDT.ubound(1));
    int k = 0;
    for (; k + 4 <= rain_entries; k += 4)
      if (four::any_nonzero(four::load(all + k)))
        for (int i = k; i < k + 4; ++i) day_rain += all[i];
    for (; k < rain_entries; ++k) day_rain += all[k];
  }
  if (day_rain > 12.0f) {
    SWTRG(j) = 1;
    NEWRTI(j) = rate_last_step;
  }
}

}  // namespace okav
