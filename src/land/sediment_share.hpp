// The share of a sediment yield that another sediment yield is, for loads
// worked out from one sediment and carried by another.
#pragma once

namespace okav {

// `carried` over `worked_from` (t over t): the factor that takes a load
// worked out from the sediment `worked_from` to the sediment `carried`, at
// the same amount per tonne. Sediment below 1e-30 t counts as none: no
// sediment carries nothing, and no sediment worked from leaves nothing to
// scale (the ratio over so small a sediment would overflow).
inline float sediment_share(float carried, float worked_from) {
  constexpr float none = 1e-30f;
  if (carried < none || worked_from < none) return 0.0f;
  return carried / worked_from;
}

}  // namespace okav
