// The pond of HRU CUR_HRU through the day: it takes its share of the HRU's
// surface runoff and lateral flow (as the wetland leaves them) with their
// sediment, nutrient, pesticide and bacteria loads, keeps its balance
// (POND), gives its release
// back to the HRU's surface runoff and yields, with the dissolved loads of
// its water as the surface runoff's, and puts its seepage into the HRU's
// shallow aquifer. It takes no groundwater flow, so the groundwater's
// nitrate and soluble P stay with the HRU.
#include <cmath>

#include "land/hru_day.hpp"
#include "land/water_bodies/held_loads.hpp"
#include "land/water_bodies/pond.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The day of HRU j's pond. Kept out of HRUPOND so that the day of an HRU
// without a pond is the check and the floors alone.
[[gnu::noinline]] void pond_day(int j) {
  const float ha10 = HRU_HA(j) * 10.0f;  // m3 per mm over the HRU
  const float area = BP1(j) * std::pow(PND_VOL(j), BP2(j));

  // Capture of water: the whole share of the runoff and lateral flow.
  PND_IN_DAY = SURQ_DAY + LATQ(j);
  PND_IN_DAY = PND_IN_DAY * 10.0f * HRU_HA(j) * PND_FR(j);
  const float surq_before = SURQ_DAY;
  const float latq_before = LATQ(j);
  SURQ_DAY = SURQ_DAY * (1.0f - PND_FR(j));
  LATQ(j) = LATQ(j) * (1.0f - PND_FR(j));
  PND_SURQ_CAPT_DAY = surq_before - SURQ_DAY;
  PND_LATQ_CAPT_DAY = latq_before - LATQ(j);
  QDR(j) = (QDR(j) - PND_SURQ_CAPT_DAY) - PND_LATQ_CAPT_DAY;

  // Capture of sediment: the share of the drainage area outside the water
  // surface enters; the sediment of the surface share is dropped.
  const float share = PND_FR(j) - area / HRU_HA(j);
  PND_SEDIN_DAY = SEDYLD(j) * share;
  PND_SAN_IN_DAY = SANYLD(j) * share;
  PND_SIL_IN_DAY = SILYLD(j) * share;
  PND_CLA_IN_DAY = CLAYLD(j) * share;
  PND_SAG_IN_DAY = SAGYLD(j) * share;
  PND_LAG_IN_DAY = LAGYLD(j) * share;
  for (Array1<float>* y : RealArrays1{&SEDYLD, &SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD})
    (*y)(j) = (*y)(j) - (*y)(j) * PND_FR(j);

  // Capture of nutrients, into pools cleared of traces first: the loads of
  // the runoff, its sediment and the lateral flow, in the share of them the
  // pond takes. The groundwater flow and its loads (NO3GW, MINPGW) pass the
  // pond, so its groundwater pools stay empty.
  for (Array1<float>* pool : {&PND_SOLP, &PND_PSED, &PND_ORGP, &PND_SOLPG, &PND_ORGN, &PND_NO3,
                              &PND_NO3S, &PND_NO3G})
    if ((*pool)(j) < 1e-6f) (*pool)(j) = 0.0f;
  const float a = PND_FR(j) * HRU_HA(j);
  PND_SOLP(j) += (SURQSOLP(j) + SEDMINPA(j)) * a;
  PND_PSED(j) += SEDMINPS(j) * a;
  PND_ORGP(j) += SEDORGP(j) * a;
  PND_ORGN(j) += SEDORGN(j) * a;
  PND_NO3(j) += SURQNO3(j) * a;
  PND_NO3S(j) += LATNO3(j) * a;
  const float keep = 1.0f - PND_FR(j);
  for (Array1<float>* load : RealArrays1{&SEDORGN, &SURQNO3, &LATNO3, &SEDORGP, &SEDMINPA,
                              &SEDMINPS, &SURQSOLP})
    (*load)(j) *= keep;
  // The pesticide and bacteria of the runoff and lateral flow it takes come
  // with their water.
  hold_runoff_loads(HeldStore::pond, j, PND_FR(j), PND_FR(j));

  POND(j);

  // The release joins the surface runoff, with its sediment.
  SURQ_DAY += PND_OUT_DAY / ha10;
  QDR(j) += PND_OUT_DAY / ha10;
  SEDYLD(j) += PND_SEDOUT_DAY;
  SANYLD(j) += PND_SAN_OUT_DAY;
  SILYLD(j) += PND_SIL_OUT_DAY;
  CLAYLD(j) += PND_CLA_OUT_DAY;
  SAGYLD(j) += PND_SAG_OUT_DAY;
  LAGYLD(j) += PND_LAG_OUT_DAY;

  // ... and its share of every pool, when it is more than a trace. The
  // pond's water is one water, released as surface runoff, so the nitrate
  // and soluble P it carries join the surface runoff's loads, whichever
  // flow brought them into the pond.
  if (PND_OUT_DAY > 1e-5f) {
    const float frac = PND_OUT_DAY / (PND_VOL(j) + PND_OUT_DAY);
    SEDORGN(j) += PND_ORGN(j) * frac / HRU_HA(j);
    SURQNO3(j) += ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * frac / HRU_HA(j);
    SEDORGP(j) += PND_ORGP(j) * frac / HRU_HA(j);
    SEDMINPS(j) += PND_PSED(j) * frac / HRU_HA(j);
    SURQSOLP(j) += (PND_SOLP(j) + PND_SOLPG(j)) * frac / HRU_HA(j);
    for (Array1<float>* pool : {&PND_ORGN, &PND_NO3, &PND_NO3G, &PND_NO3S, &PND_ORGP, &PND_PSED,
                                &PND_SOLP, &PND_SOLPG, &PND_CHLA})
      (*pool)(j) *= (1.0f - frac);
    release_held_loads(HeldStore::pond, j, frac);
  }

  // The seepage joins the HRU's next recharge of the shallow aquifer (the
  // aquifer step of today has already run).
  PND_SEEP_MM_DAY = PND_SEEP_DAY / ha10;
  SEEP_CARRY(j) += PND_SEEP_MM_DAY;
}

}  // namespace

void HRUPOND() {
  const int j = CUR_HRU;
  if (PND_FR(j) > 0.01f) pond_day(j);

  // End-of-day floors of the water and sediment yields.
  if (QDR(j) < 0.0f) QDR(j) = 0.0f;
  if (SEDYLD(j) < 0.0f) {
    SEDYLD(j) = 0.0f;
    SANYLD(j) = 0.0f;
    SILYLD(j) = 0.0f;
    CLAYLD(j) = 0.0f;
    SAGYLD(j) = 0.0f;
    LAGYLD(j) = 0.0f;
  }
}

}  // namespace okav
