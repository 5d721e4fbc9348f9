// Green and Ampt infiltration-excess runoff over a day of hourly steps.
#include "surface_fixture.hpp"

using namespace okav;
using okav_test::SurfaceDay;

namespace {
struct GreenAmpt : SurfaceDay {
  void SetUp() override {
    SurfaceDay::SetUp();
    subdaily(1, 60, 24);
    SOL_K(1, 1) = 10.0f;
    CNDAY(1) = 75.0f;  // Ke = 15.3314 mm/h
    SOL_POR(1, 1) = 0.45f;
    SOL_SW(1) = 50.0f;
    SOL_SUMFC(1) = 100.0f;  // moisture deficit 0.21375, suction term 21.375 mm
    WFSH(1) = 100.0f;
    const float storm[] = {10, 30, 45, 25, 12, 6, 3, 1};  // steps 6 to 13, 132 mm
    for (int s = 0; s < 8; ++s) PRECIPDT(s + 7) = storm[s];
    PRECIP_DAY = SUBP(1) = 132.0f;
  }
  static float runoff_sum() {
    float q = 0.0f;
    for (int s = 1; s <= HHQDAY.ubound(1); ++s) q += HHQDAY(s) + UBNRUNOFF(s);
    return q;
  }
};
}  // namespace

TEST_F(GreenAmpt, StormOfHourlySteps) {
  SURQ_GREENAMPT();
  // Worked step by step: the soil takes the first 40 mm, then steps 8 and 9
  // run off 23.162 and 5.082 mm; infiltration 103.756 mm.
  for (int s = 1; s <= 24; ++s) {
    if (s != 8 && s != 9) {
      EXPECT_EQ(HHQDAY(s), 0.0f) << s;
    }
  }
  EXPECT_NEAR(HHQDAY(8), 23.1621f, 2e-3f);
  EXPECT_NEAR(HHQDAY(9), 5.0815f, 2e-3f);
  EXPECT_NEAR(SURFQ(1), 28.2436f, 3e-3f);
  EXPECT_FLOAT_EQ(SURFQ(1), runoff_sum());
  // More than 12 mm: the next wet day starts from the rate at the start of
  // the last step.
  EXPECT_EQ(SWTRG(1), 1);
  EXPECT_NEAR(NEWRTI(1), 18.4899f, 2e-3f);

  // Next wet day: the carried rate and a small deficit; the carry is used up.
  HHQDAY = 0.0f;
  SURFQ(1) = 0.0f;
  PRECIPDT = 0.0f;
  PRECIPDT(2) = 20.0f;  // above the carried 18.49 mm/h
  SURQ_GREENAMPT();
  EXPECT_GT(HHQDAY(1), 0.0f);
  EXPECT_LT(HHQDAY(1), 20.0f);
  EXPECT_EQ(SWTRG(1), 1);  // 20 mm again
  PRECIPDT(2) = 12.0f;
  HHQDAY = 0.0f;
  SURFQ(1) = 0.0f;
  SURQ_GREENAMPT();
  EXPECT_EQ(SWTRG(1), 0);  // exactly 12 mm sets no carry
  EXPECT_EQ(NEWRTI(1), 0.0f);
}

TEST_F(GreenAmpt, UrbanImperviousShare) {
  IURBAN(1) = 1;
  URBLU(1) = 1;
  FCIMP(1) = 0.3f;
  URBAN_ABSTR = 2.0f;
  SURQ_GREENAMPT();
  EXPECT_NEAR(HHQDAY(8), 23.1621f * 0.7f, 2e-3f);
  EXPECT_NEAR(UBNRUNOFF(8), (45.0f - 2.0f) * 0.3f, 1e-4f);
  EXPECT_EQ(UBNRUNOFF(13), 0.0f);  // 1 mm does not fill the depression storage
  EXPECT_EQ(UBNRUNOFF(1), 0.0f);
  EXPECT_NEAR(UBNRUNOFF(6), 8.0f * 0.3f, 1e-5f);  // no infiltration excess, impervious runoff all the same
  EXPECT_FLOAT_EQ(SURFQ(1), runoff_sum());
  EXPECT_LE(SURFQ(1), PRECIP_DAY);
}

TEST_F(GreenAmpt, GuardsOfTheInfiltrationEquation) {
  // No porosity: no suction, the conductivity alone; the iteration has no
  // logarithm of 0 to take.
  SOL_POR(1, 1) = 0.0f;
  SURQ_GREENAMPT();
  EXPECT_GT(SURFQ(1), 0.0f);
  EXPECT_LE(SURFQ(1), 132.0f);
  // A conductivity formula at or below 0 runs with 0.001 mm/h: nearly all
  // the rain beyond the first step's runs off.
  SOL_POR(1, 1) = 0.45f;
  SOL_K(1, 1) = 0.0f;
  HHQDAY = 0.0f;
  SURFQ(1) = 0.0f;
  SWTRG(1) = 0;
  SURQ_GREENAMPT();
  EXPECT_NEAR(HHQDAY(8), 45.0f, 0.1f);

  // No field-capacity water or no step length: refused with a message.
  SOL_SUMFC(1) = 0.0f;
  EXPECT_THROW(SURQ_GREENAMPT(), FatalError);
  EXPECT_THROW(check_green_ampt_setup(), FatalError);
  IDPLT(1) = 1;
  CPNM(1) = "WATR";  // open water has no surface day
  EXPECT_NO_THROW(check_green_ampt_setup());
  IDPLT(1) = 0;
  SOL_SUMFC(1) = 100.0f;
  TIME_STEP_MINUTES = 0;
  EXPECT_THROW(SURQ_GREENAMPT(), FatalError);
  EXPECT_THROW(check_green_ampt_setup(), FatalError);
  TIME_STEP_MINUTES = 60;
  EXPECT_NO_THROW(check_green_ampt_setup());
}

// Fine soils at short steps: the conductivity term is small against the
// suction term, so the infiltration of a step is found only by solving the
// equation to its root. Reference values from the same equations solved in
// double precision to a relative 1e-14.
TEST_F(GreenAmpt, InfiltrationSolvedToTheRootOnFineSoils) {
  struct Case {
    const char* what;
    int minutes;
    float k, cn, suction, soil_water;
    int wet_steps;
    float first_step, later_steps;  // rain of the first and each later wet step
    float runoff;
  };
  const Case cases[] = {
      {"5-minute steps, 90 mm in 5 h", 5, 0.2f, 90.0f, 316.0f, 0.0f, 60, 1.5f, 1.5f, 63.4845f},
      {"1-minute steps, 60 mm in 2 h", 1, 0.3f, 85.0f, 250.0f, 10.0f, 120, 0.5f, 0.5f, 32.9192f},
      // Ke at its floor of 0.001 mm/h and a dry soil: the first minute's
      // 40 mm exceed the initial rate with nothing infiltrated yet.
      {"1-minute steps, floor conductivity", 1, 0.0f, 85.0f, 250.0f, 0.0f, 10, 40.0f, 5.0f, 84.81114f},
  };
  for (const Case& c : cases) {
    reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .steps = 1440 / c.minutes});
    HRU_COUNT = SUBBASIN_COUNT = HRU_SUB(1) = CUR_HRU = 1;
    subdaily(1, c.minutes, 1440 / c.minutes);
    SOL_K(1, 1) = c.k;
    CNDAY(1) = c.cn;
    SOL_POR(1, 1) = 0.45f;
    SOL_SW(1) = c.soil_water;
    SOL_SUMFC(1) = 100.0f;
    WFSH(1) = c.suction;
    float rain = 0.0f;
    for (int s = 1; s <= c.wet_steps; ++s) {
      PRECIPDT(s + 1) = s == 1 ? c.first_step : c.later_steps;
      rain += PRECIPDT(s + 1);
    }
    SURQ_GREENAMPT();
    EXPECT_NEAR(SURFQ(1), c.runoff, 1e-3f) << c.what;
    EXPECT_FLOAT_EQ(SURFQ(1), runoff_sum()) << c.what;
    EXPECT_LT(SURFQ(1), rain) << c.what;
  }
}
