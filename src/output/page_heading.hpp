// The fixed opening of the text output files: the page heading (with the
// date and time the run started), the short page heading (no date) and the
// title block.  Every writer that opens a page uses these, so the layouts
// exist once.
#pragma once

#include "io/outfile.hpp"

namespace okav {

// "1" alone, then the version banner in columns 5-84 and the start-up date
// (month/day/year) and time (hour:minute:second) of VALUES in columns
// 105-127, two-column fields right-adjusted after a blank.
void write_page_heading(io::OutFile& f);
// "1" alone, then the version banner in columns 5-84; the line ends there.
void write_short_page_heading(io::OutFile& f);
// An empty line, then the run title's three lines of 20 words each in
// columns 5-84.
void write_title_block(io::OutFile& f);

// Reads the local date and time into VALUES: year, month, day, difference
// from UTC in minutes, hour, minute, second, millisecond.
void read_start_clock();

#ifdef OKAV_CHECKED
// Checked builds only: when set, read_start_clock stores these eight values
// instead of the clock's, so a test can compare whole files byte for byte.
// The program never sets it.
extern const int* fixed_start_clock;
#endif

}  // namespace okav
