// The day of an open-water HRU: albedo of water and evaporation at the
// potential rate of open water by the Priestley-Taylor form; no land process
// runs and no water store changes.
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void WATER_HRU() {
  const int j = CUR_HRU;
  ALBEDO_DAY = 0.08f;
  // Slope of the saturation vapour pressure curve (hPa/K); the exponential is
  // the saturation vapour pressure (hPa).
  const float tk = TMPAV(j) + 273.15f;
  const float d = 5304.0f / (tk * tk) * std::exp(21.255f - 5304.0f / tk);
  // Weight of the radiation term, with a fixed psychrometric constant (hPa/K).
  const float w = d / (d + 0.68f);
  // Net short-wave radiation as a depth of evaporated water (2.44 MJ/kg).
  const float rn = HRU_RA(j) * (1.0f - ALBEDO_DAY) / 2.44f;
  PET_DAY = 1.28f * rn * w;
  AET_DAY = 0.7f * PET_DAY;
}

}  // namespace okav
