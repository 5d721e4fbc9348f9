// The operation scheduler: which entries of an HRU's schedule it hands to
// the dispatcher, in which order, on a date and by heat units, and the
// dispatcher's pointer moves that it relies on.
#include <string>
#include <vector>

#include "land/land.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// One schedule entry: code, day of the year (0: none), heat-unit fraction.
struct Entry {
  int code;
  int day;
  float phu;
};

// What the scheduler did: the entries the dispatcher carried out, in order,
// and the acting routines called.
std::vector<int> performed;
std::vector<std::string> routines;

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
// Records each dispatch with the entry at the pointer; the acting routines
// are recorded and stood in for (a kill ends the growing season).
bool record(const char* routine) {
  const std::string name = routine;
  if (name == "SCHED_MGT") {
    performed.push_back(NOP(CUR_HRU));
    return true;
  }
  routines.push_back(name);
  if (name == "KILLOP" || name == "HARVKILLOP") IGRO(CUR_HRU) = 0;
  if (name == "PLANTOP") PHUACC(CUR_HRU) = 0.0f;
  return false;
}
#endif

struct Scheduler : ::testing::Test {
  void SetUp() override {
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the management probe exists in checked builds only";
#else
    okav::reset_state();
    okav_test::allocate_state({.hru = 1, .layer = 4, .mgt_ops = 8, .plant_db = 2});
    CUR_HRU = 1;
    HRU_SUB(1) = 1;
    NOP(1) = 1;
    performed.clear();
    routines.clear();
    management_step_probe = record;
#endif
  }
  void TearDown() override {
#ifdef OKAV_CHECKED
    management_step_probe = nullptr;
#endif
    okav::reset_state();
  }
  static void load(const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      MGTOP(k, 1) = entries[i].code;
      IDOP(k, 1) = entries[i].day;
      PHU_OP(k, 1) = entries[i].phu;
      MGT1IOP(k, 1) = 1;  // plant 1 for a planting
    }
    NOPMX(1) = static_cast<int>(entries.size());
  }
};

}  // namespace

// Code 13 (release/impound) is an operation that acts on nothing the
// scheduler reads; code 17 is the year separator.
TEST_F(Scheduler, DueEntriesInScheduleOrder) {
  struct Case {
    const char* what;
    std::vector<Entry> schedule;
    int start;          // pointer at the call
    int igro;           // a plant grows
    float phuacc, phubase;
    int day, force;
    std::vector<int> performed;
    int nop, yr_skip;   // after the call
  } cases[] = {
      {"fraction equal to the entry's is not past it", {{13, 0, 0.5f}, {17, 0, 0.5f}}, 1, 0,
       0.0f, 0.5f, 100, 0, {}, 1, 0},
      {"fraction just past: the entry and the separator behind it",
       {{13, 0, 0.5f}, {17, 0, 0.5f}}, 1, 0, 0.0f, 0.5001f, 100, 0, {1, 2}, 2, 1},
      {"the plant's fraction while a plant grows", {{13, 0, 0.3f}, {17, 0, 0.3f}}, 1, 1, 0.2f,
       0.9f, 100, 0, {}, 1, 0},
      {"two dated today, then the separator; later entries wait",
       {{13, 100, 0.0f}, {13, 100, 0.0f}, {17, 100, 0.0f}, {13, 100, 0.0f}}, 1, 0, 0.0f, 0.0f,
       100, 0, {1, 2, 3}, 3, 1},
      {"two heat-unit entries passed in one call", {{13, 0, 0.15f}, {13, 0, 0.5f}, {17, 0, 0.5f}},
       1, 0, 0.0f, 0.6f, 100, 0, {1, 2, 3}, 3, 1},
      {"planting by date, then 0.10: the plant's heat units are 0",
       {{1, 100, 0.0f}, {13, 0, 0.1f}, {17, 0, 0.1f}}, 1, 0, 0.0f, 0.6f, 100, 0, {1}, 2, 0},
      {"a kill by heat units, then 0.05: the year's heat units are 0 again",
       {{8, 0, 0.9f}, {13, 0, 0.05f}, {17, 0, 0.05f}}, 1, 1, 0.95f, 0.7f, 100, 0, {1}, 2, 0},
      {"a date that has passed holds back what follows",
       {{13, 99, 0.0f}, {13, 100, 0.0f}, {17, 0, 0.0f}}, 1, 0, 0.0f, 0.5f, 100, 0, {}, 1, 0},
      {"an entry not due holds back a later one whose fraction has come",
       {{13, 0, 0.8f}, {13, 0, 0.1f}, {17, 0, 0.1f}}, 1, 0, 0.0f, 0.5f, 100, 0, {}, 1, 0},
      {"a date or a fraction, whichever comes first", {{13, 200, 0.4f}, {17, 0, 0.0f}}, 1, 0,
       0.0f, 0.5f, 100, 0, {1, 2}, 2, 1},
      {"forced: every heat-unit entry up to the separator",
       {{13, 0, 0.2f}, {13, 0, 0.9f}, {17, 0, 0.9f}, {13, 0, 0.1f}}, 1, 0, 0.0f, 0.0f, 366, 1,
       {1, 2, 3}, 3, 1},
      {"forced: stops at an entry without a fraction",
       {{13, 0, 0.2f}, {13, 200, 0.0f}, {13, 0, 0.5f}, {17, 0, 0.5f}}, 1, 0, 0.0f, 0.0f, 366, 1,
       {1}, 2, 0},
      {"a separator current at the start runs only when due itself",
       {{17, 0, 0.0f}, {13, 5, 0.0f}, {17, 5, 0.0f}}, 1, 0, 0.0f, 0.9f, 5, 0, {}, 1, 0},
      {"a separator dated today runs (twice, the second time to no effect)",
       {{17, 5, 0.0f}, {13, 5, 0.0f}}, 1, 0, 0.0f, 0.0f, 5, 0, {1, 1}, 1, 1},
      {"an empty schedule: nothing, even when forced", {}, 1, 0, 0.0f, 0.5f, 366, 1, {}, 1, 0},
      {"the last entry not a separator: the pointer wraps to the separator, which runs",
       {{17, 0, 0.0f}, {13, 0, 0.1f}}, 2, 0, 0.0f, 0.5f, 100, 0, {2, 1}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 8; ++k) {
      MGTOP(k, 1) = 0;
      IDOP(k, 1) = 0;
      PHU_OP(k, 1) = 0.0f;
    }
    load(c.schedule);
    NOP(1) = c.start;
    YR_SKIP(1) = 0;
    IGRO(1) = c.igro;
    PHUACC(1) = c.phuacc;
    PHUBASE(1) = c.phubase;
    CALENDAR_DAY = c.day;
    FORCE_HU_OPS_FLAG = c.force;
    performed.clear();
    OPERATN();
    EXPECT_EQ(performed, c.performed);
    EXPECT_EQ(NOP(1), c.nop);
    EXPECT_EQ(YR_SKIP(1), c.yr_skip);
  }
  FORCE_HU_OPS_FLAG = 0;
}

// A call while the year is done performs at most the separator again.
TEST_F(Scheduler, CallAfterTheSeparatorChangesNothing) {
  load({{13, 10, 0.0f}, {17, 10, 0.2f}, {13, 0, 0.1f}});
  NOP(1) = 2;
  YR_SKIP(1) = 1;
  PHUBASE(1) = 0.5f;
  CALENDAR_DAY = 10;
  OPERATN();
  // Due by its date (and once more as the separator behind itself), then by
  // its fraction (likewise): the pointer never moves.
  EXPECT_EQ(performed, (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(NOP(1), 2);
  EXPECT_EQ(YR_SKIP(1), 1);
  EXPECT_TRUE(routines.empty());
}

// The dispatcher itself: a separator keeps the pointer and sets the hold,
// any other code, known or not, moves it on by one and wraps.
TEST_F(Scheduler, DispatcherMovesThePointer) {
  struct Case {
    int code, start, nop, yr_skip;
  } cases[] = {{17, 2, 2, 1}, {13, 1, 2, 0}, {13, 3, 1, 0}, {0, 2, 3, 0}, {99, 3, 1, 0},
               {-4, 1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    load({{13, 0, 0.0f}, {13, 0, 0.0f}, {13, 0, 0.0f}});
    MGTOP(c.start, 1) = c.code;
    NOP(1) = c.start;
    YR_SKIP(1) = 0;
    SCHED_MGT();
    EXPECT_EQ(NOP(1), c.nop);
    EXPECT_EQ(YR_SKIP(1), c.yr_skip);
  }
}

// A rotation of two schedule years: each year's operations run on their
// dates, the separator holds the rest until the year closes, and after the
// second year the schedule starts again from its first entry.
TEST_F(Scheduler, TwoYearRotationWraps) {
  load({{1, 100, 0.0f}, {5, 250, 0.0f}, {17, 250, 0.0f},
        {1, 110, 0.0f}, {8, 260, 0.0f}, {17, 260, 0.0f}});
  MGT1IOP(1, 1) = 1;
  MGT1IOP(4, 1) = 2;
  std::vector<std::pair<int, int>> plantings;  // (year, plant)
  std::vector<std::pair<int, std::string>> ends;
  for (int year = 1; year <= 3; ++year) {
    for (int day = 1; day <= 365; ++day) {
      CALENDAR_DAY = day;
      routines.clear();
      if (YR_SKIP(1) == 0) OPERATN();
      OPERATN();  // the plant step's call
      for (const std::string& r : routines) {
        if (r == "PLANTOP") plantings.push_back({year, IDPLT(1)});
        if (r == "HARVKILLOP" || r == "KILLOP") ends.push_back({year, r});
      }
    }
    // The year's close as the run driver makes it.
    if (MGTOP(NOP(1), 1) != MGT_YEAR_SEPARATOR_OP) {
      FORCE_HU_OPS_FLAG = 1;
      OPERATN();
      FORCE_HU_OPS_FLAG = 0;
    }
    NOP(1) += 1;
    if (NOP(1) > NOPMX(1)) NOP(1) = 1;
    YR_SKIP(1) = 0;
  }
  EXPECT_EQ(plantings, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 1}}));
  EXPECT_EQ(ends, (std::vector<std::pair<int, std::string>>{
                      {1, "HARVKILLOP"}, {2, "KILLOP"}, {3, "HARVKILLOP"}}));
  EXPECT_EQ(NOP(1), 4);
}

// A schedule without a year separator (which the reader never leaves) would
// carry out its operations round and round on their day: the run ends
// naming the HRU instead of hanging.
TEST_F(Scheduler, ScheduleWithoutSeparatorEndsTheRun) {
  for (const std::vector<Entry>& schedule :
       {std::vector<Entry>{{13, 100, 0.0f}}, std::vector<Entry>{{13, 100, 0.0f}, {6, 100, 0.0f}},
        std::vector<Entry>{{13, 0, 0.2f}}}) {
    SCOPED_TRACE(schedule.size());
    load(schedule);
    NOP(1) = 1;
    YR_SKIP(1) = 0;
    CALENDAR_DAY = 100;
    PHUBASE(1) = 0.5f;
    performed.clear();
    set_fatal_throws(true);
    const std::string m = okav_test::fatal_message([] { OPERATN(); });
    set_fatal_throws(false);
    EXPECT_NE(m.find("management schedule of HRU 1"), std::string::npos) << m;
    EXPECT_NE(m.find("no year separator"), std::string::npos) << m;
    // Every operation once, then the first again: the bound, not a guess.
    EXPECT_EQ(performed.size(), schedule.size());
  }
}
