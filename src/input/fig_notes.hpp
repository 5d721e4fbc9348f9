// The start-up lines of the command list: what the list makes of the
// watershed's water that runs but is most likely a number mistyped (water
// sent on twice, a record written over, a read of the day before, a reach
// beyond the count, a store that no command reads, a transfer out of step),
// said on the screen at the command's line.
#pragma once

#include <string>
#include <vector>

#include "input/fig_network.hpp"
#include "input/startup_warning.hpp"
#include "io/infile.hpp"

namespace okav::fig {

// Command `c` takes the water of `store`, which the command `first_name` of
// line `first_line` takes too (nullptr: `c` takes it as both its inputs).
void note_water_taken_twice(const Command& c, int store, const char* first_name, int first_line);

// Command `c` writes `store` over the record of the command `name` of
// `line`, which no command reads in between.
void note_store_written_over(const Command& c, int store, const char* name, int line);

// The command `name` of `line` reads `store` a day late from the command
// `writer_name` of `writer_line`.
void note_read_day_late(io::InFile& fig, int line, const char* name, int store,
                        const char* writer_name, int writer_line);

// File `number` of a table of files (`what`) is named again by the command
// of `line`: the earlier file is closed.
void note_named_again(const std::string& what, int number, int line, const io::InFile& fig);

// Output file `number` of a table of files (`what`: a save or a
// concentration file) is named again by the command of `line`: the earlier
// file `earlier` is closed with its heading only.
void note_output_named_again(const std::string& what, int number, int line,
                             const io::InFile& fig, const std::string& earlier);

// Once the whole list is read: each route command whose reach lies beyond
// the reaches the route commands number (`reach_line`: line of the route
// command of each reach, 0 for none), and each store that no command reads
// besides the outlet's (`routing_unit_line`: line of each routing unit's
// command, index (subbasin - 1) * units + unit, 0 for none).
void note_reaches_beyond_count(io::InFile& fig, const std::vector<int>& reach_line);
void note_stores_read_by_none(io::InFile& fig, const std::vector<int>& routing_unit_line);

// The transfer of `line` comes before the route command (`route_line`) of
// its source reach `reach`.
void note_transfer_before_route(io::InFile& fig, int line, int reach, int route_line);

// The command at place `taker` of the list, which routes the transfer's
// destination `dest`, stands before the transfer of `line`.
void note_transfer_taken_late(io::InFile& fig, int taker, int dest, int line);

}  // namespace okav::fig
