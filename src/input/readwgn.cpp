// Weather-generator statistics of a subbasin, read and checked here; the
// values derived from them are formed in readwgn_derived.cpp.
//
// The file holds the long-term monthly statistics of one weather station:
// a title, the station latitude, elevation and the record length of the
// half-hour rainfall maxima (lines 2-4, columns 13-19), then fourteen lines of
// twelve 6-column monthly fields (lines 5-18).  All eighteen lines must be
// present.  From them the reader derives the subbasin's day-length, heat-unit
// and wet-day values, the correction factors of the generated rainfall
// amounts, the half-hour rainfall fractions and the rainfall region, and gives
// every HRU of the subbasin its starting soil temperature, soil water and
// dormancy margin.
#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "base/float_math.hpp"
#include "base/random.hpp"
#include "input/input.hpp"
#include "input/readwgn.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int MONTHS = 12;

}  // namespace

void READWGN() {
  io::InFile& f = io::WGN_FILE;
  const int s = DAY_OF_YEAR;
  const std::string file = f.name().empty() ? std::string("weather-generator file") : f.name();
  if (!f.is_open())
    fatal_input(file, 0, "weather-generator statistics file",
                "the weather-generator statistics file of subbasin " + std::to_string(s) +
                    " cannot be opened (missing or unreadable)");

  // ---- the file ----
  static const io::Format station_format("(12x,f7.2)");
  static const io::Format month_format("(12f6.2)");
  WgnMonths w;
  float (&pcpmm)[MONTHS] = w.pcpmm;
  float (&pcpd)[MONTHS] = w.pcpd;
  float (&rainhhmx)[MONTHS] = w.rainhhmx;
  float& years = w.years;

  if (!f.next_line())
    fatal_input(file, 1, "title line", "the weather-generator file is empty (18 lines are required)");
  io::read_fmt_required(f, "WLAT", station_format, WLAT(s));
  io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), station_format, "WLAT", 1);
  // A station lies between the poles, 90 degrees south and north.
  limits::require_within(f, f.line_number(), "WLAT", WLAT(s), -90.0f, 90.0f);
  io::read_fmt_required(f, "WELEV", station_format, WELEV(s));
  io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), station_format, "WELEV", 1);
  // A weather station lies between the Dead Sea shore and the highest summit.
  limits::require_within(f, f.line_number(), "WELEV", WELEV(s), -1000.0f, 9000.0f);
  io::read_fmt_required(f, "record length of the half-hour maxima", station_format, years);
  io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), station_format,
                            "record length of the half-hour maxima", 1);

  // Each statistic within what a climate on the Earth can have: a value
  // beyond (a damaged line) would overflow the sums and products formed
  // from it, or print beyond its field.  Air temperatures lie within
  // -100..70 deg C and their daily spread within 50 deg C; the wettest
  // month on record brought some 9,300 mm and the wettest day some 1,800 mm;
  // the most intense half-hour rains stay below 500 mm; a month has at
  // most 31 wet days; solar radiation at the ground stays below the 50
  // MJ/m2 a day above the atmosphere; a monthly mean wind stays below 100
  // m/s.  The skew of daily rainfall is some units; a value of hundreds is
  // no climate.  Probabilities lie within 0..1.
  constexpr float kColdestC = -100.0f, kHottestC = 70.0f;
  auto monthly = [&](const char* item, auto&& element, float lo, float hi) {
    io::ReadTarget t[MONTHS];
    for (int m = 1; m <= MONTHS; ++m) t[m - 1] = io::target(element(m));
    io::read_fmt_required_targets(f, item, month_format, t, MONTHS);
    io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), month_format, item, MONTHS);
    for (int m = 1; m <= MONTHS; ++m) {
      const float v = element(m);
      if (!(v >= lo && v <= hi))
        fatal_input(file, f.line_number(), item,
                    "the value " + limits::value_text(v) + " of month " + std::to_string(m) +
                        " lies far outside any climate (" + limits::value_text(lo) + " to " +
                        limits::value_text(hi) + ")");
    }
  };
  monthly("TMPMX", [&](int m) -> float& { return TMPMX(m, s); }, kColdestC, kHottestC);
  monthly("TMPMN", [&](int m) -> float& { return TMPMN(m, s); }, kColdestC, kHottestC);
  monthly("TMPSTDMX", [&](int m) -> float& { return TMPSTDMX(m, s); }, 0.0f, 50.0f);
  monthly("TMPSTDMN", [&](int m) -> float& { return TMPSTDMN(m, s); }, 0.0f, 50.0f);
  monthly("mean monthly precipitation", [&](int m) -> float& { return pcpmm[m - 1]; }, 0.0f,
          10000.0f);
  monthly("PCP_STAT standard deviation", [&](int m) -> float& { return PCP_STAT(m, 2, s); },
          0.0f, 2000.0f);
  monthly("PCP_STAT skew coefficient", [&](int m) -> float& { return PCP_STAT(m, 3, s); },
          -100.0f, 100.0f);
  monthly("PR_W wet after dry", [&](int m) -> float& { return PR_W(1, m, s); }, 0.0f, 1.0f);
  monthly("PR_W wet after wet", [&](int m) -> float& { return PR_W(2, m, s); }, 0.0f, 1.0f);
  monthly("mean wet days", [&](int m) -> float& { return pcpd[m - 1]; }, 0.0f, 31.0f);
  monthly("largest half-hour rainfall", [&](int m) -> float& { return rainhhmx[m - 1]; }, 0.0f,
          500.0f);
  monthly("SOLARAV", [&](int m) -> float& { return SOLARAV(m, s); }, 0.0f, 50.0f);
  // Relative humidities (0..1) or dew points (deg C).
  monthly("DEWPT", [&](int m) -> float& { return DEWPT(m, s); }, kColdestC, kHottestC);
  monthly("WNDAV", [&](int m) -> float& { return WNDAV(m, s); }, 0.0f, 100.0f);

  derive_wgn_values(f, file, s, w);
}

}  // namespace okav
