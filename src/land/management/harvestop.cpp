// Harvest by cutting: a share of the plant is cut, the harvest efficiency
// decides how much of the cut leaves the field, the rest stays as surface
// residue; roots die back with the cut, leaf area and heat units are set
// back by it, and the plant keeps growing.
#include <algorithm>
#include <cmath>

#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void HARVESTOP() {
  const int j = CUR_HRU;
  YIELD_DAY = 0.0f;
  // An HRU that never had a plant type has nothing to cut.
  if (!has_plant_type(j)) return;
  const int p = IDPLT(j);

  const float bio_start = BIO_MS(j);
  const float rwt_start = RWT(j);
  const float above_start = bio_start * (1.0f - rwt_start);
  const float root_start = bio_start * rwt_start;
  const float n_start = PLANTN(j);
  const float p_start = PLANTP(j);

  TNYLD(j) = (1.0f - RWT(j)) * BIO_MS(j) * PLTFR_N(j) * AUTO_EFF(j);
  const float hi_day = HARVEST_INDEX(j, OP_HI_OVERRIDE);
  const float cut = HARVEST_YIELD(j, hi_day);

  // An efficiency above 1 takes more than the cut, but never more than the
  // plant holds.
  const float cut_left = std::max(cut * (1.0f - OP_HARV_EFF), 0.0f);
  YIELD_DAY = std::max(std::min(cut * OP_HARV_EFF, bio_start), 0.0f);

  // With a given index the cut has the plant's own make-up; otherwise that
  // of the yield.
  const float conc_n = OP_HI_OVERRIDE > 0.0f ? PLTFR_N(j) : CNYLD(p);
  const float conc_p = OP_HI_OVERRIDE > 0.0f ? PLTFR_P(j) : CPYLD(p);
  float yield_n = std::min(YIELD_DAY * conc_n, 0.8f * PLANTN(j));
  float yield_p = std::min(YIELD_DAY * conc_p, 0.8f * PLANTP(j));
  float left_n = std::min(cut_left * conc_n, PLANTN(j) - yield_n);
  float left_p = std::min(cut_left * conc_p, PLANTP(j) - yield_p);
  yield_n = std::max(yield_n, 0.0f);
  yield_p = std::max(yield_p, 0.0f);
  left_n = std::max(left_n, 0.0f);
  left_p = std::max(left_p, 0.0f);

  if (CARBON_OPTION == 2) {
    GRAINC_D(j) += 0.42f * YIELD_DAY;
    RSDC_D(j) += 0.42f * (cut_left + YIELD_DAY);
  }

  SOL_RSD(1, j) += cut_left;
  SOL_FON(1, j) += left_n;
  SOL_FOP(1, j) += left_p;
  if (CARBON_OPTION == 2) {
    LITTER_PARTITION(1, cut_left, left_n, 0.05f, LigninGuard::t_per_ha,
                     LigninBasis::whole_mass);
  }

  float cut_frac = above_start > 0.000001f ? (YIELD_DAY + cut_left) / above_start : 1.0f;
  cut_frac = std::min(cut_frac, 1.0f);

  // Roots die back in step with the cut; what stays alive is a whole number
  // of kg/ha.  With no above-ground part to scale by, the roots follow the
  // cut fraction directly.
  const float kept = 1.0f - rwt_start > 0.0f
                         ? rwt_start * above_start * (1.0f - cut_frac) / (1.0f - rwt_start)
                         : root_start * (1.0f - cut_frac);
  const float root_kept = std::trunc(kept);
  // What dies is at most what the cut leaves of the plant, and carries at
  // most the nitrogen and phosphorus the cut leaves.
  float root_dead = std::min(root_start - root_kept, bio_start - YIELD_DAY - cut_left);
  root_dead = std::max(root_dead, 0.0f);
  const float dead_frac = root_start > 0.000001f ? root_dead / root_start : 0.0f;
  const float root_dead_n =
      std::clamp(dead_frac * n_start, 0.0f, std::max(n_start - yield_n - left_n, 0.0f));
  const float root_dead_p =
      std::clamp(dead_frac * p_start, 0.0f, std::max(p_start - yield_p - left_p, 0.0f));

  if (bio_start > 0.001f) {
    LAIDAY(j) = std::max(LAIDAY(j) * (1.0f - cut_frac), ALAI_MIN(p));
    if (PHUACC(j) < 0.999f) PHUACC(j) = PHUACC(j) * (1.0f - cut_frac);
    RWT(j) = 0.4f - 0.2f * PHUACC(j);
  } else {
    BIO_MS(j) = 0.0f;
    LAIDAY(j) = 0.0f;
    PHUACC(j) = 0.0f;
  }

  BIO_MS(j) = std::max(BIO_MS(j) - (YIELD_DAY + cut_left + root_dead), 0.0f);
  PLANTN(j) = std::max(PLANTN(j) - (yield_n + left_n + root_dead_n), 0.0f);
  PLANTP(j) = std::max(PLANTP(j) - (yield_p + left_p + root_dead_p), 0.0f);

  ROOTFR();
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    SOL_RSD(l, j) += RTFR(l) * root_dead;
    SOL_FON(l, j) += RTFR(l) * root_dead_n;
    SOL_FOP(l, j) += RTFR(l) * root_dead_p;
    if (CARBON_OPTION == 2) {
      RSDC_D(j) += 0.42f * RTFR(l) * root_dead;
      LITTER_PARTITION(l, RTFR(l) * root_dead, RTFR(l) * root_dead_n, 0.05f,
                       LigninGuard::t_per_ha, LigninBasis::structural_share);
    }
  }
  RTFR = 0.0f;

  // Pesticide on the cut foliage: what the harvest leaves on the field
  // falls to the surface layer, the rest leaves with the yield.
  if (HRUPEST(j) == 1) {
    for (int k = 1; k <= PEST_USED_COUNT; ++k) {
      float pest_cut = 0.0f;
      if (HVSTI(p) > 1.001f) {
        pest_cut = PLT_PST(k, j);
        PLT_PST(k, j) = 0.0f;
      } else {
        // Never more than the foliage carries.
        pest_cut = std::min(hi_day * PLT_PST(k, j), PLT_PST(k, j));
        PLT_PST(k, j) = std::max(PLT_PST(k, j) - pest_cut, 0.0f);
      }
      SOL_PST(k, j, 1) += std::max(pest_cut * (1.0f - OP_HARV_EFF), 0.0f);
    }
  }

  if (SKIP_YEARS < YEAR_INDEX) {
    const float removed = YIELD_DAY + cut_left + root_dead;
    WSHD_N_REMOVED += yield_n * HRU_DAFR(j);
    WSHD_P_REMOVED += yield_p * HRU_DAFR(j);
    YLDKG(ICR(j), j) += YIELD_DAY;
    YLDANU(j) += YIELD_DAY / 1000.0f;
    BIO_HV(ICR(j), j) += removed;
    BIO_YRMS(j) += removed / 1000.0f;
  }
}

}  // namespace okav
