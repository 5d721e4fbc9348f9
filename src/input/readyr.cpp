// Yearly recorded-load file: one record per year (year and the 18 loads),
// stored from the first simulated year on, for as many years as the tables
// hold.  Records of earlier years are passed over.  The years must follow
// one another from the first simulated year: a file without that year, or
// with a year left out, ends the run naming the year that is missing.  A
// value that is no number ends the run naming its file, line and item.
#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "input/recorded_loads.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

void yearly_loads(int s, int y, float** p) {
  Array2<float>* tables[recload::LOADS] = {
      &FLOYR,  &SEDYR,   &ORGNYR,   &ORGPYR,   &NO3YR,   &NH3YR,
      &NO2YR,  &MINPYR,  &CBODYR,   &DISOXYR,  &CHLAYR,  &SOLPSTYR,
      &SRBPSTYR, &BACTPYR, &BACTLPYR, &CMTL1YR, &CMTL2YR, &CMTL3YR};
  for (int k = 0; k < recload::LOADS; ++k) p[k] = &(*tables[k])(s, y);
}

constexpr const char* kYearName[1] = {"year"};

}  // namespace

void READYR() {
  io::InFile& f = io::REC_FILE;
  const int s = DAY_OF_YEAR;
  recload::titles(f, "yearly recorded-load file");
  recload::check_series(f, "FLOYR (yearly record series)", s, FLOYR.extent(1));
  const int years = std::min(YEARS_TOTAL + 2, FLOYR.extent(2));
  float* p[recload::LOADS];

  yearly_loads(s, 1, p);
  int year = 0;
  recload::Record r;
  for (;;) {
    year = 0;
    r = recload::read_record(f, "yearly record", kYearName, &year, 1, p);
    if (r.read >= 1 && year == CUR_YEAR) break;
    if (r.result == io::ReadResult::End)
      fatal_input(f.name(), 0, "yearly record",
                  "the file holds no record of the first simulated year " +
                      std::to_string(CUR_YEAR));
  }

  bool more = r.result != io::ReadResult::End;
  int lacking = more ? 0 : 2;
  for (int y = 2; y <= years && more; ++y) {
    yearly_loads(s, y, p);
    year = 0;
    r = recload::read_record(f, "yearly record", kYearName, &year, 1, p);
    if (r.result == io::ReadResult::End) {
      more = false;
      lacking = y;
    }
    if (r.read >= 1 && year != CUR_YEAR + y - 1)
      fatal_input(f.name(), f.line_number(), "yearly record",
                  "the record of " + std::to_string(CUR_YEAR + y - 1) +
                      " is missing (the record here is of " + std::to_string(year) + ")");
  }
  // Every simulated year must have its record: a year beyond the file would
  // carry no load at all.
  if (lacking > 0 && lacking <= YEARS_TOTAL)
    refuse_short_series(f.name(), f.line_number() + 1, "yearly record",
                        "the record of " + std::to_string(CUR_YEAR + lacking - 1),
                        "the run would take every year beyond the file's end as an all-zero "
                        "record (no water and no load)");
  f.close();
}

}  // namespace okav
