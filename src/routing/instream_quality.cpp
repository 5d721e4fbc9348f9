/*
 * Holds the concentrations that the in-stream quality routines work on and moves them between
 * three stores: the reach's state, the step arrays and the routing loads. A step loop takes the
 * reach's state as its first previous water, turns inflow loads into concentrations, mixes, writes
 * the step and reads it back for the next one. The last step is then handed to the reach.
 * Temperature factors and saturation values are remembered between calls, since their powers would
 * otherwise be recomputed for every reach and step.
 */
#include "routing/instream_quality.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/water_temperature.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The three tables below share one order, that of the Q_ indices; a change to one must be made in
// all. The algae entry here names a chlorophyll a load, so inflow readers convert it after their
// loop.
constexpr int kElement[QUALITY_COUNT] = {HYD_CHLA, HYD_ORGN, HYD_NH3,  HYD_NO2, HYD_NO3,
                                         HYD_ORGP, HYD_MINP, HYD_CBOD, HYD_DOX};

Array1<float>* const kState[QUALITY_COUNT] = {&ALGAE,    &ORGANICN, &AMMONIAN, &NITRITEN, &NITRATEN,
                                              &ORGANICP, &DISOLVP,  &RCH_CBOD, &RCH_DOX};

// The loops over the nine constituents below and in the quality routines are
// unrolled: each constituent's array, record element and bank water are then
// known where it is mixed, a reach-day's most frequent work.
Array1<float>* const kStep[QUALITY_COUNT] = {&HALGAE, &HORGN, &HNH4, &HNO2,  &HNO3,
                                             &HORGP,  &HSOLP, &HBOD, &HDISOX};

// Negative values also become 0; a NaN passes through, as its comparison is false.
float floor_small(float v) { return v < 1.0e-6f ? 0.0f : v; }

// The temperature factors kept, one per slot of a small table chosen by the
// bits of the base and the temperature.
struct FactorMemo {
  std::uint32_t base = 0, t = 0;
  float factor = 0.0f;
  // Without this flag a fresh slot would match a temperature of 0, whose bits are all zero, and
  // return its unset value.
  bool known = false;
};
std::array<FactorMemo, 256> factor_memo;
struct KineticMemo {
  std::uint32_t t = 0;
  KineticFactors f{};
  bool known = false;
};
std::array<KineticMemo, 64> kinetic_memo;
struct SaturationMemo {
  std::uint32_t t = 0;
  float saturation = 0.0f;
  bool known = false;
};
std::array<SaturationMemo, 64> saturation_memo;

}  // namespace

// The factor is base^(t - 20): 1 at 20 degrees, about 1.58 for base 1.047 at 30.
float temperature_factor(float base, float t) {
  const auto b = std::bit_cast<std::uint32_t>(base), tb = std::bit_cast<std::uint32_t>(t);
  // The top 8 bits of the hash give a slot from 0 to 255, matching the table's size. Pairs that
  // share a slot overwrite each other, which costs a recomputation but never gives a wrong factor,
  // since both keys are compared in full.
  FactorMemo& m = factor_memo[(b * 0x9e3779b1u ^ tb * 0x85ebca77u) >> 24];
  if (!m.known || m.base != b || m.t != tb) m = {b, tb, std::pow(base, t - 20.0f), true};
  return m.factor;
}

KineticFactors kinetic_factors(float t) {
  const auto tb = std::bit_cast<std::uint32_t>(t);
  KineticMemo& m = kinetic_memo[(tb * 0x9e3779b1u) >> 26];
  if (!m.known || m.t != tb) {
    const float x = t - 20.0f;
    // The values fill KineticFactors by position, so their order must follow its members.
    m.f = {std::pow(1.047f, x), std::pow(1.024f, x), std::pow(1.083f, x), std::pow(1.074f, x),
           std::pow(1.060f, x),  oxygen_saturation_stream(t)};
    m.t = tb;
    m.known = true;
  }
  return m.f;
}

QualityState step_quality(int i) {
  QualityState q{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k) q.c[k] = (*kStep[k])(i);
  return q;
}

void set_step_quality(int i, const QualityState& q) {
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k) (*kStep[k])(i) = floor_small(q.c[k]);
  // Chlorophyll a follows from algae: with a ratio of 50, algae of 2 give 0.1. The inflow readers
  // apply the inverse.
  HCHLA(i) = floor_small(q.c[Q_ALGAE] * CHLA_ALGAE_RATIO / 1000.0f);
}

void clear_step_quality(int i) {
  for (int k = 0; k < QUALITY_COUNT; ++k) (*kStep[k])(i) = 0.0f;
  HCHLA(i) = 0.0f;
}

int quality_step_count() {
  // The smallest of the three extents keeps a step index inside every array; callers return early
  // when it is below 1.
  return std::min({reach_step_count(), HALGAE.extent(1), HHVAROUTE.extent(3)});
}

float step_hours() { return static_cast<float>(TIME_STEP_MINUTES) / 60.0f; }
float step_seconds() { return static_cast<float>(TIME_STEP_MINUTES) * 60.0f; }

// Needs n of at least 1 and step n already written.
void hand_last_step_to_reach(int r, int n) {
  for (int k = 0; k < QUALITY_COUNT; ++k) (*kState[k])(r) = floor_small((*kStep[k])(n));
  CHLORA(r) = floor_small(HCHLA(n));
}

int quality_element(int k) { return kElement[k]; }

QualityState reach_quality(int r) {
  QualityState q{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k) q.c[k] = (*kState[k])(r);
  return q;
}

void set_reach_quality(int r, const QualityState& q) {
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k) (*kState[k])(r) = q.c[k];
  CHLORA(r) = ALGAE(r) * CHLA_ALGAE_RATIO / 1000.0f;
}

void clear_reach_quality(int r) {
  for (int k = 0; k < QUALITY_COUNT; ++k) (*kState[k])(r) = 0.0f;
  CHLORA(r) = 0.0f;
}

QualityState inflow_concentrations(int s, float kept, float water) {
  QualityState q{};
#pragma GCC unroll 9
  // The caller passes water above 0. If it is already reduced by kept, as in the step routines,
  // kept cancels out: load 0.5, kept 0.8 and water 200 (of 250) give 2, the same as 1000 * 0.5 /
  // 250.
  for (int k = 0; k < QUALITY_COUNT; ++k) q.c[k] = 1000.0f * VAROUTE(kElement[k], s) * kept / water;
  q.c[Q_ALGAE] = 1000.0f * q.c[Q_ALGAE] / CHLA_ALGAE_RATIO;
  return q;
}

QualityState step_inflow_concentrations(int s, int i, float kept, float water) {
  QualityState q{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k)
    q.c[k] = 1000.0f * HHVAROUTE(kElement[k], s, i) * kept / water;
  q.c[Q_ALGAE] = 1000.0f * q.c[Q_ALGAE] / CHLA_ALGAE_RATIO;
  return q;
}

float reach_water_temperature(int r) { return subbasin_stream_temperature(r); }

float carried_water_temperature(int r) { return floored_water_temperature(WATTEMP(r)); }

float reach_outflow_temperature(int r) {
  // Only daily routing with quality option 2 uses the temperature carried in WATTEMP; other runs
  // use the subbasin's stream temperature.
  if (TIME_STEP_OPTION <= 2 && INSTREAM_QUALITY_OPTION == 2) return carried_water_temperature(r);
  return reach_water_temperature(r);
}

float stream_oxygen_saturation(float t) {
  const auto tb = std::bit_cast<std::uint32_t>(t);
  SaturationMemo& m = saturation_memo[(tb * 0x9e3779b1u) >> 26];
  if (!m.known || m.t != tb) m = {tb, oxygen_saturation_stream(t), true};
  return m.saturation;
}

float reach_oxygen_saturation(int r) { return stream_oxygen_saturation(reach_water_temperature(r)); }

void hold_oxygen_at_saturation(QualityState& q, float saturation) {
  if (q.c[Q_DOX] > saturation) q.c[Q_DOX] = saturation;
}

// Volume-weighted mean of inflow, stored and bank water: 100 m3 at 4 and 300 m3 at 2, without bank
// water, give 2.5. RCH_STOR_START and RCH_BANK_RETURN must be set beforehand, and vmix must be
// above 0 and include both. Bank water enters at saturation, while held caps the mixture, so the
// two may differ.
QualityState mix_without_reactions(const QualityState& in, float v, const QualityState& stored,
                                   float vmix, float saturation, float held) {
  QualityState q{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k)
    q.c[k] = floor_small((in.c[k] * v + stored.c[k] * RCH_STOR_START +
                          bank_return_load(k, saturation, RCH_BANK_RETURN)) /
                         vmix);
  hold_oxygen_at_saturation(q, held);
  return q;
}

QualityState mix_without_reactions(const QualityState& in, float v, const QualityState& stored,
                                   float vmix, float saturation) {
  return mix_without_reactions(in, v, stored, vmix, saturation, saturation);
}

}  // namespace okav
