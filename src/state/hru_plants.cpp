/*
 * Defines the storage behind the plant and crop-rotation values that the matching header declares
 * extern, and sizes it in one function. The definitions give each object only its name, and
 * allocate_hru_plants() then sets the extents, so it has to run before an element is read or
 * written. Most values have one element per HRU, while the rotation records have one per rotation
 * position and HRU.
 */
#include "state/ragged.hpp"
#include "state/hru_plants.hpp"

#include "state/capacities.hpp"

namespace okav {

// The template argument ties the object to one member of HruValueRecord, and a misspelt member
// does not compile. The string is plain text that the compiler does not compare with the member,
// so a copied line that keeps the old string still builds. Change both together, along with the
// extern line in the header, whose type must match.
HruValue<&HruValueRecord::IDPLT> IDPLT{"IDPLT"};
HruValue<&HruValueRecord::IGRO> IGRO{"IGRO"};
HruValue<&HruValueRecord::IDORM> IDORM{"IDORM"};
HruValue<&HruValueRecord::PHU_PLT> PHU_PLT{"PHU_PLT"};
HruValue<&HruValueRecord::PHUACC> PHUACC{"PHUACC"};
HruValue<&HruValueRecord::PHUBASE> PHUBASE{"PHUBASE"};
HruValue<&HruValueRecord::LAIDAY> LAIDAY{"LAIDAY"};
HruValue<&HruValueRecord::BIO_MS> BIO_MS{"BIO_MS"};
HruValue<&HruValueRecord::OLAI> OLAI{"OLAI"};
HruValue<&HruValueRecord::LAIMXFR> LAIMXFR{"LAIMXFR"};
HruValue<&HruValueRecord::CHT> CHT{"CHT"};
HruValue<&HruValueRecord::RWT> RWT{"RWT"};
HruValue<&HruValueRecord::HVSTIADJ> HVSTIADJ{"HVSTIADJ"};
HruValue<&HruValueRecord::PLANTN> PLANTN{"PLANTN"};
HruValue<&HruValueRecord::PLANTP> PLANTP{"PLANTP"};
HruValue<&HruValueRecord::PLTFR_N> PLTFR_N{"PLTFR_N"};
HruValue<&HruValueRecord::PLTFR_P> PLTFR_P{"PLTFR_P"};
HruValue<&HruValueRecord::NPLNT> NPLNT{"NPLNT"};
HruValue<&HruValueRecord::PPLNT> PPLNT{"PPLNT"};
HruValue<&HruValueRecord::PLT_ET> PLT_ET{"PLT_ET"};
HruValue<&HruValueRecord::PLT_PET> PLT_PET{"PLT_PET"};
HruValue<&HruValueRecord::STSOL_RD> STSOL_RD{"STSOL_RD"};
HruValue<&HruValueRecord::CURYR_MAT> CURYR_MAT{"CURYR_MAT"};
HruValue<&HruValueRecord::IGROTREE> IGROTREE{"IGROTREE"};
// An Array1 has no HruValueRecord member behind it, so moving a value between the two kinds
// changes its type here and in the header.
Array1<float> HI_TARG{"HI_TARG"};
HruValue<&HruValueRecord::BIO_TARG> BIO_TARG{"BIO_TARG"};
HruValue<&HruValueRecord::DORMHR> DORMHR{"DORMHR"};
HruValue<&HruValueRecord::SOL_COV> SOL_COV{"SOL_COV"};
Array1<float> RSDIN{"RSDIN"};
HruValue<&HruValueRecord::STRSW> STRSW{"STRSW"};
HruValue<&HruValueRecord::STRSTMP> STRSTMP{"STRSTMP"};
HruValue<&HruValueRecord::STRSN> STRSN{"STRSN"};
HruValue<&HruValueRecord::STRSP> STRSP{"STRSP"};
HruValue<&HruValueRecord::STRSA> STRSA{"STRSA"};
HruValue<&HruValueRecord::STRSW_SUM> STRSW_SUM{"STRSW_SUM"};
HruValue<&HruValueRecord::STRSTMP_SUM> STRSTMP_SUM{"STRSTMP_SUM"};
HruValue<&HruValueRecord::STRSN_SUM> STRSN_SUM{"STRSN_SUM"};
HruValue<&HruValueRecord::STRSP_SUM> STRSP_SUM{"STRSP_SUM"};
HruValue<&HruValueRecord::STRSA_SUM> STRSA_SUM{"STRSA_SUM"};
HruValue<&HruValueRecord::ICR> ICR{"ICR"};
Array1<int> ICRMX{"ICRMX"};
Array1<int> MCRHRU{"MCRHRU"};
// These six tables share one subscript pair, rotation position first and HRU second. An average
// therefore sits at the same place as its sum and count: a YLDKG of 12000 with an NCROPS of 3
// gives a YLDN of 4000.
RaggedArray<int> IDPLROT{"IDPLROT"};
RaggedArray<int> NCROPS{"NCROPS"};
RaggedArray<float> YLDKG{"YLDKG"};
RaggedArray<float> BIO_HV{"BIO_HV"};
RaggedArray<float> YLDN{"YLDN"};
RaggedArray<float> BIO_AAHV{"BIO_AAHV"};
HruValue<&HruValueRecord::TNYLD> TNYLD{"TNYLD"};
HruValue<&HruValueRecord::TNYLDA> TNYLDA{"TNYLDA"};
Array1<float> YLDANU{"YLDANU"};
HruValue<&HruValueRecord::BIO_YRMS> BIO_YRMS{"BIO_YRMS"};
HruValue<&HruValueRecord::LAI_YRMX> LAI_YRMX{"LAI_YRMX"};
Array1<float> YLDAA{"YLDAA"};
Array1<float> BIO_AAMS{"BIO_AAMS"};
Array1<float> LAI_AAMX{"LAI_AAMX"};

// Extents are taken when this runs, so HRU_MAX, CROP_SEQ_MAX and CROP_SEQ_SHAPE must hold their
// final values by then. An object added above also needs its line here.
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
  // Allocation leaves 0 here, which is not a rotation position; the start value of 1 has to be
  // stored afterwards, before ICR serves as a subscript.
  ICR.allocate(HRU_MAX);
  ICRMX.allocate(HRU_MAX);
  MCRHRU.allocate(HRU_MAX);
  // The same three arguments go to all six tables, so that a position and HRU valid in one is
  // valid in the others.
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
