// The steps of a route command (ROUTE): each acts on reach CMD_NUM1 with the
// inflow store CMD_NUM2 and the output store CMD_HYD_OUT of the command, and
// hands the reach's day to the next step through the reach-day values of the
// model state (RCH_FLOW_OUT, RCH_DEPTH, RCHSTOR, ...).
#pragma once

namespace okav {

void RCHINIT();  // transfers into the inflow, the reach's day cleared, PET_DAY and RCH_STOR_START loaded
void RTDAY();    // daily variable-storage routing
void RTDT();     // sub-daily variable-storage routing, step by step
void RTMUSK();   // daily Muskingum routing in 1, 2, 4 or 24 sub-steps
void RTHMUSK();  // sub-daily Muskingum routing, step by step
void RTHSED();   // sub-daily sediment routing, step by step
void RCHUSE();   // the month's consumptive withdrawal from the reach
// The reach's sediment outflow of the day and its six classes set to 0,
// and with `steps` the sediment of its first n steps: what a withdrawal or
// an irrigation that takes all the day's outflow leaves.
void clear_sediment_outflow(bool steps, int n);
void RTOUT();    // the reach's outflow record and its print values
// The reach's metals over the day (or its steps), held with its water and
// handed on with the water it releases, into the outflow record.
void route_reach_metals();

// The channel sediment, in-stream quality, pesticide, bacteria and
// irrigation steps of the reach day.
void RTSED();
void RTSED_BAGNOLD();
void RTSED_KODATIE();
void RTSED_MOLINAS_WU();
void RTSED_YANGSAND();
void HHWATQUAL();
void HHNOQUAL();
void WATQUAL();
void WATQUAL2();
void NOQUAL();
void RTHPEST();
void RTPEST();
void RTBACT();
void IRR_RCH();

// Whether reach r drains a subbasin with area and HRUs: only such a reach
// has an evaporation demand, bank revap and deep aquifers for its
// transmission loss.
bool reach_has_subbasin(int r);
// Water temperature of a stream draining subbasin s, from the day's air
// temperature over its HRUs (deg C): 0.75 x air + 5, at least the floor of
// water records (`floored_water_temperature`), which the in-stream kinetics
// take as well; the subbasin's own (`subbasin_day_stream_temperature`, worked
// out once a day), or 5 deg C for a reach without a subbasin.
float subbasin_stream_temperature(int s);
// Steps of the current reach's per-step arrays that the day uses.
int reach_step_count();
// The reach's day from its first n steps: the water routed out (m3) and the
// mean flow area, depth and rate of the steps.
void reach_day_from_steps(int n);
// The water the in-stream steps mix the reach's constituents over (m3): all
// the water the reach releases and keeps. Over the day: the inflow `vin`,
// the water held at the start of the day and the bank storage's return
// flow; in a sub-daily step: the step's inflow, the water held at the start
// of the step and the step's share of the return flow. The bank water joins
// as clean water with oxygen at saturation (bank_return_load), so the
// reach never releases more of any other constituent than came in and was
// held.
float day_mixing_volume(float vin);
// The share of the day's bank return flow that leaves in each sub-daily
// step (m3), which the step's mixing takes as clean water with oxygen at
// saturation; 0 without steps.
float bank_return_step_share();
// Transport capacity (t/m3) of a sub-daily step's flow by the basin's
// sub-daily channel erosion option: peak velocity (m/s), hydraulic radius
// (m), channel slope and water temperature (deg C).
float subdaily_transport_capacity(float velocity, float radius, float slope, float water_temp);

}  // namespace okav
