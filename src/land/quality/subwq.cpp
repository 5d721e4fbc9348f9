#include "land/hru_day.hpp"

namespace okav {
// Algae, organic matter and oxygen in surface runoff: not yet built.
void SUBWQ() {}
}  // namespace okav
