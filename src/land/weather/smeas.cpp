// Measured solar radiation of the day for every HRU.
//
// The solar radiation file gives one value per gage (MJ/m2, 8 columns with
// 3 implied decimals).  Every HRU gets its day length and largest possible
// radiation of the day from the solar geometry; a value below -97 is missing,
// and the first HRU of a subbasin with a missing value generates the
// radiation that the subbasin's other HRUs share.  A measured value is used
// as read.
#include "io/units.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void SMEAS() {
  static GageDay slrmeas;
  read_gage_file_day(io::SLR_FILE, SOLAR_SEEK_FLAG, SOLAR_GAGE_COUNT, slrmeas,
                     "solar radiation record", -97.0f, kDayRadiationMJ);

  // With generated precipitation the day's depth is not known yet (it is
  // drawn later in the day's weather), so the solar geometry would record
  // every day as dry and break the generator's wet-day chain: the chain's
  // state is kept, and the weather driver sets it once the depth is drawn.
  const bool keep_wet_state = PRECIP_SOURCE_OPTION == 2;

  SubbasinFill<1> generated;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    const int wet_state = NPCP(j);
    CLGEN(j);
    if (keep_wet_state) NPCP(j) = wet_state;
    HRU_RA(j) = slrmeas[weather_gage(ISGAGE, s, io::SLR_FILE, "solar radiation")];
    if (HRU_RA(j) < -97.0f) generated.fill(s, {&HRU_RA(j)}, [j] { SLRGEN(j); });
  }
}

}  // namespace okav
