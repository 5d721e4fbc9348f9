#include "land/hru_day.hpp"

namespace okav {
// Organic nitrogen on sediment, carbon model 2: not yet built.
void ORGNCOKAV2(int& selector) {}
}  // namespace okav
