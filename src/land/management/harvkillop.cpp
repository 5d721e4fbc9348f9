// Harvest and kill: the yield leaves the field with its nitrogen and
// phosphorus, part of the stover goes with it, the rest of the plant stays
// as surface residue and dead roots, and the plant's growth ends.
#include <algorithm>

#include "input/initial_state.hpp"
#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Share of the plant nitrogen and phosphorus outside the yield that stays
// with the surface residue; the rest goes with the roots.  Held within 0..1:
// an index above 1 would otherwise give the roots a negative share, and one
// of 1 + RWT leaves the quotient without a value.
float surface_share(float hi, float rwt) {
  const float d = 1.0f - hi + rwt;
  if (d <= 0.0f) return 0.0f;
  return std::clamp((1.0f - hi) / d, 0.0f, 1.0f);
}

}  // namespace

void HARVKILLOP() {
  const int j = CUR_HRU;
  YIELD_DAY = 0.0f;
  // An HRU that never had a plant type has nothing to harvest; its growth
  // state still ends and the new curve number still applies.
  if (!has_plant_type(j)) {
    if (OP_CN2 > 0.0f) CURNO(OP_CN2, j);
    end_plant_growth(j);
    return;
  }
  const int p = IDPLT(j);
  const float bio = BIO_MS(j);

  TNYLD(j) = (1.0f - RWT(j)) * bio * PLTFR_N(j) * AUTO_EFF(j);
  const float hi = HARVEST_INDEX(j, HI_TARG(j));
  float stover = OP_HK_HI_OVERRIDE;
  if (stover < 1.0e-6f) stover = OP_HI_OVERRIDE;

  // Yield, surface residue and root residue (kg/ha).
  float yield = 0.0f, residue = 0.0f, roots = 0.0f;
  if (OP_HI_OVERRIDE > 1.0e-6f) {
    // A share of the whole plant, roots included, and never more than it.
    yield = std::min(bio * OP_HI_OVERRIDE, bio);
    residue = bio - yield;
  } else if (IDC(p) == 7) {
    // Trees yield their wood; the leaves stay.
    yield = bio * (1.0f - BIO_LEAF(p));
    residue = bio - yield;
  } else if (HVSTI(p) > 1.001f) {
    yield = HARVEST_YIELD(j, hi);
    if (1.0f + hi > 0.0f) residue = bio / (1.0f + hi) * (1.0f - stover);
  } else {
    yield = HARVEST_YIELD(j, hi);
    residue = (1.0f - RWT(j)) * (1.0f - hi) * bio * (1.0f - stover);
    roots = RWT(j) * bio;
  }
  yield = std::max(yield, 0.0f);
  residue = std::max(residue, 0.0f);
  roots = std::max(roots, 0.0f);
  YIELD_DAY = yield;

  if (CARBON_OPTION == 2) {
    GRAINC_D(j) += 0.42f * yield;
    STOVERC_D(j) += 0.42f * stover * (bio - yield - roots);
    RSDC_D(j) += 0.42f * residue;
    RSDC_D(j) += 0.42f * roots;
  }

  const float yield_n = std::min(YIELD_DAY * CNYLD(p), 0.8f * PLANTN(j));
  const float yield_p = std::min(YIELD_DAY * CPYLD(p), 0.8f * PLANTP(j));

  ROOTFR();

  const float s = surface_share(hi, RWT(j));
  const float r = 1.0f - s;
  const float surface_n = s * (PLANTN(j) - yield_n);
  SOL_RSD(1, j) = std::max(SOL_RSD(1, j) + residue, 0.0f);
  SOL_FON(1, j) = std::max(SOL_FON(1, j) + surface_n, 0.0f);
  SOL_FOP(1, j) = std::max(SOL_FOP(1, j) + s * (PLANTP(j) - yield_p), 0.0f);
  if (CARBON_OPTION == 2) {
    LITTER_PARTITION(1, residue, surface_n, 0.05f, LigninGuard::kg_per_ha,
                     LigninBasis::whole_mass);
  }

  for (int l = 1; l <= SOL_NLY(j); ++l) {
    const float root_n = RTFR(l) * r * (PLANTN(j) - yield_n);
    SOL_RSD(l, j) += RTFR(l) * roots;
    SOL_FON(l, j) += root_n;
    SOL_FOP(l, j) += RTFR(l) * r * (PLANTP(j) - yield_p);
    if (CARBON_OPTION == 2) {
      LITTER_PARTITION(l, RTFR(l) * roots, root_n, l == 1 ? 0.05f : 0.10f,
                       LigninGuard::t_per_ha, LigninBasis::structural_share);
    }
  }

  // Pesticide on the foliage: the yield's share leaves the field, the rest
  // falls to the surface layer.
  if (HRUPEST(j) == 1) {
    for (int k = 1; k <= PEST_USED_COUNT; ++k) {
      if (HVSTI(p) <= 1.001f) {
        SOL_PST(k, j, 1) += std::max(PLT_PST(k, j) - hi * PLT_PST(k, j), 0.0f);
      }
      PLT_PST(k, j) = 0.0f;
    }
  }

  if (SKIP_YEARS < YEAR_INDEX) {
    WSHD_N_REMOVED += yield_n * HRU_DAFR(j);
    WSHD_P_REMOVED += yield_p * HRU_DAFR(j);
    YLDKG(ICR(j), j) += YIELD_DAY;
    BIO_HV(ICR(j), j) += bio;
    YLDANU(j) += YIELD_DAY / 1000.0f;
    BIO_YRMS(j) += bio / 1000.0f;
    NCROPS(ICR(j), j) += 1;
  }

  if (OP_CN2 > 0.0f) CURNO(OP_CN2, j);
  end_plant_growth(j);
}

}  // namespace okav
