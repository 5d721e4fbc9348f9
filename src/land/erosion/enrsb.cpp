#include "land/hru_day.hpp"

namespace okav {
// Enrichment ratio of sediment-bound loads: not yet built.
void ENRSB(int& selector) {}
}  // namespace okav
