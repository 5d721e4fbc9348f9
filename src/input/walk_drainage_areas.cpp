// The drainage areas of the hydrograph stores in one walk over the routing
// network: each command's area is formed once, after the areas of the
// commands whose records it reads, found by a depth-first walk from each
// command in list order.
#include "input/walk_drainage_areas.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace okav {

bool writes_record(int code) {
  static constexpr bool writes[] = {false, true, true, true, false, true, true,
                                    true,  true, false, true, true, true, true,
                                    false, false, false, true, true};
  return code >= 0 && code <= 18 && writes[code];
}

std::vector<float> walk_drainage_areas(const std::vector<AreaLink>& links,
                                       const Array1<float>& table) {
  const std::size_t commands = links.size();
  const std::size_t stores = static_cast<std::size_t>(table.extent(1)) + 1;
  auto at = [](int store) { return static_cast<std::size_t>(store); };

  // The command whose area each read takes (0: none); a read of a store
  // whose record no earlier command fills waits for the end of the list.
  constexpr int kDayLate = -1;
  std::vector<int> last_setter(stores, 0);
  std::vector<char> filled(stores, 0);
  std::vector<std::array<int, 2>> source(commands, {0, 0});
  for (std::size_t n = 1; n < commands; ++n) {
    const AreaLink& l = links[n];
    for (int k = 0; k < 2; ++k)
      if (l.from[k] != 0)
        source[n][k] = last_setter[at(l.from[k])] != 0 || filled[at(l.from[k])]
                           ? last_setter[at(l.from[k])]
                           : kDayLate;
    if (l.store != 0) last_setter[at(l.store)] = static_cast<int>(n);
    if (l.record != 0) filled[at(l.record)] = 1;
  }
  for (std::size_t n = 1; n < commands; ++n)
    for (int k = 0; k < 2; ++k)
      if (source[n][k] == kDayLate) source[n][k] = last_setter[at(links[n].from[k])];

  // The area a read takes with no command to take it from.
  auto unset = [&](int store) { return last_setter[at(store)] != 0 ? 0.0f : table(store); };

  std::vector<float> area(commands, 0.0f);
  std::vector<std::array<float, 2>> got(commands, {0.0f, 0.0f});
  enum : char { kNew, kOpen, kDone };
  std::vector<char> state(commands, kNew);
  std::vector<std::pair<std::size_t, int>> stack;  // command, next read
  for (std::size_t start = 1; start < commands; ++start) {
    if (links[start].store == 0 || state[start] != kNew) continue;
    state[start] = kOpen;
    stack.push_back({start, 0});
    while (!stack.empty()) {
      const auto [x, k] = stack.back();
      const AreaLink& l = links[x];
      if (k < 2) {
        if (l.from[k] == 0) {
          ++stack.back().second;
          continue;
        }
        const int s = source[x][k];
        const std::size_t from = static_cast<std::size_t>(s);
        if (s != 0 && state[from] == kNew) {
          state[from] = kOpen;
          stack.push_back({from, 0});
          continue;
        }
        // An open source lies on the path to this read: a ring of areas,
        // which gives way here.
        got[x][k] = s == 0 ? unset(l.from[k]) : state[from] == kOpen ? 0.0f : area[from];
        ++stack.back().second;
        continue;
      }
      if (l.from[0] != 0 && l.from[1] != 0)
        area[x] = got[x][0] + got[x][1];
      else if (l.from[0] != 0 || l.from[1] != 0)
        area[x] = got[x][l.from[0] != 0 ? 0 : 1];
      else
        area[x] = l.own;
      state[x] = kDone;
      stack.pop_back();
    }
  }
  return area;
}

}  // namespace okav
