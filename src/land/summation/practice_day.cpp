// The urban structural practices' day in the subbasin's daily totals, so that
// the daily record holds the water and solids its steps hand on. The loads
// go with the water and solids inside the units, which book them in the
// day's totals themselves (DISTRIBUTED_BMPS). Like its temperature, the
// day's water keeps its oxygen concentration: oxygen is no load the units
// hold back, and the water released from their open pools carries it too.
#include "land/summation/practice_day.hpp"

#include <algorithm>
#include <initializer_list>

#include "base/bacteria_units.hpp"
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

PracticeTotals practice_totals(int sb, float wyld, float surq) {
  PracticeTotals t;
  t.wyld = wyld;
  t.surq = surq;
  t.sed = SUB_SEDY(sb);
  t.san = SUB_DSAN(sb);
  t.sil = SUB_DSIL(sb);
  t.cla = SUB_DCLA(sb);
  t.sag = SUB_DSAG(sb);
  t.lag = SUB_DLAG(sb);
  t.orgn = SUB_YORGN(sb);
  t.orgp = SUB_YORGP(sb) + SUB_SEDPS(sb) + SUB_SEDPA(sb);
  t.no3 = SUB_NO3(sb);
  t.minp = SUB_SOLP(sb);
  t.solpst = SUB_SOLPST(sb);
  t.sorpst = SUB_SORPST(sb);
  t.chla = SUB_CHL(sb);
  t.cbod = SUB_CBOD(sb);
  t.bactp = SUB_BACTP(sb);
  t.bactlp = SUB_BACTLP(sb);
  return t;
}

void keep_practice_change(int sb, const PracticeTotals& before, const PracticeTotals& after,
                          float sub_ha) {
  if (sb < 1 || sb > SUB_UNITS_CHANGE.ubound(2)) return;
  const auto change = [sb](int e) -> float& { return SUB_UNITS_CHANGE(e, sb); };
  for (int e = 1; e <= SUB_UNITS_CHANGE.ubound(1); ++e) change(e) = 0.0f;
  const float m3_per_mm = sub_ha * 10.0f;
  change(HYD_FLOW) = (after.wyld - before.wyld) * m3_per_mm;
  change(HYD_SURQ) = (after.surq - before.surq) * m3_per_mm;
  change(HYD_SED) = after.sed - before.sed;
  change(HYD_SAN) = after.san - before.san;
  change(HYD_SIL) = after.sil - before.sil;
  change(HYD_CLA) = after.cla - before.cla;
  change(HYD_SAG) = after.sag - before.sag;
  change(HYD_LAG) = after.lag - before.lag;
  change(HYD_ORGN) = (after.orgn - before.orgn) * sub_ha;
  change(HYD_ORGP) = (after.orgp - before.orgp) * sub_ha;
  change(HYD_NO3) = (after.no3 - before.no3) * sub_ha;
  change(HYD_MINP) = (after.minp - before.minp) * sub_ha;
  change(HYD_SOLPST) = after.solpst - before.solpst;
  change(HYD_SORPST) = after.sorpst - before.sorpst;
  change(HYD_CHLA) = after.chla - before.chla;
  change(HYD_CBOD) = after.cbod - before.cbod;
  change(HYD_BACTP) = land_bacteria_count(after.bactp - before.bactp, sub_ha);
  change(HYD_BACTLP) = land_bacteria_count(after.bactlp - before.bactlp, sub_ha);
}

}  // namespace okav
