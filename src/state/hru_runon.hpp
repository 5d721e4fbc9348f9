// The dissolved nutrients that landscape routing brings into an HRU with
// the water it keeps there (RUNON), booked as the HRU's inflow until the
// end of its next day clears them.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::RUNON_NO3> RUNON_NO3;   // Nitrate N that landscape routing brought into the HRU since its last day with the water the HRU kept (soil layers, pothole, shallow aquifer; kg N/ha)
extern HruValue<&HruValueRecord::RUNON_SOLP> RUNON_SOLP;  // Soluble P that landscape routing brought into the HRU since its last day with the water the HRU kept (soil layers, pothole; kg P/ha)

}  // namespace okav
