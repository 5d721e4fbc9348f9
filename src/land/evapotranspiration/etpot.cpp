#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/exp_memo.hpp"
#include "base/random.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Penman-Monteith evaporation (mm) of a surface with aerodynamic resistance
// ra and canopy resistance rc (s/m), both positive.
float penman_monteith(float slope, float gamma, float heat, float net_rad, float k_aero, float vpd,
                      float ra, float rc) {
  return (slope * net_rad + gamma * k_aero * vpd / ra) / (heat * (slope + gamma * (1.0f + rc / ra)));
}

// The terms of the aerodynamic resistance above a canopy that depend on its
// height alone: the wind's factor from 10 m to the reference height and the
// product of the logarithmic profiles of momentum and vapour, all in cm. A
// canopy keeps its height for days (a grown or a dormant stand), so the terms
// of the heights met are kept in a small table by the height's bits: the
// same operations on the same value, hence the same results.
struct CanopyTerms {
  std::uint32_t bits = 0;
  bool used = false;
  float wind_factor = 0.0f;
  float log_product = 0.0f;
};

// Saturation vapour pressure at the day's mean air temperature: the HRUs of
// a subbasin share their temperature and follow one another, so the last
// temperature's pressure is kept (by the temperature's bits).
LastValue kept_pressure;

float saturation_pressure(float t) { return kept_pressure(t, [](float x) { return EE(x); }); }

const CanopyTerms& canopy_terms(float cht) {
  static CanopyTerms kept[64];
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(cht);
  CanopyTerms& t = kept[(bits * 2654435761u) >> 26];
  if (t.used && t.bits == bits) return t;
  const float zz = cht > 1.0f ? 100.0f * cht + 100.0f : 170.0f;
  const float hc = cht >= 0.01f ? 100.0f * cht : 1.0f;
  const float zom = hc <= 200.0f ? 0.123f * hc : 0.058f * std::pow(hc, 1.19f);
  const float zov = 0.1f * zom;
  const float dz = 0.667f * hc;
  t.bits = bits;
  t.used = true;
  t.wind_factor = std::pow(zz / 1000.0f, 0.2f);
  t.log_product = std::log((zz - dz) / zom) * std::log((zz - dz) / zov);
  return t;
}

// The day's air terms at an HRU.
struct AirTerms {
  float heat = 0.0f, gamma = 0.0f, vpd = 0.0f, slope = 0.0f, rl = 0.0f, rn0 = 0.0f;
};

// Air terms at mean temperature t, elevation z, relative humidity rhd,
// radiation ra, largest radiation rmx, on a snow-covered day or not.
AirTerms air_terms(float t, float z, float rhd, float ra, float rmx, bool snowy) {
  AirTerms a;
  const float tk = t + 273.15f;
  const float pres = 101.3f - z * (0.01152f - 0.000000544f * z);
  a.heat = 2.501f - 0.002361f * t;
  a.gamma = 0.001013f * pres / (0.622f * a.heat);
  const float es = saturation_pressure(t);
  const float ea = es * rhd;
  a.vpd = es - ea;
  const float tt = t + 237.3f;
  a.slope = 4098.0f * es / (tt * tt);

  // Net radiation of the reference surface: a fixed albedo (that of snow on
  // a snow-covered day) and the long-wave loss under the day's cloudiness.
  float rs0 = 0.0f;
  if (snowy)
    rs0 = ra * (1.0f - 0.8f);
  else
    rs0 = ra * 0.77f;
  const float emis = -(0.34f - 0.139f * std::sqrt(ea));
  float cloud = 0.0f;
  if (rmx >= 0.0001f) cloud = 0.9f * ra / rmx + 0.1f;
  const float tk2 = tk * tk;
  a.rl = emis * cloud * 0.0000000049f * (tk2 * tk2);
  a.rn0 = rs0 + a.rl;
  return a;
}

// The reference crop (40 cm, the wind at 170 cm) under the air terms `a`,
// at 10 m wind u10 and CO2 factor co2_factor (positive): its evaporation,
// never negative.
float reference_pet(const AirTerms& a, float k_aero, float u10, float co2_factor) {
  const float ra_ref = 114.0f / (u10 * 0.7016003f);
  const float rc_ref = 49.0f / co2_factor;
  return std::max(0.0f, penman_monteith(a.slope, a.gamma, a.heat, a.rn0, k_aero, a.vpd, ra_ref, rc_ref));
}

}  // namespace

// Potential evapotranspiration of HRU CUR_HRU today by the basin's method,
// the vapour pressure deficit of the air and, with Penman-Monteith, the
// largest transpiration of the growing plant.
void ETPOT() {
  const int h = CUR_HRU;
  const int s = HRU_SUB(h);
  const float t = TMPAV(h);

  // Air properties of the day and the net radiation of the reference surface.
  const AirTerms air = air_terms(t, SUB_ELEV(s), RHD(h), HRU_RA(h), HRU_RMX(h), SNO_HRU(h) > 0.5f);
  const float heat = air.heat;
  const float gamma = air.gamma;
  const float slope = air.slope;
  const float rl = air.rl;
  const float rn0 = air.rn0;
  VPD_DAY = air.vpd;

  switch (PET_METHOD_OPTION) {
    case 0: {  // Priestley-Taylor
      PET_DAY = std::max(0.0f, 1.28f * (slope / (slope + gamma)) * rn0 / heat);
      break;
    }
    case 1: {  // Penman-Monteith
      const float rn = HRU_RA(h) * (1.0f - ALBEDO_DAY) + rl;
      const float k_aero = 1710.0f - 6.85f * t;
      if (U10(h) < 0.01f) U10(h) = 0.01f;
      // The leaf conductance falls linearly with the CO2 concentration and
      // vanishes at 1155 ppm: above that the stomata are shut, the canopy
      // resistance is infinite and nothing evaporates through it.
      const float co2_factor = 1.4f - 0.4f * CO2(s) / 330.0f;
      if (co2_factor <= 0.0f) {
        PET_DAY = 0.0f;
        TRANSP_MAX_DAY = 0.0f;
        break;
      }
      PET_DAY = reference_pet(air, k_aero, U10(h), co2_factor);

      if (IGRO(h) <= 0) {
        TRANSP_MAX_DAY = 0.0f;
        break;
      }
      const int p = IDPLT(h);
      // Wind at the reference height above the canopy, and the canopy's
      // roughness, all in cm.
      const CanopyTerms& canopy = canopy_terms(CHT(h));
      const float uz = U10(h) * canopy.wind_factor;
      const float ra = canopy.log_product / (0.1681f * uz);
      float gfac = 1.0f;
      if (VPD_DAY - 1.0f > 0.0f) gfac = std::max(0.1f, 1.0f - VPD2(p) * (VPD_DAY - 1.0f));
      const float conductance = GSI(p) * gfac;
      const float leaf = 0.5f * (LAIDAY(h) + 0.01f) * co2_factor;
      float ep = 0.0f;
      if (conductance > 0.0f && leaf > 0.0f) {
        const float rc = (1.0f / conductance) / leaf;
        if (ra > 0.0f)
          ep = penman_monteith(slope, gamma, heat, rn, k_aero, VPD_DAY, ra, rc);
        else  // a canopy too tall for the wind profile: the limit of a vanishing ra
          ep = k_aero * VPD_DAY / (heat * rc);
      }
      // Without leaf conductance the stomata are shut: no transpiration.
      TRANSP_MAX_DAY = std::min(std::max(0.0f, ep), PET_DAY);
      break;
    }
    case 2: {  // Hargreaves
      const float ra_term = HRU_RMX(h) * 37.59f / 30.0f;
      if (TMX(h) > TMN(h))
        PET_DAY = std::max(0.0f, HARG_PETCO(s) * (ra_term / heat) * (t + 17.8f) * std::sqrt(TMX(h) - TMN(h)));
      else
        PET_DAY = 0.0f;
      break;
    }
    case 3:  // measured, as read
      PET_DAY = PET_INPUT_DAY;
      break;
    default:
      break;
  }
}

}  // namespace okav
