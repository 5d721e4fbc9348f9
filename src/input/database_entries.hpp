// The entries each reference database gave, and the line at which its
// reader stopped, for the readers of the files that name the entries (a
// management operation's plant, fertiliser, pesticide or implement, an HRU's
// urban and septic types).  A database table ends at its first line whose id
// is 0 or blank, an empty line included: an entry past it is not read, and
// an operation that names one would run with an entry of nothing.
#pragma once

#include <string>
#include <string_view>

namespace okav {

enum class Database { plant, tillage, pesticide, fertiliser, urban, septic };

// The reader of database `d` starts on its file `file`, whose entries have
// ids 1 to `ids`.
void start_database_table(Database d, std::string_view file, int ids);
// Entry `id` (1..ids) was read; its first line is `line`.
void note_database_entry(Database d, int id, int line);
// The reading stopped at line `line`, whose text is `text` (an id of 0 or
// blank), or at the end of the file after line `line` (`end_of_file`).
void note_database_end(Database d, int line, std::string_view text, bool end_of_file);

// True when the reader of `d` stopped at a line before its file's end (an
// empty line, an id of 0 or blank), so that entries past it were not read.
bool database_table_cut(Database d);
// True when entry `id` of `d` was read, or when no database `d` was read
// (a reader run on its own).
bool database_entry_given(Database d, int id);
// For a message about a value of entry `id` of `d`: " (<file> line <n>)",
// with the line of the entry's first line plus `offset`; empty when the
// entry was not read.
std::string database_entry_place(Database d, int id, int offset = 0);
// Ends the run at line `line` of `file`, naming `item`, when entry `id` of
// `d` was not read: the message names the database line at which its table
// ended.  `what` names the entry ("fertiliser", "urban type").
void require_database_entry(Database d, int id, std::string_view what, std::string_view file,
                            int line, std::string_view item);

}  // namespace okav
