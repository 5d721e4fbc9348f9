// The reservoir command: the day of one reservoir, from its set-up through
// its balance, seepage to the aquifers of its subbasin and its outflow
// record; a reservoir not yet built passes its inflow on unchanged.
#include <algorithm>

#include "base/water_temperature.hpp"
#include "land/land.hpp"
#include "routing/channel_probe.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/reach_day.hpp"
#include "routing/reservoir.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Inflow water below which the day counts as one without inflow for the
// released water's temperature (as where two branches join: the
// flow-weighted means of a nearly dry record would be noise).
constexpr float kWetInflow = 0.1f;

bool operational(int r) {
  return CUR_YEAR > IYRES(r) || (CUR_YEAR == IYRES(r) && CUR_MONTH >= MORES(r));
}

void pass_inflow_through() {
  const int in = CMD_NUM2, out = CMD_HYD_OUT;
  for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) VAROUTE(k, out) = VAROUTE(k, in);
  if (TIME_STEP_OPTION > 2) {
    const int n = hydrograph_step_count();
    for (int step = 1; step <= n; ++step)
      for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, out, step) = HHVAROUTE(k, in, step);
  }
}

// The water the reservoir releases: the lake's temperature and oxygen are
// not modelled, so the outflow leaves at the temperature of the day's inflow
// (without inflow, the temperature a stream of the reservoir's subbasin takes
// from the day's air), never below the floor of water records, and
// saturated with oxygen at that temperature. The oxygen demand the lake
// receives is one completely mixed pool that decays at that temperature and
// leaves with the outflow's share of the water; so are the two bacteria,
// which die off at the in-stream rates and leave with the outflow's and the
// seepage's shares, the outflow at the lake's concentration. The inflow's
// temperature is that of its water with the transferred water mixed in.
// Loads in kg, bacteria in counts per m3.
// The lake's metals are mixed pools too, which neither decay nor settle: they
// leave with the outflow's and the seepage's shares of the water, and a lake
// that releases no water hands on none.
struct ReleasedWater {
  float temperature, cbod, dox, bactp, bactlp;
  float metals[3];
};

// The day of the lake's pool of one bacteria population: the inflow's
// counts join it; returns the outflow's concentration (count per m3).
float released_bacteria(float& pool, int element, float rate, float temperature) {
  const int in = CMD_NUM2;
  const float water_in = VAROUTE(HYD_FLOW, in);
  const float counts = water_in > 0.0f ? std::max(VAROUTE(element, in), 0.0f) * water_in : 0.0f;
  const reservoir::PoolRelease p =
      reservoir::bacteria_pool_day(pool, counts, reservoir::water_before_use(CMD_NUM1), RES_FLOW_OUT, RES_SEEP,
                                   rate, temperature);
  return RES_FLOW_OUT > 0.0f ? p.released / RES_FLOW_OUT : 0.0f;
}

ReleasedWater released_water(int r) {
  const int in = CMD_NUM2;
  ReleasedWater w{};
  w.temperature = floored_water_temperature(
      VAROUTE(HYD_FLOW, in) > kWetInflow ? VAROUTE(HYD_TEMP, in) : subbasin_stream_temperature(RES_SUB(r)));
  const float held = reservoir::water_before_use(r);
  w.cbod = reservoir::cbod_pool_day(RES_CBOD(r), VAROUTE(HYD_CBOD, in), held, RES_FLOW_OUT, w.temperature);
  w.dox = oxygen_saturation_stream(w.temperature) * RES_FLOW_OUT / 1000.0f;
  w.bactp = released_bacteria(RES_BACTP(r), HYD_BACTP, RCH_BACTP_DIEOFF, w.temperature);
  w.bactlp = released_bacteria(RES_BACTLP(r), HYD_BACTLP, RCH_BACTLP_DIEOFF, w.temperature);
  for (int m = 1; m <= 3; ++m) {
    const float metal_in = VAROUTE(HYD_CMTL1 + m - 1, in);
    w.metals[m - 1] = reservoir::pool_stays_empty(RES_METALS(m, r), metal_in)
                          ? 0.0f
                          : reservoir::mixed_pool_day(RES_METALS(m, r), metal_in, 1.0f, held, RES_FLOW_OUT,
                                                      RES_SEEP)
                                .released;
  }
  return w;
}

// The reservoir's outflow record: the day's record and, with sub-daily
// routing, equal shares of it in every step (temperature and the bacteria's
// concentrations unchanged).
void write_outflow_record(int r) {
  const int out = CMD_HYD_OUT;
  const ReleasedWater w = released_water(r);
  const float day[] = {
      w.temperature,  RES_FLOW_OUT,    RES_SED_OUT,     RES_ORGN_OUT,         RES_ORGP_OUT,
      RES_NO3_OUT,    RES_SOLP_OUT,    0.0f,            0.0f,                 0.0f,
      PST_SOL_OUT,    PST_SORB_OUT,    RES_CHLA_OUT,    RES_NH3_OUT,          RES_NO2_OUT,
      w.cbod,         w.dox,           w.bactp,         w.bactlp,
      w.metals[0],    w.metals[1],     w.metals[2],
      RES_SAN_OUT,   RES_SIL_OUT,    RES_CLA_OUT,    RES_SAG_OUT,         RES_LAG_OUT,
      RES_GRA_OUT,
  };
  static_assert(sizeof(day) / sizeof(day[0]) == HYD_GRA);
  for (int k = HYD_TEMP; k <= HYD_GRA; ++k) VAROUTE(k, out) = day[k - 1];

  if (TIME_STEP_OPTION <= 2) return;
  const int n = hydrograph_step_count();
  if (n < 1) return;
  const float steps = static_cast<float>(n);
  for (int step = 1; step <= n; ++step) {
    for (int k = HYD_TEMP; k <= HYD_GRA; ++k) {
      const bool unshared = k == HYD_TEMP || k == HYD_BACTP || k == HYD_BACTLP;
      HHVAROUTE(k, out, step) = unshared ? day[k - 1] : day[k - 1] / steps;
    }
  }
}

// The day's consumptive use (what it did not return to the outflow) takes
// its share of every pool the lake's water was mixed in: its loads leave
// the records with it. The sediment it took the balance has booked.
void take_consumed_loads(int r) {
  if (!(RES_USE_WATER > 0.0f)) return;
  const reservoir::LakeLoads l = reservoir::take_lake_share(r, reservoir::water_before_use(r), RES_USE_WATER);
  RES_USE_ORGN = l.orgn;
  RES_USE_ORGP = l.orgp;
  RES_USE_NO3 = l.no3;
  RES_USE_NH3 = l.nh3;
  RES_USE_NO2 = l.no2;
  RES_USE_SOLP = l.solp;
  RES_USE_CBOD = l.cbod;
  RES_USE_PST = l.pst;
  RES_USE_BACTP = l.bactp;
  RES_USE_BACTLP = l.bactlp;
  RES_USE_METAL1 = l.metals[0];
  RES_USE_METAL2 = l.metals[1];
  RES_USE_METAL3 = l.metals[2];
}

}  // namespace

namespace reservoir {

// The day's seepage, as one depth over the HRUs of the reservoir's
// subbasin that run an aquifer step (open water runs none), joins the next
// recharge of the shallow aquifer of each of them (their aquifer step of
// today has run), so it passes the delay, the deep split and the return
// flow as percolation does. A subbasin without such an HRU keeps the
// seepage in the reservoir's balance, a loss its record reports.
void seep_to_aquifers(int r) {
  if (!(RES_SEEP > 0.0f)) return;
  const int s = RES_SUB(r);
  const float area_ha = WATERSHED_HA * SUB_FR(s);
  if (!(area_ha > 0.0f)) return;  // start-up refuses such a reservoir
  const int first = HRU1(s), last = std::min(HRU1(s) + HRUTOT(s) - 1, HRU_COUNT);
  float aquifer_ha = 0.0f;
  bool every_hru = true;
  for (int j = first; j <= last; ++j) {
    if (HRU_SUB(j) != s) continue;
    if (runs_aquifer_step(j))
      aquifer_ha += HRU_HA(j);
    else
      every_hru = false;
  }
  if (!(aquifer_ha > 0.0f)) return;
  const float depth = RES_SEEP / ((every_hru ? area_ha : aquifer_ha) * 10.0f);
  for (int j = first; j <= last; ++j)
    if (HRU_SUB(j) == s && runs_aquifer_step(j)) SEEP_CARRY(j) += depth;
}

}  // namespace reservoir

void ROUTRES() {
  const int r = CMD_NUM1;
  RESINIT();
  if (!operational(r)) {
    pass_inflow_through();
    return;
  }
  channel_step("IRR_RES", IRR_RES);
  if (TIME_STEP_OPTION > 2)
    RESHR();
  else
    RES();
  RESNUT();
  LAKEQ();
  reservoir::seep_to_aquifers(r);
  write_outflow_record(r);
  take_consumed_loads(r);
  if (YEAR_INDEX > SKIP_YEARS) {
    RES_OUTPUT_DAY();
    if (PRINT_FREQ_OPTION == 1) RES_DAILY_RECORD();
  }
}

}  // namespace okav
