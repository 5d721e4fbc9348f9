// Continuous pesticide application: a dose every IPST_FREQ days of a period
// of PEST_DAYS days, sprayed as a scheduled application without a depth.
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The dose's line of the management log; its columns stand three places to
// the right of the other operations' lines.
void write_dose(int j) {
  static std::string line;
  line.clear();
  io::put_a(line, SUBNUM(j).view());
  io::put_x(line, 1);
  io::put_a(line, HRUNO(j).view(), 7);
  io::put_i(line, CUR_YEAR, 6);
  io::put_i(line, CUR_MONTH, 6);
  io::put_i(line, CALENDAR_DAY, 6);
  io::put_a(line, "         ", 15);
  io::put_a(line, "CONT PEST", 15);
  for (const float v : {PHUBASE(j), PHUACC(j), SOL_SW(j), BIO_MS(j), SOL_RSD(1, j), SOL_SUMNO3(j),
                        SOL_SUMSOLP(j)}) {
    io::put_f(line, v, 10, 2);
  }
  io::put_x(line, 20);
  io::put_f(line, CPST_KG(j), 10, 2);
  io::MGT_OUT_FILE.write_line(line);
}

}  // namespace

void CONAPPLY() {
  const int j = CUR_HRU;
  bool applied = false;
  if (IDAY_PEST(j) == IPST_FREQ(j)) {
    IDAY_PEST(j) = 1;
    const int id = static_cast<int>(CPST_ID(j));
    const int k = NOPE(id);
    const float amount = CPST_KG(j) * AP_EF(id);
    const float foliage = pesticide_foliage_fraction(LAIDAY(j));
    PLT_PST(k, j) += foliage * amount;
    SOL_PST(k, j, 1) += (1.0f - foliage) * amount;
    if (MGT_OUTPUT_FLAG == 1) write_dose(j);
    if (YEAR_INDEX > SKIP_YEARS) WSHD_PSTAP(k) += amount * HRU_DAFR(j);
    applied = true;
  } else {
    IDAY_PEST(j) += 1;
  }
  // A period without a length or an interval that could end it ends with
  // its first dose.
  const bool open_ended = PEST_DAYS(j) <= 0 || IPST_FREQ(j) <= 0;
  if (NDCPST(j) == PEST_DAYS(j) || (applied && open_ended)) {
    ICPST(j) = 0;
    NDCPST(j) = 0;
    IDAY_PEST(j) = 0;
  }
}

}  // namespace okav
