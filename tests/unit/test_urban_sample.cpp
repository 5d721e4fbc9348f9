// Urban loads on the sample watershed: its town HRUs take regression storm
// loads every day with rain and runoff, and on an option-3 copy of its
// sub-daily variant with build-up and wash-off they wash solids off step by
// step. The land's sediment and nutrient balance names what the urban step
// changes: on every HRU-day the loads after it are the loads before it plus
// the urban blend, summed by load over the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// The five loads the urban step blends and the sediment classes.
struct Loads {
  float sed = 0, san = 0, sil = 0, cla = 0, sag = 0, lag = 0;
  float no3 = 0, orgn = 0, orgp = 0, solp = 0;
  static Loads of(int j) {
    return {SEDYLD(j), SANYLD(j), SILYLD(j), CLAYLD(j), SAGYLD(j), LAGYLD(j),
            SURQNO3(j), SEDORGN(j), SEDORGP(j), SURQSOLP(j)};
  }
};

// The urban blend of the HRU's days over the run, by load, and what was
// found wrong.
struct Seen {
  int urban_days = 0;        // days the urban step changed a load
  int off = 0;               // a load after the step not its blend
  int negative = 0;          // a load below 0
  int classes_off = 0;       // classes not adding up to the yield
  int step_off = 0;          // step solids where the impervious runoff washes nothing
  double sed = 0, no3 = 0, orgn = 0, orgp = 0, solp = 0;  // the blend terms
  double solids = 0;         // t washed off in the steps (UBNTSS)
};

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
std::map<int, Seen> seen;
Loads before;
bool watching = false;
bool after_urban_pending = false;

bool close(float got, float want) { return std::fabs(got - want) <= 2e-6f * std::fabs(want) + 1e-9f; }

bool negative(const Loads& l) {
  return l.sed < 0 || l.san < 0 || l.sil < 0 || l.cla < 0 || l.sag < 0 || l.lag < 0 || l.no3 < 0 ||
         l.orgn < 0 || l.orgp < 0 || l.solp < 0;
}

// The daily regression blend that the loads `b` of HRU j must show after
// the urban step (the inputs of REGRES are those of the step still).
Loads regression_blend(int j, const Loads& b) {
  if (!(PRECIP_DAY > 0.1f && SURFQ(j) > 0.1f)) return b;
  const float f = FIMP(URBLU(j)), g = 1.0f - f, a = HRU_KM(j) * 100.0f;
  const float ls = REGRES(2), ln = REGRES(3), lp = REGRES(4);
  Loads o = b;
  o.sed = 0.001f * ls * f + b.sed * g;
  o.sil = 0.001f * ls * f + b.sil * g;
  o.san = b.san * g, o.cla = b.cla * g, o.sag = b.sag * g, o.lag = b.lag * g;
  o.orgn = 0.7f * ln / a * f + b.orgn * g;
  o.no3 = 0.3f * ln / a * f + b.no3 * g;
  o.orgp = 0.75f * lp / a * f + b.orgp * g;
  o.solp = 0.25f * lp / a * f + b.solp * g;
  return o;
}

bool probe(const char* step) {
  const int j = CUR_HRU;
  const std::string s(step);
  const bool urban_step = s == "URBAN" || s == "URBANHR";
  if (urban_step) {
    before = Loads::of(j);
    watching = true;
    return true;
  }
  // The loads right after the urban step: at the lateral-load step, or at
  // the groundwater nutrients where the day leaves that out.
  if (s == "SOLP") after_urban_pending = true;
  if ((s == "LATSED" || s == "GWNUTR") && after_urban_pending) {
    after_urban_pending = false;
    Seen& d = seen[j];
    const Loads now = Loads::of(j);
    const Loads b = watching ? before : now;
    const bool moved = now.sed != b.sed || now.no3 != b.no3 || now.orgn != b.orgn ||
                       now.orgp != b.orgp || now.solp != b.solp;
    if (watching) {
      if (moved) ++d.urban_days;
      if (TIME_STEP_OPTION < 3 && IURBAN(j) == 1) {
        const Loads w = regression_blend(j, b);
        if (!close(now.sed, w.sed) || !close(now.sil, w.sil) || !close(now.san, w.san) ||
            !close(now.no3, w.no3) || !close(now.orgn, w.orgn) || !close(now.orgp, w.orgp) ||
            !close(now.solp, w.solp))
          ++d.off;
      }
      if (TIME_STEP_OPTION >= 3) {
        // The day's yield is left alone; the solids go by UBNTSS, only in
        // steps whose impervious runoff exceeds 0.025 mm/h.
        if (now.sed != b.sed) ++d.off;
        const float per_hour = 60.0f / static_cast<float>(TIME_STEP_MINUTES);
        for (int k = 1; k <= UBNTSS.extent(1) && k <= STEPS_PER_DAY; ++k) {
          if (UBNTSS(k) < 0.0f || (UBNTSS(k) > 0.0f && !(UBNRUNOFF(k) * per_hour > 0.025f)))
            ++d.step_off;
          d.solids += static_cast<double>(UBNTSS(k));
        }
      }
      d.sed += static_cast<double>(now.sed) - static_cast<double>(b.sed);
      d.no3 += static_cast<double>(now.no3) - static_cast<double>(b.no3);
      d.orgn += static_cast<double>(now.orgn) - static_cast<double>(b.orgn);
      d.orgp += static_cast<double>(now.orgp) - static_cast<double>(b.orgp);
      d.solp += static_cast<double>(now.solp) - static_cast<double>(b.solp);
    }
    if (negative(now)) ++d.negative;
    const float classes = now.san + now.sil + now.cla + now.sag + now.lag;
    if (std::fabs(classes - now.sed) > 1e-5f * now.sed + 1e-9f) ++d.classes_off;
    watching = false;
  }
  return true;
}

void replace_line(const std::filesystem::path& file, int line, const std::string& text) {
  std::ifstream in(file);
  std::stringstream out;
  std::string l;
  for (int n = 1; std::getline(in, l); ++n) out << (n == line ? text : l) << '\n';
  in.close();
  std::filesystem::remove(file);  // a link to the shared sample file
  std::ofstream(file) << out.str();
}

// Runs the sample copy in `dir` with the probe on; returns the status.
int run(const std::filesystem::path& dir) {
  seen.clear();
  watching = false;
  std::filesystem::current_path(dir);
  reset_state();
  hru_day_step_probe = probe;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  reset_state();
  return status;
}

void report(const char* title) {
  for (const auto& [h, d] : seen) {
    if (d.urban_days == 0) continue;
    std::printf("%s HRU %d: %d urban days; urban blend: sediment %+.4f t, nitrate %+.4f, organic N %+.4f, "
                "organic P %+.4f, soluble P %+.4f kg/ha; step solids %.4f t\n",
                title, h, d.urban_days, d.sed, d.no3, d.orgn, d.orgp, d.solp, d.solids);
  }
}
#endif

TEST(UrbanSample, TownHrusTakeRegressionLoadsAndTheBlendIsTheOnlyChange) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  okav_test::ScratchDir dir("urban_sample");
  dir.copy_sample();
  for (const char* variant : {"", "subdaily"}) {
    SCOPED_TRACE(variant);
    ASSERT_EQ(run(dir.path() / variant), 0);
    report(variant);
    int urban = 0;
    for (const auto& [h, d] : seen) {
      EXPECT_EQ(d.off, 0) << "HRU " << h;
      EXPECT_EQ(d.negative, 0) << "HRU " << h;
      EXPECT_EQ(d.classes_off, 0) << "HRU " << h;
      if (d.urban_days > 0) ++urban;
    }
    EXPECT_EQ(urban, 2);  // the two town HRUs
  }
#endif
}

TEST(UrbanSample, BuildUpHruWashesOffStepByStepAtOption3) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  okav_test::ScratchDir dir("urban_sample_steps");
  dir.copy_sample();
  const auto sub = dir.path() / "subdaily";
  replace_line(sub / "basins.bsn", 18,
               "               3    | TIME_STEP_OPTION : rainfall/runoff/routing option (0: daily rainfall, curve number)");
  replace_line(sub / "urban.mgt", 16,
               "               2    | IURBAN: urban loads (0 none, 1 regression, 2 wash-off)");
  ASSERT_EQ(run(sub), 0);
  report("option 3");
  int urban = 0;
  for (const auto& [h, d] : seen) {
    EXPECT_EQ(d.off, 0) << "HRU " << h;
    EXPECT_EQ(d.negative, 0) << "HRU " << h;
    EXPECT_EQ(d.classes_off, 0) << "HRU " << h;
    EXPECT_EQ(d.step_off, 0) << "HRU " << h;
    if (d.urban_days > 0) {
      ++urban;
      EXPECT_GT(d.solids, 0.0) << "HRU " << h;
    }
  }
  EXPECT_EQ(urban, 2);
#endif
}

}  // namespace
