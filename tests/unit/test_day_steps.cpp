// What each step of the day reaches and changes, recorded over whole runs of
// the sample watershed and its measured-weather and sub-daily variants:
//   - every per-HRU array that an HRU's day reaches lies in the HRU day block
//     (state/hru_day_block.cpp) or is named below with the reason it is not;
//   - docs/process_io.md, the table of what each step reads and writes, is
//     the table these runs give.  Regenerate it with scripts/process_io.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "day_step_recorder.hpp"
#include "land/day_steps.hpp"
#include "state/hru_day_block.hpp"

using namespace okav;

namespace {

// Per-HRU arrays an HRU's day reaches that stay out of the block, and why.
const std::map<std::string, std::string> kOutsideTheBlock = {
    {"RAINSUB", "rain by sub-daily step: every step of every HRU is cleared each morning as one "
                "stretch of its own, and only sub-daily runs read it past its first step"},
    // Reached on the date of a scheduled practice only.
    {"CN1", "the curve numbers a scheduled practice sets, on its date only"},
    {"CN2", "the curve numbers a scheduled practice sets, on its date only"},
    {"CN3", "the curve numbers a scheduled practice sets, on its date only"},
    {"SCI", "the curve numbers a scheduled practice sets, on its date only"},
    {"USLE_P", "the support factor a scheduled practice replaces, on its date only"},
    {"T_OV", "the overland time a scheduled waterway or strip cropping adds, on its date only"},
    // Reached only in the HRUs that have a pothole.
    {"IMP_TRIG", "HRUs with a pothole only"},
    {"POTSA", "HRUs with a pothole only"},
    {"POT_CLA", "HRUs with a pothole only"},
    {"POT_K", "HRUs with a pothole only"},
    {"POT_LAG", "HRUs with a pothole only"},
    {"POT_MPA", "HRUs with a pothole only"},
    {"POT_MPS", "HRUs with a pothole only"},
    {"POT_NO3", "HRUs with a pothole only"},
    {"POT_NO3L", "HRUs with a pothole only"},
    {"POT_ORGN", "HRUs with a pothole only"},
    {"POT_ORGP", "HRUs with a pothole only"},
    {"POT_SAG", "HRUs with a pothole only"},
    {"POT_SAN", "HRUs with a pothole only"},
    {"POT_SED", "HRUs with a pothole only"},
    {"POT_SIL", "HRUs with a pothole only"},
    {"POT_SOLP", "HRUs with a pothole only"},
    {"POT_SOLPL", "HRUs with a pothole only"},
    {"POT_TILEMM", "HRUs with a pothole only"},
    {"POT_VOL", "HRUs with a pothole only"},
    {"POT_VOLXMM", "HRUs with a pothole only"},
    {"TILEQ", "HRUs with a pothole only"},
    // Reached only in the HRUs that have the conservation practice.
    {"BMP_BAC", "HRUs with a fixed-removal practice only"},
    {"BMP_PN", "HRUs with a fixed-removal practice only"},
    {"BMP_PP", "HRUs with a fixed-removal practice only"},
    {"BMP_SED", "HRUs with a fixed-removal practice only"},
    {"BMP_SN", "HRUs with a fixed-removal practice only"},
    {"BMP_SP", "HRUs with a fixed-removal practice only"},
    {"FSRED", "HRUs with an edge-of-field filter strip only"},
    {"TRAPEFF", "HRUs with an edge-of-field filter strip only"},
    {"GRWAT_D", "HRUs with a grassed waterway only"},
    {"GRWAT_L", "HRUs with a grassed waterway only"},
    {"GRWAT_N", "HRUs with a grassed waterway only"},
    {"GRWAT_S", "HRUs with a grassed waterway only"},
    {"GRWAT_SPCON", "HRUs with a grassed waterway only"},
    {"GRWAT_W", "HRUs with a grassed waterway only"},
    {"TC_GWAT", "HRUs with a grassed waterway only"},
    {"WAT_PHI", "HRUs with a grassed waterway only"},
    {"VFSCH", "HRUs with a vegetative filter strip only"},
    {"VFSCON", "HRUs with a vegetative filter strip only"},
    {"VFSRATIO", "HRUs with a vegetative filter strip only"},
    // Reached only where and when water is applied.
    {"AAIRR", "irrigation operations and automatic irrigation only"},
    {"IRN", "irrigation operations and automatic irrigation only"},
    {"IRRAMT", "scheduled irrigation operations only"},
    {"IRREFM", "scheduled irrigation operations only"},
    {"IRRNO", "scheduled irrigation operations only"},
    {"IRRSQ", "scheduled irrigation operations only"},
    {"IRR_NO", "scheduled irrigation operations only"},
    {"IRR_SC", "scheduled irrigation operations only"},
    {"IRRSC", "scheduled irrigation and HRUs with automatic irrigation only"},
    {"IRRA_FLAG", "HRUs with automatic irrigation only"},
    {"IRR_ASQ", "HRUs with automatic irrigation only"},
    {"IRR_EFF", "HRUs with automatic irrigation only"},
    {"IRR_MX", "HRUs with automatic irrigation only"},
    {"IRR_NOA", "HRUs with automatic irrigation only"},
    {"IRR_SCA", "HRUs with automatic irrigation only"},
    {"WSTRS_ID", "HRUs with automatic irrigation only"},
    // Reached only on the days a management operation is due.
    {"BIO_EAT", "grazing operations only"},
    {"BIO_TRMP", "grazing operations only"},
    {"GRZ_DAYS", "grazing operations only"},
    {"MANURE_ID", "grazing operations only"},
    {"MANURE_KG", "grazing operations only"},
    {"NDEAT", "grazing operations and the days of a grazing period only"},
    {"HI_TARG", "harvest operations only"},
    {"ICRMX", "operations that end a crop year only"},
    {"AUTO_EFF", "management operations only"},
    {"BIO_MIN", "management operations only"},
    {"MIN_RES", "management operations only"},
    {"SOL_SAND", "management operations only"},
    {"SOL_SILT", "management operations only"},
    {"SUMIX", "management operations only"},
    {"YLDANU", "management operations only"},
};

// The arrays reached that are neither in the block nor exempt.
std::vector<std::string> missing_from_block(const std::set<std::string>& reached,
                                            const std::set<std::string>& in_block,
                                            const std::map<std::string, std::string>& exempt) {
  std::vector<std::string> out;
  for (const std::string& n : reached)
    if (!in_block.count(n) && !exempt.count(n)) out.push_back(n);
  return out;
}

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
std::set<std::string> block_names() {
  std::vector<const char*> morning, others;
  hru_day_array_names(morning, others);
  std::set<std::string> out(morning.begin(), morning.end());
  out.insert(others.begin(), others.end());
  return out;
}

std::string join(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "`" : ", `") + n + "`";
  return out.empty() ? "-" : out;
}

// The table of docs/process_io.md.
std::string process_io_table(
    const std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>>& uses) {
  std::ostringstream t;
  t << "# Who reads and writes what\n\n"
       "Generated by `scripts/process_io.sh` (the `DaySteps` test of the checked build\n"
       "compares it with what the sample watershed and its `measured` and `subdaily`\n"
       "variants do): for each step of the HRU day and each routine of a routing\n"
       "command, in the order of the day (`src/land/day_steps.hpp`), the state items\n"
       "it reads and writes on those runs. `SUBBASIN` is the subbasin day's own work\n"
       "between the routines it calls.\n\n"
       "- writes: items whose values differ after the step on some day;\n"
       "- reads: arrays and tables the step reaches and never changes. A plain value\n"
       "  (not an array) cannot be seen being read: it shows only where it is written.\n\n"
       "A step that never runs on these inputs shows as not run.\n\n"
       "| step | reads | writes |\n|---|---|---|\n";
  for (const char* step : DAY_STEP_NAMES) {
    const auto found = uses.find(step);
    if (found == uses.end()) {
      t << "| `" << step << "` | not run | not run |\n";
      continue;
    }
    std::set<std::string> reads;
    for (const std::string& n : found->second.first)
      if (!found->second.second.count(n)) reads.insert(n);
    t << "| `" << step << "` | " << join(reads) << " | " << join(found->second.second) << " |\n";
  }
  return t.str();
}
#endif

// The block check: an array left out of the block list is found.
TEST(DaySteps, BlockCheckFindsAReachedArrayLeftOffTheBlock) {
  const std::set<std::string> reached = {"SOL_ST", "SURFQ", "HRU_HA"};
  EXPECT_TRUE(missing_from_block(reached, {"SOL_ST", "SURFQ"}, {{"HRU_HA", "read once"}}).empty());
  EXPECT_EQ(missing_from_block(reached, {"SURFQ"}, {{"HRU_HA", "read once"}}),
            std::vector<std::string>{"SOL_ST"});
  EXPECT_EQ(missing_from_block(reached, {"SOL_ST", "SURFQ"}, {}), std::vector<std::string>{"HRU_HA"});
}

TEST(DaySteps, RecordedOnTheSampleAndItsVariants) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the access record exists in checked builds only";
#else
  okav_test::DayStepRecorder& r = okav_test::DayStepRecorder::get();
  r.clear();
  for (const char* variant : {"", "measured", "subdaily"}) {
    SCOPED_TRACE(variant);
    ASSERT_TRUE(r.run_sample(variant));
  }

  // Every per-HRU array an HRU's day reaches is in the block or exempt, and
  // every exemption is still needed.
  const std::set<std::string> in_block = block_names();
  const std::set<std::string>& reached = r.hru_arrays_of_subbasin_days();
  ASSERT_FALSE(reached.empty());
  for (const std::string& n : missing_from_block(reached, in_block, kOutsideTheBlock))
    ADD_FAILURE() << n << " is reached by the HRU day but neither in the HRU day block nor exempt";
  for (const auto& [n, why] : kOutsideTheBlock) {
    EXPECT_FALSE(in_block.count(n)) << n << " is exempt and in the block";
    EXPECT_TRUE(reached.count(n)) << n << " is exempt but no HRU day reaches it";
  }
  // Dropping a reached array from the block list is caught.
  for (const char* dropped : {"SOL_ST", "SURFQ"}) {
    ASSERT_TRUE(reached.count(dropped)) << dropped;
    std::set<std::string> fewer = in_block;
    fewer.erase(dropped);
    EXPECT_EQ(missing_from_block(reached, fewer, kOutsideTheBlock),
              std::vector<std::string>{dropped});
  }

  // The committed table is the one these runs give.
  const std::string table = process_io_table(r.uses_by_name());
  const std::string path = std::string(OKAV_EXAMPLES) + "/../docs/process_io.md";
  if (std::getenv("OKAV_WRITE_PROCESS_IO") != nullptr) {
    std::ofstream(path, std::ios::binary) << table;
    std::printf("wrote %s\n", path.c_str());
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream committed;
  committed << in.rdbuf();
  EXPECT_TRUE(committed.str() == table)
      << "docs/process_io.md is not what the sample's steps read and write today: "
         "run scripts/process_io.sh and review the change";
#endif
}

}  // namespace
