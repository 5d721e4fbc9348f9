// The routines of an HRU's day, in the order the subbasin day calls them.
// Each works on HRU CUR_HRU and passes its results to the next through the
// daily values of the state.
#pragma once

namespace okav {

void VARINIT();         // daily reset of the values of HRU CUR_HRU
void WATER_HRU();       // the day of an open-water HRU
void SUB_SUBBASIN();    // the once-a-day step of subbasin CMD_NUM1 before its HRUs
void SCHEDULE_OPS();    // conservation practices of HRU CUR_HRU dated today
void CONAPPLY();        // continuous pesticide application
void ALBEDO();          // albedo of HRU CUR_HRU
void SOLT();            // soil temperature by layer
void ETPOT();           // potential evapotranspiration
void ETACT();           // actual evaporation and sublimation
void WATTABLE();        // water-table depth
void SURFACE();         // interception, snow, runoff, peak rate, transmission loss and sediment yield
void AUTOIRR();         // automatic irrigation on water stress
void WATUSE();          // water withdrawals of the day
void PERCMAIN();        // percolation, lateral flow and tile flow through the soil layers
void CONFERT();         // continuous fertilisation
void GRAZE();           // grazing
void PLANTMOD();        // plant water uptake and growth
void DORMANT();         // dormancy of the plant
void NMINRL();          // nitrogen mineralisation
void NITVOL();          // nitrification and ammonia volatilisation
void PMINRL();          // mineral phosphorus pools
void PMINRL2();         // mineral phosphorus pools, alternative model
void NRAIN();           // nitrate and ammonium in rain
void NLCH();            // nitrate in runoff, lateral flow and percolation
void SOLP();            // soluble phosphorus in runoff and percolation
void CARBON();          // soil carbon and nitrogen cycling, carbon model 1
void CARBON_VORNE2();   // soil carbon and nitrogen cycling, carbon model 2
void BIOZONE();         // septic biozone processes
void GWMOD();           // shallow aquifer: recharge, baseflow, revap
void GWMOD_DEEP();      // deep aquifer
void GWNUTR();          // nutrients in groundwater flow
void GW_NO3();          // nitrate store of the shallow aquifer
void SUBSTOR();         // lag of lateral and tile flow
void WASHP();           // pesticide washed off the foliage
void DECAY();           // pesticide decay
void PESTLCH();         // pesticide in runoff, lateral flow and percolation
void BACTERIA();        // bacteria on the land
// Most bacteria one pool of the land holds, count per m2: net growth stops
// there (a pool given more by manure keeps it and does not grow).  The 10 mm
// surface layer of a square metre holds some 13 kg of soil (bulk density 1.3)
// and at most 10 L of water; fertile soils carry about 1e9 bacteria a gram
// (1.3e13 a m2) and dense cultures about 1e9 a millilitre (1e13 in the 10 L),
// and a leaf covered by a biofilm (1e8 a cm2) with a leaf area index of 10
// carries 1e13 a m2 of ground: the cap stands well above each of them.
inline constexpr float kBacteriaCarryingCapacity = 1.0e14f;
void SUBWQ();           // algae, organic matter and oxygen in surface runoff
// The oxygen demand of HRU j's water yield after one of its wetland, pond
// and pothole, from the water yield and sediment that reached it.
void carbon_through_impoundment(int j, float water_before, float sediment_before);
// Water temperature of HRU j's water yield today: 0.75 x its mean air
// temperature + 5, at least the floor of every water record (deg C).
float hru_yield_temperature(int j);
// Mean air temperature of subbasin s's HRUs, each weighted by its share of
// the subbasin (deg C); 0 for a subbasin without HRUs in the HRU tables.
float subbasin_air_temperature(int s);
// Temperature of the stream of subbasin s today, at which a nearly dry day's
// few drops of its water flow: 0.75 x the mean air over its HRUs + 5, at
// least the floor of water records (deg C). The HRUs' air and shares do not
// change while the day's commands run, so it is worked out once a day, for
// the subbasin's record or its reach, whichever asks first (SUB_STREAM_TMP).
float subbasin_day_stream_temperature(int s);
// Oxygen saturation (mg/L) of an HRU's water yield at its water temperature
// (deg C), as SUBWQ takes it.
float yield_oxygen_saturation(float temperature);
void LATSED();          // sediment in lateral and groundwater flow
void SURFSTOR();        // lag of surface runoff and its loads
void URBAN();           // urban loads, daily
void URBANHR();         // urban loads, sub-daily
void FILTER();          // vegetative filter strip
void FILTW();           // simple filter strip
void BUFFER();          // riparian buffer
void GRASS_WWAY();      // grassed waterway
void BMPFIXED();        // fixed-percentage management practice
void URB_BMP();         // concentration caps of urban practice outflow
void WETLAN();          // wetland of the HRU
void HRUPOND();         // pond of the HRU, daily
void HRUPONDHR();       // pond of the HRU, sub-daily
void POTHOLE();         // pothole of the HRU
void POTHOLEHR();       // pothole of the HRU, step by step (not called by the HRU day)
void SUMV();            // the HRU's day added into its output sums
void VIRTUAL();         // the HRU's day added to its subbasin; the subbasin's record written after its last HRU

// Denitrification of one layer for the soil carbon models: (layer, HRU,
// temperature factor, amount denitrified (written), air-filled share).
void NDENIT(int& layer, int& hru, float& temp_factor, float& denitrified, float& void_frac);

// Loads carried by sediment: the selector 0 takes the current HRU's own values.
void ENRSB(int& selector);      // enrichment ratio of sediment-bound loads
void PESTY(int& selector);      // pesticide on sediment
void ORGN(int& selector);       // organic nitrogen on sediment
void ORGNCOKAV(int& selector);  // organic nitrogen on sediment, carbon model 1
void ORGNCOKAV2(int& selector); // organic nitrogen on sediment, carbon model 2
void PSED(int& selector);       // phosphorus on sediment

}  // namespace okav
