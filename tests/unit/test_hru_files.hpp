// Fixtures of the HRU file readers: where they live and how a test writes
// a file of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace okav_test {

inline const std::filesystem::path kManagementData =
    std::filesystem::path(OKAV_TEST_DATA) / "management";
inline const std::filesystem::path kExamples = std::filesystem::path(OKAV_EXAMPLES);

// Writes the lines, each ended by LF.
inline void write_lines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
  std::ofstream out(p, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

}  // namespace okav_test
