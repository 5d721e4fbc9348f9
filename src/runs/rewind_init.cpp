#include "runs/runs.hpp"

#include "input/ttcoef.hpp"
#include "routing/recorded_files.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Each reach starts the pass with no suspended sediment, in total and by
// class alike (the deposits on its bed carry over), and with its main
// channel as first read, whatever the last pass's degradation did to it.
void restore_reach_channels() {
  SEDST.fill(0.0f);
  SANST.fill(0.0f);
  SILST.fill(0.0f);
  CLAST.fill(0.0f);
  SAGST.fill(0.0f);
  LAGST.fill(0.0f);
  GRAST.fill(0.0f);
  // Only reaches whose file was read have a channel (length above 0).
  for (int r = 1; r <= CH_L2.ubound(1); ++r) {
    if (CH_L2(r) <= 0.0f) continue;
    CH_D(r) = CH_DI(r);
    CH_S(2, r) = CH_SI(r);
    CH_W(2, r) = CH_WI(r);
    TTCOEF(r);
  }
}

}  // namespace

// Restoring the initial state between passes: the recorded inputs, which
// read their files again from the first simulated day, and the reaches'
// suspended sediment and channels.
void REWIND_INIT() {
  rewind_recorded_inputs();
  restore_reach_channels();
}

}  // namespace okav
