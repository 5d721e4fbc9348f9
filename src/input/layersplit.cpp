// Layer boundaries of a soil profile: cutting a layer at a given depth, or
// moving a nearby bottom onto it.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/soil_setup.hpp"
#include "state/modparm.hpp"

namespace okav {

void shift_soil_layers_down(int hru, int from, int last) {
  // The values are concentrations and contents per mass of soil, not amounts
  // per area, so both pieces of a cut layer carry them unchanged.
  const LayerTable<float> moved[] = {&SOL_Z,    &SOL_BD,   &SOL_AWC,  &SOL_K,    &SOL_CBN,
                                  &SOL_ROCK, &SOL_CLAY, &SOL_SAND, &SOL_SILT, &SOL_EC,
                                  &SOL_NO3,  &SOL_ORGN, &SOL_ORGP, &SOL_SOLP, &SOL_MC,
                                  &SOL_MN,   &SOL_MP,   &SOL_N,    &SOL_PH,   &SOL_CAL};
  for (LayerTable<float> a : moved)
    for (int ly = last; ly >= from; --ly) (*a)(ly + 1, hru) = (*a)(ly, hru);
}

void LAYERSPLIT(const float& depth) {
  // The caller may pass an element of the state; take the value first.
  const float d = depth;
  const int j = CUR_HRU;
  const int n = SOL_NLY(j);
  // The bottom of the surface layer is never a candidate.
  for (int ly = 2; ly <= n; ++ly) {
    if (std::fabs(d - SOL_Z(ly, j)) < 10.0f) {
      SOL_Z(ly, j) = d;
      SPLIT_LAYER = ly;
      return;
    }
    if (SOL_Z(ly, j) > d) {
      if (n >= SOL_Z.extent(1)) {
        char at[32];
        std::snprintf(at, sizeof at, "%.7g", static_cast<double>(d));
        fatal("HRU " + std::to_string(j) + ": the soil profile already has " + std::to_string(n) +
              " layers, as many as the layer tables hold (LAYER_MAX), so no layer boundary can be "
              "added at " + at + " mm");
      }
      SOL_NLY(j) = n + 1;
      shift_soil_layers_down(j, ly, n);
      SOL_Z(ly, j) = d;
      SPLIT_LAYER = ly;
      return;
    }
  }
  SPLIT_LAYER = n + 1 < 2 ? 2 : n + 1;
}

}  // namespace okav
