// Shared set-up of the HRU file reader tests: a small model state, files
// written line by line into a scratch directory and opened into the unit the
// subbasin reader hands to the reader, and the message of a run-ending error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav::hrutest {

namespace fs = std::filesystem;

inline const fs::path kData = fs::path(OKAV_TEST_DATA) / "hru";
inline const fs::path kExamples = fs::path(OKAV_EXAMPLES);

class HruFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("hrufile");
    dir_ = scratch_->path();
  }
  void TearDown() override {
    io::close_input_units();
    scratch_.reset();
    reset_state();
    set_fatal_throws(false);
  }

  void allocate(const okav_test::Capacities& c) { okav_test::allocate_state(c); }

  // Writes the lines (each ended by a line feed) into the scratch directory.
  std::string write(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (dir_ / name).string();
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    return path;
  }
  // Writes the file and opens it into `unit` as the subbasin reader does.
  void open_lines(io::InFile& unit, const std::string& name,
                  const std::vector<std::string>& lines) {
    ASSERT_TRUE(unit.open(write(name, lines)));
  }

  // Opens the lines into `unit`, runs `reader` and checks that it closed the file.
  void run_reader(io::InFile& unit, const std::string& name,
                  const std::vector<std::string>& lines, void (*reader)()) {
    open_lines(unit, name, lines);
    reader();
    EXPECT_FALSE(unit.is_open());
  }

  std::optional<okav_test::ScratchDir> scratch_;
  fs::path dir_;
};

// Lines 1 to `lines` of a one-value-per-line file: line k is `base[k]`
// unless `changes` replaces it; a value line (`is_value(k)`) gets a
// description after its value, as the files carry one.
inline std::vector<std::string> numbered_lines(const char* const* base, int lines,
                                               const std::map<int, std::string>& changes,
                                               bool (*is_value)(int)) {
  std::vector<std::string> v;
  for (int k = 1; k <= lines; ++k) {
    auto it = changes.find(k);
    std::string text = it != changes.end() ? it->second : base[k];
    if (is_value(k)) text += "    | value of line " + std::to_string(k);
    v.push_back(text);
  }
  return v;
}
inline bool after_title(int k) { return k > 1; }

// An expected value of HRU h in a per-HRU array.
struct Item {
  const char* name;
  const Array1<float>* array;
  float expected;
};
struct IntItem {
  const char* name;
  const Array1<int>* array;
  int expected;
};
inline void expect_items(const std::vector<Item>& items, const std::vector<IntItem>& ints = {},
                         int h = 1) {
  for (const Item& it : items) EXPECT_FLOAT_EQ((*it.array)(h), it.expected) << it.name;
  for (const IntItem& it : ints) EXPECT_EQ((*it.array)(h), it.expected) << it.name;
}

using okav_test::fatal_message;

inline bool contains(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}

}  // namespace okav::hrutest

namespace okav::hrutest {

// One HRU line of a sample subbasin file: the subbasin, the HRU's number in
// the watershed and the file names of its columns.
struct SampleHru {
  int subbasin = 0;
  int hru = 0;
  float sub_km = 0.0f;
  std::string general, groundwater, septic, tile;
};

inline std::string name_field(const std::string& line, std::size_t col) {
  if (line.size() < col) return {};
  std::string f = line.substr(col - 1, 13);
  const auto b = f.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const auto e = f.find_last_not_of(' ');
  return f.substr(b, e - b + 1);
}

// The HRUs of the sample watershed's subbasin files 1 to 3, numbered in that
// order (the order of the subbasin commands), with each subbasin's area.
inline std::vector<SampleHru> sample_hrus() {
  std::vector<SampleHru> out;
  int hru = 0;
  for (int s = 1; s <= 3; ++s) {
    std::ifstream in(kExamples / ("sub" + std::to_string(s) + ".sub"));
    std::string line;
    std::getline(in, line);  // title
    std::getline(in, line);  // area
    const float km = std::stof(line);
    while (std::getline(in, line) && line.find("HRUTOT") == std::string::npos) {
    }
    const int n = std::stoi(line);
    for (int k = 0; k < 8; ++k) std::getline(in, line);
    for (int j = 0; j < n && std::getline(in, line); ++j)
      out.push_back({s, ++hru, km, name_field(line, 1), name_field(line, 53),
                     name_field(line, 79), name_field(line, 92)});
  }
  return out;
}

}  // namespace okav::hrutest
