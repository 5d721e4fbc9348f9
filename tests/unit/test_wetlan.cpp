// The wetland of an HRU through one day: evaporation, seepage and rain over
// its water surface, the capture of the HRU's runoff, sediment and
// nutrients, the release regimes, the empty wetland, sediment settling in
// class order, nutrient settling by season, chlorophyll-a and Secchi depth,
// and the seepage kept for the HRU's next recharge. Values worked by hand.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Wetlan : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    HRU_HA(1) = 10.0f;
    WET_FR(1) = 1.0f;
    // No water surface unless a test gives one: no evaporation, seepage or
    // rain, and the whole drainage area captures.
    BW1(1) = 0.0f;
    BW2(1) = 0.5f;
    EVWET(1) = 0.6f;
    WET_NVOL(1) = 1e6f;
    WET_MXVOL(1) = 2e6f;
    CHLAW(1) = 1.0f;
    SECCIW(1) = 1.0f;
    SED_STL(1) = 1.0f;
    CUR_MONTH = 5;
  }
  // The daily reset of the wetland's day values, then the routine.
  void day() {
    WET_PCP_DAY = WET_IN_DAY = WET_OUT_DAY = WET_EVAP_DAY = WET_SEEP_DAY = 0.0f;
    WET_SEEP_MM_DAY = WET_SURQ_CAPT_DAY = WET_LATQ_CAPT_DAY = 0.0f;
    WET_SEDIN_DAY = WET_SEDOUT_DAY = WET_SEDSETL_DAY = 0.0f;
    WETLAN();
  }
};

TEST_F(Wetlan, EvaporationSeepageAndRainOverTheWaterSurface) {
  // 2 ha of water surface: 0.02 x 10000^0.5.
  BW1(1) = 0.02f;
  WET_VOL(1) = 10000.0f;
  PET_DAY = 5.0f;
  WET_K(1) = 0.5f;
  SUBP(1) = 10.0f;
  WET_FR(1) = 0.5f;
  day();
  EXPECT_FLOAT_EQ(WET_EVAP_DAY, 60.0f);
  EXPECT_FLOAT_EQ(WET_SEEP_DAY, 240.0f);
  EXPECT_FLOAT_EQ(WET_PCP_DAY, 200.0f);
  EXPECT_FLOAT_EQ(WET_VOL(1), 10000.0f - 240.0f - 60.0f + 200.0f);
  // The seepage waits as a depth over the HRU for its next recharge.
  EXPECT_FLOAT_EQ(WET_SEEP_MM_DAY, 2.4f);
  EXPECT_FLOAT_EQ(SEEP_CARRY(1), 2.4f);
}

TEST_F(Wetlan, CapturesItsShareOfRunoffLateralFlowAndLoads) {
  BW1(1) = 0.02f;
  WET_VOL(1) = 10000.0f;  // 2 ha of water surface
  WET_FR(1) = 0.5f;
  SURQ_DAY = 3.0f;
  LATQ(1) = 1.0f;
  QDR(1) = 6.0f;
  SURQNO3(1) = 2.0f;
  SEDYLD(1) = 4.0f;
  SILYLD(1) = 4.0f;
  day();
  EXPECT_FLOAT_EQ(WET_IN_DAY, 120.0f);  // 40 x 3 m3 from the 3 ha outside the water
  EXPECT_FLOAT_EQ(SURQ_DAY, 1.5f);
  EXPECT_FLOAT_EQ(LATQ(1), 0.5f);
  EXPECT_FLOAT_EQ(WET_SURQ_CAPT_DAY, 1.5f);
  EXPECT_FLOAT_EQ(WET_LATQ_CAPT_DAY, 0.5f);
  EXPECT_FLOAT_EQ(QDR(1), 4.0f);
  // Nutrients: the whole share enters the pool.
  EXPECT_FLOAT_EQ(WET_NO3(1), 10.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 1.0f);
  // Sediment: the share of the drainage area outside the water, 0.3.
  EXPECT_FLOAT_EQ(WET_SEDIN_DAY, 1.2f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 2.0f);
  EXPECT_FLOAT_EQ(SILYLD(1), 2.0f);
}

TEST_F(Wetlan, AWaterSurfaceLargerThanItsDrainageAreaTakesInNothing) {
  // 2 ha of water, 1 ha draining to it: the HRU still loses its share, the
  // wetland gains no negative inflow, and on the day it empties its
  // evaporation is what it could supply, not below 0.
  BW1(1) = 0.02f;
  WET_VOL(1) = 10000.0f;
  WET_FR(1) = 0.1f;
  SURQ_DAY = 10.0f;
  SEDYLD(1) = 5.0f;
  day();
  EXPECT_EQ(WET_IN_DAY, 0.0f);
  EXPECT_EQ(WET_SEDIN_DAY, 0.0f);
  EXPECT_FLOAT_EQ(SURQ_DAY, 9.0f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 4.5f);

  WET_VOL(1) = 10000.0f;
  PET_DAY = 1000.0f;  // 12000 m3 asked for
  day();
  EXPECT_EQ(WET_VOL(1), 0.0f);
  EXPECT_EQ(WET_SEEP_DAY, 0.0f);
  EXPECT_FLOAT_EQ(WET_EVAP_DAY, 10000.0f);
}

TEST_F(Wetlan, ReleasesTheExcessSlowlyBetweenItsLevelsAndAtOnceAboveTheMaximum) {
  struct Case {
    float nvol, mxvol, balance, out, end;
  };
  const Case cases[] = {
      {100, 200, 150, 5, 145},  {100, 200, 250, 50, 200}, {100, 200, 100, 0, 100},
      {100, 200, 200, 10, 190}, {200, 150, 180, 0, 180},  {200, 150, 220, 70, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    WET_NVOL(1) = c.nvol;
    WET_MXVOL(1) = c.mxvol;
    WET_VOL(1) = 0.0f;
    WET_NO3(1) = 0.0f;
    // An empty wetland draining the whole HRU of 10 ha: the runoff depth
    // times 100 m3 flows in.
    SURQ_DAY = c.balance / 100.0f;
    QDR(1) = SURQ_DAY;
    SURQNO3(1) = 1.0f;  // 10 kg into the pool
    day();
    EXPECT_FLOAT_EQ(WET_OUT_DAY, c.out);
    EXPECT_FLOAT_EQ(WET_VOL(1), c.end);
    // The release joins the runoff and the water yield, 0.01 mm per m3.
    EXPECT_FLOAT_EQ(SURQ_DAY, c.out / 100.0f);
    EXPECT_FLOAT_EQ(QDR(1), c.out / 100.0f);
    // The release takes its share of the day's water out of every pool.
    const float share = c.out / c.balance;
    EXPECT_NEAR(SURQNO3(1), 10.0f * share / 10.0f, 1e-6f);
    EXPECT_NEAR(WET_NO3(1), 10.0f * (1.0f - share), 1e-5f);
  }
}

TEST_F(Wetlan, AWetlandBelowAThousandthOfACubicMetreEmpties) {
  WET_VOL(1) = 0.001f;
  WET_SED(1) = 1e-4f;
  WET_NO3(1) = 1.0f;
  day();
  EXPECT_EQ(WET_VOL(1), 0.001f);  // holds
  EXPECT_EQ(WET_NO3(1), 1.0f);

  WET_VOL(1) = 0.0005f;
  SEDYLD(1) = 0.5f;  // all captured: no water surface
  WET_SED(1) = 0.2f;
  WET_SAN(1) = 0.1f;
  WET_ORGP(1) = 1.0f;
  WET_SECI(1) = 2.0f;
  day();
  EXPECT_EQ(WET_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(WET_SEEP_DAY, 0.0005f);
  EXPECT_EQ(WET_OUT_DAY, 0.0f);
  for (float v : {WET_SED(1), WET_SAN(1), WET_NO3(1), WET_ORGP(1), WET_SECI(1), WET_CHLA(1)})
    EXPECT_EQ(v, 0.0f);
  // What it held and brought settles on the dry bed: 0.0005 x 0.2 + 0.5 t.
  EXPECT_FLOAT_EQ(WET_SEDIN_DAY, 0.5f);
  EXPECT_FLOAT_EQ(WET_SEDSETL_DAY, 0.5001f);
  EXPECT_EQ(WET_SEDOUT_DAY, 0.0f);
}

TEST_F(Wetlan, AShortfallComesFromTheSeepageFirstThenTheEvaporation) {
  // 1 ha of water surface at 10 m3: 0.1 x 10.
  BW1(1) = 0.1f;
  BW2(1) = 1.0f;
  EVWET(1) = 0.5f;
  struct Case {
    float k, pet, seep, evap;
  };
  // Seepage 20, evaporation 5: balance -15. Seepage 30, evaporation 20:
  // balance -40.
  for (const Case c : {Case{1.0f / 12.0f, 1.0f, 5.0f, 5.0f}, Case{0.125f, 4.0f, 0.0f, 10.0f}}) {
    WET_VOL(1) = 10.0f;
    WET_K(1) = c.k;
    PET_DAY = c.pet;
    day();
    EXPECT_EQ(WET_VOL(1), 0.0f);
    EXPECT_NEAR(WET_SEEP_DAY, c.seep, 1e-5f);
    EXPECT_NEAR(WET_EVAP_DAY, c.evap, 1e-5f);
  }
}

TEST_F(Wetlan, SedimentSettlesTowardsItsEquilibriumFromTheCoarsestClassFirst) {
  WET_VOL(1) = 100.0f;
  WET_SED(1) = 0.01f;
  WET_NSED(1) = 0.002f;
  SED_STL(1) = 0.5f;
  WET_LAG(1) = 0.001f;
  WET_SAN(1) = 0.002f;
  WET_SAG(1) = 0.0005f;
  WET_SIL(1) = 0.003f;
  WET_CLA(1) = 0.0035f;
  day();
  // 0.004 t/m3 settles: the large aggregates, the sand and the small
  // aggregates, then 0.0005 of the silt.
  EXPECT_FLOAT_EQ(WET_SED(1), 0.006f);
  EXPECT_EQ(WET_LAG(1), 0.0f);
  EXPECT_EQ(WET_SAN(1), 0.0f);
  EXPECT_EQ(WET_SAG(1), 0.0f);
  EXPECT_NEAR(WET_SIL(1), 0.0025f, 1e-9f);
  EXPECT_FLOAT_EQ(WET_CLA(1), 0.0035f);
  EXPECT_NEAR(WET_SEDSETL_DAY, 0.4f, 1e-6f);

  // A settling factor below 1e-6 is taken as 0: the whole excess settles.
  WET_SED(1) = 0.01f;
  SED_STL(1) = 5e-7f;
  day();
  EXPECT_EQ(SED_STL(1), 0.0f);
  EXPECT_EQ(WET_SED(1), 0.002f);
}

TEST_F(Wetlan, SedimentLeavesWithTheReleaseAndTheDayCloses) {
  WET_NVOL(1) = 100.0f;
  WET_MXVOL(1) = 200.0f;
  WET_VOL(1) = 100.0f;
  WET_SED(1) = 0.002f;
  WET_NSED(1) = 0.001f;
  WET_SIL(1) = 0.002f;
  SED_STL(1) = 0.5f;
  SURQ_DAY = 1.5f;  // 150 m3 in: 250 m3, 50 released
  SEDYLD(1) = 0.1f;
  SILYLD(1) = 0.1f;
  day();
  // (0.2 + 0.1) / 250 = 0.0012 t/m3 after mixing, 0.0011 after settling.
  EXPECT_FLOAT_EQ(WET_SED(1), 0.0011f);
  EXPECT_FLOAT_EQ(WET_SEDOUT_DAY, 0.055f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 0.055f);
  EXPECT_NEAR(SILYLD(1), 0.055f, 1e-7f);
  EXPECT_NEAR(0.2f + WET_SEDIN_DAY, WET_SEDOUT_DAY + WET_SEDSETL_DAY + WET_SED(1) * WET_VOL(1), 1e-6f);
}

// The wetland's release joins the surface runoff, and so do the nitrate and
// soluble P of its water, whichever flow brought them in: 50 of its 250 m3
// released take a fifth of the nitrate it holds from the runoff, the lateral
// flow and the groundwater, and of its soluble P, all in the runoff's
// columns.
TEST_F(Wetlan, TheReleaseCarriesTheDissolvedLoadsOfItsWaterAsSurfaceRunoff) {
  WET_NVOL(1) = 100.0f;
  WET_MXVOL(1) = 200.0f;
  WET_VOL(1) = 250.0f;
  WET_NO3(1) = 2.0f;
  WET_NO3S(1) = 3.0f;
  WET_NO3G(1) = 5.0f;
  WET_SOLP(1) = 4.0f;
  WET_SOLPG(1) = 1.0f;
  for (float* v : {&SURQNO3(1), &LATNO3(1), &NO3GW(1), &SURQSOLP(1), &MINPGW(1)}) *v = 0.0f;
  day();
  ASSERT_FLOAT_EQ(WET_OUT_DAY, 50.0f);
  const float held = 1.0f - WET_OUT_DAY / (WET_VOL(1) + WET_OUT_DAY);
  EXPECT_FLOAT_EQ(SURQNO3(1) * 10.0f, (WET_NO3(1) + WET_NO3S(1) + WET_NO3G(1)) * (1.0f - held) / held);
  EXPECT_FLOAT_EQ(SURQSOLP(1) * 10.0f, (WET_SOLP(1) + WET_SOLPG(1)) * (1.0f - held) / held);
  EXPECT_GT(SURQNO3(1), 0.0f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(NO3GW(1), 0.0f);
  EXPECT_EQ(MINPGW(1), 0.0f);
}

TEST_F(Wetlan, NutrientsSettleAtTheRatesOfTheSeason) {
  // 1 ha of water over 5000 m3 that stay.
  BW1(1) = 1.0f;
  BW2(1) = 0.0f;
  WET_VOL(1) = 5000.0f;
  IPND1(1) = 4;
  IPND2(1) = 9;
  NSETLW(1, 1) = 0.01f;  // m/day, in the season
  NSETLW(2, 1) = 0.0f;
  struct Case {
    int ipnd1, ipnd2, month;
    float keeps;
  };
  for (const Case c : {Case{4, 9, 5, 0.98f}, Case{4, 9, 9, 0.98f}, Case{4, 9, 3, 1.0f},
                       Case{4, 9, 10, 1.0f}, Case{9, 4, 6, 1.0f}, Case{0, 0, 6, 1.0f}}) {
    SCOPED_TRACE(c.month);
    IPND1(1) = c.ipnd1;
    IPND2(1) = c.ipnd2;
    CUR_MONTH = c.month;
    WET_VOL(1) = 5000.0f;
    WET_NO3(1) = 10.0f;
    WET_ORGN(1) = 5.0f;
    day();
    EXPECT_FLOAT_EQ(WET_NO3(1), 10.0f * c.keeps);
    EXPECT_FLOAT_EQ(WET_ORGN(1), 5.0f * c.keeps);
  }
}

TEST_F(Wetlan, ChlorophyllAAndSecchiDepthFromTheTotalPhosphorus) {
  WET_VOL(1) = 5000.0f;
  WET_SOLP(1) = 2.0f;
  WET_ORGP(1) = 3.0f;  // 5 kg of P in 5000 m3: 1000 mg/m3
  day();
  // 0.551 x 1000^0.76 = 105.0 mg/m3; 6.35 x 105.0^-0.473 = 0.703 m.
  EXPECT_NEAR(WET_CHLA(1), 0.525f, 0.0005f);
  EXPECT_NEAR(WET_SECI(1), 0.703f, 0.0005f);

  WET_SOLP(1) = WET_ORGP(1) = 0.0f;
  day();
  EXPECT_EQ(WET_CHLA(1), 0.0f);
  EXPECT_EQ(WET_SECI(1), 0.0f);
}

TEST_F(Wetlan, AWetlandReleasingAllItHoldsSettlesNoNutrients) {
  // No volume at the maximum level: the release takes the whole balance
  // and every pool goes with it to the HRU's loads.
  WET_NVOL(1) = 0.0f;
  WET_MXVOL(1) = 0.0f;
  WET_VOL(1) = 100.0f;
  WET_NO3(1) = 2.0f;
  WET_SOLP(1) = 1.0f;
  NSETLW(1, 1) = NSETLW(2, 1) = 1.0f;
  PSETLW(1, 1) = PSETLW(2, 1) = 1.0f;
  BW1(1) = 0.01f;
  BW2(1) = 1.0f;  // 1 ha of water
  day();
  EXPECT_EQ(WET_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(WET_OUT_DAY, 100.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.2f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.1f);
  EXPECT_EQ(WET_NO3(1), 0.0f);
  EXPECT_EQ(WET_CHLA(1), 0.0f);
}

TEST_F(Wetlan, AnHruWithoutAWetlandOnlyFloorsItsYields) {
  WET_FR(1) = 0.0f;
  WET_VOL(1) = 50.0f;
  SURQ_DAY = 2.0f;
  QDR(1) = -1.0f;
  SEDYLD(1) = -0.5f;
  SANYLD(1) = 0.3f;
  day();
  EXPECT_EQ(SURQ_DAY, 2.0f);
  EXPECT_EQ(WET_VOL(1), 50.0f);
  EXPECT_EQ(QDR(1), 0.0f);
  EXPECT_EQ(SEDYLD(1), 0.0f);
  EXPECT_EQ(SANYLD(1), 0.0f);
  EXPECT_EQ(SEEP_CARRY(1), 0.0f);
}

}  // namespace
