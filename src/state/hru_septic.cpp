/*
 * Defines the septic-system state of the HRUs and sizes it in one call. Items of type Array1 stand
 * on their own, while HruValue items reach a member of the HRU's shared record.
 * allocate_hru_septic reads HRU_MAX when it runs, so that capacity must be final before the call,
 * and the call must come before the first element is used.
 */
#include "state/hru_septic.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<int> ISEP_HRU{"ISEP_HRU"};
// The member pointer fixes both the place in the record and the element type, int here and float
// for BZ_Z. It must match the extern declaration or the build fails; the compiler does not check
// the name string against either.
HruValue<&HruValueRecord::ISEP_TYP> ISEP_TYP{"ISEP_TYP"};
HruValue<&HruValueRecord::ISEP_IYR> ISEP_IYR{"ISEP_IYR"};
HruValue<&HruValueRecord::ISEP_OPT> ISEP_OPT{"ISEP_OPT"};
Array1<float> SEP_CAP{"SEP_CAP"};
Array1<float> BZ_AREA{"BZ_AREA"};
Array1<int> ISEP_TFAIL{"ISEP_TFAIL"};
HruValue<&HruValueRecord::BZ_Z> BZ_Z{"BZ_Z"};
HruValue<&HruValueRecord::BZ_THK> BZ_THK{"BZ_THK"};
HruValue<&HruValueRecord::BIO_BD> BIO_BD{"BIO_BD"};
HruValue<&HruValueRecord::QSTEMM> QSTEMM{"QSTEMM"};
HruValue<&HruValueRecord::COEFF_BOD_DC> COEFF_BOD_DC{"COEFF_BOD_DC"};
HruValue<&HruValueRecord::COEFF_BOD_CONV> COEFF_BOD_CONV{"COEFF_BOD_CONV"};
HruValue<&HruValueRecord::COEFF_FC1> COEFF_FC1{"COEFF_FC1"};
HruValue<&HruValueRecord::COEFF_FC2> COEFF_FC2{"COEFF_FC2"};
Array1<float> COEFF_FECAL{"COEFF_FECAL"};
HruValue<&HruValueRecord::COEFF_PLQ> COEFF_PLQ{"COEFF_PLQ"};
HruValue<&HruValueRecord::COEFF_MRT> COEFF_MRT{"COEFF_MRT"};
HruValue<&HruValueRecord::COEFF_RSP> COEFF_RSP{"COEFF_RSP"};
HruValue<&HruValueRecord::COEFF_SLG1> COEFF_SLG1{"COEFF_SLG1"};
HruValue<&HruValueRecord::COEFF_SLG2> COEFF_SLG2{"COEFF_SLG2"};
HruValue<&HruValueRecord::COEFF_NITR> COEFF_NITR{"COEFF_NITR"};
HruValue<&HruValueRecord::COEFF_DENITR> COEFF_DENITR{"COEFF_DENITR"};
HruValue<&HruValueRecord::COEFF_PDISTRB> COEFF_PDISTRB{"COEFF_PDISTRB"};
HruValue<&HruValueRecord::COEFF_PSORPMAX> COEFF_PSORPMAX{"COEFF_PSORPMAX"};
HruValue<&HruValueRecord::COEFF_SOLPSLP> COEFF_SOLPSLP{"COEFF_SOLPSLP"};
HruValue<&HruValueRecord::COEFF_SOLPINTC> COEFF_SOLPINTC{"COEFF_SOLPINTC"};
// Holds a layer number, not a depth: with BZ_Z 500 and BZ_THK 20 it is the number of the layer
// ending at 520 mm.
HruValue<&HruValueRecord::I_SEP> I_SEP{"I_SEP"};
HruValue<&HruValueRecord::BZ_PERC> BZ_PERC{"BZ_PERC"};
HruValue<&HruValueRecord::BIOM> BIOM{"BIOM"};
HruValue<&HruValueRecord::RBIOM> RBIOM{"RBIOM"};
HruValue<&HruValueRecord::BIO_BOD> BIO_BOD{"BIO_BOD"};
Array1<float> FCOLI{"FCOLI"};
HruValue<&HruValueRecord::PLQM> PLQM{"PLQM"};
Array1<int> SEP_TSINCEFAIL{"SEP_TSINCEFAIL"};
Array1<float> FAILYR{"FAILYR"};
// Its record member sits with the nitrate and soluble phosphorus carried by the day's water, not
// in the septic groups.
HruValue<&HruValueRecord::PERCP> PERCP{"PERCP"};
Array1<int> SEP_STRM_DIST{"SEP_STRM_DIST"};
Array1<int> SEP_DEN{"SEP_DEN"};

// Every item defined above is sized here to HRU_MAX, whether or not an HRU has a septic system, so
// all share one HRU index. A new item needs its own line here as well as its definition and extern
// declaration.
void allocate_hru_septic() {
  ISEP_HRU.allocate(HRU_MAX);
  ISEP_TYP.allocate(HRU_MAX);
  ISEP_IYR.allocate(HRU_MAX);
  ISEP_OPT.allocate(HRU_MAX);
  SEP_CAP.allocate(HRU_MAX);
  BZ_AREA.allocate(HRU_MAX);
  ISEP_TFAIL.allocate(HRU_MAX);
  BZ_Z.allocate(HRU_MAX);
  BZ_THK.allocate(HRU_MAX);
  BIO_BD.allocate(HRU_MAX);
  QSTEMM.allocate(HRU_MAX);
  COEFF_BOD_DC.allocate(HRU_MAX);
  COEFF_BOD_CONV.allocate(HRU_MAX);
  COEFF_FC1.allocate(HRU_MAX);
  COEFF_FC2.allocate(HRU_MAX);
  COEFF_FECAL.allocate(HRU_MAX);
  COEFF_PLQ.allocate(HRU_MAX);
  COEFF_MRT.allocate(HRU_MAX);
  COEFF_RSP.allocate(HRU_MAX);
  COEFF_SLG1.allocate(HRU_MAX);
  COEFF_SLG2.allocate(HRU_MAX);
  COEFF_NITR.allocate(HRU_MAX);
  COEFF_DENITR.allocate(HRU_MAX);
  COEFF_PDISTRB.allocate(HRU_MAX);
  COEFF_PSORPMAX.allocate(HRU_MAX);
  COEFF_SOLPSLP.allocate(HRU_MAX);
  COEFF_SOLPINTC.allocate(HRU_MAX);
  I_SEP.allocate(HRU_MAX);
  BZ_PERC.allocate(HRU_MAX);
  BIOM.allocate(HRU_MAX);
  RBIOM.allocate(HRU_MAX);
  BIO_BOD.allocate(HRU_MAX);
  FCOLI.allocate(HRU_MAX);
  PLQM.allocate(HRU_MAX);
  SEP_TSINCEFAIL.allocate(HRU_MAX);
  FAILYR.allocate(HRU_MAX);
  PERCP.allocate(HRU_MAX);
  SEP_STRM_DIST.allocate(HRU_MAX);
  SEP_DEN.allocate(HRU_MAX);
}

}  // namespace okav
