// Where a dated entry of an input schedule (a scheduled practice, a land-use
// update) lies against the simulated days of the run that file.cio sets.
#include <algorithm>
#include <string>
#include <vector>

#include "input/input.hpp"
#include "input/startup_warning.hpp"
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

namespace {

// The files with entries dated before the run, in the order first met.
struct EarlyEntries {
  std::string file;
  const char* what;
  int count;
  int first_line;
};

std::vector<EarlyEntries>& early_entries() {
  static std::vector<EarlyEntries> v;
  return v;
}

}  // namespace

void note_entry_before_run(const std::string& file, const char* what, int line) {
  std::vector<EarlyEntries>& v = early_entries();
  // Entries of one file come together: only the last file can be it.
  if (!v.empty() && v.back().file == file && v.back().what == what) {
    ++v.back().count;
    return;
  }
  v.push_back({file, what, 1, line});
}

void forget_entries_before_run() { early_entries().clear(); }

// A file's entries dated before the run never come: the run goes on, but a
// schedule or a run moved to later years most likely lost them unseen.  A
// watershed of many such files is said in a few lines.
void say_entries_before_run() {
  const std::vector<EarlyEntries>& v = early_entries();
  constexpr std::size_t kNamed = 5;
  const std::string first = "year " + std::to_string(CUR_YEAR) + ", day " +
                            std::to_string(std::max(BEGIN_DAY, 1));
  for (std::size_t k = 0; k < v.size() && k < kNamed; ++k) {
    const EarlyEntries& e = v[k];
    say_startup_warning(" %s: %d %s%s, %s line %d, %s dated before the run's first day (%s) "
                        "and never come%s\n",
                        e.file.c_str(), e.count, e.what, e.count == 1 ? "" : "s",
                        e.count == 1 ? "on" : "the first on", e.first_line,
                        e.count == 1 ? "is" : "are", first.c_str(), e.count == 1 ? "s" : "");
  }
  if (v.size() > kNamed) {
    int more = 0;
    for (std::size_t k = kNamed; k < v.size(); ++k) more += v[k].count;
    say_startup_warning(" %zu more files hold %d more entries dated before the run's first day "
                        "(%s), which never come\n",
                        v.size() - kNamed, more, first.c_str());
  }
  forget_entries_before_run();
}

}  // namespace okav
