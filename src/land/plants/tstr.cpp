// Temperature stress of the plant: a bell curve about the optimal
// temperature, 0 at or below the base temperature and on a frost day.
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The HRUs of a subbasin share its air temperature: the stress of one plant
// comes back from HRU to HRU.
ExpMemo<6> stress_exp;
}  // namespace

void TSTR() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  const float tav = TMPAV(j);
  const float tb = T_BASE(p);
  const float to = T_OPT(p);

  float g = tav - tb;
  if (!(g > 0.0f)) {
    STRSTMP(j) = 0.0f;
    return;
  }
  // Above the optimum the temperature is mirrored about it.
  if (tav > to) g = 2.0f * to - tb - tav;
  if (!(g > 0.0f)) {
    STRSTMP(j) = 0.0f;
  } else {
    const float q = (to - tav) / (g + 1.0e-6f);
    const float r = q * q;
    STRSTMP(j) = r <= 200.0f ? stress_exp(-0.1054f * r) : 0.0f;
  }
  // Frost: a minimum 15 degrees or more below the annual mean stops growth.
  if (TMN(j) <= TMP_AN(HRU_SUB(j)) - 15.0f) STRSTMP(j) = 0.0f;
}

}  // namespace okav
