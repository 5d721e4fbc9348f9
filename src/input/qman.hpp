// Manning's equation for open-channel flow.
#pragma once

namespace okav {

// Flow (m3/s) through a cross-section of flow area `area` (m2) and hydraulic
// radius `radius` (m) in a channel of Manning's roughness `roughness` and
// slope `slope` (m/m): area x radius^0.6666 x sqrt(slope) / roughness.  With
// an area of 1 it gives the mean velocity (m/s).  The roughness must not be 0.
float QMAN(float area, float radius, float roughness, float slope);

}  // namespace okav
