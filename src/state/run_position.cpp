#include "state/run_position.hpp"

#include "state/modparm.hpp"

namespace okav {

const RunPosition& current_run_position() {
  static RunPosition rp;
  rp.year_index = YEAR_INDEX;
  rp.calendar_year = CUR_YEAR;
  rp.day = YEAR_INDEX > 0 ? DAY_OF_YEAR : 0;  // before the run DAY_OF_YEAR counts objects
  rp.hru = CUR_HRU;
  rp.command = CUR_COMMAND;
  rp.command_code = CMD_CODE;
  return rp;
}

}  // namespace okav
