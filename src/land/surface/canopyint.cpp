#include <algorithm>

#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The canopy holds back rain up to its capacity of the day, the HRU's
// maximum canopy storage scaled by today's leaf area against the plant's
// largest leaf area. A canopy that holds more than today's capacity (the leaf
// area has fallen) lets the excess drop to the ground.
void CANOPYINT() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  if (BLAI(p) < 0.001f) return;
  const float cap = CANMX(j) * LAIDAY(j) / BLAI(p);

  if (TIME_STEP_OPTION != 2 && TIME_STEP_OPTION != 3) {
    const float rain = PRECIP_DAY;
    PRECIP_DAY = PRECIP_DAY - (cap - CANSTOR(j));
    if (PRECIP_DAY >= 0.0f) {
      CANSTOR(j) = cap;
    } else {
      CANSTOR(j) = CANSTOR(j) + rain;
      PRECIP_DAY = 0.0f;
    }
    return;
  }

  // Sub-daily rain: the early steps fill the canopy (or take its release).
  // The day's water loses what the canopy gained, so that no water is both
  // held on the canopy and infiltrated.
  const float held_before = CANSTOR(j);
  const int last = std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1));
  float held = held_before;
  for (int k = 2; k <= last; ++k) {
    const float rain = PRECIPDT(k);
    const float through = rain - (cap - held);
    if (through >= 0.0f) {
      PRECIPDT(k) = through;
      held = cap;
    } else {
      held = held + rain;
      PRECIPDT(k) = 0.0f;
    }
  }
  CANSTOR(j) = held;
  PRECIP_DAY = std::max(0.0f, PRECIP_DAY - (CANSTOR(j) - held_before));
}

}  // namespace okav
