// Whether the measured gage a subbasin names is one the weather files hold.
//
// The gages of a kind are numbered across its files (file i holds whole
// blocks of the gages per file, the last file the rest up to the total of
// file.cio); a file holds a gage when its records have a field for it.  The
// daily reader gives a gage beyond them a value of 0 every day, so a subbasin
// naming one would get no rain, or a temperature of 0, for the whole run:
// refused where the subbasin file names it.  The elevation line (line 4) of a
// precipitation or temperature file says nothing of which gages it holds: a
// blank elevation field, or one beyond the end of a shorter line, is an
// elevation of 0.
#include "input/weather_gages.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/fatal.hpp"
#include "input/weather_formats.hpp"
#include "io/infile.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

// Columns of a kind's records: the first value column and the width of a
// gage's field (a step line of the precipitation step layout has wider
// fields than its daily lines), and the heading lines before the records.
struct Layout {
  int first = 8;
  int heading_lines = 1;
  int record_width = 5;
  int step_width = 0;    // 0: no step lines
};

// The gages a file's first record holds.
struct Held {
  long record = 0;
  bool read = false;  // false: the file could not be read this far
};

// Files already looked at while the configuration is read.
bool caching = false;
std::unordered_map<std::string, Held>& held_cache() {
  static auto* m = new std::unordered_map<std::string, Held>;
  return *m;
}
// What was seen belongs to the configuration being read: the state reset
// forgets it and stops the holding, as a start-up that ends early would
// leave it.
const StateResetHook forget_held_gages([] {
  caching = false;
  held_cache().clear();
});

long fields_of(const std::string& line, int first, int width) {
  const std::size_t last = line.find_last_not_of(" \t\r");
  if (last == std::string::npos || static_cast<long>(last) + 1 < first) return 0;
  return (static_cast<long>(last) + 1 - first) / width + 1;
}

Held look_at(const std::string& name, const Layout& l) {
  Held h;
  io::InFile f;
  if (!f.open(name)) return h;  // refused when the weather files are opened
  for (int n = 1; n <= l.heading_lines; ++n)
    if (!f.next_line()) return h;
  if (!f.next_line()) return h;
  const std::string& rec = f.current();
  const bool step = l.step_width > 0 && rec.size() >= 10 && rec[9] != ' ';
  h.record = fields_of(rec, l.first, step ? l.step_width : l.record_width);
  h.read = true;
  return h;
}

Held held_by(const std::string& name, const Layout& l) {
  if (!caching) return look_at(name, l);
  const auto it = held_cache().find(name);
  if (it != held_cache().end()) return it->second;
  return held_cache()[name] = look_at(name, l);
}

struct Kind {
  const char* what;
  int files;
  int per_file;  // 0: one file holds every gage
  int total;
  const char* count_lines;  // file.cio lines of the totals
  Layout layout;
};

Kind kind_of(MeasuredKind k) {
  namespace wf = weather_format;
  const bool step_layout = TIME_STEP_OPTION != 0 && TIME_STEP_OPTION != 1;
  // A temperature gage's field holds its maximum and its minimum.
  constexpr int temperature_pair = 2 * wf::kTemperatureWidth;
  constexpr Layout gage_values{8, 1, wf::kGageWidth, 0};
  switch (k) {
    case MeasuredKind::Precipitation:
      return {"precipitation", PRECIP_FILE_COUNT, PRECIP_GAGES_PER_FILE, PRECIP_GAGE_COUNT,
              "lines 18 to 20",
              step_layout ? Layout{13, 4, wf::kPrecipitationWidth, wf::kStepWidth}
                          : Layout{8, 4, wf::kPrecipitationWidth, 0}};
    case MeasuredKind::Temperature:
      return {"temperature", TEMP_FILE_COUNT, TEMP_GAGES_PER_FILE, TEMP_GAGE_COUNT,
              "lines 22 to 24", Layout{8, 4, temperature_pair, 0}};
    case MeasuredKind::Solar:
      return {"solar radiation", 1, 0, SOLAR_GAGE_COUNT, "line 26", gage_values};
    case MeasuredKind::Humidity:
      return {"relative humidity", 1, 0, HUMID_GAGE_COUNT, "line 28", gage_values};
    case MeasuredKind::Wind:
      break;
  }
  return {"wind speed", 1, 0, WIND_GAGE_COUNT, "line 30", gage_values};
}

const Text<13>& file_name(MeasuredKind k, int i) {
  switch (k) {
    case MeasuredKind::Precipitation: return RFILE(i);
    case MeasuredKind::Temperature: return TFILE(i);
    case MeasuredKind::Solar: return SOLAR_FILE_NAME;
    case MeasuredKind::Humidity: return HUMID_FILE_NAME;
    case MeasuredKind::Wind: break;
  }
  return WIND_FILE_NAME;
}

}  // namespace

void hold_gage_lookups(bool on) {
  caching = on;
  held_cache().clear();
}

void require_held_gage(std::string_view file, int line, std::string_view item, int gage,
                       MeasuredKind which) {
  const Kind k = kind_of(which);
  if (k.files < 1) return;  // refused on file.cio
  if (gage > k.total)
    fatal_input(file, line, item,
                "gage " + std::to_string(gage) + " is none of the " + std::to_string(k.total) +
                    " " + k.what + " gages file.cio declares (" + k.count_lines + ")");
  int i = 1;
  long first = 1;
  if (k.per_file > 0) {
    i = std::min((gage - 1) / k.per_file + 1, k.files);
    first = static_cast<long>(i - 1) * k.per_file + 1;
  }
  const Text<13>& name = file_name(which, i);
  if (name.blank()) return;  // refused when the weather files are opened
  const Held h = held_by(name.str(), k.layout);
  if (!h.read) return;
  const long place = gage - first + 1;
  if (place <= h.record) return;
  fatal_input(file, line, item,
              "gage " + std::to_string(gage) + " is gage " + std::to_string(place) + " of " +
                  k.what + " file " + std::to_string(i) + ", " + name.str() +
                  ", whose first record holds " + std::to_string(h.record) +
                  ": no file holds the gage, and the subbasin would get none of its " + k.what);
}

}  // namespace okav
