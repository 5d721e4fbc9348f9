// Groundwater file of one HRU: the initial water of the shallow and deep
// aquifers, their parameters, and the nutrient values of groundwater and
// lateral flow.
//
// One value per line after a title line.  The title and lines 2-9 must be
// present; lines 10-17 may be missing from any line on and then keep their
// start values.  The aquifer parameters become the daily recession, delay
// and nitrate-survival factors of the groundwater routines, and the HRU's
// revap coefficient becomes that of its subbasin's main channel (so the
// subbasin's last HRU gives it).  The subbasin reader opens the file in
// io::GW_FILE; this reader closes it.
#include <cmath>

#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Fraction of the aquifer's nitrate left after one day for a half-life in
// days (above 0).  For a half-life so short that the quotient would overflow
// the fraction is 0, as exp() of the quotient gives long before that.
float nitrate_survival(float half_life) {
  if (half_life < 1.0e-30f) return 0.0f;
  return std::exp(-0.693f / half_life);
}
}  // namespace

void READGW() {
  io::InFile& f = io::GW_FILE;
  const int h = CUR_HRU;
  LineValueReader r(f);
  float half_life = 0.0f;  // nitrate half-life of this file only (days)

  r.title("title");
  // Waters deeper than the deepest ocean, shares outside 0..1 and negative
  // concentrations are no aquifer's; a value taken from another line (a
  // line missing above it) is refused at the line it was read from.
  // Water held in an aquifer: an aquifer 500 m thick drained at a specific
  // yield of 0.2 gives 100 m (1e5 mm), more than any aquifer a watershed's
  // baseflow draws on; the storages print in fields of six whole digits.
  const float deepest = 1.0e5f;
  const float conc = limits::kPureConcentration;
  r.value("SHALLST", SHALLST(h));
  limits::require_within(f, r.line(), "SHALLST", SHALLST(h), 0.0f, deepest);
  r.value("DEEPST", DEEPST(h));
  limits::require_at_most(f, r.line(), "DEEPST", DEEPST(h), deepest);
  r.value("DELAY", DELAY(h));
  limits::require_at_most(f, r.line(), "DELAY", DELAY(h), limits::kFastestRate);
  r.value("ALPHA_BF", ALPHA_BF(h));
  limits::require_within(f, r.line(), "ALPHA_BF", ALPHA_BF(h), 0.0f, 1.0f, true);
  r.value("GWQMN", GWQMN(h));
  limits::require_within(f, r.line(), "GWQMN", GWQMN(h), 0.0f, deepest);
  r.value("GW_REVAP", GW_REVAP(h));
  limits::require_within(f, r.line(), "GW_REVAP", GW_REVAP(h), 0.0f, 1.0f);
  r.value("REVAPMN", REVAPMN(h));
  limits::require_within(f, r.line(), "REVAPMN", REVAPMN(h), 0.0f, deepest);
  r.value("RCHRG_DP", RCHRG_DP(h));
  limits::require_within(f, r.line(), "RCHRG_DP", RCHRG_DP(h), 0.0f, 1.0f);

  r.opt("GWHT", GWHT(h), 0.0f, limits::kOceanDepthM);
  r.opt("GW_SPYLD", GW_SPYLD(h), 0.0f, 1.0f);
  r.opt("SHALLST_N", SHALLST_N(h), 0.0f, conc);  // mg/L until converted below
  r.opt("GWMINP", GWMINP(h), 0.0f, conc);
  r.opt_at_most("HLIFE_NGW", half_life, limits::kFastestRate);
  r.opt_at_most("LAT_ORGN", LAT_ORGN(h), conc);
  r.opt_at_most("LAT_ORGP", LAT_ORGP(h), conc);
  r.opt_named("ALPHA_BF_D", ALPHA_BF_D(h));
  // 0, the value of a file without this record, leaves the deep aquifer's
  // water in place; a negative one or one above 1 is no recession constant.
  if (r.more()) limits::require_within(f, r.line(), "ALPHA_BF_D", ALPHA_BF_D(h), 0.0f, 1.0f);

  if (half_life <= 0.0f) half_life = GW_NO3_HALFLIFE_DEFAULT;
  if (DEEPST(h) <= 0.0f) DEEPST(h) = 1000.0f;
  if (LAT_ORGN(h) <= 1.0e-6f) LAT_ORGN(h) = 0.0f;
  if (LAT_ORGP(h) <= 1.0e-6f) LAT_ORGP(h) = 0.0f;
  ALPHA_BFE(h) = std::exp(-ALPHA_BF(h));
  if (DELAY(h) < 0.1f) DELAY(h) = 0.1f;
  GW_DELAYE(h) = std::exp(-1.0f / (DELAY(h) + 1.0e-6f));
  SHALLST_N(h) = SHALLST_N(h) * SHALLST(h) / 100.0f;  // mg/L x mm / 100 = kg/ha
  GW_NLOSS(h) = nitrate_survival(half_life);
  ALPHA_BFE_D(h) = std::exp(-ALPHA_BF_D(h));
  CH_REVAP(DAY_OF_YEAR) = GW_REVAP(h);

  f.close();
}

}  // namespace okav
