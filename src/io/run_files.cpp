/*
 * Keeps two tables, the names the run reads and the outputs its inputs name, and ends the run when
 * a name would serve as both. Both tables are keyed by run_file_key, so different spellings such
 * as "./a.sav" and "a.sav" meet in one entry. note_configured_output checks a new output against
 * the inputs noted so far; refuse_output_as_input makes the opposite check for an input read
 * later. note_input only records and checks nothing. begin_run_files must come before any name is
 * noted, because it empties both tables.
 */
#include "io/run_files.hpp"

#include <string>
#include <unordered_map>

#include "base/fatal.hpp"
#include "io/outfile.hpp"
#include "io/output_units.hpp"

namespace okav::io {

namespace {

struct ConfiguredOutput {
  std::string origin;
  // Only compared as an address, never dereferenced.
  const void* slot;
};

// The map is never deleted, so it stays usable while static objects are destroyed at exit.
std::unordered_map<std::string, std::string>& inputs() {
  static auto* m = new std::unordered_map<std::string, std::string>;
  return *m;
}

std::unordered_map<std::string, ConfiguredOutput>& outputs() {
  static auto* m = new std::unordered_map<std::string, ConfiguredOutput>;
  return *m;
}

std::string where(std::string_view file, int line, std::string_view item) {
  std::string s = "line " + std::to_string(line) + " of ";
  s += file;
  s += ", ";
  s += item;
  return s;
}

}  // namespace

std::string run_file_key(std::string_view name) {
  // Cuts at the first NUL; without one, find gives npos and the whole name is kept. An all-blank
  // name ends up empty, which the callers below take as no file.
  name = name.substr(0, name.find('\0'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (name.size() > 2 && name.substr(0, 2) == "./") {
    name.remove_prefix(2);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  }
  return std::string(name);
}

void forget_run_files() {
  inputs().clear();
  outputs().clear();
  drop_held_output_files();
}

void begin_run_files() {
  forget_run_files();
  hold_output_files();
}

void release_outputs() { create_held_output_files(); }

bool outputs_held() { return output_files_held(); }

void note_input(std::string_view name, std::string_view origin) {
  const std::string key = run_file_key(name);
  if (key.empty()) return;
  // try_emplace leaves an existing entry alone, so a name first noted with an empty origin keeps
  // it empty.
  inputs().try_emplace(key, std::string(origin));
}

// A null result does not prove that the name is no input, since an empty origin gives null too.
// The pointer holds until the tables are cleared.
const std::string* input_origin(std::string_view name) {
  const auto it = inputs().find(run_file_key(name));
  return it == inputs().end() || it->second.empty() ? nullptr : &it->second;
}

// The pointer also ends when the slot is named again, as that erases the entry.
const std::string* configured_output(std::string_view name) {
  const auto it = outputs().find(run_file_key(name));
  return it == outputs().end() ? nullptr : &it->second.origin;
}

void refuse_output_as_input(std::string_view file, int line, std::string_view item,
                            std::string_view name) {
  const std::string key = run_file_key(name);
  if (key.empty()) return;
  if (is_run_output_name(key))
    fatal_input(file, line, item,
                "the input \"" + key +
                    "\" has the name of one of the run's output files, which the run would "
                    "overwrite; give the input a name of its own");
  if (const std::string* out = configured_output(key))
    fatal_input(file, line, item,
                "the input \"" + key + "\" has the name of the output of " + *out +
                    ", which the run would overwrite; give the input a name of its own");
}

std::string_view input_kind_extension(std::string_view name) {
  // The extensions of the watershed's input kinds, as the sample names them.
  static constexpr std::string_view kinds[] = {
      ".cio", ".fig", ".bsn", ".wwq", ".sub", ".hru", ".mgt", ".sol", ".chm",
      ".gw",  ".wgn", ".wus", ".pnd", ".sno", ".sep", ".sdr", ".ops", ".rte",
      ".swq", ".res", ".lwq", ".rtu", ".pcp", ".tmp", ".slr", ".hmd", ".wnd"};
  // Only the last dot counts, and case matters: "a.rte" gives ".rte", but "a.rte.out" gives
  // nothing.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view ext = name.substr(dot);
  // Returns k rather than ext, so the result points at a literal and outlives the caller's name.
  for (std::string_view k : kinds)
    if (ext == k) return k;
  return {};
}

void note_configured_output(std::string_view file, int line, std::string_view item,
                            std::string_view name, const void* slot) {
  const std::string key = run_file_key(name);
  if (key.empty()) return;
  // Tested before the extension, so "output.sub" is reported as a fixed output and not as an input
  // kind.
  if (is_run_output_name(key))
    fatal_input(file, line, item,
                "the output \"" + key +
                    "\" has the name of one of the run's own output files; give it a name of "
                    "its own");
  // Searches the table directly, because input_origin would hide inputs noted with an empty
  // origin.
  const auto in = inputs().find(key);
  if (in != inputs().end())
    fatal_input(file, line, item,
                "the output \"" + key + "\" is a file the run reads" +
                    (in->second.empty() ? std::string() : " (" + in->second + ")") +
                    ", which the run would overwrite; give the output a name of its own");
  // A result file named like an input (a file name slipped onto the line of
  // an output) would replace an input of this watershed or of another.
  if (const std::string_view ext = input_kind_extension(key); !ext.empty())
    fatal_input(file, line, item,
                "the output \"" + key + "\" carries the extension " + std::string(ext) +
                    " of an input file, which the run would overwrite; give the output a name "
                    "of its own (such as one ending in .sav or .out)");
  // A slot named again gives up its earlier name.
  for (auto it = outputs().begin(); it != outputs().end();) {
    // erase returns the next entry, so the iterator advances by itself only when nothing is
    // erased.
    if (it->second.slot == slot) it = outputs().erase(it);
    else ++it;
  }
  // With this slot's old name already gone, naming the same file twice for one slot succeeds; a
  // failed insert means another slot holds the key, and the iterator then gives that slot's
  // origin.
  const auto [it, fresh] = outputs().try_emplace(key, ConfiguredOutput{where(file, line, item), slot});
  if (!fresh)
    fatal_input(file, line, item,
                "the output \"" + key + "\" is already the output of " + it->second.origin +
                    "; two outputs written to one file would garble both");
}

}  // namespace okav::io
