// Septic database reader: the optional file named in file.cio, four heading
// lines, three-line entries, the nitrogen and phosphorus defaults, end-of-
// database rules and the sample database.
#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::DbTest;
using dbtest::inum;
using dbtest::lj;
using dbtest::rj;

const std::string kHeading = "title 1\ntitle 2\ntitle 3\ntitle 4\n";

// Line 1: id 1-3, name 5-8, description 10-79, integer 80-83.  Line 2: ten
// f8.3 fields from column 5.  Line 3: organic P 5-12 (f8.3), coliform 13-23 (f11.1).
std::string septic_entry(long id, const std::string& name, const std::string& tail,
                         std::initializer_list<std::string> ten, const std::string& orgp,
                         const std::string& coli) {
  std::string s =
      inum(id, 3) + " " + lj(name, 4) + " " + lj("description of the type", 70) + tail + "\n    ";
  // A list shorter than ten simply ends the line early; the fields left out are read as blank.
  // Empty strings keep their 8 columns, so later values stay in place.
  for (const std::string& v : ten) s += rj(v, 8);
  return s + "\n    " + rj(orgp, 8) + rj(coli, 11) + "\n";
}

class ReadSeptwq : public DbTest {
 protected:
  // Writes the database into the run directory and names it as file.cio would.
  void name_file(const std::string& text) {
    write("septwq.dat", text);
    std::filesystem::current_path(dir_);
    SEPTIC_DB_NAME = "septwq.dat";
  }
};

TEST_F(ReadSeptwq, FullEntry) {
  // Only id 2 is in the file, although it is the first entry. The values must land at index 2, so
  // the id and not the position in the file chooses the place.
  allocate({.septic = 2});
  name_file(kHeading + septic_entry(2, "GCON", "   1",
                                    {"0.227", "175.0", "70.0", "70.0", "60.0", "0.2", "0.1", "9.7",
                                     "10.0", "8.0"},
                                    "2.0", "10000000.0"));
  READSEPTWQ();
  EXPECT_EQ(SPTNAMES(2).view(), "GCON");
  EXPECT_FLOAT_EQ(SPTQS(2), 0.227f);
  EXPECT_FLOAT_EQ(SPTBODCONCS(2), 175.0f);
  EXPECT_FLOAT_EQ(SPTTSSCONCS(2), 70.0f);
  EXPECT_FLOAT_EQ(SPTTNCONCS(2), 70.0f);
  EXPECT_FLOAT_EQ(SPTNH4CONCS(2), 60.0f);
  EXPECT_FLOAT_EQ(SPTNO3CONCS(2), 0.2f);
  EXPECT_FLOAT_EQ(SPTNO2CONCS(2), 0.1f);
  EXPECT_FLOAT_EQ(SPTORGNCONCS(2), 9.7f);
  EXPECT_FLOAT_EQ(SPTTPCONCS(2), 10.0f);
  EXPECT_FLOAT_EQ(SPTMINPS(2), 8.0f);
  EXPECT_FLOAT_EQ(SPTORGPS(2), 2.0f);
  EXPECT_FLOAT_EQ(SPTFCOLIS(2), 1.0e7f);
  // Entry 1 is not in the file; the extra last entry is never filled.
  EXPECT_TRUE(SPTNAMES(1).blank());
  EXPECT_EQ(SPTQS(1), 0.0f);
  EXPECT_EQ(SPTQS(3), 0.0f);
}

TEST_F(ReadSeptwq, NitrogenAndPhosphorusDefaults) {
  struct Case {
    const char* what;
    // Kept as text so that a case can leave a field blank as well as give it as 0.0.
    std::string tn, nh4, no3, tp, minp, orgp;
    float want_nh4, want_no3, want_tp, want_minp, want_orgp;
  };
  // With neither ammonium nor nitrate, total nitrogen is split 80 to 20: 40.0 gives 32 and 8, and
  // 50.0 gives 40 and 10. One of them above zero is enough to keep both as read, so nitrate 5.0
  // leaves ammonium at 0. Without any phosphorus value, mineral and organic phosphorus become 5.1
  // and 0.9 while the total stays 0; a total of 6.0 alone stops those defaults and is not split.
  const std::vector<Case> cases = {
      {"no ammonium, nitrate or phosphorus", "40.0", "", "", "", "", "", 32.0f, 8.0f, 0.0f, 5.1f,
       0.9f},
      {"nitrate given, ammonium 0", "40.0", "0.0", "5.0", "", "", "", 0.0f, 5.0f, 0.0f, 5.1f, 0.9f},
      {"total phosphorus given", "50.0", "", "", "6.0", "", "", 40.0f, 10.0f, 6.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate({.septic = 1});
    name_file(kHeading + septic_entry(1, "TST", "",
                                      {"0.2", "", "", c.tn, c.nh4, c.no3, "", "", c.tp, c.minp},
                                      c.orgp, ""));
    READSEPTWQ();
    EXPECT_FLOAT_EQ(SPTNH4CONCS(1), c.want_nh4);
    EXPECT_FLOAT_EQ(SPTNO3CONCS(1), c.want_no3);
    EXPECT_FLOAT_EQ(SPTTPCONCS(1), c.want_tp);
    EXPECT_FLOAT_EQ(SPTMINPS(1), c.want_minp);
    EXPECT_FLOAT_EQ(SPTORGPS(1), c.want_orgp);
  }
  // A negative concentration is no effluent: refused naming line and item.
  reset_state();
  allocate({.septic = 1});
  name_file(kHeading + septic_entry(1, "TST", "", {"0.2", "", "", "40.0", "-1.0"}, "", ""));
  const std::string m = dbtest::fatal_message([] { READSEPTWQ(); });
  EXPECT_NE(m.find("line 6"), std::string::npos) << m;
  EXPECT_NE(m.find("SPTNH4CONCS"), std::string::npos) << m;
}

TEST_F(ReadSeptwq, ImpliedDecimalOfTheColiformField) {
  allocate({.septic = 1});
  // The coliform text has no decimal point, so the f11.1 format takes its last digit as the
  // decimal: 1000000 is read as 100000.0. FullEntry writes the point and gets its number
  // unchanged.
  name_file(kHeading + septic_entry(1, "TST", "", {"0.2"}, "1.0", "1000000"));
  READSEPTWQ();
  EXPECT_FLOAT_EQ(SPTFCOLIS(1), 100000.0f);
}

TEST_F(ReadSeptwq, EndOfDatabaseAndDamagedEntries) {
  const std::string e1 = septic_entry(1, "ONE", "   1", {"0.3", "100.0"}, "1.0", "5.0");
  const std::string e3 = septic_entry(3, "TRE", "   1", {"0.4", "100.0"}, "1.0", "5.0");
  struct Case {
    const char* what;
    std::string text;
    bool has2, has3;
  };
  // Ids need not rise, so entry 3 may come before entry 1. An id of zero or a blank entry ends the
  // database, and the complete entry 3 after it is not read. The partial case searches for the
  // newline before the last one, which leaves two of the three lines of entry 3; an entry cut
  // short like this is dropped whole, with not even its name kept.
  const std::vector<Case> cases = {
      {"only the heading", "", false, false},
      {"ids in any order", e3 + e1, false, true},
      {"a partial last entry", e1 + e3.substr(0, e3.rfind('\n', e3.size() - 2) + 1), false, false},
      {"a zero id", e1 + septic_entry(0, "ZRO", "", {}, "", "") + e3, false, false},
      {"a blank line", e1 + "\n\n\n" + e3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate({.septic = 3});
    name_file(kHeading + c.text);
    READSEPTWQ();
    // Every case with any text contains entry 1, whichever place it has, so an empty text is the
    // only one that leaves it unfilled.
    const bool has1 = c.text.size() > 0;
    EXPECT_EQ(SPTNAMES(1).str(), has1 ? "ONE" : "");
    EXPECT_FLOAT_EQ(SPTQS(1), has1 ? 0.3f : 0.0f);
    EXPECT_EQ(SPTNAMES(2).str(), c.has2 ? "RUN" : "");
    EXPECT_EQ(SPTQS(2), 0.0f);
    // Entry 2 is not in these files. Its zeros show that the phosphorus defaults go to entries
    // that were read, not to every place in the arrays.
    EXPECT_EQ(SPTORGPS(2), c.has2 ? 0.9f : 0.0f);
    EXPECT_EQ(SPTMINPS(2), c.has2 ? 5.1f : 0.0f);
    EXPECT_EQ(SPTNAMES(3).str(), c.has3 ? "TRE" : "");
    EXPECT_FLOAT_EQ(SPTQS(3), c.has3 ? 0.4f : 0.0f);
  }
  // Letters in the id columns, and a description running into columns 80-83
  // (the number of the type), are refused naming the line, the item and the
  // text.
  const std::string run_on = septic_entry(2, "RUN", "text", {"0.5", "100.0"}, "1.0", "5.0");
  const struct {
    std::string text, where, value;
  } damaged[] = {
      {e1 + "abc" + septic_entry(0, "X", "", {}, "", "").substr(3), "line 8, item ID: columns 1-3",
       "abc"},
      {e1 + run_on, "line 8, item UNUSED: columns 80-83", "text"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.where);
    reset_state();
    allocate({.septic = 3});
    name_file(kHeading + d.text);
    const std::string m = dbtest::fatal_message([] { READSEPTWQ(); });
    EXPECT_NE(m.find(d.where), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + d.value + "\""), std::string::npos) << m;
  }
}

TEST_F(ReadSeptwq, WithoutANameNothingIsRead) {
  allocate({.septic = 0});
  SEPTIC_DB_NAME = "";
  READSEPTWQ();
  // The arrays have one place more than the number of types, so they can be indexed even when
  // there are none. That place stays zero, without the phosphorus default.
  EXPECT_EQ(SPTQS.extent(1), 1);
  EXPECT_EQ(SPTQS(1), 0.0f);
  EXPECT_EQ(SPTMINPS(1), 0.0f);
}

TEST_F(ReadSeptwq, FatalInputs) {
  // All three failures below use this one allocation; each sets only the name or the file that it
  // needs.
  allocate({.septic = 50});
  // A named file that does not exist.
  std::filesystem::current_path(dir_);
  SEPTIC_DB_NAME = "septwq.dta";
  std::string m = dbtest::fatal_message([] { READSEPTWQ(); });
  EXPECT_NE(m.find("septwq.dta"), std::string::npos) << m;
  // A file that ends within its four heading lines.
  name_file("title 1\ntitle 2\n");
  m = dbtest::fatal_message([] { READSEPTWQ(); });
  EXPECT_NE(m.find("heading"), std::string::npos) << m;
  // An id beyond the 50 septic types.
  name_file(kHeading + septic_entry(51, "BIG", "", {}, "", ""));
  // Id 51 is just past the limit, and SPTQS has one spare place after its last type, so the id has
  // to be checked against the number of types rather than the size of the array.
  m = dbtest::fatal_message([] { READSEPTWQ(); });
  EXPECT_NE(m.find("SPTNAMES"), std::string::npos) << m;
  EXPECT_NE(m.find("51"), std::string::npos) << m;
}

TEST_F(ReadSeptwq, SampleDatabase) {
  // Room for one type is enough only while the sample gives no higher id, since an id beyond the
  // allocation ends the run.
  allocate({.septic = 1});
  std::filesystem::current_path(OKAV_EXAMPLES);
  SEPTIC_DB_NAME = "septwq.dat";
  READSEPTWQ();
  EXPECT_EQ(SPTNAMES(1).str(), "GCON");
  EXPECT_FLOAT_EQ(SPTQS(1), 0.227f);
  EXPECT_FLOAT_EQ(SPTBODCONCS(1), 175.0f);
  EXPECT_FLOAT_EQ(SPTNH4CONCS(1), 60.0f);
  EXPECT_FLOAT_EQ(SPTORGNCONCS(1), 9.8f);
  EXPECT_FLOAT_EQ(SPTMINPS(1), 8.0f);
  EXPECT_FLOAT_EQ(SPTORGPS(1), 2.0f);
  EXPECT_FLOAT_EQ(SPTFCOLIS(1), 1.0e7f);
}

}  // namespace
}  // namespace okav
