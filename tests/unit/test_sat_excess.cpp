// Water above saturation in a soil layer just routed.
#include <cmath>

#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
using SatExcess = SoilWater;

// Water of the profile, the pothole and the surface runoff, with what passes down.
float water_total() {
  return SoilWater::stored() + POT_VOL(1) + SURFQ(1) + LAYER_PERC;
}
}  // namespace

TEST_F(SatExcess, WithoutSepticTheExcessMovesOnOrUp) {
  // A layer above the bottom passes its excess down; 1e-4 mm or less stays.
  SOL_ST(2, j) = SOL_UL(2, j) + 0.00009f;
  LAYER_PERC = 1.0f;
  SAT_EXCESS(2);
  EXPECT_EQ(LAYER_PERC, 1.0f);
  EXPECT_EQ(SOL_ST(2, j), SOL_UL(2, j) + 0.00009f);

  SOL_ST(2, j) = SOL_UL(2, j) + 5.0f;
  const float before = water_total();
  SAT_EXCESS(2);
  EXPECT_FLOAT_EQ(LAYER_PERC, 6.0f);
  EXPECT_EQ(SOL_ST(2, j), SOL_UL(2, j));
  EXPECT_FLOAT_EQ(water_total(), before);

  // The bottom layer pushes 5 mm up: 2 mm fill layer 3, 3 mm go into layer 2
  // with 10 mm of room.
  LAYER_PERC = 0.0f;
  SOL_ST(4, j) = SOL_UL(4, j) + 5.0f;
  SOL_ST(3, j) = SOL_UL(3, j) - 2.0f;
  SOL_ST(2, j) = SOL_UL(2, j) - 10.0f;
  const float before_up = water_total();
  SAT_EXCESS(4);
  EXPECT_EQ(SOL_ST(4, j), SOL_UL(4, j));
  EXPECT_EQ(SOL_ST(3, j), SOL_UL(3, j));
  EXPECT_FLOAT_EQ(SOL_ST(2, j), SOL_UL(2, j) - 7.0f);
  EXPECT_EQ(POT_VOL(j), 0.0f);
  EXPECT_EQ(LAYER_PERC, 0.0f);
  EXPECT_FLOAT_EQ(water_total(), before_up);

  // With every layer saturated what the top layer cannot hold goes into the
  // pothole where the HRU has one, and otherwise runs off with the day's
  // surface runoff; a one-layer profile sends its excess the same way.
  struct Case {
    float pot_fr;
    int layers;
    float excess, pothole, runoff;
  };
  for (const Case c : {Case{0.3f, 4, 5.0f, 5.0f, 0.0f}, Case{0.0f, 4, 5.0f, 0.0f, 5.0f},
                       Case{0.3f, 1, 1.5f, 1.5f, 0.0f}, Case{0.0f, 1, 1.5f, 0.0f, 1.5f}}) {
    SCOPED_TRACE(testing::Message() << "POT_FR " << c.pot_fr << ", " << c.layers << " layers");
    POT_FR(j) = c.pot_fr;
    SOL_NLY(j) = c.layers;
    POT_VOL(j) = 0.0f;
    SURFQ(j) = 2.0f;
    SURQ_DAY = 2.0f;
    SURQ_LAG_DAY = 1.5f;
    LAYER_PERC = 0.0f;
    for (int l = 1; l <= layers; ++l) SOL_ST(l, j) = SOL_UL(l, j);
    SOL_ST(c.layers, j) = SOL_UL(c.layers, j) + c.excess;
    const float before = water_total();
    SAT_EXCESS(c.layers);
    EXPECT_FLOAT_EQ(POT_VOL(j), c.pothole);
    EXPECT_FLOAT_EQ(SURFQ(j), 2.0f + c.runoff);
    EXPECT_FLOAT_EQ(SURQ_DAY, 2.0f + c.runoff);  // the day's runoff, whose loads follow from it
    // The runoff joins the water the lag's loads leave the HRU with today.
    EXPECT_FLOAT_EQ(SURQ_LAG_DAY, 1.5f + c.runoff);
    EXPECT_EQ(LAYER_PERC, 0.0f);
    EXPECT_FLOAT_EQ(water_total(), before);
    for (int l = 1; l <= c.layers; ++l) EXPECT_EQ(SOL_ST(l, j), SOL_UL(l, j));
  }
  SOL_NLY(j) = layers;
}

// With a septic system, working or failed, every layer's water above
// saturation moves as without one, except in the biozone of a failed system,
// which sends it to the surface (an empty biozone sends nothing).
TEST_F(SatExcess, WithSepticTheExcessMovesAsWithoutOne) {
  struct Case {
    const char* what;
    int status, biozone, layer;
    float excess;                  // water above saturation in the routed layer (mm)
    float perc, pothole, runoff;   // where it goes (mm)
  };
  const Case cases[] = {
      {"working system, biozone layer", 1, 3, 3, 5.0f, 5.0f, 0.0f, 0.0f},
      {"working system, layer above the biozone", 1, 3, 2, 5.0f, 5.0f, 0.0f, 0.0f},
      {"working system, bottom layer", 1, 3, 4, 5.0f, 0.0f, 5.0f, 0.0f},
      {"working system, biozone is the bottom layer", 1, 4, 4, 5.0f, 0.0f, 5.0f, 0.0f},
      {"failed system, layer above the biozone", 2, 3, 2, 5.0f, 5.0f, 0.0f, 0.0f},
      {"failed system, bottom layer below the biozone", 2, 3, 4, 5.0f, 0.0f, 5.0f, 0.0f},
      {"failed system, biozone is the top layer", 2, 1, 1, 5.0f, 0.0f, 0.0f, 5.0f},
      {"failed system, empty biozone", 2, 3, 3, -180.0f, 0.0f, 0.0f, 0.0f},
  };
  POT_FR(j) = 0.25f;  // the profile's overflow goes into the HRU's pothole
  QSTEMM(j) = 3.0f;   // effluent the biozone took in today (mm)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ISEP_OPT(j) = c.status;
    I_SEP(j) = c.biozone;
    ISEP_TYP(j) = 1;
    SPTNO3CONCS(1) = 20.0f;
    for (int l = 1; l <= layers; ++l) {
      SOL_ST(l, j) = SOL_UL(l, j);
      SOL_NO3(l, j) = 0.0f;
    }
    SOL_ST(c.layer, j) = SOL_UL(c.layer, j) + c.excess;
    LAYER_PERC = 0.0f;
    POT_VOL(j) = 0.0f;
    SURFQ(j) = 0.0f;
    SURQ_DAY = SURQ_LAG_DAY = 0.0f;
    const float before = water_total();
    SAT_EXCESS(c.layer);
    for (int l = 1; l <= layers; ++l)
      EXPECT_EQ(SOL_ST(l, j), c.excess < 0.0f && l == c.layer ? 0.0f : SOL_UL(l, j)) << "layer " << l;
    EXPECT_FLOAT_EQ(LAYER_PERC, c.perc);
    EXPECT_FLOAT_EQ(POT_VOL(j), c.pothole);
    EXPECT_FLOAT_EQ(SURFQ(j), c.runoff);
    EXPECT_FLOAT_EQ(SURQ_DAY, c.runoff);
    EXPECT_FLOAT_EQ(SURQ_LAG_DAY, c.runoff);
    EXPECT_FLOAT_EQ(water_total(), before);
    // Only the failed biozone's effluent carries nitrate: of the 5 mm that
    // surface from a biozone in the top layer, the day's 3 mm of effluent
    // run off with theirs and the top layer keeps none; water moved by a
    // working system carries none.
    EXPECT_FLOAT_EQ(SURQNO3(j), c.runoff > 0.0f ? 0.03f * 20.0f : 0.0f);
    EXPECT_EQ(SOL_NO3(1, j), 0.0f);
    SURQNO3(j) = 0.0f;
  }
}

// Nitrogen and phosphorus of the profile (kg/ha).
double profile_n() {
  double n = 0.0;
  for (int l = 1; l <= SoilWater::layers; ++l)
    n += double(SOL_NO3(l, 1)) + double(SOL_NH3(l, 1)) + double(SOL_ORGN(l, 1)) + double(SOL_FON(l, 1));
  return n;
}
double profile_p() {
  double p = 0.0;
  for (int l = 1; l <= SoilWater::layers; ++l)
    p += double(SOL_SOLP(l, 1)) + double(SOL_ORGP(l, 1)) + double(SOL_FOP(l, 1));
  return p;
}

// The effluent of the failed system: 21 mg/L of nitrate and nitrite, 50 of
// ammonium, 10 of organic N, 4 of organic P and 8 of mineral P; 1 mm of it
// carries 0.01 kg/ha per mg/L.
void failed_effluent(int biozone, float effluent_mm) {
  constexpr int j = SoilWater::j;
  ISEP_OPT(j) = 2;
  ISEP_TYP(j) = 1;
  I_SEP(j) = biozone;
  QSTEMM(j) = effluent_mm;
  SPTNO3CONCS(1) = 20.0f;
  SPTNO2CONCS(1) = 1.0f;
  SPTNH4CONCS(1) = 50.0f;
  SPTORGNCONCS(1) = 10.0f;
  SPTORGPS(1) = 4.0f;
  SPTMINPS(1) = 8.0f;
}

// The day's effluent rises first out of the failed biozone: each layer keeps
// the effluent that reaches it less what rises on, and takes that
// effluent's nutrients alone, whatever water it holds; what surfaces runs
// off with the nitrate and mineral P of the effluent in it.
TEST_F(SatExcess, FailedSepticEffluentRisesToTheSurface) {
  failed_effluent(4, 10.0f);

  // A biozone not above saturation keeps the day's 10 mm of effluent,
  // 0.1 kg/ha per mg/L, and moves nothing.
  SOL_ST(4, j) = 100.0f;
  SAT_EXCESS(4);
  EXPECT_FLOAT_EQ(SOL_NO3(4, j), 2.1f);
  EXPECT_FLOAT_EQ(SOL_NH3(4, j), 5.0f);
  EXPECT_FLOAT_EQ(SOL_ORGN(4, j), 0.5f);
  EXPECT_FLOAT_EQ(SOL_FON(4, j), 0.5f);
  EXPECT_FLOAT_EQ(SOL_ORGP(4, j), 0.2f);
  EXPECT_FLOAT_EQ(SOL_FOP(4, j), 0.2f);
  EXPECT_FLOAT_EQ(SOL_SOLP(4, j), 0.8f);
  EXPECT_EQ(SOL_NO3(3, j), 0.0f);
  EXPECT_EQ(SOL_ST(3, j), SOL_FC(3, j));

  struct Case {
    const char* what;
    float effluent;            // effluent the biozone took in today (mm)
    float biozone_temp;        // deg C
    float biozone_excess;      // water above saturation in the biozone (mm)
    float top_room;            // room left in the saturated profile's top layer (mm)
    int count_before, count_after;
    float runoff;              // water that surfaces (mm)
    float kept[layers + 1];    // effluent each layer keeps (mm)
    float surfaced;            // effluent in the runoff (mm)
  };
  const Case cases[] = {
      // 7 mm rise through the saturated layers with the day's 5 mm of
      // effluent and surface with 2 mm standing on the top layer.
      {"saturated profile", 5.0f, 10.0f, 7.0f, -2.0f, 0, 1, 9.0f, {0, 0, 0, 0, 0}, 5.0f},
      // 2 mm rise, 1 mm finds room in the top layer: the biozone keeps 3 mm
      // of the 5, the top layer 1 and 1 runs off.
      {"top layer with room", 5.0f, 10.0f, 2.0f, 1.0f, 5, 5, 1.0f, {0, 1, 0, 0, 3}, 1.0f},
      // More water than effluent rises: the 5 mm of effluent rise first and
      // surface first; of the 12 mm, 8 find room in the top layer, which
      // keeps 1 mm of effluent, and 4 mm of it run off.
      {"soil water rises too", 5.0f, 10.0f, 12.0f, 8.0f, 0, 1, 4.0f, {0, 1, 0, 0, 0}, 4.0f},
      // A frozen biozone took in no effluent: its water rises without any.
      {"frozen biozone", 0.0f, -1.0f, 4.0f, -1.0f, 0, 1, 5.0f, {0, 0, 0, 0, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QSTEMM(j) = c.effluent == 0.0f ? 6.0f : c.effluent;  // a frozen layer takes in none of it
    SOL_TMP(4, j) = c.biozone_temp;
    for (int l = 1; l <= layers; ++l) {
      SOL_ST(l, j) = SOL_UL(l, j);
      SOL_NO3(l, j) = SOL_NH3(l, j) = SOL_ORGN(l, j) = SOL_FON(l, j) = 0.0f;
      SOL_ORGP(l, j) = SOL_FOP(l, j) = SOL_SOLP(l, j) = 0.0f;
    }
    SOL_ST(1, j) = SOL_UL(1, j) - c.top_room;
    SOL_ST(4, j) = SOL_UL(4, j) + c.biozone_excess;
    SURFQ(j) = SURQ_DAY = SURQ_LAG_DAY = 0.0f;
    SURQNO3(j) = SURQSOLP(j) = 0.0f;
    SEP_TSINCEFAIL(j) = c.count_before;
    const float before = stored();
    SAT_EXCESS(4);
    // The water rises as before: the profile saturated, the rest runs off.
    for (int l = 2; l <= layers; ++l) EXPECT_EQ(SOL_ST(l, j), SOL_UL(l, j)) << "layer " << l;
    EXPECT_FLOAT_EQ(SURFQ(j), c.runoff);
    EXPECT_FLOAT_EQ(SURQ_LAG_DAY, c.runoff);  // surfacing water leaves with the lag's loads
    EXPECT_FLOAT_EQ(stored() + SURFQ(j), before);
    EXPECT_EQ(SEP_TSINCEFAIL(j), c.count_after);
    for (int l = 1; l <= layers; ++l) {
      SCOPED_TRACE(l);
      EXPECT_NEAR(SOL_NO3(l, j), c.kept[l] * 0.01f * 21.0f, 1e-5f);
      EXPECT_NEAR(SOL_NH3(l, j), c.kept[l] * 0.01f * 50.0f, 1e-5f);
      EXPECT_NEAR(SOL_ORGN(l, j) + SOL_FON(l, j), c.kept[l] * 0.01f * 10.0f, 1e-5f);
      EXPECT_NEAR(SOL_ORGP(l, j) + SOL_FOP(l, j), c.kept[l] * 0.01f * 4.0f, 1e-5f);
      EXPECT_NEAR(SOL_SOLP(l, j), c.kept[l] * 0.01f * 8.0f, 1e-5f);
    }
    EXPECT_NEAR(SURQNO3(j), c.surfaced * 0.01f * 21.0f, 1e-5f);
    EXPECT_NEAR(SURQSOLP(j), c.surfaced * 0.01f * 8.0f, 1e-5f);
  }
  SOL_TMP(4, j) = 10.0f;
}

// Thirty days of a failed system whose profile fills and overflows, under
// rain on every third day and with the biozone frozen on days 10 to 12:
// the soil and the runoff take all the nitrate and mineral P of the effluent
// that entered the soil and no more, and of its N and P at most what it
// brought. Later the same day the run-on of the HRUs above percolates
// through the profile (the effluent already in): it carries none.
TEST_F(SatExcess, FailedSepticSoilTakesNoMoreThanTheEffluentBrings) {
  failed_effluent(3, 15.0f);
  SOL_UL(3, j) = SOL_FC(3, j) + 1.0f;  // the clogged biozone
  POT_FR(j) = 0.0f;
  SOL_K(2, j) = 0.2f;  // a tight layer above the drain field
  HRU_SLP(j) = 0.002f;
  const double n0 = profile_n(), p0 = profile_p();
  double effluent = 0.0, runoff_no3 = 0.0, runoff_solp = 0.0, runoff = 0.0;
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(day);
    SOL_TMP(3, j) = day >= 10 && day <= 12 ? -1.0f : 10.0f;
    for (const bool run_on : {false, true}) {
      INFIL_DAY = run_on ? 4.0f : (day % 3 == 0 ? 40.0f : 0.0f);
      const float effluent_today = QSTEMM(j);
      if (run_on) QSTEMM(j) = 0.0f;  // as the landscape routing's pass does
      SURFQ(j) = SURQ_DAY = SURQ_LAG_DAY = 0.0f;
      SURQNO3(j) = SURQSOLP(j) = 0.0f;
      SEPTIC_SOIL_DAY = 0.0f;
      for (int l = 1; l <= layers; ++l) SOL_PRK(l, j) = 0.0f;
      PERCMAIN();
      QSTEMM(j) = effluent_today;
      effluent += double(SEPTIC_SOIL_DAY);
      runoff += double(SURFQ(j));
      runoff_no3 += double(SURQNO3(j));
      runoff_solp += double(SURQSOLP(j));
    }
  }
  // 27 days of 15 mm entered the biozone; the system overflowed.
  EXPECT_FLOAT_EQ(float(effluent), 27.0f * 15.0f);
  ASSERT_GT(runoff, 10.0);
  ASSERT_GT(runoff_no3, 0.0);
  EXPECT_GT(SEP_TSINCEFAIL(j), 0);
  const double kg = effluent * 0.01;
  double no3 = 0.0, solp = 0.0;
  for (int l = 1; l <= layers; ++l) {
    no3 += double(SOL_NO3(l, j));
    solp += double(SOL_SOLP(l, j));
  }
  EXPECT_NEAR(no3 + runoff_no3, kg * 21.0, 1e-4 * kg * 21.0);
  EXPECT_NEAR(solp + runoff_solp, kg * 8.0, 1e-4 * kg * 8.0);
  EXPECT_LE(profile_n() - n0 + runoff_no3, kg * (21.0 + 50.0 + 10.0) * (1.0 + 1e-5));
  EXPECT_LE(profile_p() - p0 + runoff_solp, kg * (4.0 + 8.0) * (1.0 + 1e-5));
}

// The effluent that surfaces from a failed biozone runs off with its nitrate
// and mineral P, and the day's runoff then takes the top layer's on top of
// them: neither the nitrate movement nor the soluble phosphorus movement of
// the day loses what the surfacing effluent brought.
TEST_F(SatExcess, FailedSepticRunoffKeepsTheSurfacingEffluentsLoads) {
  failed_effluent(4, 5.0f);
  // The saturated profile with 2 mm standing on its top layer: the biozone's
  // 7 mm rise with the day's 5 mm of effluent, and 9 mm run off.
  for (int l = 1; l <= layers; ++l) {
    SOL_ST(l, j) = SOL_UL(l, j);
    SOL_PRK(l, j) = FLAT(l, j) = 0.0f;
    CONV_WT(l, j) = 1000.0f;
    PPERCO_SUB(l, j) = 10.0f;
  }
  SOL_ST(1, j) = SOL_UL(1, j) + 2.0f;
  SOL_ST(4, j) = SOL_UL(4, j) + 7.0f;
  SOL_NO3(1, j) = 10.0f;
  SOL_SOLP(1, j) = 5.0f;
  SURFQ(j) = SURQ_DAY = SURQ_LAG_DAY = 0.0f;
  SURQNO3(j) = SURQSOLP(j) = 0.0f;  // the day's reset
  SAT_EXCESS(4);
  ASSERT_FLOAT_EQ(SURFQ(j), 9.0f);
  // The 5 mm of effluent: 0.05 kg/ha per mg/L.
  const float effluent_no3 = 0.05f * 21.0f, effluent_solp = 0.05f * 8.0f;

  // Nitrate: the 9 mm of runoff leave layer 1 (2 mm of it open to nitrate)
  // at 0.2 of the mobile water's concentration, 10 (1 - e^-4.5) / 9.
  ANION_EXCL(j) = 0.5f;
  NO3_PERC_COEF = 0.2f;
  DIS_STREAM(j) = 1.0f;
  NLCH();
  const float layer_no3 = 0.2f * 10.0f * (1.0f - std::exp(-4.5f));
  EXPECT_NEAR(SURQNO3(j), effluent_no3 + layer_no3, 2e-6f);
  EXPECT_NEAR(SOL_NO3(1, j), 10.0f - layer_no3, 2e-6f);

  // Soluble P: the 9 mm of runoff take 9 / (1.25 x 10 x 175) of layer 1's.
  SOL_BD(1, j) = 1.25f;
  P_PART_COEF = 175.0f;
  P_PERC_COEF = 10.0f;
  HRU_DAFR(j) = 1.0f;
  SOLP();
  const float layer_solp = 5.0f * 9.0f / 2187.5f;
  EXPECT_NEAR(SURQSOLP(j), effluent_solp + layer_solp, 1e-7f);
  EXPECT_NEAR(SOL_SOLP(1, j), 5.0f - layer_solp, 1e-6f);
}

TEST_F(SatExcess, WaterRisingFromTheBottomCarriesItsNitrateAndSolubleP) {
  // Nitrate of 0.1 kg/ha a millimetre of water in every layer, soluble P of
  // 10 kg/ha, which the water holds over a depth of 1000 mm (CONV_WT 1000 and
  // a percolation coefficient of 1000): water leaving a layer takes its
  // share of the layer's water of the nitrate and its share of 1000 mm of
  // the soluble P.
  const auto fill = [&] {
    for (int l = 1; l <= layers; ++l) {
      SOL_ST(l, j) = SOL_UL(l, j);
      SOL_NO3(l, j) = 0.1f * SOL_UL(l, j);
      SOL_SOLP(l, j) = 10.0f;
      CONV_WT(l, j) = 1000.0f;
      PPERCO_SUB(l, j) = 1000.0f;
    }
    P_PERC_COEF = 1000.0f;
    SURFQ(j) = SURQ_DAY = SURQ_LAG_DAY = 0.0f;
    SURQNO3(j) = SURQSOLP(j) = 0.0f;
    POT_VOL(j) = POT_NO3(j) = POT_SOLP(j) = 0.0f;
    LAYER_PERC = 0.0f;
  };
  const auto nitrate = [&] {
    float s = SURQNO3(j) + POT_NO3(j) / HRU_HA(j);
    for (int l = 1; l <= layers; ++l) s += SOL_NO3(l, j);
    return s;
  };
  const auto phosphorus = [&] {
    float s = SURQSOLP(j) + POT_SOLP(j) / HRU_HA(j);
    for (int l = 1; l <= layers; ++l) s += SOL_SOLP(l, j);
    return s;
  };

  // 15 mm rise out of the bottom layer, through layer 3, into layer 2 with
  // 20 mm of room: 1.5 kg/ha of nitrate move up, and of the soluble P 0.15
  // out of layer 4, then 0.015 x 10.15 out of layer 3.
  fill();
  SOL_ST(2, j) = SOL_UL(2, j) - 20.0f;
  SOL_NO3(2, j) = 0.1f * SOL_ST(2, j);
  SOL_ST(4, j) = SOL_UL(4, j) + 15.0f;
  SOL_NO3(4, j) = 0.1f * SOL_ST(4, j);
  float n0 = nitrate(), p0 = phosphorus();
  SAT_EXCESS(4);
  EXPECT_FLOAT_EQ(SOL_NO3(4, j), 26.0f);
  EXPECT_FLOAT_EQ(SOL_NO3(3, j), 18.0f);
  EXPECT_FLOAT_EQ(SOL_NO3(2, j), 7.0f + 1.5f);
  EXPECT_FLOAT_EQ(SOL_NO3(1, j), 0.4f);
  EXPECT_FLOAT_EQ(SOL_SOLP(4, j), 9.85f);
  EXPECT_FLOAT_EQ(SOL_SOLP(3, j), 10.15f * 0.985f);
  EXPECT_FLOAT_EQ(SOL_SOLP(2, j), 10.0f + 10.15f * 0.015f);
  EXPECT_EQ(SURQNO3(j), 0.0f);
  EXPECT_NEAR(nitrate(), n0, 1e-5f);
  EXPECT_NEAR(phosphorus(), p0, 1e-5f);

  // The saturated profile: 13 mm overflow the top layer at the profile's
  // 0.1 kg/ha a millimetre, 1.3 kg/ha of nitrate, into the day's runoff or
  // the pothole; each layer passes on 0.013 of the soluble P it holds with
  // what it received.
  for (const float pot_fr : {0.0f, 0.3f}) {
    SCOPED_TRACE(testing::Message() << "POT_FR " << pot_fr);
    fill();
    POT_FR(j) = pot_fr;
    SOL_ST(4, j) = SOL_UL(4, j) + 13.0f;
    SOL_NO3(4, j) = 0.1f * SOL_ST(4, j);
    n0 = nitrate();
    p0 = phosphorus();
    SAT_EXCESS(4);
    float p = 0.0f;
    for (int l = layers; l >= 1; --l) p = (10.0f + p) * 0.013f;
    const float runoff_no3 = pot_fr > 0.0f ? POT_NO3(j) / HRU_HA(j) : SURQNO3(j);
    const float runoff_solp = pot_fr > 0.0f ? POT_SOLP(j) / HRU_HA(j) : SURQSOLP(j);
    EXPECT_NEAR(runoff_no3, 1.3f, 2e-6f);
    EXPECT_NEAR(runoff_solp, p, 1e-6f);
    EXPECT_FLOAT_EQ(pot_fr > 0.0f ? POT_VOL(j) : SURFQ(j), 13.0f);
    for (int l = 1; l <= layers; ++l) EXPECT_NEAR(SOL_NO3(l, j), 0.1f * SOL_UL(l, j), 2e-5f);
    EXPECT_NEAR(nitrate(), n0, 2e-5f);
    EXPECT_NEAR(phosphorus(), p0, 1e-5f);
  }
  POT_FR(j) = 0.0f;
}
