// Daily reset at the start of an HRU's day, and the open-water HRU's day.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// The daily values that each HRU's day starts from at 0.
const char* const kClearedDaily[] = {
    "SURQ_DAY", "SURQ_FRAC_DAY", "INFIL_DAY", "QTILE_DAY", "TLOSS_DAY", "TLOSS_FRAC_DAY", "PEAK_FLOW_RATE",
    "HALFHR_RAIN_FRAC_DAY", "USLE_EI_DAY", "USLE_LOSS_DAY", "SNOFALL_DAY", "SNOMELT_DAY",
    "SUBLIM_DAY", "ALBEDO_DAY", "PET_DAY", "AET_DAY", "SOIL_ET_DAY", "PLANT_ET_DAY",
    "CANOPY_EVAP_DAY", "TRANSP_MAX_DAY", "VPD_DAY", "LAYER_PERC", "LAYER_LATQ", "LAYER_QTILE",
    "LAYER_FC_EXCESS", "LAYER_CRACK_CAP", "CRACK_VOL_DAY", "DA_RCHG_DAY", "SA_REVAP_DAY",
    "PND_SEEP_MM_DAY", "WET_SEEP_MM_DAY", "HHSURQ_STOR_PREV", "HHSED_STOR_PREV", "BIO_INC_DAY",
    "ROOT_DEPTH_DAY", "N_DEMAND_DAY", "NFIX_DAY", "YIELD_DAY", "N_APP_DAY", "P_APP_DAY",
    "NAUTO_DAY", "PAUTO_DAY", "NCFRT_DAY", "PCFRT_DAY", "NGRZ_DAY", "PGRZ_DAY",
    "HUMUS_MIN_N_DAY", "HUMUS_MIN_P_DAY", "FRESH_MIN_N_DAY", "FRESH_MIN_P_DAY",
    "ACT_TO_STA_N_DAY", "LAB_TO_ACT_P_DAY", "ACT_TO_STA_P_DAY", "DENITRIF_DAY", "NRAIN_DAY",
    "LATNO3_REMOVED_DAY", "ENRICH_RATIO_DAY", "DOX_SATURATION", "ERODED_SED_DAY", "STEP_SED_DAY", "SURQ_LAG_DAY", "BACTP_SURQ_DAY", "BACTLP_SURQ_DAY", "BACTP_SED_DAY",
    "URBAN_SEDORGN_DAY", "URBAN_SEDORGP_DAY",
    "BACTLP_SED_DAY", "BACTP_INCORP_DAY", "BACTLP_INCORP_DAY", "PND_PCP_DAY", "PND_IN_DAY",
    "PND_OUT_DAY", "PND_EVAP_DAY", "PND_SEEP_DAY", "PND_LATQ_CAPT_DAY", "PND_SEDIN_DAY",
    "PND_SEDOUT_DAY", "PND_SEDSETL_DAY", "PND_SAN_IN_DAY", "PND_SIL_IN_DAY", "PND_CLA_IN_DAY",
    "PND_SAG_IN_DAY", "PND_LAG_IN_DAY", "PND_SAN_OUT_DAY", "PND_SIL_OUT_DAY", "PND_CLA_OUT_DAY",
    "PND_SAG_OUT_DAY", "PND_LAG_OUT_DAY", "WET_PCP_DAY", "WET_IN_DAY", "WET_OUT_DAY",
    "WET_EVAP_DAY", "WET_SEEP_DAY", "WET_LATQ_CAPT_DAY", "WET_SEDIN_DAY", "WET_SEDOUT_DAY",
    "WET_SEDSETL_DAY", "POT_PCP_DAY", "POT_OUT_DAY", "POT_EVAP_DAY", "POT_SEEP_DAY",
    "POT_SEDOUT_DAY", "POT_SAN_OUT_DAY", "POT_SIL_OUT_DAY", "POT_CLA_OUT_DAY", "POT_SAG_OUT_DAY",
    "POT_LAG_OUT_DAY"};
// Work arrays of the current HRU cleared whole.
const char* const kClearedWork[] = {"HHQDAY", "UBNRUNOFF", "UBNTSS", "IRMMDT", "LAT_PST",
                                    "PSTSOL"};

float& real_scalar(const char* name) {
  const ItemInfo* item = state_registry().find(name);
  EXPECT_NE(item, nullptr) << name;
  EXPECT_EQ(item->kind, ItemKind::Scalar) << name;
  EXPECT_EQ(item->type, ElemType::Real) << name;
  return *static_cast<float*>(item->data);
}
void fill_real_array(const char* name, float v) {
  const ItemInfo* item = state_registry().find(name);
  ASSERT_NE(item, nullptr) << name;
  ASSERT_EQ(item->type, ElemType::Real) << name;
  auto* p = static_cast<float*>(item->data);
  for (std::size_t i = 0; i < item->count; ++i) p[i] = v;
}

class DailyReset : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 3, .steps = 4, .pest_use = 2});
    CUR_HRU = 2;
  }
  void TearDown() override { reset_state(); }
};

TEST_F(DailyReset, ClearsTheDailyValuesAndLoadsThePrecipitation) {
  EXPECT_EQ(std::size(kClearedDaily), 107u);
  for (const char* name : kClearedDaily) real_scalar(name) = 7.5f;
  for (const char* name : kClearedWork) fill_real_array(name, 3.0f);
  PRECIPDT = 9.0f;
  HHSEDY = 4.0f;
  // Values of the HRU and of the day that the reset leaves alone.
  PET_INPUT_DAY = 5.5f;
  CRACK_FLOW_DAY = 1.5f;
  SURFQ(2) = 6.0f;
  LATQ(2) = 2.0f;
  QDR(2) = 8.0f;
  TMX(2) = 25.0f;
  SUBP = 11.0f;
  SUBP(2) = 14.25f;
  STEPS_PER_DAY = 4;
  for (int k = 1; k <= 4; ++k) {
    RAINSUB(2, k) = 1.5f * static_cast<float>(k);
    RAINSUB(1, k) = 100.0f;
  }

  VARINIT();

  for (const char* name : kClearedDaily) EXPECT_EQ(real_scalar(name), 0.0f) << name;
  for (const char* name : kClearedWork)
    EXPECT_TRUE(item_is_clear(*state_registry().find(name))) << name;
  EXPECT_EQ(PRECIP_DAY, 14.25f);
  EXPECT_EQ(PRECIPDT(1), 0.0f);  // the instant before the first step
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PRECIPDT(k + 1), 1.5f * static_cast<float>(k)) << k;
  // Only the step sediment of the HRU being started is cleared: the other
  // HRUs of the subbasin keep theirs.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(HHSEDY(2, k), 0.0f);
    EXPECT_EQ(HHSEDY(1, k), 4.0f);
    EXPECT_EQ(HHSEDY(3, k), 4.0f);
  }
  EXPECT_EQ(PET_INPUT_DAY, 5.5f);
  EXPECT_EQ(CRACK_FLOW_DAY, 1.5f);
  EXPECT_EQ(SURFQ(2), 6.0f);
  EXPECT_EQ(LATQ(2), 2.0f);
  EXPECT_EQ(QDR(2), 8.0f);
  EXPECT_EQ(TMX(2), 25.0f);
}

TEST_F(DailyReset, RunWithoutSubDailyStepsOrWithFewerThanAllocated) {
  PRECIPDT = 9.0f;
  RAINSUB = 2.0f;
  SUBP(2) = 3.0f;
  STEPS_PER_DAY = 0;
  VARINIT();
  EXPECT_TRUE(item_is_clear(*state_registry().find("PRECIPDT")));
  EXPECT_EQ(PRECIP_DAY, 3.0f);

  // Two steps of the four allocated: the later elements stay 0.
  STEPS_PER_DAY = 2;
  PRECIPDT = 9.0f;
  VARINIT();
  EXPECT_EQ(PRECIPDT(1), 0.0f);
  EXPECT_EQ(PRECIPDT(2), 2.0f);
  EXPECT_EQ(PRECIPDT(3), 2.0f);
  EXPECT_EQ(PRECIPDT(4), 0.0f);
  EXPECT_EQ(PRECIPDT(5), 0.0f);
}

// The work arrays of a few elements (a step or a pesticide each) are cleared
// whole at every size, and the step sediment of the HRU being started only:
// the rows of the HRUs on either side keep every value.
TEST_F(DailyReset, WorkArraysOfEverySizeClearedAndNothingBeside) {
  for (int steps = 1; steps <= 6; ++steps) {
    for (int pests = 1; pests <= 3; ++pests) {
      SCOPED_TRACE("steps " + std::to_string(steps) + ", pesticides " + std::to_string(pests));
      reset_state();
      okav_test::allocate_state({.hru = 3, .steps = steps, .pest_use = pests});
      CUR_HRU = 2;
      STEPS_PER_DAY = steps;
      for (const char* name : kClearedWork) fill_real_array(name, 3.0f);
      HHSEDY = 4.0f;
      VARINIT();
      for (const char* name : kClearedWork)
        EXPECT_TRUE(item_is_clear(*state_registry().find(name))) << name;
      for (int k = 1; k <= steps; ++k) {
        EXPECT_EQ(HHSEDY(1, k), 4.0f) << k;
        EXPECT_EQ(HHSEDY(2, k), 0.0f) << k;
        EXPECT_EQ(HHSEDY(3, k), 4.0f) << k;
      }
    }
  }
}

using OpenWaterDay = DailyReset;

// The open-water evaporation by hand: tk = 293.15 K, slope 1.4575 hPa/K,
// weight 0.6819, net radiation 7.541 mm.
TEST_F(OpenWaterDay, PriestleyTaylorEvaporationOfOpenWater) {
  TMPAV(2) = 20.0f;
  HRU_RA(2) = 20.0f;
  SURQ_DAY = 3.0f;  // nothing else of the day is written
  PRECIP_DAY = 12.0f;
  WATER_HRU();
  EXPECT_EQ(ALBEDO_DAY, 0.08f);
  EXPECT_NEAR(PET_DAY, 6.582f, 5e-4f);
  EXPECT_NEAR(AET_DAY, 4.607f, 5e-4f);
  EXPECT_EQ(SURQ_DAY, 3.0f);
  EXPECT_EQ(PRECIP_DAY, 12.0f);

  for (float t : {-20.0f, 0.0f, 5.0f, 35.0f}) {
    TMPAV(2) = t;
    HRU_RA(2) = 15.0f;
    WATER_HRU();
    EXPECT_GT(PET_DAY, 0.0f) << t;
    EXPECT_EQ(AET_DAY, 0.7f * PET_DAY) << t;
  }
  // Evaporation grows with the temperature through the slope of the curve.
  TMPAV(2) = 10.0f;
  WATER_HRU();
  const float cool = PET_DAY;
  TMPAV(2) = 30.0f;
  WATER_HRU();
  EXPECT_GT(PET_DAY, cool);

  HRU_RA(2) = 0.0f;
  TMPAV(2) = 25.0f;
  WATER_HRU();
  EXPECT_EQ(PET_DAY, 0.0f);
  EXPECT_EQ(AET_DAY, 0.0f);
}

}  // namespace
