// Irrigation of the HRUs that draw on the reservoir being routed: each HRU
// due today, in number order, gets a depth the storage can give with its
// conveyance loss, and the storage loses the water taken.
#include <algorithm>

#include "land/management/irrigation.hpp"
#include "land/water_bodies/pothole.hpp"
#include "routing/irrigation_sources.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

void IRR_RES() {
  const int r = CMD_NUM1;
  for (int k = 1; k <= HRU_COUNT; ++k) {
    if (IRRSC(k) != 2 || IRRNO(k) != r) continue;
    const int mode = irrigation_mode(k);
    if (mode == 0) continue;
    // An HRU without area takes no water.
    const float c = 10.0f * HRU_HA(k);
    if (!(c > 0.0f)) continue;
    const float efficiency = delivery_efficiency(IRR_EFF(k));
    // No more than the storage can give, the conveyance loss included.
    float depth = RES_VOL(r) * efficiency / c;
    const float cap = mode == 1 ? (IRRAMT(k) < 1e-6f ? SOL_SUMFC(k) : IRRAMT(k)) : IRR_MX(k);
    depth = std::min(depth, cap);
    if (!(depth > 0.0f)) continue;
    const float volume = depth * c;
    if (POT_FR(k) > 1e-6f)
      fill_pothole(k, depth);
    else
      IRRIGATE(k, depth);
    RES_VOL(r) = std::max(RES_VOL(r) - volume / efficiency, 0.0f);
  }
}

}  // namespace okav
