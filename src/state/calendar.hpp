// Calendar helpers over the state's cumulative day table NDAYS and the
// current day and month.
#pragma once

#include "state/array.hpp"

namespace okav {

int JDT(const Array1<int>& numdays, int day, int month);
void XMON();
int ICL(int day);
// Last day of month 1..12 in any year (29 for February); 0 for another month.
int month_last_day(int month);

}  // namespace okav
