// Rainfall erosion index of the day: the index of a storm, its energy term
// against the soil-loss handbook, and the day's half-hour draw.
#include <cmath>

#include "base/random.hpp"
#include "hru_process_fixture.hpp"
#include "land/erosion/erosion.hpp"

using namespace okav;

namespace {
using ErosionIndex = okav_test::HruProcess;

TEST(RainfallErosionIndex, StormsByRainAndHalfHourShare) {
  struct Case {
    const char* what;
    float rain, share, index, tol;
  };
  const Case cases[] = {
      // I30 = 20 mm/h, peak intensity 27.726 mm/h, energy 21.076 per mm.
      {"20 mm, half of it in the wettest half hour", 20.0f, 0.5f, 8.4306f, 1e-4f},
      // Peak intensity 2.0e-4 mm/h: a negative energy term and index.
      {"0.01 mm, a hundredth of it in the wettest half hour", 0.01f, 0.01f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(rainfall_erosion_index(c.rain, c.share), c.index, c.tol);
  }
  EXPECT_NEAR(storm_energy(27.725887f), 21.0764f, 1e-3f);
}

// The handbook gives the kinetic energy of rain as 916 + 331 log10(i)
// foot-tons per acre-inch at an intensity i in inches per hour (up to 3 in/h).
// Averaged over the rain of a storm whose intensity decays exponentially from
// its peak, it must agree with the index's energy term to within the 2 % by
// which the two sets of coefficients differ.
TEST(RainfallErosionIndex, StormEnergyAgreesWithTheHandbookRelation) {
  const double joule_per_m2_mm = 2000.0 * 1.3558179483 / 4046.8564224 / 25.4;  // of 1 ft-ton per acre-inch
  for (const double peak : {25.0, 75.0}) {  // mm/h, below the handbook's 3 in/h
    SCOPED_TRACE(peak);
    // Rain-weighted mean over i(s) = peak exp(-s): the weight of ds is exp(-s).
    double energy = 0.0, weight = 0.0;
    const double ds = 1e-3;
    for (double s = 0.5 * ds; s < 40.0; s += ds) {
      const double w = std::exp(-s) * ds;
      energy += (916.0 + 331.0 * std::log10(peak * std::exp(-s) / 25.4)) * w;
      weight += w;
    }
    const double handbook = energy / weight * joule_per_m2_mm;
    const double model = storm_energy(static_cast<float>(peak));
    EXPECT_NEAR(model / handbook, 1.0, 0.02);
  }
}

TEST_F(ErosionIndex, DrawsTheHalfHourShareOnceOnADayWithRain) {
  struct Case {
    const char* what;
    float rain, mode, upper;
  };
  const Case cases[] = {
      {"20 mm", 20.0f, 0.3f, 0.998070f},
      {"125 mm", 125.0f, 0.3f, 0.63212f},
      {"0.5 mm: the exponent is held at -20", 0.5f, 0.3f, 1.0f},
      {"500 mm with a monthly share above the upper limit", 500.0f, 0.95f, 0.22120f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 9; ++k) IDG(k) = k;
    IDG(4) = 7;  // the half-hour process draws from stream 7 of the HRU
    for (int k = 1; k <= 10; ++k) RNDSEED(k, 1) = 1000 + k;
    CUR_MONTH = 6;
    for (int m = 1; m <= 12; ++m) AMP_R(m, 1) = 0.5f;
    AMP_R(6, 1) = c.mode;
    // 5 mm of melt and 3 mm of overland inflow are not rain.
    PRECIP_DAY = c.rain + 8.0f;
    SNOMELT_DAY = 5.0f;
    OVRLND(1) = 3.0f;
    USLE_EI_DAY = 0.0f;
    int seed = 1007;
    const float share = ATRI(0.02083f, c.mode, c.upper, seed);
    EIUSLE();
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(RNDSEED(k, 1), k == 7 ? seed : 1000 + k) << "stream " << k;
    const float expected = rainfall_erosion_index(c.rain, share);
    EXPECT_NEAR(USLE_EI_DAY, expected, 1e-4f * expected);
    if (c.rain >= 20.0f) {
      EXPECT_GT(USLE_EI_DAY, 0.0f);
    }
    EXPECT_EQ(USLE_EIFAC(1), USLE_EI_DAY);
  }
}

TEST_F(ErosionIndex, NoRainLeavesTheIndexAndTheStream) {
  struct Case {
    const char* what;
    float input, melt, inflow;
  };
  const Case cases[] = {
      {"all snow melt", 12.0f, 12.0f, 0.0f},
      {"all overland inflow", 7.0f, 0.0f, 7.0f},
      {"1e-4 mm of rain", 2.0001f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 9; ++k) IDG(k) = k;
    RNDSEED(4, 1) = 4321;
    AMP_R(1, 1) = 0.3f;
    CUR_MONTH = 1;
    PRECIP_DAY = c.input;
    SNOMELT_DAY = c.melt;
    OVRLND(1) = c.inflow;
    USLE_EI_DAY = 0.0f;
    USLE_EIFAC(1) = 3.5f;  // an earlier day's index
    EIUSLE();
    EXPECT_EQ(USLE_EI_DAY, 0.0f);
    EXPECT_EQ(USLE_EIFAC(1), 3.5f);
    EXPECT_EQ(RNDSEED(4, 1), 4321);
  }
}

TEST_F(ErosionIndex, ANegativeIndexIsStoredAsNone) {
  // 0.01 mm of rain: whatever the share, the energy term is negative.
  for (int k = 1; k <= 9; ++k) IDG(k) = k;
  RNDSEED(4, 1) = 99;
  AMP_R(1, 1) = 0.1f;
  CUR_MONTH = 1;
  PRECIP_DAY = 0.01f;
  USLE_EIFAC(1) = 3.5f;
  EIUSLE();
  EXPECT_EQ(USLE_EI_DAY, 0.0f);
  EXPECT_EQ(USLE_EIFAC(1), 0.0f);
  EXPECT_NE(RNDSEED(4, 1), 99);
}

}  // namespace
