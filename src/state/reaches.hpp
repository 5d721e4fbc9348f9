// Reaches and their channels.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array2<float> CH_W;         // channel width (m); 1 tributary, 2 main channel
extern Array2<float> CH_S;         // channel slope (m/m); 1 tributary, 2 main channel
extern Array2<float> CH_K;         // Effective hydraulic conductivity of the channel bed for transmission losses (mm/h); 1 tributary, 2 main channel
extern Array2<float> CH_N;         // Manning's roughness of the channel; 1 tributary, 2 main channel
extern Array1<float> CH_L2;        // length of the main channel (km)
extern Array1<float> CH_D;         // depth of the main channel at bankfull (m)
extern Array1<float> CHSIDE;       // side slope of the main channel (horizontal run per unit rise)
extern Array1<float> CH_DI;        // depth of the main channel as read (m), kept for the degradation limits and for restoring CH_D
extern Array1<float> CH_WI;        // width of the main channel as read (m)
extern Array1<float> CH_SI;        // slope of the main channel as read (m/m)
extern Array1<float> CH_LI;        // length of the main channel as read (km)
extern Array2<float> PHI;          // hydraulic coefficients of the main channel, by position (below)
extern Array1<float> RCH_DAKM;     // drainage area upstream of the reach outlet (km2)
extern Array1<int> CH_EQN;         // sediment routing method of the reach: 0 simplified stream power, 1 Bagnold, 2 Kodatie (sand)
extern Array1<float> CH_COV1;      // bank erodibility (cover) factor
extern Array1<float> CH_COV2;      // bed erodibility (cover) factor; bounded like CH_COV1
extern Array2<float> CH_ERODMO;    // channel erodibility factor of the reach for each month (month second)
extern Array1<float> CH_WDR;       // width-to-depth ratio of the main channel; 3.5 where the file gives none
extern Array1<float> CH_BNK_BD;    // bulk density of the bank sediment
extern Array1<float> CH_BED_BD;    // bulk density of the bed sediment
extern Array1<float> CH_BNK_KD;    // erodibility coefficient of the bank; where the file gives none, 0.2 / sqrt(TC_BNK), or 0.2 when TC_BNK is 0
extern Array1<float> CH_BED_KD;    // erodibility coefficient of the bed; default as for the bank, from TC_BED
extern Array1<float> CH_BNK_D50;   // median particle size of the bank sediment (micrometres)
extern Array1<float> CH_BED_D50;   // median particle size of the bed sediment (micrometres)
extern Array1<float> CH_BNK_SAN;   // Fraction of sand in the bank sediment (0 to 1), derived from CH_BNK_D50
extern Array1<float> CH_BNK_SIL;   // Fraction of silt in the bank sediment (0 to 1), derived from CH_BNK_D50
extern Array1<float> CH_BNK_CLA;   // Fraction of clay in the bank sediment (0 to 1), derived from CH_BNK_D50
extern Array1<float> CH_BNK_GRA;   // Fraction of gravel in the bank sediment (0 to 1), derived from CH_BNK_D50
extern Array1<float> CH_BED_SAN;   // Fraction of sand in the bed sediment (0 to 1), derived from CH_BED_D50
extern Array1<float> CH_BED_SIL;   // Fraction of silt in the bed sediment (0 to 1), derived from CH_BED_D50
extern Array1<float> CH_BED_CLA;   // Fraction of clay in the bed sediment (0 to 1), derived from CH_BED_D50
extern Array1<float> CH_BED_GRA;   // Fraction of gravel in the bed sediment (0 to 1), derived from CH_BED_D50
extern Array1<float> TC_BNK;       // critical shear stress of the bank
extern Array1<float> TC_BED;       // critical shear stress of the bed; default from the bed's silt and clay fraction, scaled by CH_COV2
extern Array1<float> CH_ONCO;      // organic nitrogen content of the channel sediment (mg/kg)
extern Array1<float> CH_OPCO;      // organic phosphorus content of the channel sediment (mg/kg)
extern Array1<float> CH_REVAP;     // revap coefficient of the reach's bank storage (stored per subbasin, read per reach)
extern Array1<float> ALPHA_BNK;    // recession constant of the bank storage (1/day)
extern Array1<float> ALPHA_BNKE;   // fraction of bank storage kept from one day to the next: exp(-ALPHA_BNK)
extern Array1<int> ICANAL;         // 1 = the reach is a canal: its outflow of the day is added to its storage and nothing leaves downstream
extern Array2<float> WURCH;        // Average daily withdrawal from the reach in each month (10^4 m3/day), indexed (month, subbasin number)
extern Array1<float> RCHSTOR;      // water stored in the reach at the end of the day (m3)
extern Array1<float> BANKST;       // water in the bank storage of the reach (m3)
extern Array1<float> FLWIN;        // water that entered the reach in the previous routing step (m3), for the Muskingum method
extern Array1<float> FLWOUT;       // water that left the reach in the previous routing step (m3), for the Muskingum method
extern Array1<float> VEL_CHAN;     // flow velocity in the reach today (m/s); printed by the daily velocity output
extern Array1<float> DEP_CHAN;     // flow depth in the reach today (m); printed by the daily depth output
extern Array1<float> SUB_PET;      // potential evapotranspiration of the subbasin today (mm)
extern Array1<float> TMPAV;        // mean air temperature of the day (degrees C) of HRU h
extern Array1<float> ALGAE;        // algal biomass (mg/L)
extern Array1<float> CHLORA;       // chlorophyll-a (mg/L)
extern Array1<float> ORGANICN;     // organic nitrogen (mg N/L)
extern Array1<float> AMMONIAN;     // ammonium nitrogen (mg N/L)
extern Array1<float> NITRITEN;     // nitrite nitrogen (mg N/L)
extern Array1<float> NITRATEN;     // nitrate nitrogen (mg N/L)
extern Array1<float> ORGANICP;     // organic phosphorus (mg P/L)
extern Array1<float> DISOLVP;      // dissolved mineral phosphorus (mg P/L)
extern Array1<float> RCH_CBOD;     // carbonaceous biochemical oxygen demand (mg O2/L)
extern Array1<float> RCH_DOX;      // dissolved oxygen (mg O2/L)
extern Array1<float> WATTEMP;      // water temperature of the reach today (degrees C), in the second water-quality formulation
extern Array1<float> RCH_BACTP;    // persistent bacteria in the reach water, in the unit of the hydrograph record's HYD_BACTP
extern Array1<float> RCH_BACTLP;   // less persistent bacteria in the reach water, in the unit of HYD_BACTLP
extern Array2<float> RCH_METALS;   // metals held in the reach's water (kg), by metal 1-3 of the hydrograph record (HYD_CMTL1-HYD_CMTL3), one completely mixed pool
extern Array1<float> RS1;          // settling rate of algae (m/day)
extern Array1<float> RS2;          // benthic source rate of dissolved phosphorus (mg P/m2/day)
extern Array1<float> RS3;          // benthic source rate of ammonium nitrogen (mg N/m2/day)
extern Array1<float> RS4;          // settling rate of organic nitrogen (1/day)
extern Array1<float> RS5;          // settling rate of organic phosphorus (1/day)
extern Array1<float> RK1;          // deoxygenation rate of carbonaceous oxygen demand (1/day)
extern Array1<float> RK2;          // reaeration rate (1/day)
extern Array1<float> RK3;          // rate of loss of carbonaceous oxygen demand by settling (1/day)
extern Array1<float> RK4;          // sediment oxygen demand rate (mg O2/m2/day)
extern Array1<float> BC1;          // rate of biological oxidation of ammonium to nitrite (1/day)
extern Array1<float> BC2;          // rate of biological oxidation of nitrite to nitrate (1/day)
extern Array1<float> BC3;          // rate of hydrolysis of organic nitrogen to ammonium (1/day)
extern Array1<float> BC4;          // rate of mineralisation of organic phosphorus to dissolved phosphorus (1/day)
extern Array1<float> CHPST_CONC;   // pesticide concentration in the reach water at the end of the day (mg/m3)
extern Array1<float> CHPST_REA;    // reaction (decay) rate of the pesticide in the water (1/day)
extern Array1<float> CHPST_VOL;    // volatilisation velocity of the pesticide (m/day)
extern Array1<float> CHPST_KOC;    // partition coefficient of the pesticide between suspended sediment and water (m3/g)
extern Array1<float> CHPST_STL;    // settling velocity of the sorbed pesticide (m/day)
extern Array1<float> CHPST_RSP;    // resuspension velocity of pesticide from the bed (m/day)
extern Array1<float> CHPST_MIX;    // mixing velocity between the water and the bed sediment (m/day)
extern Array1<float> SEDPST_CONC;  // pesticide concentration in the active bed sediment (mg/m3)
extern Array1<float> SEDPST_REA;   // reaction rate of the pesticide in the bed sediment (1/day)
extern Array1<float> SEDPST_BRY;   // burial velocity of the bed sediment pesticide (m/day)
extern Array1<float> SEDPST_ACT;   // depth of the active bed sediment layer (m); with CH_W(2) and CH_L2 it gives the bed volume
extern Array1<float> SEDST;        // sediment suspended in the water stored in the reach (t)
extern Array1<float> SANST;        // Sand suspended in the water stored in the reach (t)
extern Array1<float> SILST;        // Silt suspended in the water stored in the reach (t)
extern Array1<float> CLAST;        // Clay suspended in the water stored in the reach (t)
extern Array1<float> SAGST;        // Small aggregates suspended in the water stored in the reach (t)
extern Array1<float> LAGST;        // Large aggregates suspended in the water stored in the reach (t)
extern Array1<float> GRAST;        // Gravel suspended in the water stored in the reach (t)
extern Array1<float> DEPCH;        // sediment deposited in the channel, accumulated (t)
extern Array1<float> DEPSANCH;     // Sand deposited in the channel (t)
extern Array1<float> DEPSILCH;     // Silt deposited in the channel (t)
extern Array1<float> DEPCLACH;     // Clay deposited in the channel (t)
extern Array1<float> DEPSAGCH;     // Small aggregates deposited in the channel (t)
extern Array1<float> DEPLAGCH;     // Large aggregates deposited in the channel (t)
extern Array1<float> DEPGRACH;     // Gravel deposited in the channel (t)
extern Array1<float> DEPFP;        // sediment deposited on the flood plain, accumulated (t)
extern Array1<float> DEPSILFP;     // Silt deposited on the flood plain (t)
extern Array1<float> DEPCLAFP;     // Clay deposited on the flood plain (t)
extern Array1<float> DEPPRCH;      // value of DEPCH at the end of the previous day (t)
extern Array1<float> DEPPRFP;      // value of DEPFP at the end of the previous day (t)
extern Array1<float> CH_ORGN;      // organic nitrogen eroded from the channel and added to the outflow today (kg)
extern Array1<float> CH_ORGP;      // organic phosphorus eroded from the channel and added to the outflow today (kg)
extern float RCH_BANK_RETURN;      // water returned from the bank storage of the current reach today (m3): BANKST x (1 - ALPHA_BNKE)

// --- Further values ---
extern Array1<float> RS6;          // in-stream rate kept for the reach
extern Array1<float> RS7;          // in-stream rate kept for the reach
extern Array1<float> RK5;          // in-stream rate kept for the reach
extern Array1<float> RK6;          // in-stream rate kept for the reach

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_reaches();

}  // namespace okav
