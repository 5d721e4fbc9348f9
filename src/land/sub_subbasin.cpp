// Once a day per subbasin command, before its HRUs: the hours since the last
// rain in each sub-daily step, the depression storage still free on
// impervious urban area, and the step-by-step pumping schedule of the
// subbasin's retention-irrigation ponds.  The subbasin's rain is that of its
// first HRU, CUR_HRU.
#include <algorithm>

#include "land/hru_day.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int RI_POND_SLOTS = 10;           // retention-irrigation ponds a subbasin can have
constexpr float WET_STEP_INTENSITY = 0.017f;  // rain above this (mm per minute) makes a step wet
constexpr float PUMP_DRY_HOURS = 12.0f;       // ponds pump once the subbasin has been dry longer
constexpr float PONDS_IDLE_HOURS = 96.0f;     // the urban BMP units rest once the day ends this dry

// Loss of pond i in one step as the pond routine last stored it: kind 1
// evaporation, 2 seepage (m3); none where the table has no such entry.
float pond_step_loss(int i, int kind) {
  return kind <= RI_QLOSS.ubound(2) ? RI_QLOSS(i, kind) : 0.0f;
}

}  // namespace

void SUB_SUBBASIN() {
  RI_PMPVOL.fill(0.0f);
  RI_TOTPVOL.fill(0.0f);

  const int j = CUR_HRU;
  if (j < HRU_SUB.lbound(1) || j > HRU_SUB.ubound(1)) return;
  const int s = HRU_SUB(j);
  if (s < HRNOPCP.lbound(1) || s > HRNOPCP.ubound(1)) return;

  // The run's steps, as far as the step tables hold them; a step length of 0
  // means the run has no sub-daily step.
  int steps = std::min({STEPS_PER_DAY, HRNOPCP.ubound(2), RAINSUB.ubound(2)});
  if (TIME_STEP_MINUTES <= 0) steps = 0;
  const float step_hours = static_cast<float>(TIME_STEP_MINUTES) / 60.0f;

  // Dry time and impervious depression storage, step by step.
  // The running values are carried in locals and stored step by step; the
  // step's share of the day's evaporation demand is the same every step.
  float dry = HRNOPCP(s, std::clamp(STEPS_PER_DAY, 0, HRNOPCP.ubound(2)));
  HRNOPCP(s, 0) = dry;
  float abstraction = URBAN_ABSTR;
  const float step_demand = steps >= 1 ? PET_DAY / static_cast<float>(STEPS_PER_DAY) : 0.0f;
  const float minutes = static_cast<float>(TIME_STEP_MINUTES);
  const float abstraction_max = URBAN_ABSTR_MAX;
  for (int k = 1; k <= steps; ++k) {
    const float r = RAINSUB(j, k);
    if (r / minutes <= WET_STEP_INTENSITY) {
      dry = dry + step_hours;
      abstraction = std::min(abstraction + step_demand, abstraction_max);
    } else {
      dry = 0.0f;
      abstraction = std::max(abstraction - r, 0.0f);
    }
    HRNOPCP(s, k) = dry;
  }
  URBAN_ABSTR = abstraction;

  // Pumping schedule of the retention-irrigation ponds. The ponds are not
  // run on a day that ends 96 hours or more after the last rainy step, so
  // they give no water that day.
  if (!(HRNOPCP(s, std::max(steps, 0)) < PONDS_IDLE_HOURS)) return;
  float routed = 0.0f;
  for (int i = 1; i <= RI_POND_SLOTS; ++i) routed += RI_FR(s, i);
  if (!(routed > 0.0f)) return;

  const int ponds = std::clamp(NUM_RI(s), 0, RI_POND_SLOTS);
  float volume[RI_POND_SLOTS + 1] = {};
  for (int i = 1; i <= ponds; ++i) volume[i] = RI_QI(s, i);
  const int pump_steps = std::min({steps, RI_PMPVOL.ubound(2), RI_TOTPVOL.ubound(1)});
  // A pond that takes no share of the runoff or is not yet working is not
  // run today, so nothing is planned from it: the HRUs are watered only
  // with water a pond gives.
  bool runs[RI_POND_SLOTS + 1] = {};
  for (int i = 1; i <= ponds; ++i)
    runs[i] = RI_FR(s, i) != 0.0f && bmp_unit_in_operation(RI_IY(s, i), RI_IM(s, i));
  for (int k = 1; k <= pump_steps; ++k) {
    const bool pumping = HRNOPCP(s, k) > PUMP_DRY_HOURS;
    for (int i = 1; i <= ponds; ++i) {
      float p = 0.0f;
      if (pumping && runs[i]) {
        p = std::min(volume[i], RI_PUMPV(s, i));
        RI_PMPVOL(i, k) = p;
        RI_TOTPVOL(k) = RI_TOTPVOL(k) + p;
      }
      volume[i] = volume[i] - p - pond_step_loss(i, 1) - pond_step_loss(i, 2);
      if (volume[i] < 0.0f) volume[i] = 0.0f;
    }
  }
}

}  // namespace okav
