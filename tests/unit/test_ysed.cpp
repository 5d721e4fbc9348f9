// Sediment yield of the day by the modified soil loss equation: the runoff
// product, delivery factor, snow cover, particle classes and the day's soil
// loss by the rainfall equation.
#include "hru_process_fixture.hpp"
#include "land/erosion/erosion.hpp"

using namespace okav;

namespace {

struct SedimentYield : okav_test::HruProcess {
  // The base set-up runs first, so the values below are laid on top of it. Tests that change only
  // some inputs rely on the rest: with C factor 0.5 and multiplier 0.708 the expected yield is
  // 79.955 * 0.354 = 28.304 t.
  void SetUp() override {
    HruProcess::SetUp();
    // 10 mm of runoff at 0.5 m3/s from 0.5 km2: the runoff product is 2500
    // and 2500^0.56 = 79.955; the factors multiply to 0.354.
    SURFQ(1) = 10.0f;
    PEAK_FLOW_RATE = 0.5f;
    HRU_KM(1) = 0.5f;
    USLE_CFAC(1) = 0.5f;
    USLE_MULT(1) = 0.708f;
    DET_SAN(1) = 0.1f;
    DET_SIL(1) = 0.3f;
    DET_CLA(1) = 0.2f;
    DET_SAG(1) = 0.25f;
    DET_LAG(1) = 0.15f;
  }
  // The five class fractions given in SetUp add up to 1, so the class yields must also add up to
  // the total. With sed = 0 the tolerance is 0 too, and the sum must match exactly.
  static void expect_classes(float sed) {
    EXPECT_FLOAT_EQ(SANYLD(1), sed * 0.1f);
    EXPECT_FLOAT_EQ(SILYLD(1), sed * 0.3f);
    EXPECT_FLOAT_EQ(CLAYLD(1), sed * 0.2f);
    EXPECT_FLOAT_EQ(SAGYLD(1), sed * 0.25f);
    EXPECT_FLOAT_EQ(LAGYLD(1), sed * 0.15f);
    EXPECT_NEAR(SANYLD(1) + SILYLD(1) + CLAYLD(1) + SAGYLD(1) + LAGYLD(1), SEDYLD(1), 1e-6f * sed);
  }
};

// Snow divides the yield by exp(3 * snow / 25.4), so 1 mm turns 5e-7 t into 5e-7 / 1.12537 =
// 4.4430e-7 t, while anything above 100 mm gives exactly 0. In the last row the small-yield
// cut-off has to act after the delivery factor, on 7.5e-7 t.
TEST_F(SedimentYield, BySnowCoverAndDeliveryFactor) {
  struct Case {
    const char* what;
    float snow;
    int variant;
    float delivery, cfac, sed, tol;
  };
  const float base_c = 0.5f;
  const Case cases[] = {
      {"no snow", 0.0f, 0, 0.5f, base_c, 28.304f, 2e-3f},
      {"25.4 mm of snow water: divided by e^3", 25.4f, 0, 0.5f, base_c, 1.40918f, 1e-4f},
      {"100 mm of snow water: divided by 134729", 100.0f, 0, 0.5f, base_c, 2.1008e-4f, 1e-7f},
      {"100.1 mm of snow water", 100.1f, 0, 0.5f, base_c, 0.0f, 0.0f},
      {"delivery factor 0.5", 0.0f, 2, 0.5f, base_c, 14.152f, 1e-3f},
      {"delivery factor off in other run variants", 0.0f, 1, 0.5f, base_c, 28.304f, 2e-3f},
      // Factors for a yield of 5e-7 t: dropped without snow, kept under 1 mm.
      {"5e-7 t without snow", 0.0f, 0, 0.5f, 6.2535e-9f / 0.708f, 0.0f, 0.0f},
      {"5e-7 t under 1 mm of snow", 1.0f, 0, 0.5f, 6.2535e-9f / 0.708f, 4.4430e-7f, 1e-10f},
      {"1.5e-6 t halved by the delivery factor", 0.0f, 2, 0.5f, 1.87605e-8f / 0.708f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SNO_HRU(1) = c.snow;
    RUN_VARIANT_OPTION = c.variant;
    DR_SUB(1) = c.delivery;
    USLE_CFAC(1) = c.cfac;
    int current = 0;
    YSED(current);
    // CKLSP holds the bare factor product, whatever the snow or delivery factor of the row.
    EXPECT_FLOAT_EQ(CKLSP(1), c.cfac * 0.708f);
    EXPECT_NEAR(SEDYLD(1), c.sed, c.tol);
    expect_classes(SEDYLD(1));
  }
}

TEST_F(SedimentYield, SoilLossFromTheErosionIndex) {
  struct Case {
    const char* what;
    float index, snow, loss;
  };
  const Case cases[] = {
      {"index 8.4306", 8.4306f, 0.0f, 0.32677f},
      {"snow does not enter the soil loss", 8.4306f, 200.0f, 0.32677f},
      {"no index stored today", 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    USLE_EI_DAY = c.index;
    SNO_HRU(1) = c.snow;
    int current = 0;
    const float loss = YSED(current);
    EXPECT_NEAR(USLE_LOSS_DAY, c.loss, 1e-5f);
    EXPECT_EQ(loss, USLE_LOSS_DAY);
    // Under 200 mm of snow the yield is cut to 0, so 28.304 t applies only to the bare rows.
    if (c.snow == 0.0f) {
      EXPECT_NEAR(SEDYLD(1), 28.304f, 2e-3f);
    }
  }
}

TEST_F(SedimentYield, NoRunoffOrNoPeakRateYieldsNone) {
  struct Case {
    const char* what;
    float runoff, peak;
  };
  const Case cases[] = {{"no runoff", 0.0f, 0.5f}, {"no peak rate", 10.0f, 0.0f}, {"negative runoff", -1.0f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SURFQ(1) = c.runoff;
    PEAK_FLOW_RATE = c.peak;
    // Stale values from an earlier day, which YSED must overwrite with 0 and not merely leave in
    // place.
    SEDYLD(1) = 7.0f;
    SANYLD(1) = 0.7f;
    int current = 0;
    YSED(current);
    EXPECT_EQ(SEDYLD(1), 0.0f);
    expect_classes(0.0f);
  }
}

}  // namespace
