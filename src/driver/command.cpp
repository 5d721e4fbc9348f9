// The routing-command list, executed once per simulated day: each command is
// copied into the command registers and handed to the routine of its code.
#include <algorithm>

#include "driver/driver.hpp"
#include "land/day_steps.hpp"
#include "land/land.hpp"
#include "routing/irrigation_sources.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Every routine of a command is called through this, so that the tests of
// the checked build see where each one starts and ends.
void run(DayStep s, void (*routine)()) {
  driver_step(step_name(s));
  routine();
  driver_step_end(step_name(s));
}

void sum_store() { run(DayStep::SUMHYD, SUMHYD); }
void print_store() { run(DayStep::PRINT_HYD, PRINT_HYD); }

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

// Brackets the day's command list for reach irrigation (whatever way it is
// left).
struct IrrigationSourcesDay {
  IrrigationSourcesDay() { irrigation_sources_day(true); }
  ~IrrigationSourcesDay() { irrigation_sources_day(false); }
  IrrigationSourcesDay(const IrrigationSourcesDay&) = delete;
  IrrigationSourcesDay& operator=(const IrrigationSourcesDay&) = delete;
};

}  // namespace

void COMMAND() {
  const IrrigationSourcesDay irrigation_day;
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
        run(DayStep::SUBBASIN, SUBBASIN);
        // The store whose steps its routing units' steps follow.
        if (subbasin >= 1 && subbasin <= SUB_HYD_STORE.ubound(1)) SUB_HYD_STORE(subbasin) = IHOUTS(i);
        irrigation_sources_changed(subbasin);
        if (has_landscape_routing(subbasin)) {
          run(DayStep::LANDSCAPE_ROUTING_CHAIN, LANDSCAPE_ROUTING_CHAIN);
          irrigation_sources_changed(0);
        }
        print_store();
        break;
      }
      case 2:  // reach, with the urban ponds attached to it
        run(DayStep::ROUTE, ROUTE);
        if (switch_on(DTP_ONOFF, CMD_NUM1)) {
          run(DayStep::DET_POND, DET_POND);
        }
        if (switch_on(WTP_ONOFF, CMD_NUM1)) {
          run(DayStep::WET_POND, WET_POND);
        }
        sum_store();
        print_store();
        break;
      case 3:  // reservoir
        run(DayStep::ROUTRES, ROUTRES);
        sum_store();
        break;
      case 4:
        run(DayStep::TRANSFER, TRANSFER);
        irrigation_sources_changed(0);
        break;
      case 5:
        run(DayStep::ADDH, ADDH);
        sum_store();
        print_store();
        break;
      case 6:
        run(DayStep::RECHOUR, RECHOUR);
        sum_store();
        print_store();
        break;
      case 7:
        run(DayStep::RECMON, RECMON);
        sum_store();
        break;
      case 8:
        run(DayStep::RECYEAR, RECYEAR);
        sum_store();
        break;
      case 9:
        run(DayStep::SAVE, SAVE);
        break;
      case 10:
        run(DayStep::RECDAY, RECDAY);
        sum_store();
        break;
      case 11:
        run(DayStep::RECCNST, RECCNST);
        sum_store();
        break;
      case 12:
        run(DayStep::STRUCTURE, STRUCTURE);
        break;
      case 13:
        run(DayStep::ULVO_DAY, ULVO_DAY);
        break;
      case 14:
        run(DayStep::SAVECONC, SAVECONC);
        break;
      case 17:
        run(DayStep::ROUTEUNIT, ROUTEUNIT);
        irrigation_sources_changed(0);
        sum_store();
        break;
      case 18:  // landscape routing never routes the tile-flow part here
        CMD_NUM8 = 1;
        run(DayStep::ROUTELS, [] { ROUTELS(CMD_NUM1); });
        irrigation_sources_changed(0);
        sum_store();
        break;
      default:  // 15, 16 and unknown codes: passed over
        break;
    }
  }
}

}  // namespace okav
