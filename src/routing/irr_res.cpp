// Irrigation of the HRUs that draw on the reservoir being routed: each HRU
// due today, in number order, gets a depth the storage can give with its
// conveyance loss, and the storage loses the water taken. The water leaves
// at the lake's concentration of every load it holds, as water drawn from a
// reach does: the irrigated HRUs receive the water alone.
#include <algorithm>

#include "land/management/irrigation.hpp"
#include "land/water_bodies/pothole.hpp"
#include "routing/irrigation_sources.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The day's irrigation took `taken` m3 of the `held` m3 the lake held
// before it (taken above 0, at most held): each of the lake's mixed pools
// loses the same share, so what stays keeps its concentration, and the
// amounts taken are booked as irrigation's. The sediment, held as a
// concentration, keeps it by itself; the bed's pesticide stays on the bed.
void take_loads_with_water(int r, float held, float taken) {
  const float share = taken >= held ? 1.0f : taken / held;
  const auto take = [share](float& pool) {
    if (!(pool > 0.0f)) return 0.0f;
    const float t = share == 1.0f ? pool : pool * share;
    pool -= t;
    return t;
  };
  RES_IRR_WATER = taken;
  RES_IRR_SED = RES_SED(r) * taken;
  RES_IRR_ORGN = take(RES_ORGN(r));
  RES_IRR_ORGP = take(RES_ORGP(r));
  RES_IRR_NO3 = take(RES_NO3(r));
  RES_IRR_NH3 = take(RES_NH3(r));
  RES_IRR_NO2 = take(RES_NO2(r));
  RES_IRR_SOLP = take(RES_SOLP(r));
  RES_IRR_CBOD = take(RES_CBOD(r));
  RES_IRR_PST = take(LKPST_MASS(r));
  RES_IRR_BACTP = take(RES_BACTP(r));
  RES_IRR_BACTLP = take(RES_BACTLP(r));
  RES_IRR_METAL1 = take(RES_METALS(1, r));
  RES_IRR_METAL2 = take(RES_METALS(2, r));
  RES_IRR_METAL3 = take(RES_METALS(3, r));
}

}  // namespace

void IRR_RES() {
  const int r = CMD_NUM1;
  const float held = RES_VOL(r);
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
  const float taken = held - RES_VOL(r);
  if (taken > 0.0f) take_loads_with_water(r, held, taken);
}

}  // namespace okav
