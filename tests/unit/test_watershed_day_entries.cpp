// The entries of the watershed's day table that the day's routines write:
// over the sample watershed and each of its variants, every entry outside the
// written lists keeps the morning's +0 at every step of every day (so the
// not-a-number pass, which looks only at the windows holding the written
// entries, misses nothing); the pass's windows hold every written entry.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "land/summation/watershed_day_entries.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace {

using namespace okav;

TEST(WatershedDayEntries, ThePassWindowsHoldEveryWrittenEntry) {
  EXPECT_EQ(watershed_day::ENTRIES, 113);
  for (int k = 1; k <= watershed_day::ENTRIES; ++k) {
    if (watershed_day::written(k)) {
      EXPECT_TRUE(watershed_day::scanned(k)) << "entry " << k;
    }
  }
  // The windows lie inside the table.
  for (int i = 0; i < watershed_day::SCAN.count; ++i) {
    EXPECT_GE(watershed_day::SCAN.first[i], 0);
    EXPECT_LE(watershed_day::SCAN.first[i] + watershed_day::WINDOW, watershed_day::ENTRIES);
  }
}

#ifdef OKAV_CHECKED
// Entries written outside the lists, with the step after which each was
// first seen, over the runs since the last clear.
struct Watch {
  std::set<int> outside;
  std::string first_step;
  bool checking = false;
};
Watch watch;

// Whether each entry (1-based) is on the lists, worked out once when the
// test is built: the look runs after every step of every day.
constexpr std::array<bool, watershed_day::ENTRIES + 1> kWritten = [] {
  std::array<bool, watershed_day::ENTRIES + 1> w{};
  for (int k = 1; k <= watershed_day::ENTRIES; ++k) w[static_cast<std::size_t>(k)] = watershed_day::written(k);
  return w;
}();

void look(const char* step) {
  if (!watch.checking || WSHDDAYO.size() != static_cast<std::size_t>(watershed_day::ENTRIES)) return;
  const float* v = WSHDDAYO.data();
  for (int k = 1; k <= watershed_day::ENTRIES; ++k) {
    if (kWritten[static_cast<std::size_t>(k)]) continue;
    std::uint32_t bits;
    std::memcpy(&bits, v + (k - 1), sizeof bits);
    if (bits != 0 && watch.outside.insert(k).second && watch.first_step.empty())
      watch.first_step = step;
  }
}

TEST(WatershedDayEntries, NoRoutineOfTheDayWritesAnEntryOutsideTheLists) {
  namespace fs = std::filesystem;
  watch = Watch{};
  driver_step_probe = [](const char* s) { look(s); };
  driver_step_end_probe = [](const char* s) { look(s); };
  hru_day_step_end_probe = [](const char* s) { look(s); };
  for (const char* variant : {"", "landscape", "measured", "routing", "subdaily", "transfer"}) {
    SCOPED_TRACE(variant);
    okav_test::ScratchDir dir("wshd_entries");
    dir.copy(OKAV_EXAMPLES, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::current_path(dir.path() / variant);
    reset_state();
    watch.checking = true;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    watch.checking = false;
    reset_state();
    EXPECT_EQ(status, 0);
    for (const int k : watch.outside)
      ADD_FAILURE() << "entry " << k << " of WSHDDAYO is written during the day (first seen at "
                    << watch.first_step << ") but is not in land/summation/watershed_day_entries.hpp";
    watch.outside.clear();
    watch.first_step.clear();
  }
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  hru_day_step_end_probe = nullptr;
}
#endif

}  // namespace
