// Fixed-percentage management practice: removes the practice's percentages
// of the HRU's sediment (with its particle classes alike), particulate and
// soluble phosphorus, particulate and soluble nitrogen and bacteria, on every
// day it is in force.  Each percentage acts within 0..100.
#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void BMPFIXED() {
  const int j = CUR_HRU;
  practice::scale_sediment(j, practice::kept(BMP_SED(j)));

  const float pp = practice::kept(BMP_PP(j));
  SEDMINPA(j) *= pp;
  SEDMINPS(j) *= pp;
  SEDORGP(j) *= pp;

  const float sp = practice::kept(BMP_SP(j));
  SURQSOLP(j) *= sp;
  MINPGW(j) *= sp;

  SEDORGN(j) *= practice::kept(BMP_PN(j));

  const float sn = practice::kept(BMP_SN(j));
  SURQNO3(j) *= sn;
  LATNO3(j) *= sn;
  NO3GW(j) *= sn;

  const float bac = practice::kept(BMP_BAC(j));
  BACTP_SURQ_DAY *= bac;
  BACTLP_SURQ_DAY *= bac;
  BACTP_SED_DAY *= bac;
  BACTLP_SED_DAY *= bac;
}

}  // namespace okav
