// Reach records of the day (or of each sub-daily step), month, year and
// pass: behind "REACH ", the reach number, its subbasin's GIS code, the
// period and the drainage area, the selected reach values in E12.4 fields.
#include <algorithm>
#include <array>
#include <string>

#include "base/float_math.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int kReachValues = 62;
using ReachValues = std::array<float, kReachValues + 1>;  // by output code, element 0 unused

// The period field after the GIS code.
struct ReachPeriod {
  enum Form { Number, Dated, Step, Years } form = Number;
  int number = 0;  // Number, Step: day of year, month or year (1X, I5)
  int step = 0;    // Step: the sub-daily step (1X, I5)
  int month = 0, day = 0, year = 0;  // Dated: 2X (1X with the closing year), I2,1X,I2,1X,I4,1X
  float years = 0.0f;                // Years: 1X, F5.1
};

// Where the records of this pass go: pass 1 of run variant 0 output.rch,
// every pass of variant 1 output2.rch, pass 1 of variant 2 output.rch with
// the closing year.
struct ReachTarget {
  io::OutFile* file = nullptr;
  bool closing_year = false;
};
ReachTarget reach_target() {
  if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 0) return {&io::RCH_OUT_FILE, false};
  if (RUN_VARIANT_OPTION == 1) return {&io::RCH2_OUT_FILE, false};
  if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 2) return {&io::RCH_OUT_FILE, true};
  return {};
}

// A flow rate as printed under the log switch: its base-10 logarithm above
// 1 m3/s, else 0.
float printed_rate(float q) {
  if (LOG_FLOW_PRINT_FLAG <= 0) return q;
  return q > 1.0f ? log10_f(q) : 0.0f;
}

// The selected value of printed position i.
float selected(const ReachValues& v, int i) {
  const int code = IPDVAR(i);
  return code >= 1 && code <= kReachValues ? v[static_cast<std::size_t>(code)] : 0.0f;
}

void reach_record_line(std::string& line, int j, const ReachPeriod& p, const ReachValues& v,
                       bool closing_year) {
  line.clear();
  io::put_a(line, "REACH ");
  io::put_i(line, j, 4);
  io::put_x(line, 1);
  io::put_i(line, SUBGIS(j), 8);
  switch (p.form) {
    case ReachPeriod::Number:
      io::put_x(line, 1);
      io::put_i(line, p.number, 5);
      break;
    case ReachPeriod::Step:
      io::put_x(line, 1);
      io::put_i(line, p.number, 5);
      io::put_x(line, 1);
      io::put_i(line, p.step, 5);
      break;
    case ReachPeriod::Dated:
      io::put_x(line, closing_year ? 1 : 2);
      io::put_i(line, p.month, 2);
      io::put_x(line, 1);
      io::put_i(line, p.day, 2);
      io::put_x(line, 1);
      io::put_i(line, p.year, 4);
      io::put_x(line, 1);
      break;
    case ReachPeriod::Years:
      io::put_x(line, 1);
      io::put_years(line, p.years, 5);
      break;
  }
  io::put_e(line, RCH_DAKM(j), 12, 4);
  for (int i = 1; i <= REACH_OUT_COUNT; ++i) io::put_e(line, selected(v, i), 12, 4);
  if (closing_year) {
    io::put_x(line, 1);
    io::put_i(line, CUR_YEAR, 4);
  }
}

// The day's 45 values of reach j from RCHDY.
void fill_day_values(ReachValues& v, int j) {
  v.fill(0.0f);
  for (int k = 1; k <= 42; ++k) v[static_cast<std::size_t>(k)] = RCHDY(k, j);
  v[1] = printed_rate(RCHDY(1, j));
  v[2] = printed_rate(RCHDY(2, j));
  v[43] = ((RCHDY(9, j) + RCHDY(13, j)) + RCHDY(17, j)) + RCHDY(15, j);
  v[44] = RCHDY(11, j) + RCHDY(19, j);
  // Nitrate concentration (mg/L) of the day's outflow, from the plain rate.
  const float q = RCHDY(2, j);
  v[45] = q > 0.001f ? RCHDY(13, j) / (q * 86.4f) : 0.0f;
}

// The values of reach j from its period sums `s` (RCHMONO, RCHYRO or
// RCHAAO, in their own element order); the five rates and the sediment
// concentration divided by `days` (1 where the sums are means already).
template <class Sums>
void fill_period_values(ReachValues& v, const Sums& s, int j, float days) {
  v.fill(0.0f);
  v[1] = printed_rate(s(1, j) / days);
  v[2] = printed_rate(s(2, j) / days);
  v[3] = s(10, j) / days;
  v[4] = s(11, j) / days;
  v[5] = s(3, j);
  v[6] = s(4, j);
  v[7] = s(5, j) / days;
  static constexpr int kElement[] = {0,  0,  0,  0,  0,  0,  0,  0,  6,  7,  8,  9,  15,
                                     16, 32, 33, 34, 35, 17, 18, 30, 31, 36, 37, 38, 39,
                                     19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  for (int k = 8; k <= 36; ++k) v[static_cast<std::size_t>(k)] = s(kElement[k], j);
  // The pesticide of the bed sediment on the last simulated day.
  v[37] = RCHDY(37, j);
  v[38] = s(40, j);
  v[39] = s(41, j);
  v[40] = s(12, j);
  v[41] = s(13, j);
  v[42] = s(14, j);
  v[43] = ((s(7, j) + s(16, j)) + s(35, j)) + s(33, j);
  v[44] = s(9, j) + s(18, j);
}

}  // namespace

void RCHDAY() {
  static ReachValues v;
  static std::string line;
  const bool subdaily = TIME_STEP_OPTION == 3 && PRINT_FREQ_OPTION == 3;
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    fill_day_values(v, j);
    XMON();
    if (subdaily) {
      if (PASS_INDEX != 1 || RUN_VARIANT_OPTION != 0) continue;
      static ReachValues step_values;
      const int kept = std::min(kReachValues, RCHHR.extent(1));
      const int steps = std::min(STEPS_PER_DAY, RCHHR.ubound(3));
      ReachPeriod p;
      p.form = ReachPeriod::Step;
      p.number = CALENDAR_DAY;
      for (int s = 1; s <= steps; ++s) {
        step_values.fill(0.0f);
        for (int k = 1; k <= kept; ++k) step_values[static_cast<std::size_t>(k)] = RCHHR(k, j, s);
        p.step = s;
        reach_record_line(line, j, p, step_values, false);
        io::RCH_OUT_FILE.write_line(line);
      }
      continue;
    }
    ReachPeriod day;
    day.number = CALENDAR_DAY;
    ReachPeriod dated;
    dated.form = ReachPeriod::Dated;
    dated.month = CUR_MONTH;
    dated.day = ICL(CALENDAR_DAY);
    dated.year = CUR_YEAR;
    const int force = DAILY_PRINT_FORCE_FLAG;
    if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 0) {
      if (force == 0 || force == 1) {
        reach_record_line(line, j, force == 1 ? dated : day, v, false);
        io::RCH_OUT_FILE.write_line(line);
      }
      if (BINARY_OUTPUT_FLAG == 1 && io::RCH_BIN_FILE.is_open()) {
        io::BinFile& b = io::RCH_BIN_FILE;
        b.add(j);
        b.add(SUBGIS(j));
        b.add(CALENDAR_DAY);
        b.add(RCH_DAKM(j));
        for (int i = 1; i <= REACH_OUT_COUNT; ++i) b.add(selected(v, i));
        b.end_record();
      }
    } else if (RUN_VARIANT_OPTION == 1) {
      reach_record_line(line, j, day, v, false);
      io::RCH2_OUT_FILE.write_line(line);
    } else if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 2 && (force == 0 || force == 1)) {
      reach_record_line(line, j, force == 1 ? dated : day, v, true);
      io::RCH_OUT_FILE.write_line(line);
    }
  }
}

void RCHMON(int days) {
  const ReachTarget t = reach_target();
  if (t.file == nullptr) return;
  static ReachValues v;
  static std::string line;
  ReachPeriod p;
  p.number = RECORD_MONTH;
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    fill_period_values(v, RCHMONO, j, static_cast<float>(days));
    reach_record_line(line, j, p, v, t.closing_year);
    t.file->write_line(line);
  }
}

void RCHYR() {
  PERIOD_DAY_COUNT = DAY_OF_YEAR - FIRST_DAY + 1;
  if (SUBBASIN_COUNT <= 0) return;
  // The year's rates and sediment concentration become means per day in
  // place, once, so the average-annual sums add means.
  const float days = static_cast<float>(PERIOD_DAY_COUNT);
  for (int j = 1; j <= SUBBASIN_COUNT; ++j)
    for (int k : {1, 2, 5, 10, 11}) RCHYRO(k, j) = RCHYRO(k, j) / days;
  const ReachTarget t = reach_target();
  if (t.file == nullptr) return;
  static ReachValues v;
  static std::string line;
  ReachPeriod p;
  p.number = CUR_YEAR;
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    fill_period_values(v, RCHYRO, j, 1.0f);
    reach_record_line(line, j, p, v, t.closing_year);
    t.file->write_line(line);
  }
}

void RCHAA(const float& years) {
  const ReachTarget t = reach_target();
  if (t.file == nullptr) return;
  static ReachValues v;
  static std::string line;
  ReachPeriod p;
  p.form = ReachPeriod::Years;
  p.years = years;
  for (int j = 1; j <= SUBBASIN_COUNT; ++j) {
    fill_period_values(v, RCHAAO, j, 1.0f);
    reach_record_line(line, j, p, v, t.closing_year);
    t.file->write_line(line);
  }
}

}  // namespace okav
