/*
 * Remembers which input files are read day by day as a list of kind, number and heading count, and
 * finds the file itself only when asked. Openers add notes at start-up, a rewind walks through
 * them before the next pass, and the list lasts until it is forgotten. The files themselves stay
 * in tables kept elsewhere.
 */
#include "io/day_inputs.hpp"

#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/command_files.hpp"
#include "io/units.hpp"

namespace okav::io {

namespace {

// Holds a number instead of an address, because sizing the command tables again destroys their
// entries and would leave a pointer dangling.
struct Noted {
  DayInput kind;
  int number;
  int heading_lines;
};

// Grows only while the inputs are opened at start-up.
std::vector<Noted>& noted() {
  static std::vector<Noted> files;
  return files;
}

InFile& in_table(std::vector<InFile>& files, int number, const char* what) {
  // Number 0 would pass the size test and give an index of -1, so the lower bound is tested too;
  // with an empty table no number passes.
  if (number < 1 || static_cast<std::size_t>(number) > files.size())
    fatal(std::string(what) + " " + std::to_string(number) + " is not among the open files");
  return files[static_cast<std::size_t>(number - 1)];
}

template <std::size_t N>
InFile& in_table(std::array<InFile, N>& files, int number, const char* what) {
  if (number < 1 || static_cast<std::size_t>(number) > N)
    fatal(std::string(what) + " " + std::to_string(number) + " is not among the open files");
  return files[static_cast<std::size_t>(number - 1)];
}

}  // namespace

InFile& day_input_file(DayInput kind, int number) {
  switch (kind) {
    case DayInput::RecordedSubDaily: return in_table(REC_HOUR_FILES, number, "recorded sub-daily file");
    case DayInput::RecordedDaily: return in_table(REC_DAY_FILES, number, "recorded daily file");
    case DayInput::SiblingDaily: return in_table(ULVO_FILES, number, "sibling-model daily file");
    case DayInput::Precipitation: return in_table(PCP_FILES, number, "precipitation file");
    case DayInput::Temperature: return in_table(TMP_FILES, number, "temperature file");
    // The single files have no table, so `number` is not looked at for them.
    case DayInput::Solar: return SLR_FILE;
    case DayInput::Humidity: return HMD_FILE;
    case DayInput::Wind: return WND_FILE;
    case DayInput::Evapotranspiration: return PET_FILE;
    case DayInput::ReservoirOutflow: return reservoir_daily_outflow_file(number);
  }
  fatal("unknown kind of day-by-day input file");
}

void note_day_input(DayInput kind, int number, int heading_lines) {
  noted().push_back(Noted{kind, number, heading_lines});
}

void rewind_day_inputs() {
  for (const Noted& d : noted()) {
    InFile& f = day_input_file(d.kind, d.number);
    if (!f.rewind_and_skip(d.heading_lines))
      fatal_input(f.name(), f.line_number() + 1, "heading line",
                  "the file ends within its " + std::to_string(d.heading_lines) +
                      " heading lines when it is read again for the next pass");
  }
}

void forget_day_inputs() { noted().clear(); }

std::size_t day_input_count() { return noted().size(); }

DayInputNote day_input_note(std::size_t k) {
  // `at` throws std::out_of_range when k is not below day_input_count().
  const Noted& d = noted().at(k);
  return DayInputNote{d.kind, d.number, d.heading_lines};
}

}  // namespace okav::io
