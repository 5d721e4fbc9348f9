// Measured maximum and minimum air temperature of the day for every HRU.
//
// Each temperature file holds a block of the watershed's temperature gages:
// file k the gages (k - 1) x TEMP_GAGES_PER_FILE + 1 onward, the last file up
// to TEMP_GAGE_COUNT.  A record gives per gage a maximum and a minimum in
// 5 columns each with one implied decimal, from column 8 on.  A gage day is
// missing when either value is below -97 or both are exactly 0 (a blank
// gage); the first HRU of a subbasin with a missing day generates its
// temperatures and the subbasin's other HRUs share them.
#include <algorithm>
#include <vector>

#include "base/fatal.hpp"
#include "input/weather_formats.hpp"
#include "io/units.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
constexpr int TEMP_GAGES_PER_RECORD = 1800;
}  // namespace

void TMEAS() {
  const io::Format& dated = weather_format::temperature();
  static GageDay txmeas;
  static GageDay tnmeas;
  static std::vector<io::ReadTarget> t;

  txmeas.clear(GAGE_MAX);
  tnmeas.clear(GAGE_MAX);

  for (int k = 1; k <= TEMP_FILE_COUNT; ++k) {
    io::InFile& f = io::TMP_FILES[static_cast<std::size_t>(k - 1)];
    const long first = static_cast<long>(k - 1) * TEMP_GAGES_PER_FILE + 1;
    const long last = k == TEMP_FILE_COUNT ? TEMP_GAGE_COUNT : static_cast<long>(k) * TEMP_GAGES_PER_FILE;
    const long count = std::clamp<long>(last - first + 1, 0, TEMP_GAGES_PER_RECORD);
    if (count > 0 && (first < 1 || first + count - 1 > GAGE_MAX))
      fatal_range("file.cio", 0, "temperature gages per file", "temperature gages (gage capacity)",
                  first + count - 1, 1, GAGE_MAX);
    t.clear();
    for (long g = first; g < first + count; ++g) {
      t.push_back(io::target(txmeas[static_cast<int>(g)]));
      t.push_back(io::target(tnmeas[static_cast<int>(g)]));
    }
    read_weather_day(f, IFIRSTT(k), SeekStop::DateOrZero, dated, t,
                     "temperature record");
    require_measured_range(f, txmeas, first, count, kColdestAirC, kHottestAirC,
                           "maximum temperature");
    require_measured_range(f, tnmeas, first, count, kColdestAirC, kHottestAirC,
                           "minimum temperature");
  }

  SubbasinFill<2> generated;
  const io::InFile& f1 = io::TMP_FILES[0];
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    // Every HRU's residuals advance every day, measured or not.
    WEATGN(j);
    const int g = weather_gage(ITGAGE, s, f1, "temperature");
    TMX(j) = txmeas[g];
    TMN(j) = tnmeas[g];
    if (temperature_day_missing(TMX(j), TMN(j)))
      generated.fill(s, {&TMX(j), &TMN(j)}, [j] { TGEN(j); });
  }
}

}  // namespace okav
