// Set-up of the routing commands while the watershed configuration file is
// read: each command's continuation line, its files and object readers, the
// object counts, the transfer table and the drainage area of its store.
#pragma once

#include "io/infile.hpp"

namespace okav::fig {

// Prepares the tables of the files that commands keep open for the run.
void prepare_command_files();

// Sets up command n of the list, whose command line is the last line read
// from `fig`; reads its continuation line when its code has one.
void set_up_command(io::InFile& fig, int n);

// Once the whole command list is read: ends the run, naming the command's
// line, when a transfer's source or destination lies outside its table or
// a reach source's store is not the output store of the reach's route
// command.
void check_transfers(io::InFile& fig);

}  // namespace okav::fig
