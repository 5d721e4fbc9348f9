// Steps of the reach day that are still to be built: the Muskingum and
// sub-daily flow routing and the sub-daily channel sediment. Until then each
// leaves the reach's day as the earlier steps left it.
#include "routing/reach_day.hpp"

namespace okav {

void RTMUSK() {}
void RTDT() {}
void RTHMUSK() {}
void RTHSED() {}

}  // namespace okav
