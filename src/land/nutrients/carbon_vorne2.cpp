#include "land/hru_day.hpp"

namespace okav {
// Soil carbon and nitrogen cycling, carbon model 2: not yet built.
void CARBON_VORNE2() {}
}  // namespace okav
