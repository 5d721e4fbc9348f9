// Subbasin records at month end, year end and end of pass: the period's
// totals (or average-annual values) of the subbasin's water, sediment and
// nutrients, and its soil water on the last simulated day.
#include <string>

#include "io/output_units.hpp"
#include "land/summation/sub_record.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The 22 values of subbasin s from its period sums (SUBMONO, SUBYRO or
// SUBAAO), in heading order; the runoff-quality columns 19-21 stay 0.
void fill_period_values(SubValues& v, const Array2<float>& sums, int s) {
  v.fill(0.0f);
  v[1] = sums(1, s);
  v[2] = sums(2, s);
  v[3] = sums(5, s);
  v[4] = sums(6, s);
  v[5] = SUB_SW(s);
  v[6] = sums(13, s);
  v[7] = sums(3, s);
  v[8] = sums(12, s);
  v[9] = sums(4, s);
  v[10] = sums(7, s);
  v[11] = sums(8, s);
  v[12] = sums(9, s);
  v[13] = sums(10, s);
  v[14] = sums(11, s);
  v[15] = sums(14, s);
  v[16] = sums(15, s);
  v[17] = sums(16, s);
  v[18] = sums(17, s);
  v[22] = sums(18, s);
}

void write_period_records(const Array2<float>& sums, const SubPeriod& period) {
  static SubValues v;
  static std::string line;
  for (int s = 1; s <= SUBBASIN_COUNT; ++s) {
    fill_period_values(v, sums, s);
    sub_record_line(line, s, period, v, false);
    io::SUB_OUT_FILE.write_line(line);
  }
}

}  // namespace

void SUBMON() {
  SubPeriod period;
  period.number = RECORD_MONTH;
  write_period_records(SUBMONO, period);
}

void SUBYR() {
  SubPeriod period;
  period.number = CUR_YEAR;
  write_period_records(SUBYRO, period);
}

void SUBAA(const float& years) {
  SubPeriod period;
  period.form = SubPeriod::Years;
  period.years = years;
  write_period_records(SUBAAO, period);
}

}  // namespace okav
