// Scheduled irrigation of HRU CUR_HRU from the shallow or the deep aquifers
// of a source subbasin's HRUs, or from outside the watershed.
#include <algorithm>

#include "land/management/irrigation.hpp"
#include "land/management/operations.hpp"
#include "land/water_bodies/pothole.hpp"
#include "state/modparm.hpp"

namespace okav {

void IRRSUB() {
  const int j = CUR_HRU;
  // The operation's source becomes the HRU's current source.
  IRRSC(j) = IRR_SC(j);
  IRRNO(j) = IRR_NO(j);
  const int code = IRRSC(j);
  const int sub = IRRNO(j);
  const float cj = HRU_HA(j) * 10.0f;  // m3 per mm over the HRU
  if (!(cj > 0.0f)) return;
  const float e = delivery_efficiency(IRREFM(j));

  // What the source can give, mm over the HRU, at most the profile's
  // field-capacity water.
  float available = 0.0f;
  float usable = 0.0f;  // m3 the aquifers can deliver after the delivery losses
  float held = 0.0f;    // m3 the aquifers hold
  const AquiferSource src = aquifer_source(code);
  if (code == IRR_SRC_SHALLOW || code == IRR_SRC_DEEP) {
    // A trace left in a shallow aquifer counts as empty.
    if (code == IRR_SRC_SHALLOW)
      for_each_source_hru(sub, [](int k, float) {
        if (SHALLST(k) < 1e-6f) SHALLST(k) = 0.0f;
      });
    held = aquifer_volume(src, sub);
    usable = held * e;
    available = std::min(SOL_SUMFC(j), usable / cj);
  } else if (code == IRR_SRC_OUTSIDE) {
    available = SOL_SUMFC(j);
  }
  if (!(available > 0.0f)) return;

  float asked = IRRAMT(j);
  if (asked < 1e-6f) asked = SOL_SUMFC(j);
  float depth = std::min(available, asked);

  const bool pothole = POT_FR(j) > 1e-6f;
  if (code != IRR_SRC_OUTSIDE) {
    // Too little water in the aquifers to share out: nothing is delivered.
    if (!(usable > 0.01f)) return;
    // Water put into a pothole reaches it without delivery losses; water
    // spread on the field loses the share 1 - e on its way.
    const float ratio = pothole ? 1.0f : e;
    const float lost = withdraw_from_aquifers(src, sub, depth * cj / ratio, held);
    depth = lost * ratio / cj;
    if (!(depth > 0.0f)) return;
  }

  if (pothole) {
    // The water goes into the pothole, all of it: the pothole's inflow.
    fill_pothole(j, depth);
    return;
  }
  IRR_SQ_FRAC = AUTO_WSTR(j) > 0.0f ? IRR_ASQ(j) : IRRSQ(j);
  IRRIGATE(j, depth);
}

}  // namespace okav
