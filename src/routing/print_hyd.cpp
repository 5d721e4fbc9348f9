// Sub-daily water volumes of a command's output store, one line a step, to
// hourq.out.
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

void PRINT_HYD() {
  if (HOURLY_PRINT_FLAG <= 0) return;
  // Year, day, step, store and the step's water (m3).
  static const io::Format line("(4i6,1x,e10.5)");
  const int store = CMD_HYD_OUT;
  const int steps = hydrograph_step_count();
  for (int k = 1; k <= steps; ++k)
    io::HOURLY_HYD_FILE.write_fmt(line, CUR_YEAR, DAY_OF_YEAR, k, store,
                                  HHVAROUTE(HYD_FLOW, store, k));
}

}  // namespace okav
