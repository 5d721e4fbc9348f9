#include "land/weather.hpp"

namespace okav {
// Correlated residuals of temperature and radiation of HRU j: not yet built.
void WEATGN(int j) {}
}  // namespace okav
