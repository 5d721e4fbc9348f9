#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/snow_bands.hpp"
#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The cover term of soil without residue, or with residue that stays as it
// is, has the same argument day after day.
ExpMemo<6> residue_exp;
// The depth term of the soil-evaporation curve depends on the layer's depth
// alone: kept for the depths of the watershed's soils.
ExpMemo<7> depth_exp;

// Sublimation of the snow of HRU h against the demand `demand` (mm); returns
// the demand left for the soil. Snow sublimates only where the air is above
// freezing: by band where the subbasin has bands, else over the whole HRU.
// No more snow sublimates than the demand, and no band gives more than it
// holds.
float sublimate(int h, float demand) {
  const int bands = subbasin_band_count(HRU_SUB(h));
  if (bands > 0) {
    const int s = HRU_SUB(h);
    float snow = 0.0f;  // area-weighted snow of the warm bands
    for (int b = 1; b <= bands; ++b)
      if (TAVBAND(b, h) > 0.0f) snow += SNOEB(b, h) * ELEVB_FR(b, s);
    // Enough snow: every warm band gives the same share of its snow; too
    // little: the warm bands give all they hold.
    const bool enough = snow >= demand && snow > 0.0f;
    const float share = enough ? demand / snow : 1.0f;
    float taken = 0.0f;
    for (int b = 1; b <= bands; ++b) {
      if (!(TAVBAND(b, h) > 0.0f)) continue;
      if (enough) {
        taken += SNOEB(b, h) * share * ELEVB_FR(b, s);
        SNOEB(b, h) -= SNOEB(b, h) * share;
      } else {
        taken += SNOEB(b, h) * ELEVB_FR(b, s);
        SNOEB(b, h) = 0.0f;
      }
    }
    SUBLIM_DAY += taken;
    SNO_HRU(h) = std::max(0.0f, SNO_HRU(h) - taken);
    return std::max(0.0f, demand - taken);
  }
  if (TMPAV(h) > 0.0f) {
    if (SNO_HRU(h) >= demand) {
      SNO_HRU(h) -= demand;
      SUBLIM_DAY += demand;
      demand = 0.0f;
    } else {
      demand -= SNO_HRU(h);
      SUBLIM_DAY += SNO_HRU(h);
      SNO_HRU(h) = 0.0f;
    }
  }
  return demand;
}

// The exponential of EXPO (its argument held within -20 to 20), worked out
// in the layer loop itself.
inline float bounded_exp(float x) {
  if (x < -20.0f) x = -20.0f;
  if (x > 20.0f) x = 20.0f;
  return std::exp(x);
}

}  // namespace

// Actual evaporation of HRU CUR_HRU today: the canopy store first, then the
// plant's transpiration ceiling (taken later by the water uptake), snow by
// sublimation and the soil water layer by layer from the surface down. The
// canopy, the plant and the soil together never take more than the day's
// potential evapotranspiration.
void ETACT() {
  const int h = CUR_HRU;

  // Water held on the canopy evaporates first.
  float demand = PET_DAY - CANSTOR(h);
  if (demand >= 0.0f) {
    CANOPY_EVAP_DAY = CANSTOR(h);
    CANSTOR(h) = 0.0f;
  } else {
    CANSTOR(h) = -demand;
    CANOPY_EVAP_DAY = PET_DAY;
    demand = 0.0f;
    TRANSP_MAX_DAY = 0.0f;
  }
  if (demand <= 1e-6f) {
    TRANSP_MAX_DAY = std::min(TRANSP_MAX_DAY, demand);
    return;
  }

  // Transpiration ceiling: the share of the demand that the leaf area takes
  // (Penman-Monteith has set its own).
  if (PET_METHOD_OPTION != 1) {
    TRANSP_MAX_DAY = LAIDAY(h) > 3.0f ? demand : LAIDAY(h) * demand / 3.0f;
    if (TRANSP_MAX_DAY < 0.0f) TRANSP_MAX_DAY = 0.0f;
  }

  // Soil-evaporation ceiling, lowered by the cover and by the plant's share.
  const float cover = SNO_HRU(h) >= 0.5f ? 0.5f : residue_exp(-0.00005f * (SOL_COV(h) + 0.1f));
  float es_max = demand * cover;
  es_max = std::min(es_max, es_max * demand / (es_max + TRANSP_MAX_DAY + 1e-10f));
  if (es_max < 0.0f) es_max = 0.0f;
  if (PET_DAY < es_max + TRANSP_MAX_DAY) es_max = PET_DAY - TRANSP_MAX_DAY;
  // What the canopy left: soil and plant ceilings share it in proportion.
  if (demand < es_max + TRANSP_MAX_DAY) {
    const float k = demand / (es_max + TRANSP_MAX_DAY);
    es_max = k * es_max;
    TRANSP_MAX_DAY = k * TRANSP_MAX_DAY;
  }

  // Snow, then the soil meet the soil-evaporation demand.
  float left = sublimate(h, es_max);

  const float soil_demand = left;
  const float esco = ESCO(h);
  float above = 0.0f;  // cumulative demand down to the bottom of the layer above
  const int layers = SOL_NLY(h);
  // The HRU's layers through one base address per soil array.
  const auto z_col = soil_column(SOL_Z, layers, h);
  const auto fc_col = soil_column(SOL_FC, layers, h);
  const auto st_col = soil_column(SOL_ST, layers, h);
  for (int l = 1; l <= layers; ++l) {
    float evap = 0.0f;
    const float top = l == 1 ? z_col[0] : z_col[l - 2];
    if (top < 500.0f) {
      const float z = z_col[l - 1];
      const float down = soil_demand * z / (z + depth_exp(2.374f - 0.00713f * z));
      evap = down - above * esco;
      above = down;
      float& st = st_col[l - 1];
      const float fc = fc_col[l - 1];
      if (st < fc) evap = evap * bounded_exp(2.5f * (st - fc) / fc);
      evap = std::min(evap, 0.8f * st);
      if (evap < 0.0f) evap = 0.0f;
      if (evap > left) evap = left;
      if (st > evap) {
        left -= evap;
        st = std::max(1e-6f, st - evap);
      } else {
        left -= st;
        st = 0.0f;
      }
    } else if (l > 2) {
      // The depths increase down the profile: the layers below lie deeper
      // still and give nothing either.
      break;
    }
    if (l == 2) {
      // Evaporating water carries some of layer 2's nitrate up to layer 1.
      float n = 0.1f * evap * SOL_NO3(2, h) / (SOL_ST(2, h) + 1e-6f);
      n = std::min(n, SOL_NO3(2, h));
      WSHD_NO3_EVAP_UP += n * HRU_DAFR(h);
      SOL_NO3(2, h) -= n;
      SOL_NO3(1, h) += n;
    }
  }

  SOL_SW(h) = profile_water(h);
  SOIL_ET_DAY = std::max(0.0f, es_max - left);
}

}  // namespace okav
