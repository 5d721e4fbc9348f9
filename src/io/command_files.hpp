// Files of the routing commands that are read or written day by day: the
// configuration reader opens them while it reads the command list (input
// files positioned after their heading lines, output files with their
// heading written) and the command routines read or append the daily
// records.  Each is addressed by the file number of its command (the
// command's first number); index 0 of each table is file 1.
#pragma once

#include <array>
#include <vector>

#include "io/infile.hpp"
#include "io/outfile.hpp"

namespace okav::io {

inline constexpr int SAVE_FILE_MAX = 10;  // save files 1..10 (hydrograph records)
inline constexpr int CONC_FILE_MAX = 50;  // concentration files 1..50

extern std::vector<InFile> REC_HOUR_FILES;  // recorded sub-daily inputs 1..RECHOUR_MAX
extern std::vector<InFile> REC_DAY_FILES;   // recorded daily inputs 1..RECDAY_MAX
extern std::vector<InFile> ULVO_FILES;      // sibling-model daily outputs 1..ULVO_REC_MAX
extern std::array<OutFile, SAVE_FILE_MAX> SAVE_FILES;
extern std::array<OutFile, CONC_FILE_MAX> CONC_FILES;

// Gives the three input tables their sizes (closing whatever they held).
void size_command_files(int rec_hour, int rec_day, int ulvo);

// Closes every file above (end of run).
void close_command_files();

}  // namespace okav::io
