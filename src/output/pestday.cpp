// Pesticide loads leaving the HRUs by day, month, year and pass (output.pst):
// each HRU's line holds, pesticide by pesticide, the amount dissolved in
// surface runoff and the amount sorbed to sediment (mg).
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Values a line holds before the record goes on in the next line.
constexpr int kValuesPerLine = 250;

// Starts the line of HRU j: 1X, A5, A4, 1X.
void begin_line(std::string& line, int j) {
  line.clear();
  io::put_x(line, 1);
  io::put_a(line, SUBNUM(j).view(), 5);
  io::put_a(line, HRUNO(j).view(), 4);
  io::put_x(line, 1);
}

// Writes the dissolved and sorbed loads of every pesticide in use from
// `loads` (pesticide, form, HRU) after the line's period fields: E16.4
// fields with one blank between neighbours, 250 values a line, further
// lines from column 1.
void write_loads(std::string& line, const Array3<float>& loads, int j) {
  io::OutFile& f = io::PEST_OUT_FILE;
  int on_line = 0;
  for (int k = 1; k <= PEST_USED_COUNT; ++k) {
    for (int form = 1; form <= 2; ++form) {
      if (on_line == kValuesPerLine) {
        f.write_line(line);
        line.clear();
        on_line = 0;
      }
      if (on_line > 0) io::put_x(line, 1);
      io::put_e(line, loads(k, form, j), 16, 4);
      ++on_line;
    }
  }
  f.write_line(line);
}

// The HRU's loads add up to more than 0 (dissolved first, pesticide by
// pesticide); a sum that is not a number does not.
bool carries_loads(const Array3<float>& loads, int j) {
  float s = 0.0f;
  for (int k = 1; k <= PEST_USED_COUNT; ++k) s = (s + loads(k, 1, j)) + loads(k, 2, j);
  return s > 0.0f;
}

// Lines of the day or the month: year and the day or month (1X,I4,1X,I3,1X).
void write_dated_lines(const Array3<float>& loads, int period) {
  if (PESTICIDE_PRINT_FLAG != 1) return;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (HRUPEST(j) != 1 || !carries_loads(loads, j)) continue;
    begin_line(line, j);
    io::put_i(line, CUR_YEAR, 4);
    io::put_x(line, 1);
    io::put_i(line, period, 3);
    io::put_x(line, 1);
    write_loads(line, loads, j);
  }
}

}  // namespace

void PESTDAY() { write_dated_lines(HRUPSTD, CALENDAR_DAY); }

void PESTMON() { write_dated_lines(HRUPSTM, RECORD_MONTH); }

void PESTYR() {
  if (PESTICIDE_PRINT_FLAG != 1) return;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (HRUPEST(j) != 1 || !carries_loads(HRUPSTY, j)) continue;
    begin_line(line, j);
    io::put_i(line, CUR_YEAR, 4);
    io::put_x(line, 5);
    write_loads(line, HRUPSTY, j);
  }
}

// The block of average-annual loads: every pesticide HRU, loads or none.
void PESTAA() {
  if (PESTICIDE_PRINT_FLAG != 1) return;
  io::PEST_OUT_FILE.write_line("Average Annual Loadings");
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (HRUPEST(j) != 1) continue;
    begin_line(line, j);
    io::put_f(line, PRINTED_YEARS, 4, 0);
    io::put_x(line, 5);
    write_loads(line, HRUPSTA, j);
  }
}

}  // namespace okav
