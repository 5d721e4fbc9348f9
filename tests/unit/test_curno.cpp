// Curve numbers and retention parameters: the worked curve number 75, the
// dry and wet curve numbers against the published conversion table, the
// retention curve through its two points, the retention parameter at
// start-up and during a pass, and curve numbers that must not be passed.
#include <cmath>
#include <limits>

#include "initial_state_fixture.hpp"

namespace okav {
namespace {

using initest::contains;
using initest::fatal_message;

class Curno : public initest::InitialStateTest {
 protected:
  void SetUp() override {
    InitialStateTest::SetUp();
    SOL_SUMFC(1) = 150.0f;
    SOL_SUMUL(1) = 250.0f;
  }
  // Retention (mm) that the fitted curve gives for x mm of profile water.
  static float retention(float x) {
    return SMX(1) * (1.0f - x / (x + std::exp(WRT(1, 1) - WRT(2, 1) * x)));
  }
};

TEST_F(Curno, WorkedCurveNumber75) {
  SCI(1) = 12.0f;  // whatever it held: start-up sets it afresh
  CURNO(75.0f, 1);
  EXPECT_EQ(CN2(1), 75.0f);
  EXPECT_NEAR(CN1(1), 56.863f, 1e-3f);
  EXPECT_NEAR(CN3(1), 88.740f, 1e-3f);
  EXPECT_NEAR(SMX(1), 192.69f, 1e-2f);
  EXPECT_NEAR(WRT(1, 1), 6.7049f, 1e-4f);
  EXPECT_NEAR(WRT(2, 1), 0.021996f, 1e-6f);
  EXPECT_NEAR(SCI(1), 173.42f, 1e-2f);
  EXPECT_NEAR(retention(150.0f), 32.229f, 1e-3f);
  EXPECT_NEAR(retention(250.0f), 2.54f, 1e-3f);
  // Nothing of the other HRU changes.
  EXPECT_EQ(CN1(2), 0.0f);
  EXPECT_EQ(SMX(2), 0.0f);
}

TEST_F(Curno, DryAndWetCurveNumbers) {
  // Published conversion of condition II to conditions I and III (nearest
  // whole numbers).  At 35 the formula's dry value lies near 15, below the
  // table's 18: the table is followed only down to the middle range.
  struct Case {
    float cn2, cn1, cn3, table1, table3;
  };
  const Case cases[] = {
      {35.0f, 15.062f, 54.203f, -1.0f, 55.0f},
      {75.0f, 56.863f, 88.740f, 57.0f, 88.0f},
      {98.0f, 94.944f, 99.328f, 94.0f, 99.0f},
      {30.0f, 12.0f, 48.049f, -1.0f, -1.0f},  // the floor 0.4 x CN2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "CN2 " << c.cn2);
    CURNO(c.cn2, 1);
    EXPECT_NEAR(CN1(1), c.cn1, 1e-3f);
    EXPECT_NEAR(CN3(1), c.cn3, 1e-3f);
    if (c.table1 > 0.0f) {
      EXPECT_NEAR(CN1(1), c.table1, 1.0f);
    }
    if (c.table3 > 0.0f) {
      EXPECT_NEAR(CN3(1), c.table3, 1.0f);
    }
    EXPECT_LE(CN3(1), 100.0f);
  }
  // At 98 the wet curve number's retention (1.72 mm) is already below the
  // 2.54 mm of saturation: the fitted curve's slope coefficient is negative,
  // and it is stored as computed.
  CURNO(98.0f, 1);
  EXPECT_NEAR(WRT(2, 1), -0.00973f, 1e-5f);
  EXPECT_NEAR(retention(150.0f), 254.0f * (100.0f / CN3(1) - 1.0f), 1e-3f);
  EXPECT_NEAR(retention(250.0f), 2.54f, 1e-3f);
}

TEST_F(Curno, RetentionParameterKeepsItsFractionDuringAPass) {
  CURNO(75.0f, 1);
  YEAR_INDEX = 1;
  SCI(1) = 0.5f * SMX(1);
  CURNO(85.0f, 1);  // a planting gives a new curve number
  EXPECT_NEAR(SCI(1) / SMX(1), 0.5f, 1e-6f);
  EXPECT_NEAR(SMX_PREV, 192.69f, 1e-2f);  // the maximum retention before the change
  const float sci = SCI(1);
  CURNO(85.0f, 1);  // the same curve number again
  EXPECT_NEAR(SCI(1), sci, 1e-4f);
}

TEST_F(Curno, CurveNumbersOutsideTheRangeAreRefused) {
  for (float cn : {0.0f, -5.0f, 100.0f, 120.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const std::string m = fatal_message([cn] { CURNO(cn, 2); });
    EXPECT_TRUE(contains(m, "internal error")) << m;
    EXPECT_TRUE(contains(m, "HRU 2")) << m;
    EXPECT_EQ(CN2(2), 35.0f);  // unchanged
  }
}

}  // namespace
}  // namespace okav
