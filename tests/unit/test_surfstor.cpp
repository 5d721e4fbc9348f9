// Lag of the sediment, nutrients, pesticides and bacteria that surface runoff
// carries, daily and step by step.
#include <cmath>

#include "hru_process_fixture.hpp"
#include "land/surface/surface_steps.hpp"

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
  // a day as well, at the share of the day's runoff water that leaves the
  // step lag: here half (1 mm released over the steps, 1 mm kept).
  TIME_STEP_OPTION = 2;
  for (int e = 2; e <= 17; ++e) SURF_BS(e, 1) = 0.0f;
  HHQDAY(2) = 1.0f;
  SURQ_LAG_DAY = 1.0f;
  HHSURF_BS(1, 1, 4) = 1.0f;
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

TEST_F(RunoffLag, DailyLoadsLeaveWithTheWaterThatJoinedAfterTheLag) {
  // The daily lag kept 3 mm of runoff and released 3 mm (BRT 0.5); a full
  // profile then pushed 4 mm out of its top layer into the day's runoff,
  // which reaches the channel whole. The runoff's nitrate, soluble P and
  // dissolved pesticide, worked out from all that water, leave in the share
  // of it that leaves, 7 of 10 mm; its sediment and the loads on it, eroded
  // by the lagged runoff, in the lag's share.
  TIME_STEP_OPTION = 0;
  SURF_BS(1, 1) = 3.0f;
  SURQ_LAG_DAY = 4.0f;
  SURQNO3(1) = 1.0f;
  SURQSOLP(1) = 0.1f;
  SEDYLD(1) = 2.0f;
  SEDORGN(1) = 0.2f;
  HRUPEST(1) = 1;
  PST_SURQ(1, 1) = 10.0f;
  PST_SED(1, 1) = 10.0f;
  SURFSTOR();
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.7f);
  EXPECT_FLOAT_EQ(SURF_BS(5, 1), 0.3f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.07f);
  EXPECT_FLOAT_EQ(PST_SURQ(1, 1), 7.0f);
  EXPECT_FLOAT_EQ(PST_SED(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_FLOAT_EQ(SEDORGN(1), 0.1f);
  // A day no water joins the runoff after the lag keeps the lag's share.
  SURQ_LAG_DAY = 0.0f;
  SURQNO3(1) = 1.0f;
  SURF_BS(5, 1) = 0.0f;
  SURFSTOR();
  EXPECT_EQ(SURQNO3(1), 0.5f);
}

TEST_F(RunoffLag, SubDailySedimentFollowsTheSteps) {
  TIME_STEP_OPTION = 3;
  // 1 t held after the last step of the previous day, no erosion today; the
  // step lag of the water releases half of what it passes today.
  HHSURF_BS(2, 1, 4) = 1.0f;
  HHQDAY(1) = 0.75f;
  HHQDAY(3) = 0.25f;
  SURQ_LAG_DAY = 1.0f;
  HHSURF_BS(1, 1, 4) = 1.0f;
  SEDYLD(1) = 7.0f;  // the daily yield is replaced by the sum of the steps
  SURF_BS(2, 1) = 3.0f;
  SURFSTOR();
  const float released[] = {0.5f, 0.25f, 0.125f, 0.0625f};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(HHSEDY(1, k), released[k - 1]) << "step " << k;
  EXPECT_EQ(SEDYLD(1), 0.9375f);
  EXPECT_EQ(STEP_SED_DAY, 0.9375f);
  EXPECT_EQ(HHSURF_BS(2, 1, 4), 0.0625f);
  EXPECT_EQ(HHSED_STOR_PREV, 0.0625f);
  // The erosion the loads on sediment came from lags in the daily store at
  // the share of the steps' sediment that leaves today, 0.9375 of 1:
  // (3 + 7) x 0.9375 leaves for the runoff's organic carbon.
  EXPECT_EQ(ERODED_SED_DAY, 9.375f);
  EXPECT_EQ(SURF_BS(2, 1), 0.625f);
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

// Runoff the tributary channels' beds take leaves its sediment there: the
// lag's release of sediment and of the loads on it (organic N and P, mineral
// P, sorbed pesticide, bacteria) keeps the share of the runoff the losses
// leave, none when they take it all; what the lag holds stays held, and the
// dissolved loads are left as they are.
TEST_F(RunoffLag, RunoffTheChannelBedsTakeLeavesItsSedimentThere) {
  TIME_STEP_OPTION = 0;
  HRUPEST(1) = 1;
  struct Case {
    float lost;  // TLOSS_FRAC_DAY
    float keep;
  };
  for (const Case c : {Case{0.0f, 1.0f}, Case{0.25f, 0.75f}, Case{1.0f, 0.0f}}) {
    for (int e = 2; e <= 17; ++e) SURF_BS(e, 1) = 0.0f;
    PST_LAG(1, 1, 1) = PST_LAG(1, 2, 1) = 0.0f;
    SURF_BS(2, 1) = 6.0f;  // sediment held from the days before
    SEDYLD(1) = 2.0f;
    SANYLD(1) = 2.0f;
    SEDORGN(1) = 0.4f;
    SEDORGP(1) = 0.2f;
    SEDMINPA(1) = 0.1f;
    SEDMINPS(1) = 0.3f;
    SURQNO3(1) = 1.0f;
    PST_SED(1, 1) = 0.5f;
    PST_SURQ(1, 1) = 0.25f;
    BACTP_SED_DAY = 40.0f;
    BACTLP_SED_DAY = 80.0f;
    BACTP_SURQ_DAY = 10.0f;
    TLOSS_FRAC_DAY = c.lost;
    SURFSTOR();
    EXPECT_FLOAT_EQ(SEDYLD(1), 4.0f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SURF_BS(2, 1), 4.0f) << c.lost;  // the lag keeps what it held back
    EXPECT_FLOAT_EQ(SANYLD(1), 1.0f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SEDORGN(1), 0.2f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SEDORGP(1), 0.1f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SEDMINPA(1), 0.05f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SEDMINPS(1), 0.15f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(PST_SED(1, 1), 0.25f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(BACTP_SED_DAY, 40.0f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(BACTLP_SED_DAY, 80.0f * c.keep) << c.lost;
    EXPECT_FLOAT_EQ(SURQNO3(1), 0.5f) << c.lost;
    EXPECT_FLOAT_EQ(PST_SURQ(1, 1), 0.125f) << c.lost;
    EXPECT_FLOAT_EQ(BACTP_SURQ_DAY, 10.0f) << c.lost;
  }
}

// With sub-daily routing the steps' runoff and sediment and the urban
// wash-off keep the same share, so they still add up to the day's runoff and
// sediment; when the beds take the whole runoff no step carries sediment.
TEST_F(RunoffLag, StepsKeepTheShareOfTheRunoffTheChannelBedsLeave) {
  TIME_STEP_OPTION = 3;
  BRT(1) = 1.0f;
  URBLU(1) = 1;
  DET_SIL(1) = 1.0f;
  for (const float lost : {0.5f, 1.0f}) {
    HHSURF_BS(2, 1, 4) = 0.0f;
    HHSURF_BS(1, 1, 4) = 0.0f;
    for (int k = 1; k <= 4; ++k) {
      HHQDAY(k) = 0.5f * static_cast<float>(k);  // 5 mm over the day
      UBNRUNOFF(k) = 0.25f;
      HHSEDY(1, k) = 0.125f * static_cast<float>(k);  // 1.25 t
      UBNTSS(k) = 0.25f;
    }
    SURQ_LAG_DAY = 6.0f;
    SEDORGN(1) = 0.4f;
    TLOSS_FRAC_DAY = lost;
    SURFSTOR();
    const float keep = 1.0f - lost;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_FLOAT_EQ(HHQDAY(k), 0.5f * static_cast<float>(k) * keep) << lost << " step " << k;
      EXPECT_FLOAT_EQ(UBNRUNOFF(k), 0.25f * keep) << lost << " step " << k;
      EXPECT_FLOAT_EQ(HHSEDY(1, k), 0.125f * static_cast<float>(k) * keep) << lost << " step " << k;
      EXPECT_FLOAT_EQ(UBNTSS(k), 0.25f * keep) << lost << " step " << k;
    }
    EXPECT_FLOAT_EQ(SEDYLD(1), 2.25f * keep) << lost;  // the steps' 1.25 t and 1 t washed off
    EXPECT_FLOAT_EQ(SANYLD(1) + SILYLD(1) + CLAYLD(1) + SAGYLD(1) + LAGYLD(1), SEDYLD(1)) << lost;
    EXPECT_FLOAT_EQ(SEDORGN(1), 0.4f * keep) << lost;
  }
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

// With the water lagged step by step, the day's loads leave the HRU in the
// share of the day's runoff water that leaves it: none on a day whose lag
// passes no water, whatever the lag rate. At option 3 the loads on sediment
// follow the steps' sediment instead: on these days of no step sediment they
// all stay in store.
TEST_F(RunoffLag, SubDailyLoadsLeaveInTheShareOfTheWaterThatLeaves) {
  struct Case {
    const char* name;
    float step_out[4];  // runoff the step lag released, mm
    float urban[4];     // impervious runoff reaching the channel unlagged, mm
    float kept;         // water the store keeps after the day's last step, mm
    float share;        // of each load held today, the part that leaves
  };
  const Case cases[] = {
      {"no water passes", {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f, 0.0f},
      {"water held, none released", {0, 0, 0, 0}, {0, 0, 0, 0}, 2.0f, 0.0f},
      {"three parts released, one kept", {0, 2, 0.5f, 0.5f}, {0, 0, 0, 0}, 1.0f, 0.75f},
      {"with the impervious runoff", {0, 0, 1, 0}, {0.5f, 1.5f, 0, 0}, 1.0f, 0.75f},
      {"all released", {1, 0, 0, 0}, {0, 0, 0, 0}, 0.0f, 1.0f},
  };
  HRUPEST(1) = 1;
  CHPST_REA(1) = SEDPST_REA(1) = 0.0f;
  for (int option : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "option " << option << ": " << c.name);
      TIME_STEP_OPTION = option;
      // What the water's lag released over the steps, with the impervious
      // runoff, as it sums them.
      SURQ_LAG_DAY = 0.0f;
      for (int k = 1; k <= 4; ++k) SURQ_LAG_DAY += c.step_out[k - 1];
      for (int k = 1; k <= 4; ++k) SURQ_LAG_DAY += c.urban[k - 1];
      for (int k = 1; k <= 4; ++k) {
        HHQDAY(k) = c.step_out[k - 1];
        UBNRUNOFF(k) = c.urban[k - 1];
        HHSEDY(1, k) = 0.0f;
      }
      HHSURF_BS(1, 1, 4) = c.kept;
      HHSURF_BS(2, 1, 4) = 0.0f;
      // 2 of each load held from earlier days and 2 arriving today.
      for (int e = 2; e <= 17; ++e) SURF_BS(e, 1) = 2.0f;
      float* loads[] = {&SEDORGN(1), &SEDORGP(1), &SURQNO3(1), &SURQSOLP(1), &SEDMINPA(1),
                        &SEDMINPS(1), &SEDYLD(1), &SANYLD(1), &PST_SURQ(1, 1), &PST_SED(1, 1)};
      for (float* l : loads) *l = 2.0f;
      PST_LAG(1, 1, 1) = PST_LAG(1, 2, 1) = 2.0f;
      SURFSTOR();
      const float out = 4.0f * c.share;
      const float held = 4.0f - out;
      const float sed_out = option == 2 ? out : 0.0f;
      const float sed_held = 4.0f - sed_out;
      for (int e : {5, 6}) EXPECT_EQ(SURF_BS(e, 1), held) << "store " << e;
      for (int e : {3, 4, 7, 8}) EXPECT_EQ(SURF_BS(e, 1), sed_held) << "store " << e;
      EXPECT_EQ(SEDORGN(1), sed_out);
      EXPECT_EQ(SEDORGP(1), sed_out);
      EXPECT_EQ(SURQNO3(1), out);
      EXPECT_EQ(SURQSOLP(1), out);
      EXPECT_EQ(SEDMINPA(1), sed_out);
      EXPECT_EQ(SEDMINPS(1), sed_out);
      EXPECT_EQ(PST_SURQ(1, 1), out);
      EXPECT_EQ(PST_SED(1, 1), sed_out);
      EXPECT_EQ(PST_LAG(1, 1, 1), held);
      EXPECT_EQ(PST_LAG(1, 2, 1), sed_held);
      // The day's erosion follows the water at option 2 as its sediment and,
      // at option 3, the steps' sediment as the erosion the loads came from.
      EXPECT_EQ(SURF_BS(2, 1), sed_held);
      if (option == 2) {
        EXPECT_EQ(SEDYLD(1), out);
        EXPECT_EQ(SANYLD(1), out);
        EXPECT_EQ(SURF_BS(13, 1), held);
      } else {
        EXPECT_EQ(ERODED_SED_DAY, 0.0f);
        EXPECT_EQ(SEDYLD(1), 0.0f);  // no step erosion, nothing stepped in store
      }
    }
  }
}

// At option 3 the loads on sediment (worked out from the steps' erosion)
// mix into the sediment the step lag passes today and leave in the share of
// it that leaves, so they leave at the concentration they are held at; none
// leaves on a day whose steps release less than 1e-30 t (denormal sediment
// included, without a trap). An urban HRU's wash-off solids and their
// organic N and P pass the lag unlagged, the solids in the silt class.
TEST_F(RunoffLag, SubDailyLoadsOnSedimentLeaveInTheShareOfTheStepSedimentThatLeaves) {
  struct Case {
    const char* name;
    float erosion[4];  // the steps' erosion, t
    float washed[4];   // the urban wash-off solids, t
    float urban_orgn;  // their organic N, part of the day's (kg/ha)
    float share;       // of each load on sediment held today, the part that leaves
    float sediment;    // the day's sediment yield, t
  };
  // BRT 0.5 a step: 2 t in step 2 release 1 + 0.5 + 0.25 and keep 0.25.
  const Case cases[] = {
      {"no step sediment", {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
      {"denormal step sediment", {1e-40f, 0, 0, 0}, {0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
      {"below 1e-30 t", {0, 1e-30f, 0, 0}, {0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
      {"seven parts released, one kept", {0, 2, 0, 0}, {0, 0, 0, 0}, 0.0f, 0.875f, 1.75f},
      {"with the urban solids", {0, 2, 0, 0}, {0.5f, 0, 0.25f, 0}, 0.5f, 0.875f, 2.5f},
      {"urban solids alone", {0, 0, 0, 0}, {0.5f, 0, 0.25f, 0}, 0.5f, 0.0f, 0.75f},
  };
  TIME_STEP_OPTION = 3;
  URBLU(1) = 1;
  HRUPEST(1) = 1;
  CHPST_REA(1) = SEDPST_REA(1) = 0.0f;
  DET_SIL(1) = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 1; k <= 4; ++k) {
      HHSEDY(1, k) = c.erosion[k - 1];
      UBNTSS(k) = c.washed[k - 1];
      HHQDAY(k) = 1.0f;  // the water leaves whole: its share plays no part
    }
    SURQ_LAG_DAY = 4.0f;
    HHSURF_BS(1, 1, 4) = 0.0f;
    HHSURF_BS(2, 1, 4) = 0.0f;
    // 2 of each load held from earlier days and 2 arriving today, with the
    // urban organic N on top of the soil's.
    for (int e = 2; e <= 8; ++e) SURF_BS(e, 1) = 2.0f;
    for (float* l : {&SEDORGP(1), &SEDMINPA(1), &SEDMINPS(1), &SURQNO3(1), &PST_SED(1, 1)})
      *l = 2.0f;
    SEDORGN(1) = 2.0f + c.urban_orgn;
    URBAN_SEDORGN_DAY = c.urban_orgn;
    URBAN_SEDORGP_DAY = 0.0f;
    PST_SURQ(1, 1) = 0.0f;
    PST_LAG(1, 1, 1) = 0.0f;
    PST_LAG(1, 2, 1) = 2.0f;
    SEDYLD(1) = 2.0f;  // the steps' erosion as the HRU day set it; lagged daily for the carbon
    SURFSTOR();
    const float out = 4.0f * c.share;
    const float held = 4.0f - out;
    EXPECT_EQ(SEDORGN(1), out + c.urban_orgn);
    for (float l : {SEDORGP(1), SEDMINPA(1), SEDMINPS(1), PST_SED(1, 1)}) EXPECT_EQ(l, out);
    for (int e : {3, 4, 7, 8}) EXPECT_EQ(SURF_BS(e, 1), held) << "store " << e;
    EXPECT_EQ(PST_LAG(1, 2, 1), held);
    EXPECT_EQ(SURQNO3(1), 4.0f);  // the dissolved loads follow the water
    // (a few 1e-30 t of step sediment leave, without their loads)
    EXPECT_NEAR(SEDYLD(1), c.sediment, 1e-29f);
    EXPECT_NEAR(SILYLD(1), c.sediment, 1e-29f);
    EXPECT_EQ(ERODED_SED_DAY, out);
  }
  // The loads leave at the concentration they are held at: a storm's loads
  // on 2 t of step sediment and the dry days after it, the store drained
  // at 0.5 a step.
  for (int k = 1; k <= 4; ++k) UBNTSS(k) = 0.0f;
  URBAN_SEDORGN_DAY = 0.0f;
  SURF_BS(3, 1) = 0.0f;
  HHSURF_BS(2, 1, 4) = 0.0f;
  double sed_out = 0.0, orgn_out = 0.0;
  for (int day = 1; day <= 5; ++day) {
    for (int k = 1; k <= 4; ++k) HHSEDY(1, k) = day == 1 && k == 4 ? 2.0f : 0.0f;
    SEDORGN(1) = day == 1 ? 0.02f : 0.0f;  // 10 g/kg of the sediment
    SEDYLD(1) = day == 1 ? 2.0f : 0.0f;
    SURFSTOR();
    if (SEDYLD(1) > 0.0f) {
      EXPECT_NEAR(SEDORGN(1) / SEDYLD(1), 0.01f, 1e-6f) << "day " << day;
    }
    sed_out += static_cast<double>(SEDYLD(1));
    orgn_out += static_cast<double>(SEDORGN(1));
  }
  EXPECT_NEAR(orgn_out + static_cast<double>(SURF_BS(3, 1)), 0.02, 1e-8);
  EXPECT_NEAR(sed_out + static_cast<double>(HHSURF_BS(2, 1, 4)), 2.0, 1e-6);
}

// The water's step lag and the load lag together, over a storm and the dry
// days after it: the runoff leaves at the concentration it is held at, so
// what leaves each day carries the storm's loads in the share of its water,
// and once the store's water is gone no load leaves.
TEST_F(RunoffLag, StormLoadsDrainWithTheirWaterOverTheDaysAfter) {
  for (int option : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "option " << option);
    TIME_STEP_OPTION = option;
    BRT(1) = 0.5f;
    HHSURF_BS(1, 1, 4) = 0.0f;
    SURF_BS(5, 1) = 0.0f;
    double water_in = 0.0, water_out = 0.0, nitrate_in = 0.0, nitrate_out = 0.0;
    int dry_days = 0;
    for (int day = 1; day <= 60; ++day) {
      // A storm of 8 mm in the last step of day 1 with 2 kg/ha of nitrate.
      for (int k = 1; k <= 4; ++k) HHQDAY(k) = day == 1 && k == 4 ? 8.0f : 0.0f;
      SURQNO3(1) = day == 1 ? 2.0f : 0.0f;
      water_in += day == 1 ? 8.0 : 0.0;
      nitrate_in += static_cast<double>(SURQNO3(1));
      SURFST_H2O();
      SURFSTOR();
      water_out += static_cast<double>(SURQ_DAY);
      nitrate_out += static_cast<double>(SURQNO3(1));
      const double water_held = HHSURF_BS(1, 1, 4), nitrate_held = SURF_BS(5, 1);
      if (SURQ_DAY == 0.0f) {
        ++dry_days;
        EXPECT_EQ(SURQNO3(1), 0.0f) << "day " << day;
      } else if (nitrate_held > 1e-6) {
        // 0.25 kg/ha of nitrate a millimetre, leaving and held.
        EXPECT_NEAR(SURQNO3(1) / SURQ_DAY, 0.25f, 1e-6f) << "day " << day;
        EXPECT_NEAR(nitrate_held / water_held, 0.25, 1e-6) << "day " << day;
      }
      EXPECT_NEAR(water_in, water_out + water_held, 1e-5) << "day " << day;
      EXPECT_NEAR(nitrate_in, nitrate_out + nitrate_held, 1e-6) << "day " << day;
    }
    // The water's store drains to next to nothing within the days (the last
    // days pass none: half the smallest amount a store can hold is nothing),
    // and the nitrate left with it, but for the store's floor.
    EXPECT_GT(dry_days, 0);
    EXPECT_LT(HHSURF_BS(1, 1, 4), 1e-30f);
    EXPECT_LE(SURF_BS(5, 1), 1e-9f);
    EXPECT_NEAR(nitrate_out, 2.0, 1e-6);
  }
}

}  // namespace
