// Water-use file of one subbasin: the volume withdrawn on each day of every
// calendar month from the ponds of its HRUs, from its main reach, and from
// the shallow and the deep aquifer (10^4 m3 per day).
//
// Lines 1-3 are titles; lines 4-11 hold six months each in fields of ten
// columns, two lines per source.  A file that ends early leaves the months it
// does not reach at 0 (the reach months as they were).  The pond and aquifer
// values are kept for the subbasin and copied whole into every HRU of the
// subbasin; the start-up scaling gives each HRU its share by area.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

// The four sources in the order of their line pairs.
enum Source { POND, REACH, SHALLOW, DEEP, SOURCES };

// Reads the six months m0+1 .. m0+6 of one value line into `month` (1-based).
// A value that is not a number is refused naming its source and month.
// Deepest water a negative rate adds to the ponds or an aquifer of a
// subbasin in a day, as a depth over the whole subbasin (mm): the wettest
// day on the Earth brought some 1,800 mm of rain; no pumping or recharge
// scheme spreads more over a subbasin than that.
constexpr float kDeepestDailyAddition = 2000.0f;

// Six months of one source from the file's last line (10^4 m3 a day; a
// negative value adds water): no source takes or gives more than all the
// water of the Earth, and none of the ponds or aquifers, which the
// subbasin's HRUs share by area, is given more than kDeepestDailyAddition
// a day over the subbasin's area `km2`.
void read_months(const io::InFile& file, int source, int m0, float* month, float km2) {
  static const char* const names[SOURCES] = {"WUPND", "WURCH", "WUSHAL", "WUDEEP"};
  dbrec::FixedFields f;
  f.set_line(file.current(), file.name(), file.line_number());
  for (int k = 1; k <= 6; ++k) {
    const std::string item = std::string(names[source]) + ", month " + std::to_string(m0 + k);
    f.real(item, 10 * k - 9, 10, 1, month[m0 + k]);
    limits::require_within(file, file.line_number(), item, month[m0 + k],
                           -limits::kEarthWater1e4M3, limits::kEarthWater1e4M3);
    if (source == REACH || !(month[m0 + k] < 0.0f) || !(km2 > 0.0f)) continue;
    // 10^4 m3 over km2 x 10^6 m2, in mm.
    const double depth = -static_cast<double>(month[m0 + k]) * 10.0 / static_cast<double>(km2);
    if (depth > static_cast<double>(kDeepestDailyAddition)) {
      char mm[32];
      std::snprintf(mm, sizeof mm, "%.0f", depth);
      fatal_input(file.name(), file.line_number(), item,
                  "the value " + limits::value_shown(file, file.line_number(), month[m0 + k]) +
                      " adds " + mm + " mm of water a day over the subbasin's " +
                      limits::value_text(km2) + " km2, more than " +
                      limits::value_text(kDeepestDailyAddition) +
                      " mm (the wettest day on the Earth)");
    }
  }
  f.refuse_spills();
}

}  // namespace

void READWUS() {
  io::InFile& f = io::WUS_FILE;
  const int s = DAY_OF_YEAR;
  const int subbasins = std::min(SUB_WUPND.extent(2), WURCH.extent(2));
  if (s < 1 || s > subbasins)
    fatal_range(dbrec::file_label(f, "water-use file"), 0, "subbasin number", "subbasins", s, 1,
                subbasins);

  // Months 1..12 of each source; the reach months not read keep their values.
  float use[SOURCES][13] = {};
  for (int m = 1; m <= 12; ++m) use[REACH][m] = WURCH(m, s);
  if (f.is_open()) {
    if (f.skip(3)) {
      for (int k = 0; k < 2 * SOURCES && f.next_line(); ++k)
        read_months(f, k / 2, 6 * (k % 2), use[k / 2], SUB_KM(s));
    }
    f.close();
  } else if (!f.name().empty()) {
    // A named file that does not exist is read as an empty one.
    std::printf(" Water-use file %s of subbasin %d cannot be opened:"
                " the subbasin has no water use\n",
                f.name().c_str(), s);
  }

  for (int m = 1; m <= 12; ++m) {
    store_changed(WURCH(m, s), use[REACH][m]);
    store_changed(SUB_WUPND(m, s), use[POND][m]);
    store_changed(SUB_WUSHAL(m, s), use[SHALLOW][m]);
    store_changed(SUB_WUDEEP(m, s), use[DEEP][m]);
  }
  const int count = HRUTOT(s);
  if (count <= 0) return;
  if (HRU_COUNT + count > WUPND.extent(2))
    fatal_range(dbrec::file_label(f, "water-use file"), 0, "HRUs of the subbasin", "HRUs",
                HRU_COUNT + count, 1,
                WUPND.extent(2));
  for (int j = 1; j <= count; ++j) {
    const int h = HRU_COUNT + j;
    CUR_HRU = h;
    for (int m = 1; m <= 12; ++m) {
      store_changed(WUPND(m, h), use[POND][m]);
      store_changed(WUSHAL(m, h), use[SHALLOW][m]);
      store_changed(WUDEEP(m, h), use[DEEP][m]);
    }
  }
}

}  // namespace okav
