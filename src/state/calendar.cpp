// Calendar helpers.  All three work from the cumulative day table NDAYS, laid
// out for a leap year (0, 31, 60, ..., 335, 366); in other years every month
// after February starts one day earlier.
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

// Day of the year of day `day` of month `month`, always counted as in a year
// that is not a leap year after February (dates read from management and
// land-use files).  Month 0 means "no date" and gives 0; month 13 counts
// from the table's last entry (day 1 of month 13 is day 366), as management
// schedules may write it; any other month gives 0 rather than reading past
// the table.
int JDT(const Array1<int>& numdays, int day, int month) {
  if (month < 1 || month > 13) return 0;
  if (month <= 2) return numdays(month) + day;
  return numdays(month) + day - 1;
}

int month_last_day(int month) {
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? kDays[month - 1] : 0;
}

// Month of CALENDAR_DAY in the current year; a day past the year's last day
// (or before its first) falls in month 1, which is how the day loop closes
// December.
void XMON() {
  if (CALENDAR_DAY <= NDAYS(2)) {
    CUR_MONTH = 1;
    return;
  }
  for (int m = 2; m <= 12; ++m) {
    if (CALENDAR_DAY <= NDAYS(m + 1) - NOT_LEAP_YEAR_FLAG) {
      CUR_MONTH = m;
      return;
    }
  }
  CUR_MONTH = 1;
}

// Day of the month of day of the year `day`, which must lie in CUR_MONTH
// (set by XMON for the same day).  A month outside 1..12 counts as January.
int ICL(int day) {
  const int m = (CUR_MONTH >= 1 && CUR_MONTH <= 12) ? CUR_MONTH : 1;
  if (m <= 2) return day - NDAYS(m);
  return day - NDAYS(m) + NOT_LEAP_YEAR_FLAG;
}

}  // namespace okav
