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

// An object number that a command line of the configuration gives (its
// `number_item`, "first number" or "second number") for the object of file
// `f` lies outside its table: the run ends naming that line while the
// configuration is read, else (a reader run on its own) the object's file.
[[noreturn]] inline void refuse_object_number(const io::InFile& f, std::string_view what,
                                              std::string_view number_item,
                                              std::string_view table, long number, long high) {
  const std::string item =
      std::string(number_item) + " (" + std::string(what) + " " + label(f, what) + ")";
  const io::InFile& fig = io::FIG_FILE;
  if (fig.is_open()) fatal_range(fig.name(), fig.line_number(), item, table, number, 1, high);
  fatal_range(label(f, what), 0, item, table, number, 1, high);
}

// A reach or reservoir number outside the tables sized at start-up ends the
// run naming the command line that gives it.
inline void check_number(const io::InFile& f, std::string_view what, std::string_view table,
                         int number, int high) {
  if (number >= 1 && number <= high) return;
  refuse_object_number(f, what, "first number", table, number, high);
}

}  // namespace okav::objfile
