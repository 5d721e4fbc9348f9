// The day's balance of the pond of an HRU, and the release, settling and
// water-quality steps that the sub-daily pond shares.
#include "land/water_bodies/pond.hpp"

#include "land/water_bodies/held_loads.hpp"

#include <algorithm>
#include <cmath>

#include "state/modparm.hpp"

namespace okav {

namespace pond {

float release(int j, float volume, float steps) {
  if (PND_EVOL(j) > 0.0f) {
    // Above the emergency spillway the excess leaves at once.
    if (volume > PND_EVOL(j)) return volume - PND_EVOL(j);
    // In the flood season (between the two months, both excluded; over the
    // year end when the first is not below the second) the pond may stay
    // filled to the emergency spillway.
    const int m = CUR_MONTH;
    const bool flood = IFLOD1(j) < IFLOD2(j) ? (IFLOD1(j) < m && m < IFLOD2(j))
                                             : (m > IFLOD1(j) || m < IFLOD2(j));
    if (flood) return 0.0f;
    // Otherwise the target lies between the principal and the emergency
    // volume, the higher the drier the soil profile.
    const float sw = SOL_SUMFC(j) > 0.0f ? std::min(SOL_SW(j) / SOL_SUMFC(j), 1.0f) : 1.0f;
    const float target = PND_PVOL(j) + 0.5f * (1.0f - sw) * (PND_EVOL(j) - PND_PVOL(j));
    if (volume > target) return (volume - target) / (static_cast<float>(NDTARG(j)) * steps);
    return 0.0f;
  }
  // Without an emergency spillway the excess over the principal one leaves.
  if (volume > PND_PVOL(j)) return volume - PND_PVOL(j);
  return 0.0f;
}

void settle_classes(int j, float settled) {
  float r = settled;
  for (float* c : {&PND_LAG(j), &PND_SAN(j), &PND_SAG(j), &PND_SIL(j), &PND_CLA(j)}) {
    if (*c >= r) {
      *c -= r;
      return;
    }
    r -= *c;
    *c = 0.0f;
  }
}

void settle_nutrients(int j, float area_ha, float volume, float steps) {
  // A pond whose release took all its water settles nothing: the release
  // took what it held.
  if (volume < 1e-6f) return;
  const int season = (CUR_MONTH < IPND1(j) || CUR_MONTH > IPND2(j)) ? 2 : 1;
  const float p = std::min(PSETLP(season, j) * area_ha * 10000.0f / volume, 1.0f) / steps;
  const float n = std::min(NSETLP(season, j) * area_ha * 10000.0f / volume, 1.0f) / steps;
  for (float* pool : {&PND_SOLP(j), &PND_PSED(j), &PND_ORGP(j), &PND_SOLPG(j)}) *pool *= (1.0f - p);
  for (float* pool : {&PND_ORGN(j), &PND_NO3(j), &PND_NO3S(j), &PND_NO3G(j)}) *pool *= (1.0f - n);
}

void algae(int j, float water) {
  float tp = 0.0f;
  if (water > 0.1f) tp = 1e6f * (((PND_SOLP(j) + PND_ORGP(j)) + PND_PSED(j)) + PND_SOLPG(j)) / water;
  PND_CHLA(j) = 0.0f;
  PND_SECI(j) = 0.0f;
  float chla = 0.0f;
  if (tp > 1e-4f) {
    chla = (CHLAP(j) * 0.551f) * std::pow(tp, 0.76f);
    PND_CHLA(j) = chla * water * 1e-6f;
  }
  if (chla > 1e-4f) PND_SECI(j) = (SECCIP(j) * 6.35f) * std::pow(chla, -0.473f);
}

}  // namespace pond

void POND(int j) {
  // Start of the day.
  const float v0 = PND_VOL(j);
  const float c0 = PND_SED(j);
  const float class0[] = {PND_SAN(j), PND_SIL(j), PND_CLA(j), PND_SAG(j), PND_LAG(j)};

  // Surface of the day from the start-of-day volume, and the fluxes over it.
  float area = BP1(j) * std::pow(PND_VOL(j), BP2(j));
  PND_EVAP_DAY = 10.0f * EVPND(j) * PET_DAY * area;
  PND_SEEP_DAY = PND_K(j) * area * 240.0f;
  PND_PCP_DAY = SUBP(j) * area * 10.0f;
  PND_VOL(j) = PND_VOL(j) - PND_SEEP_DAY - PND_EVAP_DAY + PND_PCP_DAY + PND_IN_DAY;

  float* const classes[] = {&PND_SAN(j), &PND_SIL(j), &PND_CLA(j), &PND_SAG(j), &PND_LAG(j)};
  float* const class_out[] = {&PND_SAN_OUT_DAY, &PND_SIL_OUT_DAY, &PND_CLA_OUT_DAY,
                              &PND_SAG_OUT_DAY, &PND_LAG_OUT_DAY};
  const float class_in[] = {PND_SAN_IN_DAY, PND_SIL_IN_DAY, PND_CLA_IN_DAY, PND_SAG_IN_DAY,
                            PND_LAG_IN_DAY};

  if (PND_VOL(j) >= 0.001f) {
    PND_OUT_DAY = pond::release(j, PND_VOL(j), 1.0f);

    // The part of the inflow that the outflow rate does not let settle at
    // once stays suspended. Each particle class of the inflow is trapped as
    // the total is, so the classes stay the parts of the pond's sediment; an
    // inflow too small to count brings no class either.
    if (PND_SEDIN_DAY < 1e-6f) PND_SEDIN_DAY = 0.0f;
    if (area == 0.0f) area = 0.001f;
    float passing = 0.0f;
    const float overflow = PND_OUT_DAY / area / 10000.0f;  // m/day
    if (overflow > 1e-6f) passing = 1.0f - std::min(VELSETLP(j) / overflow, 1.0f);
    PND_SED(j) = (c0 * v0 + passing * PND_SEDIN_DAY) / PND_VOL(j);
    for (int k = 0; k < 5; ++k) {
      const float in = PND_SEDIN_DAY > 0.0f ? passing * class_in[k] : 0.0f;
      *classes[k] = (class0[k] * v0 + in) / PND_VOL(j);
    }

    // The release, never more than the water there.
    PND_VOL(j) = PND_VOL(j) - PND_OUT_DAY;
    if (PND_VOL(j) < 0.0f) {
      PND_OUT_DAY = PND_OUT_DAY + PND_VOL(j);
      PND_VOL(j) = 0.0f;
    }

    // Settling towards the equilibrium concentration.
    if (SED_STL(j) < 1e-6f) SED_STL(j) = 0.0f;
    if (PND_SED(j) > PND_NSED(j)) {
      const float before = PND_SED(j);
      PND_SED(j) = (PND_SED(j) - PND_NSED(j)) * SED_STL(j) + PND_NSED(j);
      pond::settle_classes(j, before - PND_SED(j));
    }

    // Sediment leaving with the release and settled today.
    PND_SEDOUT_DAY = PND_SED(j) * PND_OUT_DAY;
    for (int k = 0; k < 5; ++k) *class_out[k] = *classes[k] * PND_OUT_DAY;
    PND_SEDSETL_DAY = v0 * c0 + PND_SEDIN_DAY - PND_SEDOUT_DAY - PND_SED(j) * PND_VOL(j);

    pond::settle_nutrients(j, area, PND_VOL(j), 1.0f);
    pond::algae(j, PND_VOL(j) + PND_OUT_DAY);
  } else {
    // The pond runs dry: what is left (perhaps a shortfall) is booked to the
    // seepage, a shortfall beyond it to the evaporation. Its sediment,
    // held and brought, settles on the dry bed; its nutrients go with it.
    PND_SEEP_DAY = PND_SEEP_DAY + PND_VOL(j);
    PND_VOL(j) = 0.0f;
    if (PND_SEEP_DAY < 0.0f) {
      PND_EVAP_DAY = PND_EVAP_DAY + PND_SEEP_DAY;
      PND_SEEP_DAY = 0.0f;
    }
    PND_SEDSETL_DAY = v0 * c0 + PND_SEDIN_DAY;
    for (float* v : {&PND_SED(j), &PND_SAN(j), &PND_SIL(j), &PND_CLA(j), &PND_SAG(j), &PND_LAG(j),
                     &PND_SOLP(j), &PND_PSED(j), &PND_ORGP(j), &PND_SOLPG(j), &PND_ORGN(j),
                     &PND_NO3(j), &PND_NO3S(j), &PND_NO3G(j), &PND_CHLA(j), &PND_SECI(j)})
      *v = 0.0f;
    clear_held_loads(HeldStore::pond, j);
  }
}

}  // namespace okav

namespace okav {

void PONDHR(int j, int k) {
  const float n = static_cast<float>(STEPS_PER_DAY);
  const float v0 = PND_VOL(j);
  const float c0 = PND_SED(j);

  // Surface of the step from its start volume, and the fluxes over it.
  const float area = BP1(j) * std::pow(PND_VOL(j), BP2(j));
  PND_EVAP_DAY = 10.0f * EVPND(j) * PET_DAY * area / n;  // the daily pond's rate, spread over the steps
  PND_SEEP_DAY = PND_K(j) * area * 240.0f / n;
  PND_PCP_DAY = RAINSUB(j, k) * area * 10.0f;
  PND_VOL(j) = PND_VOL(j) - PND_SEEP_DAY - PND_EVAP_DAY + PND_PCP_DAY + PND_IN_DAY;

  float* const classes[] = {&PND_SAN(j), &PND_SIL(j), &PND_CLA(j), &PND_SAG(j), &PND_LAG(j)};
  float* const class_out[] = {&PND_SAN_OUT_DAY, &PND_SIL_OUT_DAY, &PND_CLA_OUT_DAY,
                              &PND_SAG_OUT_DAY, &PND_LAG_OUT_DAY};
  const float class_in[] = {PND_SAN_IN_DAY, PND_SIL_IN_DAY, PND_CLA_IN_DAY, PND_SAG_IN_DAY,
                            PND_LAG_IN_DAY};

  if (PND_VOL(j) >= 0.001f) {
    // The whole sediment inflow mixes into the water before the release,
    // each particle class with it.
    PND_SED(j) = (c0 * v0 + PND_SEDIN_DAY) / PND_VOL(j);
    for (int m = 0; m < 5; ++m) *classes[m] = (*classes[m] * v0 + class_in[m]) / PND_VOL(j);

    PND_OUT_DAY = pond::release(j, PND_VOL(j), n);
    PND_VOL(j) = PND_VOL(j) - PND_OUT_DAY;
    if (PND_VOL(j) < 0.0f) {
      PND_OUT_DAY = PND_OUT_DAY + PND_VOL(j);
      PND_VOL(j) = 0.0f;
    }

    // The step's share of the day's settling towards the equilibrium; the
    // settled sediment leaves the classes coarsest first.
    if (PND_SED(j) > PND_NSED(j)) {
      const float before = PND_SED(j);
      PND_SED(j) = (PND_SED(j) - PND_NSED(j)) * std::pow(SED_STL(j), 1.0f / n) + PND_NSED(j);
      pond::settle_classes(j, before - PND_SED(j));
    }
    PND_SEDOUT_DAY = PND_SED(j) * PND_OUT_DAY;
    for (int m = 0; m < 5; ++m) *class_out[m] = *classes[m] * PND_OUT_DAY;
    PND_SEDSETL_DAY = v0 * c0 + PND_SEDIN_DAY - PND_SEDOUT_DAY - PND_SED(j) * PND_VOL(j);

    pond::settle_nutrients(j, area, PND_VOL(j), n);
    pond::algae(j, PND_VOL(j) + PND_OUT_DAY);
  } else {
    // The pond runs dry in this step, as on a dry day.
    PND_SEEP_DAY = PND_SEEP_DAY + PND_VOL(j);
    PND_VOL(j) = 0.0f;
    if (PND_SEEP_DAY < 0.0f) {
      PND_EVAP_DAY = PND_EVAP_DAY + PND_SEEP_DAY;
      PND_SEEP_DAY = 0.0f;
    }
    PND_OUT_DAY = 0.0f;
    PND_SEDOUT_DAY = 0.0f;
    for (float* out : class_out) *out = 0.0f;
    PND_SEDSETL_DAY = v0 * c0 + PND_SEDIN_DAY;
    for (float* c : classes) *c = 0.0f;
    for (float* v : {&PND_SED(j), &PND_SOLP(j), &PND_PSED(j), &PND_ORGP(j), &PND_SOLPG(j),
                     &PND_ORGN(j), &PND_NO3(j), &PND_NO3S(j), &PND_NO3G(j), &PND_CHLA(j),
                     &PND_SECI(j)})
      *v = 0.0f;
    clear_held_loads(HeldStore::pond, j);
  }
}

}  // namespace okav
