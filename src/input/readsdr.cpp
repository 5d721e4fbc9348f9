// Tile-drain file of one HRU: the six parameters of the drainage-equation
// tile flow (effective drain radius, drain spacing, drainage coefficient,
// pump capacity, lateral conductivity factor, static depressional storage).
//
// The file is a title line and six value lines, repeated to the end of the
// file; every read tolerates the end of the file, each value overwrites the
// one before, so the last group read wins and values never reached keep what
// they held.  Nothing is defaulted here: the subbasin reader gives values of
// 0 or less the basin defaults.  The subbasin reader opens the file in
// io::SDR_FILE; this reader closes it.
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READSDR() {
  io::InFile& f = io::SDR_FILE;
  const int h = CUR_HRU;
  LineValueReader r(f);
  while (r.more()) {
    r.opt_text();
    r.opt(RE(h));
    r.opt(SDRAIN(h));
    r.opt(DRAIN_CO(h));
    r.opt(PC(h));
    r.opt(LATKSATF(h));
    r.opt(SSTMAXD(h));
  }
  f.close();
}

}  // namespace okav
