// Water uptake of the plant: root depth, aeration stress of a waterlogged
// profile, uptake by layer with an exponential depth distribution, water
// stress and the day's transpiration.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/plants/plant_growth.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The uptake distribution's term of a layer depends on its depth against the
// root depth: the same day after day once the roots have stopped growing.
ExpMemo<7> uptake_exp;
}  // namespace

void SWU() {
  const int j = CUR_HRU;
  const int c = IDC(IDPLT(j));

  // Annual crops and grasses deepen their roots with the heat units; the
  // other classes root to the full depth at once.
  float d = SOL_ZMX(j);
  if (c == 1 || c == 2 || c == 4 || c == 5) {
    d = 2.5f * PHUACC(j) * SOL_ZMX(j);
    if (d > SOL_ZMX(j)) d = SOL_ZMX(j);
    if (d < 10.0f) d = 10.0f;
  }
  ROOT_DEPTH_DAY = d;
  STSOL_RD(j) = d;

  if (TRANSP_MAX_DAY <= 0.01f) {
    STRSW(j) = 1.0f;
    return;
  }

  // Aeration stress above 85 % of the water between field capacity and
  // saturation.
  if (SOL_SW(j) > SOL_SUMFC(j)) {
    const float room = SOL_SUMUL(j) - SOL_SUMFC(j);
    const float s = room > 0.0f ? (SOL_SW(j) - SOL_SUMFC(j)) / room : 1.0f;
    const float e = 100.0f * (s - 0.85f) / (1.0001f - 0.85f);
    STRSA(j) = e > 0.0f ? 1.0f - e / (e + std::exp(2.9014f - 0.03867f * e)) : 1.0f;
  }

  float potential = 0.0f;  // cumulative potential uptake to the layer above
  float actual = 0.0f;     // water taken from the layers above
  // The day's constants of the layer loop, and the HRU's layers through one
  // base address per soil array (a checked build checks the last layer).
  const float transp_max = TRANSP_MAX_DAY;
  const float dist = WATER_UPTAKE_DIST;
  const float norm = WATER_UPTAKE_NORM;
  const float epco = EPCO(j);
  const int layers = SOL_NLY(j);
  const auto z_col = soil_column(SOL_Z, layers, j);
  const auto st_col = soil_column(SOL_ST, layers, j);
  for (int k = 1; k <= layers; ++k) {
    const bool last = !(d > z_col[k - 1]);
    const float z = last ? d : z_col[k - 1];
    const float pz = d > 0.01f ? transp_max * (1.0f - uptake_exp(-dist * z / d)) / norm : transp_max / norm;
    // The layer may make up part of what the layers above left unmet.
    float w = (pz - potential) + (potential - actual) * epco;
    potential = pz;
    float& st = st_col[k - 1];
    if (st < w) w = st;
    st = std::max(1.0e-6f, st - w);
    actual += w;
    if (last) break;
  }

  SOL_SW(j) = profile_water(j);

  STRSW(j) = actual / TRANSP_MAX_DAY;
  PLANT_ET_DAY = actual;
}

}  // namespace okav
