// A season of the sample's corn: the plant day driven by hand-set weather
// and a soil kept moist, with the crop parameters read from the sample's
// plant database.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>

#include "input/basin_inputs.hpp"
#include "io/units.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

TEST(GrowSeason, SampleCornByLateSummer) {
  reset_state();
  okav_test::allocate_state({.hru = 1, .layer = 4, .plant_db = 8});
  RESIDUE_DECAY_COEF = 0.05f;
  ASSERT_TRUE(io::PLANT_DB_FILE.open(std::string(OKAV_EXAMPLES) + "/plant.dat"));
  READPLANT();
  ASSERT_EQ(CPNM(1).str(), "CORN");
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);

  HRU_COUNT = 1;
  CUR_HRU = 1;
  HRU_SUB(1) = 1;
  HRU_DAFR(1) = 1.0f;
  TMP_AN(1) = 10.0f;
  SOL_NLY(1) = 4;
  const float z[] = {10.0f, 300.0f, 600.0f, 1200.0f};
  for (int l = 1; l <= 4; ++l) {
    SOL_Z(l, 1) = z[l - 1];
    SOL_NO3(l, 1) = 40.0f;
    SOL_SOLP(l, 1) = 10.0f;
  }
  SOL_SUMFC(1) = 240.0f;
  SOL_SUMUL(1) = 320.0f;
  EPCO(1) = 1.0f;
  N_UPTAKE_DIST = P_UPTAKE_DIST = 20.0f;
  N_UPTAKE_NORM = P_UPTAKE_NORM = 1.0f - std::exp(-20.0f);
  WATER_UPTAKE_DIST = 10.0f;
  WATER_UPTAKE_NORM = 1.0f - std::exp(-10.0f);

  // Planted on 5 May with 1700 heat units to maturity, as the sample's
  // corn-soybean practice plants it.
  IDPLT(1) = 1;
  IGRO(1) = 1;
  PHU_PLT(1) = 1700.0f;
  SOL_ZMX(1) = std::min(1000.0f * RDMX(1), 1200.0f);

  float lai_max = 0.0f;
  for (int day = 125; day <= 243; ++day) {
    // Summer weather peaking in late July.
    const float season = std::cos(2.0f * 3.14159265f * static_cast<float>(day - 205) / 365.0f);
    TMPAV(1) = 14.0f + 9.0f * season;
    TMN(1) = TMPAV(1) - 6.0f;
    HRU_RA(1) = 14.0f + 10.0f * season;
    // The day's resets, and a soil watered back to field capacity.
    STRSTMP(1) = STRSN(1) = STRSP(1) = STRSA(1) = 1.0f;
    NPLNT(1) = PPLNT(1) = 0.0f;
    BIO_INC_DAY = PLANT_ET_DAY = ROOT_DEPTH_DAY = N_DEMAND_DAY = NFIX_DAY = 0.0f;
    for (int l = 1; l <= 4; ++l) SOL_ST(l, 1) = 60.0f;
    SOL_SW(1) = 240.0f;
    PET_DAY = 2.0f + 0.25f * HRU_RA(1);
    TRANSP_MAX_DAY = std::min(PET_DAY, PET_DAY * LAIDAY(1) / 3.0f);
    PLANTMOD();
    lai_max = std::max(lai_max, LAIDAY(1));
  }
  std::printf("corn on 31 August: heat units %.3f, leaf area %.2f (peak %.2f), biomass %.0f kg/ha, "
              "plant N %.1f kg/ha, height %.2f m\n",
              static_cast<double>(PHUACC(1)), static_cast<double>(LAIDAY(1)),
              static_cast<double>(lai_max), static_cast<double>(BIO_MS(1)),
              static_cast<double>(PLANTN(1)), static_cast<double>(CHT(1)));
  EXPECT_GT(PHUACC(1), 0.6f);
  EXPECT_LT(PHUACC(1), 1.0f);
  EXPECT_GT(lai_max, 3.0f);
  EXPECT_LE(lai_max, BLAI(1));
  EXPECT_GT(LAIDAY(1), 1.0f);  // declining towards maturity
  EXPECT_GT(BIO_MS(1), 8000.0f);
  EXPECT_LT(BIO_MS(1), 30000.0f);
  EXPECT_GT(CHT(1), 1.5f);
  EXPECT_LE(CHT(1), CHTMX(1));
  fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  reset_state();
}
