#include "land/hru_day.hpp"

namespace okav {
// Vegetative filter strip: not yet built.
void FILTER() {}
}  // namespace okav
