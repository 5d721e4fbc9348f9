// The septic type names: stored by the septic database reader and read by no
// other routine.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Table<Text<4>, 50> SPTNAMES;  // septic type names, by septic type id

}  // namespace okav
