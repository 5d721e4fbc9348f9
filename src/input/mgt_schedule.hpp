// Parts of the management file reader shared by its header and its
// operation schedule.
#pragma once

#include <string_view>

#include "io/infile.hpp"

namespace okav {

// Reads the operation lines that follow the 30 header lines of the
// management file `f` into the schedule of HRU j and closes the file.
void read_mgt_schedule(io::InFile& f, int j);

// Default irrigation source number of HRU CUR_HRU for source `code`: the
// HRU's own number, or, when that is no object of the code's kind (reach,
// reservoir, subbasin), the subbasin's number, else 1 (with a warning).
int irrigation_source_default(int code, std::string_view file);

// True when `number` is an object of the kind of source `code`; always true
// for codes 5 (outside the watershed) and codes without a kind.
bool irrigation_source_fits(int code, int number);

// An explicit source number outside the objects of its code's kind ends the
// run naming the file and line.  Codes 5 (outside the watershed) and codes
// without a kind are not checked.
void check_irrigation_source(int code, int number, std::string_view file, int line);

}  // namespace okav
