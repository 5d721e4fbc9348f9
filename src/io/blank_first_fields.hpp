// The value fields of the HRU and subbasin records that start with a blank:
// HRU printed values 67 and 68 and subbasin printed value 19 are one blank
// and E10.5 where every other value is ten columns. Their headings take the
// blank too, so that every heading stands over its own value, and the
// column dictionaries count the blanks before each value's first column.
#pragma once

namespace okav::io {

struct BlankFirstFields {
  int first = 0, last = -1;  // printed positions, first..last
  constexpr bool holds(int i) const { return i >= first && i <= last; }
  // Blanks the record puts before printed value i and every value before it.
  constexpr int blanks_through(int i) const {
    if (i < first) return 0;
    return (i > last ? last : i) - first + 1;
  }
};

inline constexpr BlankFirstFields HRU_BLANK_FIRST{67, 68};
inline constexpr BlankFirstFields SUB_BLANK_FIRST{19, 19};

}  // namespace okav::io
