// File names read from input files are opened in lower case and
// left-adjusted in their field.
#include "base/caps.hpp"

namespace okav {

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
