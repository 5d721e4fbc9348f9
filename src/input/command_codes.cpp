/*
 * Checks the command codes of a routing list and words the messages that trace a misread line or
 * file back to a code that may be mistyped. The two refusals cover opposite slips: a code without
 * a continuation line followed by a line that is no command, and a code with one that took a
 * command line as its continuation. Both end the run at the command line, where the code stands,
 * and not at the line that failed to read. FileReadAs does the same for files, through a note held
 * while the file is read.
 */
#include "input/command_codes.hpp"

#include <cstdio>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "input/startup_warning.hpp"
#include "input/value_limits.hpp"

namespace okav::fig {

namespace {

const char* command_name(int code) {
  // The position in this table is the code, so the two empty names must stay: they hold places 15
  // and 16 and let code 17 reach "routing-unit".
  static constexpr const char* names[] = {
      "finish", "subbasin", "route", "reservoir", "transfer", "add", "recorded sub-daily",
      "recorded monthly", "recorded yearly", "save", "recorded daily", "recorded constant",
      "structure", "sibling-model daily", "concentration save", "", "", "routing-unit",
      "landscape-routing"};
  return code >= 0 && code <= 18 ? names[code] : "";
}

}  // namespace

// The refusal messages below spell out these same codes as text, so a change here must be repeated
// there.
bool has_continuation(int code) {
  switch (code) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 11:
    case 13: case 14: case 17:
      return true;
    default:
      return false;
  }
}

void require_command_code(const io::InFile& f, int line, int code) {
  limits::require_within(f, line, "command code", static_cast<float>(code), 0.0f, 18.0f);
  // The list keeps codes 15 and 16, but no command runs for them: a line
  // with either is a slip that would silently route nothing.
  if (code == 15 || code == 16)
    fatal_input(f.name(), line, "command code",
                "the value " + std::to_string(code) +
                    " names no command: codes 15 and 16 run nothing each day (the commands "
                    "are codes 0 to 14, 17 and 18)");
}

void refuse_line_after_command(const io::InFile& f, int command_line, int code, int line,
                               const std::string& why) {
  fatal_input(f.name(), command_line, "command code",
              "code " + std::to_string(code) + " (the " + command_name(code) +
                  " command) takes no continuation line, but line " + std::to_string(line) +
                  ", which follows it, is no command line (" + why +
                  "); the commands with a continuation line have codes 1 to 4, 6 to 11, "
                  "13, 14 and 17");
}

void note_lines_after_finish(io::InFile& f, int line) {
  // Two counts: `after` takes in each line read, `commands_after` leaves out blank lines and those
  // with '*' in column 1. A comment, a blank and a command after the finish give 3 and 1, and the
  // message reports 3; without the command nothing is said.
  int after = 0, commands_after = 0;
  while (f.next_line()) {
    const std::string& next = f.current();
    ++after;
    if ((!next.empty() && next[0] == '*') ||
        next.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    ++commands_after;
  }
  if (commands_after > 0)
    say_startup_warning(" %s, line %d: the finish command (code 0) ends the list here: the %d line%s "
                "after it %s not read, and no command of %s runs\n",
                f.name().c_str(), line, after, after == 1 ? "" : "s", after == 1 ? "is" : "are",
                after == 1 ? "it" : "them");
}

void refuse_command_taken_as_continuation(const io::InFile& f, int command_line, int code,
                                          int taken, int line, const std::string& why) {
  fatal_input(f.name(), command_line, "command code",
              "code " + std::to_string(code) + " (the " + command_name(code) +
                  " command) takes the next line, " + std::to_string(taken) +
                  ", for its continuation line, but that line reads as a command line and line " +
                  std::to_string(line) + " after it is no command line (" + why +
                  "); the commands without a continuation line have codes 0, 5, 12, 15, 16 "
                  "and 18");
}

FileReadAs::FileReadAs(std::string_view fig, int line, int code, std::string_view kind,
                       std::string file, bool kept)
    : file_(std::move(file)), kept_(kept) {
  if (file_.empty()) return;
  const std::string command = "the command on " + std::string(fig) + " line " +
                              std::to_string(line);
  note_file_read_as(file_,
                    "read as the " + std::string(kind) + " of " + command + " (code " +
                        std::to_string(code) + ")",
                    "if " + file_ + " is not meant to be read as the " + std::string(kind) +
                        ", the file may be right and the code " + std::to_string(code) + " of " +
                        command + " wrong, or the name on line " + std::to_string(line + 1) +
                        " may name the wrong file");
}

FileReadAs::~FileReadAs() {
  // An empty name was never noted, so there is nothing to forget.
  if (!file_.empty() && !kept_) forget_file_read_as(file_);
}

}  // namespace okav::fig
