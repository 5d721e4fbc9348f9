// Daily soil water of every soil layer of every HRU (output.swr).
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

void SWRDAY() {
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    line.clear();
    io::put_i(line, CALENDAR_DAY, 5);
    io::put_x(line, 1);
    io::put_a(line, SUBNUM(j).view(), 5);
    io::put_a(line, HRUNO(j).view(), 4);
    io::put_x(line, 1);
    // Every layer of the profile, however many the heading numbers.
    for (int l = 1; l <= SOL_NLY(j); ++l) io::put_e(line, SOL_ST(l, j), 12, 4);
    io::SOIL_WATER_FILE.write_line(line);
  }
}

}  // namespace okav
