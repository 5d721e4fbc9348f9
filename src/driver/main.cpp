// Program entry: the start-up order, the passes and the end of the run.
#include "driver/main.hpp"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "driver/driver.hpp"
#include "base/fatal.hpp"
#include "io/output_units.hpp"
#include "io/run_files.hpp"
#include "input/basin_inputs.hpp"
#include "input/time_step_check.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "land/surface/surface_steps.hpp"
#include "output/output.hpp"
#include "routing/channel_section.hpp"
#include "routing/routing.hpp"
#include "runs/runs.hpp"
#include "state/modparm.hpp"
#include "state/run_position.hpp"

namespace okav {

namespace {

// An integer as exactly `width` digits with leading zeros; asterisks when it
// does not fit (negative numbers included, which would need a sign column).
template <int N>
void zero_padded(Text<N>& out, int value) {
  char buf[N];
  int v = value;
  bool fits = v >= 0;
  for (int k = N - 1; k >= 0 && fits; --k) {
    buf[k] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  if (v != 0) fits = false;
  if (!fits)
    for (char& ch : buf) ch = '*';
  out.assign(std::string_view(buf, N));
}

}  // namespace

void write_banner() {
  std::fputs(" " "               OKAV2012               " "\n"
             "               Rev. 582               " "\n"
             "                                      " "\n"
             "               PC Version             " "\n"
             " Program reading from file.cio . . . executing" "\n"
             "\n",
             stdout);
  std::fflush(stdout);
}

void build_hru_identifiers() {
  for (int j = 1; j <= HRU_MAX; ++j) {
    zero_padded(SUBNUM(j), HRU_SUB(j));
    zero_padded(HRUNO(j), HRU_SEQ(j));
  }
}

void release_start_up_pages() {
  // Whole pages of the heap that the start-up's scratch storage (database
  // tables read line by line, per-file formats) freed go back to the system
  // before the days run; when used again they are fresh zero pages.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void decide_passes() {
  if (RUN_VARIANT_OPTION == 1) {
    PASS_COUNT = 2;
  } else if (FORECAST_PASSES > 1) {
    PASS_COUNT = FORECAST_PASSES;
  } else {
    PASS_COUNT = 1;
  }
  if (PASS_COUNT > 1) {
    driver_step("STOREINITIAL");
    STOREINITIAL();
  }
}

void run_passes() {
  if (CALIB_OPTION == 4) return;  // start-up only: inputs read, headings written
  const int passes = PASS_COUNT;
  for (int k = 1; k <= passes; ++k) {
    PASS_INDEX = k;
    driver_step("SIMULATE");
    SIMULATE();
    driver_step("FINALBAL");
    FINALBAL();
    driver_step("WRITEAA");
    WRITEAA();
    driver_step("PESTW");
    PESTW();
    if (PASS_INDEX < passes) {
      driver_step("REWIND_INIT");
      REWIND_INIT();
    }
  }
}

void end_of_run() {
  io::close_input_units();
  io::close_output_units();
  std::fputs(" Result files are in this directory; okavsim's docs/outputs.md says what they hold\n",
             stdout);
  std::fputs("\n Execution successfully completed \n", stdout);
  std::fflush(stdout);
}

void read_watershed_inputs() {
  forget_entries_before_run();
  GETALLO();
  ALLOCATE_PARMS();
  READFILE();

  READBSN();
  check_sub_daily_step();
  if (CARBON_OPTION == 1) io::open_carbon_profile_model1();
  READWWQ();
  if (FORECAST_YEAR > 0 && FORECAST_DAY > 0) READFCST();
  READPLANT();
  READTILL();
  READPEST();
  READFERT();
  READURBAN();
  READSEPTWQ();
  READLUP();

  READFIG();
  check_land_use_files();
  say_entries_before_run();
}

int MAIN__() {
  install_fp_traps();
  set_run_position_source(current_run_position);

  VERSION_BANNER = "OKAV Nov 14 2012    VER 2012/Rev 582";
  write_banner();

  // Outputs are held until every input of the start-up is read and every
  // output name checked against the inputs: a refused run overwrites nothing.
  io::begin_run_files();
  read_watershed_inputs();

  READATMODEP();
  // A weather record or a file of daily records that ends before the run
  // does, begins after it, or holds a value its daily reader would refuse,
  // is refused before any output is created.
  check_weather_span();
  check_day_records();
  size_bankfull_memo();
  READINPT();
  // Infiltration by steps needs a step length and soils that hold water:
  // refused at start-up rather than on the first wet day.
  check_green_ampt_setup();
  // The measured-weather files are opened, and a blank or short one
  // refused, before the first output file is made.
  OPENWTH();
  // Every start-up check has run: the held outputs are created now.
  io::release_outputs();
  STD1();
  STD2();
  HEADOUT();

  build_hru_identifiers();
  decide_passes();
  if (CALIB_OPTION != 4) release_start_up_pages();
  run_passes();
  end_of_run();
  return 0;
}

}  // namespace okav
