#include "land/hru_day.hpp"

namespace okav {
// Conservation practices of HRU CUR_HRU dated today: not yet built.
void SCHEDULE_OPS() {}
}  // namespace okav
