// One grazing day of HRU CUR_HRU: the animals eat and trample plant biomass
// down to the plant's minimum, the trampled part goes to the surface residue
// (and its litter under soil carbon model 2), the manure's nutrients and
// bacteria reach the surface soil, the leaf area and the plant's heat units
// shrink with the biomass, and what was removed counts as the crop's yield.
// The last day of the period ends it.
#include <algorithm>

#include "land/hru_day.hpp"
#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Trampled biomass of B kg/ha holding N kg/ha of nitrogen becomes surface
// litter under soil carbon model 2, with 5 percent of the surface layer's
// mineral nitrogen.
void trampled_litter(float b, float n) {
  LITTER_PARTITION(1, b, n, 0.05f, LigninGuard::t_per_ha, LigninBasis::whole_mass);
}

// The day's manure, m kg/ha of fertiliser-database entry e, on the surface
// layer by the soil carbon model, and its bacteria.
void deposit_manure(int j, int e, float m) {
  if (!(m > 0.0f)) return;
  const float minn = FMINN(e);
  const float nh3 = FNH3N(e);
  const float orgn = FORGN(e);
  const float minp = FMINP(e);
  const float orgp = FORGP(e);
  switch (CARBON_OPTION) {
    case 0:
      SOL_NO3(1, j) += m * (1.0f - nh3) * minn;
      SOL_FON(1, j) += m * orgn;
      SOL_NH3(1, j) += m * nh3 * minn;
      SOL_SOLP(1, j) += m * minp;
      SOL_FOP(1, j) += m * orgp;
      break;
    case 1:
      SOL_NO3(1, j) += m * (1.0f - nh3) * minn;
      SOL_MN(1, j) += m * orgn;
      SOL_NH3(1, j) += m * nh3 * minn;
      SOL_SOLP(1, j) += m * minp;
      SOL_MP(1, j) += m * orgp;
      SOL_MC(1, j) += m * orgn * 10.0f;
      break;
    case 2: {
      const float carbon = m * 0.35f;
      const float ratio = 0.175f * 0.35f / (minn + orgn + 0.00001f);
      float f = 0.85f - 0.018f * ratio;
      if (f < 0.01f) {
        f = 0.01f;
      } else if (f > 0.7f) {
        f = 0.7f;
      }
      SOL_NO3(1, j) += m * (1.0f - nh3) * minn;
      SOL_LMC(1, j) += carbon * f;
      SOL_LM(1, j) += m * f;
      SOL_LMN(1, j) += m * orgn * f;
      SOL_LSN(1, j) += m * orgn - m * orgn * f;
      SOL_LSC(1, j) += m * 0.35f - carbon * f;
      SOL_LSLC(1, j) += (m * 0.35f - carbon * f) * 0.175f;
      SOL_LSLNC(1, j) += (m * 0.35f - carbon * f) * 0.825f;
      SOL_LS(1, j) += m - m * f;
      SOL_LSL(1, j) += (m - m * f) * 0.175f;
      SOL_FON(1, j) = SOL_LMN(1, j) + SOL_LSN(1, j);
      SOL_NH3(1, j) += m * nh3 * minn;
      SOL_SOLP(1, j) += m * minp;
      SOL_FOP(1, j) += m * orgp;
      break;
    }
    default: break;
  }
  FERT_BACT(j, e, m);
}

// The day's manure nitrogen and phosphorus in the HRU's day values and,
// after the warm-up years, in the watershed's fertiliser totals.
void count_manure(int j, int e, float m) {
  NGRZ_DAY += m * (FMINN(e) + FORGN(e));
  PGRZ_DAY += m * (FMINP(e) + FORGP(e));
  if (YEAR_INDEX > SKIP_YEARS) {
    const float w = m * HRU_DAFR(j);
    WSHD_FERT_N += w * (FMINN(e) + FORGN(e));
    WSHD_FERT_ORGN += w * FORGN(e);
    WSHD_FERT_NO3 += w * FMINN(e) * (1.0f - FNH3N(e));
    WSHD_FERT_NH3 += w * FMINN(e) * FNH3N(e);
    WSHD_FERT_P += w * (FMINP(e) + FORGP(e));
    WSHD_FERT_MINP += w * FMINP(e);
    WSHD_FERT_ORGP += w * FORGP(e);
  }
}

void graze_day(int j) {
  // Eating, down to the plant's minimum biomass.
  const float before_eating = BIO_MS(j);
  BIO_MS(j) -= BIO_EAT(j);
  if (BIO_MS(j) < BIO_MIN(j)) BIO_MS(j) = BIO_MIN(j);
  const float eaten = before_eating - BIO_MS(j);
  if (CARBON_OPTION == 2) EMITC_D(j) += eaten;
  PLANTN(j) -= eaten * PLTFR_N(j);
  PLANTP(j) -= eaten * PLTFR_P(j);
  if (PLANTN(j) < 0.0f) PLANTN(j) = 0.0f;
  if (PLANTP(j) < 0.0f) PLANTP(j) = 0.0f;

  // Trampling into the surface residue, down to the same minimum.
  const float before_trampling = BIO_MS(j);
  BIO_MS(j) -= BIO_TRMP(j);
  if (BIO_MS(j) < BIO_MIN(j)) {
    SOL_RSD(1, j) += before_trampling - BIO_MIN(j);
    BIO_MS(j) = BIO_MIN(j);
    if (CARBON_OPTION == 2) RSDC_D(j) += before_trampling - BIO_MS(j);
  } else {
    SOL_RSD(1, j) += BIO_TRMP(j);
    if (CARBON_OPTION == 2) RSDC_D(j) += BIO_TRMP(j);
  }
  SOL_RSD(1, j) = std::max(SOL_RSD(1, j), 0.0f);
  BIO_MS(j) = std::max(BIO_MS(j), 0.0f);
  const float trampled = before_trampling - BIO_MS(j);
  // The trampled mass carries its share of the plant's nutrients, but never
  // more than the plant still holds after the animals have eaten: what the
  // residue gains, the plant loses.
  const float trampled_n = std::min(trampled * PLTFR_N(j), std::max(PLANTN(j), 0.0f));
  const float trampled_p = std::min(trampled * PLTFR_P(j), std::max(PLANTP(j), 0.0f));
  PLANTN(j) -= trampled_n;
  PLANTP(j) -= trampled_p;
  if (PLANTN(j) < 0.0f) PLANTN(j) = 0.0f;
  if (PLANTP(j) < 0.0f) PLANTP(j) = 0.0f;

  // The trampled biomass's nutrients join the fresh organic pools.
  if (trampled > 0.0f) {
    SOL_FON(1, j) += trampled_n;
    if (CARBON_OPTION == 2) trampled_litter(trampled, trampled_n);
    SOL_FOP(1, j) += trampled_p;
  }

  // Manure: an HRU grazed without a manure entry receives none.
  const int e = MANURE_ID(j);
  const bool manure = e >= 1 && e <= FMINN.ubound(1);
  const float m = MANURE_KG(j);
  if (manure) deposit_manure(j, e, m);

  if (before_eating > 1.0f) {
    LAIDAY(j) = LAIDAY(j) * BIO_MS(j) / before_eating;
    PHUACC(j) = PHUACC(j) * BIO_MS(j) / before_eating;
  } else {
    LAIDAY(j) = 0.05f;
    PHUACC(j) = 0.0f;
  }

  if (manure) count_manure(j, e, m);
  if (YEAR_INDEX > SKIP_YEARS) {
    const int c = ICR(j);
    if (c >= 1 && c <= YLDKG.extent(1)) YLDKG(c, j) += before_eating - BIO_MS(j);
  }
}

}  // namespace

void GRAZE() {
  const int j = CUR_HRU;
  if (BIO_MS(j) > BIO_MIN(j)) graze_day(j);
  // The period ends on the day its count reaches the length; a length below
  // 0 ends it after its first day.
  if (NDEAT(j) >= GRZ_DAYS(j)) {
    IGRZ(j) = 0;
    NDEAT(j) = 0;
  }
}

}  // namespace okav
