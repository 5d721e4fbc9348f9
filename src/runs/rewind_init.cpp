#include "runs/runs.hpp"

#include "state/modparm.hpp"

namespace okav {

// The calendar, forecast and weather-reader state a pass starts from.
void restore_pass_scalars() {
  WSHD_SOIL_WATER_INIT = RVAR_ORIG(1);
  WSHD_POND_VOL0 = RVAR_ORIG(2);
  WSHD_RES_VOL_INIT = RVAR_ORIG(3);
  WSHD_RES_SED_INIT = RVAR_ORIG(4);
  CUR_YEAR = IVAR_ORIG(1);
  MONTH_COUNTER = 0;
  // Back to its start-up value, so every pass counts its first day as a new
  // month, as the first pass does.
  RECORD_MONTH = 0;
  NDMO = 0;
  FORECAST_ACTIVE_FLAG = 0;
  IFIRSTPCP = 1;
  IFIRSTT = 1;
  HUMID_SEEK_FLAG = 1;
  PET_SEEK_FLAG = 1;
  SOLAR_SEEK_FLAG = 1;
  WND_SEEK_FLAG = 1;
  NPCP = 1;  // the day before the first simulated day was dry
  PRECIP_SOURCE_OPTION = IVAR_ORIG(2);
  TEMP_SOURCE_OPTION = IVAR_ORIG(3);
  HUMID_SOURCE_OPTION = IVAR_ORIG(4);
  SOLAR_SOURCE_OPTION = IVAR_ORIG(5);
  WIND_SOURCE_OPTION = IVAR_ORIG(6);
  // The monthly deposition series is positioned at the run's first month
  // again, so every pass reads it from there and never past its end.
  DEPOSITION_MONTH_INDEX = 0;
  DEPOSITION_FIRST_YEAR_FLAG = 1;
}

// Puts back, between passes, the state the first pass started from, so that
// each pass simulates the same period from the same initial state.
void REWIND_INIT() {
  pass_block("accumulators");
  clear_run_accumulators();
  pass_block("scalars");
  restore_pass_scalars();
  pass_block("weather statistics");
  restore_weather_statistics();
  pass_block("snow, plants and management");
  restore_snow_plant_management();
  pass_block("soil pools");
  restore_soil_pools();
  pass_block("HRU water");
  restore_hru_water();
  pass_block("ponds and wetlands");
  restore_ponds_wetlands();
  pass_block("channels and reservoirs");
  restore_channels_reservoirs();
  pass_block("random streams and inputs");
  reseed_and_rewind_inputs();
}

}  // namespace okav
