// File names read from input files: lower case, left-adjusted in their field.
#pragma once

#include <string_view>

#include "base/text.hpp"

namespace okav {

void CAPS(char* file_name, int length);
template <int N>
inline void CAPS(Text<N>& file_name) {
  CAPS(file_name.c, N);
}

// True when the name (left-adjusted) holds a blank before its last
// character: a field whose name runs into the next field's first letters,
// which names no file the user meant.
template <int N>
inline bool has_inner_blank(const Text<N>& name) {
  std::string_view v = name.trimmed();
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  return v.find_first_of(" \t") != std::string_view::npos;
}

// The 13-character file-name field of an input line starting at column
// `col`, as written (blank where the line is shorter).
inline Text<13> name_field(std::string_view line, int col) {
  const std::size_t first = static_cast<std::size_t>(col - 1);
  if (col < 1 || first >= line.size()) return Text<13>();
  return Text<13>(line.substr(first, 13));
}

// The name as the file is opened: lower case, left-adjusted.
inline Text<13> lower_name(Text<13> name) {
  CAPS(name);
  return name;
}

}  // namespace okav
