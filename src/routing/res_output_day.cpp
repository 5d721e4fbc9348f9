// The reservoir's day in its output values: the 41 quantities of the day
// (water, sediment, nutrients in and out with their concentrations, Secchi
// depth, pesticide), their monthly sums, the watershed's day totals of
// sediment deposited and water kept back in reservoirs, and the daily
// record of the reservoir file.
#include <array>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int kColumns = 41;

// The 41 values of the day, in the order of the reservoir file's columns.
std::array<float, kColumns> day_columns(int r) {
  const int in = CMD_NUM2;
  // Nutrient concentration of the water held at the end of the day (mg/L).
  auto conc = [&](float kg) { return kg / (RES_VOL(r) + 0.1f) * 1000.0f; };
  return {RES_VOL(r),
          RES_FLOW_IN / 86400.0f,
          RES_FLOW_OUT / 86400.0f,
          RES_PRECIP,
          RES_EVAP,
          RES_SEEP,
          RES_SED_IN,
          RES_SED_OUT,
          RES_SED(r) * 1000000.0f,
          VAROUTE(HYD_ORGN, in),
          RES_ORGN_OUT,
          conc(RES_ORGN(r)),
          VAROUTE(HYD_ORGP, in),
          RES_ORGP_OUT,
          conc(RES_ORGP(r)),
          VAROUTE(HYD_NO3, in),
          RES_NO3_OUT,
          conc(RES_NO3(r)),
          VAROUTE(HYD_NO2, in),
          RES_NO2_OUT,
          conc(RES_NO2(r)),
          VAROUTE(HYD_NH3, in),
          RES_NH3_OUT,
          conc(RES_NH3(r)),
          VAROUTE(HYD_MINP, in),
          RES_SOLP_OUT,
          conc(RES_SOLP(r)),
          VAROUTE(HYD_CHLA, in),
          RES_CHLA_OUT,
          RES_SECI(r),
          RES_PST_IN,
          PST_REACT,
          PST_VOLAT,
          PST_SETTLE,
          PST_RESUSP,
          PST_DIFFUSE,
          PST_REACT_BED,
          PST_BURY,
          PST_SOL_OUT + PST_SORB_OUT,
          LKPST_CONC(r),
          LKSPST_CONC(r)};
}

// Element of the monthly sums that each column adds into (0: none).
constexpr std::array<int, kColumns> kMonthlyElement = {
    0,  1,  2,  19, 17, 18, 3,  4,  5, 22, 23, 38, 24, 25, 36, 26, 27, 39, 28, 29, 40,
    30, 31, 41, 32, 33, 37, 34, 35, 0, 6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16};

}  // namespace

void RES_OUTPUT_DAY() {
  const int r = CMD_NUM1;
  const std::array<float, kColumns> v = day_columns(r);
  for (int c = 0; c < kColumns; ++c) {
    const int e = kMonthlyElement[static_cast<std::size_t>(c)];
    if (e == 0) continue;
    // The month's diffusion is summed from water to bed, the day's column
    // from bed to water.
    if (e == 11)
      RESOUTM(e, r) = RESOUTM(e, r) - v[static_cast<std::size_t>(c)];
    else
      RESOUTM(e, r) = RESOUTM(e, r) + v[static_cast<std::size_t>(c)];
  }
  RESOUTM(20, r) = RESOUTM(20, r) + RES_FLOW_IN;
  RESOUTM(21, r) = RESOUTM(21, r) + RES_FLOW_OUT;
  WSHDDAYO(11) = WSHDDAYO(11) + RES_SED_SETTLED;
  WSHDDAYO(34) = (WSHDDAYO(34) + RES_FLOW_IN) - RES_FLOW_OUT;
}

void RES_DAILY_RECORD() {
  io::OutFile* f = nullptr;
  if (RUN_VARIANT_OPTION == 1)
    f = &io::RSV2_OUT_FILE;
  else if ((RUN_VARIANT_OPTION == 0 || RUN_VARIANT_OPTION == 2) && PASS_INDEX == 1)
    f = &io::RSV_OUT_FILE;
  if (f == nullptr) return;
  const int r = CMD_NUM1;
  static std::string line;  // one buffer for every record of the run
  line.assign("RES   ");
  io::put_i(line, r, 8);
  line += ' ';
  io::put_i(line, CALENDAR_DAY, 4);
  for (float v : day_columns(r)) io::put_e(line, v, 12, 4);
  line += ' ';
  io::put_i(line, CUR_YEAR, 4);
  f->write_line(line);
}

}  // namespace okav
