// Recorded point-source and upstream inputs, sibling-model series and small fixed tables.
#pragma once

#include "state/array.hpp"

namespace okav {

// --- Data model ---
extern Array1<int> IFIRSTA;         // 1 until file n has been read forward to the record of the first simulated day (year CUR_YEAR, day ...
extern Array1<int> IYPA;            // year of the current record of file n
extern Array1<int> IDAPA;           // day of year of the current record of file n
extern Array1<float> FLODAYA;       // water of the current record; feeds hydrograph-record quantity 2
extern Array1<float> SEDDAYA;       // sediment of the current record; feeds quantity 3
extern Array1<float> ORGNDAYA;      // organic nitrogen of the current record; feeds quantity 4
extern Array1<float> ORGPDAYA;      // organic phosphorus of the current record; feeds quantity 5
extern Array1<float> NO3DAYA;       // nitrate of the current record; feeds quantity 6
extern Array1<float> MINPDAYA;      // soluble mineral phosphorus of the current record
extern Array1<int> IFIRSTHR;        // flag of the hourly record file of each hourly recorded-input command (code 6), by its file number
extern Array1<int> IFIRSTR;         // flag of the daily record file of each daily recorded-input command (code 10), by its file number
extern Array1<int> IFIRSTPCP;       // flag of each measured precipitation file (entries 1 to PRECIP_FILE_COUNT)
extern Array1<int> IFIRSTT;         // flag of each measured temperature file (entries 1 to TEMP_FILE_COUNT)

// --- Calendar, random streams and run date ---
extern Array1<int> NDAYS;           // day of year before the first day of each month in a leap year, and 366 at the end: 0, 31, 60, 91, 121 ...
extern Array1<int> NDMO;            // number of printed days (years after the warm-up years, SKIP_YEARS < YEAR_INDEX) that fell in each calendar ...
extern Array1<int> IDG;             // random-number stream used by each of the nine process slots of the weather generator (as the run header ...
extern Array1<int> VALUES;          // date and time at which the run started: 1 year, 2 month, 3 day, 5 hour, 6 minute, 7 second (4 and 8 are ...

// --- Gage elevations ---
extern Array1<int> ELEVP;           // elevation of each precipitation gage (m), from the station header of its measured precipitation file
extern Array1<int> ELEVT;           // elevation of each temperature gage (m), from the station header of its measured temperature file

// --- Urban land types without drainage to urban BMPs ---
extern Array1<Text<4>> LU_NODRAIN;  // urban land-type codes (as in URBNAME) whose HRUs do not drain to the subbasin's urban structural BMPs
extern Array1<int> NPNO;            // pesticide-database id of each pesticide in use
extern Array1<float> LAT_PST;       // amount of each pesticide leaving the current HRU in lateral flow today, in the unit of the HRU's soil ...
extern Array1<float> PSTSOL;        // amount of each pesticide leaving the current HRU in solution today, in the same unit
extern Array1<float> WSHD_PSTAP;    // total of each pesticide applied in the watershed over the pass, area-weighted (kg/ha of the watershed)
extern Array1<float> WSHD_PSTDG;    // total of each pesticide degraded on plants and in soil over the pass, area-weighted (kg/ha of the watershed)

// --- Work values of the end-of-run summary ---
extern Array1<float> RESDATA;       // the seven average-annual values of the reservoir being summarised, taken from its average-annual output ...

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_recorded_inputs();

}  // namespace okav
