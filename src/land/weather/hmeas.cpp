// Measured relative humidity of the day for every HRU.
//
// The humidity file gives one value per gage (8 columns, 3 implied
// decimals).  A value strictly between 0 and 1 is the relative humidity; any
// other value from -97 up is a dew point (deg C), turned into a relative
// humidity with the saturation vapour pressure at the month's mean air
// temperature of the subbasin.  A value below -97 is missing: the first HRU
// of the subbasin generates the humidity that its other HRUs share.  The
// weather driver limits the result to 0.01 .. 0.99.
#include "base/random.hpp"
#include "io/units.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Relative humidity of air at temperature t whose dew point is `dew`.
float humidity_from_dew_point(float dew, float t) {
  const float e_sat = EE(t);
  // Saturation pressure of air colder than the curve can give (a monthly
  // mean near -237 deg C) leaves no ratio: the air counts as saturated.
  if (!(e_sat >= 1.0e-30f)) return 1.0f;
  return EE(dew) / e_sat;
}
}  // namespace

void HMEAS() {
  static GageDay hmeas;
  read_gage_file_day(io::HMD_FILE, HUMID_SEEK_FLAG, HUMID_GAGE_COUNT, hmeas,
                     "relative humidity record", -97.0f, kHottestAirC);

  SubbasinFill<1> generated;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    const float v = hmeas[weather_gage(IHGAGE, s, io::HMD_FILE, "relative humidity")];
    if (v >= -97.0f) {
      if (v > 0.0f && v < 1.0f) {
        RHD(j) = v;
      } else {
        const float t = (TMPMX(CUR_MONTH, s) + TMPMN(CUR_MONTH, s)) * 0.5f;
        RHD(j) = humidity_from_dew_point(v, t);
      }
    } else {
      generated.fill(s, {&RHD(j)}, [j] { RHGEN(j); });
    }
  }
}

}  // namespace okav
