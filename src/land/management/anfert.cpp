// Automatic nitrogen fertilisation of HRU CUR_HRU when its plant's nitrogen
// stress falls below the HRU's threshold: a dose of mineral nitrogen within
// the limits of one application and of the year.
#include <string>

#include "io/output_units.hpp"
#include "land/management/mgt_log.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void ANFERT() {
  const int j = CUR_HRU;
  const int n = IAFRTTYP(j);
  if (!(STRSN(j) < AUTO_NSTRS(j))) return;

  // Dose of mineral nitrogen: falling with the plant's heat units, or what
  // the yield's nitrogen needs beyond what soil and plant hold.
  float dose = 0.0f;
  if (NSTRESS(j) != 0) {
    dose = AUTO_NAPP(j) * (1.0f - PHUACC(j));
    if (dose > AUTO_NAPP(j)) dose = AUTO_NAPP(j);
  } else {
    float soil_n = 0.0f;
    const int nly = SOL_NLY(j);
    for (int l = 1; l <= nly; ++l) soil_n += SOL_NO3(l, j) + SOL_NH3(l, j);
    dose = TNYLDA(j) - soil_n - PLANTN(j);
    if (dose > AUTO_NAPP(j)) dose = AUTO_NAPP(j);
    if (dose < 0.0f) dose = 0.0f;
  }

  // No more than the year's allowance.
  ANANO3(j) += dose;
  if (ANANO3(j) >= AUTO_NYR(j)) {
    dose = AUTO_NYR(j) - (ANANO3(j) - dose);
    ANANO3(j) = AUTO_NYR(j);
  }
  if (!(dose > 0.000001f)) return;

  const float a = FMINN(n) > 0.0001f ? dose / FMINN(n) : 0.0f;
  const float kd = BACTKDDB(n);
  BACTPQ(j) += kd * BACTPDB(n) * a;
  BACTLPQ(j) += kd * BACTLPDB(n) * a;
  BACTPS(j) += (1.0f - kd) * BACTPDB(n) * a;
  BACTLPS(j) += (1.0f - kd) * BACTLPDB(n) * a;

  // A plant short of phosphorus gets 1 kg of it for every 7 kg of nitrogen.
  const float p = STRSP(j) > 0.75f ? FMINP(n) : FMINN(n) / 7.0f;
  fert_split_with_p(j, n, a, AFRT_SURFACE(j), 0.0f, p);

  NAUTO_DAY += a * (FMINN(n) + FORGN(n));
  PAUTO_DAY += a * (p + FORGP(n));
  if (SKIP_YEARS < YEAR_INDEX) {
    const float w = HRU_DAFR(j);
    WSHD_FERT_N += a * (FMINN(n) + FORGN(n)) * w;
    WSHD_FERT_ORGN += a * FORGN(n) * w;
    WSHD_FERT_NO3 += a * FMINN(n) * (1.0f - FNH3N(n)) * w;
    WSHD_FERT_NH3 += a * FMINN(n) * FNH3N(n) * w;
    WSHD_FERT_P += a * (p + FORGP(n)) * w;
    WSHD_FERT_MINP += a * p * w;
    WSHD_FERT_ORGP += a * FORGP(n) * w;
  }

  if (MGT_OUTPUT_FLAG == 1) {
    static std::string line;
    mgt_log_begin(line, j, "", "AUTOFERT");
    mgt_log_slot(line, 3, a);
    mgt_log_slot(line, 5, a * FMINN(n) * (1.0f - FNH3N(n)));
    mgt_log_slot(line, 6, a * FMINN(n) * FNH3N(n));
    mgt_log_slot(line, 7, a * FORGN(n));
    mgt_log_slot(line, 8, a * p);
    mgt_log_slot(line, 9, a * FORGP(n));
    io::MGT_OUT_FILE.write_line(line);
  }
}

}  // namespace okav
