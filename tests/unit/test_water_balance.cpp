// The land phase keeps its water: over every HRU and day of the sample
// watershed (and its measured-weather variant), the water that enters an HRU
// equals the water that leaves it plus the change of every store it holds,
// and no soil layer holds more than its saturation content once the day's
// water has moved through the profile, nor at the end of the day.
// The state is read through the subbasin day's step probe before the HRU's
// daily reset and again when its day is summed; the program runs unchanged.
// Irrigation enters an HRU once, from its source: each scheduled and
// automatic irrigation is measured as it happens, the water the HRU got
// against what the source aquifers lost; water use leaves (or, for a
// return, enters) only the stores it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/hru_day.hpp"
#include "land/management/irrigation.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

// A depth of water in a pond or wetland (m3) as mm over the HRU.
double over_hru(float volume_m3, int j) {
  const double ha = HRU_HA(j);
  return ha > 0.0 ? static_cast<double>(volume_m3) / (10.0 * ha) : 0.0;
}

double soil_water(int j) {
  double sw = 0.0;
  for (int l = 1; l <= SOL_NLY(j) && l <= SOL_ST.ubound(1); ++l) sw += static_cast<double>(SOL_ST(l, j));
  return sw;
}

// One store of the HRU: its name and its water (mm over the HRU).
struct Store {
  const char* name;
  double mm;
};

// Every store an HRU holds, one line each (mm over the HRU).
std::vector<Store> stores_of(int j) {
  // Recharge on its way through the vadose zone: the exponential delay
  // R = (1 - d) input + d R' holds d / (1 - d) R of water in transit.
  const double d = static_cast<double>(GW_DELAYE(j));
  const double in_transit = d < 1.0 ? d / (1.0 - d) * static_cast<double>(RCHRG(j)) : 0.0;
  // The surface-runoff lag store: whole-day or by steps.
  double surface_lag = static_cast<double>(SURF_BS(1, j));
  if (TIME_STEP_OPTION >= 2) {
    const int steps = std::min(STEPS_PER_DAY, HHSURF_BS.ubound(3));
    surface_lag = steps >= 1 ? static_cast<double>(HHSURF_BS(1, j, steps)) : 0.0;
  }
  return {
      {"snow pack", SNO_HRU(j)},
      {"canopy", CANSTOR(j)},
      {"soil layers", soil_water(j)},
      {"surface-runoff lag", surface_lag},
      {"irrigation runoff waiting", QIRD(j)},
      {"lateral-flow lag", BSS(1, j)},
      {"tile-flow lag", BSS(3, j)},
      {"recharge in transit", in_transit},
      {"shallow aquifer", SHALLST(j)},
      {"deep aquifer", DEEPST(j)},
      {"pothole", POT_VOL(j)},
      {"pothole seepage waiting", POT_SEEP(j)},
      {"pond", over_hru(PND_VOL(j), j)},
      {"wetland", over_hru(WET_VOL(j), j)},
      {"seepage waiting for the recharge", SEEP_CARRY(j)},
      {"water-use return waiting", RCHRG_SRC(j)},
  };
}

#endif

// What the check found over a run.
struct Finding {
  int hru_days = 0;         // land HRU-days checked
  int open_water_days = 0;  // open-water HRU-days, listed apart
  int unbuilt_percolation_days = 0;  // wet days on which the soil-water step took nothing
  int percolation_days = 0;          // wet days on which it took the water
  int failures = 0;
  int precipitation_failures = 0;  // days whose precipitation did not all land
  double worst = 0.0;  // largest error relative to the allowance
  double totals[32] = {};  // each flux summed over the run (mm), in the order of `flux_names`
  std::string first_failures;
  // Soil layers above saturation after the soil-water step or at the end of
  // the day (HRU-day and moment), the largest excess found (mm), HRU-days on
  // which a layer stood at saturation after the soil-water step, and
  // HRU-days on which septic effluent entered a biozone.
  // HRU-days on which water entered a store that no process of the HRU
  // ever releases (a pothole, pond or wetland the HRU does not have); they
  // count among the failures too.
  int stranded_days = 0;
  int saturation_breaches = 0;
  double worst_excess = 0.0;
  int saturated_days = 0;
  int septic_days = 0;
  std::string first_breaches;
  // Water the reaches' transmission losses added to the HRUs' deep aquifers
  // between their days (m3): an input of the HRU that falls outside its day.
  double reach_deep_recharge = 0.0;
  // Irrigations applied (by the source code they drew on, 0 unused) and the
  // applications whose water the source did not give in full, or gave twice.
  int irrigations[6] = {};
  double irrigated_mm = 0.0;
  int irrigation_failures = 0;
  // HRU-days on which water use changed a store it does not name.
  int stray_water_use_days = 0;
  // Between one HRU-day and the next only the seepage of a reservoir in the
  // HRU's subbasin joins the seepage waiting for its recharge, and nothing
  // enters its shallow aquifer: the water it brought (mm over the HRUs that
  // got it) and the nights on which the aquifer or the waiting seepage
  // changed by anything else.
  double reservoir_seepage_mm = 0.0;
  int seepage_failures = 0;
  // HRU-days on which water entered the shallow aquifer other than through
  // its recharge (whose return flow releases it); they count among the
  // failures and the stranded days too.
  int aquifer_bypass_days = 0;
  // Landscape routing: calls whose routed water did not all enter the
  // receiving HRUs or the record handed on (m3 off), and nights on which
  // what a receiving HRU booked as its inflow was not what it kept.
  int routing_failures = 0;
  int run_on_booking_failures = 0;
  double routed_m3 = 0.0, kept_m3 = 0.0;
  // Yearly basin balance: the water yield the HRU days give (what left the
  // HRUs less the run-on the HRUs kept, mm over the watershed) against the
  // watershed's reported yield, by year.
  std::map<int, double> land_yield, reported_yield, precipitation;
  // Wetland-days: holding water, releasing, emptied; the days whose
  // sediment or a nutrient did not close, and the next-day recharges that
  // did not take the seepage carried from the day before.
  int wetland_days = 0, wetland_release_days = 0, wetland_empty_days = 0;
  int wetland_sediment_failures = 0, wetland_nutrient_failures = 0;
  int carried_seepage_days = 0, carry_failures = 0;
  // Pond-days likewise.
  int pond_days = 0, pond_release_days = 0, pond_dry_days = 0;
  int pond_sediment_failures = 0, pond_nutrient_failures = 0;
  // Pothole-days: worked, released, spilling or draining to the tile; the
  // days whose sediment or a nutrient did not close.
  int pothole_days = 0, pothole_released_days = 0, pothole_outflow_days = 0;
  int pothole_failures = 0;
  // HRU-nights on which landscape routing ran water onto the HRU (into its
  // soil, its pothole or the groundwater waiting for its aquifer).
  int run_on_nights = 0;
  // Subbasin line of the urban structural BMPs (sub-daily runs): the
  // unit-stage days whose water or solids did not close, and the
  // retention irrigation the ponds were planned to give, gave (pumped) and
  // the HRUs received (m3), with the subbasin-days the ponds did not run.
  int bmp_stage_days = 0, bmp_water_failures = 0, bmp_solids_failures = 0;
  double ri_planned = 0.0, ri_pumped = 0.0, ri_received = 0.0;
  // What a full profile could not take of the HRUs' shares (m3).
  double ri_lost_on_full_soil = 0.0;
  int ri_days = 0, ri_days_not_run = 0;
};

#ifdef OKAV_CHECKED

struct DayWatch {
  std::vector<Store> start;
  double routed_groundwater = 0.0;  // groundwater routed onto the HRU, taken by its aquifer
  double soil_before_surface = 0.0;
  double soil_before_percolation = 0.0;
  double infiltration = 0.0;
  double septic_effluent = 0.0;
  std::vector<Store> before_water_use;  // every store just before the withdrawals
  double irrigation_waiting = 0.0;     // irrigation water applied before the day, to infiltrate
  double irrigation_received = 0.0;    // irrigation water applied during the day (mm)
  double irrigation_withdrawn = 0.0;   // water irrigation took from this HRU's aquifers today
  bool percolation_idle = false;
  float sepbtm = 0.0f, latq = 0.0f;
  double canopy_before_surface = 0.0;
  double reached = 0.0;  // the day's precipitation that reached canopy, pack and ground
  // Water that landscape routing ran onto the HRU since its last day (mm)
  // and the change of the stores it reaches over that night.
  double run_on = 0.0;
  double night_change = 0.0;
};

Finding finding;

// Shallow aquifer of each HRU at the end of its last checked day (mm), and
// whether that day was checked; the seepage then waiting for its recharge.
std::vector<double> aquifer_at_end;
std::vector<double> carry_at_end;
std::vector<char> aquifer_known;
DayWatch watch;
// Each HRU's deep aquifer when its last day ended (mm), to see what the
// reaches add to it before its next day.
std::vector<double> deep_at_day_end;
// Retention-irrigation water the HRUs of the subbasin being run received
// today (m3).
double ri_received_today = 0.0;

const char* const flux_names[] = {
    "precipitation", "overland inflow", "irrigation", "routed groundwater",
    "retention irrigation", "septic effluent", "canopy evaporation", "transpiration",
    "sublimation", "soil evaporation", "revap", "surface runoff",
    "impervious runoff of the steps", "lateral flow", "tile flow",
    "groundwater flow", "deep groundwater flow", "pond, wetland and pothole evaporation",
    "rain on the wetland", "water use", "infiltration not taken",
    "irrigation withdrawn from the aquifers", "water-use returns and additions",
    "runoff over the wetland's surface", "rain on the pond", "runoff over the pond's surface",
    "pothole spill and tile outflow", "run-on kept from landscape routing"};

// A leak put in on purpose: on this HRU-day, 0.01 mm of the deep aquifer's
// water vanishes just before evapotranspiration (0 = none), or of the
// wetland's water once its day is done.
int leak_hru = 0, leak_day = 0, leak_year = 0;
bool leak_from_wetland = false;

// No layer of HRU j holds more water than at saturation; `moment` names the
// point of the day for the report. A layer may keep up to 1e-4 mm above
// saturation (what the saturation step leaves alone) and the rounding of its
// single-precision content. Returns whether a layer stands at saturation.
// The septic biozone shrinks its saturation with the day's plaque after the
// soil water has been placed (the next day's soil-water step moves what is
// then above it): the biozone layer is held to the saturation it had before.
int biozone_layer = 0;
bool water_use_seen = false;  // the water-use step ran in this HRU's day
double biozone_ul_before = 0.0;

bool check_saturation(int j, const char* moment) {
  bool at_saturation = false;
  for (int l = 1; l <= SOL_NLY(j) && l <= SOL_ST.ubound(1); ++l) {
    double ul = SOL_UL(l, j);
    if (l == biozone_layer) ul = std::max(ul, biozone_ul_before);
    const double excess = static_cast<double>(SOL_ST(l, j)) - ul;
    if (excess > -1e-3) at_saturation = true;
    finding.worst_excess = std::max(finding.worst_excess, excess);
    if (excess > 1e-4 + 8.0 * static_cast<double>(FLT_EPSILON) * ul) {
      if (++finding.saturation_breaches <= 10) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " layer " << l
           << " " << moment << ": " << SOL_ST(l, j) << " mm against " << SOL_UL(l, j)
           << " mm at saturation\n";
        finding.first_breaches += os.str();
      }
    }
  }
  return at_saturation;
}

// Whether a process of HRU j releases the water of the store `name`: the
// pothole, the pond and the wetland give up their water only where the HRU
// has one (their routines run only then); every other store has its outlet.
bool released_by_the_hru(const std::string& name, int j) {
  if (name == "pothole") return POT_FR(j) > 0.0f;
  if (name == "pond") return PND_FR(j) > 0.01f;
  if (name == "wetland") return WET_FR(j) > 0.0f;
  return true;
}

// Each HRU's stores at the end of its last day (empty: not known yet), so
// that water put into a store overnight counts as well.
std::vector<std::vector<Store>> stores_at_day_end;

// A planted fault: on this HRU-day, 0.01 mm of the shallow aquifer's water
// is moved into the HRU's pothole store before its water use (0 = none).
int strand_hru = 0, strand_day = 0, strand_year = 0;

// Water that entered a store no process of the HRU releases since the
// HRU's last day ended: it would stay there for good.
void check_stranded(int j, const std::vector<Store>& end) {
  const auto k = static_cast<size_t>(j);
  const std::vector<Store>* before = &watch.start;
  if (k < stores_at_day_end.size() && !stores_at_day_end[k].empty()) before = &stores_at_day_end[k];
  for (size_t n = 0; n < end.size() && n < before->size(); ++n) {
    if (released_by_the_hru(end[n].name, j)) continue;
    const double gain = end[n].mm - (*before)[n].mm;
    if (!(gain > 1e-9 + 8.0 * static_cast<double>(FLT_EPSILON) * std::fabs((*before)[n].mm))) continue;
    ++finding.stranded_days;
    if (++finding.failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": " << gain
         << " mm entered the " << end[n].name << ", which no process of the HRU releases\n";
      finding.first_failures += os.str();
    }
  }
  if (stores_at_day_end.size() <= k) stores_at_day_end.resize(k + 1);
  stores_at_day_end[k] = end;
}

void check_day(int j) {
  // Water in (mm over the HRU), one line each.
  const double precipitation = SUBP(j);
  const double overland_inflow = OVRLND(j);
  const double irrigation = watch.irrigation_waiting + watch.irrigation_received;
  const double routed_groundwater = watch.routed_groundwater;
  // Retention-irrigation water pumped from the subbasin's ponds onto the
  // soil (the surface step changes the soil water only by it).
  const double retention_irrigation =
      RI_LUFLG(j) == 1 ? watch.soil_before_percolation - watch.soil_before_surface : 0.0;
  if (RI_LUFLG(j) == 1) {
    // The HRU's share of the planned pumping: it falls on the pervious part
    // and enters the soil of the whole HRU as the same volume.
    const int sb = HRU_SUB(j);
    const double pervious = static_cast<double>(HRU_KM(j)) * (1.0 - static_cast<double>(FIMP(URBLU(j))));
    double share = 0.0;
    for (int k = 1; k <= std::min(STEPS_PER_DAY, RI_TOTPVOL.ubound(1)); ++k)
      share += static_cast<double>(RI_TOTPVOL(k));
    share *= pervious / static_cast<double>(RI_SUBKM(sb));
    const double received = retention_irrigation * 10.0 * static_cast<double>(HRU_HA(j));
    ri_received_today += received;
    finding.ri_lost_on_full_soil += share - received;
  }
  const double septic_effluent = watch.septic_effluent;

  // Water out (mm over the HRU), one line each. The soil evaporation of the
  // day includes the sublimated snow.
  const double canopy_evaporation = CANOPY_EVAP_DAY;
  const double transpiration = PLANT_ET_DAY;
  const double sublimation = SUBLIM_DAY;
  const double soil_evaporation = static_cast<double>(SOIL_ET_DAY) - static_cast<double>(SUBLIM_DAY);
  const double revap = SA_REVAP_DAY;
  const double surface_runoff = SURQ_DAY;
  // With sub-daily runoff the impervious part of an urban HRU runs off step
  // by step past the runoff lag; it is a part of the day's surface runoff,
  // shown on its own line and not counted again.
  double impervious_runoff = 0.0;
  for (int k = 1; k <= std::min(STEPS_PER_DAY, UBNRUNOFF.ubound(1)); ++k) impervious_runoff += static_cast<double>(UBNRUNOFF(k));
  const double lateral_flow = LATQ(j);
  const double tile_flow = QTILE_DAY;
  const double groundwater_flow = GW_Q(j);
  const double deep_groundwater_flow = GW_QDEEP(j);
  const double pond_evaporation = over_hru(PND_EVAP_DAY, j);
  const double wetland_evaporation = over_hru(WET_EVAP_DAY, j);
  const double pothole_evaporation = POT_EVAP_DAY;
  // The pothole's spill and tile water join the water yield, not the
  // surface runoff: they leave the HRU on their own line.
  const double pothole_outflow = POT_OUT_DAY;
  // The wetland gains the rain on its water surface besides the HRU's own;
  // the HRU's runoff and lateral flow over that surface are replaced by it
  // and leave: the captured depth less what flowed into the wetland.
  const double wetland_rain = over_hru(WET_PCP_DAY, j);
  // The pond gains the rain on its surface besides the HRU's own; the
  // runoff it captures over that surface (sub-daily) leaves likewise.
  const double pond_rain = over_hru(PND_PCP_DAY, j);
  const double pond_surface_runoff =
      static_cast<double>(PND_SURQ_CAPT_DAY) + static_cast<double>(PND_LATQ_CAPT_DAY) -
      over_hru(PND_IN_DAY, j);
  const double wetland_surface_runoff =
      static_cast<double>(WET_SURQ_CAPT_DAY) + static_cast<double>(WET_LATQ_CAPT_DAY) -
      over_hru(WET_IN_DAY, j);

  // Water use is the last step of the day: what the stores it names lost
  // across it left the HRU, what they gained (a deep addition, a pond
  // filled, water returned to the shallow aquifer) entered it. Any other
  // store it changed is a fault.
  const double irrigation_withdrawn = watch.irrigation_withdrawn;
  double water_use = 0.0, water_use_added = 0.0, water_use_stray = 0.0;
  {
    const std::vector<Store> now = stores_of(j);
    for (size_t k = 0; k < now.size() && k < watch.before_water_use.size(); ++k) {
      const double change = now[k].mm - watch.before_water_use[k].mm;
      const std::string name = now[k].name;
      if (name == "shallow aquifer" || name == "deep aquifer" || name == "pond" ||
          name == "water-use return waiting") {
        if (change < 0.0) water_use -= change; else water_use_added += change;
      } else {
        water_use_stray += std::fabs(change);
      }
    }
  }

  // Known gap while the soil-water day is not yet built: the infiltration
  // and irrigation of the day stay with no store.
  double infiltration_not_taken = 0.0;
  if (watch.percolation_idle) {
    infiltration_not_taken = watch.infiltration + irrigation;  // the septic effluent is not counted in
    ++finding.unbuilt_percolation_days;
  }

  const double run_on = watch.run_on;
  const double in = precipitation + overland_inflow + irrigation + routed_groundwater +
                    retention_irrigation + septic_effluent + water_use_added + wetland_rain +
                    pond_rain + run_on;
  const double out = canopy_evaporation + transpiration + sublimation + soil_evaporation + revap +
                     surface_runoff + lateral_flow + tile_flow + groundwater_flow +
                     deep_groundwater_flow + pond_evaporation + wetland_evaporation +
                     pothole_evaporation + wetland_surface_runoff + pond_surface_runoff + water_use +
                     infiltration_not_taken + irrigation_withdrawn + pothole_outflow;

  const double fluxes[] = {precipitation, overland_inflow, irrigation, routed_groundwater,
                           retention_irrigation, septic_effluent, canopy_evaporation,
                           transpiration, sublimation, soil_evaporation, revap, surface_runoff,
                           impervious_runoff,
                           lateral_flow, tile_flow, groundwater_flow, deep_groundwater_flow,
                           pond_evaporation + wetland_evaporation + pothole_evaporation,
                           wetland_rain, water_use, infiltration_not_taken,
                           irrigation_withdrawn, water_use_added, wetland_surface_runoff,
                           pond_rain, pond_surface_runoff, pothole_outflow, run_on};
  static_assert(std::size(fluxes) == std::size(flux_names));
  for (size_t k = 0; k < std::size(fluxes); ++k) finding.totals[k] += fluxes[k];

  const std::vector<Store> end = stores_of(j);
  check_stranded(j, end);
  double change = watch.night_change;  // the night before, with landscape routing
  double held = 0.0;  // water the stores hold: their rounding sets a floor
  for (size_t k = 0; k < end.size(); ++k) {
    change += end[k].mm - watch.start[k].mm;
    held += std::fabs(end[k].mm) + std::fabs(watch.start[k].mm);
  }

  // 1e-4 of the day's throughput, with a floor for the single-precision
  // rounding of the stores and the trace cut-offs of the routines (a few
  // 1e-6 mm each).
  const double allowance = 1e-4 * (in + out) + 8.0 * static_cast<double>(FLT_EPSILON) * held + 5e-5;
  const double error = in - out - change;
  ++finding.hru_days;

  // Every band's precipitation lands: the day's precipitation is what
  // reached the canopy, the pack and the ground.
  const double landing_error = precipitation - watch.reached;
  if (std::fabs(landing_error) > 1e-5 * precipitation + 5e-5) {
    if (++finding.precipitation_failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": precipitation "
         << precipitation << " but " << watch.reached << " reached canopy, pack and ground\n";
      finding.first_failures += os.str();
    }
  }
  finding.worst = std::max(finding.worst, std::fabs(error) / allowance);
  if (aquifer_at_end.size() <= static_cast<size_t>(j)) {
    aquifer_at_end.resize(static_cast<size_t>(j) + 1, 0.0);
    aquifer_known.resize(static_cast<size_t>(j) + 1, 0);
  }
  aquifer_at_end[static_cast<size_t>(j)] = static_cast<double>(SHALLST(j));
  aquifer_known[static_cast<size_t>(j)] = 1;
  if (carry_at_end.size() <= static_cast<size_t>(j)) carry_at_end.resize(static_cast<size_t>(j) + 1, 0.0);
  carry_at_end[static_cast<size_t>(j)] = static_cast<double>(SEEP_CARRY(j));
  // The basin's share of the day: what the HRU gained from outside the land
  // (its run-on came from another HRU) less what left it other than as
  // water yield and less the change of its stores is the yield it gives
  // the channel.
  const double non_yield_out = canopy_evaporation + transpiration + sublimation + soil_evaporation +
                               revap + pond_evaporation + wetland_evaporation + pothole_evaporation +
                               water_use + infiltration_not_taken + irrigation_withdrawn;
  const double fr = HRU_DAFR(j);
  if (YEAR_INDEX > SKIP_YEARS) {
    finding.land_yield[CUR_YEAR] += fr * ((in - run_on) - non_yield_out - change);
    finding.precipitation[CUR_YEAR] += fr * precipitation;
  }
  if (water_use_stray > 0.0) ++finding.stray_water_use_days;
  if (std::fabs(error) > allowance) {
    if (++finding.failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": in " << in
         << " out " << out << " store change " << change << " error " << error
         << " water use " << water_use << " irrigation " << irrigation << " [";
      for (size_t k = 0; k < end.size(); ++k)
        if (end[k].mm != watch.start[k].mm)
          os << ' ' << end[k].name << ' ' << watch.start[k].mm << "->" << end[k].mm;
      os << " ]\n";
      finding.first_failures += os.str();
    }
  }
}

// The HRU whose day is being watched (0 between HRU-days).
int open_hru = 0;

// The wetland of the HRU as its day begins, and the loads it captures from:
// its sediment and each nutrient close over the day (start + captured =
// returned + settled + end), nothing settling below 0 nor more than it held.
struct WetlandWatch {
  double sediment = 0.0;  // t
  double pools[8] = {};   // kg: ORGN, NO3, NO3S, NO3G, ORGP, PSED, SOLP, SOLPG
  double loads[9] = {};   // kg/ha: SEDORGN, SURQNO3, LATNO3, NO3GW, SEDORGP, SEDMINPS, SURQSOLP, MINPGW, SEDMINPA
};
WetlandWatch wetland_start, pond_start;
// Whether the aquifer step ran in the HRU's day: it takes the waiting
// seepage, so what waits at the end of the day is the seepage of the
// day's pond and wetland.
bool recharge_ran = false;

void wetland_pools(int j, double* p) {
  const float v[] = {WET_ORGN(j), WET_NO3(j), WET_NO3S(j), WET_NO3G(j),
                     WET_ORGP(j), WET_PSED(j), WET_SOLP(j), WET_SOLPG(j)};
  for (int k = 0; k < 8; ++k) p[k] = v[k];
}
void pond_pools(int j, double* p) {
  const float v[] = {PND_ORGN(j), PND_NO3(j), PND_NO3S(j), PND_NO3G(j),
                     PND_ORGP(j), PND_PSED(j), PND_SOLP(j), PND_SOLPG(j)};
  for (int k = 0; k < 8; ++k) p[k] = v[k];
}
void wetland_loads(int j, double* l) {
  const float v[] = {SEDORGN(j), SURQNO3(j), LATNO3(j), NO3GW(j), SEDORGP(j),
                     SEDMINPS(j), SURQSOLP(j), MINPGW(j), SEDMINPA(j)};
  for (int k = 0; k < 9; ++k) l[k] = v[k];
}

void report(const char* what, int j, double a, double b) {
  if (finding.first_failures.size() > 4000) return;
  std::ostringstream os;
  os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": " << what
     << " " << a << " against " << b << "\n";
  finding.first_failures += os.str();
}

int nutrients_close(const char* body, int j, float share, bool takes_lateral_flow,
                    const WetlandWatch& start, const double* end, bool released);

void check_wetland_day(int j) {
  if (WET_VOL(j) > 0.0f) ++finding.wetland_days; else ++finding.wetland_empty_days;
  if (WET_OUT_DAY > 0.0f) ++finding.wetland_release_days;
  // Sediment: start + inflow = outflow + settled + end.
  const double sed_in = wetland_start.sediment + static_cast<double>(WET_SEDIN_DAY);
  const double sed_out = static_cast<double>(WET_SEDOUT_DAY) + static_cast<double>(WET_SEDSETL_DAY) +
                         static_cast<double>(WET_SED(j)) * static_cast<double>(WET_VOL(j));
  if (std::fabs(sed_in - sed_out) > 1e-5 * sed_in + 1e-7) {
    ++finding.wetland_sediment_failures;
    report("wetland sediment in", j, sed_in, sed_out);
  }
  double end[8];
  wetland_pools(j, end);
  finding.wetland_nutrient_failures +=
      nutrients_close("wetland", j, WET_FR(j), true, wetland_start, end, WET_OUT_DAY > 0.0f);
}

// Nutrients of a water body's day: the load of each flow whose water it
// takes lost its share (what it lost is what the pool captured) and got
// back the release's share of the pool; the pool settles what is left over,
// never below 0 nor more than it held. The body takes no groundwater flow
// (nor, taking runoff alone, lateral flow): those loads keep their whole
// value and their pools gain nothing. The release is surface runoff, so the
// nitrate of the runoff's, the lateral flow's and the groundwater's pools
// comes back in the runoff's nitrate, and the soluble P of both its pools
// in the runoff's soluble P: the lateral and groundwater loads get nothing
// back. Returns the failures found.
int nutrients_close(const char* body, int j, float share, bool takes_lateral_flow,
                    const WetlandWatch& start, const double* end, bool released) {
  const double ha = HRU_HA(j);
  // The share of each load taken, by index (WetlandWatch).
  double shares[9];
  for (double& f : shares) f = share;
  shares[3] = shares[7] = 0.0;  // groundwater nitrate and soluble P
  if (!takes_lateral_flow) shares[2] = 0.0;
  int failures = 0;
  const WetlandWatch& wetland_start = start;
  std::string what = std::string(body) + " nutrient pool settled";
  double now[9];
  wetland_loads(j, now);
  // Pools and loads by index (WetlandWatch); the first load of a group is
  // the one the release returns to.
  const std::vector<std::vector<int>> groups = {{0}, {1, 2, 3}, {4}, {5}, {6, 7}};
  for (const std::vector<int>& group : groups) {
    double captured = 0.0, held = 0.0, returned = 0.0, left = 0.0, in_loads = 0.0;
    for (const int k : group) {
      captured += wetland_start.loads[k] * shares[k] * ha;
      if (k == 6) captured += wetland_start.loads[8] * shares[8] * ha;  // active mineral P joins the soluble
      held += wetland_start.pools[k];
      left += end[k];
      in_loads += std::fabs(now[k] * ha);
    }
    held += captured;
    const double tol = 1e-5 * (held + in_loads) + 1e-5;
    for (const int k : group) {
      const double back = (now[k] - wetland_start.loads[k] * (1.0 - shares[k])) * ha;
      returned += back;
      if (k != group.front() && std::fabs(back) > tol) {
        ++failures;
        report((std::string(body) + " nutrient returned to a flow the release is not").c_str(), j, back, 0.0);
      }
    }
    const double settled = held - returned - left;
    if (settled < -tol || settled > held + tol || returned < -tol) {
      ++failures;
      report(what.c_str(), j, settled, held);
    }
    // A water body that empties or releases nothing returns nothing.
    if (!released && std::fabs(returned) > tol) {
      ++failures;
      report((std::string(body) + " nutrient returned without release").c_str(), j, returned, 0.0);
    }
  }
  const double keep = 1.0 - shares[8];
  if (std::fabs(now[8] - wetland_start.loads[8] * keep) > 1e-6 * wetland_start.loads[8] + 1e-9) {
    ++failures;
    report((std::string(body) + " active mineral P").c_str(), j, now[8], wetland_start.loads[8] * keep);
  }
  return failures;
}

// The pond's day: sediment and nutrients close as the wetland's do.
void check_pond_day(int j) {
  if (PND_VOL(j) > 0.0f) ++finding.pond_days; else ++finding.pond_dry_days;
  if (PND_OUT_DAY > 0.0f) ++finding.pond_release_days;
  const double sed_in = pond_start.sediment + static_cast<double>(PND_SEDIN_DAY);
  const double sed_out = static_cast<double>(PND_SEDOUT_DAY) + static_cast<double>(PND_SEDSETL_DAY) +
                         static_cast<double>(PND_SED(j)) * static_cast<double>(PND_VOL(j));
  if (std::fabs(sed_in - sed_out) > 1e-5 * std::fabs(sed_in) + 1e-7) {
    ++finding.pond_sediment_failures;
    report("pond sediment in", j, sed_in, sed_out);
  }
  double end[8];
  pond_pools(j, end);
  const float trace = TIME_STEP_OPTION >= 3 ? 0.0f : 1e-5f;  // an outflow that returns nutrients
  // The pond of the steps takes their runoff alone; the daily pond takes
  // the lateral flow too.
  finding.pond_nutrient_failures +=
      nutrients_close("pond", j, PND_FR(j), TIME_STEP_OPTION < 3, pond_start, end, PND_OUT_DAY > trace);
}

// The pothole's day, run from the probe: its water, sediment and each
// nutrient close (held + captured = spilled and drained + settled or lost
// + end, nothing settling below 0 nor more than was held); the yields lost
// the captured share and got back what left the pothole. A released
// pothole changes nothing but its day values.
void check_pothole_day(int j) {
  auto dbl = [](float v) { return static_cast<double>(v); };
  Array1<float>* const pools[] = {&POT_SED, &POT_NO3, &POT_SOLP, &POT_ORGN, &POT_ORGP, &POT_MPS, &POT_MPA};
  Array1<float>* const yields[] = {&SEDYLD, &SURQNO3, &SURQSOLP, &SEDORGN, &SEDORGP, &SEDMINPS, &SEDMINPA};
  double pool0[7], yield0[7];
  for (int k = 0; k < 7; ++k) {
    pool0[k] = dbl((*pools[k])(j));
    yield0[k] = dbl((*yields[k])(j));
  }
  const double vol0 = POT_VOL(j), surq0 = SURQ_DAY, qdr0 = QDR(j), latno30 = LATNO3(j);
  const bool released = IMP_TRIG(j) == 1;
  POTHOLE();
  if (released) {
    ++finding.pothole_released_days;
    bool same = dbl(SURQ_DAY) == surq0 && dbl(QDR(j)) == qdr0 && dbl(POT_VOL(j)) == vol0 &&
                POT_OUT_DAY == 0.0f && POT_SEEP(j) == 0.0f;
    for (int k = 0; k < 7; ++k)
      same = same && dbl((*pools[k])(j)) == pool0[k] && dbl((*yields[k])(j)) == yield0[k];
    if (!same) {
      ++finding.pothole_failures;
      report("released pothole changed its HRU, volume", j, POT_VOL(j), vol0);
    }
    return;
  }
  ++finding.pothole_days;
  if (POT_OUT_DAY > 0.0f) ++finding.pothole_outflow_days;
  const double fr = POT_FR(j), ha = HRU_HA(j);
  const double captured_water = surq0 - dbl(SURQ_DAY);
  const double water_out = dbl(POT_OUT_DAY) + dbl(POT_SEEP(j)) + dbl(POT_EVAP_DAY) + dbl(POT_VOL(j));
  if (std::fabs(vol0 + captured_water - water_out) > 1e-5 * (vol0 + captured_water) + 1e-6 ||
      std::fabs((dbl(QDR(j)) - qdr0) - (dbl(POT_OUT_DAY) - captured_water)) > 1e-5 * qdr0 + 1e-5 ||
      dbl(LATNO3(j)) != latno30) {
    ++finding.pothole_failures;
    report("pothole water in", j, vol0 + captured_water, water_out);
  }
  for (int k = 0; k < 7; ++k) {
    // Sediment in t, nutrients in kg (their yields per ha).
    const double per = k == 0 ? 1.0 : ha;
    const double captured = yield0[k] * fr * per;
    const double back = (dbl((*yields[k])(j)) - yield0[k] * (1.0 - fr)) * per;
    const double held = pool0[k] + captured;
    const double settled = held - back - dbl((*pools[k])(j));
    const double tol = 1e-5 * (held + std::fabs(yield0[k] * per)) + 1e-7;
    if (settled < -tol || settled > held + tol || back < -tol ||
        (k == 0 && std::fabs(back - dbl(POT_SEDOUT_DAY)) > tol)) {
      ++finding.pothole_failures;
      report(k == 0 ? "pothole sediment settled" : "pothole nutrient settled", j, settled, held);
    }
  }
}

// The recharge of HRU j against the same day without the seepage waiting
// for it: higher by (1 - delay) x that seepage.
struct RechargeWatch {
  double carry = 0.0, without = 0.0, delay = 0.0;
  bool on = false;
} recharge_watch;


// Landscape routing runs water onto HRUs between their days: into the soil
// layers, the pothole and the groundwater waiting for the aquifer. What it
// leaves there (measured across each routing call) enters the HRU; the
// stores it reaches must change over the night by that and nothing else.
// The aquifers are left to the night check below.
bool landscape_routed = false;          // the run routes water across HRUs
std::vector<double> run_on_mm;           // run-on of each HRU since its last day
std::vector<double> soil_run_on_mm;      // the part of it that entered the soil
std::vector<double> held_before_routing; // each HRU's reached stores before the call
std::vector<double> soil_before_routing; // and the soil part of them
std::vector<double> held_at_day_end;     // and at the end of its last day, -1 unknown

double reached_by_routing(int j) {
  double mm = static_cast<double>(GWQ_RU(j));
  for (const Store& st : stores_of(j)) {
    const std::string name = st.name;
    // The aquifers and the seepage waiting for the recharge (which the
    // reservoir fills overnight) are left to the night check.
    if (name != "shallow aquifer" && name != "deep aquifer" && name != "seepage waiting for the recharge")
      mm += st.mm;
  }
  return mm;
}

// The part of the reached stores the HRU books as its applied water: the
// soil and what the run-on's percolation left in transit and the lags (not
// the pothole, whose inflow the pothole books, nor the groundwater waiting
// for the aquifer, which its recharge shows).
double soil_reached_by_routing(int j) {
  double mm = reached_by_routing(j) - static_cast<double>(GWQ_RU(j));
  for (const Store& st : stores_of(j))
    if (std::string(st.name) == "pothole") mm -= st.mm;
  return mm;
}

bool is_landscape_routing(const char* step) {
  const std::string s = step;
  return s == "LANDSCAPE_ROUTING_CHAIN" || s == "ROUTELS";
}

// The water a landscape-routing call takes from the HRUs it comes from
// (m3): a subbasin's own chain takes the day's water yield of its HRUs, a
// code-18 command its whole inflow record, the parts it routes and the
// water it hands on unrouted.
double routed_water = 0.0;

// The watershed's water yield reported so far in the year (mm): the months
// done, the days of the month done and the day so far.
void note_reported_yield() {
  if (YEAR_INDEX <= SKIP_YEARS || FORECAST_ACTIVE_FLAG != 0) return;
  finding.reported_yield[CUR_YEAR] =
      static_cast<double>(WSHDYRO(6)) + static_cast<double>(WSHDMONO(6)) + static_cast<double>(WSHDDAYO(6));
}

void routing_starts(const char* step) {
  if (!is_landscape_routing(step)) return;
  landscape_routed = true;
  held_before_routing.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  soil_before_routing.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    held_before_routing[static_cast<size_t>(j)] = reached_by_routing(j);
    soil_before_routing[static_cast<size_t>(j)] = soil_reached_by_routing(j);
  }
  routed_water = 0.0;
  if (std::string(step) == "LANDSCAPE_ROUTING_CHAIN") {
    const int s = CMD_NUM1;
    for (int j = HRU1(s); j < HRU1(s) + HRUTOT(s); ++j)
      routed_water += static_cast<double>(QDR(j)) * 10.0 * static_cast<double>(HRU_HA(j));
  } else {
    routed_water = static_cast<double>(VAROUTE(HYD_FLOW, CMD_NUM2));
  }
}

// A leak put in on purpose after the routing of this night (0 = none):
// 0.01 mm of the HRU's top layer vanishes outside the routing.
int night_leak_hru = 0, night_leak_day = 0, night_leak_year = 0;

void routing_ends(const char* step) {
  note_reported_yield();
  if (!is_landscape_routing(step)) return;
  run_on_mm.resize(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  soil_run_on_mm.resize(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  double kept = 0.0, held = 0.0;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const double before = held_before_routing[static_cast<size_t>(j)];
    const double mm = reached_by_routing(j) - before;
    run_on_mm[static_cast<size_t>(j)] += mm;
    soil_run_on_mm[static_cast<size_t>(j)] += soil_reached_by_routing(j) - soil_before_routing[static_cast<size_t>(j)];
    kept += mm * 10.0 * static_cast<double>(HRU_HA(j));
    if (mm != 0.0) held += std::fabs(before) * 10.0 * static_cast<double>(HRU_HA(j));
  }
  // What left the HRUs it came from entered the receiving HRUs or the
  // record handed on to the channel.
  const double handed_on = VAROUTE(HYD_FLOW, CMD_HYD_OUT);
  finding.routed_m3 += routed_water;
  finding.kept_m3 += kept;
  const double off = routed_water - kept - handed_on;
  // A depth too small to change a store's single-precision value (a few
  // litres spread over an HRU) is lost to the rounding of the stores.
  if (std::fabs(off) > 1e-5 * (routed_water + std::fabs(kept) + handed_on) +
                           4.0 * static_cast<double>(FLT_EPSILON) * held + 1e-3) {
    ++finding.routing_failures;
    ++finding.failures;
    if (finding.routing_failures <= 5) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " " << step << ": " << off << " m3 of the "
         << routed_water << " m3 routed left the HRUs without entering another or the channel (kept "
         << kept << ", handed on " << handed_on << ")\n";
      finding.first_failures += os.str();
    }
  }
  if (night_leak_hru > 0 && DAY_OF_YEAR == night_leak_day && CUR_YEAR == night_leak_year)
    SOL_ST(1, night_leak_hru) -= 0.01f;
}

// At the start of HRU j's day: the run-on of the night before and the
// change of the stores it reaches, for the day's balance.
void night_of_run_on(int j) {
  const auto k = static_cast<size_t>(j);
  if (!landscape_routed || k >= held_at_day_end.size() || held_at_day_end[k] < 0.0) return;
  watch.run_on = k < run_on_mm.size() ? run_on_mm[k] : 0.0;
  watch.night_change = reached_by_routing(j) - held_at_day_end[k];
  // The HRU books as its applied water what its soil kept.
  const double booked = RUNON(j);
  const double soil = k < soil_run_on_mm.size() ? soil_run_on_mm[k] : 0.0;
  if (std::fabs(booked - soil) >
      1e-5 * std::fabs(watch.run_on) + 8.0 * static_cast<double>(FLT_EPSILON) * held_at_day_end[k] + 1e-5) {
    if (++finding.run_on_booking_failures <= 10)
      report("run-on booked as the HRU's applied water", j, booked, soil);
  }
  if (watch.run_on != 0.0) ++finding.run_on_nights;
  if (k < run_on_mm.size()) run_on_mm[k] = 0.0;
  if (k < soil_run_on_mm.size()) soil_run_on_mm[k] = 0.0;
}

// The aquifer of HRU j as its day begins holds what it held at the end of
// its last day: nothing enters it but its recharge. The seepage waiting for
// that recharge gained the seepage of the day's reservoir in the HRU's
// subbasin (the one reservoir of the sample, whose day values still hold
// its last day) and nothing else.
void check_night(int j) {
  const auto k = static_cast<size_t>(j);
  if (aquifer_at_end.size() <= k) {
    aquifer_at_end.resize(k + 1, 0.0);
    aquifer_known.resize(k + 1, 0);
  }
  if (!aquifer_known[k]) return;
  aquifer_known[k] = 0;
  double seepage = 0.0;
  if (RESERVOIR_COUNT > 0 && HRU_SUB(j) == RES_SUB(1) && RES_SEEP > 0.0f)
    seepage = static_cast<double>(RES_SEEP) /
              (static_cast<double>(WATERSHED_HA) * static_cast<double>(SUB_FR(RES_SUB(1))) * 10.0);
  finding.reservoir_seepage_mm += seepage;
  const double gain = static_cast<double>(SHALLST(j)) - aquifer_at_end[k];
  const double carried = k < carry_at_end.size() ? carry_at_end[k] : 0.0;
  const double carry_gain = static_cast<double>(SEEP_CARRY(j)) - carried;
  const double tol = 4.0 * static_cast<double>(FLT_EPSILON) * (aquifer_at_end[k] + carried) + 1e-9;
  if (std::fabs(gain) > tol || std::fabs(carry_gain - seepage) > 1e-6 * seepage + tol) {
    if (gain > tol) ++finding.aquifer_bypass_days;
    if (++finding.seepage_failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": overnight the aquifer gained "
         << gain << " mm and the seepage waiting for its recharge " << carry_gain
         << " mm, the reservoir's seepage " << seepage << " mm\n";
      finding.first_failures += os.str();
    }
  }
}

// Runs one irrigation of HRU CUR_HRU and books it: the water the HRU got
// (infiltrating, running off, into its pothole) is the water the source
// aquifers lost less what the delivery efficiency loses on the way; water
// from outside the watershed is taken from no store.
void measure_irrigation(void (*routine)(), bool automatic) {
  const int j = CUR_HRU;
  auto dbl = [](float v) { return static_cast<double>(v); };
  auto aquifers = [&](int k) { return dbl(SHALLST(k)) + dbl(DEEPST(k)); };
  auto got_now = [&] { return dbl(AIRD(j)) + dbl(QIRD(j)) + dbl(POT_VOL(j)); };
  std::vector<double> held(static_cast<size_t>(HRU_COUNT) + 1);
  for (int k = 1; k <= HRU_COUNT; ++k) held[static_cast<size_t>(k)] = aquifers(k);
  const double got_before = got_now();
  routine();
  const double got = got_now() - got_before;
  double taken_m3 = 0.0, volume_m3 = 0.0;
  for (int k = 1; k <= HRU_COUNT; ++k) {
    const double now = aquifers(k);
    const double lost = held[static_cast<size_t>(k)] - now;
    taken_m3 += lost * 10.0 * dbl(HRU_HA(k));
    volume_m3 += now * 10.0 * dbl(HRU_HA(k));
    if (k == j && j == open_hru) watch.irrigation_withdrawn += lost;
    // Another HRU's aquifer drawn on outside that HRU's own day: its next
    // night is not a seepage night to check.
    if (k != j && lost != 0.0 && static_cast<size_t>(k) < aquifer_known.size())
      aquifer_known[static_cast<size_t>(k)] = 0;
  }
  if (j == open_hru) watch.irrigation_received += got;
  if (got == 0.0 && taken_m3 == 0.0) return;
  const int code = IRRSC(j);
  ++finding.irrigations[code >= 1 && code <= 5 ? code : 0];
  finding.irrigated_mm += got;
  double e = 1.0;
  if (code != IRR_SRC_OUTSIDE) {
    if (automatic) e = dbl(delivery_efficiency(IRR_EFF(j)));
    else if (!(POT_FR(j) > 1e-6f)) e = dbl(delivery_efficiency(IRREFM(j)));
  }
  const double expected = code == IRR_SRC_OUTSIDE ? 0.0 : got * 10.0 * dbl(HRU_HA(j)) / e;
  if (std::fabs(taken_m3 - expected) > 1e-6 * volume_m3 + 1e-3 || got < 0.0) {
    if (++finding.irrigation_failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": irrigation of "
         << got << " mm from source " << code << " took " << taken_m3 << " m3\n";
      finding.first_failures += os.str();
    }
  }
}

double d64(float v) { return static_cast<double>(v); }

// The urban BMP units of one subbasin-day: each stage's water and solids
// held before and after the day, what it lost and kept (settled or
// retained), and the retention irrigation planned and received; the step
// records of the day are matched to them after the run.
struct BmpStage {
  double water0 = 0.0, water1 = 0.0, solids0 = 0.0, solids1 = 0.0;
  double lost = 0.0, kept0 = 0.0, kept1 = 0.0;
  bool working = false;
};
struct BmpDay {
  int year = 0, day = 0, sb = 0;
  bool open = false, runs = false;
  BmpStage pond[11], filter[11], ri[11];
  double ri_planned = 0.0, ri_received = 0.0;
};
std::vector<BmpDay> bmp_days;
// A planted leak: this much water (m3) appears in unit 1's pond from nowhere
// on the first day it works.
float bmp_leak_m3 = 0.0f;

bool working(float year, float month) {
  const float y = static_cast<float>(CUR_YEAR);
  return y > year || (y == year && static_cast<float>(CUR_MONTH) >= month);
}

void bmp_day_start() {
  const int sb = CMD_NUM1;
  if (TIME_STEP_OPTION < 2 || (NUM_SF(sb) < 1 && NUM_RI(sb) < 1)) {
    ri_received_today = 0.0;
    return;
  }
  BmpDay d;
  d.year = CUR_YEAR;
  d.day = CALENDAR_DAY;
  d.sb = sb;
  d.open = true;
  d.runs = HRNOPCP(sb, STEPS_PER_DAY) < 96.0f;
  for (int u = 1; u <= NUM_SF(sb); ++u) {
    BmpStage& p = d.pond[u];
    p.water0 = d64(SP_QI(sb, u));
    p.solids0 = d64(SP_SEDI(sb, u)) * d64(SP_QI(sb, u)) * 1e-6;
    p.kept0 = d64(SP_SED_CUMUL(sb, u));
    p.working = d.runs && working(SF_IY(sb, u), SF_IM(sb, u));
    BmpStage& f = d.filter[u];
    f.water0 = d64(FT_QPND(sb, u)) + d64(FT_QSW(sb, u));
    f.solids0 = d64(FT_SEDPND(sb, u));
    f.kept0 = d64(FT_SED_CUMUL(sb, u));
    f.working = p.working;
  }
  for (int u = 1; u <= NUM_RI(sb); ++u) {
    BmpStage& r = d.ri[u];
    r.water0 = d64(RI_QI(sb, u));
    r.solids0 = d64(RI_SEDI(sb, u));
    r.kept0 = d64(RI_SED_CUMUL(sb, u));
    r.working = d.runs && working(RI_IY(sb, u), RI_IM(sb, u));
  }
  for (int k = 1; k <= std::min(STEPS_PER_DAY, RI_TOTPVOL.ubound(1)); ++k)
    d.ri_planned += d64(RI_TOTPVOL(k));
  d.ri_received = ri_received_today;
  ri_received_today = 0.0;
  bmp_days.push_back(d);
  if (bmp_leak_m3 > 0.0f && d.pond[1].working && SF_TYP(sb, 1) != 2) {
    SP_QI(sb, 1) += bmp_leak_m3;
    bmp_leak_m3 = 0.0f;
  }
}

void bmp_day_end() {
  BmpDay& d = bmp_days.back();
  d.open = false;
  const int sb = d.sb;
  for (int u = 1; u <= NUM_SF(sb); ++u) {
    BmpStage& p = d.pond[u];
    p.water1 = d64(SP_QI(sb, u));
    p.solids1 = d64(SP_SEDI(sb, u)) * d64(SP_QI(sb, u)) * 1e-6;
    p.kept1 = d64(SP_SED_CUMUL(sb, u));
    p.lost = p.working ? d64(SP_QLOSS_DAY(sb, u)) : 0.0;
    BmpStage& f = d.filter[u];
    f.water1 = d64(FT_QPND(sb, u)) + d64(FT_QSW(sb, u));
    f.solids1 = d64(FT_SEDPND(sb, u));
    f.kept1 = d64(FT_SED_CUMUL(sb, u));
    f.lost = f.working ? d64(FT_QEVAP_DAY(sb, u)) : 0.0;
  }
  for (int u = 1; u <= NUM_RI(sb); ++u) {
    BmpStage& r = d.ri[u];
    r.water1 = d64(RI_QI(sb, u));
    r.solids1 = d64(RI_SEDI(sb, u));
    r.kept1 = d64(RI_SED_CUMUL(sb, u));
    r.lost = r.working ? d64(RI_QLOSS_DAY(sb, u)) : 0.0;
  }
}

// The step records of a report file by year, day, subbasin and unit: the
// sums of their value fields (m3 and kg as printed).
struct RecordSums {
  double v[12] = {};
};
std::map<std::tuple<int, int, int, int>, RecordSums> read_bmp_records(const char* file,
                                                                       int fields) {
  std::map<std::tuple<int, int, int, int>, RecordSums> out;
  std::ifstream in(file);
  const std::size_t width = 30 + 12 * static_cast<std::size_t>(fields);
  for (std::string l; std::getline(in, l);) {
    if (l.size() != width || l.find_first_not_of(" 0123456789.-*") != std::string::npos) continue;
    const auto at = [&l](int n) { return std::stoi(l.substr(6 * static_cast<std::size_t>(n), 6)); };
    RecordSums& r = out[{at(0), at(1), at(3), at(4)}];
    for (int n = 0; n < fields; ++n) {
      const std::string f = l.substr(30 + 12 * static_cast<std::size_t>(n), 12);
      r.v[n] += f.find('*') == std::string::npos ? std::stod(f) : 1e30;
    }
  }
  return out;
}

// Each unit-stage day: water in (with the rain on it) = outflow + bypass +
// pumped + seepage and evaporation + change held; solids in = outflow +
// bypass + settled or retained + change held. Printed values round to
// 0.0005 a field.
void check_bmp_days() {
  const auto sf = read_bmp_records("bmp-sedfil.out", 12);
  const auto ri = read_bmp_records("bmp-ri.out", 6);
  const auto check = [](const BmpDay& d, int u, const char* stage, const BmpStage& s, double in,
                        double out, double sed_in, double sed_out) {
    ++finding.bmp_stage_days;
    const double water = in + s.water0 - out - s.lost - s.water1;
    const double solids = (sed_in - sed_out) / 1000.0 + s.solids0 - (s.kept1 - s.kept0) - s.solids1;
    const double steps = static_cast<double>(STEPS_PER_DAY);
    if (std::fabs(water) > 0.0015 * steps + 1e-5 * (in + s.water0 + s.water1)) {
      if (++finding.bmp_water_failures <= 10) {
        std::ostringstream os;
        os << "year " << d.year << " day " << d.day << " subbasin " << d.sb << " " << stage << " "
           << u << ": water off by " << water << " m3 (in " << in << ", out " << out << ", lost "
           << s.lost << ", held " << s.water0 << " -> " << s.water1 << ")\n";
        finding.first_failures += os.str();
      }
    }
    if (std::fabs(solids) > 1.5e-6 * steps + 1e-5 * (sed_in / 1000.0 + s.solids0 + s.solids1) ||
        s.kept1 < s.kept0) {
      if (++finding.bmp_solids_failures <= 10) {
        std::ostringstream os;
        os << "year " << d.year << " day " << d.day << " subbasin " << d.sb << " " << stage << " "
           << u << ": solids off by " << solids << " t\n";
        finding.first_failures += os.str();
      }
    }
  };
  for (const BmpDay& d : bmp_days) {
    ++finding.ri_days;
    finding.ri_planned += d.ri_planned;
    finding.ri_received += d.ri_received;
    if (!d.runs) {
      if (d.ri_planned > 0.0) ++finding.ri_days_not_run;
      continue;
    }
    for (int u = 1; u <= 10; ++u) {
      const auto it = sf.find({d.year, d.day, d.sb, u});
      if (it == sf.end()) continue;
      const double* v = it->second.v;
      // Pond fields 0-5, filter fields 6-11; the filter's rain is its
      // inflow less the pond's outflow it takes (nothing without a pond).
      check(d, u, "pond", d.pond[u], v[0], v[1] + v[2], v[3], v[4] + v[5]);
      check(d, u, "filter", d.filter[u], v[6], v[7] + v[8], v[9], v[10] + v[11]);
    }
    for (int u = 1; u <= 10; ++u) {
      const auto it = ri.find({d.year, d.day, d.sb, u});
      if (it == ri.end()) continue;
      const double* v = it->second.v;
      finding.ri_pumped += v[2];
      check(d, u, "retention pond", d.ri[u], v[0], v[1] + v[2], v[3], v[4] + v[5]);
    }
  }
}

bool watch_management(const char* routine) {
  if (std::string(routine) != "IRRSUB") return true;
  measure_irrigation(IRRSUB, false);
  return false;
}

// The shallow aquifer of the HRU as the step about to run found it: only
// the recharge step may add to it, since its return flow follows the
// recharge and would never release water put there otherwise.
int shallow_hru = 0;
double shallow_before = 0.0;

// A planted fault: on this HRU-day, 0.01 mm of the deep aquifer's water is
// put straight into the shallow aquifer during the evaporation step.
int bypass_hru = 0, bypass_day = 0, bypass_year = 0;

void check_aquifer_entry(const std::string& name) {
  const int j = shallow_hru;
  shallow_hru = 0;
  if (j < 1 || j > HRU_COUNT || name == "GWMOD") return;
  const double gain = static_cast<double>(SHALLST(j)) - shallow_before;
  if (!(gain > 1e-9 + 8.0 * static_cast<double>(FLT_EPSILON) * std::fabs(shallow_before))) return;
  ++finding.aquifer_bypass_days;
  ++finding.stranded_days;
  if (++finding.failures <= 10) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": " << gain
       << " mm entered the shallow aquifer in " << name
       << ", past the recharge whose return flow releases it\n";
    finding.first_failures += os.str();
  }
}

bool watch_step(const char* step) {
  const std::string name(step);
  const int j = CUR_HRU;
  shallow_hru = j;
  shallow_before = j >= 1 && j <= HRU_COUNT ? static_cast<double>(SHALLST(j)) : 0.0;
  if (name == "VARINIT") {
    if (static_cast<size_t>(j) < deep_at_day_end.size() && deep_at_day_end[static_cast<size_t>(j)] >= 0.0)
      finding.reach_deep_recharge +=
          (static_cast<double>(DEEPST(j)) - deep_at_day_end[static_cast<size_t>(j)]) * 10.0 * static_cast<double>(HRU_HA(j));
    check_night(j);
    watch = DayWatch{};
    night_of_run_on(j);
    watch.start = stores_of(j);
    watch.routed_groundwater = GWQ_RU(j);
    watch.irrigation_waiting = static_cast<double>(AIRD(j));
    open_hru = j;
  } else if (name == "WATER_HRU") {
    // An open-water HRU keeps no water store: its precipitation falls and
    // its evaporation leaves without one, so its day is counted apart.
    watch.start.clear();
  } else if (name == "SURFACE") {
    watch.soil_before_surface = soil_water(j);
    watch.canopy_before_surface = CANSTOR(j);
  } else if (name == "PERCMAIN") {
    // What the surface day did with the precipitation: the canopy's gain,
    // the snowfall on the pack and the rain on the ground (the water on the
    // ground less the melt and the overland inflow that join it).
    watch.reached = (static_cast<double>(CANSTOR(j)) - watch.canopy_before_surface) +
                    static_cast<double>(SNOFALL_DAY) +
                    (static_cast<double>(PRECIP_DAY) - static_cast<double>(OVRLND(j)) -
                     static_cast<double>(SNOMELT_DAY));
    watch.soil_before_percolation = soil_water(j);
    watch.infiltration = INFIL_DAY;
    watch.sepbtm = SEPBTM(j);
    watch.latq = LATQ(j);
    const int l = I_SEP(j);
    if (ISEP_OPT(j) != 0 && l >= 1 && l <= SOL_NLY(j) && SOL_TMP(l, j) > 0.0f)
      watch.septic_effluent = QSTEMM(j);
  } else if (name == "WETLAN") {
    if (WET_FR(j) > 0.0f) {
      wetland_start.sediment = static_cast<double>(WET_SED(j)) * static_cast<double>(WET_VOL(j));
      wetland_pools(j, wetland_start.pools);
      wetland_loads(j, wetland_start.loads);
    }
  } else if (name == "HRUPOND" || name == "HRUPONDHR") {
    if (PND_FR(j) > 0.01f) {
      pond_start.sediment = static_cast<double>(PND_SED(j)) * static_cast<double>(PND_VOL(j));
      pond_pools(j, pond_start.pools);
      wetland_loads(j, pond_start.loads);
    }
    if (WET_FR(j) > 0.0f) {
      check_wetland_day(j);
      if (leak_from_wetland && j == leak_hru && DAY_OF_YEAR == leak_day && CUR_YEAR == leak_year)
        WET_VOL(j) -= 0.01f * 10.0f * HRU_HA(j);
    }
  } else if (name == "GWMOD") {
    recharge_watch = RechargeWatch{};
    recharge_ran = true;
    {
      const double carried = SEEP_CARRY(j);
      const float d = GW_DELAYE(j);
      const float input = SEPBTM(j) + GWQ_RU(j) + TLOSS_DAY + RCHRG_SRC(j);
      float without = (1.0f - d) * input + d * RCHRG(j);
      if (without < 1e-6f) without = 0.0f;
      recharge_watch = RechargeWatch{carried, without, d, carried > 0.0};
    }
  } else if (name == "GWMOD_DEEP") {
    if (recharge_watch.on) {
      ++finding.carried_seepage_days;
      const double gain = static_cast<double>(RCHRG(j)) - recharge_watch.without;
      const double expected = (1.0 - recharge_watch.delay) * recharge_watch.carry;
      if (std::fabs(gain - expected) > 1e-6 * expected + 4.0 * static_cast<double>(FLT_EPSILON) * recharge_watch.without + 1e-6) {
        ++finding.carry_failures;
        report("waiting seepage raised the recharge by", j, gain, expected);
      }
    }
  } else if (name == "BIOZONE") {
    biozone_layer = I_SEP(j);
    biozone_ul_before = SOL_UL(biozone_layer, j);
  } else if (name == "ETACT") {
    if (!leak_from_wetland && j == leak_hru && DAY_OF_YEAR == leak_day && CUR_YEAR == leak_year)
      DEEPST(j) -= 0.01f;
    if (j == bypass_hru && DAY_OF_YEAR == bypass_day && CUR_YEAR == bypass_year) {
      DEEPST(j) -= 0.01f;
      SHALLST(j) += 0.01f;
    }
  } else if (name == "ETPOT") {
    // The soil-water step is done: the water above saturation has moved on.
    if (check_saturation(j, "after the soil-water step")) ++finding.saturated_days;
    if (watch.septic_effluent > 0.0) ++finding.septic_days;
    // A wet day on which the soil-water step took no water at all: the step
    // is not built yet. A trace of infiltration (the rounding residue of
    // rain less runoff, a few 1e-8 mm) can leave a layer's water unchanged
    // in single precision and makes no wet day.
    if (watch.infiltration + static_cast<double>(AIRD(j)) + watch.septic_effluent > 1e-6) {
      watch.percolation_idle = soil_water(j) == watch.soil_before_percolation &&
                               SEPBTM(j) == watch.sepbtm && LATQ(j) == watch.latq &&
                               QTILE_DAY == 0.0f;
      if (watch.percolation_idle) {
        watch.septic_effluent = 0.0;
      } else {
        ++finding.percolation_days;
      }
    }
  } else if (name == "POTHOLE") {
    check_pothole_day(j);
    return false;
  } else if (name == "AUTOIRR") {
    measure_irrigation(AUTOIRR, true);
    return false;
  } else if (name == "WATUSE") {
    if (j == strand_hru && DAY_OF_YEAR == strand_day && CUR_YEAR == strand_year) {
      SHALLST(j) -= 0.01f;
      POT_VOL(j) += 0.01f;
    }
    if (PND_FR(j) > 0.01f) check_pond_day(j);
    watch.before_water_use = stores_of(j);
    water_use_seen = true;
  } else if (name == "SUMV") {
    // A day that leaves out water use (no rates this month) has its stores
    // before water use at the end of the day.
    if (!water_use_seen && !watch.start.empty()) {
      if (PND_FR(j) > 0.01f) check_pond_day(j);
      watch.before_water_use = stores_of(j);
    }
    water_use_seen = false;
    if (recharge_ran) {
      const double waiting = static_cast<double>(WET_SEEP_MM_DAY) + static_cast<double>(PND_SEEP_MM_DAY);
      if (std::fabs(static_cast<double>(SEEP_CARRY(j)) - waiting) > 1e-6 * waiting + 1e-9) {
        ++finding.carry_failures;
        report("seepage waiting for the next recharge", j, SEEP_CARRY(j), waiting);
      }
    }
    recharge_ran = false;
    if (static_cast<size_t>(j) >= deep_at_day_end.size()) deep_at_day_end.resize(static_cast<size_t>(j) + 1, -1.0);
    deep_at_day_end[static_cast<size_t>(j)] = DEEPST(j);
    if (static_cast<size_t>(j) >= held_at_day_end.size()) held_at_day_end.resize(static_cast<size_t>(j) + 1, -1.0);
    held_at_day_end[static_cast<size_t>(j)] = reached_by_routing(j);
    open_hru = 0;
    if (watch.start.empty()) {
      ++finding.open_water_days;
    } else {
      check_day(j);
      check_saturation(j, "at the end of the day");
    }
    biozone_layer = 0;
  }
  if (name == "VIRTUAL" && CMD_NUM1 >= 1 && CUR_SUB_HRU == HRUTOT(CMD_NUM1)) bmp_day_start();
  return true;
}

void watch_step_end(const char* step) {
  check_aquifer_entry(step);
  if (std::string(step) == "VIRTUAL" && CMD_NUM1 >= 1 && !bmp_days.empty() &&
      bmp_days.back().open)
    bmp_day_end();
}

#endif

// Runs the sample (or its variant `variant`), or the watershed in the
// directory `watershed`, in the test's process with the balance watch on;
// the files of the fixture directory `replaced`, if given, take the place of
// the watershed's own.
[[maybe_unused]] Finding run_with_watch(
    const std::string& variant, const std::string& watershed = OKAV_EXAMPLES,
    const std::string& replaced = "",
    const std::function<void(const std::filesystem::path&)>& edit = {}) {
#ifdef OKAV_CHECKED
  finding = Finding{};
  stores_at_day_end.clear();
  deep_at_day_end.clear();
  carry_at_end.clear();
  landscape_routed = false;
  run_on_mm.clear();
  soil_run_on_mm.clear();
  held_at_day_end.clear();
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("water_balance");
  dir.copy(watershed, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  if (!replaced.empty())
    for (const auto& e : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / replaced))
      fs::copy_file(e.path(), dir.path() / e.path().filename(), fs::copy_options::overwrite_existing);
  if (edit) edit(dir.path() / variant);
  fs::current_path(dir.path() / variant);
  reset_state();
  aquifer_at_end.clear();
  aquifer_known.clear();
  hru_day_step_probe = watch_step;
  hru_day_step_end_probe = watch_step_end;
  management_step_probe = watch_management;
  driver_step_probe = routing_starts;
  driver_step_end_probe = routing_ends;
  bmp_days.clear();
  ri_received_today = 0.0;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  management_step_probe = nullptr;
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  EXPECT_EQ(status, 0);
  check_bmp_days();
  reset_state();
  return finding;
#else
  (void)variant;
  (void)watershed;
  (void)replaced;
  (void)edit;
  return Finding{};
#endif
}

// The check sees a small leak on the one HRU-day it happens.
TEST(LandWaterBalance, FindsWaterLostOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  leak_hru = 5;
  leak_day = 200;
  leak_year = 2002;
  const Finding f = run_with_watch("");
  leak_hru = 0;
  EXPECT_EQ(f.failures, 1);
  EXPECT_EQ(f.precipitation_failures, 0);
  EXPECT_NE(f.first_failures.find("year 2002 day 200 HRU 5:"), std::string::npos) << f.first_failures;
#endif
}

// Water moved from the aquifer into the pothole store of an HRU without a
// pothole keeps the day's balance but would stay there for good: the check
// fails on that day, naming the store, and only then.
TEST(LandWaterBalance, WaterEnteringAStoreTheHruNeverReleasesFails) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  strand_hru = 5;
  strand_day = 200;
  strand_year = 2002;
  const Finding f = run_with_watch("");
  strand_hru = 0;
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_EQ(f.stranded_days, 1);
  EXPECT_NE(f.first_failures.find("year 2002 day 200 HRU 5: 0.01"), std::string::npos) << f.first_failures;
  EXPECT_NE(f.first_failures.find("entered the pothole, which no process of the HRU releases"), std::string::npos);
#endif
}

// Water put straight into the shallow aquifer, past its recharge, keeps the
// day's balance but no return flow would ever release it: the check fails on
// that day, naming the step, and only then.
TEST(LandWaterBalance, WaterEnteringTheAquiferPastItsRechargeFails) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  bypass_hru = 5;
  bypass_day = 200;
  bypass_year = 2002;
  const Finding f = run_with_watch("");
  bypass_hru = 0;
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_EQ(f.aquifer_bypass_days, 1);
  EXPECT_NE(f.first_failures.find("year 2002 day 200 HRU 5: 0.01"), std::string::npos) << f.first_failures;
  EXPECT_NE(f.first_failures.find("entered the shallow aquifer in ETACT"), std::string::npos);
#endif
}

TEST(LandWaterBalance, EveryHruDayOfTheSampleAndItsVariantsKeepsItsWater) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  struct Case {
    const char* variant;
    int days;
  };
  for (const Case c : {Case{"", 3 * 365}, Case{"measured", 2 * 365},
                       Case{"subdaily", 2 * 365}}) {
    SCOPED_TRACE(c.variant);
    const Finding f = run_with_watch(c.variant);
    EXPECT_EQ(f.hru_days + f.open_water_days, 12 * c.days);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    EXPECT_EQ(f.precipitation_failures, 0) << f.first_failures;
    EXPECT_EQ(f.saturation_breaches, 0) << f.first_breaches;
    EXPECT_EQ(f.irrigation_failures, 0) << f.first_failures;
    EXPECT_EQ(f.stray_water_use_days, 0);
    EXPECT_EQ(f.seepage_failures, 0) << f.first_failures;
    EXPECT_EQ(f.carry_failures, 0) << f.first_failures;
    EXPECT_EQ(f.aquifer_bypass_days, 0) << f.first_failures;
    EXPECT_GT(f.reservoir_seepage_mm, 0.0);  // the lake seeps into subbasin 3's aquifers
    // and the seepage raises their recharge on the days after.
    EXPECT_GT(f.carried_seepage_days, 0);
    EXPECT_GT(f.totals[19], 0.0);  // the summer stock watering
    EXPECT_GT(f.irrigations[4] + f.irrigations[5], 0);  // the corn's July irrigations
    // The farmstead septic system of HRU 8 works every day its biozone is
    // not frozen.
    EXPECT_GT(f.septic_days, c.days / 2);
    // Once the soil-water step takes the water of wet days it takes it on
    // every wet day: the allowance for a step not yet built hides nothing.
    if (f.percolation_days > 0) {
      EXPECT_EQ(f.unbuilt_percolation_days, 0);
    }
    std::printf("[%s] %d land HRU-days, %d open-water, %d wet days without a soil-water step; worst %.3g of the allowance; "
                "%d HRU-days at saturation, largest excess %.3g mm\n",
                c.variant, f.hru_days, f.open_water_days, f.unbuilt_percolation_days, f.worst,
                f.saturated_days, f.worst_excess);
    for (size_t k = 0; k < std::size(flux_names); ++k)
      std::printf("  %-40s %12.3f mm\n", flux_names[k], f.totals[k]);
  }
#endif
}

// The sample irrigates its corn on schedule from the deep aquifers of
// subbasin 2 (a fifth lost on the way) and from outside, and its soybean
// automatically from the shallow aquifers of subbasin 1; here subbasin 2
// also waters stock from the shallow aquifers in summer, returns water to
// them in winter, recharges its deep aquifers in spring and draws on ponds
// it does not have. Every application reaches its HRU from its source and
// every HRU-day keeps its water.
TEST(LandWaterBalance, IrrigationAndWaterUseKeepTheWater) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  for (const char* variant : {"", "subdaily"}) {
    SCOPED_TRACE(variant);
    const Finding f = run_with_watch(variant, OKAV_EXAMPLES, "water_balance/irrigated");
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    EXPECT_EQ(f.irrigation_failures, 0) << f.first_failures;
    EXPECT_EQ(f.stray_water_use_days, 0);
    EXPECT_EQ(f.saturation_breaches, 0) << f.first_breaches;
    EXPECT_GT(f.irrigations[3], 0);
    EXPECT_GT(f.irrigations[4], 0);
    EXPECT_GT(f.irrigations[5], 0);
    EXPECT_GT(f.totals[22], 0.0);  // water-use returns and additions
    // HRU 6 irrigated from its own subbasin's aquifers, in the three-year run.
    if (*variant == '\0') {
      EXPECT_GT(f.totals[21], 0.0);
    }
    std::printf("[%s] irrigations from shallow / deep aquifers / outside: %d / %d / %d, %.1f mm; "
                "worst %.3g of the allowance\n",
                variant, f.irrigations[3], f.irrigations[4], f.irrigations[5], f.irrigated_mm,
                f.worst);
    for (size_t k = 0; k < std::size(flux_names); ++k)
      std::printf("  %-40s %12.3f mm\n", flux_names[k], f.totals[k]);
  }
#endif
}

// Subbasin 2 with a wetland drained by a fifth of each of its HRUs: every
// HRU-day keeps its water (the rain on the wetland in, the runoff over its
// surface out, its seepage waiting for the next recharge), each day's
// seepage raises the HRU's next recharge by (1 - delay) x its depth, and
// every wetland-day closes its sediment and nutrients. 0.01 mm taken from
// the wetland on one day is found.
TEST(LandWaterBalance, AWetlandKeepsTheWaterSedimentAndNutrientsItTakes) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  const Finding f = run_with_watch("", OKAV_EXAMPLES, "water_balance/wetland");
  EXPECT_EQ(f.hru_days + f.open_water_days, 12 * 3 * 365);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.wetland_sediment_failures, 0) << f.first_failures;
  EXPECT_EQ(f.wetland_nutrient_failures, 0) << f.first_failures;
  EXPECT_EQ(f.carry_failures, 0) << f.first_failures;
  // Four HRUs over three years, holding water and releasing some days.
  EXPECT_EQ(f.wetland_days + f.wetland_empty_days, 4 * 3 * 365);
  EXPECT_GT(f.wetland_release_days, 0);
  EXPECT_GT(f.carried_seepage_days, 4 * 3 * 365 - 10);
  EXPECT_GT(f.totals[18], 0.0);  // rain on the wetland
  EXPECT_GT(f.totals[23], 0.0);  // runoff over its surface
  std::printf("%d wetland-days holding water, %d releasing, %d emptied; worst %.3g of the allowance\n",
              f.wetland_days, f.wetland_release_days, f.wetland_empty_days, f.worst);

  leak_hru = 7;
  leak_day = 150;
  leak_year = 2003;
  leak_from_wetland = true;
  const Finding g = run_with_watch("", OKAV_EXAMPLES, "water_balance/wetland");
  leak_hru = 0;
  leak_from_wetland = false;
  EXPECT_EQ(g.failures, 1);
  EXPECT_NE(g.first_failures.find("year 2003 day 150 HRU 7:"), std::string::npos) << g.first_failures;
#endif
}

// Subbasin 1 with a pond drained by three tenths of each of its HRUs: every
// HRU-day keeps its water (the rain on the pond in, its seepage waiting for
// the HRU's next recharge), and every pond-day closes its sediment and
// nutrients.
TEST(LandWaterBalance, APondKeepsTheWaterSedimentAndNutrientsItTakes) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  struct Case {
    const char* variant;
    int years;
  };
  // The daily sample and the sub-daily one, whose pond goes step by step.
  for (const Case c : {Case{"", 3}, Case{"subdaily", 2}}) {
    SCOPED_TRACE(c.variant);
    const Finding f = run_with_watch(c.variant, OKAV_EXAMPLES, "water_balance/pond");
    EXPECT_EQ(f.hru_days + f.open_water_days, 12 * c.years * 365);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    EXPECT_EQ(f.pond_sediment_failures, 0) << f.first_failures;
    EXPECT_EQ(f.pond_nutrient_failures, 0) << f.first_failures;
    EXPECT_EQ(f.seepage_failures, 0) << f.first_failures;
    EXPECT_EQ(f.carry_failures, 0) << f.first_failures;
    EXPECT_EQ(f.pond_days + f.pond_dry_days, 5 * c.years * 365);
    EXPECT_GT(f.pond_release_days, 0);
    EXPECT_GT(f.totals[24], 0.0);  // rain on the pond
    std::printf("[%s] %d pond-days holding water, %d releasing, %d dry; worst %.3g of the allowance\n",
                c.variant, f.pond_days, f.pond_release_days, f.pond_dry_days, f.worst);
  }
#endif
}

// HRU 7 drains a quarter of its area into a pothole: in the sub-daily
// sample, and in a daily copy whose management releases the pothole in
// June and August and impounds it again in July and September. Every
// HRU-day keeps its water (the spill and tile water leave with the water
// yield, the seepage waits for the next day), and every pothole-day closes
// its water, sediment and nutrients; a released day changes nothing.
TEST(LandWaterBalance, APotholeKeepsTheWaterSedimentAndNutrientsItTakes) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  struct Case {
    const char* variant;
    const char* replaced;
    int years;
    bool releases;
  };
  for (const Case c : {Case{"subdaily", "", 2, false}, Case{"", "water_balance/pothole", 3, true}}) {
    SCOPED_TRACE(c.variant);
    const Finding f = run_with_watch(c.variant, OKAV_EXAMPLES, c.replaced);
    EXPECT_EQ(f.hru_days + f.open_water_days, 12 * c.years * 365);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    EXPECT_EQ(f.pothole_failures, 0) << f.first_failures;
    EXPECT_EQ(f.pothole_days + f.pothole_released_days, c.years * 365);
    EXPECT_GT(f.pothole_outflow_days, 0);
    EXPECT_GT(f.totals[26], 0.0);  // spill and tile outflow
    if (c.releases) {
      // Released from June 1 to July 9 in the two soybean years and through
      // August in the corn year.
      EXPECT_EQ(f.pothole_released_days, 2 * 39 + 31);
    } else {
      EXPECT_EQ(f.pothole_released_days, 0);
    }
    std::printf("[%s] %d pothole-days worked, %d released, %d with outflow; worst %.3g of the allowance\n",
                c.variant, f.pothole_days, f.pothole_released_days, f.pothole_outflow_days, f.worst);
  }
#endif
}

// The variant whose corn draws on reach 3 and whose soybean on the lake: the
// water the routing commands leave waiting on the HRUs enters their soil
// once, and every HRU-day keeps its water.
TEST(LandWaterBalance, IrrigationFromTheReachAndTheLakeKeepsTheWater) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  const Finding f = run_with_watch("transfer");
  EXPECT_EQ(f.hru_days + f.open_water_days, 12 * 3 * 365);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.irrigation_failures, 0) << f.first_failures;
  EXPECT_EQ(f.saturation_breaches, 0) << f.first_breaches;
#endif
}

// One household on a working septic system (2.5 persons, a 75 m2 biozone at
// 500 mm) in a three-layer loam over an impervious layer at 3 m: the effluent
// fills the profile faster than the impervious layer lets it out, and for ten
// years the water above saturation moves on instead of piling up in the
// layers.
TEST(LandWaterBalance, SepticEffluentNeverFillsTheSoilAboveSaturation) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  const Finding f = run_with_watch("", std::string(OKAV_TEST_DATA) + "/septic_saturation");
  EXPECT_EQ(f.hru_days, 3652);  // 2001-2010
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.saturation_breaches, 0) << f.first_breaches;
  // The system works and the profile does fill to saturation.
  EXPECT_GT(f.septic_days, 3000);
  EXPECT_GT(f.saturated_days, 1000);
  std::printf("%d HRU-days with effluent, %d at saturation, largest excess %.3g mm\n",
              f.septic_days, f.saturated_days, f.worst_excess);
#endif
}

// Half of every reach's transmission loss goes to the deep aquifers of its
// subbasin's HRUs: the land balance still closes, and the sewage water that
// the bed of reach 3 loses does reach the aquifers.
TEST(LandWaterBalance, DeepShareOfReachLossesJoinsTheHruAquifers) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  auto half_to_deep = [](const std::filesystem::path& dir) {
    std::ifstream in(dir / "basins.bsn");
    std::string text, line;
    int n = 0;
    while (std::getline(in, line)) {
      if (++n == 65) line = "           0.500    | TLOSS_DEEP_FRAC";
      text += line + "\n";
    }
    in.close();
    std::ofstream(dir / "basins.bsn") << text;
  };
  const Finding f = run_with_watch("", OKAV_EXAMPLES, "", half_to_deep);
  EXPECT_EQ(f.hru_days + f.open_water_days, 12 * 3 * 365);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_GT(f.reach_deep_recharge, 0.0);
  std::printf("deep recharge from the reaches: %.1f m3\n", f.reach_deep_recharge);
#endif
}

// Subbasin 3 with a band of no area between its bands (fractions 0.3, 0.3,
// 0.2, 0 and 0.2): the bands end at the empty one for the weather, the snow
// and the evaporation alike, so every HRU-day's precipitation lands and its
// water balance closes.
TEST(LandWaterBalance, ABandWithoutAreaEndsTheBandsEverywhere) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  const Finding f = run_with_watch("subdaily", OKAV_EXAMPLES, "water_balance/zero_band");
  EXPECT_EQ(f.hru_days + f.open_water_days, 12 * 2 * 365);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.precipitation_failures, 0) << f.first_failures;
#endif
}

// The landscape-routing variant: subbasin 1 runs its cropland and town on
// across its pasture and forest, and in subbasin 2 a landscape-routing
// command runs the pasture and forest of routing unit 1 on across the
// cropland of unit 2, where HRU 7 keeps its share in its pothole. Every
// HRU-day keeps its water with the run-on of the night before counted in
// (what soaked into the soil, filled the pothole or waits for the aquifer).
TEST(LandWaterBalance, RunOnFromLandscapeRoutingKeepsTheWater) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  const Finding f = run_with_watch("landscape");
  EXPECT_EQ(f.hru_days + f.open_water_days, 12 * 3 * 365);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.saturation_breaches, 0) << f.first_breaches;
  EXPECT_EQ(f.pothole_failures, 0) << f.first_failures;
  EXPECT_GT(f.run_on_nights, 100);
  EXPECT_GT(f.totals[27], 0.0);  // run-on kept
  EXPECT_GT(f.totals[3], 0.0);   // groundwater routed onto the HRUs
  // Every routed water entered a receiving HRU or the record handed on,
  // and each receiving HRU booked what it kept as its inflow.
  EXPECT_EQ(f.routing_failures, 0) << f.first_failures;
  EXPECT_EQ(f.run_on_booking_failures, 0) << f.first_failures;
  EXPECT_GT(f.kept_m3, 0.01 * f.routed_m3);
  // Each year the basin balances: what the HRU days give the channel (their
  // run-on counted once) is the water yield the watershed reports, within
  // 0.5 % of the year's precipitation.
  EXPECT_EQ(f.reported_yield.size(), 3u);
  for (const auto& [year, reported] : f.reported_yield) {
    const double land = f.land_yield.at(year), p = f.precipitation.at(year);
    EXPECT_NEAR(reported, land, 0.005 * p) << year;
    std::printf("%d: precipitation %.1f mm, water yield %.1f mm reported, %.1f mm from the HRU days\n", year, p,
                reported, land);
  }
  std::printf("%d HRU-nights with run-on, %.1f mm kept; %.0f of %.0f m3 routed kept; worst %.3g of the allowance\n",
              f.run_on_nights, f.totals[27], f.kept_m3, f.routed_m3, f.worst);

  // Water lost from HRU 3's soil on the night after 10 May 2002 (outside
  // the routing) is found on HRU 3's next day.
  night_leak_hru = 3;
  night_leak_day = 130;
  night_leak_year = 2002;
  const Finding g = run_with_watch("landscape");
  night_leak_hru = 0;
  EXPECT_EQ(g.failures, 1);
  EXPECT_NE(g.first_failures.find("year 2002 day 131 HRU 3:"), std::string::npos) << g.first_failures;
#endif
}

// The sub-daily sample at option 3 with subbasin 1's urban land draining to
// a pond and filter, a filter that starts in July 2001 (its drain pipe
// capping the outflow) and a retention-irrigation basin that waters the
// town: every HRU-day keeps its water, every unit-stage day closes its
// water and solids, and the retention irrigation the HRUs received is
// compared with what the ponds gave, the differences named. A unit of
// water planted in the pond on one day is found on that day.
TEST(LandWaterBalance, UrbanBmpUnitsKeepTheirWaterAndSolidsAtOption3) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  const auto with_units = [](const fs::path& sub) {
    for (const auto& e : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / "bmp_units")) {
      fs::remove(sub / e.path().filename());
      fs::copy_file(e.path(), sub / e.path().filename());
    }
  };
  const Finding f = run_with_watch("subdaily", OKAV_EXAMPLES, "", with_units);
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  EXPECT_EQ(f.bmp_water_failures, 0) << f.first_failures;
  EXPECT_EQ(f.bmp_solids_failures, 0) << f.first_failures;
  EXPECT_GT(f.bmp_stage_days, 100);
  // Retention irrigation: planned from what the ponds held, given by them
  // (at most what they held after the day's losses), received by the
  // town's soil: the share of each HRU less what a full profile could not
  // take. The differences are named and printed.
  const double beyond_held = f.ri_planned - f.ri_pumped;
  EXPECT_GT(f.ri_pumped, 0.0);
  EXPECT_GE(beyond_held, -0.01 * f.ri_days);
  EXPECT_GE(f.ri_lost_on_full_soil, -1e-4 * f.ri_planned - 0.01);
  EXPECT_NEAR(f.ri_received, f.ri_planned - f.ri_lost_on_full_soil,
              1e-4 * f.ri_received + 0.01);
  EXPECT_EQ(f.ri_days_not_run, 0);
  std::printf("%d unit-stage days; retention irrigation planned %.3f m3; the ponds gave %.3f m3 "
              "(planned beyond what they held %.3f m3); the HRUs received %.3f m3 (lost on full "
              "soil %.3f m3)\n",
              f.bmp_stage_days, f.ri_planned, f.ri_pumped, beyond_held, f.ri_received,
              f.ri_lost_on_full_soil);
  bmp_leak_m3 = 1.0f;
  const Finding g = run_with_watch("subdaily", OKAV_EXAMPLES, "", with_units);
  bmp_leak_m3 = 0.0f;
  EXPECT_EQ(g.bmp_water_failures, 1) << g.first_failures;
#endif
}

}  // namespace
