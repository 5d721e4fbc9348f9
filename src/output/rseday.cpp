// Reach sediment records of the day, month, year and pass (output.sed): the
// sediment entering and leaving each reach, by particle class, the channel
// and floodplain erosion and deposition, and the suspended solids of the
// outflow.
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// "REACH ", I4, 1X, I8, 1X, the period (I5, or F5.1 printed years when
// `years` is 0 or more), the drainage area and 19 values of reach j: of
// array `a`, the sediment in and out (elements `first`, `first` + 1), then
// the 17 elements from `classes` on (the particle classes, erosion,
// deposition and suspended solids), the last of them, the suspended solids,
// as `tss`.
template <class Sums>
void write_sediment_line(const Sums& a, int first, int classes, int j, int period,
                         float years, float tss) {
  static std::string line;
  line.clear();
  io::put_a(line, "REACH ");
  io::put_i(line, j, 4);
  io::put_x(line, 1);
  io::put_i(line, SUBGIS(j), 8);
  io::put_x(line, 1);
  if (years >= 0.0f)
    io::put_years(line, years, 5);
  else
    io::put_i(line, period, 5);
  io::put_e(line, RCH_DAKM(j), 12, 4);
  io::put_e(line, a(first, j), 12, 4);
  io::put_e(line, a(first + 1, j), 12, 4);
  for (int k = classes; k < classes + 16; ++k) io::put_e(line, a(k, j), 12, 4);
  io::put_e(line, tss, 12, 4);
  io::SED_OUT_FILE.write_line(line);
}

}  // namespace

void RSEDAY() {
  for (int j = 1; j <= SUBBASIN_COUNT; ++j)
    write_sediment_line(RCHDY, 5, 43, j, CALENDAR_DAY, -1.0f, RCHDY(59, j));
}

void RSEDMON(int days) {
  // The record shows the month's mean suspended solids; the month's sum of
  // the daily values stays as it is, so the year receives every day's value
  // whatever the print frequency.
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    const float mean = RCHMONO(58, j) / static_cast<float>(days);
    write_sediment_line(RCHMONO, 3, 42, j, RECORD_MONTH, -1.0f, mean);
  }
}

void RSEDYR() {
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    RCHYRO(58, j) = RCHYRO(58, j) / static_cast<float>(PERIOD_DAY_COUNT);
    write_sediment_line(RCHYRO, 3, 42, j, CUR_YEAR, -1.0f, RCHYRO(58, j));
  }
}

void RSEDAA(const float& years) {
  for (int j = 1; j <= SUBBASIN_COUNT; ++j)
    write_sediment_line(RCHAAO, 3, 42, j, 0, years, RCHAAO(58, j));
}

}  // namespace okav
