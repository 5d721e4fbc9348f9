#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/four.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

// The longest day the step tables hold: one-minute steps.
constexpr int kMaxSteps = 1440;
// The units a subbasin can have of each kind.
constexpr int kUnitSlots = 10;
// A subbasin dry for this long by the end of the day runs no unit.
constexpr float kDryHours = 96.0f;

using StepTable = float[kMaxSteps + 1][3];
using U4 = std::uint32_t __attribute__((vector_size(16)));

using LoadTable = StepLoads[kMaxSteps + 1];

// The day's loads of the HRUs that drain to the units (SUB_UBNLOADS), by
// UnitLoad, and the share of their day's runoff and of their solids that
// each step holds: what a unit's share of a step brings in. The shares are
// worked out in double precision, a step's part of the day never above 1,
// so that solids of a few denormal tonnes share their loads as any others.
struct UrbanDay {
  double load[UNIT_LOAD_COUNT + 1]{};
  double water_share[kMaxSteps + 1]{};
  double solids_share[kMaxSteps + 1]{};
};

// The day's step tables, kept between calls only so that no call
// allocates; every call clears the steps it uses first. The load tables
// are written by each stage before they are read.
struct StepTables {
  StepTable sfflw, sfsed, spqm3, spsed, ftqm3, ftsed, sf_totalflw, sf_totaltss;
  StepTable riflw, rised, riqm3, ri_totalflw, ri_totaltss;
  LoadTable unit_in, pond_out, pond_bypass, filter_out, filter_bypass;
  UrbanDay urban;
};

// The subbasin's day totals of the loads the units hold, by UnitLoad.
float& day_load(int sb, int k) {
  switch (k) {
    case UNIT_NO3: return SUB_NO3(sb);
    case UNIT_SOLP: return SUB_SOLP(sb);
    case UNIT_CHL: return SUB_CHL(sb);
    case UNIT_CBOD: return SUB_CBOD(sb);
    case UNIT_BACTP: return SUB_BACTP(sb);
    case UNIT_BACTLP: return SUB_BACTLP(sb);
    case UNIT_SOLPST: return SUB_SOLPST(sb);
    case UNIT_ORGN: return SUB_YORGN(sb);
    case UNIT_ORGP: return SUB_YORGP(sb);
    case UNIT_SEDPA: return SUB_SEDPA(sb);
    case UNIT_SEDPS: return SUB_SEDPS(sb);
    default: return SUB_SORPST(sb);
  }
}

// Each step's share of the day's total of a run of steps (element i - 1
// for step i) into share[i].
void step_shares(const float* steps_of_day, int steps, double* share) {
  double total = 0.0;
  for (int i = 0; i < steps; ++i) total += std::max(0.0, static_cast<double>(steps_of_day[i]));
  for (int i = 0; i < steps; ++i)
    share[i + 1] = total > 0.0 ? std::max(0.0, static_cast<double>(steps_of_day[i])) / total : 0.0;
}

// The urban day of subbasin sb: its draining HRUs' loads, and the steps'
// shares of their runoff and solids as the steps stand on entry.
void urban_day(UrbanDay& day, int sb, int steps) {
  for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
    const float load = sb <= SUB_UBNLOADS.ubound(2) ? SUB_UBNLOADS(k, sb) : 0.0f;
    day.load[k] = load > 0.0f ? static_cast<double>(load) : 0.0;
  }
  if (steps < 1) return;
  step_shares(&SUB_UBNRUNOFF(sb, 1), steps, day.water_share);
  step_shares(&SUB_UBNTSS(sb, 1), steps, day.solids_share);
}

// The loads a unit of share f brings in with the steps' runoff and solids:
// its share of a step's runoff (solids) brings that share of the step's
// part of the draining HRUs' water-borne (sediment-borne) loads.
void unit_inflow_loads(LoadTable& in, int steps, float f, const UrbanDay& day) {
  const double share = static_cast<double>(f);
  for (int i = 1; i <= steps; ++i) {
    in[i][0] = 0.0f;
    for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
      const double part = k <= UNIT_LAST_DISSOLVED ? day.water_share[i] : day.solids_share[i];
      in[i][k] = static_cast<float>(day.load[k] * share * part);
    }
  }
}

// The loads of a table's steps added to `to`.
void add_loads(double (&to)[UNIT_LOAD_COUNT + 1], const LoadTable& t, int steps) {
  for (int i = 1; i <= steps; ++i)
    for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) to[k] += static_cast<double>(t[i][k]);
}

// A stage's day of loads: its held loads, the inflow table, and the two
// tables its outflow and bypass fill.
UnitLoads stage(Array3<float>& held, int sb, int u, const LoadTable& in, LoadTable& out,
                LoadTable& bypass) {
  UnitLoads l;
  l.in = in;
  l.out = out;
  l.bypass = bypass;
  l.held = &held(1, sb, u);
  return l;
}

// What a stage settled and lost over the day added to the day's books.
void book_stage(PracticesTake& take, const UnitLoads& l) {
  for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
    take.loads_trapped[k] += l.trapped[k];
    take.loads_lost[k] += l.lost[k];
    take.loads_pumped[k] += l.pumped[k];
  }
}

// What a unit of share f of subbasin sb's urban runoff and solids takes in
// over the day, added to `take`: in each step its share less what passes its
// first stage over the weir untreated, column `bypass` of its stage's tables
// (the rain on the unit comes with that bypass, so a step's take is never
// below 0).
void add_take(PracticesTake& take, int sb, int steps, float f, const StepTable& flw,
              const StepTable& sed, int bypass) {
  for (int i = 1; i <= steps; ++i) {
    take.water += std::max(0.0f, SUB_UBNRUNOFF(sb, i) * f - flw[i][bypass]);
    take.solids += std::max(0.0f, SUB_UBNTSS(sb, i) * f - sed[i][bypass]);
  }
}

StepTables& tables() {
  static StepTables t;
  return t;
}

void clear(StepTable& t, int steps) {
  for (int i = 0; i <= steps; ++i) t[i][0] = t[i][1] = t[i][2] = 0.0f;
}

// Volumes (m3) of a table of depths handled by a stage of surface sa (m2).
void to_volumes(const StepTable& depths, StepTable& volumes, int steps, float sub_ha, float sa) {
  const float factor = (sub_ha - sa / 10000.0f) * 10.0f;
  for (int i = 1; i <= steps; ++i)
    for (int r = 0; r < 3; ++r) volumes[i][r] = depths[i][r] * factor;
}

void copy_table(const StepTable& from, StepTable& to, int steps) {
  for (int i = 1; i <= steps; ++i)
    for (int r = 0; r < 3; ++r) to[i][r] = from[i][r];
}


// The sedimentation ponds and sand filters of subbasin sb; what they take of
// the runoff and solids that reach them adds to `take`.
void sed_fil_units(int sb, int steps, float sub_ha, StepTables& t, PracticesTake& take,
                   const UrbanDay& urban) {
  static const io::Format record("(5i6,12f12.3)");
  const int units = std::min(NUM_SF(sb), std::min(kUnitSlots, SF_FR.extent(2)));
  for (int u = 1; u <= units; ++u) {
    const float f = SF_FR(sb, u);
    for (int i = 1; i <= steps; ++i) t.sfflw[i][0] = SUB_UBNRUNOFF(sb, i) * f;
    for (int i = 1; i <= steps; ++i) t.sfsed[i][0] = SUB_UBNTSS(sb, i) * f;
    for (int i = 1; i <= steps; ++i) {
      t.sf_totalflw[i][0] += t.sfflw[i][0];
      t.sf_totaltss[i][0] += t.sfsed[i][0];
    }
    const int type = SF_TYP(sb, u);
    if (!bmp_unit_in_operation(SF_IY(sb, u), SF_IM(sb, u))) {
      // The share goes back untreated; the unit's records show it entering
      // its first stage and passing it.
      clear(t.spqm3, steps);
      clear(t.spsed, steps);
      clear(t.ftqm3, steps);
      clear(t.ftsed, steps);
      StepTable& qm3 = type == 2 ? t.ftqm3 : t.spqm3;
      StepTable& sed = type == 2 ? t.ftsed : t.spsed;
      const float sa = type == 2 ? FT_SA(sb, u) : SP_SA(sb, u);
      const float factor = (sub_ha - sa / 10000.0f) * 10.0f;
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][0];
        t.sf_totaltss[i][1] += t.sfsed[i][0];
        qm3[i][0] = qm3[i][2] = t.sfflw[i][0] * factor;
        sed[i][0] = sed[i][2] = t.sfsed[i][0];
      }
    } else if (type == 2) {
      unit_inflow_loads(t.unit_in, steps, f, urban);
      add_loads(take.loads_in, t.unit_in, steps);
      UnitLoads filter = stage(FT_LOADS, sb, u, t.unit_in, t.filter_out, t.filter_bypass);
      SAND_FILTER(u, t.sfflw, t.sfsed, &filter);
      book_stage(take, filter);
      add_loads(take.loads_out, t.filter_out, steps);
      add_loads(take.loads_out, t.filter_bypass, steps);
      add_take(take, sb, steps, f, t.sfflw, t.sfsed, 2);
      clear(t.spqm3, steps);
      clear(t.spsed, steps);
      to_volumes(t.sfflw, t.ftqm3, steps, sub_ha, FT_SA(sb, u));
      copy_table(t.sfsed, t.ftsed, steps);
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][1] + t.sfflw[i][2];
        t.sf_totaltss[i][1] += t.sfsed[i][1] + t.sfsed[i][2];
      }
    } else if (type == 1) {
      unit_inflow_loads(t.unit_in, steps, f, urban);
      add_loads(take.loads_in, t.unit_in, steps);
      UnitLoads pond = stage(SP_LOADS, sb, u, t.unit_in, t.pond_out, t.pond_bypass);
      SED_POND(u, t.sfflw, t.sfsed, &pond);
      book_stage(take, pond);
      add_loads(take.loads_out, t.pond_bypass, steps);
      add_take(take, sb, steps, f, t.sfflw, t.sfsed, 2);
      to_volumes(t.sfflw, t.spqm3, steps, sub_ha, SP_SA(sb, u));
      copy_table(t.sfsed, t.spsed, steps);
      // The pond's bypass goes straight back; its treated outflow is the
      // filter's inflow.
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][2];
        t.sf_totaltss[i][1] += t.sfsed[i][2];
      }
      for (int i = 1; i <= steps; ++i) {
        t.sfflw[i][0] = t.sfflw[i][1];
        t.sfsed[i][0] = t.sfsed[i][1];
      }
      // The pond's outflow brings its loads to the filter.
      UnitLoads filter = stage(FT_LOADS, sb, u, t.pond_out, t.filter_out, t.filter_bypass);
      SAND_FILTER(u, t.sfflw, t.sfsed, &filter);
      book_stage(take, filter);
      add_loads(take.loads_out, t.filter_out, steps);
      add_loads(take.loads_out, t.filter_bypass, steps);
      to_volumes(t.sfflw, t.ftqm3, steps, sub_ha, FT_SA(sb, u));
      copy_table(t.sfsed, t.ftsed, steps);
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][2] + t.sfflw[i][1];
        t.sf_totaltss[i][1] += t.sfsed[i][2] + t.sfsed[i][1];
      }
    } else {
      unit_inflow_loads(t.unit_in, steps, f, urban);
      add_loads(take.loads_in, t.unit_in, steps);
      UnitLoads pond = stage(SP_LOADS, sb, u, t.unit_in, t.pond_out, t.pond_bypass);
      SED_POND(u, t.sfflw, t.sfsed, &pond);
      book_stage(take, pond);
      add_loads(take.loads_out, t.pond_out, steps);
      add_loads(take.loads_out, t.pond_bypass, steps);
      add_take(take, sb, steps, f, t.sfflw, t.sfsed, 2);
      clear(t.ftqm3, steps);
      clear(t.ftsed, steps);
      to_volumes(t.sfflw, t.spqm3, steps, sub_ha, SP_SA(sb, u));
      copy_table(t.sfsed, t.spsed, steps);
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][2] + t.sfflw[i][1];
        t.sf_totaltss[i][1] += t.sfsed[i][2] + t.sfsed[i][1];
      }
    }
    for (int i = 1; i <= steps; ++i)
      io::SEDFIL_BMP_FILE.write_fmt(
          record, CUR_YEAR, CALENDAR_DAY, i, sb, u, t.spqm3[i][0], t.spqm3[i][1], t.spqm3[i][2],
          t.spsed[i][0] * 1000.0f, t.spsed[i][1] * 1000.0f, t.spsed[i][2] * 1000.0f,
          t.ftqm3[i][0], t.ftqm3[i][1], t.ftqm3[i][2], t.ftsed[i][0] * 1000.0f,
          t.ftsed[i][1] * 1000.0f, t.ftsed[i][2] * 1000.0f);
  }
}

// The retention-irrigation ponds of subbasin sb; a pond of no share is
// passed over. What they take of the runoff and solids that reach them adds
// to `take`.
void ri_units(int sb, int steps, float sub_ha, StepTables& t, PracticesTake& take,
              const UrbanDay& urban) {
  static const io::Format record("(5i6,6f12.3)");
  const int units = std::min(NUM_RI(sb), std::min(kUnitSlots, RI_FR.extent(2)));
  for (int u = 1; u <= units; ++u) {
    const float f = RI_FR(sb, u);
    if (f == 0.0f) continue;
    for (int i = 1; i <= steps; ++i) t.riflw[i][0] = SUB_UBNRUNOFF(sb, i) * f;
    for (int i = 1; i <= steps; ++i) t.rised[i][0] = SUB_UBNTSS(sb, i) * f;
    for (int i = 1; i <= steps; ++i) t.ri_totalflw[i][0] += t.riflw[i][0];
    for (int i = 1; i <= steps; ++i) t.ri_totaltss[i][0] += t.rised[i][0];
    if (!bmp_unit_in_operation(RI_IY(sb, u), RI_IM(sb, u))) {
      // Not yet working: the share passes as bypass, nothing is pumped.
      const float factor = (sub_ha - RI_SA(sb, u) / 10000.0f) * 10.0f;
      for (int i = 1; i <= steps; ++i) {
        t.riflw[i][1] = t.riflw[i][0];
        t.rised[i][1] = t.rised[i][0];
        t.riflw[i][2] = t.rised[i][2] = 0.0f;
        t.riqm3[i][0] = t.riqm3[i][1] = t.riflw[i][0] * factor;
        t.riqm3[i][2] = 0.0f;
      }
    } else {
      unit_inflow_loads(t.unit_in, steps, f, urban);
      add_loads(take.loads_in, t.unit_in, steps);
      // The pond has no treated outflow: its bypass gives back its water.
      UnitLoads pond = stage(RI_LOADS, sb, u, t.unit_in, t.pond_out, t.pond_bypass);
      RI_POND(u, t.riflw, t.rised, &pond);
      book_stage(take, pond);
      add_loads(take.loads_out, t.pond_bypass, steps);
      add_take(take, sb, steps, f, t.riflw, t.rised, 1);
      to_volumes(t.riflw, t.riqm3, steps, sub_ha, RI_SA(sb, u));
    }
    for (int i = 1; i <= steps; ++i) {
      t.ri_totalflw[i][1] += t.riflw[i][1];
      t.ri_totaltss[i][1] += t.rised[i][1];
    }
    for (int i = 1; i <= steps; ++i)
      io::RI_BMP_FILE.write_fmt(record, CUR_YEAR, CALENDAR_DAY, i, sb, u, t.riqm3[i][0],
                                t.riqm3[i][1], t.riqm3[i][2], t.rised[i][0] * 1000.0f,
                                t.rised[i][1] * 1000.0f, t.rised[i][2] * 1000.0f);
  }
}

// The nitrate and soluble P pumped today from the retention-irrigation
// ponds of subbasin sb (sub_ha ha) join the top soil layer of the HRUs the
// water irrigated: each HRU takes the part of them that its soil took in of
// the water the HRUs received (RI_TOTPVOL); the loads of the water a full
// profile found no room for leave with that water.
void pumped_loads_to_soil(int sb, int steps, float sub_ha, PracticesTake& take) {
  const double no3 = take.loads_pumped[UNIT_NO3], solp = take.loads_pumped[UNIT_SOLP];
  if (!(no3 > 0.0) && !(solp > 0.0)) return;
  double received = 0.0;
  for (int k = 1; k <= std::min(steps, RI_TOTPVOL.ubound(1)); ++k)
    received += std::max(0.0, static_cast<double>(RI_TOTPVOL(k)));
  if (!(received > 0.0) || sb > HRU1.ubound(1) || sb > HRUTOT.ubound(1)) return;
  const int first = std::max(HRU1(sb), 1);
  const int last = std::min({HRU1(sb) + HRUTOT(sb) - 1, RI_LUFLG.ubound(1), RI_SOIL_M3.ubound(1)});
  for (int j = first; j <= last; ++j) {
    if (RI_LUFLG(j) != 1 || !(HRU_HA(j) > 0.0f)) continue;
    const double part = std::clamp(static_cast<double>(RI_SOIL_M3(j)) / received, 0.0, 1.0);
    if (!(part > 0.0)) continue;
    // kg/ha of the subbasin times its area are kg, over the HRU's area
    // kg/ha of the HRU.
    const double per_ha = static_cast<double>(sub_ha) * part / static_cast<double>(HRU_HA(j));
    SOL_NO3(1, j) += static_cast<float>(no3 * per_ha);
    SOL_SOLP(1, j) += static_cast<float>(solp * per_ha);
    take.loads_to_soil[UNIT_NO3] += no3 * part;
    take.loads_to_soil[UNIT_SOLP] += solp * part;
  }
}

// x = x + 0 for the steps first..last of a subbasin (lying together), four
// at a time, storing only the fours whose bits change.
void return_nothing(float* first, const float* last) {
  using namespace four;
  const int n = static_cast<int>(last - first) + 1;
  const F4 zero{};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const F4 v = load(first + i);
    const F4 r = v + zero;
    if (any_bits(std::bit_cast<F4>(std::bit_cast<U4>(v) ^ std::bit_cast<U4>(r)))) store(first + i, r);
  }
  for (; i < n; ++i) store_changed(first[i], first[i] + 0.0f);
}

}  // namespace

// A unit works from the month of its start year on.
bool bmp_unit_in_operation(float start_year, float start_month) {
  const float year = static_cast<float>(CUR_YEAR);
  return year > start_year || (year == start_year && static_cast<float>(CUR_MONTH) >= start_month);
}

// Every unit takes its share of the same untreated step values; only the
// final return changes the subbasin's.
PracticesTake DISTRIBUTED_BMPS() {
  PracticesTake take;
  const int sb = CMD_NUM1;
  if (sb < 1 || sb > SUB_UBNRUNOFF.ubound(1)) return take;
  const int steps = std::clamp(std::min(STEPS_PER_DAY, SUB_UBNRUNOFF.ubound(2)), 0, kMaxSteps);
  // Hours without rain at the end of the day's last step; a value that is
  // not a number runs nothing.
  const float dry = HRNOPCP(sb, std::min(steps, HRNOPCP.ubound(2)));
  const bool wet = dry < kDryHours;
  if (!(wet && (NUM_SF(sb) > 0 || NUM_RI(sb) > 0))) {
    // No unit works today: every table stays 0, and the return of 0 to each
    // step leaves its values as they are but for a -0, which becomes +0:
    // only a value whose bits change is stored, so that steps of +0 (a
    // subbasin without urban runoff to the practices) stay on unwritten
    // pages.
    if (steps >= 1) {
      return_nothing(&SUB_UBNRUNOFF(sb, 1), &SUB_UBNRUNOFF(sb, steps));
      return_nothing(&SUB_UBNTSS(sb, 1), &SUB_UBNTSS(sb, steps));
    }
    return take;
  }
  StepTables& t = tables();
  for (StepTable* x : {&t.sfflw, &t.sfsed, &t.spqm3, &t.spsed, &t.ftqm3, &t.ftsed, &t.sf_totalflw,
                       &t.sf_totaltss, &t.riflw, &t.rised, &t.riqm3, &t.ri_totalflw,
                       &t.ri_totaltss})
    clear(*x, steps);
  const float sub_ha = WATERSHED_HA * SUB_FR(sb);
  urban_day(t.urban, sb, steps);
  if (wet && NUM_SF(sb) > 0) sed_fil_units(sb, steps, sub_ha, t, take, t.urban);
  if (wet && NUM_RI(sb) > 0) {
    ri_units(sb, steps, sub_ha, t, take, t.urban);
    pumped_loads_to_soil(sb, steps, sub_ha, take);
  }
  for (int i = 1; i <= steps; ++i) {
    SUB_UBNRUNOFF(sb, i) = SUB_UBNRUNOFF(sb, i) - t.sf_totalflw[i][0] - t.ri_totalflw[i][0] +
                           t.sf_totalflw[i][1] + t.ri_totalflw[i][1];
    SUB_UBNTSS(sb, i) = SUB_UBNTSS(sb, i) - t.sf_totaltss[i][0] - t.ri_totaltss[i][0] +
                        t.sf_totaltss[i][1] + t.ri_totaltss[i][1];
  }
  // The day's loads: what the units took in with their water and solids
  // replaced by what they gave back with them.
  for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
    float& load = day_load(sb, k);
    load = std::max(0.0f, static_cast<float>(static_cast<double>(load) - take.loads_in[k] +
                                             take.loads_out[k]));
  }
  return take;
}

}  // namespace okav
