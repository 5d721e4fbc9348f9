// Opening of the measured-weather files at start-up.
//
// Every precipitation and temperature file counted and named in file.cio is
// opened and read past its four header lines; line 4 carries the elevation of
// each of the file's gages, stored in ELEVP / ELEVT by gage number.  The
// solar radiation, relative humidity, wind speed and potential
// evapotranspiration files, when named, are opened past their one title line.
// The files stay open: the daily readers take one record per day from here.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/day_inputs.hpp"
#include "input/basin_inputs.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int WEATHER_FILE_SLOTS = 18;  // names held by RFILE and TFILE
constexpr int ELEVATION_FIELDS_MAX = 1800;

struct GagedKind {
  const char* what;             // "precipitation" or "temperature"
  Table<Text<13>, 18>& names;   // file names from file.cio
  std::array<io::InFile, 18>& files;
  int file_count;
  int gages_per_file;
  int gage_total;
  bool measured;                // the kind's source option selects measured data
  int first_name_line;          // file.cio line of the first six names
  int count_line;               // file.cio line of the file count
  Array1<int>& elev;
  const char* elev_skip;        // columns before the elevations ("7x", "12x")
  const char* elev_field;       // descriptor of one elevation ("i5", "i10")
};

void check_file_count(const GagedKind& k) {
  if (k.file_count > WEATHER_FILE_SLOTS)
    fatal_input("file.cio", k.count_line, std::string("number of ") + k.what + " files",
                "is " + std::to_string(k.file_count) + "; at most " +
                    std::to_string(WEATHER_FILE_SLOTS) + " " + k.what + " files can be named");
}

// Passes over the first `lines` lines of a header of `header_lines` lines;
// the file ending first is an input error.
void skip_header(io::InFile& f, int lines, int header_lines, const std::string& what) {
  for (int n = 1; n <= lines; ++n)
    if (!f.next_line())
      fatal_input(f.name(), n, what + " header",
                  "the file ends after " + std::to_string(n - 1) + " of its " +
                      std::to_string(header_lines) + " header lines");
}

void open_gaged_files(const GagedKind& k) {
  check_file_count(k);
  const int n = k.file_count;
  const int per_file = k.gages_per_file;
  for (int i = 1; i <= n; ++i) {
    // Gages of file i in the watershed-wide numbering: whole blocks of
    // per_file gages, the last file taking the rest up to the total.
    const long long first = static_cast<long long>(i - 1) * per_file + 1;
    const long long last = (i < n) ? static_cast<long long>(i) * per_file : k.gage_total;
    const std::string label = std::string(k.what) + " file " + std::to_string(i);

    if (k.names(i).blank()) {
      // The daily reader takes a record from every counted file on each day
      // the kind is measured, so an unnamed file is allowed only while the
      // kind is generated.
      if (k.measured)
        fatal_input("file.cio", k.first_name_line + (i - 1) / 6, label + " name",
                    "is blank, but " + std::string(k.what) +
                        " is measured and file.cio counts " + std::to_string(n) + " " + k.what +
                        " files");
      continue;
    }
    if (last >= first && (first < 1 || last > GAGE_MAX))
      fatal_range("file.cio", k.first_name_line + (i - 1) / 6,
                  "gages of " + label + ", " + k.names(i).str(),
                  std::string(k.what) + " gage numbers (gage capacity)",
                  last > GAGE_MAX ? last : first, 1, GAGE_MAX);

    io::InFile& f = k.files[static_cast<std::size_t>(i - 1)];
    f.close();
    f.open_required(k.names(i).str(), label);
    skip_header(f, 3, 4, label);
    // Read again from its first record at each new pass.
    io::note_day_input(&k.files == &io::PCP_FILES ? io::DayInput::Precipitation
                                                  : io::DayInput::Temperature,
                       i, 4);

    const int fields = static_cast<int>(
        std::clamp<long long>(last - first + 1, 0, ELEVATION_FIELDS_MAX));
    if (fields == 0) {
      // Every gage of the total lies in earlier files: the elevation line is
      // passed over.
      if (!f.next_line())
        fatal_input(f.name(), 4, label + " gage elevations",
                    "the file ends after 3 of its 4 header lines");
      continue;
    }
    std::vector<io::ReadTarget> t;
    t.reserve(static_cast<std::size_t>(fields));
    for (int g = 0; g < fields; ++g) t.push_back(io::target(k.elev(static_cast<int>(first) + g)));
    // As many fields as the file's gages, no more: the format is compiled
    // here and dropped once the line is read.
    const io::Format elev_format("(" + std::string(k.elev_skip) + "," + std::to_string(fields) +
                                 k.elev_field + ")");
    io::read_fmt_required_targets(f, label + " gage elevations", elev_format, t.data(), fields);
    io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), elev_format,
                              label + " gage elevations", fields);
  }
}

void open_single_file(io::InFile& f, io::DayInput kind, const Text<13>& name, const char* what,
                      bool measured, int cio_line) {
  if (name.blank()) {
    if (measured)
      fatal_input("file.cio", cio_line, std::string(what) + " file name",
                  std::string("is blank, but ") + what + " is measured");
    return;
  }
  f.close();
  f.open_required(name.str(), std::string(what) + " file");
  skip_header(f, 1, 1, std::string(what) + " file");
  io::note_day_input(kind, 1, 1);
}

}  // namespace

void OPENWTH() {
  open_gaged_files(GagedKind{"precipitation", RFILE, io::PCP_FILES, PRECIP_FILE_COUNT,
                             PRECIP_GAGES_PER_FILE, PRECIP_GAGE_COUNT,
                             PRECIP_SOURCE_OPTION == 1, 35, 18,
                             ELEVP, TIME_STEP_OPTION < 2 ? "7x" : "12x", "i5"});
  open_gaged_files(GagedKind{"temperature", TFILE, io::TMP_FILES, TEMP_FILE_COUNT,
                             TEMP_GAGES_PER_FILE, TEMP_GAGE_COUNT, TEMP_SOURCE_OPTION == 1, 39, 22,
                             ELEVT, "7x", "i10"});

  open_single_file(io::SLR_FILE, io::DayInput::Solar, SOLAR_FILE_NAME, "solar radiation", SOLAR_SOURCE_OPTION == 1, 42);
  open_single_file(io::HMD_FILE, io::DayInput::Humidity, HUMID_FILE_NAME, "relative humidity", HUMID_SOURCE_OPTION == 1,
                   43);
  open_single_file(io::WND_FILE, io::DayInput::Wind, WIND_FILE_NAME, "wind speed", WIND_SOURCE_OPTION == 1, 44);
  // Whether evapotranspiration is taken from its file is a basin option read
  // elsewhere; the file is opened whenever it is named.
  open_single_file(io::PET_FILE, io::DayInput::Evapotranspiration, PET_FILE_NAME, "potential evapotranspiration", false, 0);
}

}  // namespace okav
