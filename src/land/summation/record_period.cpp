/*
 * Appends a record's period to the line in the form its tag selects, reading only the members that
 * belong to that form.
 */
#include "land/summation/record_period.hpp"

#include "io/format.hpp"

namespace okav {

void put_record_period(std::string& line, const RecordPeriod& period) {
  switch (period.form) {
    case RecordPeriod::Number:
      io::put_i(line, period.number, 4);
      break;
    // Takes 11 columns (2+1+2+1+4+1) against 4 for the other forms, so later fields sit 7 columns
    // further right.
    case RecordPeriod::Dated:
      io::put_i(line, period.month, 2);
      io::put_x(line, 1);
      io::put_i(line, period.day, 2);
      io::put_x(line, 1);
      io::put_i(line, period.year, 4);
      io::put_x(line, 1);
      break;
    case RecordPeriod::Years:
      io::put_years(line, period.years, 4);
      break;
  }
}

}  // namespace okav
