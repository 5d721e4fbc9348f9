// Channel geometry and travel-time coefficients of a reach.
#pragma once

namespace okav {

// Sets column k of PHI from the dimensions of reach k's main channel, taken
// as a trapezoid: bankfull area (1), bankfull flow (5), bottom width (6),
// bankfull depth (7), mean velocity, wave celerity and travel time at
// bankfull depth (8, 9, 10 in h) and at one tenth of it (11, 12, 13 in h);
// elements 2-4 are 0.  A reach without a channel (length 0, never read)
// keeps a column of zeros.
void TTCOEF(int k);

}  // namespace okav
