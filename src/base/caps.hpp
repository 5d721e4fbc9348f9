// File names read from input files: lower case, left-adjusted in their field.
#pragma once

#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "base/text.hpp"

namespace okav {

void CAPS(char* file_name, int length);
// Tabs, carriage returns and blanks after a name are no part of it (a tab
// typed after a name would otherwise be opened as its last character):
// they become blanks of the field.
void drop_trailing_space(char* file_name, int length);
// A file name field as it is opened: its trailing tabs taken off, then lower
// case and left-adjusted (CAPS).  A field that already opens as written (no
// capital, tab or carriage return, no leading blank) is left as it is after
// one look at its characters.
void open_form(char* file_name, int length);
// Notes that the file opened as `opened` was written `written` in its input
// (another case, leading blanks), for the messages about it.  Only the names
// of file.cio, whose files later readers refuse by their name alone, are
// noted; every other refusal has the line that wrote its name at hand.  The
// notes belong to the run: forget_names_as_written empties them (the state
// reset calls it).
void note_name_as_written(std::string_view opened, std::string_view written);
void forget_names_as_written();
// The name of the file opened as `opened` for a message, in quotes as its
// input wrote it, with the name opened where that differs:
// "\"SUB1.WUS\" (opened as \"sub1.wus\")".  The first form takes the note
// of note_name_as_written; the second the name's field as written on its
// line (its trailing blanks and tabs and its leading blanks are no part of it).
std::string quoted_name_as_written(std::string_view opened);
std::string quoted_name_as_written(std::string_view opened, std::string_view written);
// A file name read from an input file, as it is opened (open_form).
template <int N>
inline void CAPS(Text<N>& file_name) {
  open_form(file_name.c, N);
}
// The same for a name of file.cio, its form as written noted for the
// messages of the later readers about its file.
template <int N>
inline void CAPS_noting_written(Text<N>& file_name) {
  const Text<N> written = file_name;
  open_form(file_name.c, N);
  note_name_as_written(file_name.trimmed(), written.view());
}

// The 13-character file-name field of an input line starting at column
// `col`, as written (blank where the line is shorter).
inline Text<13> name_field(std::string_view line, int col) {
  const std::size_t first = static_cast<std::size_t>(col - 1);
  if (col < 1 || first >= line.size()) return Text<13>();
  return Text<13>(line.substr(first, 13));
}

// Ends the run when the name in the 13-column field at column `col` of the
// input line `text` (line `line` of `file`) runs on past the field: its last
// column and the column after it both hold a character, that one no "|" of
// a note.  The field would cut the name and open another file; the message
// shows the name as written.
inline void refuse_name_past_field(std::string_view file, int line, std::string_view item,
                                   std::string_view text, int col) {
  const std::size_t last = static_cast<std::size_t>(col - 1 + 12);
  if (col < 1 || last + 1 >= text.size()) return;
  auto mark = [](char ch) { return ch != ' ' && ch != '\t' && ch != '\r'; };
  if (!mark(text[last]) || !mark(text[last + 1]) || text[last + 1] == '|') return;
  std::size_t from = static_cast<std::size_t>(col - 1);
  while (from < last && !mark(text[from])) ++from;
  std::size_t to = last + 1;
  while (to < text.size() && mark(text[to]) && text[to] != '|') ++to;
  const std::string written(text.substr(from, to - from));
  fatal_input(file, line, item,
              "the file name \"" + written + "\" is " + std::to_string(written.size()) +
                  " characters long and runs past its field (columns " + std::to_string(col) +
                  "-" + std::to_string(col + 12) + "): a name is at most 13 characters");
}

// The name as the file is opened: lower case, left-adjusted.
inline Text<13> lower_name(Text<13> name) {
  CAPS(name);
  return name;
}
// The same for a name of file.cio (CAPS_noting_written).
inline Text<13> lower_name_noting_written(Text<13> name) {
  CAPS_noting_written(name);
  return name;
}

}  // namespace okav
