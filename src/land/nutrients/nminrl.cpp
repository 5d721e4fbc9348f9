#include "land/hru_day.hpp"

namespace okav {
// Nitrogen mineralisation: not yet built.
void NMINRL() {}
}  // namespace okav
