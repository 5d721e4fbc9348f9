// The loads an urban unit holds with its water and solids: each step the
// inflow's loads join the unit's fully mixed store, and what leaves takes
// its share, so the water a unit gives back carries the unit's
// concentration and what evaporates leaves its loads behind.
#include "land/urban/unit_loads.hpp"

#include <algorithm>

namespace okav {

namespace {

// Shares of `whole` that the parts take, each 0 or more, scaled back when
// their sum exceeds 1 by rounding.
template <int N>
void shares_of(double whole, const double (&parts)[N], double (&to)[N]) {
  double sum = 0.0;
  for (int n = 0; n < N; ++n) {
    to[n] = whole > 0.0 ? std::max(0.0, parts[n] / whole) : 0.0;
    sum += to[n];
  }
  if (sum > 1.0)
    for (int n = 0; n < N; ++n) to[n] /= sum;
}

}  // namespace

void mix_unit_step(UnitLoads& loads, int i, const UnitStepShares& s) {
  // Water: treated outflow, bypass, seepage, pumping, and none trapped.
  double water[5];
  shares_of(s.pool, {s.out, s.bypass, s.lost, s.pumped, 0.0}, water);
  // Solids: the same five ways, the last settling.
  double solids[5];
  shares_of(s.solids, {s.solids_out, s.solids_bypass, s.solids_lost, s.solids_pumped, s.solids_trapped},
            solids);
  for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
    const double(&by)[5] = k <= UNIT_LAST_DISSOLVED ? water : solids;
    const double all = static_cast<double>(loads.held[k - 1]) + static_cast<double>(loads.in[i][k]);
    const double out = all * by[0], bypass = all * by[1], lost = all * by[2], pumped = all * by[3],
                 trapped = all * by[4];
    loads.out[i][k] = static_cast<float>(out);
    loads.bypass[i][k] = static_cast<float>(bypass);
    loads.lost[k] += lost;
    loads.pumped[k] += pumped;
    loads.trapped[k] += trapped;
    loads.held[k - 1] = static_cast<float>(std::max(0.0, all - out - bypass - lost - pumped - trapped));
  }
}

}  // namespace okav
