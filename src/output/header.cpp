// Heading texts of the record files' value columns and the first columns
// that the column dictionaries print for them.
#include "io/blank_first_fields.hpp"
#include "output/output.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Headings of the HRU values of output.hru, 10 characters each.
constexpr const char* heds_texts[78] = {
    "  PRECIPmm", " SNOFALLmm", " SNOMELTmm", "     IRRmm", "     PETmm", "      ETmm",
    " SW_INITmm", "  SW_ENDmm", "    PERCmm", " GW_RCHGmm", " DA_RCHGmm", "   REVAPmm",
    "  SA_IRRmm", "  DA_IRRmm", "   SA_STmm", "   DA_STmm", "SURQ_GENmm", "SURQ_CNTmm",
    "   TLOSSmm", " LATQGENmm", "    GW_Qmm", "    WYLDmm", "   DAILYCN", " TMP_AVdgC",
    " TMP_MXdgC", " TMP_MNdgC", "SOL_TMPdgC", "SOLARMJ/m2", "  SYLDt/ha", "  USLEt/ha",
    "N_APPkg/ha", "P_APPkg/ha", "NAUTOkg/ha", "PAUTOkg/ha", " NGRZkg/ha", " PGRZkg/ha",
    "NCFRTkg/ha", "PCFRTkg/ha", "NRAINkg/ha", " NFIXkg/ha", " F-MNkg/ha", " A-MNkg/ha",
    " A-SNkg/ha", " F-MPkg/ha", "AO-LPkg/ha", " L-APkg/ha", " A-SPkg/ha", " DNITkg/ha",
    "  NUPkg/ha", "  PUPkg/ha", " ORGNkg/ha", " ORGPkg/ha", " SEDPkg/ha", "NSURQkg/ha",
    "NLATQkg/ha", " NO3Lkg/ha", "NO3GWkg/ha", " SOLPkg/ha", " P_GWkg/ha", "    W_STRS",
    "  TMP_STRS", "    N_STRS", "    P_STRS", "  BIOMt/ha", "       LAI", "   YLDt/ha",
    "  BACTPct ", "  BACTLPct", " WTAB CLIm", " WTAB SOLm", "     SNOmm", " CMUPkg/ha",
    "CMTOTkg/ha", "   QTILEmm", " TNO3kg/ha", " LNO3kg/ha", "  GW_Q_Dmm", " LATQCNTmm",
};

// Headings of the subbasin values of output.sub, 10 characters each.
constexpr const char* hedb_texts[22] = {
    "  PRECIPmm", " SNOMELTmm", "     PETmm", "      ETmm", "      SWmm", "    PERCmm",
    "    SURQmm", "    GW_Qmm", "    WYLDmm", "  SYLDt/ha", " ORGNkg/ha", " ORGPkg/ha",
    "NSURQkg/ha", " SOLPkg/ha", " SEDPkg/ha", " LAT Q(mm)", "LATNO3kg/h", "GWNO3kg/ha",
    "CHOLAmic/L", "CBODU mg/L", " DOXQ mg/L", " TNO3kg/ha",
};

// Headings of the reach values of output.rch, 12 characters each.
constexpr const char* hedr_texts[45] = {
    "  FLOW_INcms", " FLOW_OUTcms", "     EVAPcms", "    TLOSScms", "  SED_INtons",
    " SED_OUTtons", "SEDCONCmg/kg", "   ORGN_INkg", "  ORGN_OUTkg", "   ORGP_INkg",
    "  ORGP_OUTkg", "    NO3_INkg", "   NO3_OUTkg", "    NH4_INkg", "   NH4_OUTkg",
    "    NO2_INkg", "   NO2_OUTkg", "   MINP_INkg", "  MINP_OUTkg", "   CHLA_INkg",
    "  CHLA_OUTkg", "   CBOD_INkg", "  CBOD_OUTkg", "  DISOX_INkg", " DISOX_OUTkg",
    " SOLPST_INmg", "SOLPST_OUTmg", " SORPST_INmg", "SORPST_OUTmg", "  REACTPSTmg",
    "    VOLPSTmg", "  SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg", "REACBEDPSTmg",
    "   BURYPSTmg", "   BED_PSTmg", " BACTP_OUTct", "BACTLP_OUTct", "  CMETAL#1kg",
    "  CMETAL#2kg", "  CMETAL#3kg", "     TOT Nkg", "     TOT Pkg", " NO3ConcMg/l",
};

// Headings of the reservoir values of output.rsv, 12 characters each.
constexpr const char* hedrsv_texts[41] = {
    "    VOLUMEm3", "  FLOW_INcms", " FLOW_OUTcms", "    PRECIPm3", "      EVAPm3",
    "   SEEPAGEm3", "  SED_INtons", " SED_OUTtons", " SED_CONCppm", "   ORGN_INkg",
    "  ORGN_OUTkg", " RES_ORGNppm", "   ORGP_INkg", "  ORGP_OUTkg", " RES_ORGPppm",
    "    NO3_INkg", "   NO3_OUTkg", "  RES_NO3ppm", "    NO2_INkg", "   NO2_OUTkg",
    "  RES_NO2ppm", "    NH3_INkg", "   NH3_OUTkg", "  RES_NH3ppm", "   MINP_INkg",
    "  MINP_OUTkg", " RES_MINPppm", "   CHLA_INkg", "  CHLA_OUTkg", "SECCHIDEPTHm",
    "   PEST_INmg", "  REACTPSTmg", "    VOLPSTmg", "  SETTLPSTmg", "RESUSP_PSTmg",
    "DIFFUSEPSTmg", "REACBEDPSTmg", "   BURYPSTmg", "  PEST_OUTmg", "PSTCNCWmg/m3",
    "PSTCNCBmg/m3",
};

// Headings of the pond (1-14), wetland (15-28), pothole (29-37) and HRU (38-40) values of output.wtr, 10 characters each.
constexpr const char* hedwtr_texts[40] = {
    "  PNDPCPmm", "  PND_INmm", "PSED_It/ha", "  PNDEVPmm", "  PNDSEPmm", " PND_OUTmm",
    "PSED_Ot/ha", " PNDVOLm^3", "PNDORGNppm", " PNDNO3ppm", "PNDORGPppm", "PNDMINPppm",
    "PNDCHLAppm", "  PNDSECIm", "  WETPCPmm", "  WET_INmm", "WSED_It/ha", "  WETEVPmm",
    "  WETSEPmm", " WET_OUTmm", "WSED_Ot/ha", " WETVOLm^3", "WETORGNppm", " WETNO3ppm",
    "WETORGPppm", "WETMINPppm", "WETCHLAppm", "  WETSECIm", "  POTPCPmm", "  POT_INmm",
    "OSED_It/ha", "  POTEVPmm", "  POTSEPmm", " POT_OUTmm", "OSED_Ot/ha", " POTVOLm^3",
    "  POT_SAha", "HRU_SURQmm", "PLANT_ETmm", " SOIL_ETmm",
};
template <int N>
void fill_headings(Array1<Text<13>>& table, const char* const (&texts)[N]) {
  for (int k = 1; k <= N; ++k) table(k) = texts[k - 1];  // blank-padded to the slot
}

}  // namespace

void HEADER() {
  fill_headings(HEDS, heds_texts);
  // The first columns of the values of a record that prints every value in
  // code order, counting the blank before each value that starts with one.
  for (int k = 1; k <= ICOLS.extent(1); ++k)
    ICOLS(k) = 43 + 10 * (k - 1) + io::HRU_BLANK_FIRST.blanks_through(k);
  fill_headings(HEDB, hedb_texts);
  for (int k = 1; k <= ICOLB.extent(1); ++k)
    ICOLB(k) = 35 + 10 * (k - 1) + io::SUB_BLANK_FIRST.blanks_through(k);
  fill_headings(HEDR, hedr_texts);
  // 61 of the 62 entries; the reach codes (1-45) never reach the last.
  const int reach_columns = ICOLR.extent(1) < 61 ? ICOLR.extent(1) : 61;
  for (int k = 1; k <= reach_columns; ++k) ICOLR(k) = 38 + 12 * (k - 1);
  fill_headings(HEDRSV, hedrsv_texts);
  for (int k = 1; k <= ICOLRSV.extent(1); ++k) ICOLRSV(k) = 38 + 12 * (k - 1);
  fill_headings(HEDWTR, hedwtr_texts);
}

}  // namespace okav
