// What the urban load routines share: the regression storm loads, street
// sweeping and the build-up curve of the solids on impervious surfaces.
// Each works on HRU CUR_HRU.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// Storm load (kg) of constituent k from the impervious area of HRU CUR_HRU
// for today's rain, from the regression equations of its subbasin's rainfall
// region: 2 suspended solids, 3 total nitrogen, 4 total phosphorus; any
// other code gives 0.
float REGRES(int k);

// One street sweeping of HRU CUR_HRU: the swept share of the built-up solids
// leaves, and the build-up age TWASH goes back to the age of what remains.
void SWEEP();

// Solids built up on the curb of urban land type u after `age` days of
// build-up (kg per curb km).
inline float urban_buildup(int u, float age) { return DIRTMX(u) * age / (THALF(u) + age); }

// Build-up age (days) at which urban land type u holds `solids` kg per curb
// km, in the precision of `solids`; 0 for none. Solids at the curve's
// maximum (an age far above THALF rounds the build-up to DIRTMX) have no
// finite age: the age `age` they came from is kept.
template <class Real>
Real urban_buildup_age(int u, Real solids, float age) {
  if (solids <= Real(0)) return Real(0);
  const Real room = static_cast<Real>(DIRTMX(u)) - solids;
  if (room <= Real(0)) return static_cast<Real>(age);
  return static_cast<Real>(THALF(u)) * solids / room;
}

}  // namespace okav
