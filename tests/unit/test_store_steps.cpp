// A store hands the next command one day of water and loads, whichever of
// its records that command reads: in every variant of the sample that routes
// in steps, a save of the store's daily record and a save of its step
// records of every store the command list writes hold, over the run, the
// same water, sediment, nutrients, oxygen demand, oxygen, chlorophyll-a,
// pesticides, bacteria and metals, and on no day do the steps carry more of
// a load than the day. A subbasin's steps lag its day (its unit hydrograph
// moves runoff past midnight into the next day's steps while the day keeps
// it), and an add command passes that lag on: there the steps carry no more
// by any day than the days up to it. The steps are what a reach routed in
// steps takes and what the concentration save's daily line shows; the daily
// record is what the run sums, the reach's inflow columns and a daily save
// show. The program runs unchanged, as a user runs it; only the files are
// read, so the comparison is within their print rounding (five digits).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "sample_variant.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 18;  // the recorded quantities of a save line, in file order

// A quantity of the save line; the bacteria are concentrations, compared as
// their products with the water (a count).
const std::array<const char*, kItems> kItem = {
    "water",          "sediment",         "organic N",     "organic P",           "nitrate",
    "ammonium",       "nitrite",          "mineral P",     "CBOD",                "dissolved oxygen",
    "chlorophyll-a",  "dissolved pesticide", "sorbed pesticide", "persistent bacteria",
    "less persistent bacteria", "metal 1", "metal 2",   "metal 3"};
bool is_bacteria(int i) { return i == 13 || i == 14; }

// Print rounding of a save's five digits; the day and the steps over the run.
constexpr double kRounding = 5e-5;
constexpr double kRunTolerance = 5e-3;

// A day of a store's saved records: the quantities (bacteria times water),
// and the sum of their magnitudes over the day's lines, which the rounding
// scales with.
struct Day {
  int year = 0, day = 0;
  std::array<double, kItems> v{}, magnitude{};
};

// The numbers of a line, when it has exactly `count` of them.
bool numbers(const std::string& line, std::size_t count, std::vector<double>& out) {
  std::istringstream in(line);
  out.clear();
  for (std::string w; in >> w;) {
    char* end = nullptr;
    const double x = std::strtod(w.c_str(), &end);
    if (end == w.c_str() || *end != '\0') return false;
    out.push_back(x);
  }
  return out.size() == count;
}

// The days of a save file: lines of day, year, the step number (of a step
// line), the 18 quantities and the temperature; a day's step lines summed.
std::vector<Day> read_save(const fs::path& p) {
  std::vector<Day> days;
  std::ifstream in(p);
  std::vector<double> x;
  for (std::string l; std::getline(in, l);) {
    std::size_t first = 2;
    if (numbers(l, 2 + kItems + 2, x)) first = 3;
    else if (!numbers(l, 2 + kItems + 1, x)) continue;
    const int day = static_cast<int>(x[0]), year = static_cast<int>(x[1]);
    if (days.empty() || days.back().day != day || days.back().year != year || first == 2) {
      days.emplace_back();
      days.back().day = day;
      days.back().year = year;
    }
    Day& d = days.back();
    for (int i = 0; i < kItems; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const double q = x[first + u] * (is_bacteria(i) ? x[first] : 1.0);
      d.v[u] += q;
      d.magnitude[u] += std::fabs(q) * (is_bacteria(i) ? 2.0 : 1.0);
    }
  }
  return days;
}

// The command lines of a command list: the first ten columns name the
// command, the code stands in columns 11-16 and the output store in 17-22.
bool command_line(const std::string& l, int& code, int& store) {
  if (l.size() < 22 || l[0] == '*' || l.find_first_not_of(' ') >= 10) return false;
  code = std::atoi(l.substr(10, 6).c_str());
  store = std::atoi(l.substr(16, 6).c_str());
  return true;
}

// Rewrites the working directory's fig.fig with its save and concentration
// save commands taken out and, before `finish`, a save of the daily record
// and one of the step records of each of `stores` (files dNN.sav, sNN.sav),
// numbered from 1.
void save_stores(const std::vector<std::string>& fig, const std::vector<int>& stores) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < fig.size(); ++i) {
    int code = -1, store = 0;
    const bool cmd = command_line(fig[i], code, store);
    if (cmd && (code == 9 || code == 14)) {
      ++i;  // and its file-name line
      continue;
    }
    if (cmd && code == 0) {
      int n = 0;
      for (int s : stores) {
        char line[80];
        for (int steps = 0; steps <= 1; ++steps) {
          std::snprintf(line, sizeof line, " save     %6d%6d%6d%6d%6d", 9, s, ++n, steps, 0);
          out.emplace_back(line);
          std::snprintf(line, sizeof line, "          %c%02d.sav", steps ? 's' : 'd', s);
          out.emplace_back(line);
        }
      }
    }
    out.push_back(fig[i]);
  }
  fs::remove("fig.fig");
  std::ofstream f("fig.fig", std::ios::trunc);
  for (const auto& l : out) f << l << '\n';
}

// The stores the command list writes, in the order of their first writer,
// and those whose steps lag their day: a subbasin's unit hydrograph moves
// runoff past midnight into the next day's steps while its day keeps it, and
// an add command passes its inputs' lag on.
struct Stores {
  std::vector<int> written;
  std::vector<int> lagging;
  bool lags(int s) const { return std::find(lagging.begin(), lagging.end(), s) != lagging.end(); }
};
Stores written_stores(const std::vector<std::string>& fig) {
  Stores st;
  for (const auto& l : fig) {
    int code = -1, store = 0;
    if (!command_line(l, code, store) || code == 0 || code == 4 || code == 9 || code == 14) continue;
    if (store > 0 && std::find(st.written.begin(), st.written.end(), store) == st.written.end())
      st.written.push_back(store);
    const auto number = [&l](std::size_t at) { return l.size() > at ? std::atoi(l.substr(at, 6).c_str()) : 0; };
    const int in1 = number(22), in2 = number(28);
    if (code == 1 || (code == 5 && (st.lags(in1) || st.lags(in2)))) st.lagging.push_back(store);
  }
  return st;
}

std::vector<std::string> file_lines(const std::string& name) {
  std::ifstream in(name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

struct SubDailyVariant {
  okav_test::Variant v;
  std::function<void()> prepare = nullptr;  // more changes, in the variant's directory
  // Reads the two saves of a store (daily, steps) after its run, in the
  // variant's directory.
  std::function<void(int store, const std::string& daily, const std::string& steps)> inspect = nullptr;
};

struct StoreCheck {
  int stores = 0, days = 0;
  bool in_steps = false;  // the run routed in steps (time-step option 3)
  int faults = 0;
  std::string report;
};

// Compares one store's two files, day by day and over the run.
void compare_store(const std::string& variant, int s, bool lagging, const std::vector<Day>& day,
                   const std::vector<Day>& steps, StoreCheck& c) {
  const std::string who = variant + ", store " + std::to_string(s) + ", ";
  if (day.size() != steps.size() || day.empty()) {
    ++c.faults;
    c.report += who + std::to_string(day.size()) + " days in the daily save, " + std::to_string(steps.size()) +
                " in the step save\n";
    return;
  }
  c.days = std::max(c.days, static_cast<int>(day.size()));
  std::array<double, kItems> total_day{}, total_steps{}, rounding{};
  std::array<int, kItems> days_over{};
  std::array<std::string, kItems> first_over{};
  for (std::size_t k = 0; k < day.size(); ++k) {
    const Day& d = day[k];
    const Day& t = steps[k];
    if (d.year != t.year || d.day != t.day) {
      ++c.faults;
      c.report += who + "line " + std::to_string(k + 1) + " is year " + std::to_string(d.year) + " day " +
                  std::to_string(d.day) + " in the save, year " + std::to_string(t.year) + " day " +
                  std::to_string(t.day) + " in the step save\n";
      return;
    }
    for (int i = 0; i < kItems; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const double a = d.v[u], b = t.v[u];
      total_day[u] += a;
      total_steps[u] += b;
      rounding[u] += kRounding * (d.magnitude[u] + t.magnitude[u]) + 1e-9;
      // The steps hand on no more of a load than the day holds; where they
      // lag the day, no more by any day than the days up to it.
      const bool over = lagging ? total_steps[u] > total_day[u] + rounding[u]
                                : b > a + kRounding * (d.magnitude[u] + t.magnitude[u]) + 1e-9;
      if (i == 0 || !over) continue;
      if (days_over[u]++ == 0) {
        char text[200];
        std::snprintf(text, sizeof text, "year %d day %d: the steps carry %.6g, the day %.6g%s", d.year, d.day,
                      lagging ? total_steps[u] : b, lagging ? total_day[u] : a, lagging ? " (run to date)" : "");
        first_over[u] = text;
      }
    }
  }
  for (int i = 0; i < kItems; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const std::string item = kItem[u];
    const double a = total_day[u], b = total_steps[u];
    if (std::fabs(a - b) > kRunTolerance * std::max(std::fabs(a), std::fabs(b)) + rounding[u]) {
      ++c.faults;
      char text[240];
      std::snprintf(text, sizeof text, "%s over the run: %.6g in the day record, %.6g in the steps%s", item.c_str(),
                    a, b, is_bacteria(i) ? " (times the water)" : "");
      c.report += who + text + "\n";
    }
    if (days_over[u] > 0) {
      ++c.faults;
      c.report += who + item + ", " + first_over[u] + " (" + std::to_string(days_over[u]) + " such days)\n";
    }
  }
  ++c.stores;
}

// Runs the variant in a scratch copy of the sample with a save and a
// save of the step records of every store its command list writes (five
// stores a run, for the ten save files there are) and compares each store's
// two files.
StoreCheck run_saving_every_store(const SubDailyVariant& sv) {
  StoreCheck c;
  okav_test::ScratchDir dir("store_steps");
  dir.copy_sample();
  fs::current_path(dir.path());
  okav_test::derive_variant(sv.v);
  if (sv.prepare) sv.prepare();
  const std::vector<std::string> fig = file_lines("fig.fig");
  const Stores st = written_stores(fig);
  const std::vector<int>& stores = st.written;
  for (std::size_t first = 0; first < stores.size(); first += 5) {
    const std::vector<int> part(stores.begin() + static_cast<std::ptrdiff_t>(first),
                                stores.begin() + static_cast<std::ptrdiff_t>(std::min(first + 5, stores.size())));
    save_stores(fig, part);
    reset_state();
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    c.in_steps = TIME_STEP_OPTION == 3;
    reset_state();
    EXPECT_EQ(status, 0) << sv.v.name;
    for (int s : part) {
      char d[16], k[16];
      std::snprintf(d, sizeof d, "d%02d.sav", s);
      std::snprintf(k, sizeof k, "s%02d.sav", s);
      compare_store(sv.v.name, s, st.lags(s), read_save(d), read_save(k), c);
      if (sv.inspect) sv.inspect(s, d, k);
    }
  }
  return c;
}

// A mill's recorded loads into reach 3 in place of the sewage works: a
// record per 60-minute step of the two simulated years, with 0.1, 0.05 and
// 0.02 kg of its three metals an hour.
void mill_steps() {
  {
    std::ofstream f("mill.hr");
    f << "Willow Creek mill outfall, recorded loads per hour\n\n\n\n\n\n";
    char line[160];
    for (int y = 2001; y <= 2002; ++y)
      for (int d = 1; d <= 365; ++d)
        for (int h = 1; h <= 24; ++h) {
          std::snprintf(line, sizeof line,
                        "%d %d %d %.2f 0.02 0.05 0.01 0.1 0.01 0 0.004 0.4 0.25 0 0 0 6 2 0.1 0.05 0.02\n",
                        d, y, h, 40.0 + 15.0 * std::sin(d * 0.0172) + (h % 6));
          f << line;
        }
  }
  std::vector<std::string> fig = file_lines("fig.fig");
  for (auto& l : fig) {
    if (l.rfind(" reccnst      11     7", 0) == 0) l = " rechour       6     7     1     0     0";
    if (l.find("sewage.cst") != std::string::npos) l = "          mill.hr";
  }
  fs::remove("fig.fig");
  std::ofstream f("fig.fig", std::ios::trunc);
  for (const auto& l : fig) f << l << '\n';
}

const std::pair<std::string, std::pair<int, std::string>> kTwoYears = {
    "file.cio", {8, "               2    | years simulated"}};
std::pair<std::string, std::pair<int, std::string>> basin_item(int line, int value, const char* name) {
  char text[80];
  std::snprintf(text, sizeof text, "%16d    | %s", value, name);
  return {"basins.bsn", {line, text}};
}

}  // namespace

TEST(StoreSteps, EveryStoreHandsOnTheSameDayInItsDailyAndStepRecords) {
  // The variants at time-step option 3, whose stores hold step records (at
  // option 2, the sub-daily rainfall sample and its hourly printing, a store
  // keeps only its day and its step save writes the day's lines).
  const std::vector<SubDailyVariant> variants = {
      {{"subdaily", {kTwoYears}, "urban practices", "bmp_units"}},
      {{"routing", {kTwoYears}, "sub-daily routing"}},
      {{"routing",
        {kTwoYears, basin_item(63, 0, "INSTREAM_QUALITY_OPTION"), basin_item(67, 1, "ROUTED_PEST")},
        "mixing without transformations, atrazine routed"}},
      {{"routing", {kTwoYears}, "reach-outlet ponds", "reach_ponds"}},
      {{"routing", {kTwoYears, basin_item(58, 1, "CH_ROUTING_OPTION")}, "sub-daily Muskingum"}},
      {{"routing", {kTwoYears, basin_item(114, 1, "SUBDAILY_CH_EROSION_OPTION")}, "sub-daily channel erosion"}},
      {{"routing", {kTwoYears}, "recorded loads per step"}, mill_steps},
  };
  for (const SubDailyVariant& v : variants) {
    SCOPED_TRACE(v.v.name);
    const StoreCheck c = run_saving_every_store(v);
    EXPECT_TRUE(c.in_steps) << v.v.name;
    EXPECT_GE(c.stores, 11) << v.v.name;
    EXPECT_EQ(c.days, 730) << v.v.name;
    EXPECT_EQ(c.faults, 0) << c.report;
    std::printf("[%s] %d stores over %d days\n", v.v.name.c_str(), c.stores, c.days);
  }
}

// The lines of a save (a day's, or a step's) as its water (m3) and metals (kg).
struct MetalLine {
  int year = 0, day = 0, step = 0;
  double water = 0.0;
  std::array<double, 3> metal{};
};
std::vector<MetalLine> metal_lines(const std::string& name) {
  std::vector<MetalLine> lines;
  std::ifstream in(name);
  std::vector<double> x;
  for (std::string l; std::getline(in, l);) {
    std::size_t first = 2;
    if (numbers(l, 2 + kItems + 2, x)) first = 3;
    else if (!numbers(l, 2 + kItems + 1, x)) continue;
    MetalLine m;
    m.day = static_cast<int>(x[0]);
    m.year = static_cast<int>(x[1]);
    m.step = first == 3 ? static_cast<int>(x[2]) : 0;
    m.water = x[first];
    for (std::size_t i = 0; i < 3; ++i) m.metal[i] = x[first + 15 + i];
    lines.push_back(m);
  }
  return lines;
}

// The mill's metals reach the lake through reach 3 (store 10) and the lake
// (store 11): neither hands on metal in a day or a step without water, and
// neither releases it above 1.05 x the highest concentration that has
// entered it so far (store 9's steps bring reach 3 its water; reach 3's
// release is the lake's inflow). Both hold the metals with their water:
// those of the mill's first steps still wait in the lake at the end.
TEST(StoreSteps, ReachesAndTheLakeHandOnNoMetalInNoWater) {
  std::map<int, std::vector<MetalLine>> daily, steps;
  const SubDailyVariant v{{"routing", {kTwoYears}, "recorded loads per step"},
                          mill_steps,
                          [&](int store, const std::string& d, const std::string& k) {
                            daily[store] = metal_lines(d);
                            steps[store] = metal_lines(k);
                          }};
  const StoreCheck c = run_saving_every_store(v);
  EXPECT_EQ(c.faults, 0) << c.report;
  for (const int s : {9, 10, 11}) ASSERT_EQ(steps[s].size(), 730u * 24u) << s;
  struct Passage {
    int in, out;
    const char* name;
  };
  for (const Passage p : {Passage{9, 10, "reach 3"}, Passage{10, 11, "the lake"}}) {
    SCOPED_TRACE(p.name);
    int dry_with_metal = 0;
    for (const std::vector<MetalLine>* lines : {&daily[p.out], &steps[p.out]})
      for (const MetalLine& l : *lines)
        for (const double m : l.metal)
          if (l.water <= 0.0 && m != 0.0) {
            if (dry_with_metal++ == 0)
              ADD_FAILURE() << "year " << l.year << " day " << l.day << " step " << l.step << ": " << m
                            << " kg of metal in no water";
          }
    EXPECT_EQ(dry_with_metal, 0);
    std::array<double, 3> entered{}, worst{}, in_total{}, out_total{};
    const std::vector<MetalLine>& in = steps[p.in];
    const std::vector<MetalLine>& out = steps[p.out];
    for (std::size_t t = 0; t < in.size(); ++t)
      for (std::size_t i = 0; i < 3; ++i) {
        in_total[i] += in[t].metal[i];
        out_total[i] += out[t].metal[i];
        if (in[t].water > 0.0) entered[i] = std::max(entered[i], in[t].metal[i] / in[t].water);
        // A release's printed five digits over the water's.
        if (out[t].water > 0.0 && out[t].metal[i] > 0.0)
          worst[i] = std::max(worst[i], out[t].metal[i] / (out[t].water * (1.0 + 1e-4)) / entered[i]);
      }
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_GT(in_total[i], 0.0);
      EXPECT_LE(worst[i], 1.05);
      EXPECT_LT(out_total[i], in_total[i]);
    }
  }
}

// The comparison itself: a store's day and steps that agree pass; steps
// that carry more of a load than their day on one day, or a run that parts
// by more than half a per cent, fail, named by variant, store, item and
// day with both values; steps that lag their day (a subbasin's) pass while
// they lag and fail once they lead.
TEST(StoreSteps, TheComparisonNamesTheStoreItemAndDay) {
  struct Case {
    const char* name;
    bool lagging;
    int day;            // of the 10, the one changed (from 0)
    int item;           // changed there
    double day_value, steps_value;
    const char* named;  // in the report, or "" for none
  };
  const Case cases[] = {
      {"the same", false, 0, 1, 1.0, 1.0, ""},
      {"within print rounding", false, 3, 2, 1.0, 1.00004, ""},
      {"steps over the day", false, 4, 4, 1.0, 1.002, "store 7, nitrate, year 2001 day 5: the steps carry 1.002, the day 1"},
      {"steps under the day over the run", false, 4, 0, 1.0, 0.9, "store 7, water over the run: 10 in the day record, 9.9 in the steps"},
      {"bacteria of the water", false, 2, 13, 1.0, 1.2, "store 7, persistent bacteria, year 2001 day 3"},
      {"a lag past midnight", true, 4, 3, 1.01, 1.0, ""},
      {"steps leading the days", true, 4, 3, 1.0, 1.01, "store 7, organic P, year 2001 day 5: the steps carry 5.01, the day 5 (run to date)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Day> day(10), steps(10);
    for (int k = 0; k < 10; ++k) {
      for (auto* d : {&day[static_cast<std::size_t>(k)], &steps[static_cast<std::size_t>(k)]}) {
        d->year = 2001;
        d->day = k + 1;
        d->v.fill(1.0);
        d->magnitude.fill(1.0);
      }
    }
    day[static_cast<std::size_t>(c.day)].v[static_cast<std::size_t>(c.item)] = c.day_value;
    steps[static_cast<std::size_t>(c.day)].v[static_cast<std::size_t>(c.item)] = c.steps_value;
    if (c.lagging) day[static_cast<std::size_t>(c.day + 1)].v[static_cast<std::size_t>(c.item)] -= 0.01;
    StoreCheck check;
    compare_store("variant", 7, c.lagging, day, steps, check);
    if (std::string(c.named).empty()) {
      EXPECT_EQ(check.faults, 0) << check.report;
    } else {
      EXPECT_GE(check.faults, 1);
      EXPECT_NE(check.report.find(std::string("variant, ") + c.named), std::string::npos) << check.report;
    }
  }
}
