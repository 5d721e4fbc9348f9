// Benchmark of the daily loop on a large synthetic watershed: the per-day
// resets over every array of a day, and a whole simulated year.
// Run: build/release/okav_bench (not part of the test suite).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "driver/driver.hpp"
#include "state/modparm.hpp"

namespace {

void size_large_watershed() {
  okav::reset_state();
  okav::HRU_MAX = 4000;
  okav::SUBBASIN_MAX = 200;
  okav::REACH_MAX = 201;
  okav::RESERVOIR_MAX = 5;
  okav::ROUTING_UNIT_MAX = 1;
  okav::HYD_STORE_MAX = 1200;
  okav::LAYER_MAX = 10;
  okav::YEAR_MAX = 3;
  okav::STEPS_PER_DAY = 2;
  okav::CROP_SEQ_MAX = 3;
  okav::MGT_OPS_MAX = 30;
  okav::PEST_USE_MAX = 3;
  okav::GAGE_MAX = 1;
  okav::PLANT_DB_MAX = 100;
  okav::URBAN_DB_MAX = 10;
  okav::FERT_DB_MAX = 50;
  okav::PEST_DB_MAX = 50;
  okav::TILL_DB_MAX = 50;
  okav::SEPTIC_DB_MAX = 0;
  okav::RECHOUR_MAX = okav::RECDAY_MAX = okav::RECMON_MAX = 1;
  okav::RECYEAR_MAX = okav::RECCNST_MAX = 1;
  okav::PSTFLG.allocate(okav::PEST_DB_MAX);
  okav::ALLOCATE_PARMS();
}

void BM_DailyReset(benchmark::State& st) {
  size_large_watershed();
  for (auto _ : st) {
    okav::SIM_INITDAY();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DailyReset)->Unit(benchmark::kMicrosecond);

void BM_SimulatedYear(benchmark::State& st) {
  size_large_watershed();
  // The year loop prints its progress line; keep it off the benchmark report.
  int saved = dup(1);
  int null = open("/dev/null", O_WRONLY);
  for (auto _ : st) {
    okav::YEARS_TOTAL = 1;
    okav::CUR_YEAR = 2001;
    okav::BEGIN_DAY = 1;
    okav::END_DAY = 365;
    std::fflush(stdout);
    dup2(null, 1);
    okav::SIMULATE();
    std::fflush(stdout);
    dup2(saved, 1);
  }
  close(null);
  close(saved);
}
BENCHMARK(BM_SimulatedYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
