// The loads an urban unit holds with its water and solids, step by step.
#pragma once

#include "state/urban_bmps.hpp"

namespace okav {

// The loads of one step, by UnitLoad (element 0 unused).
using StepLoads = float[UNIT_LOAD_COUNT + 1];

// The loads of one stage of a unit (a sedimentation pond, a sand filter, a
// retention-irrigation pond) over its day: in[i] what the inflow of step i
// brings, out[i] and bypass[i] what leaves with its treated outflow and with
// its bypass or overflow; `held` the stage's loads UNIT_LOAD_COUNT in a row
// (its element 1 of SP_LOADS, FT_LOADS or RI_LOADS), carried from day to
// day. `trapped` sums what settles with the solids the stage traps, `lost`
// what leaves with its seepage, `pumped` what leaves with the water pumped
// onto the land.
struct UnitLoads {
  const StepLoads* in = nullptr;
  StepLoads* out = nullptr;
  StepLoads* bypass = nullptr;
  float* held = nullptr;
  double trapped[UNIT_LOAD_COUNT + 1]{};
  double lost[UNIT_LOAD_COUNT + 1]{};
  double pumped[UNIT_LOAD_COUNT + 1]{};
};

// What one step of a stage did with its water (m3) and solids (t): `pool`
// is the water present, held and inflow; `out`, `bypass`, `lost` and
// `pumped` the water that left with the treated outflow, the bypass or
// overflow, seepage, and pumping for irrigation; evaporation takes no
// share. `solids` is the solids present, held and inflow, and the solids'
// shares leave, settle or are pumped.
struct UnitStepShares {
  double pool = 0.0;
  double out = 0.0;
  double bypass = 0.0;
  double lost = 0.0;
  double solids = 0.0;
  double solids_out = 0.0;
  double solids_bypass = 0.0;
  double solids_trapped = 0.0;
  double solids_lost = 0.0;
  double pumped = 0.0;
  double solids_pumped = 0.0;
};

// Step i of a stage: the inflow's loads join the stage's fully mixed water
// and solids; the water's loads leave in the shares of the water present
// that leave, the solids' loads in the shares of the solids; what stays is
// held. A stage without water present keeps the water's loads (the residue
// of what evaporated) until water comes.
void mix_unit_step(UnitLoads& loads, int i, const UnitStepShares& shares);

// The shares of a stage that passes all it receives, and all it holds, as
// bypass.
inline UnitStepShares all_bypass() { return {1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0}; }

}  // namespace okav
