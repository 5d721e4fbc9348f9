// okavsim: daily river-basin water-balance and water-quality simulation.
// Started in a run directory holding file.cio; takes no arguments but
// --help, which prints the usage line.
#include <cstdio>
#include <cstring>

#include "driver/main.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts("usage: okavsim    (run in a directory that holds file.cio and the input files it "
              "names; the result files are written into that directory)");
    return 0;
  }
  return okav::MAIN__();
}
