// Potential evapotranspiration by the four methods on the reference day:
// 20 deg C (26 / 14), humidity 0.6, 20 of 25 MJ/m2 possible, sea level, no snow.
#include <algorithm>
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Etpot : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    TMPAV(1) = 20.0f;
    TMX(1) = 26.0f;
    TMN(1) = 14.0f;
    RHD(1) = 0.6f;
    SUB_ELEV(1) = 0.0f;
    HRU_RA(1) = 20.0f;
    HRU_RMX(1) = 25.0f;
    SNO_HRU(1) = 0.0f;
    ALBEDO_DAY = 0.2f;
    U10(1) = 2.0f;
    CO2(1) = 330.0f;
    HARG_PETCO(1) = 0.0023f;
    IDPLT(1) = 1;
    CHT(1) = 0.5f;
    LAIDAY(1) = 3.0f;
    GSI(1) = 0.006f;
    VPD2(1) = 0.0f;
  }
  // One call as the HRU day makes it, after the daily reset.
  void run(int method) {
    PET_METHOD_OPTION = method;
    PET_DAY = 0.0f;
    VPD_DAY = 0.0f;
    TRANSP_MAX_DAY = 0.0f;
    ETPOT();
  }
};

TEST_F(Etpot, ReferenceDayByMethod) {
  struct Case {
    const char* what;
    int method;
    float elev, u10, rhd, vpd2;
    int igro;
    float pet, transp;  // transp < 0: not looked at
  };
  const Case cases[] = {
      {"Priestley-Taylor", 0, 0.0f, 2.0f, 0.6f, 0.0f, 0, 3.633f, -1.0f},
      {"Priestley-Taylor at 1000 m", 0, 1000.0f, 2.0f, 0.6f, 0.0f, 0, 3.762f, -1.0f},
      {"Penman-Monteith, no plant", 1, 0.0f, 2.0f, 0.6f, 0.0f, 0, 4.348f, 0.0f},
      {"Penman-Monteith, growing plant", 1, 0.0f, 2.0f, 0.6f, 0.0f, 1, 4.348f, 3.803f},
      {"Penman-Monteith, dry air", 1, 0.0f, 2.0f, 0.3f, 0.2f, 1, 5.488f, 4.655f},
      {"Penman-Monteith, calm day", 1, 0.0f, 0.0f, 0.6f, 0.0f, 0, 2.847f, 0.0f},
      {"Hargreaves", 2, 0.0f, 2.0f, 0.6f, 0.0f, 0, 3.845f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SUB_ELEV(1) = c.elev;
    U10(1) = c.u10;
    RHD(1) = c.rhd;
    VPD2(1) = c.vpd2;
    IGRO(1) = c.igro;
    run(c.method);
    EXPECT_NEAR(PET_DAY, c.pet, 0.0015f);
    if (c.transp >= 0.0f) {
      EXPECT_NEAR(TRANSP_MAX_DAY, c.transp, 0.0015f);
    }
    if (c.method != 1) {
      EXPECT_EQ(TRANSP_MAX_DAY, 0.0f);
    }
    EXPECT_NEAR(VPD_DAY, c.rhd == 0.6f ? 0.93584f : 1.6377f, 1e-4f);
  }
}

TEST_F(Etpot, CalmDayRaisesTheWindInTheState) {
  U10(1) = 0.0f;
  run(1);
  EXPECT_EQ(U10(1), 0.01f);
  U10(1) = 0.0f;
  run(0);  // the other methods leave the wind alone
  EXPECT_EQ(U10(1), 0.0f);
}

TEST_F(Etpot, LeafConductanceFloorAndTranspirationCeiling) {
  IGRO(1) = 1;
  RHD(1) = 0.3f;
  // A deficit factor below 0.1 is raised to 0.1: the same as a tenth of
  // the conductance with no deficit effect.
  VPD2(1) = 100.0f;
  run(1);
  const float floored = TRANSP_MAX_DAY;
  VPD2(1) = 0.0f;
  GSI(1) = 0.0006f;
  run(1);
  EXPECT_NEAR(floored, TRANSP_MAX_DAY, 1e-4f);
  EXPECT_LT(floored, 4.655f);

  // However large the leaf area, the plant never transpires more than the
  // potential evapotranspiration.
  GSI(1) = 0.006f;
  LAIDAY(1) = 1000.0f;
  U10(1) = 0.5f;
  run(1);
  EXPECT_GT(PET_DAY, 0.0f);
  EXPECT_EQ(TRANSP_MAX_DAY, PET_DAY);
}

// The plant's Penman-Monteith transpiration on the reference day (U10 = 2,
// LAIDAY = 3, GSI = 0.006, deficit below 1 kPa) for a wind reference height
// zz, canopy height hc and roughness length zom in cm, from the day's
// intermediate values.
double reference_transpiration(double zz, double hc, double zom) {
  const double slope = 0.14482, gamma = 0.067235, heat = 2.4538, vpd = 0.93584;
  const double rn = 20.0 * (1.0 - 0.2) - 5.2021, k_aero = 1573.0;
  const double uz = 2.0 * std::pow(zz / 1000.0, 0.2);
  const double d = 0.667 * hc;
  const double ra = std::log((zz - d) / zom) * std::log((zz - d) / (0.1 * zom)) / (0.1681 * uz);
  const double rc = (1.0 / 0.006) / (0.5 * (3.0 + 0.01));
  return (slope * rn + gamma * k_aero * vpd / ra) / (heat * (slope + gamma * (1.0 + rc / ra)));
}

TEST_F(Etpot, CanopyHeightSetsTheWindProfile) {
  // zz = 170 cm up to a canopy of 1 m (the rule for taller canopies starts
  // above it), 100 cm above the canopy beyond; hc at least 1 cm; the
  // roughness length changes form above 200 cm.
  struct Case {
    float cht;
    double zz, hc, zom;
  };
  const Case cases[] = {
      {0.5f, 170.0, 50.0, 6.15},    {1.0f, 170.0, 100.0, 12.3},   {1.2f, 220.0, 120.0, 14.76},
      {0.005f, 170.0, 1.0, 0.123},  {2.0f, 300.0, 200.0, 24.6},   {2.5f, 350.0, 250.0, 41.40},
  };
  IGRO(1) = 1;
  for (const Case& c : cases) {
    CHT(1) = c.cht;
    run(1);
    // The tallest canopy would pass the potential: it is held to it.
    const double expected = std::min(reference_transpiration(c.zz, c.hc, c.zom), 4.348);
    EXPECT_NEAR(TRANSP_MAX_DAY, expected, 2e-3) << c.cht;
  }
  EXPECT_NEAR(reference_transpiration(170.0, 50.0, 6.15), 3.803, 1e-3);
}

TEST_F(Etpot, SnowAndRadiationLimits) {
  // Snow of exactly 0.5 mm counts as bare soil; deeper snow reflects 0.8 of
  // the radiation and on the reference day leaves a net loss.
  SNO_HRU(1) = 0.5f;
  run(0);
  EXPECT_NEAR(PET_DAY, 3.633f, 0.0015f);
  SNO_HRU(1) = 0.51f;
  run(0);
  EXPECT_EQ(PET_DAY, 0.0f);

  // A cold, dull, snowy day at 500 m.
  TMPAV(1) = -2.0f;
  RHD(1) = 0.8f;
  HRU_RA(1) = 8.0f;
  HRU_RMX(1) = 20.0f;
  SUB_ELEV(1) = 500.0f;
  SNO_HRU(1) = 10.0f;
  run(0);
  EXPECT_EQ(PET_DAY, 0.0f);

  // No possible radiation: no long-wave term, Rn0 = Rs0 = 15.4.
  TMPAV(1) = 20.0f;
  RHD(1) = 0.6f;
  HRU_RA(1) = 20.0f;
  SUB_ELEV(1) = 0.0f;
  SNO_HRU(1) = 0.0f;
  HRU_RMX(1) = 0.00005f;
  run(0);
  EXPECT_NEAR(PET_DAY, 3.633f * 15.4f / 10.198f, 0.002f);
}

TEST_F(Etpot, HargreavesNeedsADailyRange) {
  TMX(1) = 20.0f;
  TMN(1) = 20.0f;
  run(2);
  EXPECT_EQ(PET_DAY, 0.0f);
}

TEST_F(Etpot, MeasuredValueAsReadAndUnknownMethod) {
  PET_INPUT_DAY = -1.5f;
  run(3);
  EXPECT_EQ(PET_DAY, -1.5f);
  PET_INPUT_DAY = 4.25f;
  run(3);
  EXPECT_EQ(PET_DAY, 4.25f);
  run(7);
  EXPECT_EQ(PET_DAY, 0.0f);
  EXPECT_NEAR(VPD_DAY, 0.93584f, 1e-4f);
}

TEST_F(Etpot, ResistancesThatWouldDivideByZero) {
  IGRO(1) = 1;
  // The CO2 at which the leaf conductance vanishes, and above it: stomata
  // shut, nothing evaporates through the canopies.
  for (float co2 : {1155.0f, 1300.0f}) {
    CO2(1) = co2;
    run(1);
    EXPECT_GE(PET_DAY, 0.0f) << co2;
    EXPECT_LT(PET_DAY, 0.01f) << co2;
    EXPECT_LE(TRANSP_MAX_DAY, PET_DAY) << co2;
  }
  // A growing plant without leaf conductance transpires nothing.
  CO2(1) = 330.0f;
  GSI(1) = 0.0f;
  run(1);
  EXPECT_NEAR(PET_DAY, 4.348f, 0.0015f);
  EXPECT_EQ(TRANSP_MAX_DAY, 0.0f);
  // A canopy taller than its wind profile allows still gives a value within
  // the bounds.
  GSI(1) = 0.006f;
  CHT(1) = 300.0f;
  run(1);
  EXPECT_GE(TRANSP_MAX_DAY, 0.0f);
  EXPECT_LE(TRANSP_MAX_DAY, PET_DAY);
}

// The HRUs of a subbasin share their weather, and the day's air terms and
// reference evaporation of one HRU serve the next when what they are worked
// from is the same: each of those values changed alone changes the day's
// evaporation, and a day's inputs met again give the same bits again.
TEST_F(Etpot, EachValueTheAirTermsAreWorkedFromCounts) {
  struct Case {
    const char* what;
    float* value;
    float changed;
  };
  const Case cases[] = {
      {"mean temperature", &TMPAV(1), 21.0f}, {"elevation", &SUB_ELEV(1), 500.0f},
      {"humidity", &RHD(1), 0.5f},            {"radiation", &HRU_RA(1), 18.0f},
      {"largest radiation", &HRU_RMX(1), 28.0f}, {"snow cover", &SNO_HRU(1), 10.0f},
      {"wind", &U10(1), 3.0f},                {"carbon dioxide", &CO2(1), 500.0f},
  };
  for (const int method : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(method);
      const float base = *c.value;
      run(method);
      const float pet_base = PET_DAY;
      *c.value = c.changed;
      run(method);
      const float pet_changed = PET_DAY;
      // Priestley-Taylor reads neither wind nor carbon dioxide.
      const bool read = method == 1 || (c.value != &U10(1) && c.value != &CO2(1));
      if (read) {
        EXPECT_NE(pet_changed, pet_base);
      } else {
        EXPECT_EQ(pet_changed, pet_base);
      }
      *c.value = base;
      run(method);
      EXPECT_EQ(PET_DAY, pet_base);
      *c.value = c.changed;
      run(method);
      EXPECT_EQ(PET_DAY, pet_changed);
      *c.value = base;
    }
  }
}

}  // namespace
