// What the reach and reservoir irrigation share: which application an HRU
// has due today and the source that application names.
#pragma once

namespace okav {

// Mode of HRU k's irrigation today: 0 nothing due, 1 the scheduled
// irrigation, 2 the automatic one (its water-stress trigger holds; it wins
// over a scheduled one). Sets the runoff fraction and the HRU's current
// source (IRRSC, IRRNO) to those of the application of that mode.
int irrigation_mode(int k);

// The day's command list starts (true) or ends (false). Inside it, reach
// irrigation re-derives the HRUs' sources only where the commands run since
// the last reach may have changed them; outside it, every HRU, every time.
void irrigation_sources_day(bool begin);
// The HRUs of `subbasin` (every HRU when it is 0) may have changed their
// irrigation sources, soil water or water stress: their land day ran.
void irrigation_sources_changed(int subbasin);

}  // namespace okav
