// Start of a simulated day: every value that describes one day is cleared,
// in the whole extent of its array, before the day's weather and processes,
// and each HRU's soil-profile sums of the day are taken (land/hru_morning.cpp).
#include "driver/driver.hpp"
#include "land/land.hpp"
#include "output/period_sums.hpp"
#include "state/clear_if_any_bits.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void SIM_INITDAY() {
  // Each HRU's morning: its weather and daily flows and loads cleared, its
  // stresses reset and its profile sums taken, here in a walk over every
  // HRU, or by the weather walk right before each HRU's weather when every
  // quantity is generated.
  if (!weather_walk_starts_hru_mornings()) start_hru_mornings();

  // HRU weather by sub-daily step, cleared in one stretch each.
  clear_items(RAINSUB, FRAD);

  // The HRU's other daily water, sediment, nutrients, runoff quality,
  // pesticides and carbon (the carbon of sediment, runoff, lateral flow,
  // percolation and respiration is a morning value).
  clear_items(POTSA);
  clear_items(FOC_D, NPPC_D, RSDC_D, GRAINC_D, STOVERC_D, EMITC_D);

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
  // The stream temperature of each subbasin is worked out anew once a day.
  clear_items(SUB_STREAM_TMP);
  clear_items(SUB_HHQD, SUB_HHSEDY, SUB_HHWTMP, SUB_SUBP_DT, SUB_ATMP);
  // The steps of the runoff that drains to urban structural practices hold
  // +0 in a watershed without such HRUs: cleared only when they hold
  // anything, so that their pages stay unwritten.
  clear_if_any_bits(SUB_UBNRUNOFF);
  clear_if_any_bits(SUB_UBNTSS);
  // The day's loads of the HRUs that drain to urban practices are summed
  // only in sub-daily runs of a watershed with practices: no other run
  // writes them.
  if (TIME_STEP_OPTION >= 2 && URBAN_UNIT_SUBBASINS > 0) clear_if_any_bits(SUB_UBNLOADS);

  // Reach print values and watershed daily totals (the reaches' sub-daily
  // print rows are cleared by the routing of each reach); the pages of the
  // reach values no reach carries are left unwritten.
  zero_whole(RCHDY);
  clear_items(WSHDDAYO, WPSTDAYO);

  PET_INPUT_DAY = 0.0f;
  RECORD_MONTH = CUR_MONTH;
}

}  // namespace okav
