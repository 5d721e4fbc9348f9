// File names read from input files: lower case, left-adjusted in their field.
#pragma once

#include "base/text.hpp"

namespace okav {

void CAPS(char* file_name, int length);
template <int N>
inline void CAPS(Text<N>& file_name) {
  CAPS(file_name.c, N);
}

}  // namespace okav
