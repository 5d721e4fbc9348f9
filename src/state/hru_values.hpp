// The one-value-per-HRU arrays of the HRU day, as one record per HRU.
//
// Every array of the HRU day that holds one value per HRU is a member of this
// record, in the order its values lie in each HRU's block
// (state/hru_day_block.cpp): the record's layout is fixed when the program
// is built, so the address of HRU j's value of any of them is one origin for
// all of them, plus j times the block's stride, plus a constant.  A routine
// forms the HRU's address once and reaches each value at its fixed offset
// from it, with no address of the array's own to load.  The arrays
// themselves stay ordinary state items (HruValue in state/array.hpp: bounds,
// registry entries, whole-array operations); their values lie only here.
//
// A new per-HRU value of the HRU day gets a member here, in the group of its
// place in the block, of the array's element type.
#pragma once

namespace okav {

struct HruValueRecord {
  // The values cleared every morning (the irrigation flag last, next to the
  // values the reach commands read).
  float SUBP;
  float TMX;
  float TMN;
  float HRU_RA;
  float HRU_RMX;
  float RHD;
  float U10;
  float DAYL;
  float SURFQ;
  float QDR;
  float LATQ;
  float SEPBTM;
  float CNDAY;
  float SOL_CNSW;
  float SEDYLD;
  float LATNO3;
  float TILENO3;
  float PERCN;
  float NO3GW;
  float MINPGW;
  float NPLNT;
  float PPLNT;
  float SANYLD;
  float SILYLD;
  float CLAYLD;
  float SAGYLD;
  float LAGYLD;
  float SEDORGN;
  float SEDORGP;
  float SURQNO3;
  float SURQSOLP;
  float SEDMINPA;
  float SEDMINPS;
  float CBODU;
  float CHL_A;
  float DOXQ;
  float RSPC_D;
  float SEDC_D;
  float SURFQC_D;
  float LATC_D;
  float PERCC_D;
  int IRR_FLAG;
  // What the reach commands read of every HRU of their subbasin.
  float HRU_FR;
  float DEEPST;
  float AUTO_WSTR;
  // The plant stresses, reset to 1 every morning.
  float STRSA;
  float STRSN;
  float STRSP;
  float STRSTMP;
  // Read by the start-of-day passes over every HRU.
  int HRU_SUB;
  int NPCP;
  int SOL_NLY;
  float SOL_SUMNO3;
  float SOL_SUMSOLP;
  // The rest of the HRU day.
  // Water, snow, weather generator and water table.
  float BRT;
  float CANMX;
  float CANSTOR;
  float EPCO;
  float ESCO;
  float LAT_TTIME;
  float OVRLND;
  float RUNON;
  float RUNON_NO3;
  float RUNON_SOLP;
  float RUNON_BACTP;
  float RUNON_BACTLP;
  float YLD_BACTP_SURQ;
  float YLD_BACTP_SED;
  float YLD_BACTLP_SURQ;
  float YLD_BACTLP_SED;
  float QDAYOUT;
  float QIRD;
  float SNOTMP;
  float SNO_HRU;
  float WTAB;
  float WTAB_MN;
  float WTAB_MX;
  // HRU and soil profile description.
  float HRU_HA;
  float HRU_DAFR;
  float HRU_KM;
  float HRU_SLP;
  float SLSOIL;
  float SOL_ALB;
  float SOL_AVBD;
  float SOL_SUMFC;
  float SOL_ZMX;
  float TCONC;
  // Soil layers.
  // Soil water, temperature, nutrients and residue by layer.
  // Soil nitrogen and phosphorus cycling by layer.
  // Plants.
  float BIO_MS;
  float BIO_TARG;
  float CHT;
  float DORMHR;
  float HVSTIADJ;
  int ICR;
  int IDORM;
  int IDPLT;
  int IGRO;
  float LAIDAY;
  float LAIMXFR;
  float LAI_YRMX;
  float OLAI;
  float PHUBASE;
  float PHU_PLT;
  float PLANTN;
  float PLANTP;
  float PLTFR_N;
  float PLTFR_P;
  float RWT;
  float SOL_COV;
  float STRSA_SUM;
  float STRSN_SUM;
  float STRSP_SUM;
  float STRSTMP_SUM;
  float STRSW_SUM;
  float STSOL_RD;
  // Management.
  float AUTO_NSTRS;
  int ICFRT;
  int ICPST;
  int IGRZ;
  int NOP;
  int NOPMX;
  float PHUACC;
  float STRSW;
  int YR_SKIP;
  // Groundwater.
  float AIRD;
  float ALPHA_BFE;
  float ALPHA_BFE_D;
  float GWQMN;
  float GW_DELAYE;
  float GW_Q;
  float GW_QDEEP;
  float GW_REVAP;
  float RCHRG;
  float RCHRG_DP;
  float RCHRG_SRC;
  float SEEP_CARRY;
  float REVAPMN;
  float SHALLST;
  float TILE_TTIME;
  // Nutrients, pesticides and urban loads.
  float GWMINP;
  float GW_NLOSS;
  int HRUPEST;
  int IURBAN;
  float ORGN_CON;
  float ORGP_CON;
  float RCHRG_N;
  int RI_LUFLG;
  float SED_CON;
  float SHALLST_N;
  float SOLN_CON;
  float SOLP_CON;
  float SOL_SW;
  int URBLU;
  // Septic systems: the biozone of an HRU with one, every day.
  float BZ_PERC;
  int ISEP_OPT;
  int I_SEP;
  float QSTEMM;
  // Practices.
  int IOPER;
  float BMP_FLAG;
  float FILTERW;
  float GRWAT_I;
  float VFSI;
  // Wetlands and potholes.
  float WET_FR;
  float PND_FR;
  float POT_FR;
  float POT_SEEP;
  // Water use: the month's withdrawals and the stores they draw on besides
  // the aquifers.
  float PND_VOL;
  // Erosion and the loads of lateral and groundwater flow.
  float USLE_CFAC;
  float LAT_SED;
  float LAT_ORGN;
  float LAT_ORGP;
  // Sub-daily steps.
  // Landscape routing.
  float GWQ_RU;
  // Drainage and soil.
  float DDRAIN;
  float DEP_IMP;
  float SMX;
  // Nutrients carried by the day's sediment.
  // Nitrate and soluble phosphorus carried by the day's water.
  float ANION_EXCL;
  float DIS_STREAM;
  int LDRAIN;
  float PERCP;
  // Pesticide on the foliage and carried off the land; bacteria pools.
  float BACTP_PLT;
  float BACTLP_PLT;
  float BACTPQ;
  float BACTLPQ;
  float BACTPS;
  float BACTLPS;
  // Pesticide sorption by layer.
  // Monthly sums of the HRU and its water bodies.
  // The HRU's day added to its subbasin, and the inflow terms it clears.
  float SHALLIRR;
  float DEEPIRR;
  float POTFLWI;
  float POTSEDI;
  float POTSANI;
  float POTSILI;
  float POTCLAI;
  float POTSAGI;
  float POTLAGI;
  // The HRU's daily record: whether it is printed, and its management code.
  // Soil erodibility of the sub-daily erosion, and whether the HRU has a
  // septic system.
  // Soil carbon model 1.
  // Soil carbon model 2: the pools by layer and the tillage period.
  // What the day reaches only on some days, in some HRUs or under options a
  // watershed mostly leaves off, at the record's end.
  // Weather-generator and plant values the day reads only at some stages, the year's yields and the urban wash-off.
  float NEWRTI;
  float RND2;
  float RND3;
  float RND8;
  float RND9;
  int SWTRG;
  float SOL_SUMUL;
  float BIO_YRMS;
  int CURYR_MAT;
  int IGROTREE;
  float PLT_ET;
  float PLT_PET;
  float BIOMIX;
  float TNYLD;
  float TNYLDA;
  float TWASH;
  float WFSH;
  // Septic systems: the biozone's state and coefficients, HRUs with one only.
  int ISEP_IYR;
  float BIOM;
  float BIO_BD;
  float BIO_BOD;
  float BZ_THK;
  float BZ_Z;
  float COEFF_BOD_CONV;
  float COEFF_BOD_DC;
  float COEFF_DENITR;
  float COEFF_FC1;
  float COEFF_FC2;
  float COEFF_MRT;
  float COEFF_NITR;
  float COEFF_PDISTRB;
  float COEFF_PLQ;
  float COEFF_PSORPMAX;
  float COEFF_RSP;
  float COEFF_SLG1;
  float COEFF_SLG2;
  float COEFF_SOLPINTC;
  float COEFF_SOLPSLP;
  float PLQM;
  float RBIOM;
  int ISEP_TYP;
  // Erosion: the days with sediment only.
  float USLE_EIFAC;
  float USLE_MULT;
  float CKLSP;
  float DET_SAN;
  float DET_SIL;
  float DET_CLA;
  float DET_SAG;
  float DET_LAG;
  float ERORGN;
  float ERORGP;
  float USLE_K;
  // Urban structural practices, the HRU's daily record and its air temperature range.
  int BMPDRAIN;
  float TMP_HI;
  float TMP_LO;
  int HRU_PRINTED;
  int NMGT;
  // Soil carbon models 1 and 2: the pools by layer and the tillage period.
  float CF;
  float CFH;
  float CFDEC;
  float CMUP_KGH;
  float CMTOT_KGH;
  int TILLAGE_SWITCH;
  int TILLAGE_DAYS;
  float TILLAGE_DEPTH;
  float TILLAGE_FACTOR;
};

}  // namespace okav
