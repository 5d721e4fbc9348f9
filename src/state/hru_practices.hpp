// HRU conservation practices: filter strips, grassed waterways, terraces, contouring, strip
// cropping and other scheduled practices.
#pragma once

#include "state/array.hpp"
#include "state/ragged.hpp"

namespace okav {

extern RaggedArray<int> IOPDAY;          // Day of year of the practice, from the line's month and day
extern RaggedArray<int> IOPYR;           // Calendar year of the practice
extern RaggedArray<int> MGT_OPS;         // Practice code: 1 terrace, 2 tile drain, 3 contouring, 4 filter strip, 5 strip crop, 6 fire, 7 waterway, 8-10 other
extern HruValue<&HruValueRecord::IOPER> IOPER;           // Slot of the HRU's next practice; starts at 1 and advances by 1 each time a practice comes into force
extern RaggedArray<float> TERR_P;        // Terrace: support-practice factor of the erosion equation
extern RaggedArray<float> TERR_CN;       // Terrace: curve number for moisture condition II (applied when above 1e-6)
extern RaggedArray<float> TERR_SL;       // Terrace: slope length (m)
extern RaggedArray<float> DRAIN_D;       // Tile drain: depth of the drain (mm)
extern RaggedArray<float> DRAIN_T;       // Tile drain: time to drain the soil to field capacity (h)
extern RaggedArray<float> DRAIN_G;       // Tile drain: lag of the drain flow (h)
extern RaggedArray<float> DRAIN_IDEP;    // Tile drain: depth to the impervious layer (mm)
extern RaggedArray<float> CONT_CN;       // Contouring: curve number for moisture condition II
extern RaggedArray<float> CONT_P;        // Contouring: support-practice factor
extern RaggedArray<float> FILTER_I;      // Filter strip: on (positive) or off (0), an integer held as a real
extern RaggedArray<float> FILTER_RATIO;  // Filter strip: ratio of the field area to the strip area
extern RaggedArray<float> FILTER_CON;    // Filter strip: fraction of the HRU that drains to the most concentrated tenth of the strip
extern RaggedArray<float> FILTER_CH;     // Filter strip: fraction of that concentrated flow that is fully channelised and bypasses the strip
extern RaggedArray<float> STRIP_N;       // Strip cropping: Manning's roughness of the overland flow
extern RaggedArray<float> STRIP_CN;      // Strip cropping: curve number for moisture condition II
extern RaggedArray<float> STRIP_P;       // Strip cropping: support-practice factor
extern RaggedArray<float> FIRE_CN;       // Fire: curve number for moisture condition II after the fire
extern RaggedArray<float> GWATI;         // Grassed waterway: on (1) or off, an integer held as a real
extern RaggedArray<float> GWATN;         // Grassed waterway: Manning's roughness; 0.35 when the line gives 0 or less
extern RaggedArray<float> GWATSPCON;     // Grassed waterway: coefficient of its sediment transport capacity
extern RaggedArray<float> GWATD;         // Grassed waterway: depth (m); 3/64 (0.046875) of the width when 0 or less
extern RaggedArray<float> GWATW;         // Grassed waterway: width (m)
extern RaggedArray<float> GWATL;         // Grassed waterway: length (km); the square root of the HRU's area in km2 when 0 or less
extern RaggedArray<float> GWATS;         // Grassed waterway: slope (m/m); 0.75 x the HRU's slope when 0 or less
extern RaggedArray<float> CROPNO_UPD;    // Plant-parameter update: plant database id to update, an integer held as a real
extern RaggedArray<float> HI_UPD;        // Plant-parameter update: new harvest index of that plant
extern RaggedArray<float> LAIMX_UPD;     // Plant-parameter update: new largest leaf area index of that plant
extern RaggedArray<int> SO_RES_FLAG;     // Residue management: 1 = keep a minimum residue
extern RaggedArray<float> SO_RES;        // Residue management: minimum residue (kg/ha); nothing sets it
extern RaggedArray<int> RO_BMP_FLAG;     // Fixed-percentage removal: 1 = on, otherwise off
extern RaggedArray<float> RO_BMP_SED;    // Removal of sediment (%)
extern RaggedArray<float> RO_BMP_PP;     // Removal of particulate phosphorus (%)
extern RaggedArray<float> RO_BMP_SP;     // Removal of soluble phosphorus (%)
extern RaggedArray<float> RO_BMP_PN;     // Removal of particulate nitrogen (%)
extern RaggedArray<float> RO_BMP_SN;     // Removal of soluble nitrogen (%)
extern RaggedArray<float> RO_BMP_BAC;    // Removal of bacteria (%)
extern HruValue<&HruValueRecord::VFSI> VFSI;          // Filter strip of the practice file in force when positive
extern Array1<float> VFSRATIO;      // Ratio of the field area to the strip area; 0 or less becomes 0, above 300 becomes 300
extern Array1<float> VFSCON;        // Fraction of the HRU draining to the most concentrated tenth of the strip
extern Array1<float> VFSCH;         // Fraction of the concentrated flow that is fully channelised
extern HruValue<&HruValueRecord::GRWAT_I> GRWAT_I;       // Grassed waterway in force when exactly 1
extern Array1<float> GRWAT_N;       // Manning's roughness of the waterway
extern Array1<float> GRWAT_L;       // Length of the waterway (km)
extern Array1<float> GRWAT_W;       // Width of the waterway (m)
extern Array1<float> GRWAT_D;       // Depth of the waterway (m); replaced by 3/64 of the width when the width minus 16 x the depth is 0 or less
extern Array1<float> GRWAT_S;       // Slope of the waterway (m/m)
extern Array1<float> GRWAT_SPCON;   // Coefficient of the waterway's sediment transport capacity
extern HruValue<&HruValueRecord::BMP_FLAG> BMP_FLAG;      // Fixed-percentage removal in force when exactly 1
extern Array1<float> BMP_SED;       // Removal of the HRU's sediment yield (%)
extern Array1<float> BMP_PP;        // Removal of the sediment-bound mineral and organic phosphorus (%)
extern Array1<float> BMP_SP;        // Removal of the soluble phosphorus in surface runoff and groundwater (%)
extern Array1<float> BMP_PN;        // Removal of the organic nitrogen carried with sediment (%)
extern Array1<float> BMP_SN;        // Removal of the nitrate in surface runoff, lateral flow and groundwater (%)
extern Array1<float> BMP_BAC;       // Removal of the bacteria in surface runoff and with sediment (%)
extern Array1<float> MIN_RES;       // Minimum residue (kg/ha) that a tillage must leave on the soil surface, in force when above 1
extern HruValue<&HruValueRecord::FILTERW> FILTERW;       // Width of the edge-of-field filter strip of the management file (m)
extern Array1<float> TRAPEFF;       // Trapping efficiency of that filter strip (fraction)
extern HruValue<&HruValueRecord::BMPDRAIN> BMPDRAIN;        // 1 when the HRU is urban and its land type is not listed in LU_NODRAIN, so its runoff goes to the urban BMPs; 0 otherwise

// --- Further values ---
extern Array1<int> NGRWAT;          // scheduled-practice slot of the HRU's grassed waterway
extern Array1<float> RIP_FR;        // riparian fraction of the HRU, kept from the HRU file
extern Array1<float> FLD_FR;        // floodplain fraction of the HRU, kept from the HRU file
extern RaggedArray<float> STRIP_C;       // cover factor of strip cropping, kept from the practice line

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_practices();

}  // namespace okav
