// Temporary files for the record-layer tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "test_support.hpp"

namespace okav::io::testing {

// A directory of its own for one test, removed at the end.
class TempDir {
 public:
  TempDir() : dir_("io") {}
  // Writes `bytes` exactly (no line-end translation) and returns the path.
  std::string file(const std::string& name, const std::string& bytes) const {
    std::string p = (dir_ / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  okav_test::ScratchDir dir_;
};

}  // namespace okav::io::testing
