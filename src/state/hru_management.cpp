/*
 * Reserves the management tables of the HRUs in two shapes: operation schedules indexed by
 * operation and HRU, and settings with one value per HRU. The objects carry just a name until the
 * allocation function gives them extents from MGT_OPS_MAX and HRU_MAX. Both capacities must be
 * final before that call, because a later change to them does not resize the tables.
 */
#include "state/hru_management.hpp"

#include "state/capacities.hpp"

namespace okav {

Array2<int> MGTOP{"MGTOP"};
Array2<int> IDOP{"IDOP"};
Array2<float> PHU_OP{"PHU_OP"};
Array2<int> MGT1IOP{"MGT1IOP"};
Array2<int> MGT2IOP{"MGT2IOP"};
Array2<int> MGT3IOP{"MGT3IOP"};
Array2<float> MGT4OP{"MGT4OP"};
Array2<float> MGT5OP{"MGT5OP"};
Array2<float> MGT6OP{"MGT6OP"};
Array2<float> MGT7OP{"MGT7OP"};
Array2<float> MGT8OP{"MGT8OP"};
Array2<float> MGT9OP{"MGT9OP"};
// A float table, although the names ending in IOP with numbers 1 to 3 are int.
Array2<float> MGT10IOP{"MGT10IOP"};
Array1<int> NOPMX{"NOPMX"};
Array1<int> NOP{"NOP"};
Array1<int> YR_SKIP{"YR_SKIP"};
Array1<int> NMGT{"NMGT"};
Array1<int> WSTRS_ID{"WSTRS_ID"};
Array1<float> AUTO_WSTR{"AUTO_WSTR"};
Array1<float> AUTO_NSTRS{"AUTO_NSTRS"};
Array1<int> IAFRTTYP{"IAFRTTYP"};
Array1<int> NSTRESS{"NSTRESS"};
Array1<float> AUTO_NAPP{"AUTO_NAPP"};
Array1<float> AUTO_NYR{"AUTO_NYR"};
Array1<float> AUTO_EFF{"AUTO_EFF"};
Array1<float> AFRT_SURFACE{"AFRT_SURFACE"};
Array1<int> ICFRT{"ICFRT"};
// Stored as float, unlike MANURE_ID, so it needs a conversion before it can serve as an integer
// index; CPST_ID is the same.
Array1<float> CFRT_ID{"CFRT_ID"};
Array1<float> CFRT_KG{"CFRT_KG"};
Array1<int> IFRT_FREQ{"IFRT_FREQ"};
Array1<int> FERT_DAYS{"FERT_DAYS"};
Array1<int> NDCFRT{"NDCFRT"};
Array1<int> IDAY_FERT{"IDAY_FERT"};
// From here to IDAY_PEST the seven tables mirror ICFRT to IDAY_FERT, type for type and in the same
// order.
Array1<int> ICPST{"ICPST"};
Array1<float> CPST_ID{"CPST_ID"};
Array1<float> CPST_KG{"CPST_KG"};
Array1<int> IPST_FREQ{"IPST_FREQ"};
Array1<int> PEST_DAYS{"PEST_DAYS"};
Array1<int> NDCPST{"NDCPST"};
Array1<int> IDAY_PEST{"IDAY_PEST"};
Array1<int> IGRZ{"IGRZ"};
Array1<int> GRZ_DAYS{"GRZ_DAYS"};
Array1<int> NDEAT{"NDEAT"};
Array1<float> BIO_EAT{"BIO_EAT"};
Array1<float> BIO_TRMP{"BIO_TRMP"};
Array1<int> MANURE_ID{"MANURE_ID"};
Array1<float> MANURE_KG{"MANURE_KG"};
Array1<float> BIO_MIN{"BIO_MIN"};
Array1<int> IMP_TRIG{"IMP_TRIG"};
Array1<float> PHUSW{"PHUSW"};
Array1<float> BIOMIX{"BIOMIX"};
Array1<float> RANRNS_HRU{"RANRNS_HRU"};
Array1<int> ITILL{"ITILL"};

void allocate_hru_management() {
  // Operation is the first index and HRU the last, so one HRU's entries in a table lie together.
  // Each HRU gets room for MGT_OPS_MAX operations however few it uses: with 50 operations and 1000
  // HRUs, the thirteen schedule tables hold 650,000 values. An operation number above MGT_OPS_MAX
  // has no element of its own.
  MGTOP.allocate(MGT_OPS_MAX, HRU_MAX);
  IDOP.allocate(MGT_OPS_MAX, HRU_MAX);
  PHU_OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT1IOP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT2IOP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT3IOP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT4OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT5OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT6OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT7OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT8OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT9OP.allocate(MGT_OPS_MAX, HRU_MAX);
  MGT10IOP.allocate(MGT_OPS_MAX, HRU_MAX);
  // From here on the extent is HRU_MAX alone, so raising MGT_OPS_MAX does not enlarge these
  // tables.
  NOPMX.allocate(HRU_MAX);
  NOP.allocate(HRU_MAX);
  YR_SKIP.allocate(HRU_MAX);
  NMGT.allocate(HRU_MAX);
  WSTRS_ID.allocate(HRU_MAX);
  AUTO_WSTR.allocate(HRU_MAX);
  AUTO_NSTRS.allocate(HRU_MAX);
  IAFRTTYP.allocate(HRU_MAX);
  NSTRESS.allocate(HRU_MAX);
  AUTO_NAPP.allocate(HRU_MAX);
  AUTO_NYR.allocate(HRU_MAX);
  AUTO_EFF.allocate(HRU_MAX);
  AFRT_SURFACE.allocate(HRU_MAX);
  ICFRT.allocate(HRU_MAX);
  CFRT_ID.allocate(HRU_MAX);
  CFRT_KG.allocate(HRU_MAX);
  IFRT_FREQ.allocate(HRU_MAX);
  FERT_DAYS.allocate(HRU_MAX);
  NDCFRT.allocate(HRU_MAX);
  IDAY_FERT.allocate(HRU_MAX);
  ICPST.allocate(HRU_MAX);
  CPST_ID.allocate(HRU_MAX);
  CPST_KG.allocate(HRU_MAX);
  IPST_FREQ.allocate(HRU_MAX);
  PEST_DAYS.allocate(HRU_MAX);
  NDCPST.allocate(HRU_MAX);
  IDAY_PEST.allocate(HRU_MAX);
  IGRZ.allocate(HRU_MAX);
  GRZ_DAYS.allocate(HRU_MAX);
  NDEAT.allocate(HRU_MAX);
  BIO_EAT.allocate(HRU_MAX);
  BIO_TRMP.allocate(HRU_MAX);
  MANURE_ID.allocate(HRU_MAX);
  MANURE_KG.allocate(HRU_MAX);
  BIO_MIN.allocate(HRU_MAX);
  IMP_TRIG.allocate(HRU_MAX);
  PHUSW.allocate(HRU_MAX);
  BIOMIX.allocate(HRU_MAX);
  RANRNS_HRU.allocate(HRU_MAX);
  ITILL.allocate(HRU_MAX);
}

}  // namespace okav
