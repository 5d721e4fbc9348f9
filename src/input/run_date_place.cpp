// Where a dated entry of an input schedule (a scheduled practice, a land-use
// update) lies against the simulated days of the run that file.cio sets.
#include <algorithm>
#include <string>

#include "input/input.hpp"
#include "state/modparm.hpp"

namespace okav {

RunDatePlace run_date_place(int year, int day) {
  const int first_year = CUR_YEAR;
  const int last_year = CUR_YEAR + YEARS_TOTAL - 1;
  const int first_day = std::max(BEGIN_DAY, 1);
  if (year < first_year || (year == first_year && day < first_day)) return RunDatePlace::before;
  // A last day below 1 runs the last year to its end.
  if (year > last_year || (year == last_year && END_DAY >= 1 && day > END_DAY))
    return RunDatePlace::after;
  return RunDatePlace::within;
}

std::string before_run_text(int year, int day) {
  if (year < CUR_YEAR)
    return "year " + std::to_string(year) + " lies before the run's first year, " +
           std::to_string(CUR_YEAR);
  return "day " + std::to_string(day) + " of " + std::to_string(year) +
         " lies before the run's first day, " + std::to_string(std::max(BEGIN_DAY, 1));
}

}  // namespace okav
