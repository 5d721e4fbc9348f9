// The urban structural BMPs of a subbasin on sub-daily flows. A step table
// holds three quantities for each step 0 .. STEPS_PER_DAY of the day, the
// three of one step together: table[i][0], [1], [2].
#pragma once

namespace okav {

// Discharge (m3/s) of an orifice of diameter d (mm) under a head hd (mm,
// 0 or more) over its centre.
double PIPEFLOW(double d, double hd);

// One day of sedimentation pond `unit` of subbasin CMD_NUM1: flw[i] holds
// the step's runoff reaching the unit (mm; rewritten in a wet step as the
// inflow with the rain on the pond), its orifice outflow and its bypass over
// the weir; sed[i] the solids (t) reaching it, leaving through the orifice
// and over the weir.
void SED_POND(int unit, float (*flw)[3], float (*sed)[3]);

// One day of retention-irrigation pond `unit` of subbasin CMD_NUM1:
// riflw[i] holds the step's runoff reaching the unit (mm over the
// subbasin's area less the pond's; rewritten as the inflow with the rain on
// the pond), the bypass of a full pond and the water pumped for
// irrigation; rised[i] the solids (t) reaching it, bypassing it and pumped
// out with the water.
void RI_POND(int unit, float (*riflw)[3], float (*rised)[3]);

}  // namespace okav
