// Generated wind speed of the day.
#include <cmath>

#include "base/random.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void WNDGEN(int j) {
  const float u = AUNIF(RNDSEED(IDG(5), j));
  U10(j) = WNDAV(CUR_MONTH, HRU_SUB(j)) * std::pow(0.0f - std::log(u), 0.3f);
}

}  // namespace okav
