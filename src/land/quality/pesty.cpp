#include "land/hru_day.hpp"

namespace okav {
// Pesticide on sediment: not yet built.
void PESTY(int& selector) {}
}  // namespace okav
