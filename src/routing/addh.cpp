// The add command: two branches of the routing network join into one store.
#include <algorithm>
#include <array>
#include <cstddef>

#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Water below which a joined record carries no temperature or bacteria: the
// flow-weighted means of nearly dry records would be noise.
constexpr float kWetJoin = 0.1f;

using Record = std::array<float, HYD_SPARE33 + 1>;  // elements 1..33, [0] unused

// Joins two records read through `first` and `second` (element -> value):
// loads are summed, temperature and bacteria are the flow-weighted means of
// the two (0 when the two carry 0.1 m3 of water or less), the temperature
// at least the floor of water records (an input colder than the floor must
// not chill the mix below it). Both
// inputs are read in full before the caller writes the result, so the output
// may be one of the inputs.
template <class First, class Second>
void weighted_means(Record& out, First first, Second second) {
  const float q1 = first(HYD_FLOW);
  const float q2 = second(HYD_FLOW);
  const float q = q1 + q2;
  for (int e : {HYD_TEMP, HYD_BACTP, HYD_BACTLP})
    out[e] = q > kWetJoin ? (first(e) * q1 + second(e) * q2) / q : 0.0f;
  out[HYD_TEMP] = floored_water_temperature(out[HYD_TEMP]);
}

template <class First, class Second>
void join(Record& out, First first, Second second) {
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) out[e] = first(e) + second(e);
  weighted_means(out, first, second);
}

// The same join of two day records, whose elements lie side by side
// (element e at [e - 1]): the sums taken four at a time, each the single
// sum it would be one by one.
void join_days(Record& out, const float* a, const float* b) {
  int e = HYD_TEMP;
  for (; e + 3 <= HYD_SPARE33; e += 4)
    four::store(&out[static_cast<std::size_t>(e)], four::load(a + (e - 1)) + four::load(b + (e - 1)));
  for (; e <= HYD_SPARE33; ++e) out[static_cast<std::size_t>(e)] = a[e - 1] + b[e - 1];
  weighted_means(out, [a](int k) { return a[k - 1]; }, [b](int k) { return b[k - 1]; });
}

}  // namespace

void ADDH() {
  const int n1 = CMD_NUM1;
  const int n2 = CMD_NUM2;
  const int out = CMD_HYD_OUT;

  static_assert(HYD_TEMP == 1);
  Record day{};
  join_days(day, &VAROUTE(HYD_TEMP, n1), &VAROUTE(HYD_TEMP, n2));
  if (day[HYD_FLOW] < 0.0f) day[HYD_FLOW] = 0.0f;

  // Sub-daily channel routing: the steps are joined the same way, step by
  // step, with no floor on a step's water. A day whose joined water carries
  // bacteria carries them in every step that holds water of both inputs'
  // (a step holds a small part of its day's water: the day's 0.1 m3 floor
  // taken step by step would drop from the steps bacteria the day keeps).
  if (TIME_STEP_OPTION > 2) {
    const int steps = hydrograph_step_count();
    const bool bacteria_day = VAROUTE(HYD_FLOW, n1) + VAROUTE(HYD_FLOW, n2) > kWetJoin;
    for (int k = 1; k <= steps; ++k) {
      Record step{};
      join(step, [n1, k](int e) { return HHVAROUTE(e, n1, k); },
           [n2, k](int e) { return HHVAROUTE(e, n2, k); });
      const float q1 = HHVAROUTE(HYD_FLOW, n1, k), q2 = HHVAROUTE(HYD_FLOW, n2, k);
      if (bacteria_day && q1 >= 0.0f && q2 >= 0.0f && q1 + q2 > 0.0f && !(q1 + q2 > kWetJoin))
        for (int e : {HYD_BACTP, HYD_BACTLP})
          step[e] = (HHVAROUTE(e, n1, k) * q1 + HHVAROUTE(e, n2, k) * q2) / (q1 + q2);
      for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) HHVAROUTE(e, out, k) = step[e];
    }
    // The inputs' parts are consumed in their steps as in their days below.
    if (n1 != out) clear_step_parts(n1);
    if (n2 != out && n2 != n1) clear_step_parts(n2);
  }

  // From here on the joined record alone carries the landscape parts of the
  // water: the inputs' daily parts are consumed (an input that is the output
  // receives the joined record below).
  constexpr std::size_t parts = HYD_SPARE33 - HYD_SURQ + 1;
  std::fill_n(&VAROUTE(HYD_SURQ, n1), parts, 0.0f);
  std::fill_n(&VAROUTE(HYD_SURQ, n2), parts, 0.0f);
  std::copy(day.begin() + HYD_TEMP, day.end(), &VAROUTE(HYD_TEMP, out));
}

}  // namespace okav
