// Water leaving a lake other than by its release (irrigation, consumptive
// use, a transfer) leaves at the lake's concentration: it takes the share
// of the lake's water it is of every pool the water holds, so what stays
// keeps its concentration.
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace reservoir {

float water_before_use(int r) { return RES_VOL(r) + RES_USE_WATER; }

LakeLoads take_lake_share(int r, float held, float taken) {
  LakeLoads l;
  if (!(taken > 0.0f) || !(held > 0.0f)) return l;
  const float share = taken >= held ? 1.0f : taken / held;
  const auto take = [share](float& pool) {
    if (!(pool > 0.0f)) return 0.0f;
    const float t = share == 1.0f ? pool : pool * share;
    pool -= t;
    return t;
  };
  l.water = taken;
  // The sediment is held as concentrations, which the water taken keeps.
  l.sed = RES_SED(r) * taken;
  const Array1<float>* const classes[6] = {&RES_SAN, &RES_SIL, &RES_CLA, &RES_SAG, &RES_LAG, &RES_GRA};
  for (int k = 0; k < 6; ++k) l.classes[k] = (*classes[k])(r) * taken;
  l.orgn = take(RES_ORGN(r));
  l.orgp = take(RES_ORGP(r));
  l.no3 = take(RES_NO3(r));
  l.nh3 = take(RES_NH3(r));
  l.no2 = take(RES_NO2(r));
  l.solp = take(RES_SOLP(r));
  l.chla = take(RES_CHLA(r));
  l.cbod = take(RES_CBOD(r));
  // The water layer's pesticide, dissolved and sorbed; the bed's stays.
  l.pst = take(LKPST_MASS(r));
  l.bactp = take(RES_BACTP(r));
  l.bactlp = take(RES_BACTLP(r));
  for (int m = 1; m <= 3; ++m) l.metals[m - 1] = take(RES_METALS(m, r));
  return l;
}

}  // namespace reservoir
}  // namespace okav
