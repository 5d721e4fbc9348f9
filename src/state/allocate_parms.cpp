#include "state/ragged.hpp"
#include <algorithm>

#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void allocate_state_arrays() {
  // Fixed extents.
  HYD_VAR_MAX = 33;
  HRU_OUT_VAR_MAX = 78;
  REACH_OUT_VAR_MAX = 62;
  SUB_OUT_VAR_MAX = 22;
  BASIN_OUT_VAR_MAX = 113;
  DEP_MONTH_MAX = 600;

  // Derived extents.
  CHANNEL_MAX = 1 + std::max(SUBBASIN_MAX, REACH_MAX);
  HRU_REACH_MAX = std::max(HRU_MAX, CHANNEL_MAX);
  IPDHRU_MAX = std::max(HRU_MAX, 20);

  // Every array of the state, family by family (each element 0 or blank);
  // the HRU day's arrays get their storage in the block placed after.
  defer_hru_day_storage();
  allocate_run_control();
  allocate_hydrograph_stores();
  allocate_recorded_inputs();
  allocate_basin_parameters();
  allocate_process_constants();
  allocate_databases();
  allocate_daily_values();
  allocate_watershed_totals();
  allocate_output_accumulators();
  allocate_hru_identity();
  allocate_hru_water();
  allocate_hru_septic();
  allocate_subdaily();
  allocate_hru_plants();
  allocate_hru_management();
  allocate_hru_practices();
  allocate_hru_carbon();
  allocate_hru_quality();
  allocate_hru_ponds();
  allocate_initial_copies();
  allocate_soil_layers();
  allocate_reaches();
  allocate_reservoirs();
  allocate_subbasins();
  allocate_subbasin_weather();
  allocate_urban_bmps();
  allocate_hru_groundwater();

  // One HRU's daily values together in memory.
  place_hru_day_arrays();

  // The four carbon-model tillage arrays start cleared for every HRU.
  TILLAGE_SWITCH = 0;
  TILLAGE_DAYS = 0;
  TILLAGE_DEPTH = 0.0f;
  TILLAGE_FACTOR = 0.0f;

  // The schedule lengths counted by the sizing pre-pass serve this
  // allocation only.
  clear_ragged_shapes();
}

void ALLOCATE_PARMS() {
  allocate_state_arrays();

  // Clearing of the state and its non-zero start values.  The storage is
  // still all zero: the clears leave its untouched pages unwritten.
  clearing_fresh_state = true;
  ZERO0();
  ZERO1();
  ZERO2();
  ZEROINI();
  ZERO_URBN();
  clearing_fresh_state = false;
}

}  // namespace okav
