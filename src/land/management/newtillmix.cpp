// Mixing of an HRU's soil profile down to a mixing depth, by a tillage
// implement or by the biological mixing of each year end.  Every layer
// within the depth offers the efficiency's share of its soil mass; that
// share of each amount it holds is gathered and dealt back to the layers in
// proportion to the mass each offered, and the contents (percent of the
// soil mass) are mixed as means weighted by the mixed masses.  The profile
// total of every amount is unchanged, the floor on the residue aside.
#include <algorithm>
#include <array>
#include <vector>

#include "input/initial_state.hpp"
#include "land/land.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Working values of one mixing, one entry per layer; grown once to the
// deepest profile met and reused.
struct LayerWork {
  std::vector<float> thick, mass, mixed, kept;
  void prepare(int n) {
    const auto size = static_cast<std::size_t>(n);
    if (thick.size() < size) {
      thick.resize(size);
      mass.resize(size);
      mixed.resize(size);
      kept.resize(size);
    }
    std::fill(thick.begin(), thick.begin() + n, 0.0f);
    std::fill(mass.begin(), mass.begin() + n, 0.0f);
    std::fill(mixed.begin(), mixed.begin() + n, 0.0f);
    std::fill(kept.begin(), kept.begin() + n, 0.0f);
  }
};

LayerWork& work() {
  static LayerWork w;
  return w;
}

std::vector<float>& mixed_sums() {
  static std::vector<float> s;
  return s;
}

// Amounts (kg/ha) mixed under every carbon model, in the order of their sums.
const std::array<LayerTable<float>, 14>& amount_pools() {
  static const std::array<LayerTable<float>, 14> p = {
      &SOL_NO3, &SOL_ORGN, &SOL_NH3,  &SOL_SOLP, &SOL_ORGP, &SOL_AORGN, &SOL_ACTP,
      &SOL_FON, &SOL_FOP,  &SOL_STAP, &SOL_RSD,  &SOL_MC,   &SOL_MN,    &SOL_MP};
  return p;
}
constexpr std::size_t RESIDUE_SLOT = 10;  // SOL_RSD among the amounts

// Contents (percent of the soil mass).
const std::array<LayerTable<float>, 5>& content_pools() {
  static const std::array<LayerTable<float>, 5> p = {&SOL_CBN, &SOL_N, &SOL_CLAY, &SOL_SILT,
                                                  &SOL_SAND};
  return p;
}

// Litter and nitrogen pools of soil carbon model 2.
const std::array<Array2<float>*, 12>& carbon2_pools() {
  static const std::array<Array2<float>*, 12> p = {
      &SOL_LSC, &SOL_LSLC, &SOL_LSLNC, &SOL_LMC, &SOL_LM,  &SOL_LSL,
      &SOL_LS,  &SOL_LSN,  &SOL_LMN,   &SOL_BMN, &SOL_HSN, &SOL_HPN};
  return p;
}

constexpr float RESIDUE_FLOOR = 1.0e-10f;

}  // namespace

void NEWTILLMIX(int j, float bmix) {
  const int nly = SOL_NLY(j);
  const int npest = PEST_USED_COUNT;
  const bool carbon2 = CARBON_OPTION == 2;
  LayerWork& w = work();
  w.prepare(nly);
  std::vector<float>& smix = mixed_sums();
  const auto nslots = static_cast<std::size_t>(19 + npest + 12);
  if (smix.size() < nslots) smix.resize(nslots);
  std::fill(smix.begin(), smix.begin() + static_cast<std::ptrdiff_t>(nslots), 0.0f);
  const auto pest_slot = [](int k) { return static_cast<std::size_t>(18 + k); };
  const auto carbon2_slot = [npest](std::size_t i) {
    return static_cast<std::size_t>(19 + npest) + i;
  };

  // Efficiency and depth: the biological mixing reaches 50 mm at most.
  const bool biological = bmix > 1.0e-6f;
  float emix = 0.0f;
  float dtil = 0.0f;
  if (biological) {
    emix = bmix;
    dtil = nly >= 1 ? std::min(SOL_Z(nly, j), 50.0f) : 0.0f;
  } else {
    emix = EFFMIX(OP_TILL_ID);
    dtil = DEPTIL(OP_TILL_ID);
  }

  // Soil carbon model 2 decomposes faster for 30 days after a mixing.
  if (carbon2) {
    TILLAGE_DAYS(j) = 0;
    TILLAGE_DEPTH(j) = dtil;
    TILLAGE_SWITCH(j) = 1;
  }

  // Bacteria at the surface are worked into the soil.
  if (dtil > 10.0f) {
    const float keep = 1.0f - emix;
    BACTPQ(j) *= keep;
    BACTPS(j) *= keep;
    BACTLPQ(j) *= keep;
    BACTLPS(j) *= keep;
  }

  // A tillage leaves at least the scheduled residue on the surface.  With
  // no more residue than that the surface keeps 95 percent of what it has.
  if (MIN_RES(j) > 1.0f && bmix < 0.001f) {
    const float rsd = SOL_RSD(1, j);
    float limit = rsd > MIN_RES(j) ? 1.0f - MIN_RES(j) / rsd : 0.0f;
    if (limit < 0.05f) limit = 0.05f;
    if (emix > limit) emix = limit;
  }

  for (int l = 1; l <= nly; ++l) {
    const auto i = static_cast<std::size_t>(l - 1);
    w.thick[i] = l == 1 ? SOL_Z(1, j) : SOL_Z(l, j) - SOL_Z(l - 1, j);
    w.mass[i] = w.thick[i] / 1000.0f * 10000.0f * SOL_BD(l, j) * 1000.0f *
                (1.0f - SOL_ROCK(l, j) / 100.0f);
  }

  if (dtil > 0.0f) {
    if (dtil < 10.0f) dtil = 11.0f;

    // Gathering: what each layer offers goes into the mixed sums.
    float mixed_sum = 0.0f;
    for (int l = 1; l <= nly; ++l) {
      const auto i = static_cast<std::size_t>(l - 1);
      const float top = l > 1 ? SOL_Z(l - 1, j) : 0.0f;
      if (SOL_Z(l, j) <= dtil) {
        w.mixed[i] = emix * w.mass[i];
      } else if (top < dtil) {
        w.mixed[i] = emix * w.mass[i] * (dtil - top) / w.thick[i];
      } else {
        w.mixed[i] = 0.0f;
      }
      w.kept[i] = w.mass[i] - w.mixed[i];
      // A layer without soil mass offers nothing.
      const float total = w.mixed[i] + w.kept[i];
      const float frac = total > 0.0f ? w.mixed[i] / total : 0.0f;

      const auto& amounts = amount_pools();
      for (std::size_t s = 0; s < amounts.size(); ++s) smix[s] += (*amounts[s])(l, j) * frac;
      const float wsum = mixed_sum + w.mixed[i];
      if (wsum > 0.0f) {
        const auto& contents = content_pools();
        for (std::size_t c = 0; c < contents.size(); ++c) {
          float& m = smix[14 + c];
          m = (mixed_sum * m + (*contents[c])(l, j) * w.mixed[i]) / wsum;
        }
      }
      for (int k = 1; k <= npest; ++k) smix[pest_slot(k)] += SOL_PST(k, j, l) * frac;
      if (carbon2) {
        const auto& pools = carbon2_pools();
        for (std::size_t p = 0; p < pools.size(); ++p)
          smix[carbon2_slot(p)] += (*pools[p])(l, j) * frac;
      }
      mixed_sum += w.mixed[i];
    }

    // Return: each layer keeps what it did not offer and receives its share.
    for (int l = 1; l <= nly; ++l) {
      const auto i = static_cast<std::size_t>(l - 1);
      const bool has_mass = w.mass[i] > 0.0f;
      const float u = has_mass ? w.kept[i] / w.mass[i] : 1.0f;
      const float s = mixed_sum > 0.0f ? w.mixed[i] / mixed_sum : 0.0f;
      const auto& amounts = amount_pools();
      for (std::size_t a = 0; a < amounts.size(); ++a) {
        float& x = (*amounts[a])(l, j);
        x = x * u + smix[a] * s;
        if (a == RESIDUE_SLOT && x < RESIDUE_FLOOR) x = RESIDUE_FLOOR;
      }
      if (has_mass) {
        const auto& contents = content_pools();
        for (std::size_t c = 0; c < contents.size(); ++c) {
          float& x = (*contents[c])(l, j);
          x = (x * w.kept[i] + smix[14 + c] * w.mixed[i]) / w.mass[i];
        }
      }
      for (int k = 1; k <= npest; ++k) {
        float& x = SOL_PST(k, j, l);
        x = x * u + smix[pest_slot(k)] * s;
      }
      if (carbon2) {
        const auto& pools = carbon2_pools();
        for (std::size_t p = 0; p < pools.size(); ++p) {
          float& x = (*pools[p])(l, j);
          x = x * u + smix[carbon2_slot(p)] * s;
        }
      }
    }

    if (CARBON_OPTION == 1)
      TILLFACTOR(j, bmix, emix, dtil, std::span<const float>(w.thick.data(), static_cast<std::size_t>(nly)));
    if (YEAR_INDEX > SKIP_YEARS) SUMIX(j) += emix;
  }

  // A tillage may give the HRU a new curve number.
  if (!biological && OP_CN2 > 1.0e-4f) CURNO(OP_CN2, j);
}

}  // namespace okav
