// The year and day loop of one pass, with its daily and yearly resets.
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "driver_fixture.hpp"

using namespace okav;
using okav_test::DriverTest;
using okav_test::ScratchDir;
using okav_test::recorded_steps;
using okav_test::steps_named;

namespace {

// (year, first day, last day) of each stretch of simulated days.
struct Span {
  int year, first, last;
};

std::vector<std::pair<int, int>> days_of(const std::vector<Span>& spans) {
  std::vector<std::pair<int, int>> out;
  for (const Span& s : spans)
    for (int d = s.first; d <= s.last; ++d) out.push_back({s.year, d});
  return out;
}

int month_of(int year, int day) {
  const int lengths[12] = {31, year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int m = 0;
  while (m < 12 && day > lengths[m]) day -= lengths[m++];
  return m + 1;
}

TEST_F(DriverTest, DaysVisitedForFirstAndLastDays) {
  struct Case {
    const char* what;
    int years, first_year, begin, end;
    std::vector<Span> spans;
  };
  const Case cases[] = {
      {"part years at both ends", 3, 2001, 100, 200, {{2001, 100, 365}, {2002, 1, 365}, {2003, 1, 200}}},
      {"no first or last day in a leap year", 1, 2004, 0, 0, {{2004, 1, 366}}},
      {"negative first and last day", 2, 2003, -4, -1, {{2003, 1, 365}, {2004, 1, 366}}},
      {"one year, both days inside", 1, 2001, 32, 59, {{2001, 32, 59}}},
      {"first day after last day", 1, 2001, 200, 100, {}},
      {"last day past the end of a common year", 1, 2001, 360, 366, {{2001, 360, 365}}},
      {"leap day as last day", 1, 2000, 59, 60, {{2000, 59, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorded_steps().clear();
    NDMO.fill(0);
    MONTH_COUNTER = 0;
    RECORD_MONTH = 0;
    DAY30_RING_INDEX = 0;
    set_run(c.years, c.first_year, c.begin, c.end);
    testing::internal::CaptureStdout();
    SIMULATE();
    testing::internal::GetCapturedStdout();

    std::vector<std::pair<int, int>> seen;
    for (const auto& s : steps_named("SIM_INITDAY")) seen.push_back({s.year, s.day});
    const auto expected = days_of(c.spans);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(CUR_YEAR, c.first_year + c.years);
    EXPECT_EQ(YEAR_INDEX, c.years + 1);

    // The loop's own counters: days per calendar month, months, the 30-day ring.
    int ndmo[13] = {};
    int months = 0, last_month = 0;
    for (const auto& [y, d] : expected) {
      const int m = month_of(y, d);
      ++ndmo[m];
      if (m != last_month) ++months;
      last_month = m;
    }
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NDMO(m), ndmo[m]) << "month " << m;
    EXPECT_EQ(MONTH_COUNTER, months);
    EXPECT_EQ(DAY30_RING_INDEX, expected.empty() ? 0 : (static_cast<int>(expected.size()) - 1) % 30 + 1);
    // Every day's month as the day starts is the one recorded by the daily reset.
    for (const auto& s : steps_named("COMMAND")) {
      ASSERT_EQ(s.record_month, month_of(s.year, s.day)) << s.year << " day " << s.day;
      ASSERT_EQ(s.calendar_day, s.day);
    }
  }
}

TEST_F(DriverTest, ConsoleLinePerYear) {
  set_run(3, 1999, 364, 2);
  testing::internal::CaptureStdout();
  SIMULATE();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "  Executing year    1\n  Executing year    2\n  Executing year    3\n");
}

TEST_F(DriverTest, MonthAndYearClosesSeenByTheMonthlyWriter) {
  set_run(2, 2003, 0, 0);
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  const auto writem = steps_named("WRITEM");
  ASSERT_EQ(writem.size(), 365u + 366u);
  std::vector<std::pair<int, int>> closes;  // (year, day) of each month end
  for (const auto& s : writem) {
    EXPECT_EQ(s.calendar_day, s.day + 1);
    if (s.month != s.record_month) closes.push_back({s.year, s.day});
  }
  const std::vector<std::pair<int, int>> expected = {
      {2003, 31},  {2003, 59},  {2003, 90},  {2003, 120}, {2003, 151}, {2003, 181},
      {2003, 212}, {2003, 243}, {2003, 273}, {2003, 304}, {2003, 334}, {2003, 365},
      {2004, 31},  {2004, 60},  {2004, 91},  {2004, 121}, {2004, 152}, {2004, 182},
      {2004, 213}, {2004, 244}, {2004, 274}, {2004, 305}, {2004, 335}, {2004, 366}};
  EXPECT_EQ(closes, expected);
  // At each year's last day the next date lies in month 1, closing December.
  EXPECT_EQ(writem[364].month, 1);
  EXPECT_EQ(writem[364].record_month, 12);
  EXPECT_EQ(MONTH_COUNTER, 24);
}

TEST_F(DriverTest, OrderOfOneDay) {
  set_run(1, 2001, 10, 10);
  SOIL_NUTRIENT_PRINT_FLAG = 1;
  ScratchDir dir("driver_loop");
  dir.enter();
  std::ofstream("lu1.dat") << "land use of update 1, no HRUs\n";
  IDA_LUP(1) = 10;
  IYR_LUP(1) = 2001;
  FNAME(1) = "lu1.dat";
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  std::vector<std::string> names;
  for (const auto& s : recorded_steps()) names.push_back(s.name);
  const std::vector<std::string> expected = {"SIM_INITYR", "STD3",   "SIM_INITDAY", "CLICON",
                                             "RESETLU",    "COMMAND", "WRITED",     "SOIL_WRITE",
                                             "WRITEM"};
  EXPECT_EQ(names, expected);
  // The daily records are written while the date is still the simulated day.
  EXPECT_EQ(steps_named("WRITED")[0].calendar_day, 10);
  EXPECT_EQ(steps_named("SOIL_WRITE")[0].calendar_day, 10);
}

TEST_F(DriverTest, WarmUpYearsAreNotWritten) {
  set_run(5, 2001, 0, 0);
  SKIP_YEARS = 2;
  SOIL_NUTRIENT_PRINT_FLAG = 1;
  testing::internal::CaptureStdout();
  SIMULATE();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "  Executing year    1\n  Executing year    2\n  Executing year    3\n"
            "  Executing year    4\n  Executing year    5\n");
  EXPECT_EQ(steps_named("STD3").size(), 5u);
  EXPECT_EQ(steps_named("SIM_INITDAY").size(), 365u * 4 + 366u);
  for (const char* writer : {"WRITED", "SOIL_WRITE", "WRITEM"}) {
    SCOPED_TRACE(writer);
    const auto calls = steps_named(writer);
    EXPECT_EQ(calls.size(), 365u * 2 + 366u);  // 2003, 2004 and 2005
    for (const auto& s : calls) ASSERT_GT(s.year_index, 2);
  }
  int ndmo = 0;
  for (int m = 1; m <= 12; ++m) ndmo += NDMO(m);
  EXPECT_EQ(ndmo, 365 * 2 + 366);
  EXPECT_EQ(NDMO(2), 28 + 29 + 28);
  // Months are counted in warm-up years too.
  EXPECT_EQ(MONTH_COUNTER, 60);
}

TEST_F(DriverTest, SoilNutrientWriterOnlyWhenSwitchedOn) {
  set_run(1, 2001, 1, 3);
  for (int flag : {0, 2}) {
    recorded_steps().clear();
    CUR_YEAR = 2001;
    SOIL_NUTRIENT_PRINT_FLAG = flag;
    testing::internal::CaptureStdout();
    SIMULATE();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(steps_named("SOIL_WRITE").empty());
    EXPECT_EQ(steps_named("WRITED").size(), 3u);
  }
}

// Two HRUs: HRU 1 in a northern subbasin, HRU 2 in a southern one.  Each has
// three schedule entries; entry 2 is the year separator.
void two_hemispheres() {
  HRU_COUNT = 2;
  SUBBASIN_COUNT = 2;
  HRU_SUB(1) = 1;
  HRU_SUB(2) = 2;
  SUB_LAT(1) = 45.0f;
  SUB_LAT(2) = -30.0f;
  for (int h = 1; h <= 2; ++h) {
    NOPMX(h) = 3;
    MGTOP(1, h) = 1;
    MGTOP(2, h) = 17;
    MGTOP(3, h) = 5;
    PHUBASE(h) = 0.7f;
  }
  NOP(1) = 1;  // an operation is pending before the separator
  NOP(2) = 2;  // the separator is next
}

// Every HRU closes its management year at its own hemisphere's year end,
// whatever the run's first day: a northern HRU after the year's last day, a
// southern one on day 180 after the day's routing (when the run simulates
// that day).
TEST_F(DriverTest, ManagementYearClosesAtEachHemispheresYearEnd) {
  struct Close {
    int hru, year, day;
  };
  struct Case {
    int begin;
    std::vector<Close> forced;  // forced scheduler calls, in run order
    int nop_south;              // southern HRU's pointer at the end
  } cases[] = {
      // South: day 180 of 2001 steps past its separator (2 -> 3), day 180 of
      // 2002 finds entry 3 pending (a forced call) and wraps to 1.
      {1, {{1, 2001, 366}, {2, 2002, 180}}, 1},
      {180, {{1, 2001, 366}, {2, 2002, 180}}, 1},
      // Day 180 is simulated in 2002 only: one close, past the separator.
      {181, {{1, 2001, 366}}, 3},
      {200, {{1, 2001, 366}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin);
    recorded_steps().clear();
    set_run(2, 2001, c.begin, 0);
    two_hemispheres();
    YR_SKIP(1) = 1;
    YR_SKIP(3) = 1;  // a slot without an HRU is released too
    testing::internal::CaptureStdout();
    SIMULATE();
    testing::internal::GetCapturedStdout();
    // North: 2001 with entry 1 pending (a forced call), 2002 at its separator.
    const auto ops = steps_named("OPERATN");
    ASSERT_EQ(ops.size(), c.forced.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
      EXPECT_EQ(ops[i].hru, c.forced[i].hru);
      EXPECT_EQ(ops[i].year, c.forced[i].year);
      EXPECT_EQ(ops[i].day, c.forced[i].day);
      EXPECT_EQ(ops[i].force_hu, 1);
    }
    EXPECT_EQ(FORCE_HU_OPS_FLAG, 0);
    EXPECT_EQ(NOP(1), 3);
    EXPECT_EQ(NOP(2), c.nop_south);
    EXPECT_EQ(PHUBASE(1), 0.0f);
    EXPECT_EQ(PHUBASE(2), 0.0f);
    for (int h = 1; h <= 3; ++h) EXPECT_EQ(YR_SKIP(h), 0);
  }
}

TEST_F(DriverTest, YearEndUpdatesOfHrus) {
  // A one-year run that simulates no day still ends its year.
  set_run(1, 2001, 200, 100);
  HRU_COUNT = 3;
  BIOMIX(1) = 0.2f;
  BIOMIX(2) = 0.001f;
  IDC(1) = 7;  // trees
  IDC(2) = 4;
  MAT_YRS(1) = 10;
  IDPLT(1) = 1;
  CURYR_MAT(1) = 4;
  IDPLT(2) = 2;
  CURYR_MAT(2) = 4;
  IDPLT(3) = 0;
  CURYR_MAT(3) = 4;
  TNYLDA(1) = 100.0f;
  TNYLD(1) = 40.0f;
  MGTOP(1, 1) = 1;
  NOPMX(1) = 2;
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(steps_named("SIM_INITDAY").empty());
  const auto mix = steps_named("NEWTILLMIX");
  ASSERT_EQ(mix.size(), 1u);
  EXPECT_EQ(CURYR_MAT(1), 5);
  EXPECT_EQ(CURYR_MAT(2), 4);
  EXPECT_EQ(CURYR_MAT(3), 4);
  EXPECT_EQ(TNYLDA(1), 70.0f);  // (100 x 1 + 40) / 2
  EXPECT_EQ(TNYLDA(2), 0.0f);
  // The management year closes although the run starts after day 180: no
  // HRU is at a separator, so each gets its forced scheduler call.
  EXPECT_EQ(steps_named("OPERATN").size(), 3u);
  EXPECT_EQ(NOP(1), 2);

  // Tree age stops at the plant's years to maturity; the yield mean goes on.
  recorded_steps().clear();
  set_run(3, 2001, 1, 0);
  CURYR_MAT(1) = 9;
  TNYLDA(1) = 100.0f;
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(CURYR_MAT(1), 10);
  EXPECT_FLOAT_EQ(TNYLDA(1), ((70.0f * 2 + 40) / 3 * 3 + 40) / 4);
}

TEST_F(DriverTest, ForecastDaySwitchesToGeneratedWeather) {
  set_run(1, 2001, 1, 4);
  FORECAST_YEAR = 2001;
  FORECAST_DAY = 3;
  PASS_INDEX = 2;
  RNG_CYCLE_CODE = 5;
  PRECIP_SOURCE_OPTION = 3;  // no weather of its own before the forecast
  TEMP_SOURCE_OPTION = SOLAR_SOURCE_OPTION = HUMID_SOURCE_OPTION = WIND_SOURCE_OPTION = 1;
  SUBBASIN_COUNT = 2;
  FCST_REG(1) = 0;  // region 1
  FCST_REG(2) = 2;
  for (int r = 1; r <= 2; ++r)
    for (int m = 1; m <= 12; ++m) {
      const float v = static_cast<float>(100 * r + m);
      FTMPMX(m, r) = v;
      FTMPMN(m, r) = v + 0.1f;
      FTMPSTDMX(m, r) = v + 0.2f;
      FTMPSTDMN(m, r) = v + 0.3f;
      for (int k = 1; k <= 3; ++k) {
        FPCP_STAT(m, k, r) = v + static_cast<float>(k);
        FPR_W(k, m, r) = v - static_cast<float>(k);
      }
    }
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();

  const auto gcycl = steps_named("GCYCL");
  ASSERT_EQ(gcycl.size(), 1u);
  EXPECT_EQ(gcycl[0].day, 3);
  // The forecast day itself already takes generated weather.
  const auto clicon = steps_named("CLICON");
  ASSERT_EQ(clicon.size(), 2u);
  EXPECT_EQ(clicon[0].day, 3);
  EXPECT_EQ(clicon[0].precip_source, 2);
  EXPECT_EQ(FORECAST_ACTIVE_FLAG, 1);
  EXPECT_EQ(RNG_CYCLE_CODE, 7);
  for (int opt : {PRECIP_SOURCE_OPTION, TEMP_SOURCE_OPTION, SOLAR_SOURCE_OPTION,
                  HUMID_SOURCE_OPTION, WIND_SOURCE_OPTION})
    EXPECT_EQ(opt, 2);
  for (int i = 1; i <= 2; ++i)
    for (int m = 1; m <= 12; ++m) {
      const int r = i;
      EXPECT_EQ(TMPMX(m, i), FTMPMX(m, r));
      EXPECT_EQ(TMPMN(m, i), FTMPMN(m, r));
      EXPECT_EQ(TMPSTDMX(m, i), FTMPSTDMX(m, r));
      EXPECT_EQ(TMPSTDMN(m, i), FTMPSTDMN(m, r));
      for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(PCP_STAT(m, k, i), FPCP_STAT(m, k, r));
        EXPECT_EQ(PR_W(k, m, i), FPR_W(k, m, r));
      }
    }
}

TEST_F(DriverTest, ForecastRegionBeyondTheStatisticsEndsTheRun) {
  set_run(1, 2001, 1, 1);
  FORECAST_YEAR = 2001;
  FORECAST_DAY = 1;
  SUBBASIN_COUNT = 1;
  FCST_REG(1) = 3;  // SUBBASIN_MAX is 2
  testing::internal::CaptureStdout();
  EXPECT_THROW(SIMULATE(), FatalError);
  testing::internal::GetCapturedStdout();
}

TEST_F(DriverTest, LandUseUpdatesInTableOrder) {
  set_run(1, 2001, 1, 20);
  ScratchDir dir("driver_loop");
  dir.enter();
  std::ofstream("lu1.dat") << "land use of update 1, no HRUs\n";
  IDA_LUP(1) = 5;
  IYR_LUP(1) = 2001;
  FNAME(1) = "lu1.dat";
  IDA_LUP(2) = 3;  // out of date order: never applied, nor anything after it
  IYR_LUP(2) = 2001;
  IDA_LUP(3) = 15;
  IYR_LUP(3) = 2001;
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  const auto lu = steps_named("RESETLU");
  ASSERT_EQ(lu.size(), 1u);
  EXPECT_EQ(lu[0].day, 5);
  EXPECT_EQ(LU_UPDATE_NEXT, 2);

  // A position past the table is never looked up.
  LU_UPDATE_NEXT = 101;
  CUR_YEAR = 2001;
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(LU_UPDATE_NEXT, 101);
}

TEST_F(DriverTest, DepositionSeriesAlignedOnceAtTheFirstMonth) {
  struct Case {
    int option, first_year, first_month, slot;
  };
  const Case cases[] = {
      {1, 2001, 4, 1},     // the series starts in the run's first month (April)
      {1, 2001, 2, 3},     // two months earlier
      {1, 1998, 4, 37},    // three years earlier
      {1, 2001, 5, 1001},  // after the run's first month: no match
      {0, 2001, 2, 0},     // one set of values: nothing to align
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    set_run(1, 2001, 100, 101);
    ATMO_DEP_OPTION = c.option;
    DEP_FIRST_YEAR = c.first_year;
    DEP_FIRST_MONTH = c.first_month;
    DEPOSITION_FIRST_YEAR_FLAG = 1;
    DEPOSITION_MONTH_INDEX = 0;
    testing::internal::CaptureStdout();
    SIMULATE();
    EXPECT_EQ(DEPOSITION_MONTH_INDEX, c.slot);
    EXPECT_EQ(DEPOSITION_FIRST_YEAR_FLAG, 0);
    // A later pass leaves the slot alone.
    CUR_YEAR = 2001;
    SIMULATE();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(DEPOSITION_MONTH_INDEX, c.slot);
  }
}

#ifdef OKAV_CHECKED
// The deposition slot of every simulated day, as the day's commands see it
// (the driver's step probe exists in checked builds only).
std::vector<std::pair<int, int>>& slots_seen() {
  static std::vector<std::pair<int, int>> seen;
  return seen;
}
void record_slot(const char* step) {
  if (std::strcmp(step, "COMMAND") == 0)
    slots_seen().push_back({CUR_MONTH, DEPOSITION_MONTH_INDEX});
}
#endif

TEST_F(DriverTest, DepositionSlotAdvancesEveryMonth) {
  // The slot moves on at every month's close, in warm-up years as in printed
  // ones, so each month of the run reads its own slot; it never passes the
  // last slot of the series.
  struct Case {
    const char* what;
    int years, skip, begin, end;
    int first_slot;  // 0: aligned at the run's first month
    int last_slot;
  };
  const Case cases[] = {
      {"January", 1, 0, 1, 30, 0, 1},
      {"January closes", 1, 0, 1, 31, 0, 2},
      {"two years, the first a warm-up", 2, 1, 1, 0, 0, 25},
      {"end of the series", 1, 0, 1, 90, RCN_MO.ubound(1) - 1, RCN_MO.ubound(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    set_run(c.years, 2001, c.begin, c.end);
    SKIP_YEARS = c.skip;
    ATMO_DEP_OPTION = 1;
    DEP_FIRST_YEAR = 2001;
    DEP_FIRST_MONTH = 1;
    if (c.first_slot > 0) {
      DEPOSITION_FIRST_YEAR_FLAG = 0;
      DEPOSITION_MONTH_INDEX = c.first_slot;
    }
#ifdef OKAV_CHECKED
    slots_seen().clear();
    driver_step_probe = record_slot;
#endif
    testing::internal::CaptureStdout();
    SIMULATE();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(DEPOSITION_MONTH_INDEX, c.last_slot);
#ifdef OKAV_CHECKED
    if (c.first_slot == 0) {
      // Slot k holds month k of the series, which starts with the run.
      for (std::size_t d = 0; d < slots_seen().size(); ++d) {
        const auto [month, slot] = slots_seen()[d];
        ASSERT_EQ((slot - 1) % 12 + 1, month) << "day " << d;
        ASSERT_EQ(slot, d < 365 ? month : 12 + month) << "day " << d;
      }
    }
#endif
  }
}

using okav_test::spoil;

bool all_equal(const Array1<float>& a, float v) {
  for (int i = a.lbound(1); i <= a.ubound(1); ++i)
    if (a(i) != v) return false;
  return true;
}

TEST_F(DriverTest, DailyResetOverWholeExtents) {
  const char* daily[] = {
      "SUBP", "TMX", "TMN", "TMPAV", "HRU_RA", "HRU_RMX", "RHD", "U10", "DAYL", "PCPBAND",
      "TMXBAND", "TMNBAND", "TAVBAND", "RAINSUB", "FRAD", "SURFQ", "QDR", "LATQ", "SEPBTM",
      "CNDAY", "SOL_CNSW", "POTSA", "FLAT", "SOL_PRK", "SEDYLD", "SANYLD", "SILYLD",
      "CLAYLD", "SAGYLD", "LAGYLD", "SEDORGN", "SEDORGP", "SEDMINPA", "SEDMINPS", "SURQNO3",
      "SURQSOLP", "LATNO3", "TILENO3", "PERCN", "NO3GW", "MINPGW", "NPLNT", "PPLNT", "CBODU",
      "CHL_A", "DOXQ", "PST_SURQ", "PST_SED", "HRUPSTD", "SEDC_D", "SURFQC_D", "LATC_D",
      "PERCC_D", "FOC_D", "NPPC_D", "RSDC_D", "GRAINC_D", "STOVERC_D", "EMITC_D", "RSPC_D",
      "IRR_FLAG", "UBNRUNOFF", "UBNTSS", "SUB_PRECIP", "SUB_SURFQ", "SUB_TRAN", "SUB_BD",
      "WCKLSP", "SUB_ORGN", "SUB_ORGP", "SUB_MINPA", "SUB_MINPS", "SUB_PST", "SUB_SUBP", "SUB_SNOM", "SUB_PET", "SUB_ETDAY",
      "SUB_SW", "SUB_SUMFC", "SUB_SEP", "SUB_QD", "SUB_LATQ", "SUB_TILEQ", "SUB_GWQ",
      "SUB_WYLD", "SUB_SEDY", "SUB_DSAN", "SUB_DSIL", "SUB_DCLA", "SUB_DSAG", "SUB_DLAG",
      "SUB_YORGN", "SUB_YORGP", "SUB_SEDPA", "SUB_SEDPS", "SUB_NO3", "SUB_SOLP", "SUB_LATNO3",
      "SUB_TILENO3", "SUB_GWNO3", "SUB_GWSOLP", "SUB_CBOD", "SUB_CHL", "SUB_DOX", "SUB_WTMP", "SUB_STREAM_TMP",
      "SUB_BACTP", "SUB_BACTLP", "SUB_SOLPST", "SUB_SORPST", "SUB_HHQD", "SUB_HHSEDY",
      "SUB_HHWTMP", "SUB_SUBP_DT", "SUB_ATMP", "SUB_UBNRUNOFF", "SUB_UBNTSS", "SUB_UBNLOADS", "RCHDY",
      "WSHDDAYO", "WPSTDAYO"};
  for (const char* name : daily) spoil(name);
  // A sub-daily run of a watershed with urban practices: it clears the step
  // tables of the practices and the loads the draining HRUs hand them too.
  TIME_STEP_OPTION = 2;
  URBAN_UNIT_SUBBASINS = 1;
  for (const char* name : {"STRSA", "STRSN", "STRSP", "STRSTMP", "STRSW", "YLDANU", "HRUMONO"})
    spoil(name);
  PET_INPUT_DAY = 3.0f;
  CUR_MONTH = 7;
  RECORD_MONTH = 6;

  SIM_INITDAY();

  for (const char* name : daily) EXPECT_TRUE(item_is_clear(*state_registry().find(name))) << name;
  EXPECT_TRUE(all_equal(STRSA, 1.0f));
  EXPECT_TRUE(all_equal(STRSN, 1.0f));
  EXPECT_TRUE(all_equal(STRSP, 1.0f));
  EXPECT_TRUE(all_equal(STRSTMP, 1.0f));
  EXPECT_TRUE(all_equal(STRSW, 5.5f));  // kept until the plant's water uptake
  EXPECT_FALSE(item_is_clear(*state_registry().find("YLDANU")));
  EXPECT_FALSE(item_is_clear(*state_registry().find("HRUMONO")));
  EXPECT_EQ(PET_INPUT_DAY, 0.0f);
  EXPECT_EQ(RECORD_MONTH, 7);

  // Without practices no run writes those loads: a sub-daily morning leaves
  // their table alone.
  URBAN_UNIT_SUBBASINS = 0;
  spoil("SUB_UBNLOADS");
  SIM_INITDAY();
  EXPECT_FALSE(item_is_clear(*state_registry().find("SUB_UBNLOADS")));
}

TEST_F(DriverTest, YearlyResetAndOncePerPassClear) {
  const char* yearly[] = {"YLDANU", "BIO_YRMS", "LAI_YRMX", "ANANO3"};
  const char* once[] = {"HRUMONO", "WTRMON", "SUBMONO", "RCHMONO",
                        "RESOUTM", "YLDAA",  "BIO_AAMS", "LAI_AAMX"};
  struct Case {
    int skip, year, flag;
    bool cleared;
  };
  const Case cases[] = {
      {0, 1, 0, true}, {2, 2, 0, false}, {2, 3, 0, true}, {2, 4, 1, false}, {5, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("skip " + std::to_string(c.skip) + " year " + std::to_string(c.year));
    for (const char* n : yearly) spoil(n);
    for (const char* n : once) spoil(n);
    SKIP_YEARS = c.skip;
    YEAR_INDEX = c.year;
    AA_CLEARED_FLAG = c.flag;
    SIM_INITYR();
    for (const char* n : yearly) EXPECT_TRUE(item_is_clear(*state_registry().find(n))) << n;
    for (const char* n : once)
      EXPECT_EQ(item_is_clear(*state_registry().find(n)), c.cleared) << n;
    EXPECT_EQ(AA_CLEARED_FLAG, (c.cleared || c.flag) ? 1 : 0);
  }
}

TEST_F(DriverTest, ProfileSumsAtTheStartOfEachDay) {
  set_run(1, 2001, 1, 1);
  SOL_NLY(1) = 2;
  SOL_NO3(1, 1) = 1.0f;
  SOL_NH3(1, 1) = 0.5f;
  SOL_NO3(2, 1) = 2.0f;
  SOL_SOLP(1, 1) = 0.25f;
  SOL_SOLP(2, 1) = 0.5f;
  SOL_NO3(3, 1) = 100.0f;  // below the profile
  SOL_NLY(2) = 0;
  SOL_SUMNO3(2) = 9.0f;
  SOL_NLY(3) = 9;  // more layers than the capacity: the profile's own layers only
  SOL_NO3(4, 3) = 1.0f;
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(SOL_SUMNO3(1), 3.5f);
  EXPECT_EQ(SOL_SUMSOLP(1), 0.75f);
  EXPECT_EQ(SOL_SUMNO3(2), 0.0f);
  EXPECT_EQ(SOL_SUMNO3(3), 1.0f);
}

}  // namespace
