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

// Rewrites the steps of store `out` so that they carry its day record:
// every load (water, sediment and each particle class, every nutrient,
// pesticide, oxygen, chlorophyll a, metal and water part) is the day's
// amount spread over the steps in the shape that load has in the steps of
// store `shape` (which may be `out` itself: its own steps rescaled to its
// day), in the shape of the store's new water where those steps hold none
// of it, evenly where neither holds any; the steps' loads sum to the day's.
// Each step's water keeps the temperature of the water it came from (the
// shape's step, or the day's where that step is dry) and carries the day's
// bacteria per m3, so its counts sum to the day's too. A step's oxygen above
// saturation at its temperature escapes to the air, and the day's oxygen is
// then the sum of its steps'. A `shape` outside the stores spreads every
// load as if its steps held none.
void spread_day_over_steps(int out, int shape);

// Rewrites the sediment particle classes (sand .. gravel) of store s's
// steps so that each sums to its day: the day's amount of each class in the
// shape of the steps' sediment, evenly where the steps carry none. A reach
// routed in steps moves its sediment as one quantity step by step; its
// classes leave in the steps that sediment leaves in.
void spread_classes_over_steps(int s);

// Sets the water parts (HYD_SURQ .. HYD_SPARE33) of store s's steps to 0, as
// a command that consumes the parts of the store's day sets them there.
void clear_step_parts(int s);

}  // namespace okav
