// The subbasin day: the observation point of the HRU day for the tests.
#pragma once

namespace okav {

// Observation point for the tests of the subbasin day (checked builds only):
// when set, it is called with the name of each routine the subbasin day is
// about to call, while the state shows the HRU of the step; when it returns
// false the routine is not called and the test stands in for it.  The
// program never sets it and release builds compile it away.
#ifdef OKAV_CHECKED
extern bool (*hru_day_step_probe)(const char* step);
inline bool hru_day_step(const char* step) {
  return hru_day_step_probe == nullptr || hru_day_step_probe(step);
}
#else
inline bool hru_day_step(const char*) { return true; }
#endif

}  // namespace okav
