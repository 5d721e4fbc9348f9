// Stores that leave memory untouched when the value is already there.
//
// State storage comes as zero pages that take no memory until written
// (new_state_storage).  Values a watershed does not have (a subbasin's unused
// water use, its climate shifts left at 0, the sums of objects that never
// carry a value) are zeros stored over zeros; storing them only where the
// bits differ keeps those pages unwritten.  The result is bit for bit the
// plain store's: a -0.0 over a 0.0 is stored.
#pragma once

#include <cstring>

namespace okav {

template <class T, class V>
inline void store_changed(T& x, const V& v) {
  const T value = static_cast<T>(v);
  if (std::memcmp(&x, &value, sizeof(T)) != 0) x = value;
}

}  // namespace okav
