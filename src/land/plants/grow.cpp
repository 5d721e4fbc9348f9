// Daily growth of the plant: heat units, intercepted radiation turned into
// biomass under the most limiting stress, root fraction, leaf area, canopy
// height, harvest index and the stress days.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// HRUs of one plant on one weather follow the same curves day by day, so the
// terms of the light interception, leaf curve, leaf growth and harvest index
// come back from HRU to HRU.
ExpMemo<8> light_exp, curve_exp, leaf_exp, harvest_exp;
}  // namespace

void GROW() {
  const int j = CUR_HRU;
  if (IDORM(j) == 1) return;
  const int p = IDPLT(j);
  const int c = IDC(p);

  float heat = PHU_PLT(j) > 0.1f ? (TMPAV(j) - T_BASE(p)) / PHU_PLT(j) : 0.0f;
  if (heat < 0.0f) heat = 0.0f;
  PHUACC(j) += heat;
  if (PHUACC(j) > 1.0f) return;  // mature: no more growth

  TSTR();

  // Photosynthetically active radiation intercepted by the canopy.
  const float par = 0.5f * HRU_RA(j) * (1.0f - light_exp(-EXT_COEF(p) * (LAIDAY(j) + 0.05f)));
  BIO_INC_DAY = std::max(BIO_E(p) * par, 0.0f);

  NUP();
  NPUP();
  if (c >= 4 && c <= 7 && AUTO_NSTRS(j) > 0.0f) ANFERT();

  float f = std::min({STRSW(j), STRSTMP(j), STRSN(j), STRSP(j), STRSA(j)});
  f = std::clamp(f, 0.0f, 1.0f);
  if (BIO_TARG(j) > 0.01f) {
    // Towards a biomass target, regardless of stress.
    BIO_INC_DAY = BIO_INC_DAY * (BIO_TARG(j) - BIO_MS(j)) / BIO_TARG(j);
    f = 1.0f;
  }
  BIO_MS(j) += BIO_INC_DAY * f;

  // Development of trees: the fraction of full development reached by the
  // HRU's own trees, which caps their biomass unless they were planted
  // young in this run.
  float dev = 1.0f;
  if (c == 7 && MAT_YRS(p) >= 1) dev = static_cast<float>(CURYR_MAT(j)) / static_cast<float>(MAT_YRS(p));
  if (c == 7 && IGROTREE(j) == 0 && MAT_YRS(p) >= 1) BIO_MS(j) = std::min(BIO_MS(j), dev * BMX_TREES(p));
  if (BIO_MS(j) < 0.0f) BIO_MS(j) = 0.0f;

  if (CARBON_OPTION == 2) NPPC_D(j) += 0.42f * BIO_INC_DAY * f;

  const float h = PHUACC(j);
  RWT(j) = 0.4f - 0.2f * h;

  // Leaf development curve and the day's step along it.
  const float curve = h / (h + curve_exp(LEAF1(p) - LEAF2(p) * h));
  const float step = curve - LAIMXFR(j);
  LAIMXFR(j) = curve;

  CHT(j) = c == 7 ? dev * CHTMX(p) : std::sqrt(curve) * CHTMX(p);

  if (h > DLAI(p)) {
    // Decline: a straight fall from the last development day's leaf area to
    // 0 at maturity.
    LAIDAY(j) = OLAI(j) * (1.0f - h) / (1.0f - DLAI(p));
  } else {
    const float limit = c == 7 ? dev * BLAI(p) : BLAI(p);
    if (LAIDAY(j) > limit) LAIDAY(j) = limit;
    const float dl = step * limit * (1.0f - leaf_exp(5.0f * (LAIDAY(j) - limit))) * std::sqrt(f);
    LAIDAY(j) += dl;
    if (LAIDAY(j) > limit) LAIDAY(j) = limit;
    OLAI(j) = LAIDAY(j);
    if (LAIDAY(j) > LAI_YRMX(j)) LAI_YRMX(j) = LAIDAY(j);
  }
  if (LAIDAY(j) < ALAI_MIN(p)) LAIDAY(j) = ALAI_MIN(p);

  if (h > 0.5f && h < DLAI(p)) {
    PLT_ET(j) += PLANT_ET_DAY + SOIL_ET_DAY;
    PLT_PET(j) += PET_DAY;
  }

  HVSTIADJ(j) = HVSTI(p) * 100.0f * h / (100.0f * h + harvest_exp(11.1f - 10.0f * h));

  STRSW_SUM(j) += 1.0f - STRSW(j);
  STRSTMP_SUM(j) += 1.0f - STRSTMP(j);
  STRSN_SUM(j) += 1.0f - STRSN(j);
  STRSP_SUM(j) += 1.0f - STRSP(j);
  STRSA_SUM(j) += 1.0f - STRSA(j);
  if (YEAR_INDEX > SKIP_YEARS) {
    const float fr = HRU_DAFR(j);
    WSHD_WSTRESS_DAYS += (1.0f - STRSW(j)) * fr;
    WSHD_TSTRESS_DAYS += (1.0f - STRSTMP(j)) * fr;
    WSHD_NSTRESS_DAYS += (1.0f - STRSN(j)) * fr;
    WSHD_PSTRESS_DAYS += (1.0f - STRSP(j)) * fr;
    WSHD_ASTRESS_DAYS += (1.0f - STRSA(j)) * fr;
  }
}

}  // namespace okav
