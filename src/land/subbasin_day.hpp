// The subbasin day: the observation point of the HRU day for the tests, and
// the conditions of the routines it leaves out.
#pragma once

namespace okav {

// Observation point for the tests of the subbasin day (checked builds only):
// when set, it is called with the name of each routine the subbasin day is
// about to call, while the state shows the HRU of the step; when it returns
// false the routine is not called and the test stands in for it.  The
// program never sets it and release builds compile it away.
// The end point, when set, is called with the same name right after a
// routine the subbasin day called returns.  The names are those of
// land/day_steps.hpp.
#ifdef OKAV_CHECKED
extern bool (*hru_day_step_probe)(const char* step);
extern void (*hru_day_step_end_probe)(const char* step);
inline bool hru_day_step(const char* step) {
  return hru_day_step_probe == nullptr || hru_day_step_probe(step);
}
inline void hru_day_step_end(const char* step) {
  if (hru_day_step_end_probe != nullptr) hru_day_step_end_probe(step);
}
#else
inline bool hru_day_step(const char*) { return true; }
inline void hru_day_step_end(const char*) {}
#endif

// Whether the HRU day of HRU j runs BACTERIA, and LATSED: each is left out
// only in a state where it would change nothing.
bool bacteria_present(int j);
bool lateral_loads_run(int j);

}  // namespace okav
