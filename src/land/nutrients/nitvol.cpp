// Nitrification and ammonia volatilisation of HRU CUR_HRU, layer by layer:
// the layer's ammonium turns into nitrate at a rate set by temperature and
// water, and escapes as ammonia at a rate set by temperature and the depth of
// the layer's middle.
//
// Ammonium that nitrifies enters the layer's nitrate; volatilised ammonia
// leaves the soil (WSHD_NH3_VOLAT).  The only source of nitrogen is the floor
// that keeps a treated layer's ammonium at 1e-6 after each of the two
// removals (a layer with no ammonium at all is not treated).
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The volatilisation depth term depends on the depth of the layer's middle
// alone: kept for the layer depths of the watershed's soils.
ExpMemo<7> depth_exp;
// The loss terms: HRUs of one soil under the same weather come to the same
// layer temperatures and water, and so to the same arguments.
ExpMemo<8> loss_exp;
ExpMemo<8> nitrif_exp;
ExpMemo<8> volat_exp;
}  // namespace

void NITVOL() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;
  const auto tmp_col = soil_column(SOL_TMP, nly, j);
  const auto nh3_col = soil_column(SOL_NH3, nly, j);
  const auto no3_col = soil_column(SOL_NO3, nly, j);
  const auto wp_col = soil_column(SOL_WPMM, nly, j);
  const auto st_col = soil_column(SOL_ST, nly, j);
  const auto fc_col = soil_column(SOL_FC, nly, j);
  const auto z_col = soil_column(SOL_Z, nly, j);
  const int septic_layer = ISEP_OPT(j) == 1 ? I_SEP(j) : 0;

  for (int k = 1; k <= nly; ++k) {
    float& nh3 = nh3_col[k - 1];
    const float temp_factor = 0.41f * (tmp_col[k - 1] - 5.0f) / 10.0f;
    if (!(nh3 > 0.0f) || temp_factor < 0.001f) continue;

    // Water: full rate from a quarter of the field-capacity water up.
    const float wp = wp_col[k - 1];
    const float water = wp + st_col[k - 1];
    const float limit = wp + 0.25f * fc_col[k - 1];
    float water_factor = 1.0f;
    if (water < limit) {
      // Below the limit with no field-capacity water (a layer whose stored
      // water is negative) there is no water to nitrify in.
      const float span = limit - wp;
      water_factor = span > 0.0f ? (water - wp) / span : 0.0f;
    }

    const float top = k == 1 ? 0.0f : z_col[k - 2];
    const float mid_depth = (z_col[k - 1] + top) * 0.5f;
    const float depth_factor =
        1.0f - mid_depth / (mid_depth + depth_exp(4.706f - 0.0305f * mid_depth));

    const float nitrif_coef = temp_factor * water_factor;
    const float volat_coef = temp_factor * depth_factor * 0.15f;
    // The biozone of a working septic system is treated by the septic step.
    if (septic_layer == k) continue;

    const float loss = nh3 * (1.0f - loss_exp(-nitrif_coef - volat_coef));
    const float nitrif_frac = 1.0f - nitrif_exp(-nitrif_coef);
    const float volat_frac = 1.0f - volat_exp(-volat_coef);

    // The loss is shared in proportion to the two fractions; when both are
    // negligible nothing moves.
    float volatilised = 0.0f;
    float nitrified = 0.0f;
    if (nitrif_frac + volat_frac > 1e-6f) {
      volatilised = loss * volat_frac / (volat_frac + nitrif_frac);
      nitrified = loss - volatilised;
      if (nitrified < 0.0f) nitrified = 0.0f;
      nh3 = std::max(1e-6f, nh3 - nitrified);
    }
    no3_col[k - 1] += nitrified;
    nh3 = std::max(1e-6f, nh3 - volatilised);

    if (printed) {
      WSHD_NH3_VOLAT += volatilised * HRU_DAFR(j);
      WSHD_NH3_NITRIF += nitrified * HRU_DAFR(j);
    }
  }
}

}  // namespace okav
