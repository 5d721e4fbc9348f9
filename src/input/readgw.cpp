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
  r.value("SHALLST", SHALLST(h));
  r.value("DEEPST", DEEPST(h));
  r.value("DELAY", DELAY(h));
  r.value("ALPHA_BF", ALPHA_BF(h));
  limits::require_within(f, r.line(), "ALPHA_BF", ALPHA_BF(h), 0.0f, 1.0f, true);
  r.value("GWQMN", GWQMN(h));
  r.value("GW_REVAP", GW_REVAP(h));
  r.value("REVAPMN", REVAPMN(h));
  r.value("RCHRG_DP", RCHRG_DP(h));

  r.opt(GWHT(h));
  r.opt(GW_SPYLD(h));
  if (r.more()) limits::require_not_negative(f, r.line(), "GW_SPYLD", GW_SPYLD(h));
  r.opt(SHALLST_N(h));  // a concentration (mg/L) until converted below
  r.opt(GWMINP(h));
  r.opt(half_life);
  r.opt(LAT_ORGN(h));
  r.opt(LAT_ORGP(h));
  r.opt(ALPHA_BF_D(h));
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
