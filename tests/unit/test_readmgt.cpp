// Management file: the header values with their defaults, clamps and derived
// values, and the operation schedule with its year separators, crop rotation
// and pesticide numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_hru_files_support.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "management";
using hrutest::kExamples;

// The 30 header lines, every value line "0" unless given (by line number).
std::vector<std::string> header(const std::map<int, std::string>& values = {}) {
  static const int titles[] = {1, 3, 9, 15, 18, 24, 28, 29, 30};
  std::vector<std::string> v(30, "0");
  for (int t : titles) v[t - 1] = "title";
  for (const auto& [line, text] : values) v[line - 1] = text;
  return v;
}

// An operation line from its fields, each right-aligned in its columns.
struct Op {
  std::string mo{}, dy{}, hu{}, code{}, p1{}, p2{}, p3{}, p4{}, p5{}, p6{}, p7{}, p8{}, p9{}, p10{};
};
std::string op_line(const Op& o) {
  struct Col {
    int col, width;
    const std::string& text;
  } cols[] = {{2, 2, o.mo},   {5, 2, o.dy},    {8, 8, o.hu},   {17, 2, o.code}, {20, 4, o.p1},
              {25, 3, o.p2},  {29, 2, o.p3},   {32, 12, o.p4}, {45, 6, o.p5},   {52, 11, o.p6},
              {64, 4, o.p7},  {69, 6, o.p8},   {76, 5, o.p9},  {81, 12, o.p10}};
  std::string s(92, ' ');
  for (const Col& c : cols) {
    EXPECT_LE(static_cast<int>(c.text.size()), c.width) << c.text;
    s.replace(static_cast<std::size_t>(c.col - 1 + c.width) - c.text.size(), c.text.size(),
              c.text);
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class ReadMgt : public hrutest::HruFileTest {
 protected:
  void SetUp() override {
    HruFileTest::SetUp();
    restart();
  }
  // A freshly cleared state: HRU 3 of subbasin 2 in a watershed of 5 HRUs,
  // 2 subbasins, 4 reaches and 1 reservoir, with plant 4 and urban type 1.
  void restart() {
    reset_state();
    allocate({.hru = 5, .subbasin = 2, .reach = 4, .reservoir = 1, .layer = 2, .crop_seq = 4,
              .mgt_ops = 8, .pest_use = 4, .plant_db = 4, .urban_db = 1, .pest_db = 9});
    CUR_HRU = 3;
    DAY_OF_YEAR = 2;  // the subbasin being read
    HVSTI(4) = 0.5f;
    CNYLD(4) = 0.02f;
    BIO_E(4) = 30.0f;
    MAT_YRS(4) = 10;
    FIMP(1) = 0.2f;
    FCIMP(1) = 0.1f;
    URBCN2(1) = 98.0f;
  }
  // Runs the reader on `file` and returns what it printed.
  std::string run(const fs::path& file) {
    io::MGT_FILE.open(file.string());
    ::testing::internal::CaptureStdout();
    try {
      READMGT();
    } catch (...) {
      ::testing::internal::GetCapturedStdout();
      throw;
    }
    EXPECT_FALSE(io::MGT_FILE.is_open());
    return ::testing::internal::GetCapturedStdout();
  }
  std::string run_lines(const std::vector<std::string>& lines) {
    return run(write("test.mgt", lines));
  }
  std::string run_schedule(const std::map<int, std::string>& values,
                           const std::vector<std::string>& ops) {
    std::vector<std::string> lines = header(values);
    lines.insert(lines.end(), ops.begin(), ops.end());
    return run_lines(lines);
  }
  std::string fatal_message(const std::vector<std::string>& lines) {
    return hrutest::fatal_message([&] { run_lines(lines); });
  }
};

// The schedule of HRU j as (code, IDOP, PHU_OP) per entry.
struct Entry {
  int code;
  int idop;
  float phu;
};
void expect_schedule(int j, const std::vector<Entry>& want) {
  ASSERT_EQ(NOPMX(j), static_cast<int>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    EXPECT_EQ(MGTOP(n, j), want[k].code) << "entry " << n;
    EXPECT_EQ(IDOP(n, j), want[k].idop) << "entry " << n;
    EXPECT_FLOAT_EQ(PHU_OP(n, j), want[k].phu) << "entry " << n;
  }
}

TEST_F(ReadMgt, CornYearAndPesticideYearAfterTheChemicalFile) {
  // The chemical file of the same HRU numbered pesticide 3 first.
  NPNO(1) = 3;
  NOPE(3) = 1;
  PEST_USED_COUNT = 2;
  EXPECT_EQ(run(kData / "rotation.mgt"), "");
  const int j = 3;

  // Header values as read, defaults and clamps.
  EXPECT_EQ(NMGT(j), 7);
  EXPECT_FLOAT_EQ(LAIDAY(j), 0.5f);
  EXPECT_FLOAT_EQ(BIO_MS(j), 900.0f);
  EXPECT_FLOAT_EQ(PHU_PLT(j), 1500.0f);
  EXPECT_FLOAT_EQ(BIOMIX(j), 0.2f);
  EXPECT_FLOAT_EQ(CN2(j), 98.0f);  // 99.5 clamped; no urban blend without a land type
  EXPECT_EQ(USLE_P(j), 0.0f);
  EXPECT_FLOAT_EQ(BIO_MIN(j), 100.0f);
  EXPECT_EQ(IURBAN(j), 0);  // method 2 without a land type
  EXPECT_EQ(IRRSC(j), 5);
  EXPECT_EQ(IRRNO(j), 3);  // the HRU's own number
  EXPECT_EQ(FLOWFR(j), 1.0f);
  EXPECT_FLOAT_EQ(DDRAIN(j), 1000.0f);
  EXPECT_FLOAT_EQ(TDRAIN(j), 48.0f);
  EXPECT_FLOAT_EQ(GDRAIN(j), 96.0f);
  EXPECT_NEAR(FSRED(j), 0.43f, 1e-6f);      // 1 - (4.5 x 10 + 12) / 100
  EXPECT_NEAR(TRAPEFF(j), 0.72673f, 2e-5f);  // 0.367 x 10^0.2967
  // The initial plant, crop 1 of the rotation.
  EXPECT_FLOAT_EQ(PHUACC(j), 0.1f);
  EXPECT_EQ(ICR(j), 1);
  EXPECT_EQ(CURYR_MAT(j), 10);
  EXPECT_FLOAT_EQ(TNYLDA(j), 210.0f);  // 350 x 0.02 x 30

  // Plant 15 April, fertilise at 0.15 and harvest and kill at 1.2 of the heat
  // units, a blank line, then pesticide 2 and continuous pesticide 3; the end
  // of the file closes the second year.
  expect_schedule(j, {{1, 105, 0.0f},
                      {3, 0, 0.15f},
                      {5, 0, 1.2f},
                      {17, 0, 1.2f},
                      {4, 121, 0.0f},
                      {15, 152, 0.0f},
                      {17, 152, 0.0f}});
  EXPECT_EQ(MGT1IOP(1, j), 1);
  EXPECT_FLOAT_EQ(MGT4OP(1, j), 1700.0f);
  EXPECT_EQ(MGT1IOP(2, j), 1);
  EXPECT_FLOAT_EQ(MGT4OP(2, j), 150.0f);
  EXPECT_FLOAT_EQ(MGT5OP(2, j), 0.2f);
  EXPECT_EQ(MGT1IOP(5, j), 2);
  EXPECT_FLOAT_EQ(MGT4OP(5, j), 1.5f);
  EXPECT_FLOAT_EQ(MGT5OP(5, j), 10.0f);
  EXPECT_EQ(MGT1IOP(6, j), 3);
  EXPECT_EQ(MGT2IOP(6, j), 10);
  EXPECT_EQ(MGT3IOP(6, j), 7);
  EXPECT_FLOAT_EQ(MGT4OP(6, j), 0.1f);
  for (int n : {4, 7}) {  // separators carry no parameters
    EXPECT_EQ(MGT1IOP(n, j), 0);
    EXPECT_EQ(MGT4OP(n, j), 0.0f);
  }

  // Rotation: the initial plant, then the planted crop.
  EXPECT_EQ(ICRMX(j), 2);
  EXPECT_EQ(MCRHRU(j), 2);
  EXPECT_EQ(IDPLROT(1, j), 4);
  EXPECT_EQ(IDPLROT(2, j), 1);
  EXPECT_EQ(IDPLT(j), 1);

  // Pesticide 2 is new (number 2); pesticide 3 keeps the chemical file's number 1.
  EXPECT_EQ(HRUPEST(j), 1);
  EXPECT_EQ(PEST_USED_COUNT, 3);
  EXPECT_EQ(NPNO(2), 2);
  EXPECT_EQ(NOPE(2), 2);
  EXPECT_EQ(NOPE(3), 1);
}

struct HeaderCase {
  const char* name;
  std::map<int, std::string> values;
  float* (*item)();
  float expected;
};

TEST_F(ReadMgt, HeaderClampsDefaultsAndDerivedValues) {
  const HeaderCase cases[] = {
      {"CN2 30", {{11, "30"}}, [] { return &CN2(3); }, 35.0f},
      {"CN2 97.9", {{11, "97.9"}}, [] { return &CN2(3); }, 97.9f},
      {"CN2 98", {{11, "98"}}, [] { return &CN2(3); }, 98.0f},
      {"CN2 99.5", {{11, "99.5"}}, [] { return &CN2(3); }, 98.0f},
      {"CN2 0, on the scale", {{11, "0"}}, [] { return &CN2(3); }, 35.0f},
      {"CN2 100, on the scale", {{11, "100"}}, [] { return &CN2(3); }, 98.0f},
      {"USLE_P 0", {{12, "0"}}, [] { return &USLE_P(3); }, 0.0f},
      {"USLE_P 0.6", {{12, "0.6"}}, [] { return &USLE_P(3); }, 0.6f},
      {"USLE_P 1", {{12, "1"}}, [] { return &USLE_P(3); }, 1.0f},
      {"BIOMIX -1", {{10, "-1"}}, [] { return &BIOMIX(3); }, 0.2f},
      {"BIOMIX 0.05", {{10, "0.05"}}, [] { return &BIOMIX(3); }, 0.05f},
      {"FLOWMIN 0 stays", {{21, "0"}}, [] { return &FLOWMIN(3); }, 0.0f},
      {"DIVMAX -3 stays", {{22, "-3"}}, [] { return &DIVMAX(3); }, -3.0f},
      // Urban curve number: CNp + P (98 - CNp)(1 - 0.5 R), R the share of the
      // impervious area that is not directly connected (here 0.5).
      {"urban blend below 30 %", {{11, "70"}, {16, "1"}, {17, "1"}}, [] { return &CN2(3); },
       74.2f},
      {"filter strip 0", {{14, "0"}}, [] { return &FSRED(3); }, 1.0f},
      {"filter strip 0 traps nothing", {{14, "0"}}, [] { return &TRAPEFF(3); }, 0.0f},
      {"filter strip 20", {{14, "20"}}, [] { return &FSRED(3); }, 0.0f},  // from -0.02
      {"filter strip 20 traps", {{14, "20"}}, [] { return &TRAPEFF(3); }, 0.89264f},
      {"filter strip 30 traps all", {{14, "30"}}, [] { return &TRAPEFF(3); }, 1.0f},
      // Drains: none when the depth and the basin default are 0.
      {"no drains keep TDRAIN", {{25, "0"}, {26, "0"}}, [] { return &TDRAIN(3); }, 0.0f},
      {"drains give TDRAIN 24", {{25, "1000"}}, [] { return &TDRAIN(3); }, 24.0f},
      {"DDRAIN 0.0005 is kept", {{25, "0.0005"}}, [] { return &DDRAIN(3); }, 0.0005f},
      {"DDRAIN 0.0005 gives no lag default", {{25, "0.0005"}}, [] { return &GDRAIN(3); }, 0.0f},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    CN2(3) = 0.0f;
    run_schedule(c.values, {});
    EXPECT_NEAR(*c.item(), c.expected, 2e-5f);
    EXPECT_EQ(NOPMX(3), 0);
  }
}

// USLE_P is refused outside 0 to 1, so the reader moves no value into that
// range; a factor written "-0" is taken as 0 without its sign, which the
// soil-loss factor would otherwise carry into the sediment records.
TEST_F(ReadMgt, SupportPracticeFactorMinusZeroIsZero) {
  for (const char* written : {"-0", "-0.000", "0"}) {
    SCOPED_TRACE(written);
    USLE_P(3) = 0.5f;
    run_schedule({{12, written}}, {});
    EXPECT_EQ(USLE_P(3), 0.0f);
    EXPECT_FALSE(std::signbit(USLE_P(3)));
  }
}

TEST_F(ReadMgt, UrbanCurveNumberAtAndWithoutImperviousness) {
  FIMP(1) = 0.3f;  // at 30 % the whole impervious area counts
  run_schedule({{11, "70"}, {16, "1"}, {17, "1"}}, {});
  EXPECT_NEAR(CN2(3), 78.4f, 2e-5f);
  FIMP(1) = 0.0f;  // a land type without impervious area leaves the curve number
  FCIMP(1) = 0.0f;
  run_schedule({{11, "70"}, {16, "2"}, {17, "1"}}, {});
  EXPECT_FLOAT_EQ(CN2(3), 70.0f);
  EXPECT_EQ(IURBAN(3), 2);
}

TEST_F(ReadMgt, InitialPlantOnlyWhenGrowing) {
  HVSTI(4) = 1.0f;  // harvest index 1: factor 1000
  run_schedule({{4, "1"}, {5, "4"}}, {});
  EXPECT_FLOAT_EQ(TNYLDA(3), 600.0f);
  EXPECT_EQ(IDPLROT(1, 3), 4);
  EXPECT_EQ(ICRMX(3), 1);

  restart();
  run_schedule({{4, "0"}, {5, "4"}, {6, "1.5"}}, {});
  EXPECT_EQ(IDPLT(3), 4);
  EXPECT_FLOAT_EQ(LAIDAY(3), 1.5f);
  EXPECT_EQ(ICRMX(3), 0);
  EXPECT_EQ(PHUACC(3), 0.0f);
  EXPECT_EQ(TNYLDA(3), 0.0f);
}

// A plant standing at the start holds the nitrogen and phosphorus of its
// biomass at its optimal fractions for the starting heat-unit fraction 0.1.
// The curve coefficients are chosen so that h / (h + exp(c1 - c2 h)) is 0.1
// for nitrogen and 0.2 for phosphorus: the fractions are then 0.9 x early +
// 0.1 x mature and 0.8 x early + 0.2 x mature.
TEST_F(ReadMgt, StandingPlantStartsWithTheNutrientsOfItsBiomass) {
  struct Case {
    const char* igro;
    const char* biomass;
    float n, p;  // kg/ha
  };
  const Case cases[] = {
      {"1", "120000", 120000.0f * (0.9f * 0.006f + 0.1f * 0.0015f),
       120000.0f * (0.8f * 0.0007f + 0.2f * 0.0003f)},
      {"1", "2000", 2000.0f * (0.9f * 0.006f + 0.1f * 0.0015f),
       2000.0f * (0.8f * 0.0007f + 0.2f * 0.0003f)},
      {"1", "0", 0.0f, 0.0f},       // a plant without biomass fills itself from the soil
      {"0", "120000", 0.0f, 0.0f},  // no plant grows at the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("IGRO ") + c.igro + ", biomass " + c.biomass);
    restart();
    PLTNFR(1, 4) = 0.006f;
    PLTNFR(3, 4) = 0.0015f;
    BIO_N2(4) = 10.0f;
    BIO_N1(4) = 1.0f + std::log(0.9f);
    PLTPFR(1, 4) = 0.0007f;
    PLTPFR(3, 4) = 0.0003f;
    BIO_P2(4) = 5.0f;
    BIO_P1(4) = 0.5f + std::log(0.4f);
    run_schedule({{4, c.igro}, {5, "4"}, {6, "0.75"}, {7, c.biomass}}, {});
    EXPECT_NEAR(PLANTN(3), c.n, 2e-5f * c.n);
    EXPECT_NEAR(PLANTP(3), c.p, 2e-5f * c.p);
  }
}

struct ScheduleCase {
  const char* name;
  std::vector<std::string> ops;
  std::vector<Entry> want;
};

TEST_F(ReadMgt, YearSeparatorsAndTheThreeExits) {
  const std::string plant = op_line({.mo = "4", .dy = "15", .code = "1", .p1 = "1"});
  const std::string fert = op_line({.hu = "0.150", .code = "3", .p1 = "1"});
  const std::string harvest = op_line({.hu = "1.200", .code = "5"});
  const std::string dec31 = op_line({.mo = "12", .dy = "31", .code = "17"});
  const std::vector<Entry> year = {{1, 105, 0.0f}, {3, 0, 0.15f}, {5, 0, 1.2f}};
  auto with = [&](std::vector<Entry> more) {
    std::vector<Entry> v = year;
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const ScheduleCase cases[] = {
      {"no operation line", {}, {}},
      {"a blank line first stops", {"", plant, fert}, {}},
      {"end of file appends a separator", {plant, fert, harvest}, with({{17, 0, 1.2f}})},
      {"an explicit separator on 31 December", {plant, fert, harvest, dec31},
       with({{17, 365, 0.0f}})},
      {"a blank line then the end", {plant, fert, harvest, ""}, with({{17, 0, 1.2f}})},
      {"two years", {plant, fert, harvest, "", plant},
       with({{17, 0, 1.2f}, {1, 105, 0.0f}, {17, 105, 0.0f}})},
      {"a blank line after a separator stops", {plant, dec31, "", fert},
       {{1, 105, 0.0f}, {17, 365, 0.0f}}},
      {"two blank lines stop", {plant, "", "", fert}, {{1, 105, 0.0f}, {17, 105, 0.0f}}},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    run_schedule({}, c.ops);
    expect_schedule(3, c.want);
  }
}

TEST_F(ReadMgt, FieldsAndDates) {
  run_schedule({}, {
                       op_line({.mo = "2", .dy = "29", .hu = "1200", .code = "13", .p1 = "-3",
                                .p4 = "1700"}),
                       op_line({.mo = "3", .dy = "1", .code = "12", .p5 = "50", .p6 = "25",
                                .p7 = "5", .p8 = "75", .p9 = "7500", .p10 = "-12"}),
                       op_line({.mo = "0", .dy = "15", .code = "8"}),
                       op_line({.mo = "12", .dy = "31", .code = "8"}),
                   });
  EXPECT_EQ(IDOP(1, 3), 60);  // 29 February and 1 March are both day 60
  EXPECT_EQ(IDOP(2, 3), 60);
  EXPECT_EQ(IDOP(3, 3), 0);  // month 0: no date
  EXPECT_EQ(IDOP(4, 3), 365);
  EXPECT_FLOAT_EQ(PHU_OP(1, 3), 1.2f);      // three implied decimals
  EXPECT_FLOAT_EQ(MGT4OP(1, 3), 0.017f);    // five implied decimals
  EXPECT_EQ(MGT1IOP(1, 3), -3);
  EXPECT_FLOAT_EQ(MGT5OP(2, 3), 0.5f);
  EXPECT_FLOAT_EQ(MGT6OP(2, 3), 0.00025f);
  EXPECT_FLOAT_EQ(MGT7OP(2, 3), 0.05f);
  EXPECT_FLOAT_EQ(MGT8OP(2, 3), 0.75f);
  EXPECT_FLOAT_EQ(MGT9OP(2, 3), 75.0f);
  EXPECT_FLOAT_EQ(MGT10IOP(2, 3), -12.0f);
  EXPECT_EQ(MGTOP(5, 3), 17);
}

TEST_F(ReadMgt, IrrigationSourceDefaults) {
  // Header: reach 1 as the source, no number: the HRU's own number (3).
  run_schedule({{19, "1"}, {20, "0"}},
               {op_line({.mo = "6", .dy = "1", .code = "2", .p4 = "25"}),
                op_line({.mo = "6", .dy = "2", .code = "2", .p2 = "3", .p4 = "25"}),
                op_line({.mo = "6", .dy = "3", .code = "10", .p1 = "1", .p2 = "2", .p10 = "1"})});
  EXPECT_EQ(IRRSC(3), 1);
  EXPECT_EQ(IRRNO(3), 3);
  EXPECT_EQ(MGT2IOP(1, 3), 1);
  EXPECT_FLOAT_EQ(MGT10IOP(1, 3), 3.0f);
  // An explicit code stays; the header's number 3 is no subbasin of the 2, so
  // the shallow aquifers of the HRU's own subbasin (2) are taken.
  EXPECT_EQ(MGT2IOP(2, 3), 3);
  EXPECT_FLOAT_EQ(MGT10IOP(2, 3), 2.0f);
  EXPECT_EQ(MGT2IOP(3, 3), 2);
  EXPECT_FLOAT_EQ(MGT10IOP(3, 3), 1.0f);
}

TEST_F(ReadMgt, DefaultSourceNumberStaysWithinItsTable) {
  // HRU 5 of subbasin 2 in a watershed of 4 reaches and 1 reservoir: the
  // HRU's number is no reach, so the subbasin's number is taken.
  CUR_HRU = 5;
  const std::string out = run_schedule(
      {{19, "1"}, {20, "0"}},
      {op_line({.mo = "6", .dy = "1", .code = "2", .p2 = "2", .p4 = "25"})});
  EXPECT_EQ(IRRNO(5), 2);
  EXPECT_NE(out.find("WARNING"), std::string::npos) << out;
  EXPECT_NE(out.find("test.mgt"), std::string::npos) << out;
  // The operation draws from the reservoir table, where 2 is no number: reservoir 1.
  EXPECT_EQ(MGT2IOP(1, 5), 2);
  EXPECT_FLOAT_EQ(MGT10IOP(1, 5), 1.0f);
  // Outside the watershed (5) and the aquifers of subbasins: no reach table.
  run_schedule({{19, "0"}, {20, "0"}}, {});
  EXPECT_EQ(IRRNO(5), 5);
}

TEST_F(ReadMgt, ExplicitSourceOutsideItsTableEndsTheRun) {
  for (const auto& lines :
       {header({{19, "1"}, {20, "9"}}),
        [] {
          auto v = header();
          v.push_back(op_line({.mo = "6", .dy = "1", .code = "2", .p2 = "3", .p10 = "3"}));
          return v;
        }()}) {
    const std::string m = fatal_message(lines);
    EXPECT_NE(m.find("test.mgt"), std::string::npos) << m;
    EXPECT_NE(m.find("irrigation"), std::string::npos) << m;
  }
}

TEST_F(ReadMgt, PesticideOperationsAndTheirNumbers) {
  run_schedule({}, {op_line({.mo = "5", .dy = "1", .code = "4", .p1 = "2"}),
                    op_line({.mo = "5", .dy = "2", .code = "15", .p1 = "6"}),
                    op_line({.mo = "5", .dy = "3", .code = "4", .p1 = "6"}),
                    op_line({.mo = "5", .dy = "4", .code = "3", .p1 = "1"})});
  EXPECT_EQ(HRUPEST(3), 1);
  EXPECT_EQ(NPNO(1), 2);
  EXPECT_EQ(NPNO(2), 6);
  EXPECT_EQ(NOPE(6), 2);
  EXPECT_EQ(NOPE(1), 0);  // a fertiliser is no pesticide
  EXPECT_EQ(PEST_USED_COUNT, 3);  // the number the next pesticide would get
}

TEST_F(ReadMgt, RotationOfThreePlantingsAfterTheInitialPlant) {
  run_schedule({{4, "1"}, {5, "4"}},
               {op_line({.mo = "4", .dy = "1", .code = "1", .p1 = "1"}), "",
                op_line({.mo = "4", .dy = "1", .code = "1", .p1 = "2"}), "",
                op_line({.mo = "4", .dy = "1", .code = "1", .p1 = "3"})});
  EXPECT_EQ(ICRMX(3), 4);
  EXPECT_EQ(MCRHRU(3), 4);
  const int want[] = {4, 1, 2, 3};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(IDPLROT(k, 3), want[k - 1]) << k;
  EXPECT_EQ(IDPLT(3), 3);
}

TEST_F(ReadMgt, BadInputEndsTheRunNamingFileAndLine) {
  struct Bad {
    const char* name;
    std::vector<std::string> lines;
    const char* expect;
  };
  std::vector<std::string> short_header = header();
  short_header.resize(29);
  std::vector<std::string> text_cn = header({{11, "abc"}});
  std::vector<std::string> month14 = header();
  month14.push_back(op_line({.mo = "14", .dy = "1", .code = "8"}));
  std::vector<std::string> too_long = header();
  for (int k = 0; k < 8; ++k) too_long.push_back(op_line({.mo = "5", .dy = "1", .code = "8"}));
  // Operation lines that cannot be read or dated: each ends the run at its
  // line (31 is the first operation line), before a later pesticide could be
  // left without its number.
  auto ops = [](std::vector<std::string> more) {
    std::vector<std::string> v = header();
    v.push_back(op_line({.mo = "4", .dy = "15", .code = "8"}));
    v.insert(v.end(), more.begin(), more.end());
    v.push_back(op_line({.mo = "5", .dy = "1", .code = "4", .p1 = "2"}));
    return v;
  };
  std::string bad_p4 = op_line({.mo = "5", .dy = "2", .code = "8", .p1 = "3", .p4 = "1.0"});
  bad_p4.replace(40, 3, "1x0");  // parameter 4 (columns 32-43) is no number
  std::vector<std::string> first_bad = header();
  first_bad.push_back(" ab 15           4    2");
  first_bad.push_back(op_line({.mo = "5", .dy = "1", .code = "4", .p1 = "2"}));
  const Bad cases[] = {
      {"letters in the month of the first operation", first_bad, "line 31"},
      {"letters in the month", ops({" ab 15           3    1"}), "line 32"},
      {"letters in the day", ops({"  4 xx           3    1"}), "line 32"},
      {"a parameter that is no number", ops({bad_p4}), "line 32"},
      {"30 February", ops({op_line({.mo = "2", .dy = "30", .code = "8"})}), "line 32"},
      {"day 0 of April", ops({op_line({.mo = "4", .dy = "0", .code = "8"})}), "line 32"},
      {"day 32 of January", ops({op_line({.mo = "1", .dy = "32", .code = "8"})}), "line 32"},
      {"an empty file", {}, "line 1"},
      {"a header of 29 lines", short_header, "line 30"},
      {"text for the curve number", text_cn, "CN2"},
      // Off the scales the clamps would hold them to.
      {"a curve number of 178", header({{11, "178"}}), "CN2: the value 178 lies outside 0 to 100"},
      {"a curve number of -78", header({{11, "-78"}}), "CN2: the value -78 lies outside 0 to 100"},
      {"a support-practice factor of 5", header({{12, "5"}}),
       "USLE_P: the value 5 lies outside 0 to 1"},
      {"a support-practice factor of -0.2", header({{12, "-0.2"}}), "line 12, item USLE_P"},
      {"month 14", month14, "line 31"},
      {"more entries than counted", too_long, "line 38"},  // 8 entries + the separator
      {"initial plant outside the database", header({{4, "1"}, {5, "5"}}), "plant"},
      {"urban type outside the database", header({{16, "1"}, {17, "2"}}), "urban"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    io::MGT_FILE.close();
    const std::string m = fatal_message(c.lines);
    EXPECT_NE(m.find("test.mgt"), std::string::npos) << m;
    EXPECT_NE(m.find(c.expect), std::string::npos) << m;
  }
}

// Every database entry an operation names must exist, and a curve number it
// gives must lie below 100; the run ends naming the file, the line and the
// item.  (Plant database 1..4, fertiliser 1, pesticide 1..9, tillage 1.)
TEST_F(ReadMgt, OperationsNamingNoDatabaseEntryEndTheRun) {
  struct Bad {
    const char* name;
    Op op;
    const char* item;
  } cases[] = {
      {"plant 0", {.mo = "5", .dy = "1", .code = "1", .p1 = "0"}, "plant"},
      {"plant beyond the database", {.mo = "5", .dy = "1", .code = "1", .p1 = "5"}, "plant"},
      {"planting curve number 100", {.mo = "5", .dy = "1", .code = "1", .p1 = "4", .p9 = "100.0"},
       "curve number"},
      {"fertiliser 0", {.mo = "5", .dy = "1", .code = "3", .p1 = "0"}, "fertiliser"},
      {"fertiliser beyond the database", {.mo = "5", .dy = "1", .code = "3", .p1 = "2"},
       "fertiliser"},
      {"pesticide 0", {.mo = "5", .dy = "1", .code = "4", .p1 = "0"}, "pesticide"},
      {"continuous pesticide beyond the database", {.mo = "5", .dy = "1", .code = "15", .p1 = "10"},
       "pesticide"},
      {"tillage implement 0", {.mo = "5", .dy = "1", .code = "6", .p1 = "0"}, "tillage"},
      {"tillage curve number above 100",
       {.mo = "5", .dy = "1", .code = "6", .p1 = "1", .p4 = "10500000"}, "curve number"},
      {"harvest and kill curve number 100", {.mo = "5", .dy = "1", .code = "5", .p4 = "10000000"},
       "curve number"},
      {"manure of a grazing that eats", {.mo = "5", .dy = "1", .code = "9", .p2 = "3", .p4 = "2000000"},
       "manure"},
      {"automatic fertiliser switched on",
       {.mo = "5", .dy = "1", .code = "11", .p1 = "0", .p4 = "90000"}, "fertiliser"},
      {"continuous fertiliser", {.mo = "5", .dy = "1", .code = "14", .p2 = "0"}, "fertiliser"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    auto lines = header();
    lines.push_back(op_line({.mo = "4", .dy = "1", .code = "13"}));
    lines.push_back(op_line(c.op));
    const std::string m = fatal_message(lines);
    EXPECT_NE(m.find("test.mgt"), std::string::npos) << m;
    EXPECT_NE(m.find("line 32"), std::string::npos) << m;
    EXPECT_NE(m.find(c.item), std::string::npos) << m;
  }
  // Grazing that neither eats nor deposits manure, and automatic
  // fertilisation left off, name no product.
  restart();
  run_schedule({}, {op_line({.mo = "5", .dy = "1", .code = "9", .p1 = "3"}),
                    op_line({.mo = "5", .dy = "2", .code = "11", .p1 = "0"})});
  EXPECT_EQ(NOPMX(3), 3);
}

TEST_F(ReadMgt, SampleWatershedFiles) {
  reset_state();
  okav_test::allocate_state({.hru = 5, .subbasin = 3, .reach = 4, .layer = 2, .crop_seq = 3,
                             .mgt_ops = 13, .pest_use = 3, .plant_db = 8, .urban_db = 2,
                             .fert_db = 6, .pest_db = 2, .till_db = 2});
  MAT_YRS(5) = 50;
  FIMP(1) = 0.6f;
  FCIMP(1) = 0.44f;
  URBCN2(1) = 98.0f;
  DAY_OF_YEAR = 1;
  const char* files[] = {"cornsoy.mgt", "soycorn.mgt", "pasture.mgt", "forest.mgt", "urban.mgt"};
  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(files[j - 1]);
    CUR_HRU = j;
    EXPECT_EQ(run(kExamples / files[j - 1]), "");
    EXPECT_GE(CN2(j), 35.0f);
  }
  // Corn-soybean: two years, each closed by a separator; the corn is
  // irrigated twice in July.
  EXPECT_EQ(NOPMX(1), 13);
  EXPECT_EQ(MGTOP(9, 1), 17);
  EXPECT_EQ(MGTOP(13, 1), 17);
  EXPECT_EQ(MGTOP(6, 1), 2);
  EXPECT_EQ(MGTOP(7, 1), 2);
  EXPECT_EQ(ICRMX(1), 2);
  EXPECT_EQ(IDPLROT(1, 1), 1);
  EXPECT_EQ(IDPLROT(2, 1), 2);
  EXPECT_EQ(NOPMX(2), 12);
  EXPECT_EQ(MGTOP(3, 2), 10);  // automatic irrigation of the soybean
  EXPECT_EQ(IDPLROT(1, 2), 2);
  EXPECT_EQ(HRUPEST(1), 1);
  EXPECT_EQ(NPNO(1), 1);
  // Pasture: a grazing operation in its one year.
  bool grazes = false;
  for (int n = 1; n <= NOPMX(3); ++n) grazes = grazes || MGTOP(n, 3) == 9;
  EXPECT_TRUE(grazes);
  EXPECT_EQ(MGTOP(NOPMX(3), 3), 17);
  // Forest: mature trees growing from the start, no operations.
  EXPECT_EQ(NOPMX(4), 0);
  EXPECT_EQ(IDPLROT(1, 4), 5);
  EXPECT_EQ(CURYR_MAT(4), 50);
  // Urban: the land type's curve number blended in.
  EXPECT_EQ(IURBAN(5), 1);
  EXPECT_GT(CN2(5), 80.0f);
}

}  // namespace
