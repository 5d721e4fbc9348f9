#include "land/hru_day.hpp"

namespace okav {
// Soil temperature by layer: not yet built.
void SOLT() {}
}  // namespace okav
