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

// Sets the daily record of store s to 0 and, with `steps`, its records of the
// day's steps too.
void clear_store(int s, bool steps);

// Writes one day's loads into the cleared store s: the daily record takes
// them unchanged, with the whole sediment again as silt; with sub-daily
// channel routing each step takes an equal share of every load, while the
// bacteria, which travel as concentrations, stand unchanged in every step.
void put_recorded_day(int s, const RecordedLoads& q);

}  // namespace okav
