// Benchmark of the land phase's daily loop: every HRU of a generated
// watershed through its day, subbasin command by subbasin command, for three
// simulated years per iteration, with the processes built so far.  Reports
// HRU-days per second and the memory per HRU, for watersheds of growing size:
// the cost of an HRU-day must not grow with the number of HRUs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdint>

#include "driver/driver.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace {

constexpr int HRUS_PER_SUBBASIN = 20;
constexpr int CORN = 1;
constexpr int WATER = 2;

// A watershed of `hrus` HRUs in subbasins of 20, one subbasin command each;
// every 20th HRU is open water.  The state is built directly, as the readers
// and start-up would leave it.
void build_watershed(int hrus) {
  using namespace okav;
  reset_state();
  const int subbasins = (hrus + HRUS_PER_SUBBASIN - 1) / HRUS_PER_SUBBASIN;
  HRU_MAX = hrus;
  SUBBASIN_MAX = subbasins;
  REACH_MAX = subbasins;
  RESERVOIR_MAX = 1;
  ROUTING_UNIT_MAX = 1;
  HYD_STORE_MAX = subbasins + 1;
  LAYER_MAX = 6;
  YEAR_MAX = 3;
  STEPS_PER_DAY = 24;
  CROP_SEQ_MAX = 3;
  MGT_OPS_MAX = 30;
  PEST_USE_MAX = 3;
  GAGE_MAX = 1;
  PLANT_DB_MAX = 2;
  URBAN_DB_MAX = 1;
  FERT_DB_MAX = 1;
  PEST_DB_MAX = 3;
  TILL_DB_MAX = 1;
  SEPTIC_DB_MAX = 0;
  RECHOUR_MAX = RECDAY_MAX = RECMON_MAX = RECYEAR_MAX = RECCNST_MAX = 1;
  PSTFLG.allocate(PEST_DB_MAX);
  ALLOCATE_PARMS();

  HRU_COUNT = hrus;
  SUBBASIN_COUNT = subbasins;
  COMMAND_COUNT = subbasins;
  CPNM(CORN) = "CORN";
  CPNM(WATER) = "WATR";
  CN_METHOD_OPTION = 1;
  CN_RET_CAP_FACTOR = 1.0f;
  PMIN_MODEL_FLAG = 1;
  CUR_YEAR = 2001;
  for (int s = 1; s <= subbasins; ++s) {
    HRU1(s) = (s - 1) * HRUS_PER_SUBBASIN + 1;
    HRUTOT(s) = s < subbasins ? HRUS_PER_SUBBASIN : hrus - HRU1(s) + 1;
    PHUTOT(s) = 4000.0f;
    CNCOEF_SUB(s) = 1.0f;
    ICODES(s) = 1;
    IHOUTS(s) = s;
    INUM1S(s) = s;
  }
  for (int j = 1; j <= hrus; ++j) {
    HRU_SUB(j) = (j - 1) / HRUS_PER_SUBBASIN + 1;
    IDPLT(j) = j % HRUS_PER_SUBBASIN == 0 ? WATER : CORN;
    SOL_NLY(j) = 4;
    SMX(j) = 150.0f;
    SCI(j) = 0.9f * SMX(j);
    ICR(j) = 1;
  }
}

// Weather of day `day`, varying from HRU to HRU.
void weather_of_day(int day) {
  using namespace okav;
  static const float rain[7] = {0.0f, 0.0f, 12.5f, 0.0f, 3.0f, 0.0f, 27.0f};
  for (int j = 1; j <= HRU_COUNT; ++j) {
    SUBP(j) = rain[(j + day) % 7];
    TMPAV(j) = static_cast<float>((day + j % 11) % 40) - 10.0f;
    HRU_RA(j) = 5.0f + static_cast<float>((day * 3 + j) % 25);
  }
}

std::size_t state_bytes() {
  std::size_t bytes = 0;
  for (const okav::ItemInfo* item : okav::state_registry().items())
    if (item->kind == okav::ItemKind::Array && item->allocated)
      bytes += item->count * item->elem_size;
  return bytes;
}

void BM_HruDayLoop(benchmark::State& st) {
  const int hrus = static_cast<int>(st.range(0));
  build_watershed(hrus);
  std::int64_t hru_days = 0;
  constexpr int YEARS = 3;
  for (auto _ : st) {
    for (int year = 1; year <= YEARS; ++year) {
      okav::CUR_YEAR = 2000 + year;
      for (int day = 1; day <= 365; ++day) {
        okav::CALENDAR_DAY = day;
        weather_of_day(day);
        okav::COMMAND();
      }
      okav::PHUBASE.fill(0.0f);  // the heat-unit clock restarts at the year end
    }
    hru_days += static_cast<std::int64_t>(YEARS) * 365 * hrus;
    benchmark::ClobberMemory();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  st.counters["HRU-days/s"] = benchmark::Counter(static_cast<double>(hru_days),
                                                 benchmark::Counter::kIsRate);
  st.counters["s/HRU-day"] = benchmark::Counter(
      static_cast<double>(hru_days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  st.counters["state_B/HRU"] = static_cast<double>(state_bytes()) / hrus;
  st.counters["peak_RSS_KiB/HRU"] = static_cast<double>(usage.ru_maxrss) / hrus;
}
// Growing sizes, so that the peak memory of each run is its own.
BENCHMARK(BM_HruDayLoop)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
