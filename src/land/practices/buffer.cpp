// Riparian buffer at the edge of an HRU: it removes nitrate from the water
// that reaches the channel below the surface (lateral and groundwater flow),
// by a share that grows with the width of the HRU's edge-of-field strip.
#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void BUFFER() {
  const int j = CUR_HRU;
  // Narrow buffers remove nothing; one wider than about 48.5 m removes all
  // the nitrate, never more.
  const float f = practice::kept(2.1661f * FILTERW(j) - 5.1302f);
  LATNO3(j) *= f;
  NO3GW(j) *= f;
}

}  // namespace okav
