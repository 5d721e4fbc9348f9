#include "harness.hpp"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/fatal.hpp"
#include "io/command_files.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

#ifndef OKAV_EXAMPLES
#error "OKAV_EXAMPLES must name the sample watershed directory"
#endif

namespace okav_fuzz {
namespace fs = std::filesystem;

namespace {

// The sample watershed's own files (not its subdirectories), kept in memory
// and written back before every input so that a file a previous input
// truncated or replaced cannot change the next run.
std::map<std::string, std::string>& sample_files() {
  static std::map<std::string, std::string> files;
  return files;
}

void load_sample() {
  for (const auto& e : fs::directory_iterator(OKAV_EXAMPLES)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    sample_files()[e.path().filename().string()] = s.str();
  }
}

void write_file(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
}

void enter_scratch() {
  static bool done = false;
  if (done) return;
  done = true;
  const fs::path dir = fs::temp_directory_path() / ("okav_fuzz_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  static const fs::path kept = dir;
  std::atexit([] {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(kept, ec);
  });
  load_sample();
  okav::set_fatal_throws(true);
  // Console output of the readers is not wanted while fuzzing.
  if (std::getenv("OKAV_FUZZ_VERBOSE") == nullptr) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  }
}

// A bounds check that fired is a fault of the reader, not a message for the
// user: it must abort so that the fuzzer records it.
bool is_bounds_failure(const std::string& m) {
  return m.rfind("array ", 0) == 0 &&
         (m.find("outside bounds") != std::string::npos ||
          m.find("copy between arrays") != std::string::npos);
}

void close_all() {
  okav::io::close_input_units();
  okav::io::close_output_units();
  okav::io::close_command_files();
}

}  // namespace

void allocate_small_state() {
  using namespace okav;
  HRU_MAX = 4;
  SUBBASIN_MAX = 2;
  REACH_MAX = 2;
  RESERVOIR_MAX = 2;
  ROUTING_UNIT_MAX = 3;
  HYD_STORE_MAX = 8;
  LAYER_MAX = 12;
  YEAR_MAX = 5;
  STEPS_PER_DAY = 25;
  CROP_SEQ_MAX = 4;
  MGT_OPS_MAX = 40;
  PEST_USE_MAX = 4;
  GAGE_MAX = 4;
  PLANT_DB_MAX = 8;
  URBAN_DB_MAX = 4;
  FERT_DB_MAX = 8;
  PEST_DB_MAX = 8;
  TILL_DB_MAX = 8;
  SEPTIC_DB_MAX = 4;
  RECHOUR_MAX = 2;
  RECDAY_MAX = 2;
  RECMON_MAX = 2;
  RECYEAR_MAX = 2;
  RECCNST_MAX = 2;
  ULVO_REC_MAX = 1;
  ALLOCATE_PARMS();
  // The random-number streams as the control-file reader leaves them.
  RNG_CYCLE_CODE = 0;
  GCYCL();
  // A run of three years from 2001; subbasin 1 holds HRUs 1-2, subbasin 2
  // HRUs 3-4; the object being read is number 1 of its kind.
  YEARS_TOTAL = 3;
  CUR_YEAR = 2001;
  BEGIN_DAY = 1;
  END_DAY = 365;
  CUR_HRU = 1;
  DAY_OF_YEAR = 1;
  CUR_REACH = 1;
  CUR_SUBBASIN = 1;
  CUR_ROUTING_UNIT = 1;
  CMD_NUM1 = 1;
  HRU_COUNT = 0;
  HRU1(1) = 1;
  HRUTOT(1) = 2;
  HRU1(2) = 3;
  HRUTOT(2) = 2;
  for (int s = 1; s <= 2; ++s) SUB_KM(s) = 5.0f;
  for (int j = 1; j <= 4; ++j) {
    HRU_SUB(j) = j <= 2 ? 1 : 2;
    HRU_FR(j) = 0.5f;
    USLE_K(j) = 0.3f;
  }
}

int run_one(const Target& t, const std::uint8_t* data, std::size_t size) {
  enter_scratch();
  close_all();
  okav::reset_state();
  if (t.whole_startup)
    for (const auto& [name, text] : sample_files()) write_file(name, text);
  write_file(t.file, std::string(reinterpret_cast<const char*>(data), size));
  try {
    if (!t.whole_startup) allocate_small_state();
    if (t.setup) t.setup();
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    t.read();
    fedisableexcept(FE_ALL_EXCEPT);
  } catch (const okav::FatalError& e) {
    fedisableexcept(FE_ALL_EXCEPT);
    if (is_bounds_failure(e.message)) {
      std::fprintf(stderr, "bounds check: %s\n", e.message.c_str());
      std::abort();
    }
  }
  close_all();
  return 0;
}

namespace {

struct Registered {
  const char* name;
  Target target;
};

// The targets of the program, filled by their sources' start-up.
std::vector<Registered>& registered() {
  static std::vector<Registered> all;
  return all;
}

const Target* chosen = nullptr;

}  // namespace

bool register_target(const char* name, const Target& t) {
  registered().push_back({name, t});
  return true;
}

}  // namespace okav_fuzz

// The target is the one the program's name calls for: fuzz_<name>.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string called = okav_fuzz::fs::path((*argv)[0]).filename().string();
  for (const auto& r : okav_fuzz::registered())
    if (called == std::string("fuzz_") + r.name) okav_fuzz::chosen = &r.target;
  if (okav_fuzz::chosen == nullptr) {
    std::fprintf(stderr, "%s: no fuzz target of that name; the targets (run as fuzz_<name>):\n",
                 called.c_str());
    for (const auto& r : okav_fuzz::registered()) std::fprintf(stderr, "  %s\n", r.name);
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return okav_fuzz::run_one(*okav_fuzz::chosen, data, size);
}
