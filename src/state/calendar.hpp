// Calendar helpers over the state's cumulative day table NDAYS and the
// current day and month.
#pragma once

#include "state/array.hpp"

namespace okav {

int JDT(const Array1<int>& numdays, int day, int month);
void XMON();
int ICL(int day);

}  // namespace okav
