#include "land/hru_day.hpp"

namespace okav {
// Mineral phosphorus pools, alternative model: not yet built.
void PMINRL2() {}
}  // namespace okav
