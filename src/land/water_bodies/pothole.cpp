// The pothole of HRU CUR_HRU through the day. The pothole takes its share
// POT_FR of the HRU's surface runoff and of the sediment and nutrients the
// runoff carries; the water above its maximum volume spills into the HRU's
// water yield with the same share of every pool; what stays settles (sand
// and aggregates wholly, clay and silt by the ponded depth), nitrate and
// soluble phosphorus are lost at fixed daily rates; then the tile drains,
// the bottom seeps (into the soil on the next day) and the water surface
// evaporates. A released pothole (IMP_TRIG 1) takes nothing in and is left
// as it stands.
//
// One accounting of the pothole's day: every inflow (the captured runoff
// here, the saturation excess, irrigation and run-on through fill_pothole)
// adds to POTFLWI, the day's inflow, and every outflow is a day quantity of
// this routine. The day's line of output.pot starts from the volume the day
// began with (the volume after the day's inflows less those inflows) and ends
// with the volume the pothole holds once the day's routing commands have
// run, so that VOL-I + inflow - spill - seepage - evaporation - tile = VOL-F
// and a day's VOL-I is the day before's VOL-F.
#include "land/water_bodies/pothole.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/water_bodies/held_loads.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

float pothole_surface_area(float volume_mm, float hru_ha, float slope) {
  const float v = volume_mm * (10.0f * hru_ha);  // m3
  const float q = (3.0f * v) / (3.1416f * slope);
  const float a = 3.1416f * std::pow(q, 0.6666f);  // m2
  float sa = a / 10000.0f;
  if (!(sa > 1e-6f)) sa = 0.001f;
  if (sa > hru_ha) sa = hru_ha;
  return sa;
}

float pothole_ponded_depth(float volume_mm, float hru_ha, float surface_ha) {
  if (!(surface_ha > 0.0f)) return 0.0f;
  return volume_mm * (hru_ha / surface_ha);
}

float pothole_evaporation(float lai, float pet, float surface_ha, float hru_ha) {
  const float rate = (1.0f - lai / POT_EVAP_LAI_MAX) * pet;  // mm over the water surface
  if (!(hru_ha > 0.0f) || surface_ha >= hru_ha) return rate;
  return rate * (surface_ha / hru_ha);
}

float pothole_clay_factor(float d) { return d > 10.0f ? 1.0f - 5.0f / d : (0.5f * d) / 10.0f; }

float pothole_silt_factor(float d) {
  return d > 1000.0f ? 1.0f - 500.0f / d : (0.5f * d) / 1000.0f;
}

void fill_pothole(int j, float mm) {
  POT_VOL(j) = POT_VOL(j) + mm;
  POTFLWI(j) = POTFLWI(j) + mm;
}

namespace {

// A worked pothole's day, waiting for the close of the day's commands: the
// columns of its output.pot line up to the tile outflow; the end volume and
// surface area are read when the line is written.
struct PotholeLine {
  int j;
  int day, year;
  float vol_start, sa_captured, spill, seepage, evaporation, sol_sw, tile;
};
std::vector<PotholeLine>& pothole_lines() {
  static std::vector<PotholeLine> lines;
  return lines;
}
// The lines belong to the state of the day they were taken on: the state
// reset forgets those never written, as the start of a run does.
const StateResetHook forget_pothole_lines([] { std::vector<PotholeLine>().swap(pothole_lines()); });

// The pools of the pothole and the HRU yields they leave into, in the order
// of the spill: sediment, its five classes, then the six nutrients (kg, into
// the HRU's loads in kg/ha).
struct PoolYield {
  Array1<float>* pool;
  Array1<float>* yield;
  float* day_out;  // the day's sediment out of the pothole, or none
  bool per_ha;
};

}  // namespace

void POTHOLE() {
  const int j = CUR_HRU;
  const float ha = HRU_HA(j);

  // Day quantities.
  float sa_captured = 0.0f, spill = 0.0f, tile = 0.0f, seepage = 0.0f,
        evaporation = 0.0f;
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
  TILEQ(j) = 0.0f;

  // A released pothole takes nothing: its share of the runoff stays with
  // the HRU and its pools wait as they are.
  if (IMP_TRIG(j) == 1) return;

  // The volume the day began with: what the pothole holds less the inflow
  // that reached it today before its routine.
  const float vol_start = std::max(POT_VOL(j) - POTFLWI(j), 0.0f);

  // Runoff of the drained share into the pothole.
  const float captured = SURQ_DAY * POT_FR(j);
  const float surq_before = SURQ_DAY;
  SURQ_DAY = SURQ_DAY * (1.0f - POT_FR(j));
  QDR(j) = QDR(j) - (surq_before - SURQ_DAY);
  POT_VOL(j) = POT_VOL(j) + captured;
  POTFLWI(j) = POTFLWI(j) + captured;
  POTSA(j) = pothole_surface_area(POT_VOL(j), ha, HRU_SLP(j));
  sa_captured = POTSA(j);

  // Sediment by class, from the yields before their reduction.
  POT_SED(j) += SEDYLD(j) * POT_FR(j);
  POTSEDI(j) = POT_SED(j);
  POT_SAN(j) += SANYLD(j) * POT_FR(j);
  POTSANI(j) = POT_SAN(j);
  POT_SIL(j) += SILYLD(j) * POT_FR(j);
  POTSILI(j) = POT_SIL(j);
  POT_CLA(j) += CLAYLD(j) * POT_FR(j);
  POTCLAI(j) = POT_CLA(j);
  POT_SAG(j) += SAGYLD(j) * POT_FR(j);
  POTSAGI(j) = POT_SAG(j);
  POT_LAG(j) += LAGYLD(j) * POT_FR(j);
  POTLAGI(j) = POT_LAG(j);
  const float keep = 1.0f - POT_FR(j);
  for (Array1<float>* y : RealArrays1{&SEDYLD, &SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD}) (*y)(j) *= keep;

  // Nitrogen and phosphorus of the runoff and its sediment. No lateral flow
  // enters the pothole, so its nitrate stays with the HRU.
  const float drained_ha = POT_FR(j) * ha;
  POT_NO3(j) += SURQNO3(j) * drained_ha;
  POT_SOLP(j) += SURQSOLP(j) * drained_ha;
  POT_ORGN(j) += SEDORGN(j) * drained_ha;
  POT_ORGP(j) += SEDORGP(j) * drained_ha;
  POT_MPS(j) += SEDMINPS(j) * drained_ha;
  POT_MPA(j) += SEDMINPA(j) * drained_ha;
  for (Array1<float>* l : RealArrays1{&SURQNO3, &SURQSOLP, &SEDORGN, &SEDORGP, &SEDMINPS, &SEDMINPA}) (*l)(j) *= keep;
  // The pesticide and bacteria of the runoff it takes come with their water.
  hold_runoff_loads(HeldStore::pothole, j, POT_FR(j), 0.0f);

  const PoolYield spill_rows[] = {
      {&POT_SED, &SEDYLD, &POT_SEDOUT_DAY, false},  {&POT_SAN, &SANYLD, &POT_SAN_OUT_DAY, false},
      {&POT_SIL, &SILYLD, &POT_SIL_OUT_DAY, false}, {&POT_CLA, &CLAYLD, &POT_CLA_OUT_DAY, false},
      {&POT_SAG, &SAGYLD, &POT_SAG_OUT_DAY, false}, {&POT_LAG, &LAGYLD, &POT_LAG_OUT_DAY, false},
      {&POT_NO3, &SURQNO3, nullptr, true},          {&POT_SOLP, &SURQSOLP, nullptr, true},
      {&POT_ORGN, &SEDORGN, nullptr, true},         {&POT_ORGP, &SEDORGP, nullptr, true},
      {&POT_MPS, &SEDMINPS, nullptr, true},         {&POT_MPA, &SEDMINPA, nullptr, true}};

  // Spill above the maximum volume, into the water yield, with the spilled
  // share of every pool.
  if (POT_VOL(j) > POT_VOLXMM(j)) {
    QDR(j) = QDR(j) + (POT_VOL(j) - POT_VOLXMM(j));
    spill = POT_VOL(j) - POT_VOLXMM(j);
    POT_VOL(j) = POT_VOLXMM(j);
    const float share = spill / (spill + POT_VOLXMM(j));
    float amount[std::size(spill_rows)];
    for (size_t k = 0; k < std::size(spill_rows); ++k) amount[k] = (*spill_rows[k].pool)(j) * share;
    for (size_t k = 0; k < std::size(spill_rows); ++k) (*spill_rows[k].pool)(j) -= amount[k];
    for (size_t k = 0; k < std::size(spill_rows); ++k) {
      const PoolYield& r = spill_rows[k];
      if (r.day_out) *r.day_out += amount[k];
      (*r.yield)(j) += r.per_ha ? amount[k] / ha : amount[k];
    }
    release_held_loads(HeldStore::pothole, j, share);
  }

  if (POT_VOL(j) > 1e-6f) {
    // Settling, by the depth the water stands over the pothole's surface
    // after the day's capture (the held depth over the HRU spread over that
    // surface, whatever the HRU's size), in units of 10 mm. The total
    // follows its classes: the ratio compares them after settling with them
    // as the spill left them.
    const float classes_before =
        POT_CLA(j) + POT_SIL(j) + POT_SAN(j) + POT_SAG(j) + POT_LAG(j);
    const float d = pothole_ponded_depth(POT_VOL(j), ha, POTSA(j)) / 10.0f;
    const float clay_factor = pothole_clay_factor(d);
    POT_CLA(j) = clay_factor * POT_CLA(j);
    POT_SIL(j) = pothole_silt_factor(d) * POT_SIL(j);
    POT_SAN(j) = 0.0f;
    POT_SAG(j) = 0.0f;
    POT_LAG(j) = 0.0f;
    if (classes_before > 0.0f) {
      const float ratio =
          (POT_CLA(j) + POT_SIL(j) + POT_SAN(j) + POT_SAG(j) + POT_LAG(j)) / classes_before;
      POT_SED(j) = ratio * POT_SED(j);
    }
    const float attached = 0.75f * clay_factor;
    POT_ORGN(j) *= attached;
    POT_ORGP(j) *= attached;
    POT_MPS(j) *= attached;
    POT_MPA(j) *= attached;
    settle_held_sorbed(HeldStore::pothole, j, attached);
    POT_NO3(j) = POT_NO3(j) * (1.0f - POT_NO3L(j));
    POT_SOLP(j) = POT_SOLP(j) * (1.0f - POT_SOLPL(j));

    // Tile outflow into the water yield; the tile water carries its share
    // of the volume it drained from, the whole of every pool when it
    // empties the pothole.
    const float volume_before_tile = POT_VOL(j);
    tile = std::min(POT_TILEMM(j), POT_VOL(j));
    POT_VOL(j) = POT_VOL(j) - tile;
    QDR(j) = QDR(j) + tile;
    TILEQ(j) = TILEQ(j) + tile;

    // Seepage through the bottom for 24 hours, waiting for the soil's next day.
    const float conductivity = POT_K(j) > 0.0f ? POT_K(j) : SOL_K(1, j);
    seepage = ((conductivity * POTSA(j)) * 240.0f) / (10.0f * ha);
    seepage = std::min(seepage, POT_VOL(j));
    POT_VOL(j) = POT_VOL(j) - seepage;
    POT_SEEP(j) = seepage;

    SOL_SW(j) = 0.0f;
    for (int ly = 1; ly <= SOL_NLY(j); ++ly) SOL_SW(j) += SOL_ST(ly, j);

    // Evaporation off the pothole's water surface, less under a taller
    // canopy: the potential rate over that surface, as a depth over the HRU.
    if (LAIDAY(j) < POT_EVAP_LAI_MAX) {
      evaporation = pothole_evaporation(LAIDAY(j), PET_DAY, POTSA(j), ha);
      evaporation = std::min(evaporation, POT_VOL(j));
      POT_VOL(j) = POT_VOL(j) - evaporation;
    }

    const float tile_share = std::min(tile / volume_before_tile, 1.0f);
    const PoolYield tile_rows[] = {
        {&POT_SED, &SEDYLD, &POT_SEDOUT_DAY, false}, {&POT_NO3, &SURQNO3, nullptr, true},
        {&POT_SOLP, &SURQSOLP, nullptr, true},       {&POT_ORGN, &SEDORGN, nullptr, true},
        {&POT_ORGP, &SEDORGP, nullptr, true},        {&POT_MPS, &SEDMINPS, nullptr, true},
        {&POT_MPA, &SEDMINPA, nullptr, true},        {&POT_SAN, &SANYLD, &POT_SAN_OUT_DAY, false},
        {&POT_SIL, &SILYLD, &POT_SIL_OUT_DAY, false}, {&POT_CLA, &CLAYLD, &POT_CLA_OUT_DAY, false},
        {&POT_SAG, &SAGYLD, &POT_SAG_OUT_DAY, false}, {&POT_LAG, &LAGYLD, &POT_LAG_OUT_DAY, false}};
    for (const PoolYield& r : tile_rows) {
      float& pool = (*r.pool)(j);
      const float amount = std::min(pool * tile_share, pool);
      pool -= amount;
      if (r.day_out) *r.day_out += amount;
      (*r.yield)(j) += r.per_ha ? amount / ha : amount;
    }
    release_held_loads(HeldStore::pothole, j, tile_share);
  }

  POT_EVAP_DAY = evaporation;
  POT_SEEP_DAY = seepage;
  POT_OUT_DAY = spill + tile;

  // Watershed totals of the printed years.
  if (SKIP_YEARS < YEAR_INDEX) {
    const float fr = HRU_DAFR(j);
    WSHD_POT_TILE += tile * fr;
    WSHD_POT_SPILL += spill * fr;
    WSHD_POT_EVAP += evaporation * fr;
    WSHD_POT_SEEP += seepage * fr;
    WSHD_POT_PCP += PRECIP_DAY * fr;
  }

  POTSA(j) = pothole_surface_area(POT_VOL(j), ha, HRU_SLP(j));

  if (POTHOLE_PRINT_FLAG == 1) {
    std::vector<PotholeLine>& lines = pothole_lines();
    if (lines.capacity() == 0) lines.reserve(static_cast<std::size_t>(std::max(HRU_COUNT, 1)));
    lines.push_back({j, DAY_OF_YEAR, CUR_YEAR, vol_start, sa_captured, spill, seepage, evaporation,
                     SOL_SW(j), tile});
  }
}

void write_pothole_lines() {
  std::vector<PotholeLine>& lines = pothole_lines();
  static const io::Format record("(a4,1x,a5,2i5,9f10.2)");
  for (const PotholeLine& l : lines)
    io::POTHOLE_FILE.write_fmt(record, HRUNO(l.j), SUBNUM(l.j), l.day, l.year, l.vol_start,
                               l.sa_captured, l.spill, l.seepage, l.evaporation, l.sol_sw, l.tile,
                               POT_VOL(l.j), POTSA(l.j));
  lines.clear();
}

void discard_pothole_lines() { pothole_lines().clear(); }

}  // namespace okav
