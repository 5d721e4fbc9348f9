// The day of one subbasin: its once-a-day sub-daily step, then every HRU of
// the subbasin in numbering order through the day's land processes, each HRU
// summed and added to the subbasin.  The routed record of a subbasin with
// landscape routing follows in the command dispatcher.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "land/day_steps.hpp"
#include "land/erosion/erosion.hpp"
#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/subbasin_day.hpp"
#include "state/hru_day_block.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"

namespace okav {

#ifdef OKAV_CHECKED
bool (*hru_day_step_probe)(const char* step) = nullptr;
void (*hru_day_step_end_probe)(const char* step) = nullptr;
#endif

namespace {

// The next HRU's day block, asked for of the memory system a few lines before
// each step of this HRU's day, so that its lines arrive spread over the day
// instead of in one burst that delays this HRU's own first routines.
struct NextBlockFetch {
  const unsigned char* next = nullptr;
  std::size_t left = 0;  // bytes of the block not yet asked for

  void start(int j) {
    const HruDayBlock& b = hru_day_block();
    if (j < 1 || j > b.hrus) {
      next = nullptr;
      left = 0;
      return;
    }
    next = b.base + static_cast<std::size_t>(j - 1) * b.stride;
    left = b.stride;
  }
  // Eight lines (the block's stride is a multiple of 64 bytes); the block's
  // last lines, fewer than eight, alone: no address past the block is formed.
  void some() {
    if (left >= 512) {
#if defined(__GNUC__) || defined(__clang__)
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
      __builtin_prefetch(next + 128);
      __builtin_prefetch(next + 192);
      __builtin_prefetch(next + 256);
      __builtin_prefetch(next + 320);
      __builtin_prefetch(next + 384);
      __builtin_prefetch(next + 448);
#endif
      next += 512;
      left -= 512;
      return;
    }
    if (left > 0) rest();
  }
  // The block's last lines, fewer than eight (a part line counted whole),
  // asked for at once.
  void rest() {
#if defined(__GNUC__) || defined(__clang__)
    switch ((left + 63) / 64) {
      case 7: __builtin_prefetch(next + 384); [[fallthrough]];
      case 6: __builtin_prefetch(next + 320); [[fallthrough]];
      case 5: __builtin_prefetch(next + 256); [[fallthrough]];
      case 4: __builtin_prefetch(next + 192); [[fallthrough]];
      case 3: __builtin_prefetch(next + 128); [[fallthrough]];
      case 2: __builtin_prefetch(next + 64); [[fallthrough]];
      case 1: __builtin_prefetch(next); break;
      default: break;
    }
#endif
    next += left;
    left = 0;
  }
};

// Every routine of the day is called through these, so that the tests of the
// checked build see each call in its place and where it ends.
inline void step(DayStep s, void (*routine)()) {
  const char* name = step_name(s);
  if (hru_day_step(name)) {
    routine();
    hru_day_step_end(name);
  }
}
// Loads carried by sediment take the selector 0: the current HRU's own values.
inline void step(DayStep s, void (*routine)(int&)) {
  const char* name = step_name(s);
  if (hru_day_step(name)) {
    int own_hru = 0;
    routine(own_hru);
    hru_day_step_end(name);
  }
}
// A step every land HRU takes each day, with a few more lines of the next
// HRU's block asked for first.  Only some of these steps fetch (about one
// in two, spread over the day), so the steps an HRU may or may not take
// cost no fetching work.  The fetch position is the
// subbasin day's own local, kept in registers across the routines' calls.
inline void fetch_step(NextBlockFetch& next_block, DayStep s, void (*routine)()) {
  next_block.some();
  step(s, routine);
}

// Open water: the HRU's land cover is the plant code "WATR" (trailing blanks
// do not count).  An HRU without land cover, or with a plant number outside
// the plant table, is land.
bool is_open_water(int j) {
  const int plant = IDPLT(j);
  if (plant < 1 || plant > CPNM.size()) return false;
  // The code has four characters, so with trailing blanks not counting it
  // equals "WATR" exactly when all four are those: one comparison of them.
  return CPNM(plant).view() == std::string_view("WATR");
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

// The bits of values, gathered: any_bits is nonzero unless every value is a
// positive zero, sign_bits unless every value has its sign bit clear.
template <class... F>
std::uint32_t any_bits(F... v) {
  return (std::bit_cast<std::uint32_t>(v) | ...);
}
template <class... F>
std::uint32_t sign_bits(F... v) {
  return any_bits(v...) & 0x80000000u;
}

// An HRU whose six bacteria pools all hold exactly nothing has nothing to
// wash off, die off or carry away: the day's bacteria loads stay the zeros
// the HRU's day starts with.  When eroded sediment would be worked the
// attached load is a zero of the sediment yield's sign, so a negative
// sediment yield keeps the routine.  A day's air temperature, runoff,
// percolation or worked sediment yield that is not a finite number (or a
// loss rate that is not a number) turns the zero pools into values that
// are not numbers, as on any other day: the routine runs (a sum of finite
// values too large for a real runs it too, which changes nothing).
// Inlined into the HRU day, where the HRU's address is at hand.
[[gnu::always_inline]] inline bool bacteria_work(int j) {
  // A pool that is not a positive zero.
  if (any_bits(BACTP_PLT(j), BACTLP_PLT(j), BACTPQ(j), BACTLPQ(j), BACTPS(j), BACTLPS(j)) != 0)
    return true;
  if (!(BACTP_MIN_LOSS >= 0.0f) || !(BACTLP_MIN_LOSS >= 0.0f)) return true;
  if (!std::isfinite(TMPAV(j) + SURFQ(j) + SOL_PRK(1, j))) return true;
  return ENRICH_RATIO_DAY > 0.0f && (std::signbit(SEDYLD(j)) || !std::isfinite(SEDYLD(j)));
}

// Lateral and groundwater flow carry sediment and organic nutrients only at
// concentrations above zero; at zero the routine adds zeros and floors the
// loads at nothing, which changes no load that is a positive value or a
// positive zero.  A flow that is not a finite number makes those zeros not
// numbers, as on any other day: the routine runs.
[[gnu::always_inline]] inline bool lateral_loads_work(int j) {
  if (LAT_SED(j) != 0.0f || LAT_ORGN(j) != 0.0f || LAT_ORGP(j) != 0.0f) return true;
  if (!std::isfinite((LATQ(j) + GW_Q(j)) * HRU_KM(j))) return true;
  return sign_bits(SEDYLD(j), SANYLD(j), SILYLD(j), CLAYLD(j), SAGYLD(j), LAGYLD(j), SEDORGN(j),
                   SEDORGP(j)) != 0;
}

// Water use takes nothing in a month whose three rates are positive zeros;
// then the routine only floors the pond and aquifer stores at nothing and
// clears the day's returned recharge.
bool water_use_runs(int j) {
  const int m = CUR_MONTH;
  if (any_bits(WUPND(m, j), WUSHAL(m, j), WUDEEP(m, j)) != 0) return true;
  return PND_VOL(j) < 0.0f || SHALLST(j) < 0.0f || DEEPST(j) < 0.0f;
}

// The land processes of HRU j, in their order.
void land_day(int j, NextBlockFetch& next_block) {
  // Heat units of the year.
  if (TMPAV(j) > 0.0f && PHUTOT(HRU_SUB(j)) > 0.01f) PHUBASE(j) += TMPAV(j) / PHUTOT(HRU_SUB(j));

  fetch_step(next_block, DayStep::SCHEDULE_OPS, SCHEDULE_OPS);
  step(DayStep::ALBEDO, ALBEDO);
  fetch_step(next_block, DayStep::SOLT, SOLT);
  // The runoff of the last irrigation joins the surface runoff today; it is
  // no part of the precipitation, so the water that infiltrates is the
  // precipitation less the rest of the runoff.
  const float irrigation_runoff = QIRD(j);
  step(DayStep::SURFACE, SURFACE);

  INFIL_DAY = std::max(0.0f, PRECIP_DAY - (SURFQ(j) - irrigation_runoff));

  if (YR_SKIP(j) == 0) step(DayStep::OPERATN, OPERATN);
  if (AUTO_WSTR(j) > 1e-6f && IRRSC(j) > 2) step(DayStep::AUTOIRR, AUTOIRR);
  fetch_step(next_block, DayStep::PERCMAIN, PERCMAIN);
  step(DayStep::ETPOT, ETPOT);
  fetch_step(next_block, DayStep::ETACT, ETACT);
  step(DayStep::WATTABLE, WATTABLE);

  update_retention(j);

  // Continuous operations: the day counters advance before each day's call.
  if (ICFRT(j) == 1) {
    NDCFRT(j) += 1;
    step(DayStep::CONFERT, CONFERT);
  }
  if (ICPST(j) == 1) {
    NDCPST(j) += 1;
    step(DayStep::CONAPPLY, CONAPPLY);
  }
  if (IGRZ(j) == 1) {
    NDEAT(j) += 1;
    step(DayStep::GRAZE, GRAZE);
  }

  fetch_step(next_block, DayStep::PLANTMOD, PLANTMOD);
  if (IGRO(j) == 1) step(DayStep::DORMANT, DORMANT);

  AET_DAY = PLANT_ET_DAY + SOIL_ET_DAY + CANOPY_EVAP_DAY;

  switch (CARBON_OPTION) {
    case 0: step(DayStep::NMINRL, NMINRL); break;
    case 1: step(DayStep::CARBON, CARBON); break;
    case 2: step(DayStep::CARBON_VORNE2, CARBON_VORNE2); break;
    default: break;
  }
  fetch_step(next_block, DayStep::NITVOL, NITVOL);
  if (PMIN_MODEL_FLAG == 1)
    step(DayStep::PMINRL, PMINRL);
  else
    step(DayStep::PMINRL2, PMINRL2);

  if (septic_runs(j)) step(DayStep::BIOZONE, BIOZONE);

  step(DayStep::GWMOD, GWMOD);
  fetch_step(next_block, DayStep::GWMOD_DEEP, GWMOD_DEEP);

  if (PRECIP_DAY >= 2.54f) step(DayStep::WASHP, WASHP);
  step(DayStep::DECAY, DECAY);
  fetch_step(next_block, DayStep::PESTLCH, PESTLCH);

  // Loads carried by the day's sediment. With the channels routed by steps
  // the sediment that leaves the HRU is the steps' overland erosion, not the
  // day's soil loss: the loads on sediment (organic N and P, the mineral P,
  // sorbed pesticide, bacteria and the carbon of the multi-pool model) are
  // taken from the soil with it, at the day's enrichment, so that what the
  // steps do not carry off stays in the soil.
  const bool sediment_loads = SURFQ(j) > 0.0f && PEAK_FLOW_RATE > 1e-6f && PRECIP_DAY > 0.0f;
  if (sediment_loads) step(DayStep::ENRSB, ENRSB);
  if (TIME_STEP_OPTION >= 3) {
    // In the soil's detached fractions, as the lag passes it on.
    const float sed = steps_erosion(j);
    SEDYLD(j) = sed;
    SANYLD(j) = sed * DET_SAN(j);
    SILYLD(j) = sed * DET_SIL(j);
    CLAYLD(j) = sed * DET_CLA(j);
    SAGYLD(j) = sed * DET_SAG(j);
    LAGYLD(j) = sed * DET_LAG(j);
  }
  if (sediment_loads) {
    if (SEDYLD(j) > 0.0f) step(DayStep::PESTY, PESTY);
    switch (CARBON_OPTION) {
      case 0: step(DayStep::ORGN, ORGN); break;
      case 1: step(DayStep::ORGNCOKAV, ORGNCOKAV); break;
      case 2: step(DayStep::ORGNCOKAV2, ORGNCOKAV2); break;
      default: break;
    }
    step(DayStep::PSED, PSED);
  }

  step(DayStep::NRAIN, NRAIN);
  fetch_step(next_block, DayStep::NLCH, NLCH);
  step(DayStep::SOLP, SOLP);
  if (bacteria_work(j)) step(DayStep::BACTERIA, BACTERIA);

  if (URBLU(j) > 0) {
    if (TIME_STEP_OPTION >= 3)
      step(DayStep::URBANHR, URBANHR);
    else
      step(DayStep::URBAN, URBAN);
  }

  // The sediment of the lateral and groundwater flow and its organic N and P
  // join the runoff's before its lag; with the channels routed by steps they
  // join after it, as the runoff lag holds the steps' sediment alone and
  // they come with flows of their own: the lateral flow that leaves its lag
  // today and the groundwater flow, so that they never leave the HRU
  // without their water (a trace of lateral flow that its lag holds back
  // carries none yet).
  if (TIME_STEP_OPTION < 3 && lateral_loads_work(j)) step(DayStep::LATSED, LATSED);
  fetch_step(next_block, DayStep::GWNUTR, GWNUTR);
  step(DayStep::GW_NO3, GW_NO3);
  fetch_step(next_block, DayStep::SURFSTOR, SURFSTOR);
  step(DayStep::SUBSTOR, SUBSTOR);
  if (TIME_STEP_OPTION >= 3 && lateral_loads_work(j)) step(DayStep::LATSED, LATSED);

  // Conservation practices.
  if (VFSI(j) > 0.0f) {
    step(DayStep::FILTER, FILTER);
    if (FILTERW(j) > 0.0f) step(DayStep::BUFFER, BUFFER);
  }
  if (VFSI(j) == 0.0f && FILTERW(j) > 0.0f) {
    step(DayStep::FILTW, FILTW);
    step(DayStep::BUFFER, BUFFER);
  }
  if (GRWAT_I(j) == 1.0f) step(DayStep::GRASS_WWAY, GRASS_WWAY);
  if (BMP_FLAG(j) == 1.0f) step(DayStep::BMPFIXED, BMPFIXED);

  // Water yield of the day and the share of surface runoff in it.
  QDR(j) = SURQ_DAY + LATQ(j) + GW_Q(j) + QTILE_DAY + GW_QDEEP(j);
  if (QDR(j) < 0.0f) QDR(j) = 0.0f;
  SURQ_FRAC_DAY = QDR(j) > 0.0f ? SURQ_DAY / QDR(j) : 0.0f;
  // Runoff quality is a concentration in the day's water yield, so it
  // follows the yield and sees the loads that leave the lag and the practices.
  fetch_step(next_block, DayStep::SUBWQ, SUBWQ);

  // The wetland, pond and pothole in turn: each passes on the runoff's
  // oxygen demand in the share of the sediment it leaves of what reached it,
  // so that sediment a pond releases does not carry on the carbon that the
  // pothole after it traps.
  float water_before = QDR(j);
  float sediment_before = SEDYLD(j);
  const auto impoundment = [&](DayStep s, void (*routine)()) {
    step(s, routine);
    carbon_through_impoundment(j, water_before, sediment_before);
    water_before = QDR(j);
    sediment_before = SEDYLD(j);
  };
  impoundment(DayStep::WETLAN, WETLAN);
  if (TIME_STEP_OPTION >= 3)
    impoundment(DayStep::HRUPONDHR, HRUPONDHR);
  else
    impoundment(DayStep::HRUPOND, HRUPOND);
  if (POT_FR(j) > 0.0f) impoundment(DayStep::POTHOLE, POTHOLE);

  if (SED_CON(j) + SOLN_CON(j) + SOLP_CON(j) + ORGN_CON(j) + ORGP_CON(j) > 1e-6f)
    step(DayStep::URB_BMP, URB_BMP);

  if (water_use_runs(j))
    step(DayStep::WATUSE, WATUSE);
  else
    RCHRG_SRC(j) = 0.0f;

  QDAYOUT(j) = SURQ_DAY;
}

}  // namespace

bool runs_aquifer_step(int j) { return !is_open_water(j); }

void SUBBASIN() {
  const int s = CMD_NUM1;
  if (s < HRU1.lbound(1) || s > HRU1.ubound(1)) return;

  CUR_HRU = HRU1(s);
  step(DayStep::SUB_SUBBASIN, SUB_SUBBASIN);

  // The subbasin's HRUs, as far as they lie inside the HRU tables.
  int n = HRUTOT(s);
  if (HRU1(s) < 1) n = 0;
  if (n > HRU_SUB.ubound(1) - HRU1(s) + 1) n = HRU_SUB.ubound(1) - HRU1(s) + 1;

  NextBlockFetch next_block;
  CUR_SUB_HRU = 1;
  while (CUR_SUB_HRU <= n) {
    const int j = CUR_HRU;
    // The next HRU's daily values are fetched while this one's day is worked,
    // a few lines before each step.
    next_block.start(j + 1);

    count_tillage_effect(j);
    fetch_step(next_block, DayStep::VARINIT, VARINIT);
    record_rotation(j);

    if (is_open_water(j))
      step(DayStep::WATER_HRU, WATER_HRU);
    else
      land_day(j, next_block);

    next_block.rest();
    step(DayStep::SUMV, SUMV);
    step(DayStep::VIRTUAL, VIRTUAL);
    // The bacteria the HRU's water yield carries today, for the records of
    // the routing units that gather the subbasin's HRUs after their days.
    YLD_BACTP_SURQ(j) = BACTP_SURQ_DAY;
    YLD_BACTP_SED(j) = BACTP_SED_DAY;
    YLD_BACTLP_SURQ(j) = BACTLP_SURQ_DAY;
    YLD_BACTLP_SED(j) = BACTLP_SED_DAY;
    // The day's irrigation water and what irrigation took from the HRU's
    // aquifers since its last day have been summed and recorded.
    AIRD(j) = 0.0f;
    SHALLIRR(j) = 0.0f;
    DEEPIRR(j) = 0.0f;

    CUR_HRU += 1;
    CUR_SUB_HRU += 1;
  }
}

bool bacteria_present(int j) { return bacteria_work(j); }
bool lateral_loads_run(int j) { return lateral_loads_work(j); }

}  // namespace okav
