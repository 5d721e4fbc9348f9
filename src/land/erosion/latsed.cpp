#include "land/hru_day.hpp"

namespace okav {
// Sediment in lateral and groundwater flow: not yet built.
void LATSED() {}
}  // namespace okav
