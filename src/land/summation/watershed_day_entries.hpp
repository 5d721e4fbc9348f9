// The entries of the watershed's day table WSHDDAYO that the routines of the
// day write, and from them the entries the not-a-number pass after every HRU
// looks through. The morning clears the whole table; until the day's lines
// are written only the HRUs' day sums (SUMV) and the reservoirs' day
// (settled sediment and net water in) add to it, each into the entries
// listed here. Every other entry keeps the morning's zero all day, so the
// pass need not look at it. A test runs the sample watershed and its
// variants and fails when an entry outside these lists is written.
#pragma once

#include <cstddef>

namespace okav::watershed_day {

// The table's size (BASIN_OUT_VAR_MAX).
inline constexpr int ENTRIES = 113;

// Entries the HRUs' day sums write: the water terms 1 and 3-9, sediment 12,
// the pond and wetland terms 13-28 and 33, soil water, snow, transmission
// losses and the nutrients 35-46, the groundwater, evapotranspiration, tile
// and aquifer terms 104-111 and 113.
inline constexpr int HRU_ENTRIES[] = {
    1,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 17,  18,  19,  20,  21,  22,  23,
    24, 25, 26, 27, 28, 33, 35, 36, 37, 38, 39, 40, 41, 42,  43,  44,  45,  46,  104, 105,
    106, 107, 108, 109, 110, 111, 113};
// Entries the reservoirs' day writes: the sediment settled (11) and the net
// water taken in (34).
inline constexpr int RESERVOIR_ENTRIES[] = {11, 34};

// Whether entry k (1-based) is written during the day.
constexpr bool written(int k) {
  for (const int e : HRU_ENTRIES)
    if (e == k) return true;
  for (const int e : RESERVOIR_ENTRIES)
    if (e == k) return true;
  return false;
}

// The pass looks through windows of sixteen entries (four sets of four
// compared at once). They are laid from the first entry on: each starts at
// the first written entry no window holds yet, kept inside the table, so
// the fewest windows hold every written entry.
inline constexpr int WINDOW = 16;
inline constexpr int MAX_WINDOWS = (ENTRIES + WINDOW - 1) / WINDOW;
struct ScanWindows {
  int first[MAX_WINDOWS] = {};  // 0-based index of each window's first entry
  int count = 0;
};
constexpr ScanWindows scan_windows() {
  ScanWindows w;
  int covered_to = 0;  // entries 1 .. covered_to are behind the last window
  for (int k = 1; k <= ENTRIES; ++k) {
    if (k <= covered_to || !written(k)) continue;
    int start = k - 1;
    if (start > ENTRIES - WINDOW) start = ENTRIES - WINDOW;
    w.first[w.count++] = start;
    covered_to = start + WINDOW;
  }
  return w;
}
inline constexpr ScanWindows SCAN = scan_windows();

// Whether entry k (1-based) lies in a window of the pass.
constexpr bool scanned(int k) {
  for (int i = 0; i < SCAN.count; ++i)
    if (k - 1 >= SCAN.first[i] && k - 1 < SCAN.first[i] + WINDOW) return true;
  return false;
}

constexpr bool every_written_entry_scanned() {
  for (int k = 1; k <= ENTRIES; ++k)
    if (written(k) && !scanned(k)) return false;
  return true;
}
static_assert(every_written_entry_scanned());

}  // namespace okav::watershed_day
