// The HRU's day added to its subbasin. Each HRU of a subbasin adds its water,
// sediment and constituents of the day into the subbasin's daily totals; the
// call for the subbasin's last HRU completes the subbasin's day: the land
// water totals become depths over the subbasin's land, the day's outflow
// record goes into the subbasin command's hydrograph store and the day joins
// the subbasin's monthly sums. In the sub-daily modes the HRUs' steps are
// summed too, and the subbasin's steps (subbasin_steps.hpp) are brought to
// the day's totals, spread by the subbasin's unit hydrograph and handed on
// as one record per step. Every call ends by clearing the HRU's inflow
// terms of the day.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <array>
#include <cstring>
#include <vector>

#include "base/bacteria_units.hpp"
#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "land/summation/hru_record.hpp"
#include "land/summation/practice_day.hpp"
#include "land/summation/sub_record.hpp"
#include "land/summation/subbasin_steps.hpp"
#include "land/summation/water_body_record.hpp"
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

// The day's bacteria (count), chlorophyll a and oxygen demand (kg) HRU j
// of share fr of its subbasin brings to the subbasin's totals.
inline float bacteria_p_load(float fr) { return (BACTP_SURQ_DAY + BACTP_SED_DAY) * fr; }
inline float bacteria_lp_load(float fr) { return (BACTLP_SURQ_DAY + BACTLP_SED_DAY) * fr; }
inline float chlorophyll_load(int j, float hru_vol_factor) {
  return CHL_A(j) * (SURQ_DAY * SURQ_FRAC_DAY * hru_vol_factor) * 1e-6f;
}
inline float cbod_load(int j, float hru_vol_factor) {
  return CBODU(j) * (QDR(j) * SURQ_FRAC_DAY * hru_vol_factor) * 0.001f;
}

// A nutrient load of the HRU as the subbasin's totals take it: tiny and
// negative loads raised to 1e-12 (the landscape routing downstream divides
// by them); a value that is not a number passes unchanged.
inline float floored_load(float v) { return v < 1e-12f ? 1e-12f : v; }

// Whether subbasin sb has urban structural practices.
inline bool has_urban_units(int sb) {
  return sb <= NUM_SF.ubound(1) && sb <= NUM_RI.ubound(1) && (NUM_SF(sb) > 0 || NUM_RI(sb) > 0);
}

// Whether subbasin sb's HRUs are routed across its landscape.
inline bool has_landscape_routing(int sb) { return sb <= ILS2FLAG.ubound(1) && ILS2FLAG(sb) >= 1; }

// The loads of HRU j, whose runoff and solids drain to subbasin sb's urban
// structural practices: what reaches the practices with them, its surface
// runoff's (not its lateral flow's) and its sediment's. Only the practices
// read them, so a subbasin without practices sums none.
[[gnu::noinline]] void add_urban_unit_loads(int j, int sb, float hru_vol_factor) {
  if (sb > SUB_UBNLOADS.ubound(2)) return;
  const float fr = HRU_FR(j);
  const auto u = [sb](int k) -> float& { return SUB_UBNLOADS(k, sb); };
  u(UNIT_NO3) += floored_load(SURQNO3(j)) * fr;
  u(UNIT_SOLP) += floored_load(SURQSOLP(j)) * fr;
  u(UNIT_CHL) += chlorophyll_load(j, hru_vol_factor);
  u(UNIT_BACTP) += bacteria_p_load(fr);
  u(UNIT_BACTLP) += bacteria_lp_load(fr);
  const int p = ROUTED_PEST;
  if (p >= 1 && p <= HRUPSTD.ubound(1)) {
    u(UNIT_SOLPST) += HRUPSTD(p, 1, j);
    u(UNIT_SORPST) += HRUPSTD(p, 2, j);
  }
  u(UNIT_CBOD) += cbod_load(j, hru_vol_factor);
  u(UNIT_ORGN) += floored_load(SEDORGN(j)) * fr;
  u(UNIT_ORGP) += floored_load(SEDORGP(j)) * fr;
  u(UNIT_SEDPA) += floored_load(SEDMINPA(j)) * fr;
  u(UNIT_SEDPS) += floored_load(SEDMINPS(j)) * fr;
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

  SUB_BACTP.adjacent(sb) += bacteria_p_load(fr);
  SUB_BACTLP.adjacent(sb) += bacteria_lp_load(fr);

  // Concentration x volume (m3): ug/L x 1e-6 and mg/L x 0.001 give kg. The
  // part of the water yield that is not surface runoff carries oxygen at
  // saturation.
  SUB_CHL.adjacent(sb) += chlorophyll_load(j, hru_vol_factor);
  SUB_CBOD.adjacent(sb) += cbod_load(j, hru_vol_factor);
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
  SUB_WTMP(sb) = floored_water_temperature(w.wyld > 0.1f ? SUB_WTMP(sb) / w.wyld
                                                       : subbasin_day_stream_temperature(sb));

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

// A running step total drops to 0 below 1e-20; a value that is not a number
// stays.
inline void drop_tiny(float& v) {
  if (v < 1e-20f) v = 0.0f;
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
  // The loads of an HRU that drains to the subbasin's urban practices
  // (sub-daily runs only route water through them), before the subbasin's
  // totals floor its own arrays.
  if (to_bmps && has_urban_units(sb)) add_urban_unit_loads(j, sb, HRU_HA(j) * 10.0f);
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
      // A subbasin routed across its landscape has its record rebuilt from
      // its HRUs' yields: what its urban practices do to the day is kept
      // for that routing to hand on.
      const bool rebuilt = has_landscape_routing(sb);
      const PracticeTotals before = rebuilt ? practice_totals(sb, whole.wyld, whole.surq) : PracticeTotals{};
      const PracticeDay practices = complete_steps(sb, n, whole.surq);
      add_practice_day(sb, practices.change, whole.wyld, whole.surq);
      if (rebuilt)
        keep_practice_change(sb, before, practice_totals(sb, whole.wyld, whole.surq), practices.water_in,
                             practices.solids_in, practices.take.loads_in, sub_ha);
      step_surq = practices.surq;
      spread_steps(sb, n, practices.even_sediment);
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
