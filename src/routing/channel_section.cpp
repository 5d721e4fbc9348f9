// Hydraulics of the reach cross-section, in single precision and in a fixed
// order of operations: the stored channel calibrations rely on the 0.01 m
// depth steps summed in single precision and on Manning's exponent 0.6666.
#include "routing/channel_section.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/qman.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr float DEPTH_STEP = 0.01f;    // m
constexpr float FLOOD_SIDE = 4.1231055f;  // sqrt(17): floodplain side per metre of excess depth
constexpr float SMALLEST_PERIMETER = 0.01f;  // m

float side_factor(float z) { return std::sqrt(z * z + 1.0f); }

// The depths of the search are the single-precision sums of 0.01 m steps,
// 0.01 + 0.01 + ..., each sum rounded: the stored channel calibrations rely
// on exactly these depths. Within a run of sums the rounding adds the same
// increment every step, so the k-th sum is the run's first sum plus a whole
// number of increments, exact in single precision. The runs up to the
// deepest depth searched are fixed by the float format; they are listed
// here (found by adding the steps one by one, as the unit tests do again)
// instead of being found at the first search of a run.
constexpr int MAX_DEPTH_STEPS = 1000000;  // 10,000 m of water: no channel holds it

struct StepRun {
  int first;        // step number of the run's first sum
  float depth;      // its sum (m)
  float increment;  // what each step of the run adds (m)
};

constexpr StepRun STEP_RUNS[] = {
    {0, 0x0p+0f, 0x1.47ae14p-7f},
    {4, 0x1.47ae14p-5f, 0x1.47ae1p-7f},
    {13, 0x1.0a3d6ep-3f, 0x1.47ae2p-7f},
    {24, 0x1.eb8524p-3f, 0x1.47aep-7f},
    {50, 0x1.fffff2p-2f, 0x1.47ae4p-7f},
    {51, 0x1.051eb2p-1f, 0x1.47aep-7f},
    {100, 0x1.ffffeap-1f, 0x1.47ae8p-7f},
    {101, 0x1.028f52p+0f, 0x1.47aep-7f},
    {200, 0x1.ffffe6p+0f, 0x1.47afp-7f},
    {201, 0x1.0147a2p+1f, 0x1.47aep-7f},
    {400, 0x1.ffffe4p+1f, 0x1.47bp-7f},
    {799, 0x1.ff5d9ap+2f, 0x1.47acp-7f},
    {800, 0x1.0000b8p+3f, 0x1.47bp-7f},
    {3200, 0x1.00014ep+5f, 0x1.47ap-7f},
    {6401, 0x1.000564p+6f, 0x1.47cp-7f},
    {12799, 0x1.fffee8p+6f, 0x1.478p-7f},
    {25607, 0x1.000232p+8f, 0x1.48p-7f},
    {51181, 0x1.ffff92p+8f, 0x1.47p-7f},
    {51182, 0x1.00011p+9f, 0x1.48p-7f},
    {409232, 0x1.000014p+12f, 0x1.4p-7f},
};
constexpr int STEP_RUN_COUNT = static_cast<int>(sizeof(STEP_RUNS) / sizeof(STEP_RUNS[0]));
static_assert(STEP_RUNS[0].increment == DEPTH_STEP);

}  // namespace

namespace {

// The run of each of the first steps (depths up to about 10 m), listed.
constexpr int LISTED_STEPS = 1024;
struct RunOfStep {
  unsigned char v[LISTED_STEPS];
  constexpr RunOfStep() : v() {
    int run = 0;
    for (int k = 0; k < LISTED_STEPS; ++k) {
      while (run + 1 < STEP_RUN_COUNT && STEP_RUNS[run + 1].first <= k) ++run;
      v[k] = static_cast<unsigned char>(run);
    }
  }
};
constexpr RunOfStep RUN_OF_STEP;

}  // namespace

float depth_step_sum(int k) {
  int lo = 0;
  if (k >= 0 && k < LISTED_STEPS) {
    lo = RUN_OF_STEP.v[k];
  } else {
    int hi = STEP_RUN_COUNT - 1;
    while (lo < hi) {  // the last run starting at or before step k
      const int mid = (lo + hi + 1) / 2;
      if (STEP_RUNS[mid].first <= k) lo = mid; else hi = mid - 1;
    }
  }
  const StepRun& u = STEP_RUNS[lo];
  return u.depth + static_cast<float>(k - u.first) * u.increment;
}

namespace {

// The first step k in 1 .. MAX_DEPTH_STEPS whose depth carries the target
// (step 0 never does), or -1 when none does. For a flow that grows with the
// depth past the first step: step 1 when it carries, else the first of the
// steps after it, found by galloping from the step `start` (the reach's last
// step: the day's flow is mostly near the last one) to a pair of steps that
// does not and that does carry, then halving. Where the search starts
// changes how many depths are tried, never the step found.
template <class Carries>
int depth_steps_search(const Carries& carries, int start) {
  const auto at = [&](int k) { return carries(depth_step_sum(k)); };
  if (start < 1 || start > MAX_DEPTH_STEPS) start = 1;
  int lo = 0;  // does not carry
  int hi = 0;  // carries
  if (at(start)) {
    if (start == 1) return 1;
    hi = start;
    for (int width = 1;; width = std::min(width * 2, MAX_DEPTH_STEPS)) {
      if (hi - width <= 1) {
        if (at(1)) return 1;
        lo = 1;
        break;
      }
      if (!at(hi - width)) {
        lo = hi - width;
        break;
      }
      hi -= width;
    }
  } else {
    if (start > 1 && at(1)) return 1;
    lo = start;
    for (int width = 1;; width = std::min(width * 2, MAX_DEPTH_STEPS)) {
      if (lo == MAX_DEPTH_STEPS) return -1;
      const int k = MAX_DEPTH_STEPS - lo > width ? lo + width : MAX_DEPTH_STEPS;
      if (at(k)) {
        hi = k;
        break;
      }
      lo = k;
    }
  }
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (at(mid)) hi = mid; else lo = mid;
  }
  return hi;
}

// The step each reach's last search found, the channel's and the
// floodplain's apart, where its next search starts.
std::vector<int> last_steps[2];

int& last_step(int r, bool flooded) {
  std::vector<int>& v = last_steps[flooded ? 1 : 0];
  const auto i = static_cast<std::size_t>(r < 0 ? 0 : r);
  if (i >= v.size()) {  // once a run: room for every reach of the tables
    const auto reaches = static_cast<std::size_t>(std::max(CH_D.ubound(1), 0)) + 1;
    v.resize(std::max(i + 1, reaches), 1);
  }
  return v[i];
}

// The same step found one step at a time, for a section whose flow may
// fall as it deepens.
template <class Carries>
int depth_steps_scan(const Carries& carries) {
  float d = 0.0f;
  for (int k = 1; k <= MAX_DEPTH_STEPS; ++k) {
    d += DEPTH_STEP;
    if (carries(d)) return k;
  }
  return -1;
}

[[noreturn]] void depth_search_failed(int r, float q) {
  fatal("reach " + std::to_string(r) + ": no depth up to about 10 km carries the flow of " +
        std::to_string(q) + " m3/s; check the main channel's width, depth, slope and roughness" +
        " (" + run_position() + ")");
}

float bankfull_perimeter(int r) {
  const float d = CH_D(r);
  return PHI(6, r) + (d + d) * side_factor(CHSIDE(r));
}

// Each reach's bankfull flow with the channel values it was worked out
// from, bit for bit: the channel changes only where a reach file is read or
// the channel degrades, so most days find the same values and take the same
// reals without Manning's power.
struct BankfullMemo {
  std::uint32_t key[6] = {};
  BankfullFlow bf;
  bool known = false;
};
std::vector<BankfullMemo> bankfull_memo;

BankfullFlow bankfull_flow(int r) {
  BankfullFlow bf;
  bf.perimeter = bankfull_perimeter(r);
  bf.radius = PHI(1, r) / bf.perimeter;
  bf.flow = QMAN(PHI(1, r), bf.radius, CH_N(2, r), CH_S(2, r));
  return bf;
}

}  // namespace

void size_bankfull_memo() {
  const auto reaches = static_cast<std::size_t>(std::max(CH_D.ubound(1), 0)) + 1;
  if (bankfull_memo.size() < reaches) bankfull_memo.resize(reaches);
}

BankfullFlow CHAN_BANKFULL_Q(int r) {
  const std::uint32_t key[6] = {
      std::bit_cast<std::uint32_t>(PHI(1, r)),   std::bit_cast<std::uint32_t>(PHI(6, r)),
      std::bit_cast<std::uint32_t>(CH_D(r)),     std::bit_cast<std::uint32_t>(CHSIDE(r)),
      std::bit_cast<std::uint32_t>(CH_N(2, r)),  std::bit_cast<std::uint32_t>(CH_S(2, r))};
  const auto i = static_cast<std::size_t>(r < 0 ? 0 : r);
  if (i >= bankfull_memo.size()) {  // a run made the room at start-up; a lone routine call makes it here
    size_bankfull_memo();
    if (i >= bankfull_memo.size()) bankfull_memo.resize(i + 1);
  }
  BankfullMemo& m = bankfull_memo[i];
  if (!m.known || !std::equal(key, key + 6, m.key)) {
    m.bf = bankfull_flow(r);
    std::copy(key, key + 6, m.key);
    m.known = true;
  }
  return m.bf;
}

namespace {

// The first depth of the steps at which a section of the given area and
// wetted perimeter (functions of the depth above its base) carries q; the
// section's area, perimeter and radius there go into c. `rising` says that
// the section's Manning flow grows with the depth, so halving finds the step.
template <class Area, class Perimeter>
float section_depth(int r, bool flooded, float q, float n, float s, bool rising, const Area& area_at,
                    const Perimeter& perimeter_at, ChannelDepth& c) {
  auto carries = [&](float x) {
    const float a = area_at(x);
    return !(QMAN(a, a / perimeter_at(x), n, s) < q);
  };
  int k = -1;
  if (rising) {
    int& last = last_step(r, flooded);
    k = depth_steps_search(carries, last);
    if (k > 0) last = k;
  } else {
    k = depth_steps_scan(carries);
  }
  if (k < 0) depth_search_failed(r, q);
  const float x = depth_step_sum(k);
  c.area = area_at(x);
  c.perimeter = perimeter_at(x);
  c.radius = c.area / c.perimeter;
  return x;
}

}  // namespace

ChannelDepth CHAN_DEPTH_SEARCH(int r, float q, float area_before) {
  const BankfullFlow bf = CHAN_BANKFULL_Q(r);
  const float n = CH_N(2, r);
  const float s = CH_S(2, r);
  ChannelDepth c;
  c.area = area_before;
  if (q > bf.flow) {
    // Over the floodplain, starting at bankfull: at least one step is taken.
    const float a_bf = PHI(1, r);
    const float w = CH_W(2, r);
    const float p_flood = bf.perimeter + 4.0f * w;
    // Past the first wetted step Manning's flow grows with the flood depth
    // when 25 w P > 16.5 A at bankfull (area A, perimeter P with the
    // floodplain bottom), which every channel within its top width meets
    // (A <= w d, P >= 2 d) with a margin that keeps the rounding of the
    // section far from a flat stretch; a section that does not is stepped
    // through one step at a time.
    const bool rising = 25.0f * w * p_flood >= 33.0f * a_bf;
    const float e = section_depth(
        r, true, q, n, s, rising, [&](float x) { return a_bf + (5.0f * w + 4.0f * x) * x; },
        [&](float x) { return p_flood + (x + x) * FLOOD_SIDE; }, c);
    c.depth = CH_D(r) + e;
    c.flooded = true;
  } else if (q > 0.0f) {
    // In the channel, from the bed up; the depth may end one step above
    // bankfull, still with the channel's formulas. A trapezoid's Manning
    // flow grows with its depth.
    const float b = PHI(6, r);
    const float z = CHSIDE(r);
    const float side = side_factor(z);
    c.depth = section_depth(
        r, false, q, n, s, b >= 0.0f && z >= 0.0f, [&](float x) { return (b + z * x) * x; },
        [&](float x) { return b + (x + x) * side; }, c);
  }
  return c;
}

float CHAN_DEPTH_FROM_AREA(int r, float a) {
  const float a_bf = PHI(1, r);
  if (a > a_bf) {
    const float w = CH_W(2, r);
    float e = std::sqrt((a - a_bf) * 0.25f + ((25.0f * w) * w) * 0.015625f) - (5.0f * w) * 0.125f;
    if (e < 0.0f) e = 0.0f;
    return e + CH_D(r);
  }
  const float b = PHI(6, r);
  const float z = CHSIDE(r);
  float d = std::sqrt(a / z + (b * b) / ((4.0f * z) * z)) - b / (z + z);
  if (d < 0.0f) d = 0.0f;
  return d;
}

float CHAN_WETTED_PERIMETER(int r, float d) {
  if (d > CH_D(r)) return (bankfull_perimeter(r) + 4.0f * CH_W(2, r)) + (2.0f * (d - CH_D(r))) * FLOOD_SIDE;
  return PHI(6, r) + (d + d) * side_factor(CHSIDE(r));
}

float chan_hydraulic_radius(float a, float p) { return p > SMALLEST_PERIMETER ? a / p : 0.0f; }

float CHAN_TOP_WIDTH(int r, float d) {
  if (d > CH_D(r)) return 5.0f * CH_W(2, r) + (2.0f * (d - CH_D(r))) * 4.0f;
  return PHI(6, r) + (d + d) * CHSIDE(r);
}

float CHAN_TRAVEL_TIME(float length_km, float v) {
  // A trickle that creeps along so slowly that the quotient would leave the
  // reals (or stands still) takes MAX_TRAVEL_TIME: it leaves the reach in
  // no finite time, and the quality routines take at most a day of it.
  const float d = 3600.0f * v;
  if (!(d > length_km * 1.0e-27f)) return MAX_TRAVEL_TIME;
  return length_km * 1000.0f / d;
}

float CHAN_TRAVEL_TIME_STEP(float length_km, float a, float q) { return length_km * a / (3.5999999f * q); }

}  // namespace okav
