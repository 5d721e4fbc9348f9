// The codes of the routing commands of the watershed configuration file:
// which codes name a command, which commands have a continuation line, and
// the refusals of a code that names no command or of a line that a command
// takes for its continuation while its code has none.
#pragma once

#include <string>
#include <string_view>

#include "io/infile.hpp"

namespace okav::fig {

// Whether a command of `code` is followed by a continuation line.
bool has_continuation(int code);

// Ends the run naming `line` of `f` when the command code `code` read there
// names no command: outside 0 to 18, or 15 and 16, which run nothing.
void require_command_code(const io::InFile& f, int line, int code);

// Line `line` of `f` cannot be read as a command line (`why` says which
// columns), and it stands right after the command line `command_line`, whose
// code `code` takes no continuation line: the line is most likely the
// continuation line of a command whose code was mistyped.  The run ends
// naming the command line and its code.
[[noreturn]] void refuse_line_after_command(const io::InFile& f, int command_line, int code,
                                            int line, const std::string& why);

// The finish command of line `line` of `f`, written as code 0, ends the
// list and nothing after it is read: a finish with command lines after it
// (a list cut short on purpose, or a code mistyped 0) says on the screen at
// its line how many lines after it are not read.  Reads `f` to its end.
void note_lines_after_finish(io::InFile& f, int line);

// Line `line` of `f` cannot be read as a command line (`why` says which
// columns), and the line before it, `taken`, which the command of line
// `command_line` with code `code` took for its continuation line, reads as
// a command line: the code is most likely mistyped as one that has a
// continuation line.  The run ends naming the command line and its code.
[[noreturn]] void refuse_command_taken_as_continuation(const io::InFile& f, int command_line,
                                                       int code, int taken, int line,
                                                       const std::string& why);

// While a file named on the continuation line of the command on line
// `line` of the configuration file `fig` is read as the command's `kind` of
// file ("reach file", "recorded daily loads"), the messages about the file
// say so: "read as the reach file of the command on fig.fig line 10 (code
// 2)".  A blank name notes nothing.  `kept` leaves the note for the rest of
// the run, for a file the command reads day by day.
class FileReadAs {
 public:
  FileReadAs(std::string_view fig, int line, int code, std::string_view kind,
             std::string file, bool kept = false);
  ~FileReadAs();
  FileReadAs(const FileReadAs&) = delete;
  FileReadAs& operator=(const FileReadAs&) = delete;

 private:
  std::string file_;
  bool kept_;
};

}  // namespace okav::fig
