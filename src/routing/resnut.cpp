// Nutrients of reservoir CMD_NUM1 over the day: the inflow's loads join the
// six pools, a settling loss at the velocity of the season leaves each of
// them, chlorophyll-a and the Secchi depth follow the total phosphorus, and
// each pool leaves with the outflow's share of the day's water. Nothing
// turns from one form into another. The reservoir's oxygen-demand pool,
// which decays as the released water's temperature has it, and its two
// bacteria pools, which die off at the in-stream rates, follow the same
// mixing rule (`reservoir::mixed_pool_day`).
#include <cmath>

#include "base/theta.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

void RESNUT() {
  const int r = CMD_NUM1;
  const int in = CMD_NUM2;
  Array1<float>* const pool[6] = {&RES_ORGN, &RES_ORGP, &RES_NO3, &RES_NH3, &RES_NO2, &RES_SOLP};
  const int element[6] = {HYD_ORGN, HYD_ORGP, HYD_NO3, HYD_NH3, HYD_NO2, HYD_MINP};
  float* const out[6] = {&RES_ORGN_OUT, &RES_ORGP_OUT, &RES_NO3_OUT,
                         &RES_NH3_OUT,  &RES_NO2_OUT,  &RES_SOLP_OUT};

  // A nearly empty reservoir holds nothing back: its pools and the day's
  // inflow leave with the day's outflow, or wait in the pools without one.
  // The pools are mixed in the water the reservoir holds before its
  // consumptive use leaves it, which takes its share of them afterwards.
  const float held = reservoir::water_before_use(r);
  if (held < 1.0f) {
    for (int k = 0; k < 6; ++k) {
      float& p = (*pool[k])(r);
      p += VAROUTE(element[k], in);
      if (RES_FLOW_OUT > 0.0f) {
        *out[k] = p;
        p = 0.0f;
      }
    }
    RES_CHLA(r) = 0.0f;
    RES_SECI(r) = 0.0f;
    return;
  }

  // The mid-year settling period runs from month IRES1 to IRES2.
  const int s = CUR_MONTH < IRES1(r) || CUR_MONTH > IRES2(r) ? 2 : 1;
  for (int k = 0; k < 6; ++k) (*pool[k])(r) += VAROUTE(element[k], in);

  const float w = held + RES_FLOW_OUT;
  float fp = PSETLR(s, r) * RES_AREA * 10000.0f / w;
  if (fp > 1.0f) fp = 1.0f;
  float fn = NSETLR(s, r) * RES_AREA * 10000.0f / w;
  if (fn > 1.0f) fn = 1.0f;
  RES_SOLP(r) *= 1.0f - fp;
  RES_ORGP(r) *= 1.0f - fp;
  RES_ORGN(r) *= 1.0f - fn;
  RES_NO3(r) *= 1.0f - fn;
  RES_NH3(r) *= 1.0f - fn;
  RES_NO2(r) *= 1.0f - fn;

  // Trophic state from the total phosphorus (mg/m3).
  RES_CHLA(r) = 0.0f;
  RES_SECI(r) = 0.0f;
  float chla = 0.0f;
  const float tp = 1000000.0f * (RES_SOLP(r) + RES_ORGP(r)) / w;
  if (tp > 0.0001f) {
    chla = CHLAR(r) * 0.551f * std::pow(tp, 0.76f);
    RES_CHLA(r) = chla * w * 1.0e-6f;
  }
  if (chla > 0.0001f) RES_SECI(r) = SECCIR(r) * 6.35f * std::pow(chla, -0.473f);

  for (Array1<float>* p :
       {&RES_NO3, &RES_ORGN, &RES_ORGP, &RES_SOLP, &RES_CHLA, &RES_NH3, &RES_NO2})
    if ((*p)(r) < 0.0001f) (*p)(r) = 0.0f;

  for (int k = 0; k < 6; ++k) {
    *out[k] = (*pool[k])(r)*RES_FLOW_OUT / w;
    (*pool[k])(r) -= *out[k];
  }
  RES_CHLA_OUT = RES_CHLA(r) * RES_FLOW_OUT / w;
  RES_CHLA(r) -= RES_CHLA_OUT;
}

namespace reservoir {

PoolRelease mixed_pool_day(float& pool, float inflow, float survive, float volume, float outflow, float seepage,
                           float whole_below) {
  pool += inflow;
  if (pool < 0.0f) pool = 0.0f;  // a negative load adds nothing
  pool *= survive;
  PoolRelease r;
  if (seepage > 0.0f) {
    const float water = (volume < whole_below ? 0.0f : volume) + (outflow > 0.0f ? outflow : 0.0f) + seepage;
    if (outflow > 0.0f) r.released = pool * outflow / water;
    r.seeped = pool * seepage / water;
  } else if (outflow > 0.0f) {
    r.released = volume < whole_below ? pool : pool * outflow / (volume + outflow);
  }
  if (r.released > pool) r.released = pool;
  if (r.seeped > pool - r.released) r.seeped = pool - r.released;
  pool -= r.released + r.seeped;
  if (pool < 0.0f) pool = 0.0f;
  return r;
}

float cbod_pool_day(float& pool, float inflow, float volume, float outflow, float temperature) {
  const float survive = std::exp(-THETA(kCbodDecayRate20, kCbodDecayTheta, temperature));
  return mixed_pool_day(pool, inflow, survive, volume, outflow, 0.0f).released;
}

PoolRelease bacteria_pool_day(float& pool, float inflow, float volume, float outflow, float seepage, float rate,
                              float temperature) {
  // Without a die-off rate they all survive the day.
  const float survive = rate > 0.0f ? std::exp(-(rate * temperature_factor(BACT_TEMP_ADJ, temperature))) : 1.0f;
  return mixed_pool_day(pool, inflow, survive, volume, outflow, seepage);
}

}  // namespace reservoir
}  // namespace okav
