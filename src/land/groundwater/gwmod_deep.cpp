#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Deep aquifer of HRU CUR_HRU today: its return flow to the channel is a
// lagged echo of the deep recharge, limited to the water the aquifer holds.
void GWMOD_DEEP() {
  const int j = CUR_HRU;
  const float a = ALPHA_BFE_D(j);
  GW_QDEEP(j) = GW_QDEEP(j) * a + DA_RCHG_DAY * (1.0f - a);
  if (GW_QDEEP(j) > DEEPST(j)) GW_QDEEP(j) = DEEPST(j) > 0.0f ? DEEPST(j) : 0.0f;
  DEEPST(j) -= GW_QDEEP(j);
}

}  // namespace okav
