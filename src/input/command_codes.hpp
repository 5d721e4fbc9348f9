// The codes of the routing commands of the watershed configuration file:
// which codes name a command, which commands have a continuation line, and
// the refusals of a code that names no command or of a line that a command
// takes for its continuation while its code has none.
#pragma once

#include <string>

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

}  // namespace okav::fig
