// Nutrient of the surface soil layer carried away by the day's eroded
// sediment, shared by the organic nitrogen and the phosphorus on sediment.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// kg per ha of HRU j that the day's sediment carries of a layer-1 amount
// `pool` (kg/ha). SOL_BD x SOL_Z / 100 is the kg/ha that 1 mg/kg of soil
// amounts to in layer 1, so the pool over it is its concentration in the soil
// (g/t); fine particles enrich the sediment by the HRU's own ratio where the
// HRU gives one, else by the day's ratio. g/t times the sediment yield in t
// gives grams, and 0.001 turns them into kilograms.
inline float sediment_bound_load(float pool, float own_ratio, int j) {
  const float ratio = own_ratio > 0.001f ? own_ratio : ENRICH_RATIO_DAY;
  const float soil = SOL_BD(1, j) * SOL_Z(1, j) / 100.0f;
  const float conc = pool * ratio / soil;
  return 0.001f * conc * SEDYLD(j) / HRU_HA(j);
}

}  // namespace okav
