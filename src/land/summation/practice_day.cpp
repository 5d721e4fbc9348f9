// The urban structural practices' day in the subbasin's daily totals, so that
// the daily record holds the water and solids its steps hand on. The loads
// go with the water and solids inside the units, which book them in the
// day's totals themselves (DISTRIBUTED_BMPS). Like its temperature, the
// day's water keeps its oxygen concentration: oxygen is no load the units
// hold back, and the water released from their open pools carries it too.
#include "land/summation/practice_day.hpp"

#include <algorithm>
#include <initializer_list>

#include "state/modparm.hpp"

namespace okav {

namespace {

// v x to / from (from > 0): v scaled as its store goes from `from` to `to`.
// A store all but empty before (from far below to: a residue of a few
// denormal tonnes or millimetres) would make the ratio to / from overflow;
// there v / from, v's share or concentration in the store, is bounded and
// is scaled by the new store instead.
float rescaled(float v, float to, float from) {
  if (from >= 1e-30f * to) return v * (to / from);
  return v / from * to;
}

}  // namespace

void add_practice_day(int sb, const PracticeChange& change, float& wyld, float& surq) {
  const float water = change.water;
  const float solids = change.solids;
  if (water == 0.0f && solids == 0.0f) return;

  // The water of the day keeps its mean temperature and its oxygen
  // concentration.
  const float new_wyld = std::max(0.0f, wyld + water);
  if (wyld > 0.0f) {
    SUB_WTMP(sb) = rescaled(SUB_WTMP(sb), new_wyld, wyld);
    SUB_DOX(sb) = rescaled(SUB_DOX(sb), new_wyld, wyld);
  }
  wyld = new_wyld;
  surq = std::max(0.0f, surq + water);
  const float land = SUBFR_NOWTR(sb);
  if (land > 1e-6f) {
    SUB_WYLD(sb) = std::max(0.0f, SUB_WYLD(sb) + water / land);
    SUB_QD(sb) = std::max(0.0f, SUB_QD(sb) + water / land);
  }

  // The classes keep their shares of the sediment; solids released on a day
  // without sediment of its own are the finest, which pass ponds and filters.
  const float old_sed = SUB_SEDY(sb);
  const float sed = std::max(0.0f, old_sed + solids);
  if (old_sed > 0.0f) {
    for (Array1<float>* c : {&SUB_DSAN, &SUB_DSIL, &SUB_DCLA, &SUB_DSAG, &SUB_DLAG})
      (*c)(sb) = rescaled((*c)(sb), sed, old_sed);
  } else {
    SUB_DCLA(sb) += sed;
  }
  SUB_SEDY(sb) = sed;
}

}  // namespace okav
