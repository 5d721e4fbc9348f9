// Run sums of a hydrograph store: the water, sediment, nutrients and
// pesticide its daily records have carried over the pass.
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

void SUMHYD() {
  const int s = CMD_HYD_OUT;
  // Slot 1-6: water, sediment, organic N, organic P, nitrate, mineral P;
  // 7-8: dissolved and sorbed pesticide.
  static constexpr int kSummed[8] = {HYD_FLOW, HYD_SED,  HYD_ORGN,   HYD_ORGP,
                                     HYD_NO3,  HYD_MINP, HYD_SOLPST, HYD_SORPST};
  for (int slot = 1; slot <= 8; ++slot) SHYD(slot, s) += VAROUTE(kSummed[slot - 1], s);
}

}  // namespace okav
