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

}  // namespace okav_fuzz

// One target: `NAME_setup` and `NAME_read` are defined before the macro.
#define OKAV_FUZZ_TARGET(FILE, SETUP, READ, STARTUP)                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    static const okav_fuzz::Target t{FILE, SETUP, READ, STARTUP};                    \
    return okav_fuzz::run_one(t, data, size);                                        \
  }
