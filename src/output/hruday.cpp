// HRU records at month end, year end and end of pass: the period's totals of
// the HRU's fluxes, the means of its soil water, curve number, temperatures
// and radiation over the period's calendar days, and its states as the
// period closes.
#include <string>

#include "io/output_units.hpp"
#include "land/summation/hru_record.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The 78 values of HRU j from its period sums `s` (HRUMONO, HRUYRO or
// HRUAAO): totals as summed, seven means over `days`, the states of the
// period's end, and the plant values of the period (biomass, leaf area,
// yield).
template <class Sums>
void fill_period_values(HruValues& v, const Sums& s, int j, float days, float biomass,
                        float lai, float yield) {
  v.fill(0.0f);
  v[1] = s(1, j);
  v[2] = s(2, j);
  v[3] = s(3, j);
  v[4] = s(22, j);
  v[5] = s(25, j);
  v[6] = s(12, j);
  v[7] = s(21, j) / days;
  v[8] = SOL_SW(j);
  v[9] = s(11, j);
  v[10] = s(9, j);
  v[11] = s(8, j);
  v[12] = s(7, j);
  v[13] = s(23, j);
  v[14] = s(24, j);
  v[15] = SHALLST(j);
  v[16] = DEEPST(j);
  v[17] = s(19, j);
  v[18] = s(4, j);
  v[19] = s(13, j);
  v[20] = s(5, j);
  v[21] = s(6, j);
  v[22] = s(10, j);
  v[23] = s(20, j) / days;
  v[24] = s(57, j) / days;
  v[25] = s(55, j) / days;
  v[26] = s(56, j) / days;
  v[27] = s(30, j) / days;
  v[28] = s(58, j) / days;
  v[29] = s(14, j);
  v[30] = s(61, j);
  v[31] = s(45, j);
  v[32] = s(46, j);
  v[33] = s(28, j);
  v[34] = s(29, j);
  v[35] = s(26, j);
  v[36] = s(27, j);
  v[37] = s(17, j);
  v[38] = s(18, j);
  v[39] = s(54, j);
  v[40] = s(47, j);
  v[41] = s(52, j);
  v[42] = s(49, j);
  v[43] = s(50, j);
  v[44] = s(53, j);
  v[45] = s(51, j);
  v[46] = s(43, j);
  v[47] = s(44, j);
  v[48] = s(48, j);
  v[49] = s(40, j);
  v[50] = s(42, j);
  v[51] = s(35, j);
  v[52] = s(36, j);
  v[53] = s(67, j);
  v[54] = s(37, j);
  v[55] = s(38, j);
  v[56] = s(41, j);
  v[57] = s(65, j);
  v[58] = s(39, j);
  v[59] = s(66, j);
  v[60] = s(31, j);
  v[61] = s(32, j);
  v[62] = s(33, j);
  v[63] = s(34, j);
  v[64] = biomass;
  v[65] = lai;
  v[66] = yield;
  v[67] = s(63, j);
  v[68] = s(64, j);
  v[69] = WTAB(j);
  v[70] = WTAB_SOL;
  v[71] = SNO_HRU(j);
  v[72] = CMUP_KGH(j);
  v[73] = CMTOT_KGH(j);
  v[74] = s(62, j);
  v[75] = s(68, j);
  v[76] = s(69, j);
  v[77] = s(70, j);
  v[78] = s(71, j);
}

// Days of calendar month m of the year being closed.
int calendar_month_days(int m) {
  switch (m) {
    case 2:
      return 29 - NOT_LEAP_YEAR_FLAG;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace

void HRUMON() {
  // Monthly HRU records come from the first pass only, in every run variant:
  // a repeated run adds no monthly records to output2.hru.
  if (PASS_INDEX != 1) return;
  const HruRecordTarget t = hru_period_target();
  if (t.file == nullptr) return;
  // Means over the calendar month, also for a month the run covers in part.
  const float days = static_cast<float>(calendar_month_days(RECORD_MONTH));
  HruPeriod period;
  period.number = RECORD_MONTH;
  static HruValues v;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!hru_printed(j)) continue;
    // The yield the standing crop would give at month end (t/ha).
    const float biomass = BIO_MS(j) / 1000.0f;
    const float yield = (1.0f - RWT(j)) * biomass * HVSTIADJ(j);
    fill_period_values(v, HRUMONO, j, days, biomass, LAIDAY(j), yield);
    hru_record_line(line, j, period, v, t.closing_year);
    t.file->write_line(line);
  }
}

void HRUYR() {
  const HruRecordTarget t = hru_period_target();
  if (t.file == nullptr) return;
  // Means over the calendar year, also for a year the run covers in part.
  const float days = static_cast<float>(366 - NOT_LEAP_YEAR_FLAG);
  HruPeriod period;
  period.number = CUR_YEAR;
  static HruValues v;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!hru_printed(j)) continue;
    fill_period_values(v, HRUYRO, j, days, BIO_YRMS(j), LAI_YRMX(j), YLDANU(j));
    hru_record_line(line, j, period, v, t.closing_year);
    t.file->write_line(line);
  }
}

void HRUAA(const float& years) {
  const HruRecordTarget t = hru_period_target();
  if (t.file == nullptr) return;
  // The average-annual sums become mean daily values over 365.4 days.
  constexpr float days = 365.4f;
  HruPeriod period;
  period.form = HruPeriod::Years;
  period.years = years;
  static HruValues v;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!hru_printed(j)) continue;
    fill_period_values(v, HRUAAO, j, days, BIO_AAMS(j), LAI_AAMX(j), YLDAA(j));
    hru_record_line(line, j, period, v, t.closing_year);
    t.file->write_line(line);
  }
}

}  // namespace okav
