// Daily flow velocity and depth of every reach (output.vel, output.dep).
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The day, the year and one F12.4 field per reach, all on one line.
void write_reach_line(io::OutFile& f, const Array1<float>& values) {
  static std::string line;
  line.clear();
  io::put_i(line, CALENDAR_DAY, 5);
  io::put_i(line, CUR_YEAR, 5);
  const int n = std::min(REACH_COUNT, values.ubound(1));
  for (int i = 1; i <= n; ++i) io::put_f(line, values(i), 12, 4);
  f.write_line(line);
}

}  // namespace

void VELDAY() {
  write_reach_line(io::VELOCITY_FILE, VEL_CHAN);
  write_reach_line(io::DEPTH_FILE, DEP_CHAN);
}

}  // namespace okav
