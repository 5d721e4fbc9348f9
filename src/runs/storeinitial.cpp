#include "runs/runs.hpp"

#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
void (*pass_block_probe)(const char* block) = nullptr;
#endif

// The first simulated year and the weather sources as the control file gave
// them: a forecast switches the sources to generated weather during a pass.
void store_pass_scalars() {
  IVAR_ORIG(1) = CUR_YEAR;
  IVAR_ORIG(2) = PRECIP_SOURCE_OPTION;
  IVAR_ORIG(3) = TEMP_SOURCE_OPTION;
  IVAR_ORIG(4) = HUMID_SOURCE_OPTION;
  IVAR_ORIG(5) = SOLAR_SOURCE_OPTION;
  IVAR_ORIG(6) = WIND_SOURCE_OPTION;
}

// The initial totals of the soil-water, pond and reservoir balances, which
// the end-of-pass balances overwrite with their residuals.
void store_pass_totals() {
  RVAR_ORIG(1) = WSHD_SOIL_WATER_INIT;
  RVAR_ORIG(2) = WSHD_POND_VOL0;
  RVAR_ORIG(3) = WSHD_RES_VOL_INIT;
  RVAR_ORIG(4) = WSHD_RES_SED_INIT;
}

// Keeps, once before the first of several passes, every value a pass changes
// that the next pass must find as it was.
void STOREINITIAL() {
  pass_block("scalars");
  store_pass_scalars();
  pass_block("weather statistics");
  store_weather_statistics();
  pass_block("totals");
  store_pass_totals();
  pass_block("snow, plants and management");
  store_snow_plant_management();
  pass_block("soil pools");
  store_soil_pools();
  pass_block("HRU water");
  store_hru_water();
  pass_block("ponds and wetlands");
  store_ponds_wetlands();
  pass_block("channels and reservoirs");
  store_channels_reservoirs();
}

}  // namespace okav
