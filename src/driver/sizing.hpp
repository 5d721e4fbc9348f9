// Shared pieces of the sizing pre-pass (GETALLO and HRUALLO).
#pragma once

#include <string>
#include <string_view>

#include "io/infile.hpp"
#include "base/text.hpp"

namespace okav::sizing {

// The subbasin file being sized, open and positioned at its first HRU line
// while HRUALLO runs.
extern io::InFile SUBBASIN_FILE;

// The 13-character name field starting at column `col` (blank past the end).
Text<13> name_at(const std::string& line, int col);
// The name lower-cased and left-adjusted, as files are opened.
Text<13> lower_name(Text<13> name);
// Opens an input the pass needs; a missing file ends the run naming it.
void open_required(io::InFile& f, const Text<13>& name, std::string_view what);
// Skips n lines; a file that ends first ends the run naming the line.
void skip_required(io::InFile& f, int n, std::string_view item, std::string_view detail);

}  // namespace okav::sizing
