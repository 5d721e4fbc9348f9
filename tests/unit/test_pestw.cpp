// The pesticide summary of a pass and the volume-balance residuals of the
// ponds and reservoirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// 1000 m3 at the start, 30 evaporated, 20 seeped, 500 in, 50 of rain, 400
// out and 1000 at the end leave 100 m3 over 10 ha: 1 mm; 5 t + 2 in - 1 out
// - 0.5 settled - 5 at the end leave 0.5 t over 10 ha: 0.05 t/ha. The other
// arguments are left as they were; more water at the end than came gives a
// negative residual.
TEST(VolumeBalance, ResidualsOfAStorage) {
  struct Case {
    float final_vol, water_mm;
  };
  for (const Case c : {Case{1000.0f, 1.0f}, Case{1300.0f, -2.0f}}) {
    const float evap = 30.0f, seep = 20.0f, pcp = 50.0f, in = 500.0f, out = 400.0f;
    const float sed_in = 2.0f, sed_out = 1.0f, settled = 0.5f, sed_final = 5.0f, area = 10.0f;
    float vol = 1000.0f, sed = 5.0f;
    VBL(evap, seep, pcp, in, out, vol, sed, sed_in, sed_out, settled, c.final_vol, sed_final, area);
    EXPECT_FLOAT_EQ(vol, c.water_mm);
    EXPECT_FLOAT_EQ(sed, 0.05f);
    EXPECT_EQ(evap + seep + pcp + in + out, 1000.0f);
    EXPECT_EQ(sed_in + sed_out + settled + sed_final + area, 18.5f);
  }
}

class PestwTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .layer = 2, .pest_use = 1, .pest_db = 3});
    dir_.enter();
    io::OUTPUT_STD_FILE.open_required("output.std");
    io::OUTPUT2_STD_FILE.open_required("output2.std");
    PEST_USED_COUNT = 1;
    NPNO(1) = 3;
    PNAME(3) = "ATRAZINE";
    HRU_COUNT = 2;
    HRUPEST(1) = 1;
    HRU_DAFR(1) = 0.25f;
    HRU_DAFR(2) = 0.75f;
    SOL_NLY(1) = 2;
    PLT_PST(1, 1) = 0.5f;
    SOL_PST(1, 1, 1) = 0.25f;
    SOL_PST(1, 1, 2) = 0.75f;
    PLT_PST(1, 2) = 4.0f;  // no pesticide HRU: not counted
    WSHD_PSTAP(1) = 0.5f;
    WSHD_PSTDG(1) = 0.125f;
    WPSTAAO(1, 1) = 12.5f;
    WPSTAAO(1, 2) = 2.25f;
    WPSTAAO(1, 3) = 0.0009765625f;  // 2^-10 kg/ha
    WPSTAAO(1, 4) = 0.000732421875f;  // 3 x 2^-12 kg/ha
    PASS_INDEX = 1;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  std::string file(const std::string& name) {
    io::close_output_units();
    return okav_test::slurp_file(dir_ / name);
  }
  okav_test::ScratchDir dir_{"pestw"};
};

// The eleven lines of a pesticide: kg/ha amounts in mg/ha (converted in
// place), the runoff loads as summed, the final amounts of the pesticide
// HRUs over the watershed.
TEST_F(PestwTest, BlockOfElevenLines) {
  PESTW();
  const std::string pad(19, ' ');
  EXPECT_EQ(file("output.std"),
            "\nAVERAGE ANNUAL PESTICIDE SUMMARY DATA, PESTICIDE #  3: ATRAZINE        \n" + pad +
                "APPLIED =     500000.0000 mg/ha\n" + pad + "DECAYED =     125000.0000 mg/ha\n" +
                pad + "IN SURFACE RUNOFF ENTERING STREAM (DISSOLVED) =         12.5000 mg/ha\n" +
                pad + "IN SURFACE RUNOFF ENTERING STREAM (SORBED) =          2.2500 mg/ha\n" + pad +
                "LEACHED OUT OF SOIL PROFILE =        976.5625 mg/ha\n" + pad +
                "IN LATERAL FLOW ENTERING STREAM =        732.4219 mg/ha\n\n" + pad +
                "FINAL AMOUNT OF PESTICIDE ON PLANT =     125000.0000 mg/ha\n" + pad +
                "FINAL AMOUNT OF PESTICIDE IN GROUND =     250000.0000 mg/ha\n");
  EXPECT_EQ(WSHD_PSTAP(1), 500000.0f);
  EXPECT_EQ(file("output2.std"), "");
}

// The later passes: the second set of a two-pass run, nothing in a forecast
// run.
TEST_F(PestwTest, LaterPasses) {
  PASS_INDEX = 2;
  RUN_VARIANT_OPTION = 0;
  PESTW();
  EXPECT_EQ(file("output.std") + file("output2.std"), "");
  io::OUTPUT2_STD_FILE.open_required("output2.std");
  RUN_VARIANT_OPTION = 1;
  PESTW();
  const std::string second = file("output2.std");
  EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 11);
}

}  // namespace
