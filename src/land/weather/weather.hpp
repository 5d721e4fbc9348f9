// Weather of the day: readers of measured records and the weather generator.
#pragma once

namespace okav {

void PMEAS();                 // measured precipitation of the day for every HRU
void TMEAS();                 // measured air temperature of the day for every HRU
void SMEAS();                 // measured solar radiation of the day for every HRU
void HMEAS();                 // measured relative humidity of the day for every HRU
void WMEAS();                 // measured wind speed of the day for every HRU
void PGEN(int j);             // generated precipitation of HRU j
void PGENHR(int j);           // storm shape of HRU j's daily depth over the sub-daily steps
void TGEN(int j);             // generated air temperature of HRU j
void CLGEN(int j);            // day length, largest radiation and sub-daily radiation shares of HRU j
void SLRGEN(int j);           // generated solar radiation of HRU j
void WNDGEN(int j);           // generated wind speed of HRU j
void WEATGN(int j);           // correlated residuals of temperature and radiation of HRU j
void RHGEN(int j);            // generated relative humidity of HRU j
float watershed_air_temperature();  // the day's mean air temperature over the HRUs, weighted by their shares of the watershed
float TAIR(float hour, int j);  // air temperature of HRU j at an hour of the day (hours since midnight)
// What the air temperature at the end of sub-daily step k (of the run's step
// length) shares between HRUs: the cosine of its hour and whether the step
// takes the day's minimum or maximum. `step_air_table(n)` holds steps 1..n
// (element k), at hour TIME_STEP_MINUTES * k / 60; `step_air_temperature`
// gives TAIR of an HRU at such a step from the HRU's stored minimum `lo` and
// maximum `hi` (TMP_LO, TMP_HI), which the step refreshes from the day's
// `tmn` and `tmx` where TAIR would: the same value with the same stores,
// the HRU's stores kept in locals over its steps.
struct StepAir {
  float cosine = 0.0f;
  bool takes_min = false;
  bool takes_max = false;
};
const StepAir* step_air_table(int n);
// The same steps laid out for four steps at a time (element k for step k):
// the cosines side by side, and for each step whether it or an earlier step
// of the day takes the minimum (`min_taken`, -1 or 0) or the maximum
// (`max_taken`): from there on the step uses the day's value, before it the
// stored one.
struct StepAirRows {
  const float* cosine;
  const int* min_taken;
  const int* max_taken;
};
StepAirRows step_air_rows(int n);
inline float step_air_temperature(const StepAir& step, float tmn, float tmx, float& lo, float& hi) {
  if (step.takes_min) lo = tmn;
  if (step.takes_max) hi = tmx;
  return 0.5f * (hi + lo + (hi - lo) * step.cosine);
}

}  // namespace okav
