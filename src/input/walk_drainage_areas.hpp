// The drainage areas of the hydrograph stores over the whole routing-command
// list, settled in one walk in the order the stores feed each other, so that
// a command reading a store whose writer stands later in the list (a day
// late) drains the area that writer gives, whatever the order of the list.
#pragma once

#include <vector>

#include "state/array.hpp"

namespace okav {

// Whether a command of `code` fills its output store (IHOUTS) each day.
bool writes_record(int code);

// One command's part in one table of drainage areas.
struct AreaLink {
  int record = 0;        // store whose record the command fills each day (0: none)
  int store = 0;         // store whose drainage area it sets (0: none)
  float own = 0.0f;      // the area it sets when it reads none
  int from[2] = {0, 0};  // stores whose areas it takes (0: none): one is copied, two added
};

// The area each command sets (index = place in the list, from 1, as in
// `links`; 0 where a command sets none).  A command takes the area of a
// store it reads from the last command before it in the list that sets that
// store's area; when no command before it fills the store's record, it reads
// the record of the day before, and takes the area of the store's last
// setter in the list.  A read with no setter takes the area `table` holds
// for a store no command sets, 0 for one whose only setters stand later
// while an earlier command fills its record with no area of its own.  A ring
// that only the areas close (the configuration refuses a ring of records)
// gives way at the read that closes it, which takes no area.  Linear in the
// number of commands and stores.
std::vector<float> walk_drainage_areas(const std::vector<AreaLink>& links,
                                       const Array1<float>& table);

}  // namespace okav
