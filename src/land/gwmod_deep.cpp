#include "land/hru_day.hpp"

namespace okav {
// Deep aquifer: not yet built.
void GWMOD_DEEP() {}
}  // namespace okav
