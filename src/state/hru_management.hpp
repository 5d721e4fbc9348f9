// HRU management schedule and the values of its operations.
#pragma once

#include "state/array.hpp"
#include "state/ragged.hpp"

namespace okav {

extern RaggedArray<int> MGTOP;           // Operation code of the entry, 1..17
extern RaggedArray<int> IDOP;            // Day of year on which the entry runs, from the line's month and day
extern RaggedArray<float> PHU_OP;        // Heat-unit fraction at which the entry runs (used when positive)
extern RaggedArray<int> MGT1IOP;         // First integer parameter of the operation
extern RaggedArray<int> MGT2IOP;         // Second integer parameter
extern RaggedArray<int> MGT3IOP;         // Third integer parameter
extern RaggedArray<float> MGT4OP;        // First real parameter; a planting entry whose value is below 700 has it replaced by 1700 when the planting runs
extern RaggedArray<float> MGT5OP;        // Second real parameter
extern RaggedArray<float> MGT6OP;        // Third real parameter
extern RaggedArray<float> MGT7OP;        // Fourth real parameter
extern RaggedArray<float> MGT8OP;        // Fifth real parameter
extern RaggedArray<float> MGT9OP;        // Sixth real parameter
extern RaggedArray<float> MGT10IOP;      // Irrigation source object number, read as an integer and held as a real
extern HruValue<&HruValueRecord::NOPMX> NOPMX;           // Number of entries in the HRU's schedule, year separators included
extern HruValue<&HruValueRecord::NOP> NOP;             // Entry that runs next (1..NOPMX)
extern HruValue<&HruValueRecord::YR_SKIP> YR_SKIP;         // 1 once the HRU's year separator has run: no operation of the HRU runs until its schedule year closes
extern HruValue<&HruValueRecord::NMGT> NMGT;            // Management code given at the head of the HRU's management file
extern Array1<int> WSTRS_ID;        // Trigger kind: 1 = plant water stress (STRSW below AUTO_WSTR), 2 = soil water deficit
extern HruValue<&HruValueRecord::AUTO_WSTR> AUTO_WSTR;     // Trigger threshold: a stress factor (fraction) for kind 1, a deficit (mm) for kind 2
extern HruValue<&HruValueRecord::AUTO_NSTRS> AUTO_NSTRS;    // Nitrogen stress threshold: fertiliser is applied when STRSN falls below it
extern Array1<int> IAFRTTYP;        // Fertiliser database id applied
extern Array1<int> NSTRESS;         // Auto-fertilisation method: 0 apply the N still missing from TNYLDA after soil and plant N; otherwise AUTO_NAPP x (1 - PHUACC)
extern Array1<float> AUTO_NAPP;     // Largest single application (kg N/ha); 250 when the operation gives less than 1e-6
extern Array1<float> AUTO_NYR;      // Largest total of automatic applications in one year (kg N/ha)
extern Array1<float> AUTO_EFF;      // Application efficiency: multiplies the nitrogen a harvest records in TNYLD
extern Array1<float> AFRT_SURFACE;  // Fraction of each automatic application placed in the surface layer
extern HruValue<&HruValueRecord::ICFRT> ICFRT;           // 1 while continuous fertilisation runs in the HRU
extern Array1<float> CFRT_ID;       // Fertiliser database id, held as a real
extern Array1<float> CFRT_KG;       // Amount per application (kg/ha)
extern Array1<int> IFRT_FREQ;       // Days between applications
extern Array1<int> FERT_DAYS;       // Days that continuous fertilisation lasts
extern Array1<int> NDCFRT;          // Days of continuous fertilisation counted so far
extern Array1<int> IDAY_FERT;       // Day counter of the application interval
extern HruValue<&HruValueRecord::ICPST> ICPST;           // 1 while continuous pesticide application runs in the HRU
extern Array1<float> CPST_ID;       // Pesticide database id, held as a real
extern Array1<float> CPST_KG;       // Amount per application (kg/ha)
extern Array1<int> IPST_FREQ;       // Days between applications
extern Array1<int> PEST_DAYS;       // Days that continuous application lasts
extern Array1<int> NDCPST;          // Days of continuous application counted so far
extern Array1<int> IDAY_PEST;       // Day counter of the application interval, as IDAY_FERT with IPST_FREQ
extern HruValue<&HruValueRecord::IGRZ> IGRZ;            // 1 while grazing runs in the HRU
extern Array1<int> GRZ_DAYS;        // Days of grazing
extern Array1<int> NDEAT;           // Days of grazing counted so far; grazing ends on the day it equals GRZ_DAYS
extern Array1<float> BIO_EAT;       // Dry biomass eaten per day (kg/ha)
extern Array1<float> BIO_TRMP;      // Dry biomass trampled into residue per day (kg/ha)
extern Array1<int> MANURE_ID;       // Fertiliser database id of the manure
extern Array1<float> MANURE_KG;     // Manure deposited per day (kg/ha); 0.95 x the operation's biomass eaten when the operation gives 0 or less
extern Array1<float> BIO_MIN;       // Plant biomass below which grazing stops taking biomass (kg/ha)
extern Array1<int> IMP_TRIG;        // Pothole switch of the HRU: 1 = release (the pothole takes no runoff in), 0 = impound
extern Array1<float> PHUSW;         // Heat-unit fraction after which urban street sweeping runs (tested only when above 1e-4)
extern HruValue<&HruValueRecord::BIOMIX> BIOMIX;        // Biological mixing efficiency of the soil (fraction)
extern Array1<float> RANRNS_HRU;    // Random roughness of the soil surface (mm) used by depressional storage
extern Array1<int> ITILL;           // 1 for a tilled HRU, whose roughness then decays with the rainfall energy since tillage

// --- Yearly operation counts and sums ---
extern Array1<int> NFERT;           // fertiliser applications of the HRU this year
extern Array1<int> NAFERT;          // automatic fertiliser applications of the HRU this year
extern Array1<int> NCF;             // continuous fertilisation periods of the HRU this year
extern Array1<int> NCPEST;          // continuous pesticide periods of the HRU this year
extern Array1<int> NGR;             // grazing periods of the HRU this year
extern Array1<int> NIRR;            // irrigations of the HRU this year
extern Array1<int> NRELEASE;        // releases and impoundments of the HRU this year
extern Array1<int> NSWEEP;          // street sweepings of the HRU this year
extern Array1<float> TFERTN;        // nitrogen applied as fertiliser (kg N/ha) this year
extern Array1<float> TFERTP;        // phosphorus applied as fertiliser (kg P/ha) this year
extern Array1<float> TAUTON;        // nitrogen applied by automatic fertilisation (kg N/ha) this year
extern Array1<float> TAUTOP;        // phosphorus applied by automatic fertilisation (kg P/ha) this year
extern Array1<float> TCFRTN;        // nitrogen applied by continuous fertilisation (kg N/ha) this year
extern Array1<float> TCFRTP;        // phosphorus applied by continuous fertilisation (kg P/ha) this year
extern Array1<float> TGRAZN;        // nitrogen in manure deposited by grazing (kg N/ha) this year
extern Array1<float> TGRAZP;        // phosphorus in manure deposited by grazing (kg P/ha) this year

// --- Further values ---
extern Array1<float> PHUSW_NOCROP;  // heat-unit fraction of the sweeping operation when no crop grows

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_management();

}  // namespace okav
