#include "land/hru_day.hpp"

namespace okav {
// Concentration caps of urban practice outflow: not yet built.
void URB_BMP() {}
}  // namespace okav
