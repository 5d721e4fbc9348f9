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

// The water the day's irrigation took and, at the lake's concentration, the
// loads it took with it, booked as irrigation's.
void book_irrigation(const reservoir::LakeLoads& l) {
  RES_IRR_WATER = l.water;
  RES_IRR_SED = l.sed;
  RES_IRR_ORGN = l.orgn;
  RES_IRR_ORGP = l.orgp;
  RES_IRR_NO3 = l.no3;
  RES_IRR_NH3 = l.nh3;
  RES_IRR_NO2 = l.no2;
  RES_IRR_SOLP = l.solp;
  RES_IRR_CBOD = l.cbod;
  RES_IRR_PST = l.pst;
  RES_IRR_BACTP = l.bactp;
  RES_IRR_BACTLP = l.bactlp;
  RES_IRR_METAL1 = l.metals[0];
  RES_IRR_METAL2 = l.metals[1];
  RES_IRR_METAL3 = l.metals[2];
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
  if (taken > 0.0f) book_irrigation(reservoir::take_lake_share(r, held, taken));
}

}  // namespace okav
