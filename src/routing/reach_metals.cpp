// The metals of reach CMD_NUM1: the inflow's metals join those its water
// holds, one completely mixed pool over the day, or over each sub-daily step,
// and leave with the water that leaves it as water: the outflow, and the water
// lost through the bed or withdrawn, each in its share of that water. The
// evaporation leaves its metals in the reach and a reach left without water
// keeps them on its bed for the next water, so a reach that releases no water
// hands on no metal and its release never carries more than its pool. A pool
// that holds none and receives none (as in every reach of a watershed without
// metals) releases none, and its day is left out.
#include <algorithm>
#include <cstdint>

#include "routing/reach_day.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The metal that leaves with the outflow `out` of a span of the reach that
// started with `start` m3, took in `in` m3 with `metal_in` of the metal and
// the clean bank water `bank`, evaporated `evap` and ends with `end`; what
// the water balance of the span leaves over is the water lost through the
// bed or withdrawn. The water the reach ends with keeps its share of the
// pool however little it is: a sub-daily step often ends with less than a
// cubic metre, and a pool handed on whole with the outflow would leave
// that water clean and the outflow richer than the pool.
float metal_released(float& held, float metal_in, float start, float in, float bank, float evap, float out,
                     float end) {
  const float liquid = start + in + bank - evap;
  const float lost = std::max(liquid - out - end, 0.0f);
  return reservoir::mixed_pool_day(held, metal_in, 1.0f, end, out, lost, 0.0f).released;
}

// The three pools of reach `r`, inflow store `in`, outflow store `out`.
[[gnu::noinline]] void route_metal_pools(int r, int in, int out) {
  const float kept = 1.0f - CMD_REAL1;
  for (int m = 1; m <= 3; ++m) {
    const int k = HYD_CMTL1 + m - 1;
    float& held = RCH_METALS(m, r);
    if (TIME_STEP_OPTION <= 2) {
      if (reservoir::pool_stays_empty(held, VAROUTE(k, in))) {
        VAROUTE(k, out) = 0.0f;
        continue;
      }
      VAROUTE(k, out) = metal_released(held, VAROUTE(k, in) * kept, RCH_STOR_START,
                                       VAROUTE(HYD_FLOW, in) * kept, RCH_BANK_RETURN, RCH_EVAP,
                                       RCH_FLOW_OUT, RCHSTOR(r));
      continue;
    }
    const int n = std::min(reach_step_count(), HHVAROUTE.extent(3));
    bool none_in = true;
    for (int s = 1; s <= n && none_in; ++s) none_in = HHVAROUTE(k, in, s) == 0.0f;
    if (none_in && reservoir::pool_stays_empty(held, 0.0f)) {
      for (int s = 1; s <= n; ++s) HHVAROUTE(k, out, s) = 0.0f;
      VAROUTE(k, out) = 0.0f;
      continue;
    }
    const float bank = bank_return_step_share();
    float day = 0.0f;
    for (int s = 1; s <= n; ++s) {
      // The day's last step ends with what the reach keeps for tomorrow,
      // after the day's withdrawals.
      const float start = s == 1 ? RCH_STOR_START : HHSTOR(s - 1);
      const float end = s == n ? RCHSTOR(r) : HHSTOR(s);
      HHVAROUTE(k, out, s) = metal_released(held, HHVAROUTE(k, in, s) * kept, start,
                                            HHVAROUTE(HYD_FLOW, in, s) * kept, bank, HRTEVP(s), HRTWTR(s), end);
      day += HHVAROUTE(k, out, s);
    }
    VAROUTE(k, out) = day;
  }
}

}  // namespace

void route_reach_metals() {
  const int r = CMD_NUM1, in = CMD_NUM2, out = CMD_HYD_OUT;
  // A reach-day of a watershed without metals: one test for the three pools.
  if (TIME_STEP_OPTION <= 2) {
    const std::uint32_t bits = reservoir::pool_and_inflow_bits(RCH_METALS(1, r), VAROUTE(HYD_CMTL1, in)) |
                               reservoir::pool_and_inflow_bits(RCH_METALS(2, r), VAROUTE(HYD_CMTL2, in)) |
                               reservoir::pool_and_inflow_bits(RCH_METALS(3, r), VAROUTE(HYD_CMTL3, in));
    if (bits == 0u) {
      for (int k = HYD_CMTL1; k <= HYD_CMTL3; ++k) VAROUTE(k, out) = 0.0f;
      return;
    }
  }
  route_metal_pools(r, in, out);
}

}  // namespace okav
