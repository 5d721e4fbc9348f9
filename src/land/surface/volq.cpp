#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace {

// Runoff of the curve-number equation for a retention parameter s (mm) and
// p mm of water; none until p exceeds the initial abstraction 0.2 s.
float cn_runoff(float p, float s) {
  const float excess = p - 0.2f * s;
  if (excess <= 0.0f) return 0.0f;
  return excess * excess / (p + 0.8f * s);
}

}  // namespace

// Runoff volume of the day by the method the time step asks for.
void VOLQ() {
  if (TIME_STEP_OPTION == 0) {
    SURQ_DAYCN();
  } else {
    SURQ_GREENAMPT();
  }
}

// Daily curve-number runoff; the directly connected impervious part of urban
// land runs off with a curve number of 98.
void SURQ_DAYCN() {
  const int j = CUR_HRU;
  const float p = PRECIP_DAY;
  const float q = cn_runoff(p, 25400.0f / CNDAY(j) - 254.0f);
  if (q > 0.0f) SURFQ(j) = q;
  if (IURBAN(j) > 0) {
    const float qi = cn_runoff(p, 25400.0f / 98.0f - 254.0f);
    const float c = FCIMP(URBLU(j));
    SURFQ(j) = SURFQ(j) * (1.0f - c) + qi * c;
  }
}

}  // namespace okav
