// The lowest temperature a water record carries. Liquid water is never
// colder than its freezing point, and the kinetic routines already take
// 0.1 degrees C for anything colder, so every record carries at least that:
// records and kinetics then agree, and oxygen saturation is never taken at
// a temperature no flowing water has.
#pragma once

namespace okav {

constexpr float kWaterTemperatureFloorC = 0.1f;

// t, or the floor when t is below it (a value that is not a number stays).
inline float floored_water_temperature(float t) {
  return t < kWaterTemperatureFloorC ? kWaterTemperatureFloorC : t;
}

}  // namespace okav
