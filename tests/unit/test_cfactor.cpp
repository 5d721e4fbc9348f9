// Cover and management factor of the day by either method.
#include <cmath>

#include "hru_process_fixture.hpp"
#include "land/erosion/erosion.hpp"

using namespace okav;

namespace {
using CoverFactor = okav_test::HruProcess;

TEST_F(CoverFactor, PlantMinimumAndResidue) {
  struct Case {
    const char* what;
    int plant;
    float minimum_c, residue, c, tol;
  };
  // The plant rows fit exp((-0.2231 - ln m) * exp(-0.00115 * residue) + ln m) with m the minimum:
  // on bare soil m cancels, leaving exp(-0.2231) = 0.80003, while 1000 kg/ha and m = 0.001 give
  // exp(-4.791) = 0.0083. Without a plant, residue of exactly 1e-4 still gets the flat 0.8, which
  // the zero tolerance tells from 0.80003.
  const Case cases[] = {
      {"plant of minimum 0.001, bare soil", 1, 0.001f, 0.0f, 0.80003484f, 1e-6f},
      {"plant of minimum 0.001, 1000 kg/ha residue", 1, 0.001f, 1000.0f, 0.0083029f, 1e-6f},
      {"plant of minimum 0.2, 1000 kg/ha residue", 1, 0.2f, 1000.0f, 0.31022f, 1e-5f},
      {"no plant, residue at the threshold", 0, 0.001f, 1e-4f, 0.8f, 0.0f},
      {"no plant, 1000 kg/ha residue", 0, 0.001f, 1000.0f, 0.93180f, 1e-5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFACTOR_METHOD_FLAG = 0;
    IDPLT(1) = c.plant;
    // CVM holds the natural logarithm of the minimum, not the minimum itself.
    CVM(1) = std::log(c.minimum_c);
    SOL_COV(1) = c.residue;
    LAIDAY(1) = 4.0f;  // the leaf area plays no part in this method
    CFACTOR();
    EXPECT_NEAR(USLE_CFAC(1), c.c, c.tol);
  }
}

TEST_F(CoverFactor, ResidueAndCanopy) {
  struct Case {
    const char* what;
    int method;
    float residue, lai, height, c, tol;
  };
  // Residue 2 contributes exp(-0.3 * 2) = 0.5488, leaving about 0.0149 for the canopy. At 1000,
  // exp(-300) is 0 in single precision, so the expected 1e-10 is the result's lower limit.
  const Case cases[] = {
      {"no leaves, no residue", 1, 0.0f, 0.0f, 2.0f, 1.0f, 0.0f},
      {"leaf area 1 at the ground", 1, 0.0f, 1.0f, 0.0f, 0.5f, 1e-7f},
      {"2 kg/ha residue under a 0.5 m canopy of leaf area 3", 1, 2.0f, 3.0f, 0.5f, 0.0082007f, 5e-8f},
      {"any switch other than 0", 7, 2.0f, 3.0f, 0.5f, 0.0082007f, 5e-8f},
      {"residue so thick that its factor underflows", 1, 1000.0f, 0.0f, 0.0f, 1e-10f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFACTOR_METHOD_FLAG = c.method;
    CFACTOR_RESIDUE_COEF = 0.3f;
    IDPLT(1) = 1;
    CVM(1) = std::log(0.001f);  // the plant's minimum plays no part in this method
    SOL_COV(1) = c.residue;
    LAIDAY(1) = c.lai;
    CHT(1) = c.height;
    CFACTOR();
    EXPECT_NEAR(USLE_CFAC(1), c.c, c.tol);
  }
}

}  // namespace
