#include "runs/runs.hpp"

#include "output/period_sums.hpp"
#include "state/modparm.hpp"

namespace okav {

// The end-of-pass writers turn the run sums into averages in place; the next
// pass sums its own days only.  Every array is cleared over its whole
// allocated extent, slots of objects not in use included (the sums already
// zero left unwritten, zero_whole).
void clear_run_accumulators() {
  AAIRR = 0.0f;
  WSHD_MINP_FINAL = 0.0f;
  WSHD_NO3_FINAL = 0.0f;
  WSHD_ORGN_FINAL = 0.0f;
  WSHD_ORGP_FINAL = 0.0f;
  zero_whole(HRUAAO);
  zero_whole(HRUPSTA);
  zero_whole(HRUPSTM);
  zero_whole(HRUPSTY);
  zero_whole(HRUYRO);
  // The start-of-year step clears the monthly and long-term HRU sums again
  // at the pass's first printed year.
  AA_CLEARED_FLAG = 0;
  WSHD_PSTDG = 0.0f;
  zero_whole(RCHAAO);
  zero_whole(RCHYRO);
  zero_whole(RESDATA);
  zero_whole(RESOUTA);
  zero_whole(RESOUTY);

  for (float* t : {&WSHD_BACTP_SURQ, &WSHD_BACTLP_SURQ, &WSHD_BACTP_SED, &WSHD_BACTLP_SED,
                   &WSHD_BACTP_INCORP, &WSHD_BACTLP_INCORP, &WSHD_BACTP_DIEGRO_Q,
                   &WSHD_BACTLP_DIEGRO_Q, &WSHD_BACTP_DIEGRO_SED, &WSHD_BACTLP_DIEGRO_SED,
                   &WSHD_NO3_EVAP_UP, &WSHD_POT_EVAP, &WSHD_POT_TILE, &WSHD_POT_SPILL,
                   &WSHD_POT_PCP, &WSHD_POT_SEEP})
    *t = 0.0f;

  zero_whole(SUBAAO);
  zero_whole(SUBYRO);
  zero_whole(WPSTAAO);
  zero_whole(WPSTMONO);
  zero_whole(WPSTYRO);
  zero_whole(WSHD_AAMON);

  for (float* t :
       {&WSHD_DENITRIF, &WSHD_N_FIXATION, &WSHD_FERT_MINP, &WSHD_FERT_NH3, &WSHD_FERT_NO3,
        &WSHD_FERT_ORGN, &WSHD_FERT_ORGP, &WSHD_FERT_N, &WSHD_FERT_P, &WSHD_HUMUS_MIN_N,
        &WSHD_HUMUS_MIN_P, &WSHD_NH3_NITRIF, &WSHD_NSTRESS_DAYS, &WSHD_ACT_SOL_P_FLOW,
        &WSHD_ACT_STA_P_FLOW, &WSHD_P_LEACHED, &WSHD_PSTRESS_DAYS, &WSHD_ASTRESS_DAYS,
        &WSHD_P_UPTAKE, &WSHD_NO3_RAIN, &WSHD_FRESH_MIN_N, &WSHD_FRESH_MIN_P, &WSHD_ACT_TO_STA_N,
        &WSHD_TSTRESS_DAYS, &WSHD_NH3_VOLAT, &WSHD_WSTRESS_DAYS, &WSHD_N_REMOVED, &WSHD_P_REMOVED,
        &WSHD_SEPTIC_NO3, &WSHD_SEPTIC_NH4, &WSHD_SEPTIC_ORGN, &WSHD_SEPTIC_FRESH_ORGN,
        &WSHD_SEPTIC_ORGP, &WSHD_SEPTIC_FRESH_ORGP, &WSHD_SEPTIC_SOLP, &WSHD_SEPTIC_BOD,
        &WSHD_SEPTIC_INFLOW})
    *t = 0.0f;

  zero_whole(WSHDAAO);
  zero_whole(WSHDMONO);
  zero_whole(WSHDYRO);
  zero_whole(WTRAA);
  zero_whole(WTRYR);
  FCST_DAY_COUNT = 0;
  zero_whole(FCSTAAO);
}

}  // namespace okav
