// Shared driver of the input-reader fuzz targets.  Each target writes the
// fuzz input to a scratch file, opens it as the program would and runs one
// reader on a small model state.  A run that the reader ends with a message
// (FatalError) is an accepted outcome; anything else the sanitizers, the
// bounds checks or the floating-point traps catch is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace okav_fuzz {

// How a target runs its reader.
struct Target {
  const char* file;      // name the fuzz input is written under
  void (*setup)();       // sets the state the reader expects (after allocation)
  void (*read)();        // opens the file where needed and runs the reader
  bool whole_startup;    // true: the sample watershed's files lie beside the input and
                         // the capacities come from the sizing pre-pass
};

int run_one(const Target& t, const std::uint8_t* data, std::size_t size);

// The small state of the object readers: a few of every object.
void allocate_small_state();

// Every target is built into one program; each registers itself under its
// name at start-up, and the program runs the target its own name calls for
// (fuzz_<name>, a link to the program, as scripts/fuzz.sh starts it).
bool register_target(const char* name, const Target& t);

}  // namespace okav_fuzz

// One target: `NAME_setup` and `NAME_read` are defined before the macro;
// OKAV_FUZZ_NAME, the target's name, comes from the build.
#define OKAV_FUZZ_TARGET(FILE, SETUP, READ, STARTUP)                                  \
  namespace {                                                                        \
  [[maybe_unused]] const bool okav_fuzz_registered =                                                  \
      okav_fuzz::register_target(OKAV_FUZZ_NAME, okav_fuzz::Target{FILE, SETUP, READ, STARTUP}); \
  }
