// The subbasin's steps of the day in the sub-daily modes, once its HRUs have
// added their steps: the steps brought to the day's totals and passed
// through the urban structural practices, spread by the subbasin's unit
// hydrograph, and written as the outflow record of every step beside the
// day's record.
#pragma once

#include <algorithm>

#include "land/summation/practice_day.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The steps of the day that the subbasin's per-step arrays hold: the run's
// step count, never more than the steps they were sized for.
inline int day_steps() {
  int n = std::min(STEPS_PER_DAY, SUB_HHQD.extent(2));
  n = std::min(n, HHQDAY.extent(1));
  n = std::min(n, UBNRUNOFF.extent(1));
  n = std::min(n, UBNTSS.extent(1));
  n = std::min(n, HHSEDY.extent(2));
  return std::max(n, 0);
}

// Steps 1..n (n >= 1) of object o of a step array, an object's steps lying
// together: element k - 1 is step k.  Both ends go through the array's own
// indexing, which checks them in the checked build.
inline float* step_run(Array2<float, ObjectFirst>& a, int o, int n) {
  float* const first = &a(o, 1);
  [[maybe_unused]] float* const last = &a(o, n);
  return first;
}

// What the completed steps carry and what the urban structural practices
// changed of the day.
struct PracticeDay {
  float surq = 0.0f;       // surface runoff the steps carry (mm over the subbasin)
  PracticeChange change;   // what the practices changed of the day's runoff and solids
  // The sediment of each step (t) when no step's runoff carries any of the
  // day's: it comes with the day's baseflow, evenly, past the runoff's unit
  // hydrograph.
  float even_sediment = 0.0f;
  // What reached the practices of the day's runoff (mm over the subbasin)
  // and solids (t), and what they did with the loads.
  float water_in = 0.0f;
  float solids_in = 0.0f;
  PracticesTake take;
};

// The day's steps of subbasin sb brought to the day's totals: the step
// runoff of both pairs is scaled so that it adds up to the day's surface
// runoff reaching the channel (day_surq, mm, after transmission losses,
// ponds and wetlands), the step sediment to the day's sediment yield. Steps
// that carry nothing leave the runoff to the even spread of the day's other
// water and give the sediment an even share of the day's. The air
// temperature is already a mean over the subbasin. Then what drains to the
// urban structural BMPs passes them and joins the other HRUs' steps.
// Returns the surface runoff (mm over the subbasin) the steps now carry and
// what the practices changed of the day's runoff and sediment.
PracticeDay complete_steps(int sb, int n, float day_surq);

// The subbasin's unit hydrograph spreads each step's runoff and sediment over
// that step and the following ones; what falls after midnight is kept for
// the next days and today's steps receive what earlier days kept for them.
// `even_sediment` (t a step, PracticeDay) joins each of today's steps after
// the spreading: sediment that rides on the baseflow keeps to its water,
// which the unit hydrograph does not lag (spread past midnight, it would
// reach steps that may carry no water).
void spread_steps(int sb, int n, float even_sediment = 0.0f);

// The subbasin's outflow record of every step in store CMD_HYD_OUT, once the
// day's record is written there: the step's spread surface runoff plus its
// share of the day's other water, bflo (mm; the baseflow), spread by the
// last HRU's rain pattern and evenly; the step's spread sediment; the loads
// of the daily record shared among the wet steps in proportion to their
// water, so that the steps carry the day's loads however much water the
// unit hydrograph moved into or out of the day; the oxygen at most
// saturation at the step's temperature (a step warmer than the day holds
// less, and the day then holds what its steps carry); the bacteria of the
// daily record spread over the steps' water.
void write_step_records(int sb, int n, float sub_ha, float bflo);

}  // namespace okav
