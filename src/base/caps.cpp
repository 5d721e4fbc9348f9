// File names read from input files are opened in lower case and
// left-adjusted in their field.
#include "base/caps.hpp"

#include <array>
#include <cstddef>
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

namespace {
// The name as written in its field: the field cut at a NUL (as a text
// field takes it), without the blanks, tabs and carriage returns after the
// name and the blanks before it.
std::string_view written_form(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
    field.remove_suffix(1);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  return field;
}
}  // namespace

void note_name_as_written(std::string_view opened, std::string_view written) {
  const std::string_view w = written_form(written);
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

std::string quoted_name_as_written(std::string_view opened, std::string_view written) {
  const std::string_view w = written_form(written);
  if (opened.empty() || w == opened) return "\"" + std::string(opened) + "\"";
  return "\"" + std::string(w) + "\" (opened as \"" + std::string(opened) + "\")";
}

namespace {
// The characters a name is not opened as written with: the capitals, which
// it opens in lower case, and tabs and carriage returns, which may stand
// after it.
constexpr std::array<bool, 256> kChangedInName = [] {
  std::array<bool, 256> a{};
  for (int ch = 'A'; ch <= 'Z'; ++ch) a[static_cast<std::size_t>(ch)] = true;
  a['\t'] = a['\r'] = true;
  return a;
}();
}  // namespace

void open_form(char* file_name, int length) {
  if (file_name == nullptr || length <= 0) return;
  // Most names are written as they are opened, and many fields are blank:
  // then nothing changes.
  int lead = 0;
  while (lead < length && file_name[lead] == ' ') ++lead;
  if (lead == length) return;
  if (lead == 0) {
    bool changed = false;
    for (int i = 0; i < length; ++i)
      changed |= kChangedInName[static_cast<unsigned char>(file_name[i])];
    if (!changed) return;
  }
  drop_trailing_space(file_name, length);
  CAPS(file_name, length);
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
