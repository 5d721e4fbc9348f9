// Water in every record is water: over runs of the sample watershed and its
// variants, every hydrograph record a command writes (subbasins, routing
// units, landscape routing, reaches with their outlet ponds, reservoirs,
// recorded inputs, adds),
// day and step, carries water of at least 0.1 deg C and no more oxygen than
// saturation at its temperature allows; the lake releases less oxygen demand
// than it receives; every reach that receives water receives oxygen with it,
// those fed by routing units too. Every reach-day hands on and keeps at most
// the nitrogen and phosphorus (every form, the algae's counted), oxygen
// demand and bacteria it received and held, with what channel erosion and
// the bed's release add, nothing else. A reach routed in steps hands on in its day
// records the bacteria its step records carry.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Watch {
  long records = 0, cold = 0, supersaturated = 0;
  float coldest = 1.0e9f, highest_ratio = 0.0f;
  std::string worst;
  double lake_in = 0.0, lake_out = 0.0;
  int lake_days = 0;
  std::map<int, std::pair<int, int>> reach_inflow;  // reach -> (wet days, of them without oxygen)
  // Reach-days that released and kept more of a constituent than they
  // received and held, the worst excess (a share of what came in and was
  // held) and where; the run's totals in and out of each reach.
  int created[4] = {};
  double excess_worst[4] = {};
  std::string worst_day[4];
  std::map<int, std::array<double, 8>> reach_totals;  // in, out of each constituent
  // Bacteria in and out of the step records of a sub-daily reach, and out of
  // its day records.
  std::map<int, std::array<double, 3>> step_bacteria;
};
#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
Watch& watch() {
  static Watch w;
  return w;
}

// One record: element e through `at`.
template <class At>
void check(At at, const char* what) {
  Watch& w = watch();
  ++w.records;
  const float t = at(HYD_TEMP);
  if (t < w.coldest) w.coldest = t;
  if (!(t >= 0.1f)) ++w.cold;
  const float water = at(HYD_FLOW);
  // Concentrations of a trace of water say nothing.
  if (!(water > 1.0f)) return;
  const float conc = 1000.0f * at(HYD_DOX) / water;
  const float ratio = conc / oxygen_saturation_stream(t);
  if (ratio > w.highest_ratio) {
    w.highest_ratio = ratio;
    std::ostringstream s;
    s << what << " of command " << CUR_COMMAND << " (code " << CMD_CODE << ") on day "
      << CALENDAR_DAY << " of " << CUR_YEAR << ": " << conc << " mg/L at " << t << " deg C";
    w.worst = s.str();
  }
  if (ratio > 1.01f) ++w.supersaturated;
}

// The constituents a reach hands on: nitrogen (organic, in the algae and
// dissolved: the algae take up dissolved N as they grow and give it to the
// organic pool as they respire), phosphorus (likewise), oxygen demand (kg)
// and bacteria (counts).
constexpr const char* kConstituent[4] = {"total N", "total P", "oxygen demand", "bacteria"};

// What a record carries of each constituent, `kept` of it.
template <class At>
std::array<double, 4> carried(At at, double kept) {
  const auto v = [&at](int e) { return static_cast<double>(at(e)); };
  const double algae = v(HYD_CHLA) * 1000.0 / static_cast<double>(CHLA_ALGAE_RATIO);
  return {kept * (v(HYD_ORGN) + v(HYD_NH3) + v(HYD_NO2) + v(HYD_NO3) + algae * static_cast<double>(ALGAE_N_FRAC)),
          kept * (v(HYD_ORGP) + v(HYD_MINP) + algae * static_cast<double>(ALGAE_P_FRAC)), kept * v(HYD_CBOD),
          kept * (v(HYD_BACTP) + v(HYD_BACTLP)) * v(HYD_FLOW)};
}
std::array<double, 4> carried_by_day(int s, double kept) {
  return carried([s](int e) { return VAROUTE(e, s); }, kept);
}
// The same summed over the steps of store s (sub-daily channel routing).
std::array<double, 4> carried_by_steps(int s, double kept) {
  std::array<double, 4> sum{};
  for (int i = 1; i <= hydrograph_step_count(); ++i) {
    const auto c = carried([s, i](int e) { return HHVAROUTE(e, s, i); }, kept);
    for (int k = 0; k < 4; ++k) sum[k] += c[k];
  }
  return sum;
}
// What reach r holds of each constituent in its stored water.
std::array<double, 4> held(int r) {
  const double w = static_cast<double>(RCHSTOR(r)) / 1000.0;  // m3 to kg per mg/L
  const double algae = static_cast<double>(ALGAE(r));
  const auto d = [](float x) { return static_cast<double>(x); };
  return {w * (d(ORGANICN(r)) + d(AMMONIAN(r)) + d(NITRITEN(r)) + d(NITRATEN(r)) +
               algae * static_cast<double>(ALGAE_N_FRAC)),
          w * (d(ORGANICP(r)) + d(DISOLVP(r)) + algae * static_cast<double>(ALGAE_P_FRAC)),
          w * static_cast<double>(RCH_CBOD(r)),
          1000.0 * w * (static_cast<double>(RCH_BACTP(r)) + static_cast<double>(RCH_BACTLP(r)))};
}
std::array<double, 4> held_at_start;

void reach_day_closes() {
  Watch& w = watch();
  const int r = CMD_NUM1;
  const double kept = 1.0 - static_cast<double>(CMD_REAL1);
  // With sub-daily channel routing the reach mixes the steps of its inflow
  // (the day's record of a subbasin keeps the runoff its steps move past
  // midnight); the day's record of its outflow carries the steps' loads and
  // the bacteria of the day.
  const bool steps = TIME_STEP_OPTION > 2;
  const auto in = steps ? carried_by_steps(CMD_NUM2, kept) : carried_by_day(CMD_NUM2, kept);
  const auto out = carried_by_day(CMD_HYD_OUT, 1.0), end = held(r);
  if (steps) {
    auto& b = w.step_bacteria[r];
    b[0] += in[3];
    b[1] += carried_by_steps(CMD_HYD_OUT, 1.0)[3];
    b[2] += out[3];
  }
  // The channel's eroded organic N and P, and the bed's ammonium and
  // soluble P: at most its rates (mg/m2 a day) at 40 deg C (1.074^20) over a
  // water surface of five bankfull widths (the floodplain's) along the reach.
  const double bed = 4.2 * 5.0 * static_cast<double>(CH_W(2, r)) * static_cast<double>(CH_L2(r)) * 1000.0 * 1.0e-6;
  const double source[4] = {static_cast<double>(CH_ORGN(r)) + static_cast<double>(RS3(r)) * bed,
                            static_cast<double>(CH_ORGP(r)) + static_cast<double>(RS2(r)) * bed, 0.0, 0.0};
  // The floors of the kinetics (1e-5 mg/L at most) in the day's water.
  const double water = static_cast<double>(VAROUTE(HYD_FLOW, CMD_NUM2)) +
                       static_cast<double>(RCH_STOR_START) + static_cast<double>(RCH_BANK_RETURN);
  auto& totals = w.reach_totals[r];
  for (int k = 0; k < 4; ++k) {
    totals[2 * k] += in[k];
    totals[2 * k + 1] += out[k];
    const double had = in[k] + held_at_start[k] + source[k];
    const double excess = (out[k] + end[k] - had) / (had + 1.0e-30);
    if (out[k] + end[k] <= had * (1.0 + 1.0e-4) + (k < 3 ? 1.0e-8 * water : 0.0)) continue;
    ++w.created[k];
    if (excess > w.excess_worst[k]) {
      w.excess_worst[k] = excess;
      std::ostringstream s;
      s << "reach " << r << " on day " << CALENDAR_DAY << " of " << CUR_YEAR << ": in " << in[k]
        << ", held " << held_at_start[k] << ", out " << out[k] << ", kept " << end[k];
      w.worst_day[k] = s.str();
    }
  }
}

void check_store(int s) {
  check([s](int e) { return VAROUTE(e, s); }, "day record");
  if (TIME_STEP_OPTION <= 2) return;
  const int n = hydrograph_step_count();
  for (int k = 1; k <= n; ++k) check([s, k](int e) { return HHVAROUTE(e, s, k); }, "step record");
}

void probe(const char* step) {
  const std::string name = step;
  Watch& w = watch();
  if (name == "SUMHYD") check_store(CMD_HYD_OUT);
  // A subbasin's record (after its landscape routing, when it has one).
  if (name == "PRINT_HYD" && CMD_CODE == 1) check_store(CMD_HYD_OUT);
  if (name == "ROUTE") held_at_start = held(CMD_NUM1);
  if (name == "ROUTE" && VAROUTE(HYD_FLOW, CMD_NUM2) > 1.0f) {
    auto& [wet, without] = w.reach_inflow[CMD_NUM1];
    ++wet;
    if (!(VAROUTE(HYD_DOX, CMD_NUM2) > 0.0f)) ++without;
  }
}

void end_probe(const char* step) {
  if (std::string(step) == "ROUTE") reach_day_closes();
  if (std::string(step) != "ROUTRES") return;
  Watch& w = watch();
  ++w.lake_days;
  w.lake_in += static_cast<double>(VAROUTE(HYD_CBOD, CMD_NUM2));
  w.lake_out += static_cast<double>(VAROUTE(HYD_CBOD, CMD_HYD_OUT));
}

// Line 8 of file.cio: the years simulated (a link to another file.cio is
// replaced by a file of its own).
void set_years(const std::filesystem::path& cio, int years) {
  std::ifstream in(cio);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  ASSERT_GT(lines.size(), 8u);
  std::string& l = lines[7];  // the number right-aligned in its field
  const std::size_t first = l.find_first_not_of(' ');
  ASSERT_NE(first, std::string::npos);
  const std::size_t end = l.find_first_not_of("0123456789", first);
  ASSERT_NE(end, std::string::npos);
  const std::string n = std::to_string(years);
  ASSERT_LE(n.size(), end);
  l = std::string(end - n.size(), ' ') + n + l.substr(end);
  std::filesystem::remove(cio);
  std::ofstream out(cio);
  for (const std::string& k : lines) out << k << '\n';
}
#endif

TEST(WaterRecords, EveryRecordHoldsWaterAboveFreezingAndAtMostSaturated) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  // Variant, years (0: its own; measured weather ends after its years), and
  // whether it holds the lake.
  const struct {
    const char* dir;
    int years;
  } variants[] = {{"", 10},      {"transfer", 10}, {"landscape", 10}, {"measured", 0},
                  {"subdaily", 0}, {"routing", 0},  {"ponds", 0}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.dir);
    okav_test::ScratchDir dir("water_records");
    dir.copy_sample();
    fs::path run = dir.path() / v.dir;
    if (std::string(v.dir) == "ponds") {
      // The sub-daily routing variant with a detention pond and a wet pond
      // at the outlet of reach 3.
      run = dir.path() / "routing";
      for (const auto& f : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / "reach_ponds")) {
        fs::remove(run / f.path().filename());
        fs::copy_file(f.path(), run / f.path().filename());
      }
    }
    if (v.years > 0) set_years(run / "file.cio", v.years);
    fs::current_path(run);
    reset_state();
    watch() = Watch{};
    driver_step_probe = probe;
    driver_step_end_probe = end_probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    driver_step_end_probe = nullptr;
    reset_state();
    ASSERT_EQ(status, 0);
    const Watch& w = watch();
    EXPECT_GT(w.records, 7 * 365);
    EXPECT_EQ(w.cold, 0) << "coldest " << w.coldest;
    EXPECT_GE(w.coldest, 0.1f);
    EXPECT_EQ(w.supersaturated, 0) << "highest " << w.highest_ratio << " x saturation, " << w.worst;
    // The lake, with weeks of residence, lets part of its demand decay.
    EXPECT_GT(w.lake_days, 365);
    EXPECT_GT(w.lake_out, 0.0);
    EXPECT_LT(w.lake_out, w.lake_in);
    // Every reach receives oxygen with its water, every day.
    EXPECT_EQ(w.reach_inflow.size(), 3u);
    for (const auto& [reach, days] : w.reach_inflow) {
      EXPECT_GT(days.first, 300) << "reach " << reach;
      EXPECT_EQ(days.second, 0) << "reach " << reach;
    }
    // No reach-day makes nitrogen, phosphorus, oxygen demand or bacteria.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(w.created[k], 0) << kConstituent[k] << ": worst " << w.excess_worst[k]
                                 << " of what came in and was held, " << w.worst_day[k];
    for (const auto& [reach, t] : w.reach_totals) {
      std::printf("[%s] reach %d hands on", v.dir, reach);
      for (int k = 0; k < 4; ++k)
        std::printf(" %.3f of its %s", t[2 * k + 1] / (t[2 * k] + 1.0e-30), kConstituent[k]);
      std::printf("\n");
    }
    // The step records of a sub-daily reach hand on at most the bacteria
    // their steps brought, and its day records what its steps hand on.
    for (const auto& [reach, io] : w.step_bacteria) {
      EXPECT_LE(io[1], io[0] * (1.0 + 1.0e-4)) << "reach " << reach << " step records";
      EXPECT_NEAR(io[2], io[1], 1.0e-4 * io[1]) << "reach " << reach << " day records";
    }
  }
#endif
}

}  // namespace
