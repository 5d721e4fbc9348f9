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

// A watershed of three subbasins of 4, 2 and 2 km2, and a list of up to 10
// commands in any order.
class RteinitOrders : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.subbasin = 3, .reach = 3, .hyd_store = 10, .plant_db = 1});
    SUBBASIN_COUNT = 3;
    const float km[] = {4.0f, 2.0f, 2.0f};
    for (int s = 1; s <= 3; ++s) SUB_KM(s) = km[s - 1];
    WATERSHED_KM2 = 8.0f;
  }
  void TearDown() override {
    reset_state();
    set_fatal_throws(false);
  }
};

// Each store drains the area of the commands whose records it reads, those
// of the day before included (a store whose writer stands later in the
// list), however far such reads chain; a store read the same day keeps the
// area of its writer before the reader, even when a later command writes it
// again; a record that carries no area of its own gives none; a ring that
// only the areas close (a store's record comes from a structure, its area
// from the add that reads it) gives way at the read that closes it.
TEST_F(RteinitOrders, EveryOrderOfTheListSettlesInOneWalk) {
  struct Command {
    int code, out, num1, num2;
    float real;
  };
  struct Case {
    const char* what;
    std::vector<Command> list;
    std::vector<float> store_km;  // stores 1, 2, ...
    float reach_km[3];
  };
  const Command sub1{1, 1, 1, 0, 0.0f}, sub2{1, 2, 2, 0, 0.0f}, sub3{1, 3, 3, 0, 0.0f};
  const Case cases[] = {
      {"a river listed from its mouth up",
       {sub1, sub2, sub3, {2, 8, 3, 7, 0.0f}, {5, 7, 6, 3, 0.0f}, {2, 6, 2, 5, 0.0f},
        {5, 5, 4, 2, 0.0f}, {2, 4, 1, 1, 0.0f}},
       {4.0f, 2.0f, 2.0f, 4.0f, 6.0f, 6.0f, 8.0f, 8.0f},
       {4.0f, 6.0f, 8.0f}},
      {"a recorded input read before a later add writes its store again",
       {{10, 2, 0, 0, 25.0f}, sub1, {2, 3, 1, 2, 0.0f}, {5, 2, 1, 1, 0.0f}},
       {4.0f, 8.0f, 25.0f},
       {25.0f, 0.0f, 0.0f}},
      {"a structure's record read the same day, its store's add later",
       {sub1, {12, 2, 1, 0, 0.0f}, {2, 3, 1, 2, 0.0f}, {5, 2, 1, 1, 0.0f}},
       {4.0f, 8.0f, 0.0f},
       {0.0f, 0.0f, 0.0f}},
      {"a ring of areas through a structure's record read a day late",
       {sub1, {5, 2, 3, 1, 0.0f}, {5, 3, 2, 1, 0.0f}, {12, 3, 1, 0, 0.0f}},
       {4.0f, 8.0f, 4.0f},
       {4.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int i = 0;
    for (const Command& k : c.list) {
      ++i;
      ICODES(i) = k.code;
      IHOUTS(i) = k.out;
      INUM1S(i) = k.num1;
      INUM2S(i) = k.num2;
      RNUM1S(i) = k.real;
    }
    RTEINIT();
    for (std::size_t h = 1; h <= c.store_km.size(); ++h)
      EXPECT_EQ(HYD_DAKM(static_cast<int>(h)), c.store_km[h - 1]) << "store " << h;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(RCH_DAKM(r), c.reach_km[r - 1]) << "reach " << r;
  }
}

}  // namespace
}  // namespace okav
