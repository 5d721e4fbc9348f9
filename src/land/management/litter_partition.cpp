// Plant material entering the metabolic and structural litter of soil
// carbon model 2, with the share of the layer's mineral nitrogen that the
// fresh litter takes up.
#include <cmath>

#include "land/management/harvest.hpp"
#include "state/modparm.hpp"

namespace okav {

void LITTER_PARTITION(int l, float mass, float nitrogen, float f, LigninGuard guard,
                      LigninBasis basis) {
  const int j = CUR_HRU;

  // Lignin fraction of the material: an S-curve of the heat-unit fraction
  // through (0.5, 0.099999994) and (1, 0.99), scaled to at most 0.1.
  const float x1 = 0.5f, y1 = 0.099999994f, x2 = 1.0f, y2 = 0.99f;
  const float c = std::log(x1 / y1 - x1);
  const float b2 = (c - std::log(x2 / y2 - x2)) / (x2 - x1);
  const float b0 = c + x1 * b2;
  const float h = PHUACC(j);
  const float lf = 0.1f * h / (h + std::exp(b0 - b2 * h));

  const float mineral = SOL_NO3(l, j) + SOL_NH3(l, j);
  const float litter_n = nitrogen + f * mineral;

  // Lignin-to-nitrogen ratio of the material itself.
  const float ratio = mass * lf / (nitrogen + 1.0e-5f);
  float lignin_share = guard == LigninGuard::kg_per_ha
                           ? mass * lf / (mass + 1.0e-5f)
                           : (mass * lf / 1000.0f) / (mass / 1000.0f + 1.0e-5f);
  if (lignin_share > 0.8f) lignin_share = 0.8f;

  float metabolic = 0.85f - 0.018f * ratio;
  if (metabolic < 0.01f) {
    metabolic = 0.01f;
  } else if (metabolic > 0.7f) {
    metabolic = 0.7f;
  }
  const float structural = 1.0f - metabolic;

  SOL_LM(l, j) += metabolic * mass;
  SOL_LS(l, j) += structural * mass;
  const float lignin = basis == LigninBasis::whole_mass ? lignin_share * mass
                                                        : lignin_share * structural * mass;
  SOL_LSL(l, j) += lignin;
  SOL_LSC(l, j) += 0.42f * structural * mass;
  SOL_LSLC(l, j) += 0.42f * lignin;
  SOL_LSLNC(l, j) = SOL_LSC(l, j) - SOL_LSLC(l, j);

  // Structural litter holds 1 kg of nitrogen per 150 kg of its carbon; the
  // rest of the litter's nitrogen is metabolic.
  const float structural_n = 0.42f * structural * mass / 150.0f;
  if (litter_n >= structural_n) {
    SOL_LSN(l, j) += structural_n;
    SOL_LMN(l, j) += litter_n - structural_n + 1.0e-25f;
  } else {
    SOL_LSN(l, j) += litter_n;
    SOL_LMN(l, j) += 1.0e-25f;
  }
  SOL_LMC(l, j) += 0.42f * metabolic * mass;

  SOL_NO3(l, j) *= 1.0f - f;
  SOL_NH3(l, j) *= 1.0f - f;
}

}  // namespace okav
