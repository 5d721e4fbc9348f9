#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The cover term of soil without residue, or with residue that stays as it
// is, has the same argument day after day.
ExpMemo<6> residue_exp;
// HRUs of one soil on the same weather hold the same water and snow day by
// day: their damping depth, snow cover and depth factors come back from HRU
// to HRU.
ExpMemo<6> water_exp, snow_exp;
ExpMemo<9> depth_exp;

// The damping depth of a dry profile (mm) and the log of its ratio to the
// wet one depend on the bulk density alone, and the HRUs of a watershed
// share a few soils: the values of the last few densities met are kept and
// used again for the same density (the same bits as computing them anew).
struct DampingTerms {
  std::uint32_t bd_bits = 0;
  bool used = false;
  float dd = 0.0f;
  bool has_log = false;
  float log_ratio = 0.0f;
};
constexpr int DAMPING_KEPT = 8;
DampingTerms damping_kept[DAMPING_KEPT];
int damping_next = 0;

DampingTerms& damping_terms(float bd) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(bd);
  for (DampingTerms& t : damping_kept)
    if (t.used && t.bd_bits == bits) return t;
  DampingTerms& t = damping_kept[damping_next];
  damping_next = (damping_next + 1) % DAMPING_KEPT;
  const float f = bd / (bd + 686.0f * std::exp(-5.63f * bd));
  t = DampingTerms{bits, true, 1000.0f + 2500.0f * f, false, 0.0f};
  return t;
}

}  // namespace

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

  // Damping depth (mm) from the bulk density and the profile's water; the
  // terms of the bulk density alone are those kept for its soil.
  const float bd = SOL_AVBD(h);
  DampingTerms& damping = damping_terms(bd);
  const float dd = damping.dd;
  const float capacity = (0.356f - 0.144f * bd) * SOL_Z(n, h);
  float dp = 500.0f;
  // A soil so dense that it holds no water (the scaling factor vanishes at
  // 2.47 Mg/m3) has the damping depth of a dry profile, the limit of the
  // curve as the capacity shrinks to 0.
  if (capacity > 0.0f) {
    const float wc = SOL_SW(h) / capacity;
    const float x = (1.0f - wc) / (1.0f + wc);
    if (!damping.has_log) {
      damping.log_ratio = std::log(500.0f / dd);
      damping.has_log = true;
    }
    dp = dd * water_exp(damping.log_ratio * (x * x));
  }

  // Cover of residue and plant, or of snow where that is larger.
  const float c = SOL_COV(h);
  float bcv = c / (c + residue_exp(7.563f - 0.0001297f * c));
  if (SNO_HRU(h) != 0.0f) {
    const float w = SNO_HRU(h);
    const float bs = w > 120.0f ? 1.0f : w / (w + snow_exp(6.055f - 0.3002f * w));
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
    const float df = zd / (zd + depth_exp(-0.8669f - 2.0775f * zd));
    SOL_TMP(l, h) = lag * SOL_TMP(l, h) + (1.0f - lag) * (df * (TMP_AN(s) - surface) + surface);
    z0 = SOL_Z(l, h);
    if (septic && l >= I_SEP(h) && SOL_TMP(l, h) < 10.0f) SOL_TMP(l, h) = 10.0f - (10.0f - SOL_TMP(l, h)) * 0.1f;
  }
}

}  // namespace okav
