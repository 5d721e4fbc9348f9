// One day of a septic system's biozone: loading, biomass and clogging,
// reactions, failure and restore, and the daily record of septic.out.
#include <cmath>
#include <string>

#include "io/output_units.hpp"
#include "io_test_util.hpp"
#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {

// The septic system of the fixture HRU: a biozone in layer 3 (300 to 1000 mm)
// fed 10 mm of effluent a day over the HRU's 10 ha; effluent loads of
// 0.1 kg/ha per mg/L.
struct Biozone : SoilWater {
  static constexpr int bz = 3;
  void SetUp() override {
    SoilWater::SetUp();
    ISEP_OPT(j) = 1;
    ISEP_TYP(j) = 1;
    ISEP_TFAIL(j) = 1;
    I_SEP(j) = bz;
    BZ_Z(j) = 300.0f;
    BZ_THK(j) = 700.0f;
    BIO_BD(j) = 1000.0f;
    QSTEMM(j) = 10.0f;
    HRU_DAFR(j) = 0.5f;
    SOL_POR(bz, j) = 0.4f;
    SOL_WP(bz, j) = 0.1f;
    SOL_UP(bz, j) = 0.25f;
    SOL_ST(bz, j) = 100.0f;
    BACT_TEMP_ADJ = 1.07f;
    SOL_TMP(bz, j) = 20.0f;
    SPTNO3CONCS(1) = 25.0f;
    SPTNO2CONCS(1) = 5.0f;
    SPTNH4CONCS(1) = 20.0f;
    SPTORGNCONCS(1) = 10.0f;
    SPTORGPS(1) = 4.0f;
    SPTMINPS(1) = 5.0f;
    SPTBODCONCS(1) = 200.0f;
    SPTTSSCONCS(1) = 100.0f;
    COEFF_PLQ(j) = 0.1f;
    COEFF_BOD_CONV(j) = 0.42f;
    COEFF_RSP(j) = 0.0156f;
    COEFF_MRT(j) = 0.025f;
    COEFF_SLG1(j) = 4e-8f;
    COEFF_SLG2(j) = 1.5f;
    COEFF_FC1(j) = 30.0f;
    COEFF_FC2(j) = 0.7f;
    YEAR_INDEX = 1;
    CALENDAR_DAY = 100;
  }
  // Nitrogen and phosphorus of layer l (kg/ha).
  static double nitrogen(int l) {
    return double(SOL_NO3(l, j)) + double(SOL_NH3(l, j)) + double(SOL_ORGN(l, j)) +
           double(SOL_FON(l, j));
  }
  static double phosphorus(int l) {
    return double(SOL_SOLP(l, j)) + double(SOL_ACTP(l, j)) + double(SOL_ORGP(l, j)) +
           double(SOL_FOP(l, j));
  }
};

}  // namespace

// On the first active day there is no biomass: saturation is the layer's
// whole pore depth, the plaque is the effluent solids kept, and the biomass
// is the day's growth.
TEST_F(Biozone, FirstActiveDay) {
  BZ_PERC(j) = 4.0f;
  BIOZONE();
  EXPECT_EQ(SOL_UL(bz, j), 0.4f * 700.0f);
  EXPECT_EQ(SOL_FC(bz, j), 100.0f);  // no growth before any biomass
  EXPECT_FLOAT_EQ(PLQM(j), 0.1f * 1000.0f * 100.0f / 10000.0f);
  EXPECT_EQ(BIOM(j), RBIOM(j));
  // BOD kept: the loaded 20 kg/ha at 200 mg/L in 11000 m3 of water, 10 x 100 m3/ha stored.
  EXPECT_FLOAT_EQ(BIO_BOD(j), 20.0f * 10.0f / 11000.0f * 1000.0f * 1000.0f / 1000.0f);
  // Growth: 0.42 x (2e5 g of BOD in less 400 m3 at 181.8 mg/L out) / 1e4.
  EXPECT_NEAR(double(RBIOM(j)), 0.42 * (2e5 - 400.0 * 20.0 * 10.0 / 11000.0 * 1000.0) / 1e4, 1e-5);
  EXPECT_EQ(ISEP_OPT(j), 1);
  EXPECT_EQ(FAILYR(j), 0.0f);
}

// Clogging fails the system and records the time of its first failure only.
TEST_F(Biozone, FailureTime) {
  struct Case {
    int day, year;
    float before, want;
  };
  const Case cases[] = {
      {100, 3, 0.0f, 2.2739725f},
      {1, 1, 0.0f, 0.002739668f},
      {200, 4, 1.5f, 1.5f},  // a later failure keeps the first one's time
  };
  for (const Case& c : cases) {
    SetUp();
    CALENDAR_DAY = c.day;
    YEAR_INDEX = c.year;
    FAILYR(j) = c.before;
    PLQM(j) = 1.9e6f;  // fills 190 mm of the 280 mm of pores
    BIOZONE();
    EXPECT_EQ(ISEP_OPT(j), 2) << c.day;
    EXPECT_EQ(SOL_UL(bz, j), SOL_FC(bz, j)) << c.day;
    EXPECT_FLOAT_EQ(FAILYR(j), c.want) << c.day;
    EXPECT_GT(BIOM(j), 0.0f);  // the rest of the day still runs
  }
}

// A dense biozone removes at most 1 - exp(-4) of its BOD in a day.
TEST_F(Biozone, BodDecayIsCapped) {
  BIOM(j) = 5000.0f;
  COEFF_BOD_DC(j) = 10.0f;
  BIOZONE();
  const double conc = 20.0 * 10.0 / 11000.0 * 1000.0;  // mg/L before decay
  const double kept = double(BIO_BOD(j)) * 1000.0 / (10.0 * 100.0);
  EXPECT_NEAR(1.0 - kept / conc, 0.98168, 1e-5);
}

// Percolation far above the water handled moves exactly half the ammonium down.
TEST_F(Biozone, AtMostHalfTheAmmoniumMovesDown) {
  BZ_PERC(j) = 30000.0f;
  SOL_NH3(bz, j) = 1.0f;
  SOL_NH3(bz + 1, j) = 0.25f;
  BIOZONE();
  EXPECT_FLOAT_EQ(SOL_NH3(bz, j), 1.5f);
  EXPECT_FLOAT_EQ(SOL_NH3(bz + 1, j), 1.75f);
}

// A failed system is restored once its failure time is up, counted from the
// day its effluent reached the surface (a counter of 0 has not started).
TEST_F(Biozone, FailureTimeAndRestore) {
  struct Case {
    int tfail, counter;
    int calls_to_restore;  // 0: not within 5 calls
  };
  const Case cases[] = {{0, 0, 1}, {2, 0, 0}, {2, 1, 1}, {3, 1, 2}};
  for (const Case& c : cases) {
    SetUp();
    ISEP_OPT(j) = 2;
    ISEP_TFAIL(j) = c.tfail;
    SEP_TSINCEFAIL(j) = c.counter;
    int restored_at = 0;
    for (int call = 1; call <= 5 && restored_at == 0; ++call) {
      BIOZONE();
      if (ISEP_OPT(j) == 1) restored_at = call;
    }
    EXPECT_EQ(restored_at, c.calls_to_restore) << c.tfail << " " << c.counter;
  }
}

// The restore empties the biozone but keeps its fresh organic nitrogen and
// the last growth; nothing is loaded or totalled that day.
TEST_F(Biozone, RestoreKeepsFreshNitrogenAndGrowth) {
  ISEP_OPT(j) = 2;
  ISEP_TFAIL(j) = 0;
  SOL_FON(bz, j) = 3.0f;
  SOL_FOP(bz, j) = 1.0f;
  SOL_NO3(bz, j) = 4.0f;
  SOL_ACTP(bz, j) = 2.0f;
  SOL_ST(bz, j) = 55.0f;
  RBIOM(j) = 0.7f;
  BIOM(j) = 12.0f;
  PLQM(j) = 5.0e5f;
  BIO_BOD(j) = 6.0f;
  FAILYR(j) = 1.25f;
  PERCP(j) = 0.125f;
  BIOZONE();
  EXPECT_EQ(ISEP_OPT(j), 1);
  EXPECT_EQ(SOL_UL(bz, j), 700.0f * (0.4f - 0.1f));
  EXPECT_EQ(SOL_FC(bz, j), 700.0f * (0.25f - 0.1f));
  EXPECT_EQ(SOL_FON(bz, j), 3.0f);
  EXPECT_EQ(RBIOM(j), 0.7f);
  EXPECT_EQ(FAILYR(j), 1.25f);
  EXPECT_EQ(PERCP(j), 0.125f);
  EXPECT_EQ(SOL_ST(bz, j), 55.0f);
  for (float v : {SOL_FOP(bz, j), SOL_NO3(bz, j), SOL_ACTP(bz, j), BIOM(j), PLQM(j), BIO_BOD(j)})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(WSHD_SEPTIC_NO3, 0.0f);
  EXPECT_EQ(SEP_TSINCEFAIL(j), 0);
}

// A biozone with no water at all has no concentrations: no BOD kept, nothing
// carried down, no sorption equilibrium, and no trapped division.
TEST_F(Biozone, DryBiozone) {
  QSTEMM(j) = 0.0f;
  SOL_ST(bz, j) = 0.0f;
  SOL_PRK(bz - 1, j) = 0.0f;
  BZ_PERC(j) = 5.0f;
  BIOM(j) = 50.0f;
  BIO_BOD(j) = 5.0f;
  SOL_NH3(bz, j) = 2.0f;
  SOL_SOLP(bz, j) = 1.0f;
  SOL_ACTP(bz, j) = 1.0f;
  COEFF_PDISTRB(j) = 100.0f;
  COEFF_PSORPMAX(j) = 1000.0f;
  COEFF_SOLPSLP(j) = 0.1f;
  BIOZONE();
  EXPECT_EQ(BIO_BOD(j), 0.0f);
  EXPECT_EQ(SOL_NH3(bz + 1, j), 0.0f);
  EXPECT_EQ(SOL_SOLP(bz + 1, j), 0.0f);
  EXPECT_EQ(SOL_SOLP(bz, j), 1.0f);
  EXPECT_EQ(SOL_ACTP(bz, j), 1.0f);
  EXPECT_EQ(PERCP(j), 0.0f);
}

// A biozone that is the deepest layer keeps its ammonium and phosphorus:
// nothing goes below the profile.
TEST_F(Biozone, DeepestLayerCarriesNothingDown) {
  SOL_NLY(j) = bz;
  BZ_PERC(j) = 30000.0f;
  BIOZONE();
  EXPECT_FLOAT_EQ(SOL_NH3(bz, j), 2.0f);
  EXPECT_FLOAT_EQ(SOL_SOLP(bz, j), 0.5f);
  EXPECT_EQ(SOL_NH3(bz + 1, j), 0.0f);
  EXPECT_EQ(SOL_SOLP(bz + 1, j), 0.0f);
  EXPECT_EQ(PERCP(j), 0.0f);
}

// Over many active days the biozone's nitrogen and phosphorus change by the
// effluent loads, less denitrification and what moves to the layer below;
// the watershed totals of the loads and of denitrification follow.  The
// soluble phosphorus that sorption makes active is the day's labile-to-active
// flow, in the HRU's day and, by its share, in the watershed's total.
TEST_F(Biozone, NitrogenAndPhosphorusBalance) {
  COEFF_NITR(j) = 0.086f;
  COEFF_DENITR(j) = 0.00432f;
  COEFF_BOD_DC(j) = 9.33f;
  COEFF_PDISTRB(j) = 128.0f;
  COEFF_PSORPMAX(j) = 850.0f;
  COEFF_SOLPSLP(j) = 0.04f;
  COEFF_SOLPINTC(j) = 3.0f;
  BIOM(j) = 100.0f;
  const double n_load = 0.1 * (30.0 + 20.0 + 10.0), p_load = 0.1 * (4.0 + 5.0);
  double n_in = 0.0, p_in = 0.0, denitr = 0.0, sorbed = 0.0;
  for (int day = 1; day <= 40; ++day) {
    CALENDAR_DAY = day;
    BZ_PERC(j) = float(day % 7) * 3.0f;
    SOL_ST(bz, j) = 60.0f + float(day % 5) * 10.0f;
    DENITRIF_DAY = 0.0f;
    LAB_TO_ACT_P_DAY = 0.0f;
    const double n0 = nitrogen(bz), p0 = phosphorus(bz);
    const double active0 = SOL_ACTP(bz, j);
    const double below_n0 = SOL_NH3(bz + 1, j), below_p0 = SOL_SOLP(bz + 1, j);
    BIOZONE();
    const double moved_n = double(SOL_NH3(bz + 1, j)) - below_n0;
    const double moved_p = double(SOL_SOLP(bz + 1, j)) - below_p0;
    EXPECT_NEAR(nitrogen(bz) - n0, n_load - double(DENITRIF_DAY) - moved_n, 2e-5 * n0 + 1e-6) << day;
    EXPECT_NEAR(phosphorus(bz) - p0, p_load - moved_p, 2e-5 * p0 + 1e-6) << day;
    EXPECT_NEAR(double(SOL_ACTP(bz, j)) - active0, double(LAB_TO_ACT_P_DAY),
                2e-6 * double(SOL_ACTP(bz, j)) + 1e-7)
        << day;
    sorbed += double(LAB_TO_ACT_P_DAY);
    n_in += n_load;
    p_in += p_load;
    denitr += double(DENITRIF_DAY);
  }
  EXPECT_GT(denitr, 0.0);
  EXPECT_GT(sorbed, 0.1);
  EXPECT_NEAR(double(WSHD_ACT_SOL_P_FLOW), 0.5 * sorbed, 1e-5 * sorbed);
  const double septic_n = double(WSHD_SEPTIC_NO3) + double(WSHD_SEPTIC_NH4) +
                          double(WSHD_SEPTIC_ORGN) + double(WSHD_SEPTIC_FRESH_ORGN);
  const double septic_p =
      double(WSHD_SEPTIC_ORGP) + double(WSHD_SEPTIC_FRESH_ORGP) + double(WSHD_SEPTIC_SOLP);
  EXPECT_NEAR(septic_n, 0.5 * n_in, 1e-3);
  EXPECT_NEAR(septic_p, 0.5 * p_in, 1e-3);
  EXPECT_NEAR(double(WSHD_DENITRIF), 0.5 * denitr, 1e-4);
  EXPECT_FLOAT_EQ(WSHD_SEPTIC_INFLOW, 40.0f * 10.0f * 0.5f);
  EXPECT_FLOAT_EQ(WSHD_SEPTIC_BOD, 40.0f * 20.0f * 0.5f);
}

// Warm-up years run the biozone but total nothing: no reaction totals, no
// load totals, no denitrification of the HRU's day.
TEST_F(Biozone, WarmUpYearsTotalNothing) {
  COEFF_DENITR(j) = 0.1f;
  COEFF_PDISTRB(j) = 128.0f;
  COEFF_PSORPMAX(j) = 850.0f;
  COEFF_SOLPSLP(j) = 0.04f;
  BIOM(j) = 100.0f;
  SOL_NO3(bz, j) = 5.0f;
  SKIP_YEARS = 2;
  YEAR_INDEX = 2;
  BIOZONE();
  EXPECT_LT(SOL_NO3(bz, j), 8.0f);  // denitrification ran
  EXPECT_GT(SOL_ACTP(bz, j), 0.0f);  // sorption ran
  for (float v : {WSHD_DENITRIF, WSHD_NH3_NITRIF, WSHD_P_LEACHED, DENITRIF_DAY,
                  WSHD_SEPTIC_NO3, WSHD_SEPTIC_INFLOW, WSHD_SEPTIC_BOD, LAB_TO_ACT_P_DAY,
                  WSHD_ACT_SOL_P_FLOW})
    EXPECT_EQ(v, 0.0f);
  YEAR_INDEX = 3;
  BIOZONE();
  EXPECT_GT(WSHD_DENITRIF, 0.0f);
  EXPECT_GT(DENITRIF_DAY, 0.0f);
  EXPECT_GT(LAB_TO_ACT_P_DAY, 0.0f);
  EXPECT_FLOAT_EQ(WSHD_SEPTIC_INFLOW, 5.0f);
}

// The daily records of a system that clogs on its third day, is restored on
// the fifth and works again on the sixth: no reactions, no percolation, so
// every field follows from the loads alone.
TEST_F(Biozone, DailyRecordsAroundAFailure) {
  okav::io::testing::TempDir dir;
  const std::string path = dir.path("septic.out");
  ASSERT_TRUE(io::SEPTIC_OUT_FILE.open(path));
  COEFF_FC1(j) = 0.0f;
  COEFF_BOD_CONV(j) = 0.0f;
  COEFF_PLQ(j) = 1.0f;
  SPTTSSCONCS(1) = 1.0e7f;  // 1e6 kg/ha of plaque a day: 100 mm of pores
  SOL_NH3(bz, j) = 1.0f;
  SOL_NO3(bz, j) = 3.0f;
  SOL_SOLP(bz, j) = 1.0f;
  CUR_YEAR = 2001;
  YEAR_INDEX = 2;
  PRECIP_DAY = 12.5f;
  for (int day = 10; day <= 14; ++day) {
    CALENDAR_DAY = day;
    if (day == 13) SEP_TSINCEFAIL(j) = 1;  // the failed biozone overflowed today
    BIOZONE();
  }
  io::SEPTIC_OUT_FILE.close();
  const std::string head = "    1 2001";
  const std::string z = "     0.0000E+00";
  const std::string want =
      head + "   10     1.2500E+01" + z + "     2.8000E+02     1.0000E+02     1.0000E+02" +
      "     1.0000E+00     3.0000E+00     3.0000E+00     3.0000E+00     6.0000E+00" +
      "     6.0000E+00" + z + z + "     1.0000E+00     1.5000E+00     1.5000E+00" +
      "     1.3636E+00\n" +
      head + "   11     1.2500E+01" + z + "     1.8000E+02     1.0000E+02     1.0000E+02" +
      "     3.0000E+00     5.0000E+00     5.0000E+00     6.0000E+00     9.0000E+00" +
      "     9.0000E+00" + z + z + "     1.5000E+00     2.0000E+00     2.0000E+00" +
      "     1.8182E+00\n" +
      head + "   12     1.2500E+01" + z + "     1.0000E+02     1.0000E+02     1.0000E+02" +
      "     5.0000E+00     7.0000E+00     7.0000E+00     9.0000E+00     1.2000E+01" +
      "     1.2000E+01" + z + z + "     2.0000E+00     2.5000E+00     2.5000E+00" +
      "     2.2727E+00\n" +
      head + "   14     1.2500E+01" + z + "     2.8000E+02     1.0000E+02     1.0500E+02" + z +
      "     2.0000E+00     2.0000E+00" + z + "     3.0000E+00     3.0000E+00" + z + z + z +
      "     5.0000E-01     5.0000E-01     4.5455E-01\n";
  EXPECT_EQ(io::testing::TempDir::slurp(path), want);
  EXPECT_FLOAT_EQ(FAILYR(j), 12.0f / 365.0f + 1.0f);
  EXPECT_EQ(want.find('\n'), 270u);
}
