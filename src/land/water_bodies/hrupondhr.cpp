// The pond of HRU CUR_HRU step by step through the day: in each step it
// takes its share of the step's surface runoff and sediment and its step's
// part of the day's loads of that runoff and sediment, runs the step's
// balance (PONDHR), gives the step's release back to the step's runoff,
// sediment and the loads, and puts the step's seepage into the shallow
// aquifer. The loads on sediment (organic N and P, the stable mineral P)
// travel with the sediment: they come in with each step's sediment, leave
// in the share of the pond's sediment the release takes, and keep with the
// sediment that settles or stays; the dissolved loads leave in the share
// of the pond's water the release takes. Its water is surface runoff alone, so the lateral flow and the
// groundwater keep their nitrate and soluble P. The pond's day values
// are the sums of its steps, and the HRU's daily runoff, water yield and
// sediment yield change by the day's net capture and return, so that its
// daily and sub-daily accounts agree. The particle classes go the same
// way: the steps' sediment brings them in the shares of the HRU's day
// yield, the pond traps and settles them with its total, and the class
// yields change with the sediment yield.
//
// The steps' runoff is formed before the transmission losses of the
// tributary channels and before the wetland takes its share of the day's
// runoff, so the steps may hold more water than the day's runoff that
// reaches the pond: the steps give the pond no more than the day's runoff
// has left, which so never falls below 0.
#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/sediment_share.hpp"
#include "land/water_bodies/held_loads.hpp"
#include "land/water_bodies/pond.hpp"
#include "state/modparm.hpp"

namespace okav {

void HRUPONDHR() {
  const int j = CUR_HRU;
  if (!(PND_FR(j) > 0.01f)) return;

  const int n = std::min({STEPS_PER_DAY, HHQDAY.ubound(1), HHSEDY.ubound(2), RAINSUB.ubound(2)});
  if (n <= 0) return;
  const float steps = static_cast<float>(STEPS_PER_DAY);
  const float c = 10.0f * HRU_HA(j);  // m3 per mm over the HRU
  const float s = PND_FR(j) * HRU_HA(j);

  // The day's loads of the runoff and its sediment as they stand: each step
  // captures its part of their pond share. The dissolved loads (the first
  // two, and the nitrate) come evenly over the steps; the loads on sediment
  // (stable mineral P, organic P and N) come with the steps' sediment, each
  // step's in the share of the day's sediment yield it carries, so the loads
  // on sediment that no step carries (the lateral flow's) pass the pond with
  // their sediment. A day whose steps carry no sediment brings them evenly.
  Array1<float>* const loads[] = {&SURQSOLP, &SEDMINPA, &SEDMINPS, &SEDORGP, &SEDORGN, &SURQNO3};
  constexpr int kLoads = 6;
  float load0[kLoads];
  for (int m = 0; m < kLoads; ++m) load0[m] = (*loads[m])(j);
  note_runoff_loads(j);
  float steps_sediment = 0.0f;
  for (int k = 1; k <= n; ++k) steps_sediment += std::max(HHSEDY(j, k), 0.0f);
  // (The steps hold the sediment before the wetland took its share of the
  // day's: their shares are taken of the larger, so that the steps never
  // capture more than the pond's share of a load.)
  const float day_sediment = std::max(SEDYLD(j), steps_sediment);
  const bool even = !(sediment_share(steps_sediment, day_sediment) > 0.0f);

  // The day's runoff reaching the pond, as the steps' capture and release
  // change it.
  const float surq_before = SURQ_DAY;
  float surq = SURQ_DAY;

  // The steps' sediment comes in the particle classes of the HRU's day
  // yield (silt when the yield has none), so the class yields change with
  // the sediment yield.
  Array1<float>* const yields[] = {&SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD};
  float* const class_in[] = {&PND_SAN_IN_DAY, &PND_SIL_IN_DAY, &PND_CLA_IN_DAY, &PND_SAG_IN_DAY,
                             &PND_LAG_IN_DAY};
  float* const class_out[] = {&PND_SAN_OUT_DAY, &PND_SIL_OUT_DAY, &PND_CLA_OUT_DAY,
                              &PND_SAG_OUT_DAY, &PND_LAG_OUT_DAY};
  float share[5];
  float yield_classes = 0.0f;
  for (int m = 0; m < 5; ++m) yield_classes += std::max((*yields[m])(j), 0.0f);
  for (int m = 0; m < 5; ++m)
    share[m] = yield_classes > 0.0f ? std::max((*yields[m])(j), 0.0f) / yield_classes : 0.0f;
  if (!(yield_classes > 0.0f)) share[1] = 1.0f;
  float class_in_day[5] = {}, class_out_day[5] = {};

  // Sums of the day.
  float in = 0.0f, out = 0.0f, evap = 0.0f, seep = 0.0f, pcp = 0.0f;
  float sedin = 0.0f, sedout = 0.0f, sedsetl = 0.0f, captured = 0.0f;
  float sediment_change = 0.0f;

  for (int k = 1; k <= n; ++k) {
    const float sed_before = HHSEDY(j, k);
    const float area = BP1(j) * std::pow(PND_VOL(j), BP2(j));

    // Water and sediment of the drainage area outside the water surface
    // flow in; the HRU loses its whole share. A water surface larger than
    // the drainage area takes in nothing. The HRU gives up no more runoff
    // than its day has left, and the pond takes in that part of its share.
    PND_IN_DAY = HHQDAY(k) * 10.0f * std::max(HRU_HA(j) * PND_FR(j) - area, 0.0f);
    float q_captured = HHQDAY(k) * PND_FR(j);
    if (q_captured > surq) {
      PND_IN_DAY = surq > 0.0f ? PND_IN_DAY * (surq / q_captured) : 0.0f;
      q_captured = std::max(surq, 0.0f);
    }
    surq = surq - q_captured;
    HHQDAY(k) = HHQDAY(k) - q_captured;
    PND_SEDIN_DAY = HHSEDY(j, k) * std::max(PND_FR(j) - area / HRU_HA(j), 0.0f);
    HHSEDY(j, k) = HHSEDY(j, k) - HHSEDY(j, k) * PND_FR(j);
    for (int m = 0; m < 5; ++m) *class_in[m] = PND_SEDIN_DAY * share[m];

    // The step's part of the day's nutrient capture, from the runoff and
    // its sediment; the lateral-flow and groundwater pools take nothing.
    for (float* pool : {&PND_SOLP(j), &PND_PSED(j), &PND_ORGP(j), &PND_SOLPG(j), &PND_ORGN(j),
                        &PND_NO3(j), &PND_NO3S(j), &PND_NO3G(j)})
      if (*pool < 1e-6f) *pool = 0.0f;
    const float on_sediment =
        even ? 1.0f / steps : sediment_share(std::max(sed_before, 0.0f), day_sediment);
    PND_SOLP(j) += (load0[0] + load0[1]) * s / steps;
    PND_PSED(j) += load0[2] * s * on_sediment;
    PND_ORGP(j) += load0[3] * s * on_sediment;
    PND_ORGN(j) += load0[4] * s * on_sediment;
    PND_NO3(j) += load0[5] * s / steps;
    for (int m = 0; m < kLoads; ++m)
      (*loads[m])(j) -= load0[m] * PND_FR(j) * (m >= 2 && m <= 4 ? on_sediment : 1.0f / steps);
    // ... and the step's part of the runoff's pesticide and bacteria.
    hold_noted_loads(HeldStore::pond, j, PND_FR(j) / steps);

    // The sediment the pond holds in the step, its own and what flows in:
    // the loads on sediment are shared out as it is.
    const float sediment_held = PND_SED(j) * PND_VOL(j) + PND_SEDIN_DAY;

    PONDHR(j, k);

    // The loads on sediment stay with the sediment: what leaves with the
    // release takes its share of them, what settles keeps its share on the
    // pond's bed, and the rest stays with the suspended sediment. A pond
    // without sediment shares them as its water.
    float sediment_out_share = -1.0f;
    if (PND_VOL(j) + PND_OUT_DAY > 0.0f && sediment_share(sediment_held, sediment_held) > 0.0f) {
      sediment_out_share = std::clamp(PND_SEDOUT_DAY / sediment_held, 0.0f, 1.0f);
      const float stays = std::clamp(PND_SED(j) * PND_VOL(j) / sediment_held, 0.0f, 1.0f - sediment_out_share);
      for (float* pool : {&PND_PSED(j), &PND_ORGP(j), &PND_ORGN(j)}) {
        const float out = *pool * sediment_out_share;
        if (pool == &PND_ORGN(j)) SEDORGN(j) += out / HRU_HA(j);
        else if (pool == &PND_ORGP(j)) SEDORGP(j) += out / HRU_HA(j);
        else SEDMINPS(j) += out / HRU_HA(j);
        *pool *= stays;
      }
    }

    // The step's release back to the step's runoff and sediment, and its
    // share of every pool to the loads.
    HHQDAY(k) = HHQDAY(k) + PND_OUT_DAY / c;
    surq = surq + PND_OUT_DAY / c;
    HHSEDY(j, k) = HHSEDY(j, k) + PND_SEDOUT_DAY;
    if (PND_OUT_DAY > 1e-10f) {
      const float f = PND_OUT_DAY / (PND_VOL(j) + PND_OUT_DAY);
      // The release is surface runoff, and so are the dissolved loads of
      // the pond's water it carries.
      if (sediment_out_share < 0.0f) {
        SEDORGN(j) += PND_ORGN(j) * f / HRU_HA(j);
        SEDORGP(j) += PND_ORGP(j) * f / HRU_HA(j);
        SEDMINPS(j) += PND_PSED(j) * f / HRU_HA(j);
        for (float* pool : {&PND_PSED(j), &PND_ORGP(j), &PND_ORGN(j)}) *pool *= (1.0f - f);
      }
      SURQNO3(j) += ((PND_NO3(j) + PND_NO3S(j)) + PND_NO3G(j)) * f / HRU_HA(j);
      SURQSOLP(j) += (PND_SOLP(j) + PND_SOLPG(j)) * f / HRU_HA(j);
      for (float* pool : {&PND_SOLP(j), &PND_SOLPG(j), &PND_NO3(j), &PND_NO3S(j), &PND_NO3G(j),
                          &PND_CHLA(j)})
        *pool *= (1.0f - f);
      release_held_loads(HeldStore::pond, j, f);
    }

    if (HHQDAY(k) < 0.0f) HHQDAY(k) = 0.0f;
    if (HHSEDY(j, k) < 0.0f) HHSEDY(j, k) = 0.0f;

    in += PND_IN_DAY;
    out += PND_OUT_DAY;
    evap += PND_EVAP_DAY;
    seep += PND_SEEP_DAY;
    pcp += PND_PCP_DAY;
    sedin += PND_SEDIN_DAY;
    sedout += PND_SEDOUT_DAY;
    sedsetl += PND_SEDSETL_DAY;
    for (int m = 0; m < 5; ++m) {
      class_in_day[m] += *class_in[m];
      class_out_day[m] += *class_out[m];
    }
    captured += q_captured;
    sediment_change += HHSEDY(j, k) - sed_before;
  }

  // The pond's day, and the HRU's daily runoff, yield and sediment.
  PND_IN_DAY = in;
  PND_OUT_DAY = out;
  PND_EVAP_DAY = evap;
  PND_SEEP_DAY = seep;
  PND_PCP_DAY = pcp;
  PND_SEDIN_DAY = sedin;
  PND_SEDOUT_DAY = sedout;
  PND_SEDSETL_DAY = sedsetl;
  PND_SURQ_CAPT_DAY = captured;
  PND_SEEP_MM_DAY = seep / c;
  // The day's seepage joins the HRU's next recharge of the shallow aquifer
  // (the aquifer step of today has already run).
  SEEP_CARRY(j) += PND_SEEP_MM_DAY;
  SURQ_DAY = surq;
  QDR(j) += surq - surq_before;
  SEDYLD(j) += sediment_change;
  // Each class gains its release and loses its share of what the steps
  // captured (the sediment change less the release), so the classes change
  // by the sediment change.
  for (int m = 0; m < 5; ++m) {
    *class_in[m] = class_in_day[m];
    *class_out[m] = class_out_day[m];
    (*yields[m])(j) += class_out_day[m] + share[m] * (sediment_change - sedout);
  }
  if (QDR(j) < 0.0f) QDR(j) = 0.0f;
  if (SEDYLD(j) < 0.0f) {
    for (Array1<float>* y : RealArrays1{&SEDYLD, &SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD}) (*y)(j) = 0.0f;
  }
}

}  // namespace okav
