// Start of a simulated day: every value that describes one day is cleared,
// in the whole extent of its array, before the day's weather and processes.
#include "driver/driver.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
template <class A>
void clear(A& a) {
  a.fill({});
}
template <class A, class... More>
void clear(A& a, More&... more) {
  clear(a);
  clear(more...);
}
}  // namespace

void SIM_INITDAY() {
  // HRU weather of the day, by elevation band and by sub-daily step.
  clear(SUBP, TMX, TMN, TMPAV, HRU_RA, HRU_RMX, RHD, U10, DAYL);
  clear(PCPBAND, TMXBAND, TMNBAND, TAVBAND);
  clear(RAINSUB, FRAD);

  // HRU water, sediment, nutrients, runoff quality, pesticides and carbon.
  clear(SURFQ, QDR, LATQ, SEPBTM, CNDAY, SOL_CNSW, RCHRG_SRC, POTSA);
  clear(FLAT, SOL_PRK);
  clear(SEDYLD, SANYLD, SILYLD, CLAYLD, SAGYLD, LAGYLD);
  clear(SEDORGN, SEDORGP, SEDMINPA, SEDMINPS, SURQNO3, SURQSOLP, LATNO3, TILENO3, PERCN, NO3GW,
        MINPGW, NPLNT, PPLNT);
  clear(CBODU, CHL_A, DOXQ);
  clear(PST_SURQ, PST_SED, HRUPSTD);
  clear(SEDC_D, SURFQC_D, LATC_D, PERCC_D, FOC_D, NPPC_D, RSDC_D, GRAINC_D, STOVERC_D, EMITC_D,
        RSPC_D);

  // Plant stresses restart unstressed; the water stress keeps yesterday's
  // value until the plant's water uptake sets it again.
  STRSA.fill(1.0f);
  STRSN.fill(1.0f);
  STRSP.fill(1.0f);
  STRSTMP.fill(1.0f);
  clear(IRR_FLAG);
  clear(UBNRUNOFF, UBNTSS);

  // Subbasin daily sums.
  clear(SUB_PRECIP, SUB_SURFQ, SUB_TRAN, SUB_BD, WCKLSP, SUB_ORGN, SUB_ORGP, SUB_MINPA, SUB_MINPS,
        SUB_PST);
  clear(SUB_SUBP, SUB_SNOM, SUB_PET, SUB_ETDAY, SUB_SW, SUB_SUMFC, SUB_SEP, SUB_QD, SUB_LATQ,
        SUB_TILEQ, SUB_GWQ, SUB_WYLD);
  clear(SUB_SEDY, SUB_DSAN, SUB_DSIL, SUB_DCLA, SUB_DSAG, SUB_DLAG);
  clear(SUB_YORGN, SUB_YORGP, SUB_SEDPA, SUB_SEDPS, SUB_NO3, SUB_SOLP, SUB_LATNO3, SUB_TILENO3,
        SUB_GWNO3, SUB_GWSOLP);
  clear(SUB_CBOD, SUB_CHL, SUB_DOX, SUB_WTMP, SUB_BACTP, SUB_BACTLP, SUB_SOLPST, SUB_SORPST);
  clear(SUB_HHQD, SUB_HHSEDY, SUB_HHWTMP, SUB_SUBP_DT, SUB_ATMP, SUB_UBNRUNOFF, SUB_UBNTSS);

  // Reach print values and watershed daily totals.
  clear(RCHDY, RCHHR);
  clear(WSHDDAYO, WPSTDAYO);

  PET_INPUT_DAY = 0.0f;
  RECORD_MONTH = CUR_MONTH;
}

}  // namespace okav
