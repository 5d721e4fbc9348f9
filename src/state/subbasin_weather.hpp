// Subbasin weather statistics and elevation bands.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array2<float> TMPMX;      // Mean daily maximum air temperature of the month (degrees C)
extern Array2<float> TMPMN;      // Mean daily minimum air temperature of the month (degrees C)
extern Array2<float> TMPSTDMX;   // Standard deviation of the daily maximum temperature in the month (degrees C)
extern Array2<float> TMPSTDMN;   // Standard deviation of the daily minimum temperature in the month (degrees C)
extern Array3<float> PCP_STAT;   // Daily precipitation statistics of the month
extern Array3<float> PR_W;       // Wet-day probabilities of the month; first index: 1 probability of a wet day following a dry day
extern Array2<float> SOLARAV;    // Mean daily solar radiation of the month (MJ/m2 per day)
extern Array2<float> DEWPT;      // Mean humidity of the month: relative humidity (fraction) when the subbasin's IRELH is 1, else dew point (deg C)
extern Array2<float> WNDAV;      // Mean daily wind speed of the month (m/s)
extern Array2<float> AMP_R;      // Fraction of a day's rain that falls in its half hour of highest intensity, for the month
extern Array2<float> PCF;        // Correction factor of generated daily precipitation for the month
extern Array2<float> FTMPMX;     // Forecast-period mean daily maximum temperature of the month (degrees C), by forecast region
extern Array2<float> FTMPMN;     // Forecast-period mean daily minimum temperature (degrees C)
extern Array2<float> FTMPSTDMX;  // Forecast-period standard deviation of the daily maximum temperature (degrees C)
extern Array2<float> FTMPSTDMN;  // Forecast-period standard deviation of the daily minimum temperature (degrees C)
extern Array3<float> FPCP_STAT;  // Forecast-period daily precipitation statistics, positions as in PCP_STAT and derived the same way
extern Array3<float> FPR_W;      // Forecast-period wet-day probabilities, positions 1 and 2 as in PR_W
extern Array2<float> ELEVB;      // Elevation of the band's midpoint (m)
extern Array2<float> ELEVB_FR;   // Fraction of the subbasin's area in the band
extern Array2<float> SUB_SFTMP;  // Snowfall temperature of the band (degrees C)
extern Array2<float> SUB_SMTMP;  // Snow-melt base temperature of the band (degrees C)
extern Array2<float> SUB_SMFMX;  // Melt factor of the band on 21 June (mm of water per degree C per day)
extern Array2<float> SUB_SMFMN;  // Melt factor of the band on 21 December (mm of water per degree C per day)
extern Array2<float> SUB_TIMP;   // Snow-pack temperature lag factor of the band (0..1): weight of the day's mean band air temperature

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_subbasin_weather();

}  // namespace okav
