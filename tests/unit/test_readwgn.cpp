// Weather-generator statistics file: the columns of its eighteen lines, the
// derived subbasin values (humidity form, latitude and day length, dormancy
// margin, wet-day probabilities, heat units, rainfall correction factors,
// half-hour fractions, rainfall region), the start values of the subbasin's
// HRUs, bad files, and the files of the sample watershed.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "base/random.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_hru_files_support.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "wgn";

using control_test::lines_of;
using control_test::write_lines;
using hrutest::fatal_message;

// Twelve 6-column monthly fields.
std::string months(const std::vector<double>& v) {
  std::string s;
  char b[16];
  for (std::size_t m = 0; m < 12; ++m) {
    const double x = m < v.size() ? v[m] : v.back();
    // two decimals where they fit the field, one otherwise (1016.5)
    if (std::snprintf(b, sizeof b, "%6.2f", x) > 6) std::snprintf(b, sizeof b, "%6.1f", x);
    s += b;
  }
  return s;
}
std::string station(double v) {
  char b[32];
  std::snprintf(b, sizeof b, " VALUE     =%7.2f", v);
  return b;
}

// Line numbers of the file.
enum Line {
  LAT = 2, ELEV = 3, YEARS = 4, TMX = 5, TMN = 6, PCP = 9, SD = 10, SKEW = 11, PW1 = 12, PW2 = 13,
  WET = 14, HHMX = 15, DEW = 17
};

// Days of each month as the derived values count them (February 29).
const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

class ReadWgn : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("readwgn");
    dir_ = scratch_->enter().path();
    lines_ = lines_of(kData / "uniform.wgn");
    allocate();
  }
  void TearDown() override {
    io::close_input_units();
    io::WGN_FILE = io::InFile();
    set_fatal_throws(false);
    scratch_.reset();
    reset_state();
  }
  // Subbasin 1 of 3 with HRUs 2 and 3 (HRU 1 belongs to a subbasin read
  // before), the streams seeded as at start-up, the basin values at their
  // defaults.
  void allocate() {
    okav_test::allocate_state({.hru = 3, .subbasin = 3, .layer = 6});
    RNG_CYCLE_CODE = 0;
    GCYCL();
    HALFHR_RAIN_ADJ = 1.0f;
    BEGIN_DAY = 1;
    DAY_OF_YEAR = 1;
    HRU_COUNT = 1;
    HRUTOT(1) = 2;
    SOL_NLY(2) = 4;
    SOL_NLY(3) = 2;
  }
  void set(int line, const std::string& text) { lines_.at(static_cast<std::size_t>(line - 1)) = text; }
  void run() {
    write_lines(dir_ / "test.wgn", lines_);
    ASSERT_TRUE(io::WGN_FILE.open("test.wgn"));
    READWGN();
    EXPECT_FALSE(io::WGN_FILE.is_open());
  }
  std::string run_fatal() {
    return fatal_message([&] { run(); });
  }
  std::optional<okav_test::ScratchDir> scratch_;
  fs::path dir_;
  std::vector<std::string> lines_;
};

// The half-hour fraction of a month, worked in double precision.
double half_hour(double hhsm, double years, double wet_days, double mean) {
  const double q = hhsm / std::log((0.5 / years) / wet_days);
  return std::min(0.95, std::max(0.1, 1.0 - std::exp(q / mean)));
}

TEST_F(ReadWgn, UniformStationEveryDerivedValue) {
  run();
  const int s = 1;
  EXPECT_EQ(WLAT(s), 45.0f);
  EXPECT_EQ(WELEV(s), 300.0f);
  EXPECT_EQ(SUB_LAT(s), 45.0f);  // 0 in the subbasin file: the station's
  EXPECT_EQ(IRELH(s), 0);        // dew points of 5 degrees
  EXPECT_EQ(PHUTOT(s), 3660.0f);
  EXPECT_EQ(TMP_AN(s), 10.0f);
  EXPECT_NEAR(PCPDAYS(s), 122.0f, 1e-3f);
  EXPECT_EQ(IREG(s), 3);  // 1200 mm a year
  EXPECT_NEAR(LATSIN(s), 0.70711f, 1e-5f);
  EXPECT_NEAR(LATCOS(s), 0.70711f, 1e-5f);
  // Shortest day at 45 degrees against the sunrise equation at the winter
  // solstice (declination -23.5 degrees).
  const double pi = std::acos(-1.0);
  const double standard =
      24.0 / pi * std::acos(-std::tan(45.0 * pi / 180.0) * std::tan(-23.5 * pi / 180.0));
  EXPECT_NEAR(DAYLMN(s), standard, 1e-3);
  EXPECT_NEAR(DAYLMN(s), 8.564f, 1e-3f);

  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const double n = kDays[m - 1];
    const double wet = n * 0.2 / (0.4 + 0.2);  // from the probabilities; line 14 unused
    EXPECT_FLOAT_EQ(PR_W(1, m, s), 0.2f);
    EXPECT_FLOAT_EQ(PR_W(2, m, s), 0.6f);
    EXPECT_NEAR(PR_W(3, m, s), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(PCP_STAT(m, 1, s), 100.0 / wet, 1e-4);
    EXPECT_EQ(PCP_STAT(m, 2, s), 8.0f);
    EXPECT_EQ(PCP_STAT(m, 3, s), 0.5f);
    EXPECT_NEAR(AMP_R(m, s), half_hour(20.0, 10.0, wet, 100.0 / wet), 1e-5);
    EXPECT_GT(PCF(m, s), 0.9f);
    EXPECT_LT(PCF(m, s), 1.1f);
    EXPECT_EQ(SOLARAV(m, s), 15.0f);
    EXPECT_EQ(DEWPT(m, s), 5.0f);
    EXPECT_EQ(WNDAV(m, s), 3.0f);
    EXPECT_EQ(TMPSTDMX(m, s), 2.0f);
    EXPECT_EQ(TMPSTDMN(m, s), 2.0f);
  }
  EXPECT_NEAR(AMP_R(1, s), 0.32136f, 1e-5f);

  // The HRUs of the subbasin: their layers, and nothing of other HRUs.
  for (int h = 2; h <= 3; ++h) {
    EXPECT_NEAR(FFC(h), 0.6477f, 1e-4f) << h;
    EXPECT_EQ(DORMHR(h), 1.0f) << h;  // latitude 45
    for (int l = 1; l <= SOL_NLY(h); ++l) EXPECT_EQ(SOL_TMP(l, h), 10.0f) << h << " " << l;
    EXPECT_EQ(SOL_TMP(SOL_NLY(h) + 1, h), 0.0f) << h;
  }
  EXPECT_EQ(FFC(1), 0.0f);
  EXPECT_EQ(SOL_TMP(1, 1), 0.0f);
  EXPECT_EQ(CUR_HRU, 3);
}

TEST_F(ReadWgn, WetDaysAndHalfHourFractionsFromLine14) {
  // Probabilities without persistence are replaced from the wet days.
  set(PW1, months({0.3}));
  set(PW2, months({0.3}));
  set(WET, months({6.0, 0.0, 10.0, 8.0, 10.0}));
  set(PCP, months({100.0, 0.0, 100.0, 80.0, 100.0}));
  set(HHMX, months({20.0, 20.0, 20.0, 5.0, 20.0}));
  HALFHR_RAIN_ADJ = 1.0f;
  run();
  EXPECT_NEAR(PR_W(1, 1, 1), 0.14516f, 1e-5f);
  EXPECT_NEAR(PR_W(2, 1, 1), 0.39516f, 1e-5f);
  EXPECT_NEAR(PR_W(3, 1, 1), 0.19355f, 1e-5f);
  // A month without wet days gets 0.1 of them.
  EXPECT_NEAR(PR_W(3, 2, 1), 0.1f / 29.0f, 1e-7f);
  EXPECT_NEAR(PR_W(1, 2, 1), 0.75f * 0.1f / 29.0f, 1e-7f);
  EXPECT_EQ(AMP_R(2, 1), 0.95f);  // no precipitation in the month
  // 100 mm in 10 wet days under a smoothed maximum of 20 mm over 10 years.
  EXPECT_NEAR(AMP_R(7, 1), 0.3144f, 1e-4f);
  // The maxima are smoothed over three months: 5 mm in April gives March,
  // April and May (20 + 20 + 5) / 3 = 15 mm; January wraps round to December.
  EXPECT_NEAR(AMP_R(3, 1), half_hour(15.0, 10.0, 10.0, 10.0), 1e-5);
  EXPECT_NEAR(AMP_R(4, 1), half_hour(15.0, 10.0, 8.0, 10.0), 1e-5);
  EXPECT_NEAR(AMP_R(5, 1), half_hour(15.0, 10.0, 10.0, 10.0), 1e-5);
  EXPECT_NEAR(AMP_R(1, 1), half_hour(20.0, 10.0, 6.0, 100.0 / 6.0), 1e-5);
  // A smoothed maximum of 5 mm with 8 wet days of 10 mm: 0.0938, raised to 0.1.
  set(HHMX, months({5.0}));
  run();
  EXPECT_EQ(AMP_R(4, 1), 0.1f);
}

TEST_F(ReadWgn, HalfHourFractionWhereTheLogarithmIsZeroOrTheExponentLarge) {
  // Five years and the 0.1 wet days of a dry month: (0.5 / 5) / 0.1 = 1.
  // Four years give a logarithm above 0 and an exponent far beyond the range.
  set(YEARS, station(5.0));
  set(PW1, months({0.3}));
  set(PW2, months({0.3}));
  set(WET, months({0.0}));
  set(PCP, months({1.0}));
  for (float adj : {0.5f, 1.0f, 0.05f}) {
    SCOPED_TRACE(adj);
    HALFHR_RAIN_ADJ = adj;
    std::feclearexcept(FE_ALL_EXCEPT);
    run();
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
    EXPECT_EQ(AMP_R(1, 1), std::min(0.95f, std::max(0.1f, adj)));  // the basin factor
  }
  set(YEARS, station(4.0));
  set(PCP, months({0.01}));
  std::feclearexcept(FE_ALL_EXCEPT);
  run();
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
  EXPECT_EQ(AMP_R(1, 1), 0.1f);
  // A blank record length counts 10 years.
  HALFHR_RAIN_ADJ = 1.0f;
  set(YEARS, "");
  set(PCP, months({100.0}));
  set(WET, months({10.0}));
  run();
  EXPECT_NEAR(AMP_R(3, 1), 0.3144f, 1e-4f);
}

TEST_F(ReadWgn, HumidityFormLatitudeDayLengthAndDormancy) {
  struct Humidity {
    std::vector<double> dew;
    int irelh;
  };
  const Humidity humidity[] = {{{0.0, 1.0, 0.5}, 1}, {{0.5, 1.01}, 0}, {{0.5, -0.5}, 0}};
  for (const Humidity& c : humidity) {
    reset_state();
    allocate();
    set(DEW, months(c.dew));
    run();
    EXPECT_EQ(IRELH(1), c.irelh) << c.dew[1];
  }

  struct Latitude {
    float sub_lat, station, lat, daylmn;
  };
  const Latitude latitudes[] = {
      {0.0f, -33.9f, -33.9f, -1.0f},   {-20.0f, 45.0f, 45.0f, 8.564f},
      {0.0001f, 45.0f, 0.0001f, 12.0f}, {66.0f, 0.0f, 66.0f, 1.657f},
      {67.0f, 0.0f, 67.0f, 0.0f},
  };
  for (const Latitude& c : latitudes) {
    SCOPED_TRACE(c.sub_lat);
    reset_state();
    allocate();
    SUB_LAT(1) = c.sub_lat;
    set(LAT, station(c.station));
    run();
    EXPECT_EQ(SUB_LAT(1), c.lat);
    if (c.daylmn >= 0.0f) {
      EXPECT_NEAR(DAYLMN(1), c.daylmn, 1e-3f);
    }
  }
  // North and south alike.
  reset_state();
  allocate();
  SUB_LAT(1) = 33.9f;
  run();
  const float north = DAYLMN(1);
  reset_state();
  allocate();
  set(LAT, station(-33.9));
  run();
  EXPECT_EQ(DAYLMN(1), north);

  struct Dormancy {
    float basin, lat, want;
  };
  const Dormancy dormancy[] = {
      {-1.0f, 45.0f, 1.0f}, {-1.0f, 40.0f, 1.0f}, {-1.0f, 30.0f, 0.5f}, {-1.0f, 20.0f, 0.0f},
      {-1.0f, 19.9f, -1.0f}, {0.0f, 45.0f, 0.0f}, {2.5f, 10.0f, 2.5f},
  };
  for (const Dormancy& c : dormancy) {
    reset_state();
    allocate();
    DORMANCY_HOURS = c.basin;
    SUB_LAT(1) = c.lat;
    run();
    EXPECT_EQ(DORMHR(2), c.want) << c.basin << " " << c.lat;
    EXPECT_EQ(DORMHR(3), c.want);
  }
}

TEST_F(ReadWgn, StartingSoilTemperatureByMonthOfTheFirstDay) {
  // Month m has a mean temperature of m degrees.
  set(TMX, months({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  set(TMN, months({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  const std::pair<int, float> cases[] = {{1, 1},   {31, 1},   {32, 2},   {59, 2},  {60, 3},
                                         {90, 3},  {91, 4},   {334, 11}, {335, 12}, {365, 12},
                                         {366, 12}, {0, 1},   {-4, 1}};
  for (const auto& [day, temp] : cases) {
    reset_state();
    allocate();
    BEGIN_DAY = day;
    run();
    EXPECT_EQ(SOL_TMP(1, 2), temp) << "day " << day;
    EXPECT_EQ(SOL_TMP(4, 2), temp) << "day " << day;
    EXPECT_EQ(SOL_TMP(2, 3), temp) << "day " << day;
  }
}

TEST_F(ReadWgn, AnnualPrecipitationRegionAndStartingSoilWater) {
  struct Case {
    double january;  // the other months dry
    int ireg;
    float ffc;
  };
  const Case cases[] = {
      {508.0, 1, -1}, {508.1, 2, -1}, {1016.0, 2, -1}, {1016.5, 3, -1},
      {800.0, 2, 0.3429f}, {1200.0, 3, 0.6477f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.january);
    reset_state();
    allocate();
    set(PCP, months({c.january, 0.0}));
    run();
    EXPECT_EQ(IREG(1), c.ireg);
    if (c.ffc >= 0.0f) {
      EXPECT_NEAR(FFC(2), c.ffc, 1e-4f);
    }
  }
  reset_state();
  allocate();
  INIT_SW_FRAC = 0.5f;
  run();
  EXPECT_EQ(FFC(2), 0.5f);
  EXPECT_EQ(FFC(3), 0.5f);
}

TEST_F(ReadWgn, RainfallCorrectionDrawsFromACopyOfTheSeed) {
  // A skew below 0.2 is raised before any sampling.
  set(SKEW, months({0.0, -1.0, 0.1}));
  std::vector<int> seeds;
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 10; ++k) seeds.push_back(RNDSEED(k, j));
  run();
  EXPECT_EQ(PCP_STAT(1, 3, 1), 0.2f);
  EXPECT_EQ(PCP_STAT(2, 3, 1), 0.2f);
  EXPECT_EQ(PCP_STAT(3, 3, 1), 0.2f);
  std::vector<int> after;
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 10; ++k) after.push_back(RNDSEED(k, j));
  EXPECT_EQ(after, seeds);  // the streams do not move
  float first[12];
  for (int m = 1; m <= 12; ++m) first[m - 1] = PCF(m, 1);
  EXPECT_NE(first[0], 1.0f);
  EXPECT_NE(first[0], first[1]);  // each month its own 1000 draws

  // The same seeds give the same factors.
  run();
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(PCF(m, 1), first[m - 1]) << m;

  // Without spread every sampled amount is the mean: the factor is 1.
  set(SD, months({0.0}));
  run();
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(PCF(m, 1), 1.0f, 1e-3f) << m;

  // The mixed-exponential distribution draws nothing: the factors stay 1.
  reset_state();
  allocate();
  RAIN_DIST_OPTION = 1;
  run();
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(PCF(m, 1), 1.0f) << m;
}

TEST_F(ReadWgn, SeedColumnOfTheSubbasin) {
  run();
  const float pcf1 = PCF(1, 1);
  // Subbasin 3 with two HRUs' seed columns: the last column serves.  With
  // equal seeds it gives the factors of subbasin 1; another seed there, others.
  reset_state();
  okav_test::allocate_state({.hru = 2, .subbasin = 3, .layer = 6});
  GCYCL();
  HALFHR_RAIN_ADJ = 1.0f;
  BEGIN_DAY = 1;
  DAY_OF_YEAR = 3;
  HRU_COUNT = 2;
  CUR_HRU = 7;
  run();
  EXPECT_EQ(PCF(1, 3), pcf1);
  EXPECT_EQ(CUR_HRU, 7);  // no HRU in the subbasin
  RNDSEED(IDG(3), 2) = 12345;
  run();
  EXPECT_NE(PCF(1, 3), pcf1);
}

TEST_F(ReadWgn, FieldsInTheirColumns) {
  set(LAT, " LATITUDE =  45.50 degrees north");
  set(TMX, "   125  45.0  -3.5 10.00 10.00 10.00 10.00 10.00 10.00 10.00 10.00 10.00");
  set(TMN, " 10.00 10.00 10.00 10.00 10.00 10.00");  // ends after column 36
  lines_.push_back("a line after the eighteenth is never read");
  run();
  EXPECT_EQ(WLAT(1), 45.5f);
  EXPECT_EQ(TMPMX(1, 1), 1.25f);
  EXPECT_EQ(TMPMX(2, 1), 45.0f);
  EXPECT_EQ(TMPMX(3, 1), -3.5f);
  EXPECT_EQ(TMPMN(6, 1), 10.0f);
  for (int m = 7; m <= 12; ++m) EXPECT_EQ(TMPMN(m, 1), 0.0f) << m;
}

TEST_F(ReadWgn, BadFilesEndTheRunNamingFileAndLine) {
  struct Case {
    const char* what;
    std::size_t keep;
    int line;
    std::string text;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"seventeen lines", 17, 0, "", {"test.wgn", "line 18", "WNDAV", "ends"}},
      {"title only", 1, 0, "", {"test.wgn", "line 2", "WLAT"}},
      {"empty file", 0, 0, "", {"test.wgn", "line 1"}},
      {"a field that is not a number", 18, PCP, months({100.0}).replace(6, 6, " 1O0.0"),
       {"test.wgn", "line 9", "mean monthly precipitation", "1O0.0"}},
      {"an elevation that is not a number", 18, ELEV, " ELEV [m] = high", {"line 3", "WELEV"}},
      // A skew far beyond any climate would carry the sampled rainfall
      // amounts beyond the largest real.
      {"a skew coefficient of 10^12", 18, 11, [] {
         std::string l;
         for (int m = 0; m < 12; ++m) l += "1.0E12";
         return l;
       }(),
       {"test.wgn", "line 11", "month 1", "far outside"}},
      // A damaged temperature line (a lost point: 2+40 reads as 2 x 10^40).
      {"a maximum temperature of 2 x 10^40", 18, 5, months({2.6}).replace(6, 6, "  2+40"),
       {"test.wgn", "line 5", "TMPMX", "month 2", "far outside"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines_ = lines_of(kData / "uniform.wgn");
    if (c.line > 0) set(c.line, c.text);
    lines_.resize(c.keep);
    const std::string m = run_fatal();
    for (const std::string& p : c.parts) EXPECT_NE(m.find(p), std::string::npos) << m;
  }
  // A file that could not be opened keeps its name for the message.
  EXPECT_FALSE(io::WGN_FILE.open("nosuch.wgn"));
  const std::string m = fatal_message([] { READWGN(); });
  EXPECT_NE(m.find("nosuch.wgn"), std::string::npos) << m;
  EXPECT_NE(m.find("subbasin 1"), std::string::npos) << m;
}

TEST_F(ReadWgn, SampleWatershedStations) {
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    lines_ = lines_of(fs::path(OKAV_EXAMPLES) / ("sub" + std::to_string(s) + ".wgn"));
    ASSERT_EQ(lines_.size(), 18u);
    DAY_OF_YEAR = s;
    HRU_COUNT = 0;
    HRUTOT(s) = 0;
    SUB_LAT(s) = 41.6f;
    std::feclearexcept(FE_ALL_EXCEPT);
    run();
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
    EXPECT_EQ(IRELH(s), 0);  // dew points
    EXPECT_NEAR(WLAT(s), 41.6f, 0.1f);
    EXPECT_GT(PHUTOT(s), 3000.0f);
    EXPECT_GT(PCPDAYS(s), 80.0f);
    EXPECT_EQ(IREG(s), 2);  // 800-900 mm a year
    for (int m = 1; m <= 12; ++m) {
      EXPECT_GT(PR_W(2, m, s), PR_W(1, m, s)) << m;
      EXPECT_GE(AMP_R(m, s), 0.1f) << m;
      EXPECT_LE(AMP_R(m, s), 0.95f) << m;
      EXPECT_GT(PCF(m, s), 0.5f) << m;
      EXPECT_LT(PCF(m, s), 2.0f) << m;
    }
  }
}

}  // namespace
