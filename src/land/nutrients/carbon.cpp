#include "land/hru_day.hpp"

namespace okav {
// Soil carbon and nitrogen cycling, carbon model 1: not yet built.
void CARBON() {}
}  // namespace okav
