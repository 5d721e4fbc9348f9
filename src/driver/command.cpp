// The routing-command list, executed once per simulated day: each command is
// copied into the command registers and handed to the routine of its code.
#include <algorithm>

#include "driver/driver.hpp"
#include "land/land.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

void sum_store() {
  driver_step("SUMHYD");
  SUMHYD();
}
void print_store() {
  driver_step("PRINT_HYD");
  PRINT_HYD();
}

// A pond switch of the reach being routed; a reach number outside the
// switch table has no pond.
bool switch_on(const Array1<int>& onoff, int reach) {
  return reach >= onoff.lbound(1) && reach <= onoff.ubound(1) && onoff(reach) == 1;
}

// A subbasin whose HRUs are routed across its landscape; a subbasin number
// outside the subbasin tables has none (its day does nothing either).
bool has_landscape_routing(int s) {
  return s >= HRU1.lbound(1) && s <= HRU1.ubound(1) && ILS2FLAG(s) >= 1;
}

}  // namespace

void COMMAND() {
  CUR_COMMAND = 0;
  const int count = std::min(COMMAND_COUNT, ICODES.extent(1));
  for (int k = 1; k <= count; ++k) {
    CMD_CODE = 0;
    CMD_HYD_OUT = 0;
    CMD_NUM1 = 0;
    CMD_NUM2 = 0;
    CMD_NUM3 = 0;
    CMD_REAL1 = 0.0f;
    CMD_NUM4 = 0;

    CUR_COMMAND += 1;
    const int i = CUR_COMMAND;
    CMD_CODE = ICODES(i);
    CMD_HYD_OUT = IHOUTS(i);
    CMD_NUM1 = INUM1S(i);
    CMD_NUM2 = INUM2S(i);
    CMD_NUM3 = INUM3S(i);
    CMD_REAL1 = RNUM1S(i);
    CMD_NUM4 = INUM4S(i);
    CMD_NUM5 = INUM5S(i);
    CMD_NUM6 = INUM6S(i);
    CMD_NUM7 = INUM7S(i);
    CMD_NUM8 = INUM8S(i);

    switch (CMD_CODE) {
      case 0:  // end of the list
        return;
      case 1: {  // subbasin, then the routed record of one with landscape routing
        const int subbasin = CMD_NUM1;
        driver_step("SUBBASIN");
        SUBBASIN();
        if (has_landscape_routing(subbasin)) {
          driver_step("LANDSCAPE_ROUTING_CHAIN");
          LANDSCAPE_ROUTING_CHAIN();
        }
        print_store();
        break;
      }
      case 2:  // reach, with the urban ponds attached to it
        driver_step("ROUTE");
        ROUTE();
        if (switch_on(DTP_ONOFF, CMD_NUM1)) {
          driver_step("DET_POND");
          DET_POND();
        }
        if (switch_on(WTP_ONOFF, CMD_NUM1)) {
          driver_step("WET_POND");
          WET_POND();
        }
        sum_store();
        print_store();
        break;
      case 3:  // reservoir
        driver_step("ROUTRES");
        ROUTRES();
        sum_store();
        break;
      case 4:
        driver_step("TRANSFER");
        TRANSFER();
        break;
      case 5:
        driver_step("ADDH");
        ADDH();
        sum_store();
        print_store();
        break;
      case 6:
        driver_step("RECHOUR");
        RECHOUR();
        sum_store();
        print_store();
        break;
      case 7:
        driver_step("RECMON");
        RECMON();
        sum_store();
        break;
      case 8:
        driver_step("RECYEAR");
        RECYEAR();
        sum_store();
        break;
      case 9:
        driver_step("SAVE");
        SAVE();
        break;
      case 10:
        driver_step("RECDAY");
        RECDAY();
        sum_store();
        break;
      case 11:
        driver_step("RECCNST");
        RECCNST();
        sum_store();
        break;
      case 12:
        driver_step("STRUCTURE");
        STRUCTURE();
        break;
      case 13:
        driver_step("ULVO_DAY");
        ULVO_DAY();
        break;
      case 14:
        driver_step("SAVECONC");
        SAVECONC();
        break;
      case 17:
        driver_step("ROUTEUNIT");
        ROUTEUNIT();
        sum_store();
        break;
      case 18:  // landscape routing never routes the tile-flow part here
        CMD_NUM8 = 1;
        driver_step("ROUTELS");
        ROUTELS(CMD_NUM1);
        sum_store();
        break;
      default:  // 15, 16 and unknown codes: passed over
        break;
    }
  }
}

}  // namespace okav
