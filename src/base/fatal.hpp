// Ending a run: the one place where the program stops on an error.
//
// A run stops only for a missing or unreadable mandatory input, a failed
// allocation, a floating-point invalid operation / division by zero / overflow,
// or an input that names an object beyond its table.  Everything else is a
// warning on the console and the run goes on.
#pragma once

#include <string>
#include <string_view>

namespace okav {

// Exit status of a run ended by an error.
inline constexpr int FATAL_EXIT_STATUS = 2;

// Where the run stands (year, day, HRU, routing command), for messages.
struct RunPosition {
  int year_index = 0;     // simulated year of the pass, 0 before the run
  int calendar_year = 0;
  int day = 0;            // day of the year
  int hru = 0;            // HRU being processed
  int command = 0;        // position of the routing command being executed
  int command_code = 0;
};

// The run position comes from the model state, which lies above this layer:
// the program installs the function that reads it (it must be safe to call
// from a signal handler).  Until one is installed the position is empty.
using RunPositionSource = const RunPosition& (*)();
void set_run_position_source(RunPositionSource source);

// The input file being read at start-up, for the trap message: the record
// layer installs a function that gives the name of the file last read from
// (nullptr when none is open) and the number of its last line read.  It must
// be safe to call from a signal handler.
using InputPositionSource = const char* (*)(int& line);
void set_input_position_source(InputPositionSource source);

// While the initial state is derived from the inputs, a text saying what is
// being derived and from which input files and lines (nullptr when nothing
// is); the trap message gives it in place of the last input read, which by
// then is no longer where the values came from.  The text must stay in
// place while it is set.
void set_derivation_note(const char* note);

// A file named by a routing command is read as that command's kind of
// file: while it is, every message about it says so after the file's line
// (`as`: "read as the reach file of the command on fig.fig line 10 (code
// 2)"), so that a file named under a mistyped code is seen to be read as
// what it is not rather than taken for a file to mend; `advice`, when given,
// ends each such message (that the file may be right and the command's code
// wrong).  A later note for the same name replaces the earlier one.
void note_file_read_as(std::string_view file, std::string_view as,
                       std::string_view advice = {});
void forget_file_read_as(std::string_view file);
void forget_files_read_as();

// A free-format read of `file` passed over its blank line `line`, reading
// the next line's value in its place: a file laid out one value per line
// then has each value below read for the item of the line above it, and
// every message about a later line of the file says where the shift began.
// The first blank line of an opening counts; opening the file again forgets
// it (forget_blank_line), and so does the state reset (forget_blank_lines).
void note_blank_line(std::string_view file, int line);
void forget_blank_line(std::string_view file);
void forget_blank_lines();

// Where the run stands, for messages: "year 3 (1992), day 127, HRU 12, command 5".
// Parts are left out while they are not set (0).
std::string run_position();

// A mandatory input is missing or unreadable.  `line` is 0 when the file
// itself could not be opened.
[[noreturn]] void fatal_input(std::string_view file, int line, std::string_view item,
                              std::string_view detail);

// The same for a refusal that a file of another kind read in the file's
// place would cause: a value that cannot be read as its item's kind (a
// word, a whole-number item holding a real), or a file that ends before a
// line it needs.  For a file read as a routing command's, the message then
// ends with the advice that the file may be right and the command's code,
// or the name, wrong; the other refusals leave it out, since their file is
// of its kind and only a value in it is wrong.
[[noreturn]] void fatal_input_form(std::string_view file, int line, std::string_view item,
                                   std::string_view detail);

// An id or object number, `item` of `line` of `file`, lies outside its
// table.  `line` is 0 when the number comes from no line of the file (the
// message then names the item alone).
[[noreturn]] void fatal_range(std::string_view file, int line, std::string_view item,
                              std::string_view table, long id, long low, long high);

// Memory for `what` could not be obtained.
[[noreturn]] void fatal_alloc(std::string_view what);

// Any other condition that must end the run (message printed as given).
[[noreturn]] void fatal(std::string_view message);

// A search or repetition of the day passed its bound: the message is
// followed by where the run stands ("year 3 (1992), day 127, HRU 12,
// command 5"), so the object and the command are named.
[[noreturn]] void fatal_at_run_position(std::string_view message);

// Enable trapping of floating-point invalid operation, division by zero and
// overflow, and install the handler that ends the run naming the position.
void install_fp_traps();

// Tests replace the default exit by throwing FatalError so a case can check
// the message without ending the test program.
struct FatalError {
  std::string message;
};
void set_fatal_throws(bool on);

}  // namespace okav
