#include "runs/runs.hpp"

#include "state/modparm.hpp"

namespace okav {

// The generator statistics that a forecast date replaces with those of the
// forecast region, as read from the weather-generator files, and the
// random-cycle code that the forecast re-seed changes.
void store_weather_statistics() {
  OTMPMX.copy_from(TMPMX);
  OTMPMN.copy_from(TMPMN);
  OTMPSTDMX.copy_from(TMPSTDMX);
  OTMPSTDMN.copy_from(TMPSTDMN);
  OPCP_STAT.copy_from(PCP_STAT);
  OPR_W.copy_from(PR_W);
  RNG_CYCLE_CODE_SAVED = RNG_CYCLE_CODE;
}

// Every pass starts from the weather-generator file values and from a
// generator without memory of a previous day.
void restore_weather_statistics() {
  WGNOLD = 0.0f;
  TMPMX.copy_from(OTMPMX);
  TMPMN.copy_from(OTMPMN);
  TMPSTDMN.copy_from(OTMPSTDMN);
  TMPSTDMX.copy_from(OTMPSTDMX);
  PCP_STAT.copy_from(OPCP_STAT);
  PR_W.copy_from(OPR_W);
  RNG_CYCLE_CODE = RNG_CYCLE_CODE_SAVED;
}

}  // namespace okav
