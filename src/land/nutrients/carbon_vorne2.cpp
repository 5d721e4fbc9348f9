// Soil carbon model 2: every day, in every thawed and moist soil layer of the
// HRU, the structural and metabolic litter, the microbial biomass and the
// slow and passive humus decompose under the layer's temperature, moisture,
// depth and tillage; the receiving pools take the carbon handed on with the
// nitrogen their N:C ratios ask for, the decomposition of pools short of
// nitrogen is slowed to what the layer can supply, the net nitrogen goes to
// ammonium (or comes from nitrate), humus and litter phosphorus are released
// and the rest of the carbon is respired.
#include "land/nutrients/carbon_vorne2.hpp"

#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/nutrients/carbon.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Tillage period of HRU j still running today.
bool in_tillage_period(int j) { return TILLAGE_SWITCH(j) == 1 && TILLAGE_DAYS(j) <= 30; }

// The five decomposing pools, in the order of their nitrogen balance.
enum Pool { STRUCTURAL, METABOLIC, MICROBIAL, SLOW, PASSIVE, POOLS };

// The carbon and nitrogen leaving each pool today (kg/ha); the structural
// carbon also as its lignin and non-lignin parts.
struct Flows {
  float c[POOLS] = {};
  float n[POOLS] = {};
  float lignin_c = 0.0f, nonlignin_c = 0.0f;
};

// The routes of the carbon leaving the pools and the N:C ratios of the
// pools receiving it.
struct Routes {
  float resp_litter, resp_micro, resp_slow, resp_passive;
  float litter_to_micro, micro_to_passive, micro_to_slow, slow_to_passive, slow_to_micro,
      passive_to_micro;
  float nc_micro, nc_slow, nc_passive;
};

// Nitrogen the receiving pools need for the carbon each pool hands on.
void demands(const Flows& f, const Routes& r, float demand[POOLS]) {
  demand[STRUCTURAL] = f.nonlignin_c * r.litter_to_micro * r.nc_micro + f.lignin_c * 0.7f * r.nc_slow;
  demand[METABOLIC] = f.c[METABOLIC] * r.litter_to_micro * r.nc_micro;
  demand[MICROBIAL] = f.c[MICROBIAL] * r.micro_to_passive * r.nc_passive +
                      f.c[MICROBIAL] * r.micro_to_slow * r.nc_slow;
  demand[SLOW] = f.c[SLOW] * r.slow_to_micro * r.nc_micro + f.c[SLOW] * r.slow_to_passive * r.nc_passive;
  demand[PASSIVE] = f.c[PASSIVE] * r.passive_to_micro * r.nc_micro;
}

// Surplus of the pools that release more nitrogen than they hand on, the
// deficit of each that releases less, and their total.
struct Balance {
  float surplus = 0.0f, deficit[POOLS] = {}, total_deficit = 0.0f;
};

Balance nitrogen_balance(const Flows& f, const Routes& r) {
  float demand[POOLS];
  demands(f, r, demand);
  Balance b;
  for (int p = 0; p < POOLS; ++p) {
    if (f.n[p] >= demand[p])
      b.surplus = (b.surplus + f.n[p]) - demand[p];
    else
      b.deficit[p] = demand[p] - f.n[p];
  }
  for (int p = 0; p < POOLS; ++p) b.total_deficit += b.deficit[p];
  return b;
}

// The routes and ratios of layer l (the surface layer's N:C ratios follow
// its litter nitrogen, a deeper layer's its mineral nitrogen concentration).
Routes routes_of(int l, int j, float mineral_n, float soil_mass) {
  Routes r{};
  const float clay = SOL_CLAY(l, j);
  r.resp_litter = 0.55f;
  r.resp_slow = 0.6f;
  r.resp_passive = 0.55f;
  r.resp_micro = l == 1 ? 0.55f : 0.17f + 0.0068f * SOL_SAND(l, j);
  r.micro_to_passive = 0.003f + 0.00032f * clay;
  r.slow_to_passive = std::max(0.05f - 0.00009f * clay, 0.001f);
  r.litter_to_micro = 1.0f - 0.55f;
  r.slow_to_micro = (1.0f - 0.6f) - r.slow_to_passive;
  r.passive_to_micro = 1.0f - 0.55f;
  r.micro_to_slow = 1.0f - r.micro_to_passive - r.resp_micro;
  const Carbon2NcRatios nc = carbon2_new_nc_ratios(l, j, mineral_n, soil_mass);
  r.nc_micro = nc.micro;
  r.nc_slow = nc.slow;
  r.nc_passive = nc.passive;
  return r;
}

// Potential flows of layer l under the decomposition control `control`.
Flows potential_flows(int l, int j, float control) {
  const bool surface = l == 1;
  const float lignin = std::min(SOL_LSL(l, j) / (SOL_LS(l, j) + 0.00001f), 0.8f);
  const float texture = surface ? 1.0f : 0.25f + 0.0075f * SOL_SAND(l, j);
  Flows f;
  const float k_str = (surface ? 0.0107f : 0.0132f) * control * std::exp(-3.0f * lignin);
  f.c[STRUCTURAL] = k_str * SOL_LSC(l, j);
  f.lignin_c = f.c[STRUCTURAL] * lignin;
  f.nonlignin_c = f.c[STRUCTURAL] * (1.0f - lignin);
  f.n[STRUCTURAL] = k_str * SOL_LSN(l, j);
  const float k_met = (surface ? 0.0405f : 0.0507f) * control;
  f.c[METABOLIC] = k_met * SOL_LMC(l, j);
  f.n[METABOLIC] = k_met * SOL_LMN(l, j);
  const float k_micro = (surface ? 0.0164f : 0.02f) * control * texture;
  f.c[MICROBIAL] = k_micro * SOL_BMC(l, j);
  f.n[MICROBIAL] = k_micro * SOL_BMN(l, j);
  const float k_slow = 0.000548f * control;
  f.c[SLOW] = k_slow * SOL_HSC(l, j);
  f.n[SLOW] = k_slow * SOL_HSN(l, j);
  const float k_passive = 0.000012f * control;
  f.c[PASSIVE] = k_passive * SOL_HPC(l, j);
  f.n[PASSIVE] = k_passive * SOL_HPN(l, j);
  return f;
}

// Decomposition, mineralisation, phosphorus release and respiration of
// admitted layer l, whose control, denitrified nitrogen, mineral nitrogen
// after denitrification and soil mass are known.
void decompose_layer(int l, int j, float control, float denitrified, float mineral_n,
                     float soil_mass) {
  const Routes r = routes_of(l, j, mineral_n, soil_mass);
  const Flows potential = potential_flows(l, j, control);

  // Pools short of nitrogen decompose no faster than the layer's mineral
  // nitrogen and the surplus of the other pools can feed.
  const Balance first = nitrogen_balance(potential, r);
  const float supply = std::max(SOL_NO3(l, j) + SOL_NH3(l, j) + first.surplus, 0.00001f);
  const float reduction = supply < first.total_deficit ? supply / first.total_deficit : 1.0f;
  Flows f = potential;
  for (int p = 0; p < POOLS; ++p) {
    if (first.deficit[p] > 0.0f) {
      f.c[p] = potential.c[p] * reduction;
      f.n[p] = potential.n[p] * reduction;
    }
  }
  if (first.deficit[STRUCTURAL] > 0.0f) {
    f.lignin_c = potential.lignin_c * reduction;
    f.nonlignin_c = potential.nonlignin_c * reduction;
  }
  const Balance second = nitrogen_balance(f, r);
  SOL_RNMN(l, j) = second.surplus - second.total_deficit;

  // Net mineralisation to ammonium; immobilisation from nitrate alone, no
  // more than the layer holds.
  if (SOL_RNMN(l, j) > 0.0f) {
    SOL_NH3(l, j) = SOL_NH3(l, j) + SOL_RNMN(l, j);
  } else if (SOL_NO3(l, j) + SOL_RNMN(l, j) >= 0.0f) {
    SOL_NO3(l, j) = SOL_NO3(l, j) + SOL_RNMN(l, j);
  } else {
    SOL_RNMN(l, j) = -SOL_NO3(l, j);
    SOL_NO3(l, j) = 1e-10f;
  }

  // Humus phosphorus follows the humus nitrogen decomposed.
  const float humus_fr = 1.4f * (f.n[SLOW] + f.n[PASSIVE]) / (SOL_HSN(l, j) + SOL_HPN(l, j) + 1e-6f);
  const float humus_p = std::min(humus_fr * SOL_ORGP(l, j), SOL_ORGP(l, j));
  SOL_ORGP(l, j) = SOL_ORGP(l, j) - humus_p;
  SOL_SOLP(l, j) = SOL_SOLP(l, j) + humus_p;
  // Litter phosphorus follows the litter carbon decomposed: most of it to
  // the labile pool, a fifth to humus.
  const float litter_fr = std::min(
      1.0f, (f.c[STRUCTURAL] + f.c[METABOLIC]) / (SOL_LSC(l, j) + SOL_LMC(l, j) + 1e-6f));
  const float fresh_p = litter_fr * SOL_FOP(l, j);
  SOL_FOP(l, j) = SOL_FOP(l, j) - fresh_p;
  SOL_SOLP(l, j) = SOL_SOLP(l, j) + 0.8f * fresh_p;
  SOL_ORGP(l, j) = SOL_ORGP(l, j) + 0.2f * fresh_p;

  // Litter: no pool gives more carbon than it holds.
  f.c[STRUCTURAL] = std::min(f.c[STRUCTURAL], SOL_LSC(l, j));
  SOL_LSC(l, j) = std::max(SOL_LSC(l, j) - f.c[STRUCTURAL], 1e-10f);
  f.lignin_c = std::min(f.lignin_c, SOL_LSLC(l, j));
  SOL_LSLC(l, j) = std::max(SOL_LSLC(l, j) - f.lignin_c, 1e-10f);
  SOL_LSLNC(l, j) = std::max(SOL_LSLNC(l, j) - f.nonlignin_c, 1e-10f);
  f.c[METABOLIC] = std::min(f.c[METABOLIC], SOL_LMC(l, j));
  if (SOL_LM(l, j) > 0.0f) {
    const float carbon_fr = std::max(SOL_LMC(l, j) / SOL_LM(l, j), 0.42f);
    SOL_LM(l, j) = SOL_LM(l, j) - f.c[METABOLIC] / carbon_fr;
    SOL_LMC(l, j) = SOL_LMC(l, j) - f.c[METABOLIC];
  }
  SOL_LSL(l, j) = std::max(SOL_LSL(l, j) - f.lignin_c / 0.42f, 1e-10f);
  SOL_LS(l, j) = std::max(SOL_LS(l, j) - f.c[STRUCTURAL] / 0.42f, 1e-10f);

  // Carbon handed on to biomass and humus.
  const float micro_gain = r.passive_to_micro * f.c[PASSIVE] + r.slow_to_micro * f.c[SLOW] +
                           r.litter_to_micro * (f.c[METABOLIC] + f.nonlignin_c);
  SOL_BMC(l, j) = SOL_BMC(l, j) - f.c[MICROBIAL] + micro_gain;
  const float slow_gain = 0.7f * f.lignin_c + r.micro_to_slow * f.c[MICROBIAL];
  SOL_HSC(l, j) = SOL_HSC(l, j) - f.c[SLOW] + slow_gain;
  const float passive_gain = r.slow_to_passive * f.c[SLOW] + r.micro_to_passive * f.c[MICROBIAL];
  SOL_HPC(l, j) = SOL_HPC(l, j) - f.c[PASSIVE] + passive_gain;

  // The organic pools take (or give) what the mineral nitrogen gave (or
  // took), shared in proportion to each pool's own change.
  const float loss[POOLS] = {
      f.n[STRUCTURAL], f.n[METABOLIC], f.n[MICROBIAL] - r.nc_micro * micro_gain,
      f.n[SLOW] - r.nc_slow * slow_gain, f.n[PASSIVE] - r.nc_passive * passive_gain};
  float imbalance = 0.0f, spread = 0.0f;
  for (float v : loss) imbalance += v;
  imbalance += mineral_n - (SOL_NO3(l, j) + SOL_NH3(l, j));
  for (float v : loss) spread += std::fabs(v);
  const float correction = imbalance / (spread + 1e-10f);
  Array2<float>* const nitrogen[POOLS] = {&SOL_LSN, &SOL_LMN, &SOL_BMN, &SOL_HSN, &SOL_HPN};
  for (int p = 0; p < POOLS; ++p) {
    float& n = (*nitrogen[p])(l, j);
    n = n - loss[p] + correction * std::fabs(loss[p]);
  }
  SOL_LSN(l, j) = std::max(SOL_LSN(l, j), 0.001f);
  SOL_LMN(l, j) = std::max(SOL_LMN(l, j), 0.001f);

  SOL_RSPC(l, j) = 0.3f * f.lignin_c + r.resp_litter * (f.nonlignin_c + f.c[METABOLIC]) +
                   r.resp_micro * f.c[MICROBIAL] + r.resp_slow * f.c[SLOW] +
                   r.resp_passive * f.c[PASSIVE];
  RSPC_D(j) = RSPC_D(j) + SOL_RSPC(l, j);

  // The soil values the rest of the model reads.
  SOL_RSD(l, j) = SOL_LS(l, j) + SOL_LM(l, j);
  SOL_ORGN(l, j) = SOL_HPN(l, j);
  SOL_AORGN(l, j) = SOL_HSN(l, j);
  SOL_FON(l, j) = SOL_LMN(l, j) + SOL_LSN(l, j);
  SOL_CBN(l, j) = 100.0f *
                  (SOL_LSC(l, j) + SOL_LMC(l, j) + SOL_HSC(l, j) + SOL_HPC(l, j) + SOL_BMC(l, j)) /
                  soil_mass;

  if (SKIP_YEARS < YEAR_INDEX) {
    const float fresh_n = f.n[STRUCTURAL] + f.n[METABOLIC];
    const float dafr = HRU_DAFR(j);
    HUMUS_MIN_N_DAY += SOL_RNMN(l, j);
    WSHD_HUMUS_MIN_N += SOL_RNMN(l, j) * dafr;
    ACT_TO_STA_N_DAY += f.n[SLOW];
    WSHD_ACT_TO_STA_N += f.n[SLOW] * dafr;
    HUMUS_MIN_P_DAY += humus_p;
    WSHD_HUMUS_MIN_P += humus_p * dafr;
    FRESH_MIN_N_DAY += fresh_n;
    WSHD_FRESH_MIN_N += fresh_n * dafr;
    FRESH_MIN_P_DAY += fresh_p;
    WSHD_FRESH_MIN_P += fresh_p * dafr;
    DENITRIF_DAY += denitrified;
    WSHD_DENITRIF += denitrified * dafr;
  }
}

}  // namespace

Carbon2NcRatios carbon2_new_nc_ratios(int l, int j, float mineral_n, float soil_mass) {
  Carbon2NcRatios r{};
  if (l == 1) {
    const float conc = 0.1f * (SOL_LSN(1, j) + SOL_LMN(1, j)) / (SOL_RSD(1, j) / 1000.0f + 0.00001f);
    if (conc > 2.0f)
      r.micro = 0.1f;
    else if (conc > 0.01f)
      r.micro = 1.0f / (20.05f - 5.0251f * conc);
    else
      r.micro = 0.05f;
    r.slow = r.micro / (5.0f * r.micro + 1.0f);
    r.passive = 0.1f;
  } else {
    const float c = (mineral_n * 1000.0f) / (soil_mass / 1000.0f);
    if (c <= 7.15f) {
      r.micro = 1.0f / (15.0f - 1.678f * c);
      r.slow = 1.0f / (20.0f - 1.119f * c);
      r.passive = 1.0f / (10.0f - 0.42f * c);
    } else {
      r.micro = 0.33f;
      r.slow = 0.083f;
      r.passive = 0.143f;
    }
  }
  return r;
}

float carbon2_decomposition_control(int l, int j, float& temp_f) {
  const float moisture_f = carbon2_moisture_factor(SOL_ST(l, j), SOL_FC(l, j));
  const float till_f = carbon2_layer_tillage_factor(l, j);
  temp_f = FCGD(SOL_TMP(l, j));
  const float depth_f = carbon2_depth_factor(carbon2_reference_mid_depth(l, j));
  return std::min(std::sqrt(temp_f * moisture_f) * 0.9f * depth_f * till_f, 10.0f);
}

float carbon2_moisture_factor(float st, float fc) {
  if (!(fc > 0.0f)) return 1.0f;
  const float f = 0.1f + 0.9f * std::sqrt(st / fc);
  return std::max(std::min(f, 1.0f), 0.05f);
}

float carbon2_layer_tillage_factor(int l, int j) {
  if (!in_tillage_period(j)) return 1.0f;
  if (l == 1) return 1.6f;
  const float depth = TILLAGE_DEPTH(j), top = SOL_Z(l - 1, j), bottom = SOL_Z(l, j);
  if (bottom <= depth) return 1.6f;
  if (top < depth) return 1.0f + 0.6f * (depth - top) / (bottom - top);
  return 1.0f;
}

float carbon2_depth_factor(float d) {
  return 1.0f - 0.8f * d / (d + std::exp(18.40961f - 0.023683632f * d));
}

float carbon2_reference_mid_depth(int l, int j) {
  const int k = l == 1 && SOL_NLY(j) >= 2 ? 2 : l;
  const float top = k > 1 ? SOL_Z(k - 1, j) : 0.0f;
  return (SOL_Z(k, j) + top) * 0.5f;
}

float carbon2_soil_mass(int l, int j) {
  const float fine = 1.0f - SOL_ROCK(l, j) / 100.0f;
  if (l == 1) return 100.0f * SOL_BD(1, j) * 1000.0f * fine;
  return ((SOL_Z(l, j) - SOL_Z(l - 1, j)) / 1000.0f) * 10000.0f * SOL_BD(l, j) * 1000.0f * fine;
}

void CARBON_VORNE2() {
  int j = CUR_HRU;
  TILLAGE_FACTOR(j) = in_tillage_period(j) ? 1.6f : 1.0f;

  const int nly = SOL_NLY(j);
  for (int l = 1; l <= nly; ++l) {
    const float soil_mass = carbon2_soil_mass(l, j);
    // A frozen or dry layer does not decompose; nor does one without soil,
    // whose carbon content has no mass to refer to.
    if (!(SOL_TMP(l, j) > 0.0f && SOL_ST(l, j) > 0.0f && soil_mass > 0.0f)) continue;

    // Water above saturation by rounding leaves no air, not less than none;
    // a layer without pore space has none either.
    const float sat_wp = SOL_UL(l, j) + SOL_WPMM(l, j);
    float air_fr = 0.0f;
    if (sat_wp > 0.0f) air_fr = SOL_POR(l, j) * (1.0f - (SOL_ST(l, j) + SOL_WPMM(l, j)) / sat_wp);
    if (air_fr < 0.0f) air_fr = 0.0f;

    float temp_f = 0.0f;
    const float control = carbon2_decomposition_control(l, j, temp_f);

    float denitrified = 0.0f;
    if (temp_f > 0.0f && air_fr <= 0.1f) NDENIT(l, j, temp_f, denitrified, air_fr);
    const float mineral_n = SOL_NO3(l, j) + SOL_NH3(l, j);

    decompose_layer(l, j, control, denitrified, mineral_n, soil_mass);
  }
}

}  // namespace okav
