// Start of a reach's day: the water and loads that transfer commands sent to
// the reach join its inflow, the output store and every value the route
// command fills later are cleared, and the day starts from the subbasin's
// potential evapotranspiration and the water left in the reach.
#include <algorithm>

#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"
#include "state/zero.hpp"

namespace okav {

bool reach_has_subbasin(int r) {
  return r >= 1 && r <= SUB_FR.ubound(1) && SUB_FR(r) > 0.0f && HRUTOT(r) > 0 &&
         WATERSHED_HA > 1.0e-9f;
}

namespace {

// The reach's per-step work values, which every route command with
// sub-daily routing starts empty (REACH_STEPS_CLEAR says whether a route
// command may have left values in them since they were last cleared).
Array1<float>* const kStepWorkValues[] = {
    &HRCHWTR, &HRTWTR, &HDEPTH, &HHAREA, &HHSTOR, &HHTIME, &HSDTI, &HSEDST, &HSEDYLD, &HALGAE, &HCHLA,
    &HBOD,    &HDISOX, &HORGN,  &HNH4,   &HNO2,   &HNO3,   &HORGP, &HSOLP,  &HSOLPST, &HSORPST};

}  // namespace

float subbasin_stream_temperature(int s) {
  // A reach without a subbasin takes 0 deg C of air.
  return reach_has_subbasin(s) ? subbasin_day_stream_temperature(s)
                               : floored_water_temperature(5.0f);
}

int reach_step_count() { return std::clamp(STEPS_PER_DAY, 0, HRTWTR.extent(1)); }

void reach_day_from_steps(int n) {
  float out = 0.0f, area = 0.0f, depth = 0.0f, rate = 0.0f;
  for (int k = 1; k <= n; ++k) {
    out += HRTWTR(k);
    area += HHAREA(k);
    depth += HDEPTH(k);
    rate += HSDTI(k);
  }
  RCH_FLOW_OUT = out;
  if (n > 0) {
    const float steps = static_cast<float>(n);
    RCH_FLOW_AREA = area / steps;
    RCH_DEPTH = depth / steps;
    RCH_FLOW_RATE = rate / steps;
  }
}

float bank_return_step_share() {
  const int n = reach_step_count();
  return n > 0 ? RCH_BANK_RETURN / static_cast<float>(n) : 0.0f;
}

float day_mixing_volume(float vin) { return vin + RCH_STOR_START + RCH_BANK_RETURN; }

void RCHINIT() {
  const int r = CMD_NUM1;
  // The temperature (element 1) is neither added nor cleared.
  take_transferred_water(r, CMD_NUM2);
  for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, CMD_HYD_OUT) = 0.0f;
  if (TIME_STEP_OPTION > 2) {
    const int steps = hydrograph_step_count();
    for (int s = 1; s <= steps; ++s)
      for (int k = 1; k <= HYD_VAR_MAX; ++k) HHVAROUTE(k, CMD_HYD_OUT, s) = 0.0f;
  }

  clear_items(RCH_FLOW_OUT, RCH_FLOW_RATE, RCH_FLOW_AREA, RCH_DEPTH, RCH_TRAVEL_TIME, RCH_EVAP,
              RCH_TRANS_LOSS, RCH_BANK_RETURN, SA_REVAP_DAY, PEAK_FLOW_RATE, RCH_SED_OUT,
              RCH_SAN_OUT, RCH_SIL_OUT, RCH_CLA_OUT, RCH_SAG_OUT, RCH_LAG_OUT, RCH_GRA_OUT,
              DOX_SATURATION, PST_SOL_OUT, PST_SORB_OUT, PST_REACT, PST_VOLAT, PST_SETTLE,
              PST_RESUSP, PST_DIFFUSE, PST_REACT_BED, PST_BURY);
  VEL_CHAN(r) = 0.0f;
  for (int k = 55; k <= 59; ++k) store_changed(RCHDY(k, r), 0.0f);
  // The per-step work values of the reach, over their whole length. Only
  // sub-daily channel routing reads or writes them: a daily run clears them
  // once (after any sub-daily routing before it) and then leaves them be.
  if (TIME_STEP_OPTION > 2 || REACH_STEPS_CLEAR != 1) {
    for (Array1<float>* a : kStepWorkValues) a->fill(0.0f);
    REACH_STEPS_CLEAR = TIME_STEP_OPTION > 2 ? 0 : 1;
  }

  // A reach without a subbasin has no evaporation demand.
  PET_DAY = reach_has_subbasin(r) ? SUB_PET(r) : 0.0f;
  RCH_STOR_START = RCHSTOR(r);
}

}  // namespace okav
