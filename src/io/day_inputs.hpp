// Input files read one record a day for the whole run (measured weather,
// recorded loads, the sibling model's daily output, reservoir daily
// outflows), each noted by its opener with the number of heading lines it
// read past.  Between simulation passes every noted file is rewound and read
// past its headings again, so the next pass reads its first data record
// first.
#pragma once

#include <cstddef>

#include "io/infile.hpp"

namespace okav::io {

// Where a day-by-day file is kept: the tables of io/units.hpp and
// io/command_files.hpp, with the file's number in its table (1 = first).
enum class DayInput {
  RecordedSubDaily,  // hourly recorded loads of a routing command
  RecordedDaily,     // daily recorded loads of a routing command
  SiblingDaily,      // the sibling model's daily output of a routing command
  Precipitation,     // measured precipitation file
  Temperature,       // measured temperature file
  Solar,             // measured solar radiation (number 1)
  Humidity,          // measured relative humidity (number 1)
  Wind,              // measured wind speed (number 1)
  Evapotranspiration,  // measured potential evapotranspiration (number 1)
  ReservoirOutflow,  // measured daily outflow of reservoir `number`
};

// Notes that file `number` of `kind` (open, past its headings) is read day by
// day.  A file noted more than once (two routing commands naming one file)
// is rewound as often.
void note_day_input(DayInput kind, int number, int heading_lines);

// The file a note refers to.
InFile& day_input_file(DayInput kind, int number);

// Rewinds every noted file, in the order noted, and reads past its heading
// lines; a file that ends within them ends the run naming the file and line.
void rewind_day_inputs();

// Forgets every noted file (end of the run).
void forget_day_inputs();

// Number of noted files (with repeats).
std::size_t day_input_count();

// Note `k` (0-based, in the order noted) of the noted files.
struct DayInputNote {
  DayInput kind;
  int number;
  int heading_lines;
};
DayInputNote day_input_note(std::size_t k);

}  // namespace okav::io
