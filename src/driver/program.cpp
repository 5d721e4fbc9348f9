// okavsim: daily river-basin water-balance and water-quality simulation.
// Started in a run directory holding file.cio; takes no arguments but
// --help (or -h), which prints the usage line and where the results and the
// inputs are described, and --version, which prints the program's version.  Any other argument is refused before anything is
// read or written, so that a mistyped option or a directory name never
// starts a run in the current directory.
#include <cstdio>
#include <cstring>

#include "driver/main.hpp"

namespace {

constexpr const char* kUsage =
    "usage: okavsim    (run in a directory that holds file.cio and the input files it "
    "names; the result files are written into that directory)";
constexpr const char* kReferences =
    "in okavsim's source tree (the checkout this program was built from, not the run "
    "directory):\n"
    "  docs/outputs.md: what every result file and column holds (open output.std first)\n"
    "  docs/inputs.md: every input file, line by line and column by column";
constexpr const char* kVersion = "okavsim OKAV2012 Rev. 582";

bool is_option(const char* a) {
  return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 ||
         std::strcmp(a, "--version") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts(kUsage);
    std::puts(kReferences);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts(kVersion);
    return 0;
  }
  if (argc > 1) {
    int bad = 1;
    while (bad < argc - 1 && is_option(argv[bad])) ++bad;
    if (is_option(argv[bad]))
      std::fprintf(stderr, "okavsim: one argument at most (--help or --version)\n%s\n", kUsage);
    else
      std::fprintf(stderr, "okavsim: unknown argument \"%s\"\n%s\n", argv[bad], kUsage);
    return 2;
  }
  return okav::MAIN__();
}
