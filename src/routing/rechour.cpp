// A point source recorded step by step: one record of its file for each
// sub-daily step of the day, whatever the time-step option.
#include "io/command_files.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/recorded_files.hpp"
#include "routing/routing.hpp"

namespace okav {

void RECHOUR() {
  const int n = CMD_NUM1;
  const int s = CMD_HYD_OUT;
  io::InFile& f = io::REC_HOUR_FILES[static_cast<std::size_t>(n - 1)];
  clear_store(s, true);
  const int steps = hydrograph_step_count();
  int day = 0, year = 0;
  float bactp = 0.0f, bactlp = 0.0f;  // the day's bacteria times water
  for (int t = 1; t <= steps; ++t) {
    RecordedLoads q{};
    if (IFIRSTHR(n) != 0) {
      // First call of the pass: pass over the records before the first
      // simulated day (a record without a date stops the search too).
      IFIRSTHR(n) = 0;
      do {
        read_recorded_record(f, true, day, year, q);
      } while (day + year > 0 && (year != CUR_YEAR || day != FIRST_DAY));
    } else {
      read_recorded_record(f, true, day, year, q);
      check_recorded_date(f, day, year);
    }
    // The step takes its record as it stands, bacteria concentrations
    // included; the day sums the loads.
    for (int i = 0; i < RECORDED_COUNT; ++i) {
      const int e = RECORDED_ELEMENT[i];
      HHVAROUTE(e, s, t) = q[i];
      if (e != HYD_BACTP && e != HYD_BACTLP) VAROUTE(e, s) += q[i];
    }
    VAROUTE(HYD_SIL, s) += q[1];
    bactp += HHVAROUTE(HYD_BACTP, s, t) * q[0];
    bactlp += HHVAROUTE(HYD_BACTLP, s, t) * q[0];
  }
  // The day's bacteria: the water-weighted mean of the steps, none in a
  // record without water.
  const float water = VAROUTE(HYD_FLOW, s);
  if (water > 0.1f) {
    VAROUTE(HYD_BACTP, s) = bactp / water;
    VAROUTE(HYD_BACTLP, s) = bactlp / water;
  }
}

}  // namespace okav
