// Reservoir records at month end and year end (output.rsv, output2.rsv): the
// stored water and Secchi depth at the period's end, mean rates and
// concentrations, and the period's totals of water, sediment, nutrients and
// pesticide.
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Elements of the reservoir sums that are rates or concentrations: printed
// as means over the period's days.
constexpr int kMeanElements[] = {1, 2, 5, 15, 16, 36, 37, 38, 39, 40, 41};

// Element of the sums printed as value k (0: a state of the reservoir).
constexpr int kElement[42] = {0,  0,  1,  2,  19, 17, 18, 3,  4,  5,  22, 23, 38, 24,
                              25, 36, 26, 27, 39, 28, 29, 40, 30, 31, 41, 32, 33, 37,
                              34, 35, 0,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16};

bool is_mean(int e) {
  for (int m : kMeanElements)
    if (m == e) return true;
  return false;
}

// Where the records of this pass go.
struct ReservoirTarget {
  io::OutFile* file = nullptr;
  bool closing_year = false;
};
ReservoirTarget reservoir_target() {
  if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 0) return {&io::RSV_OUT_FILE, false};
  if (RUN_VARIANT_OPTION == 1) return {&io::RSV2_OUT_FILE, false};
  if (PASS_INDEX == 1 && RUN_VARIANT_OPTION == 2) return {&io::RSV_OUT_FILE, true};
  return {};
}

// "RES   ", I8, 1X, I4, the 41 values in E12.4 (means of the sums divided by
// `days`), then 1X and the year when asked.
void write_reservoir_line(io::OutFile& f, const Array2<float>& s, int r, int period, float days,
                          bool closing_year) {
  static std::string line;
  line.clear();
  io::put_a(line, "RES   ");
  io::put_i(line, r, 8);
  io::put_x(line, 1);
  io::put_i(line, period, 4);
  for (int k = 1; k <= 41; ++k) {
    float v;
    if (k == 1) {
      v = RES_VOL(r);
    } else if (k == 30) {
      v = RES_SECI(r);
    } else {
      const int e = kElement[k];
      v = is_mean(e) ? s(e, r) / days : s(e, r);
    }
    io::put_e(line, v, 12, 4);
  }
  if (closing_year) {
    io::put_x(line, 1);
    io::put_i(line, CUR_YEAR, 4);
  }
  f.write_line(line);
}

}  // namespace

void RESMON() {
  const ReservoirTarget t = reservoir_target();
  if (t.file == nullptr) return;
  const float days = static_cast<float>(PERIOD_DAY_COUNT);
  for (int r = 1; r <= RESERVOIR_COUNT; ++r) {
    // A reservoir prints from the month it starts to operate.
    if (!(CUR_YEAR > IYRES(r) || (CUR_YEAR == IYRES(r) && RECORD_MONTH >= MORES(r)))) continue;
    write_reservoir_line(*t.file, RESOUTM, r, RECORD_MONTH, days, t.closing_year);
  }
}

void RESYR() {
  // The year's rates and concentrations become means over all days of the
  // year, in place, for every reservoir and pass.
  const float days = static_cast<float>(PERIOD_DAY_COUNT);
  for (int r = 1; r <= RESERVOIR_COUNT; ++r)
    for (int e : kMeanElements) RESOUTY(e, r) = RESOUTY(e, r) / days;
  const ReservoirTarget t = reservoir_target();
  if (t.file == nullptr) return;
  for (int r = 1; r <= RESERVOIR_COUNT; ++r) {
    if (CUR_YEAR < IYRES(r)) continue;
    write_reservoir_line(*t.file, RESOUTY, r, CUR_YEAR, 1.0f, t.closing_year);
  }
}

}  // namespace okav
