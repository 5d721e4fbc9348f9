#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Soluble phosphorus in the return flow of HRU CUR_HRU's shallow aquifer
// today, at the HRU's groundwater concentration (mg/L over mm gives kg/ha
// divided by 100).
void GWNUTR() {
  const int j = CUR_HRU;
  MINPGW(j) = GWMINP(j) * GW_Q(j) / 100.0f;
}

}  // namespace okav
