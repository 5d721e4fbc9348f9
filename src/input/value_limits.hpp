// Start-up values whose derived quantity would leave the single-precision
// range: the run ends naming the file, line and item instead of trapping on
// the overflow.  The derived value is formed in double precision only to be
// tested; callers then compute it in single precision as before.
#pragma once

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "io/infile.hpp"

namespace okav::limits {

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

}  // namespace okav::limits
