#include "driver/main.hpp"

#include <cstdio>

#include "driver/fatal.hpp"
#include "state/modparm.hpp"

namespace okav {

int MAIN__() {
  install_fp_traps();
  // EXTENSION POINT: start-up order, passes and end of run.
  std::printf(" Execution successfully completed \n");
  return 0;
}

}  // namespace okav
