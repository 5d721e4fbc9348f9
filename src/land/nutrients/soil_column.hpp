// The layers of one HRU in a soil array (layer, HRU), reached through one
// base address for the HRU's whole layer loop instead of working out each
// layer's place in the array again at every access.
#pragma once

#include "state/array.hpp"

namespace okav {

// Address of layer 1 of HRU j in a soil array whose layers lie next to each
// other (the layer index runs fastest): layers 1..nly of the HRU are then
// column[0]..column[nly - 1].  A checked build checks layer nly of the HRU
// here, once for the whole column.  A profile of no layers has no column.
// An array of the HRU day is reached through its own access (the shared
// stride of the HRUs), any other through the plain one.
template <class A>
inline float* soil_column(A& a, int nly, int j) {
  if (nly < 1) return nullptr;
  (void)a(nly, j);
  return &a(1, j);
}

}  // namespace okav
