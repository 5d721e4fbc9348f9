#include "input/database_entries.hpp"

#include <string>
#include <vector>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

struct Table {
  bool read = false;
  int ids = 0;  // the ids the database's tables hold, 1 to ids
  // By id, 1-based, up to the largest id read: the entry's first line (0:
  // not read).  Kept through the run for the land-use updates' files, so
  // no longer than the entries ask (the name tables hold thousands of ids).
  std::vector<int> given;
  std::string file;
  int end_line = 0;
  bool end_of_file = true;
  bool end_empty = false;
};

constexpr int kDatabases = 6;
Table& table(Database d) {
  static Table tables[kDatabases];
  return tables[static_cast<int>(d)];
}

const char* database_name(Database d) {
  switch (d) {
    case Database::plant:
      return "plant database";
    case Database::tillage:
      return "tillage database";
    case Database::pesticide:
      return "pesticide database";
    case Database::fertiliser:
      return "fertiliser database";
    case Database::urban:
      return "urban database";
    case Database::septic:
      return "septic database";
  }
  return "database";
}

bool empty_text(std::string_view text) {
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r') return false;
  return true;
}

// The entries belong to the run whose databases gave them, as the names of
// the files the run's inputs wrote in capitals.
const StateResetHook forget_database_tables([] {
  for (int k = 0; k < kDatabases; ++k) table(static_cast<Database>(k)) = Table{};
  forget_names_as_written();
});

}  // namespace

void start_database_table(Database d, std::string_view file, int ids) {
  Table& t = table(d);
  t = Table{};
  t.read = true;
  t.ids = ids > 0 ? ids : 0;
  t.file = file;
}

void note_database_entry(Database d, int id, int line) {
  Table& t = table(d);
  if (id < 1 || id > t.ids) return;
  if (id >= static_cast<int>(t.given.size())) t.given.resize(static_cast<std::size_t>(id) + 1, 0);
  t.given[static_cast<std::size_t>(id)] = line > 0 ? line : 1;
}

std::string database_entry_place(Database d, int id, int offset) {
  const Table& t = table(d);
  if (!t.read || id < 1 || id >= static_cast<int>(t.given.size())) return {};
  const int line = t.given[static_cast<std::size_t>(id)];
  if (line <= 0) return {};
  return " (" + t.file + " line " + std::to_string(line + offset) + ")";
}

void note_database_end(Database d, int line, std::string_view text, bool end_of_file) {
  Table& t = table(d);
  t.end_line = line;
  t.end_of_file = end_of_file;
  t.end_empty = !end_of_file && empty_text(text);
}

bool database_table_cut(Database d) {
  const Table& t = table(d);
  return t.read && !t.end_of_file;
}

bool database_entry_given(Database d, int id) {
  const Table& t = table(d);
  if (!t.read) return true;
  return id >= 1 && id < static_cast<int>(t.given.size()) &&
         t.given[static_cast<std::size_t>(id)] != 0;
}

void require_database_entry(Database d, int id, std::string_view what, std::string_view file,
                            int line, std::string_view item) {
  if (database_entry_given(d, id)) return;
  const Table& t = table(d);
  std::string text = std::string(what) + " " + std::to_string(id) + " has no entry in the " +
                     database_name(d) + " " + t.file;
  const std::string at = std::to_string(t.end_line);
  if (t.end_of_file)
    text += ", which gives none up to its end (line " + at + ")";
  else if (t.end_empty)
    text += ": its table ends at line " + at +
            ", an empty line, and no entry after it is read (take the empty line out)";
  else
    text += ": its table ends at line " + at +
            ", whose id is 0 or blank, and no entry after it is read (is the "
            "id out of its "
            "columns?)";
  fatal_input(file, line, item, text);
}

}  // namespace okav
