// Soil file: the lines and columns, the layer count, the optional lines, the
// set-up of the simulated profile (clamps, surface layer, rooting depth,
// septic biozone, defaults), the layer boundary insertion, the conductivity
// estimate, bad files, and the soils of the sample watershed.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/soil_setup.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_hru_files_support.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "soil";

using control_test::lines_of;
using control_test::write_lines;
using hrutest::fatal_message;

// A layer line: a 27-column label, then one 12-column field per value.
std::string layer_line(const std::vector<std::string>& fields) {
  std::string s = " layer values";
  s.resize(27, ' ');
  for (const std::string& f : fields) s += std::string(12 - std::min<std::size_t>(12, f.size()), ' ') + f;
  return s;
}

// Line numbers of the soil file.
enum Line {
  NAME = 2, GROUP = 3, ZMX = 4, ANION = 5, CRACK = 6, DEPTH = 8, BD = 9, AWC = 10, K = 11,
  CBN = 12, CLAY = 13, SILT = 14, SAND = 15, ROCK = 16, ALB = 17, USLEK = 18
};

class ReadSol : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("readsol");
    dir_ = scratch_->enter().path();
    io::SEP_FILE = io::InFile();
    lines_ = lines_of(kData / "loam3.sol");
  }
  void TearDown() override {
    io::close_input_units();
    io::SEP_FILE = io::InFile();
    io::SOL_FILE = io::InFile();
    set_fatal_throws(false);
    scratch_.reset();
    reset_state();
  }
  // The state as the soil reader finds it, for HRU 1 of `hrus`.
  void allocate(int layers = 8, int hrus = 2) {
    okav_test::allocate_state({.hru = hrus, .layer = layers, .plant_db = 2});
    CUR_HRU = 1;
    ANION_EXCL_DEFAULT = 0.2f;
  }
  // A fresh state and the three-layer file again, for the next case of a table.
  void restart(int layers = 8) {
    reset_state();
    allocate(layers);
    lines_ = lines_of(kData / "loam3.sol");
  }
  void set(int line, const std::string& text) { lines_.at(static_cast<std::size_t>(line - 1)) = text; }
  void set_layers(int line, const std::vector<std::string>& fields) { set(line, layer_line(fields)); }
  // Writes the lines as the HRU's soil file, opens it as the subbasin reader
  // does and reads it.
  void run() {
    write_lines(dir_ / "test.sol", lines_);
    ASSERT_TRUE(io::SOL_FILE.open("test.sol"));
    READSOL();
    EXPECT_FALSE(io::SOL_FILE.is_open());
  }
  std::string run_fatal() {
    return fatal_message([&] { run(); });
  }
  // A septic system with the given biozone, its file named h1.sep.
  void septic(float top, float thickness) {
    std::ofstream(dir_ / "h1.sep") << "septic\n";
    ASSERT_TRUE(io::SEP_FILE.open("h1.sep"));
    io::SEP_FILE.close();
    ISEP_OPT(1) = 1;
    BZ_Z(1) = top;
    BZ_THK(1) = thickness;
    SEPTIC_BZ_LINES = {1, 8, 9};  // the septic file's lines of BZ_Z and BZ_THK
  }
  std::vector<float> bottoms(int j = 1) const {
    std::vector<float> v;
    for (int k = 1; k <= SOL_NLY(j); ++k) v.push_back(SOL_Z(k, j));
    return v;
  }

  std::optional<okav_test::ScratchDir> scratch_;
  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_F(ReadSol, ThreeLayerFileGetsItsSurfaceLayerAndDefaults) {
  allocate();
  // Values of the chemical file, numbered as the soil file numbers its layers.
  const float no3[] = {5.0f, 3.0f, 1.0f};
  for (int k = 1; k <= 3; ++k) {
    SOL_NO3(k, 1) = no3[k - 1];
    SOL_ORGN(k, 1) = 100.0f * static_cast<float>(k);
    PPERCO_SUB(k, 1) = 10.0f + static_cast<float>(k);
  }
  run();

  EXPECT_EQ(SNAM(1), "TEST-LOAM");
  EXPECT_EQ(HYDGRP(1), "B");
  EXPECT_EQ(SOL_CRK(1), 0.3f);
  EXPECT_EQ(ANION_EXCL(1), 0.4f);
  EXPECT_EQ(SOL_ALB(1), 0.15f);
  EXPECT_EQ(USLE_K(1), 0.3f);
  EXPECT_EQ(SOL_ZMX(1), 1200.0f);
  EXPECT_EQ(I_SEP(1), 0);
  ASSERT_EQ(SOL_NLY(1), 4);
  EXPECT_EQ(bottoms(), (std::vector<float>{10.0f, 300.0f, 600.0f, 1200.0f}));

  // Layer 1 (0-10 mm) is a copy of the file's first layer.
  struct Row {
    const char* name;
    LayerTable<const float> a;
    float v[4];
  };
  const Row rows[] = {
      {"SOL_BD", SOL_BD, {1.3f, 1.3f, 1.4f, 1.5f}},
      {"SOL_AWC", SOL_AWC, {0.2f, 0.2f, 0.18f, 0.16f}},
      {"SOL_K", SOL_K, {10.0f, 10.0f, 5.0f, 2.0f}},
      {"SOL_CBN", SOL_CBN, {2.2f, 2.2f, 1.1f, 0.55f}},
      {"SOL_N", SOL_N, {2.2f / 11.0f, 2.2f / 11.0f, 1.1f / 11.0f, 0.55f / 11.0f}},
      {"SOL_CLAY", SOL_CLAY, {20.0f, 20.0f, 25.0f, 30.0f}},
      {"SOL_SILT", SOL_SILT, {40.0f, 40.0f, 40.0f, 40.0f}},
      {"SOL_SAND", SOL_SAND, {40.0f, 40.0f, 35.0f, 30.0f}},
      {"SOL_ROCK", SOL_ROCK, {0.0f, 0.0f, 5.0f, 10.0f}},
      {"SOL_EC", SOL_EC, {0.0f, 0.0f, 0.0f, 0.0f}},
      {"SOL_CAL", SOL_CAL, {2.8f, 2.8f, 2.8f, 2.8f}},
      {"SOL_PH", SOL_PH, {6.5f, 6.5f, 6.5f, 6.5f}},
      {"SOL_NO3", SOL_NO3, {5.0f, 5.0f, 3.0f, 1.0f}},
      {"SOL_ORGN", SOL_ORGN, {100.0f, 100.0f, 200.0f, 300.0f}},
      // the percolation coefficients stay at their layer numbers
      {"PPERCO_SUB", PPERCO_SUB, {11.0f, 12.0f, 13.0f, 0.0f}},
  };
  for (const Row& r : rows)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.a(k, 1), r.v[k - 1]) << r.name << " layer " << k;
  // Nothing below the profile and nothing of the other HRU is touched.
  EXPECT_EQ(SOL_CAL(5, 1), 0.0f);
  EXPECT_EQ(SOL_BD(1, 2), 0.0f);
  EXPECT_EQ(SOL_NLY(2), 0);
}

TEST_F(ReadSol, OptionalLinesEndAtTheFirstMissingOne) {
  std::vector<std::string> full = lines_of(kData / "loam3.sol");
  full.push_back(layer_line({"0.50", "0.60", "0.70"}));  // electrical conductivity
  full.push_back(layer_line({"1.00", "2.00", "3.00"}));  // calcium carbonate
  full.push_back(layer_line({"6.80", "7.00", "7.20"}));  // pH
  struct Case {
    std::size_t lines;
    float ec, cal, ph;  // layer 2 (the file's first layer) after the set-up
  };
  const Case cases[] = {
      {18, 0.0f, 2.8f, 6.5f},
      {19, 0.5f, 2.8f, 6.5f},
      {20, 0.5f, 1.0f, 6.5f},
      {21, 0.5f, 1.0f, 6.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    reset_state();
    allocate();
    lines_.assign(full.begin(), full.begin() + static_cast<long>(c.lines));
    run();
    EXPECT_EQ(SOL_EC(2, 1), c.ec);
    EXPECT_EQ(SOL_CAL(2, 1), c.cal);
    EXPECT_EQ(SOL_PH(2, 1), c.ph);
    EXPECT_EQ(SOL_EC(4, 1), c.lines >= 19 ? 0.7f : 0.0f);
  }
  // A field that is not a number is refused naming the line, the field and
  // its text.
  reset_state();
  allocate();
  lines_ = full;
  set_layers(19, {"0.50", "x.y", "0.70"});
  const std::string m = fatal_message([&] { run(); });
  EXPECT_NE(m.find("line 19, item SOL_EC: field 2 of"), std::string::npos) << m;
  EXPECT_NE(m.find("\"x.y\""), std::string::npos) << m;
}

TEST_F(ReadSol, LayerCountFromTheDepthLine) {
  std::vector<std::string> ten = {"0.0005"}, sixteen;
  for (int k = 1; k <= 9; ++k) ten.push_back(std::to_string(100 * k) + ".00");
  for (int k = 1; k <= 16; ++k) sixteen.push_back(std::to_string(100 * k) + ".00");
  struct Case {
    const char* what;
    std::vector<std::string> depths;
    int layer_max;
    std::vector<float> bottoms;  // of the final profile
  };
  const Case cases[] = {
      {"three depths", {"300.00", "600.00", "1200.00"}, 8, {10, 300, 600, 1200}},
      {"a zero ends the profile", {"300.00", "0.00", "600.00"}, 8, {10, 300}},
      {"first depth of 0.001 mm or less: ten layers", ten, 14,
       {0.0005f, 100, 200, 300, 400, 500, 600, 700, 800, 900}},
      {"digits without a point are hundredths", {"1500", "600.", "1200.0"}, 8, {10, 15, 600, 1200}},
      {"sixteen depths: fifteen layers", sixteen, 20,
       {10, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart(c.layer_max);
    set_layers(DEPTH, c.depths);
    set_layers(BD, {"1.10", "1.20", "1.30", "1.40"});  // a fourth value
    run();
    EXPECT_EQ(bottoms(), c.bottoms);
    const int n = SOL_NLY(1);
    if (n < c.layer_max) {
      EXPECT_EQ(SOL_BD(n + 1, 1), 0.0f) << "below the profile";
    }
  }
  // The depth after the zero is kept but is not part of the profile.
  restart();
  set_layers(DEPTH, {"300.00", "0.00", "600.00"});
  run();
  EXPECT_EQ(SOL_Z(3, 1), 600.0f);
}

TEST_F(ReadSol, HeaderFieldsInTheirColumns) {
  allocate();
  set(NAME, "            A-SOIL-NAME-OF-16CHARS-MORE");
  set(GROUP, " group in column 24:   D ");  // column 25 holds a blank
  set(ANION, std::string(51, ' ') + "  200");
  set(CRACK, std::string(33, ' ') + "   .2 and a comment");
  set(ZMX, std::string(28, ' ') + "      150000");
  run();
  EXPECT_EQ(SNAM(1).view(), "A-SOIL-NAME-OF-1");
  EXPECT_EQ(HYDGRP(1), " ");
  EXPECT_EQ(ANION_EXCL(1), 0.2f);
  EXPECT_EQ(SOL_CRK(1), 0.2f);
  EXPECT_EQ(SOL_ZMX(1), 1500.0f);
}

TEST_F(ReadSol, SurfaceLayerOnlyBelow10Point1Millimetres) {
  struct Case {
    std::vector<std::string> depths;
    std::vector<float> bottoms;
  };
  const Case cases[] = {
      {{"10.00", "300.00"}, {10, 300}},
      {{"10.10", "300.00"}, {10.1f, 300}},
      {{"10.20", "300.00"}, {10, 10.2f, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depths[0]);
    restart();
    set_layers(DEPTH, c.depths);
    run();
    EXPECT_EQ(bottoms(), c.bottoms);
    EXPECT_EQ(SOL_BD(1, 1), 1.3f);
    EXPECT_EQ(SOL_BD(2, 1), c.bottoms.size() == 3 ? 1.3f : 1.4f);
  }
}

TEST_F(ReadSol, ClampsAndDefaultsOfTheLayers) {
  allocate();
  set_layers(BD, {"0.00", "2.50", "1.40"});
  set_layers(AWC, {"0.00", "0.85", "0.50"});
  set_layers(ROCK, {"99.00", "98.00", "0.00"});
  set_layers(ALB, {"0.05"});
  run();
  const float bd[] = {1.3f, 1.3f, 2.0f, 1.4f};
  const float awc[] = {0.01f, 0.01f, 0.8f, 0.5f};
  const float rock[] = {98.0f, 98.0f, 98.0f, 0.0f};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(SOL_BD(k, 1), bd[k - 1]) << k;
    EXPECT_EQ(SOL_AWC(k, 1), awc[k - 1]) << k;
    EXPECT_EQ(SOL_ROCK(k, 1), rock[k - 1]) << k;
  }
  EXPECT_EQ(SOL_ALB(1), 0.1f);
}

TEST_F(ReadSol, TwoLayerSoilTakesTheDefaultsOfItsGroup) {
  const std::vector<std::string> two = lines_of(kData / "twolayer_zero.sol");
  struct Case {
    const char* group;
    float k;
  };
  const Case cases[] = {{"A", 50}, {"B", 20}, {"C", 5}, {"D", 2}, {"c", 10}, {" ", 10}, {"E", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    reset_state();
    allocate();
    lines_ = two;
    set(GROUP, std::string(24, ' ') + c.group);
    run();
    ASSERT_EQ(SOL_NLY(1), 3);
    EXPECT_EQ(SOL_K(1, 1), 8.0f);
    EXPECT_EQ(SOL_K(2, 1), 8.0f);
    EXPECT_EQ(SOL_K(3, 1), c.k);
    EXPECT_EQ(SOL_BD(2, 1), 1.35f);
    EXPECT_EQ(SOL_BD(3, 1), 1.3f);
    EXPECT_EQ(SOL_ZMX(1), 800.0f);          // 0 in the file: the deepest bottom
    EXPECT_EQ(ANION_EXCL(1), 0.2f);         // 0 in the file: the basin default
    EXPECT_EQ(SOL_ALB(1), 0.1f);            // 0.05 raised
  }
  // A negative conductivity is replaced like a zero.
  reset_state();
  allocate();
  lines_ = two;
  set_layers(K, {"-3.00", "0.00"});
  run();
  EXPECT_EQ(SOL_K(1, 1), 5.0f);
  EXPECT_EQ(SOL_K(3, 1), 5.0f);
}

TEST_F(ReadSol, RootingDepthOfSoilAndLandCover) {
  struct Case {
    const char* zmx;
    int plant, cover_class;
    float rdmx, want;
  };
  const Case cases[] = {
      {"0.00", 0, 0, 0.0f, 1200.0f},   // no land cover: the deepest bottom
      {"2000.00", 1, 5, 1.5f, 1500.0f},
      {"0.50", 1, 5, 1.5f, 1500.0f},   // above 0.001 but not above 1
      {"1200.00", 1, 5, 1.5f, 1200.0f},
      {"2000.00", 1, 0, 1.5f, 2000.0f},  // a cover of class 0 does not bound it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zmx) + " class " + std::to_string(c.cover_class));
    restart();
    set(ZMX, std::string(28, ' ') + std::string(12 - std::string(c.zmx).size(), ' ') + c.zmx);
    IDPLT(1) = c.plant;
    IDC(1) = c.cover_class;
    RDMX(1) = c.rdmx;
    run();
    EXPECT_EQ(SOL_ZMX(1), c.want);
  }
}

TEST_F(ReadSol, AnionExclusionResidueAndDefaults) {
  struct Case {
    const char* field;
    float basin_default, want;
  };
  const Case cases[] = {
      {"0.000", 0.3f, 0.3f}, {"1.000", 0.3f, 0.99f}, {"1.500", 0.3f, 0.99f},
      {"0.999", 0.3f, 0.999f}, {"0.000", 1.2f, 0.99f},  // the default is capped too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    restart();
    set(ANION, std::string(51, ' ') + c.field);
    ANION_EXCL_DEFAULT = c.basin_default;
    SOL_RSD(1, 1) = 7.0f;
    RSDIN(1) = c.basin_default > 1.0f ? 1000.0f : 0.0f;
    run();
    EXPECT_EQ(ANION_EXCL(1), c.want);
    // Initial residue goes to the surface layer only when given.
    EXPECT_EQ(SOL_RSD(1, 1), c.basin_default > 1.0f ? 1000.0f : 7.0f);
  }
}

TEST_F(ReadSol, AlternativeLayoutEstimatesEveryLayersConductivity) {
  allocate();
  RUN_VARIANT_OPTION = 2;
  run();
  ASSERT_EQ(SOL_NLY(1), 4);
  EXPECT_NEAR(SOL_K(1, 1), 9.4635f, 1e-4f);  // clay 20
  EXPECT_NEAR(SOL_K(2, 1), 9.4635f, 1e-4f);
  EXPECT_NEAR(SOL_K(4, 1), 6.0616f, 1e-4f);  // clay 30
  float k25 = 0.0f;
  ESTIMATE_KSAT(SOL_CLAY(3, 1), k25);
  EXPECT_EQ(SOL_K(3, 1), k25);
  EXPECT_EQ(SOL_K(5, 1), 0.0f);  // nothing is written below the profile
}

TEST(EstimateKsat, TableOfClayContents) {
  const std::pair<float, float> table[] = {
      {0.0f, 13.0089f}, {10.0f, 11.8671f}, {20.0f, 9.4635f}, {30.0f, 6.0616f},
      {40.0f, 3.2500f}, {50.0f, 1.8088f},  {60.0f, 1.2567f}, {80.0f, 1.0188f},
      {-10.0f, 13.453f}, {-100.0f, 13.700f}, {110.0f, 0.9995f},
  };
  for (const auto& [clay, k] : table) {
    float out = -5.0f;  // whatever the element held is replaced
    ESTIMATE_KSAT(clay, out);
    EXPECT_NEAR(out, k, 1e-3f) << "clay " << clay;
  }
  float out = 0.0f;
  ESTIMATE_KSAT(100.0f, out);
  EXPECT_EQ(out, 1.0f);
  // Beyond the range of exp() the limits, without a floating-point exception.
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::pair<float, float> limits[] = {{1000.0f, 1.0f}, {3.0e38f, 1.0f}, {-3.0e38f, 13.7f}};
  for (const auto& [clay, k] : limits) {
    ESTIMATE_KSAT(clay, out);
    EXPECT_FLOAT_EQ(out, k) << "clay " << clay;
  }
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
}

// ---- boundary insertion ----

class LayerSplit : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .layer = 8});
    CUR_HRU = 1;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  // A profile of HRU 1 with the given bottoms; every layer's properties hold
  // its number (bulk density k, nitrate 10k, ...), HRU 2 holds 99 throughout.
  void profile(const std::vector<float>& z) {
    SOL_NLY(1) = static_cast<int>(z.size());
    for (int k = 1; k <= SOL_NLY(1); ++k) {
      const auto f = static_cast<float>(k);
      SOL_Z(k, 1) = z[static_cast<std::size_t>(k - 1)];
      SOL_BD(k, 1) = f;
      SOL_NO3(k, 1) = 10.0f * f;
      SOL_N(k, 1) = 100.0f * f;
      SOL_CAL(k, 1) = 1000.0f * f;
      PPERCO_SUB(k, 1) = -f;
    }
    for (int k = 1; k <= 8; ++k) SOL_Z(k, 2) = 99.0f;
  }
  std::vector<float> bottoms() const {
    std::vector<float> v;
    for (int k = 1; k <= SOL_NLY(1); ++k) v.push_back(SOL_Z(k, 1));
    return v;
  }
};

TEST_F(LayerSplit, CutsMovesAndDepthsBelowTheProfile) {
  struct Case {
    std::vector<float> depths;  // calls in turn
    std::vector<float> bottoms;
    int split;
  };
  const std::vector<float> base = {10, 300, 600, 1000};
  const Case cases[] = {
      {{500}, {10, 300, 500, 600, 1000}, 3},
      {{595}, {10, 300, 595, 1000}, 3},
      {{605}, {10, 300, 605, 1000}, 3},
      {{590}, {10, 300, 590, 600, 1000}, 3},  // exactly 10 mm away: not near
      {{1008}, {10, 300, 600, 1008}, 4},
      {{1010}, {10, 300, 600, 1000}, 5},
      {{15}, {10, 15, 300, 600, 1000}, 2},  // layer 1 is never examined
      {{500, 550}, {10, 300, 500, 550, 600, 1000}, 4},
      {{500, 505}, {10, 300, 505, 600, 1000}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.depths));
    profile(base);
    for (float d : c.depths) LAYERSPLIT(d);
    EXPECT_EQ(bottoms(), c.bottoms);
    EXPECT_EQ(SPLIT_LAYER, c.split);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(SOL_Z(k, 2), 99.0f);
  }
  // Both bottoms within 10 mm: the shallower one moves.
  profile({10, 295, 305});
  LAYERSPLIT(300.0f);
  EXPECT_EQ(bottoms(), (std::vector<float>{10, 300, 305}));
  EXPECT_EQ(SPLIT_LAYER, 2);
  // A single layer is never changed.
  profile({300});
  LAYERSPLIT(100.0f);
  EXPECT_EQ(bottoms(), (std::vector<float>{300}));
  EXPECT_EQ(SPLIT_LAYER, 2);
}

TEST_F(LayerSplit, BothPiecesCarryTheCutLayersValues) {
  profile({10, 300, 600, 1000});
  LAYERSPLIT(500.0f);
  const float bd[] = {1, 2, 3, 3, 4};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(SOL_BD(k, 1), bd[k - 1]) << k;
    EXPECT_EQ(SOL_NO3(k, 1), 10.0f * bd[k - 1]) << k;  // concentrations, not halved
    EXPECT_EQ(SOL_N(k, 1), 100.0f * bd[k - 1]) << k;
    EXPECT_EQ(SOL_CAL(k, 1), 1000.0f * bd[k - 1]) << k;
  }
  // The percolation coefficients stay at their layer numbers.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PPERCO_SUB(k, 1), -static_cast<float>(k));
  EXPECT_EQ(PPERCO_SUB(5, 1), 0.0f);
}

TEST_F(LayerSplit, ACutInAFullProfileEndsTheRun) {
  profile({10, 100, 200, 300, 400, 500, 600, 700});
  const std::string m = fatal_message([] { LAYERSPLIT(450.0f); });
  EXPECT_NE(m.find("HRU 1"), std::string::npos) << m;
  EXPECT_NE(m.find("LAYER_MAX"), std::string::npos) << m;
  // A move needs no room.
  LAYERSPLIT(405.0f);
  EXPECT_EQ(SOL_Z(5, 1), 405.0f);
}

// ---- septic biozone ----

TEST_F(ReadSol, SepticBiozoneGetsLayerBoundariesOfItsOwn) {
  struct Case {
    const char* what;
    std::vector<std::string> depths;
    const char* zmx;
    float top, thickness;
    std::vector<float> bottoms;
    float bz_z;
    int i_sep;
    float zmx_after;
  };
  const Case cases[] = {
      {"biozone inside the profile", {"300.00", "1000.00"}, "1200.00", 500, 50,
       {10, 300, 500, 550, 1000}, 500, 4, 1200},
      {"biozone moved up onto the bottom", {"100.00", "300.00"}, "1200.00", 500, 50,
       {10, 100, 250, 300}, 250, 4, 1200},
      {"shallow profile deepened", {"40.00"}, "0.00", 500, 50, {10, 40, 90}, 40, 3, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    set_layers(DEPTH, c.depths);
    set(ZMX, std::string(28, ' ') + std::string(12 - std::string(c.zmx).size(), ' ') + c.zmx);
    septic(c.top, c.thickness);
    run();
    EXPECT_EQ(bottoms(), c.bottoms);
    EXPECT_EQ(BZ_Z(1), c.bz_z);
    EXPECT_EQ(I_SEP(1), c.i_sep);
    EXPECT_EQ(SOL_Z(I_SEP(1), 1), c.bz_z + c.thickness);
    EXPECT_EQ(SOL_ZMX(1), c.zmx_after);  // set before the biozone, not revised
    // The biozone layer and the layer above it are pieces of one file layer.
    EXPECT_EQ(SOL_BD(I_SEP(1), 1), SOL_BD(I_SEP(1) - 1, 1));
    for (int k = 1; k <= SOL_NLY(1); ++k) EXPECT_EQ(SOL_CAL(k, 1), 2.8f) << k;
  }
  // Septic option 0: no boundaries, whatever the depths say.
  restart();
  septic(500, 50);
  ISEP_OPT(1) = 0;
  run();
  EXPECT_EQ(bottoms(), (std::vector<float>{10, 300, 600, 1200}));
  EXPECT_EQ(I_SEP(1), 0);
}

TEST_F(ReadSol, BiozonesThatCannotBePlacedEndTheRun) {
  struct Case {
    const char* what;
    std::vector<std::string> depths;
    float top, thickness;
    const char* message;
    const char* where;  // the file, line and item at fault
  };
  const Case cases[] = {
      {"top above the bottom of the surface layer", {"300.00", "1000.00"}, 5, 50,
       "below the bottom of the surface layer", "h1.sep, line 8, item BZ_Z"},
      {"top at the bottom of the surface layer", {"300.00", "1000.00"}, 10, 50,
       "below the bottom of the surface layer", "h1.sep, line 8, item BZ_Z"},
      // The profile, not the biozone's depth, is what cannot hold it.
      {"a single-layer profile", {"8.00"}, 500, 50,
       "the profile of 1 layer down to 8 mm has no layer below the surface layer",
       "test.sol, line 8, item SOL_Z"},
      {"top at the surface", {"300.00", "1000.00"}, 0, 50, "below the soil surface",
       "h1.sep, line 8, item BZ_Z"},
      {"a thin layer passed by a moved bottom", {"300.00", "302.00", "1000.00"}, 308, 50,
       "thinner than 10 mm", "test.sol, line 8, item SOL_Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    set_layers(DEPTH, c.depths);
    septic(c.top, c.thickness);
    const std::string m = run_fatal();
    EXPECT_NE(m.find("test.sol"), std::string::npos) << m;
    EXPECT_NE(m.find("h1.sep"), std::string::npos) << m;
    EXPECT_NE(m.find(c.message), std::string::npos) << m;
    EXPECT_NE(m.find(c.where), std::string::npos) << m;
  }
}

// ---- bad files ----

TEST_F(ReadSol, BadFilesEndTheRunNamingFileLineAndItem) {
  struct Case {
    const char* what;
    int line;                 // line replaced (0: none)
    std::string text;
    std::size_t keep;         // lines kept
    int layer_max;
    std::vector<std::string> expected;  // parts of the message
  };
  const Case cases[] = {
      {"depths going up", DEPTH, layer_line({"300.00", "200.00"}), 18, 8,
       {"test.sol", "line 8", "SOL_Z", "layer 2 (200 mm)", "layer 1 (300 mm)"}},
      {"a blank depth line", DEPTH, "", 18, 14, {"line 8", "layer 1", "soil surface"}},
      {"first depth 0 before others", DEPTH, layer_line({"0.00", "300.00", "600.00"}), 18, 14,
       {"line 8", "layer 1 (0 mm)"}},
      {"more layers than the tables hold", DEPTH, layer_line({"100.", "200.", "300."}), 18, 3,
       {"line 8", "LAYER_MAX"}},
      {"no room for the surface layer", 0, "", 18, 10, {"line 8", "surface layer"}},
      {"file ends before line 18", 0, "", 17, 8, {"test.sol", "line 18", "USLE_K"}},
      {"file ends after the title", 0, "", 1, 8, {"test.sol", "line 2", "SNAM"}},
      {"a bulk density that is not a number", BD, layer_line({"1.30", "1,4", "1.50"}), 18, 8,
       {"line 9", "SOL_BD", "1,4"}},
      {"a rooting depth that is not a number", ZMX, std::string(28, ' ') + "       deep", 18, 8,
       {"line 4", "SOL_ZMX"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart(c.layer_max);
    if (c.what == std::string("no room for the surface layer"))  // ten depths fill the tables
      set_layers(DEPTH, {"100.", "200.", "300.", "400.", "500.", "600.", "700.", "800.", "900.",
                         "1000."});
    if (c.line > 0) set(c.line, c.text);
    lines_.resize(c.keep);
    const std::string m = run_fatal();
    for (const std::string& part : c.expected) EXPECT_NE(m.find(part), std::string::npos) << m;
  }
}

TEST_F(ReadSol, MissingFileIsNamed) {
  allocate();
  EXPECT_FALSE(io::SOL_FILE.open("nosuch.sol"));
  const std::string m = fatal_message([] { READSOL(); });
  EXPECT_NE(m.find("nosuch.sol"), std::string::npos) << m;
  EXPECT_NE(m.find("HRU 1"), std::string::npos) << m;
}

// ---- the sample watershed ----

TEST_F(ReadSol, SampleWatershedSoils) {
  int soils = 0;
  for (const auto& entry : fs::directory_iterator(OKAV_EXAMPLES)) {
    if (entry.path().extension() != ".sol") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++soils;
    reset_state();
    allocate(8, 1);
    lines_ = lines_of(entry.path());
    run();
    const int n = SOL_NLY(1);
    ASSERT_GE(n, 2);
    EXPECT_EQ(SOL_Z(1, 1), 10.0f);
    EXPECT_FALSE(SNAM(1).blank());
    for (int k = 1; k <= n; ++k) {
      EXPECT_GT(SOL_Z(k, 1), k == 1 ? 0.0f : SOL_Z(k - 1, 1)) << k;
      EXPECT_GT(SOL_K(k, 1), 0.0f) << k;
      EXPECT_GE(SOL_AWC(k, 1), 0.01f) << k;
      EXPECT_GT(SOL_BD(k, 1), 0.0f) << k;
    }
    EXPECT_GT(SOL_ZMX(1), 0.0f);
    EXPECT_GE(SOL_ALB(1), 0.1f);
    EXPECT_GT(USLE_K(1), 0.0f);
  }
  EXPECT_GE(soils, 4);
}

TEST_F(ReadSol, SampleSepticHruOnClayLoam) {
  // HRU 8 of the sample: the clay loam with its farmstead's biozone at 500-550 mm.
  allocate(8, 1);
  lines_ = lines_of(fs::path(OKAV_EXAMPLES) / "clayloam.sol");
  septic(500.0f, 50.0f);
  run();
  EXPECT_EQ(bottoms(), (std::vector<float>{10, 200, 500, 550, 1000, 1600}));
  EXPECT_EQ(I_SEP(1), 4);
  EXPECT_EQ(BZ_Z(1), 500.0f);
}

}  // namespace
