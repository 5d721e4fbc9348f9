// The detention pond and the wet pond at a reach outlet: one day of the pond
// of reach CMD_NUM1 over the step records of store CMD_HYD_OUT, with the day's
// water, sediment and load terms, the loads a pond holds with its water, and
// the shape and outlet helpers of the wet pond and its default design.
#pragma once

#include <array>

#include "state/array.hpp"
#include "state/hydrograph_stores.hpp"

namespace okav {

// The elements of a hydrograph record that a pond holds and releases with
// its water: nutrients, chlorophyll-a, oxygen demand, oxygen, pesticides,
// bacteria (concentrations in the record, counts in the pond) and metals.
// Water, temperature, sediment and its classes are the pond's own terms.
inline constexpr std::array<int, 16> kPondLoadElements = {
    HYD_ORGN, HYD_ORGP, HYD_NO3,  HYD_MINP, HYD_SOLPST, HYD_SORPST, HYD_CHLA,  HYD_NH3,
    HYD_NO2,  HYD_CBOD, HYD_DOX,  HYD_BACTP, HYD_BACTLP, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3};

inline bool is_bacteria_element(int k) { return k == HYD_BACTP || k == HYD_BACTLP; }

// The loads the sediment carries, which a pond keeps, releases and traps in
// the shares of its sediment: the organic N and the P on the particles
// (organic and mineral), the pesticide sorbed to them, and the oxygen demand,
// which the land's records work from the organic carbon of the eroded
// sediment. The dissolved loads, the algae and the bacteria travel with the
// water.
inline bool is_sediment_borne_element(int k) {
  return k == HYD_ORGN || k == HYD_ORGP || k == HYD_SORPST || k == HYD_CBOD;
}

// A pond's loads by hydrograph element (kg, mg of pesticide, bacteria as
// counts); the elements that are no load stay 0.
using PondLoads = std::array<double, HYD_SPARE33 + 1>;

// One pond-day, summed over the steps that worked: water in m3, sediment in
// t, loads as PondLoads. What a pond's loads lose besides their release
// (`load_lost`) is what its seepage carries into the bed, what a pond that
// dries leaves on its bed, and the oxygen above saturation that escapes to
// the air; the sediment-borne loads settle with the sediment the pond traps
// (`load_settled`): in + before = out + lost + settled + after.
struct PondDay {
  bool operated = false;  // on or after the start date
  double inflow = 0, rain = 0, release = 0, evaporation = 0, seepage = 0;
  double held_before = 0, held_after = 0;
  double sed_in = 0, sed_out = 0, sed_before = 0, sed_after = 0;
  PondLoads load_in{}, load_out{}, load_lost{}, load_settled{}, load_before{}, load_after{};
};

PondDay detention_pond_day();
PondDay wet_pond_day();

// The water of one step of a pond (m3): the pool is what the pond holds once
// the step's inflow and rain have joined it; the release, the seepage, the
// evaporation and the water held at the step's end share it out. Its
// sediment (t): what the pool holds once the step's sediment has joined it,
// what the step releases and what the pond holds at the step's end; the
// rest has settled. Of the step's inflow, what rises above the pond's
// largest volume (`passed`, with its share of the step's sediment,
// `sed_passed`) leaves in the release without joining the pool: it is part
// of the pool, the release and their sediment as given, and takes the same
// share of each of the step's loads.
struct PondStepWater {
  float inflow = 0.0f;   // the step's water from the reach, which brings the step's loads
  float pool = 0.0f;
  float release = 0.0f;  // what the step's record hands on
  float seepage = 0.0f;
  float held = 0.0f;
  float sed_pool = 0.0f, sed_release = 0.0f, sed_held = 0.0f;
  float passed = 0.0f, sed_passed = 0.0f;
};

// The loads of step t of store s in a fully mixed pond whose held loads are
// column `pond` of `held`: the step's loads, less the share of them that
// passes over the pond unmixed, join those held, the release and
// the seepage each take their share of the pool's water of them, the
// evaporation leaves its loads behind and a pond left without water leaves
// them on its bed. The sediment-borne loads are shared out as the pool's
// sediment is, between the release, the sediment held and the sediment
// settled (as the water is, in a pool without sediment). The oxygen
// released, and the oxygen held, is at most
// saturation at the step's temperature (the rest escapes to the air). The
// step's record then holds what the pond releases, bacteria as their
// concentration in the released water (0 when none is released).
void pond_step_loads(Array2<float>& held, int pond, int s, int t, const PondStepWater& w, PondDay& day);

// The loads column `pond` of `held` holds, as PondLoads.
PondLoads pond_held_loads(const Array2<float>& held, int pond);

// The day's record of store s hands on what the pond's steps release: the
// water, sediment and loads of the steps summed, the sediment in the
// classes of the reach's outflow and the bacteria at the water-weighted mean
// of the steps (none when no step releases water); the steps' classes are
// then the day's in the shape of the steps' sediment.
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
