/*
 * Gives the per-layer soil state its storage. Each definition passes only the array's name; the
 * extents arrive later, when allocate_soil_layers() reads LAYER_MAX, HRU_MAX and PEST_USE_MAX.
 * Those capacities must therefore be final before that call, and no element may be used until it
 * has run. The arrays are global state shared through their extern declarations, while SPLIT_LAYER
 * is a single integer that needs no allocation.
 */
#include "state/soil_layers.hpp"

#include "state/capacities.hpp"

namespace okav {

Array2<float> SOL_Z{"SOL_Z"};
Array2<float> SOL_BD{"SOL_BD"};
Array2<float> SOL_AWC{"SOL_AWC"};
Array2<float> SOL_K{"SOL_K"};
Array2<float> SOL_CBN{"SOL_CBN"};
Array2<float> SOL_CLAY{"SOL_CLAY"};
Array2<float> SOL_SILT{"SOL_SILT"};
Array2<float> SOL_SAND{"SOL_SAND"};
Array2<float> SOL_ROCK{"SOL_ROCK"};
Array2<float> SOL_CAL{"SOL_CAL"};
Array2<float> SOL_WP{"SOL_WP"};
Array2<float> SOL_UP{"SOL_UP"};
// A bulk density of 1.3 gives 1 - 1.3 / 2.65 = 0.51; a later change to SOL_BD leaves this value
// stale until it is derived again.
Array2<float> SOL_POR{"SOL_POR"};
Array2<float> SOL_FC{"SOL_FC"};
Array2<float> SOL_UL{"SOL_UL"};
Array2<float> SOL_WPMM{"SOL_WPMM"};
// With 20 mm between SOL_FC and SOL_UL, a SOL_K of 10 mm/h gives 2 h; 40 mm/h would give 0.5 h,
// which the lower limit raises to 1.
Array2<float> SOL_HK{"SOL_HK"};
Array2<float> VWT{"VWT"};
Array2<float> CRDEP{"CRDEP"};
Array2<float> CONV_WT{"CONV_WT"};
// Counts from wilting point, as do SOL_FC and SOL_UL, so the three compare directly; the total
// water of a layer also needs SOL_WPMM added.
Array2<float> SOL_ST{"SOL_ST"};
Array2<float> SOL_TMP{"SOL_TMP"};
Array2<float> VOLCR{"VOLCR"};
Array2<float> SOL_PRK{"SOL_PRK"};
Array2<float> FLAT{"FLAT"};
Array2<float> CONK{"CONK"};
// One value per layer and no HRU index, so the contents belong to the HRU last worked on and must
// be filled again for the next.
Array1<float> WNAN{"WNAN"};
Array2<float> SOL_NO3{"SOL_NO3"};
Array2<float> SOL_NH3{"SOL_NH3"};
Array2<float> SOL_ORGN{"SOL_ORGN"};
Array2<float> SOL_AORGN{"SOL_AORGN"};
Array2<float> SOL_FON{"SOL_FON"};
Array2<float> SOL_ORGP{"SOL_ORGP"};
Array2<float> SOL_FOP{"SOL_FOP"};
Array2<float> SOL_SOLP{"SOL_SOLP"};
Array2<float> SOL_ACTP{"SOL_ACTP"};
Array2<float> SOL_STAP{"SOL_STAP"};
Array2<float> SOL_RSD{"SOL_RSD"};
Array2<float> PPERCO_SUB{"PPERCO_SUB"};
// A stored 0.40 and today's 0.10 give (29 x 0.40 + 0.10) / 30 = 0.39, so a single odd day barely
// moves it.
Array2<float> PSP_STORE{"PSP_STORE"};
Array2<float> SSP_STORE{"SSP_STORE"};
Array2<int> A_DAYS{"A_DAYS"};
Array2<int> B_DAYS{"B_DAYS"};
Array2<float> SOL_N{"SOL_N"};
Array2<float> SOL_MC{"SOL_MC"};
Array2<float> SOL_MN{"SOL_MN"};
Array2<float> SOL_MP{"SOL_MP"};
Array2<float> TILLAGEF{"TILLAGEF"};
Array2<float> SOL_LM{"SOL_LM"};
Array2<float> SOL_LMC{"SOL_LMC"};
Array2<float> SOL_LMN{"SOL_LMN"};
Array2<float> SOL_LS{"SOL_LS"};
Array2<float> SOL_LSC{"SOL_LSC"};
Array2<float> SOL_LSN{"SOL_LSN"};
Array2<float> SOL_LSL{"SOL_LSL"};
Array2<float> SOL_LSLC{"SOL_LSLC"};
Array2<float> SOL_LSLNC{"SOL_LSLNC"};
Array2<float> SOL_BMC{"SOL_BMC"};
Array2<float> SOL_BMN{"SOL_BMN"};
Array2<float> SOL_HSC{"SOL_HSC"};
Array2<float> SOL_HSN{"SOL_HSN"};
Array2<float> SOL_HPC{"SOL_HPC"};
Array2<float> SOL_HPN{"SOL_HPN"};
Array2<float> SOL_WOC{"SOL_WOC"};
Array2<float> SOL_WON{"SOL_WON"};
Array2<float> SOL_BM{"SOL_BM"};
Array2<float> SOL_HP{"SOL_HP"};
Array2<float> SOL_HS{"SOL_HS"};
Array2<float> SOL_RNMN{"SOL_RNMN"};
Array2<float> SOL_RSPC{"SOL_RSPC"};
Array2<float> SOL_PERCC{"SOL_PERCC"};
Array2<float> SOL_LATC{"SOL_LATC"};
// Indexed by pesticide, HRU, layer: the layer comes last here, not first as in SOL_ST(l, j).
Array3<float> SOL_PST{"SOL_PST"};
Array3<float> SOL_KP{"SOL_KP"};
Array1<float> RTFR{"RTFR"};
int SPLIT_LAYER = 0;

namespace {
// The entry holds the address of SPLIT_LAYER, not a copy, so it follows later changes to the
// value. Nothing below reads the table; any effect comes from constructing its element.
ScalarReg soil_layers_scalars[] = {
    {"SPLIT_LAYER", &SPLIT_LAYER},
};
}  // namespace

// An array added above needs its own line here, with the extents in the order in which callers
// index it.
void allocate_soil_layers() {
  SOL_Z.allocate(LAYER_MAX, HRU_MAX);
  SOL_BD.allocate(LAYER_MAX, HRU_MAX);
  SOL_AWC.allocate(LAYER_MAX, HRU_MAX);
  SOL_K.allocate(LAYER_MAX, HRU_MAX);
  SOL_CBN.allocate(LAYER_MAX, HRU_MAX);
  SOL_CLAY.allocate(LAYER_MAX, HRU_MAX);
  SOL_SILT.allocate(LAYER_MAX, HRU_MAX);
  SOL_SAND.allocate(LAYER_MAX, HRU_MAX);
  SOL_ROCK.allocate(LAYER_MAX, HRU_MAX);
  SOL_CAL.allocate(LAYER_MAX, HRU_MAX);
  SOL_WP.allocate(LAYER_MAX, HRU_MAX);
  SOL_UP.allocate(LAYER_MAX, HRU_MAX);
  SOL_POR.allocate(LAYER_MAX, HRU_MAX);
  SOL_FC.allocate(LAYER_MAX, HRU_MAX);
  SOL_UL.allocate(LAYER_MAX, HRU_MAX);
  SOL_WPMM.allocate(LAYER_MAX, HRU_MAX);
  SOL_HK.allocate(LAYER_MAX, HRU_MAX);
  VWT.allocate(LAYER_MAX, HRU_MAX);
  CRDEP.allocate(LAYER_MAX, HRU_MAX);
  CONV_WT.allocate(LAYER_MAX, HRU_MAX);
  SOL_ST.allocate(LAYER_MAX, HRU_MAX);
  SOL_TMP.allocate(LAYER_MAX, HRU_MAX);
  VOLCR.allocate(LAYER_MAX, HRU_MAX);
  SOL_PRK.allocate(LAYER_MAX, HRU_MAX);
  FLAT.allocate(LAYER_MAX, HRU_MAX);
  CONK.allocate(LAYER_MAX, HRU_MAX);
  WNAN.allocate(LAYER_MAX);
  SOL_NO3.allocate(LAYER_MAX, HRU_MAX);
  SOL_NH3.allocate(LAYER_MAX, HRU_MAX);
  SOL_ORGN.allocate(LAYER_MAX, HRU_MAX);
  SOL_AORGN.allocate(LAYER_MAX, HRU_MAX);
  SOL_FON.allocate(LAYER_MAX, HRU_MAX);
  SOL_ORGP.allocate(LAYER_MAX, HRU_MAX);
  SOL_FOP.allocate(LAYER_MAX, HRU_MAX);
  SOL_SOLP.allocate(LAYER_MAX, HRU_MAX);
  SOL_ACTP.allocate(LAYER_MAX, HRU_MAX);
  SOL_STAP.allocate(LAYER_MAX, HRU_MAX);
  SOL_RSD.allocate(LAYER_MAX, HRU_MAX);
  PPERCO_SUB.allocate(LAYER_MAX, HRU_MAX);
  PSP_STORE.allocate(LAYER_MAX, HRU_MAX);
  SSP_STORE.allocate(LAYER_MAX, HRU_MAX);
  A_DAYS.allocate(LAYER_MAX, HRU_MAX);
  B_DAYS.allocate(LAYER_MAX, HRU_MAX);
  SOL_N.allocate(LAYER_MAX, HRU_MAX);
  SOL_MC.allocate(LAYER_MAX, HRU_MAX);
  SOL_MN.allocate(LAYER_MAX, HRU_MAX);
  SOL_MP.allocate(LAYER_MAX, HRU_MAX);
  TILLAGEF.allocate(LAYER_MAX, HRU_MAX);
  SOL_LM.allocate(LAYER_MAX, HRU_MAX);
  SOL_LMC.allocate(LAYER_MAX, HRU_MAX);
  SOL_LMN.allocate(LAYER_MAX, HRU_MAX);
  SOL_LS.allocate(LAYER_MAX, HRU_MAX);
  SOL_LSC.allocate(LAYER_MAX, HRU_MAX);
  SOL_LSN.allocate(LAYER_MAX, HRU_MAX);
  SOL_LSL.allocate(LAYER_MAX, HRU_MAX);
  SOL_LSLC.allocate(LAYER_MAX, HRU_MAX);
  SOL_LSLNC.allocate(LAYER_MAX, HRU_MAX);
  SOL_BMC.allocate(LAYER_MAX, HRU_MAX);
  SOL_BMN.allocate(LAYER_MAX, HRU_MAX);
  SOL_HSC.allocate(LAYER_MAX, HRU_MAX);
  SOL_HSN.allocate(LAYER_MAX, HRU_MAX);
  SOL_HPC.allocate(LAYER_MAX, HRU_MAX);
  SOL_HPN.allocate(LAYER_MAX, HRU_MAX);
  SOL_WOC.allocate(LAYER_MAX, HRU_MAX);
  SOL_WON.allocate(LAYER_MAX, HRU_MAX);
  SOL_BM.allocate(LAYER_MAX, HRU_MAX);
  SOL_HP.allocate(LAYER_MAX, HRU_MAX);
  SOL_HS.allocate(LAYER_MAX, HRU_MAX);
  SOL_RNMN.allocate(LAYER_MAX, HRU_MAX);
  SOL_RSPC.allocate(LAYER_MAX, HRU_MAX);
  SOL_PERCC.allocate(LAYER_MAX, HRU_MAX);
  SOL_LATC.allocate(LAYER_MAX, HRU_MAX);
  // With 2 pesticides, 500 HRUs and 10 layers this makes 10000 elements; swapping the last two
  // extents would keep that count but put HRU 11 out of range.
  SOL_PST.allocate(PEST_USE_MAX, HRU_MAX, LAYER_MAX);
  SOL_KP.allocate(PEST_USE_MAX, HRU_MAX, LAYER_MAX);
  RTFR.allocate(LAYER_MAX);
}

}  // namespace okav
