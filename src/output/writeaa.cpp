// End of a pass: the number of printed years, the pass's run sums turned
// into average-annual values, the average-annual records and summaries, the
// routing-command totals (hyd.out), the forecast line (okav.qst) and the
// septic first-failure list (septic.out).
#include <algorithm>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/period_sums.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Years of the pass after the warm-up years; a first year that starts after
// day 1 and a last year that ends early count as fractions of the length of
// the pass's last year.
float printed_years() {
  const float len = static_cast<float>(366 - NOT_LEAP_YEAR_FLAG);
  float years = 0.0f;
  const int n = YEARS_TOTAL;
  for (int i = 1; i <= n; ++i) {
    if (i <= SKIP_YEARS) continue;
    if (i == 1 && BEGIN_DAY > 0) {
      years += (len - static_cast<float>(BEGIN_DAY - 1)) / len;
    } else if (i == n && END_DAY > 0) {
      years += static_cast<float>(END_DAY) / len;
    } else {
      years += 1.0f;
    }
  }
  return years;
}

void divide(float& v, float by) { v = v / by; }

// Run totals of the watershed's nutrient cycling and plant stress.
void average_watershed_totals(float y) {
  for (float* v : {&WSHD_WSTRESS_DAYS, &WSHD_TSTRESS_DAYS, &WSHD_NSTRESS_DAYS,
                   &WSHD_PSTRESS_DAYS, &WSHD_ASTRESS_DAYS, &WSHD_POT_TILE, &WSHD_POT_SPILL,
                   &WSHD_POT_EVAP, &WSHD_POT_SEEP, &WSHD_P_UPTAKE, &WSHD_P_LEACHED,
                   &WSHD_ACT_SOL_P_FLOW, &WSHD_ACT_STA_P_FLOW, &WSHD_FERT_N, &WSHD_FERT_P,
                   &WSHD_DENITRIF, &WSHD_N_FIXATION})
    divide(*v, y);
  // With a soil carbon model these three stay totals of the pass.
  if (CARBON_OPTION == 0) {
    for (float* v : {&WSHD_HUMUS_MIN_N, &WSHD_ACT_TO_STA_N, &WSHD_HUMUS_MIN_P}) divide(*v, y);
  }
  for (float* v : {&WSHD_FRESH_MIN_N, &WSHD_FRESH_MIN_P, &WSHD_NO3_RAIN, &WSHD_FERT_NO3,
                   &WSHD_FERT_NH3, &WSHD_FERT_ORGN, &WSHD_FERT_MINP, &WSHD_FERT_ORGP,
                   &WSHD_N_REMOVED, &WSHD_P_REMOVED, &WSHD_NH3_VOLAT, &WSHD_NH3_NITRIF,
                   &WSHD_NO3_EVAP_UP})
    divide(*v, y);
}

// The soil's nitrate, organic N, mineral P and organic P at the end of the
// pass, weighted by the HRUs' shares of the watershed (kg/ha).
void add_final_soil_stocks() {
  const int nhru = HRU_COUNT;
  for (int j = 1; j <= nhru; ++j) {
    float no3 = 0.0f, orgn = 0.0f, minp = 0.0f, orgp = 0.0f;
    const int nly = SOL_NLY(j);
    for (int l = 1; l <= nly; ++l) {
      no3 += SOL_NO3(l, j);
      if (CARBON_OPTION == 0) {
        orgn += SOL_AORGN(l, j) + SOL_ORGN(l, j) + SOL_FON(l, j);
        orgp += SOL_FOP(l, j) + SOL_ORGP(l, j);
      } else if (CARBON_OPTION == 1) {
        orgn += SOL_ORGN(l, j) + SOL_FON(l, j) + SOL_MN(l, j);
        orgp += SOL_FOP(l, j) + SOL_ORGP(l, j) + SOL_MP(l, j);
      } else if (CARBON_OPTION == 2) {
        orgn += SOL_LMN(l, j) + SOL_LSN(l, j) + SOL_HPN(l, j) + SOL_BMN(l, j) + SOL_HSN(l, j);
        orgp += SOL_FOP(l, j) + SOL_ORGP(l, j);
      }
      minp += SOL_SOLP(l, j) + SOL_ACTP(l, j) + SOL_STAP(l, j);
    }
    WSHD_NO3_FINAL += no3 * HRU_DAFR(j);
    WSHD_ORGN_FINAL += orgn * HRU_DAFR(j);
    WSHD_MINP_FINAL += minp * HRU_DAFR(j);
    WSHD_ORGP_FINAL += orgp * HRU_DAFR(j);
  }
}

float* septic_totals[] = {&WSHD_SEPTIC_NO3,  &WSHD_SEPTIC_NH4,        &WSHD_SEPTIC_ORGN,
                          &WSHD_SEPTIC_FRESH_ORGN, &WSHD_SEPTIC_ORGP, &WSHD_SEPTIC_FRESH_ORGP,
                          &WSHD_SEPTIC_SOLP, &WSHD_SEPTIC_BOD,        &WSHD_SEPTIC_INFLOW};

// One record per routing command with an output store: the command, its
// numbers, the store's origin and its totals over every day of the pass.
void write_command_totals() {
  static const io::Format rec("(6(i8,1x),2(a10,1x),8e12.4)");
  const int n = std::min(ICODES.extent(1), HYD_STORE_MAX);
  for (int i = 1; i <= n; ++i) {
    const int k = IHOUTS(i);
    if (k <= 0) continue;
    io::HYD_OUT_FILE.write_fmt(rec, ICODES(i), k, INUM1S(i), INUM2S(i), INUM3S(i), SUBED(k),
                               RECMONPS(k), RECCNSTPS(k), SHYD(1, k), SHYD(2, k), SHYD(3, k),
                               SHYD(4, k), SHYD(5, k), SHYD(6, k), SHYD(7, k), SHYD(8, k));
  }
}

void write_forecast_line() {
  static const io::Format line("(i4,16(1x,e14.6))");
  io::FORECAST_OUT_FILE.write_fmt(
      line, PASS_INDEX, FCSTAAO(1), FCSTAAO(2), FCSTAAO(3), FCSTAAO(4), FCSTAAO(5), FCSTAAO(6),
      FCSTAAO(7), FCSTAAO(8), FCSTAAO(9), FCSTAAO(10), FCSTAAO(11), FCSTAAO(12), FCSTAAO(13),
      FCSTAAO(14), FCSTAAO(15), FCSTAAO(16));
}

void write_septic_failures() {
  static const io::Format title("(a50)");
  static const io::Format columns("(/,a5,a7)");
  static const io::Format no_fail("(i5,a7)");
  static const io::Format failed("(i5,f7.3)");
  io::OutFile& f = io::SEPTIC_OUT_FILE;
  f.write_fmt(title, "Year the first failure occured");
  f.write_fmt(columns, "HRU", "Failyr");
  const int nhru = HRU_COUNT;
  for (int j = 1; j <= nhru; ++j) {
    if (ISEP_OPT(j) == 0) continue;
    if (FAILYR(j) == 0.0f) {
      f.write_fmt(no_fail, j, "No Fail");
    } else {
      f.write_fmt(failed, j, FAILYR(j));
    }
  }
}

}  // namespace

void WRITEAA() {
  PRINTED_YEARS = printed_years();
  const float y = PRINTED_YEARS;
  if (!(y > 0.0f)) return;

  // A basin without land: only its reaches are averaged and reported.
  if (WATERSHED_HA < 1e-9f) {
    divide_whole(RCHAAO, y);
    if (PRINT_FREQ_OPTION != 1) {
      RCHAA(PRINTED_YEARS);
      RSEDAA(PRINTED_YEARS);
    }
    return;
  }

  divide_whole(HRUAAO, y);
  divide_whole(WTRAA, y);
  divide_whole(BIO_AAMS, y);
  divide_whole(LAI_AAMX, y);
  divide_whole(YLDAA, y);
  const int nirn = IRN.extent(1);
  for (int j = 1; j <= nirn; ++j) IRN(j) = static_cast<int>(static_cast<float>(IRN(j)) / y);
  divide_whole(AAIRR, y);

  // Yield and harvested biomass per harvest of each crop of the rotation.
  const int nhru = HRU_COUNT;
  const int ncrop = NCROPS.extent(1);
  for (int j = 1; j <= nhru; ++j) {
    const int nk = std::min(MCRHRU(j), ncrop);
    for (int k = 1; k <= nk; ++k) {
      if (NCROPS(k, j) < 1) {
        YLDN(k, j) = 0.0f;
        BIO_AAHV(k, j) = 0.0f;
      } else {
        const float harvests = static_cast<float>(NCROPS(k, j));
        YLDN(k, j) = YLDKG(k, j) / harvests;
        BIO_AAHV(k, j) = BIO_HV(k, j) / harvests;
      }
    }
  }

  divide_whole(HRUPSTA, y);
  divide_whole(SUMIX, y);
  divide_whole(RCHAAO, y);
  divide_whole(SUBAAO, y);

  // The watershed's daily totals stop at the forecast start: they are
  // averaged over the printed years before it. When the forecast took every
  // printed day nothing was summed and the totals stay 0.
  const float len = static_cast<float>(366 - NOT_LEAP_YEAR_FLAG);
  const float wshd_years = y - static_cast<float>(FCST_DAY_COUNT) / len;
  if (wshd_years > 0.0f) divide_whole(WSHDAAO, wshd_years);
  divide_whole(WPSTAAO, y);
  // Reservoir and water-body sediment from t to t/ha, their water from m3 to mm.
  WSHDAAO(11) = WSHDAAO(11) / WATERSHED_HA;
  for (int k = 13; k <= 18; ++k) WSHDAAO(k) = WSHDAAO(k) / WATERSHED_HA;
  const float mm = 10.0f * WATERSHED_HA;
  for (int k = 19; k <= 34; ++k) WSHDAAO(k) = WSHDAAO(k) / mm;

  divide_whole(WSHD_PSTAP, y);
  divide_whole(WSHD_PSTDG, y);

  // Each calendar month's sums over the number of its printed months; a
  // February of 28 days counts as 28/29 of a month.
  for (int m = 1; m <= 12; ++m) {
    const float c = static_cast<float>(NDMO(m)) / static_cast<float>(NDAYS(m + 1) - NDAYS(m));
    if (c > 0.0f) {
      for (int col = 1; col <= 8; ++col) WSHD_AAMON(m, col) = WSHD_AAMON(m, col) / c;
    }
  }

  average_watershed_totals(y);
  add_final_soil_stocks();
  for (float* v : {&WSHD_BACTP_DIEGRO_Q, &WSHD_BACTLP_DIEGRO_Q, &WSHD_BACTP_DIEGRO_SED,
                   &WSHD_BACTLP_DIEGRO_SED, &WSHD_BACTP_SURQ, &WSHD_BACTLP_SURQ,
                   &WSHD_BACTP_SED, &WSHD_BACTLP_SED, &WSHD_BACTP_INCORP, &WSHD_BACTLP_INCORP})
    divide(*v, y);

  if (PRINT_FREQ_OPTION != 1) {
    HRUAA(PRINTED_YEARS);
    IMPNDAA(PRINTED_YEARS);
    if (PRINT_FREQ_OPTION != 3) RCHAA(PRINTED_YEARS);
    RSEDAA(PRINTED_YEARS);
    SUBAA(PRINTED_YEARS);
  }
  if (PESTICIDE_PRINT_FLAG == 1) PESTAA();
  write_command_totals();
  for (float* v : septic_totals) divide(*v, y);
  STDAA();
  if (FORECAST_ACTIVE_FLAG == 1 && FCST_DAY_COUNT > 0) write_forecast_line();
  write_septic_failures();
  for (float* v : septic_totals) *v = 0.0f;
}

}  // namespace okav
