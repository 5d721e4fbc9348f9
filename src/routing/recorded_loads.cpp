#include "routing/recorded_loads.hpp"

#include "routing/hydrograph_steps.hpp"

namespace okav {

void clear_store(int s, bool steps) {
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, s) = 0.0f;
  if (!steps) return;
  const int n = hydrograph_step_count();
  for (int k = 1; k <= n; ++k)
    for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) HHVAROUTE(e, s, k) = 0.0f;
}

void put_recorded_day(int s, const RecordedLoads& q) {
  for (int i = 0; i < RECORDED_COUNT; ++i) VAROUTE(RECORDED_ELEMENT[i], s) = q[i];
  VAROUTE(HYD_SIL, s) = VAROUTE(HYD_SED, s);
  if (TIME_STEP_OPTION <= 2) return;
  const int n = hydrograph_step_count();
  if (n < 1) return;
  const float steps = static_cast<float>(STEPS_PER_DAY);
  for (int k = 1; k <= n; ++k)
    for (int i = 0; i < RECORDED_COUNT; ++i) {
      const int e = RECORDED_ELEMENT[i];
      HHVAROUTE(e, s, k) = (e == HYD_BACTP || e == HYD_BACTLP) ? q[i] : q[i] / steps;
    }
}

}  // namespace okav
