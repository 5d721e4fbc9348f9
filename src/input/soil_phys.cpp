// Soil physical state of one HRU at start-up: the water each layer holds at
// wilting point, field capacity and saturation, the initial soil water, the
// percolation travel times, crack capacities and water-table coefficients,
// the profile sums and averages, the tile-drain layer, the size classes of
// detached sediment, the erosion multiplier and, for Green and Ampt
// infiltration, the wetting-front suction head; last the curve numbers.
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/initial_state.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Wilting point, field capacity and porosity of layer l (volume fractions)
// and its water-table coefficient.
void water_limits(int l, int j) {
  const float bd = SOL_BD(l, j);
  const float awc = SOL_AWC(l, j);
  float wp = 0.4f * SOL_CLAY(l, j) * bd / 100.0f;
  if (wp <= 0.0f) wp = 0.005f;
  float up = wp + awc;
  const float por = 1.0f - bd / 2.65f;
  if (up >= por) {
    // Field capacity is kept below saturation.
    up = por - 0.05f;
    wp = up - awc;
    if (wp <= 0.0f) {
      up = 0.75f * por;
      wp = 0.25f * por;
    }
  }
  SOL_WP(l, j) = wp;
  SOL_UP(l, j) = up;
  SOL_POR(l, j) = por;
  const float d = por - up;  // drainable porosity
  VWT(l, j) = 437.13f * (d * d) - 95.08f * d + 8.257f;
}

// Fractions of detached sediment in the five size classes, from the texture
// of the surface layer as read.
void detached_sediment(int j) {
  const float sa = SOL_SAND(1, j) / 100.0f;
  const float si = SOL_SILT(1, j) / 100.0f;
  const float cl = SOL_CLAY(1, j) / 100.0f;
  DET_SAN(j) = 2.49f * sa * (1.0f - cl);
  DET_SIL(j) = 0.13f * si;
  DET_CLA(j) = 0.2f * cl;
  if (cl < 0.25f)
    DET_SAG(j) = 2.0f * cl;
  else if (cl > 0.5f)
    DET_SAG(j) = 0.57f;
  else
    DET_SAG(j) = 0.28f * (cl - 0.25f) + 0.5f;
  DET_LAG(j) = 1.0f - DET_SAN(j) - DET_SIL(j) - DET_CLA(j) - DET_SAG(j);
  if (DET_LAG(j) < 0.0f) {
    // The four classes add up to more than all: scaled back to sum to 1.
    const float over = 1.0f - DET_LAG(j);
    DET_SAN(j) = DET_SAN(j) / over;
    DET_SIL(j) = DET_SIL(j) / over;
    DET_CLA(j) = DET_CLA(j) / over;
    DET_SAG(j) = DET_SAG(j) / over;
    DET_LAG(j) = 0.0f;
  }
}

// Wetting-front suction head (mm) from the surface layer's porosity, clay
// and sand.
float suction_head(float p, float c, float s) {
  const float e = 6.5309f - 7.32561f * p + 3.809479f * (p * p) + 0.001583f * (c * c) +
                  0.000344f * s * c - 0.049837f * p * s + 0.001608f * (p * p) * (s * s) +
                  0.001602f * (p * p) * (c * c) - 0.0000136f * (s * s) * c -
                  0.003479f * (c * c) * p - 0.000799f * (s * s) * p;
  return 10.0f * std::exp(e);
}

[[noreturn]] void bad_profile(int j, const std::string& what) {
  fatal("soil profile of HRU " + std::to_string(j) + " (subbasin " +
        std::to_string(HRU_SUB(j)) + "): " + what);
}

}  // namespace

void check_soil_profile(int j) {
  const int n = SOL_NLY(j);
  if (n < 1) bad_profile(j, "the soil has no layers");
  float top = 0.0f;
  for (int l = 1; l <= n; ++l) {
    const std::string layer = "layer " + std::to_string(l);
    if (!(SOL_Z(l, j) > top))
      bad_profile(j, layer + " has no thickness (bottom at " + std::to_string(SOL_Z(l, j)) +
                         " mm)");
    if (!(SOL_BD(l, j) > 0.0f)) bad_profile(j, layer + " has no bulk density");
    if (!(SOL_K(l, j) > 0.0f)) bad_profile(j, layer + " has no saturated conductivity");
    top = SOL_Z(l, j);
  }
}

void SOIL_PHYS() {
  const int j = DAY_OF_YEAR;
  const int n = SOL_NLY(j);
  check_soil_profile(j);

  // Coarse fragments of the surface layer: from here on the factor, not the
  // percentage.
  SOL_ROCK(1, j) = std::exp(-0.053f * SOL_ROCK(1, j));
  USLE_MULT(j) = SOL_ROCK(1, j) * USLE_K(j) * USLE_P(j) * USLE_LS(j) * 11.8f;

  for (int l = 1; l <= n; ++l) water_limits(l, j);
  detached_sediment(j);

  // Water contents.  The profile sums are formed here from the layers, so
  // they hold the profile's values however often the derivation runs.
  float por_depth = 0.0f, sum_ul = 0.0f, sum_fc = 0.0f, sum_wp = 0.0f;
  float top = 0.0f;
  for (int l = 1; l <= n; ++l) {
    const float t = SOL_Z(l, j) - top;
    por_depth = por_depth + SOL_POR(l, j) * t;
    SOL_UL(l, j) = (SOL_POR(l, j) - SOL_WP(l, j)) * t;
    sum_ul = sum_ul + SOL_UL(l, j);
    SOL_FC(l, j) = t * (SOL_UP(l, j) - SOL_WP(l, j));
    sum_fc = sum_fc + SOL_FC(l, j);
    SOL_ST(l, j) = SOL_FC(l, j) * FFC(j);
    SOL_HK(l, j) = (SOL_UL(l, j) - SOL_FC(l, j)) / SOL_K(l, j);
    if (SOL_HK(l, j) < 1.0f) SOL_HK(l, j) = 1.0f;
    SOL_WPMM(l, j) = SOL_WP(l, j) * t;
    sum_wp = sum_wp + SOL_WPMM(l, j);
    CRDEP(l, j) = SOL_CRK(j) * 0.916f * std::exp(-0.0012f * SOL_Z(l, j)) * t;
    VOLCR(l, j) = CRDEP(l, j) * (SOL_FC(l, j) - SOL_ST(l, j)) / SOL_FC(l, j);
    top = SOL_Z(l, j);
  }
  SOL_SUMUL(j) = sum_ul;
  SOL_SUMFC(j) = sum_fc;
  SOL_SW(j) = profile_water(j);
  SOL_SUMWP(j) = sum_wp;
  SOL_SWPWT(j) = SOL_SW(j);

  const float depth = SOL_Z(n, j);
  if (FFC(j) > 1.0f)
    WAT_TBL(j) = (SOL_SUMUL(j) - FFC(j) * SOL_SUMFC(j)) / depth;
  else
    WAT_TBL(j) = 0.0f;

  SOL_AVPOR(j) = por_depth / depth;
  SOL_AVBD(j) = 2.65f * (1.0f - SOL_AVPOR(j));

  // Tile drains lie in the first layer whose bottom is deeper than they are.
  LDRAIN(j) = 0;
  if (DDRAIN(j) > 0.0f) {
    for (int l = 1; l <= n; ++l) {
      if (SOL_Z(l, j) > DDRAIN(j)) {
        LDRAIN(j) = l;
        break;
      }
    }
  }

  if (TIME_STEP_OPTION > 0) {
    // Green and Ampt infiltration: the surface sand completes the texture.
    SOL_SAND(1, j) = 100.0f - SOL_CLAY(1, j) - SOL_SILT(1, j);
    WFSH(j) = suction_head(SOL_POR(1, j), SOL_CLAY(1, j), SOL_SAND(1, j));
  }

  CURNO(CN2(j), j);
}

}  // namespace okav
