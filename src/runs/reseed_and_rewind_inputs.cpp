#include "runs/runs.hpp"

#include "io/day_inputs.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"

namespace okav {

// The random streams start where the first pass started them, and every
// input read day by day is read again from its first data record.
void reseed_and_rewind_inputs() {
  RNDSEED = 0;
  RND2 = 0.0f;
  RND3 = 0.0f;
  RND8 = 0.0f;
  RND9 = 0.0f;
  GCYCL();
  // The recorded-input commands search their files for the first simulated
  // day again at their first call of the pass.
  IFIRSTHR = 1;
  IFIRSTA = 1;
  IFIRSTR = 1;
  io::rewind_day_inputs();
}

}  // namespace okav
