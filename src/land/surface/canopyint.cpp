#include <algorithm>
#include <cmath>

#include "base/four.hpp"

#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The canopy holds back rain up to its capacity of the day, the HRU's
// maximum canopy storage scaled by today's leaf area against the plant's
// largest leaf area. A canopy that holds more than today's capacity (the leaf
// area has fallen) lets the excess drop to the ground.
namespace {
// Whether none of v[0..n) is below 0 or not a number (-0 is not below 0).
bool none_below_zero(const float* v, int n) {
  using namespace four;
  int k = 0;
  for (; k + 4 <= n; k += 4)
    if (!all_at_least_zero(load(v + k))) return false;
  for (; k < n; ++k)
    if (!(v[k] >= 0.0f)) return false;
  return true;
}

// Takes `caught` mm (the canopy's rise of the day) out of the step rain,
// earliest step first; steps that hold less give what they hold.
void take_catch_from_steps(float caught) {
  const int last = std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1));
  for (int k = 2; k <= last && caught > 0.0f; ++k) {
    const float taken = std::min(PRECIPDT(k), caught);
    if (!(taken > 0.0f)) continue;
    PRECIPDT(k) -= taken;
    caught -= taken;
  }
}
}  // namespace

void CANOPYINT() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  if (BLAI(p) < 0.001f) return;
  const float cap = CANMX(j) * LAIDAY(j) / BLAI(p);

  if (TIME_STEP_OPTION != 2 && TIME_STEP_OPTION != 3) {
    const float rain = PRECIP_DAY;
    const float held_before = CANSTOR(j);
    PRECIP_DAY = PRECIP_DAY - (cap - CANSTOR(j));
    if (PRECIP_DAY >= 0.0f) {
      CANSTOR(j) = cap;
    } else {
      CANSTOR(j) = CANSTOR(j) + rain;
      PRECIP_DAY = 0.0f;
    }
    // With hourly rain and a daily day (option 1) the runoff is worked from
    // the step rain: what the canopy caught today leaves the earliest steps
    // too, so that no water is both held on the canopy and run off.
    if (TIME_STEP_OPTION == 1) take_catch_from_steps(CANSTOR(j) - held_before);
    return;
  }

  // Sub-daily rain: the early steps fill the canopy (or take its release).
  // The day's water loses what the canopy gained, so that no water is both
  // held on the canopy and infiltrated.
  const float held_before = CANSTOR(j);
  const int last = std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1));
  float held = held_before;
  if (last >= 2) {
    float* const step_rain = &PRECIPDT(2);
    [[maybe_unused]] const float* const last_rain = &PRECIPDT(last);
    const int n = last - 1;
    // A day whose steps all hold +0 rain: the first step settles the canopy
    // (at its capacity, or below it taking nothing), and every later step
    // then finds the same canopy, adds nothing and passes nothing through.
    const bool dry = std::isfinite(cap) && std::isfinite(held) && !four::any_bits_in(step_rain, n);
    const int wet_steps = dry ? 1 : n;
    // Once the canopy is full, a later step's rain passes it unchanged
    // (rain - 0) while no step's rain is below 0 or not a number.
    bool full_checked = !std::isfinite(cap);
    for (int k = 0; k < wet_steps; ++k) {
      const float rain = step_rain[k];
      const float through = rain - (cap - held);
      if (through >= 0.0f) {
        step_rain[k] = through;
        held = cap;
        if (!full_checked) {
          full_checked = true;
          if (none_below_zero(step_rain + k + 1, n - k - 1)) break;
        }
      } else {
        held = held + rain;
        step_rain[k] = 0.0f;
      }
    }
  }
  CANSTOR(j) = held;
  PRECIP_DAY = std::max(0.0f, PRECIP_DAY - (CANSTOR(j) - held_before));
}

}  // namespace okav
