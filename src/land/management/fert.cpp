// Fertiliser application: the operation of an HRU's schedule, and the split
// of a fertiliser into the soil pools of the two uppermost layers and of its
// bacteria between foliage and soil, which the automatic and continuous
// fertilisation and grazing share.
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

void fert_split_with_p(int j, int n, float amount, float surface, float carbon, float mineral_p) {
  const float minn = FMINN(n);
  const float nh3 = FNH3N(n);
  const float orgn = FORGN(n);
  const float orgp = FORGP(n);
  for (int l = 1; l <= 2; ++l) {
    const float share = l == 1 ? surface : 1.0f - surface;
    const float x = share * amount;
    SOL_NO3(l, j) += x * (1.0f - nh3) * minn;
    switch (CARBON_OPTION) {
      case 0:
        SOL_FON(l, j) += 0.5f * x * orgn;
        SOL_AORGN(l, j) += 0.5f * x * orgn;
        SOL_FOP(l, j) += 0.5f * x * orgp;
        SOL_ORGP(l, j) += 0.5f * x * orgp;
        break;
      case 1:
        SOL_MC(l, j) += x * orgn * 10.0f;
        SOL_MN(l, j) += x * orgn;
        SOL_MP(l, j) += x * orgp;
        break;
      case 2: {
        // Half of the organic matter goes to the humus, half to the litter.
        SOL_FOP(l, j) += 0.5f * x * orgp;
        SOL_ORGP(l, j) += 0.5f * x * orgp;
        SOL_HSN(l, j) += 0.5f * x * orgn;
        SOL_AORGN(l, j) = SOL_HSN(l, j);
        const float ratio = 0.175f * carbon / (minn + orgn + 0.00001f);
        float m = 0.85f - 0.018f * ratio;
        if (m < 0.01f) {
          m = 0.01f;
        } else if (m > 0.7f) {
          m = 0.7f;
        }
        const float metabolic_c = x * carbon * m;
        const float metabolic_mass = x * m;
        const float metabolic_n = x * 0.5f * orgn * m;
        SOL_LMC(l, j) += metabolic_c;
        SOL_LM(l, j) += metabolic_mass;
        SOL_LMN(l, j) += metabolic_n;
        // The litter's half of the organic nitrogen, less its metabolic
        // part: litter and humus together receive the organic nitrogen once.
        SOL_LSN(l, j) += x * 0.5f * orgn - metabolic_n;
        const float structural_c = x * carbon - metabolic_c;
        SOL_LSC(l, j) += structural_c;
        SOL_LSLC(l, j) += 0.175f * structural_c;
        SOL_LSLNC(l, j) += 0.825f * structural_c;
        const float structural_mass = x - metabolic_mass;
        SOL_LS(l, j) += structural_mass;
        SOL_LSL(l, j) += 0.175f * structural_mass;
        SOL_FON(l, j) = SOL_LMN(l, j) + SOL_LSN(l, j);
        break;
      }
      default: break;
    }
    SOL_NH3(l, j) += x * nh3 * minn;
    SOL_SOLP(l, j) += x * mineral_p;
  }
}

void FERT_SPLIT(int j, int n, float amount, float surface, float carbon) {
  fert_split_with_p(j, n, amount, surface, carbon, FMINP(n));
}

void FERT_BACT(int j, int n, float amount) {
  // The foliage catches bacteria as it catches a sprayed dose.
  const float p = pesticide_foliage_fraction(LAIDAY(j));
  const float q = 1.0f - p;
  const float b = MANURE_BACT_FRAC * amount / 1000.0f;
  const float kd = BACTKDDB(n);
  BACTP_PLT(j) += p * BACTPDB(n) * b * 100.0f;
  BACTLP_PLT(j) += p * BACTLPDB(n) * b * 100.0f;
  // Of what reaches the soil, the partition coefficient's share stays in the
  // soil solution and the rest sorbs to the particles.  Only the applied
  // bacteria are partitioned: those the pools held before stay where they
  // are, so an application never removes bacteria that no die-off books.
  const float soil_p = q * BACTPDB(n) * b * 100.0f;
  const float soil_lp = q * BACTLPDB(n) * b * 100.0f;
  BACTPQ(j) += kd * soil_p;
  BACTPS(j) += (1.0f - kd) * soil_p;
  BACTLPQ(j) += kd * soil_lp;
  BACTLPS(j) += (1.0f - kd) * soil_lp;
}

void add_fertiliser_to_watershed(int j, int n, float amount) {
  if (YEAR_INDEX <= SKIP_YEARS) return;
  const float w = amount * HRU_DAFR(j);
  WSHD_FERT_N += w * (FMINN(n) + FORGN(n));
  WSHD_FERT_ORGN += w * FORGN(n);
  WSHD_FERT_NO3 += w * FMINN(n) * (1.0f - FNH3N(n));
  WSHD_FERT_NH3 += w * FMINN(n) * FNH3N(n);
  WSHD_FERT_P += w * (FMINP(n) + FORGP(n));
  WSHD_FERT_MINP += w * FMINP(n);
  WSHD_FERT_ORGP += w * FORGP(n);
}

void FERT() {
  const int j = CUR_HRU;
  const int n = OP_FERT_ID;
  const float a = OP_FERT_KG;
  FERT_SPLIT(j, n, a, OP_FERT_SURFACE, 0.0f);
  FERT_BACT(j, n, a);
  FERT_NO3_APP = a * FMINN(n) * (1.0f - FNH3N(n));
  FERT_NH3_APP = a * (FMINN(n) * FNH3N(n));
  FERT_ORGN_APP = a * FORGN(n);
  FERT_MINP_APP = a * FMINP(n);
  FERT_ORGP_APP = a * FORGP(n);
  N_APP_DAY += a * (FMINN(n) + FORGN(n));
  P_APP_DAY += a * (FMINP(n) + FORGP(n));
  add_fertiliser_to_watershed(j, n, a);
}

}  // namespace okav
