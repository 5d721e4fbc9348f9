// The basin file's values once its lines are read: the default rule of
// each item, and the values derived from them.
#pragma once

namespace okav {

// Gives every basin parameter its default where the file leaves it "not
// given" and spreads the basin's soil-evaporation and plant-uptake
// compensation factors (`escob`, `epcob`: ESCO and EPCO) over the HRUs.
void apply_basin_defaults(float escob, float epcob);

// Forms the values derived from the basin parameters: the uptake
// distributions' normalisers, the snow-cover curve, the bacteria's net
// decay rates.
void derive_basin_values();

}  // namespace okav
