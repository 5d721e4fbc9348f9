// Hydrograph stores, routing commands and routing units.
#pragma once

#include "state/array.hpp"

namespace okav {

// Elements of a hydrograph record (the first index of VAROUTE, HHVAROUTE and
// VARTRAN). Loads are amounts in the day (or the step); temperature and the
// two bacteria are intensive and are flow-weighted when records are joined.
// Every writer and reader of a record names its elements by these.
inline constexpr int HYD_TEMP = 1;      // water temperature (deg C)
inline constexpr int HYD_FLOW = 2;      // water volume (m3)
inline constexpr int HYD_SED = 3;       // sediment (t)
inline constexpr int HYD_ORGN = 4;      // organic nitrogen (kg N)
inline constexpr int HYD_ORGP = 5;      // organic phosphorus, with mineral P on sediment from land (kg P)
inline constexpr int HYD_NO3 = 6;       // nitrate (kg N)
inline constexpr int HYD_MINP = 7;      // soluble mineral phosphorus (kg P)
inline constexpr int HYD_SPARE8 = 8;    // spare, always 0
inline constexpr int HYD_SPARE9 = 9;    // spare, always 0
inline constexpr int HYD_SPARE10 = 10;  // spare, always 0
inline constexpr int HYD_SOLPST = 11;   // dissolved pesticide (mg active ingredient)
inline constexpr int HYD_SORPST = 12;   // pesticide sorbed to sediment (mg active ingredient)
inline constexpr int HYD_CHLA = 13;     // chlorophyll-a (kg)
inline constexpr int HYD_NH3 = 14;      // ammonium (kg N)
inline constexpr int HYD_NO2 = 15;      // nitrite (kg N)
inline constexpr int HYD_CBOD = 16;     // carbonaceous biochemical oxygen demand (kg)
inline constexpr int HYD_DOX = 17;      // dissolved oxygen (kg)
inline constexpr int HYD_BACTP = 18;    // persistent bacteria (count per m3 of the record's water)
inline constexpr int HYD_BACTLP = 19;   // less persistent bacteria (count per m3)
inline constexpr int HYD_CMTL1 = 20;    // conservative metal 1 (kg)
inline constexpr int HYD_CMTL2 = 21;    // conservative metal 2 (kg)
inline constexpr int HYD_CMTL3 = 22;    // conservative metal 3 (kg)
inline constexpr int HYD_SAN = 23;      // sand (t)
inline constexpr int HYD_SIL = 24;      // silt (t); recorded inputs put their whole sediment here
inline constexpr int HYD_CLA = 25;      // clay (t)
inline constexpr int HYD_SAG = 26;      // small aggregates (t)
inline constexpr int HYD_LAG = 27;      // large aggregates (t)
inline constexpr int HYD_GRA = 28;      // gravel (t)
inline constexpr int HYD_SURQ = 29;     // surface-runoff part of the water (m3)
inline constexpr int HYD_LATQ = 30;     // lateral-flow part of the water (m3)
inline constexpr int HYD_TILEQ = 31;    // tile-flow part of the water (m3)
inline constexpr int HYD_GWQ = 32;      // groundwater part of the water (m3)
inline constexpr int HYD_SPARE33 = 33;  // spare, always 0

extern Array1<int> ICODES;          // command code
extern Array1<int> IHOUTS;          // hydrograph store that receives the command's result
extern Array1<int> INUM1S;          // first integer argument: the subbasin, reach, reservoir or routing-unit number the command works on
extern Array1<int> INUM2S;          // second integer argument: as a rule the inflow store
extern Array1<int> INUM3S;          // third integer argument; for a route command left at 0 in the file it is set to the command's reach number
extern Array1<int> INUM4S;          // fourth integer argument (for a subbasin command its identifying code, kept in SUBED; for a transfer its rule)
extern Array1<int> INUM5S;          // fifth integer argument (for a transfer command its number in the transfer tables)
extern Array1<int> INUM6S;          // 1 when the first 3-character flag field of the command line reads   1, else 0
extern Array1<int> INUM7S;          // 1 when the second flag field reads   1, else 0
extern Array1<int> INUM8S;          // 0 when the third flag field reads   0, else 1
extern Array1<float> RNUM1S;        // real argument (for a route command the fraction of the inflow removed)
extern Array2<float> VAROUTE;       // the day's hydrograph record of each store: the 33 quantities of the hydrograph record
extern Array3<float, KindSlowest> HHVAROUTE;     // the same record for each sub-daily step of the day, kept in the sub-daily modes
extern Array2<float> HYD_BACT_SED_FR;  // of a routing unit's record: 1, 2 the share of its persistent and less persistent bacteria that its sediment carries; 3 the share of its water that carries its runoff bacteria; written with the record, taken by the landscape routing that reads it
extern Array2<float> VARTRAN;       // hydrograph record of water that transfer commands move towards a reach or reservoir
extern Array2<float> SHYD;          // Run totals of each store's daily records: 1 water (m3), 2 sediment (t), 3-6 nitrogen and phosphorus (kg), 7-8 pesticide (mg)
extern Array1<int> SUBED;           // identifying code of the subbasin whose command writes this store (the command's fourth integer)
extern Array1<int> SUB_HYD_STORE;   // by subbasin: the store its command last wrote its day and steps into (0 before its first day), whose steps give the shape of its routing units' steps
extern Array1<Text<10>> RECMONPS;   // name of the monthly recorded-input file of the command writing this store, without its extension
extern Array1<Text<10>> RECCNSTPS;  // the same for the constant recorded-input file
extern Array1<float> SUBDR_KM;      // drainage area upstream of the store (km2)
extern Array1<float> SUBDR_ICKM;    // Impervious urban area draining to the store (km2): for a subbasin, the sum of HRU_KM x FIMP over its urban HRUs
extern Array1<float> HYD_DAKM;      // drainage area of each store (km2) found by walking the command list at start-up
extern Array1<int> MO_TRANSB;       // first month (1 to 12) in which the transfer acts
extern Array1<int> MO_TRANSE;       // last month in which the transfer acts
extern Array1<int> IH_TRAN;         // hydrograph store named on the transfer's continuation line, whose record the transfer uses when it acts
extern Array1<int> ILS2;            // landscape-routing flag of the HRU from its subbasin-file line: 0 none
extern Array1<int> ILS2FLAG;        // 1 when at least one HRU of the subbasin has a landscape-routing flag, else 0
extern Array2<float> HRU_RUFR;      // share of the routing unit's area that lies in the HRU (fraction), by unit number and watershed HRU number
extern Array2<float> DARU_KM;       // Area of the routing unit (km2): value 2 of its routing-unit file, or the sum of its HRUs' areas for internal units
extern Array2<float> RU_KTC;        // routing coefficient of the routing unit: value 1 of its routing-unit file
extern Array2<float> RU_OVSL;       // overland slope length of the routing unit (m): value 3 of its routing-unit file
extern Array2<float> RU_OVS;        // overland slope of the routing unit (m/m): value 4 of its routing-unit file
extern Array2<float> RU_A;          // area factor of the routing unit: its area in ha (DARU_KM x 100) divided by RU_OVSL
extern Array2<float> RU_K;          // area-weighted soil erodibility of the routing unit
extern Array2<float> RU_C;          // area-weighted cover factor of the routing unit today
extern Array2<float> RU_EIQ;        // erosion term of the routing unit today
extern HruValue<&HruValueRecord::GWQ_RU> GWQ_RU;        // groundwater flow routed onto the HRU by landscape routing today (mm)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hydrograph_stores();

}  // namespace okav
