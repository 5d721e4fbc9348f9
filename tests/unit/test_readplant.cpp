// Plant growth database reader: five-record entries, defaults and limits,
// the derived S-curve coefficients, open water, covers whose curve points
// give no curve, end-of-database rules, ids out of range, damaged records and
// the sample database.
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::DbTest;

// One database entry, one string per record, filled with a valid growing cover. Tests change a
// single record and leave the others valid, so a result can be traced to that change. Records 1 to
// 4 are values separated by blanks; record 5 has fixed columns, so its spacing matters.
struct Plant {
  std::string r1 = "1 CORN 4";
  std::string r2 = "39.0 0.50 6.0 0.15 0.05 0.50 0.95 0.70 2.5 2.0";
  std::string r3 = "25.0 8.0 0.0140 0.0016 0.0470 0.0177 0.0138 0.0048 0.0018 0.0014";
  std::string r4 = "0.30 0.20 0.0070 4.0 0.75 7.2 660.0 45.0 0.050 0.0";
  // BIO_LEAF 1-8, MAT_YRS 9-13, BMX_TREES 14-21, EXT_COEF 22-29, BM_DIEOFF 30-37, RSR1, RSR2
  std::string r5 = "   0.300   10   1.200   0.550   0.200   0.500   0.300";
  // Each record takes exactly one line, so in the first entry of a file the record number is also
  // the line number that messages report.
  std::string text() const { return r1 + "\n" + r2 + "\n" + r3 + "\n" + r4 + "\n" + r5 + "\n"; }
};

// Only record 1 changes. The code is inserted as given, so quotes or extra characters in it reach
// the reader.
Plant with_id(int id, const char* code, int idc = 4) {
  Plant p;
  p.r1 = std::to_string(id) + " " + code + " " + std::to_string(idc);
  return p;
}

// The S-curve value x / (x + exp(c1 - c2 x)).
float scurve(float x, float c1, float c2) { return x / (x + std::exp(c1 - c2 * x)); }

class ReadPlant : public DbTest {
 protected:
  // Reads the database text and returns what the reader wrote to the console.
  std::string read(const std::string& text, int cap) {
    allocate({.plant = cap});
    // This differs from the 0.05 in the default entry, so a test can tell whether the residue
    // coefficient came from the record or from this basin value.
    RESIDUE_DECAY_COEF = 0.07f;
    open_unit(io::PLANT_DB_FILE, "plant.dat", text);
    ::testing::internal::CaptureStdout();
    // GoogleTest allows one stdout capture at a time. If the reader throws, the capture has to be
    // ended here, or the next call would abort the program and output would stay redirected.
    try {
      READPLANT();
    } catch (...) {
      ::testing::internal::GetCapturedStdout();
      // Passed on so that dbtest::fatal_message, which wraps this call in some tests, still
      // receives the error.
      throw;
    }
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(ReadPlant, FullEntryWithItsDerivedValues) {
  const std::string console = read(Plant{}.text(), 1);
  // The reader prints a line for a curve it cannot fit, so empty output means that all of them
  // were fitted.
  EXPECT_EQ(console, "");
  EXPECT_FALSE(io::PLANT_DB_FILE.is_open());
  EXPECT_EQ(CPNM(1).view(), "CORN");
  EXPECT_EQ(IDC(1), 4);
  EXPECT_FLOAT_EQ(BIO_E(1), 39.0f);
  EXPECT_FLOAT_EQ(HVSTI(1), 0.5f);
  EXPECT_FLOAT_EQ(BLAI(1), 6.0f);
  EXPECT_FLOAT_EQ(DLAI(1), 0.7f);
  EXPECT_FLOAT_EQ(CHTMX(1), 2.5f);
  EXPECT_FLOAT_EQ(RDMX(1), 2.0f);
  EXPECT_FLOAT_EQ(T_OPT(1), 25.0f);
  EXPECT_FLOAT_EQ(T_BASE(1), 8.0f);
  EXPECT_FLOAT_EQ(CNYLD(1), 0.014f);
  EXPECT_FLOAT_EQ(CPYLD(1), 0.0016f);
  EXPECT_FLOAT_EQ(PLTNFR(1, 1), 0.047f);
  EXPECT_FLOAT_EQ(PLTNFR(2, 1), 0.0177f);
  EXPECT_FLOAT_EQ(PLTNFR(3, 1), 0.0138f);
  EXPECT_FLOAT_EQ(PLTPFR(1, 1), 0.0048f);
  EXPECT_FLOAT_EQ(PLTPFR(2, 1), 0.0018f);
  EXPECT_FLOAT_EQ(PLTPFR(3, 1), 0.0014f);
  EXPECT_FLOAT_EQ(WSYF(1), 0.3f);
  EXPECT_FLOAT_EQ(GSI(1), 0.007f);
  EXPECT_FLOAT_EQ(WAVP(1), 7.2f);
  EXPECT_FLOAT_EQ(RSDCO_PL(1), 0.05f);
  EXPECT_FLOAT_EQ(ALAI_MIN(1), 0.0f);
  EXPECT_FLOAT_EQ(BIO_LEAF(1), 0.3f);
  EXPECT_EQ(MAT_YRS(1), 10);
  EXPECT_FLOAT_EQ(BMX_TREES(1), 1200.0f);
  EXPECT_FLOAT_EQ(EXT_COEF(1), 0.55f);
  EXPECT_FLOAT_EQ(BM_DIEOFF(1), 0.2f);
  EXPECT_FLOAT_EQ(RSR1(1), 0.5f);
  EXPECT_FLOAT_EQ(RSR2(1), 0.3f);

  // Leaf area through (0.15, 0.05) and (0.50, 0.95):
  // a = ln(0.15/0.05 - 0.15) = ln 2.85, b = ln(0.5/0.95 - 0.5) = ln 0.026316,
  // c2 = (a - b) / 0.35 = 13.3854, c1 = a + 0.15 c2 = 3.0551.
  EXPECT_NEAR(LEAF1(1), 3.05514f, 1e-4f);
  // The coefficients are also put back into the curve below, which must return the two points they
  // were fitted through.
  EXPECT_NEAR(LEAF2(1), 13.38544f, 1e-3f);
  EXPECT_NEAR(scurve(0.15f, LEAF1(1), LEAF2(1)), 0.05f, 1e-5f);
  EXPECT_NEAR(scurve(0.50f, LEAF1(1), LEAF2(1)), 0.95f, 1e-5f);
  // CO2 through (330, 0.39) and (660, 0.45): c2 = (ln 516.15 - ln 806.67) / 330.
  EXPECT_NEAR(WAC21(1), 5.79990f, 1e-4f);
  // The fractions are the radiation-use efficiencies divided by 100: 39 at 330 and 45 at 660. The
  // coefficient is negative because x / y - x grows between the two points, unlike in the leaf
  // area curve.
  EXPECT_NEAR(WAC22(1), -0.00135305f, 1e-7f);
  // Nitrogen: b = 0.047 - 0.0138, points (0.5, 1 - 0.0039/b) and (1, 1 - 0.00001/b).
  EXPECT_NEAR(BIO_N1(1), 2.68808f, 1e-3f);
  EXPECT_NEAR(BIO_N2(1), 10.79568f, 1e-3f);
  const float bn = 0.047f - 0.0138f;
  // At half the season the curve gives the share of the drop from fraction 1 to fraction 3 already
  // made: 1 - 0.0039 / 0.0332 = 0.8825.
  EXPECT_NEAR(scurve(0.5f, BIO_N1(1), BIO_N2(1)), 1.0f - (0.0177f - 0.0138f) / bn, 1e-4f);
  // Phosphorus follows the same steps with b = 0.0048 - 0.0014 = 0.0034, so its points are (0.5,
  // 0.88235) and (1, 0.99706).
  EXPECT_NEAR(BIO_P1(1), 0.409906f, 1e-3f);
  EXPECT_NEAR(BIO_P2(1), 6.235912f, 1e-3f);
  // The logarithm of the cover factor is stored, not the 0.20 that was read.
  EXPECT_FLOAT_EQ(CVM(1), std::log(0.2f));
  // The decline per kPa above 1 kPa: record 4 gives a fraction of 0.75 at 4.0 kPa, hence (1 -
  // 0.75) / (4.0 - 1).
  EXPECT_FLOAT_EQ(VPD2(1), 0.25f / 3.0f);
}

TEST_F(ReadPlant, Record5FieldsAndDefaults) {
  struct Case {
    const char* what;
    std::string r5;
    float bio_leaf;
    int mat_yrs;
    float bmx, ext, dieoff, rsr1, rsr2;
  };
  // The last four items take 0.65, 1.0, 0.4 and 0.2 when blank, missing or negative, while the
  // first three stay 0. Biomass is stored as 1000 times the field, which has three implied
  // decimals: "1200" reads as 1.2 and is stored as 1200, and "12" reads as 0.012 and is stored as
  // 12.
  const std::vector<Case> cases = {
      {"blank record", "", 0.0f, 0, 0.0f, 0.65f, 1.0f, 0.4f, 0.2f},
      {"line ending after the biomass", "   0.100   30   1.200", 0.1f, 30, 1200.0f, 0.65f, 1.0f,
       0.4f, 0.2f},
      {"biomass without a decimal point", "           30    1200", 0.0f, 30, 1200.0f, 0.65f, 1.0f,
       0.4f, 0.2f},
      {"biomass of two digits", "                  12", 0.0f, 0, 12.0f, 0.65f, 1.0f, 0.4f, 0.2f},
      {"implied decimals of the extinction coefficient", "                        650", 0.0f, 0,
       0.0f, 0.65f, 1.0f, 0.4f, 0.2f},
      {"negative values", "                      -0.100  -0.500  -1.000  -1.000", 0.0f, 0, 0.0f,
       0.65f, 1.0f, 0.4f, 0.2f},
      {"characters after column 53 are ignored",
       "   0.300    5   1.000   0.500   0.100   0.600   0.700xyz", 0.3f, 5, 1000.0f, 0.5f, 0.1f,
       0.6f, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    Plant p;
    p.r5 = c.r5;
    read(p.text(), 1);
    EXPECT_FLOAT_EQ(BIO_LEAF(1), c.bio_leaf);
    EXPECT_EQ(MAT_YRS(1), c.mat_yrs);
    EXPECT_FLOAT_EQ(BMX_TREES(1), c.bmx);
    EXPECT_FLOAT_EQ(EXT_COEF(1), c.ext);
    EXPECT_FLOAT_EQ(BM_DIEOFF(1), c.dieoff);
    EXPECT_FLOAT_EQ(RSR1(1), c.rsr1);
    EXPECT_FLOAT_EQ(RSR2(1), c.rsr2);
  }
}

TEST_F(ReadPlant, LimitsAndBasinDefaults) {
  struct Case {
    const char* what;
    std::string r2, r4;
    float blai, cvm, rsdco, wac21;
  };
  const Plant base;
  // Leaf area index is held within 0 to 10 and the cover factor within 0.001 to 1, whose logarithm
  // is 0. A residue coefficient of 0 takes the basin's 0.07. An elevated CO2 of 330 would coincide
  // with the curve's first point and make the divisor of the slope 0, so it has to give the same
  // coefficient as 660.
  const std::vector<Case> cases = {
      {"leaf area index above 10", "39.0 0.50 12.0 0.15 0.05 0.50 0.95 0.70 2.5 2.0", base.r4,
       10.0f, std::log(0.2f), 0.05f, 5.79990f},
      {"negative leaf area index", "39.0 0.50 -1.0 0.15 0.05 0.50 0.95 0.70 2.5 2.0", base.r4, 0.0f,
       std::log(0.2f), 0.05f, 5.79990f},
      {"cover factor 0 and residue coefficient 0", base.r2,
       "0.30 0.0 0.0070 4.0 0.75 7.2 660.0 45.0 0.0 0.0", 6.0f, std::log(0.001f), 0.07f, 5.79990f},
      {"cover factor above 1", base.r2, "0.30 1.5 0.0070 4.0 0.75 7.2 660.0 45.0 0.050 0.0", 6.0f,
       0.0f, 0.05f, 5.79990f},
      {"elevated CO2 of 330 taken as 660", base.r2,
       "0.30 0.20 0.0070 4.0 0.75 7.2 330.0 45.0 0.050 0.0", 6.0f, std::log(0.2f), 0.05f, 5.79990f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    Plant p;
    p.r2 = c.r2;
    p.r4 = c.r4;
    // Limits and defaults are applied silently; only a curve that cannot be fitted produces
    // output.
    EXPECT_EQ(read(p.text(), 1), "");
    EXPECT_FLOAT_EQ(BLAI(1), c.blai);
    EXPECT_FLOAT_EQ(CVM(1), c.cvm);
    EXPECT_FLOAT_EQ(RSDCO_PL(1), c.rsdco);
    EXPECT_NEAR(WAC21(1), c.wac21, 1e-4f);
  }
}

TEST_F(ReadPlant, NutrientFractionsAreSeparatedBeforeTheCurveIsFitted) {
  struct Case {
    std::string fractions;
    float f2, f3, c1, c2;
  };
  // Equal fractions 1 and 2 would put the mid-season point at 0, a division by zero; equal
  // fractions 2 and 3 would put it at 1, the logarithm of 0. After separation the second case has
  // b = 0.06 - 0.0225 = 0.0375 and a mid-season point of 1 - 0.0075 / 0.0375 = 0.8.
  const std::vector<Case> cases = {
      // Fraction 2 not below fraction 1: lowered to f1 - 0.0001.
      {"0.06 0.06 0.02", 0.0599f, 0.02f, 18.88523f, 27.17887f},
      // Fraction 3 not below fraction 2: multiplied by 0.75.
      {"0.06 0.03 0.03", 0.03f, 0.0225f, 4.07016f, 12.29921f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fractions);
    reset_state();
    Plant p;
    // Nitrogen and phosphorus get the same three fractions, so both must end with the same stored
    // values and coefficients.
    p.r3 = "25.0 8.0 0.0140 0.0016 " + c.fractions + " " + c.fractions;
    EXPECT_EQ(read(p.text(), 1), "");
    for (Array2<float>* fr : {&PLTNFR, &PLTPFR}) {
      EXPECT_FLOAT_EQ((*fr)(1, 1), 0.06f);
      EXPECT_FLOAT_EQ((*fr)(2, 1), c.f2);
      EXPECT_FLOAT_EQ((*fr)(3, 1), c.f3);
    }
    EXPECT_NEAR(BIO_N1(1), c.c1, 2e-3f);
    EXPECT_NEAR(BIO_N2(1), c.c2, 2e-3f);
    EXPECT_FLOAT_EQ(BIO_P1(1), BIO_N1(1));
    EXPECT_FLOAT_EQ(BIO_P2(1), BIO_N2(1));
  }
}

TEST_F(ReadPlant, OpenWaterAndCoversThatDoNotGrowGetNoCurves) {
  Plant water = with_id(1, "WATR", 6);
  // Fractions 1 and 2 are equal, so a growing cover would have its second one lowered; here they
  // must stay as read.
  water.r3 = "25.0 8.0 0.0140 0.0016 0.06 0.06 0.02 0.006 0.006 0.002";
  water.r5 = "";
  Plant barren = with_id(2, "BARR", 6);
  // A radiation-use efficiency of 0 alone marks a cover that does not grow. Its curve points are
  // valid, so the zero coefficients come from skipping the fit and not from a failed one.
  barren.r2 = "0.0 0.50 6.0 0.15 0.05 0.50 0.95 0.70 2.5 2.0";
  Plant lower = with_id(3, "watr", 6);
  EXPECT_EQ(read(water.text() + barren.text() + lower.text(), 3), "");
  for (int id : {1, 2}) {
    SCOPED_TRACE(id);
    for (Array1<float>* a :
         {&LEAF1, &LEAF2, &WAC21, &WAC22, &BIO_N1, &BIO_N2, &BIO_P1, &BIO_P2, &CVM, &VPD2})
      EXPECT_EQ((*a)(id), 0.0f) << a->name();
    // Read values and defaults are stored as for any entry.
    EXPECT_FLOAT_EQ(BLAI(id), 6.0f);
    // Open water has a blank record 5 and gets the default, while the other cover keeps the 0.55
    // of its record.
    EXPECT_FLOAT_EQ(EXT_COEF(id), id == 1 ? 0.65f : 0.55f);
  }
  // Fractions as read, not separated.
  EXPECT_FLOAT_EQ(PLTNFR(2, 1), 0.06f);
  EXPECT_FLOAT_EQ(PLTPFR(3, 1), 0.002f);
  EXPECT_EQ(CPNM(1).view(), "WATR");
  // Lower-case "watr" is not open water.
  EXPECT_NE(LEAF2(3), 0.0f);
  EXPECT_NE(CVM(3), 0.0f);
}

TEST_F(ReadPlant, CurvePointsThatGiveNoCurveAreReportedAndLeftZero) {
  // The coefficients in zero must be left at 0 and those in fitted must not be: a curve that fails
  // must not keep the others of the same plant from being fitted.
  struct Case {
    const char* what;
    Plant p;
    const char* message;
    std::vector<Array1<float>*> zero;
    std::vector<Array1<float>*> fitted;
  };
  std::vector<Case> cases;
  {
    Plant p;
    // At a fraction of 1 the term x / y - x is 0.5 - 0.5 = 0, which has no logarithm.
    p.r2 = "39.0 0.50 6.0 0.15 0.05 0.50 1.00 0.70 2.5 2.0";
    cases.push_back(
        {"leaf area fraction of 1", p, "leaf area", {&LEAF1, &LEAF2}, {&WAC21, &BIO_N1, &VPD2}});
  }
  {
    Plant p;
    // Both points lie at 0.50, so the difference that divides the slope is 0.
    p.r2 = "39.0 0.50 6.0 0.50 0.05 0.50 0.95 0.70 2.5 2.0";
    cases.push_back({"both leaf area points at the same heat units",
                     p,
                     "leaf area",
                     {&LEAF1, &LEAF2},
                     {&WAC21}});
  }
  {
    Plant p;
    // Unlike 330, an elevated CO2 of 0 is not replaced by 660; with the efficiency also 0, x / y
    // would be 0 / 0.
    p.r4 = "0.30 0.20 0.0070 4.0 0.75 7.2 0.0 0.0 0.050 0.0";
    cases.push_back({"no elevated CO2 point", p, "CO2", {&WAC21, &WAC22}, {&LEAF1, &BIO_N1}});
  }
  {
    Plant p;
    // Fraction 1 minus fraction 3 is the divisor of both nitrogen points, and here it is 0. The
    // phosphorus fractions stay valid and still give a curve.
    p.r3 = "25.0 8.0 0.0140 0.0016 0 0 0 0.0048 0.0018 0.0014";
    cases.push_back(
        {"no nitrogen fractions", p, "nitrogen", {&BIO_N1, &BIO_N2}, {&BIO_P1, &LEAF1}});
  }
  {
    Plant p;
    // The slope divides by the deficit minus 1 kPa, which is 0 at this point.
    p.r4 = "0.30 0.20 0.0070 1.0 0.75 7.2 660.0 45.0 0.050 0.0";
    cases.push_back(
        {"vapour pressure deficit point of 1 kPa", p, "vapour pressure", {&VPD2}, {&WAC21}});
  }
  {
    Plant p;
    // Here x / y would be 1e60, while a float ends near 3.4e38, so the point has to be rejected
    // before the division is done in single precision.
    p.r2 = "39.0 0.50 6.0 1e30 1e-30 0.50 0.95 0.70 2.5 2.0";
    cases.push_back(
        {"a leaf area point far outside the range", p, "leaf area", {&LEAF1, &LEAF2}, {&WAC21}});
  }
  {
    Plant p;
    // A fraction of 1e-38 fits a curve whose exponent passes exp(122) at the
    // start of the season.
    p.r2 = "39.0 0.50 6.0 0.15 1e-38 0.50 0.95 0.70 2.5 2.0";
    // The points alone do not show the trouble: ln(0.15 / 1e-38) is about 85.6, still finite. The
    // fitted c1 is about 123.8, and exp of a float overflows just above 88.
    cases.push_back({"a leaf area fraction whose curve would overflow within the season",
                     p,
                     "leaf area",
                     {&LEAF1, &LEAF2},
                     {&WAC21}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    // The run traps invalid operations, division by zero and overflow: none
    // of them may occur while such an entry is read.
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    const std::string console = read(c.p.text(), 1);
    // Traps are switched off again before the checks, so that they cover the reading alone and do
    // not stay on for later tests.
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_NE(console.find("plant 1 (CORN)"), std::string::npos) << console;
    EXPECT_NE(console.find(c.message), std::string::npos) << console;
    // One line break means one report: the failed curve is named once and no other curve is
    // reported.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
    for (Array1<float>* a : c.zero) EXPECT_EQ((*a)(1), 0.0f) << a->name();
    for (Array1<float>* a : c.fitted) EXPECT_NE((*a)(1), 0.0f) << a->name();
    EXPECT_FLOAT_EQ(BIO_E(1), 39.0f);
  }
}

TEST_F(ReadPlant, RepeatedIdOverwritesTheEntryButKeepsCurvesOfAGrowingCover) {
  // A growing cover, then open water under the same id: the second entry's
  // code and values replace the first's, while the curves fitted for the
  // first stay, since open water gets none.  Codes keep their first 4
  // characters; a quoted code is read without its quotes.
  Plant corn = with_id(1, "CORNX", 4);
  Plant water = with_id(1, "'WATR'", 6);
  // With every value 0, anything of the first entry that is left in the tables stands out.
  water.r2 = "0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0";
  EXPECT_EQ(read(corn.text() + water.text(), 1), "");
  EXPECT_EQ(CPNM(1).view(), "WATR");
  EXPECT_EQ(IDC(1), 6);
  EXPECT_EQ(BIO_E(1), 0.0f);
  EXPECT_EQ(BLAI(1), 0.0f);
  EXPECT_NEAR(LEAF1(1), 3.05514f, 1e-4f);
  EXPECT_NEAR(WAC21(1), 5.79990f, 1e-4f);
  EXPECT_FLOAT_EQ(CVM(1), std::log(0.2f));

  // The first read ends with the code overwritten by WATR, so the cut from CORNX to CORN needs a
  // read of that entry alone.
  reset_state();
  read(corn.text(), 1);
  EXPECT_EQ(CPNM(1).view(), "CORN");
}

TEST_F(ReadPlant, EndOfDatabase) {
  const std::string e1 = with_id(1, "ONE").text();
  const std::string e2 = with_id(2, "TWO").text();
  const std::string e3 = with_id(3, "TRE").text();
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> codes;  // codes of ids 1..3
  };
  const Plant p3 = with_id(3, "TRE");
  // An id of 0, a negative id and a blank first record each end the database, even when complete
  // entries follow. An entry cut off after record 3 is dropped as a whole, but a last line that
  // only lacks its line end still counts.
  const std::vector<Case> cases = {
      {"a single entry with id 3", e3, {"", "", "TRE"}},
      {"ids in any order", e3 + e1 + e2, {"ONE", "TWO", "TRE"}},
      {"id 0 followed by four more lines", e1 + "0\n\n\n\n\n" + e2, {"ONE", "", ""}},
      {"a negative id", e1 + with_id(-2, "NEG").text() + e2, {"ONE", "", ""}},
      {"a blank first record", e1 + "\n" + e2.substr(e2.find('\n') + 1) + e3, {"ONE", "", ""}},
      {"the file ends after record 3",
       e1 + p3.r1 + "\n" + p3.r2 + "\n" + p3.r3 + "\n",
       {"ONE", "", ""}},
      {"a last line without its line end", e1 + e3.substr(0, e3.size() - 1), {"ONE", "", "TRE"}},
      {"an empty file", "", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    read(c.text, 3);
    for (int id = 1; id <= 3; ++id) {
      EXPECT_EQ(CPNM(id).str(), c.codes[id - 1]) << "id " << id;
      // The default entry has an efficiency of 39, so a 0 shows that no values were stored for an
      // id, not merely that its code is missing.
      EXPECT_EQ(BIO_E(id), c.codes[id - 1].empty() ? 0.0f : 39.0f) << "id " << id;
    }
  }
}

TEST_F(ReadPlant, ShortRecordsStayInTheirOwnLinesAndDamagedOnesAreRefused) {
  // A value that cannot be read is refused naming its line, its item and
  // its text, in a free-format record and in the fixed columns of record 5.
  struct Damage {
    int record;  // 2 or 5
    const char* text;
    const char* where;
    const char* value;
  };
  // Values in a blank-separated record are located by their position in the list, those in record
  // 5 by their columns.
  const Damage damages[] = {
      {2, "39.0 0.50 6.0 0.15 0.05 0.50 0.95 0.70 x.y 2.0", "line 2, item CHTMX: value 9 of 10",
       "x.y"},
      {5, "   0.300  abc   1.200   0.550", "line 5, item MAT_YRS: columns 9-13", "abc"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.text);
    reset_state();
    Plant a = with_id(1, "DMG1", 7);
    (d.record == 2 ? a.r2 : a.r5) = d.text;
    const std::string m = dbtest::fatal_message([&] { read(a.text(), 3); });
    EXPECT_NE(m.find(d.where), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + std::string(d.value) + "\""), std::string::npos) << m;
  }
  reset_state();
  Plant b = with_id(2, "DMG2");
  b.r1 = "2 DMG2";    // no land cover class
  b.r3 = "25.0 8.0";  // short record
  Plant c = with_id(3, "GOOD", 5);
  // The values missing from record 3 must become 0 and not be taken from the following line, which
  // would also shift every later record. The 0.3 from record 4 and the intact third entry show
  // that the lines stay in step.
  read(b.text() + c.text(), 3);

  EXPECT_EQ(CPNM(2).str(), "DMG2");
  EXPECT_EQ(IDC(2), 0);
  EXPECT_FLOAT_EQ(T_BASE(2), 8.0f);
  EXPECT_EQ(CNYLD(2), 0.0f);
  EXPECT_EQ(PLTNFR(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(WSYF(2), 0.3f);

  EXPECT_EQ(CPNM(3).str(), "GOOD");
  EXPECT_EQ(IDC(3), 5);
  EXPECT_FLOAT_EQ(CNYLD(3), 0.014f);
  EXPECT_EQ(MAT_YRS(3), 10);
}

TEST_F(ReadPlant, ValuesNoPlantHasEndTheRunNamingLineAndItem) {
  struct Case {
    const char* what;
    Plant p;
    const char* where;
    const char* item;
  };
  std::vector<Case> cases;
  {
    Plant p;
    // Fractions the nutrient curve could not fit without overflowing.
    p.r3 = "25.0 8.0 0.0140 0.0016 3.00002 -1e38 4 0.0048 0.0018 0.0014";
    cases.push_back({"a nitrogen fraction above 1", p, "line 3", "PLTNFR(1)"});
  }
  {
    Plant p;
    p.r4 = "0.30 0.20 1e-38 4.0 0.75 7.2 660.0 45.0 0.050 0.0";
    cases.push_back({"a leaf conductance whose inverse leaves the real range", p, "line 4", "GSI"});
  }
  {
    Plant p;
    p.r2 = "1e38 0.50 6.0 0.15 0.05 0.50 0.95 0.70 2.5 2.0";
    cases.push_back({"a radiation-use efficiency beyond the light's energy", p, "line 2", "BIO_E"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate({.plant = 1});
    open_unit(io::PLANT_DB_FILE, "plant.dat", c.p.text());
    const std::string m = dbtest::fatal_message([] { READPLANT(); });
    // The entry is the first in the file, so the expected line number is the number of the changed
    // record.
    EXPECT_NE(m.find(c.where), std::string::npos) << m;
    EXPECT_NE(m.find(c.item), std::string::npos) << m;
  }
}

TEST_F(ReadPlant, IdOutsideTheTablesEndsTheRun) {
  // There is room for two plants, so id 3 is the first one that does not fit.
  allocate({.plant = 2});
  open_unit(io::PLANT_DB_FILE, "plant.dat", with_id(3, "BIG").text());
  std::string m = dbtest::fatal_message([] { READPLANT(); });
  EXPECT_NE(m.find("id 3"), std::string::npos) << m;

  reset_state();
  // Room is requested for this id too, so the requested count cannot be what refuses it; the
  // message has to name the table CPNM and the id.
  allocate({.plant = 5001});
  open_unit(io::PLANT_DB_FILE, "plant.dat", with_id(5001, "HUGE").text());
  m = dbtest::fatal_message([] { READPLANT(); });
  EXPECT_NE(m.find("CPNM"), std::string::npos) << m;
  EXPECT_NE(m.find("5001"), std::string::npos) << m;
}

TEST_F(ReadPlant, MissingFileEndsTheRunNamingIt) {
  expect_missing_file_named(io::PLANT_DB_FILE, "plnt.dat", "plant database", 49, [] { READPLANT(); });
}

TEST_F(ReadPlant, SampleDatabase) {
  allocate({.plant = 8});
  RESIDUE_DECAY_COEF = 0.05f;
  ASSERT_TRUE(io::PLANT_DB_FILE.open(dbtest::examples("plant.dat")));
  ::testing::internal::CaptureStdout();
  READPLANT();
  // No output means that no cover in the sample had a curve that could not be fitted.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const char* codes[] = {"CORN", "SOYB", "WWHT", "PAST", "FRSD", "FRSE", "RNGE", "WATR"};
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(CPNM(id).str(), codes[id - 1]);
  EXPECT_EQ(IDC(1), 4);
  EXPECT_FLOAT_EQ(BIO_E(1), 39.0f);
  EXPECT_NEAR(LEAF1(1), 3.05514f, 1e-4f);
  EXPECT_EQ(IDC(2), 1);
  EXPECT_FLOAT_EQ(CNYLD(2), 0.065f);
  EXPECT_FLOAT_EQ(T_BASE(3), 0.0f);
  EXPECT_FLOAT_EQ(ALAI_MIN(4), 0.75f);
  EXPECT_FLOAT_EQ(BM_DIEOFF(4), 0.1f);
  EXPECT_EQ(IDC(5), 7);
  EXPECT_EQ(MAT_YRS(5), 50);
  EXPECT_FLOAT_EQ(BMX_TREES(5), 250000.0f);
  EXPECT_FLOAT_EQ(BIO_LEAF(5), 0.3f);
  EXPECT_FLOAT_EQ(CHTMX(6), 10.0f);
  // Every growing cover got its curves; open water none.
  for (int id = 1; id <= 7; ++id) {
    SCOPED_TRACE(id);
    EXPECT_NE(LEAF2(id), 0.0f);
    EXPECT_NE(BIO_N2(id), 0.0f);
    EXPECT_NE(BIO_P2(id), 0.0f);
    EXPECT_NE(WAC21(id), 0.0f);
    EXPECT_FLOAT_EQ(VPD2(id), 0.25f / 3.0f);
  }
  // Entry 8 is WATR, so its coefficients stay 0 although its other values and defaults are stored.
  EXPECT_EQ(LEAF1(8), 0.0f);
  EXPECT_EQ(CVM(8), 0.0f);
  EXPECT_FLOAT_EQ(EXT_COEF(8), 0.65f);
  EXPECT_FLOAT_EQ(RSDCO_PL(8), 0.05f);
}

}  // namespace
}  // namespace okav
