// Recorded point-source and upstream inputs, sibling-model series and small fixed tables.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> IFIRSTA;         // 1 until file n has been read forward to the record of the first simulated day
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
extern Array1<int> NDAYS;           // day of year before the first day of each month in a leap year, and 366 at the end: 0, 31, 60, 91
extern Array1<int> NDMO;            // Printed days (years after the warm-up years) that fell in each calendar month during the pass (days)
extern Array1<int> IDG;             // random-number stream used by each of the nine process slots of the weather generator
extern Array1<int> VALUES;          // date and time at which the run started: 1 year, 2 month, 3 day, 5 hour, 6 minute, 7 second

// --- Gage elevations ---
extern Array1<int> ELEVP;           // elevation of each precipitation gage (m), from the station header of its measured precipitation file
extern Array1<int> ELEVT;           // elevation of each temperature gage (m), from the station header of its measured temperature file

// --- Urban land types without drainage to urban BMPs ---
extern Array1<Text<4>> LU_NODRAIN;  // urban land-type codes (as in URBNAME) whose HRUs do not drain to the subbasin's urban structural BMPs
extern Array1<int> NPNO;            // pesticide-database id of each pesticide in use
extern Array1<float> LAT_PST;       // amount of each pesticide leaving the current HRU in lateral flow today
extern Array1<float> PSTSOL;        // amount of each pesticide leaving the current HRU in solution today, in the same unit
extern Array1<float> WSHD_PSTAP;    // total of each pesticide applied in the watershed over the pass, area-weighted (kg/ha of the watershed)
extern Array1<float> WSHD_PSTDG;    // total of each pesticide degraded on plants and in soil over the pass, area-weighted (kg/ha of the watershed)

// --- Work values of the end-of-run summary ---
extern Array1<float> RESDATA;       // the seven average-annual values of the reservoir being summarised

// --- Recorded-load series: constant (series), yearly (series, year index), monthly (series, year index, month) ---
extern Array1<float> FLOCNST;       // daily water (m3) of each constant series
extern Array1<float> SEDCNST;       // daily sediment (t) of each constant series
extern Array1<float> ORGNCNST;      // daily organic nitrogen (kg) of each constant series
extern Array1<float> ORGPCNST;      // daily organic phosphorus (kg) of each constant series
extern Array1<float> NO3CNST;       // daily nitrate (kg) of each constant series
extern Array1<float> NH3CNST;       // daily ammonium (kg) of each constant series
extern Array1<float> NO2CNST;       // daily nitrite (kg) of each constant series
extern Array1<float> MINPCNST;      // daily soluble mineral phosphorus (kg) of each constant series
extern Array1<float> CBODCNST;      // daily carbonaceous oxygen demand (kg) of each constant series
extern Array1<float> DISOXCNST;     // daily dissolved oxygen (kg) of each constant series
extern Array1<float> CHLACNST;      // daily chlorophyll-a (kg) of each constant series
extern Array1<float> SOLPSTCNST;    // daily dissolved pesticide (mg) of each constant series
extern Array1<float> SRBPSTCNST;    // daily sorbed pesticide (mg) of each constant series
extern Array1<float> BACTPCNST;     // daily persistent bacteria of each constant series
extern Array1<float> BACTLPCNST;    // daily less persistent bacteria of each constant series
extern Array1<float> CMTL1CNST;     // daily conservative metal 1 (kg) of each constant series
extern Array1<float> CMTL2CNST;     // daily conservative metal 2 (kg) of each constant series
extern Array1<float> CMTL3CNST;     // daily conservative metal 3 (kg) of each constant series
extern Array2<float> FLOYR;         // daily water (m3) of each yearly series in each year
extern Array2<float> SEDYR;         // daily sediment (t) of each yearly series in each year
extern Array2<float> ORGNYR;        // daily organic nitrogen (kg) of each yearly series in each year
extern Array2<float> ORGPYR;        // daily organic phosphorus (kg) of each yearly series in each year
extern Array2<float> NO3YR;         // daily nitrate (kg) of each yearly series in each year
extern Array2<float> NH3YR;         // daily ammonium (kg) of each yearly series in each year
extern Array2<float> NO2YR;         // daily nitrite (kg) of each yearly series in each year
extern Array2<float> MINPYR;        // daily soluble mineral phosphorus (kg) of each yearly series in each year
extern Array2<float> CBODYR;        // daily carbonaceous oxygen demand (kg) of each yearly series in each year
extern Array2<float> DISOXYR;       // daily dissolved oxygen (kg) of each yearly series in each year
extern Array2<float> CHLAYR;        // daily chlorophyll-a (kg) of each yearly series in each year
extern Array2<float> SOLPSTYR;      // daily dissolved pesticide (mg) of each yearly series in each year
extern Array2<float> SRBPSTYR;      // daily sorbed pesticide (mg) of each yearly series in each year
extern Array2<float> BACTPYR;       // daily persistent bacteria of each yearly series in each year
extern Array2<float> BACTLPYR;      // daily less persistent bacteria of each yearly series in each year
extern Array2<float> CMTL1YR;       // daily conservative metal 1 (kg) of each yearly series in each year
extern Array2<float> CMTL2YR;       // daily conservative metal 2 (kg) of each yearly series in each year
extern Array2<float> CMTL3YR;       // daily conservative metal 3 (kg) of each yearly series in each year
extern Array3<float> FLOMON;        // daily water (m3) of each monthly series in each year and month
extern Array3<float> SEDMON;        // daily sediment (t) of each monthly series in each year and month
extern Array3<float> ORGNMON;       // daily organic nitrogen (kg) of each monthly series in each year and month
extern Array3<float> ORGPMON;       // daily organic phosphorus (kg) of each monthly series in each year and month
extern Array3<float> NO3MON;        // daily nitrate (kg) of each monthly series in each year and month
extern Array3<float> NH3MON;        // daily ammonium (kg) of each monthly series in each year and month
extern Array3<float> NO2MON;        // daily nitrite (kg) of each monthly series in each year and month
extern Array3<float> MINPMON;       // daily soluble mineral phosphorus (kg) of each monthly series in each year and month
extern Array3<float> CBODMON;       // daily carbonaceous oxygen demand (kg) of each monthly series in each year and month
extern Array3<float> DISOXMON;      // daily dissolved oxygen (kg) of each monthly series in each year and month
extern Array3<float> CHLAMON;       // daily chlorophyll-a (kg) of each monthly series in each year and month
extern Array3<float> SOLPSTMON;     // daily dissolved pesticide (mg) of each monthly series in each year and month
extern Array3<float> SRBPSTMON;     // daily sorbed pesticide (mg) of each monthly series in each year and month
extern Array3<float> BACTPMON;      // daily persistent bacteria of each monthly series in each year and month
extern Array3<float> BACTLPMON;     // daily less persistent bacteria of each monthly series in each year and month
extern Array3<float> CMTL1MON;      // daily conservative metal 1 (kg) of each monthly series in each year and month
extern Array3<float> CMTL2MON;      // daily conservative metal 2 (kg) of each monthly series in each year and month
extern Array3<float> CMTL3MON;      // daily conservative metal 3 (kg) of each monthly series in each year and month

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_recorded_inputs();

}  // namespace okav
