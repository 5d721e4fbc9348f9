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
  float heat = 0.0f;                  // the day's temperature times water
  const float day_temperature = recorded_water_temperature();
  for (int t = 1; t <= steps; ++t) {
    RecordedLoads q{};
    float own = 0.0f;
    bool has_own = false;
    if (IFIRSTHR(n) != 0) {
      // First call of the pass: pass over the records before the first
      // simulated day (a record without a date stops the search too).
      IFIRSTHR(n) = 0;
      do {
        has_own = read_recorded_record(f, true, day, year, q, own);
      } while (day + year > 0 && (year != CUR_YEAR || day != FIRST_DAY));
    } else {
      has_own = read_recorded_record(f, true, day, year, q, own);
      check_recorded_date(f, day, year);
    }
    // A step with water takes the temperature its record gives, else the
    // day's, and at most the oxygen it holds at saturation.
    const float temperature = recorded_record_temperature(q[0], has_own ? own : day_temperature);
    q[RECORDED_DOX] = recorded_oxygen_held(q[RECORDED_DOX], q[0], temperature);
    // The step takes its record as it stands, bacteria concentrations
    // included; the day sums the loads.
    for (int i = 0; i < RECORDED_COUNT; ++i) {
      const int e = RECORDED_ELEMENT[i];
      HHVAROUTE(e, s, t) = q[i];
      if (e != HYD_BACTP && e != HYD_BACTLP) VAROUTE(e, s) += q[i];
    }
    // The recorded sediment is carried as silt, in the step as in the day.
    HHVAROUTE(HYD_SIL, s, t) = q[1];
    VAROUTE(HYD_SIL, s) += q[1];
    bactp += HHVAROUTE(HYD_BACTP, s, t) * q[0];
    bactlp += HHVAROUTE(HYD_BACTLP, s, t) * q[0];
    HHVAROUTE(HYD_TEMP, s, t) = temperature;
    if (q[0] > 0.0f) heat += temperature * q[0];
  }
  // The day's temperature and bacteria: the water-weighted means of the
  // steps; a record without water carries the floor of water records and no
  // bacteria.
  const float water = VAROUTE(HYD_FLOW, s);
  VAROUTE(HYD_TEMP, s) = recorded_record_temperature(water, water > 0.0f ? heat / water : 0.0f);
  if (water > 0.1f) {
    VAROUTE(HYD_BACTP, s) = bactp / water;
    VAROUTE(HYD_BACTLP, s) = bactlp / water;
  }
}

}  // namespace okav
