#include "land/hru_day.hpp"

namespace okav {
// Organic nitrogen on sediment: not yet built.
void ORGN(int& selector) {}
}  // namespace okav
