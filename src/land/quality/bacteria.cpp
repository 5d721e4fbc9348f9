#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/theta.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Largest growth exponent of a day: e^88 is just below the largest real, and
// any pool of at least 1e-24 is at the carrying capacity after such a day.
constexpr float kGrowthExponentMax = 88.0f;

// One day of net die-off (or growth, for a negative rate) of a bacteria pool
// at the day's air temperature, less the kind's minimum daily loss; a pool
// left below that loss dies out. `survival` is the pool's surviving share
// exp(-rate20 * temp_factor), temp_factor being the day's temperature
// adjustment of the rates, THETA(1, BACT_TEMP_ADJ, TMPAV), the same for
// every pool.  Growth (a share above 1) takes a pool at most to the
// carrying capacity, so no run of warm days multiplies it without end; a
// pool already above it does not grow.  The test is made on the pool before
// the product, which could leave the real range.
void die_off(float& pool, float survival, float min_loss) {
  if (survival > 1.0f && pool > kBacteriaCarryingCapacity / survival)
    pool = pool > kBacteriaCarryingCapacity ? pool : kBacteriaCarryingCapacity;
  else
    pool = pool * survival;
  pool = pool - min_loss;
  if (pool < 0.0f) pool = 0.0f;
  if (pool < min_loss) pool = 0.0f;
}

// The day's surviving share exp(-rate20 * temp_factor) of each of the six
// pools, and the temperature adjustment they rest on.  The HRUs of a
// subbasin mostly share their air temperature, so the last HRU's shares are
// kept and worked out again only when the temperature or a rate differs:
// the same operations on the same values, hence the same results.
struct Survival {
  float temperature = 0.0f;
  float adjustment = 0.0f;
  float rates[6] = {};
  float shares[6] = {};
  bool known = false;
};

const float* survival_shares(float temperature) {
  static Survival last;
  const float rates[6] = {BACTP_PLT_DECAY, BACTLP_PLT_DECAY, BACTP_SOL_DECAY,
                          BACTLP_SOL_DECAY, BACTP_SORB_DECAY, BACTLP_SORB_DECAY};
  // Rates of the same bits give the same shares: compared as one block.
  const bool same = last.known && last.temperature == temperature &&
                    last.adjustment == BACT_TEMP_ADJ &&
                    std::memcmp(last.rates, rates, sizeof rates) == 0;
  if (!same) {
    const float temp_factor = THETA(1.0f, BACT_TEMP_ADJ, temperature);
    for (int i = 0; i < 6; ++i) {
      const float k = rates[i] * temp_factor;
      last.shares[i] = std::exp(std::min(-k, kGrowthExponentMax));
      last.rates[i] = rates[i];
    }
    last.temperature = temperature;
    last.adjustment = BACT_TEMP_ADJ;
    last.known = true;
  }
  return last.shares;
}

// Share of a pool that the day's water or sediment carries away, at most the
// pool and never below nothing; the pool is lowered by it.
float take(float& pool, float amount) {
  if (amount > pool) amount = pool;
  if (amount <= 0.0f) amount = 0.0f;
  pool = pool - amount;
  return amount;
}

}  // namespace

// The day's account of the persistent and less persistent bacteria of HRU
// CUR_HRU: rain washes them off the foliage into the surface layer's soil
// solution, every pool dies off or grows at the day's air temperature, then
// surface runoff takes from the solution, eroded sediment from the bacteria
// attached to the soil, and percolation from what is left in solution.
void BACTERIA() {
  const int j = CUR_HRU;
  float& p_plt = BACTP_PLT(j);
  float& lp_plt = BACTLP_PLT(j);
  float& pq = BACTPQ(j);
  float& lpq = BACTLPQ(j);
  float& ps = BACTPS(j);
  float& lps = BACTLPS(j);

  // Tiny pools are dropped (the less persistent foliage pool is kept as it is).
  const auto drop_trace = [](float& pool) {
    if (pool < 1e-6f) pool = 0.0f;
  };
  drop_trace(lps);
  drop_trace(lpq);
  drop_trace(pq);
  drop_trace(ps);
  drop_trace(p_plt);

  if (PRECIP_DAY >= 2.54f) {
    float washed = BACTP_WASHOFF_FRAC * p_plt;
    if (washed > p_plt) washed = p_plt;
    pq = pq + washed;
    p_plt = p_plt - washed;
    washed = BACTLP_WASHOFF_FRAC * lp_plt;
    if (washed > lp_plt) washed = lp_plt;
    lpq = lpq + washed;
    lp_plt = lp_plt - washed;
  }

  const float* survival = survival_shares(TMPAV(j));
  die_off(p_plt, survival[0], BACTP_MIN_LOSS);
  die_off(lp_plt, survival[1], BACTLP_MIN_LOSS);
  const float pq_start = pq;
  die_off(pq, survival[2], BACTP_MIN_LOSS);
  const float lpq_start = lpq;
  die_off(lpq, survival[3], BACTLP_MIN_LOSS);
  const float ps_start = ps;
  die_off(ps, survival[4], BACTP_MIN_LOSS);
  const float lps_start = lps;
  die_off(lps, survival[5], BACTLP_MIN_LOSS);

  // Surface runoff, from the solution of the surface layer's water.
  const float solution_depth = SOL_BD(1, j) * SOL_Z(1, j) * BACT_PART_COEF;
  BACTP_SURQ_DAY = take(pq, pq * SURFQ(j) / solution_depth);
  BACTLP_SURQ_DAY = take(lpq, lpq * SURFQ(j) / solution_depth);

  // Eroded sediment, from the bacteria attached to the surface layer's soil.
  if (ENRICH_RATIO_DAY > 0.0f) {
    const float soil_mass = SOL_BD(1, j) * SOL_Z(1, j) / 1000.0f;  // t/m2
    float conc = ps * ENRICH_RATIO_DAY / soil_mass;
    float sed = 0.0001f * conc * SEDYLD(j) / HRU_HA(j);
    if (sed > ps) sed = ps;
    BACTP_SED_DAY = sed;
    ps = ps - sed;
    conc = lps * ENRICH_RATIO_DAY / soil_mass;
    sed = 0.0001f * conc * SEDYLD(j) / HRU_HA(j);
    if (sed > lps) sed = lps;
    BACTLP_SED_DAY = sed;
    lps = lps - sed;
  }

  // Percolation out of the surface layer: these bacteria leave the account.
  const float perc_mass = CONV_WT(1, j) / 1000.0f * BACT_PERC_COEF;
  BACTP_INCORP_DAY = take(pq, pq * SOL_PRK(1, j) / perc_mass);
  BACTLP_INCORP_DAY = take(lpq, lpq * SOL_PRK(1, j) / perc_mass);

  if (YEAR_INDEX > SKIP_YEARS) {
    const float dafr = HRU_DAFR(j);
    // The die-off totals are each soil pool's whole fall over the day, so they
    // also count what runoff, sediment and percolation carried away.
    WSHD_BACTP_DIEGRO_Q = WSHD_BACTP_DIEGRO_Q + (pq_start - pq) * dafr;
    WSHD_BACTLP_DIEGRO_Q = WSHD_BACTLP_DIEGRO_Q + (lpq_start - lpq) * dafr;
    WSHD_BACTP_DIEGRO_SED = WSHD_BACTP_DIEGRO_SED + (ps_start - ps) * dafr;
    WSHD_BACTLP_DIEGRO_SED = WSHD_BACTLP_DIEGRO_SED + (lps_start - lps) * dafr;
    WSHD_BACTP_SURQ = WSHD_BACTP_SURQ + BACTP_SURQ_DAY * dafr;
    WSHD_BACTLP_SURQ = WSHD_BACTLP_SURQ + BACTLP_SURQ_DAY * dafr;
    WSHD_BACTP_SED = WSHD_BACTP_SED + BACTP_SED_DAY * dafr;
    WSHD_BACTLP_SED = WSHD_BACTLP_SED + BACTLP_SED_DAY * dafr;
    WSHD_BACTP_INCORP = WSHD_BACTP_INCORP + BACTP_INCORP_DAY * dafr;
    WSHD_BACTLP_INCORP = WSHD_BACTLP_INCORP + BACTLP_INCORP_DAY * dafr;
  }
}

}  // namespace okav
