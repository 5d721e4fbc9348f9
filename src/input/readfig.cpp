// Watershed configuration file: the ordered list of routing commands that the
// run replays every simulated day.  Comment lines start with "*" in column 1;
// every other line is a command line in fixed columns (the normal layout, or
// the shorter alternative layout of run variant 2), followed by its
// continuation line where its code has one.  The list ends with the finish
// command (code 0), which is stored with it.
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/command_codes.hpp"
#include "input/dbrecord.hpp"
#include "input/fig_commands.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Column range of a field for messages: "columns 11-16".
std::string columns(int col, int width) {
  return "columns " + std::to_string(col) + "-" + std::to_string(col + width - 1);
}

std::string field_text(const std::string& line, int col, int width) {
  const std::size_t first = static_cast<std::size_t>(col - 1);
  if (first >= line.size()) return std::string();
  return line.substr(first, static_cast<std::size_t>(width));
}

// Reads the fields of one command line, naming the field that cannot be read.
// A field that cannot be read right after a command whose code takes no
// continuation line (`after_line` > 0) is laid at that command's code.
class CommandLine {
 public:
  CommandLine(const io::InFile& f, const std::string& line, int after_line, int after_code)
      : f_(f), line_(line), after_line_(after_line), after_code_(after_code) {
    fields_.set_line(line_, f_.name(), f_.line_number());
  }
  void integer(std::string_view name, int col, int width, int& v) {
    int x = 0;
    fields_.integer(col, width, x);
    check(name, col, width, "an integer");
    v = x;
  }
  void real(std::string_view name, int col, int width, int decimals, float& v) {
    float x = 0.0f;
    fields_.real(col, width, decimals, x);
    check(name, col, width, "a number");
    v = x;
  }
  void text(int col, int width, Text<3>& t) { fields_.text(col, width, t); }

 private:
  void check(std::string_view name, int col, int width, std::string_view kind) {
    if (fields_.ok()) return;
    const std::string why = columns(col, width) + " must hold " + std::string(kind) + ": \"" +
                            field_text(line_, col, width) + "\"";
    if (after_line_ > 0)
      fig::refuse_line_after_command(f_, after_line_, after_code_, f_.line_number(), why);
    if (kind == "an integer")
      io::refuse_pointed_integer(f_.name(), f_.line_number(), name, field_text(line_, col, width));
    fatal_input(f_.name(), f_.line_number(), name, why);
  }
  const io::InFile& f_;
  const std::string& line_;
  int after_line_, after_code_;
  dbrec::FixedFields fields_;
};

bool exactly(const Text<3>& flag, std::string_view text) { return flag.view() == text; }

// Stores the command line at position n of the list; `after_line` is the
// line of the command before it when that one has no continuation line and
// stands right above, else 0.
void store_command_line(const io::InFile& f, const std::string& line, int n, int after_line) {
  CommandLine c(f, line, after_line, after_line > 0 ? ICODES(n - 1) : 0);
  int code = 0, store = 0, num1 = 0, num2 = 0, num3 = 0, num4 = 0;
  float real1 = 0.0f;
  Text<3> flag1, flag2, flag3;
  c.integer("command code", 11, 6, code);
  // Codes 0 to 14, 17 and 18 are the commands; any other code is a slip
  // that no command runs.
  fig::require_command_code(f, f.line_number(), code);
  c.integer("hydrograph store", 17, 6, store);
  c.integer("first number", 23, 6, num1);
  c.integer("second number", 29, 6, num2);
  if (RUN_VARIANT_OPTION == 2) {
    // No fifth number and no flag fields: INUM5S keeps its start value and
    // the flags count as blank.
    c.integer("third number", 35, 5, num3);
    c.real("real argument", 40, 8, 0, real1);
    c.integer("fourth number", 48, 8, num4);
  } else {
    int num5 = 0;
    c.integer("third number", 35, 6, num3);
    c.real("real argument", 41, 6, 3, real1);
    c.integer("fourth number", 47, 9, num4);
    c.integer("fifth number", 56, 3, num5);
    c.text(59, 3, flag1);
    c.text(62, 3, flag2);
    c.text(65, 3, flag3);
    INUM5S(n) = num5;
  }
  ICODES(n) = code;
  IHOUTS(n) = store;
  INUM1S(n) = num1;
  INUM2S(n) = num2;
  INUM3S(n) = num3;
  RNUM1S(n) = real1;
  INUM4S(n) = num4;
  // Only the exact texts decide: two blanks and the digit.
  INUM6S(n) = exactly(flag1, "  1") ? 1 : 0;
  INUM7S(n) = exactly(flag2, "  1") ? 1 : 0;
  INUM8S(n) = exactly(flag3, "  0") ? 0 : 1;
}

bool all_blank(std::string_view text) {
  return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A blank command code reads as 0, the finish command.  At the end of the
// file it finishes the list; with command lines after it (a code lost or
// shifted out of its columns) it would end the routing there, silently
// leaving the later commands unrun: refused at its line.  (A finish written
// as code 0 with command lines after it ends the list as written; the
// sizing pass has said on the screen how many lines are not read.)
void refuse_blank_code_before_commands(io::InFile& f, const std::string& line) {
  if (!all_blank(field_text(line, 11, 6))) return;
  const int blank_line = f.line_number();
  while (f.next_line()) {
    const std::string& next = f.current();
    if ((!next.empty() && next[0] == '*') || all_blank(next)) continue;
    fatal_input(f.name(), blank_line, "command code",
                columns(11, 6) + " are blank, which reads as the finish command, but line " +
                    std::to_string(f.line_number()) +
                    " holds a further command line; a list ends with code 0 after its last"
                    " command");
  }
}

}  // namespace

void READFIG() {
  io::InFile& f = io::FIG_FILE;
  COMMAND_COUNT = 0;
  CUR_COMMAND = 0;
  fig::prepare_command_files();
  int last_line = 0;  // the line of the last command line read
  for (;;) {
    if (!f.next_line())
      fatal_input(f.name(), f.line_number() + 1, "finish command",
                  "the configuration file ends before the command with code 0");
    const std::string line = f.current();
    if (!line.empty() && line[0] == '*') continue;
    if (CUR_COMMAND >= ICODES.extent(1))
      fatal_input(f.name(), f.line_number(), "routing command",
                  "more commands than the " + std::to_string(ICODES.extent(1)) +
                      " places of the command list counted at start-up");
    CUR_COMMAND += 1;
    const int n = CUR_COMMAND;
    const bool after_bare_command =
        n > 1 && last_line + 1 == f.line_number() && !fig::has_continuation(ICODES(n - 1));
    store_command_line(f, line, n, after_bare_command ? last_line : 0);
    last_line = f.line_number();
    COMMAND_COUNT += 1;
    if (ICODES(n) == 0) {
      refuse_blank_code_before_commands(f, line);
      break;
    }
    fig::set_up_command(f, n);
  }
  fig::check_transfers(f);
  f.close();
}

}  // namespace okav
