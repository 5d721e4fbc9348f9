// Lag of lateral and tile flow, their nitrate and the pesticides in lateral
// flow through linear stores.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Substor : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    LAT_TTIME(1) = 1.0f - std::exp(-1.0f / 2.0f);
    TILE_TTIME(1) = 1.0f - std::exp(-24.0f / 48.0f);
    PEST_USED_COUNT = 2;
    NPNO(1) = 1;
    NPNO(2) = 2;
    DECAY_S(1) = std::exp(-0.693f / 10.0f);
    DECAY_S(2) = 0.0f;
  }
  void day(float latq, float latno3, float qtile, float tileno3) {
    LATQ(1) = latq;
    LATNO3(1) = latno3;
    QTILE_DAY = qtile;
    TILENO3(1) = tileno3;
    SUBSTOR();
  }
};

TEST_F(Substor, ReleaseFractionsAndConservation) {
  // Amounts arriving on day 0 and none after reach the channel as f A,
  // f (1 - f) A, ...; released plus held always equals what came in.
  const float fl = LAT_TTIME(1), ft = TILE_TTIME(1);
  const double fld = static_cast<double>(fl), ftd = static_cast<double>(ft);
  auto dbl = [](float x) { return static_cast<double>(x); };
  day(10.0f, 2.0f, 6.0f, 1.0f);
  double lat = dbl(LATQ(1)), tile = dbl(QTILE_DAY), latn = dbl(LATNO3(1)), tilen = dbl(TILENO3(1));
  EXPECT_FLOAT_EQ(LATQ(1), 10.0f * fl);
  EXPECT_FLOAT_EQ(QTILE_DAY, 6.0f * ft);
  for (int k = 1; k <= 5; ++k) {
    day(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(LATQ(1), 10.0 * fld * std::pow(1.0 - fld, k), 1e-5) << k;
    EXPECT_NEAR(QTILE_DAY, 6.0 * ftd * std::pow(1.0 - ftd, k), 1e-5) << k;
    lat += dbl(LATQ(1));
    tile += dbl(QTILE_DAY);
    latn += dbl(LATNO3(1));
    tilen += dbl(TILENO3(1));
  }
  EXPECT_NEAR(lat + dbl(BSS(1, 1)), 10.0, 1e-5);
  EXPECT_NEAR(latn + dbl(BSS(2, 1)), 2.0, 1e-6);
  EXPECT_NEAR(tile + dbl(BSS(3, 1)), 6.0, 1e-5);
  EXPECT_NEAR(tilen + dbl(BSS(4, 1)), 1.0, 1e-6);
}

TEST_F(Substor, WholeReleaseAndDrainsTooFastToLag) {
  // A fraction of 1 releases the store with today's amount and empties it.
  LAT_TTIME(1) = 1.0f;
  BSS(1, 1) = 3.0f;
  BSS(2, 1) = 0.5f;
  day(2.0f, 0.25f, 0.0f, 0.0f);
  EXPECT_EQ(LATQ(1), 5.0f);
  EXPECT_EQ(LATNO3(1), 0.75f);
  EXPECT_EQ(BSS(1, 1), 0.0f);
  EXPECT_EQ(BSS(2, 1), 0.0f);

  // Tile drains whose lag is 0.01 h or less (release fraction 0) pass the
  // day's tile flow and its nitrate straight on; nothing stays behind.
  TILE_TTIME(1) = 0.0f;
  day(0.0f, 0.0f, 4.0f, 0.3f);
  EXPECT_EQ(QTILE_DAY, 4.0f);
  EXPECT_EQ(TILENO3(1), 0.3f);
  EXPECT_EQ(BSS(3, 1), 0.0f);
  EXPECT_EQ(BSS(4, 1), 0.0f);
  // Without drains nothing comes in and nothing goes out.
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);

  // A lateral fraction of 0 keeps everything.
  LAT_TTIME(1) = 0.0f;
  day(2.0f, 0.1f, 0.0f, 0.0f);
  EXPECT_EQ(LATQ(1), 0.0f);
  EXPECT_EQ(BSS(1, 1), 2.0f);
}

TEST_F(Substor, Thresholds) {
  // A store below 1e-6 after today's amount (a negative sum included) is
  // emptied and never released.
  BSS(1, 1) = 4e-7f;
  BSS(3, 1) = 1e-6f;
  day(3e-7f, 0.0f, -2e-6f, 0.0f);
  EXPECT_EQ(BSS(1, 1), 0.0f);
  EXPECT_EQ(BSS(3, 1), 0.0f);
  EXPECT_EQ(LATQ(1), 0.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);

  // A release below 1e-6 is not made: the store keeps the whole amount.
  LAT_TTIME(1) = 0.5f;
  BSS(1, 1) = 1.5e-6f;
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(LATQ(1), 0.0f);
  EXPECT_EQ(BSS(1, 1), 1.5e-6f);
}

TEST_F(Substor, NitrateLeavesOnlyWithItsWater) {
  // Water at 333 mg/L of nitrate (5e-6 kg/ha in 1.5e-6 mm) whose release of
  // water (7.5e-7 mm) is too small to make: its nitrate (2.5e-6 kg/ha) stays
  // held with it, in the lateral and in the tile store alike.
  LAT_TTIME(1) = 0.5f;
  TILE_TTIME(1) = 0.5f;
  BSS(1, 1) = 1.5e-6f;
  BSS(2, 1) = 5e-6f;
  BSS(3, 1) = 1.5e-6f;
  BSS(4, 1) = 5e-6f;
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(LATQ(1), 0.0f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);
  EXPECT_EQ(TILENO3(1), 0.0f);
  EXPECT_EQ(BSS(1, 1), 1.5e-6f);
  EXPECT_EQ(BSS(2, 1), 5e-6f);
  EXPECT_EQ(BSS(3, 1), 1.5e-6f);
  EXPECT_EQ(BSS(4, 1), 5e-6f);

  // A store whose water dried to a trace keeps its nitrate until water comes
  // again; then both leave together, none lost.
  BSS(1, 1) = 5e-7f;
  BSS(3, 1) = 5e-7f;
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(TILENO3(1), 0.0f);
  EXPECT_EQ(BSS(2, 1), 5e-6f);
  EXPECT_EQ(BSS(4, 1), 5e-6f);
  day(2.0f, 0.0f, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(LATQ(1), 1.0f);
  EXPECT_FLOAT_EQ(LATNO3(1), 2.5e-6f);
  EXPECT_FLOAT_EQ(QTILE_DAY, 1.0f);
  EXPECT_FLOAT_EQ(TILENO3(1), 2.5e-6f);
  EXPECT_FLOAT_EQ(LATNO3(1) + BSS(2, 1), 5e-6f);
}

TEST_F(Substor, PesticideLeavesOnlyWithItsWater) {
  // 0.02 kg/ha of pesticide held in 1.5e-6 mm of lateral flow, whose
  // release of water (7.5e-7 mm) is too small to make: the pesticide stays
  // held with it (decaying at its soil rate), as in a store whose water has
  // dried away. When water comes again both leave in the same share.
  HRUPEST(1) = 1;
  PEST_USED_COUNT = 1;
  LAT_TTIME(1) = 0.5f;
  BSS(1, 1) = 1.5e-6f;
  PST_LAG(1, 3, 1) = 0.02f;
  LAT_PST(1) = 0.0f;
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(LATQ(1), 0.0f);
  EXPECT_EQ(LAT_PST(1), 0.0f);
  EXPECT_FLOAT_EQ(PST_LAG(1, 3, 1), 0.02f * DECAY_S(1));
  BSS(1, 1) = 0.0f;
  LAT_PST(1) = 0.0f;
  day(0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(LAT_PST(1), 0.0f);
  const float held = PST_LAG(1, 3, 1);
  EXPECT_FLOAT_EQ(held, 0.02f * DECAY_S(1) * DECAY_S(1));
  LAT_PST(1) = 0.0f;
  day(4.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(LATQ(1), 2.0f);
  EXPECT_FLOAT_EQ(LAT_PST(1), held * DECAY_S(1) * 0.5f);
  EXPECT_FLOAT_EQ(LAT_PST(1) + PST_LAG(1, 3, 1), held * DECAY_S(1));
}

TEST_F(Substor, PesticideInLateralFlow) {
  HRUPEST(1) = 1;
  const float fl = LAT_TTIME(1);
  LAT_PST(1) = 0.02f;
  LAT_PST(2) = 0.01f;
  day(10.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(LAT_PST(1), 0.02f * fl);
  EXPECT_FLOAT_EQ(LAT_PST(2), 0.01f * fl);
  const float held1 = PST_LAG(1, 3, 1);
  EXPECT_FLOAT_EQ(held1, 0.02f * (1.0f - fl));

  // Next day: the held pesticide decays at its soil rate before it is
  // released; one with no half-life keeps nothing from the day before.
  LAT_PST(1) = 0.0f;
  LAT_PST(2) = 0.0f;
  day(0.0f, 0.0f, 0.0f, 0.0f);  // the held lateral flow leaves
  EXPECT_FLOAT_EQ(LAT_PST(1), held1 * DECAY_S(1) * fl);
  EXPECT_EQ(LAT_PST(2), 0.0f);
  EXPECT_EQ(PST_LAG(2, 3, 1), 0.0f);

  // A held amount below 1e-6 is dropped before the decay, whatever the day
  // brings; the slots of the surface-runoff lag are not touched.
  PST_LAG(1, 3, 1) = 9e-7f;
  PST_LAG(1, 1, 1) = 7.0f;
  PST_LAG(1, 2, 1) = 8.0f;
  LAT_PST(1) = 0.001f;
  day(1.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(LAT_PST(1), 0.001f * fl);
  EXPECT_EQ(PST_LAG(1, 1, 1), 7.0f);
  EXPECT_EQ(PST_LAG(1, 2, 1), 8.0f);

  // An HRU without pesticides, or a run with none in use, leaves them alone.
  for (int with : {0, 1}) {
    HRUPEST(1) = with;
    PEST_USED_COUNT = with == 1 ? 0 : 2;
    PST_LAG(1, 3, 1) = 0.5f;
    LAT_PST(1) = 0.25f;
    day(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(PST_LAG(1, 3, 1), 0.5f);
    EXPECT_EQ(LAT_PST(1), 0.25f);
  }
}

}  // namespace
