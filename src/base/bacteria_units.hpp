// Bacteria on land and in water. The land's pools and day values (foliage,
// soil solution and sorbed pools, what runoff and sediment carry away) are
// counts per m2 of the HRU, and the land records print them so; water
// records (subbasin, routing unit, reach, reservoir, recorded inputs) carry
// counts per m3 of their water. A land amount becomes a count in water by
// the area it lies on in m2.
#pragma once

namespace okav {

constexpr float kM2PerHa = 10000.0f;

// The bacteria (count) that `per_m2` counts per m2 over `ha` hectares make.
inline float land_bacteria_count(float per_m2, float ha) { return per_m2 * (ha * kM2PerHa); }

// The concentration (count per m3) of the bacteria that `per_m2` counts per
// m2 over `ha` hectares give to `water_m3` m3 of water; the caller makes sure
// the water is more than a trace.
inline float land_bacteria_per_m3(float per_m2, float ha, float water_m3) {
  return land_bacteria_count(per_m2, ha) / water_m3;
}

}  // namespace okav
