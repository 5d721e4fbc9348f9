// The reservoir day: set-up, daily and sub-daily water and sediment
// balance, and the helpers both balances share.
#pragma once

#include <bit>
#include <cstdint>

#include "io/infile.hpp"

namespace okav {

void RESINIT();  // prepares the day of reservoir CMD_NUM1 (inflow, cleared day values)
void RES();      // daily water balance with the release rule, then the sediment balance
void RESHR();    // the same balance step by step (sub-daily channel routing)
void RESNUT();   // nutrients and trophic state of the reservoir
void LAKEQ();    // pesticide of the reservoir, water and bed layers
void IRR_RES();  // irrigation of the HRUs that draw on the reservoir
void RES_OUTPUT_DAY();    // the reservoir's output values, month sums and watershed day totals
void RES_DAILY_RECORD();  // the reservoir's line of the daily reservoir file

namespace reservoir {

// Surface area (ha) of reservoir j holding `volume` m3; an empty reservoir
// has no surface.
float surface_area(int j, float volume);

// Soil wetness of the reservoir's subbasin, soil water over field-capacity
// water, at most 1; 1 while the subbasin holds no field-capacity water
// (its command has not run yet today, or its soils hold none).
float subbasin_wetness(int j);

// Target storage of release rule 2 in month m (m3).
float target_storage(int j, int m);

// The next value of the daily outflow file of reservoir j (m3/s, a negative
// value counts as 0); ends the run when the file has no further value.
float next_measured_outflow(int j);

// The next value of a daily outflow file, read and checked as above (the
// start-up check of the file reads it so).
float read_measured_outflow(io::InFile& f);

// The release of reservoir j by its release rule, from the volume `v` (m3)
// after the day's or the step's inputs and losses, before the monthly
// limits: the day's release when `steps` is 0 (the daily balance), else the
// release of one of `steps` equal steps of the day.
float rule_release(int j, float v, int steps);

// The monthly minimum, then the monthly maximum, applied to the day's
// release (`steps` 0) or to the release of one of `steps` steps.
float limited_release(int j, float release, int steps);

// Draws `amount` (m3) from `volume` (m3) and returns what is left: an
// amount above the volume becomes the volume and leaves 0.
inline float draw_at_most(float& amount, float volume) {
  if (amount >= volume) {
    amount = volume > 0.0f ? volume : 0.0f;
    return 0.0f;
  }
  return volume - amount;
}

// First-order decay rate of carbonaceous oxygen demand in the reservoir
// water: 0.23 per day at 20 deg C, times 1.047^(T - 20).
constexpr float kCbodDecayRate20 = 0.23f;
constexpr float kCbodDecayTheta = 1.047f;

// What leaves a reservoir's mixed pool in a day: with the outflow and with
// the seepage (kg or counts, as the pool).
struct PoolRelease {
  float released = 0.0f, seeped = 0.0f;
};

// One day of a pool the reservoir water holds as one completely mixed body
// of water: the day's inflow `inflow` joins `pool` (a pool below 0 counts as
// empty), the pool keeps the share `survive` of itself over the day
// (first-order decay), and the outflow and the seepage take their shares
// outflow / (volume + outflow + seepage) and seepage / (volume + outflow +
// seepage) of what remains, `volume` being the water held at the day's end
// (evaporation leaves what it carried in the lake); water below `whole_below`
// m3 (a lake's 1 m3) counts as none, so the whole pool goes with the outflow
// and seepage, in their shares, or stays without either: a reach passes 0,
// its last water however little keeping its share. Never more leaves than
// the pool held.
PoolRelease mixed_pool_day(float& pool, float inflow, float survive, float volume, float outflow, float seepage,
                           float whole_below = 1.0f);

// A pool that holds exactly +0 and takes in nothing (+0 or -0) stays empty:
// the day of mixed_pool_day leaves it +0 and releases +0 to the outflow and
// the seepage whatever the water and the survival share (the run's values
// are finite), so the day's arithmetic can be left out. A pool of -0 is not
// taken: its day may end at +0 or release -0. The bits of the pool and those
// of the inflow but its sign, 0 exactly when the pool stays empty (several
// pools' bits or-ed together are 0 when each stays empty).
inline std::uint32_t pool_and_inflow_bits(float pool, float inflow) {
  return std::bit_cast<std::uint32_t>(pool) | (std::bit_cast<std::uint32_t>(inflow) << 1);
}
inline bool pool_stays_empty(float pool, float inflow) { return pool_and_inflow_bits(pool, inflow) == 0u; }

// One day of a reservoir's oxygen-demand pool (kg): the mixed pool above,
// decaying for a day at the water temperature `temperature` (deg C); the
// seepage takes none of it. Returns the released amount (kg).
float cbod_pool_day(float& pool, float inflow, float volume, float outflow, float temperature);

// One day of a reservoir's bacteria pool (counts): the mixed pool above,
// dying off for a day at `rate` (1/day at 20 deg C, the in-stream rate of
// the population) taken to the water temperature `temperature` as the
// reaches take it; the seepage takes its share with its water.
PoolRelease bacteria_pool_day(float& pool, float inflow, float volume, float outflow, float seepage, float rate,
                              float temperature);

// What water leaving a lake at the lake's concentration carries: sediment
// (t, and its particle classes sand, silt, clay, small and large
// aggregates, gravel), nutrients, chlorophyll-a, oxygen demand and metals
// (kg), the water layer's pesticide, dissolved and sorbed (mg), bacteria
// (counts).
struct LakeLoads {
  float water = 0.0f, sed = 0.0f, classes[6] = {};
  float orgn = 0.0f, orgp = 0.0f, no3 = 0.0f, nh3 = 0.0f, no2 = 0.0f, solp = 0.0f, chla = 0.0f;
  float cbod = 0.0f, pst = 0.0f, bactp = 0.0f, bactlp = 0.0f, metals[3] = {};
};

// `taken` m3 leave reservoir r, which held `held` m3 of mixed water: every
// pool of its water loses the share taken / held (all of it when taken is
// at least held), and the sediment leaves at its concentration, which
// stays; returns what the water took. Nothing is taken without water.
LakeLoads take_lake_share(int r, float held, float taken);

// The water reservoir r holds after its day's balance before the day's
// consumptive use (less its return to the outflow) left it: the water its
// pools are mixed in with the outflow's, of which the use takes its share.
float water_before_use(int r);

// Dissolved part of the pesticide of reservoir j's water, from its
// suspended sediment and the pesticide's partition coefficient.
float dissolved_pesticide_share(int j);

// Hands the day's seepage RES_SEEP of reservoir r to the seepage waiting
// for the recharge of the HRUs of its subbasin that run an aquifer step,
// as one depth over them; with none, it stays the reservoir's reported loss.
void seep_to_aquifers(int r);

}  // namespace reservoir
}  // namespace okav
