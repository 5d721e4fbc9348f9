// The subbasin's steps of the day: shares, spreading and the step records
// (see subbasin_steps.hpp).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/exp_memo.hpp"
#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "land/summation/saturation_bound.hpp"
#include "land/summation/subbasin_steps.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

// Whether any lane of a differs from b bit for bit.
inline bool differs(four::F4 a, four::F4 b) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  U4 x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  const U4 d = x ^ y;
  four::F4 lanes;
  std::memcpy(&lanes, &d, sizeof lanes);
  return four::any_bits(lanes);
}

// Stores v at p[0..4) where its bits differ from what p holds (see
// store_changed): the same memory afterwards as a plain store.
inline void store_if_changed(float* p, four::F4 v) {
  if (differs(v, four::load(p))) four::store(p, v);
}

// The longest day the spreading holds: one-minute steps.
constexpr int kMaxSteps = 1440;

// v[0] + v[1] + ... + v[n - 1], added in that order (four a pass).
[[gnu::always_inline]] inline float sum_steps(const float* v, int n) {
  float s = 0.0f;
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    s += v[k];
    s += v[k + 1];
    s += v[k + 2];
    s += v[k + 3];
  }
  for (; k < n; ++k) s += v[k];
  return s;
}

}  // namespace

PracticeDay complete_steps(int sb, int n, float day_surq) {
  float* const urban_q = step_run(SUB_UBNRUNOFF, sb, n);
  float* const urban_sed = step_run(SUB_UBNTSS, sb, n);
  float* const q_steps = step_run(SUB_HHQD, sb, n);
  float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
  // The steps' runoff and sediment summed in step order.
  float q = 0.0f, sed = 0.0f;
  {
    int k = 0;
    for (; k + 4 <= n; k += 4) {
#pragma GCC unroll 4
      for (int i = k; i < k + 4; ++i) {
        q += q_steps[i] + urban_q[i];
        sed += sed_steps[i] + urban_sed[i];
      }
    }
    for (; k < n; ++k) {
      q += q_steps[k] + urban_q[k];
      sed += sed_steps[k] + urban_sed[k];
    }
  }
  const float rq = q > 0.0f ? day_surq / q : 0.0f;
  const float rs = sed > 0.0f ? SUB_SEDY(sb) / sed : 0.0f;
  // Sediment no step carries comes with the baseflow, evenly over the day;
  // it joins the steps once the runoff is spread.
  const float even_sed = sed > 0.0f ? 0.0f : SUB_SEDY(sb) / static_cast<float>(n);
  bool urban_runoff = false;
  {
    using namespace four;
    using U4 = std::uint32_t __attribute__((vector_size(16)));
    const F4 rq4 = splat(rq), rs4 = splat(rs);
    int k = 0;
    // The steps of the urban pair hold +0 in most subbasins (no HRU drains
    // to a practice there): their values are stored only where the bits
    // change, so that their pages stay unwritten. Their bits or-ed together
    // say whether any holds other than +0.
    U4 urban_bits{};
    for (; k + 4 <= n; k += 4) {
      const F4 uq = load(urban_q + k) * rq4, us = load(urban_sed + k) * rs4;
      store_if_changed(urban_q + k, uq);
      store_if_changed(urban_sed + k, us);
      urban_bits |= std::bit_cast<U4>(uq) | std::bit_cast<U4>(us);
      store(q_steps + k, load(q_steps + k) * rq4);
      store(sed_steps + k, load(sed_steps + k) * rs4);
    }
    std::uint32_t rest_bits = 0u;
    for (; k < n; ++k) {
      store_changed(urban_q[k], urban_q[k] * rq);
      store_changed(urban_sed[k], urban_sed[k] * rs);
      rest_bits |= std::bit_cast<std::uint32_t>(urban_q[k]) | std::bit_cast<std::uint32_t>(urban_sed[k]);
      q_steps[k] *= rq;
      sed_steps[k] = sed_steps[k] * rs;
    }
    urban_runoff = rest_bits != 0u || any_bits(std::bit_cast<F4>(urban_bits));
  }
  // In a subbasin without practices the steps of the urban pair pass as
  // they are (a -0 becomes +0, which leaves their sums as they were); where
  // they also hold only +0, as in most subbasins, the practices change
  // nothing of the day and the sums are not worked out.
  const bool practices = sb >= 1 && sb <= NUM_SF.ubound(1) && sb <= NUM_RI.ubound(1) &&
                         (NUM_SF(sb) > 0 || NUM_RI(sb) > 0);
  const bool urban = practices || urban_runoff;
  const float urban_q_in = urban ? sum_steps(urban_q, n) : 0.0f;
  const float urban_sed_in = urban ? sum_steps(urban_sed, n) : 0.0f;
  // Without a unit, the units' day only returns 0 to each step of the urban
  // pair, which leaves steps of +0 as they are: it runs where the subbasin
  // has units or urban runoff, or where the pair holds steps not looked at
  // here.
  PracticeDay day;
  if (urban || n < std::min(STEPS_PER_DAY, SUB_UBNRUNOFF.ubound(2))) day.take = DISTRIBUTED_BMPS();
  day.water_in = urban_q_in;
  day.solids_in = urban_sed_in;
  if (urban) {
    day.change.water = sum_steps(urban_q, n) - urban_q_in;
    day.change.solids = sum_steps(urban_sed, n) - urban_sed_in;
  }
  {
    using namespace four;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
      store(q_steps + k, load(q_steps + k) + load(urban_q + k));
      store(sed_steps + k, load(sed_steps + k) + load(urban_sed + k));
    }
    for (; k < n; ++k) {
      q_steps[k] += urban_q[k];
      sed_steps[k] += urban_sed[k];
    }
  }
  // Where the steps carry the day's sediment, the day's sediment after the
  // practices is theirs, summed from steps of their own size: the day's
  // total plus the net solids leaves a residue of the total's rounding when
  // the units trap nearly all of it.
  if (urban && sed > 0.0f && day.change.solids != 0.0f) {
    day.change.by_steps = true;
    day.change.steps_sediment = sum_steps(sed_steps, n);
  }
  // The steps' runoff after the practices is never below 0, as the day's is
  // not: where the practices keep the whole of the runoff, the scaled steps
  // that reached them may add up to a rounding more than the day's runoff,
  // and that rounding, taken from the day's yield, would show as baseflow
  // in steps of a day that hands on no water.
  day.surq = std::max(0.0f, (q > 0.0f ? day_surq : 0.0f) + day.change.water);
  day.even_sediment = even_sed;
  return day;
}

namespace {

// One step's runoff (or sediment) x spread over the elements to[0..b) by the
// ordinates uh[0..b) (uh[b..b4) hold +0), four at a time. The elements start
// at +0 and only ever receive sums, so none of them is -0, and a share of
// +0 or -0 leaves an element's bits as they are: a step of 0 with finite
// ordinates changes nothing and is passed over; with a finite x the +0
// ordinates past the last add nothing either. An x or an ordinate that is
// not finite takes the shares one by one as they come.
[[gnu::always_inline]] inline void spread_one_step(float* to, float x, const float* uh, int b, int b4,
                                                   bool finite_ordinates) {
  using namespace four;
  if (finite_ordinates && x == 0.0f) return;
  const F4 x4 = splat(x);
  int m = 0;
  if (std::isfinite(x)) {
    for (; m < b4; m += 4) store(to + m, load(to + m) + x4 * load(uh + m));
    return;
  }
  for (; m + 4 <= b; m += 4) store(to + m, load(to + m) + x4 * load(uh + m));
  for (; m < b; ++m) to[m] += x * uh[m];
}

}  // namespace

void spread_steps(int sb, int n, float even_sediment) {
  int b = ITB(sb);
  b = std::min({b, 2 * n, UH.extent(2), HQDSAVE.extent(2), HSDSAVE.extent(2)});
  if (b < 1) {
    // No hydrograph: no runoff leaves in the steps, only the baseflow's
    // sediment.
    for (int k = 1; k <= n; ++k) {
      SUB_HHQD(sb, k) = 0.0f;
      SUB_HHSEDY(sb, k) = even_sediment;
    }
    return;
  }
  // Element i of hqd and hsd is step i + 1 counted from the start of today.
  // Each element receives the steps' shares in the order of the steps, four
  // elements at a time: the ordinates, one table per ordinate, gathered into
  // a run and followed by +0 up to a multiple of four.
  constexpr int kPad = 4;
  const int b4 = (b + 3) / 4 * 4;
  std::array<float, 3 * kMaxSteps + kPad> hqd, hsd;
  std::fill_n(hqd.begin(), 3 * n + kPad, 0.0f);
  std::fill_n(hsd.begin(), 3 * n + kPad, 0.0f);
  std::array<float, 2 * kMaxSteps + kPad> uh;
  bool finite_ordinates = true;
  for (int m = 0; m < b; ++m) {
    uh[m] = UH(sb, m + 1);
    finite_ordinates = finite_ordinates && std::isfinite(uh[m]);
  }
  for (int m = b; m < b4; ++m) uh[m] = 0.0f;
  const float* const q_steps = step_run(SUB_HHQD, sb, n);
  const float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
  for (int k = 0; k < n; ++k) {
    spread_one_step(hqd.data() + k, q_steps[k], uh.data(), b, b4, finite_ordinates);
    spread_one_step(hsd.data() + k, sed_steps[k], uh.data(), b, b4, finite_ordinates);
  }
  for (int k = 1; k <= b; ++k) {
    hqd[k - 1] += HQDSAVE(sb, k);
    hsd[k - 1] += HSDSAVE(sb, k);
  }
  {
    using namespace four;
    float* const q_out = step_run(SUB_HHQD, sb, n);
    float* const sed_out = step_run(SUB_HHSEDY, sb, n);
    int k = 0;
    const F4 even4 = splat(even_sediment);
    for (; k + 4 <= n; k += 4) {
      store(q_out + k, max_zero(load(hqd.data() + k)));
      store(sed_out + k, max_zero(load(hsd.data() + k)) + even4);
    }
    for (; k < n; ++k) {
      q_out[k] = std::max(hqd[k], 0.0f);
      sed_out[k] = std::max(hsd[k], 0.0f) + even_sediment;
    }
  }
  for (int k = 1; k <= b; ++k) {
    HQDSAVE(sb, k) = hqd[n + k - 1];
    HSDSAVE(sb, k) = hsd[n + k - 1];
  }
}

namespace {

// The loads of the day's record that the wet steps share in proportion to
// their water.
constexpr int kSharedLoads = 9;
constexpr int kLoads[kSharedLoads] = {HYD_ORGN, HYD_ORGP, HYD_NO3,  HYD_MINP, HYD_SOLPST,
                                      HYD_SORPST, HYD_CHLA, HYD_CBOD, HYD_DOX};

// Element e's bit in a set of elements.
constexpr std::uint64_t element_bit(int e) { return std::uint64_t{1} << e; }
static_assert(HYD_SPARE33 < 63, "a bit for each element");

// Whether any of the runs of n values of the elements in `elements` (a bit
// each), run e starting (e - HYD_TEMP) x apart from `first`, holds anything
// but +0 bit for bit.
bool any_bits_in_runs(const float* first, std::ptrdiff_t apart, std::uint64_t elements, int n) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  const auto four_at = [](const float* p) {
    U4 b;
    std::memcpy(&b, p, sizeof b);
    return b;
  };
  U4 all{}, all2{};
  std::uint32_t rest = 0u;
  if (n == 24) {
    // A day of hourly steps: six fours a run.
    for (std::uint64_t m = elements; m != 0u; m &= m - 1) {
      const float* const v = first + (std::countr_zero(m) - HYD_TEMP) * apart;
      all |= four_at(v) | four_at(v + 8) | four_at(v + 16);
      all2 |= four_at(v + 4) | four_at(v + 12) | four_at(v + 20);
    }
  } else {
    const int fours = n / 4 * 4;
    for (std::uint64_t m = elements; m != 0u; m &= m - 1) {
      const float* const v = first + (std::countr_zero(m) - HYD_TEMP) * apart;
      int k = 0;
      for (; k < fours; k += 4) all |= four_at(v + k);
      for (; k < n; ++k) {
        std::uint32_t b;
        std::memcpy(&b, v + k, sizeof b);
        rest |= b;
      }
    }
  }
  all |= all2;
  four::F4 lanes_or;
  std::memcpy(&lanes_or, &all, sizeof lanes_or);
  return rest != 0u || four::any_bits(lanes_or);
}

bool holds_bits(float v) { return std::bit_cast<std::uint32_t>(v) != 0u; }

// The oxygen saturation of the steps' water by its temperature.
KeptValues<5> kept_step_saturation;

// The rain of the last HRU's steps (mm); the sum is never -0, so runs of four
// entries without rain leave it as it is and are passed over.
[[gnu::always_inline]] inline float last_hru_step_rain() {
  float rain = 0.0f;
  const int entries = PRECIPDT.extent(1);
  const float* const all = entries >= 1 ? &PRECIPDT(PRECIPDT.lbound(1)) : nullptr;
  [[maybe_unused]] const float* const last_all = entries >= 1 ? &PRECIPDT(PRECIPDT.ubound(1)) : nullptr;
  int k = 0;
  for (; k + 4 <= entries; k += 4)
    if (four::any_nonzero(four::load(all + k)))
      for (int i = k; i < k + 4; ++i) rain += all[i];
  for (; k < entries; ++k) rain += all[k];
  return rain;
}

// The steps' water and temperature; the wet steps (positive water, within
// the stored steps), in step order, with their water and their shares of
// the water of all wet steps.
struct StepWater {
  float* water;       // each step's water (mm over the subbasin)
  float* water_temp;  // each step's water temperature (deg C)
  float* wet_water;   // wet step w's water
  float* wet_fr;      // wet step w's share of the water of all wet steps
  const int* wet;     // wet step w's place among the steps (step wet[w] + 1)
  int wets;           // the wet steps
  bool all_wet;       // every stored step wet: wet step w is step w + 1
};

// The steps' water: the step's spread surface runoff plus its share of bflo
// (mm), spread by the last HRU's rain pattern (rain, mm) and evenly; the
// steps' temperature from their air; and the wet steps among the stored
// ones with their shares.
[[gnu::always_inline]] inline StepWater step_water(int sb, int n, float bflo, float rain, int stored) {
  const int rain_steps = PRECIPDT.ubound(1) - 1;
  const float steps = static_cast<float>(n);
  // Kept between calls, so that the day's few steps take the same few lines
  // of memory every day: the step values of one table after another, each
  // n steps (rounded up to four) long.
  static std::array<int, kMaxSteps> wet;
  static std::array<float, 3 * kMaxSteps> step_values;
  const int run = (n + 3) / 4 * 4;
  float* const water = step_values.data();
  float* const wet_water = water + run;
  float* const wet_fr = wet_water + run;
  int wets = 0;
  const float* const q_steps = step_run(SUB_HHQD, sb, n);
  const float* const air = step_run(SUB_ATMP, sb, n);
  float* const water_temp = step_run(SUB_HHWTMP, sb, n);
  {
    using namespace four;
    int k = 0;
    if (bflo > 0.1f && rain > 0.1f) {
      for (; k < n; ++k) {
        const float step_rain = k + 1 <= rain_steps ? PRECIPDT(k + 2) : 0.0f;
        const float share = (BFLO_DIST * step_rain) / rain + (1.0f - BFLO_DIST) / steps;
        water[k] = q_steps[k] + bflo * share;
      }
    } else {
      const float even = bflo / steps;
      const F4 even4 = splat(even);
      for (; k + 4 <= n; k += 4) store(water + k, load(q_steps + k) + even4);
      for (; k < n; ++k) water[k] = q_steps[k] + even;
    }
    const F4 three_quarters = splat(0.75f), five = splat(5.0f), floor4 = splat(kWaterTemperatureFloorC);
    for (k = 0; k + 4 <= n; k += 4) {
      const F4 t = three_quarters * load(air + k) + five;
      store(water_temp + k, t < floor4 ? floor4 : t);
    }
    for (; k < n; ++k) water_temp[k] = floored_water_temperature(0.75f * air[k] + 5.0f);
  }
  // Every stored step wet (the baseflow of most days): wet step w is step
  // w + 1, and the shares are worked four at a time.
  bool all_wet = stored >= 1;
  {
    using namespace four;
    int k = 0;
    for (; k + 4 <= stored && all_wet; k += 4) {
      const auto m = load(water + k) > F4{};
      all_wet = (m[0] & m[1] & m[2] & m[3]) != 0;
    }
    for (; k < stored && all_wet; ++k) all_wet = water[k] > 0.0f;
  }
  // The water of all wet steps (mm), summed in step order: the divisor of
  // their shares.
  float wet_total = 0.0f;
  if (all_wet) {
    using namespace four;
    wet_total = sum_steps(water, stored);
    const bool share = wet_total > 0.0f && std::isfinite(wet_total);
    const F4 total4 = splat(wet_total);
    int k = 0;
    for (; k + 4 <= stored; k += 4) {
      const F4 w = load(water + k);
      store(wet_water + k, w);
      store(wet_fr + k, share ? w / total4 : F4{});
    }
    for (; k < stored; ++k) {
      wet_water[k] = water[k];
      wet_fr[k] = share ? water[k] / wet_total : 0.0f;
    }
    {
      using I4 = int __attribute__((vector_size(16)));
      I4 steps4 = {0, 1, 2, 3};
      const I4 by4 = {4, 4, 4, 4};
      for (k = 0; k + 4 <= stored; k += 4, steps4 += by4) std::memcpy(wet.data() + k, &steps4, sizeof steps4);
      for (; k < stored; ++k) wet[k] = k;
    }
    wets = stored;
  } else {
    for (int k = 0; k < stored; ++k) {
      const float hwyld = water[k];
      if (!(hwyld > 0.0f)) continue;
      wet[wets] = k;
      wet_water[wets] = hwyld;
      wet_total += hwyld;
      ++wets;
    }
    const bool share = wet_total > 0.0f && std::isfinite(wet_total);
    for (int w = 0; w < wets; ++w) wet_fr[w] = share ? wet_water[w] / wet_total : 0.0f;
  }
  return {water, water_temp, wet_water, wet_fr, wet.data(), wets, all_wet};
}

// Sand, silt, clay, small and large aggregates: the classes a subbasin's
// sediment carries.
constexpr int kClasses = 5;
static_assert(HYD_LAG == HYD_SAN + kClasses - 1);

// The loads of the day's record in store out that its steps carry: the
// loads the steps share in proportion to their water (the first `shared`),
// then the bacteria concentrations (up to `copied`). A load of +0 gives
// every step +0 (a wet step's share is positive and finite), which the
// cleared record already holds: only the loads holding other bits are
// taken.
struct DayStepLoads {
  int shared = 0;
  int copied = 0;
  float day_loads[kSharedLoads + 2];
  float* tables[kSharedLoads + 2];
  int elements[kSharedLoads + 2];
};

[[gnu::always_inline]] inline DayStepLoads step_loads(int out) {
  DayStepLoads l;
  int shared = 0;
  for (int i = 0; i < kSharedLoads; ++i) {
    const float load = VAROUTE(kLoads[i], out);
    if (holds_bits(load)) {
      l.day_loads[shared] = load;
      l.tables[shared] = &HHVAROUTE(kLoads[i], out, 1);
      l.elements[shared] = kLoads[i];
      ++shared;
    }
  }
  int copied = shared;
  for (const int e : {HYD_BACTP, HYD_BACTLP}) {
    const float conc = VAROUTE(e, out);
    if (holds_bits(conc)) {
      l.day_loads[copied] = conc;
      l.tables[copied] = &HHVAROUTE(e, out, 1);
      l.elements[copied] = e;
      ++copied;
    }
  }
  l.shared = shared;
  l.copied = copied;
  return l;
}

// Today's records start clear: only a run holding anything but +0 is
// cleared, so the tables of what the watershed never carries stay on
// unwritten pages. The runs today's steps write whole (the temperature
// always; the water, the sediment, the shared loads and the bacteria when
// every step is wet) take their values without the clear, which they
// would overwrite.
[[gnu::always_inline]] inline void clear_step_records(int out, int stored, const StepWater& s,
                                                      const DayStepLoads& l, float day_sed) {
  // The elements HYD_TEMP..HYD_SPARE33 but those written whole.
  std::uint64_t unwritten = (element_bit(HYD_SPARE33 + 1) - 1) & ~(element_bit(HYD_TEMP) - 1);
  unwritten &= ~element_bit(HYD_TEMP);
  if (s.all_wet) {
    unwritten &= ~(element_bit(HYD_FLOW) | element_bit(HYD_SED));
    for (int i = 0; i < l.copied; ++i) unwritten &= ~element_bit(l.elements[i]);
    if (day_sed > 0.0f)
      for (int c = 0; c < kClasses; ++c) unwritten &= ~element_bit(HYD_SAN + c);
  }
  // The runs of the other elements are tested together first: on most
  // days none holds anything.
  float* const first_run = &HHVAROUTE(HYD_TEMP, out, 1);
  [[maybe_unused]] float* const last_run = &HHVAROUTE(HYD_SPARE33, out, stored);
  const std::ptrdiff_t apart = &HHVAROUTE(HYD_TEMP + 1, out, 1) - first_run;
  if (any_bits_in_runs(first_run, apart, unwritten, stored)) {
    for (std::uint64_t m = unwritten; m != 0u; m &= m - 1) {
      float* const first = first_run + (std::countr_zero(m) - HYD_TEMP) * apart;
      if (four::any_bits_in(first, stored)) std::fill(first, first + stored, 0.0f);
    }
  }
}

// The steps' temperature, water (m3, from mm over sub_ha ha), sediment and
// its particle classes into store out's step records. Each element's steps
// lie together in a table of their own (step k at k - 1 from the element's
// first step). A dry step's record too carries the step's water
// temperature.
[[gnu::always_inline]] inline void write_step_water_and_sediment(int sb, int n, int out, int stored, float sub_ha,
                                                                 const StepWater& s, float day_sed) {
  const int wets = s.wets;
  const int* const wet = s.wet;
  const float* const wet_water = s.wet_water;
  float* const temp = &HHVAROUTE(HYD_TEMP, out, 1);
  float* const flow = &HHVAROUTE(HYD_FLOW, out, 1);
  float* const sed = &HHVAROUTE(HYD_SED, out, 1);
  [[maybe_unused]] const float* const last_temp = &HHVAROUTE(HYD_TEMP, out, stored);
  [[maybe_unused]] const float* const last_flow = &HHVAROUTE(HYD_FLOW, out, stored);
  [[maybe_unused]] const float* const last_sed = &HHVAROUTE(HYD_SED, out, stored);
  four::copy(temp, s.water_temp, stored);
  const float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
  int w = 0;
  if (s.all_wet) {
    using namespace four;
    const F4 ha4 = splat(sub_ha), ten = splat(10.0f);
    for (; w + 4 <= wets; w += 4) {
      store(flow + w, (load(wet_water + w) * ha4) * ten);
      store_if_changed(sed + w, load(sed_steps + w));
    }
  }
  for (; w < wets; ++w) {
    const int i = wet[w];
    flow[i] = (wet_water[w] * sub_ha) * 10.0f;
    store_changed(sed[i], sed_steps[i]);
  }
  // The particle classes of a step's sediment in the day's proportions;
  // sediment the unit hydrograph carried into a day without sediment of
  // its own keeps no classes.
  if (day_sed > 0.0f) {
    float fr[kClasses];
    float* cls[kClasses];
    for (int c = 0; c < kClasses; ++c) {
      fr[c] = VAROUTE(HYD_SAN + c, out) / day_sed;
      cls[c] = &HHVAROUTE(HYD_SAN + c, out, 1);
      [[maybe_unused]] const float* const last_cls = &HHVAROUTE(HYD_SAN + c, out, stored);
    }
    int w = 0;
    if (s.all_wet) {
      // Every step wet: the classes' runs are written whole, all five
      // from one load of the step's sediment.
      using namespace four;
      F4 fr4[kClasses];
      for (int c = 0; c < kClasses; ++c) fr4[c] = splat(fr[c]);
      for (; w + 4 <= wets; w += 4) {
        const F4 step_sed = load(sed_steps + w);
#pragma GCC unroll 5
        for (int c = 0; c < kClasses; ++c) store(cls[c] + w, step_sed * fr4[c]);
      }
    }
    for (; w < wets; ++w) {
      const int i = wet[w];
      for (int c = 0; c < kClasses; ++c) store_changed(cls[c][i], sed_steps[i] * fr[c]);
    }
  }
}

// Each shared load into its wet steps, four steps at a time where every
// step is wet.
[[gnu::always_inline]] inline void write_shared_step_loads(const StepWater& s, const DayStepLoads& l) {
  const int wets = s.wets;
  for (int i = 0; i < l.shared; ++i) {
    float* const t = l.tables[i];
    const float amount = l.day_loads[i];
    int w = 0;
    if (s.all_wet) {
      using namespace four;
      const F4 amount4 = splat(amount);
      for (; w + 4 <= wets; w += 4) {
        const F4 v = amount4 * load(s.wet_fr + w);
        if (differs(v, load(t + w))) store(t + w, v);
      }
    }
    for (; w < wets; ++w) store_changed(t[s.wet[w]], amount * s.wet_fr[w]);
  }
}

// The oxygen at most saturation at the step's temperature; a step whose
// oxygen lies below a bound of that saturation keeps it without working
// the saturation out. When a step gives up oxygen the day's record and
// the subbasin's day hold what the steps carry, the sum of their oxygen.
[[gnu::always_inline]] inline void hold_step_oxygen(int sb, int out, const StepWater& s) {
  const int wets = s.wets;
  float* const dox_table = &HHVAROUTE(HYD_DOX, out, 1);
  const float* const flow = &HHVAROUTE(HYD_FLOW, out, 1);
  const float* const below = saturation_floors();
  bool degassed = false;
  for (int w = 0; w < wets; ++w) {
    const int i = s.wet[w];
    float& dox = dox_table[i];
    if (!(dox > 0.0f)) continue;
    const float t = s.water_temp[i];
    const float f = flow[i];
    if (dox <= saturation_below(below, t) * f / 1000.0f) continue;
    const float held = kept_step_saturation(t, yield_oxygen_saturation) * f / 1000.0f;
    if (dox > held) {
      dox = held;
      degassed = true;
    }
  }
  if (degassed) {
    float carried = 0.0f;
    if (s.all_wet) {
      carried = sum_steps(dox_table, wets);
    } else {
      for (int w = 0; w < wets; ++w) carried += dox_table[s.wet[w]];
    }
    VAROUTE(HYD_DOX, out) = carried;
    SUB_DOX(sb) = carried;
  }
}

// The bacteria are counts per m3 of a record's water: the steps' water
// carries the day's count, at the day's concentration times the day's
// water over the steps' water.
[[gnu::always_inline]] inline void write_step_bacteria(int out, const StepWater& s, const DayStepLoads& l) {
  if (l.copied > l.shared) {
    const int wets = s.wets;
    const float* const flow = &HHVAROUTE(HYD_FLOW, out, 1);
    float steps_water = 0.0f;
    for (int w = 0; w < wets; ++w) steps_water += flow[s.wet[w]];
    const float day_water = VAROUTE(HYD_FLOW, out);
    const float spread = steps_water > 0.0f ? day_water / steps_water : 0.0f;
    for (int i = l.shared; i < l.copied; ++i) {
      const float conc = l.day_loads[i] * spread;
      for (int w = 0; w < wets; ++w) store_changed(l.tables[i][s.wet[w]], conc);
    }
  }
}

}  // namespace

void write_step_records(int sb, int n, float sub_ha, float bflo) {
  const int out = CMD_HYD_OUT;
  const float rain = last_hru_step_rain();
  const int stored = std::min(n, HHVAROUTE.extent(3));
  const StepWater water = step_water(sb, n, bflo, rain, stored);
  if (stored < 1) return;
  const float day_sed = VAROUTE(HYD_SED, out);
  const DayStepLoads loads = step_loads(out);
  clear_step_records(out, stored, water, loads, day_sed);
  write_step_water_and_sediment(sb, n, out, stored, sub_ha, water, day_sed);
  write_shared_step_loads(water, loads);
  hold_step_oxygen(sb, out, water);
  write_step_bacteria(out, water, loads);
}

const float* saturation_floors() {
  constexpr int eighths = SATURATION_BOUNDED_DEGREES * SATURATION_BOUNDS_PER_DEGREE;
  // One more than the eighths, the bound of the last repeated: no
  // temperature below 60 reaches it.
  static const std::array<float, eighths + 1> below = [] {
    std::array<float, eighths + 1> a{};
    for (int i = 0; i < eighths; ++i)
      a[i] = 0.998f * yield_oxygen_saturation(static_cast<float>(i + 1) /
                                              static_cast<float>(SATURATION_BOUNDS_PER_DEGREE));
    a[eighths] = a[eighths - 1];
    return a;
  }();
  return below.data();
}

}  // namespace okav
