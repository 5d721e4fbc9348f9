// The land phase keeps its nitrogen and phosphorus step by step: over every
// HRU-day of the sample watershed and its variants, each routine of the HRU
// day that only moves nutrients between the HRU's pools and the day's paths
// out (mineralisation and immobilisation, nitrification, leaching, uptake and
// growth with the legumes' fixation counted in, leaf fall and dormancy, the sediment-bound loads,
// phosphorus sorption, evaporation carrying nitrate up, the runoff and
// subsurface lags, ponds and filters) leaves their sum unchanged, within
// 1e-4 of what it moved and the rounding of the pools.
// The routines that bring nutrients in or take them out of the land phase
// (fertiliser, manure, grazing and harvest in the operations;
// volatilisation; rain and deposition; septic effluent; the
// aquifer's recharge, decay and groundwater loads; what filter strips,
// buffers, grassed waterways and BMPs trap from the runoff, which may never
// be negative; the share of the
// lateral flow's nitrate removed on its way to the stream, which the
// leaching step keeps as the day's LATNO3_REMOVED_DAY) are listed apart with
// what they brought and took over the run. The whole day of every HRU is
// then closed as one budget, in = out + the change of every pool, within
// 1e-5 of what came in and went out and the rounding of the pools, with the
// in and out terms worked out from what brings or takes the nutrients (the
// operation's amount and the fertiliser's fractions, the grazing
// parameters, the yield and the plant's fractions, rain and deposition
// rates, the septic effluent, the aquifer's recharge lag and losses), not
// from the steps' change; see the whole-day section below. Grazing's
// trampling and a planting over a growing plant only move nutrients within
// the HRU: no term stands for them. The septic biozone's gain on a
// working day is checked against the day's effluent loads (its
// denitrification is a path of the day).
// The checks run on the sample and every variant of it (measured weather,
// sub-daily, sub-daily channel routing, transfer and landscape routing,
// whose run-on moves water between HRUs between their days), the sample
// and its sub-daily channel routing under soil carbon model 2, and the
// sample with its
// pasture sown again over the growing grass every summer and one HRU so far
// from the stream that all its lateral nitrate is removed on the way.
// Pools: the soil layers' nitrate, ammonium, stable and active humus,
// fresh residue and manure nitrogen (under soil carbon model 2 its
// metabolic and structural litter, microbial biomass, slow and passive
// humus nitrogen, of which the shared organic pools are copies), and their soluble, active, stable,
// humus, fresh and manure phosphorus; the plant's nitrogen and phosphorus;
// the shallow aquifer's nitrate; the surface-runoff and subsurface lag
// stores. Paths of the day: nitrate in surface runoff, lateral and tile flow
// and groundwater, nitrate percolated below the profile, organic nitrogen
// and phosphorus with sediment, soluble phosphorus in runoff and
// groundwater, mineral phosphorus on sediment, and denitrification.
// Landscape routing moves the nitrate and soluble phosphorus of the water
// it routes between the HRUs' days: across every routing call the record's
// dissolved nutrients (a subbasin's own chain: those of its HRUs' yields)
// are what the receiving HRUs' soil layers, potholes and aquifers gained
// plus what the record handed on holds.
// The state is read through the subbasin day's and the management
// operations' step probes; the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "sample_probe_run.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {
#ifdef OKAV_CHECKED
double nitrogen_pools(int j) {
  double n = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    n += double(SOL_NO3(l, j)) + double(SOL_NH3(l, j));
    if (CARBON_OPTION == 2)
      n += double(SOL_LMN(l, j)) + double(SOL_LSN(l, j)) + double(SOL_BMN(l, j)) +
           double(SOL_HSN(l, j)) + double(SOL_HPN(l, j));
    else
      n += double(SOL_ORGN(l, j)) + double(SOL_AORGN(l, j)) + double(SOL_FON(l, j)) +
           double(SOL_MN(l, j));
  }
  n += double(PLANTN(j)) + double(SHALLST_N(j)) + double(SURF_BS(3, j)) + double(SURF_BS(5, j)) +
       double(BSS(2, j)) + double(BSS(4, j));
  return n;
}
double nitrogen_paths(int j) {
  return double(SURQNO3(j)) + double(SEDORGN(j)) + double(LATNO3(j)) + double(TILENO3(j)) +
         double(NO3GW(j)) + double(PERCN(j)) + double(DENITRIF_DAY);
}
double phosphorus_pools(int j) {
  double p = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l)
    p += double(SOL_ORGP(l, j)) + double(SOL_FOP(l, j)) + double(SOL_SOLP(l, j)) +
         double(SOL_ACTP(l, j)) + double(SOL_STAP(l, j)) + double(SOL_MP(l, j));
  p += double(PLANTP(j)) + double(SURF_BS(4, j)) + double(SURF_BS(6, j)) + double(SURF_BS(7, j)) +
       double(SURF_BS(8, j));
  return p;
}
double phosphorus_paths(int j) {
  return double(SURQSOLP(j)) + double(SEDORGP(j)) + double(SEDMINPA(j)) + double(SEDMINPS(j)) +
         double(MINPGW(j));
}
// The routines that exchange nutrients with the world outside the land
// phase, and the day's boundaries (the reset clears the day's paths).
// The practices that trap part of the runoff's loads (filter strips,
// buffers, grassed waterways, fixed and urban BMPs): what they trap leaves
// the land phase; they may never add any.
bool traps(const std::string& step) {
  return step == "FILTER" || step == "FILTW" || step == "BUFFER" || step == "GRASS_WWAY" ||
         step == "BMPFIXED" || step == "URB_BMP";
}

// Urban runoff quality replaces the impervious share of the day's loads by
// the storm loads of the regression or the wash-off of curb solids, which
// build up on the town's surfaces outside the soil pools. The HRU's
// potholes, ponds and wetlands take loads into pools of their own and give
// them back; the land water-balance check closes their water, sediment and
// nutrients on every day they work.
bool exchanges(const std::string& step) {
  static const char* const names[] = {"VARINIT", "SUMV",    "OPERATN", "CONFERT",  "GRAZE",
                                      "NITVOL",  "NRAIN",   "BIOZONE", "GW_NO3",   "GWNUTR",
                                      "URBAN",   "URBANHR", "POTHOLE", "POTHOLEHR", "WETLAN",
                                      "HRUPOND", "HRUPONDHR"};
  for (const char* n : names)
    if (step == n) return true;
  return false;
}

struct Finding {
  int steps_checked = 0, failures = 0;
  int routing_calls = 0, routing_failures = 0;
  double routed_n = 0.0, routed_p = 0.0, kept_n = 0.0, kept_p = 0.0;  // kg over the run
  double riparian_removal = 0.0;
  int septic_days = 0;
  double fixed = 0.0;  // fixed by legumes
  double n_trapped = 0.0, p_trapped = 0.0;  // by filter strips, waterways and BMPs
  int full_removal_days = 0;  // days on which all the lateral nitrate was removed
  // Plantings over a growing plant, and the nitrogen and phosphorus its
  // plant held then (kg/ha, summed).
  int replantings = 0;
  double replanted_n = 0.0, replanted_p = 0.0;
  double worst = 0.0;
  std::map<std::string, double> n_exchanged, p_exchanged;  // net over the run (kg/ha, summed over HRUs)
  std::string first_failures;
};
Finding finding;

double n_before = 0.0, p_before = 0.0, n_pools_before = 0.0, p_pools_before = 0.0;

// A leak put in on purpose: in the leaching step of this HRU-day 0.01 kg/ha
// of the surface layer's nitrate vanishes (year 0 = none).
int leak_hru = 0, leak_day = 0, leak_year = 0;

// Leaks put in on purpose in steps that exchange nutrients with the world
// outside the land phase, which only the whole-day budget can find: 0.01
// kg/ha of the surface layer's ammonium or soluble phosphorus vanishes on a
// fertiliser day, a grazing day, in the deposition and in the aquifer step.
struct ExchangeLeak {
  const char* step;
  int hru, day, year;
  bool nitrogen;
};
constexpr ExchangeLeak EXCHANGE_LEAKS[] = {{"OPERATN", 1, 118, 2001, true},
                                           {"GRAZE", 3, 150, 2001, false},
                                           {"NRAIN", 4, 60, 2002, true},
                                           {"GW_NO3", 9, 100, 2002, true}};
bool exchange_leaks = false;

int septic_state = 0;  // the septic system's state as the biozone step begins

// ---- The whole day of every HRU ----------------------------------------
// From the pools as the HRU's day begins to the pools as its summation
// begins, in = out + the change of every pool, where in and out are worked
// out from what brings or takes the nutrients: the operation's amount times
// the fertiliser's nutrient fractions; the grazing parameters (what the
// animals eat, their manure); the yield times the plant's nutrient
// fractions, capped as the harvest routines cap them; rain times its
// concentrations plus dry deposition; ammonia volatilisation from the soil
// temperature, water and depth; the septic effluent; the aquifer's delayed
// recharge, its nitrate lost with revap and deep percolation and its decay;
// the groundwater's soluble phosphorus. What only the model's own daily
// values give is taken from them: the nitrogen fixed (NFIX_DAY), the
// denitrification (DENITRIF_DAY), the harvested mass (YIELD_DAY), the loads
// of the day's paths. What urban runoff quality, the HRU's water bodies,
// the trapping practices, continuous fertilisation and a failing septic
// system's restore exchange is taken as their step's change. The nitrate
// that the lateral flow loses on its way to the stream is the day's
// LATNO3_REMOVED_DAY. Trampling moves the trampled mass's nutrients from
// the plant to the residue, and a planting over a growing plant hands the
// plant's nutrients on to the new one: neither is a term of the day.
struct DayTerms {
  double n_net = 0.0, p_net = 0.0;        // in - out of the day
  double n_through = 0.0, p_through = 0.0;  // what came in and went out
};
struct DayFailure {
  int year, day, hru;
  double n, p;  // unaccounted nitrogen and phosphorus (kg/ha)
};
struct DayBudget {
  int days = 0, failures = 0;
  std::vector<DayFailure> failed;  // the first ten
  double worst = 0.0;
  std::map<std::string, double> n_terms, p_terms;  // + in, - out (kg/ha, summed over HRUs)
  std::string first_failures;
};
DayBudget budget;

bool day_open = false;
int day_hru = 0;
double day_n_start = 0.0, day_p_start = 0.0, day_n_paths0 = 0.0, day_p_paths0 = 0.0;
DayTerms day;

void term(const char* name, double n, double p) {
  day.n_net += n;
  day.p_net += p;
  day.n_through += std::fabs(n);
  day.p_through += std::fabs(p);
  budget.n_terms[name] += n;
  budget.p_terms[name] += p;
}

// The plant's nitrogen and phosphorus as a harvest begins; the yield it
// takes is known once the harvest routine has set the day's yield.
struct PendingHarvest {
  bool open = false;
  double plant_n = 0.0, plant_p = 0.0, conc_n = 0.0, conc_p = 0.0, cap = 0.0;
};
PendingHarvest harvest;

void close_harvest() {
  if (!harvest.open) return;
  harvest.open = false;
  const double y = std::max(0.0, double(YIELD_DAY));
  const double n = std::min(y * harvest.conc_n, harvest.cap * harvest.plant_n);
  const double p = std::min(y * harvest.conc_p, harvest.cap * harvest.plant_p);
  term("harvested yield", -std::max(0.0, n), -std::max(0.0, p));
}

void open_harvest(int j, double cap, bool plant_fractions) {
  const int p = IDPLT(j);
  harvest.open = true;
  harvest.plant_n = double(PLANTN(j));
  harvest.plant_p = double(PLANTP(j));
  harvest.conc_n = plant_fractions ? double(PLTFR_N(j)) : double(CNYLD(p));
  harvest.conc_p = plant_fractions ? double(PLTFR_P(j)) : double(CPYLD(p));
  harvest.cap = cap;
}

double fertiliser_n(int n) { return double(FMINN(n)) + double(FORGN(n)); }
double fertiliser_p(int n) { return double(FMINP(n)) + double(FORGP(n)); }

// One grazing day: what the animals eat leaves with them, capped by the
// least biomass and by the plant's nutrients; the trampled biomass goes to
// the residue with what nitrogen and phosphorus of it the plant holds (a
// move within the HRU); the manure comes in with its fertiliser entry's
// fractions.
void grazing_day(int j) {
  const double bmin = double(BIO_MIN(j));
  const double b0 = double(BIO_MS(j));
  if (!(BIO_MS(j) > BIO_MIN(j))) return;
  const double fn = double(PLTFR_N(j)), fp = double(PLTFR_P(j));
  const double b1 = std::max(b0 - double(BIO_EAT(j)), bmin);
  const double eaten = b0 - b1;
  const double n1 = std::max(0.0, double(PLANTN(j)) - eaten * fn);
  const double p1 = std::max(0.0, double(PLANTP(j)) - eaten * fp);
  term("eaten by grazing animals", -(double(PLANTN(j)) - n1), -(double(PLANTP(j)) - p1));
  const double m = double(MANURE_KG(j));
  const int e = MANURE_ID(j);
  if (m > 0.0 && CARBON_OPTION >= 0 && CARBON_OPTION <= 2)
    term("manure of grazing animals", m * fertiliser_n(e), m * fertiliser_p(e));
}

// Rain's nitrate and ammonium on the day's water reaching the soil, and
// the dry deposition.
void deposition(int j) {
  const int s = HRU_SUB(j);
  const double rain = double(PRECIP_DAY);
  double wet = 0.0, dry = 0.0;
  if (ATMO_DEP_OPTION == 1) {
    const int m = DEPOSITION_MONTH_INDEX;
    wet = 0.01 * (double(RAMMO_MO(m, s)) + double(RCN_MO(m, s))) * rain;
    dry = double(DRYDEP_NH4_MO(m, s)) + double(DRYDEP_NO3_MO(m, s));
  } else {
    wet = 0.01 * (double(RAMMO_SUB(s)) + double(RCN_SUB(s))) * rain;
    dry = (double(DRYDEP_NH4(s)) + double(DRYDEP_NO3(s))) / 365.0;
  }
  term("rain and deposition", wet + dry, 0.0);
}

// Ammonia volatilised from each layer warmer than about 5 degrees C (the
// biozone of a working septic system aside), with the floor of 1e-6 kg/ha
// that the ammonium pool keeps.
void volatilisation(int j) {
  double change = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    const double nh3 = double(SOL_NH3(l, j));
    const double tf = 0.41 * (double(SOL_TMP(l, j)) - 5.0) / 10.0;
    if (!(nh3 > 0.0) || tf < 0.001) continue;
    if (I_SEP(j) == l && ISEP_OPT(j) == 1) continue;
    const double wp = double(SOL_WPMM(l, j)), water = wp + double(SOL_ST(l, j));
    const double limit = wp + 0.25 * double(SOL_FC(l, j));
    double wf = 1.0;
    if (water < limit) wf = limit - wp > 0.0 ? (water - wp) / (limit - wp) : 0.0;
    const double top = l == 1 ? 0.0 : double(SOL_Z(l - 1, j));
    const double mid = (double(SOL_Z(l, j)) + top) * 0.5;
    const double df = 1.0 - mid / (mid + std::exp(4.706 - 0.0305 * mid));
    const double nc = tf * wf, vc = tf * df * 0.15;
    const double loss = nh3 * (1.0 - std::exp(-nc - vc));
    const double nf = 1.0 - std::exp(-nc), vf = 1.0 - std::exp(-vc);
    double left = nh3, nitrified = 0.0, vol = 0.0;
    if (nf + vf > 1e-6) {
      vol = loss * vf / (vf + nf);
      nitrified = std::max(0.0, loss - vol);
      left = std::max(1e-6, left - nitrified);
    }
    left = std::max(1e-6, left - vol);
    change += left - nh3 + nitrified;
  }
  term("volatilised", change, 0.0);
}

// The shallow aquifer: its nitrate recharge arrives delayed; it loses
// nitrate with revap and deep percolation and decays (its return flow's
// nitrate, NO3GW, is a path of the day).
void aquifer_nitrate(int j) {
  const double d = double(GW_DELAYE(j));
  const double yesterday = double(RCHRG_N(j)) < 1e-6 ? 0.0 : double(RCHRG_N(j));
  const double recharge = (1.0 - d) * double(PERCN(j)) + d * yesterday;
  term("aquifer recharge", recharge, 0.0);
  double s1 = double(SHALLST_N(j)) + recharge;
  double lost = 0.0;
  if (s1 < 1e-6) {
    lost += s1;
    s1 = 0.0;
  }
  auto floored = [](float v) { return v < 1e-6f ? 0.0 : double(v); };
  const double q = floored(GW_Q(j)), revap = floored(SA_REVAP_DAY), deep = floored(DA_RCHG_DAY);
  const double w = floored(SHALLST(j)) + q + revap + deep;
  double c = w > 1.0 ? s1 / w : 0.0;
  if (c < 1e-6) c = 0.0;
  const double no3gw = c * q;
  const double r = std::max(1e-6, c * revap), p = std::max(1e-6, c * deep);
  const double s2 = std::max(0.0, s1 - no3gw - r - p);
  const double s3 = std::max(0.0, s2 * double(GW_NLOSS(j)));
  lost += (s1 - no3gw - s2) + (s2 - s3);
  term("aquifer revap, deep percolation and decay", -lost, 0.0);
}

void open_day(int j) {
  day_open = true;
  day_hru = j;
  day = DayTerms{};
  harvest = PendingHarvest{};
  day_n_start = nitrogen_pools(j);
  day_p_start = phosphorus_pools(j);
}

void close_day(int j) {
  if (!day_open || j != day_hru) return;
  day_open = false;
  close_harvest();
  ++budget.days;
  const double n_pools = nitrogen_pools(j), p_pools = phosphorus_pools(j);
  const double n_paths = nitrogen_paths(j) - day_n_paths0;
  const double p_paths = phosphorus_paths(j) - day_p_paths0;
  const double dn = n_pools - day_n_start + n_paths - day.n_net;
  const double dp = p_pools - day_p_start + p_paths - day.p_net;
  // 1e-5 of what came in and went out (so that a leak of 0.01 kg/ha shows
  // on a day of 150 kg/ha of fertiliser too), and the single-precision
  // rounding of the pools over the day's steps.
  const double eps = double(FLT_EPSILON);
  const double n_allow = 1e-5 * (day.n_through + n_paths) + 2.0 * eps * n_pools + 1e-6;
  const double p_allow = 1e-5 * (day.p_through + p_paths) + 2.0 * eps * p_pools + 1e-6;
  budget.worst = std::max({budget.worst, std::fabs(dn) / n_allow, std::fabs(dp) / p_allow});
  if (std::fabs(dn) > n_allow || std::fabs(dp) > p_allow) {
    if (++budget.failures <= 10) {
      budget.failed.push_back({CUR_YEAR, DAY_OF_YEAR, j, dn, dp});
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j
         << " whole day: nitrogen unaccounted " << dn << " kg/ha, phosphorus " << dp << " kg/ha\n";
      budget.first_failures += os.str();
    }
  }
}

bool management_before(const char* r) {
  const int j = CUR_HRU;
  if (j < 1 || !day_open) return true;
  close_harvest();
  const std::string routine(r);
  if (routine == "FERT") {
    const int n = OP_FERT_ID;
    const double a = double(OP_FERT_KG);
    if (CARBON_OPTION >= 0 && CARBON_OPTION <= 2)
      term("fertiliser and manure applied", a * fertiliser_n(n), a * fertiliser_p(n));
  } else if (routine == "GRAZE") {
    grazing_day(j);
  } else if (routine == "PLANTOP" && BIO_MS(j) > 0.0f) {
    // A planting over standing biomass (the planting sets the growth flag
    // before it starts the season, so the plant's mass tells).
    ++finding.replantings;
    finding.replanted_n += double(PLANTN(j));
    finding.replanted_p += double(PLANTP(j));
  } else if (routine == "HARVKILLOP") {
    open_harvest(j, 0.8, false);
  } else if (routine == "HARVESTOP") {
    open_harvest(j, 0.8, OP_HI_OVERRIDE > 0.0f);
  } else if (routine == "HARVGRAINOP") {
    open_harvest(j, 0.85, false);
  }
  return true;
}

// The whole-day budget's part of the step probes.
void day_before(const std::string& step, int j) {
  if (step == "VARINIT") open_day(j);
  if (!day_open || j != day_hru) return;
  if (step == "SUMV") close_day(j);
  else if (step == "GRAZE") grazing_day(j);
  else if (step == "NRAIN") deposition(j);
  else if (step == "NITVOL") volatilisation(j);
  else if (step == "GW_NO3") aquifer_nitrate(j);
  else if (step == "GWNUTR") term("groundwater soluble phosphorus", 0.0, double(GWMINP(j)) * double(GW_Q(j)) / 100.0);
}

void day_after(const std::string& step, int j, double dn, double dp) {
  if (!day_open || j != day_hru) return;
  close_harvest();
  if (step == "VARINIT") {
    day_n_paths0 = nitrogen_paths(j);
    day_p_paths0 = phosphorus_paths(j);
  } else if (step == "PLANTMOD") {
    term("fixed by legumes", double(NFIX_DAY), 0.0);
  } else if (step == "BIOZONE" && septic_state != 1) {
    term("failing septic biozone restored (step's change)", dn, dp);
  } else if (step == "URBAN" || step == "URBANHR") {
    term("urban runoff quality (step's change)", dn, dp);
  } else if (step == "POTHOLE" || step == "WETLAN" || step == "HRUPOND" || step == "HRUPONDHR") {
    term("water bodies of the HRU (step's change)", dn, dp);
  } else if (traps(step)) {
    term("trapped by practices (step's change)", dn, dp);
  } else if (step == "CARBON_VORNE2") {
    // Soil carbon model 2 keeps its litter nitrogen pools at 0.001 kg/ha
    // at least: what the floors add is taken as the step's change (which
    // the step check bounds).
    term("litter nitrogen floors of carbon model 2 (step's change)", dn, dp);
  } else if (step == "CONFERT") {
    term("continuous fertiliser (step's change)", dn, dp);
  }
}

bool before(const char* s) {
  const int j = CUR_HRU;
  if (j < 1) return true;
  day_before(s, j);
  septic_state = ISEP_OPT(j);
  n_pools_before = nitrogen_pools(j);
  p_pools_before = phosphorus_pools(j);
  n_before = n_pools_before + nitrogen_paths(j);
  p_before = p_pools_before + phosphorus_paths(j);
  return true;
}

void after(const char* s) {
  const int j = CUR_HRU;
  if (j < 1) return;
  const std::string step(s);
  if (step == "NLCH" && j == leak_hru && DAY_OF_YEAR == leak_day && CUR_YEAR == leak_year)
    SOL_NO3(1, j) -= 0.01f;
  if (exchange_leaks)
    for (const ExchangeLeak& l : EXCHANGE_LEAKS)
      if (step == l.step && j == l.hru && DAY_OF_YEAR == l.day && CUR_YEAR == l.year)
        (l.nitrogen ? SOL_NH3(1, j) : SOL_SOLP(1, j)) -= 0.01f;
  const double n_pools = nitrogen_pools(j), p_pools = phosphorus_pools(j);
  double dn = n_pools + nitrogen_paths(j) - n_before;
  day_after(step, j, dn, p_pools + phosphorus_paths(j) - p_before);
  // Plant growth moves the soil's nitrogen into the plant and adds what a
  // legume fixes: checked as a moving step once the fixation is counted in.
  if (step == "PLANTMOD") {
    dn -= double(NFIX_DAY);
    finding.fixed += double(NFIX_DAY);
  }
  if (step == "NLCH") {
    // The lateral flow's nitrate loses a share on its way to the stream that
    // grows with the HRU's distance to it: a loss of the land phase.
    const double lost = double(LATNO3_REMOVED_DAY);
    dn += lost;
    finding.riparian_removal += lost;
    if (lost > 0.0 && LATNO3(j) == 0.0f) ++finding.full_removal_days;
    term("lateral nitrate removed on its way to the stream", -lost, 0.0);
  }
  const double dp = p_pools + phosphorus_paths(j) - p_before;
  // A working septic system brings the day's effluent loads into its
  // biozone; its denitrification is a path of the day. (A failing system's
  // restore empties the biozone's pools: not a load.)
  if (step == "BIOZONE" && septic_state == 1) {
    const int t = ISEP_TYP(j);
    const double to_kg = double(QSTEMM(j)) * 0.01;
    const double n_load = to_kg * (double(SPTNO3CONCS(t)) + double(SPTNO2CONCS(t)) +
                                   double(SPTNH4CONCS(t)) + double(SPTORGNCONCS(t)));
    const double p_load = to_kg * (double(SPTORGPS(t)) + double(SPTMINPS(t)));
    term("septic effluent", n_load, p_load);
    const double n_kept = n_load;
    const double allow = 1e-4 * (n_load + p_load) + 8.0 * double(FLT_EPSILON) * (n_pools + p_pools);
    if (std::fabs(dn - n_kept) > allow || std::fabs(dp - p_load) > allow) {
      if (++finding.failures <= 10) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j
           << " BIOZONE: effluent loads " << n_load << " N, " << p_load << " P, the biozone gained "
           << dn << " N, " << dp << " P kg/ha\n";
        finding.first_failures += os.str();
      }
    }
    ++finding.septic_days;
  }
  if (traps(step)) {
    finding.n_trapped -= dn;
    finding.p_trapped -= dp;
    const double allow = 8.0 * double(FLT_EPSILON) * (n_pools + p_pools) + 1e-7;
    if (dn > allow || dp > allow) {
      if (++finding.failures <= 10) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << step
           << ": trapping added " << dn << " N, " << dp << " P kg/ha\n";
        finding.first_failures += os.str();
      }
    }
    return;
  }
  if (exchanges(step)) {
    finding.n_exchanged[step] += dn;
    finding.p_exchanged[step] += dp;
    return;
  }
  ++finding.steps_checked;
  // What the step moved (the change of the pools), 1e-4 of it, and the
  // single-precision rounding of the pools it touched.
  const double eps = double(FLT_EPSILON);
  const double n_allow = 1e-4 * std::fabs(n_pools - n_pools_before) + 8.0 * eps * n_pools + 1e-7;
  const double p_allow = 1e-4 * std::fabs(p_pools - p_pools_before) + 8.0 * eps * p_pools + 1e-7;
  finding.worst = std::max({finding.worst, std::fabs(dn) / n_allow, std::fabs(dp) / p_allow});
  if (std::fabs(dn) > n_allow || std::fabs(dp) > p_allow) {
    if (++finding.failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << step
         << ": nitrogen changed by " << dn << " kg/ha, phosphorus by " << dp << " kg/ha\n";
      finding.first_failures += os.str();
    }
  }
}
#endif

#ifdef OKAV_CHECKED
// The dissolved nitrate and soluble phosphorus that landscape routing can
// put into HRU j's pools (kg).
void dissolved_pools(int j, double& n, double& p) {
  const double ha = double(HRU_HA(j));
  n = double(SHALLST_N(j)) * ha + double(POT_NO3(j));
  p = double(POT_SOLP(j));
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    n += double(SOL_NO3(l, j)) * ha;
    p += double(SOL_SOLP(l, j)) * ha;
  }
}

bool is_landscape_routing(const char* step) {
  const std::string s = step;
  return s == "LANDSCAPE_ROUTING_CHAIN" || s == "ROUTELS";
}

std::vector<double> routing_n0, routing_p0, booked_n0, booked_p0;
double routing_in_n = 0.0, routing_in_p = 0.0;

void routing_starts(const char* step) {
  if (!is_landscape_routing(step)) return;
  routing_n0.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  routing_p0.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  booked_n0.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  booked_p0.assign(static_cast<size_t>(HRU_COUNT) + 1, 0.0);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const auto k = static_cast<size_t>(j);
    dissolved_pools(j, routing_n0[k], routing_p0[k]);
    booked_n0[k] = double(RUNON_NO3(j));
    booked_p0[k] = double(RUNON_SOLP(j));
  }
  routing_in_n = routing_in_p = 0.0;
  if (std::string(step) == "LANDSCAPE_ROUTING_CHAIN") {
    const int s = CMD_NUM1;
    for (int j = HRU1(s); j < HRU1(s) + HRUTOT(s); ++j) {
      const double ha = double(HRU_HA(j));
      routing_in_n += (double(LATNO3(j)) + double(NO3GW(j)) + double(SURQNO3(j))) * ha;
      routing_in_p += (double(SURQSOLP(j)) + double(MINPGW(j))) * ha;
    }
  } else {
    routing_in_n = double(VAROUTE(HYD_NO3, CMD_NUM2));
    routing_in_p = double(VAROUTE(HYD_MINP, CMD_NUM2));
  }
}

void routing_ends(const char* step) {
  if (!is_landscape_routing(step)) return;
  double kept_n = 0.0, kept_p = 0.0, held = 0.0;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const auto k = static_cast<size_t>(j);
    double n = 0.0, p = 0.0;
    dissolved_pools(j, n, p);
    const double dn = n - routing_n0[k], dp = p - routing_p0[k];
    kept_n += dn;
    kept_p += dp;
    if (dn != 0.0 || dp != 0.0) held += n + p;
    // The HRU books as its inflow what its pools took (kg/ha).
    const double ha = double(HRU_HA(j));
    const double bn = (double(RUNON_NO3(j)) - booked_n0[k]) * ha, bp = (double(RUNON_SOLP(j)) - booked_p0[k]) * ha;
    const double book_allow = 1e-5 * (std::fabs(dn) + std::fabs(dp)) + 4.0 * double(FLT_EPSILON) * (n + p) + 1e-6;
    if (std::fabs(bn - dn) > book_allow || std::fabs(bp - dp) > book_allow) {
      ++finding.failures;
      if (++finding.routing_failures <= 5) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " " << step << ": HRU " << j << " took " << dn
           << " kg N " << dp << " kg P and booked " << bn << " N " << bp << " P\n";
        finding.first_failures += os.str();
      }
    }
  }
  const double out_n = double(VAROUTE(HYD_NO3, CMD_HYD_OUT));
  const double out_p = double(VAROUTE(HYD_MINP, CMD_HYD_OUT));
  ++finding.routing_calls;
  finding.routed_n += routing_in_n;
  finding.routed_p += routing_in_p;
  finding.kept_n += kept_n;
  finding.kept_p += kept_p;
  const double off_n = routing_in_n - kept_n - out_n, off_p = routing_in_p - kept_p - out_p;
  // 1e-5 of what moved, and the single-precision rounding of the pools
  // that took some.
  const double allow = 1e-5 * (routing_in_n + routing_in_p + out_n + out_p) +
                       4.0 * double(FLT_EPSILON) * held + 1e-6;
  if (std::fabs(off_n) > allow || std::fabs(off_p) > allow) {
    ++finding.failures;
    if (++finding.routing_failures <= 5) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " " << step << ": of " << routing_in_n
         << " kg N and " << routing_in_p << " kg P routed, " << off_n << " N and " << off_p
         << " P entered neither an HRU nor the record handed on (kept " << kept_n << " N " << kept_p
         << " P, handed on " << out_n << " N " << out_p << " P)\n";
      finding.first_failures += os.str();
    }
  }
}

// The sample under soil carbon model 2: its basin file's carbon option set
// to 2 in the scratch copy.
void use_carbon_model_2() {
  okav_test::replace_in_input("basins.bsn", "               0    | CARBON_OPTION",
                              "               2    | CARBON_OPTION");
}

// The sample with its pastures sown again with grass on 15 August, over the
// growing grass, and HRU 1 60 m from the stream, so far that all the nitrate
// of its lateral flow is removed on the way.
void resow_pasture_and_move_hru_1() {
  okav_test::replace_in_input("pasture.mgt",
                              "  6 15           7    0             0.90000\n",
                              "  6 15           7    0             0.90000\n"
                              "  8 15           1    4          1800.00000\n");
  okav_test::replace_in_input("h1.hru", "         35.0000    | DIS_STREAM",
                              "         60.0000    | DIS_STREAM");
}
#endif

// `variant` is a subdirectory of the sample ("" for the sample itself),
// "carbon2", the sample under soil carbon model 2, "routing-carbon2", its
// sub-daily channel routing under that model, or "resown", the sample
// with its pasture sown over the growing grass and HRU 1 far from the
// stream.
#ifdef OKAV_CHECKED
Finding run_with_watch(const std::string& variant) {
  finding = Finding{};
  budget = DayBudget{};
  day_open = false;
  management_step_probe = management_before;
  driver_step_probe = routing_starts;
  driver_step_end_probe = routing_ends;
  void (*prepare)() = variant == "carbon2" || variant == "routing-carbon2" ? use_carbon_model_2
                      : variant == "resown"                               ? resow_pasture_and_move_hru_1
                                                                          : nullptr;
  const std::string dir = variant == "routing-carbon2" ? "routing" : prepare ? "" : variant;
  okav_test::run_sample_with_step_probes("nutrient_balance", dir, before, after, prepare);
  management_step_probe = nullptr;
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  return finding;
}
#endif

TEST(NutrientBalance, FindsNitrateLostOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  leak_hru = 5;
  leak_day = 200;
  leak_year = 2002;
  const Finding f = run_with_watch("");
  leak_year = 0;
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_NE(f.first_failures.find("year 2002 day 200 HRU 5 NLCH:"), std::string::npos)
      << f.first_failures;
  // The whole-day budget finds it on its day too.
  ASSERT_EQ(budget.failures, 1) << budget.first_failures;
  EXPECT_EQ(budget.failed[0].year, 2002);
  EXPECT_EQ(budget.failed[0].day, 200);
  EXPECT_EQ(budget.failed[0].hru, 5);
  EXPECT_NEAR(budget.failed[0].n, -0.01, 5e-4);
#endif
}

TEST(NutrientBalance, WholeDayBudgetFindsWhatTheExchangingStepsLose) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  exchange_leaks = true;
  const Finding f = run_with_watch("");
  exchange_leaks = false;
  // The steps that bring nutrients in or take them out are not checked one
  // by one: only the day's in and out terms can show what they lost.
  EXPECT_EQ(f.failures, 0) << f.first_failures;
  ASSERT_EQ(budget.failures, 4) << budget.first_failures;
  for (std::size_t i = 0; i < 4; ++i) {
    const ExchangeLeak& l = EXCHANGE_LEAKS[i];
    const DayFailure& d = budget.failed[i];
    SCOPED_TRACE(l.step);
    EXPECT_EQ(d.year, l.year);
    EXPECT_EQ(d.day, l.day);
    EXPECT_EQ(d.hru, l.hru);
    EXPECT_NEAR(l.nitrogen ? d.n : d.p, -0.01, 5e-4);
    EXPECT_NEAR(l.nitrogen ? d.p : d.n, 0.0, 5e-4);
  }
#endif
}

TEST(NutrientBalance, EveryStepOfEveryHruDayKeepsWhatItOnlyMoves) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  for (const char* variant :
       {"", "measured", "subdaily", "routing", "transfer", "landscape", "carbon2", "routing-carbon2",
        "resown"}) {
    SCOPED_TRACE(variant);
    const Finding f = run_with_watch(variant);
    EXPECT_GT(f.steps_checked, 100000);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    // Fertiliser and manure, rain and the septic effluent bring nitrogen in.
    EXPECT_GT(f.n_exchanged.at("NRAIN"), 0.0);
    EXPECT_GT(f.n_exchanged.at("BIOZONE"), 0.0);
    EXPECT_GT(f.septic_days, 300);
    EXPECT_GT(f.fixed, 0.0);  // the soybean fixes nitrogen
    std::printf("[%s] %d steps checked; worst %.3g of the allowance; lateral nitrate removed on "
                "its way to the stream %.4f kg/ha, fixed %.4f kg/ha, trapped by filters, "
                "waterways and BMPs %.4f N %.4f P kg/ha\n",
                variant, f.steps_checked, f.worst, f.riparian_removal, f.fixed, f.n_trapped,
                f.p_trapped);
    for (const auto& [step, n] : f.n_exchanged)
      std::printf("  %-10s nitrogen %12.4f phosphorus %12.4f kg/ha (summed over HRUs)\n",
                  step.c_str(), n, f.p_exchanged.at(step));
    // The whole day of every HRU: in = out + the change of every pool, with
    // the operations, grazing, deposition, septic effluent, volatilisation
    // and the aquifer all acting.
    EXPECT_GT(budget.days, 5000);
    EXPECT_EQ(budget.failures, 0) << budget.first_failures;
    for (const char* name : {"fertiliser and manure applied", "harvested yield",
                             "eaten by grazing animals", "manure of grazing animals",
                             "rain and deposition", "septic effluent", "fixed by legumes",
                             "volatilised", "aquifer recharge",
                             "aquifer revap, deep percolation and decay"})
      EXPECT_NE(budget.n_terms[name], 0.0) << name;
    EXPECT_GT(budget.p_terms["fertiliser and manure applied"], 0.0);
    EXPECT_LT(budget.p_terms["harvested yield"], 0.0);
    EXPECT_GT(budget.p_terms["groundwater soluble phosphorus"], 0.0);
    // Grazing, planting over a growing plant and the lateral nitrate's way
    // to the stream need no term of their own beyond what leaves.
    EXPECT_LT(budget.n_terms["lateral nitrate removed on its way to the stream"], 0.0);
    if (std::string(variant) == "landscape") {
      // Both subbasins route: the receiving HRUs keep some of the
      // nutrients and the records hand some on.
      EXPECT_GT(f.routing_calls, 2000);  // two a day for three years
      EXPECT_GT(f.kept_n, 0.01 * f.routed_n);
      EXPECT_GT(f.kept_p, 0.01 * f.routed_p);
      EXPECT_LT(f.kept_n, f.routed_n);
      std::printf("[landscape] %d routing calls: %.1f kg N, %.1f kg P routed, %.1f N %.1f P kept by "
                  "the receiving HRUs\n",
                  f.routing_calls, f.routed_n, f.routed_p, f.kept_n, f.kept_p);
    }
    if (std::string(variant) == "resown") {
      EXPECT_GE(f.replantings, 6);  // two pastures, three summers
      EXPECT_GT(f.replanted_n, 0.0);
      EXPECT_GT(f.replanted_p, 0.0);
      EXPECT_GT(f.full_removal_days, 0);
    } else {
      EXPECT_EQ(f.replantings, 0);
      EXPECT_EQ(f.full_removal_days, 0);
    }
    std::printf("[%s] whole days: %d HRU-days, worst %.3g of the allowance; %d plantings over a "
                "growing plant holding %.4f N %.4f P kg/ha\n",
                variant, budget.days, budget.worst, f.replantings, f.replanted_n, f.replanted_p);
    for (const auto& [name, n] : budget.n_terms)
      std::printf("  %-50s nitrogen %12.4f phosphorus %12.4f kg/ha\n", name.c_str(), n,
                  budget.p_terms.at(name));
  }
#endif
}

}  // namespace
