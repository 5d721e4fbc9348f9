// Hours of the sub-daily steps, shared by the hourly air temperature and its
// callers so that both place a step's end at the same hour.
#pragma once

namespace okav {

// End of sub-daily step `step` (1-based) in hours since the start of the day,
// for steps of `step_minutes` minutes, in single precision.
inline float step_end_hour(int step, int step_minutes) {
  return static_cast<float>(step) * static_cast<float>(step_minutes) / 60.0f;
}

}  // namespace okav
