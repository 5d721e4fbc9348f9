// The routing network that the command list builds as the configuration
// file is read: which command writes and which reads each hydrograph store,
// the reads of a record of the day before, the rings of stores and the
// drainage areas of the stores.
#pragma once

#include "io/infile.hpp"

namespace okav::fig {

// A command of the list being set up: its place in the list and in the file.
struct Command {
  io::InFile& fig;
  int n;     // position in the command list
  int line;  // line of the command line in the configuration file
  const char* name;
};

// Sizes the tables of the stores for a new list.
void prepare_network();

// Command `c` reads `store` (in the table) as `item`.  The store is read the
// same day when a command before it in the list writes it; else it is read
// a day late, which the end of the list settles.
void read_store(const Command& c, const char* item, int store);

// Once command `c` is set up: keeps its line, its name and the drainage area
// it gives of its own, and the store it fills each day for the commands
// after it.
void command_set_up(const Command& c);

// Once the whole list is read: each read of a store that no earlier command
// writes becomes a read of the day before from its last writer, said on the
// screen; a store that no other command writes, and a read of the day before
// that closes a ring of stores, are refused; then the drainage areas of all
// stores are settled in the order the stores feed each other.
void settle_network(io::InFile& fig);

// Line in the file and name of the command at place n of the list.
int command_line(int n);
const char* command_name(int n);

// The hydrograph stores (1 to store_count()), the last command of the list
// that writes each (0: none), whether any command reads it, and whether any
// takes its water on (a save reads a store without taking its water).
int store_count();
int last_writer(int store);
bool read_by_some_command(int store);

// The command whose record the network ends in, whatever the order of the
// list: following from each command the command that takes its store's
// water on, the end that the most commands reach (the later in the list of
// two that as many reach); 0 for a list that writes no store.  Linear in
// the list.
int outlet_command();

}  // namespace okav::fig
