// Program entry: the start-up order, the passes and the end of the run.
#include "driver/main.hpp"

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "driver/driver.hpp"
#include "base/fatal.hpp"
#include "io/output_units.hpp"
#include "io/run_files.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "land/surface/surface_steps.hpp"
#include "output/output.hpp"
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
  // The program's code and constant data are pages of its own file, mapped
  // as they are first used: by the end of the start-up the readers of every
  // input have brought most of them in, though the days run only a part of
  // them.  Handing those pages back lets the days map again only what they
  // use, read anew from the file.  Only mappings of the program's file that
  // are read-only and hold no page the program ever wrote (no relocated page,
  // which would be lost) are handed back.  Anything that cannot
  // be read leaves the pages as they are.
#if defined(__GLIBC__)
  // Whole pages of the heap that the start-up's scratch storage freed go back
  // to the system too (they are zero pages when used again).
  malloc_trim(0);
#endif
  std::FILE* maps = std::fopen("/proc/self/smaps", "r");
  if (maps == nullptr) return;
  const auto here = reinterpret_cast<std::uintptr_t>(&release_start_up_pages);
  struct Range {
    std::uintptr_t from = 0, to = 0;
    bool read_only = false;  // private, readable, not writable
    bool written = true;     // some page is the program's own copy (or not known)
    char name[512] = "";
  };
  constexpr int kRanges = 16;
  static Range ranges[kRanges];
  int count = 0;
  char program[512] = "";
  Range* open = nullptr;  // the mapping whose fields are being read
  char line[600];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long from = 0, to = 0;
    char perms[8] = "";
    int path_at = 0;
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &from, &to, perms, &path_at) >= 3 &&
        path_at > 0) {
      // A mapping's first line.
      open = nullptr;
      if (line[path_at] != '/') continue;  // file mappings only
      char* end = std::strchr(line + path_at, '\n');
      if (end != nullptr) *end = '\0';
      if (here >= from && here < to) std::snprintf(program, sizeof program, "%s", line + path_at);
      if (count == kRanges) continue;
      Range& r = ranges[count++];
      r.from = from;
      r.to = to;
      r.read_only = perms[0] == 'r' && perms[1] == '-' && perms[3] == 'p';
      r.written = true;
      std::snprintf(r.name, sizeof r.name, "%s", line + path_at);
      open = &r;
      continue;
    }
    if (open == nullptr) continue;
    // A page the program wrote is its own copy, counted as anonymous.
    unsigned long kib = 0;
    if (std::sscanf(line, "Anonymous: %lu", &kib) == 1) open->written = kib != 0;
  }
  std::fclose(maps);
  if (program[0] == '\0') return;
  for (int k = 0; k < count; ++k) {
    const Range& r = ranges[k];
    if (r.read_only && !r.written && std::strcmp(r.name, program) == 0)
      madvise(reinterpret_cast<void*>(r.from), r.to - r.from, MADV_DONTNEED);
  }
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
  std::fputs("\n Execution successfully completed \n", stdout);
  std::fflush(stdout);
}

void read_watershed_inputs() {
  GETALLO();
  ALLOCATE_PARMS();
  READFILE();

  READBSN();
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
  io::release_outputs();
  READINPT();
  // Infiltration by steps needs a step length and soils that hold water:
  // refused at start-up rather than on the first wet day.
  check_green_ampt_setup();
  STD1();
  STD2();
  OPENWTH();
  HEADOUT();

  build_hru_identifiers();
  decide_passes();
  if (CALIB_OPTION != 4) release_start_up_pages();
  run_passes();
  end_of_run();
  return 0;
}

}  // namespace okav
