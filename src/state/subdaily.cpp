/*
 * Defines the storage behind the sub-daily state arrays and sizes them in one routine. Each array
 * is constructed at namespace scope with only its name, and its extents come later from
 * allocate_subdaily(), which must run before any element is used. The arrays are shared, mutable
 * globals, so routines pass step values to one another through them.
 */
#include "state/subdaily.hpp"

#include "state/capacities.hpp"

namespace okav {

// The layout tag is part of the type, so it has to match the extern declaration in the header;
// changing one without the other does not compile.
Array2<float, ObjectFirst> RAINSUB{"RAINSUB"};
Array2<float, ObjectFirst> FRAD{"FRAD"};
Array1<float> RSTPBSB{"RSTPBSB"};
Array1<float> PRECIPDT{"PRECIPDT"};
Array2<float, ObjectFirst> OVRLND_DT{"OVRLND_DT"};
Array1<float> HHQDAY{"HHQDAY"};
HruArray3<float, ObjectMiddle> HHSURF_BS{"HHSURF_BS"};
HruArray2<float, ObjectFirst> HHSEDY{"HHSEDY"};
Array1<float> UBNRUNOFF{"UBNRUNOFF"};
Array1<float> UBNTSS{"UBNTSS"};
Array2<float, ObjectFirst> SUB_SUBP_DT{"SUB_SUBP_DT"};
Array2<float, ObjectFirst> SUB_ATMP{"SUB_ATMP"};
Array2<float, ObjectFirst> SUB_HHWTMP{"SUB_HHWTMP"};
Array2<float, ObjectFirst> SUB_HHQD{"SUB_HHQD"};
Array2<float, ObjectFirst> SUB_HHSEDY{"SUB_HHSEDY"};
Array2<float, ObjectFirst> SUB_UBNRUNOFF{"SUB_UBNRUNOFF"};
Array2<float, ObjectFirst> SUB_UBNTSS{"SUB_UBNTSS"};
// No layout tag here, unlike the other subbasin arrays: the subbasin index runs fastest, so loops
// over subbasins inside a loop over ordinates touch neighbouring memory.
Array2<float> UH{"UH"};
Array2<float> HQDSAVE{"HQDSAVE"};
Array2<float> HSDSAVE{"HSDSAVE"};
// From here on the arrays have a step index but no reach index, so they hold one reach at a time.
Array1<float> HRCHWTR{"HRCHWTR"};
Array1<float> HRTWTR{"HRTWTR"};
Array1<float> HHSTOR{"HHSTOR"};
Array1<float> HDEPTH{"HDEPTH"};
Array1<float> HHAREA{"HHAREA"};
Array1<float> HSDTI{"HSDTI"};
Array1<float> HHTIME{"HHTIME"};
Array1<float> HSEDYLD{"HSEDYLD"};
Array1<float> HSEDST{"HSEDST"};
Array1<float> HORGN{"HORGN"};
Array1<float> HORGP{"HORGP"};
Array1<float> HNO3{"HNO3"};
Array1<float> HNH4{"HNH4"};
Array1<float> HNO2{"HNO2"};
Array1<float> HSOLP{"HSOLP"};
Array1<float> HALGAE{"HALGAE"};
Array1<float> HCHLA{"HCHLA"};
Array1<float> HBOD{"HBOD"};
Array1<float> HDISOX{"HDISOX"};
Array1<float> HSOLPST{"HSOLPST"};
Array1<float> HSORPST{"HSORPST"};
Array1<float> RHY{"RHY"};
Array1<float> HRTEVP{"HRTEVP"};
Array1<float> HRTTLC{"HRTTLC"};
Array1<float> HBACTP{"HBACTP"};
Array1<float> HBACTLP{"HBACTLP"};

// HRU_MAX, SUBBASIN_MAX and STEPS_PER_DAY must have their final values before this call, since
// every extent is taken from them here.
void allocate_subdaily() {
  RAINSUB.allocate(HRU_MAX, STEPS_PER_DAY);
  FRAD.allocate(HRU_MAX, STEPS_PER_DAY);
  RSTPBSB.allocate(STEPS_PER_DAY);
  // One element more than the day has steps, because the values are shifted by one: 24 steps need
  // 25 elements.
  PRECIPDT.allocate(STEPS_PER_DAY + 1);
  OVRLND_DT.allocate(HRU_MAX, STEPS_PER_DAY);
  HHQDAY.allocate(STEPS_PER_DAY);
  HHSURF_BS.allocate(2, HRU_MAX, STEPS_PER_DAY);
  HHSEDY.allocate(HRU_MAX, STEPS_PER_DAY);
  UBNRUNOFF.allocate(STEPS_PER_DAY);
  UBNTSS.allocate(STEPS_PER_DAY);
  SUB_SUBP_DT.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_ATMP.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_HHWTMP.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_HHQD.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_HHSEDY.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_UBNRUNOFF.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  SUB_UBNTSS.allocate(SUBBASIN_MAX, STEPS_PER_DAY);
  // Room for three days of ordinates plus one: 24 steps give 73.
  UH.allocate(SUBBASIN_MAX, 3 * STEPS_PER_DAY + 1);
  // Two days of steps past the current one, 48 when the day has 24; HSDSAVE needs the same length.
  HQDSAVE.allocate(SUBBASIN_MAX, 2 * STEPS_PER_DAY);
  HSDSAVE.allocate(SUBBASIN_MAX, 2 * STEPS_PER_DAY);
  HRCHWTR.allocate(STEPS_PER_DAY);
  HRTWTR.allocate(STEPS_PER_DAY);
  HHSTOR.allocate(STEPS_PER_DAY);
  HDEPTH.allocate(STEPS_PER_DAY);
  HHAREA.allocate(STEPS_PER_DAY);
  HSDTI.allocate(STEPS_PER_DAY);
  HHTIME.allocate(STEPS_PER_DAY);
  HSEDYLD.allocate(STEPS_PER_DAY);
  HSEDST.allocate(STEPS_PER_DAY);
  HORGN.allocate(STEPS_PER_DAY);
  HORGP.allocate(STEPS_PER_DAY);
  HNO3.allocate(STEPS_PER_DAY);
  HNH4.allocate(STEPS_PER_DAY);
  HNO2.allocate(STEPS_PER_DAY);
  HSOLP.allocate(STEPS_PER_DAY);
  HALGAE.allocate(STEPS_PER_DAY);
  HCHLA.allocate(STEPS_PER_DAY);
  HBOD.allocate(STEPS_PER_DAY);
  HDISOX.allocate(STEPS_PER_DAY);
  HSOLPST.allocate(STEPS_PER_DAY);
  HSORPST.allocate(STEPS_PER_DAY);
  RHY.allocate(STEPS_PER_DAY);
  HRTEVP.allocate(STEPS_PER_DAY);
  HRTTLC.allocate(STEPS_PER_DAY);
  HBACTP.allocate(STEPS_PER_DAY);
  HBACTLP.allocate(STEPS_PER_DAY);
}

}  // namespace okav
