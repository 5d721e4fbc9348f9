// What landscape routing brings into an HRU with the water it keeps there
// (RUNON), booked as the HRU's inflow until the end of its next day clears
// them, and the bacteria the HRU's own water yield of the day carries, which
// the routing-unit records gather after the HRU days.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::RUNON_NO3> RUNON_NO3;   // Nitrate N that landscape routing brought into the HRU since its last day with the water the HRU kept (soil layers, pothole, shallow aquifer; kg N/ha)
extern HruValue<&HruValueRecord::RUNON_SOLP> RUNON_SOLP;  // Soluble P that landscape routing brought into the HRU since its last day with the water the HRU kept (soil layers, pothole; kg P/ha)
extern HruValue<&HruValueRecord::RUNON_BACTP> RUNON_BACTP;    // Persistent bacteria that landscape routing brought into the HRU since its last day with the water it kept (count/m2 of the HRU)
extern HruValue<&HruValueRecord::RUNON_BACTLP> RUNON_BACTLP;  // Less persistent bacteria that landscape routing brought into the HRU since its last day with the water it kept (count/m2 of the HRU)
extern HruValue<&HruValueRecord::YLD_BACTP_SURQ> YLD_BACTP_SURQ;    // Persistent bacteria in the HRU's surface runoff of the day (count/m2 of the HRU)
extern HruValue<&HruValueRecord::YLD_BACTP_SED> YLD_BACTP_SED;      // Persistent bacteria on the HRU's sediment yield of the day (count/m2 of the HRU)
extern HruValue<&HruValueRecord::YLD_BACTLP_SURQ> YLD_BACTLP_SURQ;  // Less persistent bacteria in the HRU's surface runoff of the day (count/m2 of the HRU)
extern HruValue<&HruValueRecord::YLD_BACTLP_SED> YLD_BACTLP_SED;    // Less persistent bacteria on the HRU's sediment yield of the day (count/m2 of the HRU)

}  // namespace okav
