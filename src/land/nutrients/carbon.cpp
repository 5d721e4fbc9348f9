// Soil carbon model 1: every day, in every soil layer of the HRU, humus,
// fresh residue and manure decompose under the temperature, water, aeration
// and tillage of the layer; nitrogen and phosphorus move between the organic
// and the mineral pools, nitrate is denitrified, and the HRU's profile carbon
// is totalled and written to the daily carbon file.
#include "land/nutrients/carbon.hpp"

#include <cmath>
#include <limits>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

float FWF(float& fc, float& sw, float& wp) {
  float x;
  if (sw > wp) {
    x = sw > fc ? 1.0f : 0.6f * (sw - wp) / (fc - wp) + 0.4f;
  } else {
    x = 0.4f * sw / wp;
  }
  const float x2 = x * x;
  return (4.0f * (1.0f - x) + 1.0f) * (x2 * x2);
}

float FOF(float& air, float& por) {
  float x;
  if (air < 0.1f) {
    x = 0.2f * air / 0.1f;
  } else if (por > 0.1f) {
    x = 0.8f * (air - 0.1f) / (por - 0.1f) + 0.2f;
  } else {
    // Air fills all the pores of a layer of 10 % porosity.
    x = 1.0f;
  }
  return 0.5f * x / (x + std::exp(-20.0f * x)) + 0.5f;
}

float FCGD(float& t) {
  constexpr float t_min = -5.0f, t_opt = 35.0f, t_max = 50.0f;
  // Below the minimum and at or above the maximum nothing decomposes; the
  // power of the curve has no value below the minimum.
  if (t <= t_min || t >= t_max) return 0.0f;
  const float q = (t_min - t_opt) / (t_opt - t_max);
  const float f = std::pow(t - t_min, q) * (t_max - t) /
                  (std::pow(t_opt - t_min, q) * (t_max - t_opt));
  return f < 0.0f ? 0.0f : f;
}

float FTILF(float& f, float& sw, float& sat) {
  f = f * (1.0f - 0.02f * sw / sat);
  if (f < 0.0f) f = 0.0f;
  return f + 1.0f;
}

float FCX(float& clay) { return 0.0375f * clay + 2.11f; }

float FSOL_CDEC(float& cbn, float& cx, float& rate, float& till_f, float& decomp_f, float& hum_c) {
  // A layer without humus carbon has none to decompose.
  if (!(cbn > 0.0f)) return 0.0f;
  return rate / 365.0f * std::sqrt(cbn / cx) * till_f * decomp_f * hum_c;
}

namespace {
// u^3 + 1 in the form 1 / (u^3 + 1): beyond u = 1e6 the term is below 1e-18
// and leaves the sums it enters unchanged in single precision, so it is
// taken as 0 there (and the cube never overflows).
float inverse_cube_plus_one(float u) {
  if (u > 1.0e6f) return 0.0f;
  return 1.0f / (u * u * u + 1.0f);
}
}  // namespace

float FCNNEW(float& no3, float& mass, float& ratio, float& ref_ratio) {
  const float n = no3 / mass;
  const float s = 5.5f * (1.0f - inverse_cube_plus_one(ratio / ref_ratio));
  return s * (0.5f * inverse_cube_plus_one(n / 8.0e-6f) + 0.5f) + 8.5f;
}

float FHC(float& clay, float& cbn, float& cx) {
  const float h = 0.09f * (1.0f - std::exp(-5.5f * clay / 100.0f)) + 0.09f;
  float sat = 0.0f;
  if (!(cbn > cx)) {
    const float r = cbn / cx;
    const float r2 = r * r;
    sat = 1.0f - r2 * r2 * r2;
  }
  return h * sat;
}

float net_mineralisation(float& decomp, float per_carbon, float& fraction, float pool, float avail,
                         float c_frac) {
  float m = decomp * c_frac * per_carbon;
  // A net of exactly 0 neither releases nor takes anything: nothing to limit.
  if (m < 0.0f && !(-m < avail)) {
    m = -avail;
    decomp = m / c_frac / per_carbon;
  }
  fraction = decomp / pool;
  return m;
}

float FNETMIN(float& decomp, float& ratio, float& new_ratio, float& hum_coef, float& fraction,
              float& pool, float& avail, float& c_frac) {
  return net_mineralisation(decomp, 1.0f / ratio - hum_coef / new_ratio, fraction, pool, avail,
                            c_frac);
}

namespace {

// Stand-in for the ratio of a pool that holds none of the nutrient: it makes
// the pool term of the new humus ratio its largest.
constexpr float no_nutrient_ratio = std::numeric_limits<float>::max();

// One decomposing pool of a layer (residue or manure).
struct Pool {
  float decomp = 0.0f, hum_coef = 0.0f, cn = 0.0f, cp = 0.0f, new_cn = 0.0f;
  float net_n = 0.0f, net_p = 0.0f, fr_n = 0.0f, fr_p = 0.0f, fr = 0.0f, hum_c = 0.0f;
};

// Decomposition of one pool within its own nitrogen and phosphorus limits.
// `amount` is the pool (dry mass or carbon), `c_frac` its carbon share,
// `n`, `p` its nitrogen and phosphorus; `hum_cp` the humus C:P ratio, which
// counts as infinite when `cp_known` is false.
void decompose_pool(Pool& pl, float amount, float c_frac, float n, float p, float rate,
                    float coef_mult, float ref_cn, float decomp_f, float clay, float cbn,
                    float clay_cx, float no3, float nh3, float solp, float mass, float hum_cp,
                    bool cp_known) {
  pl.decomp = rate * decomp_f * amount;
  pl.hum_coef = FHC(clay, cbn, clay_cx) * coef_mult;
  // A pool without nitrogen (or phosphorus) has an infinite ratio: its
  // decomposed carbon releases none of that nutrient.
  const float carbon = c_frac * amount;
  pl.cn = n > 0.0f ? carbon / n : no_nutrient_ratio;
  pl.cp = p > 0.0f ? carbon / p : no_nutrient_ratio;
  pl.new_cn = FCNNEW(no3, mass, pl.cn, ref_cn);
  const float n_per_c = (n > 0.0f ? 1.0f / pl.cn : 0.0f) - pl.hum_coef / pl.new_cn;
  pl.net_n = net_mineralisation(pl.decomp, n_per_c, pl.fr_n, amount, no3 + nh3, c_frac);
  // New humus takes up phosphorus at the present humus C:P ratio.
  const float p_per_c = (p > 0.0f ? 1.0f / pl.cp : 0.0f) - (cp_known ? pl.hum_coef / hum_cp : 0.0f);
  pl.net_p = net_mineralisation(pl.decomp, p_per_c, pl.fr_p, amount, solp, c_frac);
  if (pl.fr_p >= pl.fr_n) {
    pl.fr = pl.fr_n;
  } else {
    pl.fr = pl.fr_p;
    pl.net_n = pl.decomp * c_frac * n_per_c;
  }
}

// Scales the decomposition of both pools by the available over the
// demanded nutrient (ratio r of demand to availability below -1).
void scale_pools(Pool& rsd, Pool& man, float r) {
  for (Pool* pl : {&rsd, &man}) {
    pl->decomp = -pl->decomp / r;
    pl->net_n = -pl->net_n / r;
    pl->net_p = -pl->net_p / r;
    pl->fr = -pl->fr / r;
  }
}

// Immobilisation (a net below 0, kg N/ha) drawn from ammonium first, then
// nitrate.
void immobilise(int k, int j, float net) {
  const float d = -net;
  if (SOL_NH3(k, j) > d) {
    SOL_NH3(k, j) = SOL_NH3(k, j) - d;
  } else {
    SOL_NO3(k, j) = SOL_NO3(k, j) + (SOL_NH3(k, j) + net);
    SOL_NH3(k, j) = 0.0f;
  }
}

void floor_at(float& pool, float floor) {
  if (pool < floor) pool = floor;
}

}  // namespace

void carbon_mineral_nitrogen(int k, int j, float rsd_net_n, float man_net_n, float humus_n) {
  if (rsd_net_n > 0.0f) SOL_NH3(k, j) = SOL_NH3(k, j) + rsd_net_n;
  if (man_net_n > 0.0f) SOL_NH3(k, j) = SOL_NH3(k, j) + man_net_n;
  if (rsd_net_n < 0.0f) immobilise(k, j, rsd_net_n);
  if (man_net_n < 0.0f) immobilise(k, j, man_net_n);
  SOL_NH3(k, j) = SOL_NH3(k, j) + humus_n;
}

void CARBON() {
  int j = CUR_HRU;
  CMUP_KGH(j) = 0.0f;
  CMTOT_KGH(j) = 0.0f;
  float prof_hum_c = 0.0f, prof_rsd = 0.0f, prof_mc = 0.0f;
  if (SOL_CBN(1, j) == 0.0f) return;

  const int nly = SOL_NLY(j);
  for (int k = 1; k <= nly; ++k) {
    const float soil_mass = carbon_soil_mass(k, j);
    float hum_c = soil_mass * SOL_CBN(k, j) / 100.0f;
    float hum_n = soil_mass * SOL_N(k, j) / 100.0f;
    // The surface layer takes its temperature, water and pores from the
    // layer below it; a profile of one layer drives it from itself.
    const int env = k == 1 && nly >= 2 ? 2 : k;
    float sat_wp = SOL_UL(env, j) + SOL_WPMM(env, j);

    // A layer without soil mass holds no humus to reckon with, and a layer
    // whose driving layer is frozen or dry does not decompose.
    if (SOL_TMP(env, j) > 0.0f && SOL_ST(env, j) > 0.0f && soil_mass > 0.0f && sat_wp > 0.0f) {
      float fc_wp = SOL_FC(env, j) + SOL_WPMM(env, j);
      float sw_wp = SOL_ST(env, j) + SOL_WPMM(env, j);
      float air_fr = SOL_POR(env, j) * (1.0f - sw_wp / sat_wp);
      // Water above saturation by rounding leaves no air, not less than none.
      if (air_fr < 0.0f) air_fr = 0.0f;

      const float water_f = FWF(fc_wp, sw_wp, SOL_WPMM(env, j));
      const float oxy_f = FOF(air_fr, SOL_POR(env, j));
      const float water_oxy_f = water_f * oxy_f;
      float temp_f = FCGD(SOL_TMP(env, j));
      float decomp_f = std::pow(temp_f * water_oxy_f, CF(j));
      if (decomp_f < 0.0f) decomp_f = 0.0f;
      if (decomp_f > 1.0f) decomp_f = 1.0f;

      float layer_denitrif = 0.0f;
      if (temp_f > 0.0f && air_fr <= 0.1f) NDENIT(k, j, temp_f, layer_denitrif, air_fr);
      WSHD_DENITRIF += layer_denitrif * HRU_DAFR(j);
      DENITRIF_DAY += layer_denitrif;

      float till_f = FTILF(TILLAGEF(k, j), sw_wp, sat_wp);
      float clay_cx = FCX(SOL_CLAY(k, j));
      float hum_c_decomp = FSOL_CDEC(SOL_CBN(k, j), clay_cx, CFDEC(j), till_f, decomp_f, hum_c);

      // Humus ratios.  A ratio whose denominator is 0 counts as infinite:
      // the humus then releases and binds none of that nutrient.  So does a
      // humus C:P ratio of a layer without humus carbon.
      const bool cn_known = SOL_N(k, j) > 0.0f;
      const float hum_cn = cn_known ? SOL_CBN(k, j) / SOL_N(k, j) : 0.0f;
      float hum_cp = 0.0f;
      if (SOL_ORGP(k, j) > 0.0f) {
        const float hum_np = hum_n / SOL_ORGP(k, j);
        hum_cp = cn_known ? hum_cn * hum_np : hum_c / SOL_ORGP(k, j);
      }
      const bool cp_known = hum_cp > 0.0f;
      const float hum_n_released =
          cn_known && hum_c_decomp != 0.0f ? hum_c_decomp / hum_cn : 0.0f;
      const float hum_p_released = cp_known ? hum_c_decomp / hum_cp : 0.0f;

      const float no3 = SOL_NO3(k, j), nh3 = SOL_NH3(k, j), solp = SOL_SOLP(k, j);
      Pool rsd, man;
      if (SOL_RSD(k, j) > 1.0e-5f)
        decompose_pool(rsd, SOL_RSD(k, j), 0.43f, SOL_FON(k, j), SOL_FOP(k, j), 0.05f, CFH(j),
                       110.0f, decomp_f, SOL_CLAY(k, j), SOL_CBN(k, j), clay_cx, no3, nh3, solp,
                       soil_mass, hum_cp, cp_known);
      if (SOL_MC(k, j) > 1.0e-5f)
        decompose_pool(man, SOL_MC(k, j), 1.0f, SOL_MN(k, j), SOL_MP(k, j), 0.025f, 1.6f, 55.0f,
                       decomp_f, SOL_CLAY(k, j), SOL_CBN(k, j), clay_cx, no3, nh3, solp,
                       soil_mass, hum_cp, cp_known);
      // Both pools saw the same mineral nutrients: together they take no
      // more than the layer holds.
      if (no3 + nh3 > 0.0f) {
        const float r = (rsd.net_n + man.net_n) / (no3 + nh3);
        if (r < -1.0f) scale_pools(rsd, man, r);
      }
      if (solp > 0.0f) {
        const float r = (rsd.net_p + man.net_p) / solp;
        if (r < -1.0f) scale_pools(rsd, man, r);
      }
      rsd.hum_c = rsd.hum_coef * rsd.decomp * 0.43f;
      man.hum_c = man.hum_coef * man.decomp;
      const float net_min_n = rsd.net_n + man.net_n;
      const float net_min_p = rsd.net_p + man.net_p;
      if (rsd.hum_c == 0.0f) rsd.new_cn = 1000.0f;
      if (man.hum_c == 0.0f) man.new_cn = 1000.0f;
      // Carbon that is not humified leaves the soil.
      hum_c = hum_c + rsd.hum_c + man.hum_c - hum_c_decomp;

      // Humus pools.
      SOL_CBN(k, j) = 100.0f * hum_c / soil_mass;
      hum_n = hum_n - hum_n_released + rsd.hum_c / rsd.new_cn + man.hum_c / man.new_cn;
      SOL_N(k, j) = 100.0f * hum_n / soil_mass;
      SOL_ORGN(k, j) = hum_n;
      if (cp_known)
        SOL_ORGP(k, j) = SOL_ORGP(k, j) - hum_c_decomp / hum_cp + (rsd.hum_c + man.hum_c) / hum_cp;

      // Fresh pools.
      if (rsd.fr > 1.0f) rsd.fr = 1.0f;
      SOL_RSD(k, j) = SOL_RSD(k, j) * (1.0f - rsd.fr);
      SOL_FON(k, j) = SOL_FON(k, j) * (1.0f - rsd.fr);
      SOL_FOP(k, j) = SOL_FOP(k, j) * (1.0f - rsd.fr);
      if (man.fr > 1.0f) man.fr = 1.0f;
      SOL_MC(k, j) = SOL_MC(k, j) * (1.0f - man.fr);
      SOL_MN(k, j) = SOL_MN(k, j) * (1.0f - man.fr);
      SOL_MP(k, j) = SOL_MP(k, j) * (1.0f - man.fr);

      carbon_mineral_nitrogen(k, j, rsd.net_n, man.net_n, hum_n_released);
      SOL_SOLP(k, j) = SOL_SOLP(k, j) + net_min_p + hum_p_released;

      WSHD_FRESH_MIN_N += net_min_n * HRU_DAFR(j);
      WSHD_FRESH_MIN_P += net_min_p * HRU_DAFR(j);
      // The phosphorus moved into the labile pool is booked in the HRU's day
      // as the other soil models book it, so its records show the flow.
      FRESH_MIN_P_DAY += net_min_p;
      HUMUS_MIN_P_DAY += hum_p_released;
      // The watershed's humus total counts the printed years only, as soil
      // carbon model 2 counts it.
      if (SKIP_YEARS < YEAR_INDEX) WSHD_HUMUS_MIN_P += hum_p_released * HRU_DAFR(j);
      floor_at(SOL_RSD(k, j), 1.0e-10f);
      floor_at(SOL_FON(k, j), 1.0e-11f);
      floor_at(SOL_FOP(k, j), 1.0e-12f);
      floor_at(SOL_MC(k, j), 1.0e-10f);
      floor_at(SOL_MN(k, j), 1.0e-11f);
      floor_at(SOL_MP(k, j), 1.0e-12f);
      floor_at(SOL_NO3(k, j), 1.0e-12f);
    }

    if (k == 1) CMUP_KGH(j) = hum_c;
    CMTOT_KGH(j) = CMTOT_KGH(j) + hum_c;
    prof_hum_c = prof_hum_c + hum_c;
    prof_rsd = prof_rsd + SOL_RSD(k, j);
    prof_mc = prof_mc + SOL_MC(k, j);
  }

  static const io::Format line("(i4,';',i3,';',i4,';',f11.3,';',f11.3,';',f11.3)");
  io::CARBON_PROFILE_FILE.write_fmt(line, CUR_YEAR, DAY_OF_YEAR, j, prof_hum_c, prof_rsd, prof_mc);
}

}  // namespace okav
