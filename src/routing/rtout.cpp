// The day of reach CMD_NUM1 written out: its outflow record in store
// CMD_HYD_OUT, which the next command downstream takes as its inflow, its
// daily print values (rows 1-54 of RCHDY) and their monthly sums.
#include <algorithm>
#include <array>

#include "routing/hydrograph_steps.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

// RCHDY row added into each row 1..58 of the monthly sums RCHMONO: the
// monthly rows keep an order of their own that the month, year and
// average-annual writers read. The sums keep each row apart and store only
// where a value changes, so the rows a watershed never carries (pesticides,
// metals, bacteria) stay on unwritten pages.
constexpr std::array<int, 58> MONTHLY_FROM_DAILY = {
    1,  2,  5,  6,  7,  8,  9,  10, 11, 3,  4,  40, 41, 42, 12, 13, 18, 19, 26, 27,
    28, 29, 30, 31, 32, 33, 34, 35, 36, 20, 21, 14, 15, 16, 17, 22, 23, 24, 25, 38,
    39, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// A load (kg) from a concentration (mg/L) in the day's outflow (m3).
float load_kg(float conc, float water) { return conc * water / 1000.0f; }

void outflow_record(int r, int out) {
  const float q = RCH_FLOW_OUT;
  VAROUTE(HYD_TEMP, out) = reach_outflow_temperature(r);
  VAROUTE(HYD_FLOW, out) = q;
  VAROUTE(HYD_SED, out) = RCH_SED_OUT;
  VAROUTE(HYD_SPARE8, out) = 0.0f;
  VAROUTE(HYD_SPARE9, out) = 0.0f;
  VAROUTE(HYD_SPARE10, out) = 0.0f;
  VAROUTE(HYD_BACTP, out) = RCH_BACTP(r);
  VAROUTE(HYD_BACTLP, out) = RCH_BACTLP(r);
  VAROUTE(HYD_SAN, out) = RCH_SAN_OUT;
  VAROUTE(HYD_SIL, out) = RCH_SIL_OUT;
  VAROUTE(HYD_CLA, out) = RCH_CLA_OUT;
  VAROUTE(HYD_SAG, out) = RCH_SAG_OUT;
  VAROUTE(HYD_LAG, out) = RCH_LAG_OUT;
  VAROUTE(HYD_GRA, out) = RCH_GRA_OUT;
  // With sub-daily routing the loads are the sums of the step records.
  if (TIME_STEP_OPTION > 2) return;
  VAROUTE(HYD_ORGN, out) = load_kg(ORGANICN(r), q) + CH_ORGN(r);
  VAROUTE(HYD_ORGP, out) = load_kg(ORGANICP(r), q) + CH_ORGP(r);
  VAROUTE(HYD_NO3, out) = load_kg(NITRATEN(r), q);
  VAROUTE(HYD_MINP, out) = load_kg(DISOLVP(r), q);
  VAROUTE(HYD_SOLPST, out) = PST_SOL_OUT * q;
  VAROUTE(HYD_SORPST, out) = PST_SORB_OUT * q;
  VAROUTE(HYD_CHLA, out) = load_kg(CHLORA(r), q);
  VAROUTE(HYD_NH3, out) = load_kg(AMMONIAN(r), q);
  VAROUTE(HYD_NO2, out) = load_kg(NITRITEN(r), q);
  VAROUTE(HYD_CBOD, out) = load_kg(RCH_CBOD(r), q);
  VAROUTE(HYD_DOX, out) = load_kg(RCH_DOX(r), q);
}

// One outflow record per step: the day's water temperature, the step's
// water and sediment (its particle classes in the sediment's shape) and the
// loads of its concentrations; the loads add up into the day's record, and the
// day's bacteria are those the steps release (the water-weighted mean of the
// steps' concentrations; on a day no step releases water, those of the
// water the reach keeps).
void step_outflow_records(int out) {
  const int n = reach_step_count();
  const float temperature = VAROUTE(HYD_TEMP, out);
  float water = 0.0f, bactp = 0.0f, bactlp = 0.0f;
  for (int s = 1; s <= n; ++s) {
    const float w = HRTWTR(s);
    HHVAROUTE(HYD_TEMP, out, s) = temperature;
    HHVAROUTE(HYD_FLOW, out, s) = w;
    HHVAROUTE(HYD_SED, out, s) = HSEDYLD(s);
    HHVAROUTE(HYD_ORGN, out, s) = HORGN(s) * w / 1000.0f;
    HHVAROUTE(HYD_ORGP, out, s) = HORGP(s) * w / 1000.0f;
    HHVAROUTE(HYD_NO3, out, s) = HNO3(s) * w / 1000.0f;
    HHVAROUTE(HYD_MINP, out, s) = HSOLP(s) * w / 1000.0f;
    HHVAROUTE(HYD_SPARE8, out, s) = 0.0f;
    HHVAROUTE(HYD_SPARE9, out, s) = 0.0f;
    HHVAROUTE(HYD_SPARE10, out, s) = 0.0f;
    HHVAROUTE(HYD_SOLPST, out, s) = HSOLPST(s) * w;
    HHVAROUTE(HYD_SORPST, out, s) = HSORPST(s) * w;
    HHVAROUTE(HYD_CHLA, out, s) = HCHLA(s) * w / 1000.0f;
    HHVAROUTE(HYD_NH3, out, s) = HNH4(s) * w / 1000.0f;
    HHVAROUTE(HYD_NO2, out, s) = HNO2(s) * w / 1000.0f;
    HHVAROUTE(HYD_CBOD, out, s) = HBOD(s) * w / 1000.0f;
    HHVAROUTE(HYD_DOX, out, s) = HDISOX(s) * w / 1000.0f;
    HHVAROUTE(HYD_BACTP, out, s) = HBACTP(s);
    HHVAROUTE(HYD_BACTLP, out, s) = HBACTLP(s);
    water += w;
    bactp += HBACTP(s) * w;
    bactlp += HBACTLP(s) * w;
    for (int k : {HYD_ORGN, HYD_ORGP, HYD_NO3, HYD_MINP, HYD_SOLPST, HYD_SORPST, HYD_CHLA, HYD_NH3,
                  HYD_NO2, HYD_CBOD, HYD_DOX})
      VAROUTE(k, out) += HHVAROUTE(k, out, s);
  }
  if (water > 0.0f) {
    VAROUTE(HYD_BACTP, out) = bactp / water;
    VAROUTE(HYD_BACTLP, out) = bactlp / water;
  }
  // The particle classes of the day's outflow leave with the steps'
  // sediment, so a store fed by the reach holds them in its steps too.
  spread_classes_over_steps(out);
}

// The step's rates of water in, out, evaporated and lost through the bed
// (m3/s over the step's seconds), its sediment in and out (t) and the
// outflow's sediment concentration (g/m3, no cap), for the sub-daily reach
// records.  The reach's step rows start the day empty here, when the reach is
// routed, rather than every reach's every morning: only this routine writes
// them, and only the day's records after the routing read them.
void step_print_values(int r) {
  const float kept = 1.0f - CMD_REAL1;
  const float seconds = static_cast<float>(TIME_STEP_MINUTES) * 60.0f;
  const int n = std::min(reach_step_count(), RCHHR.extent(3));
  if (r < RCHHR.lbound(2) || r > RCHHR.ubound(2)) return;
  RCHHR.fill_object(r - RCHHR.lbound(2), 0.0f);
  for (int s = 1; s <= n; ++s) {
    float conc = 0.0f;
    if (HRTWTR(s) > 0.01f) conc = HSEDYLD(s) / HRTWTR(s) * 1000000.0f;
    RCHHR(1, r, s) = HHVAROUTE(HYD_FLOW, CMD_NUM2, s) * kept / seconds;
    RCHHR(2, r, s) = HRTWTR(s) / seconds;
    RCHHR(3, r, s) = HRTEVP(s) / seconds;
    RCHHR(4, r, s) = HRTTLC(s) / seconds;
    RCHHR(5, r, s) = HHVAROUTE(HYD_SED, CMD_NUM2, s) * kept;
    RCHHR(6, r, s) = HSEDYLD(s);
    RCHHR(7, r, s) = conc;
  }
}

// The day's print values of reach r, each stored only where it changes
// (the values are kept row by row, as the monthly sums are).
void daily_print_values(int r, int in, int out) {
  const float kept = 1.0f - CMD_REAL1;
  auto inflow = [&](int k) { return VAROUTE(k, in) * kept; };

  float sed_conc = 0.0f;  // g/m3
  if (RCH_FLOW_OUT > 0.01f) sed_conc = RCH_SED_OUT / RCH_FLOW_OUT * 1000000.0f;
  if (sed_conc > 200000.0f) sed_conc = 200000.0f;
  const float bed_vol = CH_W(2, r) * CH_L2(r) * 1000.0f * SEDPST_ACT(r);
  const float bed_pst = SEDPST_CONC(r) * bed_vol;

  store_changed(RCHDY(1, r), inflow(HYD_FLOW) / 86400.0f);
  store_changed(RCHDY(2, r), RCH_FLOW_OUT / 86400.0f);
  store_changed(RCHDY(3, r), RCH_EVAP / 86400.0f);
  store_changed(RCHDY(4, r), RCH_TRANS_LOSS / 86400.0f);
  store_changed(RCHDY(5, r), inflow(HYD_SED));
  store_changed(RCHDY(6, r), RCH_SED_OUT);
  store_changed(RCHDY(7, r), sed_conc);
  // In and out of each constituent, in the order of the reach file's columns.
  int row = 8;
  for (int k : {HYD_ORGN, HYD_ORGP, HYD_NO3, HYD_NH3, HYD_NO2, HYD_MINP, HYD_CHLA, HYD_CBOD,
                HYD_DOX, HYD_SOLPST, HYD_SORPST}) {
    store_changed(RCHDY(row, r), inflow(k));
    store_changed(RCHDY(row + 1, r), VAROUTE(k, out));
    row += 2;
  }
  store_changed(RCHDY(30, r), PST_REACT);
  store_changed(RCHDY(31, r), PST_VOLAT);
  store_changed(RCHDY(32, r), PST_SETTLE);
  store_changed(RCHDY(33, r), PST_RESUSP);
  // Positive when pesticide diffuses from the water into the bed.
  store_changed(RCHDY(34, r), 0.0f - PST_DIFFUSE);
  store_changed(RCHDY(35, r), PST_REACT_BED);
  store_changed(RCHDY(36, r), PST_BURY);
  store_changed(RCHDY(37, r), bed_pst);
  store_changed(RCHDY(38, r), VAROUTE(HYD_BACTP, out));
  store_changed(RCHDY(39, r), VAROUTE(HYD_BACTLP, out));
  store_changed(RCHDY(40, r), VAROUTE(HYD_CMTL1, out));
  store_changed(RCHDY(41, r), VAROUTE(HYD_CMTL2, out));
  store_changed(RCHDY(42, r), VAROUTE(HYD_CMTL3, out));

  // Sediment by particle class; the simplified stream-power method carries
  // its whole sediment as silt.
  if (CH_EQN(r) != 0) {
    for (int c = 0; c <= 5; ++c) {
      store_changed(RCHDY(43 + 2 * c, r), inflow(HYD_SAN + c));
      store_changed(RCHDY(44 + 2 * c, r), VAROUTE(HYD_SAN + c, out));
    }
  } else {
    for (int k = 43; k <= 54; ++k) store_changed(RCHDY(k, r), 0.0f);
    store_changed(RCHDY(45, r), inflow(HYD_SED));
    store_changed(RCHDY(46, r), VAROUTE(HYD_SED, out));
  }
}

}  // namespace

void RTOUT() {
  const int r = CMD_NUM1;
  outflow_record(r, CMD_HYD_OUT);
  if (TIME_STEP_OPTION > 2) step_outflow_records(CMD_HYD_OUT);
  route_reach_metals();
  if (TIME_STEP_OPTION == 3 && PRINT_FREQ_OPTION == 3) step_print_values(r);
  daily_print_values(r, CMD_NUM2, CMD_HYD_OUT);
  for (int k = 1; k <= static_cast<int>(MONTHLY_FROM_DAILY.size()); ++k)
    store_changed(RCHMONO(k, r),
                  RCHMONO(k, r) + RCHDY(MONTHLY_FROM_DAILY[static_cast<std::size_t>(k - 1)], r));
}

}  // namespace okav
