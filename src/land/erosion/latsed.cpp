#include <initializer_list>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Sediment and organic nitrogen and phosphorus carried by the lateral and
// groundwater flow of HRU CUR_HRU today, at the HRU's fixed concentrations,
// added to the day's erosion loads. One mm over one km2 is 1000 m3, so with the
// concentration in g/L the sediment is in t.
void LATSED() {
  const int j = CUR_HRU;
  const float flow = LATQ(j) + GW_Q(j);
  const float sed = flow * HRU_KM(j) * LAT_SED(j);
  SEDYLD(j) = SEDYLD(j) + sed;
  SANYLD(j) = SANYLD(j) + sed * DET_SAN(j);
  SILYLD(j) = SILYLD(j) + sed * DET_SIL(j);
  CLAYLD(j) = CLAYLD(j) + sed * DET_CLA(j);
  SAGYLD(j) = SAGYLD(j) + sed * DET_SAG(j);
  LAGYLD(j) = LAGYLD(j) + sed * DET_LAG(j);
  SEDORGN(j) = SEDORGN(j) + flow * LAT_ORGN(j) / 10000.0f;
  SEDORGP(j) = SEDORGP(j) + flow * LAT_ORGP(j) / 10000.0f;

  // No load leaves the HRU below nothing.
  const auto at_least_nothing = [](float& load) {
    if (load < 0.0f) load = 0.0f;
  };
  at_least_nothing(SEDYLD(j));
  at_least_nothing(SANYLD(j));
  at_least_nothing(SILYLD(j));
  at_least_nothing(CLAYLD(j));
  at_least_nothing(SAGYLD(j));
  at_least_nothing(LAGYLD(j));
  at_least_nothing(SEDORGN(j));
  at_least_nothing(SEDORGP(j));
}

}  // namespace okav
