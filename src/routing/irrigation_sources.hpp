// What the reach and reservoir irrigation share: which application an HRU
// has due today and the source that application names.
#pragma once

namespace okav {

// Mode of HRU k's irrigation today: 0 nothing due, 1 the scheduled
// irrigation, 2 the automatic one (its water-stress trigger holds; it wins
// over a scheduled one). Sets the runoff fraction and the HRU's current
// source (IRRSC, IRRNO) to those of the application of that mode.
int irrigation_mode(int k);

}  // namespace okav
