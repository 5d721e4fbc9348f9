// The start-up lines of the command list, said on the screen at the line of
// the command they concern.  Each is an order or a number that runs, but
// most likely not as meant; none stops the run.
#include "input/fig_notes.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "state/modparm.hpp"

namespace okav::fig {

void note_water_taken_twice(const Command& c, int store, const char* first_name, int first_line) {
  if (first_name == nullptr)
    say_startup_warning(
        " %s, line %d: the %s command takes the water of hydrograph store %d as both "
        "its inputs: that water runs on twice\n",
        c.fig.name().c_str(), c.line, c.name, store);
  else
    say_startup_warning(
        " %s, line %d: the %s command takes the water of hydrograph store %d, which the "
        "%s command of line %d takes too: that water runs on twice, once from each\n",
        c.fig.name().c_str(), c.line, c.name, store, first_name, first_line);
}

void note_store_written_over(const Command& c, int store, const char* name, int line) {
  say_startup_warning(
      " %s, line %d: the %s command writes hydrograph store %d over the record of "
      "the %s command of line %d, which no command reads in between: that water "
      "goes no further\n",
      c.fig.name().c_str(), c.line, c.name, store, name, line);
}

void note_read_day_late(io::InFile& fig, int line, const char* name, int store,
                        const char* writer_name, int writer_line) {
  say_startup_warning(
      " %s, line %d: the %s command reads hydrograph store %d a day late: the %s "
      "command of line %d writes it later in the day's list, so each day it reads "
      "that record of the day before (zeros on the first day)\n",
      fig.name().c_str(), line, name, store, writer_name, writer_line);
}

void note_named_again(const std::string& what, int number, int line, const io::InFile& fig) {
  say_startup_warning(" %s %d of line %d of %s is named again; the earlier file is closed\n",
                      what.c_str(), number, line, fig.name().c_str());
}

// The earlier command's file gets its heading as it is opened, and every
// record of the day goes to the file open at the time: the later one.
void note_output_named_again(const std::string& what, int number, int line, const io::InFile& fig,
                             const std::string& earlier) {
  say_startup_warning(
      " %s %d of line %d of %s is named again; the earlier file, %s, is closed and "
      "stays empty but for its heading: the records of both commands go to the file "
      "named on line %d\n",
      what.c_str(), number, line, fig.name().c_str(), earlier.c_str(), line + 1);
}

// The reaches are numbered 1 to the number of route commands, and the
// per-reach loops and records run over those numbers: a route command whose
// reach number lies beyond them (a number mistyped) routes a reach that the
// reach records and the chan.deg blocks leave out, while the reach whose
// number it took has no route command and stays dry.  Said on the screen at
// the line of each such command.
void note_reaches_beyond_count(io::InFile& fig, const std::vector<int>& reach_line) {
  std::string dry;
  int missing = 0;
  for (int r = 1; r <= REACH_COUNT; ++r) {
    if (reach_line[static_cast<std::size_t>(r)] != 0) continue;
    dry += (dry.empty() ? "" : ", ") + std::to_string(r);
    ++missing;
  }
  for (int m = 1; m <= COMMAND_COUNT; ++m) {
    if (ICODES(m) != 2 || INUM1S(m) <= REACH_COUNT) continue;
    say_startup_warning(
        " %s, line %d: the route command routes reach %d, beyond the %d reaches that "
        "the list's %d route commands number: no route command routes reach%s %s, "
        "whose records stay empty, and the reach records leave reach %d out\n",
        fig.name().c_str(), command_line(m), INUM1S(m), REACH_COUNT, REACH_COUNT,
        missing == 1 ? "" : "es", dry.c_str(), INUM1S(m));
  }
}

// The water of a store that no command reads leaves the watershed there; a
// subbasin whose routing units carry its water leaves its own store unread.
// The outlet is the store the network ends in, whatever the order of the
// list (outlet_command).  Any other store read by no command (a tributary a
// mistyped number cut off, or a second outlet) is said on the screen at its
// writer's line.
void note_stores_read_by_none(io::InFile& fig, const std::vector<int>& routing_unit_line) {
  const std::size_t units = static_cast<std::size_t>(DARU_KM.extent(2));
  const auto carried_by_units = [&](int m) {
    if (ICODES(m) != 1) return false;
    const std::size_t first = static_cast<std::size_t>(INUM1S(m) - 1) * units + 1;
    return std::any_of(routing_unit_line.begin() + static_cast<std::ptrdiff_t>(first),
                       routing_unit_line.begin() + static_cast<std::ptrdiff_t>(first + units),
                       [](int line) { return line != 0; });
  };
  const int outlet = outlet_command();
  for (int h = 1; h <= store_count(); ++h) {
    const int m = last_writer(h);
    if (m == 0 || m == outlet || read_by_some_command(h) || carried_by_units(m)) continue;
    say_startup_warning(
        " %s, line %d: no command reads hydrograph store %d, which the %s command "
        "writes: its water leaves the watershed there, besides the outlet's (store %d, "
        "line %d)\n",
        fig.name().c_str(), command_line(m), h, command_name(m), IHOUTS(outlet),
        command_line(outlet));
  }
}

void note_transfer_before_route(io::InFile& fig, int line, int reach, int route_line) {
  say_startup_warning(
      " %s, line %d: the transfer command comes before the route command of "
      "its source reach %d (line %d): it runs before the reach's outflow of the "
      "day is routed, so it finds no water and diverts nothing\n",
      fig.name().c_str(), line, reach, route_line);
}

void note_transfer_taken_late(io::InFile& fig, int taker, int dest, int line) {
  say_startup_warning(
      " %s, line %d: the %s command of %s %d takes the water of the transfer "
      "command of line %d a day late: the transfer comes later in the day's "
      "list, so its water reaches the %s the next day\n",
      fig.name().c_str(), command_line(taker), ICODES(taker) == 2 ? "route" : "reservoir",
      ICODES(taker) == 2 ? "reach" : "reservoir", dest, line,
      ICODES(taker) == 2 ? "reach" : "reservoir");
}

}  // namespace okav::fig
