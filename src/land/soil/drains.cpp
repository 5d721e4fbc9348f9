// Tile flow by steady-state drainage equations: Hooghoudt's equation, with the
// equivalent depth of Moody's approximation, while the water table stands
// below the surface, and Kirkham's equation for a saturated profile under
// ponded water. The flow is at most the HRU's drainage coefficient a day.
#include <cmath>

#include "base/float_math.hpp"
#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr float pi = 22.0f / 7.0f;

// Hooghoudt's equivalent depth (mm) of the flow region below drains `d` mm
// above the impervious layer, spaced `s` mm apart, of radius `r` mm.
float equivalent_depth(float d, float s, float r) {
  // Drains on or below the impervious layer have no flow region beneath them.
  if (!(d > 0.0f)) return 0.0f;
  const float ratio = d / s;
  if (ratio < 0.3f) {
    const float alpha = 3.55f - 1.6f * ratio + 2.0f * ratio * ratio;
    const float denominator = ratio * ((8.0f / pi) * std::log(d / r) - alpha) + 1.0f;
    // Outside the range of the approximation (a drain radius near its height
    // above the impervious layer) the flow region is taken at its full depth.
    return denominator > 0.0f ? d / denominator : d;
  }
  const float denominator = 8.0f * (std::log(s / r) - 1.15f);
  // Likewise for drains whose radius approaches their spacing.
  return denominator > 0.0f ? s * pi / denominator : d;
}

// Kirkham's geometry factor, 1 to 12, of drains `d` mm above an impervious
// layer `depth` mm below the surface, spaced `s` mm apart, of radius `r` mm.
float geometry_factor(float d, float depth, float s, float r) {
  if (!(d > 0.0f)) return 1.0f;
  const float g1 = tan_f(pi * (2.0f * d - r) / (4.0f * depth));
  const float g2 = tan_f(pi * r / (4.0f * depth));
  if (!(g2 > 0.0f) || !(g1 / g2 >= 1.0f)) return 1.0f;

  float series = 0.0f;
  for (int i = 1; i <= 2; ++i) {
    const float x = pi * static_cast<float>(i) * s / (2.0f * depth);
    // For drains spaced far apart against their depth both ratios of the
    // term are 1 in single precision long before the hyperbolic cosine
    // overflows: the term is 0.
    if (x > 40.0f) continue;
    const float y = pi * r / (2.0f * depth);
    const float z = pi * (2.0f * d - r) / (2.0f * depth);
    const float ch = cosh_f(x);
    const float cy = std::cos(y);
    const float cz = std::cos(z);
    // Drains spaced so closely against their depth that a ratio of the term
    // degenerates: the factor takes the bound the series runs to.
    if (!(ch - cy > 0.0f) || !(ch + cz > 0.0f)) return 12.0f;
    if (!(ch - cz > 0.0f)) return 1.0f;
    const float a = (ch + cy) / (ch - cy);
    const float b = (ch - cz) / (ch + cz);
    series = series + std::log(a * b);
  }
  float g = 2.0f * std::log(g1 / g2) + 2.0f * series;
  if (g < 1.0f) g = 1.0f;
  if (g > 12.0f) g = 12.0f;
  return g;
}

}  // namespace

void DRAINS() {
  const int j = CUR_HRU;
  const int slots = WNAN.extent(1);
  for (int l = 1; l <= slots; ++l) WNAN(l) = 0.0f;

  const float depth = DEP_IMP(j);
  float table_depth = depth - WTAB_HEIGHT;
  if (table_depth > depth) table_depth = depth;

  int n = 0;
  for (int l = 1; l <= slots; ++l)
    if (SOL_Z(l, j) > 0.0f) n = l;

  // Saturated thickness of each layer below the water table.
  float top = 0.0f;
  for (int l = 1; l <= n; ++l) {
    if (table_depth > SOL_Z(l, j)) {
      WNAN(l) = 0.0f;
    } else {
      WNAN(l) = SOL_Z(l, j) - table_depth;
      const float thickness = SOL_Z(l, j) - top;
      if (WNAN(l) > thickness) WNAN(l) = thickness;
    }
    top = SOL_Z(l, j);
  }

  // Effective lateral conductivity of the saturated zone, or of the whole
  // profile when the saturated zone carries nothing.
  float conductance = 0.0f;
  float thickness_sum = 0.0f;
  for (int l = 1; l <= n; ++l) {
    CONK(l, j) = SOL_K(l, j) * LATKSATF(j);
    conductance = conductance + WNAN(l) * CONK(l, j);
    thickness_sum = thickness_sum + WNAN(l);
  }
  if (thickness_sum <= 0.001f || conductance <= 0.001f) {
    conductance = 0.0f;
    thickness_sum = 0.001f;
    for (int l = 1; l <= n; ++l) {
      const float t = l == 1 ? SOL_Z(1, j) : SOL_Z(l, j) - SOL_Z(l - 1, j);
      conductance = conductance + CONK(l, j) * t;
      thickness_sum = thickness_sum + t;
    }
  }
  const float k = conductance / thickness_sum;

  if (DEP_STORAGE_CALC_FLAG == 1)
    DEPSTOR();
  else
    STMAXD(j) = SSTMAXD(j);

  // Drains without a spacing or a radius carry no water.
  const float s = SDRAIN(j);
  const float r = RE(j);
  if (!(s > 0.0f) || !(r > 0.0f)) {
    QTILE_DAY = 0.0f;
    return;
  }

  const float d = depth - DDRAIN(j);
  const float de = equivalent_depth(d, s, r);
  const float g = geometry_factor(d, depth, s, r);

  // Water ponded above the drains: the pothole's depth over its own surface,
  // else the day's water that neither infiltrated nor evaporated, or the full
  // depressional storage on a day with runoff.
  float ponded;
  if (POTSA(j) > 0.0f) {
    ponded = POT_VOL(j) * HRU_HA(j) / POTSA(j);
  } else {
    ponded = PRECIP_DAY - INFIL_DAY - AET_DAY;
    if (SURFQ(j) > 0.0f) ponded = STMAXD(j);
  }

  float q;
  if (ponded > 0.2f * STMAXD(j) && table_depth < 5.0f) {
    q = 301.5929f * k * (DDRAIN(j) + ponded) / (g * s);
    if (q > DRAIN_CO(j)) q = DRAIN_CO(j);
    if (q < 0.0f) q = 0.0f;
  } else {
    const float m = DDRAIN(j) - table_depth;
    if (m >= -1.0f) {
      q = 96.0f * k * m * (2.0f * de + m) / (s * s);
      if (q > DRAIN_CO(j)) q = DRAIN_CO(j);
      if (q < 0.0f) q = 0.0f;
      if (m < 0.0f) q = 0.0f;
    } else {
      q = 0.0f;
    }
  }
  QTILE_DAY = q;
}

}  // namespace okav
