// Hydrograph stores, routing commands and routing units.
#pragma once

#include "state/array.hpp"

namespace okav {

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
extern Array3<float, ObjectMiddle> HHVAROUTE;     // the same record for each sub-daily step of the day, kept in the sub-daily modes
extern Array2<float> VARTRAN;       // hydrograph record of water that transfer commands move towards a reach or reservoir
extern Array2<float> SHYD;          // Run totals of each store's daily records: 1 water (m3), 2 sediment (t), 3-6 nitrogen and phosphorus (kg), 7-8 pesticide (mg)
extern Array1<int> SUBED;           // identifying code of the subbasin whose command writes this store (the command's fourth integer)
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
extern Array1<float> GWQ_RU;        // groundwater flow routed onto the HRU by landscape routing today (mm)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hydrograph_stores();

}  // namespace okav
