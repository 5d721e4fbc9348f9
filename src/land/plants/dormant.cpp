// Dormancy of the plant: its start when the days grow short (stop of growth,
// die-off of perennials, leaf fall of trees), its end when they lengthen,
// and the transfer of dying plant material into the soil surface.
// Perennials and trees start their seasonal development again at the start
// of dormancy: a grass or hay meadow that no harvest cuts back would
// otherwise stay mature for good after its first season and never grow
// again.
#include <algorithm>

#include "land/hru_day.hpp"
#include "land/management/harvest.hpp"
#include "land/management/mgt_log.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void DIEOFF_TO_RESIDUE(float mass, float nitrogen, float phosphorus, LigninBasis basis) {
  const int j = CUR_HRU;
  if (CARBON_OPTION == 2) {
    RSDC_D(j) += 0.42f * mass;
    // The dying material enters the surface litter with 5 % of the surface
    // layer's mineral nitrogen.
    LITTER_PARTITION(1, mass, nitrogen, 0.05f, LigninGuard::t_per_ha, basis);
  }
  SOL_RSD(1, j) = std::max(SOL_RSD(1, j) + mass, 0.0f);
  // Under soil carbon model 2 the nitrogen has entered the litter pools.
  if (CARBON_OPTION != 2) SOL_FON(1, j) += nitrogen;
  SOL_FOP(1, j) += phosphorus;
}

namespace {

// Perennials lose a fraction of their biomass at the start of dormancy and,
// like trees at their leaf fall, begin their next season's heat units and
// leaf development from nothing.
void die_off(int j, int p) {
  IDORM(j) = 1;
  const float f = BM_DIEOFF(p);
  DIEOFF_TO_RESIDUE(f * BIO_MS(j), f * PLANTN(j), f * PLANTP(j), LigninBasis::whole_mass);
  BIO_HV(ICR(j), j) += BIO_MS(j) * f;
  BIO_YRMS(j) += BIO_MS(j) * f / 1000.0f;
  BIO_MS(j) *= 1.0f - f;
  PLANTN(j) *= 1.0f - f;
  PLANTP(j) *= 1.0f - f;
  STRSW(j) = 1.0f;
  PHUACC(j) = 0.0f;
  LAIMXFR(j) = 0.0f;
}

// Trees shed their leaves and start their seasonal growth again.
void leaf_fall(int j, int p) {
  IDORM(j) = 1;
  const float leaves = BIO_MS(j) * BIO_LEAF(p);
  // The leaves carry their share of the plant's nutrients, but never more
  // than the plant holds: what the litter gains, the plant loses.
  const float n = std::min(leaves * PLTFR_N(j), std::max(PLANTN(j), 0.0f));
  const float pp = std::min(leaves * PLTFR_P(j), std::max(PLANTP(j), 0.0f));
  DIEOFF_TO_RESIDUE(leaves, n, pp, LigninBasis::structural_share);
  const int r = ICR(j);
  BIO_HV(r, j) += BIO_MS(j);
  BIO_YRMS(j) += BIO_MS(j) / 1000.0f;
  BIO_MS(j) *= 1.0f - BIO_LEAF(p);
  PLANTN(j) = std::max(PLANTN(j) - n, 0.0f);
  PLANTP(j) = std::max(PLANTP(j) - pp, 0.0f);
  STRSW(j) = 1.0f;
  LAIDAY(j) = ALAI_MIN(p);
  PHUACC(j) = 0.0f;
  LAIMXFR(j) = 0.0f;
  NCROPS(r, j) += 1;
}

}  // namespace

void DORMANT() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  const int c = IDC(p);
  if (c == 1 || c == 4) return;  // never dormant

  const float margin = DAYL(j) - DORMHR(j);
  const float shortest = DAYLMN(HRU_SUB(j));
  if (IDORM(j) == 0 && margin < shortest) {
    if (c == 2 || c == 5) {
      if (PHUACC(j) < 0.75f) {
        IDORM(j) = 1;
        STRSW(j) = 1.0f;
      }
    } else if (c == 3 || c == 6) {
      die_off(j, p);
    } else if (c == 7) {
      leaf_fall(j, p);
    }
    mgt_log_write(j, CPNM(p).view(), "START-DORM");
  }

  if (IDORM(j) == 1 && margin >= shortest) {
    IDORM(j) = 0;
    if (c == 2 || c == 5) PHUACC(j) = 0.0f;
    mgt_log_write(j, CPNM(p).view(), "END-DORM");
  }
}

}  // namespace okav
