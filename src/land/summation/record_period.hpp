// The period field of the HRU and subbasin records: a day of the year, a
// month or a year number, a calendar date, or the printed years of the
// average-annual record.
#pragma once

#include <string>

namespace okav {

struct RecordPeriod {
  enum Form { Number, Dated, Years } form = Number;
  int number = 0;       // Number: day of year, month or year (I4)
  int month = 0;        // Dated: month, day of the month and year
  int day = 0;          //   (I2, 1X, I2, 1X, I4, 1X)
  int year = 0;
  float years = 0.0f;   // Years: the printed years (F4.1)
};

// Appends the period field to `line`.
void put_record_period(std::string& line, const RecordPeriod& period);

}  // namespace okav
