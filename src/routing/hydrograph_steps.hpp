// The sub-daily steps of the day that the hydrograph stores hold.
#pragma once

#include <algorithm>

#include "state/modparm.hpp"

namespace okav {

// Steps 1 .. n of a store's sub-daily record are the day's steps: the run's
// step count, never more than the steps the stores were sized for.
inline int hydrograph_step_count() {
  return std::clamp(STEPS_PER_DAY, 0, HHVAROUTE.extent(3));
}

}  // namespace okav
