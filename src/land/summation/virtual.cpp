// The HRU's day added to its subbasin. Each HRU of a subbasin adds its water,
// sediment and constituents of the day into the subbasin's daily totals; the
// call for the subbasin's last HRU completes the subbasin's day: the land
// water totals become depths over the subbasin's land, the day's outflow
// record goes into the subbasin command's hydrograph store and the day joins
// the subbasin's monthly sums. In the sub-daily modes the HRUs' steps are
// summed too, brought to the day's totals, spread by the subbasin's unit
// hydrograph and handed on as one record per step. Every call ends by clearing the HRU's inflow
// terms of the day.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "base/bacteria_units.hpp"
#include "base/exp_memo.hpp"
#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "land/summation/hru_record.hpp"
#include "land/summation/practice_day.hpp"
#include "land/summation/saturation_bound.hpp"
#include "land/summation/sub_record.hpp"
#include "land/summation/water_body_record.hpp"
#include "land/urban/structural_bmps.hpp"
#include "land/weather/weather.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

// The subbasin's water depths over its whole area (mm), as the HRUs added
// them before the land normalisation: they make the outflow record's
// volumes, so that each HRU's water reaches the record once, whatever share
// of the subbasin is open water.
struct WholeSubbasinWater {
  float wyld, surq, latq, tileq, gwq;
};

// Rows of the daily water totals: each HRU quantity times the HRU's share of
// the subbasin, the product formed first.  The subbasin totals, here and in
// the quality totals, are reached as adjacent elements: every HRU of the day
// adds into some forty of them.
void add_water_totals(int j, int sb) {
  const float fr = HRU_FR(j);
  SUB_SUBP.adjacent(sb) += SUBP(j) * fr;
  SUB_SNOM.adjacent(sb) += SNOMELT_DAY * fr;
  SUB_PET.adjacent(sb) += PET_DAY * fr;
  SUB_ETDAY.adjacent(sb) += AET_DAY * fr;
  SUB_SUMFC.adjacent(sb) += SOL_SUMFC(j) * fr;
  SUB_SW.adjacent(sb) += SOL_SW(j) * fr;
  SUB_SEP.adjacent(sb) += SEPBTM(j) * fr;
  SUB_QD.adjacent(sb) += SURQ_DAY * fr;
  SUB_GWQ.adjacent(sb) += GW_Q(j) * fr;
  SUB_WYLD.adjacent(sb) += QDR(j) * fr;
  SUB_LATQ.adjacent(sb) += LATQ(j) * fr;
  // The tile flow that reaches the channel today, a part of the water yield.
  SUB_TILEQ.adjacent(sb) += QTILE_DAY * fr;
}

inline void floor_at(float& v, float low) {
  if (v < low) v = low;
}

// Sediment, nutrients, the routed pesticide, bacteria, runoff quality and
// water temperature of HRU j added into subbasin sb. The nutrient loads are
// bounded from below in the HRU's own arrays first.
void add_quality_totals(int j, int sb, float hru_vol_factor) {
  SUB_SEDY.adjacent(sb) += SEDYLD(j);
  SUB_DSAN.adjacent(sb) += SANYLD(j);
  SUB_DSIL.adjacent(sb) += SILYLD(j);
  SUB_DCLA.adjacent(sb) += CLAYLD(j);
  SUB_DSAG.adjacent(sb) += SAGYLD(j);
  SUB_DLAG.adjacent(sb) += LAGYLD(j);

  // Tiny and negative loads: the landscape routing downstream divides by
  // them. A value that is not a number compares false and passes unchanged.
  constexpr float tiny = 1e-12f;
  floor_at(SURQNO3(j), tiny);
  floor_at(NO3GW(j), tiny);
  floor_at(SURQSOLP(j), tiny);
  floor_at(MINPGW(j), tiny);
  floor_at(SEDORGN(j), tiny);
  floor_at(SEDORGP(j), tiny);
  floor_at(SEDMINPA(j), tiny);
  floor_at(SEDMINPS(j), tiny);
  if (LATNO3(j) < 1e-6f) LATNO3(j) = 0.0f;

  const float fr = HRU_FR(j);
  SUB_NO3.adjacent(sb) += SURQNO3(j) * fr;
  SUB_LATNO3.adjacent(sb) += LATNO3(j) * fr;
  SUB_TILENO3.adjacent(sb) += TILENO3(j) * fr;
  SUB_GWNO3.adjacent(sb) += NO3GW(j) * fr;
  SUB_SOLP.adjacent(sb) += SURQSOLP(j) * fr;
  SUB_GWSOLP.adjacent(sb) += MINPGW(j) * fr;
  SUB_YORGN.adjacent(sb) += SEDORGN(j) * fr;
  SUB_YORGP.adjacent(sb) += SEDORGP(j) * fr;
  SUB_SEDPA.adjacent(sb) += SEDMINPA(j) * fr;
  SUB_SEDPS.adjacent(sb) += SEDMINPS(j) * fr;

  // Only the pesticide routed through the reaches leaves the subbasin as a
  // load of its own: dissolved in runoff and lateral flow, and sorbed.
  const int p = ROUTED_PEST;
  if (p >= 1 && p <= HRUPSTD.ubound(1)) {
    SUB_SOLPST.adjacent(sb) += HRUPSTD(p, 1, j);
    SUB_SOLPST.adjacent(sb) += HRUPSTD(p, 4, j);
    SUB_SORPST.adjacent(sb) += HRUPSTD(p, 2, j);
  }

  SUB_BACTP.adjacent(sb) += (BACTP_SURQ_DAY + BACTP_SED_DAY) * fr;
  SUB_BACTLP.adjacent(sb) += (BACTLP_SURQ_DAY + BACTLP_SED_DAY) * fr;

  // Concentration x volume (m3): ug/L x 1e-6 and mg/L x 0.001 give kg. The
  // part of the water yield that is not surface runoff carries oxygen at
  // saturation.
  SUB_CHL.adjacent(sb) += CHL_A(j) * (SURQ_DAY * SURQ_FRAC_DAY * hru_vol_factor) * 1e-6f;
  SUB_CBOD.adjacent(sb) += CBODU(j) * (QDR(j) * SURQ_FRAC_DAY * hru_vol_factor) * 0.001f;
  SUB_DOX.adjacent(sb) += (DOXQ(j) * (QDR(j) * SURQ_FRAC_DAY * hru_vol_factor) +
                  DOX_SATURATION * (QDR(j) * (1.0f - SURQ_FRAC_DAY) * hru_vol_factor)) *
                 0.001f;

  // Water temperature from the air temperature (never below the floor of
  // water records), weighted by the HRU's share of the subbasin's water yield.
  const float hru_wtmp = hru_yield_temperature(j);
  SUB_WTMP.adjacent(sb) += hru_wtmp * QDR(j) * fr;
}

// The land water totals become depths over the subbasin's land: open water
// and HRUs without a growing cover do not count in the divisor.
void normalise_land_water(int sb) {
  const float land = SUBFR_NOWTR(sb);
  Array1<float>* totals[] = {&SUB_SNOM, &SUB_SUMFC, &SUB_SW,   &SUB_SEP,  &SUB_QD,
                             &SUB_GWQ,  &SUB_WYLD,  &SUB_LATQ, &SUB_TILEQ};
  for (Array1<float>* t : totals) {
    float& v = (*t)(sb);
    v = land > 1e-6f ? v / land : 0.0f;
  }
}

// The subbasin's outflow record of the day in store CMD_HYD_OUT, and the
// store's run sums. Volumes come from the whole-subbasin depths, loads per
// hectare become amounts over the subbasin's area, bacteria per m2 become
// counts per m3 of the record's water, whole-HRU amounts are copied.
void write_outflow_record(int sb, float sub_ha, const WholeSubbasinWater& w) {
  const int out = CMD_HYD_OUT;
  // The flow-weighted mean temperature of the HRUs' water. A nearly dry
  // day's few drops of water (0.1 mm or less) flow at the temperature of
  // the subbasin's stream, which follows the mean air over its HRUs.
  SUB_WTMP(sb) = floored_water_temperature(
      w.wyld > 0.1f ? SUB_WTMP(sb) / w.wyld : 0.75f * subbasin_air_temperature(sb) + 5.0f);

  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, out) = 0.0f;
  const float m3_per_mm = sub_ha * 10.0f;
  VAROUTE(HYD_TEMP, out) = SUB_WTMP(sb);
  VAROUTE(HYD_FLOW, out) = w.wyld * sub_ha * 10.0f;
  VAROUTE(HYD_SED, out) = SUB_SEDY(sb);
  VAROUTE(HYD_ORGN, out) = SUB_YORGN(sb) * sub_ha;
  VAROUTE(HYD_ORGP, out) = (SUB_YORGP(sb) + SUB_SEDPS(sb) + SUB_SEDPA(sb)) * sub_ha;
  VAROUTE(HYD_NO3, out) = (SUB_NO3(sb) + SUB_LATNO3(sb) + SUB_TILENO3(sb) + SUB_GWNO3(sb)) * sub_ha;
  VAROUTE(HYD_MINP, out) = (SUB_SOLP(sb) + SUB_GWSOLP(sb)) * sub_ha;
  VAROUTE(HYD_SOLPST, out) = SUB_SOLPST(sb);
  VAROUTE(HYD_SORPST, out) = SUB_SORPST(sb);
  VAROUTE(HYD_CHLA, out) = SUB_CHL(sb);
  VAROUTE(HYD_CBOD, out) = SUB_CBOD(sb);
  VAROUTE(HYD_DOX, out) = SUB_DOX(sb);
  const float water = VAROUTE(HYD_FLOW, out);
  if (water > 0.1f) {
    // The subbasin's bacteria are counts per m2 over its area.
    VAROUTE(HYD_BACTP, out) = land_bacteria_per_m3(SUB_BACTP(sb), sub_ha, water);
    VAROUTE(HYD_BACTLP, out) = land_bacteria_per_m3(SUB_BACTLP(sb), sub_ha, water);
  }
  VAROUTE(HYD_SAN, out) = SUB_DSAN(sb);
  VAROUTE(HYD_SIL, out) = SUB_DSIL(sb);
  VAROUTE(HYD_CLA, out) = SUB_DCLA(sb);
  VAROUTE(HYD_SAG, out) = SUB_DSAG(sb);
  VAROUTE(HYD_LAG, out) = SUB_DLAG(sb);
  VAROUTE(HYD_SURQ, out) = w.surq * m3_per_mm;
  VAROUTE(HYD_LATQ, out) = w.latq * m3_per_mm;
  VAROUTE(HYD_TILEQ, out) = w.tileq * m3_per_mm;
  VAROUTE(HYD_GWQ, out) = w.gwq * m3_per_mm;

  // A subbasin command's store is summed here, once a day.
  for (int k = 1; k <= 6; ++k) SHYD(k, out) += VAROUTE(k + 1, out);
  SHYD(7, out) += VAROUTE(HYD_SOLPST, out);
  SHYD(8, out) += VAROUTE(HYD_SORPST, out);
}

// The completed day into the subbasin's monthly sums, in the element order
// the monthly and yearly subbasin records read.
void add_monthly_totals(int s, float sub_ha) {
  SUBMONO(1, s) += SUB_SUBP(s);
  SUBMONO(2, s) += SUB_SNOM(s);
  SUBMONO(3, s) += SUB_QD(s);
  SUBMONO(4, s) += SUB_WYLD(s);
  SUBMONO(5, s) += SUB_PET(s);
  SUBMONO(6, s) += SUB_ETDAY(s);
  // A subbasin without area has no sediment yield per hectare.
  if (sub_ha > 0.0f) SUBMONO(7, s) += SUB_SEDY(s) / sub_ha;
  SUBMONO(8, s) += SUB_YORGN(s);
  SUBMONO(9, s) += SUB_YORGP(s);
  SUBMONO(10, s) += SUB_NO3(s);
  SUBMONO(11, s) += SUB_SOLP(s);
  SUBMONO(12, s) += SUB_GWQ(s);
  SUBMONO(13, s) += SUB_SEP(s);
  SUBMONO(14, s) += SUB_SEDPA(s);
  SUBMONO(14, s) += SUB_SEDPS(s);
  SUBMONO(15, s) += SUB_LATQ(s);
  SUBMONO(16, s) += SUB_LATNO3(s);
  SUBMONO(17, s) += SUB_GWNO3(s);
  SUBMONO(18, s) += SUB_TILENO3(s);
}

// The steps of the day that the subbasin's per-step arrays hold: the run's
// step count, never more than the steps they were sized for.
int day_steps() {
  int n = std::min(STEPS_PER_DAY, SUB_HHQD.extent(2));
  n = std::min(n, HHQDAY.extent(1));
  n = std::min(n, UBNRUNOFF.extent(1));
  n = std::min(n, UBNTSS.extent(1));
  n = std::min(n, HHSEDY.extent(2));
  return std::max(n, 0);
}

// A running step total drops to 0 below 1e-20; a value that is not a number
// stays.
inline void drop_tiny(float& v) {
  if (v < 1e-20f) v = 0.0f;
}

// Steps 1..n (n >= 1) of object o of a step array, an object's steps lying
// together: element k - 1 is step k.  Both ends go through the array's own
// indexing, which checks them in the checked build.
float* step_run(Array2<float, ObjectFirst>& a, int o, int n) {
  float* const first = &a(o, 1);
  [[maybe_unused]] float* const last = &a(o, n);
  return first;
}

// to[k] += from[k] * fr for k < n, four steps at a time (each the same
// single-precision product and sum as one at a time).
[[gnu::always_inline]] inline void add_scaled(float* to, const float* from, float fr, int n) {
  int k = 0;
  if (n >= 4) {
    using Four = float __attribute__((vector_size(16)));
    const Four by = {fr, fr, fr, fr};
    for (; k + 4 <= n; k += 4) {
      Four a, b;
      std::memcpy(&a, to + k, sizeof a);
      std::memcpy(&b, from + k, sizeof b);
      a += b * by;
      std::memcpy(to + k, &a, sizeof a);
    }
  }
  for (; k < n; ++k) to[k] += from[k] * fr;
}

// The air temperature at the end of steps 1..n (n >= 1; element k - 1 for
// step k) of an HRU with the day's extremes tmn, tmx and the stored ones lo,
// hi. The values of the last call are kept and returned again for the same
// steps and the same four values, bit for bit.
// Whether the day's minimum and maximum have been taken by the last step
// comes with them.
struct StepTemperatures {
  const float* t;
  bool min_taken_by_end, max_taken_by_end;
};
StepTemperatures step_temperatures(int n, float tmn, float tmx, float lo, float hi) {
  struct Kept {
    int n = -1;
    int minutes = 0;
    unsigned char key[4 * sizeof(float)] = {};
    std::vector<float> t;
    bool min_taken_by_end = false, max_taken_by_end = false;
  };
  static Kept kept;
  const float four_values[4] = {tmn, tmx, lo, hi};
  if (kept.n == n && kept.minutes == TIME_STEP_MINUTES &&
      std::memcmp(kept.key, four_values, sizeof kept.key) == 0)
    return {kept.t.data(), kept.min_taken_by_end, kept.max_taken_by_end};
  kept.n = -1;
  const StepAirRows air = step_air_rows(n);
  if (kept.t.size() < static_cast<std::size_t>(n) + 4) kept.t.resize(static_cast<std::size_t>(n) + 4);
  float* const out = kept.t.data();
  using namespace four;
  using I4 = int __attribute__((vector_size(16)));
  const F4 half = splat(0.5f);
  const F4 day_lo = splat(tmn), day_hi = splat(tmx), old_lo = splat(lo), old_hi = splat(hi);
  int k = 1;
  for (; k + 3 <= n; k += 4) {
    I4 min_taken, max_taken;
    std::memcpy(&min_taken, air.min_taken + k, sizeof min_taken);
    std::memcpy(&max_taken, air.max_taken + k, sizeof max_taken);
    const F4 l = min_taken != 0 ? day_lo : old_lo;
    const F4 h = max_taken != 0 ? day_hi : old_hi;
    store(out + k - 1, half * (h + l + (h - l) * load(air.cosine + k)));
  }
  for (; k <= n; ++k) {
    const float l = air.min_taken[k] != 0 ? tmn : lo;
    const float h = air.max_taken[k] != 0 ? tmx : hi;
    out[k - 1] = 0.5f * (h + l + (h - l) * air.cosine[k]);
  }
  kept.min_taken_by_end = air.min_taken[n] != 0;
  kept.max_taken_by_end = air.max_taken[n] != 0;
  kept.n = n;
  kept.minutes = TIME_STEP_MINUTES;
  std::memcpy(kept.key, four_values, sizeof kept.key);
  return {out, kept.min_taken_by_end, kept.max_taken_by_end};
}

// HRU j's steps added into subbasin sb: its rain on every day; in the
// sub-daily modes its runoff and sediment, in the pair that drains to the
// subbasin's urban structural BMPs or in the other pair, and its air
// temperature at the end of each step. Runoff is a depth weighted by the
// HRU's share of the subbasin; sediment, like the daily sediment, is the
// HRU's whole amount.
void add_step_totals(int j, int sb) {
  const float fr = HRU_FR(j);
  const int rain_steps = std::min(SUB_SUBP_DT.extent(2), RAINSUB.extent(2));
  if (rain_steps >= 1) {
    float* const sub_rain = step_run(SUB_SUBP_DT, sb, rain_steps);
    const float* const rain = step_run(RAINSUB, j, rain_steps);
    add_scaled(sub_rain, rain, fr, rain_steps);
  }

  if (TIME_STEP_OPTION < 2) return;
  const int n = day_steps();
  if (n < 1) return;
  const bool to_bmps = BMPDRAIN(j) == 1;
  float* const runoff = step_run(to_bmps ? SUB_UBNRUNOFF : SUB_HHQD, sb, n);
  float* const solids = step_run(to_bmps ? SUB_UBNTSS : SUB_HHSEDY, sb, n);
  const float* const hru_solids = step_run(HHSEDY, j, n);
  const float* const hru_q = &HHQDAY(1);
  const float* const urban_q = &UBNRUNOFF(1);
  const float* const urban_sed = &UBNTSS(1);
  [[maybe_unused]] const float* const last_q = &HHQDAY(n);
  [[maybe_unused]] const float* const last_urban_q = &UBNRUNOFF(n);
  [[maybe_unused]] const float* const last_urban_sed = &UBNTSS(n);
  {
    using namespace four;
    int k = 0;
    const F4 by = splat(fr);
    for (; k + 4 <= n; k += 4) {
      const F4 q = load(runoff + k) + (load(hru_q + k) + load(urban_q + k)) * by;
      store(runoff + k, drop_below(q, 1e-20f));
      const F4 sed = load(solids + k) + (load(hru_solids + k) + load(urban_sed + k));
      store(solids + k, drop_below(sed, 1e-20f));
    }
    for (; k < n; ++k) {
      float& q = runoff[k];
      q += (hru_q[k] + urban_q[k]) * fr;
      drop_tiny(q);
      float& sed = solids[k];
      sed += hru_solids[k] + urban_sed[k];
      drop_tiny(sed);
    }
  }
  // The steps' hours and their cosines are the same for every HRU. A step
  // uses the day's minimum (maximum) from the step that takes it on, the
  // HRU's stored one before it. HRUs that share their day's extremes and
  // stored extremes (those of one subbasin's generated weather) share the
  // steps' temperatures: they are worked out again only when one of the
  // four differs from the HRU before.
  const float tmn = TMN(j);
  const float tmx = TMX(j);
  const float lo_before = TMP_LO(j);
  const float hi_before = TMP_HI(j);
  float* const sub_air = step_run(SUB_ATMP, sb, n);
  const StepTemperatures air = step_temperatures(n, tmn, tmx, lo_before, hi_before);
  const float* const t = air.t;
  {
    using namespace four;
    const F4 by = splat(fr);
    int k = 0;
    for (; k + 4 <= n; k += 4) store(sub_air + k, load(sub_air + k) + load(t + k) * by);
    for (; k < n; ++k) sub_air[k] += t[k] * fr;
  }
  TMP_LO(j) = air.min_taken_by_end ? tmn : lo_before;
  TMP_HI(j) = air.max_taken_by_end ? tmx : hi_before;
}

// Whether any lane of a differs from b bit for bit.
inline bool differs(four::F4 a, four::F4 b) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  U4 x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  const U4 d = x ^ y;
  four::F4 lanes;
  std::memcpy(&lanes, &d, sizeof lanes);
  return four::any_bits(lanes);
}

// Stores v at p[0..4) where its bits differ from what p holds (see
// store_changed): the same memory afterwards as a plain store.
inline void store_if_changed(float* p, four::F4 v) {
  if (differs(v, four::load(p))) four::store(p, v);
}

// The longest day the spreading holds: one-minute steps.
constexpr int kMaxSteps = 1440;

// The day's steps of subbasin sb brought to the day's totals: the step
// runoff of both pairs is scaled so that it adds up to the day's surface
// runoff reaching the channel (after transmission losses, ponds and
// wetlands), the step sediment to the day's sediment yield. Steps that
// carry nothing leave the runoff to the even spread of the day's other
// water and give the sediment an even share of the day's. The air
// temperature is already a mean over the subbasin. Then what drains to the
// urban structural BMPs passes them and joins the other HRUs' steps.
// Returns the surface runoff (mm over the subbasin) the steps now carry and
// what the practices changed of the day's runoff and sediment.
struct PracticeDay {
  float surq = 0.0f;       // surface runoff the steps carry (mm over the subbasin)
  PracticeChange change;   // what the practices changed of the day's runoff and solids
};

// v[0] + v[1] + ... + v[n - 1], added in that order (four a pass).
[[gnu::always_inline]] inline float sum_steps(const float* v, int n) {
  float s = 0.0f;
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    s += v[k];
    s += v[k + 1];
    s += v[k + 2];
    s += v[k + 3];
  }
  for (; k < n; ++k) s += v[k];
  return s;
}

PracticeDay complete_steps(int sb, int n, float day_surq) {
  float* const urban_q = step_run(SUB_UBNRUNOFF, sb, n);
  float* const urban_sed = step_run(SUB_UBNTSS, sb, n);
  float* const q_steps = step_run(SUB_HHQD, sb, n);
  float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
  // The steps' runoff and sediment summed in step order.
  float q = 0.0f, sed = 0.0f;
  {
    int k = 0;
    for (; k + 4 <= n; k += 4) {
#pragma GCC unroll 4
      for (int i = k; i < k + 4; ++i) {
        q += q_steps[i] + urban_q[i];
        sed += sed_steps[i] + urban_sed[i];
      }
    }
    for (; k < n; ++k) {
      q += q_steps[k] + urban_q[k];
      sed += sed_steps[k] + urban_sed[k];
    }
  }
  const float rq = q > 0.0f ? day_surq / q : 0.0f;
  const float rs = sed > 0.0f ? SUB_SEDY(sb) / sed : 0.0f;
  const float even_sed = sed > 0.0f ? 0.0f : SUB_SEDY(sb) / static_cast<float>(n);
  bool urban_runoff = false;
  {
    using namespace four;
    using U4 = std::uint32_t __attribute__((vector_size(16)));
    const F4 rq4 = splat(rq), rs4 = splat(rs), even4 = splat(even_sed);
    int k = 0;
    // The steps of the urban pair hold +0 in most subbasins (no HRU drains
    // to a practice there): their values are stored only where the bits
    // change, so that their pages stay unwritten. Their bits or-ed together
    // say whether any holds other than +0.
    U4 urban_bits{};
    for (; k + 4 <= n; k += 4) {
      const F4 uq = load(urban_q + k) * rq4, us = load(urban_sed + k) * rs4;
      store_if_changed(urban_q + k, uq);
      store_if_changed(urban_sed + k, us);
      urban_bits |= std::bit_cast<U4>(uq) | std::bit_cast<U4>(us);
      store(q_steps + k, load(q_steps + k) * rq4);
      store(sed_steps + k, load(sed_steps + k) * rs4 + even4);
    }
    std::uint32_t rest_bits = 0u;
    for (; k < n; ++k) {
      store_changed(urban_q[k], urban_q[k] * rq);
      store_changed(urban_sed[k], urban_sed[k] * rs);
      rest_bits |= std::bit_cast<std::uint32_t>(urban_q[k]) | std::bit_cast<std::uint32_t>(urban_sed[k]);
      q_steps[k] *= rq;
      sed_steps[k] = sed_steps[k] * rs + even_sed;
    }
    urban_runoff = rest_bits != 0u || any_bits(std::bit_cast<F4>(urban_bits));
  }
  // In a subbasin without practices the steps of the urban pair pass as
  // they are (a -0 becomes +0, which leaves their sums as they were); where
  // they also hold only +0, as in most subbasins, the practices change
  // nothing of the day and the sums are not worked out.
  const bool practices = sb >= 1 && sb <= NUM_SF.ubound(1) && sb <= NUM_RI.ubound(1) &&
                         (NUM_SF(sb) > 0 || NUM_RI(sb) > 0);
  const bool urban = practices || urban_runoff;
  const float urban_q_in = urban ? sum_steps(urban_q, n) : 0.0f;
  const float urban_sed_in = urban ? sum_steps(urban_sed, n) : 0.0f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  PracticeDay day;
  if (urban) {
    day.change.water = sum_steps(urban_q, n) - urban_q_in;
    day.change.solids = sum_steps(urban_sed, n) - urban_sed_in;
    day.change.water_taken = take.water;
    day.change.solids_taken = take.solids;
  }
  {
    using namespace four;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
      store(q_steps + k, load(q_steps + k) + load(urban_q + k));
      store(sed_steps + k, load(sed_steps + k) + load(urban_sed + k));
    }
    for (; k < n; ++k) {
      q_steps[k] += urban_q[k];
      sed_steps[k] += urban_sed[k];
    }
  }
  day.surq = (q > 0.0f ? day_surq : 0.0f) + day.change.water;
  return day;
}

// One step's runoff (or sediment) x spread over the elements to[0..b) by the
// ordinates uh[0..b) (uh[b..b4) hold +0), four at a time. The elements start
// at +0 and only ever receive sums, so none of them is -0, and a share of
// +0 or -0 leaves an element's bits as they are: a step of 0 with finite
// ordinates changes nothing and is passed over; with a finite x the +0
// ordinates past the last add nothing either. An x or an ordinate that is
// not finite takes the shares one by one as they come.
[[gnu::always_inline]] inline void spread_one_step(float* to, float x, const float* uh, int b, int b4,
                                                   bool finite_ordinates) {
  using namespace four;
  if (finite_ordinates && x == 0.0f) return;
  const F4 x4 = splat(x);
  int m = 0;
  if (std::isfinite(x)) {
    for (; m < b4; m += 4) store(to + m, load(to + m) + x4 * load(uh + m));
    return;
  }
  for (; m + 4 <= b; m += 4) store(to + m, load(to + m) + x4 * load(uh + m));
  for (; m < b; ++m) to[m] += x * uh[m];
}

// The subbasin's unit hydrograph spreads each step's runoff and sediment over
// that step and the following ones; what falls after midnight is kept for
// the next days and today's steps receive what earlier days kept for them.
void spread_steps(int sb, int n) {
  int b = ITB(sb);
  b = std::min({b, 2 * n, UH.extent(2), HQDSAVE.extent(2), HSDSAVE.extent(2)});
  if (b < 1) {
    // No hydrograph: nothing leaves in the steps.
    for (int k = 1; k <= n; ++k) SUB_HHQD(sb, k) = SUB_HHSEDY(sb, k) = 0.0f;
    return;
  }
  // Element i of hqd and hsd is step i + 1 counted from the start of today.
  // Each element receives the steps' shares in the order of the steps, four
  // elements at a time: the ordinates, one table per ordinate, gathered into
  // a run and followed by +0 up to a multiple of four.
  constexpr int kPad = 4;
  const int b4 = (b + 3) / 4 * 4;
  std::array<float, 3 * kMaxSteps + kPad> hqd, hsd;
  std::fill_n(hqd.begin(), 3 * n + kPad, 0.0f);
  std::fill_n(hsd.begin(), 3 * n + kPad, 0.0f);
  std::array<float, 2 * kMaxSteps + kPad> uh;
  bool finite_ordinates = true;
  for (int m = 0; m < b; ++m) {
    uh[m] = UH(sb, m + 1);
    finite_ordinates = finite_ordinates && std::isfinite(uh[m]);
  }
  for (int m = b; m < b4; ++m) uh[m] = 0.0f;
  const float* const q_steps = step_run(SUB_HHQD, sb, n);
  const float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
  for (int k = 0; k < n; ++k) {
    spread_one_step(hqd.data() + k, q_steps[k], uh.data(), b, b4, finite_ordinates);
    spread_one_step(hsd.data() + k, sed_steps[k], uh.data(), b, b4, finite_ordinates);
  }
  for (int k = 1; k <= b; ++k) {
    hqd[k - 1] += HQDSAVE(sb, k);
    hsd[k - 1] += HSDSAVE(sb, k);
  }
  {
    using namespace four;
    float* const q_out = step_run(SUB_HHQD, sb, n);
    float* const sed_out = step_run(SUB_HHSEDY, sb, n);
    int k = 0;
    for (; k + 4 <= n; k += 4) {
      store(q_out + k, max_zero(load(hqd.data() + k)));
      store(sed_out + k, max_zero(load(hsd.data() + k)));
    }
    for (; k < n; ++k) {
      q_out[k] = std::max(hqd[k], 0.0f);
      sed_out[k] = std::max(hsd[k], 0.0f);
    }
  }
  for (int k = 1; k <= b; ++k) {
    HQDSAVE(sb, k) = hqd[n + k - 1];
    HSDSAVE(sb, k) = hsd[n + k - 1];
  }
}

// The subbasin's outflow record of every step in store CMD_HYD_OUT: the
// step's spread surface runoff plus its share of the day's other water (the
// baseflow), spread by the last HRU's rain pattern and evenly; the step's
// spread sediment; the loads of the daily record shared among the wet steps
// in proportion to their water, so that the steps carry the day's loads
// however much water the unit hydrograph moved into or out of the day; the
// oxygen at most saturation at the step's temperature (a step warmer than
// the day holds less, and the day then holds what its steps carry); the
// bacteria of the daily record spread over the steps' water.
constexpr int kSharedLoads = 9;
constexpr int kLoads[kSharedLoads] = {HYD_ORGN, HYD_ORGP, HYD_NO3,  HYD_MINP, HYD_SOLPST,
                                      HYD_SORPST, HYD_CHLA, HYD_CBOD, HYD_DOX};

// Element e's bit in a set of elements.
constexpr std::uint64_t element_bit(int e) { return std::uint64_t{1} << e; }
static_assert(HYD_SPARE33 < 63, "a bit for each element");

// Whether any of the runs of n values of the elements in `elements` (a bit
// each), run e starting (e - HYD_TEMP) x apart from `first`, holds anything
// but +0 bit for bit.
bool any_bits_in_runs(const float* first, std::ptrdiff_t apart, std::uint64_t elements, int n) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  const auto four_at = [](const float* p) {
    U4 b;
    std::memcpy(&b, p, sizeof b);
    return b;
  };
  U4 all{}, all2{};
  std::uint32_t rest = 0u;
  if (n == 24) {
    // A day of hourly steps: six fours a run.
    for (std::uint64_t m = elements; m != 0u; m &= m - 1) {
      const float* const v = first + (std::countr_zero(m) - HYD_TEMP) * apart;
      all |= four_at(v) | four_at(v + 8) | four_at(v + 16);
      all2 |= four_at(v + 4) | four_at(v + 12) | four_at(v + 20);
    }
  } else {
    const int fours = n / 4 * 4;
    for (std::uint64_t m = elements; m != 0u; m &= m - 1) {
      const float* const v = first + (std::countr_zero(m) - HYD_TEMP) * apart;
      int k = 0;
      for (; k < fours; k += 4) all |= four_at(v + k);
      for (; k < n; ++k) {
        std::uint32_t b;
        std::memcpy(&b, v + k, sizeof b);
        rest |= b;
      }
    }
  }
  all |= all2;
  four::F4 lanes_or;
  std::memcpy(&lanes_or, &all, sizeof lanes_or);
  return rest != 0u || four::any_bits(lanes_or);
}

bool holds_bits(float v) { return std::bit_cast<std::uint32_t>(v) != 0u; }

// The oxygen saturation of the steps' water by its temperature.
KeptValues<5> kept_step_saturation;

void write_step_records(int sb, int n, float sub_ha, float bflo) {
  const int out = CMD_HYD_OUT;
  // The rain of the last HRU's steps; the sum is never -0, so runs of four
  // entries without rain leave it as it is and are passed over.
  float rain = 0.0f;
  {
    const int entries = PRECIPDT.extent(1);
    const float* const all = entries >= 1 ? &PRECIPDT(PRECIPDT.lbound(1)) : nullptr;
    [[maybe_unused]] const float* const last_all = entries >= 1 ? &PRECIPDT(PRECIPDT.ubound(1)) : nullptr;
    int k = 0;
    for (; k + 4 <= entries; k += 4)
      if (four::any_nonzero(four::load(all + k)))
        for (int i = k; i < k + 4; ++i) rain += all[i];
    for (; k < entries; ++k) rain += all[k];
  }
  const int rain_steps = PRECIPDT.ubound(1) - 1;
  const float steps = static_cast<float>(n);
  const int stored = std::min(n, HHVAROUTE.extent(3));

  // The steps' water and temperature; the wet steps (positive water, within
  // the stored steps), in step order, with their water and their shares of
  // the water of all wet steps.
  // Kept between calls, so that the day's few steps take the same few lines
  // of memory every day: the step values of one table after another, each
  // n steps (rounded up to four) long.
  static std::array<int, kMaxSteps> wet;
  static std::array<float, 3 * kMaxSteps> step_values;
  const int run = (n + 3) / 4 * 4;
  float* const water = step_values.data();
  float* const wet_water = water + run;
  float* const wet_fr = wet_water + run;
  int wets = 0;
  const float* const q_steps = step_run(SUB_HHQD, sb, n);
  const float* const air = step_run(SUB_ATMP, sb, n);
  float* const water_temp = step_run(SUB_HHWTMP, sb, n);
  {
    using namespace four;
    int k = 0;
    if (bflo > 0.1f && rain > 0.1f) {
      for (; k < n; ++k) {
        const float step_rain = k + 1 <= rain_steps ? PRECIPDT(k + 2) : 0.0f;
        const float share = (BFLO_DIST * step_rain) / rain + (1.0f - BFLO_DIST) / steps;
        water[k] = q_steps[k] + bflo * share;
      }
    } else {
      const float even = bflo / steps;
      const F4 even4 = splat(even);
      for (; k + 4 <= n; k += 4) store(water + k, load(q_steps + k) + even4);
      for (; k < n; ++k) water[k] = q_steps[k] + even;
    }
    const F4 three_quarters = splat(0.75f), five = splat(5.0f), floor4 = splat(kWaterTemperatureFloorC);
    for (k = 0; k + 4 <= n; k += 4) {
      const F4 t = three_quarters * load(air + k) + five;
      store(water_temp + k, t < floor4 ? floor4 : t);
    }
    for (; k < n; ++k) water_temp[k] = floored_water_temperature(0.75f * air[k] + 5.0f);
  }
  // Every stored step wet (the baseflow of most days): wet step w is step
  // w + 1, and the shares are worked four at a time.
  bool all_wet = stored >= 1;
  {
    using namespace four;
    int k = 0;
    for (; k + 4 <= stored && all_wet; k += 4) {
      const auto m = load(water + k) > F4{};
      all_wet = (m[0] & m[1] & m[2] & m[3]) != 0;
    }
    for (; k < stored && all_wet; ++k) all_wet = water[k] > 0.0f;
  }
  // The water of all wet steps (mm), summed in step order: the divisor of
  // their shares.
  float wet_total = 0.0f;
  if (all_wet) {
    using namespace four;
    wet_total = sum_steps(water, stored);
    const bool share = wet_total > 0.0f && std::isfinite(wet_total);
    const F4 total4 = splat(wet_total);
    int k = 0;
    for (; k + 4 <= stored; k += 4) {
      const F4 w = load(water + k);
      store(wet_water + k, w);
      store(wet_fr + k, share ? w / total4 : F4{});
    }
    for (; k < stored; ++k) {
      wet_water[k] = water[k];
      wet_fr[k] = share ? water[k] / wet_total : 0.0f;
    }
    {
      using I4 = int __attribute__((vector_size(16)));
      I4 steps4 = {0, 1, 2, 3};
      const I4 by4 = {4, 4, 4, 4};
      for (k = 0; k + 4 <= stored; k += 4, steps4 += by4) std::memcpy(wet.data() + k, &steps4, sizeof steps4);
      for (; k < stored; ++k) wet[k] = k;
    }
    wets = stored;
  } else {
    for (int k = 0; k < stored; ++k) {
      const float hwyld = water[k];
      if (!(hwyld > 0.0f)) continue;
      wet[wets] = k;
      wet_water[wets] = hwyld;
      wet_total += hwyld;
      ++wets;
    }
    const bool share = wet_total > 0.0f && std::isfinite(wet_total);
    for (int w = 0; w < wets; ++w) wet_fr[w] = share ? wet_water[w] / wet_total : 0.0f;
  }
  if (stored < 1) return;
  // Sand, silt, clay, small and large aggregates: the classes a subbasin's
  // sediment carries.
  constexpr int kClasses = 5;
  static_assert(HYD_LAG == HYD_SAN + kClasses - 1);
  const float day_sed = VAROUTE(HYD_SED, out);

  // The loads the steps share in proportion to their water, and the
  // bacteria concentrations. A load of +0 gives every step +0 (a wet step's
  // share is positive and finite), which the cleared record already holds:
  // only the loads holding other bits are written.
  int shared = 0;
  float day_loads[kSharedLoads + 2];
  float* tables[kSharedLoads + 2];
  int elements[kSharedLoads + 2];
  for (int i = 0; i < kSharedLoads; ++i) {
    const float load = VAROUTE(kLoads[i], out);
    if (holds_bits(load)) {
      day_loads[shared] = load;
      tables[shared] = &HHVAROUTE(kLoads[i], out, 1);
      elements[shared] = kLoads[i];
      ++shared;
    }
  }
  int copied = shared;
  for (const int e : {HYD_BACTP, HYD_BACTLP}) {
    const float conc = VAROUTE(e, out);
    if (holds_bits(conc)) {
      day_loads[copied] = conc;
      tables[copied] = &HHVAROUTE(e, out, 1);
      elements[copied] = e;
      ++copied;
    }
  }

  // Today's records start clear: only a run holding anything but +0 is
  // cleared, so the tables of what the watershed never carries stay on
  // unwritten pages. The runs today's steps write whole (the temperature
  // always; the water, the sediment, the shared loads and the bacteria when
  // every step is wet) take their values without the clear, which they
  // would overwrite.
  {
    // The elements HYD_TEMP..HYD_SPARE33 but those written whole.
    std::uint64_t unwritten = (element_bit(HYD_SPARE33 + 1) - 1) & ~(element_bit(HYD_TEMP) - 1);
    unwritten &= ~element_bit(HYD_TEMP);
    if (all_wet) {
      unwritten &= ~(element_bit(HYD_FLOW) | element_bit(HYD_SED));
      for (int i = 0; i < copied; ++i) unwritten &= ~element_bit(elements[i]);
      if (day_sed > 0.0f)
        for (int c = 0; c < kClasses; ++c) unwritten &= ~element_bit(HYD_SAN + c);
    }
    // The runs of the other elements are tested together first: on most
    // days none holds anything.
    float* const first_run = &HHVAROUTE(HYD_TEMP, out, 1);
    [[maybe_unused]] float* const last_run = &HHVAROUTE(HYD_SPARE33, out, stored);
    const std::ptrdiff_t apart = &HHVAROUTE(HYD_TEMP + 1, out, 1) - first_run;
    if (any_bits_in_runs(first_run, apart, unwritten, stored)) {
      for (std::uint64_t m = unwritten; m != 0u; m &= m - 1) {
        float* const first = first_run + (std::countr_zero(m) - HYD_TEMP) * apart;
        if (four::any_bits_in(first, stored)) std::fill(first, first + stored, 0.0f);
      }
    }
  }

  // Each element's steps lie together in a table of their own (step k at
  // k - 1 from the element's first step). A dry step's record too carries
  // the step's water temperature.
  float* const temp = &HHVAROUTE(HYD_TEMP, out, 1);
  float* const flow = &HHVAROUTE(HYD_FLOW, out, 1);
  float* const sed = &HHVAROUTE(HYD_SED, out, 1);
  [[maybe_unused]] const float* const last_temp = &HHVAROUTE(HYD_TEMP, out, stored);
  [[maybe_unused]] const float* const last_flow = &HHVAROUTE(HYD_FLOW, out, stored);
  [[maybe_unused]] const float* const last_sed = &HHVAROUTE(HYD_SED, out, stored);
  four::copy(temp, water_temp, stored);
  {
    const float* const sed_steps = step_run(SUB_HHSEDY, sb, n);
    int w = 0;
    if (all_wet) {
      using namespace four;
      const F4 ha4 = splat(sub_ha), ten = splat(10.0f);
      for (; w + 4 <= wets; w += 4) {
        store(flow + w, (load(wet_water + w) * ha4) * ten);
        store_if_changed(sed + w, load(sed_steps + w));
      }
    }
    for (; w < wets; ++w) {
      const int i = wet[w];
      flow[i] = (wet_water[w] * sub_ha) * 10.0f;
      store_changed(sed[i], sed_steps[i]);
    }
    // The particle classes of a step's sediment in the day's proportions;
    // sediment the unit hydrograph carried into a day without sediment of
    // its own keeps no classes.
    if (day_sed > 0.0f) {
      float fr[kClasses];
      float* cls[kClasses];
      for (int c = 0; c < kClasses; ++c) {
        fr[c] = VAROUTE(HYD_SAN + c, out) / day_sed;
        cls[c] = &HHVAROUTE(HYD_SAN + c, out, 1);
        [[maybe_unused]] const float* const last_cls = &HHVAROUTE(HYD_SAN + c, out, stored);
      }
      int w = 0;
      if (all_wet) {
        // Every step wet: the classes' runs are written whole, all five
        // from one load of the step's sediment.
        using namespace four;
        F4 fr4[kClasses];
        for (int c = 0; c < kClasses; ++c) fr4[c] = splat(fr[c]);
        for (; w + 4 <= wets; w += 4) {
          const F4 step_sed = load(sed_steps + w);
#pragma GCC unroll 5
          for (int c = 0; c < kClasses; ++c) store(cls[c] + w, step_sed * fr4[c]);
        }
      }
      for (; w < wets; ++w) {
        const int i = wet[w];
        for (int c = 0; c < kClasses; ++c) store_changed(cls[c][i], sed_steps[i] * fr[c]);
      }
    }
  }

  // Each shared load into its wet steps, four steps at a time where every
  // step is wet.
  for (int i = 0; i < shared; ++i) {
    float* const t = tables[i];
    const float amount = day_loads[i];
    int w = 0;
    if (all_wet) {
      using namespace four;
      const F4 amount4 = splat(amount);
      for (; w + 4 <= wets; w += 4) {
        const F4 v = amount4 * load(wet_fr + w);
        if (differs(v, load(t + w))) store(t + w, v);
      }
    }
    for (; w < wets; ++w) store_changed(t[wet[w]], amount * wet_fr[w]);
  }
  // The oxygen at most saturation at the step's temperature; a step whose
  // oxygen lies below a bound of that saturation keeps it without working
  // the saturation out. When a step gives up oxygen the day's record and
  // the subbasin's day hold what the steps carry, the sum of their oxygen.
  float* const dox_table = &HHVAROUTE(HYD_DOX, out, 1);
  const float* const below = saturation_floors();
  bool degassed = false;
  for (int w = 0; w < wets; ++w) {
    const int i = wet[w];
    float& dox = dox_table[i];
    if (!(dox > 0.0f)) continue;
    const float t = water_temp[i];
    const float f = flow[i];
    if (dox <= saturation_below(below, t) * f / 1000.0f) continue;
    const float held = kept_step_saturation(t, yield_oxygen_saturation) * f / 1000.0f;
    if (dox > held) {
      dox = held;
      degassed = true;
    }
  }
  if (degassed) {
    float carried = 0.0f;
    if (all_wet) {
      carried = sum_steps(dox_table, wets);
    } else {
      for (int w = 0; w < wets; ++w) carried += dox_table[wet[w]];
    }
    VAROUTE(HYD_DOX, out) = carried;
    SUB_DOX(sb) = carried;
  }
  // The bacteria are counts per m3 of a record's water: the steps' water
  // carries the day's count, at the day's concentration times the day's
  // water over the steps' water.
  if (copied > shared) {
    float steps_water = 0.0f;
    for (int w = 0; w < wets; ++w) steps_water += flow[wet[w]];
    const float day_water = VAROUTE(HYD_FLOW, out);
    const float spread = steps_water > 0.0f ? day_water / steps_water : 0.0f;
    for (int i = shared; i < copied; ++i) {
      const float conc = day_loads[i] * spread;
      for (int w = 0; w < wets; ++w) store_changed(tables[i][wet[w]], conc);
    }
  }
}

// The end of every call: the HRU's inflow terms belong to one day.
void clear_inflow_terms(int j) {
  SHALLIRR(j) = 0.0f;
  DEEPIRR(j) = 0.0f;
  OVRLND(j) = 0.0f;
  RUNON(j) = 0.0f;
  RUNON_NO3(j) = 0.0f;
  RUNON_SOLP(j) = 0.0f;
  RUNON_BACTP(j) = 0.0f;
  RUNON_BACTLP(j) = 0.0f;
  POTFLWI(j) = 0.0f;
  POTSEDI(j) = 0.0f;
  POTSANI(j) = 0.0f;
  POTSILI(j) = 0.0f;
  POTCLAI(j) = 0.0f;
  POTSAGI(j) = 0.0f;
  POTLAGI(j) = 0.0f;
}

}  // namespace

const float* saturation_floors() {
  constexpr int eighths = SATURATION_BOUNDED_DEGREES * SATURATION_BOUNDS_PER_DEGREE;
  // One more than the eighths, the bound of the last repeated: no
  // temperature below 60 reaches it.
  static const std::array<float, eighths + 1> below = [] {
    std::array<float, eighths + 1> a{};
    for (int i = 0; i < eighths; ++i)
      a[i] = 0.998f * yield_oxygen_saturation(static_cast<float>(i + 1) /
                                              static_cast<float>(SATURATION_BOUNDS_PER_DEGREE));
    a[eighths] = a[eighths - 1];
    return a;
  }();
  return below.data();
}

void VIRTUAL() {
  const int j = CUR_HRU;
  const int sb = CMD_NUM1;
  // The HRU's daily records, under daily printing of a printed year.
  if ((PRINT_FREQ_OPTION == 1 || PRINT_FREQ_OPTION == 3) && YEAR_INDEX > SKIP_YEARS) {
    IMPNDDAY();
    HRUDAY();
  }
  // The volume (m3) of 1 mm of water over the HRU.
  const float hru_vol_factor = HRU_HA(j) * 10.0f;

  const bool in_subbasin = sb >= 1 && sb <= HRUTOT.ubound(1);
  if (in_subbasin) {
    add_water_totals(j, sb);
    add_step_totals(j, sb);
    add_quality_totals(j, sb, hru_vol_factor);
  }

  if (in_subbasin && CUR_SUB_HRU == HRUTOT(sb)) {
    const float sub_ha = WATERSHED_HA * SUB_FR(sb);
    WholeSubbasinWater whole{SUB_WYLD(sb), SUB_QD(sb), SUB_LATQ(sb), SUB_TILEQ(sb),
                                   SUB_GWQ(sb)};
    normalise_land_water(sb);
    const int n = day_steps();
    const bool subdaily = TIME_STEP_OPTION >= 2 && n >= 1;
    float step_surq = 0.0f;
    if (subdaily) {
      const PracticeDay practices = complete_steps(sb, n, whole.surq);
      add_practice_day(sb, practices.change, whole.wyld, whole.surq);
      step_surq = practices.surq;
      spread_steps(sb, n);
    }
    write_outflow_record(sb, sub_ha, whole);
    // The day's water that the steps' surface runoff does not carry is their
    // baseflow: groundwater, lateral, tile and deep-aquifer flow as the
    // ponds and wetlands leave them, and any runoff the steps do not hold.
    if (subdaily) write_step_records(sb, n, sub_ha, std::max(whole.wyld - step_surq, 0.0f));
    if (YEAR_INDEX > SKIP_YEARS) {
      add_monthly_totals(sb, sub_ha);
      // The subbasin's daily record, under daily printing.
      if (PRINT_FREQ_OPTION == 1) SUBDAY();
    }
  }

  clear_inflow_terms(j);
}

}  // namespace okav
