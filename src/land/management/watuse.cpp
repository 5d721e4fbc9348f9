// The day's consumptive water use of HRU CUR_HRU: its shares of its
// subbasin's withdrawals from ponds, the shallow and the deep aquifer in the
// current month.  The water taken leaves the watershed.
#include "land/hru_day.hpp"
#include "land/management/irrigation.hpp"
#include "land/water_bodies/held_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

// The pond's pools of nitrate, phosphorus, organic matter, chlorophyll a
// and the pesticide and bacteria it holds, kept in the share `keep` of its
// water (its sediment is a concentration, which the water taken leaves
// as it was).
static void keep_pond_loads(int j, float keep) {
  for (float* pool : {&PND_SOLP(j), &PND_PSED(j), &PND_ORGP(j), &PND_SOLPG(j), &PND_ORGN(j), &PND_NO3(j),
                      &PND_NO3S(j), &PND_NO3G(j), &PND_CHLA(j)})
    *pool *= keep;
  keep_held_share(HeldStore::pond, j, keep);
}

void WATUSE() {
  const int j = CUR_HRU;
  const int m = CUR_MONTH;
  // The tables hold the HRU's share of the subbasin's volume, so the depth
  // is taken over the HRU's own area (m3 per mm over the HRU).
  const float per_mm = HRU_HA(j) * 10.0f;

  // Pond (m3); a negative rate fills it (with water of no loads). The water
  // taken carries the pond's loads at its concentration: the pond keeps the
  // share of them that it keeps of its water.
  const float pond_before = PND_VOL(j);
  PND_VOL(j) = PND_VOL(j) - WUPND(m, j) * 10000.0f;
  if (PND_VOL(j) < 0.0f) PND_VOL(j) = 0.0f;
  if (PND_VOL(j) < pond_before) keep_pond_loads(j, PND_VOL(j) / pond_before);

  RCHRG_SRC(j) = 0.0f;
  if (!(per_mm > 0.0f)) return;  // an HRU of no area holds no aquifer water

  // Shallow aquifer; a negative rate is water returned to it, which reaches
  // it with the HRU's recharge of the next day.
  const float w = WUSHAL(m, j);
  if (w >= 0.0f) {
    const float before = SHALLST(j);
    SHALLST(j) = SHALLST(j) - w * 10000.0f / per_mm;
    if (SHALLST(j) < 0.0f) SHALLST(j) = 0.0f;
    keep_aquifer_nitrate(j, before, SHALLST(j));
  } else {
    RCHRG_SRC(j) = -(w * 10000.0f / per_mm);
  }

  // Deep aquifer; a negative rate adds to it at once.
  DEEPST(j) = DEEPST(j) - WUDEEP(m, j) * 10000.0f / per_mm;
  if (DEEPST(j) < 0.0f) DEEPST(j) = 0.0f;
}

}  // namespace okav
