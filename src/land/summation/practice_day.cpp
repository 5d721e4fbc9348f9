// The urban structural practices' day in the subbasin's daily totals, so that
// the daily record holds the water and solids its steps hand on. The runoff
// the ponds, filters and retention-irrigation basins take in takes with it
// its share of the day's surface-runoff loads, the solids they take in their
// share of the sediment-borne loads; the water and solids they release carry
// none: a practice removes load and never adds it. Oxygen is no load the
// units hold back: like its temperature, the day's water keeps its oxygen
// concentration, the water released from the open pools carrying it too. A day on which the units
// both take in and release keeps the loads of the runoff they did not take,
// not of the day's net change; the loads of lateral flow, tile flow and
// groundwater never reach a unit.
#include "land/summation/practice_day.hpp"

#include <algorithm>
#include <initializer_list>

#include "state/modparm.hpp"

namespace okav {

float kept_share(float before, float by) {
  if (!(by < 0.0f) || !(before > 0.0f)) return 1.0f;
  return std::max(0.0f, before + by) / before;
}

namespace {

// The routed pesticide dissolved in the lateral flow of subbasin sb's HRUs
// today (mg), a part of SUB_SOLPST.
float lateral_flow_pesticide(int sb) {
  const int p = ROUTED_PEST;
  if (p < 1 || p > HRUPSTD.ubound(1) || sb < 1 || sb > HRU1.ubound(1) || sb > HRUTOT.ubound(1))
    return 0.0f;
  const int last = std::min(HRU1(sb) + HRUTOT(sb) - 1, HRUPSTD.ubound(3));
  float lateral = 0.0f;
  for (int j = std::max(HRU1(sb), 1); j <= last; ++j) lateral += HRUPSTD(p, 4, j);
  return lateral;
}

}  // namespace

void add_practice_day(int sb, const PracticeChange& change, float& wyld, float& surq) {
  const float water = change.water;
  const float solids = change.solids;
  if (water == 0.0f && solids == 0.0f && change.water_taken == 0.0f &&
      change.solids_taken == 0.0f)
    return;
  const float runoff_kept = kept_share(surq, -change.water_taken);
  const float solids_kept = kept_share(SUB_SEDY(sb), -change.solids_taken);

  // The water of the day keeps its mean temperature and its oxygen
  // concentration.
  const float new_wyld = std::max(0.0f, wyld + water);
  if (wyld > 0.0f) {
    SUB_WTMP(sb) *= new_wyld / wyld;
    SUB_DOX(sb) *= new_wyld / wyld;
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
  const float sed = std::max(0.0f, SUB_SEDY(sb) + solids);
  if (SUB_SEDY(sb) > 0.0f) {
    const float by = sed / SUB_SEDY(sb);
    for (Array1<float>* c : {&SUB_DSAN, &SUB_DSIL, &SUB_DCLA, &SUB_DSAG, &SUB_DLAG}) (*c)(sb) *= by;
  } else {
    SUB_DCLA(sb) += sed;
  }
  SUB_SEDY(sb) = sed;

  for (Array1<float>* l : {&SUB_YORGN, &SUB_YORGP, &SUB_SEDPA, &SUB_SEDPS, &SUB_SORPST})
    (*l)(sb) *= solids_kept;
  // The bacteria counts too: the daily record's concentration is the count
  // over the water handed on.
  for (Array1<float>* l : {&SUB_NO3, &SUB_SOLP, &SUB_CHL, &SUB_CBOD, &SUB_BACTP, &SUB_BACTLP})
    (*l)(sb) *= runoff_kept;
  if (runoff_kept != 1.0f && SUB_SOLPST(sb) != 0.0f) {
    const float lateral = lateral_flow_pesticide(sb);
    SUB_SOLPST(sb) = lateral + std::max(0.0f, SUB_SOLPST(sb) - lateral) * runoff_kept;
  }
}

}  // namespace okav
