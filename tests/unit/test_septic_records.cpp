// The records of the one-HRU septic watersheds.
//
// The runoff lag of a sub-daily run whose runoff comes from the soil: the
// watersheds on a 60-minute step (rainfall by steps, routing by day). Much
// of their runoff is the water a full profile pushes out of its top layer,
// a working system's effluent among it, or the effluent that a failed
// system sends up to the surface: it joins the day's runoff after the step
// lag. The loads of the day's runoff leave the lag with it, so a
// day with runoff carries nitrate or soluble phosphorus, and the lag store
// keeps only the loads of the water it holds.
//
// The watershed's water over a daily run: the rain and the effluent leave
// as evapotranspiration, revap and water yield or are held in the soil, the
// aquifers, the snow, the vadose zone and the lags, all read from the
// HRU's daily records.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The daily records of HRU 1 in output.hru, each a map from heading to value.
std::vector<std::map<std::string, double>> daily_records(const fs::path& dir) {
  const auto cols = hru_columns(dir / "hru.dat");
  std::vector<std::map<std::string, double>> out;
  std::ifstream in(dir / "output.hru");
  for (std::string line; std::getline(in, line);) {
    // A record: land cover, HRU, GIS number, subbasin, management number,
    // then the day (a year on the yearly summaries, which are passed by).
    std::istringstream words(line);
    std::string cover, hru, gis, sub, mgt;
    int day = 0;
    if (!(words >> cover >> hru >> gis >> sub >> mgt >> day) || hru != "1" || day > 366) continue;
    std::map<std::string, double> v;
    for (const auto& [name, c] : cols) {
      const auto start = static_cast<std::size_t>(c.first), width = static_cast<std::size_t>(c.second);
      if (start + width <= line.size()) v[name] = std::stod(line.substr(start, width));
    }
    out.push_back(v);
  }
  return out;
}

// Runs the fixture with its file.cio lines and basins.bsn lines replaced.
// On success `held` is called on the state the run leaves.
template <class Held>
bool run_fixture(const char* fixture, std::initializer_list<std::pair<int, const char*>> cio,
                 std::initializer_list<std::pair<int, const char*>> bsn,
                 std::vector<std::map<std::string, double>>& records, Held held) {
  okav_test::ScratchDir dir(fixture);
  dir.copy(fs::path(OKAV_TEST_DATA) / fixture);
  for (const auto& [n, text] : cio) edited_copy::set_line(dir.path() / "file.cio", n, text);
  for (const auto& [n, text] : bsn) edited_copy::set_line(dir.path() / "basins.bsn", n, text);
  dir.enter();
  reset_state();
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  if (status == 0) held();
  reset_state();
  EXPECT_EQ(status, 0);
  if (status != 0) return false;
  records = daily_records(dir.path());
  return true;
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
  // Five years, daily printing, a 60-minute step with rainfall and runoff by
  // steps.
  SteppedRun r;
  std::vector<std::map<std::string, double>> records;
  const bool ran = run_fixture(
      fixture,
      {{8, "               5    | years simulated"},
       {15, "              60    | sub-daily time step, minutes"},
       {59, "               1    | print frequency"}},
      {{18, "               2    | TIME_STEP_OPTION"}}, records, [&r] {
        r.held_water = HHSURF_BS(1, 1, STEPS_PER_DAY);
        r.held_nitrate = SURF_BS(5, 1);
        r.held_solp = SURF_BS(6, 1);
      });
  if (!ran) return r;
  for (auto& v : records) {
    const double q = v["SURQ_CNTmm"], no3 = v["NSURQkg/ha"], solp = v["SOLPkg/ha"];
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

namespace {

// Ten years of the working system's watershed, daily records from the first
// day. The effluent is more than three times the rain, the profile stays
// full and the shallow aquifer loses much water to revap.
TEST(SepticWatershedBalance, TheRecordsAccountForTheWater) {
  std::vector<std::map<std::string, double>> rows;
  ASSERT_TRUE(run_fixture("septic_saturation",
                          {{8, "              10    | years simulated"},
                           {59, "               1    | print frequency"}},
                          {}, rows, [] {}));
  ASSERT_EQ(rows.size(), 3652u);
  std::map<std::string, double> sum;
  for (const auto& v : rows)
    for (const auto& [name, x] : v) sum[name] += x;
  const auto& first = rows.front();
  const auto& last = rows.back();
  // The stores before the first day: its record's end less its own change.
  const double shallow0 = first.at("SA_STmm") - (first.at("GW_RCHGmm") - first.at("GW_Qmm") -
                                                 first.at("REVAPmm") - first.at("DA_RCHGmm") -
                                                 first.at("SA_IRRmm"));
  const double deep0 =
      first.at("DA_STmm") - (first.at("DA_RCHGmm") - first.at("GW_Q_Dmm") - first.at("DA_IRRmm"));
  const double snow0 = first.at("SNOmm") - first.at("SNOFALLmm") + first.at("SNOMELTmm");
  const double stored = (last.at("SW_ENDmm") - first.at("SW_INITmm")) +
                        (last.at("SA_STmm") - shallow0) + (last.at("DA_STmm") - deep0) +
                        (last.at("SNOmm") - snow0);
  // Water on its way: through the vadose zone to the aquifer, and in the
  // lags of surface runoff and lateral flow.
  const double on_its_way = (sum["PERCmm"] - sum["GW_RCHGmm"]) +
                            (sum["SURQ_GENmm"] - sum["SURQ_CNTmm"]) +
                            (sum["LATQGENmm"] - sum["LATQCNTmm"]);
  const double in = sum["PRECIPmm"] + sum["IRRmm"];
  const double left = in - sum["ETmm"] - sum["WYLDmm"] - stored;
  std::printf("10 years: rain %.1f, effluent %.1f, ET %.1f, yield %.1f, stored %.1f, revap %.1f, "
              "on its way %.1f mm; unaccounted %.2f mm\n",
              sum["PRECIPmm"], sum["IRRmm"], sum["ETmm"], sum["WYLDmm"], stored, sum["REVAPmm"],
              on_its_way, left - sum["REVAPmm"] - on_its_way);
  // The effluent reaches the records as water applied to the soil.
  EXPECT_GT(sum["IRRmm"], 3.0 * sum["PRECIPmm"]);
  // Without the revap and the water on its way the balance would miss by
  // tens of mm a year; with them it closes within half a mm a year (the
  // records' rounding).
  EXPECT_GT(sum["REVAPmm"], 300.0);
  EXPECT_GT(on_its_way, 100.0);
  EXPECT_NEAR(left - sum["REVAPmm"] - on_its_way, 0.0, 5.0);
}

}  // namespace
