#include "land/hru_day.hpp"

namespace okav {
// Phosphorus on sediment: not yet built.
void PSED(int& selector) {}
}  // namespace okav
