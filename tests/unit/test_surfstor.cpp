// Lag of the sediment, nutrients, pesticides and bacteria that surface runoff
// carries, daily and step by step.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct RunoffLag : okav_test::HruProcess {
  void SetUp() override {
    okav::reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .reach = 1, .layer = 1, .steps = 4,
                               .pest_use = 2, .pest_db = 2});
    HRU_COUNT = 1;
    HRU_SUB(1) = 1;
    CUR_HRU = 1;
    CMD_NUM1 = 1;
    STEPS_PER_DAY = 4;
    PEST_USED_COUNT = 2;
    BRT(1) = 0.5f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
};

TEST_F(RunoffLag, DailyLagHalvesTheStoreAndKeepsItsFloors) {
  TIME_STEP_OPTION = 0;
  SEDYLD(1) = 10.0f;
  SANYLD(1) = 4.0f;
  SEDORGN(1) = 2.0f;
  SURQNO3(1) = 1.0f;
  SURFSTOR();
  EXPECT_EQ(SEDYLD(1), 5.0f);
  EXPECT_EQ(SURF_BS(2, 1), 5.0f);
  EXPECT_EQ(SANYLD(1), 2.0f);
  EXPECT_EQ(SEDORGN(1), 1.0f);
  EXPECT_EQ(SURQNO3(1), 0.5f);
  // Next day without erosion the store releases half of what it holds.
  SEDYLD(1) = SANYLD(1) = SEDORGN(1) = SURQNO3(1) = 0.0f;
  SURFSTOR();
  EXPECT_EQ(SEDYLD(1), 2.5f);
  EXPECT_EQ(SURF_BS(2, 1), 2.5f);
  EXPECT_EQ(SANYLD(1), 1.0f);
  EXPECT_EQ(SURQNO3(1), 0.25f);

  // Empty stores on a day without loads are raised to their floors: 1e-9 for
  // sediment and nutrients; the particle classes have none, so no class
  // sediment leaves an HRU that yields none; option 2 lags its sediment once
  // a day as well.
  TIME_STEP_OPTION = 2;
  for (int e = 2; e <= 17; ++e) SURF_BS(e, 1) = 0.0f;
  SEDYLD(1) = SANYLD(1) = SEDORGN(1) = SURQNO3(1) = 0.0f;
  SEDMINPS(1) = -3.0f;  // a negative load never drives the store below its floor
  SURF_BS(1, 1) = 7.0f;
  SURFSTOR();
  EXPECT_EQ(SEDYLD(1), 0.5e-9f);
  EXPECT_EQ(SURF_BS(2, 1), 0.5e-9f);
  EXPECT_EQ(SEDORGN(1), 0.5e-9f);
  EXPECT_EQ(SEDMINPS(1), 0.5e-9f);
  for (float cls : {SANYLD(1), SILYLD(1), CLAYLD(1), SAGYLD(1), LAGYLD(1)}) EXPECT_EQ(cls, 0.0f);
  EXPECT_EQ(SURF_BS(1, 1), 7.0f);  // the runoff water is lagged elsewhere
}

TEST_F(RunoffLag, SubDailySedimentFollowsTheSteps) {
  TIME_STEP_OPTION = 3;
  // 1 t held after the last step of the previous day, no erosion today.
  HHSURF_BS(2, 1, 4) = 1.0f;
  SEDYLD(1) = 7.0f;  // the daily yield is replaced by the sum of the steps
  SURF_BS(2, 1) = 3.0f;
  SURFSTOR();
  const float released[] = {0.5f, 0.25f, 0.125f, 0.0625f};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(HHSEDY(1, k), released[k - 1]) << "step " << k;
  EXPECT_EQ(SEDYLD(1), 0.9375f);
  EXPECT_EQ(STEP_SED_DAY, 0.9375f);
  EXPECT_EQ(HHSURF_BS(2, 1, 4), 0.0625f);
  EXPECT_EQ(HHSED_STOR_PREV, 0.0625f);
  // The day's erosion, which the organic nutrients came from, lags in the
  // daily store: (3 + 7) / 2 leaves for the runoff's organic carbon.
  EXPECT_EQ(ERODED_SED_DAY, 5.0f);
  EXPECT_EQ(SURF_BS(2, 1), 5.0f);
  // Step erosion joins the carried store; a negative step stores nothing.
  HHSEDY(1, 1) = 2.0f - 0.0625f;
  HHSEDY(1, 2) = -5.0f;
  HHSEDY(1, 3) = 0.0f;
  HHSEDY(1, 4) = 4.0f;
  SURFSTOR();
  EXPECT_EQ(HHSEDY(1, 1), 1.0f);
  EXPECT_EQ(HHSEDY(1, 2), 0.0f);
  EXPECT_EQ(HHSURF_BS(2, 1, 2), 0.0f);
  EXPECT_EQ(HHSEDY(1, 4), 2.0f);
  EXPECT_EQ(SEDYLD(1), 3.0f);
  EXPECT_EQ(HHSURF_BS(2, 1, 4), 2.0f);
}

TEST_F(RunoffLag, PesticidesDecayInTheStoreOfTheSubbasinsReach) {
  TIME_STEP_OPTION = 0;
  HRUPEST(1) = 1;
  CHPST_REA(1) = std::log(2.0f);  // half the stored dissolved pesticide decays a day
  SEDPST_REA(1) = 0.0f;
  PST_LAG(1, 1, 1) = 4.0f;
  PST_LAG(1, 2, 1) = 2.0f;
  PST_LAG(1, 3, 1) = 9.0f;
  PST_SURQ(1, 1) = 1.0f;
  PST_SED(1, 1) = 1.0f;
  PST_LAG(2, 1, 1) = 4e-11f;  // below 1e-10 after the adding: dropped
  PST_SURQ(2, 1) = 5e-11f;
  SURFSTOR();
  EXPECT_NEAR(PST_SURQ(1, 1), 1.5f, 1e-6f);
  EXPECT_NEAR(PST_LAG(1, 1, 1), 1.5f, 1e-6f);
  EXPECT_EQ(PST_SED(1, 1), 1.5f);
  EXPECT_EQ(PST_LAG(1, 2, 1), 1.5f);
  EXPECT_EQ(PST_LAG(1, 3, 1), 9.0f);
  EXPECT_EQ(PST_SURQ(2, 1), 0.0f);
  EXPECT_EQ(PST_LAG(2, 1, 1), 0.0f);

  // A subbasin without a reach of its number holds its pesticide undecayed.
  CMD_NUM1 = CHPST_REA.ubound(1) + 1;
  PST_SURQ(1, 1) = 0.0f;
  PST_SED(1, 1) = 0.0f;
  SURFSTOR();
  EXPECT_NEAR(PST_SURQ(1, 1), 0.75f, 1e-6f);

  // An HRU without pesticide passes its loads and keeps its store.
  HRUPEST(1) = 0;
  PST_SURQ(1, 1) = 0.3f;
  SURFSTOR();
  EXPECT_EQ(PST_SURQ(1, 1), 0.3f);
  EXPECT_NEAR(PST_LAG(1, 1, 1), 0.75f, 1e-6f);
}

TEST_F(RunoffLag, BacteriaLeaveOnTheDayTheyArrive) {
  TIME_STEP_OPTION = 0;
  BACTLP_SURQ_DAY = 100.0f;
  BACTP_SURQ_DAY = 50.0f;
  BACTLP_SED_DAY = -1.0f;
  BACTP_SED_DAY = 20.0f;
  SURFSTOR();
  EXPECT_EQ(BACTLP_SURQ_DAY, 100.0f);
  EXPECT_EQ(BACTP_SURQ_DAY, 50.0f);
  EXPECT_EQ(BACTLP_SED_DAY, 0.0f);
  EXPECT_EQ(BACTP_SED_DAY, 20.0f);
  for (int e = 9; e <= 12; ++e) EXPECT_EQ(SURF_BS(e, 1), 0.0f) << "element " << e;
}

TEST_F(RunoffLag, EmptyClassAndBacteriaStoresStayEmptyAndAnyOtherValueLags) {
  TIME_STEP_OPTION = 0;
  const auto plus_zero = [](float v) { return v == 0.0f && !std::signbit(v); };
  // Nothing held and nothing arriving: everything stays +0.
  SURFSTOR();
  for (float v : {SANYLD(1), SILYLD(1), CLAYLD(1), SAGYLD(1), LAGYLD(1), BACTLP_SURQ_DAY,
                  BACTP_SURQ_DAY, BACTLP_SED_DAY, BACTP_SED_DAY})
    EXPECT_TRUE(plus_zero(v));
  for (int e = 9; e <= 17; ++e) EXPECT_TRUE(plus_zero(SURF_BS(e, 1))) << "element " << e;
  // A load of -0 goes through the lag and leaves as +0.
  SILYLD(1) = -0.0f;
  BACTP_SED_DAY = -0.0f;
  SURFSTOR();
  EXPECT_TRUE(plus_zero(SILYLD(1)));
  EXPECT_TRUE(plus_zero(BACTP_SED_DAY));
  // A store without a load still releases its share (bacteria all of it).
  SURF_BS(16, 1) = 2.0f;
  SURF_BS(10, 1) = 6.0f;
  SURFSTOR();
  EXPECT_EQ(SAGYLD(1), 1.0f);
  EXPECT_EQ(SURF_BS(16, 1), 1.0f);
  EXPECT_EQ(BACTP_SURQ_DAY, 6.0f);
  EXPECT_EQ(SURF_BS(10, 1), 0.0f);
  EXPECT_TRUE(plus_zero(LAGYLD(1)));
}

TEST_F(RunoffLag, SedimentIntoTheStoreLeavesOrStays) {
  // Over a run of days with uneven erosion, what entered equals what left
  // plus what the store holds, in both modes.
  const float loads[] = {3.0f, 0.0f, 12.5f, 0.25f, 0.0f, 0.0f, 7.0f};
  for (int option : {0, 3}) {
    SCOPED_TRACE(testing::Message() << "option " << option);
    TIME_STEP_OPTION = option;
    BRT(1) = 0.3f;
    SURF_BS(2, 1) = 0.0f;
    HHSURF_BS(2, 1, 4) = 0.0f;
    double in = 0.0, out = 0.0;
    for (float load : loads) {
      SEDYLD(1) = load;
      for (int k = 1; k <= 4; ++k) HHSEDY(1, k) = load * 0.25f * static_cast<float>(k);
      in += option == 3 ? 2.5 * static_cast<double>(load) : static_cast<double>(load);
      SURFSTOR();
      out += static_cast<double>(SEDYLD(1));
    }
    const double held = option == 3 ? HHSURF_BS(2, 1, 4) : SURF_BS(2, 1);
    EXPECT_NEAR(in, out + held, 1e-5 + 7e-9);
  }
}

}  // namespace
