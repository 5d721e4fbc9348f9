// Reading the recorded-input files of the daily and hourly record commands
// and of the sibling model, and their read state between passes.
#pragma once

#include "io/infile.hpp"
#include "routing/recorded_loads.hpp"

namespace okav {

// One record of a daily (`with_step` false) or hourly recorded-input file:
// day, year, (step number,) the 18 quantities. A line that holds a number
// after them gives the water's temperature (deg C), as a save file's last
// column does; true then, with `temperature` set. Anything else after the
// quantities is not read, and a record spread over several lines carries no
// temperature. The end of the file or an unreadable value ends the run
// naming the file and the line. Values a record leaves out keep what they
// hold.
bool read_recorded_record(io::InFile& f, bool with_step, int& day, int& year, RecordedLoads& q,
                          float& temperature);

// A record read once the file is positioned must carry the simulated day
// (or no date: day + year 0 or less); another date means a record is
// missing or left over, and ends the run naming the file and the line.
void check_recorded_date(const io::InFile& f, int day, int year);
// The same for simulated day `sim_day` of `sim_year`.
void check_recorded_date(const io::InFile& f, int day, int year, int sim_day, int sim_year);

}  // namespace okav
