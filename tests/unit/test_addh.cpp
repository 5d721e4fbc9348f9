// The add command: two stores joined into a third.
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

void add(int out, int n1, int n2) {
  CMD_HYD_OUT = out;
  CMD_NUM1 = n1;
  CMD_NUM2 = n2;
  ADDH();
}

}  // namespace

// Daily record: temperature and bacteria flow-weighted above 0.1 m3, loads
// summed whatever the water, a negative sum of water raised to 0.
TEST_F(StoreTest, AddDailyRecordTable) {
  struct Case {
    const char* what;
    float q1, q2, t1, t2, b1, b2;
    float flow, temp, bact;
  } cases[] = {
      // A joined record without water carries the floor of water records.
      {"both dry", 0.0f, 0.0f, 10.0f, 20.0f, 5.0f, 6.0f, 0.0f, 0.1f, 0.0f},
      {"first dry", 0.0f, 50.0f, 10.0f, 20.0f, 5.0f, 7.0f, 50.0f, 20.0f, 7.0f},
      {"weighted", 100.0f, 300.0f, 10.0f, 20.0f, 100.0f, 500.0f, 400.0f, 17.5f, 400.0f},
      {"sum exactly 0.1", 0.05f, 0.05f, 10.0f, 20.0f, 1e6f, 1e6f, 0.1f, 0.1f, 0.0f},
      {"0.05 m3 with bacteria", 0.05f, 0.0f, 10.0f, 0.0f, 1e6f, 0.0f, 0.05f, 0.1f, 0.0f},
      {"negative weight", -10.0f, 30.0f, 10.0f, 20.0f, 0.0f, 10.0f, 20.0f, 25.0f, 15.0f},
      {"negative sum", -30.0f, 10.0f, 10.0f, 20.0f, 4.0f, 4.0f, 0.0f, 0.1f, 0.0f},
      // An input at 0 deg C must not chill the mix below the floor, 1000 m3
      // at 0 and 10 m3 at 5 deg C giving 0.0495 deg C; a mix above the floor
      // keeps its mean.
      {"input below the floor", 1000.0f, 10.0f, 0.0f, 5.0f, 0.0f, 0.0f, 1010.0f, 0.1f, 0.0f},
      {"mean just above the floor", 100.0f, 100.0f, 0.0f, 0.4f, 0.0f, 0.0f, 200.0f, 0.2f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    distinct(1, 0.0f);
    distinct(2, 1000.0f);
    day(1, {{HYD_FLOW, c.q1}, {HYD_TEMP, c.t1}, {HYD_BACTP, c.b1}, {HYD_BACTLP, 2.0f * c.b1},
            {HYD_NO3, -5.0f}});
    day(2, {{HYD_FLOW, c.q2}, {HYD_TEMP, c.t2}, {HYD_BACTP, c.b2}, {HYD_BACTLP, 2.0f * c.b2}});
    distinct(3, 7777.0f);  // what the output held before is gone
    add(3, 1, 2);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), c.flow);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), c.temp);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 3), c.bact);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTLP, 3), 2.0f * c.bact);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 3), -5.0f + 1006.0f);  // a negative load is summed as it is
    for (int e = HYD_SED; e <= HYD_SPARE33; ++e) {
      if (e == HYD_NO3 || e == HYD_BACTP || e == HYD_BACTLP) continue;
      EXPECT_FLOAT_EQ(VAROUTE(e, 3), static_cast<float>(2 * e) + 1000.0f) << "element " << e;
    }
    // The inputs hand their landscape parts to the joined record; the rest
    // of their records is left alone.
    for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) {
      EXPECT_EQ(VAROUTE(e, 1), 0.0f) << e;
      EXPECT_EQ(VAROUTE(e, 2), 0.0f) << e;
    }
    EXPECT_EQ(VAROUTE(HYD_SED, 1), 3.0f);
    EXPECT_EQ(VAROUTE(HYD_FLOW, 2), c.q2);
  }
}

// An output store that is one of the inputs, or inputs that are one store:
// every input is read in full before the output is written.
TEST_F(StoreTest, AddWithSharedStores) {
  struct Case {
    int out, n1, n2;
    float factor1, factor2;  // how often stores 1 and 2 enter the sum
  } cases[] = {
      {3, 1, 1, 2.0f, 0.0f},  // both inputs one store
      {1, 1, 2, 1.0f, 1.0f},  // output is the first input
      {2, 1, 2, 1.0f, 1.0f},  // output is the second input
      {1, 1, 1, 2.0f, 0.0f},  // all three one store
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.out << " = " << c.n1 << " + " << c.n2);
    distinct(1, 0.0f);
    distinct(2, 1000.0f);
    day(1, {{HYD_FLOW, 100.0f}, {HYD_TEMP, 10.0f}, {HYD_BACTP, 8.0f}});
    day(2, {{HYD_FLOW, 300.0f}, {HYD_TEMP, 20.0f}, {HYD_BACTP, 4.0f}});
    const float q1 = 100.0f * c.factor1, q2 = 300.0f * c.factor2;
    float expect[34];
    for (int e = 1; e <= 33; ++e)
      expect[e] = c.factor1 * VAROUTE(e, 1) + c.factor2 * VAROUTE(e, 2);
    expect[HYD_TEMP] = (10.0f * q1 + 20.0f * q2) / (q1 + q2);
    expect[HYD_BACTP] = (8.0f * q1 + 4.0f * q2) / (q1 + q2);
    expect[HYD_BACTLP] = (19.0f * q1 + 1019.0f * q2) / (q1 + q2);
    add(c.out, c.n1, c.n2);
    for (int e = 1; e <= 33; ++e) EXPECT_FLOAT_EQ(VAROUTE(e, c.out), expect[e]) << "element " << e;
    // An input that is not the output has given up its landscape parts.
    for (int s : {c.n1, c.n2}) {
      if (s == c.out) continue;
      for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) EXPECT_EQ(VAROUTE(e, s), 0.0f) << s;
    }
  }
}

// Sub-daily channel routing: each step is joined like the day, with its
// bacteria flow-weighted and no floor on its water.
TEST_F(StoreTest, AddSubDailySteps) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  distinct_steps(1, 0.0f);
  distinct_steps(2, 5000.0f);
  distinct_steps(3, 9000.0f);  // older values of the output's steps
  // step 1: weighted; 2: 0.1 m3 in all; 3: a negative step; 4: one input dry
  const float q1[4] = {100.0f, 0.05f, -20.0f, 0.0f};
  const float q2[4] = {300.0f, 0.05f, 10.0f, 50.0f};
  for (int k = 1; k <= 4; ++k) {
    step(1, k, {{HYD_FLOW, q1[k - 1]}, {HYD_TEMP, 10.0f}, {HYD_BACTP, 8.0f}, {HYD_BACTLP, 1.0f}});
    step(2, k, {{HYD_FLOW, q2[k - 1]}, {HYD_TEMP, 20.0f}, {HYD_BACTP, 4.0f}, {HYD_BACTLP, 3.0f}});
  }
  add(3, 1, 2);
  const struct {
    float flow, temp, bactp, bactlp;
  } expect[4] = {
      {400.0f, 17.5f, 5.0f, 2.5f},
      {0.1f, 0.1f, 0.0f, 0.0f},  // too little water: the floor, no bacteria
      {-10.0f, 0.1f, 0.0f, 0.0f},
      {50.0f, 20.0f, 4.0f, 3.0f},
  };
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, k), expect[k - 1].flow);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 3, k), expect[k - 1].temp);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTP, 3, k), expect[k - 1].bactp);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTLP, 3, k), expect[k - 1].bactlp);
    for (int e = HYD_SED; e <= HYD_SPARE33; ++e) {
      if (e == HYD_BACTP || e == HYD_BACTLP) continue;
      EXPECT_FLOAT_EQ(HHVAROUTE(e, 3, k), 5000.0f + static_cast<float>(2 * (e + 100 * k)))
          << "element " << e;
    }
    // The inputs hand the landscape parts of their steps to the joined
    // steps, as they hand those of their days; the rest of their steps is
    // left alone.
    for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) {
      EXPECT_EQ(HHVAROUTE(e, 1, k), 0.0f) << e;
      EXPECT_EQ(HHVAROUTE(e, 2, k), 0.0f) << e;
    }
    EXPECT_EQ(HHVAROUTE(HYD_SED, 1, k), static_cast<float>(HYD_SED + 100 * k));
  }
  // Only the day's steps are written.
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 5), 9000.0f + static_cast<float>(HYD_FLOW + 500));
}

// Sub-daily channel routing with the output one of the inputs: the joined
// steps keep the parts both inputs handed them; the other input gives its
// A day of 2.25 m3 that carries bacteria (a wet join) in steps of less than
// 0.1 m3 each: every step carries them flow-weighted, so that the steps hold
// the day's bacteria: 24 steps of 0.09 m3 of clean water and 0.0037417 m3 at
// 17 per m3 hold 17 x 0.0898 = 1.5266 per m3 x m3, as the day does.
TEST_F(StoreTest, AddSubDailyStepsOfAWetDayCarryItsBacteria) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 24;
  VAROUTE(HYD_FLOW, 1) = 2.16f;
  VAROUTE(HYD_FLOW, 2) = 0.0898f;
  VAROUTE(HYD_BACTP, 2) = 17.0f;
  VAROUTE(HYD_BACTLP, 2) = 170.0f;
  for (int k = 1; k <= 24; ++k) {
    step(1, k, {{HYD_FLOW, 0.09f}});
    step(2, k, {{HYD_FLOW, 0.0898f / 24.0f}, {HYD_BACTP, 17.0f}, {HYD_BACTLP, 170.0f}});
  }
  add(3, 1, 2);
  const double day = static_cast<double>(VAROUTE(HYD_BACTP, 3)) * static_cast<double>(VAROUTE(HYD_FLOW, 3));
  EXPECT_NEAR(day, 17.0 * 0.0898, 1e-5);
  double steps = 0.0, steps_lp = 0.0;
  for (int k = 1; k <= 24; ++k) {
    steps += static_cast<double>(HHVAROUTE(HYD_BACTP, 3, k)) * static_cast<double>(HHVAROUTE(HYD_FLOW, 3, k));
    steps_lp += static_cast<double>(HHVAROUTE(HYD_BACTLP, 3, k)) * static_cast<double>(HHVAROUTE(HYD_FLOW, 3, k));
  }
  EXPECT_NEAR(steps, day, 1e-5 * day);
  EXPECT_NEAR(steps_lp, 10.0 * day, 1e-5 * 10.0 * day);
}

// steps' parts up.
TEST_F(StoreTest, AddSubDailyStepsIntoAnInputKeepTheJoinedParts) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 2;
  distinct_steps(1, 0.0f);
  distinct_steps(2, 5000.0f);
  add(1, 1, 2);
  for (int k = 1; k <= 2; ++k)
    for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) {
      EXPECT_FLOAT_EQ(HHVAROUTE(e, 1, k), 5000.0f + static_cast<float>(2 * (e + 100 * k))) << e;
      EXPECT_EQ(HHVAROUTE(e, 2, k), 0.0f) << e;
    }
}

// An input whose writer leaves only a daily record adds what its steps
// hold: the output's steps need not add up to its day.
TEST_F(StoreTest, AddSubDailyInputWithDailyRecordOnly) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 2;
  day(1, {{HYD_FLOW, 240.0f}, {HYD_TEMP, 12.0f}});
  day(2, {{HYD_FLOW, 60.0f}, {HYD_TEMP, 17.0f}});
  step(2, 1, {{HYD_FLOW, 60.0f}, {HYD_TEMP, 17.0f}});
  step(3, 2, {{HYD_TEMP, 30.0f}});
  add(3, 1, 2);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 300.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 13.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 60.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 3, 1), 17.0f);
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 2), 0.0f);
  EXPECT_EQ(HHVAROUTE(HYD_TEMP, 3, 2), 0.1f);  // a dry step carries no older temperature, the floor
}

// Without sub-daily channel routing no step is read or written; the inputs'
// landscape parts are consumed all the same.
TEST_F(StoreTest, AddDailyModesLeaveTheSteps) {
  for (int option : {0, 1, 2}) {
    SCOPED_TRACE(option);
    TIME_STEP_OPTION = option;
    distinct(1, 0.0f);
    distinct(2, 0.0f);
    distinct_steps(1, 0.0f);
    distinct_steps(3, 9000.0f);
    add(3, 1, 2);
    for (int k = 1; k <= STEPS_PER_DAY; ++k)
      EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, k), 9000.0f + static_cast<float>(HYD_FLOW + 100 * k));
    EXPECT_EQ(VAROUTE(HYD_GWQ, 1), 0.0f);
    EXPECT_EQ(VAROUTE(HYD_GWQ, 2), 0.0f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_GWQ, 3), 2.0f * HYD_GWQ);
  }
}

// A town's treated sewage, a constant recorded load of 1500 m3 a day with
// 2e4 bacteria per m3 (200 per 100 mL) and 18 kg of nitrate, on a day whose
// air over the watershed is at 20 deg C (its water at 20), joins a
// subbasin's 6000 m3 at 12 deg C with 1e6 bacteria per m3 and 30 kg of
// nitrate: 7500 m3 at (1500 x 20 + 6000 x 12) / 7500 = 13.6 deg C, with
// (1500 x 2e4 + 6000 x 1e6) / 7500 = 804000 bacteria per m3 and 48 kg of
// nitrate.
TEST_F(StoreTest, RecordedSewageJoinsASubbasinsWater) {
  TIME_STEP_OPTION = 0;
  WSHD_TMPAV_DAY = 20.0f;
  CMD_NUM1 = 1;
  CMD_HYD_OUT = 1;
  FLOCNST(1) = 1500.0f;
  NO3CNST(1) = 18.0f;
  BACTPCNST(1) = 2.0e4f;
  RECCNST();
  ASSERT_FLOAT_EQ(VAROUTE(HYD_TEMP, 1), 20.0f);
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, 2) = 0.0f;
  day(2, {{HYD_FLOW, 6000.0f}, {HYD_TEMP, 12.0f}, {HYD_BACTP, 1.0e6f}, {HYD_NO3, 30.0f}});
  add(3, 1, 2);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 7500.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 13.6f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 3), 804000.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 3), 48.0f);
}
