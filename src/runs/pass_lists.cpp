#include "runs/pass_lists.hpp"

#include "input/initial_state.hpp"
#include "input/ttcoef.hpp"
#include "state/modparm.hpp"

namespace okav::pass_lists {

namespace {

Step copy(const char* live, const char* stored) { return Step{live, Act::Copy, stored}; }
Step zero(const char* live) { return Step{live, Act::Zero}; }
Step one(const char* live) { return Step{live, Act::One}; }
Step keep(const char* live) { return Step{live, Act::Keep}; }
Step call(const char* what, void (*f)()) { return Step{what, Act::Call, nullptr, f}; }

// The curve numbers of every HRU from its put-back average-moisture number.
void curve_numbers() {
  const int hrus = HRU_COUNT;
  for (int j = 1; j <= hrus; ++j) CURNO(CN2(j), j);
}

// Every reach is routed with the dimensions of its reach file again,
// whatever channel degradation did in the pass before.
void channel_dimensions() {
  CH_D.copy_from(CH_DI);
  const int reaches = REACH_COUNT;
  for (int j = 1; j <= reaches; ++j) {
    CH_S(2, j) = CH_SI(j);
    CH_W(2, j) = CH_WI(j);
    TTCOEF(j);
  }
}

}  // namespace

const std::vector<Step>& snow_plant_management() {
  static const std::vector<Step> steps = {
      copy("SNOEB", "ORIG_SNOEB"), copy("SNO_HRU", "ORIG_SNOHRU"), zero("SNOTMP"),
      zero("SNOTMPEB"), zero("TMP_HI"), zero("TMP_LO"), copy("IGRO", "ORIG_IGRO"),
      copy("LAIDAY", "ORIG_ALAI"), zero("CHT"), zero("CANSTOR"), zero("PLTFR_N"),
      zero("PLTFR_P"),
      // The nutrients a plant standing at the start holds in its biomass, as
      // start-up gave them.
      keep("PLANTN"), keep("PLANTP"), zero("BIO_HV"), zero("BIO_AAHV"),
      copy("BIO_MS", "ORIG_BIOMS"), copy("PHUACC", "ORIG_PHUACC"), copy("PHU_PLT", "ORIG_PHU"),
      // The yield nitrogen that automatic fertilisation aims at, as start-up
      // gave it (the first pass does not start from 0).
      keep("TNYLDA"), zero("TNYLD"), zero("YLDKG"), zero("YLDN"), zero("HVSTIADJ"),
      zero("LAIMXFR"), zero("OLAI"), zero("RWT"), zero("PLT_ET"), zero("PLT_PET"), zero("ICFRT"),
      keep("ICR"), zero("IDAY_FERT"), zero("IDORM"), zero("IGRZ"), zero("IRN"), zero("NCROPS"),
      zero("NDCFRT"), zero("NDEAT"), copy("SUMIX", "ORIG_SUMIX"), copy("PLT_PST", "ORIG_PLTPST"),
      // The management schedule from its first operation, with the plant,
      // tree age and water stress start-up gives.
      keep("NOP"), keep("YR_SKIP"), keep("PHUBASE"), keep("IOPER"), keep("IDPLT"),
      keep("CURYR_MAT"), keep("STRSW"), keep("SOL_ZMX"), keep("STSOL_RD"), keep("IDPLROT"),
      keep("IGROTREE"), keep("IRRSC"), keep("IRRNO"),
      // What the scheduled practices set, as start-up gave it: the practice
      // schedule starts again from its first practice (the curve numbers
      // follow CN2).
      keep("USLE_LS"), keep("USLE_MULT"), keep("TCONC"), keep("DDRAIN"), keep("TDRAIN"),
      keep("GDRAIN"), keep("DEP_IMP"), keep("LDRAIN"), keep("TILE_TTIME"), keep("VFSI"),
      keep("VFSRATIO"), keep("VFSCON"), keep("VFSCH"), keep("GRWAT_I"), keep("GRWAT_N"),
      keep("GRWAT_SPCON"), keep("GRWAT_D"), keep("GRWAT_W"), keep("GRWAT_L"), keep("GRWAT_S"),
      keep("TC_GWAT"), keep("WAT_PHI"), keep("BLAI"), keep("HVSTI"), keep("MIN_RES"),
      keep("BMP_FLAG"), keep("BMP_SED"), keep("BMP_PP"), keep("BMP_SP"), keep("BMP_PN"),
      keep("BMP_SN"), keep("BMP_BAC"),
      // The plant stresses of the last day and their sums of the year.
      keep("STRSTMP"), keep("STRSN"), keep("STRSP"), keep("STRSA"), keep("STRSW_SUM"),
      keep("STRSTMP_SUM"), keep("STRSN_SUM"), keep("STRSP_SUM"), keep("STRSA_SUM"),
      // Continuous pesticide application stopped, like continuous
      // fertilisation and grazing.
      keep("ICPST"), keep("NDCPST"), keep("IDAY_PEST"),
      // The settings management operations store for later automatic and
      // continuous actions, and the targets given at planting.
      keep("WSTRS_ID"), keep("AUTO_WSTR"), keep("AUTO_NSTRS"), keep("IAFRTTYP"), keep("NSTRESS"),
      keep("AUTO_NAPP"), keep("AUTO_NYR"), keep("AUTO_EFF"), keep("AFRT_SURFACE"),
      keep("CFRT_ID"), keep("CFRT_KG"), keep("IFRT_FREQ"), keep("FERT_DAYS"), keep("CPST_ID"),
      keep("CPST_KG"), keep("IPST_FREQ"), keep("PEST_DAYS"), keep("GRZ_DAYS"), keep("BIO_EAT"),
      keep("BIO_TRMP"), keep("MANURE_ID"), keep("MANURE_KG"), keep("BIO_MIN"), keep("IMP_TRIG"),
      keep("BIO_TARG"), keep("HI_TARG"), keep("HRUPEST"), keep("IRRAMT"), keep("IRRA_FLAG"),
      keep("IRREFM"), keep("IRRSQ"), keep("IRR_ASQ"), keep("IRR_EFF"), keep("IRR_FLAG"),
      keep("IRR_MX"), keep("IRR_NO"), keep("IRR_NOA"), keep("IRR_SC"), keep("IRR_SCA"),
      // The land use of the HRU files, and what an update scales; every
      // update applies again on its date.
      one("LU_UPDATE_NEXT"), keep("HRU_FR"), keep("HRU_HA"), keep("HRU_KM"), keep("HRU_DAFR"),
      keep("WUDEEP"), keep("WUPND"), keep("WUSHAL"),
  };
  return steps;
}

const std::vector<Step>& soil_pools() {
  static const std::vector<Step> steps = {
      copy("SOL_PST", "ORIG_SOLPST"), copy("SOL_NO3", "ORIG_SOLNO3"), zero("SOL_NH3"),
      copy("SOL_ORGN", "ORIG_SOLORGN"), zero("SOL_MN"), zero("SOL_MP"), zero("SOL_MC"),
      copy("SOL_ORGP", "ORIG_SOLORGP"), copy("SOL_SOLP", "ORIG_SOLSOLP"),
      copy("SOL_TMP", "ORIG_SOLTMP"), copy("SOL_RSD", "ORIG_SOLRSD"),
      copy("SOL_COV", "ORIG_SOLCOV"), copy("SOL_FON", "ORIG_SOLFON"),
      copy("SOL_FOP", "ORIG_SOLFOP"), copy("SOL_AORGN", "ORIG_SOLAORGN"),
      copy("SOL_ACTP", "ORIG_SOLACTP"), copy("SOL_STAP", "ORIG_SOLSTAP"),
      copy("SOL_ST", "ORIG_SOLST"), copy("SOL_SW", "ORIG_SOLSW"), copy("VOLCR", "ORIG_VOLCR"),
      // The organic matter contents that decomposition and erosion change,
      // and the biozone's water limits that a septic system changes.
      keep("SOL_N"), keep("SOL_CBN"), keep("SOL_UL"), keep("SOL_FC"), keep("SOL_HK"),
      // The texture that tillage mixes between layers, the carbon model's
      // tillage period and its carbon totals.
      keep("SOL_CLAY"), keep("SOL_SILT"), keep("SOL_SAND"), keep("SOL_ROCK"),
      keep("TILLAGE_DAYS"), keep("TILLAGE_DEPTH"), keep("TILLAGE_SWITCH"), keep("CMTOT_KGH"),
      keep("CMUP_KGH"),
      // The disturbance of each layer that the tillages of soil carbon
      // model 1 build up.
      keep("TILLAGEF"),
      // The litter, biomass and humus pools of soil carbon model 2.
      keep("SOL_LM"), keep("SOL_LMC"), keep("SOL_LMN"), keep("SOL_LS"), keep("SOL_LSC"),
      keep("SOL_LSN"), keep("SOL_LSL"), keep("SOL_LSLC"), keep("SOL_LSLNC"), keep("SOL_BMC"),
      keep("SOL_BMN"), keep("SOL_HSC"), keep("SOL_HSN"), keep("SOL_HPC"), keep("SOL_HPN"),
      keep("SOL_WOC"),
      // The running means and sorption-day counters of the dynamic mineral
      // phosphorus model, which carry each layer's history from day to day.
      keep("PSP_STORE"), keep("SSP_STORE"), keep("A_DAYS"), keep("B_DAYS"),
  };
  return steps;
}

const std::vector<Step>& hru_water() {
  static const std::vector<Step> steps = {
      zero("BSS"), zero("NEWRTI"), zero("PST_LAG"), zero("SURF_BS"),
      // The curve number as start-up gave it, before the others are derived.
      keep("CN2"), call("curve numbers", curve_numbers),
      zero("BACTLP_PLT"), zero("BACTP_PLT"), zero("BACTLPQ"), zero("BACTLPS"), zero("BACTPQ"),
      zero("BACTPS"), zero("WSHD_PSTAP"), zero("RCHRG"), zero("SWTRG"), zero("CKLSP"), keep("USLE_EIFAC"),
      zero("OVRLND"), zero("RUNON"), zero("RUNON_NO3"), zero("RUNON_SOLP"), zero("RUNON_BACTP"), zero("RUNON_BACTLP"),
      zero("YLD_BACTP_SURQ"), zero("YLD_BACTP_SED"), zero("YLD_BACTLP_SURQ"), zero("YLD_BACTLP_SED"),
      // The retention parameter the first pass started from.
      keep("SCI"), zero("TWASH"), zero("ZDB"), zero("AIRD"), zero("GW_Q"),
      // Groundwater that landscape routing left waiting for the aquifers.
      zero("GWQ_RU"),
      copy("SHALLST", "ORIG_SHALLST"), copy("DEEPST", "ORIG_DEEPST"), zero("SHALLIRR"),
      zero("DEEPIRR"), copy("POT_VOL", "ORIG_POTVOL"), copy("POT_SED", "ORIG_POTSED"),
      copy("POT_NO3", "ORIG_POTNO3"),
      // The sediment classes the pothole's initial sediment was put in.
      keep("POT_SAN"), keep("POT_SIL"), keep("POT_CLA"), keep("POT_SAG"), keep("POT_LAG"),
      zero("POTFLWI"), zero("POTSEDI"), zero("POTSANI"), zero("POTSILI"), zero("POTCLAI"),
      zero("POTSAGI"), zero("POTLAGI"), zero("POT_SEEP"), zero("TILEQ"),
      // The shallow water table and the 30-day rings it follows.
      keep("WTAB"), keep("WTAB_MX"), keep("EO_30D"), keep("RFQEO_30D"), keep("DAY30_RING_INDEX"),
      // The deep aquifer's return flow, which recedes from day to day.
      keep("GW_QDEEP"), keep("GWHT"), keep("SHALLST_N"), keep("RCHRG_N"), keep("POT_SOLP"), keep("POT_ORGN"),
      keep("POT_ORGP"), keep("POT_MPS"), keep("POT_MPA"),
      // The septic system as it starts to operate.
      keep("ISEP_OPT"), keep("FAILYR"), keep("BIOM"), keep("RBIOM"), keep("BIO_BOD"),
      keep("FCOLI"), keep("PLQM"), keep("SEP_TSINCEFAIL"), keep("BZ_PERC"), keep("PERCP"),
  };
  return steps;
}

const std::vector<Step>& ponds_wetlands() {
  static const std::vector<Step> steps = {
      copy("PND_VOL", "ORIG_PNDVOL"), copy("PND_SED", "ORIG_PNDSED"),
      // Sediment classes as start-up put the initial sediment in them.
      keep("PND_SAN"), keep("PND_SIL"), keep("PND_CLA"), keep("PND_SAG"), keep("PND_LAG"),
      copy("PND_NO3", "ORIG_PNDNO3"), copy("PND_SOLP", "ORIG_PNDSOLP"),
      copy("PND_ORGN", "ORIG_PNDORGN"), copy("PND_ORGP", "ORIG_PNDORGP"), zero("PND_CHLA"),
      zero("PND_NO3G"), zero("PND_NO3S"), zero("PND_SECI"), zero("PND_PSED"), zero("PND_SOLPG"),
      copy("WET_VOL", "ORIG_WETVOL"), copy("WET_SED", "ORIG_WETSED"), keep("WET_SAN"),
      keep("WET_SIL"), keep("WET_CLA"), keep("WET_SAG"), keep("WET_LAG"),
      copy("WET_NO3", "ORIG_WETNO3"), copy("WET_ORGN", "ORIG_WETORGN"),
      copy("WET_ORGP", "ORIG_WETORGP"), copy("WET_SOLP", "ORIG_WETSOLP"), zero("WET_CHLA"),
      zero("WET_NO3G"), zero("WET_NO3S"), zero("WET_SECI"), zero("WET_PSED"), zero("WET_SOLPG"),
      // The pesticide and bacteria the ponds, wetlands and potholes hold.
      zero("HELD_PST"), zero("HELD_BACT"),
      // Wetland seepage of the last pass's last day, not carried into a new pass.
      zero("SEEP_CARRY"),
      // The initial pond sediment of the end-of-pass balance, which that
      // balance overwrites with its residual.
      keep("WSHD_POND_SED0"),
      // Sizes of the HRU files, which land-use updates scale.
      keep("PND_PSA"), keep("PND_ESA"), keep("PND_PVOL"), keep("PND_EVOL"), keep("WET_NSA"),
      keep("WET_MXSA"), keep("WET_NVOL"), keep("WET_MXVOL"),
      // The urban structural BMPs of the subbasins as they start: the water
      // and solids held in the sedimentation ponds, sand filters and
      // retention-irrigation ponds with the loads they hold, the losses and
      // steps they carry into the next day, the solids they have trapped, and
      // the dry hours the retention ponds' pumping waits for.
      keep("SP_QI"), keep("SP_SEDI"), keep("SP_SED_CUMUL"), keep("SP_QLOSS_DAY"), keep("FT_QPND"),
      keep("FT_QSW"), keep("FT_QIN"), keep("FT_QOUT"), keep("FT_SEDPND"), keep("FT_FC"),
      keep("FT_SED_CUMUL"), keep("FT_QEVAP_DAY"), keep("RI_QI"), keep("RI_SEDI"), keep("RI_SED"),
      keep("RI_SED_CUMUL"), keep("RI_QLOSS"), keep("RI_QLOSS_DAY"), keep("HRNOPCP"),
      keep("SP_LOADS"), keep("FT_LOADS"), keep("RI_LOADS"),
  };
  return steps;
}

const std::vector<Step>& channels_reservoirs() {
  static const std::vector<Step> steps = {
      call("channel dimensions", channel_dimensions), zero("RCHSTOR"), zero("BANKST"),
      zero("SHYD"), zero("FLWIN"), zero("FLWOUT"), copy("SEDPST_CONC", "ORIG_SEDPSTCONC"),
      zero("CHPST_CONC"), zero("AMMONIAN"), zero("CHLORA"), zero("DISOLVP"), zero("NITRATEN"),
      zero("NITRITEN"), zero("ORGANICN"), zero("ORGANICP"), zero("SEDST"), zero("ALGAE"),
      zero("RCH_CBOD"), zero("RCH_DOX"), zero("VAROUTE"), zero("HHVAROUTE"), zero("HYD_BACT_SED_FR"),
      zero("SUB_HYD_STORE"),
      copy("RES_VOL", "ORIG_RESVOL"), copy("RES_SED", "ORIG_RESSED"),
      // Sediment classes as the reservoir reader put the initial sediment in them.
      keep("RES_SAN"), keep("RES_SIL"), keep("RES_CLA"), keep("RES_SAG"), keep("RES_LAG"),
      keep("RES_GRA"), copy("LKPST_CONC", "ORIG_LKPSTCONC"),
      copy("LKSPST_CONC", "ORIG_LKSPSTCONC"), copy("RES_SOLP", "ORIG_RESSOLP"),
      copy("RES_ORGP", "ORIG_RESORGP"), copy("RES_NO3", "ORIG_RESNO3"),
      copy("RES_NO2", "ORIG_RESNO2"), copy("RES_NH3", "ORIG_RESNH3"),
      copy("RES_ORGN", "ORIG_RESORGN"), zero("RES_CHLA"), zero("RES_SECI"),
      // The oxygen demand, the bacteria and the metals the reservoir water
      // holds, and the metals of the reaches' water, as the first pass began.
      keep("RES_CBOD"), keep("RES_BACTP"), keep("RES_BACTLP"), keep("RES_METALS"), keep("RCH_METALS"),
      // The reach bacteria and deposits, the sediment classes held in the
      // reach, transferred water waiting, and the lake pesticide masses, as
      // the first pass started them.
      keep("RCH_BACTP"), keep("RCH_BACTLP"), keep("DEPCH"), keep("DEPFP"), keep("DEPPRCH"),
      keep("DEPPRFP"), keep("DEPSANCH"), keep("DEPSILCH"), keep("DEPCLACH"), keep("DEPSAGCH"),
      keep("DEPLAGCH"), keep("DEPGRACH"), keep("DEPSILFP"), keep("DEPCLAFP"), keep("SANST"),
      keep("SILST"), keep("CLAST"), keep("SAGST"), keep("LAGST"), keep("GRAST"),
      keep("VARTRAN"), keep("LKPST_MASS"), keep("LKSPST_MASS"),
      // The water, sediment and loads held in the detention and wet ponds at
      // the reach outlets.
      keep("DTP_IVOL"), keep("DTP_ISED"), keep("DTP_LOADS"), keep("WTP_QI"), keep("WTP_SEDI"),
      keep("WTP_LOADS"),
  };
  return steps;
}

}  // namespace okav::pass_lists
