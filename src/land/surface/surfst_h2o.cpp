#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/four.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace {

// Whether the lag has nothing to do today: the store carried in is +0, every
// step's runoff q[0..n) is +0 bit for bit, and a release of +0 at the rate
// brt is +0 again (brt not below 0, nor -0, nor not a number).
bool nothing_to_lag(float carried, const float* q, int n, float brt) {
  if (std::bit_cast<std::uint32_t>(carried) != 0u) return false;
  if (std::bit_cast<std::uint32_t>(0.0f * brt) != 0u) return false;
  return !four::any_bits_in(q, n);
}

}  // namespace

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
    SURQ_LAG_DAY = 0.0f;
    return;
  }
  float carried = HHSURF_BS(1, j, steps);
  const float brt = BRT(j);
  // The HRU's step stores of runoff, one step apart in the array.
  float* const store = &HHSURF_BS(1, j, 1);
  const std::ptrdiff_t apart = steps >= 2 ? &HHSURF_BS(1, j, 2) - store : 0;
  float* const q = &HHQDAY(1);
  [[maybe_unused]] const float* const last_q = &HHQDAY(steps);
  // The released step runoff is summed, step by step, as it is released;
  // steps of HHQDAY beyond the lagged ones (none in a run's usual sizes)
  // join the sum after them.
  float released = 0.0f;
  if (nothing_to_lag(carried, q, steps, brt)) {
    // An empty store and steps without runoff: every step lags +0, releases
    // +0 and carries +0, so the step runoff keeps its +0 and the release sum
    // its +0; only the step stores take the +0 they would be given.
    int s = 0;
    for (; s + 4 <= steps; s += 4) {
      float* const to = store + s * apart;
      to[0] = 0.0f;
      to[apart] = 0.0f;
      to[2 * apart] = 0.0f;
      to[3 * apart] = 0.0f;
    }
    for (; s < steps; ++s) store[s * apart] = 0.0f;
  } else {
    for (int s = 0; s < steps; ++s) {
      const float lagged = std::max(0.0f, carried + q[s]);
      const float released_step = lagged * brt;
      q[s] = released_step;
      released += released_step;
      carried = lagged - released_step;
      store[s * apart] = carried;
    }
  }
  for (int s = steps + 1; s <= HHQDAY.ubound(1); ++s) released += HHQDAY(s);
  // Runoff of the connected impervious area is not lagged: it reaches the
  // channel in its own step, and with the lagged runoff it is the day's
  // surface runoff. The sum is never -0, so steps without such runoff leave
  // it as it is: only runs of four steps that hold some are added, and
  // nothing is added on a day whose steps all hold +0.
  const int urban_steps = UBNRUNOFF.ubound(1);
  if (urban_steps >= 1) {
    const float* const u = &UBNRUNOFF(1);
    [[maybe_unused]] const float* const last_u = &UBNRUNOFF(urban_steps);
    if (!four::any_bits_in(u, urban_steps)) {
      SURQ_DAY = released;
      SURQ_LAG_DAY = released;
      return;
    }
    int s = 0;
    for (; s + 4 <= urban_steps; s += 4)
      if (four::any_nonzero(four::load(u + s)))
        for (int i = s; i < s + 4; ++i) released += u[i];
    for (; s < urban_steps; ++s) released += u[s];
  }
  SURQ_DAY = released;
  // Kept apart from the day's surface runoff, which the transmission losses
  // change later in the day: the lag of what the runoff carries releases its
  // loads in the share of the water passing it that leaves, and water that
  // joins the runoff after the lag (a full profile's excess, surfacing
  // septic effluent) is added here as it is to the day's runoff.
  SURQ_LAG_DAY = released;
}

}  // namespace okav
