/*
 * Ends the run with one message and a fixed exit status, by two separate paths. A refusal builds
 * its text from the file, line, item and detail, adds the notes kept here about that file, and
 * reaches stop, which throws or exits. A trapped floating-point exception goes to on_fpe, which
 * uses only a stack buffer and system calls and leaves the note vectors alone. The notes, sources
 * and switches are plain globals without locking, so callers set and forget them around the
 * reading or deriving they describe.
 */
#include "base/fatal.hpp"

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <utility>
#include <vector>

namespace okav {

namespace {
bool g_throw = false;

// The static holds only constant zeros, so it needs no run-time set-up when the first call comes
// from the signal handler.
const RunPosition& no_position() {
  static const RunPosition empty;
  return empty;
}
// Never null: set_run_position_source puts no_position in place of a null, so current_run_position
// calls it untested. The input source below may be null and is tested.
RunPositionSource g_position_source = no_position;
InputPositionSource g_input_source = nullptr;
// The pointer is volatile, not its text, so a store read only by the signal handler is not
// optimised away.
const char* volatile g_derivation_note = nullptr;
const RunPosition& current_run_position() { return g_position_source(); }

// Files read as the file of a routing command: how, and what the end of a
// message about the file says of the command.
struct ReadAs {
  std::string file, as, advice;
};
std::vector<ReadAs> g_read_as;

// "input file NAME, line N, read as ..." of a message about `file`.
std::string file_and_line(std::string_view file, int line) {
  std::string m = "input file ";
  m += file;
  if (line > 0) m += ", line " + std::to_string(line);
  // note_file_read_as keeps one entry per name, so at most one clause is added.
  for (const ReadAs& r : g_read_as)
    if (r.file == file) {
      m += ", ";
      m += r.as;
    }
  return m;
}

// The first blank line a free-format read passed over in each file.
std::vector<std::pair<std::string, int>> g_blank_lines;

// The end of a message about `line` of `file`: where a blank line above it
// shifted the values, and (`form`: a refusal a file of another kind would
// cause) for a file read as a command's, that the file may be right and the
// command's code or the name wrong.
void add_read_as_advice(std::string& m, std::string_view file, int line, bool form = false) {
  for (const auto& [name, blank] : g_blank_lines)
    if (name == file && line > blank)
      m += "; line " + std::to_string(blank) + " of " + name +
           " is blank, and the values are read one a line: from line " +
           std::to_string(blank) + " on each value may be read for the item of the line "
           "above it (the value of line " + std::to_string(line) + " for the item of line " +
           std::to_string(line - 1) + ")";
  if (!form) return;
  for (const ReadAs& r : g_read_as)
    if (r.file == file && !r.advice.empty()) {
      m += "; ";
      m += r.advice;
    }
}

// Flushing stdout first puts the run's earlier output ahead of the error. The message goes through
// "%s", so a percent sign in input text prints as it is.
[[noreturn]] void stop(const std::string& msg) {
  if (g_throw) throw FatalError{msg};
  std::fflush(stdout);
  std::fprintf(stderr, " ERROR: %s\n", msg.c_str());
  std::fflush(stderr);
  std::exit(FATAL_EXIT_STATUS);
}

// Signal-safe formatting of small non-negative integers.
char* put_uint(char* p, long v) {
  // Digits come out last first and are copied back in reverse: 127 is stored as 7, 2, 1. The do
  // loop gives 0 its one digit. No terminator is written; the caller goes on from the returned
  // position.
  char tmp[24];
  int n = 0;
  if (v < 0) { *p++ = '-'; v = -v; }
  do { tmp[n++] = static_cast<char>('0' + v % 10); v /= 10; } while (v > 0);
  while (n > 0) *p++ = tmp[--n];
  return p;
}
char* put_str(char* p, const char* s) {
  while (*s) *p++ = *s++;
  return p;
}

// Returning after a hardware SIGFPE is undefined, so the handler ends the process itself, whatever
// g_throw says. It uses _exit because exit handlers and stdio buffers must not be touched from a
// signal handler.
void on_fpe(int, siginfo_t* info, void*) {
  char buf[1024];
  char* p = buf;
  p = put_str(p, " ERROR: floating-point ");
  switch (info ? info->si_code : 0) {
    case FPE_FLTDIV: case FPE_INTDIV: p = put_str(p, "division by zero"); break;
    case FPE_FLTOVF: p = put_str(p, "overflow"); break;
    case FPE_FLTINV: p = put_str(p, "invalid operation"); break;
    default: p = put_str(p, "exception"); break;
  }
  const RunPosition& rp = current_run_position();
  if (rp.year_index > 0) {
    p = put_str(p, " in year ");
    p = put_uint(p, rp.year_index);
    p = put_str(p, " (");
    p = put_uint(p, rp.calendar_year);
    p = put_str(p, ")");
  }
  if (rp.day > 0) { p = put_str(p, ", day "); p = put_uint(p, rp.day); }
  if (rp.hru > 0) { p = put_str(p, ", HRU "); p = put_uint(p, rp.hru); }
  if (rp.command > 0) {
    p = put_str(p, ", command ");
    p = put_uint(p, rp.command);
    p = put_str(p, " (code ");
    p = put_uint(p, rp.command_code);
    p = put_str(p, ")");
  }
  // At start-up the derivation under way, or else the input being read,
  // says where the value came from.
  const char* note = g_derivation_note;
  // An empty note counts as none and falls through to the input source. The caps of 600 and 300
  // characters, of which only one applies, keep the message inside buf.
  if (rp.year_index <= 0 && note && *note) {
    p = put_str(p, " while deriving ");
    for (int n = 0; *note && n < 600; ++n) *p++ = *note++;
  } else if (rp.year_index <= 0 && g_input_source) {
    int line = 0;
    const char* name = g_input_source(line);
    if (name && *name) {
      p = put_str(p, " while reading input file ");
      // Room is kept for the line number and the line end.
      for (int n = 0; *name && n < 300; ++n) *p++ = *name++;
      if (line > 0) {
        p = put_str(p, ", line ");
        p = put_uint(p, line);
      }
    }
  }
  *p++ = '\n';
  ssize_t ignored = write(STDERR_FILENO, buf, static_cast<size_t>(p - buf));
  (void)ignored;
  _exit(FATAL_EXIT_STATUS);
}
}  // namespace

void set_input_position_source(InputPositionSource source) { g_input_source = source; }

void note_file_read_as(std::string_view file, std::string_view as, std::string_view advice) {
  // Dropping the old entry first keeps names unique. The arguments are copied only afterwards, so
  // they must not be views into an entry of the list.
  forget_file_read_as(file);
  g_read_as.push_back({std::string(file), std::string(as), std::string(advice)});
}

void forget_file_read_as(std::string_view file) {
  std::erase_if(g_read_as, [file](const ReadAs& e) { return e.file == file; });
}

void note_blank_line(std::string_view file, int line) {
  // The first blank line stands until it is forgotten: after blanks at 4 and 9, 4 is kept, since
  // the shift began there.
  for (const auto& e : g_blank_lines)
    if (e.first == file) return;
  g_blank_lines.emplace_back(std::string(file), line);
}

void forget_blank_line(std::string_view file) {
  std::erase_if(g_blank_lines, [file](const auto& e) { return e.first == file; });
}

// Swapping with an empty vector also gives back the storage, which clear() would keep.
void forget_blank_lines() { std::vector<std::pair<std::string, int>>().swap(g_blank_lines); }

void forget_files_read_as() { std::vector<ReadAs>().swap(g_read_as); }

void set_derivation_note(const char* note) { g_derivation_note = note; }

void set_run_position_source(RunPositionSource source) {
  g_position_source = source ? source : no_position;
}

std::string run_position() {
  const RunPosition& rp = current_run_position();
  std::string s;
  // The comma is set only between parts, so a position with just a day reads "day 127".
  auto add = [&](const char* label, long v) {
    if (!s.empty()) s += ", ";
    s += label;
    s += std::to_string(v);
  };
  if (rp.year_index > 0) {
    add("year ", rp.year_index);
    s += " (" + std::to_string(rp.calendar_year) + ")";
  }
  if (rp.day > 0) add("day ", rp.day);
  if (rp.hru > 0) add("HRU ", rp.hru);
  if (rp.command > 0) {
    add("command ", rp.command);
    s += " (code " + std::to_string(rp.command_code) + ")";
  }
  return s;
}

namespace {

[[noreturn]] void refuse_input(std::string_view file, int line, std::string_view item,
                               std::string_view detail, bool form) {
  std::string m = file_and_line(file, line);
  if (!item.empty()) {
    m += ", item ";
    m += item;
  }
  if (!detail.empty()) {
    m += ": ";
    m += detail;
  }
  add_read_as_advice(m, file, line, form);
  stop(m);
}

}  // namespace

void fatal_input(std::string_view file, int line, std::string_view item,
                 std::string_view detail) {
  refuse_input(file, line, item, detail, false);
}

void fatal_input_form(std::string_view file, int line, std::string_view item,
                      std::string_view detail) {
  refuse_input(file, line, item, detail, true);
}

// The caller has already tested the id; this only words the refusal, for example "id 12 lies
// outside the table ... (1 to 10)". The closing advice on the command's code is left out.
void fatal_range(std::string_view file, int line, std::string_view item, std::string_view table,
                 long id, long low, long high) {
  std::string m = file_and_line(file, line);
  if (!item.empty()) {
    m += ", item ";
    m += item;
  }
  m += ": id " + std::to_string(id) + " lies outside the table ";
  m += table;
  m += " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
  add_read_as_advice(m, file, line);
  stop(m);
}

void fatal_alloc(std::string_view what) {
  std::string m = "memory could not be obtained for ";
  m += what;
  stop(m);
}

void fatal(std::string_view message) { stop(std::string(message)); }

void fatal_at_run_position(std::string_view message) {
  std::string m(message);
  const std::string at = run_position();
  if (!at.empty()) m += " (" + at + ")";
  stop(m);
}

void install_fp_traps() {
  // Underflow and inexact results stay untrapped, as ordinary arithmetic raises them all the time.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = on_fpe;
  // SA_SIGINFO selects the three-argument handler, whose siginfo_t carries the si_code that on_fpe
  // names the exception by.
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, nullptr);
}

void set_fatal_throws(bool on) { g_throw = on; }

}  // namespace okav
