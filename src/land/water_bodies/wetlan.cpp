// The wetland of HRU CUR_HRU through the day. A fixed share of the HRU
// drains into it: it takes that share of the HRU's surface runoff and
// lateral flow with their sediment and nutrient loads (no groundwater flow,
// so the groundwater's nitrate and soluble P stay with the HRU), gains the
// rain on its water surface, loses evaporation and seepage through that
// surface, releases water slowly between its normal and maximum volumes and
// at once above the maximum, settles sediment towards its equilibrium
// concentration and nutrients at seasonal rates, estimates its chlorophyll-a
// and Secchi depth, and gives what it releases back to the HRU's runoff,
// sediment and nutrient yields.
// Its seepage waits in SEEP_CARRY for the HRU's next recharge, since the
// aquifer step of today has already run.
#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/sediment_share.hpp"
#include "land/water_bodies/held_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The particle classes of the wetland water and of the HRU's yield, in the
// order the inflows, outflows and mixing take them: sand, silt, clay, small
// aggregates, large aggregates.
constexpr int kClasses = 5;

float& class_conc(int k, int j) {
  switch (k) {
    case 0: return WET_SAN(j);
    case 1: return WET_SIL(j);
    case 2: return WET_CLA(j);
    case 3: return WET_SAG(j);
    default: return WET_LAG(j);
  }
}

float& class_yield(int k, int j) {
  switch (k) {
    case 0: return SANYLD(j);
    case 1: return SILYLD(j);
    case 2: return CLAYLD(j);
    case 3: return SAGYLD(j);
    default: return LAGYLD(j);
  }
}

// Settled sediment comes out of the coarsest classes first: large
// aggregates, sand, small aggregates, silt, clay. What the classes cannot
// give is dropped; the total concentration already holds the settled value.
void take_settled_from_classes(float settled, int j) {
  float r = settled;
  float* order[] = {&WET_LAG(j), &WET_SAN(j), &WET_SAG(j), &WET_SIL(j), &WET_CLA(j)};
  for (float* c : order) {
    if (*c >= r) {
      *c -= r;
      return;
    }
    r -= *c;
    *c = 0.0f;
  }
}

// Settled share of a pool today: the settling rate (m/day) over the water
// surface (m2) against the water that stays, at most 1. A wetland left
// without water after its release settles nothing: the release takes what
// it held.
float settled_share(float rate, float area_ha, float volume) {
  if (volume < 1e-6f) return 0.0f;
  return std::min(rate * area_ha * 10000.0f / volume, 1.0f);
}

// The day of HRU j's wetland. Kept out of WETLAN so that the day of an HRU
// without a wetland is the check and the floors alone.
[[gnu::noinline]] void wetland_day(int j) {
  const float ha10 = HRU_HA(j) * 10.0f;  // m3 per mm over the HRU

  // Start of the day.
  const float vol_start = WET_VOL(j);
  const float sed_start = WET_SED(j);
  float class_start[kClasses];
  for (int k = 0; k < kClasses; ++k) class_start[k] = class_conc(k, j);

  // Water surface of the day, from the start-of-day volume.
  const float sa = BW1(j) * std::pow(WET_VOL(j), BW2(j));

  // Evaporation, seepage and rain over that surface (m3).
  WET_EVAP_DAY = ((10.0f * EVWET(j)) * PET_DAY) * sa;
  WET_SEEP_DAY = (WET_K(j) * sa) * 240.0f;
  WET_PCP_DAY = (SUBP(j) * sa) * 10.0f;

  // Capture of water: the runoff and lateral flow of the drainage area
  // outside the water surface flow in; the HRU loses its whole share, the
  // part that fell on the water surface being replaced by the rain on it.
  // A water surface larger than the drainage area takes in nothing.
  const float capture_ha = std::max((HRU_HA(j) * WET_FR(j)) - sa, 0.0f);
  WET_IN_DAY = ((SURQ_DAY + LATQ(j)) * 10.0f) * capture_ha;
  const float surq_before = SURQ_DAY;
  const float latq_before = LATQ(j);
  SURQ_DAY = SURQ_DAY * (1.0f - WET_FR(j));
  LATQ(j) = LATQ(j) * (1.0f - WET_FR(j));
  WET_SURQ_CAPT_DAY = surq_before - SURQ_DAY;
  WET_LATQ_CAPT_DAY = latq_before - LATQ(j);
  QDR(j) = (QDR(j) - WET_SURQ_CAPT_DAY) - WET_LATQ_CAPT_DAY;

  // Capture of sediment, by the same rule as the water, from the yields
  // before their reduction by the wetland's whole share.
  const float f = std::max(WET_FR(j) - (sa / HRU_HA(j)), 0.0f);
  WET_SEDIN_DAY = SEDYLD(j) * f;
  float class_in[kClasses];
  for (int k = 0; k < kClasses; ++k) class_in[k] = class_yield(k, j) * f;
  SEDYLD(j) = SEDYLD(j) - SEDYLD(j) * WET_FR(j);
  for (int k = 0; k < kClasses; ++k) class_yield(k, j) = class_yield(k, j) - class_yield(k, j) * WET_FR(j);

  // Capture of nutrients: the whole share of each load of the runoff, its
  // sediment and the lateral flow enters its pool. The groundwater flow and
  // its loads (NO3GW, MINPGW) pass the wetland, so its groundwater pools
  // stay empty.
  const float area = WET_FR(j) * HRU_HA(j);
  WET_SOLP(j) += (SURQSOLP(j) + SEDMINPA(j)) * area;
  WET_PSED(j) += SEDMINPS(j) * area;
  WET_ORGP(j) += SEDORGP(j) * area;
  WET_ORGN(j) += SEDORGN(j) * area;
  WET_NO3(j) += SURQNO3(j) * area;
  WET_NO3S(j) += LATNO3(j) * area;
  const float keep = 1.0f - WET_FR(j);
  for (Array1<float>* load : RealArrays1{&SEDORGN, &SURQNO3, &LATNO3, &SEDORGP, &SEDMINPA,
                              &SEDMINPS, &SURQSOLP})
    (*load)(j) *= keep;
  // The pesticide and bacteria of the runoff and lateral flow it takes come
  // with their water.
  hold_runoff_loads(HeldStore::wetland, j, WET_FR(j), WET_FR(j));

  // Volume balance, with the full losses of the day.
  WET_VOL(j) = (((WET_VOL(j) - WET_SEEP_DAY) - WET_EVAP_DAY) + WET_PCP_DAY) + WET_IN_DAY;

  if (WET_VOL(j) >= 0.001f) {
    // Sediment mixed into the balanced volume.
    WET_SED(j) = (sed_start * vol_start + WET_SEDIN_DAY) / WET_VOL(j);
    for (int k = 0; k < kClasses; ++k)
      class_conc(k, j) = (class_start[k] * vol_start + class_in[k]) / WET_VOL(j);

    // Release: a tenth of the excess over the normal volume per day, the
    // whole excess over the maximum volume at once.
    if (WET_VOL(j) > WET_NVOL(j)) {
      if (WET_VOL(j) > WET_MXVOL(j)) {
        WET_OUT_DAY = WET_VOL(j) - WET_MXVOL(j);
        WET_VOL(j) = WET_MXVOL(j);
      } else {
        WET_OUT_DAY = (WET_VOL(j) - WET_NVOL(j)) / 10.0f;
        WET_VOL(j) = WET_VOL(j) - WET_OUT_DAY;
      }
    }
    // The release joins the HRU's surface runoff.
    SURQ_DAY = SURQ_DAY + (WET_OUT_DAY / ha10);
    QDR(j) = QDR(j) + (WET_OUT_DAY / ha10);

    // Settling towards the equilibrium concentration.
    if (SED_STL(j) < 1e-6f) SED_STL(j) = 0.0f;
    const float c0 = WET_SED(j);
    if (WET_SED(j) > WET_NSED(j)) WET_SED(j) = (WET_SED(j) - WET_NSED(j)) * SED_STL(j) + WET_NSED(j);
    take_settled_from_classes(std::max(0.0f, c0 - WET_SED(j)), j);

    // Sediment leaving with the release, back to the HRU's yields, and the
    // mass settled today.
    WET_SEDOUT_DAY = WET_SED(j) * WET_OUT_DAY;
    float class_out[kClasses];
    for (int k = 0; k < kClasses; ++k) class_out[k] = class_conc(k, j) * WET_OUT_DAY;
    SEDYLD(j) += WET_SEDOUT_DAY;
    for (int k = 0; k < kClasses; ++k) class_yield(k, j) += class_out[k];
    WET_SEDSETL_DAY = ((vol_start * sed_start + WET_SEDIN_DAY) - WET_SEDOUT_DAY) - WET_SED(j) * WET_VOL(j);

    // Nutrient settling: months IPND1 to IPND2 use the first rates.
    const int season = (CUR_MONTH < IPND1(j) || CUR_MONTH > IPND2(j)) ? 2 : 1;
    const float p_settle = settled_share(PSETLW(season, j), sa, WET_VOL(j));
    const float n_settle = settled_share(NSETLW(season, j), sa, WET_VOL(j));
    for (Array1<float>* pool : {&WET_SOLP, &WET_PSED, &WET_ORGP, &WET_SOLPG})
      (*pool)(j) *= (1.0f - p_settle);
    for (Array1<float>* pool : {&WET_ORGN, &WET_NO3, &WET_NO3S, &WET_NO3G})
      (*pool)(j) *= (1.0f - n_settle);

    // Trace volumes and masses end.
    for (Array1<float>* v : {&WET_VOL, &WET_ORGN, &WET_NO3, &WET_NO3S, &WET_NO3G, &WET_ORGP,
                             &WET_PSED, &WET_SOLP, &WET_SOLPG})
      if ((*v)(j) < 1e-6f) (*v)(j) = 0.0f;

    // Chlorophyll-a from the total phosphorus concentration of the day's
    // water before the release (mg/m3), and the Secchi depth from it.
    const float day_water = WET_VOL(j) + WET_OUT_DAY;
    const float tp = 1e6f * (((WET_SOLP(j) + WET_ORGP(j)) + WET_PSED(j)) + WET_SOLPG(j)) / day_water;
    float chla_conc = 0.0f;
    WET_CHLA(j) = 0.0f;
    WET_SECI(j) = 0.0f;
    if (tp > 1e-4f) {
      chla_conc = (CHLAW(j) * 0.551f) * std::pow(tp, 0.76f);
      WET_CHLA(j) = (chla_conc * day_water) * 1e-6f;
    }
    if (chla_conc > 1e-4f) WET_SECI(j) = (SECCIW(j) * 6.35f) * std::pow(chla_conc, -0.473f);

    // The release carries its share of every pool back to the HRU's loads;
    // it joins the surface runoff, and so do the nitrate and soluble P of
    // the wetland's water it carries, whichever flow brought them in.
    const float out_frac = WET_OUT_DAY / day_water;
    // With the channels routed by steps the loads on sediment (organic N and
    // P, the stable mineral P) are the sediment's own, taken from the soil
    // with the steps' erosion: they travel with it, leaving in the share of
    // the day's sediment the release takes and keeping with the sediment
    // that settles or stays. A wetland without sediment shares them as its
    // water.
    float carried_out = out_frac, carried_kept = 1.0f - out_frac;
    const float sediment = vol_start * sed_start + WET_SEDIN_DAY;
    if (TIME_STEP_OPTION >= 3 && sediment_share(sediment, sediment) > 0.0f) {
      carried_out = std::clamp(WET_SEDOUT_DAY / sediment, 0.0f, 1.0f);
      carried_kept = std::clamp(WET_SED(j) * WET_VOL(j) / sediment, 0.0f, 1.0f - carried_out);
    }
    SEDORGN(j) += (WET_ORGN(j) * carried_out) / HRU_HA(j);
    SURQNO3(j) += (((WET_NO3(j) + WET_NO3S(j)) + WET_NO3G(j)) * out_frac) / HRU_HA(j);
    SEDORGP(j) += (WET_ORGP(j) * carried_out) / HRU_HA(j);
    SEDMINPS(j) += (WET_PSED(j) * carried_out) / HRU_HA(j);
    SURQSOLP(j) += ((WET_SOLP(j) + WET_SOLPG(j)) * out_frac) / HRU_HA(j);
    for (Array1<float>* pool : {&WET_NO3, &WET_NO3S, &WET_NO3G, &WET_SOLP, &WET_SOLPG, &WET_CHLA})
      (*pool)(j) *= (1.0f - out_frac);
    release_held_loads(HeldStore::wetland, j, out_frac);
    for (Array1<float>* pool : {&WET_ORGN, &WET_ORGP, &WET_PSED}) (*pool)(j) *= carried_kept;
  } else {
    // The wetland empties: what is left (perhaps a shortfall) is booked to
    // the seepage, a shortfall beyond it to the evaporation. Its sediment
    // settles on the dry bed, and its nutrients go with it.
    WET_SEEP_DAY = WET_SEEP_DAY + WET_VOL(j);
    WET_VOL(j) = 0.0f;
    if (WET_SEEP_DAY < 0.0f) {
      WET_EVAP_DAY = WET_EVAP_DAY + WET_SEEP_DAY;
      WET_SEEP_DAY = 0.0f;
    }
    WET_SEDSETL_DAY = vol_start * sed_start + WET_SEDIN_DAY;
    for (Array1<float>* v : {&WET_SED, &WET_SAN, &WET_SIL, &WET_CLA, &WET_SAG, &WET_LAG,
                             &WET_SOLP, &WET_PSED, &WET_ORGP, &WET_SOLPG, &WET_ORGN, &WET_NO3,
                             &WET_NO3S, &WET_NO3G, &WET_CHLA, &WET_SECI})
      (*v)(j) = 0.0f;
    clear_held_loads(HeldStore::wetland, j);
  }

  // The seepage as a depth over the HRU, kept for the HRU's next recharge.
  WET_SEEP_MM_DAY = WET_SEEP_DAY / ha10;
  SEEP_CARRY(j) += WET_SEEP_MM_DAY;
}

}  // namespace

void WETLAN() {
  const int j = CUR_HRU;
  if (WET_FR(j) > 0.0f) wetland_day(j);

  // End-of-day floors of the water and sediment yields.
  if (QDR(j) < 0.0f) QDR(j) = 0.0f;
  if (SEDYLD(j) < 0.0f) {
    SEDYLD(j) = 0.0f;
    for (int k = 0; k < kClasses; ++k) class_yield(k, j) = 0.0f;
  }
}

}  // namespace okav
