// What the recorded-input commands share: the 18 recorded quantities in the
// order every recorded-input file and table gives them, and the writing of a
// day's loads into a hydrograph store.
#pragma once

#include <array>

#include "state/modparm.hpp"

namespace okav {

inline constexpr int RECORDED_COUNT = 18;
using RecordedLoads = std::array<float, RECORDED_COUNT>;

// Element of the hydrograph record that recorded quantity k (0-based) fills:
// water, sediment, organic N, organic P, nitrate, ammonium, nitrite, mineral
// P, oxygen demand, dissolved oxygen, chlorophyll-a, dissolved and sorbed
// pesticide, the two bacteria and the three metals.
inline constexpr std::array<int, RECORDED_COUNT> RECORDED_ELEMENT = {
    HYD_FLOW, HYD_SED,    HYD_ORGN,   HYD_ORGP,  HYD_NO3,    HYD_NH3,
    HYD_NO2,  HYD_MINP,   HYD_CBOD,   HYD_DOX,   HYD_CHLA,   HYD_SOLPST,
    HYD_SORPST, HYD_BACTP, HYD_BACTLP, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3};

// The recorded quantity that is dissolved oxygen.
inline constexpr int RECORDED_DOX = 9;
static_assert(RECORDED_ELEMENT[RECORDED_DOX] == HYD_DOX);

// Sets the daily record of store s to 0 and, with `steps`, its records of the
// day's steps too.
void clear_store(int s, bool steps);

// The temperature of recorded water of today: what a stream takes from the
// day's air, 0.75 x the watershed's mean air temperature + 5, at least the
// floor of water records.
float recorded_water_temperature();

// The temperature of a recorded record or step with `water` m3: `t` (at
// least the floor) when it holds water, the floor of water records when dry.
float recorded_record_temperature(float water, float t);

// The dissolved oxygen (kg) that `water` m3 of recorded water at `t` deg C
// carries of the `dox` kg given: at most saturation at its temperature, as
// in every water record (a record without water keeps its loads).
float recorded_oxygen_held(float dox, float water, float t);

// Writes one day's loads into the cleared store s: the daily record takes
// them unchanged, with the whole sediment again as silt, and the water
// temperature `temperature` (deg C), its oxygen at most saturation at that
// temperature; with sub-daily channel routing each step takes an equal share
// of every load and the day's temperature, while the bacteria, which travel
// as concentrations, stand unchanged in every step.
void put_recorded_day(int s, const RecordedLoads& q, float temperature);

}  // namespace okav
