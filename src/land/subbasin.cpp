// The day of one subbasin: its once-a-day sub-daily step, then every HRU of
// the subbasin in numbering order through the day's land processes, each HRU
// summed and added to the subbasin; subbasins with landscape routing then
// build their routed record.
#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/subbasin_day.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
bool (*hru_day_step_probe)(const char* step) = nullptr;
#endif

namespace {

// Every routine of the day is called through these, so that the tests of the
// checked build see each call in its place.
inline void step(const char* name, void (*routine)()) {
  if (hru_day_step(name)) routine();
}
// Loads carried by sediment take the selector 0: the current HRU's own values.
inline void step(const char* name, void (*routine)(int&)) {
  if (hru_day_step(name)) {
    int own_hru = 0;
    routine(own_hru);
  }
}

// Open water: the HRU's land cover is the plant code "WATR" (trailing blanks
// do not count).  An HRU without land cover, or with a plant number outside
// the plant table, is land.
bool is_open_water(int j) {
  const int plant = IDPLT(j);
  if (plant < 1 || plant > CPNM.size()) return false;
  return CPNM(plant) == "WATR";
}

// The soil carbon counter of carbon model 2: a tillage effect lasts while its
// day counter goes 1 .. 30 and ends at the start of the day it is found at 30.
void count_tillage_effect(int j) {
  if (CARBON_OPTION != 2 || TILLAGE_SWITCH(j) != 1) return;
  if (TILLAGE_DAYS(j) >= 30) {
    TILLAGE_SWITCH(j) = 0;
    TILLAGE_DAYS(j) = 0;
  } else {
    TILLAGE_DAYS(j) += 1;
  }
}

// The crop of the rotation position in force.
void record_rotation(int j) {
  if (ICR(j) < 1) ICR(j) = 1;
  if (ICR(j) <= IDPLROT.ubound(1)) IDPLROT(ICR(j), j) = IDPLT(j);
}

// Daily update of the curve-number retention parameter from the day's
// evaporation demand and the water that left the profile; the lateral and
// tile flows are the day's own, before their lag.
void update_retention(int j) {
  if (CN_METHOD_OPTION != 1 && CN_METHOD_OPTION != 2) return;
  const float c = CNCOEF_SUB(HRU_SUB(j));
  const float e = std::exp(-c * SCI(j) / SMX(j));
  if (CN_METHOD_OPTION == 1) {
    SCI(j) = SCI(j) + PET_DAY * e - PRECIP_DAY + SURQ_DAY + QTILE_DAY + LATQ(j) + SEPBTM(j);
  } else {
    const float r = SCI(j) + PET_DAY * e - PRECIP_DAY + SURQ_DAY + LATQ(j) + SEPBTM(j) + QTILE_DAY;
    SCI(j) = std::min(r, CN_RET_CAP_FACTOR * SMX(j));
  }
}

// The septic biozone works while the system is in place, its first year has
// come and its layer, a layer of the profile, is above freezing.
bool septic_runs(int j) {
  if (ISEP_OPT(j) == 0 || CUR_YEAR < ISEP_IYR(j)) return false;
  const int layer = I_SEP(j);
  if (layer < 1 || layer > SOL_NLY(j) || layer > SOL_TMP.ubound(1)) return false;
  return SOL_TMP(layer, j) > 0.0f;
}

// The land processes of HRU j, in their order.
void land_day(int j) {
  // Heat units of the year.
  if (TMPAV(j) > 0.0f && PHUTOT(HRU_SUB(j)) > 0.01f) PHUBASE(j) += TMPAV(j) / PHUTOT(HRU_SUB(j));

  step("SCHEDULE_OPS", SCHEDULE_OPS);
  step("ALBEDO", ALBEDO);
  step("SOLT", SOLT);
  // The runoff of the last irrigation joins the surface runoff today; it is
  // no part of the precipitation, so the water that infiltrates is the
  // precipitation less the rest of the runoff.
  const float irrigation_runoff = QIRD(j);
  step("SURFACE", SURFACE);

  INFIL_DAY = std::max(0.0f, PRECIP_DAY - (SURFQ(j) - irrigation_runoff));

  if (YR_SKIP(j) == 0) step("OPERATN", OPERATN);
  if (AUTO_WSTR(j) > 1e-6f && IRRSC(j) > 2) step("AUTOIRR", AUTOIRR);
  step("PERCMAIN", PERCMAIN);
  step("ETPOT", ETPOT);
  step("ETACT", ETACT);
  step("WATTABLE", WATTABLE);

  update_retention(j);

  // Continuous operations: the day counters advance before each day's call.
  if (ICFRT(j) == 1) {
    NDCFRT(j) += 1;
    step("CONFERT", CONFERT);
  }
  if (ICPST(j) == 1) {
    NDCPST(j) += 1;
    step("CONAPPLY", CONAPPLY);
  }
  if (IGRZ(j) == 1) {
    NDEAT(j) += 1;
    step("GRAZE", GRAZE);
  }

  step("PLANTMOD", PLANTMOD);
  if (IGRO(j) == 1) step("DORMANT", DORMANT);

  AET_DAY = PLANT_ET_DAY + SOIL_ET_DAY + CANOPY_EVAP_DAY;

  switch (CARBON_OPTION) {
    case 0: step("NMINRL", NMINRL); break;
    case 1: step("CARBON", CARBON); break;
    case 2: step("CARBON_VORNE2", CARBON_VORNE2); break;
    default: break;
  }
  step("NITVOL", NITVOL);
  if (PMIN_MODEL_FLAG == 1)
    step("PMINRL", PMINRL);
  else
    step("PMINRL2", PMINRL2);

  if (septic_runs(j)) step("BIOZONE", BIOZONE);

  step("GWMOD", GWMOD);
  step("GWMOD_DEEP", GWMOD_DEEP);

  if (PRECIP_DAY >= 2.54f) step("WASHP", WASHP);
  step("DECAY", DECAY);
  step("PESTLCH", PESTLCH);

  // Loads carried by the day's sediment.
  if (SURFQ(j) > 0.0f && PEAK_FLOW_RATE > 1e-6f && PRECIP_DAY > 0.0f) {
    step("ENRSB", ENRSB);
    if (SEDYLD(j) > 0.0f) step("PESTY", PESTY);
    switch (CARBON_OPTION) {
      case 0: step("ORGN", ORGN); break;
      case 1: step("ORGNCOKAV", ORGNCOKAV); break;
      case 2: step("ORGNCOKAV2", ORGNCOKAV2); break;
      default: break;
    }
    step("PSED", PSED);
  }

  step("NRAIN", NRAIN);
  step("NLCH", NLCH);
  step("SOLP", SOLP);
  step("SUBWQ", SUBWQ);
  step("BACTERIA", BACTERIA);

  if (URBLU(j) > 0) {
    if (TIME_STEP_OPTION >= 3)
      step("URBANHR", URBANHR);
    else
      step("URBAN", URBAN);
  }

  step("LATSED", LATSED);
  step("GWNUTR", GWNUTR);
  step("GW_NO3", GW_NO3);
  step("SURFSTOR", SURFSTOR);
  step("SUBSTOR", SUBSTOR);

  // Conservation practices.
  if (VFSI(j) > 0.0f) {
    step("FILTER", FILTER);
    if (FILTERW(j) > 0.0f) step("BUFFER", BUFFER);
  }
  if (VFSI(j) == 0.0f && FILTERW(j) > 0.0f) {
    step("FILTW", FILTW);
    step("BUFFER", BUFFER);
  }
  if (GRWAT_I(j) == 1.0f) step("GRASS_WWAY", GRASS_WWAY);
  if (BMP_FLAG(j) == 1.0f) step("BMPFIXED", BMPFIXED);

  // Water yield of the day and the share of surface runoff in it.
  QDR(j) = SURQ_DAY + LATQ(j) + GW_Q(j) + QTILE_DAY + GW_QDEEP(j);
  if (QDR(j) < 0.0f) QDR(j) = 0.0f;
  SURQ_FRAC_DAY = QDR(j) > 0.0f ? SURQ_DAY / QDR(j) : 0.0f;

  step("WETLAN", WETLAN);
  if (TIME_STEP_OPTION >= 3)
    step("HRUPONDHR", HRUPONDHR);
  else
    step("HRUPOND", HRUPOND);
  if (POT_FR(j) > 0.0f) step("POTHOLE", POTHOLE);

  if (SED_CON(j) + SOLN_CON(j) + SOLP_CON(j) + ORGN_CON(j) + ORGP_CON(j) > 1e-6f)
    step("URB_BMP", URB_BMP);

  step("WATUSE", WATUSE);

  QDAYOUT(j) = SURQ_DAY;
}

}  // namespace

void SUBBASIN() {
  const int s = CMD_NUM1;
  if (s < HRU1.lbound(1) || s > HRU1.ubound(1)) return;

  CUR_HRU = HRU1(s);
  step("SUB_SUBBASIN", SUB_SUBBASIN);

  // The subbasin's HRUs, as far as they lie inside the HRU tables.
  int n = HRUTOT(s);
  if (HRU1(s) < 1) n = 0;
  if (n > HRU_SUB.ubound(1) - HRU1(s) + 1) n = HRU_SUB.ubound(1) - HRU1(s) + 1;

  CUR_SUB_HRU = 1;
  while (CUR_SUB_HRU <= n) {
    const int j = CUR_HRU;
    // The next HRU's daily values are fetched while this one's day is worked.
    prefetch_hru_day(j + 1);

    count_tillage_effect(j);
    step("VARINIT", VARINIT);
    record_rotation(j);

    if (is_open_water(j))
      step("WATER_HRU", WATER_HRU);
    else
      land_day(j);

    step("SUMV", SUMV);
    step("VIRTUAL", VIRTUAL);
    // The day's irrigation water and what irrigation took from the HRU's
    // aquifers since its last day have been summed and recorded.
    AIRD(j) = 0.0f;
    SHALLIRR(j) = 0.0f;
    DEEPIRR(j) = 0.0f;

    CUR_HRU += 1;
    CUR_SUB_HRU += 1;
  }

  if (ILS2FLAG(s) >= 1) step("LANDSCAPE_ROUTING_CHAIN", LANDSCAPE_ROUTING_CHAIN);
}

}  // namespace okav
