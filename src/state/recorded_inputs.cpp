/*
 * Defines the arrays under the names by which the state registry knows them, then sizes them in
 * one call. They have no elements until allocate_recorded_inputs has run, and the capacities it
 * reads must already be set by then.
 */
#include "state/recorded_inputs.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<int> IFIRSTA{"IFIRSTA"};
Array1<int> IYPA{"IYPA"};
Array1<int> IDAPA{"IDAPA"};
Array1<float> FLODAYA{"FLODAYA"};
Array1<float> SEDDAYA{"SEDDAYA"};
Array1<float> ORGNDAYA{"ORGNDAYA"};
Array1<float> ORGPDAYA{"ORGPDAYA"};
Array1<float> NO3DAYA{"NO3DAYA"};
Array1<float> MINPDAYA{"MINPDAYA"};
Array1<int> IFIRSTHR{"IFIRSTHR"};
Array1<int> IFIRSTR{"IFIRSTR"};
Array1<int> IFIRSTPCP{"IFIRSTPCP"};
Array1<int> IFIRSTT{"IFIRSTT"};
Array1<int> NDAYS{"NDAYS"};
Array1<int> NDMO{"NDMO"};
Array1<int> IDG{"IDG"};
Array1<int> VALUES{"VALUES"};
Array1<int> ELEVP{"ELEVP"};
Array1<int> ELEVT{"ELEVT"};
Array1<Text<4>> LU_NODRAIN{"LU_NODRAIN"};
Array1<int> NPNO{"NPNO"};
Array1<float> LAT_PST{"LAT_PST"};
Array1<float> PSTSOL{"PSTSOL"};
Array1<float> WSHD_PSTAP{"WSHD_PSTAP"};
Array1<float> WSHD_PSTDG{"WSHD_PSTDG"};
Array1<float> RESDATA{"RESDATA"};

void allocate_recorded_inputs() {
  IFIRSTA.allocate(ULVO_REC_MAX);
  IYPA.allocate(ULVO_REC_MAX);
  IDAPA.allocate(ULVO_REC_MAX);
  FLODAYA.allocate(ULVO_REC_MAX);
  SEDDAYA.allocate(ULVO_REC_MAX);
  ORGNDAYA.allocate(ULVO_REC_MAX);
  ORGPDAYA.allocate(ULVO_REC_MAX);
  NO3DAYA.allocate(ULVO_REC_MAX);
  MINPDAYA.allocate(ULVO_REC_MAX);
  IFIRSTHR.allocate(RECHOUR_MAX);
  IFIRSTR.allocate(RECDAY_MAX);
  IFIRSTPCP.allocate(GAGE_MAX);
  IFIRSTT.allocate(GAGE_MAX);
  // The thirteenth entry closes the last month, so the leap-year length of month m is entry m+1
  // minus entry m: March gives 91 - 60 = 31, and December needs the 366.
  NDAYS.allocate(13);
  NDMO.allocate(12);
  IDG.allocate(9);
  // The layout names no field for slot 4, so the hour is at 5, not right after the day.
  VALUES.allocate(8);
  ELEVP.allocate(GAGE_MAX);
  ELEVT.allocate(GAGE_MAX);
  LU_NODRAIN.allocate(30);
  NPNO.allocate(PEST_USE_MAX);
  LAT_PST.allocate(PEST_USE_MAX);
  PSTSOL.allocate(PEST_USE_MAX);
  WSHD_PSTAP.allocate(PEST_USE_MAX);
  WSHD_PSTDG.allocate(PEST_USE_MAX);
  RESDATA.allocate(7);
}

}  // namespace okav
