// Observation point of the route and reservoir commands for the tests
// (checked builds only): when set, it is called with the name of a step of
// the command just before the step (after = false) and just after it
// (after = true), with the state of that moment. Release builds compile it
// away and run unchanged.
#pragma once

namespace okav {

#ifdef OKAV_CHECKED
extern void (*channel_step_probe)(const char* step, bool after);
template <class F>
void channel_step(const char* step, F&& f) {
  if (channel_step_probe) channel_step_probe(step, false);
  f();
  if (channel_step_probe) channel_step_probe(step, true);
}
#else
template <class F>
void channel_step(const char*, F&& f) {
  f();
}
#endif

}  // namespace okav
