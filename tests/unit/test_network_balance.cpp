// The channel network keeps its water and its sediment: every simulated day
// of the sample watershed and its variants, what the subbasins, the recorded
// inputs and the rain on the reservoirs bring in equals what leaves at the
// outlet stores, what the reaches and reservoirs lose, and the change of
// what they hold. The state is read through the driver's and the channel
// commands' observation points (checked builds); the program runs unchanged.
//
// Terms that leave the network on purpose, each a named term below:
// - reach evaporation, bank revap (the bank storage's water goes to the air)
//   and the deep share of the transmission loss (it feeds the deep aquifers
//   of the reach's subbasin, or nothing for a reach without a subbasin);
// - water-use withdrawals and irrigation drawn from reaches and reservoirs
//   (the water goes to users and fields on the land side), with the
//   sediment the withdrawn water carries;
// - the share of its inflow a route command removes;
// - reservoir evaporation and seepage (the seepage joins the aquifers of the
//   reservoir's subbasin) and the withdrawal it does not return;
// - the rain on the ponds at a reach outlet (in), their evaporation and
//   seepage, and the wet pond's settling (net of the equilibrium
//   concentration its water is held at, which can bring sediment in).
// Water held: reaches, banks, reservoirs, transfer records, the ponds at
// reach outlets, and stores read before their writer in the command list
// (they carry into the next day).
//
// The lake keeps its oxygen demand and its two bacteria: every
// reservoir-day, what it held and received equals what it releases, what
// decays or dies off in it at the day's temperature, what its seepage takes
// at the lake's concentration and what it holds; its outflow leaves at the
// lake's concentration.
//
// Sediment closes by particle class too: every reach- and reservoir-day
// writes an outflow record whose classes add up to its sediment (a reach
// up to the trace it was handed), and a reach that routes by class and
// every reservoir keep each class (in = out + change held + deposited, a
// reservoir's deposits by class adding up to its deposit and none below 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "routing/channel_probe.hpp"
#include "routing/ponds.hpp"
#include "sample_variant.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

double dbl(float v) { return static_cast<double>(v); }

bool subdaily() { return TIME_STEP_OPTION >= 3; }

// Water and sediment of store s as the commands downstream read them: the
// step records with sub-daily routing, the daily record otherwise.
double store_water(int s) {
  if (s < 1 || s > VAROUTE.ubound(2)) return 0.0;
  if (!subdaily()) return dbl(VAROUTE(HYD_FLOW, s));
  double w = 0.0;
  for (int k = 1; k <= std::min(STEPS_PER_DAY, HHVAROUTE.extent(3)); ++k) w += dbl(HHVAROUTE(HYD_FLOW, s, k));
  return w;
}
double store_sediment(int s) {
  if (s < 1 || s > VAROUTE.ubound(2)) return 0.0;
  if (!subdaily()) return dbl(VAROUTE(HYD_SED, s));
  double w = 0.0;
  for (int k = 1; k <= std::min(STEPS_PER_DAY, HHVAROUTE.extent(3)); ++k) w += dbl(HHVAROUTE(HYD_SED, s, k));
  return w;
}

// The particle classes of a record: sand, silt, clay, small and large
// aggregates, gravel (t, the daily record).
constexpr int kClassElement[6] = {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};
const char* const kClassName[6] = {"sand", "silt", "clay", "small aggregates", "large aggregates", "gravel"};
double record_class(int s, int k) {
  if (s < 1 || s > VAROUTE.ubound(2)) return 0.0;
  return dbl(VAROUTE(kClassElement[k], s));
}
double record_classes(int s) {
  double c = 0.0;
  for (int k = 0; k < 6; ++k) c += record_class(s, k);
  return c;
}
Array1<float>* const kReservoirClass[6] = {&RES_SAN, &RES_SIL, &RES_CLA, &RES_SAG, &RES_LAG, &RES_GRA};
// What the day's consumptive use took of each class.
float* const kUsedClass[6] = {&RES_USE_SAN, &RES_USE_SIL, &RES_USE_CLA, &RES_USE_SAG, &RES_USE_LAG, &RES_USE_GRA};
float* reach_class_out(int k) {
  float* const out[6] = {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT};
  return out[k];
}
// Suspended and deposited sediment of class k in reach r (t).
double reach_class_suspended(int r, int k) {
  const float v[6] = {SANST(r), SILST(r), CLAST(r), SAGST(r), LAGST(r), GRAST(r)};
  return dbl(v[k]);
}
double reach_class_deposit(int r, int k) {
  const float v[6] = {DEPSANCH(r), DEPSILCH(r) + DEPSILFP(r), DEPCLACH(r) + DEPCLAFP(r),
                      DEPSAGCH(r), DEPLAGCH(r), DEPGRACH(r)};
  return dbl(v[k]);
}

// Commands that bring water in from the land or from records: a routing
// unit's record (17) gathers its HRUs' water as a subbasin's does.
bool is_source(int code) {
  return code == 1 || code == 6 || code == 7 || code == 8 || code == 10 || code == 11 || code == 17;
}

// Water the HRUs of subbasin s hold where landscape routing puts it (m3):
// their soil layers, potholes and the groundwater waiting for their
// aquifers.
double land_water(int s) {
  double w = 0.0;
  if (s < 1 || s > HRUTOT.ubound(1)) return 0.0;
  for (int j = HRU1(s); j < HRU1(s) + HRUTOT(s); ++j) {
    double mm = dbl(POT_VOL(j)) + dbl(GWQ_RU(j));
    for (int l = 1; l <= SOL_NLY(j); ++l) mm += dbl(SOL_ST(l, j));
    w += mm * 10.0 * dbl(HRU_HA(j));
  }
  return w;
}

// Terms of one balance, by name, with a sign: + brings water in.
struct Terms {
  std::map<std::string, double> t;
  void add(const std::string& name, double v) { t[name] += v; }
  double sum() const {
    double s = 0.0;
    for (const auto& [k, v] : t) s += v;
    return s;
  }
  std::string largest() const {
    std::string name;
    double big = -1.0;
    for (const auto& [k, v] : t)
      if (std::fabs(v) > big) {
        big = std::fabs(v);
        name = k;
      }
    std::ostringstream os;
    os << name << " (" << (t.count(name) ? t.at(name) : 0.0) << ")";
    return os.str();
  }
};

struct Snapshot {
  double water = 0.0, sediment = 0.0;
  std::map<std::string, double> parts;  // the held water and sediment by object
};

class NetworkCheck {
 public:
  int days = 0;
  int faults = 0;
  int reach_days = 0;
  int carry_stores = 0;
  int chains = 0;  // days of a subbasin's own landscape routing
  int pond_days = 0;  // days a pond at a reach outlet worked
  int wet_pond_days_gaining_sediment = 0;  // days the wet pond's settling term brought sediment in
  int landscape_routings = 0;  // calls of a landscape-routing command
  int class_reach_days = 0;     // reach-days closed class by class
  int class_reservoir_days = 0;  // reservoir-days closed class by class
  double class_deposit_worst = 0.0;  // largest class drift found (t), for the report
  double run_on_kept = 0.0;    // water the receiving HRUs kept over the run (m3)
  double deposited = 0.0;      // sediment left on the receiving units (t)
  int lake_days = 0;           // operational reservoir-days whose demand and bacteria closed
  double lake_cbod_in = 0.0, lake_cbod_out = 0.0;  // kg over the run
  double lake_bact_in = 0.0, lake_bact_out = 0.0;  // counts over the run, both kinds
  std::string report;
  // An extra action at the observation point of (step, after), for the
  // tests that spoil a state item.
  std::function<void(const char* step, bool after)> spoiler;

  void driver_before(const char* step) {
    if (spoiler) spoiler(step, false);
    if (!configured_) configure();
    if (CUR_COMMAND == first_command_ && is_first_step_of_command(step)) start_day();
    const std::string s = step;
    if (s == "ROUTE") reach_start();
    if (s == "ROUTRES") reservoir_start();
    if (s == "TRANSFER" && CMD_HYD_OUT == 2) transfer_from_ = dbl(RES_VOL(CMD_NUM1));
    if (s == "ROUTELS") landscape_start();
    if (s == "LANDSCAPE_ROUTING_CHAIN") land0_ = land_water(CMD_NUM1);
  }
  void driver_after(const char* step) {
    if (spoiler) spoiler(step, true);
    const std::string s = step;
    const int code = CMD_CODE;
    if (is_source(code) && (s != "SUMHYD" && s != "PRINT_HYD")) source_[CUR_COMMAND] = {store_water(CMD_HYD_OUT), store_sediment(CMD_HYD_OUT)};
    if (s == "ROUTE") reach_end();
    if (s == "ROUTRES") reservoir_end();
    if (s == "LANDSCAPE_ROUTING_CHAIN") chain_end();
    if (s == "ROUTELS") landscape_end();
    // A transfer from a reservoir moves its water into the destination's
    // transfer record between the reservoir's own commands.
    if (s == "TRANSFER" && CMD_HYD_OUT == 2) {
      const std::string n = "reservoir " + std::to_string(CMD_NUM1) + " water";
      if (left_.count(n)) left_[n] -= transfer_from_ - dbl(RES_VOL(CMD_NUM1));
    }
    if (CUR_COMMAND == last_command_) end_ = snapshot(true);
  }
  void channel(const char* step, bool after) {
    if (spoiler) spoiler(step, after);
    const std::string s = step;
    const int r = CMD_NUM1;
    if (s == "RCHUSE" || s == "IRR_RCH") {
      const double w = dbl(RCH_FLOW_OUT) + dbl(RCHSTOR(r));
      const double sed = dbl(RCH_SED_OUT);
      if (!after) {
        use_water_ = w;
        use_sed_ = sed;
        for (int k = 0; k < 6; ++k) use_cls_[k] = dbl(*reach_class_out(k));
      } else {
        reach_withdrawn_ += use_water_ - w;
        reach_withdrawn_sed_ += use_sed_ - sed;
        for (int k = 0; k < 6; ++k) reach_withdrawn_cls_[k] += use_cls_[k] - dbl(*reach_class_out(k));
      }
    }
    if (s == "IRR_RES") {
      // The water drawn carries the lake's sediment at its concentration.
      const double w = dbl(RES_VOL(r));
      if (!after) {
        use_water_ = w;
        use_sed_ = dbl(RES_SED(r));
        for (int k = 0; k < 6; ++k) use_cls_[k] = dbl((*kReservoirClass[k])(r));
      } else {
        res_irrigation_ += use_water_ - w;
        res_irrigation_sed_ += use_sed_ * (use_water_ - w);
        for (int k = 0; k < 6; ++k) res_irrigation_cls_[k] += use_cls_[k] * (use_water_ - w);
      }
    }
  }
  // A pond at the outlet of reach CMD_NUM1 ends its day: its rain, losses
  // and settling join the day's terms; its own balance must close.
  void pond(const char* which, const PondDay& p) {
    if (!p.operated) return;
    ++pond_days;
    const bool wet = std::string(which) == "WET_POND";
    const std::string n = std::string(wet ? "wet" : "detention") + " pond of reach " + std::to_string(CMD_NUM1);
    water_.add("rain on the " + n, p.rain);
    water_.add("evaporation of the " + n, -p.evaporation);
    water_.add("seepage of the " + n, -p.seepage);
    throughput_ += p.inflow + p.rain;
    sed_throughput_ += p.sed_in + p.sed_before;
    cutoffs_ += std::max(STEPS_PER_DAY, 1);
    const double own = p.inflow + p.rain - p.release - p.evaporation - p.seepage - (p.held_after - p.held_before);
    if (std::fabs(own) > 2e-6 * (p.inflow + p.held_before + p.rain) + 1e-3)
      object_fault(n + ": water residual " + std::to_string(own));
    const double settled = p.sed_in + p.sed_before - p.sed_out - p.sed_after;
    if (!wet) {
      if (std::fabs(settled) > 1e-6 * (p.sed_in + p.sed_before) + 1e-6)
        object_fault(n + ": sediment residual " + std::to_string(settled));
      return;
    }
    // The wet pond's settling lowers its concentration, but never below the
    // equilibrium one, which on a day of water cleaner than that brings
    // sediment in; the pond carries its concentration, raised to the
    // equilibrium one, overnight.
    const double carried = dbl(WTP_SEDI(CMD_NUM1)) * dbl(WTP_QI(CMD_NUM1)) * 1e-6;
    sed_.add("settling (net of the equilibrium concentration) in the " + n, -settled);
    sed_.add("equilibrium concentration carried by the " + n, carried - p.sed_after);
    if (settled < -1e-7 * (p.sed_in + p.sed_before)) ++wet_pond_days_gaining_sediment;
  }
  // Closes the last day after the run.
  void finish() {
    if (open_) close_day();
  }

 private:
  bool configured_ = false;
  int first_command_ = 1, last_command_ = 0;
  std::set<int> sinks_, carries_;
  bool open_ = false;
  int day_ = 0, year_ = 0;
  Snapshot start_, end_;
  std::map<int, std::pair<double, double>> source_;  // command -> water, sediment written
  Terms water_, sed_;
  double throughput_ = 0.0, sed_throughput_ = 0.0;
  int cutoffs_ = 0;
  // per reach-day
  double use_water_ = 0.0, use_sed_ = 0.0;
  double reach_withdrawn_ = 0.0, reach_withdrawn_sed_ = 0.0;
  double res_irrigation_ = 0.0;
  double transfer_from_ = 0.0;
  double res_irrigation_sed_ = 0.0;
  double use_cls_[6] = {}, reach_withdrawn_cls_[6] = {}, res_irrigation_cls_[6] = {};
  double cls_st0_[6] = {}, cls_dep0_[6] = {}, res_cls0_[6] = {};
  double stor0_ = 0.0, bank0_ = 0.0, sedst0_ = 0.0, depch0_ = 0.0, depfp0_ = 0.0;
  double vol0_ = 0.0, ressed0_ = 0.0;
  double cbod0_ = 0.0, bact0_[2] = {};  // the lake's pools at the start of its day
  // the held values each object left at the end of its last command
  std::map<std::string, double> left_;
  std::vector<std::string> object_faults_;
  // per landscape routing
  double land0_ = 0.0, routed_ = 0.0, inflow_water_ = 0.0, inflow_sed_ = 0.0;

  static bool is_first_step_of_command(const std::string& step) {
    static const std::set<std::string> later = {"LANDSCAPE_ROUTING_CHAIN", "DET_POND", "WET_POND", "SUMHYD",
                                                "PRINT_HYD", "STOREINITIAL", "SIMULATE", "FINALBAL", "WRITEAA",
                                                "PESTW", "REWIND_INIT", "OPERATN", "GCYCL"};
    return !later.count(step);
  }

  // Sinks: stores that a command writes and no command reads. Carries:
  // stores that a command reads before their writer in the list.
  void configure() {
    configured_ = true;
    const int count = std::min(COMMAND_COUNT, ICODES.extent(1));
    std::map<int, int> writer;
    std::map<int, std::vector<int>> readers;
    for (int i = 1; i <= count; ++i) {
      const int code = ICODES(i);
      if (code == 0) break;
      last_command_ = i;
      if (code != 9 && code != 14 && code != 4 && IHOUTS(i) > 0 && !writer.count(IHOUTS(i))) writer[IHOUTS(i)] = i;
      if (code == 2 || code == 3 || code == 18) readers[INUM2S(i)].push_back(i);
      if (code == 5) {
        readers[INUM1S(i)].push_back(i);
        readers[INUM2S(i)].push_back(i);
      }
    }
    for (const auto& [s, w] : writer) {
      if (!readers.count(s)) sinks_.insert(s);
      else
        for (int reader : readers[s])
          if (reader < w) carries_.insert(s);
    }
    carry_stores = static_cast<int>(carries_.size());
  }

  Snapshot snapshot(bool end_of_day) {
    Snapshot x;
    auto part = [&](const std::string& name, double w, double s) {
      x.water += w;
      x.sediment += s;
      x.parts["water of " + name] = w;
      x.parts["sediment of " + name] = s;
    };
    for (int r = 1; r <= RCHSTOR.ubound(1); ++r) {
      const std::string n = "reach " + std::to_string(r);
      part(n + " (stored)", dbl(RCHSTOR(r)), dbl(SEDST(r)));
      part(n + " (bank)", dbl(BANKST(r)), 0.0);
      part(n + " (channel deposit)", 0.0, dbl(DEPCH(r)));
      part(n + " (flood-plain deposit)", 0.0, dbl(DEPFP(r)));
    }
    for (int j = 1; j <= RES_VOL.ubound(1); ++j)
      part("reservoir " + std::to_string(j), dbl(RES_VOL(j)), dbl(RES_SED(j)) * dbl(RES_VOL(j)));
    for (int n = 1; n <= VARTRAN.ubound(2); ++n)
      part("transfer record " + std::to_string(n), dbl(VARTRAN(HYD_FLOW, n)), dbl(VARTRAN(HYD_SED, n)));
    for (int s : carries_) part("store " + std::to_string(s) + " (read before written)", store_water(s), store_sediment(s));
    for (int r = 1; r <= std::min(DTP_IVOL.ubound(1), DTP_ONOFF.ubound(1)); ++r)
      if (DTP_ONOFF(r) == 1) part("detention pond of reach " + std::to_string(r), dbl(DTP_IVOL(r)), dbl(DTP_ISED(r)));
    for (int r = 1; r <= std::min(WTP_QI.ubound(1), WTP_ONOFF.ubound(1)); ++r)
      if (WTP_ONOFF(r) == 1)
        part("wet pond of reach " + std::to_string(r), dbl(WTP_QI(r)), dbl(WTP_SEDI(r)) * dbl(WTP_QI(r)) * 1e-6);
    if (end_of_day)
      for (int s : sinks_) {
        x.parts["outflow of store " + std::to_string(s)] = store_water(s);
        x.parts["outflow sediment of store " + std::to_string(s)] = store_sediment(s);
      }
    return x;
  }

  void start_day() {
    if (open_) close_day();
    open_ = true;
    day_ = DAY_OF_YEAR;
    year_ = CUR_YEAR;
    start_ = snapshot(false);
    end_ = start_;
    source_.clear();
    water_ = Terms{};
    sed_ = Terms{};
    throughput_ = start_.water;
    sed_throughput_ = start_.sediment;
    cutoffs_ = 0;
    object_faults_.clear();
  }

  void close_day() {
    open_ = false;
    ++days;
    for (const auto& [cmd, v] : source_) {
      water_.add("in: command " + std::to_string(cmd), v.first);
      sed_.add("in: command " + std::to_string(cmd), v.second);
      throughput_ += v.first;
      sed_throughput_ += v.second;
    }
    for (int s : sinks_) {
      water_.add("out: store " + std::to_string(s), -end_.parts["outflow of store " + std::to_string(s)]);
      sed_.add("out: store " + std::to_string(s), -end_.parts["outflow sediment of store " + std::to_string(s)]);
    }
    for (const auto& [k, v] : end_.parts) {
      if (k.rfind("outflow", 0) == 0) continue;
      const double change = v - start_.parts[k];
      if (change == 0.0) continue;
      if (k.rfind("water of ", 0) == 0) water_.add("change of " + k, -change);
      else sed_.add("change of " + k, -change);
    }
    const double w_res = water_.sum();
    const double s_res = sed_.sum();
    const double w_tol = 1e-5 * throughput_ + 1e-3;
    const double s_tol = 1e-5 * sed_throughput_ + 1e-6 * cutoffs_ + 1e-6;
    const bool bad = std::fabs(w_res) > w_tol || std::fabs(s_res) > s_tol || !object_faults_.empty();
    if (bad && ++faults <= 4) {
      std::ostringstream os;
      os << "year " << year_ << " day " << day_ << ": water residual " << w_res << " (allowed " << w_tol
         << "), largest term " << water_.largest() << "; sediment residual " << s_res << " (allowed " << s_tol
         << "), largest term " << sed_.largest() << "\n";
      for (const auto& f : object_faults_) os << "  " << f << "\n";
      if (std::getenv("OKAV_NETWORK_TERMS"))
        for (const auto& [k, v] : water_.t) os << "    " << k << " = " << v << "\n";
      report += os.str();
    }
  }

  void object_fault(const std::string& what) { object_faults_.push_back(what); }

  // The classes of record s add up to its sediment, up to `drift` t that
  // the object was handed (below).
  void record_classes_add_up(const std::string& who, int s, double drift, double scale) {
    const double total = s >= 1 && s <= VAROUTE.ubound(2) ? dbl(VAROUTE(HYD_SED, s)) : 0.0;
    const double classes = record_classes(s);
    class_deposit_worst = std::max(class_deposit_worst, std::fabs(classes - total) - drift);
    if (std::fabs(classes - total) > drift + 1e-5 * (total + scale) + 1e-6 * std::max(STEPS_PER_DAY, 1))
      object_fault(who + ": the particle classes of its outflow add up to " + std::to_string(classes) +
                   " t, its sediment is " + std::to_string(total) + " t");
  }

  // An object's held value must not change between its own commands.
  void continuity(const std::string& name, double now) {
    const auto it = left_.find(name);
    if (it != left_.end() && std::fabs(it->second - now) > 1e-6 * std::fabs(now) + 1e-6)
      object_fault(name + " changed from " + std::to_string(it->second) + " to " + std::to_string(now) +
                   " between its commands");
  }

  void reach_start() {
    const int r = CMD_NUM1;
    const std::string n = "reach " + std::to_string(r);
    continuity(n + " stored water", dbl(RCHSTOR(r)));
    continuity(n + " bank storage", dbl(BANKST(r)));
    continuity(n + " suspended sediment", dbl(SEDST(r)));
    continuity(n + " channel deposit", dbl(DEPCH(r)));
    continuity(n + " flood-plain deposit", dbl(DEPFP(r)));
    stor0_ = dbl(RCHSTOR(r));
    bank0_ = dbl(BANKST(r));
    sedst0_ = dbl(SEDST(r));
    depch0_ = dbl(DEPCH(r));
    depfp0_ = dbl(DEPFP(r));
    reach_withdrawn_ = reach_withdrawn_sed_ = 0.0;
    for (int k = 0; k < 6; ++k) {
      cls_st0_[k] = reach_class_suspended(r, k);
      cls_dep0_[k] = reach_class_deposit(r, k);
      reach_withdrawn_cls_[k] = 0.0;
    }
  }

  void reach_end() {
    const int r = CMD_NUM1;
    ++reach_days;
    const std::string n = "reach " + std::to_string(r);
    const double f = dbl(CMD_REAL1);
    const double inflow = store_water(CMD_NUM2);  // with the transfers RCHINIT added
    const double sed_in = store_sediment(CMD_NUM2);
    const double out = store_water(CMD_HYD_OUT);
    const double sed_out = store_sediment(CMD_HYD_OUT);
    const double tl = dbl(RCH_TRANS_LOSS);
    const double deep = tl * dbl(TLOSS_DEEP_FRAC);
    Terms own;
    own.add("inflow", inflow * (1.0 - f));
    own.add("outflow", -out);
    own.add("evaporation", -dbl(RCH_EVAP));
    own.add("deep share of the transmission loss", -deep);
    own.add("bank revap", -dbl(SA_REVAP_DAY));
    own.add("withdrawal and irrigation", -reach_withdrawn_);
    own.add("change of stored water", -(dbl(RCHSTOR(r)) - stor0_));
    own.add("change of bank storage", -(dbl(BANKST(r)) - bank0_));
    if (std::fabs(own.sum()) > 1e-5 * (inflow + stor0_ + bank0_) + 1e-3)
      object_fault(n + ": water residual " + std::to_string(own.sum()) + ", largest term " + own.largest());
    water_.add("removed by the command of " + n, -inflow * f);
    water_.add("evaporation of " + n, -dbl(RCH_EVAP));
    water_.add("deep share of the transmission loss of " + n, -deep);
    water_.add("bank revap of " + n, -dbl(SA_REVAP_DAY));
    water_.add("withdrawal and irrigation from " + n, -reach_withdrawn_);
    throughput_ += inflow;

    const double erosion = dbl(RCHDY(55, r)) + dbl(RCHDY(56, r));
    sed_.add("bank and bed erosion of " + n, erosion);
    sed_.add("removed by the command of " + n, -sed_in * f);
    sed_.add("sediment withdrawn from " + n, -reach_withdrawn_sed_);
    sed_throughput_ += sed_in + erosion;
    cutoffs_ += 3 * (subdaily() ? std::max(STEPS_PER_DAY, 1) : 1);
    const double own_sed = sed_in * (1.0 - f) + erosion - reach_withdrawn_sed_ - sed_out -
                           (dbl(SEDST(r)) - sedst0_) - (dbl(DEPCH(r)) - depch0_) - (dbl(DEPFP(r)) - depfp0_);
    if (std::fabs(own_sed) > 1e-5 * (sed_in + sedst0_ + depch0_ + erosion) + 1e-6 * 3 * std::max(STEPS_PER_DAY, 1))
      object_fault(n + ": sediment residual " + std::to_string(own_sed));
    reach_classes_close(r, n, f, sed_in, erosion);
    // Sediment leaves a reach only with its water: no real flow carries
    // more than 0.6 t in a m3.
    if (sed_out > 0.6 * out + 1e-6)
      object_fault(n + ": hands on " + std::to_string(sed_out) + " t of sediment in " + std::to_string(out) + " m3");
    left_[n + " stored water"] = dbl(RCHSTOR(r));
    left_[n + " bank storage"] = dbl(BANKST(r));
    left_[n + " suspended sediment"] = dbl(SEDST(r));
    left_[n + " channel deposit"] = dbl(DEPCH(r));
    left_[n + " flood-plain deposit"] = dbl(DEPFP(r));
  }

  // A landscape-routing command takes the routed parts of its inflow store
  // onto the receiving HRUs; what they do not keep, and the water it does
  // not route, it hands on in its output store: the whole inflow water is
  // kept or handed on. The inflow store keeps its sediment for any other
  // reader; with none, the sediment not routed ends there.
  void landscape_start() {
    const int in = CMD_NUM2;
    routed_ = dbl(VAROUTE(HYD_FLOW, in));
    inflow_water_ = store_water(in);
    inflow_sed_ = store_sediment(in);
    land0_ = land_water(CMD_NUM3);
  }

  void landscape_end() {
    ++landscape_routings;
    const std::string n = "landscape routing of command " + std::to_string(CUR_COMMAND);
    const double f = dbl(CMD_REAL1);
    const double out = store_water(CMD_HYD_OUT);
    const double kept = land_water(CMD_NUM3) - land0_;
    run_on_kept += kept;
    // The soil water moves through single-precision layers: its rounding,
    // a few units in the last place of what the receiving HRUs hold, sets
    // a floor.
    if (std::fabs(routed_ - out - kept) > 1e-5 * routed_ + 4.0 * static_cast<double>(FLT_EPSILON) * land0_ + 1e-2)
      object_fault(n + ": routed " + std::to_string(routed_) + " m3, handed on " + std::to_string(out) +
                   ", kept by the receiving HRUs " + std::to_string(kept));
    water_.add("kept by the receiving HRUs of " + n, -kept);
    // The sediment of the share not routed goes on with its water; of the
    // routed share at most what the crossing water carries at the routed
    // water's concentration passes, and the rest deposits on the unit.
    const double sed_out = store_sediment(CMD_HYD_OUT);
    const double settled = inflow_sed_ - sed_out;
    deposited += settled;
    if (settled < -1e-6 * inflow_sed_ - 1e-9)
      object_fault(n + ": hands on more sediment than it receives");
    if (f < 1.0 && settled > inflow_sed_ * f * (1.0 + 1e-6) + 1e-9)
      object_fault(n + ": deposits sediment it does not route");
    if (sed_out > 0.6 * out + 1e-6)
      object_fault(n + ": hands on " + std::to_string(sed_out) + " t of sediment in " + std::to_string(out) + " m3");
    sed_.add("deposited by " + n, -settled);
    throughput_ += inflow_water_;
    sed_throughput_ += inflow_sed_;
  }

  // A subbasin's own landscape routing: the water of its two units' records
  // is the water handed on in the subbasin's store plus what the receiving
  // HRUs kept; the sediment handed on is at most the units' sediment.
  void chain_end() {
    ++chains;
    const int s = CMD_NUM1;
    // Its four stores follow every store the command list names, and never
    // begin below the command count.
    int largest = 0;
    for (int i = 1; i <= std::min(COMMAND_COUNT, ICODES.extent(1)); ++i) {
      largest = std::max(largest, IHOUTS(i));
      if (ICODES(i) == 2 || ICODES(i) == 3 || ICODES(i) == 18) largest = std::max(largest, INUM2S(i));
      if (ICODES(i) == 5) largest = std::max({largest, INUM1S(i), INUM2S(i)});
    }
    const int w = std::max(COMMAND_COUNT, largest + 1) + 4 * (s - 1);
    const double units = dbl(VAROUTE(HYD_FLOW, w)) + dbl(VAROUTE(HYD_FLOW, w + 1));
    const double out = dbl(VAROUTE(HYD_FLOW, CMD_HYD_OUT));
    const double kept = land_water(s) - land0_;
    run_on_kept += kept;
    if (std::fabs(units - out - kept) > 1e-5 * units + 4.0 * static_cast<double>(FLT_EPSILON) * land0_ + 1e-2)
      object_fault("landscape routing of subbasin " + std::to_string(s) + ": units " + std::to_string(units) +
                   " m3, handed on " + std::to_string(out) + ", kept " + std::to_string(kept));
    const double sed_units = dbl(VAROUTE(HYD_SED, w)) + dbl(VAROUTE(HYD_SED, w + 1));
    const double settled = sed_units - dbl(VAROUTE(HYD_SED, CMD_HYD_OUT));
    deposited += settled;
    if (settled < -1e-6 * sed_units - 1e-9 || settled > dbl(VAROUTE(HYD_SED, w)) * (1.0 + 1e-6) + 1e-9)
      object_fault("landscape routing of subbasin " + std::to_string(s) + ": deposits " + std::to_string(settled) +
                   " t of its first unit's " + std::to_string(VAROUTE(HYD_SED, w)));
    const double sed_out = dbl(VAROUTE(HYD_SED, CMD_HYD_OUT));
    if (sed_out > 0.6 * out + 1e-6)
      object_fault("landscape routing of subbasin " + std::to_string(s) + ": hands on " + std::to_string(sed_out) +
                   " t of sediment in " + std::to_string(out) + " m3");
  }

  // The reach's records add up by class; a reach that routes by class keeps
  // each class: in + bank and bed erosion of the class = out + withdrawn +
  // change of the suspended and deposited class.
  // The reach's outflow has classes that add up to its sediment, up to the
  // difference it received: a trace of class sediment without total that the
  // HRUs' runoff lag keeps at its floors (1e-6 t a class) reaches it in the
  // subbasins' records and waits in a headwater's store.
  void reach_classes_close(int r, const std::string& n, double f, double sed_in, double erosion) {
    double st_classes = 0.0;
    for (int k = 0; k < 6; ++k) st_classes += cls_st0_[k];
    const double drift_in = std::fabs(record_classes(CMD_NUM2) - dbl(VAROUTE(HYD_SED, CMD_NUM2))) * (1.0 - f) +
                            std::fabs(st_classes - sedst0_);
    record_classes_add_up(n, CMD_HYD_OUT, drift_in, sed_in + sedst0_ + depch0_ + depfp0_ + erosion);
    if (subdaily() || CH_EQN(r) == 0) return;
    ++class_reach_days;
    const double bank = dbl(RCHDY(55, r)), bed = dbl(RCHDY(56, r));
    const float bank_fr[6] = {CH_BNK_SAN(r), CH_BNK_SIL(r), CH_BNK_CLA(r), 0.0f, 0.0f, CH_BNK_GRA(r)};
    const float bed_fr[6] = {CH_BED_SAN(r), CH_BED_SIL(r), CH_BED_CLA(r), 0.0f, 0.0f, CH_BED_GRA(r)};
    // A trace of class sediment without total is cleared with the total (it
    // may leave the classes by that much).
    const double tol = drift_in + 1e-5 * (sed_in + sedst0_ + depch0_ + depfp0_ + erosion) + 3e-6;
    for (int k = 0; k < 6; ++k) {
      const double residual = record_class(CMD_NUM2, k) * (1.0 - f) + bank * dbl(bank_fr[k]) +
                              bed * dbl(bed_fr[k]) - record_class(CMD_HYD_OUT, k) - reach_withdrawn_cls_[k] -
                              (reach_class_suspended(r, k) - cls_st0_[k]) -
                              (reach_class_deposit(r, k) - cls_dep0_[k]);
      class_deposit_worst = std::max(class_deposit_worst, std::fabs(residual));
      if (std::fabs(residual) > tol)
        object_fault(n + ": " + kClassName[k] + " residual " + std::to_string(residual) + " t");
    }
  }

  // The reservoir's records add up by class, and each class closes: what it
  // held and received less what left and what it holds is its deposit,
  // never below 0, and the deposits of the classes add up to the
  // reservoir's. The inflow brings its classes in the shares of its record.
  void reservoir_classes_close(int j, const std::string& n) {
    ++class_reservoir_days;
    const double sed_in = store_sediment(CMD_NUM2), classes_in = record_classes(CMD_NUM2);
    record_classes_add_up(n, CMD_HYD_OUT, 0.0, sed_in + ressed0_);
    const double tol = 1e-5 * (sed_in + ressed0_) + 1e-6 * std::max(STEPS_PER_DAY, 1);
    double deposits = 0.0;
    for (int k = 0; k < 6; ++k) {
      const double in = classes_in > 0.0 ? record_class(CMD_NUM2, k) * sed_in / classes_in : (k == 1 ? sed_in : 0.0);
      const double deposit = res_cls0_[k] + in - record_class(CMD_HYD_OUT, k) - res_irrigation_cls_[k] -
                             dbl(*kUsedClass[k]) - dbl((*kReservoirClass[k])(j)) * dbl(RES_VOL(j));
      deposits += deposit;
      if (deposit < -tol)
        object_fault(n + ": " + kClassName[k] + " deposit " + std::to_string(deposit) + " t, below 0");
    }
    class_deposit_worst = std::max(class_deposit_worst, std::fabs(deposits - dbl(RES_SED_SETTLED)));
    if (std::fabs(deposits - dbl(RES_SED_SETTLED)) > tol)
      object_fault(n + ": its classes deposit " + std::to_string(deposits) + " t, the reservoir " +
                   std::to_string(RES_SED_SETTLED) + " t");
  }

  // The lake's oxygen demand and bacteria over its day: each pool takes the
  // day's inflow, decays or dies off for a day at the released water's
  // temperature, and leaves with the outflow and (bacteria) the seepage at
  // the lake's concentration.
  void lake_pools_close(int j, const std::string& n) {
    const bool operational = CUR_YEAR > IYRES(j) || (CUR_YEAR == IYRES(j) && CUR_MONTH >= MORES(j));
    if (!operational) return;
    ++lake_days;
    const int in = CMD_NUM2, out = CMD_HYD_OUT;
    const double t = dbl(VAROUTE(HYD_TEMP, out));
    // Irrigation took its share before the day, the consumptive use after it.
    const double irrigated = dbl(RES_IRR_CBOD);
    const double cbod = std::max(cbod0_ - irrigated + dbl(VAROUTE(HYD_CBOD, in)), 0.0);
    const double decayed = cbod * (1.0 - std::exp(-0.23 * std::pow(1.047, t - 20.0)));
    const double cbod_residual = cbod - decayed - dbl(VAROUTE(HYD_CBOD, out)) - dbl(RES_USE_CBOD) - dbl(RES_CBOD(j));
    if (std::fabs(cbod_residual) > 1e-5 * cbod + 1e-6)
      object_fault(n + ": oxygen demand residual " + std::to_string(cbod_residual) + " kg");
    lake_cbod_in += dbl(VAROUTE(HYD_CBOD, in));
    lake_cbod_out += dbl(VAROUTE(HYD_CBOD, out));
    const double water_in = dbl(VAROUTE(HYD_FLOW, in)), released = dbl(RES_FLOW_OUT);
    const int element[2] = {HYD_BACTP, HYD_BACTLP};
    const double rate[2] = {dbl(RCH_BACTP_DIEOFF), dbl(RCH_BACTLP_DIEOFF)};
    const double pool[2] = {dbl(RES_BACTP(j)), dbl(RES_BACTLP(j))};
    const double irrigated_bact[2] = {dbl(RES_IRR_BACTP), dbl(RES_IRR_BACTLP)};
    const double used[2] = {dbl(RES_USE_BACTP), dbl(RES_USE_BACTLP)};
    for (int b = 0; b < 2; ++b) {
      const double received = water_in > 0.0 ? std::max(dbl(VAROUTE(element[b], in)), 0.0) * water_in : 0.0;
      const double held = bact0_[b] - irrigated_bact[b] + received;
      const double died = rate[b] > 0.0 ? held * (1.0 - std::exp(-rate[b] * std::pow(dbl(BACT_TEMP_ADJ), t - 20.0))) : 0.0;
      const double conc = dbl(VAROUTE(element[b], out));
      const double gone = conc * released;
      // Below 1 m3 the lake lets all it held go with its outflow and seepage.
      const bool lake = RES_VOL(j) >= 1.0f;
      const double seeped = lake ? dbl(RES_SEEP) * pool[b] / dbl(RES_VOL(j)) : held - died - gone - used[b] - pool[b];
      const double residual = held - died - gone - seeped - used[b] - pool[b];
      const double tol = 1e-5 * held + 1e-3;
      if (std::fabs(residual) > tol || seeped < -tol || (lake && released > 0.0 &&
                                                       std::fabs(conc * dbl(RES_VOL(j)) - pool[b]) > 1e-5 * pool[b] + 1e-6))
        object_fault(n + ": bacteria " + std::to_string(b + 1) + " residual " + std::to_string(residual) +
                     " counts, released at " + std::to_string(conc) + " per m3, holding " + std::to_string(pool[b]));
      lake_bact_in += received;
      lake_bact_out += gone;
    }
  }

  void reservoir_start() {
    const int j = CMD_NUM1;
    const std::string n = "reservoir " + std::to_string(j);
    cbod0_ = dbl(RES_CBOD(j));
    bact0_[0] = dbl(RES_BACTP(j));
    bact0_[1] = dbl(RES_BACTLP(j));
    continuity(n + " water", dbl(RES_VOL(j)));
    continuity(n + " sediment", dbl(RES_SED(j)) * dbl(RES_VOL(j)));
    vol0_ = dbl(RES_VOL(j));
    ressed0_ = dbl(RES_SED(j)) * dbl(RES_VOL(j));
    res_irrigation_ = 0.0;
    res_irrigation_sed_ = 0.0;
    for (int k = 0; k < 6; ++k) {
      res_cls0_[k] = dbl((*kReservoirClass[k])(j)) * dbl(RES_VOL(j));
      res_irrigation_cls_[k] = 0.0;
    }
  }

  void reservoir_end() {
    const int j = CMD_NUM1;
    const std::string n = "reservoir " + std::to_string(j);
    const double inflow = store_water(CMD_NUM2);
    const double out = store_water(CMD_HYD_OUT);
    const double not_returned = dbl(RES_WITHDRAWAL) - dbl(RES_WITHDRAWAL_RTN);
    Terms own;
    own.add("inflow", inflow);
    own.add("precipitation", dbl(RES_PRECIP));
    own.add("outflow", -out);
    own.add("evaporation", -dbl(RES_EVAP));
    own.add("seepage", -dbl(RES_SEEP));
    own.add("withdrawal not returned", -not_returned);
    own.add("irrigation", -res_irrigation_);
    own.add("change of water held", -(dbl(RES_VOL(j)) - vol0_));
    if (std::fabs(own.sum()) > 1e-5 * (inflow + vol0_) + 1e-3)
      object_fault(n + ": water residual " + std::to_string(own.sum()) + ", largest term " + own.largest());
    water_.add("precipitation on " + n, dbl(RES_PRECIP));
    water_.add("evaporation of " + n, -dbl(RES_EVAP));
    water_.add("seepage of " + n, -dbl(RES_SEEP));
    water_.add("withdrawal not returned by " + n, -not_returned);
    water_.add("irrigation from " + n, -res_irrigation_);
    throughput_ += inflow + dbl(RES_PRECIP);
    sed_throughput_ += store_sediment(CMD_NUM2);
    sed_.add("deposition in " + n, -dbl(RES_SED_SETTLED));
    sed_.add("sediment withdrawn from " + n, -res_irrigation_sed_);
    sed_.add("sediment the consumptive use took from " + n, -dbl(RES_USE_SED));
    const double own_sed = store_sediment(CMD_NUM2) - store_sediment(CMD_HYD_OUT) - dbl(RES_SED_SETTLED) -
                           res_irrigation_sed_ - dbl(RES_USE_SED) -
                           (dbl(RES_SED(j)) * dbl(RES_VOL(j)) - ressed0_);
    if (std::fabs(own_sed) > 1e-5 * (store_sediment(CMD_NUM2) + ressed0_) + 1e-6)
      object_fault(n + ": sediment residual " + std::to_string(own_sed));
    reservoir_classes_close(j, n);
    lake_pools_close(j, n);
    left_[n + " water"] = dbl(RES_VOL(j));
    left_[n + " sediment"] = dbl(RES_SED(j)) * dbl(RES_VOL(j));
  }
};

NetworkCheck*& current() {
  static NetworkCheck* c = nullptr;
  return c;
}
void before(const char* step) { current()->driver_before(step); }
void after(const char* step) { current()->driver_after(step); }
void inside(const char* step, bool is_after) { current()->channel(step, is_after); }
void pond_day(const char* which, const PondDay& p) { current()->pond(which, p); }

using okav_test::Variant;

// Runs a copy of the sample (with its edits) under the check.
NetworkCheck run_checked(const Variant& v, std::function<void(const char*, bool)> spoiler = nullptr) {
  namespace fs = std::filesystem;
  NetworkCheck check;
  check.spoiler = std::move(spoiler);
  okav_test::ScratchDir dir("network_balance");
  dir.copy_sample();
  fs::current_path(dir.path());
  okav_test::derive_variant(v);
  reset_state();
  current() = &check;
  driver_step_probe = before;
  driver_step_end_probe = after;
  channel_step_probe = inside;
  pond_day_probe = pond_day;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  channel_step_probe = nullptr;
  pond_day_probe = nullptr;
  current() = nullptr;
  check.finish();
  reset_state();
  EXPECT_EQ(status, 0) << v.name;
  return check;
}

const std::string kMuskingum = "               1    | CH_ROUTING_OPTION";

#endif  // OKAV_CHECKED

TEST(ChannelNetwork, KeepsItsWaterAndSedimentEveryDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  // The sample, its transfers and its landscape routing units over ten
  // years of generated weather; the variants with measured weather over the
  // years their files hold.
  const std::pair<std::string, std::pair<int, std::string>> ten_years = {
      "file.cio", {8, "              10    | years simulated"}};
  const std::vector<Variant> variants = {
      {"", {ten_years}, "sample"},
      {"measured", {}, "measured weather"},
      {"subdaily", {}, "sub-daily rainfall"},
      {"routing", {}, "sub-daily routing"},
      {"transfer", {ten_years}, "transfers and irrigation from a reach and the lake"},
      // Thirty years: a headwater canal holding back its water on the days
      // its bank return alone leaves it.
      {"",
       {{"file.cio", {8, "              30    | years simulated"}},
        {"basins.bsn", {65, "           0.500    | TLOSS_DEEP_FRAC"}},
        {"reach2.rte", {12, "               1    | ICANAL: canal switch"}}},
       "deep share 0.5 and a canal"},
      {"", {{"basins.bsn", {58, kMuskingum}}}, "Muskingum"},
      // Subbasin 1 routes its cropland across its pasture and forest.
      {"",
       {{"sub1.sub", {64, "h3.hru       pasture.mgt  siltloam.sol plain.chm    sub1.gw" + std::string(50, ' ') + "1"}},
        {"sub1.sub", {65, "h4.hru       forest.mgt   forest.sol   plain.chm    sub1.gw" + std::string(50, ' ') + "1"}}},
       "landscape routing in subbasin 1"},
      {"routing", {{"basins.bsn", {58, kMuskingum}}}, "sub-daily Muskingum"},
      {"routing", {}, "a detention pond and a wet pond at the outlet of reach 3", "reach_ponds"},
      {"landscape", {ten_years}, "landscape routing units"},
      {"", {}, "the lake above a reach that routes by class", "reservoir_reach"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    const NetworkCheck c = run_checked(v);
    EXPECT_GT(c.days, 365) << v.name;
    EXPECT_GT(c.reach_days, 3 * 365) << v.name;
    EXPECT_EQ(c.faults, 0) << c.report;
    // The lake runs every day; it releases less oxygen demand and fewer
    // bacteria than it receives, and over ten years its weeks of residence
    // let at most a fifth of the bacteria through.
    EXPECT_EQ(c.lake_days, c.days) << v.name;
    EXPECT_LT(c.lake_cbod_out, c.lake_cbod_in) << v.name;
    EXPECT_GT(c.lake_bact_in, 0.0) << v.name;
    EXPECT_LT(c.lake_bact_out, c.lake_bact_in) << v.name;
    if (c.days > 3000) {
      EXPECT_LE(c.lake_bact_out, 0.2 * c.lake_bact_in) << v.name;
    }
    std::printf("[%s] %d days: the lake hands on %.3g of the oxygen demand and %.3g of the bacteria it receives\n",
                v.name.c_str(), c.days, c.lake_cbod_out / c.lake_cbod_in, c.lake_bact_out / c.lake_bact_in);
    if (v.name.rfind("landscape", 0) == 0) {
      EXPECT_EQ(c.chains, c.days);
      EXPECT_GT(c.run_on_kept, 0.0);
      EXPECT_GT(c.deposited, 0.0);
      std::printf("[%s] run-on kept by the receiving HRUs %.1f m3, sediment deposited %.3f t\n", v.name.c_str(),
                  c.run_on_kept, c.deposited);
    }
    if (v.dir == "landscape") {
      EXPECT_EQ(c.landscape_routings, c.days);  // subbasin 2's unit 1 across its unit 2
    }
    // Every reservoir-day closes by class, and so does every day of a reach
    // that routes by class.
    EXPECT_EQ(c.class_reservoir_days, c.days) << v.name;
    if (v.overlay == "reservoir_reach") {
      EXPECT_EQ(c.class_reach_days, c.days);
      std::printf("[%s] %d reach-days and %d reservoir-days closed by class, largest drift %.3g t\n",
                  v.name.c_str(), c.class_reach_days, c.class_reservoir_days, c.class_deposit_worst);
    }
    if (v.overlay == "reach_ponds") {
      // The wet pond works from January 2001, the detention pond from April.
      EXPECT_EQ(c.pond_days, 730 + 640);
      // Its water stays above the equilibrium concentration, so the wet
      // pond only settles sediment.
      EXPECT_EQ(c.wet_pond_days_gaining_sediment, 0);
    }
  }
#endif
}

// A reach routed before the commands that fill its inflow store reads the
// record they left the day before: the run goes on, and the start-up says
// so on the screen, naming the moved route command and the store.
TEST(ChannelNetwork, StoreReadBeforeItsWriterIsReadADayLate) {
  // Reach 3 reads store 9, which the add commands fill: lines 23-24 of the
  // configuration moved before the first add.
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("network_carry");
  dir.copy_sample();
  std::ifstream in(dir.path() / "fig.fig");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  std::size_t route3 = 0, first_add = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(" route", 0) == 0 && lines[i + 1].find("reach3.rte") != std::string::npos) route3 = i;
    if (first_add == 0 && lines[i].rfind(" add", 0) == 0) first_add = i;
  }
  ASSERT_GT(route3, first_add);
  const std::string r1 = lines[route3], r2 = lines[route3 + 1];
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(route3), lines.begin() + static_cast<std::ptrdiff_t>(route3) + 2);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first_add), {r1, r2});
  {
    std::ofstream out(dir.path() / "fig.fig", std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
  }
  const fs::path home = fs::current_path();
  fs::current_path(dir.path());
  reset_state();
  okav::set_fatal_throws(true);
  testing::internal::CaptureStdout();
  std::string m;
  try {
    MAIN__();
  } catch (const okav::FatalError& e) {
    m = e.message;
  }
  const std::string screen = testing::internal::GetCapturedStdout();
  okav::set_fatal_throws(false);
  reset_state();
  fs::current_path(home);
  EXPECT_EQ(m, "") << m;
  EXPECT_NE(screen.find("fig.fig, line " + std::to_string(first_add + 1) +
                        ": the route command reads hydrograph store 9 a day late"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Execution successfully completed"), std::string::npos) << screen;
  EXPECT_TRUE(fs::exists(dir.path() / "output.rch"));
}

// Spoiling one term on one day makes the check fail on that day, naming
// the object and the term.
TEST(ChannelNetwork, ASpoiledTermFailsTheCheckAndIsNamed) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  struct Case {
    const char* item;
    const char* at;  // step after which the item is spoiled
    const char* named;
  };
  // Spoils each case's item after its step on 2002 day 100 in a run of the
  // variant; the check must fail on that day, naming the case's term.
  auto spoiled_day_is_named = [](std::initializer_list<Case> cases, const Variant& variant) {
    for (const Case c : cases) {
      SCOPED_TRACE(c.item);
      bool done = false;
      auto spoiler = [&](const char* step, bool is_after) {
        if (done || !is_after || std::string(step) != c.at || CUR_YEAR != 2002 || DAY_OF_YEAR != 100) return;
        done = true;
        okav_test::spoil(c.item, 123456.0f);
      };
      const NetworkCheck check = run_checked(variant, spoiler);
      EXPECT_TRUE(done);
      EXPECT_GE(check.faults, 1);
      EXPECT_NE(check.report.find("year 2002 day 100"), std::string::npos) << check.report;
      EXPECT_NE(check.report.find(c.named), std::string::npos) << check.report;
    }
  };
  spoiled_day_is_named({Case{"RCHSTOR", "ADDH", "reach 3 stored water"},
                        Case{"RES_EVAP", "ROUTRES", "evaporation"},
                        Case{"DEPCH", "ADDH", "reach 3 channel deposit"}},
                       {"", {}, "sample"});
  // The lake above reach 3: a class of the sediment it holds.
  spoiled_day_is_named({Case{"RES_SAN", "IRR_RES", "reservoir 1: sand"}},
                       {"", {}, "the lake above a reach that routes by class", "reservoir_reach"});
  // The ponds at the outlet of reach 3: water and sediment they hold.
  spoiled_day_is_named({Case{"WTP_QI", "WET_POND", "water of wet pond of reach 3"},
                        Case{"DTP_ISED", "DET_POND", "sediment of detention pond of reach 3"}},
                       {"routing", {}, "reach ponds", "reach_ponds"});
#endif
}

}  // namespace
