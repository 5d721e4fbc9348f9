#include "land/hru_day.hpp"
#include "land/nutrients/carbon.hpp"
#include "land/nutrients/sediment_load.hpp"
#include "state/modparm.hpp"

namespace okav {

// Organic nitrogen of the surface layer of HRU CUR_HRU carried away by today's
// eroded sediment under soil carbon model 1, taken out of the layer's humus,
// fresh residue and manure pools by one common fraction. The humus nitrogen
// SOL_N is a percentage of the layer's fine-soil mass: it enters the layer's
// organic nitrogen in kg/ha through that mass, as the carbon model reckons it.
void ORGNCOKAV(int& /*selector*/) {
  const int j = CUR_HRU;
  const float soil_mass = carbon_soil_mass(1, j);
  const float humus_n = soil_mass * SOL_N(1, j) / 100.0f;

  const float pool = humus_n + SOL_FON(1, j) + SOL_MN(1, j);
  SEDORGN(j) = sediment_bound_load(pool, ERORGN(j), j);
  if (pool > 1e-6f) {
    float keep = 1.0f - SEDORGN(j) / pool;
    if (SEDORGN(j) > pool) {
      keep = 0.0f;
      SEDORGN(j) = pool;
    }
    SOL_N(1, j) = SOL_N(1, j) * keep;
    SOL_FON(1, j) = SOL_FON(1, j) * keep;
    SOL_MN(1, j) = SOL_MN(1, j) * keep;
  }
}

}  // namespace okav
