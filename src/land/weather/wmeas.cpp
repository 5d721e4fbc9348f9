// Measured wind speed of the day for every HRU.
//
// The wind file has the layout of the humidity file (8 columns per gage,
// 3 implied decimals).  Every value from -97 up is the wind speed as read; a
// value below -97 is missing, and the first HRU of the subbasin generates the
// speed that its other HRUs share.
#include "io/units.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void WMEAS() {
  static GageDay wmeas;
  read_gage_file_day(io::WND_FILE, WND_SEEK_FLAG, WIND_GAGE_COUNT, wmeas, "wind speed record", -97.0f,
                     kStrongestWindMs);

  SubbasinFill<1> generated;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    U10(j) = wmeas[weather_gage(IWGAGE, s, io::WND_FILE, "wind speed")];
    if (U10(j) < -97.0f) generated.fill(s, {&U10(j)}, [j] { WNDGEN(j); });
  }
}

}  // namespace okav
