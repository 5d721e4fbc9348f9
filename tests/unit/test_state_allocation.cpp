// Shapes, initial contents and bounds checks of the model state after allocation.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

using Caps = okav_test::Capacities;

// A watershed of a few HRUs and one of a few dozen HRUs with sub-daily steps.
const Caps kSmall{.hru = 3, .subbasin = 2, .reach = 2, .hyd_store = 5, .layer = 5, .ulvo = 1};
// Most extents here differ from one another, so an array with its indices swapped shows up: 35
// HRUs, 14 layers, 25 steps and a channel extent of 1 + max(7, 9) = 10. With kSmall the HRU and
// channel extents are both 3, and such a swap would pass. The 35 HRUs also exceed the least extent
// of 20 that IPDHRU has.
const Caps kLarge{.hru = 35, .subbasin = 7, .reach = 9, .reservoir = 3, .routing_unit = 4,
                  .hyd_store = 40, .layer = 14, .year = 22, .steps = 25, .crop_seq = 4,
                  .mgt_ops = 1001, .pest_use = 3, .gage = 6, .plant_db = 110, .urban_db = 12,
                  .fert_db = 55, .pest_db = 250, .till_db = 30, .septic_db = 26, .rechour = 2,
                  .recday = 3, .recmon = 6, .recyear = 2, .reccnst = 4, .ulvo = 2};

// The reset has to come first. It sets the capacity scalars back to 0 as well as freeing the
// arrays, so capacities set before it would be lost.
void set_caps(const Caps& c) {
  reset_state();
  okav_test::set_capacities(c);
}

// A bare number in dims stands for an index running from 1 to that number. Dim(0, n) starts at 0
// and so holds n + 1 elements.
struct Shape {
  const char* name;
  ElemType type;
  std::vector<Dim> dims;  // expected lower bound and upper bound of each index
};

// Representative arrays of every family, with the extents their capacities give.
std::vector<Shape> expected_shapes(const Caps& c) {
  // Reach arrays have one element more than the larger of the two counts: 3 for kSmall, 10 for
  // kLarge. It is worked out here from the capacities and not read from CHANNEL_MAX, so that a
  // wrong derivation in the state cannot agree with itself.
  const int chan = 1 + std::max(c.subbasin, c.reach);
  const auto R = ElemType::Real;
  const auto I = ElemType::Int;
  const auto T = ElemType::Text;
  return {
      // hydrograph stores, routing commands, routing units
      {"ICODES", I, {c.hyd_store}},
      {"VAROUTE", R, {33, c.hyd_store}},
      {"HHVAROUTE", R, {33, c.hyd_store, c.steps}},
      {"SHYD", R, {8, c.hyd_store}},
      {"RECMONPS", T, {c.hyd_store}},
      {"IH_TRAN", I, {100}},
      {"HRU_RUFR", R, {c.routing_unit, c.hru}},
      {"DARU_KM", R, {c.subbasin, c.routing_unit}},
      // recorded inputs and small tables
      {"IFIRSTPCP", I, {c.gage}},
      {"IFIRSTHR", I, {c.rechour}},
      {"FLODAYA", R, {c.ulvo}},
      {"NDAYS", I, {13}},
      {"IDG", I, {9}},
      {"LU_NODRAIN", T, {30}},
      {"FLOCNST", R, {c.reccnst}},
      {"CMTL3YR", R, {c.recyear, c.year}},
      {"BACTPMON", R, {c.recmon, c.year, 12}},
      // reference databases
      {"PLTNFR", R, {3, c.plant_db}},
      {"EFFMIX", R, {c.till_db}},
      {"SKOC", R, {c.pest_db}},
      {"FMINN", R, {c.fert_db}},
      {"FIMP", R, {c.urban_db}},
      {"SPTQS", R, {c.septic_db + 1}},
      {"SPTTNCONCS", R, {c.septic_db + 1}},
      // output accumulators and selection
      {"WSHDDAYO", R, {113}},
      {"WSHD_AAMON", R, {12, 8}},
      {"HRUMONO", R, {73, c.hru}},
      {"SUBMONO", R, {22, c.subbasin}},
      {"RCHDY", R, {62, chan}},
      {"RCHHR", R, {7, chan, c.steps}},
      {"RESOUTM", R, {41, c.reservoir}},
      {"HRUPSTD", R, {c.pest_use, 4, c.hru}},
      {"IPDVAS", I, {78}},
      {"IPDHRU", I, {std::max(c.hru, 20)}},
      // HRU families
      {"SUBNUM", T, {c.hru}},
      {"HRUNO", T, {c.hru}},
      {"SNAM", T, {c.hru}},
      {"WAT_PHI", R, {13, c.hru}},
      {"RNDSEED", I, {10, c.hru}},
      {"EO_30D", R, {30, c.hru}},
      {"SURF_BS", R, {17, c.hru}},
      {"ISEP_HRU", I, {c.hru}},
      {"SEP_DEN", I, {c.hru}},
      {"IDPLROT", I, {c.crop_seq, c.hru}},
      {"MGTOP", I, {c.mgt_ops, c.hru}},
      {"PHU_OP", R, {c.mgt_ops, c.hru}},
      {"NFERT", I, {c.hru}},
      {"TERR_P", R, {c.mgt_ops, c.hru}},
      {"TILLAGE_SWITCH", I, {c.hru}},
      {"SOC_A", R, {c.hru}},
      {"PST_LAG", R, {c.pest_use, 3, c.hru}},
      {"KIRR", T, {c.hru}},
      {"NSETLP", R, {2, c.hru}},
      {"POT_VOLX", R, {c.hru}},
      {"WUPND", R, {12, c.hru}},
      {"TILE_NO3O", R, {c.hru}},
      // sub-daily work arrays
      {"RAINSUB", R, {c.hru, c.steps}},
      {"PRECIPDT", R, {c.steps + 1}},
      {"HHSURF_BS", R, {2, c.hru, c.steps}},
      {"UH", R, {c.subbasin, 3 * c.steps + 1}},
      {"HQDSAVE", R, {c.subbasin, 2 * c.steps}},
      {"HSDSAVE", R, {c.subbasin, 2 * c.steps}},
      // initial-state copies
      {"IVAR_ORIG", I, {10}},
      {"RVAR_ORIG", R, {10}},
      {"ORIG_SOLPST", R, {c.pest_use, c.hru, c.layer}},
      {"OPCP_STAT", R, {12, 3, c.subbasin}},
      {"OPR_W", R, {3, 12, c.subbasin}},
      // soil layers
      {"SOL_NO3", R, {c.layer, c.hru}},
      {"SOL_PST", R, {c.pest_use, c.hru, c.layer}},
      {"SOL_KP", R, {c.pest_use, c.hru, c.layer}},
      {"A_DAYS", I, {c.layer, c.hru}},
      {"WNAN", R, {c.layer}},
      // reaches
      {"CH_W", R, {2, chan}},
      {"CH_WI", R, {chan}},
      {"PHI", R, {13, chan}},
      {"CH_ERODMO", R, {chan, 12}},
      {"WURCH", R, {12, chan}},
      {"TMPAV", R, {std::max(c.hru, chan)}},
      {"RK6", R, {chan}},
      // reservoirs
      {"RES_OUT", R, {c.reservoir, 12, c.year}},
      {"PSETLR", R, {2, c.reservoir}},
      // subbasins and their weather
      {"RFINC", R, {c.subbasin, 12}},
      {"HUMINC", R, {c.subbasin, 12}},
      {"RCN_MO", R, {600, c.subbasin}},
      {"SUB_PST", R, {c.pest_use, c.subbasin}},
      {"SUB_PET", R, {chan}},
      {"PCP_STAT", R, {12, 3, c.subbasin}},
      {"PR_W", R, {3, 12, c.subbasin}},
      {"ELEVB", R, {10, c.subbasin}},
      // urban structural BMPs
      {"RI_NIRR", T, {c.subbasin, 30}},
      {"SF_TYP", I, {c.subbasin, 10}},
      {"HRNOPCP", R, {c.subbasin, Dim(0, c.steps)}},
      {"RI_PMPVOL", R, {10, c.steps}},
      {"WTP_PVOL", R, {c.hyd_store}},
  };
}

// Compares the registry's entries with the list built from c, so the state must have been
// allocated with the same capacities. A failed ASSERT returns from this helper only: the remaining
// shapes go unchecked, while the calling test runs on.
void check_shapes(const Caps& c) {
  for (const Shape& s : expected_shapes(c)) {
    SCOPED_TRACE(s.name);
    const ItemInfo* it = state_registry().find(s.name);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, ItemKind::Array);
    EXPECT_TRUE(it->allocated);
    EXPECT_EQ(it->type, s.type);
    // Must hold before the loop, which runs to the registry's rank but indexes s.dims; a larger
    // rank would read past the end of the vector.
    ASSERT_EQ(it->rank, static_cast<int>(s.dims.size()));
    // Product of the expected extents. HRNOPCP with kLarge gives 7 * 26 = 182, and one extent of 0
    // makes the whole count 0, which an allocated array may have.
    std::size_t n = 1;
    for (int k = 0; k < it->rank; ++k) {
      EXPECT_EQ(it->lo[k], s.dims[k].lo) << "index " << k + 1;
      EXPECT_EQ(it->extent[k], s.dims[k].extent()) << "index " << k + 1;
      n *= static_cast<std::size_t>(s.dims[k].extent());
    }
    EXPECT_EQ(it->count, n);
  }
}

// The model state is global to the process, so each test ends with a reset to keep its arrays and
// scalars from the next one. Fatal errors are made to throw so that a test can catch them and look
// at their message.
class StateAllocation : public ::testing::Test {
 protected:
  void SetUp() override { set_fatal_throws(true); }
  void TearDown() override { reset_state(); }
};

}  // namespace

// The second pass allocates again in the same process, so it also shows that the extents follow
// the new capacities and none stay from the small state.
TEST_F(StateAllocation, ShapesForSmallAndLargeCapacities) {
  for (const Caps* c : {&kSmall, &kLarge}) {
    SCOPED_TRACE(c == &kSmall ? "small" : "large");
    set_caps(*c);
    allocate_state_arrays();
    check_shapes(*c);
  }
}

TEST_F(StateAllocation, TextSizesAndScalarKinds) {
  set_caps(kSmall);
  allocate_state_arrays();
  // The size is that of one element, whatever the extents: the text length for Text, 4 bytes for
  // Int and Real.
  struct Item { const char* name; ItemKind kind; ElemType type; std::size_t size; };
  const Item items[] = {
      {"SUBNUM", ItemKind::Array, ElemType::Text, 5},
      {"HRUNO", ItemKind::Array, ElemType::Text, 4},
      {"SNAM", ItemKind::Array, ElemType::Text, 16},
      {"RECMONPS", ItemKind::Array, ElemType::Text, 10},
      {"FNAME", ItemKind::Table, ElemType::Text, 17},
      {"RUN_TITLE", ItemKind::Scalar, ElemType::Text, 240},
      {"SEPTIC_DB_NAME", ItemKind::Scalar, ElemType::Text, 13},
      {"CALIB_FILE_NAME", ItemKind::Scalar, ElemType::Text, 13},
      {"TIME_STEP_MINUTES", ItemKind::Scalar, ElemType::Int, 4},
      {"CUR_HRU", ItemKind::Scalar, ElemType::Int, 4},
      {"CMD_CODE", ItemKind::Scalar, ElemType::Int, 4},
      {"WSHD_RES_VOL_INIT", ItemKind::Scalar, ElemType::Real, 4},
      {"RES_READ_COUNT", ItemKind::Scalar, ElemType::Real, 4},
      {"DAYS_SIMULATED", ItemKind::Scalar, ElemType::Real, 4},
  };
  for (const Item& i : items) {
    SCOPED_TRACE(i.name);
    const ItemInfo* it = state_registry().find(i.name);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, i.kind);
    EXPECT_EQ(it->type, i.type);
    EXPECT_EQ(it->elem_size, i.size);
  }
  // Land-use update numbers up to 100 have a date and a file name.
  EXPECT_EQ(state_registry().find("FNAME")->extent[0], 100);
  EXPECT_EQ(state_registry().find("IDA_LUP")->extent[0], 100);
}

// Every array element is 0 or blank straight after creation, before the
// clearing passes give their start values; so is every scalar of a fresh state.
TEST_F(StateAllocation, EveryElementClearAfterCreation) {
  // The large capacities give multi-element extents to nearly every family, so the scan covers
  // more than first elements.
  set_caps(kLarge);
  // These scalars are rightly not 0 at the time of the scan: they are either set as capacities
  // beforehand or derived while the arrays are created. A new capacity scalar has to be added
  // here, or the scan reports it as not clear.
  const std::set<std::string> caps_set = {
      "HRU_MAX", "SUBBASIN_MAX", "REACH_MAX", "RESERVOIR_MAX", "ROUTING_UNIT_MAX",
      "HYD_STORE_MAX", "LAYER_MAX", "YEAR_MAX", "STEPS_PER_DAY", "CROP_SEQ_MAX",
      "MGT_OPS_MAX", "PEST_USE_MAX", "GAGE_MAX", "PLANT_DB_MAX", "URBAN_DB_MAX",
      "FERT_DB_MAX", "PEST_DB_MAX", "TILL_DB_MAX", "SEPTIC_DB_MAX", "RECHOUR_MAX",
      "RECDAY_MAX", "RECMON_MAX", "RECYEAR_MAX", "RECCNST_MAX", "ULVO_REC_MAX",
      "HYD_VAR_MAX", "HRU_OUT_VAR_MAX", "REACH_OUT_VAR_MAX", "SUB_OUT_VAR_MAX",
      "BASIN_OUT_VAR_MAX", "DEP_MONTH_MAX", "CHANNEL_MAX", "HRU_REACH_MAX", "IPDHRU_MAX"};
  allocate_state_arrays();
  int arrays = 0;
  for (const ItemInfo* it : state_registry().items()) {
    if (caps_set.count(it->name)) continue;
    SCOPED_TRACE(it->name);
    // PSTFLG is neither required to be allocated nor counted, but it still goes through the check
    // for clear contents below.
    if (it->kind == ItemKind::Array && std::string(it->name) != "PSTFLG") {
      EXPECT_TRUE(it->allocated);
      ++arrays;
    }
    EXPECT_TRUE(item_is_clear(*it));
  }
  // Guards against a scan that passes because the registry lists few or no arrays.
  EXPECT_GT(arrays, 1400);
  // Both ends of an array with a lower bound of 0 exist and read 0.
  EXPECT_EQ(HRNOPCP(1, 0), 0.0f);
  // The far corner is element (7, 25), taken from the live scalars, which also shows that they
  // still hold the capacities set above.
  EXPECT_EQ(HRNOPCP(SUBBASIN_MAX, STEPS_PER_DAY), 0.0f);
  EXPECT_TRUE(SUBNUM(HRU_MAX).blank());
}

// Needs no capacities and no allocation, since items are in the registry before their arrays are
// created. Lookups go by name, so two items sharing one would make find ambiguous.
TEST_F(StateAllocation, RegistryNamesAreUnique) {
  std::set<std::string> seen;
  int scalars = 0;
  for (const ItemInfo* it : state_registry().items()) {
    EXPECT_TRUE(seen.insert(it->name).second) << "registered twice: " << it->name;
    if (it->kind == ItemKind::Scalar) ++scalars;
  }
  EXPECT_GT(seen.size(), 1900u);
  EXPECT_GT(scalars, 500);
}

TEST_F(StateAllocation, ResetFreesArraysAndClearsScalars) {
  set_caps(kSmall);
  allocate_state_arrays();
  // One array element, one number and one text are given values other than 0 or blank, so that the
  // checks after the reset cannot pass on values that were never changed.
  SOL_NO3(1, 1) = 3.5f;
  CUR_HRU = 2;
  RUN_TITLE = "basin";
  reset_state();
  EXPECT_FALSE(SOL_NO3.allocated());
  EXPECT_EQ(CUR_HRU, 0);
  EXPECT_TRUE(RUN_TITLE.blank());
  EXPECT_EQ(HRU_MAX, 0);
}

// Derived extents and the edge cases of the capacities.
TEST_F(StateAllocation, DerivedExtentCases) {
  struct Case {
    const char* what;
    // Inputs of the case; the next line holds the extents expected from them.
    int hru, sub, reach, ops, septic;
    int channel, hru_reach, ipdhru;
  };
  // For four subbasins and a reach capacity of 5, the channel extent is 1 + max(4, 5) = 6. The
  // shared HRU and reach extent is the larger of HRUs and channels: 10 with 10 HRUs, but 6 with 3
  // HRUs. IPDHRU has at least 20 elements and grows only beyond that, to 35 with 35 HRUs.
  const Case cases[] = {
      {"no subbasin command", 1, 1, 1, 0, 0, 2, 2, 20},
      {"four subbasins, four routes", 10, 4, 5, 3, 0, 6, 10, 20},
      {"fewer HRUs than reaches", 3, 4, 5, 3, 0, 6, 6, 20},
      {"seven HRUs", 7, 2, 2, 3, 1, 3, 7, 20},
      {"35 HRUs", 35, 5, 4, 3, 2, 6, 35, 35},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Starts from a fresh copy each time, so no case inherits the overrides of the one before.
    Caps c = kSmall;
    c.hru = k.hru;
    c.subbasin = k.sub;
    c.reach = k.reach;
    c.mgt_ops = k.ops;
    c.septic_db = k.septic;
    set_caps(c);
    allocate_state_arrays();
    EXPECT_EQ(CHANNEL_MAX, k.channel);
    EXPECT_EQ(HRU_REACH_MAX, k.hru_reach);
    EXPECT_EQ(IPDHRU_MAX, k.ipdhru);
    EXPECT_EQ(IPDHRU.extent(1), k.ipdhru);
    EXPECT_EQ(TMPAV.extent(1), k.hru_reach);
    EXPECT_EQ(RCHMONO.extent(2), k.channel);
    // One element more than the septic types, so the array has an element even when there are
    // none.
    EXPECT_EQ(SPTQS.extent(1), k.septic + 1);
    EXPECT_EQ(MGTOP.extent(1), k.ops);
    // With no management operations the array counts as allocated but holds 0 elements;
    // check_shapes below expects the same.
    EXPECT_EQ(MGTOP.size(), static_cast<std::size_t>(k.ops * k.hru));
    check_shapes(c);
  }
}

TEST_F(StateAllocation, FixedExtentsAfterAllocation) {
  set_caps(kSmall);
  ALLOCATE_PARMS();
  EXPECT_EQ(HYD_VAR_MAX, 33);
  EXPECT_EQ(HRU_OUT_VAR_MAX, 78);
  EXPECT_EQ(REACH_OUT_VAR_MAX, 62);
  EXPECT_EQ(SUB_OUT_VAR_MAX, 22);
  EXPECT_EQ(BASIN_OUT_VAR_MAX, 113);
  EXPECT_EQ(DEP_MONTH_MAX, 600);
  // The arrays keep the extents they were created with whatever the clearing
  // passes do to the capacity scalars.
  EXPECT_EQ(PHU_OP.extent(1), kSmall.mgt_ops);
  EXPECT_EQ(YLDKG.extent(1), kSmall.crop_seq);
  EXPECT_EQ(UH.extent(2), 3 * kSmall.steps + 1);
}

TEST_F(StateAllocation, TransferTablesHoldEveryTransferCommand) {
  set_caps(kSmall);
  // Has to follow set_caps, whose reset clears the registered scalars. The count of 130 is above
  // the 100 elements that IH_TRAN has in the shape list, where no transfer commands are counted.
  TRANSFER_CMD_COUNT = 130;
  allocate_state_arrays();
  EXPECT_EQ(MO_TRANSB.extent(1), 130);
  EXPECT_EQ(MO_TRANSE.extent(1), 130);
  EXPECT_EQ(IH_TRAN.extent(1), 130);
}

#ifdef OKAV_CHECKED
TEST_F(StateAllocation, OutOfRangeIndexNamesArrayIndicesAndBounds) {
  set_caps(kSmall);
  allocate_state_arrays();
  // The lambdas capture nothing, which lets them convert to plain function pointers; they can
  // reach only the global state.
  struct Probe { void (*touch)(); const char* text; };
  const Probe probes[] = {
      {[] { SOL_NO3(6, 1) = 1.0f; }, "SOL_NO3 index (6,1) outside bounds (1:5,1:3)"},
      {[] { SOL_PST(1, 4, 1) = 1.0f; }, "SOL_PST index (1,4,1) outside bounds (1:1,1:3,1:5)"},
      {[] { HRNOPCP(1, -1) = 1.0f; }, "HRNOPCP index (1,-1) outside bounds (1:2,0:2)"},
      {[] { IDA_LUP(101) = 1; }, "IDA_LUP index (101) outside bounds (1:100)"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.text);
    try {
      p.touch();
      // Reached only when the access went through without a fatal error.
      ADD_FAILURE() << "no error";
    } catch (const FatalError& e) {
      // Looks for the text within the message, so other words may stand around it.
      EXPECT_NE(e.message.find(p.text), std::string::npos) << e.message;
    }
  }
  // An array with an extent of 0 refuses every index.
  Caps c = kSmall;
  // The bounds then read 1:0, an upper bound below the lower one, so even index 1 is refused.
  c.mgt_ops = 0;
  set_caps(c);
  allocate_state_arrays();
  try {
    MGTOP(1, 1) = 1;
    ADD_FAILURE() << "no error";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("MGTOP index (1,1) outside bounds (1:0,1:3)"), std::string::npos)
        << e.message;
  }
}
#endif
