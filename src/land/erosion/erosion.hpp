// Erosion at the end of an HRU's surface day, in the order SURFACE calls
// them. Each works on HRU CUR_HRU.
#pragma once

namespace okav {

void EIUSLE();             // rainfall erosion index of the day
void OVR_SED();            // sub-daily overland sediment yield
// The sediment (t) HRU j's steps of overland erosion deliver today, summed in
// step order; below 1e-30 t counts as none.
float steps_erosion(int j);
void CFACTOR();            // cover-management factor of the day
float YSED(int& selector); // sediment yield; selector 0 takes the current HRU; returns the day's soil loss (t/ha)

// Energy of the day's rain per mm (the erosion index's energy term) for a storm
// of peak intensity `peak_intensity` mm/h that decays exponentially.
float storm_energy(float peak_intensity);
// Rainfall erosion index of `rain` mm of which the share `half_hour_share`
// (inside (0, 1)) falls in the wettest half hour; indices below 1e-4 are 0.
float rainfall_erosion_index(float rain, float half_hour_share);

}  // namespace okav
