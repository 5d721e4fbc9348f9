// Steps of the reach day that are still to be built: the Muskingum and
// sub-daily flow routing, the channel sediment methods, in-stream water
// quality, pesticide and bacteria. Until then each leaves the reach's day
// as the earlier steps left it.
#include "routing/reach_day.hpp"

namespace okav {

void RTMUSK() {}
void RTDT() {}
void RTHMUSK() {}
void RTHSED() {}
void RTSED() {}
void RTSED_BAGNOLD() {}
void RTSED_KODATIE() {}
void RTSED_MOLINAS_WU() {}
void RTSED_YANGSAND() {}
void HHWATQUAL() {}
void HHNOQUAL() {}
void WATQUAL() {}
void WATQUAL2() {}
void NOQUAL() {}
void RTHPEST() {}
void RTPEST() {}
void RTBACT() {}

}  // namespace okav
