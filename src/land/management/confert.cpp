#include "land/hru_day.hpp"

namespace okav {
// Continuous fertilisation: not yet built.
void CONFERT() {}
}  // namespace okav
