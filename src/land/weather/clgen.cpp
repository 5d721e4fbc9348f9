// Solar geometry of the day: wet-day state for tomorrow's precipitation chain,
// day length, the largest possible radiation at the ground and the share of
// the day's radiation in each sub-daily step.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/float_math.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The cosine of the hour angle at the middle of each sub-daily step (element
// k for step k): hour angle 0 at noon, 0.2618 radians per hour. The same for
// every HRU and day; built again only when the step length or the step
// count changes.
const float* step_sun_cosines(int steps) {
  static std::vector<float> table;
  static int minutes = -1;
  const auto size = static_cast<std::size_t>(steps) + 1;
  if (minutes != TIME_STEP_MINUTES || table.size() != size) {
    minutes = TIME_STEP_MINUTES;
    table.assign(size, 0.0f);
    const float step_hours = TIME_STEP_MINUTES > 0 ? static_cast<float>(TIME_STEP_MINUTES) / 60.0f
                                                   : 24.0f / static_cast<float>(steps);
    for (int k = 1; k <= steps; ++k) {
      const float mid_hour = (static_cast<float>(k) - 0.5f) * step_hours;
      table[static_cast<std::size_t>(k)] = std::cos((12.0f - mid_hour) * 0.2618f);
    }
  }
  return table.data();
}
}  // namespace

void CLGEN(int j) {
  const int s = HRU_SUB(j);
  NPCP(j) = SUBP(j) >= 0.1f ? 2 : 1;

  const float d = static_cast<float>(CALENDAR_DAY);
  const float sd = asin_f(0.4f * std::sin((d - 82.0f) / 58.09f));  // declination
  const float dd = 1.0f + 0.033f * std::cos(d / 58.09f);             // sun-earth distance factor

  // Cosine of the sunset hour angle. Next to a pole the cosine of the
  // latitude is (close to) 0: a quotient far outside [-1, 1] is settled by
  // the signs alone, without dividing.
  const float num = -LATSIN(s) * tan_f(sd);
  const float den = LATCOS(s);
  float ch;
  if (std::fabs(num) > 2.0f * std::fabs(den))
    ch = (num > 0.0f) == !(den < 0.0f) ? 2.0f : -2.0f;
  else if (den == 0.0f)
    ch = 0.0f;
  else
    ch = num / den;
  float h;
  if (ch > 1.0f)
    h = 0.0f;  // the sun does not rise
  else if (ch >= -1.0f)
    h = acos_f(ch);
  else
    h = 3.1416f;  // the sun does not set
  DAYL(j) = 7.6394f * h;

  const float ys = LATSIN(s) * std::sin(sd);
  const float yc = LATCOS(s) * std::cos(sd);
  HRU_RMX(j) = 30.0f * dd * (h * ys + yc * std::sin(h));

  // Shares of the sub-daily steps, from the sun's height at the middle of
  // each step: hour angle 0 at noon, 0.2618 radians per hour.
  const int steps = std::min(STEPS_PER_DAY, FRAD.extent(2));
  if (steps < 1) return;
  const float* const cosine = step_sun_cosines(steps);
  auto weight = [&](int k) {
    const float c = ys + yc * cosine[k];
    return c > 0.0f ? c : 0.0f;
  };
  float total = 0.0f;
  for (int k = 1; k <= steps; ++k) total = total + weight(k);
  // A day without sun leaves the shares as they were.
  if (total > 0.001f)
    for (int k = 1; k <= steps; ++k) FRAD(j, k) = weight(k) / total;
}

}  // namespace okav
