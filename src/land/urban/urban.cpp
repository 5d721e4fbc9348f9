#include "land/hru_day.hpp"

namespace okav {
// Urban loads, daily: not yet built.
void URBAN() {}
}  // namespace okav
