#include "land/plants/plant_growth.hpp"

namespace okav {
// Automatic nitrogen fertilisation on nitrogen stress: not yet built.
void ANFERT() {}
}  // namespace okav
