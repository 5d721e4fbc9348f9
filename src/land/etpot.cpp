#include "land/hru_day.hpp"

namespace okav {
// Potential evapotranspiration: not yet built.
void ETPOT() {}
}  // namespace okav
