// Temporary: run-position scalars until their families are declared.
#pragma once
namespace okav {
extern int YEAR_INDEX;   // simulated year of the pass
extern int CUR_YEAR;     // calendar year of the simulated day
extern int DAY_OF_YEAR;  // day of the year being simulated
extern int CUR_HRU;      // HRU being read or processed
extern int CUR_COMMAND;  // position of the routing command being executed
extern int CMD_CODE;     // code of the routing command being executed
}  // namespace okav
