// The day's weather of every HRU: generation once per subbasin, the
// measured evapotranspiration, climate-change shifts, the humidity limits and
// elevation bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "land/land.hpp"
#include "land/surface/surface_steps.hpp"
#include "land/weather/weather.hpp"
#include "test_weather_support.hpp"

using namespace okav;
using okav_test::open_weather;

namespace {

class DailyWeather : public okav_test::WeatherTest {
 protected:
  // Subbasin 1's station at 300 m with temperature switched off (10 deg C
  // from the shift) and two elevation bands, at 200 m (0.5) and 400 m (0.3).
  static void two_bands_about_300_m() {
    WELEV(1) = 300.0f;
    TMPINC(1, 1) = 10.0f;
    TLAPS(1) = -6.0f;
    PLAPS(1) = 20.0f;
    ELEVB(1, 1) = 200.0f;
    ELEVB(2, 1) = 400.0f;
    ELEVB_FR(1, 1) = 0.5f;
    ELEVB_FR(2, 1) = 0.3f;
  }
};

// With every quantity generated the weather walk starts each HRU's morning
// right before its weather (SIM_INITDAY leaves it): yesterday's flows go,
// the stresses restart at 1 and the profile sums are taken, for the HRUs
// past the last one with weather too.  A measured quantity that is read
// leaves the mornings to SIM_INITDAY's own walk; wind only counts where the
// evapotranspiration method reads it.
TEST_F(DailyWeather, MorningsStartedByTheWeatherWalkWhenAllIsGenerated) {
  struct Case {
    int wind, pet_method;
    bool walk_of_its_own;
  };
  for (const Case c : {Case{2, 1, false}, Case{1, 1, true}, Case{1, 2, false}}) {
    SCOPED_TRACE("wind " + std::to_string(c.wind) + ", method " + std::to_string(c.pet_method));
    make_watershed({1, 1, 2});
    HRU_COUNT = 2;  // HRU 3 gets its morning, no weather
    PET_METHOD_OPTION = c.pet_method;
    PRECIP_SOURCE_OPTION = TEMP_SOURCE_OPTION = SOLAR_SOURCE_OPTION = HUMID_SOURCE_OPTION = 2;
    WIND_SOURCE_OPTION = c.wind;
    for (int m = 1; m <= 12; ++m) {
      TMPMX(m, 1) = 5.0f;
      TMPMN(m, 1) = -5.0f;
      SOLARAV(m, 1) = 10.0f;
      PR_W(1, m, 1) = PR_W(2, m, 1) = 0.5f;
    }
    for (int j = 1; j <= 3; ++j) {
      SURFQ(j) = 7.0f;
      STRSA(j) = 0.5f;
      SOL_NLY(j) = 1;
      SOL_NO3(1, j) = 2.0f;
    }
    SIM_INITDAY();
    EXPECT_EQ(SURFQ(1), c.walk_of_its_own ? 0.0f : 7.0f);
    if (!c.walk_of_its_own) CLICON();
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(SURFQ(j), 0.0f) << j;
      EXPECT_EQ(STRSA(j), 1.0f) << j;
      EXPECT_EQ(SOL_SUMNO3(j), 2.0f) << j;
    }
    if (!c.walk_of_its_own) {
      EXPECT_GT(TMX(1), TMN(1));
      EXPECT_EQ(TMX(2), TMX(1));
      EXPECT_EQ(TMX(3), 0.0f);
    }
  }
}

TEST_F(DailyWeather, GeneratedOncePerSubbasinAndCopied) {
  make_watershed({1, 1, 1, 2}, {.steps = 24});
  hourly_steps();
  TIME_STEP_OPTION = 2;
  PET_METHOD_OPTION = 1;
  PRECIP_SOURCE_OPTION = TEMP_SOURCE_OPTION = SOLAR_SOURCE_OPTION = 2;
  HUMID_SOURCE_OPTION = WIND_SOURCE_OPTION = 2;
  for (int s = 1; s <= 2; ++s)
    for (int m = 1; m <= 12; ++m) {
      TMPMX(m, s) = 5.0f;
      TMPMN(m, s) = -5.0f;
      TMPSTDMX(m, s) = TMPSTDMN(m, s) = 2.0f;
      SOLARAV(m, s) = 10.0f;
      WNDAV(m, s) = 3.0f;
      PR_W(1, m, s) = PR_W(2, m, s) = 0.5f;
      PCP_STAT(m, 1, s) = 5.0f;
      PCP_STAT(m, 2, s) = 3.0f;
      AMP_R(m, s) = 0.3f;
    }
  std::vector<int> start_seeds;
  for (int j = 2; j <= 3; ++j)
    for (int k = 1; k <= 10; ++k) start_seeds.push_back(RNDSEED(k, j));
  int wet_days[5] = {};
  for (int day = 1; day <= 30; ++day) {
    DAY_OF_YEAR = CALENDAR_DAY = day;
    RAINSUB = 0.0f;  // as the day's reset leaves it
    CLICON();
    for (int j = 2; j <= 3; ++j) {
      SCOPED_TRACE("day " + std::to_string(day) + ", HRU " + std::to_string(j));
      EXPECT_EQ(SUBP(j), SUBP(1));
      EXPECT_EQ(TMX(j), TMX(1));
      EXPECT_EQ(TMN(j), TMN(1));
      EXPECT_EQ(TMPAV(j), TMPAV(1));
      EXPECT_EQ(HRU_RA(j), HRU_RA(1));
      EXPECT_EQ(HRU_RMX(j), HRU_RMX(1));
      EXPECT_EQ(DAYL(j), DAYL(1));
      EXPECT_EQ(NPCP(j), NPCP(1));
      EXPECT_EQ(RHD(j), RHD(1));
      EXPECT_EQ(U10(j), U10(1));
      for (int k = 1; k <= 24; ++k) EXPECT_EQ(FRAD(j, k), FRAD(1, k));
    }
    // The generated depth is spread over the steps by each HRU's own storm:
    // the steps of every HRU add up to its day's depth.
    for (int j = 1; j <= 4; ++j) {
      float steps = 0.0f;
      for (int k = 1; k <= 24; ++k) steps += RAINSUB(j, k);
      if (SUBP(j) >= 0.01f) {
        ++wet_days[static_cast<std::size_t>(j)];
        EXPECT_NEAR(steps, SUBP(j), 1e-4f * SUBP(j)) << "day " << day << ", HRU " << j;
      } else {
        EXPECT_EQ(steps, 0.0f) << "day " << day << ", HRU " << j;
      }
    }
  }
  EXPECT_GT(wet_days[1], 0);
  // Only the first HRU of each subbasin draws the weather: HRUs 2 and 3 keep
  // the seeds of the set-up, but for the storm shape's stream (slot 10),
  // which draws once on each of their wet days.
  std::size_t n = 0;
  for (int j = 2; j <= 3; ++j)
    for (int k = 1; k <= 10; ++k) {
      if (k == 10)
        EXPECT_NE(RNDSEED(k, j), start_seeds[n++]) << j;
      else
        EXPECT_EQ(RNDSEED(k, j), start_seeds[n++]) << j << " " << k;
    }
}

TEST_F(DailyWeather, SourcesSwitchedOffLeaveTheShifts) {
  make_watershed({1});
  RADINC(1, 1) = -2.0f;
  TMPINC(1, 1) = 1.5f;
  HUMINC(1, 1) = 0.0f;
  NPCP(1) = 2;
  CLICON();
  EXPECT_EQ(TMX(1), 1.5f);
  EXPECT_EQ(TMN(1), 1.5f);
  EXPECT_EQ(TMPAV(1), 1.5f);
  EXPECT_EQ(HRU_RA(1), 0.0f);
  EXPECT_EQ(RHD(1), 0.01f);
  EXPECT_EQ(NPCP(1), 2);
  EXPECT_EQ(U10(1), 0.0f);
  HUMINC(1, 1) = 1.5f;
  CLICON();
  EXPECT_EQ(RHD(1), 0.99f);
}

TEST_F(DailyWeather, ClimateChangeOfMeasuredPrecipitation) {
  make_watershed({1});
  PRECIP_SOURCE_OPTION = 1;
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  struct Case {
    float rfinc, subp;
  };
  for (const Case& c : {Case{20.0f, 12.0f}, Case{-100.0f, 0.0f}, Case{-150.0f, 0.0f}}) {
    open_weather(io::PCP_FILES[0], "pmeas_gap.pcp", 4);
    IFIRSTPCP(1) = 1;
    RFINC(1, 1) = c.rfinc;
    CLICON();
    EXPECT_FLOAT_EQ(SUBP(1), c.subp) << c.rfinc;
  }
}

TEST_F(DailyWeather, ElevationBandsOfTwoFractions) {
  // The bands end at the first fraction of 0 or less, whichever it is: the
  // band after it is not used.
  for (const float end : {-1.0f, 0.0f}) {
    SCOPED_TRACE(end);
    make_watershed({1, 1});
    PRECIP_SOURCE_OPTION = 1;
    PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
    open_weather(io::PCP_FILES[0], "pmeas_gap.pcp", 4);
    ELEVP(1) = 300;
    two_bands_about_300_m();
    ELEVB_FR(3, 1) = end;
    ELEVB(3, 1) = 5000.0f;  // not used
    ELEVB(4, 1) = 600.0f;
    ELEVB_FR(4, 1) = 0.2f;  // beyond the end: not used
    STEPS_PER_DAY = 2;
    RAINSUB(1, 1) = 9.995f;  // the day's 10 mm in two steps
    RAINSUB(1, 2) = 0.005f;
    CLICON();
    EXPECT_FLOAT_EQ(TAVBAND(1, 1), 10.6f);
    EXPECT_FLOAT_EQ(TMXBAND(2, 1), 9.4f);
    EXPECT_FLOAT_EQ(PCPBAND(1, 1), 8.0f);
    EXPECT_FLOAT_EQ(PCPBAND(2, 1), 12.0f);
    EXPECT_EQ(PCPBAND(3, 1), 0.0f);
    EXPECT_EQ(PCPBAND(4, 1), 0.0f);
    // Temperatures are band means with weights 0.5 / 0.8 and 0.3 / 0.8;
    // precipitation the sum weighted by the fractions themselves.
    for (int j = 1; j <= 2; ++j) {
      EXPECT_NEAR(TMX(j), 10.15f, 1e-5f);
      EXPECT_NEAR(TMN(j), 10.15f, 1e-5f);
      EXPECT_NEAR(TMPAV(j), 10.15f, 1e-5f);
      EXPECT_NEAR(SUBP(j), 7.6f, 1e-5f);
    }
    // Steps above 0.01 mm shift by the precipitation ratio (-1 + 0.6) / 10,
    // to 9.5952 and 0.005 mm; the bands cover 0.8 of the area, so the steps
    // are then scaled to the day's 7.6 mm.
    const float scale = 7.6f / (9.995f * 0.96f + 0.005f);
    EXPECT_NEAR(RAINSUB(1, 1), 9.995f * 0.96f * scale, 1e-5f);
    EXPECT_NEAR(RAINSUB(1, 2), 0.005f * scale, 1e-7f);
    EXPECT_NEAR(RAINSUB(1, 1) + RAINSUB(1, 2), SUBP(1), 1e-6f);
    TearDown();
  }
}

// The HRUs of a subbasin that follow one another with the same weather take
// the shifted weather of the HRU before them; an HRU whose weather differs,
// or whose bands still hold other precipitation on a day without the rain
// that rewrites it, works out its own, and the HRU after it too. Bands at
// 200 m (0.5) and 400 m (0.3) about a station at 300 m: +0.6 and -0.6 deg C,
// -2 and +2 mm; the temperatures are the band means (+0.15 deg C), the
// precipitation the fraction-weighted sum.
TEST_F(DailyWeather, HrusOfASubbasinShareTheirShiftsOnlyWhenTheirWeatherIsTheSame) {
  struct Case {
    const char* what;
    float subp, tmx2, band_rain2;        // the day's rain, HRU 2's own maximum and band-1 rain
    float subp1, subp2, tmx1, tmx2_out;  // expected
  };
  const Case cases[] = {
      {"the same weather", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10.15f, 10.15f},
      {"band rain left in HRU 2 on a dry day", 0.0f, 0.0f, 5.0f, 0.0f, 2.5f, 10.15f, 10.15f},
      {"band rain left in HRU 2 on a wet day", 10.0f, 0.0f, 5.0f, 7.6f, 7.6f, 10.15f, 10.15f},
      {"a warmer HRU 2", 10.0f, 3.0f, 0.0f, 7.6f, 7.6f, 10.15f, 13.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_watershed({1, 1, 1});
    two_bands_about_300_m();
    STEPS_PER_DAY = 2;
    for (int j = 1; j <= 3; ++j) {
      SUBP(j) = c.subp;
      RAINSUB(j, 1) = 0.5f * c.subp;  // each HRU's own step rain
      RAINSUB(j, 2) = static_cast<float>(j - 1) * 0.25f * c.subp;
    }
    TMX(2) = c.tmx2;
    PCPBAND(1, 2) = c.band_rain2;
    CLICON();
    const float subp[] = {c.subp1, c.subp2, c.subp1};
    const float tmx[] = {c.tmx1, c.tmx2_out, c.tmx1};
    for (int j = 1; j <= 3; ++j) {
      SCOPED_TRACE(j);
      EXPECT_NEAR(SUBP(j), subp[j - 1], 1e-5f);
      EXPECT_NEAR(TMX(j), tmx[j - 1], 1e-5f);
      EXPECT_NEAR(TMXBAND(1, j), tmx[j - 1] - 0.15f + 0.6f, 1e-5f);
      EXPECT_NEAR(TMN(j), 10.15f, 1e-5f);
      EXPECT_NEAR(TMPAV(j), 0.5f * (tmx[j - 1] + 10.15f), 1e-5f);
      EXPECT_EQ(RHD(j), 0.01f);
      // The steps are each HRU's own, shifted and scaled to its day's rain.
      const float steps = RAINSUB(j, 1) + RAINSUB(j, 2);
      if (c.subp > 0.0f) {
        EXPECT_NEAR(steps, SUBP(j), 1e-5f);
      }
      if (j == 1 && c.subp > 0.0f) {
        EXPECT_EQ(RAINSUB(j, 2), 0.0f);
      }
    }
    // The third HRU's values carry the bits of the first's.
    EXPECT_EQ(SUBP(3), SUBP(1));
    EXPECT_EQ(TMPAV(3), TMPAV(1));
    EXPECT_EQ(TAVBAND(2, 3), TAVBAND(2, 1));
    EXPECT_EQ(PCPBAND(2, 3), PCPBAND(2, 1));
    TearDown();
  }
}

// Bands of 0.3, 0.3, 0.2, 0 and 0.2 and 10 mm of warm rain: the band of no
// area ends the bands for the weather as for the snow, so the precipitation
// of the day is all rain on the ground.
TEST_F(DailyWeather, BandsEndAtTheSameBandForWeatherAndSnow) {
  make_watershed({1});
  PRECIP_SOURCE_OPTION = 1;
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  open_weather(io::PCP_FILES[0], "pmeas_gap.pcp", 4);
  ELEVP(1) = 300;
  WELEV(1) = 300.0f;
  TMPINC(1, 1) = 10.0f;
  const float fr[] = {0.3f, 0.3f, 0.2f, 0.0f, 0.2f};
  for (int b = 1; b <= 5; ++b) {
    ELEVB(b, 1) = 200.0f + 100.0f * static_cast<float>(b);
    ELEVB_FR(b, 1) = fr[b - 1];
    SUB_SFTMP(b, 1) = 0.0f;
    SUB_SMTMP(b, 1) = 0.5f;
    SUB_TIMP(b, 1) = 1.0f;
  }
  CLICON();
  EXPECT_NEAR(SUBP(1), 8.0f, 1e-5f);  // 10 mm over 0.8 of the area
  EXPECT_EQ(PCPBAND(5, 1), 0.0f);
  CUR_HRU = 1;
  PRECIP_DAY = SUBP(1);
  SNOM();
  EXPECT_EQ(SNOFALL_DAY, 0.0f);
  EXPECT_NEAR(PRECIP_DAY, SUBP(1), 1e-5f);
}

TEST_F(DailyWeather, MeasuredEvapotranspiration) {
  make_watershed({1});
  PET_METHOD_OPTION = 3;
  open_weather(io::PET_FILE, "clicon_pet.pet", 1);
  CLICON();  // the records of 2004 are passed over; 42 reads as 4.2
  EXPECT_EQ(PET_SEEK_FLAG, 0);
  EXPECT_FLOAT_EQ(PET_INPUT_DAY, 4.2f);
  DAY_OF_YEAR = 2;
  PET_INPUT_DAY = 0.0f;
  CLICON();
  EXPECT_FLOAT_EQ(PET_INPUT_DAY, 4.2f);
  DAY_OF_YEAR = 3;
  const std::string m = okav_test::fatal_of([] { CLICON(); });
  EXPECT_NE(m.find("clicon_pet.pet, line 6"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 3"), std::string::npos) << m;
}

TEST_F(DailyWeather, EvapotranspirationFromAFileNeverNamed) {
  make_watershed({1});
  PET_METHOD_OPTION = 3;
  const std::string m = okav_test::fatal_of([] { CLICON(); });
  EXPECT_NE(m.find("potential evapotranspiration record: the file is not open"),
            std::string::npos)
      << m;
}

TEST_F(DailyWeather, MeasuredRadiationKeepsTheWetDayChain) {
  make_watershed({1, 1});
  PRECIP_SOURCE_OPTION = 2;
  SOLAR_SOURCE_OPTION = 1;
  SOLAR_GAGE_COUNT = 1;
  open_weather(io::SLR_FILE, "smeas_days.slr", 1);
  for (int day = 1; day <= 4; ++day) {
    DAY_OF_YEAR = CALENDAR_DAY = day;
    CLICON();
    // The state of the day follows the day's generated depth.
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(NPCP(j), SUBP(j) >= 0.1f ? 2 : 1) << day;
  }
}

}  // namespace
