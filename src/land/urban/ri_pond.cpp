#include <algorithm>
#include <cmath>

#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"

namespace okav {

// The pond takes its share of the urban runoff and the rain on it up to its
// capacity (the rest bypasses it), gives the water planned for irrigation,
// loses seepage and evaporation over its whole area, and settles solids
// towards 12 mg/L. The subbasin's HRUs were watered with the planned volumes
// before the pond's day, and the plan never exceeds what the pond held at
// the start of the day; so the pumping comes before the losses, and the
// losses take no water still planned for a later step of the day: the pond
// gives exactly what the HRUs received, and never more than it holds. With
// `loads`, the pond's loads mix with its water and solids step by step; the
// seepage takes its share into the ground, the pumped water and solids
// theirs onto the land they irrigate (loads->pumped).
void RI_POND(int unit, float (*riflw)[3], float (*rised)[3], UnitLoads* loads) {
  const int s = CMD_NUM1;
  const int u = unit;
  const int steps = std::min(STEPS_PER_DAY, std::min(RI_PMPVOL.extent(2), PRECIPDT.extent(1) - 1));
  const float area = WATERSHED_HA * SUB_FR(s);  // ha
  const float sa = RI_SA(s, u);
  const float depth = RI_DEP(s, u);
  const float capacity = RI_VOL(s, u);
  const float contributing = area * 10000.0f - sa;  // m2
  const float minutes = static_cast<float>(TIME_STEP_MINUTES);
  // Seepage and evaporation of a step over the whole pond area; what the
  // pond loses is at most what it holds beyond the water still planned.
  const float seepage = RI_K(s, u) * sa / 1000.0f / 60.0f * minutes;
  const float evaporation = RI_EVRSV(s, u) * sa * PET_DAY / 1000.0f / 1440.0f * minutes;
  const float plan_area = depth > 0.0f ? capacity / depth : 0.0f;  // m2 of depth per volume
  float v = RI_QI(s, u);
  float sed = RI_SEDI(s, u);
  // What the day's seepage and evaporation take (m3) and the solids that
  // settle (t).
  float lost = 0.0f, settled = 0.0f;
  // Water still planned for pumping in this and the later steps (m3).
  float planned = 0.0f;
  for (int i = 1; i <= steps; ++i) planned += std::max(0.0f, RI_PMPVOL(u, i));

  for (int i = 1; i <= steps; ++i) {
    const float inflow_mm = riflw[i][0];
    const float inflow_sed = rised[i][0];
    const float rain = PRECIPDT(i + 1);
    const float q = inflow_mm * 10.0f * (area - sa / 10000.0f) + rain * sa / 1000.0f;
    const float held = v;
    const float held_sed = sed;
    v += q;
    const float pool = v;
    float bypass = 0.0f, bypass_sed = 0.0f;
    if (v > capacity) {
      bypass = v - capacity;
      if (bypass <= q) {
        bypass_sed = inflow_sed * bypass / q;
      } else {
        // Water held above the capacity (an initial volume) spills at the
        // held concentration, with the whole inflow.
        const float from_held = held > 0.0f ? sed * (bypass - q) / held : 0.0f;
        bypass_sed = inflow_sed + from_held;
      }
      v = capacity;
    }
    const float total = sed + inflow_sed - bypass_sed;
    float c = v > 0.0f ? total / v * 1000000.0f : 0.0f;
    const float pumped = std::min(std::max(0.0f, RI_PMPVOL(u, i)), v);
    planned = std::max(0.0f, planned - std::max(0.0f, RI_PMPVOL(u, i)));
    const float after_pumping = v - pumped;
    const float kept = std::min(planned, after_pumping);
    const float after_losses = std::max(kept, after_pumping - seepage - evaporation);
    lost += after_pumping - after_losses;
    // Seepage and evaporation work together over the pond's area: the
    // seepage's part of what they took.
    const float both = seepage + evaporation;
    const float seeped = both > 0.0f ? (after_pumping - after_losses) * (seepage / both) : 0.0f;
    v = after_losses;
    const float h = plan_area > 0.0f ? v / plan_area : 0.0f;
    if (c > 12.0f) {
      const float rate = h > 0.0f ? std::min(134.8f, 41.1f * std::pow(h, -0.999f)) : 134.8f;
      c = (c - 12.0f) * std::exp(-rate * (1.0f / static_cast<float>(steps))) + 12.0f;
    }
    const float pumped_sed = pumped * c / 1000000.0f;
    const float present = total;
    sed = v * c / 1000000.0f;
    settled += present - pumped_sed - sed;
    // Depths over the contributing area.
    const bool spread = contributing > 0.0f;
    riflw[i][0] = spread ? q / contributing * 1000.0f : 0.0f;
    riflw[i][1] = spread ? bypass / contributing * 1000.0f : 0.0f;
    riflw[i][2] = spread ? pumped / contributing * 1000.0f : 0.0f;
    rised[i][1] = bypass_sed;
    rised[i][2] = pumped_sed;
    if (loads) {
      // The step's water and solids, worked out in single precision, as
      // the shares of the pond's loads take them.
      const auto wide = [](float x) { return static_cast<double>(x); };
      UnitStepShares shares;
      shares.pool = wide(pool);
      shares.bypass = wide(bypass);
      shares.lost = wide(seeped);
      shares.pumped = wide(pumped);
      shares.solids = wide(held_sed + inflow_sed);
      shares.solids_bypass = wide(bypass_sed);
      shares.solids_trapped = wide(present - pumped_sed - sed);
      shares.solids_pumped = wide(pumped_sed);
      mix_unit_step(*loads, i, shares);
    }
  }
  RI_QI(s, u) = v;
  RI_SEDI(s, u) = sed;
  RI_QLOSS_DAY(s, u) = lost;
  RI_SED_CUMUL(s, u) += settled;
  RI_QLOSS(u, 1) = evaporation;
  RI_QLOSS(u, 2) = seepage;
}

}  // namespace okav
