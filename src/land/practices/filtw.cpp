// Simple edge-of-field filter strip: the HRU's trap efficiency cuts the
// day's sediment, its particle classes, the nutrients carried with sediment
// or dissolved in runoff and the pesticides; the bacteria pass by the HRU's
// pass fraction.  No water amount changes.
#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void FILTW() {
  const int j = CUR_HRU;
  const practice::Bacteria before = practice::Bacteria::today();
  BACTP_SURQ_DAY *= FSRED(j);
  BACTLP_SURQ_DAY *= FSRED(j);
  BACTP_SED_DAY *= FSRED(j);
  BACTLP_SED_DAY *= FSRED(j);

  const float f = 1.0f - TRAPEFF(j);
  SEDORGN(j) *= f;
  SURQNO3(j) *= f;
  SEDORGP(j) *= f;
  SEDMINPA(j) *= f;
  SEDMINPS(j) *= f;
  SURQSOLP(j) *= f;
  practice::scale_sediment(j, f);

  if (HRUPEST(j) == 1) {
    const int n_pest = PEST_USED_COUNT;
    for (int k = 1; k <= n_pest; ++k) {
      PST_SURQ(k, j) *= f;
      PST_SED(k, j) *= f;
    }
  }
  practice::take_from_watershed_bacteria(j, before);
}

}  // namespace okav
