// Conservation practices of the HRU day: the vegetative filter strip, the
// riparian buffer, the grassed waterway, the simple filter strip, the
// fixed-percentage practice and the concentration caps, each against values
// worked by hand from its equations; loads never grow or turn negative and
// the particle classes keep adding up to the sediment yield.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hru_process_fixture.hpp"
#include "land/hru_day.hpp"
#include "land/practices/practices.hpp"
#include "state/modparm.hpp"

using namespace okav;

namespace {

struct Practices : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    HRUPEST(1) = 1;
    PEST_USED_COUNT = 2;
    YEAR_INDEX = 2;
    SKIP_YEARS = 0;
    HRU_DAFR(1) = 0.5f;
    set_loads(1.0f);
  }
  // Every load a practice may cut set to v; sediment 2 t in classes of 0.5,
  // 0.4, 0.3, 0.5 and 0.3 t.
  static void set_loads(float v) {
    SEDYLD(1) = 2.0f;
    LAGYLD(1) = 0.5f;
    SANYLD(1) = 0.4f;
    SAGYLD(1) = 0.3f;
    SILYLD(1) = 0.5f;
    CLAYLD(1) = 0.3f;
    for (float* a : loads()) *a = v;
  }
  // The loads other than sediment and its classes.
  static std::vector<float*> loads() {
    return {&SEDORGN(1),     &SURQNO3(1),     &LATNO3(1),        &NO3GW(1),        &SEDORGP(1),
            &SEDMINPA(1),    &SEDMINPS(1),    &SURQSOLP(1),      &MINPGW(1),       &PST_SURQ(1, 1),
            &PST_SED(1, 1),  &PST_SURQ(2, 1), &PST_SED(2, 1),    &BACTP_SURQ_DAY,  &BACTLP_SURQ_DAY,
            &BACTP_SED_DAY,  &BACTLP_SED_DAY};
  }
  static float classes() { return LAGYLD(1) + SANYLD(1) + SAGYLD(1) + SILYLD(1) + CLAYLD(1); }
};

constexpr float kTol = 2e-4f;

// The vegetative strip's worked example: a 10 ha field with a strip of a
// fortieth of its area, half of it draining to concentrated flow of which a
// quarter is channelised; 10 mm of runoff, 2 t of sediment, 10 mm/h.
TEST_F(Practices, FilterStripWorkedExample) {
  HRU_HA(1) = 10.0f;
  VFSRATIO(1) = 40.0f;
  VFSCON(1) = 0.5f;
  VFSCH(1) = 0.25f;
  SURFQ(1) = 10.0f;
  SOL_K(1, 1) = 10.0f;
  WSHD_BACTP_SURQ = 5.0f;
  WSHD_BACTP_SED = 5.0f;
  FILTER();
  // RR 59.71, ST 80.44; ON 65.61, NO 69.35, PP 72.64, SP 56.09.
  EXPECT_NEAR(SEDYLD(1), 0.3911622f, kTol);
  EXPECT_EQ(LAGYLD(1), 0.0f);
  EXPECT_EQ(SANYLD(1), 0.0f);
  EXPECT_EQ(SAGYLD(1), 0.0f);
  EXPECT_NEAR(SILYLD(1), 0.0911622f, kTol);
  EXPECT_FLOAT_EQ(CLAYLD(1), 0.3f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-6f);
  EXPECT_NEAR(SEDORGN(1), 1.0f - 0.6560652f, kTol);
  EXPECT_NEAR(SURQNO3(1), 1.0f - 0.6934502f, kTol);
  for (float v : {SEDORGP(1), SEDMINPA(1), SEDMINPS(1)}) EXPECT_NEAR(v, 1.0f - 0.7263903f, kTol);
  EXPECT_NEAR(SURQSOLP(1), 1.0f - 0.5608906f, kTol);
  for (int k : {1, 2}) {
    EXPECT_NEAR(PST_SURQ(k, 1), 1.0f - 0.5970893f, kTol);
    EXPECT_NEAR(PST_SED(k, 1), 1.0f - 0.8044189f, kTol);
  }
  EXPECT_NEAR(BACTP_SURQ_DAY, 1.0f - 0.5970893f, kTol);
  EXPECT_NEAR(BACTLP_SED_DAY, 1.0f - 0.8044189f, kTol);
  // Lateral and groundwater loads are not the strip's; the water is not cut.
  EXPECT_EQ(LATNO3(1), 1.0f);
  EXPECT_EQ(NO3GW(1), 1.0f);
  EXPECT_EQ(MINPGW(1), 1.0f);
  EXPECT_EQ(SURFQ(1), 10.0f);
  // The watershed totals lose what the strip removed, weighted by area.
  EXPECT_NEAR(WSHD_BACTP_SURQ, 5.0f - 0.5970893f * 0.5f, kTol);
  EXPECT_NEAR(WSHD_BACTP_SED, 5.0f - 0.8044189f * 0.5f, kTol);
}

// The runoff threshold, a strip of no size, a surface that does not conduct,
// the channelised limit, and warm-up years.
TEST_F(Practices, FilterStripEdges) {
  HRU_HA(1) = 10.0f;
  VFSRATIO(1) = 40.0f;
  VFSCON(1) = 0.5f;
  VFSCH(1) = 0.25f;
  SOL_K(1, 1) = 10.0f;

  SURFQ(1) = 0.0001f;
  FILTER();
  EXPECT_EQ(SEDYLD(1), 2.0f);
  for (float* a : loads()) EXPECT_EQ(*a, 1.0f);
  SURFQ(1) = 0.00011f;
  FILTER();
  EXPECT_LT(SEDYLD(1), 2.0f);
  EXPECT_LT(BACTP_SURQ_DAY, 1.0f);

  // No strip area: nothing happens.
  set_loads(1.0f);
  SURFQ(1) = 10.0f;
  VFSRATIO(1) = 0.0f;
  FILTER();
  EXPECT_EQ(SEDYLD(1), 2.0f);
  for (float* a : loads()) EXPECT_EQ(*a, 1.0f);

  // A surface layer of no conductivity: no runoff reduction, so the
  // dissolved pesticide and runoff bacteria stay; nitrate and soluble P
  // still lose their fixed parts, 39.4 % and 29.3 % over the 8.75 ha treated.
  VFSRATIO(1) = 40.0f;
  SOL_K(1, 1) = 0.0f;
  FILTER();
  EXPECT_EQ(PST_SURQ(1, 1), 1.0f);
  EXPECT_EQ(BACTP_SURQ_DAY, 1.0f);
  EXPECT_NEAR(SURQNO3(1), 1.0f - 0.34475f, kTol);
  EXPECT_NEAR(SURQSOLP(1), 1.0f - 0.256375f, kTol);

  // Both fractions at 0.95: at most 9.75 % of anything is removed.
  set_loads(1.0f);
  SOL_K(1, 1) = 10.0f;
  VFSCON(1) = 0.95f;
  VFSCH(1) = 0.95f;
  SURFQ(1) = 0.5f;
  SEDYLD(1) = 0.01f;
  LAGYLD(1) = 0.01f;
  SANYLD(1) = SAGYLD(1) = SILYLD(1) = CLAYLD(1) = 0.0f;
  const float totals = WSHD_BACTP_SURQ;
  YEAR_INDEX = 1;
  SKIP_YEARS = 1;
  FILTER();
  for (float* a : loads()) EXPECT_GE(*a, 1.0f - 0.0975f - 1e-6f);
  EXPECT_GE(SEDYLD(1), 0.01f * (1.0f - 0.0975f) - 1e-7f);
  EXPECT_EQ(WSHD_BACTP_SURQ, totals);  // warm-up year
}

// The riparian buffer by width: nothing up to 2.368 m, 16.5308 % at 10 m,
// 59.8528 % at 30 m, all of it (never more) at 60 m.
TEST_F(Practices, BufferByWidth) {
  const struct {
    float width, removed;
  } cases[] = {{2.0f, 0.0f}, {10.0f, 0.165308f}, {30.0f, 0.598528f}, {60.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    set_loads(1.0f);
    FILTERW(1) = c.width;
    BUFFER();
    EXPECT_NEAR(LATNO3(1), 1.0f - c.removed, 1e-5f);
    EXPECT_NEAR(NO3GW(1), 1.0f - c.removed, 1e-5f);
    EXPECT_GE(LATNO3(1), 0.0f);
    EXPECT_EQ(SURQNO3(1), 1.0f);
  }
}

// The waterway of the rating example (10 m wide, 0.5 m deep, 0.35, 1 %),
// 0.5 km long with a transport coefficient of 0.005.
struct Waterway : Practices {
  void SetUp() override {
    Practices::SetUp();
    GRWAT_W(1) = 10.0f;
    GRWAT_D(1) = 0.5f;
    GRWAT_N(1) = 0.35f;
    GRWAT_S(1) = 0.01f;
    GRWAT_L(1) = 0.5f;
    GRWAT_SPCON(1) = 0.005f;
    GRWAT_I(1) = 1.0f;
    TTCOEF_WWAY();
  }
};

// Example 1: 0.5 km2, 1 mm, 2 h, 0.2 t: the bank strip traps most of the
// sediment and nothing settles: F 0.186, Fd 0.851.
TEST_F(Waterway, BankStripExample) {
  HRU_KM(1) = 0.5f;
  SURFQ(1) = 1.0f;
  TC_GWAT(1) = 2.0f;
  SEDYLD(1) = 0.2f;
  LAGYLD(1) = 0.1f;
  SANYLD(1) = 0.05f;
  SAGYLD(1) = 0.02f;
  SILYLD(1) = 0.02f;
  CLAYLD(1) = 0.01f;
  GRASS_WWAY();
  EXPECT_NEAR(RCH_DEPTH, 0.15f, 1e-5f);
  EXPECT_NEAR(RCH_FLOW_AREA, 0.48f, 1e-5f);
  EXPECT_NEAR(PEAK_FLOW_RATE, 0.0308642f, 1e-6f);
  EXPECT_NEAR(SEDYLD(1), 0.0371316f, 2e-5f);
  EXPECT_NEAR(SEDORGN(1), 0.1856582f, 1e-4f);
  EXPECT_NEAR(SEDMINPA(1), 0.1856582f, 1e-4f);
  EXPECT_NEAR(SURQNO3(1), 0.8511030f, 1e-4f);
  EXPECT_NEAR(BACTP_SURQ_DAY, 0.8511030f, 1e-4f);
  EXPECT_NEAR(BACTP_SED_DAY, 0.1856582f, 1e-4f);
  // The sorbed pesticide follows the bank strip's trapping (81.43 %) alone.
  EXPECT_NEAR(PST_SED(1, 1), 1.0f - 0.8143418f, 1e-4f);
  EXPECT_NEAR(PST_SURQ(1, 1), 0.8511030f, 1e-4f);
  // 0.163 t taken coarsest first.
  EXPECT_EQ(LAGYLD(1), 0.0f);
  EXPECT_EQ(SANYLD(1), 0.0f);
  EXPECT_NEAR(SAGYLD(1), 0.0071316f, 2e-5f);
  EXPECT_FLOAT_EQ(SILYLD(1), 0.02f);
  EXPECT_FLOAT_EQ(CLAYLD(1), 0.01f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-6f);
  EXPECT_EQ(LATNO3(1), 1.0f);
  EXPECT_EQ(SURFQ(1), 1.0f);
}

// Example 2: 1 km2, 10 mm, 1 h, 10 t: the waterway runs full, no bank
// strip, 5.10 t settle: F 0.490, the dissolved loads stay.
TEST_F(Waterway, FullChannelDepositionExample) {
  HRU_KM(1) = 1.0f;
  SURFQ(1) = 10.0f;
  TC_GWAT(1) = 1.0f;
  SEDYLD(1) = 10.0f;
  LAGYLD(1) = 2.0f;
  SANYLD(1) = 2.0f;
  SAGYLD(1) = 2.0f;
  SILYLD(1) = 2.0f;
  CLAYLD(1) = 2.0f;
  GRASS_WWAY();
  EXPECT_FLOAT_EQ(RCH_DEPTH, 0.5f);
  EXPECT_FLOAT_EQ(RCH_FLOW_AREA, 3.0f);
  EXPECT_NEAR(SEDYLD(1), 4.899135f, 5e-4f);
  EXPECT_NEAR(SEDORGN(1), 0.4899135f, 5e-5f);
  EXPECT_EQ(SURQNO3(1), 1.0f);
  EXPECT_EQ(SURQSOLP(1), 1.0f);
  EXPECT_EQ(PST_SURQ(1, 1), 1.0f);
  EXPECT_EQ(PST_SED(1, 1), 1.0f);
  EXPECT_EQ(BACTP_SURQ_DAY, 1.0f);
  EXPECT_NEAR(BACTP_SED_DAY, 0.4899135f, 5e-5f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-5f);
  EXPECT_EQ(CLAYLD(1), 2.0f);
}

// A yield of 0 stays 0 and the loads carried with sediment go with it; a
// small positive yield is divided by itself, so what nothing trapped stays;
// no runoff or no time of concentration: nothing changes.
TEST_F(Waterway, SmallYieldsAndDaysItDoesNotAct) {
  HRU_KM(1) = 1.0f;
  SURFQ(1) = 10.0f;
  TC_GWAT(1) = 1.0f;
  SEDYLD(1) = 0.0f;
  LAGYLD(1) = SANYLD(1) = SAGYLD(1) = SILYLD(1) = CLAYLD(1) = 0.0f;
  GRASS_WWAY();
  EXPECT_EQ(SEDYLD(1), 0.0f);
  EXPECT_EQ(SEDORGN(1), 0.0f);
  EXPECT_EQ(BACTP_SED_DAY, 0.0f);
  EXPECT_EQ(PST_SED(1, 1), 1.0f);

  // 0.00005 t on a full channel with little to settle: the load kept is
  // the share of the yield that left, not of 0.0001 t.
  set_loads(1.0f);
  SURFQ(1) = 10.0f;
  GRWAT_SPCON(1) = 1.0f;  // carries everything
  SEDYLD(1) = 0.00005f;
  LAGYLD(1) = 0.00005f;
  SANYLD(1) = SAGYLD(1) = SILYLD(1) = CLAYLD(1) = 0.0f;
  GRASS_WWAY();
  EXPECT_FLOAT_EQ(SEDYLD(1), 0.00005f);
  EXPECT_FLOAT_EQ(SEDORGN(1), 1.0f);
  EXPECT_FLOAT_EQ(LAGYLD(1), 0.00005f);

  set_loads(1.0f);
  SURFQ(1) = 0.001f;
  GRASS_WWAY();
  EXPECT_EQ(SEDYLD(1), 2.0f);
  for (float* a : loads()) EXPECT_EQ(*a, 1.0f);
  SURFQ(1) = 10.0f;
  TC_GWAT(1) = 0.0f;
  GRASS_WWAY();
  EXPECT_EQ(SEDYLD(1), 2.0f);
  for (float* a : loads()) EXPECT_EQ(*a, 1.0f);
}

// The simple strip: a trap efficiency of 1 removes all sediment, nutrients
// and pesticides; a pass fraction of 0 all bacteria, which the watershed
// totals lose again; nitrate below the surface and the water stay.
TEST_F(Practices, SimpleFilterStrip) {
  TRAPEFF(1) = 1.0f;
  FSRED(1) = 0.0f;
  SURFQ(1) = 0.0f;  // it acts without runoff too
  WSHD_BACTP_SURQ = WSHD_BACTLP_SURQ = WSHD_BACTP_SED = WSHD_BACTLP_SED = 3.0f;
  FILTW();
  EXPECT_EQ(SEDYLD(1), 0.0f);
  EXPECT_EQ(classes(), 0.0f);
  for (float v : {SEDORGN(1), SURQNO3(1), SEDORGP(1), SEDMINPA(1), SEDMINPS(1), SURQSOLP(1),
                  PST_SURQ(1, 1), PST_SED(2, 1), BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY,
                  BACTLP_SED_DAY})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(LATNO3(1), 1.0f);
  EXPECT_EQ(NO3GW(1), 1.0f);
  EXPECT_EQ(MINPGW(1), 1.0f);
  for (float t : {WSHD_BACTP_SURQ, WSHD_BACTLP_SURQ, WSHD_BACTP_SED, WSHD_BACTLP_SED})
    EXPECT_FLOAT_EQ(t, 2.5f);

  // A trap efficiency of 0.25 scales the classes with the yield.
  set_loads(1.0f);
  TRAPEFF(1) = 0.25f;
  FSRED(1) = 1.0f;
  HRUPEST(1) = 0;
  FILTW();
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.5f);
  EXPECT_FLOAT_EQ(SILYLD(1), 0.375f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-6f);
  EXPECT_EQ(PST_SURQ(1, 1), 1.0f);
  EXPECT_EQ(BACTP_SED_DAY, 1.0f);
}

// Fixed percentages at 0 and 100 % (and beyond, held at 100 and 0).
TEST_F(Practices, FixedPercentages) {
  const struct {
    float p, kept;
  } cases[] = {{0.0f, 1.0f}, {100.0f, 0.0f}, {150.0f, 0.0f}, {-20.0f, 1.0f}, {40.0f, 0.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    set_loads(1.0f);
    BMP_SED(1) = BMP_PP(1) = BMP_SP(1) = BMP_PN(1) = BMP_SN(1) = BMP_BAC(1) = c.p;
    BMPFIXED();
    EXPECT_FLOAT_EQ(SEDYLD(1), 2.0f * c.kept);
    EXPECT_NEAR(classes(), SEDYLD(1), 1e-6f);
    for (float v : {SEDMINPA(1), SEDMINPS(1), SEDORGP(1), SURQSOLP(1), MINPGW(1), SEDORGN(1),
                    SURQNO3(1), LATNO3(1), NO3GW(1), BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY,
                    BACTLP_SED_DAY})
      EXPECT_FLOAT_EQ(v, c.kept);
    EXPECT_EQ(PST_SURQ(1, 1), 1.0f);
    EXPECT_EQ(PST_SED(1, 1), 1.0f);
  }
}

// Concentration caps: 5 t on 10 ha in 10 mm is 5000 mg/L, capped at 1000 to
// 1 t with the classes alike; nitrate of 2, 1 and 0 kg/ha in 10 mm is 30
// mg/L, capped at 10 to 0.6667, 0.3333 and 0; a cap of 0 caps nothing; a
// concentration at its cap and a yield of 0.1 mm stay.
TEST_F(Practices, ConcentrationCaps) {
  HRU_HA(1) = 10.0f;
  QDR(1) = 10.0f;
  SEDYLD(1) = 5.0f;
  LAGYLD(1) = 1.0f;
  SANYLD(1) = 1.5f;
  SAGYLD(1) = 0.5f;
  SILYLD(1) = 1.0f;
  CLAYLD(1) = 1.0f;
  SURQNO3(1) = 2.0f;
  LATNO3(1) = 1.0f;
  NO3GW(1) = 0.0f;
  SED_CON(1) = 1000.0f;
  SOLN_CON(1) = 10.0f;
  SOLP_CON(1) = 20.0f;  // 10 x (1 + 1) = 20 mg/L: at the cap
  ORGN_CON(1) = 0.0f;   // not given
  ORGP_CON(1) = 0.0f;
  URB_BMP();
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_FLOAT_EQ(SANYLD(1), 0.3f);
  EXPECT_FLOAT_EQ(LAGYLD(1), 0.2f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-6f);
  EXPECT_NEAR(SURQNO3(1), 0.6666667f, 1e-6f);
  EXPECT_NEAR(LATNO3(1), 0.3333333f, 1e-6f);
  EXPECT_EQ(NO3GW(1), 0.0f);
  EXPECT_EQ(SURQSOLP(1), 1.0f);
  EXPECT_EQ(MINPGW(1), 1.0f);
  EXPECT_EQ(SEDORGN(1), 1.0f);
  EXPECT_EQ(SEDORGP(1), 1.0f);
  EXPECT_EQ(BACTP_SURQ_DAY, 1.0f);

  SEDYLD(1) = 5.0f;
  QDR(1) = 0.1f;
  URB_BMP();
  EXPECT_EQ(SEDYLD(1), 5.0f);
}

}  // namespace
