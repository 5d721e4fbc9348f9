// The in-stream water quality of a reach: its nine mixed constituents as
// concentrations (mg/L), the inflow concentrations of a hydrograph record,
// the water temperature of the reach and the mixing shared by the daily and
// sub-daily quality routines.
#pragma once

namespace okav {

// Constituents in this order: algal biomass, organic nitrogen, ammonium,
// nitrite, nitrate, organic phosphorus, soluble phosphorus, carbonaceous
// oxygen demand, dissolved oxygen. Chlorophyll-a follows the algae.
enum QualityIndex { Q_ALGAE, Q_ORGN, Q_NH4, Q_NO2, Q_NO3, Q_ORGP, Q_SOLP, Q_CBOD, Q_DOX };
inline constexpr int QUALITY_COUNT = 9;

struct QualityState {
  float c[QUALITY_COUNT];
};

// The hydrograph record element that carries each constituent (algae as
// chlorophyll-a).
int quality_element(int k);

// The reach's concentrations; set_reach_quality writes them with the
// chlorophyll-a of the algae, clear_reach_quality sets all ten to 0.
QualityState reach_quality(int r);
void set_reach_quality(int r, const QualityState& q);
void clear_reach_quality(int r);

// Concentrations of the loads (kg) of store s's daily record, `kept` of
// which enter over `water` m3 (above 0): 1000 x load x kept / water, the
// algae from chlorophyll-a through CHLA_ALGAE_RATIO.
QualityState inflow_concentrations(int s, float kept, float water);
// The same from step i of store s's sub-daily records.
QualityState step_inflow_concentrations(int s, int i, float kept, float water);

// The concentrations of step i of the reach being routed (HALGAE .. HDISOX);
// set_step_quality writes them with HCHLA from the algae and then stores
// every value below 1e-6 as 0; clear_step_quality sets all ten to 0.
QualityState step_quality(int i);
void set_step_quality(int i, const QualityState& q);
void clear_step_quality(int i);
// Steps of the day the sub-daily quality routines walk: the day's steps, at
// most as many as the step records and work arrays hold.
int quality_step_count();
// Length of a sub-daily step (h) and (s); 0 without a sub-daily step.
float step_hours();
float step_seconds();
// After the day's last step n, the reach's concentrations are those of
// step n (chlorophyll-a its HCHLA), each below 1e-6 stored as 0.
void hand_last_step_to_reach(int r, int n);

// Water temperature of reach r: 0.75 x the reach's air temperature + 5, at
// least 0.1 deg C, the temperature its outflow record carries where the
// in-stream routine keeps no water temperature of its own.
float reach_water_temperature(int r);
// The second formulation's water temperature of reach r: its carried
// WATTEMP, at least 0.1 deg C, the temperature of the mixed water the reach
// releases, whose oxygen saturation bounds the water's oxygen.
float carried_water_temperature(int r);
// The temperature reach r's outflow record carries: under daily routing
// with the second formulation carried_water_temperature, the temperature of
// the water whose concentrations the record carries; otherwise
// reach_water_temperature.
float reach_outflow_temperature(int r);

// base^(t - 20), the factor by which THETA(rate, base, t) takes a rate at
// 20 deg C to the temperature t: rate x temperature_factor(base, t) is
// THETA's value bit for bit. The factors of the last pairs asked for are
// kept: the reaches under one weather share their water temperature, so a
// day asks the same few factors of every reach.
float temperature_factor(float base, float t);
// The factors of the five coefficients of the daily quality kinetics at the
// water temperature t and the water's oxygen saturation there
// (oxygen_saturation_stream), kept the same way (one look-up for all).
struct KineticFactors {
  float f1047, f1024, f1083, f1074, f1060;
  float oxygen_saturation;
};
KineticFactors kinetic_factors(float t);

// Oxygen saturation of stream water at temperature t (deg C): the value of
// oxygen_saturation_stream, kept like the kinetic factors by the bits of the
// temperature (the reaches under one weather share theirs).
float stream_oxygen_saturation(float t);
// The oxygen saturation of reach r's water at reach_water_temperature.
float reach_oxygen_saturation(int r);

// What the water the bank storage returns to a reach brings of constituent k
// with `water` m3 (concentration x volume): aerated stream water, its
// dissolved oxygen at `saturation`, the saturation at the reach's water
// temperature (mg/L); it carries nothing else.
inline float bank_return_load(int k, float saturation, float water) {
  return (k == Q_DOX ? saturation : 0.0f) * water;
}

// The share of a reach's mixed water (vmix m3) that is its channel's own
// water (`channel` m3: the inflow and the water held), the water whose flow
// depth the routing gives. A source or demand of the bed (per m2 of bed)
// over that depth is a concentration of the channel's water; the bank's
// return joins it beside the routed flow and dilutes it, so the mixed water
// gains that concentration times this share: the bed gives its rate times
// the wetted bed however much the banks return, and a nearly dry channel
// (a tiny depth) fed by its banks gets no more than its bed releases.
// Without bank water the share is 1 exactly.
inline float channel_water_share(float channel, float vmix) {
  return vmix > channel ? channel / vmix : 1.0f;
}

// The mixed water of a reach holds at most the oxygen `saturation` of its
// water temperature: water stored from a colder day, or come in colder,
// gives up what it cannot hold.
void hold_oxygen_at_saturation(QualityState& q, float saturation);

// The day's water of a reach where nothing reacts: the inflow at
// concentrations `in` over v m3, the water stored at the start of the day at
// `stored` and the bank's return (bank_return_load at `saturation`) mixed by
// volume over vmix m3 (day_mixing_volume, above 0); a result below 1e-6
// counts as none and the oxygen is held at `held`, the saturation at the
// mixed water's temperature (by default the bank water's).
QualityState mix_without_reactions(const QualityState& in, float v, const QualityState& stored,
                                   float vmix, float saturation);
QualityState mix_without_reactions(const QualityState& in, float v, const QualityState& stored,
                                   float vmix, float saturation, float held);

}  // namespace okav
