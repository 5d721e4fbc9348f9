// Files of the routing objects (reaches, reservoirs, lakes) that the
// configuration reader opens for the objects' readers: how they are named in
// messages, and the check of the object number against the tables it indexes.
#pragma once

#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "io/infile.hpp"
#include "io/units.hpp"

namespace okav::objfile {

// The file's name for messages, or what it is when the name is blank.
inline std::string label(const io::InFile& f, std::string_view what) {
  if (!f.name().empty()) return f.name();
  return std::string(what) + " (blank name)";
}

// Where the configuration file names the file being read, e.g.
// "line 12 of fig.fig".
inline std::string config_line() {
  const io::InFile& fig = io::FIG_FILE;
  const std::string name = fig.name().empty() ? std::string("the configuration file") : fig.name();
  if (fig.line_number() <= 0) return name;
  return "line " + std::to_string(fig.line_number()) + " of " + name;
}

// A reach or reservoir number outside the tables sized at start-up ends the
// run naming the object's file.
inline void check_number(const io::InFile& f, std::string_view what, std::string_view table,
                         int number, int high) {
  if (number >= 1 && number <= high) return;
  // The number is the first number of the command line that names the file.
  const io::InFile& fig = io::FIG_FILE;
  fatal_range(fig.name().empty() ? label(f, what) : fig.name(), fig.line_number(),
              "first number (" + std::string(what) + " " + f.name() + ")", table, number, 1,
              high);
}

}  // namespace okav::objfile
