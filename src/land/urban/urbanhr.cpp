#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Street sweeping when it is due by date or by heat units; at most one
// sweeping per check.
void sweep_check(int j) {
  if (ISWEEP(j) >= 1 && CALENDAR_DAY >= ISWEEP(j)) {
    SWEEP();
    return;
  }
  const float heat = IGRO(j) != 0 ? PHUACC(j) : PHUBASE(j);
  if (PHUSW(j) > 0.0001f && heat > PHUSW(j)) SWEEP();
}

}  // namespace

// Urban loads of HRU CUR_HRU step by step: a step with enough runoff from
// the impervious area washes built-up solids off into UBNTSS and puts their
// dissolved nutrients in place of the impervious share of the day's runoff
// nutrient loads, and adds their organic nitrogen and phosphorus to the
// day's loads on sediment (those of the steps' erosion, which comes from the
// pervious area alone); a dry step ages the build-up and may sweep the
// streets. The solids join the day's sediment yield after the runoff lag.
void URBANHR() {
  const int j = CUR_HRU;
  const int u = URBLU(j);
  if (u < 1) return;
  const bool washes = IURBAN(j) == 1 || IURBAN(j) == 2;
  const float minutes = static_cast<float>(TIME_STEP_MINUTES);
  const float f = FIMP(u);
  const int steps = std::min({STEPS_PER_DAY, UBNRUNOFF.extent(1), UBNTSS.extent(1)});
  bool blended = false;

  for (int k = 1; washes && k <= steps; ++k) {
    const float intensity = UBNRUNOFF(k) * 60.0f / minutes;  // mm/h
    if (!(intensity > 0.025f && SURFQ(j) > 0.1f)) {
      TWASH(j) += minutes / 1440.0f;
      sweep_check(j);
      continue;
    }
    const float built = urban_buildup(u, TWASH(j));  // kg per curb km
    // A step washes solids off, never on: the exponent is not below 0.
    const float x = std::max(0.0f, URBCOEF(u) * intensity);
    double left = static_cast<double>(built * std::exp(-x * minutes / 60.0f));
    if (left < 1e-6) left = 0.0;
    TWASH(j) = static_cast<float>(urban_buildup_age(u, left, TWASH(j)));

    // Washed-off solids and their nutrients (kg per ha of impervious area).
    const float washed = static_cast<float>(
        std::max(0.0, (static_cast<double>(built) - left) * static_cast<double>(CURBDEN(u))));
    const float tn = TNCONC(u) * washed / 1000000.0f;
    const float tp = TPCONC(u) * washed / 1000000.0f;
    const float no3 = TNO3CONC(u) * washed / 1000000.0f;
    UBNTSS(k) = 0.001f * washed * HRU_HA(j) * f;

    // The impervious share of the day's runoff loads is given up once, at
    // the first wash-off step; every wash-off step then adds its own urban
    // share, so the shares of earlier steps stay.
    if (!blended) {
      const float g = 1.0f - f;
      SURQNO3(j) *= g;
      SURQSOLP(j) *= g;
      blended = true;
    }
    SURQNO3(j) += f * no3;
    // Solids whose nitrate exceeds their total nitrogen carry no organic
    // nitrogen.
    const float urban_orgn = f * std::max(0.0f, tn - no3);
    const float urban_orgp = f * 0.75f * tp;
    SEDORGN(j) += urban_orgn;
    SEDORGP(j) += urban_orgp;
    // The wash-off's organic N and P leave with its solids, unlagged.
    URBAN_SEDORGN_DAY += urban_orgn;
    URBAN_SEDORGP_DAY += urban_orgp;
    SURQSOLP(j) += f * 0.25f * tp;
  }

  if (SURFQ(j) < 0.1f) sweep_check(j);
}

}  // namespace okav
