// The runoff lag of a sub-daily run whose runoff comes from the soil: the
// one-HRU septic watersheds on a 60-minute step (rainfall by steps, routing
// by day). Much of their runoff is the water a full profile pushes out of
// its top layer, a working system's effluent among it, or the effluent that
// a failed system sends up to the surface: it joins the day's runoff after
// the step lag. The loads of the day's runoff leave the lag with it, so a
// day with runoff carries nitrate or soluble phosphorus, and the lag store
// keeps only the loads of the water it holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "edited_copy.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

namespace fs = std::filesystem;

// Columns of output.hru by their heading (start, width), from hru.dat,
// which a run writes beside its records: one line a column, its heading,
// then the column's start (counted from 0) and width.
std::map<std::string, std::pair<int, int>> hru_columns(const fs::path& dat) {
  std::map<std::string, std::pair<int, int>> cols;
  std::ifstream in(dat);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name;
    int start = 0, width = 0;
    if (words >> name >> start >> width) cols[name] = {start + 1, width};
  }
  return cols;
}

struct SteppedRun {
  // Daily HRU records with more than 0.1 and 0.5 mm of runoff, and of those
  // the ones that carry neither nitrate nor soluble P.
  int runoff_days = 0, loadless = 0;
  int wet_days = 0, wet_loadless = 0;
  double nitrate = 0.0;  // kg/ha of nitrate in runoff over the printed days
  double solp = 0.0;     // kg/ha of soluble P
  float held_nitrate = 0.0f, held_solp = 0.0f, held_water = 0.0f;  // lag store at the end
};

SteppedRun run_on_steps(const char* fixture) {
  okav_test::ScratchDir dir(fixture);
  dir.copy(fs::path(OKAV_TEST_DATA) / fixture);
  // Five years (the first a warm-up year), daily printing, a 60-minute step
  // with rainfall and runoff by steps.
  edited_copy::set_line(dir.path() / "file.cio", 8, "               5    | years simulated");
  edited_copy::set_line(dir.path() / "file.cio", 15, "              60    | sub-daily time step, minutes");
  edited_copy::set_line(dir.path() / "file.cio", 59, "               1    | print frequency");
  edited_copy::set_line(dir.path() / "basins.bsn", 18, "               2    | TIME_STEP_OPTION");
  dir.enter();
  reset_state();
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  SteppedRun r;
  if (status == 0) {
    r.held_water = HHSURF_BS(1, 1, STEPS_PER_DAY);
    r.held_nitrate = SURF_BS(5, 1);
    r.held_solp = SURF_BS(6, 1);
  }
  reset_state();
  EXPECT_EQ(status, 0);
  if (status != 0) return r;

  const auto cols = hru_columns(dir.path() / "hru.dat");
  const auto value = [&](const std::string& line, const char* name) {
    const auto c = cols.at(name);
    return std::stod(line.substr(static_cast<std::size_t>(c.first), static_cast<std::size_t>(c.second)));
  };
  std::ifstream in(dir.path() / "output.hru");
  for (std::string line; std::getline(in, line);) {
    // A record: land cover, HRU, GIS number, subbasin, management number,
    // then the day (a year on the yearly summaries, which are passed by).
    std::istringstream words(line);
    std::string cover, hru, gis, sub, mgt;
    int day = 0;
    if (!(words >> cover >> hru >> gis >> sub >> mgt >> day) || hru != "1" || day > 366) continue;
    if (line.size() < 625) continue;
    const double q = value(line, "SURQ_CNTmm");
    const double no3 = value(line, "NSURQkg/ha");
    const double solp = value(line, "SOLPkg/ha");
    r.nitrate += no3;
    r.solp += solp;
    const bool loadless = no3 == 0.0 && solp == 0.0;
    if (q > 0.1) {
      ++r.runoff_days;
      if (loadless) ++r.loadless;
    }
    if (q > 0.5) {
      ++r.wet_days;
      if (loadless) ++r.wet_loadless;
    }
  }
  return r;
}

TEST(SepticRunoffLag, SubDailyRunoffFromTheSoilCarriesItsLoads) {
  struct Case {
    const char* fixture;
    bool every_runoff_day;  // the 2 % holds for runoff days of 0.1 mm too
  };
  for (const Case c : {Case{"septic_failure", true}, Case{"septic_saturation", false}}) {
    SCOPED_TRACE(c.fixture);
    const SteppedRun r = run_on_steps(c.fixture);
    std::printf("%s: %d runoff days (%d without nitrate and soluble P), %d above 0.5 mm (%d); "
                "%.3f kg/ha nitrate, %.3f kg/ha soluble P; the store keeps %g mm, %g kg/ha "
                "nitrate, %g kg/ha soluble P\n",
                c.fixture, r.runoff_days, r.loadless, r.wet_days, r.wet_loadless, r.nitrate,
                r.solp, double(r.held_water), double(r.held_nitrate), double(r.held_solp));
    ASSERT_GT(r.wet_days, 400);
    // At most 2 % of the runoff days print no load. The working system's
    // profile pushes out a few tenths of a mm of water from a top layer
    // that holds little nitrate and phosphorus on many days: loads below
    // the records' last digit, so its days of less than 0.5 mm are not
    // counted.
    EXPECT_LE(r.wet_loadless * 50, r.wet_days);
    if (c.every_runoff_day) {
      EXPECT_LE(r.loadless * 50, r.runoff_days);
    }
    // The lag store keeps what its water carries: a few days' loads at most,
    // not years of them.
    EXPECT_LT(double(r.held_nitrate), 0.01 * r.nitrate + 1e-3);
    EXPECT_LT(double(r.held_solp), 0.01 * r.solp + 1e-3);
  }
}

}  // namespace
