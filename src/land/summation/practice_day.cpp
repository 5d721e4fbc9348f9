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
  const float sed = change.by_steps ? std::max(0.0f, change.steps_sediment) : std::max(0.0f, old_sed + solids);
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
                          float water_in, float solids_in, const double* loads_in, float sub_ha) {
  if (sb < 1 || sb > SUB_UNITS_DAY.ubound(3)) return;
  for (int k = 1; k <= 2; ++k)
    for (int e = 1; e <= SUB_UNITS_DAY.ubound(2); ++e) SUB_UNITS_DAY(k, e, sb) = 0.0f;
  const float m3_per_mm = sub_ha * 10.0f;
  const auto in = [loads_in](int k) { return static_cast<float>(loads_in[k]); };
  // Element e: the day's amount before and after the practices, and what
  // reached them.
  const auto keep = [sb](int e, float was, float now, float reached) {
    const float share = was > 0.0f ? std::clamp(reached / was, 0.0f, 1.0f) : 0.0f;
    SUB_UNITS_DAY(1, e, sb) = share;
    SUB_UNITS_DAY(2, e, sb) = std::max(0.0f, now - was + share * was);
  };
  keep(HYD_FLOW, before.wyld * m3_per_mm, after.wyld * m3_per_mm, water_in * m3_per_mm);
  keep(HYD_SURQ, before.surq * m3_per_mm, after.surq * m3_per_mm, water_in * m3_per_mm);
  keep(HYD_SED, before.sed, after.sed, solids_in);
  // The classes reach the practices in the sediment's proportions.
  const float solids_share = before.sed > 0.0f ? std::clamp(solids_in / before.sed, 0.0f, 1.0f) : 0.0f;
  keep(HYD_SAN, before.san, after.san, solids_share * before.san);
  keep(HYD_SIL, before.sil, after.sil, solids_share * before.sil);
  keep(HYD_CLA, before.cla, after.cla, solids_share * before.cla);
  keep(HYD_SAG, before.sag, after.sag, solids_share * before.sag);
  keep(HYD_LAG, before.lag, after.lag, solids_share * before.lag);
  keep(HYD_ORGN, before.orgn * sub_ha, after.orgn * sub_ha, in(UNIT_ORGN) * sub_ha);
  keep(HYD_ORGP, before.orgp * sub_ha, after.orgp * sub_ha,
       (in(UNIT_ORGP) + in(UNIT_SEDPS) + in(UNIT_SEDPA)) * sub_ha);
  keep(HYD_NO3, before.no3 * sub_ha, after.no3 * sub_ha, in(UNIT_NO3) * sub_ha);
  keep(HYD_MINP, before.minp * sub_ha, after.minp * sub_ha, in(UNIT_SOLP) * sub_ha);
  keep(HYD_SOLPST, before.solpst, after.solpst, in(UNIT_SOLPST));
  keep(HYD_SORPST, before.sorpst, after.sorpst, in(UNIT_SORPST));
  keep(HYD_CHLA, before.chla, after.chla, in(UNIT_CHL));
  keep(HYD_CBOD, before.cbod, after.cbod, in(UNIT_CBOD));
  keep(HYD_BACTP, land_bacteria_count(before.bactp, sub_ha), land_bacteria_count(after.bactp, sub_ha),
       land_bacteria_count(in(UNIT_BACTP), sub_ha));
  keep(HYD_BACTLP, land_bacteria_count(before.bactlp, sub_ha), land_bacteria_count(after.bactlp, sub_ha),
       land_bacteria_count(in(UNIT_BACTLP), sub_ha));
}

}  // namespace okav
