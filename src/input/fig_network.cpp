// The routing network the command list builds as the configuration file is
// read: which command writes and which reads each hydrograph store, the reads
// of a record of the day before that a later writer settles, the rings of
// stores such reads would close, and the drainage areas of the stores.
#include "input/fig_network.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.hpp"
#include "input/fig_notes.hpp"
#include "input/walk_drainage_areas.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav::fig {

namespace {

// Hydrograph stores some command earlier in the list writes each day (index
// = store number), and the last command of the list read so far that writes
// each (0: none).  Stores are never cleared during a pass: a command reading
// a store that only a later command writes reads that command's record of
// the day before (zeros on a pass's first day).
std::vector<char> store_written;
std::vector<int> store_last_writer;

// Line of the configuration file of each command read so far (index =
// place in the list).
std::vector<int> command_lines;
std::vector<const char*> command_names;

// The drainage areas a subbasin or routing-unit command gives of its own as
// its set-up finds them (index = place in the list): the area of its store
// and, for a subbasin, the impervious urban area the subbasin reader leaves
// under the subbasin's number.
struct SetUpArea {
  float area = 0.0f, impervious = 0.0f;
};
std::vector<SetUpArea> set_up_areas;

// Reads of a store that no command before the reader writes, settled once
// the whole list is read.
struct LateRead {
  int n, line;
  const char* item;
  const char* name;
  int store;
};
std::vector<LateRead> late_reads;

// Every read of a store by a command that writes a store of its own (the
// links of the routing network): the reader's place, the store and the
// command whose record it takes (the last writer before it, or for a read
// of the day before, 0 until the list is read).
struct StoreRead {
  int n, store, source;
};
std::vector<StoreRead> network_reads;

// The first command that takes the water of each store (index = store
// number): its place in the list, 0 while none does.
std::vector<int> store_taker;

// Whether a command has read each store since its last writer wrote it,
// and whether any command of the list reads it.
std::vector<char> store_read_since_write;
std::vector<char> store_ever_read;

// The network belongs to the run reading the configuration: the state reset
// forgets every table of it, as a start-up that ends part-way leaves them.
const StateResetHook forget_network([] {
  std::vector<int>().swap(store_taker);
  std::vector<char>().swap(store_read_since_write);
  std::vector<char>().swap(store_ever_read);
  std::vector<char>().swap(store_written);
  std::vector<int>().swap(store_last_writer);
  std::vector<int>().swap(command_lines);
  std::vector<const char*>().swap(command_names);
  std::vector<LateRead>().swap(late_reads);
  std::vector<StoreRead>().swap(network_reads);
  std::vector<SetUpArea>().swap(set_up_areas);
});

// A command that takes the water of a store passes it on: a second command
// taking the same store's water (or one command taking it as both its
// inputs) sends that water on twice, which a number typed as another
// store's does.  Said on the screen at the second taker's line.
void take_water(const Command& c, int store) {
  int& first = store_taker[static_cast<std::size_t>(store)];
  if (first == 0) {
    first = c.n;
    return;
  }
  if (first == c.n)
    note_water_taken_twice(c, store, nullptr, 0);
  else
    note_water_taken_twice(c, store, command_names[static_cast<std::size_t>(first)],
                           command_lines[static_cast<std::size_t>(first)]);
}

// The readers of each command's record (index = place in the list), once
// every read's source is known.
std::vector<std::vector<int>> readers_of() {
  std::vector<std::vector<int>> next(command_lines.size());
  for (StoreRead& r : network_reads) {
    if (r.source == 0) r.source = store_last_writer[static_cast<std::size_t>(r.store)];
    if (r.source != 0) next[static_cast<std::size_t>(r.source)].push_back(r.n);
  }
  return next;
}

// The group of each command (index = place in the list) among those whose
// records feed each other round a ring: two commands share a group when the
// water of each reaches the other through the reads of the network
// (strongly connected parts, found in one depth-first walk).
std::vector<int> ring_groups(const std::vector<std::vector<int>>& next) {
  const std::size_t count = next.size();
  std::vector<int> group(count, 0), order(count, 0), low(count, 0);
  std::vector<char> held(count, 0);
  std::vector<std::size_t> held_stack;
  std::vector<std::pair<std::size_t, std::size_t>> path;  // command, next reader
  int visited = 0, groups = 0;
  for (std::size_t start = 1; start < count; ++start) {
    if (order[start] != 0) continue;
    path.push_back({start, 0});
    order[start] = low[start] = ++visited;
    held_stack.push_back(start);
    held[start] = 1;
    while (!path.empty()) {
      const auto [x, k] = path.back();
      if (k < next[x].size()) {
        ++path.back().second;
        const std::size_t y = static_cast<std::size_t>(next[x][k]);
        if (order[y] == 0) {
          order[y] = low[y] = ++visited;
          held_stack.push_back(y);
          held[y] = 1;
          path.push_back({y, 0});
        } else if (held[y] && order[y] < low[x]) {
          low[x] = order[y];
        }
        continue;
      }
      path.pop_back();
      if (!path.empty() && low[x] < low[path.back().first]) low[path.back().first] = low[x];
      if (low[x] != order[x]) continue;
      ++groups;
      std::size_t y = 0;
      do {
        y = held_stack.back();
        held_stack.pop_back();
        held[y] = 0;
        group[y] = groups;
      } while (y != x);
    }
  }
  return group;
}

// The links of command n in one table of drainage areas: `impervious` for
// the impervious urban areas, else the whole areas.  A subbasin and a
// routing unit set their own areas as the set-up found them (the subbasin
// reader gives the impervious area under the subbasin's number); a route
// adds the store numbered as its reach, unless that is its inflow.
AreaLink area_link(int n, bool impervious) {
  AreaLink l;
  const int code = ICODES(n), h = IHOUTS(n), a = INUM1S(n), b = INUM2S(n);
  if (writes_record(code)) l.record = h;
  const SetUpArea& own = set_up_areas[static_cast<std::size_t>(n)];
  switch (code) {
    case 1:
      l.store = impervious ? a : h;
      l.own = impervious ? own.impervious : own.area;
      break;
    case 17:
      if (!impervious) {
        l.store = h;
        l.own = own.area;
      }
      break;
    case 2:
      l.store = h;
      l.from[0] = a;
      if (a != b) l.from[1] = b;
      break;
    case 5:
      l.store = h;
      l.from[0] = a;
      l.from[1] = b;
      break;
    case 18:
      if (!impervious) {
        l.store = h;
        l.from[0] = b;
      }
      break;
    default: break;
  }
  return l;
}

// The drainage areas of the stores once every store's writer is known: the
// set-up gave a store read a day late the area it had so far; here every
// area is settled in one walk in the order the stores feed each other.
void settle_drainage_areas() {
  const std::size_t count = command_lines.size();
  for (const bool impervious : {false, true}) {
    std::vector<AreaLink> links(count);
    for (std::size_t n = 1; n < count; ++n) links[n] = area_link(static_cast<int>(n), impervious);
    Array1<float>& table = impervious ? SUBDR_ICKM : SUBDR_KM;
    const std::vector<float> area = walk_drainage_areas(links, table);
    // Each store keeps the area of its last setter in the list; a landscape
    // routing's area factor is that of its own inflow.
    for (std::size_t n = 1; n < count; ++n) {
      if (links[n].store == 0) continue;
      table(links[n].store) = area[n];
      const int i = static_cast<int>(n), sub = INUM3S(i), unit = INUM1S(i);
      if (ICODES(i) == 18) RU_A(sub, unit) = area[n] * 100.0f / RU_OVSL(sub, unit);
    }
  }
}

}  // namespace

void prepare_network() {
  store_written.assign(static_cast<std::size_t>(SUBDR_KM.extent(1) + 1), 0);
  store_last_writer.assign(store_written.size(), 0);
  store_taker.assign(store_written.size(), 0);
  store_read_since_write.assign(store_written.size(), 0);
  store_ever_read.assign(store_written.size(), 0);
  command_lines.assign(1, 0);
  command_names.assign(1, "");
  set_up_areas.assign(1, SetUpArea());
  late_reads.clear();
  network_reads.clear();
}

void read_store(const Command& c, const char* item, int store) {
  store_read_since_write[static_cast<std::size_t>(store)] = 1;
  store_ever_read[static_cast<std::size_t>(store)] = 1;
  if (ICODES(c.n) != 9 && ICODES(c.n) != 14) {
    network_reads.push_back({c.n, store, store_last_writer[static_cast<std::size_t>(store)]});
    take_water(c, store);
  }
  if (store_written[static_cast<std::size_t>(store)]) return;
  late_reads.push_back({c.n, c.line, item, c.name, store});
}

void command_set_up(const Command& c) {
  const int n = c.n, code = ICODES(n);
  if (command_lines.size() <= static_cast<std::size_t>(n)) {
    command_lines.resize(static_cast<std::size_t>(n) + 1, 0);
    command_names.resize(static_cast<std::size_t>(n) + 1, "");
    set_up_areas.resize(static_cast<std::size_t>(n) + 1);
  }
  command_lines[static_cast<std::size_t>(n)] = c.line;
  command_names[static_cast<std::size_t>(n)] = c.name;
  if (code == 1 || code == 17)
    set_up_areas[static_cast<std::size_t>(n)] = {
        SUBDR_KM(IHOUTS(n)), code == 1 ? SUBDR_ICKM(INUM1S(n)) : 0.0f};
  // The store the command fills each day, for the commands after it.
  if (writes_record(code)) {
    const std::size_t h = static_cast<std::size_t>(IHOUTS(n));
    // A store written again before any command reads it loses the first
    // writer's record each day (a store number typed as another's).
    if (store_written[h] && !store_read_since_write[h])
      note_store_written_over(c, IHOUTS(n),
                              command_names[static_cast<std::size_t>(store_last_writer[h])],
                              command_lines[static_cast<std::size_t>(store_last_writer[h])]);
    store_written[h] = 1;
    store_last_writer[h] = n;
    store_read_since_write[h] = 0;
  }
}

// Each read of a store that no earlier command writes: a later writer makes
// it a read of the day before, said on the screen so that an order that was
// a mistake is seen; a store that no other command of the list writes holds
// nothing any day, and is refused, and so is a read of the day before that
// closes a ring of stores (the water would run round it for ever and the
// drainage areas would hold themselves).
void settle_network(io::InFile& fig) {
  if (late_reads.empty()) {
    network_reads.clear();
    return;
  }
  const std::vector<int> group = ring_groups(readers_of());
  for (const LateRead& r : late_reads) {
    const int writer = store_last_writer[static_cast<std::size_t>(r.store)];
    if (writer > r.n && group[static_cast<std::size_t>(r.n)] ==
                            group[static_cast<std::size_t>(writer)])
      fatal_input(fig.name(), r.line, r.item,
                  std::string(r.name) + " command: it reads hydrograph store " +
                      std::to_string(r.store) + " a day late from the " +
                      command_names[static_cast<std::size_t>(writer)] + " command of line " +
                      std::to_string(command_lines[static_cast<std::size_t>(writer)]) +
                      ", whose record holds this command's own water: the stores form a ring, "
                      "round which the water would run for ever");
  }
  for (const LateRead& r : late_reads) {
    const int writer = store_last_writer[static_cast<std::size_t>(r.store)];
    if (writer > r.n) {
      note_read_day_late(fig, r.line, r.name, r.store,
                         command_names[static_cast<std::size_t>(writer)],
                         command_lines[static_cast<std::size_t>(writer)]);
      continue;
    }
    fatal_input(fig.name(), r.line, r.item,
                std::string(r.name) + " command: it reads hydrograph store " +
                    std::to_string(r.store) + ", which " +
                    (writer == r.n ? "no other command of the list writes (the command would "
                                     "read only its own output)"
                                   : "no command of the list writes (the store would hold "
                                     "nothing on any day)"));
  }
  settle_drainage_areas();
  late_reads.clear();
  network_reads.clear();
}

int command_line(int n) { return command_lines[static_cast<std::size_t>(n)]; }
const char* command_name(int n) { return command_names[static_cast<std::size_t>(n)]; }
int store_count() { return static_cast<int>(store_last_writer.size()) - 1; }
int last_writer(int store) { return store_last_writer[static_cast<std::size_t>(store)]; }
bool read_by_some_command(int store) { return store_ever_read[static_cast<std::size_t>(store)] != 0; }

}  // namespace okav::fig
