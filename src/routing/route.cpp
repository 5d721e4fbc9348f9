// One day of reach CMD_NUM1 for a route command: the flow routed through the
// channel, the canal rule, the transmission loss shared between the bank
// storage and the deep aquifers of the reach's subbasin, the bank storage's
// revap and return flow, the sediment (routed, or passed through on a
// headwater reach), quality, pesticide and bacteria, irrigation and
// consumptive withdrawal, and the outflow record.
#include <algorithm>
#include <string>

#include "base/fatal.hpp"

#include "routing/channel_probe.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

#ifdef OKAV_CHECKED
void (*channel_step_probe)(const char* step, bool after) = nullptr;
#endif

namespace {

void route_flow() {
  const bool steps = TIME_STEP_OPTION >= 3;
  if (CH_ROUTING_OPTION == 0) {
    if (steps) RTDT(); else RTDAY();
  } else if (CH_ROUTING_OPTION == 1) {
    if (steps) RTHMUSK(); else RTMUSK();
  }
}

// The deep share of the transmission loss spread as one depth over the HRUs
// of the reach's subbasin; a reach without a subbasin keeps it as a loss.
void recharge_deep_aquifers(int r, float deep) {
  if (!reach_has_subbasin(r)) return;
  const float depth = deep / (WATERSHED_HA * SUB_FR(r) * 10.0f);  // mm; 1 mm on 1 ha is 10 m3
  const int last = HRU1(r) + HRUTOT(r) - 1;
  for (int j = HRU1(r); j <= last; ++j) DEEPST(j) += depth;
}

void bank_storage(int r) {
  const int n = reach_step_count();
  if (RCH_TRANS_LOSS > 0.0f) {
    BANKST(r) += RCH_TRANS_LOSS * (1.0f - TLOSS_DEEP_FRAC);
    recharge_deep_aquifers(r, RCH_TRANS_LOSS * TLOSS_DEEP_FRAC);
  }
  // Revap leaves the system.
  SA_REVAP_DAY = CH_REVAP(r) * PET_DAY * CH_L2(r) * CH_W(2, r);
  if (SA_REVAP_DAY > BANKST(r)) SA_REVAP_DAY = BANKST(r);
  BANKST(r) -= SA_REVAP_DAY;
  RCH_BANK_RETURN = BANKST(r) * (1.0f - ALPHA_BNKE(r));
  BANKST(r) -= RCH_BANK_RETURN;
  RCH_FLOW_OUT += RCH_BANK_RETURN;
  if (TIME_STEP_OPTION >= 3) {
    const float share = bank_return_step_share();
    for (int s = 1; s <= n; ++s) HRTWTR(s) += share;
  }
}

// The share of the water in the reach at the end of a day (or step) that
// leaves it: the outflow over the outflow and the water held on.
float leaving_share(float out, float held) {
  if (!(held > 0.0f)) return 1.0f;
  const float share = out / (out + held);
  return share > 1.0f ? 1.0f : share;
}

// Sediment of a headwater route command passed through unrouted: nothing
// deposits or erodes, and the sediment in the reach leaves with the water
// that leaves it. What arrives with the water the reach holds on (a canal
// keeps its routed outflow; a day or step without outflow or depth keeps
// all) waits in the reach's suspended store at the water's concentration
// and goes on with that water on a later day (or step).
void pass_sediment_through(int r) {
  const float kept = 1.0f - CMD_REAL1;
  if (TIME_STEP_OPTION >= 3) {
    const int n = std::min(reach_step_count(), HHVAROUTE.extent(3));
    for (int s = 1; s <= n; ++s) {
      const float arriving = HHVAROUTE(HYD_SED, CMD_NUM2, s) * kept;
      const float sed = arriving + SEDST(r);
      const float silt = arriving + SILST(r);  // sub-daily sediment is carried as silt
      const bool flowing = HRTWTR(s) > 0.0f && HDEPTH(s) > 0.0f;
      const float share = flowing ? leaving_share(HRTWTR(s), HHSTOR(s)) : 0.0f;
      HSEDYLD(s) = sed * share;
      SEDST(r) = sed - HSEDYLD(s);
      SILST(r) = silt - silt * share;
      RCH_SED_OUT += HSEDYLD(s);
      RCH_SIL_OUT += HSEDYLD(s);
    }
    return;
  }
  float* const stored[] = {&SEDST(r), &SANST(r), &SILST(r), &CLAST(r), &SAGST(r), &LAGST(r), &GRAST(r)};
  float* const out[] = {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT};
  const int element[] = {HYD_SED, HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};
  const bool flowing = RCH_FLOW_OUT > 0.0f && RCH_DEPTH > 0.0f;
  const float share = flowing ? leaving_share(RCH_FLOW_OUT, RCHSTOR(r)) : 0.0f;
  for (int k = 0; k < 7; ++k) {
    const float sed = VAROUTE(element[k], CMD_NUM2) * kept + *stored[k];
    *out[k] = sed * share;
    *stored[k] = sed - *out[k];
  }
}

void route_sediment(int r) {
  RCH_SED_OUT = RCH_SAN_OUT = RCH_SIL_OUT = RCH_CLA_OUT = 0.0f;
  RCH_SAG_OUT = RCH_LAG_OUT = RCH_GRA_OUT = 0.0f;
  CH_ORGN(r) = 0.0f;
  CH_ORGP(r) = 0.0f;
  for (int k = 55; k <= 59; ++k) store_changed(RCHDY(k, r), 0.0f);
  if (HEADWATER_SED_FLAG == 0 && CMD_NUM2 == CMD_NUM1) {
    pass_sediment_through(r);
    return;
  }
  if (TIME_STEP_OPTION >= 3) {
    RTHSED();
    return;
  }
  switch (CH_EQN(r)) {
    case 0: RTSED(); break;
    case 1: RTSED_BAGNOLD(); break;
    case 2: RTSED_KODATIE(); break;
    case 3: RTSED_MOLINAS_WU(); break;
    case 4: RTSED_YANGSAND(); break;
    default: break;
  }
}

void route_quality() {
  if (TIME_STEP_OPTION >= 3) {
    if (INSTREAM_QUALITY_OPTION == 0) HHNOQUAL();
    else if (INSTREAM_QUALITY_OPTION == 1) HHWATQUAL();
  } else {
    if (INSTREAM_QUALITY_OPTION == 0) NOQUAL();
    else if (INSTREAM_QUALITY_OPTION == 1) WATQUAL();
    else if (INSTREAM_QUALITY_OPTION == 2) WATQUAL2();
  }
}

}  // namespace

void ROUTE() {
  const int r = CMD_NUM1;
  // The configuration reader keeps reach and store numbers within the
  // tables; a command list set up otherwise cannot be routed.
  if (r < 1 || r > CH_L2.ubound(1) || r > VARTRAN.ubound(2) || CMD_NUM2 < 1 ||
      CMD_NUM2 > VAROUTE.ubound(2) || CMD_HYD_OUT < 1 || CMD_HYD_OUT > VAROUTE.ubound(2))
    fatal("route command " + std::to_string(CUR_COMMAND) + ": reach " + std::to_string(r) +
          " or store " + std::to_string(CMD_NUM2) + " or " + std::to_string(CMD_HYD_OUT) +
          " lies outside the reach and hydrograph-store tables");
  RCHINIT();
  VEL_CHAN(r) = 0.0f;
  DEP_CHAN(r) = 0.0f;
  route_flow();
  DEP_CHAN(r) = RCH_DEPTH;

  // A canal keeps its routed outflow. Step by step, the water each step
  // keeps stays in the canal for the steps after it: the in-stream steps
  // mix it with them, the sediment steps count it as held at the end of
  // the step, and the day's last step holds all the canal keeps.
  if (ICANAL(r) == 1) {
    RCHSTOR(r) += RCH_FLOW_OUT;
    RCH_FLOW_OUT = 0.0f;
    if (TIME_STEP_OPTION >= 3) {
      float kept = 0.0f;
      for (int s = 1; s <= reach_step_count(); ++s) {
        HRCHWTR(s) += kept;
        kept += HRTWTR(s);
        HHSTOR(s) += kept;
        HRTWTR(s) = 0.0f;
      }
    }
  }

  bank_storage(r);
  route_sediment(r);
  route_quality();
  if (TIME_STEP_OPTION >= 3) RTHPEST(); else RTPEST();
  RTBACT();
  channel_step("IRR_RCH", IRR_RCH);
  channel_step("RCHUSE", RCHUSE);
  RTOUT();
}

}  // namespace okav
