// In-stream structure: water passing a weir or dam leaves with its oxygen
// deficit divided by the structure's aeration ratio; everything else passes
// unchanged.
#include <array>

#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

using Record = std::array<float, HYD_SPARE33 + 1>;  // elements 1..33, [0] unused

// Oxygen load (kg) after the structure, for `water` m3 at `temperature`
// carrying `oxygen` kg. Sets DOX_SATURATION.
float aerated_oxygen(float temperature, float water, float oxygen, float ratio) {
  const float saturation = oxygen_saturation_structure(temperature);
  DOX_SATURATION = saturation;
  const float conc = oxygen * 1000.0f / water;  // mg/L
  float after = saturation - (saturation - conc) / ratio;
  if (after < 0.0f) after = 0.0f;
  return after * water / 1000.0f;
}

}  // namespace

void STRUCTURE() {
  const int in = CMD_NUM1;
  const int out = CMD_HYD_OUT;
  const float ratio = CMD_REAL1 > 1.0f ? CMD_REAL1 : 1.0f;

  // The input is copied whole before the output is written, so a structure
  // whose output store is its input aerates that record in place.
  DOX_SATURATION = 0.0f;
  Record rec{};
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) rec[e] = VAROUTE(e, in);
  // Daily record: too little water to hold a concentration loses its oxygen.
  if (rec[HYD_FLOW] > 0.001f)
    rec[HYD_DOX] = aerated_oxygen(rec[HYD_TEMP], rec[HYD_FLOW], rec[HYD_DOX], ratio);
  else
    rec[HYD_DOX] = 0.0f;
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, out) = rec[e];

  if (TIME_STEP_OPTION > 2) {
    const int steps = hydrograph_step_count();
    for (int k = 1; k <= steps; ++k) {
      for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) rec[e] = HHVAROUTE(e, in, k);
      DOX_SATURATION = 0.0f;
      // A step with too little water keeps its oxygen as it came.
      if (rec[HYD_FLOW] > 0.0001f)
        rec[HYD_DOX] = aerated_oxygen(rec[HYD_TEMP], rec[HYD_FLOW], rec[HYD_DOX], ratio);
      for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) HHVAROUTE(e, out, k) = rec[e];
    }
  }
}

}  // namespace okav
