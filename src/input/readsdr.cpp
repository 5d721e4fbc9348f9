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
    // Values at or below 0 take the basin defaults; none is beyond what
    // any drain has (radii and storages deeper than the deepest water,
    // spacings longer than the Earth's circumference, rates beyond the
    // fastest).
    r.opt_at_most("RE", RE(h), limits::kDeepestMm);
    r.opt_at_most("SDRAIN", SDRAIN(h), limits::kEarthCircumferenceM * 1000.0f);
    if (r.more() && SDRAIN(h) > 0.0f)
      limits::require_within(f, r.line(), "SDRAIN", SDRAIN(h), limits::kClosestDrainsMm,
                             limits::kEarthCircumferenceM * 1000.0f);
    r.opt_at_most("DRAIN_CO", DRAIN_CO(h), limits::kFastestRate);
    r.opt_at_most("PC", PC(h), limits::kFastestRate);
    r.opt_at_most("LATKSATF", LATKSATF(h), limits::kFastestRate);
    r.opt_at_most("SSTMAXD", SSTMAXD(h), limits::kDeepestMm);
  }
  f.close();
}

}  // namespace okav
