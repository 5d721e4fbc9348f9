// The morning of each HRU: its weather and daily flows and loads of the day
// before are cleared, its plant stresses restart unstressed and its soil
// profile sums of the day are taken.  Done either in a walk of its own over
// every HRU at the start of the day, or, when the day's weather is generated
// for every HRU, by the weather walk as it reaches each HRU: the HRU's values
// are cleared right before its weather is made, so nothing that reads them
// sees a difference, and the start of every HRU's block of daily values is
// fetched from memory once a morning instead of twice.
#include <algorithm>

#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "state/zero.hpp"

namespace okav {

namespace {

// The HRU weather of the day (by elevation band) and the HRU's daily flows,
// loads and carbon.  They lie at the start of each HRU's block of daily values
// (state/hru_day_block.cpp lists them first), so each HRU's clear is one
// short stretch.
template <class F>
void on_morning_values(F f) {
  f(SUBP, TMX, TMN, TMPAV, HRU_RA, HRU_RMX, RHD, U10, DAYL, PCPBAND, TMXBAND, TMNBAND, TAVBAND,
    SURFQ, QDR, LATQ, SEPBTM, CNDAY, SOL_CNSW, FLAT, SOL_PRK, SEDYLD, LATNO3, TILENO3, PERCN,
    NO3GW, MINPGW, NPLNT, PPLNT, SANYLD, SILYLD, CLAYLD, SAGYLD, LAGYLD, SEDORGN, SEDORGP,
    SURQNO3, SURQSOLP, SEDMINPA, SEDMINPS, CBODU, CHL_A, DOXQ, PST_SURQ, PST_SED, HRUPSTD,
    IRR_FLAG, RSPC_D, SEDC_D, SURFQC_D, LATC_D, PERCC_D);
}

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

ObjectStretches morning_stretches;
// The stretches point into the state's arrays: the state reset, which frees
// them, forgets the stretches, so that a morning started before they are
// found again clears each array by its own values.
const StateResetHook forget_morning_stretches([] { morning_stretches = ObjectStretches{}; });

}  // namespace

bool weather_walk_starts_hru_mornings() {
  return PRECIP_SOURCE_OPTION == 2 && TEMP_SOURCE_OPTION == 2 && SOLAR_SOURCE_OPTION == 2 &&
         HUMID_SOURCE_OPTION == 2 && (WIND_SOURCE_OPTION == 2 || PET_METHOD_OPTION != 1);
}

void start_hru_mornings() {
  on_morning_values([](auto&... values) { clear_items_each(start_hru_day, values...); });
}

int prepare_hru_mornings() {
  on_morning_values([](auto&... values) { find_object_stretches(morning_stretches, values...); });
  return SUBP.allocated() ? SUBP.objects() : 0;
}

void start_hru_morning(int j) {
  if (morning_stretches.usable)
    clear_object_stretches(morning_stretches, j - 1);
  else
    on_morning_values([j](auto&... values) { clear_object_values(j - 1, values...); });
  start_hru_day(j);
}

}  // namespace okav
