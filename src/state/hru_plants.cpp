#include "state/ragged.hpp"
#include "state/hru_plants.hpp"

#include "state/capacities.hpp"

namespace okav {

HruArray1<int> IDPLT{"IDPLT"};
HruArray1<int> IGRO{"IGRO"};
HruArray1<int> IDORM{"IDORM"};
HruArray1<float> PHU_PLT{"PHU_PLT"};
HruArray1<float> PHUACC{"PHUACC"};
HruArray1<float> PHUBASE{"PHUBASE"};
HruArray1<float> LAIDAY{"LAIDAY"};
HruArray1<float> BIO_MS{"BIO_MS"};
HruArray1<float> OLAI{"OLAI"};
HruArray1<float> LAIMXFR{"LAIMXFR"};
HruArray1<float> CHT{"CHT"};
HruArray1<float> RWT{"RWT"};
HruArray1<float> HVSTIADJ{"HVSTIADJ"};
HruArray1<float> PLANTN{"PLANTN"};
HruArray1<float> PLANTP{"PLANTP"};
HruArray1<float> PLTFR_N{"PLTFR_N"};
HruArray1<float> PLTFR_P{"PLTFR_P"};
HruArray1<float> NPLNT{"NPLNT"};
HruArray1<float> PPLNT{"PPLNT"};
HruArray1<float> PLT_ET{"PLT_ET"};
HruArray1<float> PLT_PET{"PLT_PET"};
HruArray1<float> STSOL_RD{"STSOL_RD"};
HruArray1<int> CURYR_MAT{"CURYR_MAT"};
HruArray1<int> IGROTREE{"IGROTREE"};
Array1<float> HI_TARG{"HI_TARG"};
HruArray1<float> BIO_TARG{"BIO_TARG"};
HruArray1<float> DORMHR{"DORMHR"};
HruArray1<float> SOL_COV{"SOL_COV"};
Array1<float> RSDIN{"RSDIN"};
HruArray1<float> STRSW{"STRSW"};
HruArray1<float> STRSTMP{"STRSTMP"};
HruArray1<float> STRSN{"STRSN"};
HruArray1<float> STRSP{"STRSP"};
HruArray1<float> STRSA{"STRSA"};
HruArray1<float> STRSW_SUM{"STRSW_SUM"};
HruArray1<float> STRSTMP_SUM{"STRSTMP_SUM"};
HruArray1<float> STRSN_SUM{"STRSN_SUM"};
HruArray1<float> STRSP_SUM{"STRSP_SUM"};
HruArray1<float> STRSA_SUM{"STRSA_SUM"};
HruArray1<int> ICR{"ICR"};
Array1<int> ICRMX{"ICRMX"};
Array1<int> MCRHRU{"MCRHRU"};
RaggedArray<int> IDPLROT{"IDPLROT"};
RaggedArray<int> NCROPS{"NCROPS"};
RaggedArray<float> YLDKG{"YLDKG"};
RaggedArray<float> BIO_HV{"BIO_HV"};
RaggedArray<float> YLDN{"YLDN"};
RaggedArray<float> BIO_AAHV{"BIO_AAHV"};
HruArray1<float> TNYLD{"TNYLD"};
HruArray1<float> TNYLDA{"TNYLDA"};
Array1<float> YLDANU{"YLDANU"};
HruArray1<float> BIO_YRMS{"BIO_YRMS"};
HruArray1<float> LAI_YRMX{"LAI_YRMX"};
Array1<float> YLDAA{"YLDAA"};
Array1<float> BIO_AAMS{"BIO_AAMS"};
Array1<float> LAI_AAMX{"LAI_AAMX"};

void allocate_hru_plants() {
  IDPLT.allocate(HRU_MAX);
  IGRO.allocate(HRU_MAX);
  IDORM.allocate(HRU_MAX);
  PHU_PLT.allocate(HRU_MAX);
  PHUACC.allocate(HRU_MAX);
  PHUBASE.allocate(HRU_MAX);
  LAIDAY.allocate(HRU_MAX);
  BIO_MS.allocate(HRU_MAX);
  OLAI.allocate(HRU_MAX);
  LAIMXFR.allocate(HRU_MAX);
  CHT.allocate(HRU_MAX);
  RWT.allocate(HRU_MAX);
  HVSTIADJ.allocate(HRU_MAX);
  PLANTN.allocate(HRU_MAX);
  PLANTP.allocate(HRU_MAX);
  PLTFR_N.allocate(HRU_MAX);
  PLTFR_P.allocate(HRU_MAX);
  NPLNT.allocate(HRU_MAX);
  PPLNT.allocate(HRU_MAX);
  PLT_ET.allocate(HRU_MAX);
  PLT_PET.allocate(HRU_MAX);
  STSOL_RD.allocate(HRU_MAX);
  CURYR_MAT.allocate(HRU_MAX);
  IGROTREE.allocate(HRU_MAX);
  HI_TARG.allocate(HRU_MAX);
  BIO_TARG.allocate(HRU_MAX);
  DORMHR.allocate(HRU_MAX);
  SOL_COV.allocate(HRU_MAX);
  RSDIN.allocate(HRU_MAX);
  STRSW.allocate(HRU_MAX);
  STRSTMP.allocate(HRU_MAX);
  STRSN.allocate(HRU_MAX);
  STRSP.allocate(HRU_MAX);
  STRSA.allocate(HRU_MAX);
  STRSW_SUM.allocate(HRU_MAX);
  STRSTMP_SUM.allocate(HRU_MAX);
  STRSN_SUM.allocate(HRU_MAX);
  STRSP_SUM.allocate(HRU_MAX);
  STRSA_SUM.allocate(HRU_MAX);
  ICR.allocate(HRU_MAX);
  ICRMX.allocate(HRU_MAX);
  MCRHRU.allocate(HRU_MAX);
  IDPLROT.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  NCROPS.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  YLDKG.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  BIO_HV.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  YLDN.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  BIO_AAHV.allocate(CROP_SEQ_MAX, HRU_MAX, CROP_SEQ_SHAPE);
  TNYLD.allocate(HRU_MAX);
  TNYLDA.allocate(HRU_MAX);
  YLDANU.allocate(HRU_MAX);
  BIO_YRMS.allocate(HRU_MAX);
  LAI_YRMX.allocate(HRU_MAX);
  YLDAA.allocate(HRU_MAX);
  BIO_AAMS.allocate(HRU_MAX);
  LAI_AAMX.allocate(HRU_MAX);
}

}  // namespace okav
