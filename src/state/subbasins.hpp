// Subbasins.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> SUBGIS;           // GIS code of the subbasin: the fourth number field (INUM4S) of its subbasin command
extern Array1<int> HRU1;             // Number of the subbasin's first HRU (HRU_COUNT + 1 at the time the subbasin is read)
extern Array1<int> HRUTOT;           // Number of HRUs of the subbasin, from the subbasin file
extern Array1<float> SUB_KM;         // Area of the subbasin (km2); a value of 0 or less becomes 1. Added to WATERSHED_KM2 as each subbasin is read
extern Array1<float> SUB_FR;         // Fraction of the watershed area in the subbasin = SUB_KM / WATERSHED_KM2, for subbasins 1..SUBBASIN_COUNT
extern Array1<float> SUBFR_NOWTR;    // Fraction of the subbasin covered by HRUs that carry a growing land cover
extern Array1<float> SUB_LAT;        // Latitude of the subbasin (degrees, north positive)
extern Array1<float> SUB_ELEV;       // Mean elevation of the subbasin (m)
extern Array1<float> WLAT;           // Latitude of the subbasin's weather-generator station (degrees)
extern Array1<float> WELEV;          // Elevation of the weather-generator station (m)
extern Array1<float> LATSIN;         // Sine of SUB_LAT (after its default), for solar geometry
extern Array1<float> LATCOS;         // Cosine of SUB_LAT
extern Array1<float> DAYLMN;         // Shortest day length of the year at the subbasin's latitude (hours)
extern Array1<float> PCPDAYS;        // Average number of days with precipitation in a year (days)
extern Array1<float> TMP_AN;         // Average annual air temperature (degrees C)
extern Array1<float> PHUTOT;         // Total annual heat units above 0 degrees C (degree-days)
extern Array1<int> IREG;             // Precipitation region of the urban regression-load equations
extern Array1<int> IRELH;            // What the monthly humidity statistic DEWPT of the subbasin holds: 1 relative humidity (fraction)
extern Array1<int> IRGAGE;           // Number of the precipitation gage whose measured record the subbasin uses
extern Array1<int> ITGAGE;           // Number of the temperature gage the subbasin uses (ITGAGE)
extern Array1<int> ISGAGE;           // Column of the measured solar radiation file the subbasin uses
extern Array1<int> IHGAGE;           // Column of the measured relative humidity file the subbasin uses
extern Array1<int> IWGAGE;           // Column of the measured wind speed file the subbasin uses
extern Array1<float> TLAPS;          // Temperature lapse rate (degrees C per km)
extern Array1<float> PLAPS;          // Precipitation lapse rate. The subbasin file gives it in mm per km of elevation per year
extern Array2<float> RFINC;          // Climate-change shift of precipitation by month (percent): precipitation is multiplied by 1 + RFINC / 100
extern Array2<float> TMPINC;         // Climate-change shift of air temperature by month (deg C), added to the day's maximum, minimum and mean temperature
extern Array2<float> RADINC;         // Climate-change shift of solar radiation by month (MJ/m2 per day), added to the day's radiation
extern Array2<float> HUMINC;         // Climate-change shift of relative humidity by month (fraction)
extern Array1<float> CO2;            // Atmospheric carbon dioxide concentration (ppmv)
extern Array1<int> FCST_REG;         // Forecast region of the subbasin
extern Array1<float> RCN_SUB;        // Nitrate nitrogen concentration in rain (mg N/L)
extern Array1<float> RAMMO_SUB;      // Ammonium nitrogen concentration in rain (mg N/L), applied like RCN_SUB
extern Array1<float> DRYDEP_NO3;     // Dry deposition of nitrate nitrogen (kg N/ha per year)
extern Array1<float> DRYDEP_NH4;     // Dry deposition of ammonium nitrogen (kg N/ha per year)
extern Array2<float> RCN_MO;         // Monthly series: nitrate nitrogen concentration in rain of each month (mg N/L)
extern Array2<float> RAMMO_MO;       // Monthly series: ammonium nitrogen concentration in rain of each month (mg N/L)
extern Array2<float> DRYDEP_NO3_MO;  // Monthly series: dry deposition of nitrate nitrogen added to the surface layer on each day of that ... (kg N/ha per day)
extern Array2<float> DRYDEP_NH4_MO;  // Monthly series: dry deposition of ammonium nitrogen added to the surface layer on each day of that ... (kg N/ha per day)
extern Array1<float> SUB_TC;         // Time of concentration of the subbasin (hours)
extern Array1<int> ITB;              // Number of sub-daily steps spanned by the subbasin's unit hydrograph (its time base)
extern Array1<float> DRATIO;         // Sediment delivery ratio of the subbasin = 0.42 x SUB_KM to the power -0.125, at most 0.9
extern Array1<float> SUB_CN2;        // Area-weighted curve number of the subbasin: the sum of CN2 x HRU_FR over its HRUs as read
extern Array1<float> HARG_PETCO;     // Coefficient of the Hargreaves potential-evapotranspiration equation
extern Array1<float> CNCOEF_SUB;     // Weighting coefficient of the plant-evapotranspiration curve-number method (retention parameter update)
extern Array1<float> SUB_SUBP;       // Precipitation (mm), the HRUs' SUBP; also read by the reservoir of this subbasin for rain on its surface
extern Array1<float> SUB_SNOM;       // Snow melt (mm), land
extern Array1<float> SUB_ETDAY;      // Actual evapotranspiration (mm)
extern Array1<float> SUB_SUMFC;      // Soil water of the profiles at field capacity (mm), land
extern Array1<float> SUB_SW;         // Soil water of the profiles (mm), land; with SUB_SUMFC gives a reservoir's soil-wetness ratio
extern Array1<float> SUB_SEP;        // Percolation out of the bottom of the profiles (mm), land
extern Array1<float> SUB_QD;         // Surface runoff reaching the channel (mm), land
extern Array1<float> SUB_GWQ;        // Groundwater flow to the channel (mm), land
extern Array1<float> SUB_WYLD;       // Water yield (mm), land; x subbasin area gives the hydrograph's water volume
extern Array1<float> SUB_LATQ;       // Lateral flow (mm), land
extern Array1<float> SUB_TILEQ;      // Tile-drain part of the water yield (mm), land
extern Array1<float> SUB_SEDY;       // Sediment yield (metric tons), the HRUs' SEDYLD unweighted
extern Array1<float> SUB_DSAN;       // Sand part of the sediment yield (t)
extern Array1<float> SUB_DSIL;       // Silt part of the sediment yield (t)
extern Array1<float> SUB_DCLA;       // Clay part of the sediment yield (t)
extern Array1<float> SUB_DSAG;       // Small-aggregate part of the sediment yield (t)
extern Array1<float> SUB_DLAG;       // Large-aggregate part of the sediment yield (t)
extern Array1<float> SUB_NO3;        // Nitrate N in surface runoff (kg N/ha)
extern Array1<float> SUB_LATNO3;     // Nitrate N in lateral flow (kg N/ha)
extern Array1<float> SUB_TILENO3;    // Nitrate N in tile flow (kg N/ha)
extern Array1<float> SUB_GWNO3;      // Nitrate N in groundwater flow (kg N/ha)
extern Array1<float> SUB_SOLP;       // Soluble P in surface runoff (kg P/ha)
extern Array1<float> SUB_GWSOLP;     // Soluble P in groundwater flow (kg P/ha)
extern Array1<float> SUB_YORGN;      // Organic N carried with sediment (kg N/ha)
extern Array1<float> SUB_YORGP;      // Organic P carried with sediment (kg P/ha)
extern Array1<float> SUB_SEDPA;      // Active mineral P carried with sediment (kg P/ha)
extern Array1<float> SUB_SEDPS;      // Stable mineral P carried with sediment (kg P/ha)
extern Array1<float> SUB_SOLPST;     // Dissolved load of the routed pesticide (ROUTED_PEST)
extern Array1<float> SUB_SORPST;     // Sorbed load of the routed pesticide, carried with sediment (mg active ingredient)
extern Array1<float> SUB_BACTP;      // Persistent bacteria leaving in surface runoff and with sediment (count/m2 over the subbasin)
extern Array1<float> SUB_BACTLP;     // Less persistent bacteria leaving in surface runoff and with sediment (count/m2 over the subbasin)
extern Array1<float> SUB_CHL;        // Chlorophyll-a carried by the surface runoff of the subbasin's HRUs (kg)
extern Array1<float> SUB_CBOD;       // Carbonaceous oxygen demand carried by the surface-runoff part of the water yield (kg)
extern Array1<float> SUB_DOX;        // Dissolved oxygen carried by the water yield (kg): the runoff's oxygen on the surface-runoff part
extern Array1<float> SUB_WTMP;       // Temperature of the water yield (degrees C)
extern Array1<float> SUB_STREAM_TMP; // Temperature of the subbasin's stream today, 0.75 x the mean air over its HRUs + 5, at least the floor of water records (degrees C); 0 until first asked for, worked out once a day

// --- Further daily subbasin sums ---
extern Array1<float> SUB_PRECIP;     // precipitation (mm) today
extern Array1<float> SUB_SURFQ;      // surface runoff generated (mm) today
extern Array1<float> SUB_TRAN;       // transmission losses (mm) today
extern Array1<float> SUB_GWQ_D;      // deep-aquifer groundwater flow (mm) today
extern Array1<float> SUB_BD;         // bulk density of the surface layer (Mg/m3) today
extern Array1<float> SUB_ORGN;       // organic nitrogen (kg N/ha) today
extern Array1<float> SUB_ORGP;       // organic phosphorus (kg P/ha) today
extern Array1<float> SUB_MINP;       // mineral phosphorus (kg P/ha) today
extern Array1<float> SUB_MINPA;      // active mineral phosphorus (kg P/ha) today
extern Array1<float> SUB_MINPS;      // stable mineral phosphorus (kg P/ha) today
extern Array1<float> WCKLSP;         // HRU-area-weighted CKLSP of the subbasin
extern Array1<float> SUB_SOC_D;      // soil organic carbon (kg C/ha) today
extern Array1<float> SUB_FOC_D;      // fresh organic carbon (kg C/ha) today
extern Array1<float> SUB_GRAINC_D;   // carbon removed in grain (kg C/ha) today
extern Array1<float> SUB_LATC_D;     // carbon in lateral flow (kg C/ha) today
extern Array1<float> SUB_PERCC_D;    // carbon in percolation (kg C/ha) today
extern Array1<float> SUB_RSDC_D;     // carbon added in residue (kg C/ha) today
extern Array1<float> SUB_RSPC_D;     // carbon respired by the soil (kg C/ha) today
extern Array1<float> SUB_SEDC_D;     // carbon in sediment (kg C/ha) today
extern Array1<float> SUB_SURFQC_D;   // carbon in surface runoff (kg C/ha) today
extern Array2<float> SUB_PST;        // pesticide leaving the subbasin today, per pesticide in use (mg)

// --- Water use of the whole subbasin, as read (month, subbasin) ---
// Each HRU's WUPND, WUSHAL and WUDEEP is its HRU_FR share of these; a
// land-use update scales them again from here with the HRU's new fraction.
extern Array2<float> SUB_WUPND;      // daily withdrawal from the subbasin's ponds in the month (10^4 m3/day)
extern Array2<float> SUB_WUSHAL;     // daily withdrawal from the shallow aquifer in the month (10^4 m3/day)
extern Array2<float> SUB_WUDEEP;     // daily withdrawal from the deep aquifer in the month (10^4 m3/day)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_subbasins();

}  // namespace okav
