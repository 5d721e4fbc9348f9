// Start-up values whose derived quantity would leave the single-precision
// range: the run ends naming the file, line and item instead of trapping on
// the overflow.  The derived value is formed in double precision only to be
// tested; callers then compute it in single precision as before.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "io/infile.hpp"

namespace okav::limits {

// Magnitudes no watershed reaches, whatever its kind: the bounds of the
// Earth itself and of the matter in it.  A value beyond them cannot be a
// measurement; refused where it is read, it cannot overflow on a later day.
inline constexpr float kEarthLandHa = 1.5e10f;         // land surface of the Earth (ha)
inline constexpr float kEarthWater1e4M3 = 1.4e14f;     // all the water of the Earth (10^4 m3)
inline constexpr float kEarthWaterM3 = 1.4e18f;        // the same in m3
inline constexpr float kEarthCircumferenceKm = 4.0e4f; // longest length on the Earth (km)
inline constexpr float kEarthCircumferenceM = 4.0e7f;  // the same in m
inline constexpr float kOceanDepthM = 1.1e4f;          // deepest water on the Earth (m)
inline constexpr float kWorldPopulation = 1.0e10f;     // persons
inline constexpr float kSmallestAreaKm2 = 1.0e-6f;     // a square metre, the least area of land (km2)
// Tile drains are laid at least a millimetre apart (their pipes are tens of
// millimetres wide): the drains' flow divides by the square of the spacing,
// which much below that leaves the range of reals.
inline constexpr float kClosestDrainsMm = 1.0f;
// Temperatures of the air and soil on the Earth lie well inside this (deg C).
inline constexpr float kEarthTemperatureC = 100.0f;
// Bacteria in a kilogram of bacteria themselves (about 1e12 cells a gram):
// no manure or fertiliser holds more per unit mass.
inline constexpr float kBacteriaPerKg = 1.0e15f;
// Concentration of a substance in water: a litre of the substance itself
// (mg/L, g/m3 or mg/kg).
inline constexpr float kPureConcentration = 1.0e6f;
// Nitrogen the air brings down.  Ammonium and nitrate nitrogen in rain lie
// below about 10 mg/L even downwind of large livestock operations; 100 mg/L
// is ten times that.  Dry deposition of either form reaches a few tens of
// kg/ha in a year near the strongest sources; 5 kg/ha on every day (1825
// kg/ha in a year) is far beyond what any air deposits.
inline constexpr float kRainNitrogenMgL = 100.0f;
inline constexpr float kDryDepositionKgHaDay = 5.0f;
inline constexpr float kDryDepositionKgHaYear = kDryDepositionKgHaDay * 365.0f;
// Largest daily load of any constituent (kg, t, m3 or counts a day): beyond
// the mass of all the water of the Earth.
inline constexpr float kLargestDailyLoad = 1.0e20f;
// Rate constants, velocities and coefficients of the daily processes (per
// day, m/day, mm/h, factors): a rate of 1e6 per day empties its store in a
// tenth of a second, far below the shortest step any balance takes.
inline constexpr float kFastestRate = 1.0e6f;
// Largest amount of any product, plant matter or manure on or taken from a
// hectare at one time (kg/ha): a layer of it a metre deep over the whole
// hectare.
inline constexpr float kHeaviestLoadKgHa = 1.0e7f;
// Largest amount of fertiliser or manure a field receives in one operation
// or day (kg/ha): fresh manure, the heaviest, is spread at up to about
// 100 t/ha.
inline constexpr float kHeaviestApplicationKgHa = 1.0e5f;
// Deepest water or soil depth of a land process (mm): the deepest ocean.
inline constexpr float kDeepestMm = kOceanDepthM * 1000.0f;

// Ends the run when `derived` (what the reader is about to compute from the
// value of `item` read on the file's last line) is beyond the largest real.
inline void require_real_range_at(const io::InFile& f, int line, std::string_view item,
                                  double derived, std::string_view what);
inline void require_real_range(const io::InFile& f, std::string_view item, double derived,
                               std::string_view what) {
  require_real_range_at(f, f.line_number(), item, derived, what);
}

// The same for a derived value of `item` read on `line`.
inline void require_real_range_at(const io::InFile& f, int line, std::string_view item,
                                  double derived, std::string_view what) {
  if (std::fabs(derived) <= static_cast<double>(FLT_MAX)) return;
  fatal_input(f.name(), line, item,
              "the value is too large: " + std::string(what) +
                  " exceeds the largest real number");
}

inline void require_product(const io::InFile& f, std::string_view item, float v, float factor,
                            std::string_view what) {
  require_real_range(f, item, static_cast<double>(v) * static_cast<double>(factor), what);
}

inline void require_difference(const io::InFile& f, std::string_view item, float a, float b,
                               std::string_view what) {
  require_real_range(f, item, static_cast<double>(a) - static_cast<double>(b), what);
}

inline void require_quotient(const io::InFile& f, int line, std::string_view item, float num,
                             float den, std::string_view what) {
  require_real_range_at(f, line, item, static_cast<double>(num) / static_cast<double>(den), what);
}

// The value as the messages print it.
inline std::string value_text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// The value `v` read on `line` of `f` as a message shows it: as written on
// the line, with the number it was read as where that prints otherwise
// ("1e-50" is read as 0, "1200" in a field of two implied decimals as 12).
inline std::string value_shown(const io::InFile& f, int line, float v) {
  const std::string read = value_text(v);
  std::string written;
  if (!io::value_as_written(f, line, v, written) || written == read) return read;
  return "\"" + written + "\" (read as " + read + ")";
}

namespace detail {
inline bool within(float v, float lo, float hi, bool low_open) {
  const bool above_low = low_open ? v > lo : v >= lo;
  return above_low && v <= hi;
}
[[noreturn]] inline void refuse_outside(std::string_view file, int line, std::string_view item,
                                        const std::string& shown, float lo, float hi,
                                        bool low_open) {
  fatal_input(file, line, item,
              "the value " + shown + " lies outside " + (low_open ? "(" : "") + value_text(lo) +
                  (low_open ? ", " : " to ") + value_text(hi) + (low_open ? "]" : ""));
}
[[noreturn]] inline void refuse_negative(std::string_view file, int line, std::string_view item,
                                         const std::string& shown) {
  fatal_input(file, line, item,
              "the value " + shown + " is negative (or no number); it must be 0 or more");
}
[[noreturn]] inline void refuse_above(std::string_view file, int line, std::string_view item,
                                      const std::string& shown, float hi) {
  fatal_input(file, line, item, "the value " + shown + " is above " + value_text(hi) + " (or no number)");
}
}  // namespace detail

// Ends the run when the value `v` of `item`, read on `line` of the file
// named `file` (or of `f`, whose message shows the value as written), is
// not a physical one: outside lo..hi (with `low_open`, lo itself is outside
// too), not a number included.
inline void require_within(std::string_view file, int line, std::string_view item, float v,
                           float lo, float hi, bool low_open = false) {
  if (detail::within(v, lo, hi, low_open)) return;
  detail::refuse_outside(file, line, item, value_text(v), lo, hi, low_open);
}
inline void require_within(const io::InFile& f, int line, std::string_view item, float v,
                           float lo, float hi, bool low_open = false) {
  if (detail::within(v, lo, hi, low_open)) return;
  detail::refuse_outside(f.name(), line, item, value_shown(f, line, v), lo, hi, low_open);
}

// Ends the run when the value `v` of `item`, read on `line`, is negative
// (or not a number).
inline void require_not_negative(std::string_view file, int line, std::string_view item,
                                 float v) {
  if (v >= 0.0f) return;
  detail::refuse_negative(file, line, item, value_text(v));
}
inline void require_not_negative(const io::InFile& f, int line, std::string_view item, float v) {
  if (v >= 0.0f) return;
  detail::refuse_negative(f.name(), line, item, value_shown(f, line, v));
}

// Ends the run when the value `v` of `item`, read on `line`, is above `hi`
// (or not a number); values at or below 0 keep the meaning the reader gives
// them.
inline void require_at_most(std::string_view file, int line, std::string_view item, float v,
                            float hi) {
  if (v <= hi) return;
  detail::refuse_above(file, line, item, value_text(v), hi);
}
inline void require_at_most(const io::InFile& f, int line, std::string_view item, float v,
                            float hi) {
  if (v <= hi) return;
  detail::refuse_above(f.name(), line, item, value_shown(f, line, v), hi);
}

// Ends the run when `num` divided by the value `den` of `item`, read on
// `line`, is beyond the largest real: the value is too small for the
// quotient the reader forms from it (`what`).
inline void require_divisor(const io::InFile& f, int line, std::string_view item, float num,
                            float den, std::string_view what) {
  if (std::fabs(static_cast<double>(num) / static_cast<double>(den)) <=
      static_cast<double>(FLT_MAX))
    return;
  fatal_input(f.name(), line, item,
              "the value " + value_shown(f, line, den) + " is too small: " + std::string(what) + " (" +
                  value_text(num) + " divided by it) exceeds the largest real number");
}

}  // namespace okav::limits
