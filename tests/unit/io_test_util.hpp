// Temporary files for the record-layer tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace okav::io::testing {

// A directory of its own for one test, removed at the end.
class TempDir {
 public:
  TempDir() {
    static int seq = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("okav_io_" + std::to_string(getpid()) + "_" + std::to_string(++seq));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Writes `bytes` exactly (no line-end translation) and returns the path.
  std::string file(const std::string& name, const std::string& bytes) const {
    std::string p = (path_ / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace okav::io::testing
