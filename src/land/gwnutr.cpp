#include "land/hru_day.hpp"

namespace okav {
// Nutrients in groundwater flow: not yet built.
void GWNUTR() {}
}  // namespace okav
