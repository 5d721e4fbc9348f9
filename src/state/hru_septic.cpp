#include "state/hru_septic.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<int> ISEP_HRU{"ISEP_HRU"};
HruArray1<int> ISEP_TYP{"ISEP_TYP"};
HruArray1<int> ISEP_IYR{"ISEP_IYR"};
HruArray1<int> ISEP_OPT{"ISEP_OPT"};
Array1<float> SEP_CAP{"SEP_CAP"};
Array1<float> BZ_AREA{"BZ_AREA"};
Array1<int> ISEP_TFAIL{"ISEP_TFAIL"};
HruArray1<float> BZ_Z{"BZ_Z"};
HruArray1<float> BZ_THK{"BZ_THK"};
HruArray1<float> BIO_BD{"BIO_BD"};
HruArray1<float> QSTEMM{"QSTEMM"};
HruArray1<float> COEFF_BOD_DC{"COEFF_BOD_DC"};
HruArray1<float> COEFF_BOD_CONV{"COEFF_BOD_CONV"};
HruArray1<float> COEFF_FC1{"COEFF_FC1"};
HruArray1<float> COEFF_FC2{"COEFF_FC2"};
Array1<float> COEFF_FECAL{"COEFF_FECAL"};
HruArray1<float> COEFF_PLQ{"COEFF_PLQ"};
HruArray1<float> COEFF_MRT{"COEFF_MRT"};
HruArray1<float> COEFF_RSP{"COEFF_RSP"};
HruArray1<float> COEFF_SLG1{"COEFF_SLG1"};
HruArray1<float> COEFF_SLG2{"COEFF_SLG2"};
HruArray1<float> COEFF_NITR{"COEFF_NITR"};
HruArray1<float> COEFF_DENITR{"COEFF_DENITR"};
HruArray1<float> COEFF_PDISTRB{"COEFF_PDISTRB"};
HruArray1<float> COEFF_PSORPMAX{"COEFF_PSORPMAX"};
HruArray1<float> COEFF_SOLPSLP{"COEFF_SOLPSLP"};
HruArray1<float> COEFF_SOLPINTC{"COEFF_SOLPINTC"};
HruArray1<int> I_SEP{"I_SEP"};
HruArray1<float> BZ_PERC{"BZ_PERC"};
HruArray1<float> BIOM{"BIOM"};
HruArray1<float> RBIOM{"RBIOM"};
HruArray1<float> BIO_BOD{"BIO_BOD"};
Array1<float> FCOLI{"FCOLI"};
HruArray1<float> PLQM{"PLQM"};
Array1<int> SEP_TSINCEFAIL{"SEP_TSINCEFAIL"};
Array1<float> FAILYR{"FAILYR"};
HruArray1<float> PERCP{"PERCP"};
Array1<int> SEP_STRM_DIST{"SEP_STRM_DIST"};
Array1<int> SEP_DEN{"SEP_DEN"};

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
