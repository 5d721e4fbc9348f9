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
  t.no3 = SUB_NO3(sb) + SUB_LATNO3(sb) + SUB_TILENO3(sb) + SUB_GWNO3(sb);
  t.minp = SUB_SOLP(sb) + SUB_GWSOLP(sb);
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
  if (sb < 1 || sb > SUB_UNITS_DAY.ubound(3)) return;
  const float m3_per_mm = sub_ha * 10.0f;
  for (int k = 1; k <= 2; ++k) {
    const PracticeTotals& t = k == 1 ? before : after;
    const auto record = [k, sb](int e) -> float& { return SUB_UNITS_DAY(k, e, sb); };
    for (int e = 1; e <= SUB_UNITS_DAY.ubound(2); ++e) record(e) = 0.0f;
    record(HYD_FLOW) = t.wyld * m3_per_mm;
    record(HYD_SURQ) = t.surq * m3_per_mm;
    record(HYD_SED) = t.sed;
    record(HYD_SAN) = t.san;
    record(HYD_SIL) = t.sil;
    record(HYD_CLA) = t.cla;
    record(HYD_SAG) = t.sag;
    record(HYD_LAG) = t.lag;
    record(HYD_ORGN) = t.orgn * sub_ha;
    record(HYD_ORGP) = t.orgp * sub_ha;
    record(HYD_NO3) = t.no3 * sub_ha;
    record(HYD_MINP) = t.minp * sub_ha;
    record(HYD_SOLPST) = t.solpst;
    record(HYD_SORPST) = t.sorpst;
    record(HYD_CHLA) = t.chla;
    record(HYD_CBOD) = t.cbod;
    record(HYD_BACTP) = land_bacteria_count(t.bactp, sub_ha);
    record(HYD_BACTLP) = land_bacteria_count(t.bactlp, sub_ha);
  }
}

}  // namespace okav
