// Start of a simulated day: every value that describes one day is cleared,
// in the whole extent of its array, before the day's weather and processes,
// and each HRU's soil-profile sums of the day are taken.
#include <algorithm>

#include "driver/driver.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

namespace {

// The rest of HRU j's morning, right after its morning values are cleared:
// the plant stresses restart unstressed (the water stress keeps yesterday's
// value until the plant's water uptake sets it again), and the profile sums
// of nitrate plus ammonium and of soluble phosphorus are taken for the day.
void start_hru_day(int j) {
  STRSA(j) = 1.0f;
  STRSN(j) = 1.0f;
  STRSP(j) = 1.0f;
  STRSTMP(j) = 1.0f;

  float no3 = 0.0f;
  float solp = 0.0f;
  const int nly = std::min(SOL_NLY(j), SOL_NO3.extent(1));
  for (int ly = 1; ly <= nly; ++ly) {
    no3 += SOL_NO3(ly, j) + SOL_NH3(ly, j);
    solp += SOL_SOLP(ly, j);
  }
  SOL_SUMNO3(j) = no3;
  SOL_SUMSOLP(j) = solp;
}

}  // namespace

void SIM_INITDAY() {
  // HRU weather of the day (by elevation band) and the HRU's daily flows and
  // loads, cleared HRU by HRU, each HRU's morning finished as soon as its
  // values are cleared.  They lie at the start of each HRU's block of daily
  // values (state/hru_day_block.cpp lists them first), so each HRU's clear
  // is one short stretch.
  clear_items_each(start_hru_day,
                   SUBP,
                   TMX,
                   TMN,
                   TMPAV,
                   HRU_RA,
                   HRU_RMX,
                   RHD,
                   U10,
                   DAYL,
                   PCPBAND,
                   TMXBAND,
                   TMNBAND,
                   TAVBAND,
                   SURFQ,
                   QDR,
                   LATQ,
                   SEPBTM,
                   CNDAY,
                   SOL_CNSW,
                   FLAT,
                   SOL_PRK,
                   SEDYLD,
                   LATNO3,
                   TILENO3,
                   PERCN,
                   NO3GW,
                   MINPGW,
                   NPLNT,
                   PPLNT,
                   SANYLD,
                   SILYLD,
                   CLAYLD,
                   SAGYLD,
                   LAGYLD,
                   SEDORGN,
                   SEDORGP,
                   SURQNO3,
                   SURQSOLP,
                   SEDMINPA,
                   SEDMINPS,
                   CBODU,
                   CHL_A,
                   DOXQ,
                   PST_SURQ,
                   PST_SED,
                   HRUPSTD,
                   IRR_FLAG);

  // HRU weather by sub-daily step, cleared in one stretch each.
  clear_items(RAINSUB, FRAD);

  // The HRU's other daily water, sediment, nutrients, runoff quality,
  // pesticides and carbon.
  clear_items(POTSA);
  clear_items(SEDC_D, SURFQC_D, LATC_D, PERCC_D, FOC_D, NPPC_D, RSDC_D, GRAINC_D, STOVERC_D, EMITC_D,
        RSPC_D);

  clear_items(UBNRUNOFF, UBNTSS);

  // Subbasin daily sums.
  clear_items(SUB_PRECIP, SUB_SURFQ, SUB_TRAN, SUB_BD, WCKLSP, SUB_ORGN, SUB_ORGP, SUB_MINPA, SUB_MINPS,
        SUB_PST);
  clear_items(SUB_SUBP, SUB_SNOM, SUB_PET, SUB_ETDAY, SUB_SW, SUB_SUMFC, SUB_SEP, SUB_QD, SUB_LATQ,
        SUB_TILEQ, SUB_GWQ, SUB_WYLD);
  clear_items(SUB_SEDY, SUB_DSAN, SUB_DSIL, SUB_DCLA, SUB_DSAG, SUB_DLAG);
  clear_items(SUB_YORGN, SUB_YORGP, SUB_SEDPA, SUB_SEDPS, SUB_NO3, SUB_SOLP, SUB_LATNO3, SUB_TILENO3,
        SUB_GWNO3, SUB_GWSOLP);
  clear_items(SUB_CBOD, SUB_CHL, SUB_DOX, SUB_WTMP, SUB_BACTP, SUB_BACTLP, SUB_SOLPST, SUB_SORPST);
  clear_items(SUB_HHQD, SUB_HHSEDY, SUB_HHWTMP, SUB_SUBP_DT, SUB_ATMP, SUB_UBNRUNOFF, SUB_UBNTSS);

  // Reach print values and watershed daily totals (the reaches' sub-daily
  // print rows are cleared by the routing of each reach).
  clear_items(RCHDY);
  clear_items(WSHDDAYO, WPSTDAYO);

  PET_INPUT_DAY = 0.0f;
  RECORD_MONTH = CUR_MONTH;
}

}  // namespace okav
