// The closing water balance of the watershed on the sample: for each printed
// year, the yearly row's precipitation, evapotranspiration and water yield,
// with the terms the row does not print taken from the state, account for
// the change of every water store of the land, weighted by the HRUs' shares
// of the watershed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/hru_day.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

double d(float v) { return static_cast<double>(v); }

// Every water store of HRU j (mm over the HRU).
double soil_water(int j) {
  double w = 0.0;
  for (int l = 1; l <= SOL_NLY(j) && l <= SOL_ST.ubound(1); ++l) w += d(SOL_ST(l, j));
  return w;
}

double water_of(int j) {
  double w = soil_water(j);
  const double dl = d(GW_DELAYE(j));
  const double in_transit = dl < 1.0 ? dl / (1.0 - dl) * d(RCHRG(j)) : 0.0;
  double surface_lag = d(SURF_BS(1, j));
  if (TIME_STEP_OPTION >= 2) {
    const int steps = std::min(STEPS_PER_DAY, HHSURF_BS.ubound(3));
    surface_lag = steps >= 1 ? d(HHSURF_BS(1, j, steps)) : 0.0;
  }
  const double ha = d(HRU_HA(j));
  const double ponds = ha > 0.0 ? (d(PND_VOL(j)) + d(WET_VOL(j))) / (10.0 * ha) : 0.0;
  return w + d(SNO_HRU(j)) + d(CANSTOR(j)) + surface_lag + d(QIRD(j)) +
         d(BSS(1, j)) + d(BSS(3, j)) + in_transit + d(SHALLST(j)) + d(DEEPST(j)) +
         d(POT_VOL(j)) + d(POT_SEEP(j)) + ponds + d(RCHRG_SRC(j)) + d(SEEP_CARRY(j));
}

double watershed_water() {
  double s = 0.0;
  for (int j = 1; j <= HRU_COUNT; ++j) s += water_of(j) * d(HRU_DAFR(j));
  return s;
}

bool printed() { return YEAR_INDEX > SKIP_YEARS; }

// The terms of one printed year (mm over the watershed).
struct Year {
  double start = 0.0, end = 0.0;  // the stores
  double inside = 0.0;            // store change within the HRUs' days
  // Into the HRUs' days: septic effluent, irrigation, water-use net
  // additions, overland and routed inflow, retention irrigation.
  double septic = 0.0, irrigation = 0.0, water_use = 0.0, overland = 0.0, routed_gw = 0.0,
         retention = 0.0;
  // Out of them: irrigation drawn from the HRU's own aquifers, revap, open
  // water evaporation. (Seepage of ponds, wetlands and reservoirs waits in
  // a store of the HRU for its next recharge.)
  double withdrawn = 0.0, revap = 0.0, open_water_evaporation = 0.0;
};

std::map<int, Year> years;
bool started = false;
int open_hru = 0;  // the HRU whose day runs, 0 between HRU-days
double soil_before_surface = 0.0;
double hru_start = 0.0, before_water_use = 0.0, septic_applied = 0.0;

void day_step(const char* step) {
  if (!printed()) return;
  const std::string s(step);
  if (s == "SIM_INITDAY" && !started) {
    started = true;
    years[CUR_YEAR].start = watershed_water();
  } else if (s == "WRITED") {
    years[CUR_YEAR].end = watershed_water();
    years[CUR_YEAR + 1].start = years[CUR_YEAR].end;
  }
}

// An irrigation of the HRU: the water it got (to infiltrate, to run off,
// into its pothole) enters its day, and what its own aquifers gave leaves
// that day (the water lost on the way with it). Another HRU's aquifer drawn
// on changes outside that HRU's day.
void measure(void (*routine)()) {
  const int j = CUR_HRU;
  auto got = [j] { return d(AIRD(j)) + d(QIRD(j)) + d(POT_VOL(j)); };
  auto own = [j] { return d(SHALLST(j)) + d(DEEPST(j)); };
  const double before = got(), held = own();
  routine();
  // Outside the HRU's day (the day's scheduled operations) the water waits
  // for the HRU's next day and is counted there.
  if (!printed() || j != open_hru) return;
  const double fr = d(HRU_DAFR(j));
  years[CUR_YEAR].irrigation += (got() - before) * fr;
  years[CUR_YEAR].withdrawn += (held - own()) * fr;
}

bool management(const char* routine) {
  if (std::string(routine) != "IRRSUB") return true;
  measure(IRRSUB);
  return false;
}

bool hru_step(const char* step) {
  const std::string s(step);
  const int j = CUR_HRU;
  if (s == "VARINIT") {
    open_hru = j;
    hru_start = water_of(j);
    if (printed()) {
      years[CUR_YEAR].routed_gw += d(GWQ_RU(j)) * d(HRU_DAFR(j));
      // Irrigation water applied before the HRU's day infiltrates in it.
      years[CUR_YEAR].irrigation += d(AIRD(j)) * d(HRU_DAFR(j));
    }
  } else if (s == "SURFACE") {
    soil_before_surface = soil_water(j);
  } else if (s == "PERCMAIN" && printed()) {
    // Retention-irrigation water pumped from the subbasin's retention ponds
    // onto the soil: the surface step changes the soil water only by it.
    if (RI_LUFLG(j) == 1)
      years[CUR_YEAR].retention += (soil_water(j) - soil_before_surface) * d(HRU_DAFR(j));
    // Septic effluent enters the biozone layer when it is not frozen.
    const int l = I_SEP(j);
    if (ISEP_OPT(j) != 0 && l >= 1 && l <= SOL_NLY(j) && SOL_TMP(l, j) > 0.0f)
      septic_applied += d(QSTEMM(j)) * d(HRU_DAFR(j));
  } else if (s == "AUTOIRR") {
    measure(AUTOIRR);
    return false;
  } else if (s == "WATUSE") {
    before_water_use = water_of(j);
  } else if (s == "SUMV") {
    open_hru = 0;
  }
  if (s == "SUMV" && printed()) {
    Year& y = years[CUR_YEAR];
    const double fr = d(HRU_DAFR(j));
    y.inside += (water_of(j) - hru_start) * fr;
    y.septic += septic_applied;
    septic_applied = 0.0;
    y.overland += d(OVRLND(j)) * fr;
    y.revap += d(SA_REVAP_DAY) * fr;
    const double ha = d(HRU_HA(j));
    const double open_m3 = d(PND_EVAP_DAY) + d(WET_EVAP_DAY);
    y.open_water_evaporation += (ha > 0.0 ? open_m3 / (10.0 * ha) : 0.0) * fr + d(POT_EVAP_DAY) * fr;
  }
  return true;
}

void hru_step_end(const char* step) {
  if (std::string(step) == "WATUSE" && printed())
    years[CUR_YEAR].water_use += (water_of(CUR_HRU) - before_water_use) * d(HRU_DAFR(CUR_HRU));
}

// Yearly rows of output.std by year: the 19 values.
std::map<int, std::vector<double>> yearly_rows(const std::string& text) {
  std::map<int, std::vector<double>> rows;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) {
    if (l.size() != 158 || l.find("TILENO3") != std::string::npos ||
        l.find("(mm)") != std::string::npos)
      continue;
    const int period = std::stoi(l.substr(0, 5));
    if (period < 1000) continue;
    std::vector<double> v;
    for (size_t i = 0; i < 19; ++i) v.push_back(std::stod(l.substr(5 + 8 * i + (i >= 15 ? 1 : 0), 8)));
    rows[period] = v;
  }
  return rows;
}

#endif

class ClosingBalanceTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ClosingBalanceTest, PrintedYearsCloseTheWatershedWaterBalance) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  const auto [frequency, warm_up] = GetParam();
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("closing_balance");
  dir.copy(OKAV_EXAMPLES, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::string cio = okav_test::slurp_file(dir / "file.cio");
  for (const auto& [label, v] : {std::pair{"| print frequency", frequency}, {"| warm-up years", warm_up}}) {
    const auto at = cio.find(label);
    ASSERT_NE(at, std::string::npos);
    const auto start = cio.rfind('\n', at) + 1;
    cio.replace(start, 16, std::string(15, ' ') + std::to_string(v));
  }
  std::ofstream(dir / "file.cio", std::ios::binary) << cio;
  dir.enter();
  reset_state();
  years.clear();
  started = false;
  driver_step_probe = day_step;
  hru_day_step_probe = hru_step;
  hru_day_step_end_probe = hru_step_end;
  management_step_probe = management;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  driver_step_probe = nullptr;
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  management_step_probe = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);

  const std::string summary = okav_test::slurp_file(dir / "output.std");
  const auto rows = yearly_rows(summary);
  ASSERT_EQ(rows.size(), static_cast<size_t>(3 - warm_up));
  // Water in less water out against the change of the stores; `rounding`
  // is the printed rounding of the table's terms.
  auto expect_closed = [](const std::string& what, const Year& y, double precipitation, double et,
                          double water_yield, double rounding) {
    // Water brought between the HRUs' days: transmission losses of the
    // reaches into the deep aquifers, reservoir seepage, irrigation drawn
    // from another HRU's aquifer, water applied to wait for the next day.
    const double change = y.end - y.start;
    const double outside = change - y.inside;
    const double in = precipitation + y.septic + y.irrigation + y.water_use + y.overland +
                      y.routed_gw + y.retention + outside;
    const double out = et + y.revap + water_yield + y.open_water_evaporation + y.withdrawn;
    EXPECT_NEAR(in - out, change, rounding + 1e-4 * (std::fabs(in) + std::fabs(out)))
        << what << ": precipitation " << precipitation << " septic " << y.septic
        << " irrigation " << y.irrigation << " (own aquifers " << y.withdrawn << ") water use "
        << y.water_use << " outside " << outside << " ET " << et << " revap " << y.revap
        << " yield " << water_yield << " store change " << change;
  };
  Year pass;
  pass.start = years[rows.begin()->first].start;
  double p = 0.0, e = 0.0, q = 0.0;
  for (const auto& [year, v] : rows) {
    ASSERT_TRUE(years.count(year)) << year;
    const Year& y = years[year];
    expect_closed("year " + std::to_string(year), y, v[0], v[7], v[9], 3 * 0.005);
    pass.end = y.end;
    for (auto [sum, term] : {std::pair{&pass.inside, y.inside}, {&pass.septic, y.septic},
                             {&pass.irrigation, y.irrigation}, {&pass.water_use, y.water_use},
                             {&pass.overland, y.overland}, {&pass.routed_gw, y.routed_gw},
                             {&pass.retention, y.retention}, {&pass.withdrawn, y.withdrawn},
                             {&pass.revap, y.revap},
                             {&pass.open_water_evaporation, y.open_water_evaporation}})
      *sum += term;
    p += v[0];
    e += v[7];
    q += v[9];
  }
  // The pass from the average-annual basin values times the printed years.
  auto basin = [&summary](const std::string& label) {
    const auto at = summary.find(std::string(14, ' ') + label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0.0 : std::stod(summary.substr(at + 14 + label.size(), 8));
  };
  const double n = static_cast<double>(rows.size());
  expect_closed("the pass", pass, basin("PRECIP = ") * n, basin("ET = ") * n,
                basin("TOTAL WATER YLD = ") * n, (0.05 + 0.05 + 0.005) * n);
  EXPECT_GT(p + e + q, 0.0);
#endif
}

INSTANTIATE_TEST_SUITE_P(PrintFrequencyAndWarmUp, ClosingBalanceTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}));

}  // namespace
