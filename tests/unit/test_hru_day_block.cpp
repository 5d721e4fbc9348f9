// Each HRU's daily values in one block: placement, element access and the
// whole-array operations on placed arrays, the morning reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "land/land.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class HruDayBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_fatal_throws(true);
    okav_test::Capacities c;
    c.hru = 5;
    c.subbasin = 2;
    c.reach = 2;
    c.layer = 4;
    c.steps = 3;
    okav_test::set_capacities(c);
    ALLOCATE_PARMS();
  }
  void TearDown() override { reset_state(); }
};

std::vector<const char*> all_names() {
  std::vector<const char*> morning, others;
  hru_day_array_names(morning, others);
  morning.insert(morning.end(), others.begin(), others.end());
  return morning;
}

}  // namespace

// Every listed array exists, is placed, and HRU j's values of all of them
// lie in HRU j's block without overlapping one another; the blocks lie an odd
// number of cache lines apart, so successive HRUs' values of an array fall
// into different cache sets.
TEST_F(HruDayBlockTest, EveryListedArrayLiesInItsHrusBlock) {
  const HruDayBlock& b = hru_day_block();
  ASSERT_EQ(b.hrus, HRU_MAX);
  ASSERT_GT(b.stride, 0u);
  EXPECT_EQ(b.stride % 64, 0u);
  EXPECT_EQ(b.stride / 64 % 2, 1u);
  std::set<std::string> seen;
  std::vector<bool> used(b.stride * static_cast<std::size_t>(b.hrus), false);
  for (const char* name : all_names()) {
    EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
    const ItemInfo* it = state_registry().find(name);
    ASSERT_NE(it, nullptr) << name;
    ASSERT_NE(it->object_stride, 0u) << name << " not placed";
    EXPECT_EQ(it->object_stride, b.stride) << name;
    const std::size_t slice = it->count / static_cast<std::size_t>(HRU_MAX);
    for (std::size_t k = 0; k < it->count; ++k) {
      const auto* p = static_cast<const unsigned char*>(item_element(*it, k));
      ASSERT_GE(p, b.base) << name;
      const std::size_t at = static_cast<std::size_t>(p - b.base);
      ASSERT_LE(at + it->elem_size, used.size()) << name;
      EXPECT_EQ(at / b.stride, k / slice) << name << " element " << k << " outside its HRU's block";
      EXPECT_EQ(at % it->elem_size, 0u) << name << " misaligned";
      for (std::size_t byte = 0; byte < it->elem_size; ++byte) {
        EXPECT_FALSE(used[at + byte]) << name << " overlaps another array";
        used[at + byte] = true;
      }
    }
  }
}

// Indexing, whole fills, copies to and from contiguous arrays and the
// grouped clears behave as on contiguous arrays.
TEST_F(HruDayBlockTest, PlacedArraysBehaveAsContiguousOnes) {
  ASSERT_TRUE(SOL_ST.placed());
  ASSERT_TRUE(HHSEDY.placed());
  ASSERT_FALSE(RAINSUB.placed());
  ASSERT_TRUE(SUBP.placed());
  ASSERT_FALSE(ORIG_SOLST.placed());
  for (int j = 1; j <= HRU_MAX; ++j) {
    SUBP(j) = static_cast<float>(j);
    for (int ly = 1; ly <= SOL_ST.extent(1); ++ly) SOL_ST(ly, j) = static_cast<float>(100 * j + ly);
    for (int k = HHSEDY.lbound(2); k <= HHSEDY.ubound(2); ++k)
      HHSEDY(j, k) = static_cast<float>(1000 * j + k);
  }
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(SUBP(j), static_cast<float>(j));
    for (int ly = 1; ly <= SOL_ST.extent(1); ++ly)
      EXPECT_EQ(SOL_ST(ly, j), static_cast<float>(100 * j + ly));
    for (int k = HHSEDY.lbound(2); k <= HHSEDY.ubound(2); ++k)
      EXPECT_EQ(HHSEDY(j, k), static_cast<float>(1000 * j + k));
  }

  // A copy for repeated passes and back.
  ORIG_SOLST.copy_from(SOL_ST);
  EXPECT_EQ(ORIG_SOLST(2, 3), 302.0f);
  SOL_ST.fill(0.0f);
  EXPECT_TRUE(item_is_clear(*state_registry().find("SOL_ST")));
  SOL_ST.copy_from(ORIG_SOLST);
  EXPECT_EQ(SOL_ST(4, 5), 504.0f);

  // Whole fills and grouped clears reach every HRU and leave the neighbours
  // alone.
  SUBP = 2.0f;
  SOL_ST.fill(2.0f);
  EXPECT_EQ(SUBP(5), 2.0f);
  EXPECT_EQ(SOL_ST(3, 1), 2.0f);
  EXPECT_EQ(HHSEDY(2, HHSEDY.lbound(2)), static_cast<float>(2000 + HHSEDY.lbound(2)));
  SURFQ(4) = 7.0f;
  RAINSUB = 1.0f;
  clear_items(SUBP, SURFQ, RAINSUB, HHSEDY, CUR_HRU);
  EXPECT_TRUE(item_is_clear(*state_registry().find("SUBP")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("SURFQ")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("RAINSUB")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("HHSEDY")));
  EXPECT_EQ(SOL_ST(3, 1), 2.0f);
}

// SIM_INITDAY's walk, and the weather walk HRU by HRU, clear exactly the
// block's morning values, set the stresses to 1, take the profile sums and
// leave every other value of the block alone: the morning values lie
// together, so each HRU's clear is one stretch.
TEST_F(HruDayBlockTest, MorningClearIsTheBlocksMorningStretch) {
  for (const bool hru_by_hru : {false, true}) {
    SCOPED_TRACE(hru_by_hru ? "HRU by HRU" : "walk of its own");
    std::vector<const char*> morning, others;
    hru_day_array_names(morning, others);
    for (const char* n : morning) okav_test::spoil(n, 3.5f, 3);
    for (const char* n : others) okav_test::spoil(n, 3.5f, 3);

    if (hru_by_hru) {
      const int hrus = prepare_hru_mornings();
      ASSERT_EQ(hrus, HRU_MAX);
      for (int j = 1; j <= hrus; ++j) start_hru_morning(j);
    } else {
      SIM_INITDAY();
    }

    for (const char* n : morning) EXPECT_TRUE(item_is_clear(*state_registry().find(n))) << n;
    const std::set<std::string> set_by_the_morning = {"STRSA", "STRSN", "STRSP", "STRSTMP",
                                                      "SOL_SUMNO3", "SOL_SUMSOLP"};
    for (const char* n : others) {
      if (!set_by_the_morning.count(n)) {
        EXPECT_FALSE(item_is_clear(*state_registry().find(n))) << n << " cleared by the morning";
      }
    }
    for (int j = 1; j <= HRU_MAX; ++j) {
      EXPECT_EQ(STRSA(j), 1.0f);
      EXPECT_EQ(STRSN(j), 1.0f);
      EXPECT_EQ(STRSP(j), 1.0f);
      EXPECT_EQ(STRSTMP(j), 1.0f);
      EXPECT_EQ(STRSW(j), 3.5f);
      EXPECT_EQ(SOL_SUMNO3(j), 3 * (3.5f + 3.5f));  // three layers of nitrate and ammonium
      EXPECT_EQ(SOL_SUMSOLP(j), 3 * 3.5f);
      EXPECT_EQ(SOL_NO3(1, j), 3.5f);
      EXPECT_EQ(HRU_SUB(j), 3);
    }
  }
}

// Arrays allocated again on their own are still cleared, in SIM_INITDAY's
// walk and HRU by HRU: one-value-per-HRU ones back at their members of the
// HRUs' records, a banded one outside the block.
TEST_F(HruDayBlockTest, MorningClearOfArraysOutsideTheBlock) {
  SUBP = 9.0f;
  SUBP.allocate(HRU_MAX);
  STRSA.allocate(HRU_MAX);
  PCPBAND.allocate(PCPBAND.extent(1), HRU_MAX);
  ASSERT_TRUE(state_registry().find("SUBP")->in_block);
  EXPECT_TRUE(item_is_clear(*state_registry().find("SUBP")));
  ASSERT_FALSE(state_registry().find("PCPBAND")->in_block);
  for (const bool hru_by_hru : {false, true}) {
    SCOPED_TRACE(hru_by_hru ? "HRU by HRU" : "walk of its own");
    SUBP = 4.0f;
    TMX(2) = 6.0f;
    STRSA = 0.5f;
    PCPBAND.fill(2.5f);
    if (hru_by_hru) {
      const int hrus = prepare_hru_mornings();
      for (int j = 1; j <= hrus; ++j) start_hru_morning(j);
    } else {
      SIM_INITDAY();
    }
    EXPECT_TRUE(item_is_clear(*state_registry().find("SUBP")));
    EXPECT_TRUE(item_is_clear(*state_registry().find("PCPBAND")));
    EXPECT_EQ(TMX(2), 0.0f);
    EXPECT_EQ(STRSA(3), 1.0f);
  }
}

// A grouped clear walks the objects once: object o is offered right after
// its own values are cleared, before the next object's are; placed arrays
// next to one another and apart, arrays outside the block and scalars alike.
TEST_F(HruDayBlockTest, GroupedClearOffersEachObjectOnceCleared) {
  ASSERT_TRUE(SUBP.placed() && TMX.placed() && PCPBAND.placed() && SOL_ST.placed());
  ASSERT_FALSE(RAINSUB.placed());
  SUBP = 1.0f;
  TMX = 2.0f;
  PCPBAND.fill(3.0f);
  SOL_ST.fill(4.0f);
  RAINSUB = 5.0f;
  CUR_HRU = 2;
  static std::vector<int> offered;
  offered.clear();
  clear_items_each(
      [](int j) {
        offered.push_back(j);
        EXPECT_EQ(SUBP(j), 0.0f);
        EXPECT_EQ(TMX(j), 0.0f);
        EXPECT_EQ(PCPBAND(PCPBAND.ubound(1), j), 0.0f);
        EXPECT_EQ(SOL_ST(SOL_ST.ubound(1), j), 0.0f);
        EXPECT_TRUE(item_is_clear(*state_registry().find("RAINSUB")));
        if (j < HRU_MAX) {
          EXPECT_EQ(SUBP(j + 1), 1.0f);
          EXPECT_EQ(SOL_ST(1, j + 1), 4.0f);
        }
      },
      SUBP, TMX, RAINSUB, CUR_HRU, SOL_ST, PCPBAND);
  EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(CUR_HRU, 0);
  EXPECT_EQ(TMN(1), 0.0f);
  for (const char* n : {"SUBP", "TMX", "PCPBAND", "SOL_ST", "RAINSUB"})
    EXPECT_TRUE(item_is_clear(*state_registry().find(n))) << n;
}

namespace {
// An element reached through the plain Array (what code taking an Array&
// sees) rather than the HRU day's access.
template <class T, int R, class L, class... I>
T& plain_element(Array<T, R, L>& a, I... i) {
  return a(i...);
}

// Every HRU-day array allocated has its HRUs hru_value_stride bytes apart,
// and both accesses reach the same element of every index.
void expect_shared_stride_kept() {
  for (const ItemInfo* it : state_registry().items()) {
    if (!it->shared_stride || !it->allocated || it->extent[it->object_dim] < 2) continue;
    EXPECT_EQ(it->object_stride, static_cast<std::size_t>(hru_value_stride)) << it->name;
  }
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(&SUBP(j), &plain_element(SUBP, j));
    for (int ly = 1; ly <= SOL_ST.extent(1); ++ly) EXPECT_EQ(&SOL_ST(ly, j), &plain_element(SOL_ST, ly, j));
    for (int k = HHSEDY.lbound(2); k <= HHSEDY.ubound(2); ++k)
      EXPECT_EQ(&HHSEDY(j, k), &plain_element(HHSEDY, j, k));
    for (int p = 1; p <= SOL_PST.extent(1); ++p)
      for (int ly = 1; ly <= SOL_PST.extent(3); ++ly)
        EXPECT_EQ(&SOL_PST(p, j, ly), &plain_element(SOL_PST, p, j, ly));
  }
}
}  // namespace

// The HRU day's arrays reach an HRU's values through the one stride of the
// block; allocated again on their own, with a slice larger than the block's
// stride, they take a larger stride, and every other one follows with its
// values kept; an index outside the bounds still ends the run.
TEST_F(HruDayBlockTest, HruDayArraysShareTheBlocksStride) {
  ASSERT_EQ(static_cast<std::size_t>(hru_value_stride), hru_day_block().stride);
  // Every HRU-day array lives in the block (one outside it would take a
  // block's stride of storage for each HRU).
  for (const ItemInfo* it : state_registry().items()) {
    if (it->shared_stride && it->allocated && it->count > 0) {
      EXPECT_TRUE(it->in_block) << it->name << " is not listed in the block";
    }
  }
  expect_shared_stride_kept();
  for (int j = 1; j <= HRU_MAX; ++j) {
    SUBP(j) = static_cast<float>(j);
    SOL_ST(2, j) = static_cast<float>(10 * j);
    SOL_PST(1, j, 3) = static_cast<float>(100 * j);
  }
  const std::size_t before = hru_day_block().stride;
  const int layers = static_cast<int>(before / sizeof(float)) + 7;
  SOL_NO3.allocate(layers, HRU_MAX);
  EXPECT_GT(static_cast<std::size_t>(hru_value_stride), before);
  EXPECT_EQ(hru_value_stride % 64, 0);
  // The records take the new stride on their own; the other arrays leave
  // the block for storage of their own.
  EXPECT_TRUE(state_registry().find("SUBP")->in_block);
  EXPECT_FALSE(state_registry().find("SOL_ST")->in_block);
  expect_shared_stride_kept();
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(SUBP(j), static_cast<float>(j));
    EXPECT_EQ(SOL_ST(2, j), static_cast<float>(10 * j));
    EXPECT_EQ(SOL_PST(1, j, 3), static_cast<float>(100 * j));
    EXPECT_EQ(SOL_NO3(layers, j), 0.0f);
    SOL_NO3(layers, j) = 1.5f;
  }
  SUBP = 2.0f;
  EXPECT_EQ(SUBP(HRU_MAX), 2.0f);
  EXPECT_EQ(SOL_NO3(layers, 1), 1.5f);
#ifdef OKAV_CHECKED  // bounds checks
  EXPECT_THROW(SUBP(HRU_MAX + 1), FatalError);
  EXPECT_THROW(SOL_ST(1, 0), FatalError);
  EXPECT_THROW(SOL_PST(1, HRU_MAX + 1, 1), FatalError);
#endif
}

// The soil-layer arrays of the HRU day lie in layer records: layer k of HRU
// j of every one of them in one record, hru_layer_stride bytes a record, an
// HRU's records one stretch from a cache-line boundary; the array's own
// access, the plain Array's, an HRU's column and a table of either layout
// reach the same elements.
TEST_F(HruDayBlockTest, SoilLayersLieInLayerRecords) {
  std::vector<const ItemInfo*> layered;
  for (const char* name : all_names()) {
    const ItemInfo* it = state_registry().find(name);
    if (it->layer_records) layered.push_back(it);
  }
  ASSERT_FALSE(layered.empty());
  ASSERT_TRUE(state_registry().find("SOL_ST")->layer_records);
  ASSERT_FALSE(state_registry().find("SOL_NO3")->layer_records);
  EXPECT_EQ(static_cast<std::size_t>(hru_layer_stride), 4 * layered.size());
  const int layers = SOL_ST.extent(1);
  const auto at = [layers](const ItemInfo* it, int k, int j) {
    return static_cast<const unsigned char*>(
        item_element(*it, static_cast<std::size_t>((j - 1) * layers + k - 1)));
  };
  for (int j = 1; j <= HRU_MAX; ++j) {
    const unsigned char* first = at(layered[0], 1, j);
    for (const ItemInfo* it : layered) first = std::min(first, at(it, 1, j));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 64, 0u) << j;
    for (const ItemInfo* it : layered) {
      ASSERT_EQ(it->extent[0], layers) << it->name;
      for (int k = 1; k <= layers; ++k) {
        EXPECT_GE(at(it, k, j), first + (k - 1) * hru_layer_stride) << it->name << " layer " << k;
        EXPECT_LT(at(it, k, j), first + k * hru_layer_stride) << it->name << " layer " << k;
      }
    }
  }
  for (int j = 1; j <= HRU_MAX; ++j) {
    const auto column = soil_column(SOL_ST, layers, j);
    const LayerTable<float> layered_table = SOL_ST;
    const LayerTable<float> plain_table = &SOL_NO3;
    for (int k = 1; k <= layers; ++k) {
      SOL_ST(k, j) = static_cast<float>(100 * j + k);
      EXPECT_EQ(static_cast<const void*>(&SOL_ST(k, j)), at(state_registry().find("SOL_ST"), k, j));
      EXPECT_EQ(&plain_element(SOL_ST, k, j), &SOL_ST(k, j));
      EXPECT_EQ(&column[k - 1], &SOL_ST(k, j));
      EXPECT_EQ(&layered_table(k, j), &SOL_ST(k, j));
      EXPECT_EQ(&(*plain_table)(k, j), &SOL_NO3(k, j));
    }
    EXPECT_FALSE(soil_column(SOL_ST, 0, j));
  }
  for (int j = 1; j <= HRU_MAX; ++j)
    for (int k = 1; k <= layers; ++k) EXPECT_EQ(SOL_ST(k, j), static_cast<float>(100 * j + k));
}

// A one-value-per-HRU array allocated again over more HRUs than the records
// reach extends them: every other such array keeps its values at its
// member, the new one starts at 0, both accesses reach the same element,
// and the new HRUs are within its bounds only.
TEST_F(HruDayBlockTest, RecordsExtendToAnArrayOverMoreHrus) {
  ASSERT_GE(state_registry().find("SUBP")->record_offset, 0);
  ASSERT_LT(state_registry().find("SOL_ST")->record_offset, 0);
  for (int j = 1; j <= HRU_MAX; ++j) {
    SUBP(j) = static_cast<float>(j);
    HRU_SUB(j) = 10 + j;
    SHALLST(j) = 0.5f * static_cast<float>(j);
  }
  SHALLST.allocate(HRU_MAX + 3);
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(SUBP(j), static_cast<float>(j));
    EXPECT_EQ(HRU_SUB(j), 10 + j);
  }
  EXPECT_TRUE(item_is_clear(*state_registry().find("SHALLST")));
  for (int j = 1; j <= HRU_MAX + 3; ++j) {
    SHALLST(j) = static_cast<float>(j);
    EXPECT_EQ(&SHALLST(j), &plain_element(SHALLST, j));
  }
  EXPECT_EQ(SHALLST(HRU_MAX + 3), static_cast<float>(HRU_MAX + 3));
  EXPECT_EQ(SUBP(HRU_MAX), static_cast<float>(HRU_MAX));
#ifdef OKAV_CHECKED  // bounds checks
  EXPECT_THROW(SUBP(HRU_MAX + 1), FatalError);
  EXPECT_THROW(SHALLST(HRU_MAX + 4), FatalError);
#endif
}

// The block laid out again, by a larger stride or by records over more
// HRUs, frees the old one: every kind of array that lived in it (a value
// of the records, an array of the HRU day's stride, a plain array placed
// there such as the air temperature) keeps its values in its new place and
// is written and read there (the checked build's address checks see a read
// of the freed block).
TEST_F(HruDayBlockTest, EveryKindOfArrayMovesWithTheBlock) {
  struct Case {
    const char* what;
    const char* reallocated;
    void (*reallocate)();
  };
  const Case cases[] = {
      {"records over more HRUs", "SHALLST", [] { SHALLST.allocate(HRU_MAX + 3); }},
      {"a larger stride", "SOL_NO3",
       [] { SOL_NO3.allocate(static_cast<int>(hru_day_block().stride / sizeof(float)) + 7, HRU_MAX); }},
  };
  const auto fill = [](float k) {
    for (int j = 1; j <= HRU_MAX; ++j) {
      TMPAV(j) = k + static_cast<float>(j);
      SUBP(j) = 2.0f * k + static_cast<float>(j);
      SOL_ST(2, j) = 3.0f * k + static_cast<float>(j);
    }
  };
  const auto expect_kept = [](float k) {
    for (int j = 1; j <= HRU_MAX; ++j) {
      EXPECT_EQ(TMPAV(j), k + static_cast<float>(j)) << j;
      EXPECT_EQ(SUBP(j), 2.0f * k + static_cast<float>(j)) << j;
      EXPECT_EQ(SOL_ST(2, j), 3.0f * k + static_cast<float>(j)) << j;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // One array of each kind in the block: a value of the records, an array
    // of the HRU day's stride, a plain array placed there.
    ASSERT_TRUE(state_registry().find("TMPAV")->in_block);
    ASSERT_FALSE(state_registry().find("TMPAV")->shared_stride);
    ASSERT_GE(state_registry().find("SUBP")->record_offset, 0);
    ASSERT_TRUE(state_registry().find("SOL_ST")->in_block);
    ASSERT_TRUE(state_registry().find("SOL_ST")->shared_stride);
    fill(10.0f);
    const HruDayBlock old = hru_day_block();
    const auto old_first = reinterpret_cast<std::uintptr_t>(old.base);
    const auto old_end = old_first + old.stride * static_cast<std::size_t>(old.hrus);
    c.reallocate();
    // No array is left in the freed block (the array allocated again may
    // take its memory afresh).
    for (const ItemInfo* it : state_registry().items()) {
      const auto at = reinterpret_cast<std::uintptr_t>(it->data);
      if (it->allocated && it->data != nullptr && std::string(it->name) != c.reallocated) {
        EXPECT_FALSE(at >= old_first && at < old_end) << it->name << " lies in the freed block";
      }
    }
    expect_kept(10.0f);
    fill(20.0f);
    expect_kept(20.0f);
    TMPAV = 1.5f;
    EXPECT_EQ(TMPAV(HRU_MAX), 1.5f);
  }
}
