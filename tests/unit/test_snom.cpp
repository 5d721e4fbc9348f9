// Snowfall, pack temperature and melt, for the whole HRU and by elevation
// band; the water of each day balances: precipitation + snow before =
// water reaching the ground + snow after (+ the canopy's change).
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "land/snow_bands.hpp"
#include "surface_fixture.hpp"

using namespace okav;
using okav_test::SurfaceDay;

namespace {
struct Snom : SurfaceDay {
  void SetUp() override {
    SurfaceDay::SetUp();
    CALENDAR_DAY = 81;  // melt factor = mean of the two factors
    SNOW_COVER_FULL_MM = 10.0f;
    SNOW_COVER_C1 = 1.8653f;
    SNOW_COVER_C2 = 5.1169f;
    band_parameters(6.5f, 2.5f);
  }
  static float band_snow() {
    float s = 0.0f;
    for (int b = 1; b <= subbasin_band_count(1); ++b) s += SNOEB(b, 1) * ELEVB_FR(b, 1);
    return s;
  }
};
}  // namespace

TEST_F(Snom, BandRuleSharedWithEvaporation) {
  EXPECT_FALSE(subbasin_has_bands(1));
  EXPECT_EQ(subbasin_band_count(1), 0);
  three_bands();
  EXPECT_TRUE(subbasin_has_bands(1));
  EXPECT_EQ(subbasin_band_count(1), 3);
  ELEVB_FR(3, 1) = -1.0f;
  EXPECT_EQ(subbasin_band_count(1), 2);
  ELEVB(1, 1) = 0.0f;  // first band without elevation: no bands at all
  EXPECT_FALSE(subbasin_has_bands(1));
  EXPECT_EQ(subbasin_band_count(1), 0);
}

TEST_F(Snom, WholeHruMeltAndPackTemperature) {
  SUB_TIMP(1, 1) = 0.5f;
  SNOTMP(1) = -2.0f;
  TMPAV(1) = 3.0f;
  TMX(1) = 8.0f;
  SNO_HRU(1) = 100.0f;
  SUBP(1) = PRECIP_DAY = 5.0f;
  SNOM();
  EXPECT_EQ(CUR_SUBBASIN, 1);
  EXPECT_FLOAT_EQ(SNOTMP(1), 0.5f);
  // 4.5 mm/degC x ((0.5 + 8) / 2 - 0.5), fully covered.
  EXPECT_FLOAT_EQ(SNOMELT_DAY, 16.875f);
  EXPECT_FLOAT_EQ(PRECIP_DAY, 5.0f + 16.875f);
  EXPECT_FLOAT_EQ(SNO_HRU(1), 100.0f - 16.875f);
  EXPECT_FLOAT_EQ(5.0f + 100.0f, PRECIP_DAY + SNO_HRU(1));

  // A mean temperature equal to the snowfall temperature gives snow, which
  // melts the same day; the steps get the melt spread evenly.
  subdaily(1, 60, 24);
  PRECIPDT = 0.5f;
  SNO_HRU(1) = 2.0f;
  SNOFALL_DAY = SNOMELT_DAY = 0.0f;
  TMPAV(1) = 0.0f;
  TMX(1) = 4.0f;
  SNOTMP(1) = 0.0f;
  SUBP(1) = PRECIP_DAY = 12.0f;
  SNOM();
  EXPECT_FLOAT_EQ(SNOFALL_DAY, 12.0f);
  EXPECT_FLOAT_EQ(SNOMELT_DAY, 4.5f * (2.0f - 0.5f));
  EXPECT_FLOAT_EQ(PRECIP_DAY, SNOMELT_DAY);
  EXPECT_FLOAT_EQ(PRECIPDT(1), 0.0f);
  EXPECT_FLOAT_EQ(PRECIPDT(2), SNOMELT_DAY / 24.0f);
  EXPECT_NEAR(step_sum(), PRECIP_DAY, 1e-4f);
  EXPECT_FLOAT_EQ(12.0f + 2.0f, PRECIP_DAY + SNO_HRU(1));

  // A cold pack: the maximum is above the melt base but the mean of pack
  // and maximum is not; nothing melts.
  SNOMELT_DAY = SNOFALL_DAY = 0.0f;
  SUB_TIMP(1, 1) = 0.1f;
  SNOTMP(1) = -20.0f;
  TMPAV(1) = 2.0f;
  TMX(1) = 4.0f;
  PRECIP_DAY = 0.0f;
  const float snow = SNO_HRU(1);
  SNOM();
  EXPECT_EQ(SNOMELT_DAY, 0.0f);
  EXPECT_EQ(SNO_HRU(1), snow);
}

TEST_F(Snom, MeltFactorAndCoverCurve) {
  // Melt of a full pack of 1000 mm on a warm day over the season, and the
  // cover curve just below and at full cover.
  SNOTMP(1) = 10.0f;
  TMPAV(1) = 10.0f;
  TMX(1) = 11.0f;  // degree-days: (10 + 11) / 2 - 0.5 = 10
  struct Case {
    int day;
    float snow, melt;
  };
  const float c_just_below = 0.999f / (0.999f + std::exp(1.8653f - 5.1169f * 0.999f));
  const Case cases[] = {{81, 1000.0f, 45.0f},  {172, 1000.0f, 65.0f}, {355, 1000.0f, 25.0f},
                        {1, 1000.0f, 25.37f},  {81, 10.0f, 10.0f},    {81, 9.99f, 9.99f},
                        {81, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    CALENDAR_DAY = c.day;
    SNO_HRU(1) = c.snow;
    PRECIP_DAY = 0.0f;
    SNOM();
    EXPECT_NEAR(SNOMELT_DAY, c.melt, 0.02f) << c.day << " " << c.snow;
    EXPECT_GE(SNO_HRU(1), 0.0f);
  }
  // Just below full cover about 96 % of the full melt, which is here more
  // than the pack: 45 x 0.96 = 43 > 9.99, so the pack goes.
  EXPECT_NEAR(c_just_below, 0.96f, 0.005f);
  CALENDAR_DAY = 81;
  SNO_HRU(1) = 9.99f;
  TMX(1) = 1.0f;
  SNOTMP(1) = 1.0f;
  TMPAV(1) = 1.0f;  // degree-days: 0.5
  SNOM();
  EXPECT_NEAR(SNOMELT_DAY, 4.5f * 0.5f * c_just_below, 1e-4f);
}

TEST_F(Snom, ThreeBands) {
  three_bands();
  three_band_day(1);
  SNOTMPEB(4, 1) = 7.0f;
  const float snow_before = band_snow();
  SUBP(1) = PRECIP_DAY = 11.0f;
  SNOM();
  // Band 1 melts all of its 20 mm (4.5 x 6 = 27 asked), band 2 melts
  // 4.5 x 2 = 9 mm, band 3 gets 14 mm of snow and does not melt.
  EXPECT_FLOAT_EQ(SNOEB(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SNOEB(2, 1), 21.0f);
  EXPECT_FLOAT_EQ(SNOEB(3, 1), 54.0f);
  EXPECT_FLOAT_EQ(SNOTMPEB(3, 1), -3.0f);
  EXPECT_NEAR(SNOMELT_DAY, 9.6f, 1e-5f);
  EXPECT_NEAR(SNOFALL_DAY, 4.2f, 1e-5f);
  // The band with no area ends the bands: band 4 keeps its snow and pack.
  EXPECT_EQ(SNOEB(4, 1), 5.0f);
  EXPECT_EQ(SNOTMPEB(4, 1), 7.0f);
  EXPECT_NEAR(SNO_HRU(1), 24.6f, 1e-5f);
  // Rain of the bands (12 - 4.2) plus melt reaches the ground.
  EXPECT_NEAR(PRECIP_DAY, 7.8f + 9.6f, 1e-5f);
  const float precip = 0.3f * 10.0f + 0.4f * 12.0f + 0.3f * 14.0f;
  EXPECT_NEAR(precip + snow_before, PRECIP_DAY + SNO_HRU(1), 1e-4f);
  EXPECT_EQ(SNOTMP(1), 0.0f);  // the HRU's own pack is not used with bands
}

TEST_F(Snom, BareWarmBandMeltsNothing) {
  // The worked day with band 1 bare: it is warm enough to melt, but has no
  // pack to melt. It keeps a pack of exactly +0 and adds nothing to the
  // melt; band 2 melts its 9 mm as on the worked day.
  three_bands();
  three_band_day(1);
  SNOEB(1, 1) = 0.0f;
  SUBP(1) = PRECIP_DAY = 11.0f;
  SNOM();
  EXPECT_EQ(std::bit_cast<std::uint32_t>(SNOEB(1, 1)), 0u);
  EXPECT_FLOAT_EQ(SNOEB(2, 1), 21.0f);
  EXPECT_FLOAT_EQ(SNOEB(3, 1), 54.0f);
  EXPECT_NEAR(SNOMELT_DAY, 3.6f, 1e-5f);
  EXPECT_NEAR(SNO_HRU(1), 0.4f * 21.0f + 0.3f * 54.0f, 1e-5f);
  // Rain of the bands (12 - 4.2) plus the melt of band 2.
  EXPECT_NEAR(PRECIP_DAY, 7.8f + 3.6f, 1e-5f);
}

// A bare warm band whose pack temperature is not a number, or whose day is
// infinitely warm, melts as a band with snow does: the melt of its +0 pack
// is not a number, and so become its pack, the day's melt and the HRU's
// snow (the bare band of a day whose drive is a number melts nothing, as
// above). With the run's floating-point traps on, that arithmetic ends the
// run there; they are off here to compare the values.
TEST_F(Snom, BareWarmBandWithoutANumberMeltsAsTheLoopDoes) {
  struct Case {
    const char* what;
    float pack_temperature, tmax;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{"pack temperature not a number", nan, 12.0f},
                        Case{"infinite maximum temperature", 2.0f, inf},
                        Case{"pack temperature -infinity", -inf, 12.0f}}) {
    SCOPED_TRACE(c.what);
    three_bands();
    three_band_day(1);
    SNOEB(1, 1) = 0.0f;
    SNOTMPEB(1, 1) = c.pack_temperature;
    TMXBAND(1, 1) = c.tmax;
    SUBP(1) = PRECIP_DAY = 11.0f;
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    SNOM();
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_TRUE(std::isnan(SNOEB(1, 1))) << SNOEB(1, 1);
    EXPECT_TRUE(std::isnan(SNOMELT_DAY)) << SNOMELT_DAY;
    EXPECT_TRUE(std::isnan(SNO_HRU(1))) << SNO_HRU(1);
    EXPECT_FLOAT_EQ(SNOEB(2, 1), 21.0f);  // the other bands as on the worked day
  }
}

TEST_F(Snom, BandsDoNotCountInterceptedWaterAgain) {
  three_bands();
  for (int b = 1; b <= 3; ++b) {
    TAVBAND(b, 1) = 5.0f;
    TMXBAND(b, 1) = 0.0f;  // no melt
    PCPBAND(b, 1) = 10.0f;
  }
  // The canopy took 2 mm of the HRU's 10 mm.
  SUBP(1) = 10.0f;
  PRECIP_DAY = 8.0f;
  CANSTOR(1) = 2.0f;
  SNOM();
  EXPECT_NEAR(PRECIP_DAY, 8.0f, 1e-5f);
  EXPECT_EQ(CANSTOR(1), 2.0f);

  // All of it falls as snow: the canopy holds no snow, so the 2 mm it took
  // are the snow's, and nothing reaches the ground.
  for (int b = 1; b <= 3; ++b) TAVBAND(b, 1) = -5.0f;
  SNOFALL_DAY = SNOMELT_DAY = 0.0f;
  PRECIP_DAY = 8.0f;
  SNOM();
  EXPECT_EQ(PRECIP_DAY, 0.0f);
  EXPECT_NEAR(CANSTOR(1), 0.0f, 1e-6f);
  EXPECT_NEAR(SNOFALL_DAY, 10.0f, 1e-5f);
  EXPECT_NEAR(SNO_HRU(1) + CANSTOR(1) + PRECIP_DAY, 10.0f, 1e-5f);
  for (int b = 1; b <= 3; ++b) EXPECT_GE(SNOEB(b, 1), 0.0f);
}

TEST_F(Snom, BandStepsNeverHoldMoreThanTheDaysWater) {
  three_bands();
  subdaily(2, 60, 24);
  // Band 3 snows 20 mm x 0.3 = 6 mm; bands 1 and 2 rain. The HRU's own rain
  // sits in steps 10 and 11 only.
  for (int b = 1; b <= 3; ++b) {
    TAVBAND(b, 1) = 5.0f;
    TMXBAND(b, 1) = 0.0f;
    PCPBAND(b, 1) = 20.0f;
  }
  TAVBAND(3, 1) = -5.0f;
  PRECIPDT(11) = 10.0f;
  PRECIPDT(12) = 10.0f;
  SUBP(1) = PRECIP_DAY = 20.0f;
  SNOM();
  EXPECT_NEAR(PRECIP_DAY, 14.0f, 1e-5f);
  EXPECT_LE(step_sum(), PRECIP_DAY + 1e-5f);
  EXPECT_NEAR(step_sum(), PRECIP_DAY, 1e-4f);
  for (int k = 1; k <= 25; ++k) EXPECT_GE(PRECIPDT(k), 0.0f);
}

// A band day without snowfall or melt changes the steps by +0: each step
// keeps its rain, and one of -0 becomes +0 (-0 + +0), as step by step.
TEST_F(Snom, BandStepsOfADayWithoutSnowChangeByPlusZero) {
  struct Case {
    const char* what;
    float band_rain, step7;
    std::uint32_t after;  // bits of step 7 after the day
  };
  for (const Case& c : {Case{"dry", 0.0f, 0.0f, 0u}, Case{"a step of -0", 0.0f, -0.0f, 0u},
                        Case{"rain in step 7", 10.0f, 2.0f, std::bit_cast<std::uint32_t>(2.0f)}}) {
    SCOPED_TRACE(c.what);
    three_bands();
    subdaily(2, 60, 24);
    for (int b = 1; b <= 3; ++b) {
      TAVBAND(b, 1) = 5.0f;
      TMXBAND(b, 1) = 0.0f;  // no melt
      PCPBAND(b, 1) = c.band_rain;
    }
    for (int k = 1; k <= 25; ++k) PRECIPDT(k) = 0.0f;
    PRECIPDT(8) = c.step7;
    SUBP(1) = PRECIP_DAY = c.band_rain;
    SNOFALL_DAY = SNOMELT_DAY = 0.0f;
    SNOM();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PRECIPDT(8)), c.after);
    for (int k = 2; k <= 25; ++k) {
      if (k == 8) continue;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(PRECIPDT(k)), 0u) << k;
    }
    EXPECT_EQ(PRECIP_DAY, c.band_rain);
  }
}
