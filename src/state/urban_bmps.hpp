// Urban structural BMPs: sedimentation-filtration ponds, detention ponds, wet ponds and retention-
// irrigation ponds.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> NUM_SF;          // Number of sedimentation-filtration units of the subbasin (0..10)
extern Array1<int> NUM_RI;          // Number of retention-irrigation ponds of the subbasin (0..10)
extern int URBAN_UNIT_SUBBASINS;    // Number of subbasins with urban structural units (NUM_SF or NUM_RI above 0), counted as their pond files are read
extern Array1<int> NUM_NOIRR;       // Number of urban land types the retention-irrigation file excludes from irrigation
extern Array2<Text<4>> RI_NIRR;     // The excluded urban land-type codes (4 characters each, as in the urban database), positions 1..NUM_NOIRR
extern Array1<float> SUB_HA_URB;    // Area of the subbasin's urban HRUs whose runoff drains to the urban BMPs (ha)
extern Array1<float> SUB_HA_IMP;    // Impervious part of that area (ha)
extern Array1<float> RI_SUBKM;      // Pervious area of the urban HRUs irrigated from the subbasin's retention-irrigation ponds (km2)
extern Array2<float> SF_FR;         // Fraction of the subbasin's urban runoff routed to the unit
extern Array2<int> SF_TYP;          // Kind of unit: 1 sedimentation pond and sand filter, 2 sand filter only, 3 sedimentation pond only
extern Array2<int> SF_DIM;          // Design flag of the unit (0 sized from the design water-quality volume)
extern Array2<int> SF_PTP;          // 1 when the filter's drain pipe limits its outflow
extern Array2<float> SF_IM;         // Month in which the unit starts working
extern Array2<float> SF_IY;         // Year in which the unit starts working
extern Array2<float> SP_SA;         // Surface area of the sedimentation pond (m2)
extern Array2<float> SP_PVOL;       // Ponding volume of the sedimentation pond (m3)
extern Array2<int> SP_QFG;          // 0: the pond's outlet diameter SP_PD is computed from its surface area at start-up
extern Array2<float> SP_PD;         // Diameter of the sedimentation pond's outlet pipe (mm)
extern Array2<float> SP_BPW;        // Width of the sedimentation pond's bypass weir (m)
extern Array2<float> SP_K;          // Hydraulic conductivity of the pond bottom (mm/h)
extern Array2<float> SP_SEDE;       // Equilibrium sediment concentration of the pond (mg/L)
extern Array2<float> SP_QI;         // Water held in the sedimentation pond (m3): the file's initial value
extern Array2<float> SP_SEDI;       // Sediment concentration of the pond water (mg/L): initial value, then end of each day
extern Array2<float> FT_SA;         // Surface area of the sand filter's ponding area (m2)
extern Array2<float> FT_FSA;        // Fraction of that area covered by filter media
extern Array2<float> FT_H;          // Maximum ponding depth over the filter (mm)
extern Array2<float> FT_DEP;        // Depth of the filter media (mm), at least 100
extern Array2<int> FT_QFG;          // 0: the filter's drain-pipe diameter FT_PD is computed at start-up
extern Array2<float> FT_PD;         // Diameter of the filter's drain pipe (mm)
extern Array2<float> FT_BPW;        // Width of the filter's bypass weir (m)
extern Array2<float> FT_K;          // Saturated hydraulic conductivity of the filter media (mm/h)
extern Array2<float> FT_POR;        // Porosity of the filter media (fraction)
extern Array2<float> FT_DP;         // Diameter of the suspended sediment particles (mm)
extern Array2<float> FT_DC;         // Diameter of the filter media grains (mm)
extern Array2<float> TSS_DEN;       // Density of the suspended sediment (g/cm3)
extern Array2<float> FT_ALP;        // Attachment coefficient of particles to the media grains (fraction)
extern Array2<float> FT_QPND;       // Water ponded over the filter at the end of the previous day (m3)
extern Array2<float> FT_QSW;        // Water held in the filter media at the end of the previous day (m3)
extern Array2<float> FT_QIN;        // Inflow to the filter in the last step of the previous day (m3)
extern Array2<float> FT_QOUT;       // Outflow from the filter in the last step of the previous day (m3)
extern Array2<float> FT_SEDPND;     // Solids held in the water of the filter's pond and media at the end of the previous day (t)
extern Array2<int> FT_FC;           // Cumulative infiltration into the filter media at the end of the previous day (mm)
extern Array2<float> RI_FR;         // Fraction of the subbasin's urban runoff routed to the pond
extern Array2<float> RI_DIM;        // Design flag of the pond (0 sized from the design water-quality volume)
extern Array2<float> RI_IM;         // Month in which the pond starts working (outside 0..12 becomes 0, then 0 becomes 1)
extern Array2<float> RI_IY;         // Year in which the pond starts working
extern Array2<float> RI_SA;         // Surface area of the pond (m2)
extern Array2<float> RI_VOL;        // Volume of the pond (m3); water above it spills
extern Array2<float> RI_DEP;        // Depth of the pond (m) = RI_VOL / RI_SA
extern Array2<float> RI_DD;         // Drawdown time of the pond (hours)
extern Array2<float> RI_K;          // Hydraulic conductivity of the pond bottom (mm/h)
extern Array2<float> RI_EVRSV;      // Evaporation coefficient of the pond surface (fraction of the potential evapotranspiration)
extern Array2<float> RI_NDT;        // Number of sub-daily steps over which the pond is pumped = (RI_DD - 12) x 60 / TIME_STEP_MINUTES
extern Array2<float> RI_PUMPV;      // Volume pumped from the pond in one step (m3) = RI_VOL / RI_NDT
extern Array2<float> RI_QI;         // Water held in the pond (m3): the file's initial value, then the value at the end of each day
extern Array2<float> RI_SEDI;       // Sediment held in the pond water (metric tons) at the end of each day
extern Array2<float, ObjectFirst> HRNOPCP;       // Hours since the last step with rain on the subbasin, at the end of each step of the day
extern Array2<float> RI_PMPVOL;     // Volume pumped from pond k of the current subbasin in each step (m3)
extern Array1<float> RI_TOTPVOL;    // Volume pumped from all ponds of the current subbasin in each step (m3)
extern Array1<float> IRMMDT;        // Irrigation depth the current HRU receives from the ponds in each step (mm over its pervious area)
extern Array2<float> RI_QLOSS;      // Losses of pond k in the last step of the previous day (m3): second index 1 evaporation, 2 seepage
extern Array1<int> DTP_ONOFF;       // 1: the reach has a detention pond, run after its route command
extern Array1<int> DTP_IMO;         // Month in which the pond starts working; below 1 becomes 1
extern Array1<int> DTP_IYR;         // Year in which the pond starts working; 1000 or less becomes the first simulated year
extern Array1<int> DTP_NUMSTAGE;    // Number of outlet stages (1..10); 0 or less becomes 2
extern Array1<int> DTP_NUMWEIR;     // Number of identical openings in each stage; below 1 becomes 1
extern Array1<int> DTP_STAGDIS;     // 1: the outflow comes from a stage-discharge relation (DTP_RELTYPE)
extern Array1<int> DTP_RELTYPE;     // Form of the stage-discharge relation, with depth h (m): 1 DTP_COEF1 x exp(DTP_EXPONT x h) + DTP_INTCEPT
extern Array1<float> DTP_INTCEPT;   // Intercept of the stage-discharge relation
extern Array1<float> DTP_EXPONT;    // Exponent of the stage-discharge relation (forms 1 and 5)
extern Array1<float> DTP_COEF1;     // First coefficient of the stage-discharge relation
extern Array1<float> DTP_COEF2;     // Second coefficient (form 4)
extern Array1<float> DTP_COEF3;     // Third coefficient (form 4)
extern Array1<float> DTP_EVRSV;     // Evaporation coefficient of the pond surface; 0 or less becomes 0.1
extern Array1<float> DTP_PARM;      // Shape parameter of the pond's cone-shaped storage: depth = DTP_PARM x (3 x volume x reach slope / pi)^(1/3)
extern Array1<float> DTP_TOTWRWID;  // Total width of the emergency spillway weir above the top stage (m)
extern Array1<float> DTP_IVOL;      // Water held in the pond at the end of each day (m3)
extern Array1<float> DTP_ISED;      // Sediment held in the pond at the end of each day (t)
extern Array2<float> DTP_LOADS;     // Loads held in the pond's water at the end of each day, by hydrograph element (kg, mg of pesticide, bacteria as counts; the other elements 0)
extern Array2<int> DTP_WEIRTYPE;    // Kind of opening of the stage: 1 rectangular weir, 2 circular orifice
extern Array2<int> DTP_WEIRDIM;     // Design flag of the stage (0 the opening is sized from the stage's design flow)
extern Array2<float> DTP_FLOWRATE;  // Design flow of the stage (m3/s); 0 or less is derived from the design storm DTP_PCPRET
extern Array2<float> DTP_PCPRET;    // Precipitation of the stage's design storm (mm)
extern Array2<float> DTP_WDRATIO;   // Width-to-depth ratio of a rectangular weir
extern Array2<float> DTP_DEPWEIR;   // Height of the stage's opening (m); for an orifice its diameter plus DTP_ADDON
extern Array2<float> DTP_DIAWEIR;   // Diameter of a circular orifice (m)
extern Array2<float> DTP_WRWID;     // Width of a rectangular weir (m) = DTP_WDRATIO x DTP_DEPWEIR, or sized
extern Array2<float> DTP_ADDON;     // Height of the stage's opening above the top of the stage below (m)
extern Array2<float> DTP_CDIS;      // Discharge coefficient of the stage's opening
extern Array1<int> WTP_ONOFF;       // 1: the reach has a wet pond, run after its route command
extern Array1<int> WTP_IMO;         // Month in which the pond starts working; below 1 becomes 1
extern Array1<int> WTP_IYR;         // Year in which the pond starts working; 1000 or less becomes the first simulated year
extern Array1<int> WTP_DIM;         // Design flag: 0 the pond routine sets the permanent pool, depth, side slope, length/width ratio and outlet itself
extern Array1<float> WTP_PVOL;      // Volume of the permanent pool (m3)
extern Array1<float> WTP_PDEPTH;    // Depth of the permanent pool (m)
extern Array1<float> WTP_SDSLOPE;   // Side slope of the pond (horizontal per vertical), at least 3
extern Array1<float> WTP_LENWDTH;   // Length-to-width ratio of the pond, at least 2
extern Array1<float> WTP_EXTDEPTH;  // Extended detention depth above the permanent pool (m)
extern Array1<int> WTP_STAGDIS;     // 1: the outflow comes from a stage-discharge relation (WTP_SDTYPE)
extern Array1<int> WTP_SDTYPE;      // Form of the stage-discharge relation, the five forms of DTP_RELTYPE with WTP_SDC1, WTP_SDC2
extern Array1<float> WTP_SDINTC;    // Intercept of the stage-discharge relation
extern Array1<float> WTP_SDEXP;     // Exponent of the stage-discharge relation
extern Array1<float> WTP_SDC1;      // First coefficient of the stage-discharge relation
extern Array1<float> WTP_SDC2;      // Second coefficient
extern Array1<float> WTP_SDC3;      // Third coefficient
extern Array1<float> WTP_PDIA;      // Diameter of the outlet pipe (m); 0 or less becomes 0.1524
extern Array1<float> WTP_PLEN;      // Length of the outlet pipe (m); 2 or less becomes 2
extern Array1<float> WTP_PMANN;     // Manning's roughness of the outlet pipe; 0 or less becomes 0.012
extern Array1<float> WTP_PLOSS;     // Minor loss coefficient of the outlet pipe; 0 or less becomes 0
extern Array1<float> WTP_K;         // Hydraulic conductivity of the pond bottom (mm/h)
extern Array1<float> WTP_EVRSV;     // Evaporation coefficient of the pond surface; 0 or less becomes 0.01, above 1 becomes 0.99
extern Array1<float> WTP_HYDEFF;    // Hydraulic efficiency factor of the pond in its settling removal
extern Array1<float> WTP_DP;        // Diameter of the settling sediment particles (mm)
extern Array1<float> WTP_SEDE;      // Equilibrium sediment concentration of the pond (mg/L)
extern Array1<float> WTP_QI;        // Water held in the pond (m3): the file's initial value, then the value at the end of each day
extern Array1<float> WTP_SEDI;      // Sediment concentration of the pond water (mg/L): initial value, then end of each day, never below WTP_SEDE
extern Array2<float> WTP_LOADS;     // Loads held in the pond's water at the end of each day, by hydrograph element (as DTP_LOADS; the pond's first water holds none)

// --- Further values ---
extern Array2<float> DTP_RETPERD;   // return period of the design storm of each detention-pond stage (years)
extern Array2<float> FT_SED_CUMUL;  // sediment trapped by each sedimentation-filtration unit so far
extern Array2<float> SP_DP;         // diameter of the suspended sediment particles of each sedimentation pond (mm)
extern Array2<float> SP_SED_CUMUL;  // sediment trapped by each sedimentation pond so far
extern Array2<float> RI_SED;        // sediment of each retention-irrigation pond
extern Array2<float> RI_SED_CUMUL;  // sediment trapped by each retention-irrigation pond so far
extern Array2<float> SP_QLOSS_DAY;  // water the sedimentation pond lost to seepage and evaporation on the last day it ran (m3)
extern Array2<float> FT_QEVAP_DAY;  // water the sand filter's pond lost to evaporation on the last day it ran (m3)
extern Array2<float> RI_QLOSS_DAY;  // water the retention-irrigation pond lost to seepage and evaporation on the last day it ran (m3)

// The loads the urban units hold with their water and solids, by load,
// subbasin and unit, in the units of the subbasin's daily totals: kg/ha of
// the subbasin for nitrate, soluble P, organic N and P and the sediment's
// mineral P, kg of chlorophyll-a and CBOD, mg of pesticide, bacteria as the
// subbasin's day counts. The first six travel with the water, the others
// with the solids: the oxygen demand too, which the land works out from the
// organic carbon of the eroded sediment.
enum UnitLoad : int {
  UNIT_NO3 = 1,
  UNIT_SOLP,
  UNIT_CHL,
  UNIT_BACTP,
  UNIT_BACTLP,
  UNIT_SOLPST,
  UNIT_CBOD,
  UNIT_ORGN,
  UNIT_ORGP,
  UNIT_SEDPA,
  UNIT_SEDPS,
  UNIT_SORPST,
};
constexpr int UNIT_LOAD_COUNT = UNIT_SORPST;
constexpr int UNIT_LAST_DISSOLVED = UNIT_SOLPST;
extern Array3<float> SP_LOADS;      // Loads held in the sedimentation pond's water and solids at the end of each day
extern Array3<float> FT_LOADS;      // Loads held in the water and solids of the sand filter's pond and media at the end of each day
extern Array3<float> RI_LOADS;      // Loads held in the retention-irrigation pond's water and solids at the end of each day
extern Array2<float> SUB_UBNLOADS;  // The day's loads of the subbasin's HRUs that drain to its urban BMPs, by UnitLoad and subbasin: their surface runoff's and their sediment's, in the units of the subbasin's daily totals
extern Array1<float> RI_SOIL_M3;    // Water pumped from the subbasin's retention-irrigation ponds that the HRU's soil took in today (m3)
extern Array3<float> SUB_UNITS_DAY;  // The subbasin's outflow record of the day before its urban units (1, ., subbasin) and after them (2, ., subbasin), by hydrograph element, in the record's units (bacteria as counts); kept for the landscape routing of a subbasin whose record it rebuilds from its HRUs

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_urban_bmps();

}  // namespace okav
