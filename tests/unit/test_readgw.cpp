// Groundwater file: files of 9 and 17 records with the derived recession,
// delay and nitrate factors, the default and limit rules, early ends, the
// channel revap coefficient of a subbasin's last HRU, mandatory records and
// the sample watershed's files.
#include <cfenv>
#include <cmath>
#include <map>

#include "input/input.hpp"
#include "test_hru_files_support.hpp"

namespace okav {
namespace {

using hrutest::contains;
using hrutest::expect_items;
using hrutest::Item;
using hrutest::fatal_message;

// A groundwater file: title and records 2-17, with `changes` replacing
// records by number, cut to its first `records` records.
std::vector<std::string> gw_file(const std::map<int, std::string>& changes = {},
                                 int records = 17) {
  // The index is the record number, so values[5] is record 5 and slot 0 only fills the place
  // before the title. Keys in `changes` and the nine-record cut both rely on this numbering.
  static const char* const values[18] = {
      nullptr, "groundwater of a test HRU",
      "1000.0", "2500.0", "31.0", "0.048", "800.0", "0.02", "750.0", "0.05",  // 2-9
      "1.2",    "0.003",  "5.0",  "0.01",  "10.0",  "0.3",  "0.04", "0.01"};  // 10-17
  return hrutest::numbered_lines(values, records, changes, hrutest::after_title);
}

class ReadGw : public hrutest::HruFileTest {
 protected:
  // Gives every test HRU 1 in subbasin 2 as the one being read. Tests that need a clean state
  // between reads call this again themselves.
  void SetUp() override {
    HruFileTest::SetUp();
    allocate({.hru = 3, .subbasin = 2});
    // The reader takes the number of the HRU's subbasin from here, which is why CH_REVAP(2) is
    // filled and CH_REVAP(1) stays 0.
    DAY_OF_YEAR = 2;
    CUR_HRU = 1;
    // Differs from the 10 days in record 14, so GW_NLOSS shows which half-life was used: 0.8706
    // for the basin's 5 days, 0.9330 for the file's 10.
    GW_NO3_HALFLIFE_DEFAULT = 5.0f;
  }
  void read(const std::vector<std::string>& lines) {
    run_reader(io::GW_FILE, "test.gw", lines, READGW);
  }
};

TEST_F(ReadGw, SeventeenRecords) {
  std::vector<std::string> lines = gw_file();
  lines.push_back("garbage beyond record 17");
  read(lines);
  // Records 12 and 14 are checked only through what is derived from them: the 5 mg/L through
  // SHALLST_N and the half-life through GW_NLOSS.
  expect_items({
      {"SHALLST", &SHALLST, 1000.0f},    {"DEEPST", &DEEPST, 2500.0f},
      {"DELAY", &DELAY, 31.0f},          {"ALPHA_BF", &ALPHA_BF, 0.048f},
      {"GWQMN", &GWQMN, 800.0f},         {"GW_REVAP", &GW_REVAP, 0.02f},
      {"REVAPMN", &REVAPMN, 750.0f},     {"RCHRG_DP", &RCHRG_DP, 0.05f},
      {"GWHT", &GWHT, 1.2f},             {"GW_SPYLD", &GW_SPYLD, 0.003f},
      {"GWMINP", &GWMINP, 0.01f},        {"LAT_ORGN", &LAT_ORGN, 0.3f},
      {"LAT_ORGP", &LAT_ORGP, 0.04f},    {"ALPHA_BF_D", &ALPHA_BF_D, 0.01f},
      // 5 mg/L in 1000 mm of water: 50 kg/ha.
      {"SHALLST_N", &SHALLST_N, 50.0f},
      {"ALPHA_BFE", &ALPHA_BFE, 0.95313379f},     // exp(-0.048)
      {"GW_DELAYE", &GW_DELAYE, 0.96825668f},     // exp(-1 / 31.000001)
      {"GW_NLOSS", &GW_NLOSS, 0.93304672f},       // exp(-0.693 / 10)
      {"ALPHA_BFE_D", &ALPHA_BFE_D, 0.99004983f}, // exp(-0.01)
  });
  EXPECT_FLOAT_EQ(CH_REVAP(2), 0.02f);
  EXPECT_EQ(CH_REVAP(1), 0.0f);
}

TEST_F(ReadGw, NineRecordsTakeTheBasinHalfLife) {
  // Record 9 is the last mandatory one, so this is the shortest file accepted. Optional items stay
  // 0, and a deep recession of 0 gives a factor of exp(0) = 1.
  read(gw_file({}, 9));
  expect_items({
      {"RCHRG_DP", &RCHRG_DP, 0.05f},  {"GWHT", &GWHT, 0.0f},
      {"GW_SPYLD", &GW_SPYLD, 0.0f},   {"GWMINP", &GWMINP, 0.0f},
      {"LAT_ORGN", &LAT_ORGN, 0.0f},   {"LAT_ORGP", &LAT_ORGP, 0.0f},
      {"ALPHA_BF_D", &ALPHA_BF_D, 0.0f}, {"SHALLST_N", &SHALLST_N, 0.0f},
      {"ALPHA_BFE_D", &ALPHA_BFE_D, 1.0f},
      {"GW_NLOSS", &GW_NLOSS, 0.87057619f},  // exp(-0.693 / 5) with the basin's 5 days
  });
}

TEST_F(ReadGw, EndAfterRecordThirteen) {
  // The cut falls just before the half-life in record 14: GWMINP is still read, while GW_NLOSS
  // falls back to the basin's 5 days.
  read(gw_file({}, 13));
  expect_items({
      {"GWMINP", &GWMINP, 0.01f},      {"LAT_ORGN", &LAT_ORGN, 0.0f},
      {"LAT_ORGP", &LAT_ORGP, 0.0f},   {"ALPHA_BFE_D", &ALPHA_BFE_D, 1.0f},
      {"GW_NLOSS", &GW_NLOSS, 0.87057619f},
  });
}

TEST_F(ReadGw, DefaultsAndLimits) {
  struct Case {
    const char* what;
    std::map<int, std::string> changes;
    const Array1<float>* array;
    float expected;
  };
  // Each row changes one record and checks one item for HRU 1, either the stored value or a factor
  // derived from it. Delay 0 has two rows, since the raised value of 0.1 must also be the one that
  // enters the lag factor.
  const std::vector<Case> cases = {
      {"deep aquifer 0", {{3, "0"}}, &DEEPST, 1000.0f},
      {"deep aquifer negative", {{3, "-20"}}, &DEEPST, 1000.0f},
      {"deep aquifer 0.5 is kept", {{3, "0.5"}}, &DEEPST, 0.5f},
      {"delay 0", {{4, "0"}}, &DELAY, 0.1f},
      {"delay 0 lag factor", {{4, "0"}}, &GW_DELAYE, 4.54045e-5f},  // exp(-1 / 0.100001)
      {"delay at its limit", {{4, "0.1"}}, &DELAY, 0.1f},
      {"recession 1 drains the day's store", {{5, "1"}}, &ALPHA_BFE, 0.36787944f},
      {"empty shallow aquifer holds no nitrate", {{2, "0"}}, &SHALLST_N, 0.0f},
      {"half-life 0 takes the basin's", {{14, "0"}}, &GW_NLOSS, 0.87057619f},
      {"negative half-life takes the basin's", {{14, "-3"}}, &GW_NLOSS, 0.87057619f},
      {"a small half-life is used", {{14, "0.01"}}, &GW_NLOSS, 8.00557e-31f},  // exp(-69.3)
      {"a tiny half-life gives no survival", {{14, "1e-35"}}, &GW_NLOSS, 0.0f},
      {"organic N at 1e-6", {{15, "0.000001"}}, &LAT_ORGN, 0.0f},
      {"organic N negative", {{15, "-0.2"}}, &LAT_ORGN, 0.0f},
      {"organic N above 1e-6 is kept", {{15, "0.0000011"}}, &LAT_ORGN, 0.0000011f},
      {"organic P at 1e-6", {{16, "0.000001"}}, &LAT_ORGP, 0.0f},
      {"organic P above 1e-6 is kept", {{16, "0.0000011"}}, &LAT_ORGP, 0.0000011f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from a fresh state, so that no value read in the case before can pass for a
    // default.
    SetUp();
    // Floating-point flags stay set until cleared, so they are cleared just before the read.
    // Underflow is not tested for: a half-life of 1e-35 gives exp(-6.9e34), which rightly ends as
    // 0.
    std::feclearexcept(FE_ALL_EXCEPT);
    read(gw_file(c.changes));
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    // The relative part alone would be zero where 0 is expected, hence the added 1e-36. That term
    // is small enough for the 8.0e-31 case, whose whole tolerance is about 9e-36, so a result of 0
    // would still fail there.
    EXPECT_NEAR((*c.array)(1), c.expected, 1e-5f * std::fabs(c.expected) + 1e-36f);
  }
}

// HRU 2's file ends before record 14. If the 50 days of HRU 1 lingered, its factor would be about
// 0.986 instead of 0.8706.
TEST_F(ReadGw, HalfLifeIsNotCarriedToTheNextHru) {
  read(gw_file({{14, "50.0"}}));
  CUR_HRU = 2;
  read(gw_file({}, 13));
  EXPECT_FLOAT_EQ(GW_NLOSS(1), std::exp(-0.693f / 50.0f));
  EXPECT_FLOAT_EQ(GW_NLOSS(2), 0.87057619f);
}

// All three HRUs belong to subbasin 2 and are read in order, so the channel ends with the 0.10 of
// HRU 3 while HRU 1 keeps its own 0.02.
TEST_F(ReadGw, MainChannelTakesTheLastHrusRevap) {
  const char* revap[] = {"0.02", "0.05", "0.10"};
  for (int h = 1; h <= 3; ++h) {
    CUR_HRU = h;
    read(gw_file({{7, revap[h - 1]}}, 9));
  }
  EXPECT_FLOAT_EQ(GW_REVAP(1), 0.02f);
  EXPECT_FLOAT_EQ(CH_REVAP(2), 0.10f);
}

TEST_F(ReadGw, MissingMandatoryRecordEndsTheRun) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* item;
  };
  // Optional records are checked too: record 17 may be absent, but a value out of range or not a
  // number in it ends the run. A recession of exactly 1 is accepted, as DefaultsAndLimits shows.
  const std::vector<Case> cases = {
      {"empty file", {}, "title"},
      {"eight records", gw_file({}, 8), "RCHRG_DP"},
      {"delay is text", gw_file({{4, "long"}}), "DELAY"},
      // Values no aquifer has: refused at their line.
      {"recession 0", gw_file({{5, "0"}}), "line 5, item ALPHA_BF"},
      {"negative recession", gw_file({{5, "-0.1"}}), "line 5, item ALPHA_BF"},
      {"recession above 1", gw_file({{5, "1.5"}}), "line 5, item ALPHA_BF"},
      {"not-a-number recession", gw_file({{5, "nan"}}), "line 5, item ALPHA_BF"},
      {"negative specific yield", gw_file({{11, "-0.003"}}), "line 11, item GW_SPYLD"},
      {"negative deep recession", gw_file({{17, "-0.01"}}), "line 17, item ALPHA_BF_D"},
      {"deep recession above 1", gw_file({{17, "2"}}), "line 17, item ALPHA_BF_D"},
      {"deep recession no number", gw_file({{17, "fast"}}), "line 17, item ALPHA_BF_D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_lines(io::GW_FILE, "bad.gw", c.lines);
    const std::string m = fatal_message([] { READGW(); });
    EXPECT_TRUE(contains(m, "bad.gw")) << m;
    EXPECT_TRUE(contains(m, c.item)) << m;
    // The fatal error cuts the reader short, so the unit is closed here before the next case opens
    // its own lines.
    io::GW_FILE.close();
  }
}

TEST_F(ReadGw, SampleWatershedFiles) {
  const std::vector<hrutest::SampleHru> hrus = hrutest::sample_hrus();
  ASSERT_EQ(hrus.size(), 12u);
  // The fixture sized the arrays for 3 HRUs and 2 subbasins. The sample needs 12 and 3, so the
  // state is reset and allocated anew, and the basin half-life set again.
  reset_state();
  allocate({.hru = 12, .subbasin = 3});
  GW_NO3_HALFLIFE_DEFAULT = 5.0f;
  for (const hrutest::SampleHru& s : hrus) {
    SCOPED_TRACE(s.groundwater);
    DAY_OF_YEAR = s.subbasin;
    CUR_HRU = s.hru;
    ASSERT_TRUE(io::GW_FILE.open((hrutest::kExamples / s.groundwater).string()));
    READGW();
    EXPECT_FALSE(io::GW_FILE.is_open());
    EXPECT_GT(DEEPST(s.hru), 0.0f);
    EXPECT_GT(GW_DELAYE(s.hru), 0.0f);
    EXPECT_LT(GW_DELAYE(s.hru), 1.0f);
    EXPECT_GT(GW_NLOSS(s.hru), 0.0f);
    EXPECT_LT(GW_NLOSS(s.hru), 1.0f);
    // Compared right after this HRU's own read, because a later HRU of the same subbasin may
    // replace the channel's value.
    EXPECT_FLOAT_EQ(CH_REVAP(s.subbasin), GW_REVAP(s.hru));
  }
}

}  // namespace
}  // namespace okav
