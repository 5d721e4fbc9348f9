// Month end: the month's day count, its watershed line and monthly records,
// the average-monthly basin table, and the roll-over of the month's sums
// into the year's.
#include "output/output.hpp"
#include "output/period_sums.hpp"
#include "output/record_writers.hpp"
#include "output/watershed_line.hpp"
#include "state/modparm.hpp"

namespace okav {

int month_day_count() {
  const int m = RECORD_MONTH;
  const int f = NOT_LEAP_YEAR_FLAG;
  // Days of the year that open and close month m; in a year that is not a
  // leap year every month after February lies one day earlier.
  const int first = NDAYS(m) + 1 - (m >= 3 ? f : 0);
  const int last = NDAYS(m + 1) - (m >= 2 ? f : 0);
  const bool last_day = YEAR_INDEX == YEARS_TOTAL && DAY_OF_YEAR == END_DAY;
  if (MONTH_COUNTER == 1 && BEGIN_DAY > 0) {
    // The run's first month starts on its first day; a run that also ends
    // within that month counts to its last day.
    return (last_day ? DAY_OF_YEAR : last) - BEGIN_DAY + 1;
  }
  if (last_day) return DAY_OF_YEAR - first + 1;
  return last - first + 1;
}

void WRITEM() {
  const bool last_day = YEAR_INDEX == YEARS_TOTAL && DAY_OF_YEAR == END_DAY;
  if (CUR_MONTH == RECORD_MONTH && !last_day) return;

  PERIOD_DAY_COUNT = month_day_count();

  // Sums of the daily maximum and minimum air temperature become the
  // month's means.
  if (PERIOD_DAY_COUNT > 0) {
    const float days = static_cast<float>(PERIOD_DAY_COUNT);
    WSHDMONO(8) = WSHDMONO(8) / days;
    WSHDMONO(9) = WSHDMONO(9) / days;
  } else {
    WSHDMONO(8) = 0.0f;
    WSHDMONO(9) = 0.0f;
  }

  const bool printed = SKIP_YEARS < YEAR_INDEX;
  if (PRINT_FREQ_OPTION != 2 && printed) {
    if (io::OutFile* f = watershed_summary_file()) {
      write_watershed_line(*f, RECORD_MONTH, WSHDMONO, WSHDDAYO(35), WSHDMONO(12));
    }
    if (PRINT_FREQ_OPTION == 0) {
      PESTMON();
      RESMON();
      HRUMON();
      IMPNDMON();
      SUBMON();
      if (PERIOD_DAY_COUNT > 0) {
        RCHMON(PERIOD_DAY_COUNT);
        RSEDMON(PERIOD_DAY_COUNT);
      }
    }
  }

  if (printed) {
    // Precipitation, snowfall, surface runoff, lateral flow, water yield,
    // actual ET, sediment yield and PET of the calendar month.
    const int m = RECORD_MONTH;
    WSHD_AAMON(m, 1) += WSHDMONO(1);
    WSHD_AAMON(m, 2) += WSHDMONO(39);
    WSHD_AAMON(m, 3) += WSHDMONO(3);
    WSHD_AAMON(m, 4) += WSHDMONO(4);
    WSHD_AAMON(m, 5) += WSHDMONO(6);
    WSHD_AAMON(m, 6) += WSHDMONO(7);
    WSHD_AAMON(m, 7) += WSHDMONO(12);
    WSHD_AAMON(m, 8) += WSHDMONO(108);

    add_whole_changed(WSHDYRO, WSHDMONO);
    add_whole_changed(WPSTYRO, WPSTMONO);
    add_whole_changed_by_index(HRUYRO, HRUMONO);
    add_whole_changed(WTRYR, WTRMON);
    add_whole_changed(SUBYRO, SUBMONO);
    add_whole_changed(RCHYRO, RCHMONO);
    add_whole_changed(RESOUTY, RESOUTM);
    add_whole_changed(HRUPSTY, HRUPSTM);
  }

  zero_whole(WSHDMONO);
  zero_whole(WPSTMONO);
  HRUMONO.fill(0.0f);
  WTRMON.fill(0.0f);
  zero_whole(SUBMONO);
  zero_whole(RCHMONO);
  zero_whole(RESOUTM);
  zero_whole(HRUPSTM);

  WRITEA();
}

}  // namespace okav
