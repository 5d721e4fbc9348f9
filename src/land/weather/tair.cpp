// Air temperature at an hour of the day: a cosine between the day's minimum at
// hour 3 and its maximum at hour 15.
#include <algorithm>
#include <cmath>
#include <vector>

#include "land/weather/tair.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Whether `hour` is the end of the first sub-daily step ending at or after
// `mark` hours. With steps that divide 180 minutes that is the mark itself;
// with other lengths (8 or 120 minutes, say) the step just after it, so that
// the stored extremes are refreshed once a day whatever the step length.
// Without sub-daily steps only the mark itself counts.
bool first_step_from(float hour, int mark) {
  if (TIME_STEP_MINUTES <= 0) return hour == static_cast<float>(mark);
  const int mark_minutes = mark * 60;
  const int step = (mark_minutes + TIME_STEP_MINUTES - 1) / TIME_STEP_MINUTES;
  return hour == step_end_hour(step, TIME_STEP_MINUTES);
}
}  // namespace

float TAIR(float hour, int j) {
  if (first_step_from(hour, 3)) TMP_LO(j) = TMN(j);
  if (first_step_from(hour, 15)) TMP_HI(j) = TMX(j);
  return 0.5f * (TMP_HI(j) + TMP_LO(j) + (TMP_HI(j) - TMP_LO(j)) * std::cos(0.2618f * (hour - 15.0f)));
}

namespace {
struct StepAirTables {
  std::vector<StepAir> steps;
  std::vector<float> cosines;
  std::vector<int> min_taken, max_taken;
};
// Built again only when the step length or the step count changes.
const StepAirTables& step_air_tables(int n) {
  static StepAirTables t;
  static int minutes = 0;
  const auto size = static_cast<std::size_t>(std::max(n, 0)) + 1;
  if (minutes != TIME_STEP_MINUTES || t.steps.size() != size) {
    minutes = TIME_STEP_MINUTES;
    t.steps.assign(size, StepAir{});
    t.cosines.assign(size, 0.0f);
    t.min_taken.assign(size, 0);
    t.max_taken.assign(size, 0);
    int min_seen = 0, max_seen = 0;
    for (int k = 1; k <= n; ++k) {
      const float hour = static_cast<float>(TIME_STEP_MINUTES * k) / 60.0f;
      const auto i = static_cast<std::size_t>(k);
      StepAir& s = t.steps[i];
      s.cosine = std::cos(0.2618f * (hour - 15.0f));
      s.takes_min = first_step_from(hour, 3);
      s.takes_max = first_step_from(hour, 15);
      t.cosines[i] = s.cosine;
      if (s.takes_min) min_seen = -1;
      if (s.takes_max) max_seen = -1;
      t.min_taken[i] = min_seen;
      t.max_taken[i] = max_seen;
    }
  }
  return t;
}
}  // namespace

const StepAir* step_air_table(int n) { return step_air_tables(n).steps.data(); }
StepAirRows step_air_rows(int n) {
  const StepAirTables& t = step_air_tables(n);
  return {t.cosines.data(), t.min_taken.data(), t.max_taken.data()};
}

}  // namespace okav
