// What the harvest and kill operations share: the harvest index of the day
// and the yield it gives, and the entry of plant material into the litter
// pools of soil carbon model 2.  Each works on HRU CUR_HRU.
#pragma once

#include "land/plants/plant_growth.hpp"

namespace okav {

// True when HRU j has a plant type of the plant database to harvest.
bool has_plant_type(int j);

// Harvest index of HRU j today.  A target above 0 is used as it stands;
// otherwise the stage index HVSTIADJ falls towards the plant's lowest index
// WSYF with the season's water-use ratio PLT_ET / PLT_PET, capped at HVSTI.
float HARVEST_INDEX(int j, float target);

// Yield (kg/ha, at least 0) that index hi makes of HRU j's biomass: for a
// plant whose HVSTI exceeds 1.001 the index is a ratio of yield to the rest
// of the whole plant, otherwise a share of the above-ground biomass.  The
// yield never exceeds the biomass it is taken from.
float HARVEST_YIELD(int j, float hi);

// The plant's growth state once nothing grows in HRU j (no plant mass, no
// leaves, no growth or dormancy, no stress); the heat units are the
// caller's.
void end_plant_growth(int j);

// Unit in which the lignin share of an addition is kept finite for a zero
// mass: the mass in kg/ha or in t/ha.
enum class LigninGuard { kg_per_ha, t_per_ha };

// Enters mass M (kg/ha) of plant material with its nitrogen N (kg N/ha) into
// the metabolic and structural litter of layer l of HRU CUR_HRU, and draws
// the share f of the layer's nitrate and ammonium into the litter with it.
// The lignin share follows the plant's heat-unit fraction PHUACC.  Callers
// add M to SOL_RSD and N to SOL_FON themselves, and call it under soil
// carbon model 2 only.
void LITTER_PARTITION(int l, float mass, float nitrogen, float f, LigninGuard guard,
                      LigninBasis basis);

}  // namespace okav
