#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Soil temperature of every layer of HRU CUR_HRU today: each layer moves a
// fifth of the way towards a target between the surface temperature and the
// subbasin's average annual air temperature, set by the depth of its centre
// against the damping depth. Layers at and below a working septic biozone
// are drawn up towards 10 degrees C.
void SOLT() {
  const int h = CUR_HRU;
  const int s = HRU_SUB(h);
  const int n = SOL_NLY(h);
  if (n < 1) return;

  // Damping depth (mm) from the bulk density and the profile's water.  The
  // maximum damping depth and its logarithm depend on the bulk density only,
  // which HRUs of one soil share: the last HRU's are kept and worked out
  // again, with the same operations, only for another density.
  const float bd = SOL_AVBD(h);
  static float last_bd = 0.0f;
  static float last_dd = 0.0f;
  static float last_log = 0.0f;
  static bool known = false;
  if (!known || !(bd == last_bd)) {
    const float f = bd / (bd + 686.0f * std::exp(-5.63f * bd));
    last_dd = 1000.0f + 2500.0f * f;
    last_log = std::log(500.0f / last_dd);
    last_bd = bd;
    known = true;
  }
  const float dd = last_dd;
  const float capacity = (0.356f - 0.144f * bd) * SOL_Z(n, h);
  float dp = 500.0f;
  // A soil so dense that it holds no water (the scaling factor vanishes at
  // 2.47 Mg/m3) has the damping depth of a dry profile, the limit of the
  // curve as the capacity shrinks to 0.
  if (capacity > 0.0f) {
    const float wc = SOL_SW(h) / capacity;
    const float x = (1.0f - wc) / (1.0f + wc);
    dp = dd * std::exp(last_log * (x * x));
  }

  // Cover of residue and plant, or of snow where that is larger.
  const float c = SOL_COV(h);
  float bcv = c / (c + std::exp(7.563f - 0.0001297f * c));
  if (SNO_HRU(h) != 0.0f) {
    const float w = SNO_HRU(h);
    const float bs = w > 120.0f ? 1.0f : w / (w + std::exp(6.055f - 0.3002f * w));
    bcv = std::max(bs, bcv);
  }

  // Surface temperature: the bare soil warmed by the absorbed radiation,
  // buffered under cover by yesterday's temperature of the second layer
  // (the only layer of a one-layer profile).
  const float st = (HRU_RA(h) * (1.0f - ALBEDO_DAY) - 14.0f) / 20.0f;
  const float bare = TMPAV(h) + 0.5f * (TMX(h) - TMN(h)) * st;
  const float covered = bcv * SOL_TMP(std::min(2, n), h) + (1.0f - bcv) * bare;
  const float surface = 0.5f * (bare + covered);

  const float lag = 0.8f;
  const bool septic = ISEP_OPT(h) != 0 && CUR_YEAR >= ISEP_IYR(h);
  float z0 = 0.0f;
  for (int l = 1; l <= n; ++l) {
    const float zd = ((z0 + SOL_Z(l, h)) / 2.0f) / dp;
    const float df = zd / (zd + std::exp(-0.8669f - 2.0775f * zd));
    SOL_TMP(l, h) = lag * SOL_TMP(l, h) + (1.0f - lag) * (df * (TMP_AN(s) - surface) + surface);
    z0 = SOL_Z(l, h);
    if (septic && l >= I_SEP(h) && SOL_TMP(l, h) < 10.0f) SOL_TMP(l, h) = 10.0f - (10.0f - SOL_TMP(l, h)) * 0.1f;
  }
}

}  // namespace okav
