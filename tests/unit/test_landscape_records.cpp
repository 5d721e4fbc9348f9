// What the landscape-routed water of the sample's landscape variant carries
// over ten years, read against the plain sample: subbasin 1's record holds
// no more oxygen demand per kg of sediment than twice the plain sample's
// (the demand travels with the sediment the routing traps); the routing-unit
// and landscape records carry chlorophyll a and bacteria; each HRU record of
// output.hru of both closes its yearly water balance within 0.5 % of rain, the
// receiving HRUs' run-on booked under "IRRmm" on the day it arrives and only
// for the water their soil took; and no seepage waits in an HRU that runs no
// aquifer step. Every landscape routing hands on or books every bacterium
// it takes. Without step probes (every build): over thirty years each
// HRU-year of the sample, of its landscape variant and of the sample with a
// pothole on a tile-drained meadow closes within 0.5 % of rain, and the meadow's
// pothole records agree day by day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "land/land.hpp"
#include "state/hru_runon.hpp"
#include "sample_variant.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Sets the number that opens line `n` of file.cio to `value` (line 8: the
// years simulated, 59: the print frequency, 84: the water-body records),
// keeping its columns.
void set_cio_line(const std::filesystem::path& cio, std::size_t n, int value) {
  std::ifstream in(cio);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  ASSERT_GT(lines.size(), n);
  std::string& l = lines[n - 1];
  const std::size_t first = l.find_first_not_of(' ');
  const std::size_t end = l.find_first_not_of("0123456789", first);
  ASSERT_NE(end, std::string::npos);
  const std::string v = std::to_string(value);
  l = std::string(end - v.size(), ' ') + v + l.substr(end);
  std::filesystem::remove(cio);
  std::ofstream out(cio);
  for (const std::string& k : lines) out << k << '\n';
}

// The yearly rows of output.hru: HRU -> year -> column heading -> value.
using YearRows = std::map<int, std::map<int, std::map<std::string, double>>>;

YearRows yearly_rows(const std::filesystem::path& file) {
  YearRows rows;
  std::ifstream in(file);
  std::string line, heading;
  while (std::getline(in, line))
    if (line.find("  PRECIPmm") != std::string::npos) {
      heading = line;
      break;
    }
  EXPECT_FALSE(heading.empty()) << file;
  const std::size_t start = heading.find("  PRECIPmm");
  // Ten-character columns up to the bacteria, whose values are wider; the
  // rest (headings and values) are read as they are spaced.
  const std::size_t fixed = 66;  // columns before "BACTPct"
  std::vector<std::string> names;
  for (std::size_t k = 0; k < fixed && start + 10 * (k + 1) <= heading.size(); ++k) {
    std::string n = heading.substr(start + 10 * k, 10);
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    names.push_back(n);
  }
  // The names after them are read as they are spaced, the two-word water
  // table headings and the two carbon headings that touch taken apart.
  if (start + 10 * fixed < heading.size()) {
    std::string tail = heading.substr(start + 10 * fixed);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"WTAB CLIm", "WTAB_CLIm"},
                                   {"WTAB SOLm", "WTAB_SOLm"},
                                   {"CMUPkg/haCMTOTkg/ha", "CMUPkg/ha CMTOTkg/ha"}})
      if (const std::size_t at = tail.find(from); at != std::string::npos) tail.replace(at, from.size(), to);
    std::istringstream rest(tail);
    for (std::string n; rest >> n;) names.push_back(n);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "QTILEmm"), names.end());
  EXPECT_EQ(names.at(fixed), "BACTPct");
  while (std::getline(in, line)) {
    if (line.size() < start + 10 * fixed) continue;
    const int year = std::atoi(line.substr(29, 5).c_str());
    if (year < 1900) continue;  // a month, or the average row
    const int hru = std::atoi(line.substr(4, 5).c_str());
    auto& row = rows[hru][year];
    for (std::size_t k = 0; k < fixed; ++k) row[names[k]] = std::atof(line.substr(start + 10 * k, 10).c_str());
    std::istringstream tail(line.substr(start + 10 * fixed));
    for (std::size_t k = fixed; k < names.size(); ++k) tail >> row[names[k]];
  }
  return rows;
}

// The soil's yearly balance of each HRU from its record, from the second
// year on (the year before gives the stores at the start), and from the
// first where the stores at the start of the run are given: precipitation
// and applied water less evapotranspiration, surface runoff generated,
// lateral flow, percolation, tile flow and the change of soil water and
// snow (mm). HRU -> year -> {residual, precipitation}.
using Residuals = std::map<int, std::map<int, std::pair<double, double>>>;
// Soil water and snow of each HRU at the start of a run (mm): HRU -> {SW, snow}.
using Stores = std::map<int, std::pair<double, double>>;
Residuals soil_residuals(const YearRows& rows, const Stores& start = {}) {
  Residuals out;
  for (const auto& [hru, years] : rows) {
    const std::map<std::string, double>* before = nullptr;
    const auto given = start.find(hru);
    for (const auto& [year, r] : years) {
      const double flows = r.at("PRECIPmm") + r.at("IRRmm") - r.at("ETmm") - r.at("SURQ_GENmm") -
                           r.at("LATQGENmm") - r.at("PERCmm") - r.at("QTILEmm");
      if (before != nullptr) {
        out[hru][year] = {flows - (r.at("SW_ENDmm") - before->at("SW_ENDmm")) -
                              (r.at("SNOmm") - before->at("SNOmm")),
                          r.at("PRECIPmm")};
      } else if (given != start.end()) {
        const auto& [sw, snow] = given->second;
        out[hru][year] = {flows - (r.at("SW_ENDmm") - sw) - (r.at("SNOmm") - snow), r.at("PRECIPmm")};
      }
      before = &r;
    }
  }
  return out;
}

// The step probes that watch the run exist in checked builds only.
#ifdef OKAV_CHECKED
struct Watch {
  double sub1_cbod = 0.0, sub1_sed = 0.0;  // kg, t
  // Days on which a record of a routing unit (code 17) or a landscape
  // routing (code 18) or subbasin 1 carried water, chlorophyll a, bacteria.
  std::map<int, int> wet_days, chla_days, bact_days;
  int waiting_seepage = 0;  // HRUs without an aquifer step holding seepage at the end
  // Bacteria of each landscape routing (counts): what it took, what it
  // handed on and what the receiving HRUs booked, and the calls whose
  // counts do not add up.
  double bact_in = 0.0, bact_out = 0.0, bact_kept = 0.0;
  int routings = 0, bact_faults = 0;
  std::string first_fault;
};
Watch& watch() {
  static Watch w;
  return w;
}

void note(int kind, int store) {
  Watch& w = watch();
  if (!(VAROUTE(HYD_SURQ, store) > 1.0f)) return;
  ++w.wet_days[kind];
  if (VAROUTE(HYD_CHLA, store) > 0.0f) ++w.chla_days[kind];
  if (VAROUTE(HYD_BACTP, store) + VAROUTE(HYD_BACTLP, store) > 0.0f) ++w.bact_days[kind];
}

// Both kinds of bacteria together, counts: in a record, and booked by the
// HRUs as what landscape routing brought them.
double record_counts(int store) {
  return (static_cast<double>(VAROUTE(HYD_BACTP, store)) + static_cast<double>(VAROUTE(HYD_BACTLP, store))) *
         static_cast<double>(VAROUTE(HYD_FLOW, store));
}
double booked_counts() {
  double n = 0.0;
  for (int j = 1; j <= HRU_COUNT; ++j)
    n += (static_cast<double>(RUNON_BACTP(j)) + static_cast<double>(RUNON_BACTLP(j))) *
         static_cast<double>(HRU_HA(j)) * 1.0e4;
  return n;
}
double routing_in = 0.0, booked_before = 0.0;

void end_probe(const char* step) {
  const std::string name = step;
  if (name != "ROUTELS" && name != "LANDSCAPE_ROUTING_CHAIN") return;
  Watch& w = watch();
  const double out = record_counts(CMD_HYD_OUT), kept = booked_counts() - booked_before;
  ++w.routings;
  w.bact_in += routing_in;
  w.bact_out += out;
  w.bact_kept += kept;
  if (std::fabs(routing_in - out - kept) > 1e-4 * routing_in + 1.0) {
    if (w.bact_faults++ == 0) {
      std::ostringstream os;
      os << name << " on day " << CALENDAR_DAY << " of " << CUR_YEAR << ": " << routing_in << " counts in, "
         << out << " handed on, " << kept << " kept";
      w.first_fault = os.str();
    }
  }
}

void probe(const char* step) {
  const std::string name = step;
  // The bacteria a landscape routing takes: a command's inflow record; a
  // subbasin's own routing the counts of its HRUs' water (each HRU wholly
  // in one of its two units, whose records hold them while their water is
  // more than a trace).
  if (name == "ROUTELS") routing_in = record_counts(CMD_NUM2);
  if (name == "LANDSCAPE_ROUTING_CHAIN") {
    const int sb = CMD_NUM1;
    double n[2] = {0.0, 0.0}, water[2] = {0.0, 0.0};
    for (int j = HRU1(sb); j < HRU1(sb) + HRUTOT(sb); ++j) {
      const int u = ILS2(j) > 0 ? 1 : 0;
      n[u] += (static_cast<double>(YLD_BACTP_SURQ(j)) + static_cast<double>(YLD_BACTP_SED(j)) +
               static_cast<double>(YLD_BACTLP_SURQ(j)) + static_cast<double>(YLD_BACTLP_SED(j))) *
              static_cast<double>(HRU_HA(j)) * 1.0e4;
      water[u] += static_cast<double>(QDR(j)) * static_cast<double>(HRU_HA(j)) * 10.0;
    }
    routing_in = (water[0] > 0.1 ? n[0] : 0.0) + (water[1] > 0.1 ? n[1] : 0.0);
  }
  if (name == "ROUTELS" || name == "LANDSCAPE_ROUTING_CHAIN") booked_before = booked_counts();
  if (name == "SUMHYD" && (CMD_CODE == 17 || CMD_CODE == 18)) note(CMD_CODE, CMD_HYD_OUT);
  // Subbasin 1's record, after its own landscape routing.
  if (name == "PRINT_HYD" && CMD_CODE == 1 && CMD_NUM1 == 1) {
    Watch& w = watch();
    w.sub1_cbod += static_cast<double>(VAROUTE(HYD_CBOD, CMD_HYD_OUT));
    w.sub1_sed += static_cast<double>(VAROUTE(HYD_SED, CMD_HYD_OUT));
    note(1, CMD_HYD_OUT);
  }
}

struct VariantRun {
  Watch watch;
  YearRows rows;
};

VariantRun run_variant(const char* variant, int years) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("landscape_records");
  dir.copy_sample();
  const fs::path run = dir.path() / variant;
  set_cio_line(run / "file.cio", 8, years);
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
  for (int j = 1; j <= HRU_COUNT; ++j)
    if (!runs_aquifer_step(j) && SEEP_CARRY(j) != 0.0f) ++watch().waiting_seepage;
  reset_state();
  EXPECT_EQ(status, 0) << variant;
  VariantRun r{watch(), yearly_rows(run / "output.hru")};
  return r;
}

#endif

TEST(LandscapeRecords, RoutedWaterCarriesItsLoadsAndTheHruRecordsClose) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probes exist in checked builds only";
#else
  const VariantRun plain = run_variant("", 10);
  const VariantRun land = run_variant("landscape", 10);

  // Oxygen demand per kg of sediment in subbasin 1's record.
  ASSERT_GT(plain.watch.sub1_sed, 0.0);
  ASSERT_GT(land.watch.sub1_sed, 0.0);
  const double plain_ratio = plain.watch.sub1_cbod / (plain.watch.sub1_sed * 1000.0);
  const double land_ratio = land.watch.sub1_cbod / (land.watch.sub1_sed * 1000.0);
  std::printf("subbasin 1: %.4f kg CBOD per kg sediment, %.4f in the plain sample\n", land_ratio, plain_ratio);
  EXPECT_LE(land_ratio, 2.0 * plain_ratio);

  // The routing-unit, landscape and subbasin 1 records carry chlorophyll a
  // and bacteria on days with runoff (unit 1 of subbasin 2 holds the
  // manured pasture; the cropland it drains across keeps most of its
  // runoff, so the landscape record has runoff on fewer days).
  for (const int kind : {17, 18, 1}) {
    SCOPED_TRACE(kind);
    const Watch& w = land.watch;
    const int wet = w.wet_days.count(kind) ? w.wet_days.at(kind) : 0;
    EXPECT_GT(wet, 40);
    EXPECT_GT(w.chla_days.count(kind) ? w.chla_days.at(kind) : 0, wet / 2);
    EXPECT_GT(w.bact_days.count(kind) ? w.bact_days.at(kind) : 0, 20);
    std::printf("code %d: %d days with runoff, %d with chlorophyll a, %d with bacteria\n", kind, wet,
                w.chla_days.count(kind) ? w.chla_days.at(kind) : 0, w.bact_days.count(kind) ? w.bact_days.at(kind) : 0);
  }
  // Every count a landscape routing takes is handed on or booked by the
  // HRU that keeps it.
  const Watch& w = land.watch;
  EXPECT_GT(w.routings, 2 * 3650);
  EXPECT_GT(w.bact_kept, 0.0);
  EXPECT_EQ(w.bact_faults, 0) << w.first_fault;
  std::printf("%d landscape routings: %.4g bacteria in, %.4g handed on, %.4g kept\n", w.routings, w.bact_in,
              w.bact_out, w.bact_kept);
  EXPECT_EQ(land.watch.waiting_seepage, 0);
  EXPECT_EQ(plain.watch.waiting_seepage, 0);

  // Every HRU-year of both closes within 0.5 % of the year's rain; the
  // receiving HRUs book run-on.
  int years = 0;
  for (const auto* rows : {&plain.rows, &land.rows}) {
    const auto res = soil_residuals(*rows);
    ASSERT_EQ(res.size(), 12u);
    for (const auto& [hru, ys] : res)
      for (const auto& [year, rr] : ys) {
        const auto& [r, rain] = rr;
        EXPECT_LE(std::fabs(r), 0.005 * rain) << "HRU " << hru << " year " << year;
        ++years;
      }
  }
  EXPECT_EQ(years, 2 * 12 * 9);
  for (const int hru : {3, 4, 6}) {
    double run_on = 0.0;
    for (const auto& [year, r] : land.rows.at(hru)) run_on += r.at("IRRmm");
    EXPECT_GT(run_on, 100.0) << "HRU " << hru;
  }
#endif
}

}  // namespace

namespace {

// Soil water and snow of every HRU of the watershed in `run` at the start of
// its run, as the start-up derives them from its files.
Stores initial_stores(const std::filesystem::path& run) {
  std::filesystem::current_path(run);
  reset_state();
  testing::internal::CaptureStdout();
  read_watershed_inputs();
  READATMODEP();
  READINPT();
  testing::internal::GetCapturedStdout();
  Stores out;
  for (int j = 1; j <= HRU_COUNT; ++j) out[j] = {SOL_SW(j), SNO_HRU(j)};
  io::close_input_units();
  io::close_output_units();
  reset_state();
  return out;
}

// Runs the sample in `run` (the sample's directory or one of its variants)
// for `years` years, printing by `freq` (file.cio line 59) with the
// water-body records on (line 84).
void run_sample(const std::filesystem::path& run, int years, int freq) {
  set_cio_line(run / "file.cio", 8, years);
  set_cio_line(run / "file.cio", 59, freq);
  set_cio_line(run / "file.cio", 84, 1);
  std::filesystem::current_path(run);
  EXPECT_EQ(okav_test::run_program(), 0) << run;
}

// The sample's own files in `to`, with the files of the test data directory
// `overlay` in place of theirs: the sample with a tile-drained hay meadow
// whose pothole takes 40 % of its runoff (HRU 3, tests/data/pothole_meadow).
void copy_sample_with(const std::filesystem::path& sample, const std::filesystem::path& to, const char* overlay) {
  namespace fs = std::filesystem;
  fs::create_directory(to);
  for (const auto& e : fs::directory_iterator(sample))
    if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / overlay))
    fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace

// Over thirty years every HRU-year of the sample, of its landscape variant
// (run-on into soils and into HRU 7's pothole), of the sample with a
// pothole on a tile-drained meadow and of a septic pasture on loam whose
// slow lateral-flow lag holds back up to 2.5 % of a year's rain
// (tests/data/septic_saturation) closes its soil's water balance from its
// output.hru record within 0.5 % of the year's rain, the first year from the
// soil water and snow the start-up gives each HRU: the irrigated HRUs' records book the irrigation applied,
// what runs off included, the septic HRUs' the effluent their soil takes
// in, the pothole HRUs' the saturation excess that fills the pothole and the
// seepage their soil takes back; the receiving HRUs book their run-on on the
// day it arrives; the lateral and tile flow are booked as the profile gives
// them, so a year in which a lag store fills (the first) or empties closes
// too.
TEST(LandscapeRecords, EveryHruYearOfThirtyYearsCloses) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("hru_balance");
  dir.copy_sample();
  copy_sample_with(dir.path(), dir / "meadow", "pothole_meadow");
  fs::create_directory(dir / "septic");
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / "septic_saturation"))
    fs::copy_file(e.path(), dir / "septic" / e.path().filename());
  std::map<std::string, Stores> start;
  for (const auto& [name, run] : {std::pair<std::string, fs::path>{"plain", dir.path()},
                                  {"landscape", dir / "landscape"},
                                  {"meadow", dir / "meadow"},
                                  {"septic", dir / "septic"}}) {
    start[name] = initial_stores(run);
    run_sample(run, 30, 0);
  }
  const YearRows land_rows = yearly_rows(dir / "landscape" / "output.hru");
  const auto plain = soil_residuals(yearly_rows(dir / "output.hru"), start["plain"]);
  // Every HRU-year closes within 0.5 % of the year's rain (the irrigated
  // HRUs book what runs off of their irrigation, the septic HRU its
  // effluent); the HRU with the pothole closes as the same HRU-year of the
  // plain sample does, within 0.1 % of rain.
  for (const auto& [name, res, pothole, hrus] :
       {std::tuple<std::string, Residuals, int, int>{"plain", plain, 0, 12},
        {"landscape", soil_residuals(land_rows, start["landscape"]), 7, 12},
        {"meadow", soil_residuals(yearly_rows(dir / "meadow" / "output.hru"), start["meadow"]), 3, 12},
        {"septic", soil_residuals(yearly_rows(dir / "septic" / "output.hru"), start["septic"]), 0, 1}}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(res.size(), static_cast<std::size_t>(hrus));
    int years = 0;
    double worst = 0.0;
    for (const auto& [hru, ys] : res)
      for (const auto& [year, rr] : ys) {
        const auto& [r, rain] = rr;
        EXPECT_LE(std::fabs(r), 0.005 * rain) << "HRU " << hru << " year " << year;
        if (hru == pothole) {
          EXPECT_LE(std::fabs(r), std::fabs(plain.at(hru).at(year).first) + 0.001 * rain)
              << "HRU " << hru << " year " << year;
        }
        worst = std::max(worst, std::fabs(r) / rain);
        ++years;
      }
    EXPECT_EQ(years, hrus * 30);
    std::printf("%s: %d HRU-years; worst residual %.3f %% of rain\n", name.c_str(), years, 100.0 * worst);
  }
  for (const int hru : {3, 4, 6}) {
    double run_on = 0.0;
    for (const auto& [year, r] : land_rows.at(hru)) run_on += r.at("IRRmm");
    EXPECT_GT(run_on, 300.0) << "HRU " << hru;
  }
}

// The sums of column `heading` of HRU `hru`'s daily output.hru records, year
// by year of the run (a year ends where the day of the year falls back).
std::vector<double> daily_sums(const std::filesystem::path& file, int hru, const std::string& heading) {
  std::ifstream in(file);
  std::string line;
  std::size_t at = std::string::npos;
  while (at == std::string::npos && std::getline(in, line)) at = line.find(heading);
  EXPECT_NE(at, std::string::npos) << file;
  // The heading ends where its ten-character field ends.
  const std::size_t field = at + heading.size() - 10;
  std::vector<double> sums;
  int last_day = 1000;
  while (std::getline(in, line)) {
    if (line.size() < field + 10 || line.substr(0, 4) == "LULC" || std::atoi(line.substr(4, 5).c_str()) != hru) continue;
    const int day = std::atoi(line.substr(29, 5).c_str());
    if (day < last_day) sums.push_back(0.0);
    last_day = day;
    sums.back() += std::atof(line.substr(field, 10).c_str());
  }
  return sums;
}

// The area (km2) of each HRU at the end of each year, from the field
// before "PRECIPmm" of its yearly records in output.hru: year -> HRU -> area.
std::map<int, std::map<int, double>> hru_areas(const std::filesystem::path& file) {
  std::map<int, std::map<int, double>> areas;
  std::ifstream in(file);
  std::string line;
  std::size_t start = std::string::npos;
  while (start == std::string::npos && std::getline(in, line)) start = line.find("  PRECIPmm");
  EXPECT_NE(start, std::string::npos) << file;
  while (std::getline(in, line)) {
    if (line.size() < start + 10 || line.substr(0, 4) == "LULC") continue;
    const int year = std::atoi(line.substr(29, 5).c_str());
    if (year < 1900) continue;  // a month, or the average row
    areas[year][std::atoi(line.substr(4, 5).c_str())] = std::atof(line.substr(start - 10, 10).c_str());
  }
  return areas;
}

// The yearly surface runoff of output.std's watershed table (mm, the third
// field of the lines that open with the year).
std::map<int, double> watershed_yearly_runoff(const std::filesystem::path& file) {
  std::map<int, double> runoff;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::vector<double> v;
    for (double x; f >> x;) v.push_back(x);
    if (v.size() == 20 && f.eof() && v[0] >= 1900.0 && v[0] < 2200.0 && line.rfind(' ', 0) == 0 &&
        line[1] != ' ')
      runoff[static_cast<int>(v[0])] = v[2];
  }
  return runoff;
}

// HRU 3 of the sample as a pasture on 35 cm of clay over an impervious
// layer, with a pothole that takes 40 % of its runoff and seeps back into
// the thin soil (tests/data/pothole_claypan). The full profile's saturation
// excess rises into the pothole: over ten years the pothole takes, besides
// its share of the runoff, the saturation excess that the HRU's record books
// as runoff generated (what the pothole takes beyond 0.4 / 0.6 of the runoff
// that goes on is what the record's runoff generated holds beyond 1 / 0.6 of
// it, more than 1 % of rain in most years), every HRU-year closes its soil
// balance from output.hru within 0.5 % of the year's rain, the daily
// records of three years add up to the runoff generated of their years, and
// the watershed's surface runoff in output.std is each year the sum of what
// the HRU records book as runoff generated, weighted by their areas.
TEST(LandscapeRecords, SaturationExcessFillingAPotholeIsRunoffGenerated) {
  okav_test::ScratchDir dir("pothole_claypan");
  dir.copy_sample();
  copy_sample_with(dir.path(), dir / "claypan", "pothole_claypan");
  copy_sample_with(dir.path(), dir / "daily", "pothole_claypan");
  run_sample(dir / "claypan", 10, 0);
  run_sample(dir / "daily", 3, 1);
  const YearRows rows = yearly_rows(dir / "claypan" / "output.hru");
  const Residuals res = soil_residuals(rows);
  ASSERT_EQ(res.size(), 12u);
  for (const auto& [hru, ys] : res)
    for (const auto& [year, rr] : ys) {
      const auto& [r, rain] = rr;
      EXPECT_LE(std::fabs(r), 0.005 * rain) << "HRU " << hru << " year " << year;
    }
  // The pothole's yearly inflow (output.wtr, value 30 of HRU 3's yearly
  // lines).
  std::map<int, double> inflow;
  {
    std::ifstream in(dir / "claypan" / "output.wtr");
    for (std::string l; std::getline(in, l);) {
      if (l.size() != 444u || l.substr(0, 4) == "LULC" || std::atoi(l.substr(4, 5).c_str()) != 3) continue;
      const int year = std::atoi(l.substr(30, 4).c_str());
      if (year >= 1900) inflow[year] = std::atof(l.substr(44 + 10 * 29, 10).c_str());
    }
  }
  ASSERT_EQ(inflow.size(), 10u);
  ASSERT_EQ(rows.at(3).size(), 10u);
  const double fr = 0.4;
  int wet_years = 0;
  for (const auto& [year, r] : rows.at(3)) {
    SCOPED_TRACE(year);
    const double rain = r.at("PRECIPmm");
    const double goes_on = r.at("SURQ_CNTmm") + r.at("TLOSSmm");  // the runoff the pothole leaves
    const double pothole_excess = inflow.at(year) - fr / (1.0 - fr) * goes_on;
    const double record_excess = r.at("SURQ_GENmm") - goes_on / (1.0 - fr);
    EXPECT_NEAR(pothole_excess, record_excess, 0.001 * rain);
    EXPECT_GE(pothole_excess, -0.001 * rain);
    if (pothole_excess > 0.01 * rain) ++wet_years;
  }
  EXPECT_GE(wet_years, 7);
  {
    // The HRU records' areas are those at the end of the year: the year the
    // sample's land use changes (2002) weights its days by areas of its own,
    // so it is left out.
    const auto areas = hru_areas(dir / "claypan" / "output.hru");
    const std::map<int, double> watershed = watershed_yearly_runoff(dir / "claypan" / "output.std");
    ASSERT_EQ(watershed.size(), 10u);
    ASSERT_EQ(areas.size(), 10u);
    int compared = 0;
    for (const auto& [year, surq] : watershed) {
      const auto& a = areas.at(year);
      ASSERT_EQ(a.size(), 12u) << year;
      if (year > 2001 && a != areas.at(year - 1)) continue;
      double total = 0.0, booked = 0.0;
      for (const auto& [hru, km2] : a) total += km2;
      for (const auto& [hru, km2] : a) booked += rows.at(hru).at(year).at("SURQ_GENmm") * km2 / total;
      // What the pothole HRU books beyond the runoff its surface sends on
      // and into the pothole, over the watershed.
      const auto& r = rows.at(3).at(year);
      const double excess =
          (r.at("SURQ_GENmm") - (r.at("SURQ_CNTmm") + r.at("TLOSSmm")) / (1.0 - fr)) * a.at(3) / total;
      EXPECT_NEAR(surq, booked, 0.01 + 0.0005 * booked) << year;
      std::printf("%d: watershed %.2f mm, HRUs %.3f mm (the pothole's saturation excess %.3f)\n", year, surq,
                  booked, excess);
      ++compared;
    }
    EXPECT_EQ(compared, 9);
  }
  const std::vector<double> days = daily_sums(dir / "daily" / "output.hru", 3, "SURQ_GENmm");
  ASSERT_EQ(days.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const auto& r = rows.at(3).at(2001 + k);
    EXPECT_NEAR(days[static_cast<std::size_t>(k)], r.at("SURQ_GENmm"), 0.001 * r.at("PRECIPmm")) << 2001 + k;
  }
}

// The sub-daily sample at option 3 with subbasin 1's urban land draining to
// sedimentation-filtration units and a retention-irrigation basin
// (tests/data/bmp_units) whose pumped water waters the town, HRU 5, the
// subbasin's only urban HRU: its record books the water its soil took under
// "IRRmm", so that every HRU-year closes its soil balance within 0.5 % of
// rain, and the town's "IRRmm" over its 1.25 km2 is the volume the basin
// pumped (bmp-ri.out) within 0.1 %: the basin gives all it planned and no
// more, also on the days it is nearly empty, so no water is made between
// the basin and the town.
TEST(LandscapeRecords, RetentionIrrigationIsBookedOnTheHruItWaters) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("ri_balance");
  dir.copy_sample();
  copy_sample_with(dir / "subdaily", dir / "bmps", "bmp_units");
  run_sample(dir / "bmps", 2, 2);
  const YearRows rows = yearly_rows(dir / "bmps" / "output.hru");
  const auto res = soil_residuals(rows);
  ASSERT_EQ(res.size(), 12u);
  for (const auto& [hru, ys] : res)
    for (const auto& [year, rr] : ys) {
      const auto& [r, rain] = rr;
      EXPECT_LE(std::fabs(r), 0.005 * rain) << "HRU " << hru << " year " << year;
    }
  // The basin's pumped volume of each year (m3), column 8 of its step lines.
  std::map<int, double> pumped;
  {
    std::ifstream in(dir / "bmps" / "bmp-ri.out");
    for (std::string l; std::getline(in, l);) {
      std::istringstream f(l);
      int year = 0, day = 0, step = 0, sub = 0, unit = 0;
      double inflow = 0.0, bypass = 0.0, pump = 0.0;
      if (f >> year >> day >> step >> sub >> unit >> inflow >> bypass >> pump && year > 1900) pumped[year] += pump;
    }
  }
  ASSERT_EQ(pumped.size(), 2u);
  for (const auto& [year, m3] : pumped) {
    SCOPED_TRACE(year);
    const double booked = rows.at(5).at(year).at("IRRmm") * 1.25e3;
    EXPECT_GT(m3, 10000.0);
    // The town is watered with what the basin gives, no more.
    EXPECT_NEAR(booked, m3, 0.001 * m3);
    std::printf("%d: the basin pumped %.0f m3; the town's record books %.0f m3\n", year, m3, booked);
  }
}

namespace {

// A store's day as its daily record gives it (a save file's line) or as the
// concentration save rebuilds it from the step records: water (m3),
// sediment (t), organic N, organic P, nitrate, mineral P and oxygen (kg).
struct StoreDay {
  double water = 0, sed = 0, orgn = 0, orgp = 0, no3 = 0, minp = 0, dox = 0;
};
using StoreDays = std::map<std::pair<int, int>, StoreDay>;

// The daily lines of a save file: day, year, then water, sediment, organic
// N, organic P, nitrate, ammonium, nitrite, mineral P, oxygen demand and
// oxygen first among the quantities.
StoreDays saved_days(const std::filesystem::path& file) {
  StoreDays days;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    std::istringstream f(l);
    int day = 0, year = 0;
    StoreDay d;
    double nh3 = 0, no2 = 0, cbod = 0;
    if (f >> day >> year >> d.water >> d.sed >> d.orgn >> d.orgp >> d.no3 >> nh3 >> no2 >> d.minp >>
            cbod >> d.dox &&
        year > 1900)
      days[{year, day}] = d;
  }
  return days;
}

// The relative print rounding of a value a concentration save writes with
// three digits (0.123E+01): half a unit of its third digit.
double three_digit_rounding(double x) {
  if (!(x > 0.0)) return 0.0;
  return 0.5 * std::pow(10.0, std::floor(std::log10(x)) - 2.0) / x;
}

// The daily lines of a concentration save (year, day, step 0, flow in m3/s,
// then mg/L) turned back into amounts of the day; `rounding`, when given,
// receives each amount's print rounding (that of its flow and of its
// concentration).
StoreDays rebuilt_days(const std::filesystem::path& file, StoreDays* rounding = nullptr) {
  StoreDays days;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    std::istringstream f(l);
    int year = 0, day = 0, step = 0;
    double flow = 0, sed = 0, orgn = 0, orgp = 0, no3 = 0, nh3 = 0, no2 = 0, minp = 0, cbod = 0, dox = 0;
    if (!(f >> year >> day >> step >> flow >> sed >> orgn >> orgp >> no3 >> nh3 >> no2 >> minp >> cbod >>
          dox) ||
        year < 1900)
      continue;
    const double w = flow * 86400.0;
    days[{year, day}] = {w, sed * w / 1e6, orgn * w / 1e3, orgp * w / 1e3, no3 * w / 1e3, minp * w / 1e3,
                         dox * w / 1e3};
    if (rounding != nullptr) {
      const double rf = three_digit_rounding(flow);
      const auto r = [&](double c, double scale) { return (rf + three_digit_rounding(c)) * c * w / scale; };
      (*rounding)[{year, day}] = {rf * w, r(sed, 1e6), r(orgn, 1e3), r(orgp, 1e3), r(no3, 1e3), r(minp, 1e3),
                                  r(dox, 1e3)};
    }
  }
  return days;
}

// Reach `reach`'s daily lines of output.rch summed over the run, by column
// heading (headings that run together in the heading line split apart).
std::map<std::string, double> reach_run_sums(const std::filesystem::path& file, int reach) {
  std::map<std::string, double> sums;
  std::vector<std::string> names;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    if (l.find("RCH") != std::string::npos && l.find("GIS") != std::string::npos) {
      for (const char* joined : {"tonsSEDCONC", "mgSOLPST", "mgSORPST"}) {
        const std::size_t at = l.find(joined);
        if (at != std::string::npos) l.insert(at + (joined[0] == 't' ? 4 : 2), " ");
      }
      std::istringstream f(l);
      names.clear();
      for (std::string n; f >> n;) names.push_back(n);
      continue;
    }
    std::istringstream f(l);
    std::string tag;
    int rch = 0, gis = 0, period = 0;
    if (!(f >> tag >> rch >> gis >> period) || tag != "REACH" || rch != reach || period > 366) continue;
    // After RCH, GIS and MON the values stand under the fourth heading on.
    for (std::size_t k = 3; k < names.size(); ++k) {
      double v = 0;
      if (!(f >> v)) break;
      sums[names[k]] += v;
    }
  }
  return sums;
}

}  // namespace

// The sub-daily sample at option 3 with subbasin 1's urban runoff through
// its sedimentation-filtration units and retention-irrigation basin, two
// years printed daily, with a save and a concentration save of subbasin 1's
// store: the daily record holds the water and solids the practices hand on,
// as the steps do, and their loads no more than the day's. Over the run the
// day and the steps agree within 0.5 % on water, sediment, organic N and P,
// nitrate, mineral P and oxygen (the steps share each day's loads by their
// water, and the day's oxygen is the sum of the steps', each at most
// saturated), and the steps' oxygen is no more than the day's. On no day do
// the steps carry more of a load or of oxygen than the day, beyond the
// print rounding of the two files, though the unit hydrograph carries water
// into the next day and the basins drain stored water on days of nearly
// none of the land's own. Reach 1, which routes the steps, releases no more
// nitrogen or phosphorus than output.rch books it receiving.
TEST(LandscapeRecords, UrbanPracticesDailyRecordHoldsWhatItsStepsHandOn) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("practice_days");
  dir.copy_sample();
  copy_sample_with(dir / "subdaily", dir / "bmps", "bmp_units");
  {
    const fs::path fig = dir / "bmps" / "fig.fig";
    std::ifstream in(fig);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind(" finish", 0) == 0) {
        for (const char* s : {" save          9     1     2     0     0", "          sub1day.sav",
                              " saveconc     14     1     1     0     0", "          sub1conc.txt"})
          lines.push_back(s);
      }
      lines.push_back(l);
    }
    in.close();
    fs::remove(fig);
    std::ofstream out(fig);
    for (const std::string& l : lines) out << l << '\n';
  }
  run_sample(dir / "bmps", 2, 1);
  const StoreDays day = saved_days(dir / "bmps" / "sub1day.sav");
  StoreDays rounding;
  const StoreDays steps = rebuilt_days(dir / "bmps" / "sub1conc.txt", &rounding);
  ASSERT_EQ(day.size(), 730u);
  ASSERT_EQ(steps.size(), 730u);

  using Of = double StoreDay::*;
  struct Quantity {
    const char* what;
    Of of;
    double run_tolerance;
  };
  const Quantity quantities[] = {{"water", &StoreDay::water, 0.005}, {"sediment", &StoreDay::sed, 0.005},
                                 {"organic N", &StoreDay::orgn, 0.005}, {"organic P", &StoreDay::orgp, 0.005},
                                 {"nitrate", &StoreDay::no3, 0.005},    {"mineral P", &StoreDay::minp, 0.005},
                                 {"oxygen", &StoreDay::dox, 0.005}};
  for (const Quantity& q : quantities) {
    SCOPED_TRACE(q.what);
    double d = 0, s = 0;
    int over = 0;
    std::string first_over;
    for (const auto& [date, v] : day) {
      const double w = steps.at(date).*q.of;
      d += v.*q.of;
      s += w;
      // Print rounding: three digits of the flow and of the concentration
      // in the concentration save, five in the save.
      const bool load = q.of != &StoreDay::water && q.of != &StoreDay::sed;
      if (load && w > (v.*q.of) * (1.0 + 5e-5) + rounding.at(date).*q.of && over++ == 0)
        first_over = std::to_string(date.first) + " day " + std::to_string(date.second) + ": steps " +
                     std::to_string(w) + ", day " + std::to_string(v.*q.of);
    }
    EXPECT_EQ(over, 0) << "first: " << first_over;
    EXPECT_GT(d, 0.0);
    EXPECT_NEAR(s, d, q.run_tolerance * d);
  }
  double day_dox = 0, step_dox = 0;
  for (const auto& [date, v] : day) {
    day_dox += v.dox;
    step_dox += steps.at(date).dox;
  }
  EXPECT_LE(step_dox, day_dox * 1.001);

  const auto rch = reach_run_sums(dir / "bmps" / "output.rch", 1);
  const double n_in = rch.at("ORGN_INkg") + rch.at("NO3_INkg") + rch.at("NH4_INkg") + rch.at("NO2_INkg");
  const double n_out = rch.at("ORGN_OUTkg") + rch.at("NO3_OUTkg") + rch.at("NH4_OUTkg") + rch.at("NO2_OUTkg");
  const double p_in = rch.at("ORGP_INkg") + rch.at("MINP_INkg");
  const double p_out = rch.at("ORGP_OUTkg") + rch.at("MINP_OUTkg");
  EXPECT_GT(n_in, 100.0);
  EXPECT_LE(n_out, n_in);
  EXPECT_LE(p_out, p_in);
  std::printf("reach 1: N in %.0f out %.0f kg, P in %.0f out %.0f kg\n", n_in, n_out, p_in, p_out);
}

namespace {

// The pothole columns of one day: output.pot's line (volume the day began
// with, spill, seepage, evaporation, tile outflow, end volume) or
// output.wtr's daily line (inflow, evaporation, seepage, outflow, volume).
struct PotDay {
  std::string vol_i, vol_f;
  double spill, seep, evap, tile;
};
struct WtrDay {
  double in, evap, seep, out, vol;
};

}  // namespace

namespace {

// Subbasin `sb`'s daily records of output.sub summed over the run, for the
// columns named (the value of a column ends where its heading ends).
std::map<std::string, double> subbasin_run_sums(const std::filesystem::path& file, int sb,
                                                const std::vector<std::string>& columns) {
  std::map<std::string, double> sums;
  std::map<std::string, std::size_t> ends;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    if (ends.empty()) {
      if (l.find("SURQmm") == std::string::npos) continue;
      for (const std::string& c : columns) ends[c] = l.find(c) + c.size();
      continue;
    }
    std::istringstream f(l);
    std::string tag;
    int sub = 0, gis = 0, period = 0;
    if (!(f >> tag >> sub >> gis >> period) || tag != "BIGSUB" || sub != sb || period > 366) continue;
    for (const auto& [c, end] : ends) sums[c] += std::stod(l.substr(end - 10, 10));
  }
  return sums;
}

}  // namespace

// The sub-daily sample at option 3 over two years with subbasin 1's urban
// runoff through its sedimentation-filtration units and retention-irrigation
// basin, against the same watershed without them: the units give back the
// nitrate and soluble P of the water they give back, so subbasin 1's runoff
// nitrate and soluble P fall with its runoff, by no more than the loads
// the units' seepage and pumped water take, and no more than 0.05 below the
// runoff's share; the evaporated water leaves its loads to the water given
// back, which may carry a larger share of them than of the water.
TEST(LandscapeRecords, UrbanUnitsGiveBackTheLoadsOfTheWaterTheyGiveBack) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("unit_loads");
  dir.copy_sample();
  copy_sample_with(dir / "subdaily", dir / "bmps", "bmp_units");
  fs::create_directory(dir / "plain");
  for (const auto& e : fs::directory_iterator(dir / "subdaily"))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / "plain" / e.path().filename());
  fs::copy_file(dir / "routing" / "basins.bsn", dir / "plain" / "basins.bsn",
                fs::copy_options::overwrite_existing);
  run_sample(dir / "bmps", 2, 1);
  run_sample(dir / "plain", 2, 1);
  const std::vector<std::string> columns = {"SURQmm", "NSURQkg/ha", "SOLPkg/ha"};
  const auto with = subbasin_run_sums(dir / "bmps" / "output.sub", 1, columns);
  const auto without = subbasin_run_sums(dir / "plain" / "output.sub", 1, columns);
  for (const std::string& c : columns) ASSERT_GT(without.at(c), 0.0) << c;
  const double water = with.at("SURQmm") / without.at("SURQmm");
  EXPECT_LT(water, 0.95);
  for (const char* c : {"NSURQkg/ha", "SOLPkg/ha"}) {
    SCOPED_TRACE(c);
    const double load = with.at(c) / without.at(c);
    std::printf("subbasin 1, units against none: SURQmm %.3f, %s %.3f\n", water, c, load);
    EXPECT_GT(load, water - 0.05);
    EXPECT_LT(load, 1.0);
  }
}

// Two years of the tile-drained meadow's pothole printed daily: no water
// appears between the lines of output.pot (each day starts from the day
// before's end), and output.wtr books every day the inflow, outflow,
// evaporation and seepage output.pot shows, so that over the two years they
// agree within 2 % (the evaporation, a few hundredths of a mm, within the
// rounding of the lines).
TEST(LandscapeRecords, TheMeadowPotholesTwoRecordsAgree) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("pothole_records");
  dir.copy_sample();
  copy_sample_with(dir.path(), dir / "meadow", "pothole_meadow");
  run_sample(dir / "meadow", 2, 1);
  std::vector<PotDay> pot;
  {
    std::ifstream in(dir / "meadow" / "output.pot");
    std::string l;
    std::getline(in, l);
    std::getline(in, l);
    const auto f = [&](int k) { return std::atof(l.substr(20 + 10 * k, 10).c_str()); };
    while (std::getline(in, l)) {
      ASSERT_EQ(l.size(), 110u);
      ASSERT_EQ(l.substr(0, 10), "0003 00001");
      pot.push_back({l.substr(20, 10), l.substr(90, 10), f(2), f(3), f(4), f(6)});
    }
  }
  std::vector<WtrDay> wtr;
  {
    std::ifstream in(dir / "meadow" / "output.wtr");
    for (std::string l; std::getline(in, l);) {
      if (l.size() != 444u || l.substr(0, 4) == "LULC" || std::atoi(l.substr(4, 5).c_str()) != 3) continue;
      const auto v = [&](int k) { return std::atof(l.substr(44 + 10 * (k - 1), 10).c_str()); };
      wtr.push_back({v(29) + v(30), v(32), v(33), v(34), v(36)});
    }
  }
  ASSERT_EQ(pot.size(), 730u);
  ASSERT_EQ(wtr.size(), 730u);
  double in_pot = 0.0, in_wtr = 0.0, out_pot = 0.0, out_wtr = 0.0, seep_pot = 0.0, seep_wtr = 0.0,
         evap_pot = 0.0, evap_wtr = 0.0;
  for (std::size_t d = 0; d < pot.size(); ++d) {
    SCOPED_TRACE(d);
    const PotDay& p = pot[d];
    const WtrDay& w = wtr[d];
    if (d > 0) {
      EXPECT_EQ(p.vol_i, pot[d - 1].vol_f);
    }
    const double in = std::atof(p.vol_f.c_str()) - std::atof(p.vol_i.c_str()) + p.spill + p.seep + p.evap + p.tile;
    // Six values rounded to 0.01 mm, four to 0.001 mm.
    EXPECT_NEAR(in, w.in, 0.0305);
    EXPECT_NEAR(p.spill + p.tile, w.out, 0.011);
    EXPECT_NEAR(p.evap, w.evap, 0.0056);
    EXPECT_NEAR(p.seep, w.seep, 0.0056);
    EXPECT_NEAR(std::atof(p.vol_f.c_str()), w.vol, 0.0051);
    in_pot += in;
    in_wtr += w.in;
    out_pot += p.spill + p.tile;
    out_wtr += w.out;
    seep_pot += p.seep;
    seep_wtr += w.seep;
    evap_pot += p.evap;
    evap_wtr += w.evap;
  }
  std::printf("meadow pothole over 2 years (output.pot / output.wtr, mm): in %.2f / %.2f, out %.2f / %.2f, "
              "seepage %.2f / %.2f, evaporation %.2f / %.2f\n",
              in_pot, in_wtr, out_pot, out_wtr, seep_pot, seep_wtr, evap_pot, evap_wtr);
  EXPECT_GT(in_wtr, 20.0);
  EXPECT_NEAR(in_pot, in_wtr, 0.02 * in_wtr);
  EXPECT_NEAR(out_pot, out_wtr, 0.02 * out_wtr);
  EXPECT_GT(seep_wtr, 0.5);
  EXPECT_NEAR(seep_pot, seep_wtr, 0.02 * seep_wtr);
}

namespace {

// The yearly rows of output.wtr: HRU -> year -> (water into the pond, into
// the wetland, out of the wetland), mm over the HRU.
struct WtrYear {
  double pond_in, wetland_in, wetland_out;
};
std::map<int, std::map<int, WtrYear>> yearly_wtr(const std::filesystem::path& file) {
  std::map<int, std::map<int, WtrYear>> rows;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    if (l.size() != 444u || l.substr(0, 4) == "LULC") continue;
    const int year = std::atoi(l.substr(29, 5).c_str());
    if (year < 1900) continue;
    const auto v = [&](int k) { return std::atof(l.substr(44 + 10 * (k - 1), 10).c_str()); };
    rows[std::atoi(l.substr(4, 5).c_str())][year] = {v(2), v(16), v(20)};
  }
  return rows;
}

}  // namespace

// Subbasin 1 of the sample with a pond (PND_FR 0.3) and a small wetland
// (0.1) on each of its five HRUs, on steep slopes whose soils give much
// lateral flow (tests/data/lateral_ponds); HRU 4, a woodland of curve number
// 25 without an impervious layer, runs off no surface water in 2001 and
// 2002. The lateral flow's travel time is a hundredth of a day, so what the
// profile gives reaches the water bodies the same day and no lag store
// stands between the two columns. output.hru books the lateral flow from the profile under
// "LATQGENmm" and what reaches the channel under "LATQCNTmm", so that:
// - every HRU-year closes its soil balance within 0.5 % of rain, as a
//   pond-free one does;
// - "LATQCNTmm" is the profile's flow less the wetland's share and the
//   pond's share of the rest: 0.9 x 0.7 of "LATQGENmm";
// - on HRU 4, whose water bodies fill from lateral flow alone, the
//   difference of the two is what output.wtr shows them taking in: the
//   wetland's inflow and the pond's, less the pond's share of the wetland's
//   release (which joins the HRU's surface runoff ahead of the pond), within
//   0.1 % (the lateral flow of the small wetland's water surface, which the
//   HRU gives up and the rain on it replaces).
TEST(LandscapeRecords, LateralFlowTakenByPondAndWetlandIsBooked) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("lateral_ponds");
  dir.copy_sample();
  copy_sample_with(dir.path(), dir / "ponds", "lateral_ponds");
  run_sample(dir / "ponds", 3, 2);
  const YearRows rows = yearly_rows(dir / "ponds" / "output.hru");
  const auto wtr = yearly_wtr(dir / "ponds" / "output.wtr");

  const auto res = soil_residuals(rows);
  ASSERT_EQ(res.size(), 12u);
  for (const auto& [hru, ys] : res)
    for (const auto& [year, rr] : ys) {
      const auto& [r, rain] = rr;
      EXPECT_LE(std::fabs(r), 0.005 * rain) << "HRU " << hru << " year " << year;
    }

  ASSERT_EQ(wtr.size(), 5u);
  double taken = 0.0;
  for (int hru = 1; hru <= 5; ++hru)
    for (const auto& [year, r] : rows.at(hru)) {
      SCOPED_TRACE(testing::Message() << "HRU " << hru << " year " << year);
      const double gen = r.at("LATQGENmm"), cnt = r.at("LATQCNTmm");
      EXPECT_GT(gen, 10.0);
      EXPECT_NEAR(cnt, 0.63 * gen, 0.0005 * gen + 0.002);
      taken += gen - cnt;
    }
  int lateral_only_years = 0;
  for (const auto& [year, r] : rows.at(4)) {
    if (r.at("SURQ_GENmm") != 0.0) continue;
    SCOPED_TRACE(year);
    const WtrYear& w = wtr.at(4).at(year);
    const double gen = r.at("LATQGENmm"), cnt = r.at("LATQCNTmm");
    const double shown = w.pond_in + w.wetland_in - 0.3 * w.wetland_out;
    EXPECT_GT(w.pond_in, 0.2 * gen);
    EXPECT_NEAR(gen - cnt, shown, 0.001 * (gen - cnt) + 0.002);
    std::printf("HRU 4, %d: lateral flow %.3f mm from the profile, %.3f to the channel; output.wtr: pond in "
                "%.3f, wetland in %.3f and out %.3f mm\n",
                year, gen, cnt, w.pond_in, w.wetland_in, w.wetland_out);
    ++lateral_only_years;
  }
  EXPECT_GE(lateral_only_years, 2);
  std::printf("subbasin 1: %.1f mm of lateral flow taken by the ponds and wetlands over 3 years\n", taken);
}

namespace {

// A save file's records by day: the 18 quantities of each day's line (or
// of its step lines summed), the bacteria as counts (per m3 x water), and
// the sum of the magnitudes that went into each (their print rounding).
struct SavedDay {
  std::array<double, 18> q{}, magnitude{};
};
using SavedDays = std::map<std::pair<int, int>, SavedDay>;

SavedDays save_by_day(const std::filesystem::path& file, bool steps) {
  SavedDays days;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) {
    std::istringstream f(l);
    int day = 0, year = 0, step = 0;
    if (!(f >> day >> year) || year < 1900 || (steps && !(f >> step))) continue;
    std::array<double, 18> v{};
    bool whole = true;
    for (double& x : v) whole = whole && static_cast<bool>(f >> x);
    if (!whole) continue;
    v[13] *= v[0];  // persistent and less persistent bacteria, counts
    v[14] *= v[0];
    SavedDay& d = days[{year, day}];
    for (std::size_t i = 0; i < v.size(); ++i) {
      d.q[i] += v[i];
      d.magnitude[i] += std::fabs(v[i]);
    }
  }
  return days;
}

}  // namespace

// The landscape variant with its channels routed in 60-minute steps (time-
// step option 3) for two years, reach 2 without transmission losses: the
// stores of subbasin 2's routing units (12, 13), of unit 1 routed across
// unit 2 (14), of their join (15, reach 2's inflow) and of subbasin 1,
// whose landscape routing replaces its day, hold steps that sum to their
// day on every day in every quantity of their save lines, within 1e-5 and
// the five printed digits. Reach 2, which routes the steps of store 15, lets
// out with its evaporation the water output.rch books it receiving, within
// 0.5 % (the four printed digits of its daily lines and what it holds at the
// end).
TEST(LandscapeRecords, SubDailyLandscapeStoresCarryTheirDayAndTheReachClosesItsWater) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("landscape_steps");
  dir.copy_sample();
  const fs::path run = dir / "landscape";
  fs::current_path(run);
  okav_test::set_file_line("basins.bsn", 18, "               3    | TIME_STEP_OPTION");
  okav_test::set_file_line("file.cio", 15, "              60    | sub-daily time step, minutes");
  okav_test::set_file_line("reach2.rte", 7, "           0.000    | CH_K(2)");
  const int stores[] = {1, 12, 13, 14, 15};
  {
    std::ifstream in("fig.fig");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind(" save", 0) == 0) {  // the lake's save gives its file to the stores'
        std::getline(in, l);
        continue;
      }
      if (l.rfind(" finish", 0) == 0) {
        int file = 0;
        for (const int s : stores)
          for (const int steps : {0, 1}) {
            char line[64];
            std::snprintf(line, sizeof line, " save          9%6d%6d%6d     0", s, ++file, steps);
            lines.push_back(line);
            std::snprintf(line, sizeof line, "          %c%03d.sav", steps ? 's' : 'd', s);
            lines.push_back(line);
          }
      }
      lines.push_back(l);
    }
    in.close();
    fs::remove("fig.fig");
    std::ofstream out("fig.fig");
    for (const std::string& l : lines) out << l << '\n';
  }
  run_sample(run, 2, 1);
  for (const int s : stores) {
    SCOPED_TRACE(testing::Message() << "store " << s);
    char name[16];
    std::snprintf(name, sizeof name, "d%03d.sav", s);
    const SavedDays day = save_by_day(run / name, false);
    name[0] = 's';
    const SavedDays steps = save_by_day(run / name, true);
    ASSERT_EQ(day.size(), 730u);
    ASSERT_EQ(steps.size(), 730u);
    int days_apart = 0;
    std::string first;
    double water = 0.0;
    for (const auto& [date, d] : day) {
      const SavedDay& k = steps.at(date);
      water += d.q[0];
      for (std::size_t i = 0; i < d.q.size(); ++i) {
        const double tol = 1e-5 * std::fabs(d.q[i]) + 5e-5 * (d.magnitude[i] + k.magnitude[i]) + 1e-12;
        if (std::fabs(k.q[i] - d.q[i]) <= tol) continue;
        if (days_apart++ == 0) {
          char at[128];
          std::snprintf(at, sizeof at, "%d day %d, quantity %zu: day %.6g, steps %.6g", date.first, date.second,
                        i + 1, d.q[i], k.q[i]);
          first = at;
        }
        break;
      }
    }
    EXPECT_GT(water, 0.0);
    EXPECT_EQ(days_apart, 0) << "first " << first;
  }
  const std::map<std::string, double> reach = reach_run_sums(run / "output.rch", 2);
  const double in = reach.at("FLOW_INcms"), out = reach.at("FLOW_OUTcms"), evap = reach.at("EVAPcms");
  ASSERT_GT(in, 0.0);
  EXPECT_EQ(reach.at("TLOSScms"), 0.0);
  EXPECT_NEAR(out + evap, in, 0.005 * in) << "out " << out << ", evaporation " << evap;
}

// The sub-daily sample at option 3 for two years with subbasin 1's urban
// runoff through its sedimentation-filtration units and retention-irrigation
// basin (tests/data/bmp_units), once as it is and once with every HRU of
// subbasin 1 flagged for landscape routing. The routing rebuilds the
// subbasin's record from its HRUs' yields (its first unit, empty, routed
// across its second, all the HRUs, and joined with it): nothing is kept on
// the way, so the record handed on is the subbasin's own, with what its
// units did after the HRUs' day. Day by day the flagged subbasin's store
// holds the plain one's water, sediment, organic N, nitrate, mineral P,
// oxygen demand and bacteria within the five printed digits (the routing
// unit's record takes the sediment's organic P, oxygen and chlorophyll a by
// rules of its own), and its steps sum to its day within 1e-5. With only
// the pasture and forest flagged, the cropland's and the town's water runs
// across them first and some of it stays: the store then holds over the run
// no more water, sediment, organic N, nitrate or mineral P than the plain
// one, and no day's load is in no water (what the landscape kept of the
// water the units took is not taken again).
TEST(LandscapeRecords, LandscapeRoutedSubbasinHandsOnWhatItsUrbanUnitsDid) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("landscape_units");
  dir.copy_sample();
  for (const std::string variant : {"plain", "flagged", "partly"}) {
    const fs::path run = dir / variant;
    copy_sample_with(dir / "subdaily", run, "bmp_units");
    fs::current_path(run);
    // The landscape-routing flag ends each HRU line of sub1.sub (HRUs 3
    // and 4 the pasture and forest).
    for (int n = 62; n <= 66 && variant != "plain"; ++n) {
      if (variant == "partly" && n != 64 && n != 65) continue;
      std::ifstream in("sub1.sub");
      std::string l;
      for (int k = 0; k < n && std::getline(in, l);) ++k;
      ASSERT_EQ(l.rfind("h" + std::to_string(n - 61) + ".hru", 0), 0u) << l;
      ASSERT_EQ(l.back(), '0') << l;
      l.back() = '1';
      in.close();
      okav_test::set_file_line("sub1.sub", n, l);
    }
    std::ifstream in("fig.fig");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind(" finish", 0) == 0)
        for (const char* s : {" save          9     1     7     0     0", "          d001.sav",
                              " save          9     1     8     1     0", "          s001.sav"})
          lines.push_back(s);
      lines.push_back(l);
    }
    in.close();
    fs::remove("fig.fig");
    std::ofstream out("fig.fig");
    for (const std::string& l : lines) out << l << '\n';
    out.close();
    run_sample(run, 2, 1);
  }
  const SavedDays plain = save_by_day(dir / "plain" / "d001.sav", false);
  const SavedDays day = save_by_day(dir / "flagged" / "d001.sav", false);
  const SavedDays steps = save_by_day(dir / "flagged" / "s001.sav", true);
  ASSERT_EQ(plain.size(), 730u);
  ASSERT_EQ(day.size(), 730u);
  ASSERT_EQ(steps.size(), 730u);
  struct Quantity {
    const char* what;
    std::size_t at;  // in the save line
  };
  const Quantity quantities[] = {{"water", 0}, {"sediment", 1}, {"organic N", 2}, {"nitrate", 4},
                                 {"mineral P", 7}, {"CBOD", 8}, {"less persistent bacteria", 14}};
  for (const Quantity& q : quantities) {
    SCOPED_TRACE(q.what);
    int apart = 0, steps_apart = 0;
    std::string first, first_steps;
    double run_sum = 0.0;
    for (const auto& [date, d] : day) {
      const double store = d.q[q.at], own = plain.at(date).q[q.at];
      run_sum += store;
      if (std::fabs(store - own) > 5e-5 * (d.magnitude[q.at] + plain.at(date).magnitude[q.at]) + 1e-9 &&
          apart++ == 0)
        first = std::to_string(date.first) + " day " + std::to_string(date.second) + ": flagged " +
                std::to_string(store) + ", plain " + std::to_string(own);
      const SavedDay& k = steps.at(date);
      if (std::fabs(k.q[q.at] - store) > 1e-5 * store + 5e-5 * (d.magnitude[q.at] + k.magnitude[q.at]) &&
          steps_apart++ == 0)
        first_steps = std::to_string(date.first) + " day " + std::to_string(date.second) + ": day " +
                      std::to_string(store) + ", steps " + std::to_string(k.q[q.at]);
    }
    EXPECT_GT(run_sum, 0.0);
    EXPECT_EQ(apart, 0) << "first " << first;
    EXPECT_EQ(steps_apart, 0) << "first " << first_steps;
  }
  const SavedDays partly = save_by_day(dir / "partly" / "d001.sav", false);
  ASSERT_EQ(partly.size(), 730u);
  // The routed oxygen demand is worked from the eroded carbon and the
  // bacteria the receiving soils take in wash off them again: neither is
  // bound by the plain subbasin's.
  for (const Quantity& q : quantities) {
    if (q.at == 8 || q.at == 14) continue;
    SCOPED_TRACE(std::string("partly: ") + q.what);
    double routed = 0.0, own = 0.0;
    int dry = 0;
    for (const auto& [date, d] : partly) {
      routed += d.q[q.at];
      own += plain.at(date).q[q.at];
      if (d.q[0] == 0.0 && d.q[q.at] > 1e-6) ++dry;
    }
    EXPECT_LE(routed, own * (1.0 + 1e-4)) << "plain " << own;
    EXPECT_EQ(dry, 0);
  }
}
