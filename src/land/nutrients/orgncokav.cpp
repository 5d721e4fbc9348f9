#include "land/hru_day.hpp"

namespace okav {
// Organic nitrogen on sediment, carbon model 1: not yet built.
void ORGNCOKAV(int& selector) {}
}  // namespace okav
