// File names read from input files are opened in lower case and
// left-adjusted in their field.
#include "base/caps.hpp"

#include <map>
#include <string>

namespace okav {

namespace {
// The names opened that their inputs wrote otherwise, by the name opened.
std::map<std::string, std::string, std::less<>>& written_names() {
  static std::map<std::string, std::string, std::less<>> names;
  return names;
}
}  // namespace

void drop_trailing_space(char* file_name, int length) {
  if (file_name == nullptr) return;
  for (int i = length - 1; i >= 0; --i) {
    const char ch = file_name[i];
    if (ch != ' ' && ch != '\t' && ch != '\r') break;
    file_name[i] = ' ';
  }
}

void note_name_as_written(std::string_view opened, std::string_view written) {
  std::string_view w = written;
  while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
  if (opened.empty() || w == opened) return;
  written_names()[std::string(opened)] = std::string(w);
}

void forget_names_as_written() { written_names().clear(); }

std::string quoted_name_as_written(std::string_view opened) {
  const auto& names = written_names();
  const auto it = names.find(opened);
  if (it == names.end()) return "\"" + std::string(opened) + "\"";
  return "\"" + it->second + "\" (opened as \"" + std::string(opened) + "\")";
}

// Lower-cases the 26 capitals A to Z of the `length` characters of
// `file_name` (every other byte stays as it is), then moves the name to the
// left of its field: leading blanks are removed and as many blanks appended,
// inner blanks stay.
void CAPS(char* file_name, int length) {
  if (file_name == nullptr || length <= 0) return;
  int lead = 0;
  while (lead < length && file_name[lead] == ' ') ++lead;
  for (int i = 0; i < length - lead; ++i) {
    char ch = file_name[i + lead];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    file_name[i] = ch;
  }
  for (int i = length - lead; i < length; ++i) file_name[i] = ' ';
}

}  // namespace okav
