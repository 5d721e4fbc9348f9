// Shared set-up of the reference-database reader tests: capacities, state
// allocation, small input files written into a scratch directory, and the
// fixed-column layout helpers used to build records.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/db_reader_tables.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav::dbtest {

struct Caps {
  int plant = 1, till = 1, pest = 1, fert = 1, urban = 1, septic = 0;
};

using okav_test::fatal_message;

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("db");
    dir_ = scratch_->path();
  }
  void TearDown() override {
    io::close_input_units();
    scratch_.reset();  // back to the working directory of the start, directory removed
    reset_state();
    set_fatal_throws(false);
  }

  // Sets every capacity (the databases' as given, the others to 1) and
  // allocates the model state.
  void allocate(const Caps& c) {
    okav_test::allocate_state({.year = 1, .steps = 1, .crop_seq = 1, .plant_db = c.plant,
                               .urban_db = c.urban, .fert_db = c.fert, .pest_db = c.pest,
                               .till_db = c.till, .septic_db = c.septic});
    ROUTED_PEST = 0;
    ROUTED_PEST_SOLUBILITY = 0.0f;
    RESIDUE_DECAY_COEF = 0.0f;
    SEPTIC_DB_NAME = "";
  }

  // Writes `text` to a file of the scratch directory and returns its path.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Writes the file and opens it into `unit` as the control-file reader does.
  void open_unit(io::InFile& unit, const std::string& name, const std::string& text) {
    ASSERT_TRUE(unit.open(write(name, text)));
  }
  std::string missing_path(const std::string& name) const { return (dir_ / name).string(); }

  // A database file.cio names but that cannot be opened ends the run with a
  // message naming the database, the file and the file.cio line that names it.
  template <class Reader>
  void expect_missing_file_named(io::InFile& unit, const std::string& name,
                                 const std::string& what, int cio_line, Reader read) {
    allocate({});
    EXPECT_FALSE(unit.open(missing_path(name)));
    const std::string m = fatal_message(read);
    EXPECT_NE(m.find(what), std::string::npos) << m;
    EXPECT_NE(m.find(name), std::string::npos) << m;
    EXPECT_NE(m.find("file.cio, line " + std::to_string(cio_line)), std::string::npos)
        << m;
  }

  std::optional<okav_test::ScratchDir> scratch_;
  std::filesystem::path dir_;
};

// Fixed-column field helpers: right-justified numbers, left-justified texts.
inline std::string fnum(double v, int w, int d) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  return b;
}
inline std::string inum(long v, int w) {
  char b[64];
  std::snprintf(b, sizeof b, "%*ld", w, v);
  return b;
}
inline std::string rj(const std::string& s, int w) {
  return s.size() >= static_cast<std::size_t>(w) ? s : std::string(w - s.size(), ' ') + s;
}
inline std::string lj(const std::string& s, int w) {
  return s.size() >= static_cast<std::size_t>(w) ? s.substr(0, w)
                                                 : s + std::string(w - s.size(), ' ');
}
inline std::string blanks(int n) { return std::string(n, ' '); }

inline std::string examples(const std::string& name) {
  return std::string(OKAV_EXAMPLES) + "/" + name;
}

}  // namespace okav::dbtest
