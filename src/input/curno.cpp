// Curve numbers of an HRU from its curve number for average moisture: the
// dry and wet curve numbers, the maximum retention, the S-curve that ties the
// day's retention to the profile's soil water (retention S3 of the wet curve
// number at field capacity, 2.54 mm at saturation) and the retention
// parameter carried from day to day.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/initial_state.hpp"
#include "state/modparm.hpp"

namespace okav {

void CURNO(float cn, int h) {
  // Callers pass a curve number only when their operation gives one.
  if (!(cn > 0.0f && cn < 100.0f))
    fatal("internal error: curve number " + std::to_string(cn) + " given to HRU " +
          std::to_string(h) + " lies outside 0..100 (exclusive); a curve number of 0 or "
          "blank means no change and must not be passed on");

  CN2(h) = cn;
  // Maximum retention the HRU had before this change.
  if (CN1(h) > 1.0e-6f) SMX_PREV = 254.0f * (100.0f / CN1(h) - 1.0f);

  const float c = 100.0f - cn;
  CN1(h) = cn - 20.0f * c / (c + std::exp(2.533f - 0.0636f * c));
  CN1(h) = std::max(CN1(h), 0.4f * cn);
  CN3(h) = cn * std::exp(0.006729f * c);

  SMX(h) = 254.0f * (100.0f / CN1(h) - 1.0f);
  const float s3 = 254.0f * (100.0f / CN3(h) - 1.0f);
  const float f3 = 1.0f - s3 / SMX(h);
  const float fs = 1.0f - 2.54f / SMX(h);
  ASCRV(f3, fs, SOL_SUMFC(h), SOL_SUMUL(h), WRT(1, h), WRT(2, h));

  if (YEAR_INDEX == 0 || !(SMX_PREV > 0.0f)) {
    // Start-up (and an HRU without an earlier retention): 0.9 of the maximum.
    SCI(h) = 0.9f * SMX(h);
  } else {
    // The retention parameter keeps its fraction of the maximum retention.
    SCI(h) = (1.0f - (SMX_PREV - SCI(h)) / SMX_PREV) * SMX(h);
  }
}

}  // namespace okav
