// Reading and editing the text files of a copied run directory, line by
// line, for the tests that run the program on damaged or mistaken inputs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace edited_copy {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void spill(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

inline std::vector<std::string> lines_of(const fs::path& p) {
  std::vector<std::string> v;
  std::istringstream in(slurp(p));
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

inline void write_lines(const fs::path& p, const std::vector<std::string>& v) {
  std::string t;
  for (const std::string& l : v) t += l + "\n";
  spill(p, t);
}

// Replaces line `n` (1-based) of a file.
inline void set_line(const fs::path& p, int n, const std::string& text) {
  auto v = lines_of(p);
  ASSERT_LE(n, static_cast<int>(v.size())) << p;
  v[static_cast<std::size_t>(n - 1)] = text;
  write_lines(p, v);
}

}  // namespace edited_copy
