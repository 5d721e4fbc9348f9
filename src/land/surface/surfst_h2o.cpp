#include <algorithm>

#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Lag of surface runoff: today's runoff joins the store held back from
// earlier days (or steps) and the fraction BRT of the store reaches the
// channel. In the sub-daily modes the impervious urban runoff of the steps
// bypasses the lag.
void SURFST_H2O() {
  const int j = CUR_HRU;
  if (TIME_STEP_OPTION < 2) {
    SURF_BS(1, j) = std::max(0.000001f, SURF_BS(1, j) + SURFQ(j));
    SURQ_DAY = SURF_BS(1, j) * BRT(j);
    SURF_BS(1, j) = SURF_BS(1, j) - SURQ_DAY;
    return;
  }

  const int steps = std::min(STEPS_PER_DAY, HHSURF_BS.ubound(3));
  if (steps < 1) {
    SURQ_DAY = 0.0f;
    return;
  }
  float carried = HHSURF_BS(1, j, steps);
  const float brt = BRT(j);
  // The released step runoff is summed, step by step, as it is released;
  // steps of HHQDAY beyond the lagged ones (none in a run's usual sizes)
  // join the sum after them.
  float released = 0.0f;
  for (int s = 1; s <= steps; ++s) {
    const float lagged = std::max(0.0f, carried + HHQDAY(s));
    const float released_step = lagged * brt;
    HHQDAY(s) = released_step;
    released += released_step;
    carried = lagged - released_step;
    HHSURF_BS(1, j, s) = carried;
  }
  for (int s = steps + 1; s <= HHQDAY.ubound(1); ++s) released += HHQDAY(s);
  // Runoff of the connected impervious area is not lagged: it reaches the
  // channel in its own step, and with the lagged runoff it is the day's
  // surface runoff.
  for (int s = 1; s <= UBNRUNOFF.ubound(1); ++s) released += UBNRUNOFF(s);
  SURQ_DAY = released;
}

}  // namespace okav
