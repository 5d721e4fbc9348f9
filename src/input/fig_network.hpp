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
// that writes each (0: none), and whether any command reads it.
int store_count();
int last_writer(int store);
bool read_by_some_command(int store);

}  // namespace okav::fig
