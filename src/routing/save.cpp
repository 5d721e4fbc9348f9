// Writes a store's record every day, or its records of each step, to the
// command's save file: fixed columns that the daily and hourly record
// commands of a later run read back, or comma-separated values.
#include <string>

#include "io/command_files.hpp"
#include "io/format.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/recorded_loads.hpp"
#include "routing/routing.hpp"

namespace okav {

namespace {

// The 18 recorded quantities in file order, then the water temperature;
// `at` gives element e of the record being saved.
template <class At>
void put_quantities(std::string& line, At at, bool commas) {
  for (int e : RECORDED_ELEMENT) {
    io::put_e(line, at(e), 11, 5);
    line += commas ? ',' : ' ';
  }
  io::put_f(line, at(HYD_TEMP), 11, 1);
}

// Day and year, with the step number (from 0) or blanks in its columns.
void put_date(std::string& line, int step) {
  line += ' ';
  io::put_i(line, CALENDAR_DAY, 3);
  line += ' ';
  io::put_i(line, CUR_YEAR, 4);
  if (step < 0) {
    line += "    ";
  } else {
    line += ' ';
    io::put_i(line, step, 2);
    line += ' ';
  }
}

}  // namespace

void SAVE() {
  const int n = CMD_NUM1;
  if (n < 1 || n > io::SAVE_FILE_MAX) return;
  io::OutFile& f = io::SAVE_FILES[static_cast<std::size_t>(n - 1)];
  const int s = CMD_HYD_OUT;
  const bool commas = CMD_NUM3 != 0;
  static std::string line;
  if (TIME_STEP_OPTION == 3 && CMD_NUM2 == 1) {
    const int steps = hydrograph_step_count();
    for (int t = 1; t <= steps; ++t) {
      line.clear();
      if (!commas) put_date(line, t - 1);
      put_quantities(line, [s, t](int e) { return HHVAROUTE(e, s, t); }, commas);
      f.write_line(line);
    }
    return;
  }
  line.clear();
  if (!commas) put_date(line, -1);
  put_quantities(line, [s](int e) { return VAROUTE(e, s); }, commas);
  f.write_line(line);
}

}  // namespace okav
