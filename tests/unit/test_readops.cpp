// Scheduled-practice file: record layout, the fields each practice code
// keeps and their defaults, dates, damaged records, the schedule's size and
// its closing entry, the month check, and the sample watershed's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "driver/driver.hpp"
#include "test_input_scratch.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

// A record built column by column: text is right-justified in its field.
class Rec {
 public:
  Rec& put(int col, int w, const std::string& text) {
    const std::string field = std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
    if (line_.size() < static_cast<std::size_t>(col - 1 + w))
      line_.resize(static_cast<std::size_t>(col - 1 + w), ' ');
    line_.replace(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(w), field);
    return *this;
  }
  // Fields 1-4: month, day, year, code.
  Rec& date(int month, int day, int year, int code) {
    return put(2, 2, std::to_string(month))
        .put(5, 2, std::to_string(day))
        .put(12, 4, std::to_string(year))
        .put(17, 2, std::to_string(code));
  }
  Rec& f5(const std::string& t) { return put(20, 4, t); }
  Rec& f6(const std::string& t) { return put(25, 3, t); }
  Rec& f7(const std::string& t) { return put(29, 6, t); }
  Rec& f8(const std::string& t) { return put(36, 12, t); }
  Rec& f9(const std::string& t) { return put(49, 6, t); }
  Rec& f10(const std::string& t) { return put(56, 11, t); }
  Rec& f11(const std::string& t) { return put(68, 8, t); }
  Rec& f12(const std::string& t) { return put(77, 6, t); }
  Rec& f13(const std::string& t) { return put(84, 5, t); }
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

// Every per-entry practice parameter array.
std::vector<RaggedArray<float>*> real_parameters() {
  return {&TERR_P,    &TERR_CN,    &TERR_SL,   &DRAIN_D,    &DRAIN_T,      &DRAIN_G,
          &DRAIN_IDEP, &CONT_CN,   &CONT_P,    &FILTER_I,   &FILTER_RATIO, &FILTER_CON,
          &FILTER_CH, &STRIP_N,    &STRIP_CN,  &STRIP_P,    &FIRE_CN,      &GWATI,
          &GWATN,     &GWATSPCON,  &GWATD,     &GWATW,      &GWATL,        &GWATS,
          &CROPNO_UPD, &HI_UPD,    &LAIMX_UPD, &SO_RES,     &RO_BMP_SED,   &RO_BMP_PP,
          &RO_BMP_SP, &RO_BMP_PN,  &RO_BMP_SN, &RO_BMP_BAC, &STRIP_C};
}

constexpr float kUntouched = -77.0f;

class ReadOps : public okav_test::InputScratchTest {
 protected:
  ReadOps() : InputScratchTest("readops") {}
  // A state of `hrus` HRUs whose schedules hold `entries` entries; HRU 1 has
  // 0.25 km2 and a slope of 0.04.  Every parameter array is set to a marker
  // so that a value the reader writes shows.
  void allocate(int hrus, int entries) {
    reset_state();
    okav_test::allocate_state({.hru = hrus, .mgt_ops = entries, .plant_db = 20});
    CUR_YEAR = 2001;  // the run's years, which dated practices must fall in
    YEARS_TOTAL = 4;
    HRU_KM(1) = 0.25f;
    HRU_SLP(1) = 0.04f;
    for (RaggedArray<float>* a : real_parameters()) a->fill(kUntouched);
    RO_BMP_FLAG.fill(-77);
    SO_RES_FLAG.fill(-77);
  }
  // Writes the file, opens it on the practice unit as the subbasin reader
  // does and reads it for HRU h; returns what the reader printed.
  std::string read(const std::string& text, int h = 1, const std::string& name = "h1.ops") {
    std::ofstream(name, std::ios::binary) << text;
    EXPECT_TRUE(io::OPS_FILE.open(name));
    CUR_HRU = h;
    testing::internal::CaptureStdout();
    try {
      READOPS();
    } catch (...) {
      testing::internal::GetCapturedStdout();
      throw;
    }
    return testing::internal::GetCapturedStdout();
  }
  std::string fatal_of(const std::string& text) {
    return okav_test::fatal_of([&] { read(text); });
  }
  // The parameter arrays written at entry e of HRU h.
  std::vector<std::string> written_at(int e, int h) {
    std::vector<std::string> names;
    for (RaggedArray<float>* a : real_parameters())
      if ((*a)(e, h) != kUntouched) names.push_back(a->name());
    if (RO_BMP_FLAG(e, h) != -77) names.push_back("RO_BMP_FLAG");
    if (SO_RES_FLAG(e, h) != -77) names.push_back("SO_RES_FLAG");
    return names;
  }
};

const std::string kTitle = "Practices of the test HRU\n";

// One record of each kind: its entry, the arrays it writes and their values.
TEST_F(ReadOps, EachCodeStoresItsFieldsWithTheirDefaults) {
  struct Want {
    RaggedArray<float>* a;
    const char* name;
    float v;
  };
  struct Case {
    const char* what;
    Rec rec;
    int day, year, code;
    std::vector<Want> want;  // exactly the arrays written
    int bmp_flag = -77;
  };
  const std::vector<Case> cases = {
      {"terrace", Rec().date(4, 15, 2002, 1).f8("0.50000").f9("70.00").f10("30.00000"),
       105, 2002, 1,
       {{&TERR_P, "TERR_P", 0.5f}, {&TERR_CN, "TERR_CN", 70.0f}, {&TERR_SL, "TERR_SL", 30.0f}}},
      {"tile drain, impervious layer blank",
       Rec().date(6, 1, 2003, 2).f8("1200.0").f9("24.0").f10("96.0"), 152, 2003, 2,
       {{&DRAIN_D, "DRAIN_D", 1200.0f}, {&DRAIN_T, "DRAIN_T", 24.0f},
        {&DRAIN_G, "DRAIN_G", 96.0f}, {&DRAIN_IDEP, "DRAIN_IDEP", 6000.0f}}},
      {"tile drain, impervious layer 0",
       Rec().date(6, 1, 2003, 2).f8("1200.0").f9("24.0").f10("96.0").f11("0.00"), 152, 2003,
       2,
       {{&DRAIN_D, "DRAIN_D", 1200.0f}, {&DRAIN_T, "DRAIN_T", 24.0f},
        {&DRAIN_G, "DRAIN_G", 96.0f}, {&DRAIN_IDEP, "DRAIN_IDEP", 6000.0f}}},
      {"tile drain, impervious layer negative",
       Rec().date(6, 1, 2003, 2).f8("1200.0").f11("-5.0"), 152, 2003, 2,
       {{&DRAIN_D, "DRAIN_D", 1200.0f}, {&DRAIN_T, "DRAIN_T", 0.0f},
        {&DRAIN_G, "DRAIN_G", 0.0f}, {&DRAIN_IDEP, "DRAIN_IDEP", 6000.0f}}},
      {"tile drain, impervious layer given; digits without a point take 5 decimals",
       Rec().date(6, 1, 2003, 2).f8("1200").f11("2500.00"), 152, 2003, 2,
       {{&DRAIN_D, "DRAIN_D", 0.012f}, {&DRAIN_T, "DRAIN_T", 0.0f},
        {&DRAIN_G, "DRAIN_G", 0.0f}, {&DRAIN_IDEP, "DRAIN_IDEP", 2500.0f}}},
      {"contouring", Rec().date(3, 1, 2004, 3).f8("74.0").f9("60"), 60, 2004, 3,
       {{&CONT_CN, "CONT_CN", 74.0f}, {&CONT_P, "CONT_P", 0.6f}}},
      {"filter strip", Rec().date(2, 9, 2001, 4).f5("1").f7("40.0").f8("0.5").f9("0.25"), 40,
       2001, 4,
       {{&FILTER_I, "FILTER_I", 1.0f}, {&FILTER_RATIO, "FILTER_RATIO", 40.0f},
        {&FILTER_CON, "FILTER_CON", 0.5f}, {&FILTER_CH, "FILTER_CH", 0.25f}}},
      {"strip cropping (field 10 not used)",
       Rec().date(12, 31, 2004, 5).f8("0.2").f9("72.0").f10("9.0").f11("0.5"), 365, 2004, 5,
       {{&STRIP_N, "STRIP_N", 0.2f}, {&STRIP_CN, "STRIP_CN", 72.0f},
        {&STRIP_P, "STRIP_P", 0.5f}}},
      {"fire", Rec().date(2, 29, 2004, 6).f8("85.0"), 60, 2004, 6,
       {{&FIRE_CN, "FIRE_CN", 85.0f}}},
      {"grassed waterway with every default",
       Rec().date(7, 1, 2002, 7).f5("1").f10("10.0"), 182, 2002, 7,
       {{&GWATI, "GWATI", 1.0f}, {&GWATN, "GWATN", 0.35f},
        {&GWATSPCON, "GWATSPCON", 0.005f}, {&GWATD, "GWATD", 0.46875f},
        {&GWATW, "GWATW", 10.0f}, {&GWATL, "GWATL", 0.5f}, {&GWATS, "GWATS", 0.03f}}},
      {"grassed waterway without width, negative roughness",
       Rec().date(7, 1, 2002, 7).f5("1").f7("-0.1"), 182, 2002, 7,
       {{&GWATI, "GWATI", 1.0f}, {&GWATN, "GWATN", 0.35f},
        {&GWATSPCON, "GWATSPCON", 0.005f}, {&GWATD, "GWATD", 0.0f},
        {&GWATW, "GWATW", 0.0f}, {&GWATL, "GWATL", 0.5f}, {&GWATS, "GWATS", 0.03f}}},
      {"grassed waterway as given",
       Rec().date(7, 1, 2002, 7).f5("1").f7("0.2").f8("0.01").f9("0.3").f10("8.0").f11("0.7")
           .f12("0.02"),
       182, 2002, 7,
       {{&GWATI, "GWATI", 1.0f}, {&GWATN, "GWATN", 0.2f}, {&GWATSPCON, "GWATSPCON", 0.01f},
        {&GWATD, "GWATD", 0.3f}, {&GWATW, "GWATW", 8.0f}, {&GWATL, "GWATL", 0.7f},
        {&GWATS, "GWATS", 0.02f}}},
      {"plant-parameter update", Rec().date(5, 5, 2003, 8).f5("19").f8("0.45").f9("5.5"), 125,
       2003, 8,
       {{&CROPNO_UPD, "CROPNO_UPD", 19.0f}, {&HI_UPD, "HI_UPD", 0.45f},
        {&LAIMX_UPD, "LAIMX_UPD", 5.5f}}},
      {"residue management keeps its date only",
       Rec().date(5, 5, 2003, 9).f5("1").f7("1000.0").f8("1.0"), 125, 2003, 9, {}},
      {"removal BMP (field 10 not used)",
       Rec().date(8, 1, 2003, 10).f5("1").f7("50.0").f8("40.0").f9("30.0").f10("99.0")
           .f11("20.0").f12("10.0").f13("5.0"),
       213, 2003, 10,
       {{&RO_BMP_SED, "RO_BMP_SED", 50.0f}, {&RO_BMP_PP, "RO_BMP_PP", 40.0f},
        {&RO_BMP_SP, "RO_BMP_SP", 30.0f}, {&RO_BMP_PN, "RO_BMP_PN", 20.0f},
        {&RO_BMP_SN, "RO_BMP_SN", 10.0f}, {&RO_BMP_BAC, "RO_BMP_BAC", 5.0f}},
       1},
      {"code 0", Rec().date(5, 5, 2003, 0).f5("1").f8("1.0"), 125, 2003, 0, {}},
      {"code 11", Rec().date(5, 5, 2003, 11).f5("1").f8("1.0"), 125, 2003, 11, {}},
      {"code -3", Rec().date(5, 5, 2003, -3).f5("1").f8("1.0"), 125, 2003, -3, {}},
      {"field 6 and the columns after 88 are not read",
       Rec().date(6, 1, 2003, 6).f6("999").f8("80.0").put(89, 10, "garbage!!"), 152, 2003, 6,
       {{&FIRE_CN, "FIRE_CN", 80.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocate(1, 3);
    read(kTitle + c.rec.str() + "\n");
    EXPECT_EQ(OPS_INDEX, 1);
    EXPECT_EQ(IOPDAY(1, 1), c.day);
    EXPECT_EQ(IOPYR(1, 1), c.year);
    EXPECT_EQ(MGT_OPS(1, 1), c.code);
    std::vector<std::string> want_names;
    for (const Want& w : c.want) {
      want_names.push_back(w.name);
      EXPECT_FLOAT_EQ((*w.a)(1, 1), w.v) << w.name;
    }
    if (c.bmp_flag != -77) {
      want_names.push_back("RO_BMP_FLAG");
      EXPECT_EQ(RO_BMP_FLAG(1, 1), c.bmp_flag);
    }
    auto got = written_at(1, 1);
    std::sort(got.begin(), got.end());
    std::sort(want_names.begin(), want_names.end());
    EXPECT_EQ(got, want_names);
    // The closing entry stays empty.
    EXPECT_EQ(IOPDAY(2, 1), 0);
    EXPECT_EQ(IOPYR(2, 1), 0);
    EXPECT_FALSE(io::OPS_FILE.is_open());
  }
}

TEST_F(ReadOps, BlankRecordsBecomeEntriesAndDamagedOnesAreRefused) {
  allocate(1, 6);
  const std::string text = kTitle + Rec().date(4, 15, 2002, 1).f8("0.5").f9("70.0").str() +
                           "\n" + "\n";  // a blank line
  read(text);
  EXPECT_EQ(OPS_INDEX, 2);
  EXPECT_EQ(IOPDAY(1, 1), 105);
  EXPECT_EQ(IOPDAY(2, 1), 0);
  EXPECT_EQ(MGT_OPS(2, 1), 0);
  EXPECT_TRUE(written_at(2, 1).empty());
  // Letters in the month, letters in field 9, a point in the integer field
  // 5: each refused naming the line, the item and its text.
  struct Case {
    std::string record;
    const char* item;
    const char* text;
  };
  const Case cases[] = {
      {Rec().date(4, 15, 2002, 1).put(2, 2, "ab").f8("0.5").str(), "MONTH: columns 2-3", "ab"},
      {Rec().date(5, 1, 2002, 2).f8("300.0").f9("x").f10("96.0").str(), "R9: columns 49-54",
       "x"},
      {Rec().date(5, 2, 2002, 3).f5("1.5").f8("77.0").str(), "IPARM", "1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    reset_state();
    allocate(1, 6);
    const std::string m = fatal_of(kTitle + c.record + "\n");
    EXPECT_NE(m.find(std::string("line 2, item ") + c.item), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + std::string(c.text) + "\""), std::string::npos) << m;
  }
}

TEST_F(ReadOps, EmptyTitleOnlyAndMissingFilesGiveNoEntries) {
  allocate(1, 2);
  OPS_INDEX = 9;
  read("");
  EXPECT_EQ(OPS_INDEX, 9);  // the reader returns before it counts
  read(kTitle);
  EXPECT_EQ(OPS_INDEX, 0);
  EXPECT_EQ(IOPDAY(1, 1), 0);
  EXPECT_EQ(MGT_OPS(1, 1), 0);

  // A named file that does not exist: a warning, and no entries.
  EXPECT_FALSE(io::OPS_FILE.open("nothere.ops"));
  CUR_HRU = 1;
  testing::internal::CaptureStdout();
  READOPS();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("nothere.ops"), std::string::npos) << out;
  EXPECT_NE(out.find("HRU 1"), std::string::npos) << out;
  EXPECT_EQ(IOPDAY(1, 1), 0);
}

// A practice file longer than the management schedule and with more than 20
// practices that keep parameters: the schedule sized from it holds them all
// and still ends with an empty entry.
TEST_F(ReadOps, LongFileFitsTheScheduleSizedForIt) {
  const int n = 25;
  allocate(2, n + 1);
  std::string text = kTitle;
  for (int k = 1; k <= n; ++k)
    text += Rec().date(1, k, 2001, 6).f8(std::to_string(60 + k) + ".0").str() + "\n";
  read(text, 2);
  EXPECT_EQ(OPS_INDEX, n);
  for (int k = 1; k <= n; ++k) {
    EXPECT_EQ(IOPDAY(k, 2), k);
    EXPECT_FLOAT_EQ(FIRE_CN(k, 2), static_cast<float>(60 + k));
  }
  EXPECT_EQ(IOPDAY(n + 1, 2), 0);
  EXPECT_EQ(IOPYR(n + 1, 2), 0);
  // The other HRU is untouched.
  EXPECT_EQ(IOPDAY(1, 1), 0);
  EXPECT_FLOAT_EQ(FIRE_CN(1, 1), kUntouched);

  // A schedule too small for the file (never after the sizing pass) ends the
  // run rather than overrun it or lose the closing entry.
  allocate(1, n);
  const std::string msg = fatal_of(text);
  EXPECT_NE(msg.find("h1.ops"), std::string::npos) << msg;
  EXPECT_NE(msg.find("line " + std::to_string(n + 1)), std::string::npos) << msg;
}

TEST_F(ReadOps, DateOutsideTheCalendarEndsTheRun) {
  struct Case {
    const char* what;
    Rec rec;
    const char* item;
  };
  const Case cases[] = {
      {"month 13", Rec().date(1, 1, 2001, 6).put(2, 2, "13"), "month"},
      {"month -1", Rec().date(1, 1, 2001, 6).put(2, 2, "-1"), "month"},
      {"month 99", Rec().date(1, 1, 2001, 6).put(2, 2, "99"), "month"},
      {"30 February", Rec().date(2, 30, 2002, 6), "day of the practice"},
      {"day 0 of May", Rec().date(5, 0, 2002, 6), "day of the practice"},
      {"day 32 of July", Rec().date(7, 32, 2002, 6), "day of the practice"},
      {"31 April after the run", Rec().date(4, 31, 2009, 6), "day of the practice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocate(1, 4);
    const std::string msg =
        fatal_of(kTitle + Rec().date(1, 1, 2001, 6).str() + "\n" + c.rec.str() + "\n");
    EXPECT_NE(msg.find("h1.ops"), std::string::npos) << msg;
    EXPECT_NE(msg.find("line 3"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.item), std::string::npos) << msg;
  }
}

// Practices dated outside the run (2001-2004, here from day 100 of 2001 to
// day 300 of 2004): one after the run never comes and is kept as read; one
// before it is past, and refused only where a practice the run reaches comes
// after it in the file, which the walk in file order would hold back for good.
TEST_F(ReadOps, DatesBeforeOrAfterTheRun) {
  struct Case {
    const char* what;
    std::vector<Rec> recs;             // lines 2, 3, ...
    int last_year;                     // accepted: the year of the last entry
    std::vector<std::string> refused;  // refused: what the message names
  };
  const Rec in_run = Rec().date(6, 1, 2002, 6);
  const Case cases[] = {
      {"after the run's years",
       {in_run, Rec().date(5, 1, 2005, 6), Rec().date(5, 1, 2030, 6)}, 2030, {}},
      {"before the run, then after its last day",
       {Rec().date(5, 1, 2000, 6), Rec().date(11, 1, 2004, 6)}, 2004, {}},
      {"before the run, then on its last day",
       {Rec().date(5, 1, 2000, 6), Rec().date(10, 27, 2004, 6)}, 0,
       {"line 2", "year of the practice", "line 3"}},
      {"before the run, nothing after it", {Rec().date(5, 1, 1999, 6)}, 1999, {}},
      {"before the run, then undated and after the run",
       {Rec().date(5, 1, 2000, 6), Rec().date(3, 1, 2000, 6), Rec(), Rec().date(5, 1, 2005, 6)},
       2005, {}},
      {"before the run, then one in it",
       {Rec().date(5, 1, 1999, 6), Rec().date(5, 1, 2000, 6), in_run}, 0,
       {"line 2", "year of the practice", "year 1999 lies before the run's first year, 2001",
        "line 4"}},
      {"before the first day, then one in it",
       {Rec().date(3, 1, 2001, 6), Rec().date(4, 10, 2001, 6)}, 0,
       {"line 2", "day of the practice", "day 60 of 2001 lies before the run's first day, 100",
        "line 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocate(1, 6);
    BEGIN_DAY = 100;
    END_DAY = 300;
    std::string text = kTitle;
    for (const Rec& r : c.recs) text += r.str() + "\n";
    if (c.refused.empty()) {
      read(text);
      ASSERT_EQ(OPS_INDEX, static_cast<int>(c.recs.size()));
      EXPECT_EQ(IOPYR(OPS_INDEX, 1), c.last_year);
      continue;
    }
    const std::string msg = fatal_of(text);
    EXPECT_NE(msg.find("h1.ops"), std::string::npos) << msg;
    for (const std::string& needle : c.refused)
      EXPECT_NE(msg.find(needle), std::string::npos) << needle << " in " << msg;
  }
}

// A curve number of 100 or more, which no runoff parameters can be derived
// from, and a plant update outside the plant database end the run at their
// line; 99.9 and the database's last plant are accepted.
TEST_F(ReadOps, CurveNumberOf100OrUnknownPlantEndsTheRun) {
  struct Case {
    const char* what;
    Rec rec;
    const char* item;  // nullptr: accepted
  };
  const Case cases[] = {
      {"terrace 100", Rec().date(5, 1, 2002, 1).f8("0.5").f9("100.0"), "curve number"},
      {"contouring 100", Rec().date(5, 1, 2002, 3).f8("100.0").f9("0.6"), "curve number"},
      {"strip cropping 120", Rec().date(5, 1, 2002, 5).f8("0.1").f9("120.0"), "curve number"},
      {"fire 100", Rec().date(5, 1, 2002, 6).f8("100.0"), "curve number"},
      {"fire 99.9", Rec().date(5, 1, 2002, 6).f8("99.9"), nullptr},
      {"plant 0", Rec().date(5, 1, 2002, 8).f5("0").f8("0.4"), "plant of the update"},
      {"plant 21", Rec().date(5, 1, 2002, 8).f5("21").f8("0.4"), "1 to 20"},
      {"plant 20", Rec().date(5, 1, 2002, 8).f5("20").f8("0.4"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocate(1, 4);
    const std::string text = kTitle + Rec().date(1, 1, 2001, 6).str() + "\n" + c.rec.str() + "\n";
    if (!c.item) {
      read(text);
      EXPECT_EQ(OPS_INDEX, 2);
      continue;
    }
    const std::string msg = fatal_of(text);
    EXPECT_NE(msg.find("h1.ops"), std::string::npos) << msg;
    EXPECT_NE(msg.find("line 3"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.item), std::string::npos) << msg;
  }
}

// Every value a practice takes lies within what a field and its practice
// can have: fractions 0..1, percentages 0..100, roughness, slopes, lengths,
// widths and depths a waterway can have on its HRU, curve numbers 1 to below
// 100, drain times whose lag factor is a number.  A value beyond ends the
// run at its line naming the item and the text as written; the bounds
// themselves, and 0 or below where a practice gives them a default, pass.
TEST_F(ReadOps, PracticeValuesBeyondAnyFieldEndTheRun) {
  struct Case {
    const char* what;
    Rec rec;
    const char* item;  // nullptr: accepted
    const char* shown = nullptr;
  };
  const Case cases[] = {
      {"terrace slope length of 1e38 m", Rec().date(5, 1, 2002, 1).f8("0.5").f10("1.0E38"),
       "TERR_SL", "1.0E38"},
      {"terrace curve number 0.5", Rec().date(5, 1, 2002, 1).f8("0.5").f9("0.5"), "TERR_CN"},
      {"terrace curve number -3 keeps the HRU's", Rec().date(5, 1, 2002, 1).f8("0.5").f9("-3.0"),
       nullptr},
      {"drain time of 1e-38 h", Rec().date(5, 1, 2002, 2).f8("1200.0").f9("1.E-38"), "DRAIN_T",
       "1.E-38"},
      {"drain lag of 1e38 h", Rec().date(5, 1, 2002, 2).f8("1200.0").f10("1.0E38"), "DRAIN_G"},
      {"drains 1e9 mm deep", Rec().date(5, 1, 2002, 2).f8("1.0E9"), "DRAIN_D"},
      {"impervious layer 1e9 mm deep", Rec().date(5, 1, 2002, 2).f11("1.0E9"), "DRAIN_IDEP"},
      {"contouring curve number -1e38", Rec().date(5, 1, 2002, 3).f8("-1.0E38").f9("0.6"),
       "CONT_CN", "-1.0E38"},
      {"contouring curve number 1e-38", Rec().date(5, 1, 2002, 3).f8("1.0E-38").f9("0.6"),
       "CONT_CN"},
      {"contouring curve number 1", Rec().date(5, 1, 2002, 3).f8("1.0").f9("0.6"), nullptr},
      {"filter strip ratio 1e-38", Rec().date(5, 1, 2002, 4).f5("1").f7("1.E-38"), "FILTER_RATIO"},
      {"filter strip ratio 1 and shares 1", Rec().date(5, 1, 2002, 4).f5("1").f7("1.0").f8("1.0")
       .f9("1.0"), nullptr},
      {"filter strip ratio -5 is no strip", Rec().date(5, 1, 2002, 4).f5("1").f7("-5.0"), nullptr},
      {"concentrated share of 1e38", Rec().date(5, 1, 2002, 4).f5("1").f7("40.0").f8("1.0E38"),
       "FILTER_CON"},
      {"channelised share of 1.5", Rec().date(5, 1, 2002, 4).f5("1").f7("40.0").f9("1.5"),
       "FILTER_CH"},
      {"strip roughness of 1e38", Rec().date(5, 1, 2002, 5).f8("1.0E38"), "STRIP_N"},
      {"strip support factor of 2", Rec().date(5, 1, 2002, 5).f8("0.1").f11("2.0"), "STRIP_P"},
      {"fire curve number -5", Rec().date(5, 1, 2002, 6).f8("-5.0"), "FIRE_CN"},
      {"waterway roughness of 1e-38", Rec().date(5, 1, 2002, 7).f5("1").f7("1.E-38").f10("10.0"),
       "GWATN"},
      {"waterway roughness -1 takes 0.35", Rec().date(5, 1, 2002, 7).f5("1").f7("-1.0")
       .f10("10.0"), nullptr},
      {"waterway transport coefficient of 1e38", Rec().date(5, 1, 2002, 7).f5("1").f8("1.0E38")
       .f10("10.0"), "GWATSPCON"},
      {"waterway 1e-38 m deep", Rec().date(5, 1, 2002, 7).f5("1").f9("1.E-38").f10("10.0"),
       "GWATD"},
      {"waterway 1e-38 m wide", Rec().date(5, 1, 2002, 7).f5("1").f10("1.0E-38"), "GWATW"},
      {"waterway 1e38 km long", Rec().date(5, 1, 2002, 7).f5("1").f10("10.0").f11("1.0E38"),
       "GWATL", "1.0E38"},
      {"waterway 1 km wide over the HRU's 0.5 km", Rec().date(5, 1, 2002, 7).f5("1")
       .f10("1000.0"), "GWATW"},
      {"waterway 500 m wide over 0.5 km: the whole HRU", Rec().date(5, 1, 2002, 7).f5("1")
       .f10("500.0"), nullptr},
      {"waterway slope of 1e-38", Rec().date(5, 1, 2002, 7).f5("1").f10("10.0").f12("1.E-38"),
       "GWATS"},
      {"plant update harvest index -1", Rec().date(5, 1, 2002, 8).f5("1").f8("-1.0"), "HI_UPD"},
      {"plant update leaf area index 1e38", Rec().date(5, 1, 2002, 8).f5("1").f8("0.4")
       .f9("1.0E38"), "LAIMX_UPD"},
      {"BMP removing 150 % of the sediment", Rec().date(5, 1, 2002, 10).f5("1").f7("150.0"),
       "RO_BMP_SED"},
      {"BMP removing -1e38 % of the bacteria", Rec().date(5, 1, 2002, 10).f5("1").f13("-1E38"),
       "RO_BMP_BAC"},
      {"BMP removing 100 % of everything", Rec().date(5, 1, 2002, 10).f5("1").f7("100.0")
       .f8("100.0").f9("100.0").f11("100.0").f12("100.0").f13("100.0"), nullptr},
      {"BMP out of service: its percentages are not used", Rec().date(5, 1, 2002, 10).f5("0")
       .f7("150.0"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocate(1, 4);
    const std::string text = kTitle + Rec().date(1, 1, 2001, 6).str() + "\n" + c.rec.str() + "\n";
    if (!c.item) {
      try {
        read(text);
      } catch (const FatalError& e) {
        ADD_FAILURE() << e.message;
      }
      EXPECT_EQ(OPS_INDEX, 2);
      continue;
    }
    const std::string msg = fatal_of(text);
    EXPECT_NE(msg.find("h1.ops, line 3"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.item), std::string::npos) << msg;
    if (c.shown) {
      EXPECT_NE(msg.find(c.shown), std::string::npos) << msg;
    }
  }
}

TEST_F(ReadOps, TwoHrusFillSeparateEntries) {
  allocate(2, 3);
  read(kTitle + Rec().date(3, 1, 2002, 3).f8("70.0").f9("0.5").str() + "\n", 1, "a.ops");
  read(kTitle + Rec().date(3, 2, 2003, 6).f8("90.0").str() + "\n", 2, "b.ops");
  EXPECT_EQ(IOPDAY(1, 1), 60);
  EXPECT_EQ(MGT_OPS(1, 1), 3);
  EXPECT_FLOAT_EQ(CONT_CN(1, 1), 70.0f);
  EXPECT_FLOAT_EQ(FIRE_CN(1, 1), kUntouched);
  EXPECT_EQ(IOPDAY(1, 2), 61);
  EXPECT_EQ(IOPYR(1, 2), 2003);
  EXPECT_EQ(MGT_OPS(1, 2), 6);
  EXPECT_FLOAT_EQ(FIRE_CN(1, 2), 90.0f);
  EXPECT_FLOAT_EQ(CONT_CN(1, 2), kUntouched);
}

TEST_F(ReadOps, SampleWatershedPractice) {
  allocate(2, 3);
  fs::copy_file(fs::path(OKAV_EXAMPLES) / "h2.ops", "h2.ops");
  ASSERT_TRUE(io::OPS_FILE.open("h2.ops"));
  CUR_HRU = 2;
  READOPS();
  EXPECT_EQ(OPS_INDEX, 1);
  EXPECT_EQ(IOPDAY(1, 2), 121);  // 1 May
  EXPECT_EQ(IOPYR(1, 2), 2002);
  EXPECT_EQ(MGT_OPS(1, 2), 3);   // contour farming
  EXPECT_FLOAT_EQ(CONT_CN(1, 2), 74.0f);
  EXPECT_FLOAT_EQ(CONT_P(1, 2), 0.6f);
}

// The sizing pass makes room in every HRU's schedule for the longest
// practice file and its closing entry, beyond the longest management file.
class PracticeSizing : public control_test::ScratchRun {};

TEST_F(PracticeSizing, ScheduleHoldsTheLongestPracticeFile) {
  enter("prepass");
  set_line("b.sub", 62, "4.hru        one.mgt      three.sol    none.chm     2.gw");
  GETALLO();
  const int management = MGT_OPS_MAX;
  // HRU 2 names a practice file longer than every management schedule, HRU 3
  // one that does not exist, HRU 5 one that holds its title only.
  const int records = std::max(management + 4, 25);
  std::vector<std::string> ops = {"practices of HRU 2"};
  for (int k = 1; k <= records; ++k) ops.push_back(Rec().date(1, k, 2001, 6).str());
  control_test::write_lines("long.ops", ops);
  control_test::write_lines("title.ops", {"practices of HRU 5"});
  auto with_ops = [](const std::string& line, const std::string& name) {
    std::string l = line;
    l.resize(65, ' ');
    return l + name;
  };
  set_line("a.sub", 63, with_ops("2.hru        one.mgt      six.sol      none.chm     1.gw",
                                 "LONG.ops"));
  set_line("a.sub", 64, with_ops("3.hru        empty.mgt    three.sol    missing.chm  1.gw",
                                 "gone.ops     ") + "                          0");
  set_line("b.sub", 63, with_ops("5.hru        one.mgt      three.sol    none.chm     2.gw",
                                 "title.ops"));
  reset_state();
  GETALLO();
  EXPECT_EQ(MGT_OPS_MAX, records + 1);
  EXPECT_GT(records + 1, 20);
  okav::ALLOCATE_PARMS();
  EXPECT_EQ(IOPDAY.extent(1), records + 1);
  EXPECT_EQ(TERR_P.extent(1), records + 1);
  EXPECT_EQ(MGTOP.extent(1), records + 1);

  // A file beyond the bound of a practice schedule ends the run naming it.
  ops.resize(1002, Rec().date(1, 1, 2001, 6).str());
  control_test::write_lines("long.ops", ops);
  reset_state();
  const std::string msg = okav_test::fatal_of([] { GETALLO(); });
  EXPECT_NE(msg.find("long.ops"), std::string::npos) << msg;
  EXPECT_NE(msg.find("line 1002"), std::string::npos) << msg;
}

}  // namespace
