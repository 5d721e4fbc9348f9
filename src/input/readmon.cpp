// Monthly recorded-load file: one record per month (month, year and the 18
// loads), stored from January of the first simulated year on, for as many
// months as the tables hold.  Records of earlier years are passed over.  The
// months must follow one another from January of the first simulated year:
// a file without that January, or with a month left out, ends the run naming
// the month that is missing.  A value that is no number ends the run naming
// its file, line and item.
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

void monthly_loads(int s, int y, int m, float** p) {
  Array3<float>* tables[recload::LOADS] = {
      &FLOMON,  &SEDMON,   &ORGNMON,   &ORGPMON,   &NO3MON,   &NH3MON,
      &NO2MON,  &MINPMON,  &CBODMON,   &DISOXMON,  &CHLAMON,  &SOLPSTMON,
      &SRBPSTMON, &BACTPMON, &BACTLPMON, &CMTL1MON, &CMTL2MON, &CMTL3MON};
  for (int k = 0; k < recload::LOADS; ++k) p[k] = &(*tables[k])(s, y, m);
}

constexpr const char* kHeadNames[2] = {"month", "year"};

[[noreturn]] void missing_month(const io::InFile& f, int month, int year, const int* found) {
  fatal_input(f.name(), f.line_number(), "monthly record",
              "the record of month " + std::to_string(month) + " of " + std::to_string(year) +
                  " is missing (the record here is month " + std::to_string(found[0]) + " of " +
                  std::to_string(found[1]) + ")");
}

}  // namespace

void READMON() {
  io::InFile& f = io::REC_FILE;
  const int s = DAY_OF_YEAR;
  recload::titles(f, "monthly recorded-load file");
  recload::check_series(f, "FLOMON (monthly record series)", s, FLOMON.extent(1));
  const int years = std::min(YEARS_TOTAL + 2, FLOMON.extent(2));
  float* p[recload::LOADS];

  // The search: every record goes into January of the first year until one
  // of the first simulated year has been read.
  monthly_loads(s, 1, 1, p);
  int head[2] = {0, 0};
  recload::Record r;
  for (;;) {
    head[0] = head[1] = 0;
    r = recload::read_record(f, "monthly record", kHeadNames, head, 2, p);
    if (r.read >= 2 && head[1] == CUR_YEAR) break;
    if (r.result == io::ReadResult::End)
      fatal_input(f.name(), 0, "monthly record",
                  "the file holds no record of the first simulated year " +
                      std::to_string(CUR_YEAR));
  }
  if (head[0] != 1) missing_month(f, 1, CUR_YEAR, head);

  // The following records fill the months in order.
  bool more = r.result != io::ReadResult::End;
  int lacking_year = more ? 0 : 1, lacking_month = more ? 0 : 2;
  for (int y = 1; y <= years && more; ++y) {
    for (int m = y == 1 ? 2 : 1; m <= 12 && more; ++m) {
      monthly_loads(s, y, m, p);
      head[0] = head[1] = 0;
      r = recload::read_record(f, "monthly record", kHeadNames, head, 2, p);
      if (r.result == io::ReadResult::End) {
        more = false;
        lacking_year = y;
        lacking_month = m;
      }
      if (r.read >= 2 && (head[0] != m || head[1] != CUR_YEAR + y - 1))
        missing_month(f, m, CUR_YEAR + y - 1, head);
    }
  }
  // Every simulated month must have its record: a month beyond the file
  // would carry no load at all.
  if (lacking_year > 0 && (lacking_year < YEARS_TOTAL ||
                           (lacking_year == YEARS_TOTAL && lacking_month <= run_last_month())))
    refuse_short_series(f.name(), f.line_number() + 1, "monthly record",
                        "the record of month " + std::to_string(lacking_month) + " of " +
                            std::to_string(CUR_YEAR + lacking_year - 1),
                        "the run would take every month beyond the file's end as an all-zero "
                        "record (no water and no load)");
  f.close();
}

}  // namespace okav
