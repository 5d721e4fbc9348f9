// Run control, calendar and current objects: the options and switches of the control file, run
// titles, optional file names, the calendar and run position, the current objects and the
// registers of the routing command being executed.
#pragma once

#include "state/array.hpp"

namespace okav {

// --- Run titles and control-file switches of the run as a whole ---
extern Text<240> RUN_TITLE;             // run title from file.cio: 60 words of 4 characters
extern int RUN_VARIANT_OPTION;          // run variant: 0 normal run
extern int CALIB_OPTION;                // 4 stops the run after start-up: the inputs are read and the headings written, and no simulation pass runs
extern int SKIP_YEARS;                  // number of leading simulated years (warm-up years)
extern int MGT_OUTPUT_FLAG;             // 1 writes the management log output.mgt
extern int HEADWATER_SED_FLAG;          // 0: a route command whose inflow store number equals its own reach number skips the channel sediment routing
extern int FORCE_HU_OPS_FLAG;           // 1 while the scheduler must carry out every heat-unit-scheduled operation of the HRU up to the next year separator

// --- Weather sources and measured-weather files ---
extern int PRECIP_SOURCE_OPTION;        // precipitation source: 1 measured files, 2 weather generator
extern int TEMP_SOURCE_OPTION;          // air-temperature source: 1 measured files, 2 weather generator
extern int SOLAR_SOURCE_OPTION;         // solar-radiation source: 1 measured file, 2 weather generator
extern int HUMID_SOURCE_OPTION;         // relative-humidity source: 1 measured file, 2 weather generator
extern int WIND_SOURCE_OPTION;          // wind-speed source: 1 measured file, 2 weather generator
extern int PRECIP_FILE_COUNT;           // number of measured precipitation files in use (entries of RFILE, at most 18)
extern int PRECIP_GAGE_COUNT;           // total number of precipitation gages
extern int PRECIP_GAGES_PER_FILE;       // gages (value columns) per precipitation file; 10 when file.cio gives less than 1
extern int TEMP_FILE_COUNT;             // number of measured temperature files in use (entries of TFILE, at most 18)
extern int TEMP_GAGE_COUNT;             // total number of temperature gages; when file.cio gives less than 1, TEMP_GAGES_PER_FILE x TEMP_FILE_COUNT
extern int TEMP_GAGES_PER_FILE;         // gages (maximum and minimum column pairs) per temperature file
extern int SOLAR_GAGE_COUNT;            // number of gages (value columns) of the measured solar-radiation file
extern int HUMID_GAGE_COUNT;            // number of gages of the measured relative-humidity file
extern int WIND_GAGE_COUNT;             // number of gages of the measured wind-speed file
extern Text<13> SOLAR_FILE_NAME;        // measured solar-radiation file; blank when there is none
extern Text<13> HUMID_FILE_NAME;        // measured relative-humidity file; blank when there is none
extern Text<13> WIND_FILE_NAME;         // measured wind-speed file; blank when there is none
extern Text<13> DEP_FILE_NAME;          // atmospheric deposition file (from the optional tail of file.cio)
extern Text<13> SEPTIC_DB_NAME;         // septic database (from the optional tail of file.cio)
extern int SOLAR_SEEK_FLAG;             // 1 until the measured solar-radiation file has been positioned at the first simulated day, then 0
extern int HUMID_SEEK_FLAG;             // the same for the measured relative-humidity file
extern int WND_SEEK_FLAG;               // the same for the measured wind-speed file
extern int PET_SEEK_FLAG;               // the same for the file of measured potential evapotranspiration
extern int RAIN_DIST_OPTION;            // rainfall-amount distribution of the weather generator: 0 the skewed distribution of the monthly statistics
extern float RAIN_AMOUNT_EXP;           // exponent of the mixed-exponential rainfall-amount distribution
extern int RNG_CYCLE_CODE;              // 0 keeps the built-in random seeds and the stream map IDG
extern int TIME_STEP_MINUTES;           // length of the sub-daily time step (minutes); 0 when the run has no sub-daily step (integer division)

// --- Print selection and optional output files ---
extern int PRINT_FREQ_OPTION;           // Print frequency of the record files: 0 monthly, 1 daily, 2 yearly, 3 daily plus sub-daily reach and pothole records
extern int DAILY_PRINT_FORCE_FLAG;      // 1 forces daily printing and the second layout of the daily HRU, subbasin and reach records; 0 the first
extern int REACH_OUT_COUNT;             // number of reach variables printed: the count of positive codes in IPDVAR
extern int SUB_OUT_COUNT;               // number of subbasin variables printed: the count of positive codes in IPDVAB
extern int HRU_OUT_COUNT;               // number of HRU variables printed: the count of positive codes in IPDVAS
extern int HRU_PRINT_COUNT;             // number of HRUs printed: the count of positive HRU numbers in IPDHRU
extern int LOG_FLOW_PRINT_FLAG;         // Above 0: the reach records print the base-10 logarithm of the inflow and outflow rates (0 for a rate not above 1)
extern int PESTICIDE_PRINT_FLAG;        // 1 writes the daily, monthly, yearly and average-annual pesticide loads of every HRU to output.pst
extern int POTHOLE_PRINT_FLAG;          // 1 opens output.wtr and output.pot and has the pothole, pond and wetland records written
extern int HOURLY_PRINT_FLAG;           // above 0 opens hourq.out and writes each sub-daily step of each command's outflow to it
extern int SOIL_WATER_PRINT_FLAG;       // above 0 opens output.swr and writes the daily soil water of every layer
extern int SOIL_NUTRIENT_PRINT_FLAG;    // 1 opens output.snu with its heading and writes the daily soil-nutrient record of every HRU
extern int VELOCITY_PRINT_FLAG;         // 1 opens output.vel and output.dep and writes the daily channel velocity and depth of every reach
extern int SNOWBAND_PRINT_FLAG;         // 1 writes the snow water of each elevation band of every HRU to output.snw
extern int WQ_PRINT_FLAG;               // 1 opens output.wql and writes a daily in-stream water-quality line per reach
extern int BINARY_OUTPUT_FLAG;          // 1 also writes every daily HRU, subbasin and reach record as a binary record to outputb.hru, .sub and .rch

// --- Calendar and run position ---
extern int CUR_YEAR;                    // calendar year of the simulated day: the first simulated year from file.cio, raised by 1 at each year end
extern int CUR_MONTH;                   // month (1 to 12) of CALENDAR_DAY, found from NDAYS shifted by NOT_LEAP_YEAR_FLAG after February
extern int NOT_LEAP_YEAR_FLAG;          // 1 when CUR_YEAR is not divisible by 4, else 0
extern int YEAR_INDEX;                  // simulated year 1..YEARS_TOTAL of the current pass; 0 before the run
extern int DAY_OF_YEAR;                 // day of the year being simulated; at start-up, before the run, the counter of the
                                        // object being read: the subbasin number while a subbasin's files are read (the HRU
                                        // readers take the subbasin from it), the routing object of a configuration command,
                                        // the HRU of the initial-state pass
extern int PASS_INDEX;                  // current pass 1..PASS_COUNT
extern int MONTH_COUNTER;               // number of distinct months entered so far in the pass
extern float PRINTED_YEARS;             // years of the pass over which the run sums are averaged (partial first and last years as fractions); set at the end of each pass
extern int PERIOD_DAY_COUNT;            // number of simulated days in the print period being closed: for a month, its length
extern int DEPOSITION_FIRST_YEAR_FLAG;  // 1 until the first simulated year has started
extern int AA_CLEARED_FLAG;             // 0 until the average-annual HRU sums are cleared at the start of the first printed year

// --- Forecast and repeated passes ---
extern int FORECAST_YEAR;               // calendar year of the forecast start
extern int FORECAST_PASSES;             // number of passes of a forecast run; set to 1 when it, FORECAST_YEAR or FORECAST_DAY is below 1
extern int FORECAST_ACTIVE_FLAG;        // 1 from the forecast start day to the end of the pass (weather generated, forecast sums collected); 0 before
extern int FCST_DAY_COUNT;              // number of days simulated in the forecast period of the current pass (1 added per forecast day)
extern int CUR_HRU;                     // HRU being read or processed: the HRU readers set it while they read an HRU's files
extern int CUR_SUB_HRU;                 // position (1 to the subbasin's HRU count) of CUR_HRU within the current subbasin
extern int CUR_SUBBASIN;                // subbasin used besides the command's own: the subbasin of CUR_HRU for its elevation bands
extern int CUR_REACH;                   // reach number of the route command being read
extern int CUR_ROUTING_UNIT;            // routing-unit number of the routing-unit command (code 17) being read
extern int CUR_COMMAND;                 // position of the routing command being read, or being executed each day (1 to COMMAND_COUNT)
extern int CMD_CODE;                    // command code (0 to 18; 0 ends the day's list)
extern int CMD_HYD_OUT;                 // hydrograph store that receives the command's result (copy of IHOUTS)
extern int CMD_NUM1;                    // first integer argument (copy of INUM1S): the object the command works on
extern int CMD_NUM2;                    // second integer argument (copy of INUM2S): as a rule the inflow store
extern int CMD_NUM3;                    // third integer argument (copy of INUM3S): the receiving reach or reservoir of a transfer
extern int CMD_NUM4;                    // fourth integer argument (copy of INUM4S): the rule of a transfer command
extern int CMD_NUM5;                    // fifth integer argument (copy of INUM5S): the index of a transfer command in the transfer tables
extern int CMD_NUM6;                    // sixth integer argument (copy of INUM6S)
extern int CMD_NUM7;                    // seventh integer argument (copy of INUM7S): switch of landscape routing taken from the second flag field
extern int CMD_NUM8;                    // eighth integer argument (copy of INUM8S)
extern float CMD_REAL1;                 // real argument (copy of RNUM1S): for a route command the fraction of the inflow removed

// --- Parameters kept with the run controls ---
extern int INSTREAM_QUALITY_OPTION;     // in-stream water quality: 0 no transformations, 1 the QUAL2E kinetics, 2 the second daily formulation
extern int SUB_ALGAE_CBOD_FLAG;         // Echoed in the run header only: 0 subbasin algae/CBOD loadings not modelled, 1 modelled
extern int HALFHR_RAIN_FIX_FLAG;        // 0: the fraction of the day's rain that falls in the wettest half hour is drawn from a triangular distribution
extern float MELT_FACTOR_MAX;           // largest snow-melt factor of the year (mm per degree C per day)
extern float POT_EVAP_LAI_MAX;          // leaf area index at which evaporation from a pothole stops
extern float NFIX_DAY_MAX;              // upper limit of the daily nitrogen fixation of a legume (kg N/ha)
extern float URBAN_ABSTR_MAX;           // maximum depression storage on impervious urban area (mm)
extern int ALGAE_GROWTH_OPTION;         // Limitation of algal growth by light, nitrogen and phosphorus: 1 product, 2 smaller of N and P, 3 harmonic mean
extern float ALGAE_GROWTH_MAX;          // maximum specific algal growth rate (1/day); 2 when the water-quality file gives 0 or less

// --- Further values ---
extern Text<13> CALIB_FILE_NAME;        // calibration file; blank when there is none
extern float DAYS_SIMULATED;            // days simulated in the pass so far

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_run_control();

}  // namespace okav
