// The detention pond and the wet pond at a reach outlet: one day of the pond
// of reach CMD_NUM1 over the step records of store CMD_HYD_OUT, with the day's
// water and sediment terms, and the shape and outlet helpers of the wet pond
// and its default design.
#pragma once

namespace okav {

// One pond-day, summed over the steps that worked: water in m3, sediment in t.
struct PondDay {
  bool operated = false;  // on or after the start date
  double inflow = 0, rain = 0, release = 0, evaporation = 0, seepage = 0;
  double held_before = 0, held_after = 0;
  double sed_in = 0, sed_out = 0, sed_before = 0, sed_after = 0;
};

PondDay detention_pond_day();
PondDay wet_pond_day();

// A pond holds water back but passes the step's dissolved loads on: the
// water it releases in step t of store s keeps at most the oxygen saturation
// of the step's temperature allows (the rest escapes to the air).
void hold_step_oxygen_at_saturation(int s, int t);

// The day's record of store s hands on what the pond's steps release: the
// water, sediment and oxygen of the steps summed, the sediment in the
// classes of the reach's outflow and the bacteria at the
// water-weighted mean of the steps (the reach's when no step releases
// water). The other loads pass the pond in the steps and the day alike.
void day_record_from_pond_steps(int s);

// Observation point of the ponds' days for the tests (checked builds only):
// when set, DET_POND and WET_POND hand it the day's terms of the pond of
// reach CMD_NUM1. Release builds compile it away.
#ifdef OKAV_CHECKED
extern void (*pond_day_probe)(const char* pond, const PondDay& day);
inline void report_pond_day(const char* pond, const PondDay& day) {
  if (pond_day_probe) pond_day_probe(pond, day);
}
#else
inline void report_pond_day(const char*, const PondDay&) {}
#endif

// Wetted and water-surface areas (m2) of the detention pond's pool of depth
// d and length l: a quarter spheroid and a half ellipse.
float SURF_SEEP(float d, float l);
float SURF_EVAP(float d, float l);

// Depth at which a pond of bottom width w, side slope z and length-to-width
// ratio r holds the volume v (any length unit, v in its cube); `steps`, when
// given, receives the number of Newton steps taken.
float WPND_DEPTH(float v, float w, float z, float r, int* steps = nullptr);
// Flow (m3/s) through an outlet pipe of diameter d (m), length and head in
// feet, Manning's n and minor-loss coefficient kl.
float PIPE_DISCHARGE(float d, float length_ft, float head_ft, float n, float kl);
// Bottom width (ft) of the default wet pond's shape around a permanent pool
// of pool_m3 (m3).
float default_pond_bottom_width_ft(float pool_m3);
// Extended-detention depth (m) of the default wet pond of reach CMD_NUM1 from
// its 40-instant design storm.
float EXT_DPTH();
// The default design of wet pond j (permanent pool, shape, pipe, extended
// detention), for a pond given without dimensions.
void wet_pond_default_design(int j);

}  // namespace okav
