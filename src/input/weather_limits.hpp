// Bounds of measured weather and the refusal of a measured value beyond
// them, shared by the daily readers and the start-up check of the records.
#pragma once

#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/value_limits.hpp"

namespace okav {

// Bounds of the weather on the Earth: air temperatures (deg C), the day's
// radiation at the top of the atmosphere (MJ/m2), wind speeds (m/s) and a
// day's precipitation (mm) no station has measured nor could.
inline constexpr float kHottestAirC = 70.0f;
inline constexpr float kColdestAirC = -100.0f;
inline constexpr float kDayRadiationMJ = 120.0f;
inline constexpr float kStrongestWindMs = 200.0f;
inline constexpr float kWettestDayMm = 1.0e4f;

// A measured value of gage `gage` outside lo .. hi ends the run naming the
// file and line; a value below -97 marks a missing day and passes.
inline void require_measured_value(std::string_view file, int line, std::string_view what,
                                   long gage, float v, float lo, float hi) {
  if (v < -97.0f || (v >= lo && v <= hi)) return;
  fatal_input(file, line, std::string(what) + " of gage " + std::to_string(gage),
              "the measured value " + limits::value_text(v) + " lies outside " +
                  limits::value_text(lo) + " to " + limits::value_text(hi) +
                  " (values below -97 mark a missing day)");
}

}  // namespace okav
