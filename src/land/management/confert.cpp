// Continuous fertilisation of HRU CUR_HRU: the same fertiliser on the
// surface layer at a fixed interval for the length of a period.
#include <cmath>
#include <string>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/mgt_log.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Fertiliser of x kg/ha on the surface layer.  Its organic matter, a
// carbon fraction of 0.35, joins the fresh organic pools or, under soil
// carbon model 2, the litter.
void apply_to_surface(int j, int n, float x) {
  const float minn = FMINN(n);
  const float nh3 = FNH3N(n);
  const float orgn = FORGN(n);
  switch (CARBON_OPTION) {
    case 0:
    case 1:
      SOL_NO3(1, j) += x * (1.0f - nh3) * minn;
      SOL_FON(1, j) += x * orgn;
      SOL_NH3(1, j) += x * nh3 * minn;
      SOL_SOLP(1, j) += x * FMINP(n);
      SOL_FOP(1, j) += x * FORGP(n);
      break;
    case 2: {
      SOL_FOP(1, j) += x * FORGP(n);
      SOL_NO3(1, j) += x * (1.0f - nh3) * minn;
      SOL_NH3(1, j) += x * nh3 * minn;
      SOL_SOLP(1, j) += x * FMINP(n);
      const float c = 0.35f;
      const float r = 0.175f * c / (minn + orgn + 0.00001f);
      float m = 0.85f - 0.018f * r;
      if (m < 0.01f) {
        m = 0.01f;
      } else if (m > 0.7f) {
        m = 0.7f;
      }
      const float metabolic_c = x * c * m;
      SOL_LMC(1, j) += metabolic_c;
      const float metabolic_mass = x * m;
      SOL_LM(1, j) += metabolic_mass;
      const float metabolic_n = x * orgn * m;
      SOL_LMN(1, j) += metabolic_n;
      SOL_LSN(1, j) += x * orgn - metabolic_n;
      const float structural_c = x * c - metabolic_c;
      SOL_LSC(1, j) += structural_c;
      SOL_LSLC(1, j) += structural_c * 0.175f;
      SOL_LSLNC(1, j) += structural_c * 0.825f;
      const float structural_mass = x - metabolic_mass;
      SOL_LS(1, j) += structural_mass;
      SOL_LSL(1, j) += structural_mass * 0.175f;
      SOL_FON(1, j) = SOL_LMN(1, j) + SOL_LSN(1, j);
      break;
    }
    default: break;
  }
}

void write_log(int j) {
  static std::string line;
  mgt_log_begin(line, j, "", "CONT FERT");
  mgt_log_slot(line, 3, CFRT_KG(j));
  io::MGT_OUT_FILE.write_line(line);
}

}  // namespace

void CONFERT() {
  const int j = CUR_HRU;
  bool applied = false;
  if (IDAY_FERT(j) == IFRT_FREQ(j)) {
    const int n = static_cast<int>(std::trunc(CFRT_ID(j)));
    const float a = CFRT_KG(j);
    if (a > 0.0f) {
      apply_to_surface(j, n, a);
      FERT_BACT(j, n, a);
    }
    IDAY_FERT(j) = 1;
    NCFRT_DAY += a * (FMINN(n) + FORGN(n));
    PCFRT_DAY += a * (FMINP(n) + FORGP(n));
    add_fertiliser_to_watershed(j, n, a);
    if (MGT_OUTPUT_FLAG == 1) write_log(j);
    applied = true;
  } else {
    IDAY_FERT(j) += 1;
  }
  // The period ends when its day count reaches the length; a length or an
  // interval of 0 or less ends it after its first application (the count
  // would never meet them again).
  if (NDCFRT(j) >= FERT_DAYS(j) || (applied && IFRT_FREQ(j) <= 0)) {
    ICFRT(j) = 0;
    NDCFRT(j) = 0;
    IDAY_FERT(j) = 0;
  }
}

}  // namespace okav
