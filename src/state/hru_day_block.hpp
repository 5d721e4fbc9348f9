// The HRU day's working set grouped by HRU.
//
// Every day each HRU is taken through its whole day before the next one, and
// the arrays it reads and writes each day are per-HRU tables.  Kept apart,
// those tables put one HRU's daily values in a hundred or more distant places;
// once the watershed's tables outgrow the processor's caches every HRU-day
// then waits on memory for most of them.  Here the arrays named in the
// working set are placed in one block per HRU: HRU j's values of all of them
// lie together (what the reach commands read of it, then the values
// SIM_INITDAY clears each morning, first), so one HRU-day reads
// a short stretch of memory and the next HRU's stretch can be fetched while
// this one is worked on.  Indices, bounds, registry entries and results are
// unchanged; only where the values lie in memory differs.
#pragma once

#include <cstddef>
#include <vector>

namespace okav {

// Marks the working-set arrays to be allocated without storage of their own,
// so that only the block holds their values.  Run right before the arrays
// are allocated; place_hru_day_arrays() ends it.
void defer_hru_day_storage();

// Places the working-set arrays (allocated, all zero, indexed by HRU in their
// slowest dimension over 1..HRU_MAX) in a block per HRU.  Run once, right
// after the arrays are allocated; an array that does not have that shape
// (not allocated, text, other extents) stays where it is.
void place_hru_day_arrays();

// The block: first HRU's values, bytes from one HRU's values to the next
// (a multiple of 64) and the HRUs; no HRUs when nothing is placed.
struct HruDayBlock {
  unsigned char* base = nullptr;
  std::size_t stride = 0;
  // The morning values and what the start-of-day passes read: start_bytes
  // from start_at on.
  std::size_t start_at = 0;
  std::size_t start_bytes = 0;
  int hrus = 0;
};
const HruDayBlock& hru_day_block();

// Names of the working-set arrays: the morning values (those SIM_INITDAY
// clears), then the others.
void hru_day_array_names(std::vector<const char*>& morning, std::vector<const char*>& others);

// Asks the memory system for the first `bytes` of HRU j's block ahead of use
// (no effect for an HRU outside the block).
inline void prefetch_hru_values(int j, std::size_t bytes, std::size_t from = 0) {
  const HruDayBlock& b = hru_day_block();
  if (j < 1 || j > b.hrus) return;
  const unsigned char* p = b.base + static_cast<std::size_t>(j - 1) * b.stride + from;
#if defined(__GNUC__) || defined(__clang__)
  // Four lines a round: the loop's own work stays small beside the block.
  std::size_t o = 0;
  for (; o + 256 <= bytes; o += 256) {
    __builtin_prefetch(p + o);
    __builtin_prefetch(p + o + 64);
    __builtin_prefetch(p + o + 128);
    __builtin_prefetch(p + o + 192);
  }
  for (; o < bytes; o += 64) __builtin_prefetch(p + o);
#else
  (void)p;
#endif
}

// The whole block of HRU j, asked for while the HRU before it is worked on.
inline void prefetch_hru_day(int j) { prefetch_hru_values(j, hru_day_block().stride); }

// The start of HRU j's block, for the passes over every HRU at the start of
// the day (morning reset, profile sums, weather), which ask for it this many
// HRUs ahead.
constexpr int DAY_START_PREFETCH_AHEAD = 4;
inline void prefetch_hru_day_start(int j) {
  prefetch_hru_values(j, hru_day_block().start_bytes, hru_day_block().start_at);
}

}  // namespace okav
