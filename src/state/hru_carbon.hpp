// HRU carbon accounting.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::CMUP_KGH> CMUP_KGH;        // Organic carbon of the HRU's surface soil layer (kg C/ha), from its thickness, bulk density and carbon content
extern HruValue<&HruValueRecord::CMTOT_KGH> CMTOT_KGH;       // Organic carbon of the whole soil profile of the HRU (kg C/ha), the same product summed over its layers
extern HruValue<&HruValueRecord::CF> CF;              // Exponent applied to the product of the soil water and soil temperature factors of decomposition
extern HruValue<&HruValueRecord::CFH> CFH;             // Multiplier of the humification coefficient; default 1
extern HruValue<&HruValueRecord::CFDEC> CFDEC;           // Rate constant of the decomposition of soil organic carbon (fraction per day)
extern HruValue<&HruValueRecord::SEDC_D> SEDC_D;          // Organic carbon leaving the HRU with sediment today
extern HruValue<&HruValueRecord::SURFQC_D> SURFQC_D;        // Dissolved organic carbon leaving with surface runoff today
extern HruValue<&HruValueRecord::LATC_D> LATC_D;          // Dissolved organic carbon leaving with lateral flow today
extern HruValue<&HruValueRecord::PERCC_D> PERCC_D;         // Dissolved organic carbon leaving the bottom of the profile with percolation today
extern Array1<float> FOC_D;           // Printed in the daily carbon file; nothing sets it
extern Array1<float> NPPC_D;          // Carbon of today's plant growth (net primary production)
extern Array1<float> RSDC_D;          // Carbon added to the residue today: the residue of harvests and kills
extern Array1<float> GRAINC_D;        // Carbon removed with the yield today
extern Array1<float> STOVERC_D;       // Carbon removed with the stover by a harvest-and-kill today
extern Array1<float> EMITC_D;         // Carbon emitted today by burning and by grazing
extern HruValue<&HruValueRecord::RSPC_D> RSPC_D;          // Carbon respired by the soil today
extern HruValue<&HruValueRecord::TILLAGE_SWITCH> TILLAGE_SWITCH;    // 1 while the tillage effect lasts
extern HruValue<&HruValueRecord::TILLAGE_DAYS> TILLAGE_DAYS;      // Days since the last mixing; counted while TILLAGE_SWITCH is 1
extern HruValue<&HruValueRecord::TILLAGE_DEPTH> TILLAGE_DEPTH;   // Depth of the last mixing (mm): the implement's tillage depth
extern HruValue<&HruValueRecord::TILLAGE_FACTOR> TILLAGE_FACTOR;  // Decomposition factor of the HRU's surface layer today: 1.6 while the tillage effect lasts

// --- Monthly and yearly carbon sums ---
extern Array1<float> SOC_D;           // soil organic carbon (kg C/ha) today
extern Array1<float> SOC_M;           // soil organic carbon (kg C/ha), this month
extern Array1<float> SOC_A;           // soil organic carbon (kg C/ha), this year
extern Array1<float> EMITC_M;         // carbon emitted (kg C/ha), this month
extern Array1<float> EMITC_A;         // carbon emitted (kg C/ha), this year
extern Array1<float> FOC_M;           // fresh organic carbon (kg C/ha), this month
extern Array1<float> FOC_A;           // fresh organic carbon (kg C/ha), this year
extern Array1<float> GRAINC_M;        // carbon removed in grain (kg C/ha), this month
extern Array1<float> GRAINC_A;        // carbon removed in grain (kg C/ha), this year
extern Array1<float> LATC_M;          // carbon in lateral flow (kg C/ha), this month
extern Array1<float> LATC_A;          // carbon in lateral flow (kg C/ha), this year
extern Array1<float> NPPC_M;          // net primary production (kg C/ha), this month
extern Array1<float> NPPC_A;          // net primary production (kg C/ha), this year
extern Array1<float> PERCC_M;         // carbon in percolation (kg C/ha), this month
extern Array1<float> PERCC_A;         // carbon in percolation (kg C/ha), this year
extern Array1<float> RSDC_M;          // carbon added in residue (kg C/ha), this month
extern Array1<float> RSDC_A;          // carbon added in residue (kg C/ha), this year
extern Array1<float> RSPC_M;          // carbon respired by the soil (kg C/ha), this month
extern Array1<float> RSPC_A;          // carbon respired by the soil (kg C/ha), this year
extern Array1<float> SEDC_M;          // carbon in sediment (kg C/ha), this month
extern Array1<float> SEDC_A;          // carbon in sediment (kg C/ha), this year
extern Array1<float> STOVERC_M;       // carbon removed in stover (kg C/ha), this month
extern Array1<float> STOVERC_A;       // carbon removed in stover (kg C/ha), this year
extern Array1<float> SURFQC_M;        // carbon in surface runoff (kg C/ha), this month
extern Array1<float> SURFQC_A;        // carbon in surface runoff (kg C/ha), this year

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_carbon();

}  // namespace okav
