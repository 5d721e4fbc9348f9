// In-stream water quality of reach CMD_NUM1, second formulation: the water
// stored in the reach reacts for one whole day at the reach's own water
// temperature (algae with self-shading, oxygen demand, the oxygen balance,
// the nitrogen chain and phosphorus with algal uptake, benthic sources), and
// is then mixed with the day's inflow, which enters unreacted, and the bank
// storage's return flow, which enters clean with oxygen at saturation at the
// same water temperature. The water temperature is carried from day to day
// by the mixing of the inflow and the stored water; the mixed water is the
// water the reach releases, so it holds at most the oxygen that saturates it
// at that mixed temperature, which its outflow record carries.
#include <algorithm>
#include <cmath>

#include "routing/channel_section.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

float at_least(float v, float low) { return v < low ? low : v; }
float floor_small(float v) { return v < 1.0e-6f ? 0.0f : v; }

}  // namespace

void WATQUAL2() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const float vin = VAROUTE(HYD_FLOW, s) * kept;
  // Too little flow, too little inflow, or (which the flow routing does not
  // give) inflow without a flow depth: nothing reacts, and the water the
  // reach stores, the inflow (its loads none at 0.001 m3 or less) and the
  // bank's return mix and carry their concentrations on, oxygen at most
  // saturation. Only a dry reach holds nothing.
  // The reach's own carried water temperature, at least 0.1 deg C: the
  // stored water reacts at it and the bank's return joins at its saturation.
  const float tw = WATTEMP(r) <= 0.0f ? 0.1f : WATTEMP(r);
  if (!(RCH_FLOW_OUT / 86400.0f > 0.01f && vin > 0.001f) || RCH_DEPTH <= 0.0f) {
    DOX_SATURATION = 0.0f;
    const float v = vin > 0.0f ? vin : 0.0f;
    const float vmix = day_mixing_volume(v);
    if (!(vmix > 0.0f)) {
      clear_reach_quality(r);
      return;
    }
    QualityState in{};
    if (vin > 0.001f) in = inflow_concentrations(s, kept, vin);
    // The bank water joins at the temperature of the water the reach held;
    // the mixed water keeps at most the oxygen of its own temperature.
    const float bank_saturation = stream_oxygen_saturation(tw);
    if (v + RCH_STOR_START > 0.0f)
      WATTEMP(r) = (VAROUTE(HYD_TEMP, s) * v + WATTEMP(r) * RCH_STOR_START) / (v + RCH_STOR_START);
    set_reach_quality(r, mix_without_reactions(in, v, reach_quality(r), vmix, bank_saturation,
                                               stream_oxygen_saturation(carried_water_temperature(r))));
    return;
  }
  const float d = RCH_DEPTH;
  // The bed gives its ammonium and soluble P, and takes its oxygen, per m2
  // into the water stored at the start of the day, which stands in the
  // channel at least as deep as its volume spread over the reach's length:
  // the day's flow depth of a draining reach (that of the day's last routing
  // step, or of a flow that passes the water in a few hours) may lie far
  // below it, and over that depth the bed would give the stored water its
  // rate over a bed many times its own.
  float d_bed = d;
  if (CH_L2(r) > 0.0f)
    d_bed = std::max(d, CHAN_DEPTH_FROM_AREA(r, RCH_STOR_START / (CH_L2(r) * 1000.0f)));
  const float a = ALGAE(r), norg = ORGANICN(r), nh = AMMONIAN(r), n2 = NITRITEN(r);
  const float n3 = NITRATEN(r), porg = ORGANICP(r), ps = DISOLVP(r), b = RCH_CBOD(r);
  float o = RCH_DOX(r);
  const float n_av = nh + n3;

  // The temperature factors of the day's rates, one per coefficient, and
  // the oxygen saturation of the water.
  const auto [f1047, f1024, f1083, f1074, f1060, saturation] = kinetic_factors(tw);
  DOX_SATURATION = saturation;
  if (o <= 0.001f) o = 0.001f;
  if (o > 30.0f) o = 30.0f;
  const float c_o = 1.0f - std::exp(-0.6f * o);
  const float bc1m = BC1(r) * c_o;
  const float bc2m = BC2(r) * c_o;

  // Light and nutrient limits of algal growth, with self-shading.
  const float chl = CHLA_ALGAE_RATIO * a;
  float lambda = LIGHT_EXT_BASE;
  if (chl > 1.0e-6f)
    lambda =
        LIGHT_EXT_BASE + LIGHT_EXT_LINEAR * chl + LIGHT_EXT_NONLINEAR * std::pow(chl, 0.66667f);
  const float f_n = n_av / (n_av + ALGAE_N_HALFSAT);
  const float f_p = ps / (ps + ALGAE_P_HALFSAT);
  // Light of the day at the first HRU of the reach's subbasin; a reach that
  // drains no subbasin has none.
  float fl = 0.0f;
  if (reach_has_subbasin(r)) {
    const int h = HRU1(r);
    const float light = DAYL(h) > 0.0f ? HRU_RA(h) * PAR_FRAC / DAYL(h) : 1.0e-5f;
    const float fl1 =
        (1.0f / (lambda * d)) *
        std::log((ALGAE_LIGHT_SAT + light) / (ALGAE_LIGHT_SAT + light * std::exp(-lambda * d)));
    fl = 0.92f * (DAYL(h) / 24.0f) * fl1;
  }
  float mu = 0.0f;
  switch (ALGAE_GROWTH_OPTION) {
    case 1:
      mu = ALGAE_GROWTH_MAX * fl * f_n * f_p;
      break;
    case 2:
      mu = ALGAE_GROWTH_MAX * fl * std::min(f_n, f_p);
      break;
    case 3:
      if (f_n > 1.0e-6f && f_p > 1.0e-6f)
        mu = ALGAE_GROWTH_MAX * fl * 2.0f / (1.0f / f_n + 1.0f / f_p);
      break;
    default:
      break;
  }
  const float mu_t = mu * f1047;
  const float rho_t = ALGAE_RESP_RATE * f1047;
  const float rk1_t = RK1(r) * f1047;
  const float bc1_t = bc1m * f1083;
  const float bc2_t = bc2m * f1047;
  const float bc3_t = BC3(r) * f1047;
  const float bc4_t = BC4(r) * f1047;

  QualityState reacted{};
  // Algae, which grow, respire and settle: the floor that keeps a trace of
  // them lifts them to no more than the stored water held, so water
  // without algae grows none.
  const float sigma = std::min(1.0f, RS1(r) * f1024 / d);
  reacted.c[Q_ALGAE] = at_least(a + mu_t * a - rho_t * a - sigma * a, std::min(a, 1.0e-5f));
  // Carbonaceous oxygen demand, which decays and settles: the floor that
  // keeps a trace of it lifts it to no more than the stored water held, so
  // water that held none (or a trace below the floor) gains none.
  reacted.c[Q_CBOD] = at_least(b - (rk1_t * b + RK3(r) * f1024 * b), std::min(b, 1.0e-5f));
  // Oxygen: tiny algae, ammonium and nitrite make no term of it. The
  // nitrogen and phosphorus steps use what the water holds: algae,
  // ammonium and nitrite it does not hold neither respire, take up nor
  // turn into anything.
  const float reaeration = RK2(r) * f1024 * (DOX_SATURATION - o);
  float algal = 0.0f;
  if (a > 0.001f) algal = (ALGAE_O2_PROD * mu_t - ALGAE_O2_RESP * rho_t) * a;
  const float demand = rk1_t * b;
  const float benthic = d > 0.001f ? RK4(r) * f1060 / (1000.0f * d_bed) : 0.0f;
  const float d1 = nh > 0.001f ? NH3_OX_O2 * bc1_t * nh : 0.0f;
  const float d2 = n2 > 0.001f ? NO2_OX_O2 * bc2_t * n2 : 0.0f;
  reacted.c[Q_DOX] = at_least(o + reaeration + algal - demand - benthic - d1 - d2, 1.0e-5f);
  // Nitrogen. The floor of organic nitrogen lifts it to no more than the
  // stored water held and the algae's respiration gave it.
  const float norg_in = norg + ALGAE_N_FRAC * rho_t * a;
  reacted.c[Q_ORGN] = at_least(norg_in - bc3_t * norg - RS4(r) * f1024 * norg, std::min(norg_in, 1.0e-5f));
  const float f1 =
      ALGAE_NH3_PREF * nh / (ALGAE_NH3_PREF * nh + (1.0f - ALGAE_NH3_PREF) * n3 + 1.0e-6f);
  reacted.c[Q_NH4] =
      floor_small(nh + bc3_t * norg - bc1_t * nh + RS3(r) * f1074 / (1000.0f * d_bed) -
                  f1 * ALGAE_N_FRAC * a * mu_t);
  reacted.c[Q_NO2] = floor_small(n2 + bc1_t * nh - bc2_t * n2);
  reacted.c[Q_NO3] = floor_small(n3 + bc2_t * n2 - (1.0f - f1) * ALGAE_N_FRAC * a * mu_t);
  // Phosphorus.
  reacted.c[Q_ORGP] = floor_small(porg + ALGAE_P_FRAC * rho_t * a - bc4_t * porg -
                                  RS5(r) * f1024 * porg);
  reacted.c[Q_SOLP] = floor_small(ps + bc4_t * porg + RS2(r) * f1074 / (1000.0f * d_bed) -
                                  ALGAE_P_FRAC * mu_t * a);

  // The reacted stored water mixed with the unreacted inflow and the water
  // the bank storage returns.
  const QualityState in = inflow_concentrations(s, kept, vin);
  const float vmix = day_mixing_volume(vin);
  QualityState mixed{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k)
    mixed.c[k] = (in.c[k] * vin + reacted.c[k] * RCH_STOR_START +
                  bank_return_load(k, saturation, RCH_BANK_RETURN)) /
                 vmix;
  // The temperature follows the inflow and the stored water. Waters of
  // different temperatures, each at most saturated, mix into water that can
  // hold less than their mean oxygen (saturation falls ever more slowly as
  // the water warms), and the day's photosynthesis may have raised the
  // stored water above saturation: the reach's water gives up what its
  // temperature cannot hold.
  WATTEMP(r) = (VAROUTE(HYD_TEMP, s) * vin + tw * RCH_STOR_START) / (vin + RCH_STOR_START);
  hold_oxygen_at_saturation(mixed, stream_oxygen_saturation(carried_water_temperature(r)));
  set_reach_quality(r, mixed);
}

}  // namespace okav
