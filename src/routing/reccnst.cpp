// A point source with the same loads every day.
#include "routing/recorded_loads.hpp"
#include "routing/routing.hpp"

namespace okav {

// The constants are read afresh at each call, so the store can be cleared first. Step records are
// zeroed only for a time-step option above 1, and put_recorded_day fills them only above 2.
void RECCNST() {
  const int s = CMD_HYD_OUT;
  const int n = CMD_NUM1;
  clear_store(s, TIME_STEP_OPTION > 1);
  put_recorded_day(s, {FLOCNST(n), SEDCNST(n), ORGNCNST(n), ORGPCNST(n), NO3CNST(n), NH3CNST(n),
                       NO2CNST(n), MINPCNST(n), CBODCNST(n), DISOXCNST(n), CHLACNST(n),
                       SOLPSTCNST(n), SRBPSTCNST(n), BACTPCNST(n), BACTLPCNST(n), CMTL1CNST(n),
                       CMTL2CNST(n), CMTL3CNST(n)},
                   recorded_water_temperature());
}

}  // namespace okav
