// The lateral flow an HRU's soil profile gave today, before its pond and
// wetland took their shares of it.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// Lateral flow from the profile of HRU j today (mm), as the lag released it:
// LATQ as the HRU's wetland and pond left it (the flow reaching the channel)
// with their captures of the day added back, the pond's first, since it
// took its share last. An HRU without either adds two zeros and keeps LATQ
// to the bit. The HRU record's generated lateral flow, so that its soil
// balance closes whatever its water bodies take.
inline float lateral_flow_generated(int j) {
  return (LATQ(j) + PND_LATQ_CAPT_DAY) + WET_LATQ_CAPT_DAY;
}

}  // namespace okav
