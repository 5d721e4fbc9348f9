/*
 * Holds the reservoir part of the model state in two forms: arrays with a reservoir dimension, and
 * plain floats that hold one value at a time. Both enter the state registry during static
 * initialisation, the floats through the table further down, so that they can be found by name and
 * cleared by reset_state. The arrays get their elements from allocate_reservoirs, which must run
 * once the capacities are set and before an element is used. Since reset_state frees the arrays
 * but merely zeroes the floats, the allocation has to be repeated after a reset.
 */
#include "state/reservoirs.hpp"

#include "state/capacities.hpp"

namespace okav {

// The quoted name is what StateRegistry::find compares and what allocation and bounds failures
// print. Nothing checks it against the identifier, and find returns the first match, so a mistyped
// or duplicated name would lead to the wrong array.
Array1<int> RES_SUB{"RES_SUB"};
Array1<int> MORES{"MORES"};
Array1<int> IYRES{"IYRES"};
Array1<float> RES_ESA{"RES_ESA"};
Array1<float> RES_EVOL{"RES_EVOL"};
Array1<float> RES_PSA{"RES_PSA"};
Array1<float> RES_PVOL{"RES_PVOL"};
Array1<float> BR1{"BR1"};
Array1<float> BR2{"BR2"};
Array1<float> RES_NSED{"RES_NSED"};
Array1<float> VELSETLR{"VELSETLR"};
Array1<float> SED_STLR{"SED_STLR"};
Array1<float> RES_K{"RES_K"};
Array1<float> EVRSV{"EVRSV"};
Array1<int> IRESCO{"IRESCO"};
Array1<float> RES_RR{"RES_RR"};
// The two-dimensional arrays here take the reservoir as their second subscript, behind a small
// fixed first extent. Swapping the two still compiles, because both are plain integers.
Array2<float> OFLOWMX{"OFLOWMX"};
Array2<float> OFLOWMN{"OFLOWMN"};
Array1<int> IFLOD1R{"IFLOD1R"};
Array1<int> IFLOD2R{"IFLOD2R"};
Array1<int> NDTARGR{"NDTARGR"};
Array2<float> STARG{"STARG"};
Array2<float> WURESN{"WURESN"};
Array1<float> WURTNF{"WURTNF"};
Array1<float> OFLOWMN_FPS{"OFLOWMN_FPS"};
Array1<float> STARG_FPS{"STARG_FPS"};
// Unlike the two-dimensional arrays, this one has the reservoir as its first subscript.
Array3<float> RES_OUT{"RES_OUT"};
Array1<float> RES_VOL{"RES_VOL"};
Array1<float> RES_SED{"RES_SED"};
Array1<float> RES_SAN{"RES_SAN"};
Array1<float> RES_SIL{"RES_SIL"};
Array1<float> RES_CLA{"RES_CLA"};
Array1<float> RES_SAG{"RES_SAG"};
Array1<float> RES_LAG{"RES_LAG"};
Array1<float> RES_GRA{"RES_GRA"};
Array1<float> RES_ORGN{"RES_ORGN"};
Array1<float> RES_ORGP{"RES_ORGP"};
Array1<float> RES_NO3{"RES_NO3"};
Array1<float> RES_NO2{"RES_NO2"};
Array1<float> RES_NH3{"RES_NH3"};
Array1<float> RES_SOLP{"RES_SOLP"};
Array1<float> RES_CHLA{"RES_CHLA"};
Array1<float> RES_CBOD{"RES_CBOD"};
Array1<float> RES_BACTP{"RES_BACTP"};
Array1<float> RES_BACTLP{"RES_BACTLP"};
Array2<float> RES_METALS{"RES_METALS"};
Array1<float> RES_SECI{"RES_SECI"};
Array1<int> IRES1{"IRES1"};
Array1<int> IRES2{"IRES2"};
Array2<float> PSETLR{"PSETLR"};
Array2<float> NSETLR{"NSETLR"};
Array1<float> CHLAR{"CHLAR"};
Array1<float> SECCIR{"SECCIR"};
Array1<float> LKPST_CONC{"LKPST_CONC"};
Array1<float> LKPST_MASS{"LKPST_MASS"};
Array1<float> LKPST_REA{"LKPST_REA"};
Array1<float> LKPST_VOL{"LKPST_VOL"};
Array1<float> LKPST_KOC{"LKPST_KOC"};
Array1<float> LKPST_STL{"LKPST_STL"};
Array1<float> LKPST_RSP{"LKPST_RSP"};
Array1<float> LKPST_MIX{"LKPST_MIX"};
Array1<float> LKSPST_CONC{"LKSPST_CONC"};
Array1<float> LKSPST_MASS{"LKSPST_MASS"};
Array1<float> LKSPST_REA{"LKSPST_REA"};
Array1<float> LKSPST_BRY{"LKSPST_BRY"};
Array1<float> LKSPST_ACT{"LKSPST_ACT"};
// These floats have no reservoir subscript: writing a value for one reservoir replaces that of the
// one before, so whatever is needed later must be used or stored elsewhere first. The constant
// initialisers take effect before any constructor runs, and 0.0f is also the value reset_state
// restores.
float RES_FLOW_IN = 0.0f;
float RES_FLOW_OUT = 0.0f;
float RES_PRECIP = 0.0f;
float RES_EVAP = 0.0f;
float RES_SEEP = 0.0f;
float RES_AREA = 0.0f;
float RES_SED_IN = 0.0f;
float RES_SED_OUT = 0.0f;
float RES_SED_SETTLED = 0.0f;
float RES_SAN_IN = 0.0f;
float RES_SIL_IN = 0.0f;
float RES_CLA_IN = 0.0f;
float RES_SAG_IN = 0.0f;
float RES_LAG_IN = 0.0f;
float RES_GRA_IN = 0.0f;
float RES_SAN_OUT = 0.0f;
float RES_SIL_OUT = 0.0f;
float RES_CLA_OUT = 0.0f;
float RES_SAG_OUT = 0.0f;
float RES_LAG_OUT = 0.0f;
float RES_GRA_OUT = 0.0f;
float RES_ORGN_OUT = 0.0f;
float RES_ORGP_OUT = 0.0f;
float RES_NO3_OUT = 0.0f;
float RES_NO2_OUT = 0.0f;
float RES_NH3_OUT = 0.0f;
float RES_SOLP_OUT = 0.0f;
float RES_CHLA_OUT = 0.0f;
float RES_SOLPST_IN = 0.0f;
float RES_SORPST_IN = 0.0f;
float RES_PST_IN = 0.0f;
float RES_VOL_START = 0.0f;
float RES_SED_START = 0.0f;
float RES_SAN_START = 0.0f;
float RES_SIL_START = 0.0f;
float RES_CLA_START = 0.0f;
float RES_SAG_START = 0.0f;
float RES_LAG_START = 0.0f;
float RES_GRA_START = 0.0f;
float RES_WITHDRAWAL = 0.0f;
float RES_WITHDRAWAL_RTN = 0.0f;
float RES_IRR_WATER = 0.0f;
float RES_IRR_SED = 0.0f;
float RES_IRR_ORGN = 0.0f;
float RES_IRR_ORGP = 0.0f;
float RES_IRR_NO3 = 0.0f;
float RES_IRR_NH3 = 0.0f;
float RES_IRR_NO2 = 0.0f;
float RES_IRR_SOLP = 0.0f;
float RES_IRR_CBOD = 0.0f;
float RES_IRR_PST = 0.0f;
float RES_IRR_BACTP = 0.0f;
float RES_IRR_BACTLP = 0.0f;
float RES_IRR_METAL1 = 0.0f;
float RES_IRR_METAL2 = 0.0f;
float RES_IRR_METAL3 = 0.0f;
// The RES_USE_ group has the fifteen quantities of the RES_IRR_ group plus six more, SAN to GRA,
// in between. The two cannot be paired by position: the third value here is SAN, the third there
// is ORGN.
float RES_USE_WATER = 0.0f;
float RES_USE_SED = 0.0f;
float RES_USE_SAN = 0.0f;
float RES_USE_SIL = 0.0f;
float RES_USE_CLA = 0.0f;
float RES_USE_SAG = 0.0f;
float RES_USE_LAG = 0.0f;
float RES_USE_GRA = 0.0f;
float RES_USE_ORGN = 0.0f;
float RES_USE_ORGP = 0.0f;
float RES_USE_NO3 = 0.0f;
float RES_USE_NH3 = 0.0f;
float RES_USE_NO2 = 0.0f;
float RES_USE_SOLP = 0.0f;
float RES_USE_CBOD = 0.0f;
float RES_USE_PST = 0.0f;
float RES_USE_BACTP = 0.0f;
float RES_USE_BACTLP = 0.0f;
float RES_USE_METAL1 = 0.0f;
float RES_USE_METAL2 = 0.0f;
float RES_USE_METAL3 = 0.0f;
// Kept as a float like its neighbours, so it is registered as a Real; counting up by one stays
// exact up to 16,777,216.
float RES_READ_COUNT = 0.0f;

namespace {
// The table is never used by name; constructing its entries is what registers the floats. Each
// entry's address goes into the registry, which is why ScalarReg cannot be copied and the entries
// are built in place. The pointer type selects the constructor and with it the element type and
// size. A new float above needs a line here too: without one it still compiles, but reset_state
// would leave its old value in place and a walk over the state would miss it.
ScalarReg reservoirs_scalars[] = {
    {"RES_FLOW_IN", &RES_FLOW_IN},
    {"RES_FLOW_OUT", &RES_FLOW_OUT},
    {"RES_PRECIP", &RES_PRECIP},
    {"RES_EVAP", &RES_EVAP},
    {"RES_SEEP", &RES_SEEP},
    {"RES_AREA", &RES_AREA},
    {"RES_SED_IN", &RES_SED_IN},
    {"RES_SED_OUT", &RES_SED_OUT},
    {"RES_SED_SETTLED", &RES_SED_SETTLED},
    {"RES_SAN_IN", &RES_SAN_IN},
    {"RES_SIL_IN", &RES_SIL_IN},
    {"RES_CLA_IN", &RES_CLA_IN},
    {"RES_SAG_IN", &RES_SAG_IN},
    {"RES_LAG_IN", &RES_LAG_IN},
    {"RES_GRA_IN", &RES_GRA_IN},
    {"RES_SAN_OUT", &RES_SAN_OUT},
    {"RES_SIL_OUT", &RES_SIL_OUT},
    {"RES_CLA_OUT", &RES_CLA_OUT},
    {"RES_SAG_OUT", &RES_SAG_OUT},
    {"RES_LAG_OUT", &RES_LAG_OUT},
    {"RES_GRA_OUT", &RES_GRA_OUT},
    {"RES_ORGN_OUT", &RES_ORGN_OUT},
    {"RES_ORGP_OUT", &RES_ORGP_OUT},
    {"RES_NO3_OUT", &RES_NO3_OUT},
    {"RES_NO2_OUT", &RES_NO2_OUT},
    {"RES_NH3_OUT", &RES_NH3_OUT},
    {"RES_SOLP_OUT", &RES_SOLP_OUT},
    {"RES_CHLA_OUT", &RES_CHLA_OUT},
    {"RES_SOLPST_IN", &RES_SOLPST_IN},
    {"RES_SORPST_IN", &RES_SORPST_IN},
    {"RES_PST_IN", &RES_PST_IN},
    {"RES_VOL_START", &RES_VOL_START},
    {"RES_SED_START", &RES_SED_START},
    {"RES_SAN_START", &RES_SAN_START},
    {"RES_SIL_START", &RES_SIL_START},
    {"RES_CLA_START", &RES_CLA_START},
    {"RES_SAG_START", &RES_SAG_START},
    {"RES_LAG_START", &RES_LAG_START},
    {"RES_GRA_START", &RES_GRA_START},
    {"RES_WITHDRAWAL", &RES_WITHDRAWAL},
    {"RES_WITHDRAWAL_RTN", &RES_WITHDRAWAL_RTN},
    {"RES_IRR_WATER", &RES_IRR_WATER},
    {"RES_IRR_SED", &RES_IRR_SED},
    {"RES_IRR_ORGN", &RES_IRR_ORGN},
    {"RES_IRR_ORGP", &RES_IRR_ORGP},
    {"RES_IRR_NO3", &RES_IRR_NO3},
    {"RES_IRR_NH3", &RES_IRR_NH3},
    {"RES_IRR_NO2", &RES_IRR_NO2},
    {"RES_IRR_SOLP", &RES_IRR_SOLP},
    {"RES_IRR_CBOD", &RES_IRR_CBOD},
    {"RES_IRR_PST", &RES_IRR_PST},
    {"RES_IRR_BACTP", &RES_IRR_BACTP},
    {"RES_IRR_BACTLP", &RES_IRR_BACTLP},
    {"RES_IRR_METAL1", &RES_IRR_METAL1},
    {"RES_IRR_METAL2", &RES_IRR_METAL2},
    {"RES_IRR_METAL3", &RES_IRR_METAL3},
    {"RES_USE_WATER", &RES_USE_WATER},
    {"RES_USE_SED", &RES_USE_SED},
    {"RES_USE_SAN", &RES_USE_SAN},
    {"RES_USE_SIL", &RES_USE_SIL},
    {"RES_USE_CLA", &RES_USE_CLA},
    {"RES_USE_SAG", &RES_USE_SAG},
    {"RES_USE_LAG", &RES_USE_LAG},
    {"RES_USE_GRA", &RES_USE_GRA},
    {"RES_USE_ORGN", &RES_USE_ORGN},
    {"RES_USE_ORGP", &RES_USE_ORGP},
    {"RES_USE_NO3", &RES_USE_NO3},
    {"RES_USE_NH3", &RES_USE_NH3},
    {"RES_USE_NO2", &RES_USE_NO2},
    {"RES_USE_SOLP", &RES_USE_SOLP},
    {"RES_USE_CBOD", &RES_USE_CBOD},
    {"RES_USE_PST", &RES_USE_PST},
    {"RES_USE_BACTP", &RES_USE_BACTP},
    {"RES_USE_BACTLP", &RES_USE_BACTLP},
    {"RES_USE_METAL1", &RES_USE_METAL1},
    {"RES_USE_METAL2", &RES_USE_METAL2},
    {"RES_USE_METAL3", &RES_USE_METAL3},
    {"RES_READ_COUNT", &RES_READ_COUNT},
};
}  // namespace

// Reads RESERVOIR_MAX and YEAR_MAX at the moment of the call, so changing a capacity afterwards
// does not resize anything. There is no result to check, since the run ends if memory for an array
// cannot be obtained. An array added above needs its own line here, or it stays without elements.
void allocate_reservoirs() {
  RES_SUB.allocate(RESERVOIR_MAX);
  MORES.allocate(RESERVOIR_MAX);
  IYRES.allocate(RESERVOIR_MAX);
  RES_ESA.allocate(RESERVOIR_MAX);
  RES_EVOL.allocate(RESERVOIR_MAX);
  RES_PSA.allocate(RESERVOIR_MAX);
  RES_PVOL.allocate(RESERVOIR_MAX);
  BR1.allocate(RESERVOIR_MAX);
  BR2.allocate(RESERVOIR_MAX);
  RES_NSED.allocate(RESERVOIR_MAX);
  VELSETLR.allocate(RESERVOIR_MAX);
  SED_STLR.allocate(RESERVOIR_MAX);
  RES_K.allocate(RESERVOIR_MAX);
  EVRSV.allocate(RESERVOIR_MAX);
  IRESCO.allocate(RESERVOIR_MAX);
  RES_RR.allocate(RESERVOIR_MAX);
  // Twelve values for each reservoir: with RESERVOIR_MAX = 5 this makes 12 * 5 = 60 floats.
  OFLOWMX.allocate(12, RESERVOIR_MAX);
  OFLOWMN.allocate(12, RESERVOIR_MAX);
  IFLOD1R.allocate(RESERVOIR_MAX);
  IFLOD2R.allocate(RESERVOIR_MAX);
  NDTARGR.allocate(RESERVOIR_MAX);
  STARG.allocate(12, RESERVOIR_MAX);
  WURESN.allocate(12, RESERVOIR_MAX);
  WURTNF.allocate(RESERVOIR_MAX);
  OFLOWMN_FPS.allocate(RESERVOIR_MAX);
  STARG_FPS.allocate(RESERVOIR_MAX);
  // The only size here that grows with the length of the run as well: 10 reservoirs and 30 years
  // take 10 * 12 * 30 = 3600 floats, or 14,400 bytes.
  RES_OUT.allocate(RESERVOIR_MAX, 12, YEAR_MAX);
  RES_VOL.allocate(RESERVOIR_MAX);
  RES_SED.allocate(RESERVOIR_MAX);
  RES_SAN.allocate(RESERVOIR_MAX);
  RES_SIL.allocate(RESERVOIR_MAX);
  RES_CLA.allocate(RESERVOIR_MAX);
  RES_SAG.allocate(RESERVOIR_MAX);
  RES_LAG.allocate(RESERVOIR_MAX);
  RES_GRA.allocate(RESERVOIR_MAX);
  RES_ORGN.allocate(RESERVOIR_MAX);
  RES_ORGP.allocate(RESERVOIR_MAX);
  RES_NO3.allocate(RESERVOIR_MAX);
  RES_NO2.allocate(RESERVOIR_MAX);
  RES_NH3.allocate(RESERVOIR_MAX);
  RES_SOLP.allocate(RESERVOIR_MAX);
  RES_CHLA.allocate(RESERVOIR_MAX);
  RES_CBOD.allocate(RESERVOIR_MAX);
  RES_BACTP.allocate(RESERVOIR_MAX);
  RES_BACTLP.allocate(RESERVOIR_MAX);
  // Three values per reservoir, as many as there are METAL scalars in the RES_IRR_ and RES_USE_
  // groups; a change to one count has to be made in the others.
  RES_METALS.allocate(3, RESERVOIR_MAX);
  RES_SECI.allocate(RESERVOIR_MAX);
  IRES1.allocate(RESERVOIR_MAX);
  IRES2.allocate(RESERVOIR_MAX);
  PSETLR.allocate(2, RESERVOIR_MAX);
  NSETLR.allocate(2, RESERVOIR_MAX);
  CHLAR.allocate(RESERVOIR_MAX);
  SECCIR.allocate(RESERVOIR_MAX);
  // The LKPST_ and LKSPST_ arrays have no PEST_USE_MAX dimension, so each has room for one value
  // per reservoir, not one for each pesticide in use.
  LKPST_CONC.allocate(RESERVOIR_MAX);
  LKPST_MASS.allocate(RESERVOIR_MAX);
  LKPST_REA.allocate(RESERVOIR_MAX);
  LKPST_VOL.allocate(RESERVOIR_MAX);
  LKPST_KOC.allocate(RESERVOIR_MAX);
  LKPST_STL.allocate(RESERVOIR_MAX);
  LKPST_RSP.allocate(RESERVOIR_MAX);
  LKPST_MIX.allocate(RESERVOIR_MAX);
  LKSPST_CONC.allocate(RESERVOIR_MAX);
  LKSPST_MASS.allocate(RESERVOIR_MAX);
  LKSPST_REA.allocate(RESERVOIR_MAX);
  LKSPST_BRY.allocate(RESERVOIR_MAX);
  LKSPST_ACT.allocate(RESERVOIR_MAX);
}

}  // namespace okav
