/*
 * Gives the monthly weather statistics and elevation-band values their storage. The definitions
 * pass only names; allocate_subbasin_weather() sets the extents, so SUBBASIN_MAX must be final
 * before it runs and no element may be used earlier.
 */
#include "state/subbasin_weather.hpp"

#include "state/capacities.hpp"

namespace okav {

Array2<float> TMPMX{"TMPMX"};
Array2<float> TMPMN{"TMPMN"};
Array2<float> TMPSTDMX{"TMPSTDMX"};
Array2<float> TMPSTDMN{"TMPSTDMN"};
Array3<float> PCP_STAT{"PCP_STAT"};
Array3<float> PR_W{"PR_W"};
Array2<float> SOLARAV{"SOLARAV"};
Array2<float> DEWPT{"DEWPT"};
Array2<float> WNDAV{"WNDAV"};
Array2<float> AMP_R{"AMP_R"};
Array2<float> PCF{"PCF"};
// The forecast arrays are indexed by forecast region but sized with SUBBASIN_MAX, so a region
// number must not exceed that capacity.
Array2<float> FTMPMX{"FTMPMX"};
Array2<float> FTMPMN{"FTMPMN"};
Array2<float> FTMPSTDMX{"FTMPSTDMX"};
Array2<float> FTMPSTDMN{"FTMPSTDMN"};
Array3<float> FPCP_STAT{"FPCP_STAT"};
Array3<float> FPR_W{"FPR_W"};
Array2<float> ELEVB{"ELEVB"};
Array2<float> ELEVB_FR{"ELEVB_FR"};
Array2<float> SUB_SFTMP{"SUB_SFTMP"};
Array2<float> SUB_SMTMP{"SUB_SMTMP"};
Array2<float> SUB_SMFMX{"SUB_SMFMX"};
Array2<float> SUB_SMFMN{"SUB_SMFMN"};
Array2<float> SUB_TIMP{"SUB_TIMP"};

void allocate_subbasin_weather() {
  TMPMX.allocate(12, SUBBASIN_MAX);
  TMPMN.allocate(12, SUBBASIN_MAX);
  TMPSTDMX.allocate(12, SUBBASIN_MAX);
  TMPSTDMN.allocate(12, SUBBASIN_MAX);
  PCP_STAT.allocate(12, 3, SUBBASIN_MAX);
  // The month is the second index here but the first in PCP_STAT: July is PR_W(1, 7, j) against
  // PCP_STAT(7, 1, j).
  PR_W.allocate(3, 12, SUBBASIN_MAX);
  SOLARAV.allocate(12, SUBBASIN_MAX);
  DEWPT.allocate(12, SUBBASIN_MAX);
  WNDAV.allocate(12, SUBBASIN_MAX);
  AMP_R.allocate(12, SUBBASIN_MAX);
  PCF.allocate(12, SUBBASIN_MAX);
  FTMPMX.allocate(12, SUBBASIN_MAX);
  FTMPMN.allocate(12, SUBBASIN_MAX);
  FTMPSTDMX.allocate(12, SUBBASIN_MAX);
  FTMPSTDMN.allocate(12, SUBBASIN_MAX);
  FPCP_STAT.allocate(12, 3, SUBBASIN_MAX);
  FPR_W.allocate(3, 12, SUBBASIN_MAX);
  // The fixed extent limits a subbasin to 10 elevation bands, in this and the other band arrays
  // below.
  ELEVB.allocate(10, SUBBASIN_MAX);
  ELEVB_FR.allocate(10, SUBBASIN_MAX);
  SUB_SFTMP.allocate(10, SUBBASIN_MAX);
  SUB_SMTMP.allocate(10, SUBBASIN_MAX);
  SUB_SMFMX.allocate(10, SUBBASIN_MAX);
  SUB_SMFMN.allocate(10, SUBBASIN_MAX);
  SUB_TIMP.allocate(10, SUBBASIN_MAX);
}

}  // namespace okav
