// Irrigation of the HRUs that draw on the reach being routed: each HRU due
// today, in number order, takes what the reach can spare above its minimum
// flow, from the water stored in the reach first and then from the day's
// outflow; the reach's sediment and step outflows follow the outflow lost
// (a trace of outflow taken whole takes its sediment along).
#include <algorithm>
#include <cmath>
#include <vector>

#include "land/management/irrigation.hpp"
#include "land/water_bodies/pothole.hpp"
#include "routing/irrigation_sources.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The mode irrigation_mode(k) gives, without setting anything.
[[gnu::always_inline]] inline int mode_today(int k) {
  if (AUTO_WSTR(k) > 0.0f) {
    if ((WSTRS_ID(k) == 1 && STRSW(k) < AUTO_WSTR(k)) ||
        (WSTRS_ID(k) == 2 && SOL_SUMFC(k) - SOL_SW(k) > AUTO_WSTR(k)))
      return 2;
  }
  return IRR_FLAG(k);
}

}  // namespace

int irrigation_mode(int k) {
  const int mode = mode_today(k);
  if (mode == 1) {
    IRR_SQ_FRAC = IRRSQ(k);
    IRRSC(k) = IRR_SC(k);
    IRRNO(k) = IRR_NO(k);
  } else {
    IRR_SQ_FRAC = IRR_ASQ(k);
    IRRSC(k) = IRR_SCA(k);
    IRRNO(k) = IRR_NOA(k);
  }
  return mode;
}

namespace {

// HRU k's draw on reach r, when its application due today names the reach.
void draw_from_reach(int k, int r) {
  const int mode = irrigation_mode(k);
  if (IRRSC(k) != 1 || IRRNO(k) != r) return;
  if (mode == 0 || !(RCH_FLOW_OUT > FLOWMIN(k) * 86400.0f)) return;
  // An HRU without area takes no water.
  const float c = 10.0f * HRU_HA(k);
  if (!(c > 0.0f)) return;
  const float limit = DIVMAX(k) >= 0.0f ? DIVMAX(k) : std::fabs(DIVMAX(k)) * 10000.0f / c;
  // The HRU's share of the water above the minimum flow, never more than
  // the reach holds.
  const float held = RCH_FLOW_OUT + RCHSTOR(r);
  const float divertible = std::min((held - FLOWMIN(k) * 86400.0f) * FLOWFR(k), held);
  float depth = std::min(divertible / c, limit);
  if (mode == 1) {
    const float amount = IRRAMT(k) < 1e-6f ? SOL_SUMFC(k) : IRRAMT(k);
    depth = std::min(depth, amount);
  } else {
    depth = std::min(depth, IRR_MX(k));
  }
  if (!(depth > 0.0f)) return;
  const float volume = depth * c;
  if (POT_FR(k) > 1e-6f)
    fill_pothole(k, depth);
  else
    IRRIGATE(k, depth);
  const float withdrawal = std::min(divertible, volume / delivery_efficiency(IRR_EFF(k)));
  if (withdrawal > RCHSTOR(r)) {
    RCH_FLOW_OUT = std::max(0.0f, RCH_FLOW_OUT - (withdrawal - RCHSTOR(r)));
    RCHSTOR(r) = 0.0f;
  } else {
    RCHSTOR(r) = RCHSTOR(r) - withdrawal;
  }
}

// Every route command re-derives the current source of every HRU, but an
// HRU's source depends only on its own management and its soil water and
// water stress, which change only in its land day (and in landscape
// routing). During a day's command list the HRUs are therefore re-derived
// only when something may have changed them since the last route command,
// and a reach visits only the HRUs whose scheduled or automatic application
// names it: the same sources, in the same order, at a cost that no longer
// grows with reaches x HRUs.
struct ReachSources {
  bool tracking = false;                // inside a day's command list
  bool all_changed = true;              // every HRU to be re-derived
  std::vector<int> changed_subbasins;   // subbasins whose HRUs are to be
  int hru_count = -1;                   // HRU_COUNT the tables were sized for
  std::vector<int> scheduled, automatic;  // reach each application draws on, or 0
  bool lists_stale = true;
  std::vector<int> first;               // by reach: start of its HRUs in `hrus`
  std::vector<int> hrus;                // HRUs that may draw on each reach, in number order
  std::vector<int> fill;                // where the next HRU of each reach goes
};
ReachSources sources;

int reach_named(int code, int number) { return code == 1 && number > 0 ? number : 0; }

// HRUs first..last: the current source as irrigation_mode sets it, and the
// reach each application names. The runoff fraction irrigation_mode would
// also set is left alone: every reach sets it again from the HRUs it visits
// and from the last HRU before it is used or handed on.
void rederive(int first, int last) {
  bool changed = false;
  for (int k = first; k <= last; ++k) {
    if (mode_today(k) == 1) {
      IRRSC(k) = IRR_SC(k);
      IRRNO(k) = IRR_NO(k);
    } else {
      IRRSC(k) = IRR_SCA(k);
      IRRNO(k) = IRR_NOA(k);
    }
    const int a = reach_named(IRR_SC(k), IRR_NO(k));
    const int b = reach_named(IRR_SCA(k), IRR_NOA(k));
    const auto i = static_cast<std::size_t>(k);
    if (sources.scheduled[i] != a || sources.automatic[i] != b) {
      sources.scheduled[i] = a;
      sources.automatic[i] = b;
      changed = true;
    }
  }
  // Set once after the loop: a flag stored in it would make the compiler
  // load every array's origin again for each HRU.
  if (changed) sources.lists_stale = true;
}

void rederive_changed() {
  ReachSources& s = sources;
  if (s.hru_count != HRU_COUNT) {
    s.hru_count = HRU_COUNT;
    const auto n = static_cast<std::size_t>(std::max(HRU_COUNT, 0)) + 1;
    s.scheduled.assign(n, -1);
    s.automatic.assign(n, -1);
    s.all_changed = true;
    s.lists_stale = true;
  }
  if (s.all_changed) {
    rederive(1, HRU_COUNT);
  } else {
    for (const int sub : s.changed_subbasins) {
      if (sub < HRU1.lbound(1) || sub > HRU1.ubound(1) || HRU1(sub) < 1) continue;
      const int last = std::min(HRU1(sub) + HRUTOT(sub) - 1, HRU_COUNT);
      rederive(HRU1(sub), last);
    }
  }
  s.all_changed = false;
  s.changed_subbasins.clear();
  if (!s.lists_stale) return;
  int reaches = 0;
  for (int k = 1; k <= HRU_COUNT; ++k)
    reaches = std::max({reaches, s.scheduled[static_cast<std::size_t>(k)],
                        s.automatic[static_cast<std::size_t>(k)]});
  s.first.assign(static_cast<std::size_t>(reaches) + 2, 0);
  const auto each = [&](auto&& add) {
    for (int k = 1; k <= HRU_COUNT; ++k) {
      const int a = s.scheduled[static_cast<std::size_t>(k)];
      const int b = s.automatic[static_cast<std::size_t>(k)];
      if (a > 0) add(a, k);
      if (b > 0 && b != a) add(b, k);
    }
  };
  each([&](int r, int) { ++s.first[static_cast<std::size_t>(r) + 1]; });
  for (std::size_t r = 1; r < s.first.size(); ++r) s.first[r] += s.first[r - 1];
  s.hrus.assign(static_cast<std::size_t>(s.first.back()), 0);
  s.fill.assign(s.first.begin(), s.first.end() - 1);
  each([&](int r, int k) { s.hrus[static_cast<std::size_t>(s.fill[static_cast<std::size_t>(r)]++)] = k; });
  s.lists_stale = false;
}

}  // namespace

void irrigation_sources_day(bool begin) {
  sources.tracking = begin;
  sources.all_changed = true;
  sources.changed_subbasins.clear();
}

void irrigation_sources_changed(int subbasin) {
  if (subbasin > 0)
    sources.changed_subbasins.push_back(subbasin);
  else
    sources.all_changed = true;
}

void IRR_RCH() {
  const int r = CMD_NUM1;
  const float out_at_entry = RCH_FLOW_OUT;
  if (!sources.tracking || r <= 0) {
    for (int k = 1; k <= HRU_COUNT; ++k) draw_from_reach(k, r);
  } else {
    rederive_changed();
    const auto ri = static_cast<std::size_t>(r);
    int last_seen = 0;
    if (ri + 1 < sources.first.size()) {
      for (int i = sources.first[ri]; i < sources.first[ri + 1]; ++i) {
        last_seen = sources.hrus[static_cast<std::size_t>(i)];
        draw_from_reach(last_seen, r);
      }
    }
    // The runoff fraction is left as the last HRU's source made it.
    if (HRU_COUNT > 0 && last_seen != HRU_COUNT) irrigation_mode(HRU_COUNT);
  }

  if (RCH_FLOW_OUT != out_at_entry && out_at_entry > 0.01f) {
    const float kept = RCH_FLOW_OUT / out_at_entry;
    for (float* sed : {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT,
                       &RCH_LAG_OUT, &RCH_GRA_OUT})
      *sed = *sed * RCH_FLOW_OUT / out_at_entry;
    if (RCH_SED_OUT < 1e-6f)
      for (float* sed : {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT,
                         &RCH_LAG_OUT, &RCH_GRA_OUT})
        *sed = 0.0f;
    // The steps lose what the day lost, in proportion, so they keep summing
    // to the day's outflow.
    if (TIME_STEP_OPTION > 2) {
      const int steps = reach_step_count();
      for (int i = 1; i <= steps; ++i) {
        HRTWTR(i) = HRTWTR(i) * kept;
        HSEDYLD(i) = RCH_SED_OUT == 0.0f ? 0.0f : HSEDYLD(i) * RCH_FLOW_OUT / out_at_entry;
      }
    }
  } else if (RCH_FLOW_OUT == 0.0f && out_at_entry > 0.0f) {
    // A trace of outflow taken whole: no step lets water out, and its
    // sediment goes with it, so that no sediment flows on in no water.
    const bool steps = TIME_STEP_OPTION > 2;
    const int n = reach_step_count();
    if (steps)
      for (int i = 1; i <= n; ++i) HRTWTR(i) = 0.0f;
    clear_sediment_outflow(steps, n);
  }
}

}  // namespace okav
