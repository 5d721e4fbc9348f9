// The fixed-column layouts of the measured-weather files, one definition
// for the daily readers and for the start-up check that reads every record
// of the run before the first day: a date (year in columns 1-4, day in 5-7)
// and the gages' values in fields of a fixed width with implied decimals.
#pragma once

#include "io/format.hpp"

namespace okav::weather_format {

// Width and implied decimals of the value fields of each layout.
inline constexpr int kPrecipitationWidth = 5, kPrecipitationDecimals = 1;
inline constexpr int kStepWidth = 6, kStepDecimals = 2;
inline constexpr int kTemperatureWidth = 5, kTemperatureDecimals = 1;
inline constexpr int kGageWidth = 8, kGageDecimals = 3;
inline constexpr int kPetWidth = 5, kPetDecimals = 1;

// Precipitation, one line a day: 1800 gages of 5 columns from column 8.
inline const io::Format& precipitation() {
  static const io::Format f("(i4,i3,1800f5.1)");
  return f;
}
// Precipitation in the step layout: a step line (hour in columns 8-9,
// minute in 11-12) with 300 gages of 6 columns from column 13, or a daily
// line with 300 gages of 5 columns from column 13.
inline const io::Format& precipitation_step() {
  static const io::Format f("(i4,i3,i2,1x,i2,300f6.2)");
  return f;
}
inline const io::Format& precipitation_step_daily() {
  static const io::Format f("(i4,i3,5x,300f5.1)");
  return f;
}
// Temperature: a maximum and a minimum of 5 columns for each of 1800 gages.
inline const io::Format& temperature() {
  static const io::Format f("(i4,i3,3600f5.1)");
  return f;
}
// Solar radiation, relative humidity and wind speed: 1800 gages of 8
// columns.
inline const io::Format& gage_values() {
  static const io::Format f("(i4,i3,1800f8.3)");
  return f;
}
// Potential evapotranspiration: one value of 5 columns.
inline const io::Format& pet() {
  static const io::Format f("(i4,i3,f5.1)");
  return f;
}

}  // namespace okav::weather_format
