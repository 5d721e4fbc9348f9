// In-stream water quality of reach CMD_NUM1 over the day: the inflow mixed
// with the water stored in the reach, then algal growth and death, the
// nitrogen and phosphorus cycles and carbonaceous oxygen demand acting over
// the share of the day the water spends in the reach, every rate adjusted to
// the water temperature, with an estimate of the dissolved oxygen of the
// day. Each constituent ends at most at three times its start concentration.
// A day without inflow only mixes the water the reach holds with the bank's
// return, which then carries its concentrations on.
// With the water-quality print switch on, every call writes its line of
// output.wql.
#include <algorithm>
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Algal growth rate at 20 deg C (1/day) from the light, nitrogen and
// phosphorus factors of the day.
float algal_growth(int r, float depth, float nh, float no3, float solp) {
  const float kext = LIGHT_EXT_BASE;
  const float fn = (nh + no3) / (nh + no3 + ALGAE_N_HALFSAT);
  const float fp = solp / (solp + ALGAE_P_HALFSAT);
  // Light of the day at the first HRU of the reach's subbasin; a reach that
  // drains no subbasin has none.
  float fl = 0.0f;
  if (reach_has_subbasin(r)) {
    const int h = HRU1(r);
    const float ipar = DAYL(h) > 0.0f ? HRU_RA(h) * PAR_FRAC / DAYL(h) : 0.0f;
    fl = 0.92f * (DAYL(h) / 24.0f) * (1.0f / (kext * depth)) *
         std::log((ALGAE_LIGHT_SAT + ipar) / (ALGAE_LIGHT_SAT + ipar * std::exp(-kext * depth)));
  }
  switch (ALGAE_GROWTH_OPTION) {
    case 1:
      return ALGAE_GROWTH_MAX * fl * fn * fp;
    case 2:
      return ALGAE_GROWTH_MAX * fl * std::min(fn, fp);
    case 3:
      if (fn > 1.0e-6f && fp > 1.0e-6f)
        return ALGAE_GROWTH_MAX * fl * 2.0f / (1.0f / fn + 1.0f / fp);
      return 0.0f;
    default:
      return 0.0f;
  }
}

// At most three times the start value.
float at_most_three_times(float v, float start) { return v > 3.0f * start ? 3.0f * start : v; }
float floor_small(float v) { return v < 1.0e-6f ? 0.0f : v; }

void write_line(int r, float tw, const QualityState& in, float chla_in, float vin_unreduced) {
  if (WQ_PRINT_FLAG != 1) return;
  static std::string line;  // one buffer for every line of the run
  line.assign("REACH");
  io::put_i(line, r, 4);
  io::put_i(line, DAY_OF_YEAR, 5);
  const float values[22] = {
      tw,          chla_in,      CHLORA(r),     in.c[Q_ORGN],   ORGANICN(r), in.c[Q_NH4],
      AMMONIAN(r), in.c[Q_NO2],  NITRITEN(r),   in.c[Q_NO3],    NITRATEN(r), in.c[Q_ORGP],
      ORGANICP(r), in.c[Q_SOLP], DISOLVP(r),    in.c[Q_CBOD],   RCH_CBOD(r), DOX_SATURATION,
      in.c[Q_DOX], RCH_DOX(r),   vin_unreduced, RCH_TRAVEL_TIME};
  io::put_e_fields(line, values, 22, 12, 4);
  io::WQ_OUT_FILE.write_line(line);
}

}  // namespace

void WATQUAL() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const float vin = VAROUTE(HYD_FLOW, s) * kept;
  const float tw = reach_water_temperature(r);
  QualityState in{};
  float chla_in = 0.0f;

  if (vin > 0.001f) {
    in = inflow_concentrations(s, kept, vin);
    chla_in = 1000.0f * VAROUTE(HYD_CHLA, s) * kept / vin;
  }
  // A day without inflow, or (which the flow routing does not give) with
  // inflow but no flow depth, does not react: the water the reach stores,
  // the inflow and the bank's return mix and carry their concentrations on
  // (oxygen at most saturation). Only a dry reach holds nothing.
  if (!(vin > 1.0e-4f) || RCH_DEPTH <= 0.0f) {
    const float v = vin > 0.0f ? vin : 0.0f;
    const float vmix = day_mixing_volume(v);
    // The line gives the saturation of the water the reach keeps, at its
    // temperature; a dry reach keeps none.
    DOX_SATURATION = 0.0f;
    if (!(vmix > 0.0f)) {
      clear_reach_quality(r);
    } else {
      DOX_SATURATION = stream_oxygen_saturation(tw);
      set_reach_quality(r, mix_without_reactions(in, v, reach_quality(r), vmix, DOX_SATURATION));
    }
    write_line(r, tw, in, chla_in, VAROUTE(HYD_FLOW, s));
    return;
  }

  // Mixing with the water stored at the start of the day and the water the
  // bank storage returns, clean with oxygen at saturation.
  if (RCH_CBOD(r) < 1.0e-6f) RCH_CBOD(r) = 1.0e-6f;
  const QualityState stored = reach_quality(r);
  const float vmix = day_mixing_volume(vin);
  // The temperature factors of the day's rates, one per coefficient, and
  // the oxygen saturation of the water.
  const auto [f1047, f1024, f1083, f1074, f1060, saturation] = kinetic_factors(tw);
  QualityState z{};
#pragma GCC unroll 9
  for (int k = 0; k < QUALITY_COUNT; ++k) {
    z.c[k] = (in.c[k] * vin + stored.c[k] * RCH_STOR_START +
              bank_return_load(k, saturation, RCH_BANK_RETURN)) /
             vmix;
    if (k != Q_ALGAE && z.c[k] < 1.0e-6f) z.c[k] = 0.0f;
  }
  const float a0 = z.c[Q_ALGAE], on0 = z.c[Q_ORGN], nh0 = z.c[Q_NH4], ni0 = z.c[Q_NO2];
  const float na0 = z.c[Q_NO3], op0 = z.c[Q_ORGP], sp0 = z.c[Q_SOLP], b0 = z.c[Q_CBOD];
  float o0 = z.c[Q_DOX];
  const float depth = RCH_DEPTH;
  // The bed's sources over the channel water's depth, shared with the bank
  // water mixed in.
  const float bed = channel_water_share(vin + RCH_STOR_START, vmix);

  // Factors of the day.
  DOX_SATURATION = saturation;
  if (o0 <= 0.001f) o0 = 0.001f;
  if (o0 > 30.0f) o0 = 30.0f;
  const float ox = 1.0f - std::exp(-0.6f * o0);
  const float bc1 = BC1(r) * ox;
  const float bc2 = BC2(r) * ox;
  float ftr = RCH_TRAVEL_TIME / 24.0f;
  if (ftr > 1.0f) ftr = 1.0f;
  const float mu = algal_growth(r, depth, nh0, na0, sp0);

  const float mu_t = mu * f1047;
  const float resp_t = ALGAE_RESP_RATE * f1047;
  const float one_t = f1047;       // respiration of 1.0 a day (oxygen)
  const float k1_t = 0.5f * f1047;  // oxygen-demand decay of 0.5 a day
  const float k2_t = f1024;         // reaeration of 1.0 a day
  const float bc1_t = bc1 * f1083;
  const float bc2_t = bc2 * f1047;
  const float bc3_t = BC3(r) * f1047;
  const float bc4_t = BC4(r) * f1047;

  // Algae.
  float algae = a0 + (mu_t * a0 - resp_t * a0 - (RS1(r) * f1024) / depth * a0) * ftr;
  algae = floor_small(algae);
  if (algae > 5000.0f) algae = 5000.0f;
  ALGAE(r) = at_most_three_times(algae, a0);
  CHLORA(r) = ALGAE(r) * CHLA_ALGAE_RATIO / 1000.0f;

  // Carbonaceous oxygen demand.
  const float cbod = b0 * std::exp(-k1_t * ftr) * std::exp(-(RK3(r) * f1024) * ftr);
  RCH_CBOD(r) = at_most_three_times(floor_small(cbod), b0);

  // Dissolved oxygen of the day.
  const float oalg = (ALGAE_O2_PROD * mu_t - ALGAE_O2_RESP * one_t) * a0;
  const float ocbod = k1_t * b0;
  const float onh = NH3_OX_O2 * bc1_t * nh0;
  const float ono = NO2_OX_O2 * bc2_t * ni0;
  float doest = oalg > 0.0f ? DOX_SATURATION : DOX_SATURATION * std::exp(0.03f * oalg);
  doest = doest * std::exp(-0.1f * ocbod);
  doest = doest * (1.0f - (RK4(r) * f1060) / 100.0f);
  doest = doest * std::exp(-0.05f * onh);
  doest = doest * std::exp(-0.05f * ono);
  float dox = doest + (k2_t / 100.0f) * (DOX_SATURATION - doest);
  dox = floor_small(dox);
  if (dox > DOX_SATURATION) dox = DOX_SATURATION;
  RCH_DOX(r) = at_most_three_times(dox, o0);

  // Nitrogen. The algae's respiration gives the organic nitrogen and
  // phosphorus pools the N and P of the algae it takes, at the algae's own
  // respiration rate: a rate of its own there would make or lose nutrients
  // the algae never held.
  const float orgn =
      on0 + (ALGAE_N_FRAC * resp_t * a0 - bc3_t * on0 - (RS4(r) * f1024) * on0) * ftr;
  ORGANICN(r) = at_most_three_times(floor_small(orgn), on0);
  const float fnh4 =
      ALGAE_NH3_PREF * nh0 / (ALGAE_NH3_PREF * nh0 + (1.0f - ALGAE_NH3_PREF) * na0 + 1.0e-6f);
  float nh4 = nh0 + (bc3_t * on0 - bc1_t * nh0 + (RS3(r) * f1074) / (depth * 1000.0f) * bed -
                     fnh4 * ALGAE_N_FRAC * a0 * mu_t) *
                        ftr;
  nh4 = floor_small(nh4);
  if (nh0 > 0.0f) nh4 = at_most_three_times(nh4, nh0);
  AMMONIAN(r) = nh4;
  float no2 = ni0 + (bc1_t * nh0 - bc2_t * ni0) * ftr;
  no2 = floor_small(no2);
  if (ni0 > 0.0f) no2 = at_most_three_times(no2, ni0);
  NITRITEN(r) = no2;
  const float no3 = na0 + (bc2_t * ni0 - (1.0f - fnh4) * ALGAE_N_FRAC * a0 * mu_t) * ftr;
  NITRATEN(r) = floor_small(at_most_three_times(no3, na0));

  // Phosphorus.
  const float orgp =
      op0 + (ALGAE_P_FRAC * resp_t * a0 - bc4_t * op0 - (RS5(r) * f1024) * op0) * ftr;
  ORGANICP(r) = at_most_three_times(floor_small(orgp), op0);
  const float solp = sp0 + (bc4_t * op0 + (RS2(r) * f1074) / (depth * 1000.0f) * bed -
                            ALGAE_P_FRAC * mu_t * a0) *
                               ftr;
  DISOLVP(r) = at_most_three_times(floor_small(solp), sp0);

  write_line(r, tw, in, chla_in, VAROUTE(HYD_FLOW, s));
}

}  // namespace okav
