// The layers of one HRU in a soil array (layer, HRU), reached through one
// base address for the HRU's whole layer loop instead of working out each
// layer's place in the array again at every access.
#pragma once

#include <type_traits>

#include "state/array.hpp"

namespace okav {

// Layer 1 of HRU j in a soil array: layers 1..nly of the HRU are then
// column[0]..column[nly - 1].  The layers of an array in the layer records
// of the HRU day (HruLayers) lie hru_layer_stride bytes apart and come as an
// HruLayerColumn; those of any other lie next to each other (the layer index
// runs fastest) and come as a plain address.  A checked build checks layer
// nly of the HRU here, once for the whole column.  A profile of no layers
// has no column.  An array of the HRU day is reached through its own access
// (the shared stride of the HRUs), any other through the plain one.
template <class A>
inline auto soil_column(A& a, int nly, int j) {
  using T = std::remove_reference_t<decltype(a(1, j))>;
  if constexpr (std::is_base_of_v<Array<std::remove_const_t<T>, 2, LayerRecords>,
                                  std::remove_const_t<A>>) {
    if (nly < 1) return HruLayerColumn<T>{};
    (void)a(nly, j);
    return HruLayerColumn<T>{&a(1, j)};
  } else {
    if (nly < 1) return static_cast<T*>(nullptr);
    (void)a(nly, j);
    return &a(1, j);
  }
}

}  // namespace okav
