// Elevation-band snow file of one subbasin: the snowfall and melt base
// temperatures, the melt factors at the top and bottom of their annual cycle
// and the snow-pack temperature lag factor of each of the ten bands.
//
// Line 1 is a title; lines 2 to 6 hold one parameter each, band b in columns
// 8b-7 to 8b.  A line the file does not reach leaves its parameter as it was;
// afterwards every value of zero or less takes the basin's value.
#include <string>

#include "base/fatal.hpp"
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "input/object_files.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int BANDS = 10;

// Reads the ten band values of item `item` from one line into column s of
// `a`.  A value that is not a number is refused naming its band.
void read_bands(const io::InFile& file, const char* item, Array2<float>& a, int s) {
  dbrec::FixedFields f;
  f.set_line(file.current(), file.name(), file.line_number());
  for (int b = 1; b <= BANDS; ++b)
    f.real(std::string(item) + ", band " + std::to_string(b), 8 * b - 7, 8, 3, a(b, s));
  f.refuse_spills();
}

}  // namespace

void READSNO() {
  io::InFile& f = io::SNO_FILE;
  const int s = DAY_OF_YEAR;
  if (!f.is_open())
    fatal_input(dbrec::file_label(f, "elevation-band snow file"), 0, "",
                "the elevation-band snow file cannot be opened");
  const int subbasins = SUB_SFTMP.extent(2);
  if (s < 1 || s > subbasins)
    objfile::refuse_object_number(f, "elevation-band snow file", "first number", "subbasins", s,
                                  subbasins);
  if (!f.next_line())
    fatal_input(f.name(), 1, "title", "the elevation-band snow file is empty");

  Array2<float>* lines[] = {&SUB_SFTMP, &SUB_SMTMP, &SUB_SMFMX, &SUB_SMFMN, &SUB_TIMP};
  // Each parameter within what a snow pack can have: base temperatures
  // within the Earth's range, melt factors below a metre of water a degree
  // and day, the lag factor a weight of at most 1 (0 or less keeps the
  // basin's value).
  const char* items[] = {"SUB_SFTMP", "SUB_SMTMP", "SUB_SMFMX", "SUB_SMFMN", "SUB_TIMP"};
  const float highest[] = {limits::kEarthTemperatureC, limits::kEarthTemperatureC, 1000.0f,
                           1000.0f, 1.0f};
  for (int k = 0; k < 5; ++k) {
    if (!f.next_line()) break;
    float before[BANDS];
    for (int b = 1; b <= BANDS; ++b) before[b - 1] = (*lines[k])(b, s);
    read_bands(f, items[k], *lines[k], s);
    for (int b = 1; b <= BANDS; ++b) {
      const float v = (*lines[k])(b, s);
      if (v == before[b - 1]) continue;  // the value it held, checked where it was set
      const float lowest = k < 2 ? -limits::kEarthTemperatureC : -highest[k];
      limits::require_within(f, f.line_number(), items[k], v, lowest, highest[k]);
    }
  }

  // Only values above zero stand; negative temperatures included, the rest
  // take the basin's values.
  for (int b = 1; b <= BANDS; ++b) {
    if (SUB_SFTMP(b, s) <= 0.0f) SUB_SFTMP(b, s) = SNOWFALL_TEMP;
    if (SUB_SMTMP(b, s) <= 0.0f) SUB_SMTMP(b, s) = SNOWMELT_TEMP;
    if (SUB_SMFMX(b, s) <= 0.0f) SUB_SMFMX(b, s) = MELT_FACTOR_MAX;
    if (SUB_SMFMN(b, s) <= 0.0f) SUB_SMFMN(b, s) = MELT_FACTOR_MIN;
    if (SUB_TIMP(b, s) <= 0.0f) SUB_TIMP(b, s) = SNOWPACK_TEMP_LAG;
  }
  f.close();
}

}  // namespace okav
