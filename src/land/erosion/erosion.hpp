// Erosion at the end of an HRU's surface day, in the order SURFACE calls
// them. Each works on HRU CUR_HRU.
#pragma once

namespace okav {

void EIUSLE();             // rainfall erosion index of the day
void OVR_SED();            // sub-daily overland sediment yield
void CFACTOR();            // cover-management factor of the day
float YSED(int& selector); // sediment yield; selector 0 takes the current HRU; returns the day's soil loss (t/ha)

}  // namespace okav
