// Drainage areas and area fractions: the watershed area, subbasin and HRU
// fractions, the growing-cover fraction, and the two walks of a command list
// with a recorded input that an earlier command reads.
#include "initial_state_fixture.hpp"

namespace okav {
namespace {

using initest::contains;
using initest::fatal_message;

class Rteinit : public initest::InitialStateTest {
 protected:
  void command(int i, int code, int out, int num1, int num2, float real1 = 0.0f) {
    ICODES(i) = code;
    IHOUTS(i) = out;
    INUM1S(i) = num1;
    INUM2S(i) = num2;
    RNUM1S(i) = real1;
  }
};

TEST_F(Rteinit, FractionsOfTheWatershed) {
  RTEINIT();
  EXPECT_EQ(WATERSHED_HA, 1000.0f);
  EXPECT_EQ(SUB_FR(1), 1.0f);
  EXPECT_FLOAT_EQ(HRU_DAFR(1), 0.6f);
  EXPECT_FLOAT_EQ(HRU_DAFR(2), 0.4f);
  // HRU 2's cover does not grow: only HRU 1 counts.
  EXPECT_FLOAT_EQ(SUBFR_NOWTR(1), 0.6f);

  // Both growing: the subbasin's whole area; neither: 0.
  SetUp();
  BIO_E(2) = 20.0f;
  RTEINIT();
  EXPECT_FLOAT_EQ(SUBFR_NOWTR(1), 1.0f);
  SetUp();
  IDPLT(1) = 0;
  RTEINIT();
  EXPECT_EQ(SUBFR_NOWTR(1), 0.0f);
}

TEST_F(Rteinit, DrainageAreasOfTheNetwork) {
  // Subbasin 1 into store 1; add store 1 and store 3, whose recorded input
  // (25 km2) stands later in the list; reach 1 routes the sum; a save command
  // writes nothing of its own.
  command(1, 1, 1, 1, 0);
  command(2, 5, 2, 1, 3);
  command(3, 10, 3, 0, 0, 25.0f);
  command(4, 2, 4, 1, 2);  // the list fills its table: no finish command
  RTEINIT();
  EXPECT_EQ(HYD_DAKM(1), 10.0f);
  EXPECT_EQ(HYD_DAKM(3), 25.0f);
  EXPECT_EQ(HYD_DAKM(2), 35.0f);
  EXPECT_EQ(HYD_DAKM(4), 35.0f);
  // The reach first takes its subbasin's area, then what flows into it.
  EXPECT_EQ(RCH_DAKM(1), 35.0f);
}

// A routing unit's store drains the unit's area; the store of a landscape
// routing across another unit hands on the water of its inflow's area, and
// a reach routing the two together drains both.
TEST_F(Rteinit, RoutingUnitsAndLandscapeRoutingCarryTheirAreas) {
  DARU_KM(1, 1) = 3.0f;
  command(1, 17, 1, 1, 1);
  command(2, 18, 2, 1, 1);  // unit 1's record across unit 1 of subbasin 1
  command(3, 5, 3, 2, 1);
  command(4, 2, 4, 1, 3);
  RTEINIT();
  EXPECT_EQ(HYD_DAKM(1), 3.0f);
  EXPECT_EQ(HYD_DAKM(2), 3.0f);
  EXPECT_EQ(HYD_DAKM(3), 6.0f);
  EXPECT_EQ(RCH_DAKM(1), 6.0f);
}

TEST_F(Rteinit, WalksStopAtTheFinishCommand) {
  command(1, 1, 1, 1, 0);
  command(2, 0, 0, 0, 0);
  command(3, 10, 3, 0, 0, 25.0f);  // after the finish: not read
  command(4, 3, 4, 0, 3);
  RTEINIT();
  EXPECT_EQ(HYD_DAKM(1), 10.0f);
  EXPECT_EQ(HYD_DAKM(3), 0.0f);
  EXPECT_EQ(HYD_DAKM(4), 0.0f);
  EXPECT_EQ(RCH_DAKM(1), 10.0f);  // no route command: its subbasin's area
}

TEST_F(Rteinit, AWatershedWithoutAreaEndsTheRun) {
  SUB_KM(1) = 0.0f;
  WATERSHED_KM2 = 0.0f;
  const std::string m = fatal_message([] { RTEINIT(); });
  EXPECT_TRUE(contains(m, "the watershed has no area")) << m;

  // Without HRUs there is nothing to share out.
  HRU_COUNT = 0;
  RTEINIT();
  EXPECT_EQ(SUB_FR(1), 0.0f);
  EXPECT_EQ(WATERSHED_HA, 0.0f);
}

TEST_F(Rteinit, CommandNumbersOutsideTheirTables) {
  command(1, 5, 2, 1, 9);  // store 9 of 4
  const std::string m = fatal_message([] { RTEINIT(); });
  EXPECT_TRUE(contains(m, "routing command 1 (code 5)")) << m;
  EXPECT_TRUE(contains(m, "9")) << m;
}

}  // namespace
}  // namespace okav
