// Release rules of a reservoir, shared by the daily and the sub-daily
// balance: uncontrolled spillways (0), measured monthly outflow (1), target
// storage (2), measured daily outflow (3) and a target as a fraction of the
// principal volume (4).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/value_limits.hpp"
#include "io/numparse.hpp"
#include "io/units.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav::reservoir {

float surface_area(int j, float volume) {
  return volume > 0.0f ? BR1(j) * std::pow(volume, BR2(j)) : 0.0f;
}

float subbasin_wetness(int j) {
  const int s = RES_SUB(j);
  if (!(SUB_SUMFC(s) > 0.0f)) return 1.0f;
  return std::min(SUB_SW(s) / SUB_SUMFC(s), 1.0f);
}

float target_storage(int j, int m) {
  if (STARG(m, j) > 0.0f) return STARG(m, j);
  const int first = IFLOD1R(j), last = IFLOD2R(j);
  // The flood season lies strictly between its two bounding months; where
  // the first is not below the last it wraps over the year end.
  const bool flood = first < last ? (m > first && m < last) : (m > first || m < last);
  if (flood) return RES_EVOL(j);
  const float wet = subbasin_wetness(j);
  return RES_PVOL(j) + 0.5f * (1.0f - wet) * (RES_EVOL(j) - RES_PVOL(j));
}

float read_measured_outflow(io::InFile& f) {
  if (!f.next_line())
    fatal_input(f.name(), f.line_number() + 1, "daily outflow",
                "the file ends before the simulated days do");
  const std::string& line = f.current();
  const std::string_view field = std::string_view(line).substr(0, std::min<std::size_t>(8, line.size()));
  float q = 0.0f;
  const bool blank = field.find_first_not_of(" \t\r") == std::string_view::npos;
  if (!blank && !io::detail::parse_float(field, true, 2, q))
    fatal_input(f.name(), f.line_number(), "daily outflow",
                "columns 1-8 hold \"" + std::string(field) + "\", not a number");
  // Kept with its text as written, which a refusal shows (two implied
  // decimals read "1E38" as 1e36).
  if (!blank) io::note_value_text(&f, q, field);
  // A measured outflow beyond all the water of the Earth in a day is no
  // measurement (m3/s).
  constexpr float kLargestOutflow = limits::kEarthWaterM3 / 86400.0f;
  limits::require_at_most(f, f.line_number(), "daily outflow", q, kLargestOutflow);
  return q > 0.0f ? q : 0.0f;
}

float next_measured_outflow(int j) {
  io::InFile& f = io::reservoir_daily_outflow_file(j);
  if (!f.is_open())
    fatal("reservoir " + std::to_string(j) + ": measured daily outflow has no open daily outflow file");
  return read_measured_outflow(f);
}

float rule_release(int j, float v, int steps) {
  const bool daily = steps < 1;
  const float n = daily ? 1.0f : static_cast<float>(steps);
  const int m = CUR_MONTH;
  float out = 0.0f;
  switch (IRESCO(j)) {
    case 0: {  // uncontrolled spillways
      if (v > RES_PVOL(j)) {
        float spill = v - RES_PVOL(j);
        if (v > RES_EVOL(j)) {
          out = v - RES_EVOL(j);  // all water above the emergency spillway leaves now
          spill = RES_EVOL(j) - RES_PVOL(j);
        }
        const float rate = RES_RR(j) / n;
        out += rate > spill ? spill : rate;
      }
      break;
    }
    case 1: {  // measured monthly outflow
      const int y = YEAR_INDEX;
      const float measured = (y >= 1 && y <= RES_OUT.extent(3)) ? RES_OUT(j, m, y) : 0.0f;
      out = measured / n;
      if (daily) {
        const float days = NDTARGR(j) > 0 ? static_cast<float>(NDTARGR(j)) : 10.0f;
        if (v > RES_EVOL(j)) out += (v - RES_EVOL(j)) / days;
      }
      break;
    }
    case 2: {  // target storage
      const float target = target_storage(j, m);
      const float days = static_cast<float>(NDTARGR(j)) * n;
      out = v > target ? (v - target) / days : 0.0f;
      break;
    }
    case 3:  // measured daily outflow (m3/s)
      out = next_measured_outflow(j) * 86400.0f / n;
      break;
    case 4: {  // target as a fraction of the principal volume
      const float target = STARG_FPS(j);
      const float days = static_cast<float>(NDTARGR(j)) * n;
      out = v > target ? (v - target) / days : 0.0f;
      const float least = OFLOWMN_FPS(j) / n;
      if (out < least) out = least;
      break;
    }
    default:  // no rule: nothing is released before the monthly limits
      break;
  }
  return out;
}

float limited_release(int j, float release, int steps) {
  const float n = steps < 1 ? 1.0f : static_cast<float>(steps);
  const int m = CUR_MONTH;
  const float least = OFLOWMN(m, j) / n;
  if (release < least) release = least;
  if (OFLOWMX(m, j) > 0.0f) {
    const float most = OFLOWMX(m, j) / n;
    if (release > most) release = most;
  }
  return release;
}

}  // namespace okav::reservoir
