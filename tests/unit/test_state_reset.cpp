// The state reset leaves nothing of one run for the next run in the same
// process: what routines keep from call to call outside the registered
// items (the day's water-body records and pothole lines waiting for the
// close of the day, the lines of the free-format reader's last read, the
// weather files the start-up has looked at, the tables of a configuration
// read part-way) and the registered flags whose
// 0 says "not known to be clear" (the reach's step-value flag) are as at
// program start. Each case leaves its state as a run that stops part-way
// (or writes nothing) leaves it, resets, and tells from the routines' own
// results whether anything of it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/db_reader_tables.hpp"
#include "input/fig_commands.hpp"
#include "input/input.hpp"
#include "input/urban_types.hpp"
#include "input/weather_gages.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "land/hru_day.hpp"
#include "land/summation/water_body_record.hpp"
#include "land/water_bodies/pothole.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// What a case keeps across the reset: the directory of its files, and a
// file that stays open as a unit of the input layer would.
struct Kept {
  okav_test::ScratchDir dir{"reset"};
  io::InFile file;
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One HRU with a pothole that takes half of its runoff, printing on.
void pothole_hru() {
  okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 1});
  HRU_COUNT = 1;
  HRU_SUB(1) = 1;
  CUR_HRU = 1;
  CMD_NUM1 = 1;
  HRU_DAFR(1) = 1.0f;
  HRU_HA(1) = 1.0f;
  HRU_SLP(1) = 0.01f;
  POT_FR(1) = 0.5f;
  POT_VOLXMM(1) = 100.0f;
  IMP_TRIG(1) = 0;  // not released
  SOL_NLY(1) = 1;
  POT_EVAP_LAI_MAX = 3.0f;
  DAY_OF_YEAR = CALENDAR_DAY = 100;
  CUR_YEAR = 2001;
  YEAR_INDEX = 1;
  SURQ_DAY = 10.0f;
  QDR(1) = 10.0f;
  POTHOLE_PRINT_FLAG = 1;
}

// The bytes `write` puts in `unit` opened on a file of the case's directory.
std::string written(Kept& k, io::OutFile& unit, const char* name, void (*write)()) {
  const std::string path = (k.dir / name).string();
  EXPECT_TRUE(unit.open(path));
  write();
  unit.close();
  return contents(path);
}

// A precipitation file holding `gages` gages in its header and first record.
void precipitation_file(Kept& k, int gages) {
  std::string header = "Station  pcp1\nLati   ", record = "2001001";
  for (int g = 0; g < gages; ++g) header += "   1.0";
  header += "\nLong   ";
  for (int g = 0; g < gages; ++g) header += "   1.0";
  header += "\nElev   ";
  for (int g = 0; g < gages; ++g) {
    header += "  100";
    record += "002.0";
  }
  write_file((k.dir / "pcp1.pcp").string(), header + "\n" + record + "\n");
}

void precipitation_gages() {
  PRECIP_SOURCE_OPTION = 1;
  PRECIP_FILE_COUNT = 1;
  PRECIP_GAGES_PER_FILE = 0;
  PRECIP_GAGE_COUNT = 2;
  TIME_STEP_OPTION = 0;
  RFILE(1) = "pcp1.pcp";
}

// Whether gage 2 of the precipitation files is taken as held.
bool gage_two_held() {
  set_fatal_throws(true);
  bool held = true;
  try {
    require_held_gage("sub1.sub", 9, "IRGAGE", 2, MeasuredKind::Precipitation);
  } catch (const FatalError&) {
    held = false;
  }
  set_fatal_throws(false);
  return held;
}

// A reach routed one day by the daily route command's start of day.
void reach_start_of_day() {
  okav_test::allocate_state({.hru = 1, .subbasin = 1, .reach = 1, .hyd_store = 2, .steps = 4});
  STEPS_PER_DAY = 4;
  TIME_STEP_OPTION = 0;
  CMD_NUM1 = 1;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 2;
}

// A configuration whose add command reads stores 1 and 2 before any command
// writes them, read up to its second line, whose command code is refused.
void configuration_read_part_way(Kept& k) {
  k.dir.enter();
  okav_test::allocate_state({.hru = 1, .subbasin = 1, .reach = 1, .hyd_store = 4});
  CUR_YEAR = 2001;
  YEARS_TOTAL = 1;
  write_file((k.dir / "part.fig").string(),
             " add          5     3     1     2\n bad         99     4     1     0\n");
  ASSERT_TRUE(io::FIG_FILE.open((k.dir / "part.fig").string()));
  set_fatal_throws(true);
  testing::internal::CaptureStdout();
  std::string refused;
  try {
    READFIG();
  } catch (const FatalError& e) {
    refused = e.message;
  }
  testing::internal::GetCapturedStdout();
  set_fatal_throws(false);
  io::FIG_FILE.close();
  ASSERT_NE(refused.find("line 2"), std::string::npos) << refused;
}

// Whether the settling of a configuration's reads, with no command read,
// finds any read or transfer to settle.
bool configuration_reads_left(Kept& k) {
  write_file((k.dir / "none.fig").string(), " finish       0     0     0     0     0\n");
  EXPECT_TRUE(k.file.open((k.dir / "none.fig").string()));
  set_fatal_throws(true);
  testing::internal::CaptureStdout();
  bool left = false;
  try {
    fig::check_transfers(k.file);
  } catch (const FatalError&) {
    left = true;
  }
  left = !testing::internal::GetCapturedStdout().empty() || left;
  set_fatal_throws(false);
  return left;
}

struct Case {
  const char* what;
  std::function<void(Kept&)> leave;  // leaves the state, as a run may
  std::function<bool(Kept&)> left;   // after the reset: whether any is left
};

TEST(StateReset, LeavesNothingOfTheRunBefore) {
  const Case cases[] = {
      {"pothole lines not yet written (printing on, output.pot never written)",
       [](Kept&) {
         pothole_hru();
         POTHOLE();
         ASSERT_EQ(POT_VOL(1), 5.0f);  // the day's line is taken
       },
       [](Kept& k) {
         pothole_hru();
         return !written(k, io::POTHOLE_FILE, "output.pot", write_pothole_lines).empty();
       }},
      {"water-body records not yet written (output.wtr never written)",
       [](Kept&) {
         pothole_hru();
         ASSERT_TRUE(has_water_body(1));
         IMPNDDAY();
       },
       [](Kept& k) {
         pothole_hru();
         HRU_COUNT = 0;  // no HRU of today's commands
         return !written(k, io::WTR_OUT_FILE, "output.wtr", close_water_body_day).empty();
       }},
      {"the lines of the free-format reader's last read",
       [](Kept& k) {
         const std::string path = (k.dir / "values.dat").string();
         write_file(path, "1\n2\n3\n");
         ASSERT_TRUE(k.file.open(path));
         int a = 0, b = 0, c = 0;
         ASSERT_EQ(io::read_list(k.file, a, b, c), io::ReadResult::Ok);
         ASSERT_EQ(io::item_line(k.file, 0), 1);
       },
       [](Kept& k) { return io::item_line(k.file, 0) != k.file.line_number(); }},
      {"the weather files the start-up looked at (a start-up that stopped part-way)",
       [](Kept& k) {
         k.dir.enter();
         okav_test::allocate_state({.hru = 1, .subbasin = 1});
         precipitation_gages();
         precipitation_file(k, 2);
         hold_gage_lookups(true);
         ASSERT_TRUE(gage_two_held());
       },
       [](Kept& k) {
         // The next run's file of the same name holds one gage.
         okav_test::allocate_state({.hru = 1, .subbasin = 1});
         precipitation_gages();
         precipitation_file(k, 1);
         return gage_two_held();
       }},
      {"the configuration's command bookkeeping (a configuration read part-way)",
       configuration_read_part_way, configuration_reads_left},
      {"the septic types the septic database gave",
       [](Kept&) { SPTNAMES.mark_read(3); },
       [](Kept&) { return SPTNAMES.has_record(3); }},
      {"the urban types the urban database gave (a run without one takes every type)",
       [](Kept& k) {
         okav_test::allocate_state({.hru = 1, .subbasin = 1, .urban_db = 2});
         const std::string path = (k.dir / "urban.dat").string();
         write_file(path, "  1 URHD description" + std::string(44, ' ') +
                              "   0.600   0.440\n    " + std::string(7 * 8 - 5, ' ') +
                              "0.240  96.5\n");
         ASSERT_TRUE(io::URBAN_DB_FILE.open(path));
         READURBAN();
         ASSERT_FALSE(urban_type_given(2));
       },
       [](Kept&) { return !urban_type_given(2); }},
      {"the reach's step-value flag (REACH_STEPS_CLEAR)",
       [](Kept&) {
         reach_start_of_day();
         RCHINIT();  // the step values are clear, and known to be
       },
       [](Kept&) {
         // A step value of the next run's reach (a sub-daily routing left
         // it); its first daily start of day clears it.
         reach_start_of_day();
         HRTWTR(2) = 5.0f;
         RCHINIT();
         return HRTWTR(2) != 0.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kept k;
    reset_state();
    c.leave(k);
    reset_state();
    EXPECT_FALSE(c.left(k));
    reset_state();
  }
}

}  // namespace
