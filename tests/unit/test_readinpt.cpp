// The start-up derivation as a whole: the routed pesticide's number and the
// count of pesticides in use, the clearing of the model-2 carbon, the order
// of the steps on the two-HRU watershed, and a watershed without HRUs.
#include "initial_state_fixture.hpp"
#include "input/input.hpp"
#include "state/run_position.hpp"

namespace okav {
namespace {

class Readinpt : public initest::InitialStateTest {
 protected:
  void SetUp() override {
    InitialStateTest::SetUp();
    // One routing command: the subbasin, then the finish.
    ICODES(1) = 1;
    IHOUTS(1) = 1;
    INUM1S(1) = 1;
  }
  // Pesticide `id` numbered `n` by the reading, flagged by the pre-pass or not.
  static void pesticide(int id, int n, bool flagged) {
    NOPE(id) = n;
    NPNO(n) = id;
    PSTFLG(id) = flagged ? 1 : 0;
  }
};

TEST_F(Readinpt, RoutedPesticideAndPesticidesInUse) {
  // None in use: the count is 0 although the reading left the next number 1.
  ROUTED_PEST = 0;
  PEST_USED_COUNT = 1;
  READINPT();
  EXPECT_EQ(ROUTED_PEST, 0);
  EXPECT_EQ(PEST_USED_COUNT, 0);

  // Three in use; the routed one (id 2) has number 3.  Id 1 is named only by
  // a continuous application, which the count takes in too.
  SetUp();
  pesticide(3, 1, true);
  pesticide(1, 2, false);
  pesticide(2, 3, true);
  PEST_USED_COUNT = 4;
  ROUTED_PEST = 2;
  READINPT();
  EXPECT_EQ(ROUTED_PEST, 3);
  EXPECT_EQ(PEST_USED_COUNT, 3);

  // Pesticide 2 was flagged by the pre-pass, but no reader kept an operation
  // naming it: it takes no slot, so every slot in use names a pesticide.
  SetUp();
  pesticide(3, 1, true);
  PSTFLG(2) = 1;
  PEST_USED_COUNT = 2;
  READINPT();
  EXPECT_EQ(PEST_USED_COUNT, 1);
  EXPECT_EQ(NPNO(1), 3);

  // A routed pesticide that no HRU uses, or that the database does not
  // hold, is not routed.
  for (int id : {1, 7}) {
    SetUp();
    pesticide(3, 1, true);
    ROUTED_PEST = id;
    READINPT();
    EXPECT_EQ(ROUTED_PEST, 0) << id;
    EXPECT_EQ(PEST_USED_COUNT, 1);
  }
}

TEST_F(Readinpt, StepsInTheirOrder) {
  SOL_WOC(4, 2) = 9.0f;  // left by nobody: cleared first
  SOL_WON(1, 1) = 9.0f;
  READINPT();
  EXPECT_EQ(SOL_WOC(4, 2), 0.0f);
  EXPECT_EQ(SOL_WON(1, 1), 0.0f);

  // The soil chemistry took the surface rock as a percentage (10 %), the
  // soil physics then made it the coarse-fragment factor.
  EXPECT_NEAR(CMUP_KGH(1), 2700.0f, 1e-2f);
  EXPECT_NEAR(SOL_ROCK(1, 1), 0.588605f, 1e-6f);
  // Curve numbers of both HRUs from their own profiles.
  EXPECT_NEAR(CN1(1), 56.863f, 1e-3f);
  EXPECT_NEAR(CN1(2), 15.062f, 1e-3f);
  EXPECT_NEAR(SCI(2), 0.9f * SMX(2), 1e-2f);
  // The diversion limit took the field capacity of the soil physics.
  EXPECT_EQ(DIVMAX(1), SOL_SUMFC(1));
  EXPECT_NEAR(SOL_SUMFC(1), 106.2566f, 1e-3f);
  // The hydrologic times took the fractions of the drainage areas and the
  // tile layer of the soil physics.
  EXPECT_FLOAT_EQ(HRU_DAFR(1), 0.6f);
  EXPECT_NEAR(CH_L1(1), 1.2f, 1e-6f);
  EXPECT_EQ(LDRAIN(1), 3);
  EXPECT_NEAR(TILE_TTIME(1), 0.632121f, 1e-6f);
  EXPECT_EQ(RCH_DAKM(1), 10.0f);
}

// A trap while the initial state is derived names the HRU being derived,
// not the last one the readers left in CUR_HRU, and the files and lines the
// derivation under way takes its values from, not the last file read.
TEST_F(Readinpt, TrapWhileDerivingNamesTheHruBeingDerivedAndItsFiles) {
  HRU_FILE_NAME(1) = "h1.hru";
  SOL_FILE_NAME(1) = "s1.sol";
  CHM_FILE_NAME(1) = "h1.chm";
  HRU_FILE_NAME(2) = "h2.hru";
  SOL_FILE_NAME(2) = "s2.sol";
  struct Case {
    const char* what;
    void (*damage)();
    const char* message;
  };
  const Case cases[] = {
      {"a profile whose water overflows the reals",
       [] { SOL_Z(SOL_NLY(1), 1) = 3.0e38f; },
       "floating-point .*HRU 1 while deriving the soil of the HRU from soil file s1.sol, "
       "lines 2 to 21, and soil chemical file h1.chm, lines 4 to 8 and 12 on"},
      {"an overland flow time that overflows the reals",
       [] {
         SLSUBBSN(2) = 3.0e38f;
         OV_N(2) = 3.0e38f;
       },
       "floating-point .*HRU 2 while deriving the hydrologic times of the HRU from HRU file "
       "h2.hru, lines 3 to 6 .*soil file s2.sol .*lines 25 to 29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUR_HRU = 2;
    EXPECT_EXIT(
        {
          c.damage();
          set_fatal_throws(false);
          set_run_position_source(current_run_position);
          install_fp_traps();
          READINPT();
        },
        testing::ExitedWithCode(FATAL_EXIT_STATUS), c.message);
  }
}

TEST_F(Readinpt, WatershedWithoutHrus) {
  HRU_COUNT = 0;
  SOL_WOC(1, 1) = 3.0f;
  READINPT();
  EXPECT_EQ(SOL_WOC(1, 1), 0.0f);
  EXPECT_EQ(SOL_SUMFC(1), 0.0f);
  EXPECT_EQ(CN1(1), 0.0f);
  EXPECT_EQ(WATERSHED_HA, 1000.0f);
  EXPECT_EQ(HYD_DAKM(1), 10.0f);
}

}  // namespace
}  // namespace okav
