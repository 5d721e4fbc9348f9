#include <cmath>

#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

// Dissolved pesticide of HRU CUR_HRU carried out of each soil layer, from the
// surface down, by the water leaving it today: surface runoff (surface layer
// only), percolation and lateral flow. The mobile share of a layer's pesticide
// follows from the water leaving over the layer's effective water (saturation
// water plus the water that would hold what the soil sorbs); its concentration
// is capped by the pesticide's solubility. What percolates out of a layer
// joins the next one, already in its store when that layer is reached, and
// leaves the profile from the bottom layer. In the surface layer the runoff
// and lateral-flow water carry the percolation coefficient's share of the
// percolating water's concentration. The surface layer's effective water is
// kept for the pesticide on sediment later in the day.
void PESTLCH() {
  const int j = CUR_HRU;
  if (HRUPEST(j) == 0) return;
  const int layers = SOL_NLY(j);
  const int used = PEST_USED_COUNT;
  if (used < 1) return;  // no pesticide in use: nothing to carry
  const float perc_coef = PEST_PERC_COEF;
  const float surfq = SURFQ(j);
  const auto z_col = soil_column(SOL_Z, layers, j);
  const auto prk_col = soil_column(SOL_PRK, layers, j);
  const auto flat_col = soil_column(FLAT, layers, j);
  const auto ul_col = soil_column(SOL_UL, layers, j);
  const auto bd_col = soil_column(SOL_BD, layers, j);
  for (int l = 1; l <= layers; ++l) {
    const float q = l == 1 ? surfq : 0.0f;
    const float prk = prk_col[l - 1];
    const float lat = flat_col[l - 1];
    // The water leaving the layer, the same for each of its pesticides.
    const float leaving = q + prk + lat;
    // The layer's pesticides lie together: one base address for each of the
    // layer's tables (and the next layer's store), then the pesticide; a checked
    // build checks the last pesticide in use here.
    (void)SOL_PST(used, j, l);
    (void)SOL_KP(used, j, l);
    // Below the surface layer, whose effective water is kept for the day, a
    // layer no water leaves today gives none of its pesticides away.
    if (l > 1 && leaving <= 0.0f) continue;
    const float thickness = z_col[l - 1] - (l > 1 ? z_col[l - 2] : 0.0f);
    const float ul = ul_col[l - 1];
    const float bd = bd_col[l - 1];
    float* const pst_layer = &SOL_PST(1, j, l);
    float* const pst_below = l < layers ? &SOL_PST(1, j, l + 1) : nullptr;
    const float* const kp_layer = &SOL_KP(1, j, l);
    for (int k = 1; k <= used; ++k) {
      const int id = NPNO(k);
      if (id <= 0) continue;
      float& store = pst_layer[k - 1];
      const bool carried = !(store < 0.0001f || leaving <= 0.0f);
      // Worked out where it is kept or used.
      if (l > 1 && !carried) continue;
      const float effective = ul + kp_layer[k - 1] * bd * thickness;
      if (l == 1) ZDB(k, j) = effective;
      if (!carried) continue;

      const float mobile = store * (1.0f - std::exp(-leaving / (effective + 0.000001f)));
      float c = l == 1 ? mobile / (prk + perc_coef * (q + lat) + 0.000001f)
                       : mobile / (prk + lat + 0.000001f);
      const float limit = PST_WSOL(id) / 100.0f;
      if (limit < c) c = limit;
      const float c_flow = l == 1 ? perc_coef * c : c;

      float down = c * prk;
      if (down > store) down = store;
      store = store - down;
      if (l < layers) {
        pst_below[k - 1] = pst_below[k - 1] + down;
      } else {
        PSTSOL(k) = down;
      }
      if (l == 1) {
        float runoff = c_flow * surfq;
        if (runoff > store) runoff = store;
        store = store - runoff;
        PST_SURQ(k, j) = runoff;
      }
      float lateral = c_flow * lat;
      if (lateral > store) lateral = store;
      store = store - lateral;
      LAT_PST(k) = LAT_PST(k) + lateral;
    }
  }
}

}  // namespace okav
