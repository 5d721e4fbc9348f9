// Dormancy of the plant: its start when the days grow short (stop of growth,
// die-off of perennials, leaf fall of trees), its end when they lengthen,
// and the transfer of dying plant material into the soil surface.
#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/management/mgt_log.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void DIEOFF_TO_RESIDUE(float mass, float nitrogen, float phosphorus, LigninBasis basis) {
  const int j = CUR_HRU;
  if (CARBON_OPTION == 2) {
    RSDC_D(j) += 0.42f * mass;

    // Lignin fraction of the plant material: an S-curve of the heat units
    // through 0.01 at half and 0.099 at full maturity.
    const float h = PHUACC(j);
    const float x = std::log(0.5f / 0.099999994f - 0.5f);
    const float b2 = 2.0f * (x - std::log(1.0f / 0.99f - 1.0f));
    const float b1 = x + 0.5f * b2;
    const float g = 0.10f * h / (h + std::exp(b1 - b2 * h));

    // 5 % of the surface layer's mineral nitrogen joins the litter.
    const float share = 0.05f;
    const float mineral = SOL_NO3(1, j) + SOL_NH3(1, j);
    const float litter_n = nitrogen + share * mineral;

    const float ratio = mass * g / (nitrogen + 1.0e-5f);
    const float lignin = std::min(0.8f, (mass * g / 1000.0f) / (mass / 1000.0f + 1.0e-5f));
    float metabolic = 0.85f - 0.018f * ratio;
    if (metabolic < 0.01f) {
      metabolic = 0.01f;
    } else if (metabolic > 0.7f) {
      metabolic = 0.7f;
    }
    const float structural = 1.0f - metabolic;
    const float basis_mass = basis == LigninBasis::whole_mass ? mass : structural * mass;

    SOL_LM(1, j) += metabolic * mass;
    SOL_LS(1, j) += structural * mass;
    SOL_LSL(1, j) += lignin * basis_mass;
    SOL_LSC(1, j) += 0.42f * structural * mass;
    SOL_LSLC(1, j) += 0.42f * lignin * basis_mass;
    SOL_LSLNC(1, j) = SOL_LSC(1, j) - SOL_LSLC(1, j);

    // Structural litter holds at most 1 kg of nitrogen per 150 kg of carbon.
    const float need = 0.42f * structural * mass / 150.0f;
    if (litter_n >= need) {
      SOL_LSN(1, j) += need;
      SOL_LMN(1, j) += litter_n - need + 1.0e-25f;
    } else {
      SOL_LSN(1, j) += litter_n;
      SOL_LMN(1, j) += 1.0e-25f;
    }
    SOL_LMC(1, j) += 0.42f * metabolic * mass;
    SOL_NO3(1, j) *= 1.0f - share;
    SOL_NH3(1, j) *= 1.0f - share;
  }
  SOL_RSD(1, j) = std::max(SOL_RSD(1, j) + mass, 0.0f);
  // Under soil carbon model 2 the nitrogen has entered the litter pools.
  if (CARBON_OPTION != 2) SOL_FON(1, j) += nitrogen;
  SOL_FOP(1, j) += phosphorus;
}

namespace {

// Perennials lose a fraction of their biomass at the start of dormancy.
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
