#include "land/hru_day.hpp"

namespace okav {
// Urban loads, sub-daily: not yet built.
void URBANHR() {}
}  // namespace okav
