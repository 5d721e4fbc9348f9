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

// The day's step tables, kept between calls only so that no call
// allocates; every call clears the steps it uses first.
struct StepTables {
  StepTable sfflw, sfsed, spqm3, spsed, ftqm3, ftsed, sf_totalflw, sf_totaltss;
  StepTable riflw, rised, riqm3, ri_totalflw, ri_totaltss;
};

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
void sed_fil_units(int sb, int steps, float sub_ha, StepTables& t, PracticesTake& take) {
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
      SAND_FILTER(u, t.sfflw, t.sfsed);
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
      SED_POND(u, t.sfflw, t.sfsed);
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
      SAND_FILTER(u, t.sfflw, t.sfsed);
      to_volumes(t.sfflw, t.ftqm3, steps, sub_ha, FT_SA(sb, u));
      copy_table(t.sfsed, t.ftsed, steps);
      for (int i = 1; i <= steps; ++i) {
        t.sf_totalflw[i][1] += t.sfflw[i][2] + t.sfflw[i][1];
        t.sf_totaltss[i][1] += t.sfsed[i][2] + t.sfsed[i][1];
      }
    } else {
      SED_POND(u, t.sfflw, t.sfsed);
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
void ri_units(int sb, int steps, float sub_ha, StepTables& t, PracticesTake& take) {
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
      RI_POND(u, t.riflw, t.rised);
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
  if (wet && NUM_SF(sb) > 0) sed_fil_units(sb, steps, sub_ha, t, take);
  if (wet && NUM_RI(sb) > 0) ri_units(sb, steps, sub_ha, t, take);
  for (int i = 1; i <= steps; ++i) {
    SUB_UBNRUNOFF(sb, i) = SUB_UBNRUNOFF(sb, i) - t.sf_totalflw[i][0] - t.ri_totalflw[i][0] +
                           t.sf_totalflw[i][1] + t.ri_totalflw[i][1];
    SUB_UBNTSS(sb, i) = SUB_UBNTSS(sb, i) - t.sf_totaltss[i][0] - t.ri_totaltss[i][0] +
                        t.sf_totaltss[i][1] + t.ri_totaltss[i][1];
  }
  return take;
}

}  // namespace okav
