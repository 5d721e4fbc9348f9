// Frame of the model state: the capacities that size every array, the work
// scalars of the sizing pre-pass, the fixed and derived extents, the object
// counts that bound the loops, the fixed-size name tables, and the pesticide
// flag table that the pre-pass creates itself.
#pragma once

#include "state/array.hpp"

namespace okav {

// --- Capacities, counted by the sizing pre-pass (GETALLO / HRUALLO) ---
extern int HRU_MAX;           // HRU capacity: sum of the HRU counts of all subbasin files; >= 1
extern int SUBBASIN_MAX;      // subbasin capacity: number of subbasin commands; >= 1
extern int REACH_MAX;         // reach capacity: 1 + number of route commands
extern int RESERVOIR_MAX;     // reservoir capacity: number of reservoir commands; >= 1
extern int ROUTING_UNIT_MAX;  // routing-unit capacity: 1 + routing-unit commands (raised for landscape routing)
extern int HYD_STORE_MAX;     // hydrograph-store and command-list capacity
extern int LAYER_MAX;         // soil-layer capacity: most layers of any soil file + 4
extern int YEAR_MAX;          // year capacity: simulated years + 2
extern int STEPS_PER_DAY;     // at allocation: sub-daily step capacity; later: steps per day of the run
extern int CROP_SEQ_MAX;      // crop-sequence capacity per HRU: most plantings + 1, >= 2 (1 after zeroing)
extern int MGT_OPS_MAX;       // scheduled-operation capacity per HRU: most operation lines or
                              //   scheduled-practice records of any HRU + 1 (1 after zeroing)
extern int PEST_USE_MAX;      // pesticides-in-use capacity: 1 + distinct pesticide ids applied
extern int GAGE_MAX;          // weather-gage capacity: most gages of any measured variable; >= 1
extern int PLANT_DB_MAX;      // plant database capacity: largest plant id; >= 1
extern int URBAN_DB_MAX;      // urban database capacity: largest urban id; >= 1
extern int FERT_DB_MAX;       // fertiliser database capacity: largest fertiliser id; >= 1
extern int PEST_DB_MAX;       // pesticide database capacity: largest pesticide id; >= 1
extern int TILL_DB_MAX;       // tillage database capacity: largest tillage id; >= 1
extern int SEPTIC_DB_MAX;     // septic database capacity: largest septic id; 0 without a septic database
extern int RECHOUR_MAX;       // hourly recorded-input series capacity
extern int RECDAY_MAX;        // daily recorded-input series capacity
extern int RECMON_MAX;        // monthly recorded-input series capacity
extern int RECYEAR_MAX;       // yearly recorded-input series capacity
extern int RECCNST_MAX;       // constant recorded-input series capacity
extern int ULVO_REC_MAX;      // sibling-model daily input series capacity

// --- Work scalars of the sizing pre-pass ---
extern int SAVE_CMD_COUNT;      // save and concentration-save commands (codes 9, 14)
extern int TRANSFER_CMD_COUNT;  // transfer commands (code 4)
extern int SIZING_FIRST_HRU;    // first HRU of the subbasin file being sized
extern int PHUG_EXTENT1;        // extents of the plant heat-unit table kept for the
extern int PHUG_EXTENT2;        //   scheduling of operations (both 1)

// --- Fixed extents, set by ALLOCATE_PARMS ---
extern int HYD_VAR_MAX;        // 33 quantities of a hydrograph record
extern int HRU_OUT_VAR_MAX;    // 78 HRU output variables
extern int REACH_OUT_VAR_MAX;  // 62 reach values kept per reach
extern int SUB_OUT_VAR_MAX;    // 22 subbasin output variables
extern int BASIN_OUT_VAR_MAX;  // 113 watershed output values
extern int DEP_MONTH_MAX;      // 600 months of a monthly deposition series

// --- Derived extents, computed by ALLOCATE_PARMS ---
extern int CHANNEL_MAX;    // 1 + max(SUBBASIN_MAX, REACH_MAX): every array indexed by reach number
extern int HRU_REACH_MAX;  // max(HRU_MAX, CHANNEL_MAX): TMPAV, per HRU on land and per reach in channels
extern int IPDHRU_MAX;     // max(HRU_MAX, 20): entries of the printed-HRU list IPDHRU

// --- Counts of the objects present (loop bounds) ---
extern int HRU_COUNT;        // HRUs in the watershed
extern int SUBBASIN_COUNT;   // subbasin commands read
extern int REACH_COUNT;      // route commands read
extern int RESERVOIR_COUNT;  // reservoir commands read
extern int COMMAND_COUNT;    // routing commands in the daily command list
extern int PEST_USED_COUNT;  // next pesticide sequence number while reading; pesticides in use afterwards
extern int YEARS_TOTAL;      // years to simulate
extern int PASS_COUNT;       // simulation passes of the run

// --- Fixed-size tables (exist from program start) ---
extern Table<Text<4>, 5000> CPNM;     // plant code of each plant-database entry
extern Table<Text<4>, 1000> URBNAME;  // urban land-type code of each urban-database entry
extern Table<Text<17>, 300> PNAME;    // name of each pesticide-database entry
extern Table<Text<8>, 200> FERTNM;    // name of each fertiliser-database entry
extern Table<Text<8>, 550> TILLNM;    // name of each tillage-database entry
extern Table<Text<13>, 18> RFILE;     // measured precipitation file names
extern Table<Text<13>, 18> TFILE;     // measured temperature file names
extern Table<int, 100> IDA_LUP;       // day of year of each land-use update
extern Table<int, 100> IYR_LUP;       // year of each land-use update
extern Table<Text<17>, 100> FNAME;     // file name of each land-use update
extern Table<int, 100> LUP_LINE;      // line of lup.dat that gives each land-use update

// Pesticide flags per pesticide-database id (1 when some management or
// chemical file applies it); created by the sizing pre-pass, not by ALLOCATE_PARMS.
extern Array1<int> PSTFLG;

// Creates every array of the state from the capacities and clears it.
void ALLOCATE_PARMS();

// The part of ALLOCATE_PARMS before the clearing passes: sets the fixed and
// derived extents, creates every array (all elements 0 or blank) and clears
// the four carbon-model tillage arrays.
void allocate_state_arrays();

}  // namespace okav
