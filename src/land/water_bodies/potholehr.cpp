// The pothole of HRU CUR_HRU step by step through the day: in each of the
// STEPS_PER_DAY steps it takes its share of the step's surface runoff and
// sediment and a step's share of the day's lateral and groundwater flow,
// sediment classes and nutrient loads; the water above its largest volume
// spills into the step's runoff with the same share of every pool; while
// water stays it settles, loses nitrate and soluble phosphorus, seeps (into
// the soil on the HRU's next day, as far as the profile has room), evaporates
// and drains to its tile, whose water joins the step's runoff with its share
// of every pool. The HRU day works the pothole daily (POTHOLE); this routine
// is kept for a day worked step by step.
//
// The pothole's water is held in mm over the HRU (POT_VOL); the step works
// on it in m3, against the largest volume POT_VOLX and the tile capacity
// POT_TILE, which are m3.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/water_bodies/pothole.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// A pool of the pothole, the HRU value it returns to, the day's outflow it
// counts in (or none) and whether it is a nutrient (kg into kg/ha).
struct Member {
  Array1<float>* pool;
  float* yield;
  float* day_out;
  bool per_ha;
  bool capped;
};

// Share of clay or silt that stays in suspension in water `d` deep when the
// step settles it through `z`.
float stays(float d, float z, float half_z_over_d) {
  return d > z ? 1.0f - half_z_over_d : (0.5f * d) / z;
}

// Of `seep` mm entering the top of HRU j's profile after the seepage
// already waiting (POT_SEEP), what the layers cannot hold (mm): each layer
// over its total pore space passes its excess down, the last one cannot
// pass it on. The profile itself is not changed here: the seepage enters it
// on the HRU's next day.
float seepage_not_held(int j, float seep) {
  float carry = POT_SEEP(j) + seep;
  for (int i = 1; i <= SOL_NLY(j); ++i) {
    const float h = i == 1 ? SOL_Z(1, j) : SOL_Z(i, j) - SOL_Z(i - 1, j);
    const float capacity = SOL_POR(i, j) * h;
    const float st = SOL_ST(i, j) + carry;
    if (!(st > capacity)) return 0.0f;
    carry = st - capacity;
  }
  return std::min(carry, seep);
}

}  // namespace

void POTHOLEHR() {
  const int j = CUR_HRU;
  const float ha = HRU_HA(j);
  float spill = 0.0f, evaporation = 0.0f, seepage = 0.0f, tile_day = 0.0f;
  float spill_day = 0.0f, evaporation_day = 0.0f, seepage_day = 0.0f;
  POT_PCP_DAY = 0.0f;
  POT_EVAP_DAY = 0.0f;
  POT_SEEP_DAY = 0.0f;
  POT_OUT_DAY = 0.0f;
  POT_SEDOUT_DAY = 0.0f;
  POT_SAN_OUT_DAY = 0.0f;
  POT_SIL_OUT_DAY = 0.0f;
  POT_CLA_OUT_DAY = 0.0f;
  POT_SAG_OUT_DAY = 0.0f;
  POT_LAG_OUT_DAY = 0.0f;

  const float v = 10.0f * ha;  // m3 per mm over the HRU
  const int steps = STEPS_PER_DAY;
  const float n = static_cast<float>(steps);
  float vol = POT_VOL(j) * v;  // m3

  for (int k = 1; k <= steps; ++k) {
    // Step inflow: the step's runoff and a step's share of the day's
    // lateral and groundwater flow.
    const float d = HHQDAY(k) + (LATQ(j) + GW_Q(j)) / n;
    // Each step captures its own share of the day's nitrate, as it stands.
    const float no3_in = SURQNO3(j) + LATNO3(j);

    POTSA(j) = pothole_surface_area(vol / v, ha, HRU_SLP(j));

    vol = vol + d * POT_FR(j) * v;
    POTFLWI(j) = d * POT_FR(j);
    HHQDAY(k) = HHQDAY(k) * (1.0f - POT_FR(j));
    LATQ(j) = LATQ(j) * (1.0f - (1.0f / n) * POT_FR(j));
    GW_Q(j) = GW_Q(j) * (1.0f - (1.0f / n) * POT_FR(j));

    POT_SED(j) = POT_SED(j) + HHSEDY(j, k) * std::fabs(POT_FR(j));
    POTSEDI(j) = POTSEDI(j) + HHSEDY(j, k) * std::fabs(POT_FR(j));
    POT_SAN(j) = POT_SAN(j) + (SANYLD(j) / n) * POT_FR(j);
    POTSANI(j) = POT_SAN(j);
    POT_SIL(j) = POT_SIL(j) + (SILYLD(j) / n) * POT_FR(j);
    POTSILI(j) = POT_SIL(j);
    POT_CLA(j) = POT_CLA(j) + (CLAYLD(j) / n) * POT_FR(j);
    POTCLAI(j) = POT_CLA(j);
    POT_SAG(j) = POT_SAG(j) + (SAGYLD(j) / n) * POT_FR(j);
    POTSAGI(j) = POT_SAG(j);
    POT_LAG(j) = POT_LAG(j) + (LAGYLD(j) / n) * POT_FR(j);
    POTLAGI(j) = POT_LAG(j);

    HHSEDY(j, k) = HHSEDY(j, k) * (1.0f - POT_FR(j));
    const float c = 1.0f - POT_FR(j) / n;
    for (Array1<float>* y : RealArrays1{&SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD}) (*y)(j) *= c;

    const float q = (POT_FR(j) * ha) / n;
    POT_NO3(j) += no3_in * q;
    POT_SOLP(j) += SURQSOLP(j) * q;
    POT_ORGN(j) += SEDORGN(j) * q;
    POT_ORGP(j) += SEDORGP(j) * q;
    POT_MPS(j) += SEDMINPS(j) * q;
    POT_MPA(j) += SEDMINPA(j) * q;
    for (Array1<float>* l : RealArrays1{&SURQNO3, &LATNO3, &SURQSOLP, &SEDORGN, &SEDORGP, &SEDMINPS, &SEDMINPA})
      (*l)(j) *= c;

    float& sedy = HHSEDY(j, k);
    const Member spill_members[] = {
        {&POT_SED, &sedy, &POT_SEDOUT_DAY, false, true},
        {&POT_SAN, &SANYLD(j), &POT_SAN_OUT_DAY, false, false},
        {&POT_SIL, &SILYLD(j), &POT_SIL_OUT_DAY, false, false},
        {&POT_CLA, &CLAYLD(j), &POT_CLA_OUT_DAY, false, false},
        {&POT_SAG, &SAGYLD(j), &POT_SAG_OUT_DAY, false, false},
        {&POT_LAG, &LAGYLD(j), &POT_LAG_OUT_DAY, false, false},
        {&POT_NO3, &SURQNO3(j), nullptr, true, true},
        {&POT_SOLP, &SURQSOLP(j), nullptr, true, true},
        {&POT_ORGN, &SEDORGN(j), nullptr, true, true},
        {&POT_ORGP, &SEDORGP(j), nullptr, true, true},
        {&POT_MPS, &SEDMINPS(j), nullptr, true, true},
        {&POT_MPA, &SEDMINPA(j), nullptr, true, true}};

    // Spill above the largest volume into the step's runoff.
    if (vol > POT_VOLX(j)) {
      spill = vol - POT_VOLX(j);
      spill_day += spill;
      HHQDAY(k) = HHQDAY(k) + spill / v;
      vol = POT_VOLX(j);
      const float f = spill / (spill + POT_VOLX(j));
      for (const Member& m : spill_members) {
        float& pool = (*m.pool)(j);
        const float l = pool * f;
        if (m.day_out) *m.day_out += l;
        pool -= l;
        *m.yield += m.per_ha ? l / ha : l;
      }
    }

    if (!(vol > 1e-6f)) continue;

    // Settling through 10 mm (clay) and 1000 mm (silt) a day.
    const float depth = vol / POTSA(j) / 10.0f;
    const float fc = stays(depth, 10.0f / n, (5.0f / n) / depth);
    const float fs = stays(depth, 1000.0f / n, (0.5f * (1000.0f / n)) / depth);
    POT_CLA(j) *= fc;
    POT_SIL(j) *= fs;
    POT_SAN(j) = 0.0f;
    POT_SAG(j) = 0.0f;
    POT_LAG(j) = 0.0f;
    // A ratio without class sediment leaves the total as it is.
    const float held = POTCLAI(j) + POTSILI(j) + POTSANI(j) + POTSAGI(j) + POTLAGI(j);
    if (held > 0.0f) {
      const float r = (POT_CLA(j) + POT_SIL(j) + POT_SAN(j) + POT_SAG(j) + POT_LAG(j)) / held;
      POT_SED(j) = r * POT_SED(j);
    }
    const float attached = 0.75f * fc;
    POT_ORGN(j) *= attached;
    POT_ORGP(j) *= attached;
    POT_MPS(j) *= attached;
    POT_MPA(j) *= attached;
    POT_NO3(j) = POT_NO3(j) * (1.0f - POT_NO3L(j) / n);
    POT_SOLP(j) = POT_SOLP(j) * (1.0f - POT_SOLPL(j) / n);

    // Seepage, less in a wetter profile; what the profile cannot hold stays.
    // A profile that holds nothing at field capacity counts as wet.
    const float wet = SOL_SUMFC(j) > 0.0f ? SOL_SW(j) / SOL_SUMFC(j) : 1.0f;
    const float p = wet < 0.5f ? 1.0f : (wet < 1.0f ? 1.0f - wet : 0.0f);
    seepage = ((p * SOL_K(1, j)) * POTSA(j)) * 240.0f / n;
    seepage = std::min(seepage, vol);
    const float not_held = seepage_not_held(j, seepage / v);
    if (not_held > 0.0f) seepage = std::max(seepage - not_held * v, 0.0f);
    vol = vol - seepage;
    POT_SEEP(j) = POT_SEEP(j) + seepage / v;
    seepage_day += seepage;
    SOL_SW(j) = 0.0f;
    for (int i = 1; i <= SOL_NLY(j); ++i) SOL_SW(j) += SOL_ST(i, j);

    if (LAIDAY(j) < POT_EVAP_LAI_MAX) {
      evaporation = (1.0f - LAIDAY(j) / POT_EVAP_LAI_MAX) * PET_DAY * EVPOT(j) / n;
      evaporation = 10.0f * evaporation * POTSA(j);
      evaporation = std::min(evaporation, vol);
      vol = vol - evaporation;
      evaporation_day += evaporation;
    }

    if (POTHOLE_PRINT_FLAG == 1 && PRINT_FREQ_OPTION == 3) {
      static const io::Format record("(4i4,11f10.2)");
      io::POTHOLE_FILE.write_fmt(record, DAY_OF_YEAR, j, YEAR_INDEX, k, vol, POTSA(j), spill,
                                 seepage, evaporation, SOL_SW(j), POT_PCP_DAY, POTFLWI(j),
                                 POTSEDI(j) / ha, 0.0f, POT_SEDOUT_DAY / ha);
    }

    if (!(vol > 1e-6f)) continue;

    // Tile outflow into the step's runoff, each pool's share formed against
    // the volume before it.
    const float t = std::min(POT_TILE(j) / n, vol);
    tile_day += t;
    const Member tile_members[] = {
        spill_members[0],  spill_members[6],  spill_members[7],  spill_members[8],
        spill_members[9],  spill_members[10], spill_members[11], spill_members[1],
        spill_members[2],  spill_members[3],  spill_members[4],  spill_members[5]};
    for (const Member& m : tile_members) {
      float& pool = (*m.pool)(j);
      float l = pool * t / vol;
      if (m.capped) l = std::min(l, pool);
      pool -= l;
      if (m.day_out) *m.day_out += l;
      *m.yield += m.per_ha ? l / ha : l;
    }
    vol = vol - t;
    HHQDAY(k) = HHQDAY(k) + t / v;
  }

  POT_VOL(j) = vol / v;
  // The day's amounts, in mm over the HRU; no rain enters the pothole.
  POT_EVAP_DAY = evaporation_day / v;
  POT_SEEP_DAY = seepage_day / v;
  POT_OUT_DAY = (spill_day + tile_day) / v;

  if (YEAR_INDEX > SKIP_YEARS) {
    const float fr = HRU_DAFR(j);
    WSHD_POT_TILE += (tile_day / v) * fr;
    WSHD_POT_EVAP += POT_EVAP_DAY * fr;
    WSHD_POT_SEEP += POT_SEEP_DAY * fr;
    WSHD_POT_SPILL += (spill_day / v) * fr;
  }
}

}  // namespace okav
