// Sequence numbers of the pesticides in use.  The inputs name a pesticide by
// its database id; every per-pesticide array of the run is indexed by the
// number the pesticide received the first time a soil chemical file or a
// management file of any HRU named it (in reading order).
#pragma once

#include <string_view>

namespace okav {

// Sequence number of pesticide `id` (1 or more), giving it the next free
// number (PEST_USED_COUNT) when it has none yet.  An id beyond the pesticide
// database, or a new pesticide when every number counted at start-up is
// given, ends the run naming `file`.
int number_pesticide(int id, std::string_view file, int line);

}  // namespace okav
