// A bound below the oxygen saturation of the water yield, by eighths of a
// degree: a step whose oxygen lies at or below it keeps its oxygen without
// the saturation being worked out (the step records of the subbasin's
// outflow hold the oxygen at most at saturation).
#pragma once

namespace okav {

// Values never above the oxygen saturation of the water yield
// (yield_oxygen_saturation): element i lies below the saturation at every
// temperature in [i / 8, (i + 1) / 8) deg C, below 60 deg C. The saturation
// falls as the water warms, and 0.998 of its value at (i + 1) / 8 leaves
// room for the rounding of its terms. A test holds the bound for every float
// temperature from 0 to 60 deg C.
inline constexpr int SATURATION_BOUNDED_DEGREES = 60;
inline constexpr int SATURATION_BOUNDS_PER_DEGREE = 8;
const float* saturation_floors();

// The bound at temperature t (deg C); 0, which bounds nothing, outside
// [0, 60) and for a temperature that is not a number. t times 8 is exact, so
// the eighth taken is the one that holds t.
inline float saturation_below(const float* below, float t) {
  if (!(t >= 0.0f && t < static_cast<float>(SATURATION_BOUNDED_DEGREES))) return 0.0f;
  return below[static_cast<int>(t * static_cast<float>(SATURATION_BOUNDS_PER_DEGREE))];
}

}  // namespace okav
