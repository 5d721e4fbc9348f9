// Arrays, fixed tables and texts of the model state.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "base/fatal.hpp"
#include "output/period_sums.hpp"
#include "state/array.hpp"
#include "state/ragged.hpp"
#include "state/registry.hpp"
#include "base/text.hpp"

using namespace okav;

namespace {

struct ShapeCase {
  const char* what;
  Dim d1, d2, d3;
  int rank;
  std::size_t size;
  int lo1, hi1, lo2, hi2;
};

TEST(ArrayShape, ExtentsAndBounds) {
  const ShapeCase cases[] = {
      {"plain 1-D", Dim(5), Dim(0), Dim(0), 1, 5, 1, 5, 1, 0},
      {"lower bound 0", Dim(0, 4), Dim(0), Dim(0), 1, 5, 0, 4, 1, 0},
      {"negative extent is empty", Dim(-3), Dim(0), Dim(0), 1, 0, 1, 0, 1, 0},
      {"2-D", Dim(3), Dim(4), Dim(0), 2, 12, 1, 3, 1, 4},
      {"2-D with 0: second index", Dim(2), Dim(0, 24), Dim(0), 2, 50, 1, 2, 0, 24},
      {"2-D with an empty dimension", Dim(7), Dim(0), Dim(0), 2, 0, 1, 7, 1, 0},
      {"3-D", Dim(33), Dim(4), Dim(25), 3, 3300, 1, 33, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rank == 1) {
      Array1<float> a("A1");
      a.allocate(c.d1);
      EXPECT_EQ(a.size(), c.size);
      EXPECT_EQ(a.lbound(1), c.lo1);
      EXPECT_EQ(a.ubound(1), c.hi1);
    } else if (c.rank == 2) {
      Array2<int> a("A2");
      a.allocate(c.d1, c.d2);
      EXPECT_EQ(a.size(), c.size);
      EXPECT_EQ(a.lbound(1), c.lo1);
      EXPECT_EQ(a.ubound(1), c.hi1);
      EXPECT_EQ(a.lbound(2), c.lo2);
      EXPECT_EQ(a.ubound(2), c.hi2);
    } else {
      Array3<double> a("A3");
      a.allocate(c.d1, c.d2, c.d3);
      EXPECT_EQ(a.size(), c.size);
      EXPECT_EQ(a.ubound(3), c.d3.hi);
    }
  }
}

TEST(ArrayLayout, FirstIndexRunsFastest) {
  Array3<int> a("A");
  a.allocate(3, Dim(0, 2), 2);
  int n = 0;
  for (int k = 1; k <= 2; ++k)
    for (int j = 0; j <= 2; ++j)
      for (int i = 1; i <= 3; ++i) a(i, j, k) = n++;
  for (std::size_t e = 0; e < a.size(); ++e) EXPECT_EQ(a.data()[e], static_cast<int>(e));
  EXPECT_EQ(a(2, 0, 1), 1);
  EXPECT_EQ(a(1, 1, 1), 3);
  EXPECT_EQ(a(1, 0, 2), 9);
}

// Object-first layouts keep one object's values together in memory while the
// logical indices, bounds and registry shape stay those of the declaration.
TEST(ArrayLayout, ObjectLayoutsKeepAnObjectsValuesTogether) {
  Array2<int, ObjectFirst> steps("STEPS_TEST");  // (hru, step)
  steps.allocate(4, Dim(0, 2));
  Array3<int, ObjectMiddle> pst("PST_TEST");     // (pesticide, hru, layer)
  pst.allocate(2, 3, 4);
  int n = 0;
  for (int h = 1; h <= 4; ++h)
    for (int k = 0; k <= 2; ++k) steps(h, k) = n++;
  for (std::size_t e = 0; e < steps.size(); ++e) EXPECT_EQ(steps.data()[e], static_cast<int>(e));
  n = 0;
  for (int h = 1; h <= 3; ++h)
    for (int l = 1; l <= 4; ++l)
      for (int p = 1; p <= 2; ++p) pst(p, h, l) = n++;
  for (std::size_t e = 0; e < pst.size(); ++e) EXPECT_EQ(pst.data()[e], static_cast<int>(e));
  EXPECT_EQ(pst(2, 1, 1), 1);
  EXPECT_EQ(pst(1, 1, 2), 2);
  EXPECT_EQ(pst(1, 2, 1), 8);
  // Kind slowest: each kind a table of its own, an object's steps together.
  Array3<int, KindSlowest> rec("REC_TEST");  // (kind, store, step)
  rec.allocate(3, 2, Dim(0, 3));
  n = 0;
  for (int e = 1; e <= 3; ++e)
    for (int s = 1; s <= 2; ++s)
      for (int t = 0; t <= 3; ++t) rec(e, s, t) = n++;
  for (std::size_t e = 0; e < rec.size(); ++e) EXPECT_EQ(rec.data()[e], static_cast<int>(e));
  EXPECT_EQ(rec(2, 1, 0), 8);
  EXPECT_EQ(rec.ubound(3), 3);
  EXPECT_EQ(steps.lbound(2), 0);
  EXPECT_EQ(steps.ubound(1), 4);
  EXPECT_EQ(pst.extent(3), 4);
  pst.fill(7);
  EXPECT_EQ(pst(2, 3, 4), 7);
#ifdef OKAV_CHECKED
  okav::set_fatal_throws(true);
  try {
    steps(5, 0) = 1;
    ADD_FAILURE() << "index 5 is outside 1..4";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("STEPS_TEST"), std::string::npos) << e.message;
  }
  okav::set_fatal_throws(false);
#endif
}

// A rank-1 array in storage of its own reached as adjacent elements: element
// i is the element the indexed access reaches, whatever the lower bound.
TEST(ArrayLayout, AdjacentElementIsTheIndexedOne) {
  for (const Dim d : {Dim(5), Dim(0, 4), Dim(-2, 3), Dim(3, 8)}) {
    SCOPED_TRACE(d.lo);
    Array1<float> a("ADJ_TEST");
    a.allocate(d);
    for (int i = d.lo; i <= d.hi; ++i) a(i) = 10.0f * static_cast<float>(i) + 0.5f;
    for (int i = d.lo; i <= d.hi; ++i) {
      EXPECT_EQ(&a.adjacent(i), &a(i));
      EXPECT_EQ(a.adjacent(i), 10.0f * static_cast<float>(i) + 0.5f);
    }
    a.adjacent(d.hi) += 1.0f;
    EXPECT_EQ(a.data()[a.size() - 1], 10.0f * static_cast<float>(d.hi) + 1.5f);
  }
#ifdef OKAV_CHECKED
  // The checked build checks the index and refuses an array whose elements
  // lie apart (an HRU-day array, its HRUs a block's stride apart).
  HruArray<float, 1> apart("ADJ_APART");
  apart.allocate(3);
  ASSERT_TRUE(apart.placed());
  Array1<float> a("ADJ_BOUNDS");
  a.allocate(Dim(0, 4));
  okav::set_fatal_throws(true);
  try {
    a.adjacent(5) = 1.0f;
    ADD_FAILURE() << "index 5 is outside 0..4";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("ADJ_BOUNDS"), std::string::npos) << e.message;
  }
  try {
    apart.adjacent(2) = 1.0f;
    ADD_FAILURE() << "elements laid out apart";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("ADJ_APART"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("lie apart"), std::string::npos) << e.message;
  }
  okav::set_fatal_throws(false);
#endif
}

// Schedules of uneven length: each HRU holds only its own entries, entries
// past an HRU's length read as 0 and are not kept when written, and without
// counted lengths every HRU holds the full extent.
TEST(RaggedArrayTest, EachHruHoldsItsOwnLength) {
  RaggedShape shape;
  shape.set(1, 3);
  shape.set(3, 1);
  shape.cover(3, 1);  // HRU 2 was never counted: one entry
  RaggedArray<int> ops("OPS_TEST");
  ops.allocate(5, 3, shape);
  EXPECT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops.extent(1), 5);
  EXPECT_EQ(ops.extent(2), 3);
  EXPECT_EQ(ops.length(1), 3);
  EXPECT_EQ(ops.length(2), 1);
  for (int k = 1; k <= 3; ++k) ops(k, 1) = 10 + k;
  ops(1, 2) = 21;
  ops(1, 3) = 31;
  EXPECT_EQ(ops(3, 1), 13);
  EXPECT_EQ(ops(1, 2), 21);
  EXPECT_EQ(ops(1, 3), 31);
  EXPECT_EQ(ops(4, 1), 0);   // past HRU 1's length
  ops(2, 3) = 99;            // past HRU 3's length: not kept, nothing else changes
  EXPECT_EQ(ops(2, 3), 0);
  EXPECT_EQ(ops(1, 3), 31);
  const ItemInfo* info = state_registry().find("OPS_TEST");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->extent[0], 5);
  EXPECT_EQ(info->extent[1], 3);
  EXPECT_EQ(info->count, 5u);

  // A second table of the same shape shares the offsets, never the values,
  // and keeps them when the first is released.
  {
    RaggedArray<int> twin("OPS_TWIN");
    twin.allocate(5, 3, shape);
    EXPECT_EQ(twin.length(1), 3);
    EXPECT_EQ(twin.length(3), 1);
    twin(3, 1) = 7;
    EXPECT_EQ(ops(3, 1), 13);
    ops.release();
    EXPECT_EQ(twin(3, 1), 7);
    EXPECT_EQ(twin.length(2), 1);
    ops.allocate(5, 3, shape);
    EXPECT_EQ(ops(3, 1), 0);
    EXPECT_EQ(ops(1, 3), 0);
    for (int k = 1; k <= 3; ++k) ops(k, 1) = 10 + k;
  }

  RaggedShape none;  // lengths not counted: the full table
  RaggedArray<float> full("FULL_TEST");
  full.allocate(4, 2, none);
  EXPECT_EQ(full.size(), 8u);
  full(4, 2) = 1.5f;
  EXPECT_EQ(full(4, 2), 1.5f);
#ifdef OKAV_CHECKED
  okav::set_fatal_throws(true);
  try {
    ops(6, 1) = 1;
    ADD_FAILURE() << "entry 6 is outside 1..5";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("OPS_TEST"), std::string::npos) << e.message;
  }
  okav::set_fatal_throws(false);
#endif
}

TEST(ArrayContents, ZeroOrBlankAtAllocationFillAndCopy) {
  Array2<float> r("R");
  r.allocate(4, 3);
  Array1<Text<4>> t("T");
  t.allocate(3);
  for (std::size_t e = 0; e < r.size(); ++e) EXPECT_EQ(r.data()[e], 0.0f);
  EXPECT_EQ(std::string(t(2).view()), "    ");

  r = 2.5f;
  EXPECT_EQ(r(4, 3), 2.5f);
  Array2<float> s("S");
  s.allocate(4, 3);
  s.copy_from(r);
  EXPECT_EQ(s(1, 1), 2.5f);
  t.fill(Text<4>("CORN"));
  EXPECT_EQ(t(3), "CORN");
}

// Clearing the freshly allocated state skips whole pages that hold only
// zeros: every value written before the clear, wherever it lies in its page
// (first or last element, a page's first or last byte, a part page at either
// end), is cleared, and large arrays of numbers start at zero.
TEST(ArrayContents, ClearOfFreshStorageClearsEveryValueWritten) {
  constexpr int kPageFloats = 4096 / static_cast<int>(sizeof(float));
  const int n = 5 * kPageFloats + 7;
  const std::vector<std::vector<int>> cases = {
      {1}, {n}, {kPageFloats, kPageFloats + 1}, {2 * kPageFloats + 3},
      {1, 3 * kPageFloats, n - 1, n}, {}};
  for (bool fresh : {true, false}) {
    for (const auto& written : cases) {
      Array1<float> a("A");
      a.allocate(n);
      for (int i = 1; i <= n; ++i) ASSERT_EQ(a(i), 0.0f);
      for (int i : written) a(i) = static_cast<float>(i);
      a(written.empty() ? 1 : written.front()) = -0.0f;  // a sign bit alone
      clearing_fresh_state = fresh;
      a.fill(0.0f);
      clearing_fresh_state = false;
      for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(std::signbit(a(i)), false) << i;
        ASSERT_EQ(a(i), 0.0f) << i;
      }
      RaggedArray<int> g("G");
      g.allocate(n, 1, RaggedShape{});
      for (int i : written) g(i, 1) = i;
      clearing_fresh_state = fresh;
      g.fill(0);
      clearing_fresh_state = false;
      for (int i = 1; i <= n; ++i) ASSERT_EQ(g(i, 1), 0) << i;
    }
  }
}

// Small arrays share reserved zero pages: each is aligned, none overlaps
// another, and one made after others were released (over more than one
// reserve, whose pages are then given back or made zero again) starts at
// zero whatever was written there before.
TEST(ArrayContents, SmallArraysArePackedApartAndStartAtZero) {
  constexpr int kArrays = 400;  // about 1.6 MiB of small arrays: several reserves
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<Array1<float>>> a;
    std::vector<std::unique_ptr<Array2<double>>> d;
    for (int k = 0; k < kArrays; ++k) {
      const int n = 1 + (k * 37) % 2000;  // 4 to 8000 bytes
      a.push_back(std::make_unique<Array1<float>>("PACKED_F"));
      a.back()->allocate(n);
      d.push_back(std::make_unique<Array2<double>>("PACKED_D"));
      d.back()->allocate(1 + k % 3, 1 + k % 5);
      const auto at = reinterpret_cast<std::uintptr_t>(a.back()->data());
      ASSERT_EQ(at % (n * sizeof(float) >= 512 ? 64 : 16), 0u) << k;
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(d.back()->data()) % 16, 0u) << k;
      for (int i = 1; i <= n; ++i) ASSERT_EQ((*a.back())(i), 0.0f) << k << " " << i;
      for (std::size_t e = 0; e < d.back()->size(); ++e) ASSERT_EQ(d.back()->data()[e], 0.0) << k;
      for (int i = 1; i <= n; ++i) (*a.back())(i) = static_cast<float>(k * 10000 + i);
      *d.back() = static_cast<double>(-k);
    }
    for (int k = 0; k < kArrays; ++k) {
      for (int i = 1; i <= a[k]->extent(1); ++i)
        ASSERT_EQ((*a[k])(i), static_cast<float>(k * 10000 + i)) << k << " " << i;
      for (std::size_t e = 0; e < d[k]->size(); ++e)
        ASSERT_EQ(d[k]->data()[e], static_cast<double>(-k)) << k;
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define ARRAY_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARRAY_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(ARRAY_TEST_ADDRESS_SANITIZER)
extern "C" void* __asan_region_is_poisoned(void* beg, std::size_t size);
#endif

// Small arrays given back free their reserves; arrays made afterwards (on
// pages of their own or packed) may sit where those reserves were, and every
// one of their bytes is theirs: nothing of the released reserves' guard
// marks is left on them.
TEST(ArrayContents, ArraysMadeAfterReleasedReservesOwnTheirBytes) {
  {
    std::vector<std::unique_ptr<Array1<float>>> small;
    for (int k = 0; k < 800; ++k) {  // about 3 MiB: several reserves
      small.push_back(std::make_unique<Array1<float>>("RELEASED_F"));
      small.back()->allocate(1 + (k * 37) % 2000);
    }
  }
  std::vector<std::unique_ptr<Array1<float>>> later;
  for (int k = 0; k < 64; ++k) {
    const int n = k % 2 == 0 ? 65536 : 1 + (k * 53) % 2000;  // 256 KiB, or packed
    later.push_back(std::make_unique<Array1<float>>("LATER_F"));
    later.back()->allocate(n);
#if defined(ARRAY_TEST_ADDRESS_SANITIZER)
    ASSERT_EQ(__asan_region_is_poisoned(later.back()->data(), n * sizeof(float)), nullptr) << k;
#endif
    for (int i = 1; i <= n; ++i) (*later.back())(i) = 1.0f;
    for (int i = 1; i <= n; ++i) ASSERT_EQ((*later.back())(i), 1.0f) << k << " " << i;
  }
}

TEST(ArrayRegistry, ArraysAndScalarsAreListedWithTheirShape) {
  Array2<float> probe("PROBE_ARRAY");
  probe.allocate(Dim(0, 2), 5);
  const ItemInfo* it = state_registry().find("PROBE_ARRAY");
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->kind, ItemKind::Array);
  EXPECT_EQ(it->type, ElemType::Real);
  EXPECT_EQ(it->rank, 2);
  EXPECT_EQ(it->lo[0], 0);
  EXPECT_EQ(it->extent[0], 3);
  EXPECT_EQ(it->extent[1], 5);
  EXPECT_EQ(it->count, 15u);
  EXPECT_TRUE(item_is_clear(*it));
  probe(1, 1) = 1.0f;
  EXPECT_FALSE(item_is_clear(*it));
  probe(1, 1) = -0.0f;
  EXPECT_TRUE(item_is_clear(*it));
  probe.release();
}

#ifdef OKAV_CHECKED
TEST(ArrayChecked, OutOfRangeIndexNamesArrayIndicesAndBounds) {
  set_fatal_throws(true);
  Array2<float> a("SOL_TEST");
  a.allocate(Dim(0, 3), 2);
  try {
    a(4, 1) = 1.0f;
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("SOL_TEST"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("(4,1)"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("(0:3,1:2)"), std::string::npos) << e.message;
  }
  Table<int, 13> nd("NDTEST");
  EXPECT_THROW(nd(0), FatalError);
  EXPECT_THROW(nd(14), FatalError);
  EXPECT_NO_THROW(nd(13));
  Array1<int> empty("EMPTY");
  empty.allocate(0);
  EXPECT_THROW(empty(1), FatalError);
  set_fatal_throws(false);
}

TEST(ArrayCheckedDeathTest, OutOfRangeEndsTheRun) {
  Array1<int> a("HRU_TEST");
  a.allocate(3);
  EXPECT_EXIT(a(5) = 1, testing::ExitedWithCode(FATAL_EXIT_STATUS), "HRU_TEST");
}

#if defined(__SANITIZE_ADDRESS__)
// Small arrays made one after the other share reserved pages. A write
// through a raw pointer just past one's end, which no element access sees,
// is reported by AddressSanitizer instead of landing in the next array:
// for arrays that end on the packing boundary too (16, 64 and 512 bytes).
TEST(ArrayCheckedDeathTest, RawOverrunIntoTheNextSmallArrayIsReported) {
  for (const int n : {4, 16, 128}) {
    SCOPED_TRACE(n);
    Array1<float> first("RAW_FIRST"), second("RAW_SECOND");
    first.allocate(n);
    second.allocate(n);
    float* volatile end = first.data() + n;
    EXPECT_DEATH(*end = 1.0f, "AddressSanitizer");
    float* volatile before = second.data() - 1;
    EXPECT_DEATH(*before = 1.0f, "AddressSanitizer");
    EXPECT_EQ(second(1), 0.0f);
  }
}
#endif
#endif

TEST(TextType, PadTruncateCompare) {
  Text<13> f;
  EXPECT_EQ(std::string(f.view()), std::string(13, ' '));
  EXPECT_TRUE(f.blank());
  f = "basins.bsn";
  EXPECT_EQ(std::string(f.view()), "basins.bsn   ");
  EXPECT_EQ(f, "basins.bsn");
  EXPECT_EQ(f, "basins.bsn      ");
  EXPECT_FALSE(f == "basins.bs");
  f = "a_name_longer_than_13";
  EXPECT_EQ(f.str(), "a_name_longer");
  Text<4> c = "CORN";
  Text<8> c8 = "CORN";
  EXPECT_TRUE(c == c8);
  std::string with_nul("ab\0cd", 5);
  Text<6> n(with_nul);
  EXPECT_EQ(std::string(n.view()), "ab    ");  // never holds a NUL
  Text<4> lead = "  ab";
  EXPECT_FALSE(lead == "ab");  // leading blanks are significant
}

// The whole-array sums of the output periods: every element of every object
// gets its own single-precision sum, in objects whose value count is not a
// multiple of four (the reals are added four at a time, the rest one by one).
TEST(ArrayWholeSums, EveryElementAddsItsOwn) {
  Array2<float, ObjectFirst> month("MONTH"), day("DAY");
  month.allocate(3, 7);
  day.allocate(3, 7);
  Array2<int> imonth("IMONTH"), iday("IDAY");
  imonth.allocate(5, 3);
  iday.allocate(5, 3);
  for (int o = 1; o <= 3; ++o)
    for (int k = 1; k <= 7; ++k) {
      month(o, k) = 0.1f * static_cast<float>(o * 10 + k);
      day(o, k) = 1.0e-7f * static_cast<float>(k) - 0.3f * static_cast<float>(o);
    }
  for (int i = 1; i <= 5; ++i)
    for (int o = 1; o <= 3; ++o) {
      imonth(i, o) = i * 100 + o;
      iday(i, o) = -i;
    }
  add_whole(month, day);
  add_whole(imonth, iday);
  for (int o = 1; o <= 3; ++o)
    for (int k = 1; k <= 7; ++k) {
      const float want = 0.1f * static_cast<float>(o * 10 + k) +
                         (1.0e-7f * static_cast<float>(k) - 0.3f * static_cast<float>(o));
      EXPECT_EQ(month(o, k), want) << o << "," << k;
      EXPECT_EQ(day(o, k), 1.0e-7f * static_cast<float>(k) - 0.3f * static_cast<float>(o));
    }
  for (int i = 1; i <= 5; ++i)
    for (int o = 1; o <= 3; ++o) EXPECT_EQ(imonth(i, o), i * 100 + o - i);
}

// Sums added object by object are taken only between arrays of one element
// type, rank and layout (else the call does not compile) and of the same
// bounds in every dimension (else the run ends naming the array summed
// into, before any element changes).
template <class A, class B>
constexpr bool daily_summable = requires(A& a, const B& b) { add_whole(a, b); };
template <class A, class B>
constexpr bool period_summable = requires(A& a, const B& b) { add_whole_changed(a, b); };

TEST(ArrayWholeSums, SumsOnlyBetweenArraysOfOneShape) {
  static_assert(daily_summable<Array2<float>, Array2<float>>);
  static_assert(period_summable<Array2<float, ObjectFirst>, Array2<float, ObjectFirst>>);
  static_assert(!daily_summable<Array2<float>, Array2<int>>);
  static_assert(!period_summable<Array2<float>, Array2<float, ObjectFirst>>);
  static_assert(!daily_summable<Array2<float>, Array1<float>>);
  static_assert(!period_summable<Array2<float, KindSlowest>, Array2<float>>);

  struct Case {
    Dim d1, d2;
  };
  okav::set_fatal_throws(true);
  for (const Case c : {Case{3, 6}, Case{2, 7}, Case{Dim(0, 2), 7}, Case{3, Dim(2, 8)}}) {
    for (const bool daily : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.d1.lo << ".." << c.d1.hi << " x " << c.d2.lo << ".."
                                      << c.d2.hi << (daily ? " daily" : " period end"));
      Array2<float> to("SUM_TO"), from("SUM_FROM");
      to.allocate(3, 7);
      from.allocate(c.d1, c.d2);
      to = 1.0f;
      from = 2.0f;
      try {
        if (daily) add_whole(to, from);
        else add_whole_changed(to, from);
        ADD_FAILURE() << "sums of another shape were added";
      } catch (const okav::FatalError& e) {
        EXPECT_NE(e.message.find("SUM_TO"), std::string::npos) << e.message;
      }
      for (int k = 1; k <= 3; ++k)
        for (int o = 1; o <= 7; ++o) ASSERT_EQ(to(k, o), 1.0f);
    }
  }
  okav::set_fatal_throws(false);
}

// The sums of the period ends store only the elements whose bits change: each result is
// the plain operation's to the bit (a sign of zero included), and sums that
// stay zero are never written, so their pages take no memory (here: made
// read-only, where a store would end the run).
TEST(ArrayWholeSums, OnlyChangedElementsAreStored) {
  struct Case {
    float to, from, sum, by, quotient;
  };
  const float nz = -0.0f;
  const Case cases[] = {
      {0.0f, nz, 0.0f, 2.0f, 0.0f},  {nz, 0.0f, 0.0f, 2.0f, 0.0f},
      {nz, nz, nz, 2.0f, nz},        {1.5f, -1.5f, 0.0f, 4.0f, 0.0f},
      {1.0f, 1.0e-8f, 1.0f, 3.0f, 1.0f / 3.0f}, {-3.0f, 0.0f, -3.0f, 0.5f, -6.0f}};
  const int n = static_cast<int>(std::size(cases));
  Array2<float, ObjectFirst> to("TO"), from("FROM");
  to.allocate(n, 5);  // five values an object: four at a time and one alone
  from.allocate(n, 5);
  for (int o = 1; o <= n; ++o)
    for (int k = 1; k <= 5; ++k) {
      to(o, k) = cases[o - 1].to;
      from(o, k) = cases[o - 1].from;
    }
  add_whole_changed(to, from);
  auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (int o = 1; o <= n; ++o)
    for (int k = 1; k <= 5; ++k) ASSERT_EQ(bits(to(o, k)), bits(cases[o - 1].sum)) << o << "," << k;
  for (int o = 1; o <= n; ++o) {
    Array1<float> one("ONE");
    one.allocate(5);
    one = cases[o - 1].sum;
    divide_whole(one, cases[o - 1].by);
    for (int k = 1; k <= 5; ++k) ASSERT_EQ(bits(one(k)), bits(cases[o - 1].quotient)) << o;
  }
  to(2, 3) = nz;
  zero_whole(to);
  for (int o = 1; o <= n; ++o)
    for (int k = 1; k <= 5; ++k) ASSERT_EQ(bits(to(o, k)), 0u) << o << "," << k;

  // Sums of 73 values for 200 objects, all zero, on pages of their own.
  Array2<float> year("YEAR"), month("MONTH");
  year.allocate(73, 200);
  month.allocate(73, 200);
  const long page = sysconf(_SC_PAGESIZE);
  const auto first = reinterpret_cast<std::uintptr_t>(year.data()) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(year.data() + year.size());
  EXPECT_EXIT(
      {
        mprotect(reinterpret_cast<void*>(first), end - first, PROT_READ);
        add_whole_changed(year, month);
        divide_whole(year, 2.0f);
        zero_whole(year);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
}

// A year's sums kept kind by kind take the month's kept object by object
// element by element, to the bit of the plain sum, store nothing where a
// kind stays zero (its pages made read-only here), and refuse sums of
// another shape by name.
TEST(ArrayWholeSums, KindByKindSumsTakeObjectByObjectOnes) {
  const int objects = 2048;  // 8 KiB a kind: whole pages of its own
  Array2<float, KindSlowest> year("YEAR_BY_KIND");
  Array2<float> month("MONTH_BY_OBJECT");
  year.allocate(3, objects);
  month.allocate(3, objects);
  auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (int j = 1; j <= objects; ++j) {
    year(1, j) = 0.1f * static_cast<float>(j);
    month(1, j) = j % 2 == 0 ? -0.0f : 1.0e-7f * static_cast<float>(j);
    month(3, j) = -0.3f;
  }
  const long page = sysconf(_SC_PAGESIZE);
  const auto kind2 = reinterpret_cast<std::uintptr_t>(&year(2, 1));
  const auto first = (kind2 + page - 1) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(&year(2, objects) + 1) / page * page;
  ASSERT_LT(first, end);
  EXPECT_EXIT(
      {
        mprotect(reinterpret_cast<void*>(first), end - first, PROT_READ);
        add_whole_changed_by_index(year, month);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  add_whole_changed_by_index(year, month);
  for (int j = 1; j <= objects; ++j) {
    const float want = 0.1f * static_cast<float>(j) +
                       (j % 2 == 0 ? -0.0f : 1.0e-7f * static_cast<float>(j));
    ASSERT_EQ(bits(year(1, j)), bits(want)) << j;
    ASSERT_EQ(bits(year(2, j)), 0u) << j;
    ASSERT_EQ(year(3, j), -0.3f) << j;
  }
  Array2<float> other("OTHER_SHAPE");
  other.allocate(3, objects - 1);
  okav::set_fatal_throws(true);
  try {
    add_whole_changed_by_index(year, other);
    ADD_FAILURE() << "sums of another shape were added";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("YEAR_BY_KIND"), std::string::npos) << e.message;
  }
  okav::set_fatal_throws(false);
}

}  // namespace
