// Water above saturation in a soil layer just routed.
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
    // Only surfacing effluent carries its nitrate into the runoff and the
    // top layer it passes; water moved by a working system carries none.
    EXPECT_FLOAT_EQ(SURQNO3(j), c.runoff / 100.0f * 20.0f);
    EXPECT_FLOAT_EQ(SOL_NO3(1, j), c.runoff > 0.0f ? SOL_UL(1, j) / 100.0f * 20.0f : 0.0f);
    SURQNO3(j) = 0.0f;
  }
}

TEST_F(SatExcess, FailedSepticEffluentRisesToTheSurface) {
  ISEP_OPT(j) = 2;
  ISEP_TYP(j) = 1;
  I_SEP(j) = 4;
  SPTNO3CONCS(1) = 20.0f;
  SPTNO2CONCS(1) = 1.0f;
  SPTNH4CONCS(1) = 50.0f;
  SPTORGNCONCS(1) = 10.0f;
  SPTORGPS(1) = 4.0f;
  SPTMINPS(1) = 8.0f;

  // A biozone not above saturation is loaded once and moves nothing:
  // 100 mm of effluent water carry 1 kg/ha per mg/L.
  SOL_ST(4, j) = 100.0f;
  SAT_EXCESS(4);
  EXPECT_FLOAT_EQ(SOL_NO3(4, j), 21.0f);
  EXPECT_FLOAT_EQ(SOL_NH3(4, j), 50.0f);
  EXPECT_FLOAT_EQ(SOL_ORGN(4, j), 5.0f);
  EXPECT_FLOAT_EQ(SOL_FON(4, j), 5.0f);
  EXPECT_FLOAT_EQ(SOL_ORGP(4, j), 2.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(4, j), 2.0f);
  EXPECT_FLOAT_EQ(SOL_SOLP(4, j), 8.0f);
  EXPECT_EQ(SOL_NO3(3, j), 0.0f);
  EXPECT_EQ(SOL_ST(3, j), SOL_FC(3, j));

  // A saturated profile: 7 mm above saturation in the biozone rise through
  // the layers and 2 mm (plus the 7 mm) leave the top as runoff.
  for (int l = 1; l <= layers; ++l) {
    SOL_ST(l, j) = SOL_UL(l, j);
    SOL_NO3(l, j) = 0.0f;
    SOL_SOLP(l, j) = 0.0f;
  }
  SOL_ST(1, j) = SOL_UL(1, j) + 2.0f;
  SOL_ST(4, j) = SOL_UL(4, j) + 7.0f;
  const float before = stored();
  SAT_EXCESS(4);
  for (int l = 1; l <= layers; ++l) EXPECT_EQ(SOL_ST(l, j), SOL_UL(l, j));
  EXPECT_FLOAT_EQ(SURFQ(j), 9.0f);
  EXPECT_FLOAT_EQ(SURQ_LAG_DAY, 9.0f);  // surfacing effluent leaves with the lag's loads
  EXPECT_FLOAT_EQ(stored() + SURFQ(j), before);
  EXPECT_FLOAT_EQ(SURQNO3(j), 0.09f * 21.0f);
  EXPECT_FLOAT_EQ(SURQSOLP(j), 0.09f * 8.0f);
  EXPECT_EQ(SEP_TSINCEFAIL(j), 1);
  // Each layer from the biozone up is loaded once, by the water it holds;
  // the top layer after its overflow.
  for (int l = 1; l <= layers; ++l) EXPECT_NEAR(SOL_NO3(l, j), SOL_UL(l, j) / 100.0f * 21.0f, 1e-4f);

  // A running day count is not restarted; a top layer with 1 mm of room
  // takes half of the 2 mm that reach it.
  SEP_TSINCEFAIL(j) = 5;
  SOL_ST(4, j) = SOL_UL(4, j) + 2.0f;
  SOL_ST(1, j) = SOL_UL(1, j) - 1.0f;
  SAT_EXCESS(4);
  EXPECT_FLOAT_EQ(SURFQ(j), 9.0f + 1.0f);
  EXPECT_EQ(SEP_TSINCEFAIL(j), 5);
}
