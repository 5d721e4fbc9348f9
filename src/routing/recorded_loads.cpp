/*
 * Clears a hydrograph store and writes one day of recorded loads into it, for the day and, where
 * steps are routed, for each step. clear_store has to run first, because put_recorded_day assigns
 * only the recorded elements, silt and temperature. Temperature is settled before oxygen, whose
 * saturation limit depends on it.
 */
#include "routing/recorded_loads.hpp"

#include "base/water_temperature.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"

namespace okav {

void clear_store(int s, bool steps) {
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, s) = 0.0f;
  if (!steps) return;
  const int n = hydrograph_step_count();
  for (int k = 1; k <= n; ++k)
    for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) HHVAROUTE(e, s, k) = 0.0f;
}

float recorded_water_temperature() {
  return floored_water_temperature(0.75f * WSHD_TMPAV_DAY + 5.0f);
}

float recorded_record_temperature(float water, float t) {
  return water > 0.0f ? floored_water_temperature(t) : kWaterTemperatureFloorC;
}

float recorded_oxygen_held(float dox, float water, float t) {
  // The negated tests also return a NaN load, or any load with NaN water, unchanged.
  if (!(dox > 0.0f) || !(water > 0.0f)) return dox;
  // Saturation in mg/L equals g/m3, so dividing by 1000 gives kg: 9 mg/L in 2000 m3 holds 18 kg.
  const float held = oxygen_saturation_stream(t) * water / 1000.0f;
  return dox > held ? held : dox;
}

void put_recorded_day(int s, const RecordedLoads& q, float temperature) {
  for (int i = 0; i < RECORDED_COUNT; ++i) VAROUTE(RECORDED_ELEMENT[i], s) = q[i];
  VAROUTE(HYD_SIL, s) = VAROUTE(HYD_SED, s);
  VAROUTE(HYD_TEMP, s) = recorded_record_temperature(q[0], temperature);
  VAROUTE(HYD_DOX, s) = recorded_oxygen_held(VAROUTE(HYD_DOX, s), q[0], VAROUTE(HYD_TEMP, s));
  if (TIME_STEP_OPTION <= 2) return;
  const int n = hydrograph_step_count();
  if (n < 1) return;
  const float steps = static_cast<float>(STEPS_PER_DAY);
  for (int k = 1; k <= n; ++k) {
    for (int i = 0; i < RECORDED_COUNT; ++i) {
      const int e = RECORDED_ELEMENT[i];
      HHVAROUTE(e, s, k) = (e == HYD_BACTP || e == HYD_BACTLP) ? q[i] : q[i] / steps;
    }
    HHVAROUTE(HYD_SIL, s, k) = HHVAROUTE(HYD_SED, s, k);
    // Uses the step's own flow, so it must follow the loop that writes HYD_FLOW.
    HHVAROUTE(HYD_TEMP, s, k) = recorded_record_temperature(HHVAROUTE(HYD_FLOW, s, k), temperature);
    HHVAROUTE(HYD_DOX, s, k) = recorded_oxygen_held(
        HHVAROUTE(HYD_DOX, s, k), HHVAROUTE(HYD_FLOW, s, k), HHVAROUTE(HYD_TEMP, s, k));
  }
}

}  // namespace okav
