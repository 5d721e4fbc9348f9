// Landscape routing of the record of inflow store CMD_NUM2 across the HRUs
// of routing unit CMD_NUM1 of subbasin CMD_NUM3 (or, with a flag of 0, of the
// whole subbasin) into store CMD_HYD_OUT: surface runoff (with tile water)
// runs on and soaks in through the percolation step or fills the pothole,
// sediment passes up to the unit's transport capacity with its organic
// nutrients, lateral flow fills the layers and its excess is handed on, and
// groundwater waits for the HRUs' aquifers. Each receiving HRU takes its
// area share of what is routed; an HRU that lies only partly in the unit
// spreads what its part takes over its whole area, as every depth of the
// HRU is. What a receiving HRU keeps it books as its inflow (RUNON), and
// the day's subbasin and watershed totals, which counted that water in the
// yield of the HRUs it came from, no longer count it: it reaches the
// channel, if at all, in the yield of the HRU that kept it. The water
// carries the record's nitrate and soluble phosphorus into the HRU that
// keeps it (booked in RUNON_NO3 and RUNON_SOLP) or on in the record handed
// on, and the water no step routes goes on unrouted. The oxygen demand and
// the bacteria on sediment go on in the share of the sediment that passes;
// the bacteria that settle with the rest join the sorbed pool of the
// receiving HRUs, the sorbed pesticide that settles with it their surface
// layer's pesticide. The dissolved pesticide goes where the water goes, as
// the nitrate: into the soil with the water that soaks in or fills the
// layers, on with the water handed on; neither a pothole nor an aquifer
// holds any, so the water they keep leaves its pesticide in the soil (the
// pothole's in the surface layer, the groundwater's in the bottom layer, as
// that water's soluble phosphorus). A record handed on without water
// carries no load: its sediment deposits on the unit. Chlorophyll a and the
// bacteria in runoff go on in the share of the surface water that passes;
// the bacteria of the surface water an HRU keeps join its soil solution
// (booked in RUNON_BACTP and RUNON_BACTLP). The soil and pothole water an
// HRU keeps is booked in its period sums on the day it arrives; the
// groundwater it keeps shows in its recharge alone.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "base/water_temperature.hpp"
#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/water_bodies/pothole.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/soil_layers.hpp"

namespace okav {

namespace {

struct Receivers {
  int s = 0, u = 0;
  bool by_unit = true;
  bool unit_known = false;      // the unit lies within the routing-unit tables
  bool subbasin_known = false;  // the subbasin lies within the subbasin tables
  float base_km2 = 0.0f;
  float total_ha = 0.0f;
  // Receiving area (ha) of the HRU j; 0 when it receives nothing (an HRU
  // without area of its own holds no water).
  float area(int j) const {
    const float share = by_unit ? HRU_RUFR(u, j) : HRU_FR(j);
    if (!(share > 1.0e-9f) || !(HRU_HA(j) > 0.0f)) return 0.0f;
    return share * base_km2 * 100.0f;
  }
  // A depth over the receiving area of HRU j as a depth over the HRU (1
  // when the HRU lies wholly in the unit).
  static float over_hru(float depth, float a, int j) {
    return a == HRU_HA(j) ? depth : depth * (a / HRU_HA(j));
  }
};

// Water the receiving HRUs kept in this call (m3), by the part of the
// record it came with.
struct Kept {
  float surface = 0.0f, lateral = 0.0f, groundwater = 0.0f;
};

// Water of the inflow record that the steps took to route (m3), by part;
// what they did not take is handed on unrouted.
struct Taken {
  float surface = 0.0f, tile = 0.0f, lateral = 0.0f, groundwater = 0.0f;
};

// Where the water an HRU keeps goes, and so the nitrate and soluble
// phosphorus it carries.
enum class Into { SoilTop, Pothole, Layers, Aquifer };

// The share `part` (m3) is of the water `whole` (m3) that carries a load
// evenly: at most 1, and worked so that a trace of carrier water (a lag
// store's last drops) never gives a ratio beyond the whole.
float share_of(float part, float whole) {
  if (!(part > 0.0f) || !(whole > 0.0f)) return 0.0f;
  return part >= whole ? 1.0f : part / whole;
}

// The dissolved nutrients of the routed record: the kg its water carries
// evenly whatever part it runs in, that water (m3), and the kg the
// receiving HRUs took with the water they kept, each its share of the
// water they kept.
struct Dissolved {
  float water_m3 = 0.0f;
  float no3 = 0.0f, solp = 0.0f;
  float no3_kept = 0.0f, solp_kept = 0.0f;
  // The routed pesticide dissolved in the water (mg), the mg the receiving
  // HRUs' soils took with the water they kept, and the pesticide the soils
  // hold it as (0: none, the record's pesticide goes on).
  float pst = 0.0f, pst_kept = 0.0f;
  int pest = 0;
  int pst_last_hru = 0;    // the last HRU whose soil took pesticide
  int pst_last_layer = 1;  // and the layer it took the last into
  // The runoff bacteria (counts), the water that carries them (m3: the
  // surface and tile water and the water in no part of the record, such as
  // a pothole's spill, whose bacteria the HRU booked to its runoff) and
  // those the receiving HRUs took with the surface water they kept
  // (counts), each its share of that water.
  float bact_water_m3 = 0.0f;
  float bactp = 0.0f, bactlp = 0.0f;
  float bactp_kept = 0.0f, bactlp_kept = 0.0f;
  // The last HRU that took some of the record's water with its nutrients,
  // and where (0: none).
  int last_hru = 0;
  int last_into = 0;
};

// The inflow record's loads that travel with its sediment or its surface
// water, and the shares of them that go on. The sediment, and with it the
// oxygen demand and the bacteria on it, goes on whole until the surface
// step routes it: what no step routes goes on with the unrouted water.
struct Carried {
  float bactp_sed = 0.0f, bactlp_sed = 0.0f;    // counts on sediment
  float bactp_surq = 0.0f, bactlp_surq = 0.0f;  // counts in surface water
  float surface_m3 = 0.0f;                      // surface and tile water of the record
  float surface_out_m3 = 0.0f;  // of it handed on (returned by the surface step or unrouted)
  float sed_pass = 1.0f;       // of the sediment, its classes and its oxygen demand
  float nutrient_pass = 1.0f;  // of the organic nitrogen and phosphorus
  float bact_sed_pass = 1.0f;  // of the bacteria on sediment
  float pst_sed_pass = 1.0f;   // of the pesticide sorbed to sediment
};

void place_nutrients(int j, float n_ha, float p_ha, Into into, Dissolved& d);

// The soil's pesticide of HRU j takes `kg_ha` (kg/ha over the HRU) into
// layer l.
void add_soil_pesticide(int pest, int j, int l, float kg_ha) {
  if (pest > 0 && kg_ha > 0.0f) SOL_PST(pest, j, l) += kg_ha;
}

// The soil layer of HRU j that takes the dissolved pesticide of water kept
// in one place: the bottom layer for groundwater, the surface layer else.
int pesticide_layer(Into into, int j) { return into == Into::Aquifer ? SOL_NLY(j) : 1; }

// HRU j kept `mm` (over the HRU) of the water run onto it; the water takes
// its nitrate and soluble phosphorus where it goes: the soaked-in water's
// into the top layer, the pothole's into the pothole, the lateral flow's
// into the layers it filled (by their thickness, as the water), the
// groundwater's nitrate into the shallow aquifer's. The aquifer holds no
// phosphorus of its own: the groundwater's soluble phosphorus stays in the
// soil's bottom layer, which it passes on its way down. A depth below 0 (a
// rounding rest of a soil that handed on all it took) gives up no nutrients
// of its own here. The HRU books the nutrients it took in RUNON_NO3 and
// RUNON_SOLP, as it books the water in RUNON.
void keep_on_hru(int j, float mm, float& part_m3, Into into, Dissolved& d) {
  const float kept_m3 = mm * 10.0f * HRU_HA(j);
  part_m3 += kept_m3;
  // The water entering the soil is the HRU's applied water (its record's
  // "IRRmm"), booked in its period sums today; the water filling its
  // pothole is the pothole's inflow of the day (fill_pothole books it); the
  // water entering its aquifer shows in its recharge alone.
  const bool printed = YEAR_INDEX > SKIP_YEARS;
  if (into == Into::SoilTop || into == Into::Layers) {
    RUNON(j) += mm;
    if (printed && j <= HRUMONO.ubound(2)) HRUMONO(22, j) += mm;
  }
  if (!(mm > 0.0f)) return;
  // The bacteria of the surface water kept join the soil solution of the
  // surface layer (counts over the HRU's 1e4 m2/ha = count/m2).
  if (into == Into::SoilTop || into == Into::Pothole) {
    const float share = share_of(kept_m3, d.bact_water_m3);
    const float bp_count = d.bactp * share, blp_count = d.bactlp * share;
    const float m2 = HRU_HA(j) * 10000.0f;
    const float bp = bp_count / m2, blp = blp_count / m2;
    BACTPQ(j) += bp;
    BACTLPQ(j) += blp;
    RUNON_BACTP(j) += bp;
    RUNON_BACTLP(j) += blp;
    d.bactp_kept += bp_count;
    d.bactlp_kept += blp_count;
  }
  const float share = share_of(kept_m3, d.water_m3);
  const float n_ha = d.no3 * share / HRU_HA(j);   // kg/ha
  const float p_ha = d.solp * share / HRU_HA(j);  // kg/ha
  d.last_hru = j;
  d.last_into = static_cast<int>(into);
  place_nutrients(j, n_ha, p_ha, into, d);
  // The dissolved pesticide of the water kept (mg/m3 x m3/ha x 1e-6 kg/mg =
  // kg/ha) stays in the soil: the soaked-in water's in the top layer, the
  // lateral flow's in the layers by thickness, as the nitrate. The pothole
  // and the aquifer hold no pesticide: the pothole's water leaves its
  // pesticide in the surface layer it stands on (as its bacteria), the
  // groundwater its in the bottom layer it passes (as its phosphorus).
  const int n = SOL_NLY(j);
  if (d.pest > 0 && d.pst > 0.0f && n >= 1) {
    const float pst_mg = d.pst * share;
    const float pst_ha = pst_mg * 1.0e-6f / HRU_HA(j);
    if (into == Into::Layers) {
      float top = 0.0f;
      for (int l = 1; l <= n; ++l) {
        add_soil_pesticide(d.pest, j, l, pst_ha * (SOL_Z(l, j) - top) / SOL_Z(n, j));
        top = SOL_Z(l, j);
      }
    } else {
      add_soil_pesticide(d.pest, j, pesticide_layer(into, j), pst_ha);
    }
    d.pst_kept += pst_mg;
    d.pst_last_hru = j;
    d.pst_last_layer = into == Into::Layers ? 1 : pesticide_layer(into, j);
  }
}

// HRU j takes n_ha and p_ha (kg/ha) of nitrate and soluble phosphorus
// where the water it kept went, and books them.
void place_nutrients(int j, float n_ha, float p_ha, Into into, Dissolved& d) {
  float n_kg = n_ha * HRU_HA(j), p_kg = p_ha * HRU_HA(j);
  switch (into) {
    case Into::SoilTop:
      SOL_NO3(1, j) += n_ha;
      SOL_SOLP(1, j) += p_ha;
      break;
    case Into::Pothole:
      POT_NO3(j) += n_kg;
      POT_SOLP(j) += p_kg;
      break;
    case Into::Layers: {
      const int n = SOL_NLY(j);
      float top = 0.0f;
      for (int l = 1; l <= n; ++l) {
        const float share = (SOL_Z(l, j) - top) / SOL_Z(n, j);
        top = SOL_Z(l, j);
        SOL_NO3(l, j) += n_ha * share;
        SOL_SOLP(l, j) += p_ha * share;
      }
      break;
    }
    case Into::Aquifer: {
      // The aquifer holds no phosphorus: the soil holds what the water
      // carries down to it, as the P that percolates to the bottom layer
      // stays there.
      SHALLST_N(j) += n_ha;
      const int n = SOL_NLY(j);
      if (n >= 1)
        SOL_SOLP(n, j) += p_ha;
      else
        p_kg = 0.0f;
      break;
    }
  }
  // Booked as the HRU's inflow, as its water is.
  RUNON_NO3(j) += n_ha;
  if (p_kg > 0.0f) RUNON_SOLP(j) += p_ha;
  d.no3_kept += n_kg;
  d.solp_kept += p_kg;
}

// The day's totals of the subbasin s and of the watershed counted the kept
// water already in the yields of the HRUs it came from; it leaves them, so
// the totals count each water once, as it reaches the channel.
void uncount_kept_water(int s, const Kept& kept) {
  if (YEAR_INDEX <= SKIP_YEARS) return;
  const float whole = kept.surface + kept.lateral + kept.groundwater;
  if (whole == 0.0f) return;
  const float sub_ha = s >= 1 && s <= SUB_FR.ubound(1) ? WATERSHED_HA * SUB_FR(s) : 0.0f;
  if (sub_ha > 0.0f && s <= SUBMONO.ubound(2)) {
    const float per_mm = sub_ha * 10.0f;
    SUBMONO(3, s) -= kept.surface / per_mm;
    SUBMONO(4, s) -= whole / per_mm;
    SUBMONO(12, s) -= kept.groundwater / per_mm;
    SUBMONO(15, s) -= kept.lateral / per_mm;
  }
  if (!(WATERSHED_HA > 0.0f)) return;
  const float per_mm = WATERSHED_HA * 10.0f;
  if (FORECAST_ACTIVE_FLAG == 0) {
    WSHDDAYO(4) -= kept.lateral / per_mm;
    WSHDDAYO(6) -= whole / per_mm;
    WSHDDAYO(104) -= kept.groundwater / per_mm;
  } else if (FORECAST_ACTIVE_FLAG == 1) {
    FCSTAAO(5) -= kept.surface / per_mm;
    FCSTAAO(6) -= kept.lateral / per_mm;
    FCSTAAO(8) -= kept.groundwater / per_mm;
    FCSTAAO(12) -= whole / per_mm;
  }
}

Receivers receivers(int flag) {
  Receivers r;
  r.s = CMD_NUM3;
  r.u = CMD_NUM1;
  r.by_unit = flag != 0;
  r.unit_known = r.u >= 1 && r.u <= DARU_KM.ubound(2) && r.s >= 1 && r.s <= DARU_KM.ubound(1);
  r.subbasin_known = r.s >= 1 && r.s <= HRUTOT.ubound(1);
  if (!r.subbasin_known || (r.by_unit && !r.unit_known)) return r;  // nothing receives
  r.base_km2 = r.by_unit ? DARU_KM(r.s, r.u) : SUB_KM(r.s);
  for (int k = 1; k <= HRUTOT(r.s); ++k) r.total_ha += r.area(HRU1(r.s) + k - 1);
  return r;
}

// Water handed on as surface return by a unit or subbasin that has no area
// to receive it.
void hand_on(int out, float v) {
  VAROUTE(HYD_SURQ, out) += v;
  VAROUTE(HYD_FLOW, out) += v;
}

// The water of HRU j's layers before the run-on's percolation (mm), which
// the percolation may drain a second time; the profile reader takes at most
// 25 layers and the set-up adds at most 4.
struct LayerWater {
  static constexpr int kLayers = 32;
  std::array<float, kLayers> held{};
  int layers = 0;
  explicit LayerWater(int j) : layers(std::clamp(SOL_NLY(j), 0, kLayers)) {
    for (int l = 1; l <= layers; ++l) held[static_cast<std::size_t>(l - 1)] = SOL_ST(l, j);
  }
  // What layer l may hold again: its saturation, or what it held before the
  // run-on where that was more (a septic biozone whose saturation shrank
  // with its plaque after the HRU's water moved holds its water above the
  // new saturation until the HRU's next day moves it on).
  float limit(int l, int j) const {
    const float ul = SOL_UL(l, j);
    return l <= layers ? std::max(ul, held[static_cast<std::size_t>(l - 1)]) : ul;
  }
};

// The run-on's percolation through HRU j hands on (as surface return, lateral
// flow, percolation below the profile and tile flow) at most the water that
// soaked in. A profile already above field capacity would otherwise hand on
// its own water too, a second drainage of the day the HRU's own day has
// done, and the HRU would give more than it received. The flows are cut in
// their shares and the water they no longer carry stays in the layers,
// deepest first, up to saturation or what the layer held before the run-on
// (the profile held it then, so there is room for it). What finds no room
// when every layer is back at that limit is more than the profile held
// before: the rounding of the drainage of a deep full profile (a few
// hundred-thousandths of a millimetre, more than a trace of run-on), unless
// the percolation also took in the pothole's seepage (`seepage`, mm), real
// water that the full profile hands on as surface return. The rounding
// rest is no water: handed on, it would leave the HRU more than ran on.
void hand_on_no_more_than_soaked_in(int j, float& returned_surface, const LayerWater& before, float seepage) {
  const float handed = returned_surface + LATQ(j) + SEPBTM(j) + QTILE_DAY;
  if (!(handed > INFIL_DAY)) return;
  const float share = INFIL_DAY / handed;
  float back = handed - INFIL_DAY;
  returned_surface *= share;
  LATQ(j) *= share;
  SEPBTM(j) *= share;
  QTILE_DAY *= share;
  for (int l = SOL_NLY(j); l >= 1 && back > 0.0f; --l) {
    const float room = before.limit(l, j) - SOL_ST(l, j);
    if (!(room > 0.0f)) continue;
    const float add = std::min(room, back);
    SOL_ST(l, j) += add;
    back -= add;
  }
  returned_surface += std::min(back, std::max(seepage, 0.0f));
  SOL_SW(j) = profile_water(j);
}

// The bacteria on the sediment that settles on the unit join the sorbed
// pool of its receiving HRUs by their receiving area (counts per m2 of each
// HRU) and are booked as their inflow.
void settle_sediment_bacteria(const Receivers& rc, float bactp, float bactlp) {
  if (!(bactp > 0.0f || bactlp > 0.0f) || !(rc.total_ha > 0.0f)) return;
  for (int k = 1; k <= HRUTOT(rc.s); ++k) {
    const int j = HRU1(rc.s) + k - 1;
    const float a = rc.area(j);
    if (!(a > 0.0f)) continue;
    const float per_m2 = (a / rc.total_ha) / (HRU_HA(j) * 10000.0f);
    BACTPS(j) += bactp * per_m2;
    BACTLPS(j) += bactlp * per_m2;
    RUNON_BACTP(j) += bactp * per_m2;
    RUNON_BACTLP(j) += bactlp * per_m2;
  }
}

// The HRU's runoff and pothole nitrate and soluble P, which water a full
// profile pushes out of its top layer joins with the solutes it takes.
struct RisingSolutes {
  float surq_no3, surq_solp, pot_no3, pot_solp;
};
RisingSolutes rising_solutes_held(int j) { return {SURQNO3(j), SURQSOLP(j), POT_NO3(j), POT_SOLP(j)}; }

// The run-on's percolation: water its full profile pushes out of the top
// layer goes back with the routed water, which carries the run-on's loads,
// and the HRU's day, whose loads are booked, is closed: the nitrate and
// soluble P that water took out of the top layer stay in it.
void keep_rising_solutes_on_top_layer(int j, const RisingSolutes& before) {
  const float ha = HRU_HA(j);
  const float pot_no3 = ha > 0.0f ? (POT_NO3(j) - before.pot_no3) / ha : 0.0f;
  const float pot_solp = ha > 0.0f ? (POT_SOLP(j) - before.pot_solp) / ha : 0.0f;
  SOL_NO3(1, j) += (SURQNO3(j) - before.surq_no3) + pot_no3;
  SOL_SOLP(1, j) += (SURQSOLP(j) - before.surq_solp) + pot_solp;
  SURQNO3(j) = before.surq_no3;
  SURQSOLP(j) = before.surq_solp;
  POT_NO3(j) = before.pot_no3;
  POT_SOLP(j) = before.pot_solp;
}

// The pesticide sorbed to the sediment that settles on the unit (mg) joins
// the surface layer of its receiving HRUs by their receiving area, as the
// bacteria on it.
void settle_sediment_pesticide(const Receivers& rc, int pest, float mg) {
  if (!(mg > 0.0f) || pest < 1 || !(rc.total_ha > 0.0f)) return;
  for (int k = 1; k <= HRUTOT(rc.s); ++k) {
    const int j = HRU1(rc.s) + k - 1;
    const float a = rc.area(j);
    if (!(a > 0.0f)) continue;
    add_soil_pesticide(pest, j, 1, mg * (a / rc.total_ha) * 1.0e-6f / HRU_HA(j));
  }
}

// The run-on of the routed surface volume v (m3) across the receiving HRUs:
// what soaks in goes through the HRU's percolation step, a pothole holds
// all of it; returns the run-on that crossed the HRUs without soaking in
// (m3), the water that can carry sediment on.
float run_on(const Receivers& rc, int out, float v, Kept& kept, Dissolved& d) {
  const int s = rc.s;
  float crossed = 0.0f, surface = 0.0f, lateral = 0.0f, percolated = 0.0f, tile = 0.0f;
  const float depth = v / (rc.total_ha * 10.0f);  // the same depth over every receiving area
  for (int k = 1; k <= HRUTOT(s); ++k) {
    const int j = HRU1(s) + k - 1;
    const float a = rc.area(j);
    if (!(a > 0.0f)) continue;
    // Only a pothole of the HRU holds run-on: an HRU without one (no area
    // draining to it) would never release it.
    if (POT_FR(j) > 0.0f && POT_VOLXMM(j) > 1.0e-6f) {
      const float held = Receivers::over_hru(depth, a, j);
      fill_pothole(j, held);
      keep_on_hru(j, held, kept.surface, Into::Pothole, d);
      continue;
    }
    // What soaks in while the run-on crosses the HRU's slope: all of it on
    // a flat HRU, none where the overland flow has no roughness.
    float infil;
    if (!(HRU_SLP(j) > 0.0f)) {
      infil = depth;
    } else if (!(OV_N(j) > 0.0f)) {
      infil = 0.0f;
    } else {
      const float vel = std::pow(depth / 24.0f, 0.4f) * std::pow(HRU_SLP(j), 0.3f) / std::pow(OV_N(j), 0.6f);
      const float hours = SLSUBBSN(j) / (vel * 3600.0f);
      infil = std::min(SOL_K(1, j) * hours, depth);
    }
    crossed += (depth - infil) * 10.0f * a;
    surface += (depth - infil) * 10.0f * a;
    INFIL_DAY = Receivers::over_hru(infil, a, j);
    if (!(INFIL_DAY > 0.0f)) continue;
    CUR_HRU = j;
    LATQ(j) = 0.0f;
    SEPBTM(j) = 0.0f;
    QTILE_DAY = 0.0f;
    // The septic effluent of the day entered the biozone in the HRU's own
    // day; the run-on's percolation does not add it a second time, nor the
    // irrigation a reach or lake gave the HRU after its day, which waits for
    // its next day's percolation. Water that a failed biozone pushes up to
    // the surface runs off with the run-on; the HRU's own day values stay
    // as its day left them.
    const float effluent = QSTEMM(j), irrigated = AIRD(j);
    const float surq_day = SURQ_DAY, surfq = SURFQ(j);
    const float seepage = POT_SEEP(j);
    const RisingSolutes solutes_before = rising_solutes_held(j);
    const LayerWater layers_before(j);
    QSTEMM(j) = 0.0f;
    AIRD(j) = 0.0f;
    SURQ_DAY = 0.0f;
    PERCMAIN();
    keep_rising_solutes_on_top_layer(j, solutes_before);
    float returned_surface = SURQ_DAY;
    hand_on_no_more_than_soaked_in(j, returned_surface, layers_before, seepage);
    const float hru_m3_per_mm = 10.0f * HRU_HA(j);
    surface += returned_surface * hru_m3_per_mm;
    QSTEMM(j) = effluent;
    AIRD(j) = irrigated;
    SURQ_DAY = surq_day;
    SURFQ(j) = surfq;
    lateral += LATQ(j) * hru_m3_per_mm;
    percolated += SEPBTM(j) * hru_m3_per_mm;
    tile += QTILE_DAY * hru_m3_per_mm;
    // What soaked in less what the profile handed on at once.
    keep_on_hru(j, INFIL_DAY - (returned_surface + LATQ(j) + SEPBTM(j) + QTILE_DAY), kept.surface,
                Into::SoilTop, d);
  }
  VAROUTE(HYD_SURQ, out) += surface;
  VAROUTE(HYD_LATQ, out) += lateral;
  VAROUTE(HYD_GWQ, out) += percolated;
  VAROUTE(HYD_TILEQ, out) += tile;
  VAROUTE(HYD_FLOW, out) += surface + lateral + percolated + tile;
  return crossed;
}

// The surface step: the routed surface water runs on the receiving HRUs,
// and the routed sediment leaves the unit only with the water that crosses
// it: at most the routed sediment in the share of the routed water that
// crosses, and at most the unit's transport capacity. What either keeps
// back deposits on the unit, and the organic nutrients, the oxygen demand
// and the bacteria on the sediment with it (those bacteria join the
// receiving HRUs' sorbed pool). The share CMD_REAL1 leaves goes on with the
// unrouted water.
void surface_step(const Receivers& rc, int in, int out, Kept& kept, Taken& taken, Dissolved& d,
                  Carried& c) {
  const int s = rc.s, u = rc.u;
  const float f = CMD_REAL1;
  // Without a unit of its own (unit 0 over a whole subbasin) the surface
  // water has neither capacity nor a depth over the unit: it goes on
  // unrouted, with its sediment.
  if (!rc.unit_known) return;
  float v = 0.0f;
  if (CMD_NUM5 == 0) v = VAROUTE(HYD_SURQ, in) * f;
  if (CMD_NUM8 == 0) v += VAROUTE(HYD_TILEQ, in) * f;
  const float sed = VAROUTE(HYD_SED, in) * f;
  RU_EIQ(s, u) = DARU_KM(s, u) > 0.0f ? v / (DARU_KM(s, u) * 1000.0f) : 0.0f;
  const float capacity = RU_KTC(s, u) * RU_C(s, u) * RU_EIQ(s, u) * RU_K(s, u) *
                         std::pow(RU_A(s, u), 1.4f) * std::pow(RU_OVS(s, u), 1.4f) * DARU_KM(s, u) * 100.0f;
  // The share of the routed surface water that crosses the unit: all of it
  // where no HRU receives it or it is too little to run on.
  float crossing = 1.0f;
  if (v > 1.0e-6f) {
    if (CMD_NUM5 == 0) taken.surface = VAROUTE(HYD_SURQ, in) * f;
    if (CMD_NUM8 == 0) taken.tile = VAROUTE(HYD_TILEQ, in) * f;
    if (rc.total_ha > 0.0f)
      crossing = std::clamp(run_on(rc, out, v, kept, d) / v, 0.0f, 1.0f);
    else
      hand_on(out, v);
  }
  // Above what the crossing water carries at the routed concentration, or
  // above the capacity, the sediment settles on the receiving unit.
  float delivery = crossing;
  if (sed > 0.0f) {
    const float passing = std::min(capacity, sed * crossing);
    delivery = passing < sed ? passing / sed : 1.0f;
  }
  const float conc = VAROUTE(HYD_SED, in) / (VAROUTE(HYD_FLOW, in) + 1.0e-6f);
  float enrich = conc > 0.01f ? 0.78f * std::pow(conc, -0.2468f) : 3.0f;
  if (enrich > 3.0f) enrich = 3.0f;
  ENRICH_RATIO_DAY = enrich;
  const float nutrients = std::min(delivery * enrich, 1.0f);
  c.sed_pass = f * delivery + (1.0f - f);
  c.nutrient_pass = f * nutrients + (1.0f - f);
  // The bacteria on the sediment that settles stay on the receiving HRUs
  // (without any, they go on with the water), and so does the pesticide
  // sorbed to it where their soils hold the routed pesticide.
  if (rc.total_ha > 0.0f) {
    c.bact_sed_pass = c.sed_pass;
    settle_sediment_bacteria(rc, c.bactp_sed * f * (1.0f - delivery), c.bactlp_sed * f * (1.0f - delivery));
    if (d.pest > 0) {
      c.pst_sed_pass = c.sed_pass;
      settle_sediment_pesticide(rc, d.pest, std::max(VAROUTE(HYD_SORPST, in), 0.0f) * f * (1.0f - delivery));
    }
  }
}

void lateral_step(const Receivers& rc, int in, int out, Kept& kept, Taken& taken, Dissolved& d) {
  const float v = VAROUTE(HYD_LATQ, in) * CMD_REAL1;
  if (!(v > 1.0e-9f)) return;
  taken.lateral = v;
  if (!(rc.total_ha > 0.0f)) {
    hand_on(out, v);
    return;
  }
  const float depth = v / (rc.total_ha * 10.0f);
  float excess_m3 = 0.0f;
  for (int k = 1; k <= HRUTOT(rc.s); ++k) {
    const int j = HRU1(rc.s) + k - 1;
    const float a = rc.area(j);
    if (!(a > 0.0f)) continue;
    const int n = SOL_NLY(j);
    if (n < 1) {
      excess_m3 += depth * 10.0f * a;  // no soil to hold it: it passes on
      continue;
    }
    const float hru_depth = Receivers::over_hru(depth, a, j);
    float excess = 0.0f;
    float top = 0.0f;
    for (int l = 1; l <= n; ++l) {
      const float part = (SOL_Z(l, j) - top) / SOL_Z(n, j) * hru_depth;
      top = SOL_Z(l, j);
      // A layer holding more than its saturation (a septic biozone whose
      // saturation shrank with its plaque) keeps its own water: only the
      // routed water it cannot hold goes on. The excess is worked from the
      // layer's room, not from its water after the addition: a film of
      // lateral flow on a full layer of a few hundred millimetres would
      // otherwise round to more than the film and hand on water that never
      // came.
      const float room = SOL_UL(l, j) - SOL_ST(l, j);
      if (part > room) {
        excess += room > 0.0f ? part - room : part;
        if (room > 0.0f) SOL_ST(l, j) = SOL_UL(l, j);
      } else {
        SOL_ST(l, j) += part;
      }
    }
    excess_m3 += excess * 10.0f * HRU_HA(j);
    keep_on_hru(j, hru_depth - excess, kept.lateral, Into::Layers, d);
  }
  VAROUTE(HYD_LATQ, out) += excess_m3;
  VAROUTE(HYD_FLOW, out) += excess_m3;
}

void groundwater_step(const Receivers& rc, int in, int out, Kept& kept, Taken& taken, Dissolved& d) {
  const float v = VAROUTE(HYD_GWQ, in) * CMD_REAL1;
  if (!(v > 1.0e-6f)) return;
  taken.groundwater = v;
  if (!(rc.total_ha > 0.0f)) {
    hand_on(out, v);
    return;
  }
  const float depth = v / (rc.total_ha * 10.0f);
  float passing_m3 = 0.0f;
  for (int k = 1; k <= HRUTOT(rc.s); ++k) {
    const int j = HRU1(rc.s) + k - 1;
    const float a = rc.area(j);
    if (!(a > 0.0f)) continue;
    // Open water has no aquifer to take its share: it passes on.
    if (!runs_aquifer_step(j)) {
      passing_m3 += depth * 10.0f * a;
      continue;
    }
    const float held = Receivers::over_hru(depth, a, j);
    GWQ_RU(j) += held;  // waits for the HRU's aquifer
    keep_on_hru(j, held, kept.groundwater, Into::Aquifer, d);
  }
  VAROUTE(HYD_GWQ, out) += passing_m3;
  VAROUTE(HYD_FLOW, out) += passing_m3;
}

// Water of the inflow record that no step routed (a part switched off,
// the share CMD_REAL1 leaves, a volume too small to route, water the
// record's parts do not carry such as deep-aquifer return flow) is handed
// on as it is, in its part of the record, so no water stays in an inflow
// store that no later command empties. Returns the surface and tile water
// so handed on (m3).
float hand_on_unrouted(int in, int out, const Taken& taken) {
  const auto rest = [](float whole, float routed) { return std::max(whole - routed, 0.0f); };
  const float surface = rest(VAROUTE(HYD_SURQ, in), taken.surface);
  const float tile = rest(VAROUTE(HYD_TILEQ, in), taken.tile);
  const float lateral = rest(VAROUTE(HYD_LATQ, in), taken.lateral);
  const float groundwater = rest(VAROUTE(HYD_GWQ, in), taken.groundwater);
  VAROUTE(HYD_SURQ, out) += surface;
  VAROUTE(HYD_TILEQ, out) += tile;
  VAROUTE(HYD_LATQ, out) += lateral;
  VAROUTE(HYD_GWQ, out) += groundwater;
  VAROUTE(HYD_FLOW, out) +=
      rest(VAROUTE(HYD_FLOW, in), taken.surface + taken.tile + taken.lateral + taken.groundwater);
  return surface + tile;
}

// A record handed on without water carries no sediment: what would go on
// deposits on the unit with its organic nutrients and oxygen demand, and the
// pesticide sorbed to it joins the receiving HRUs' surface layers as that
// of the sediment the capacity holds back (its bacteria settle with it in
// carry_surface_loads).
void deposit_what_no_water_carries(const Receivers& rc, int in, int out, const Dissolved& d, Carried& c) {
  if (VAROUTE(HYD_FLOW, out) > 0.0f) return;
  c.sed_pass = 0.0f;
  c.nutrient_pass = 0.0f;
  if (d.pest > 0 && rc.total_ha > 0.0f && c.pst_sed_pass > 0.0f) {
    settle_sediment_pesticide(rc, d.pest, std::max(VAROUTE(HYD_SORPST, in), 0.0f) * c.pst_sed_pass);
    c.pst_sed_pass = 0.0f;
  }
}

// The sediment, its particle classes and its organic nutrients go on in
// their passing shares; what the routed share kept back has settled on the
// receiving unit.
void carry_sediment(int in, int out, const Carried& c) {
  VAROUTE(HYD_SED, out) = VAROUTE(HYD_SED, in) * c.sed_pass;
  for (const int k : {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA})
    VAROUTE(k, out) = VAROUTE(k, in) * c.sed_pass;
  VAROUTE(HYD_ORGN, out) = VAROUTE(HYD_ORGN, in) * c.nutrient_pass;
  VAROUTE(HYD_ORGP, out) = VAROUTE(HYD_ORGP, in) * c.nutrient_pass;
}

// The dissolved nutrients and pesticide the receiving HRUs did not take
// with the water they kept go on in the record handed on, the sorbed
// pesticide in the share of the sediment that passes, and so do the
// constituents no HRU takes up (ammonium, nitrite, metals).
// A record handed on without water carries no nitrate, soluble phosphorus
// or dissolved pesticide: what the receiving HRUs' shares left of them (the
// rounding of the shares of water they kept) goes with the last water kept.
void carry_dissolved(int in, int out, Dissolved& d, const Carried& c) {
  float no3 = std::max(VAROUTE(HYD_NO3, in) - d.no3_kept, 0.0f);
  float solp = std::max(VAROUTE(HYD_MINP, in) - d.solp_kept, 0.0f);
  const bool dry = !(VAROUTE(HYD_FLOW, out) > 0.0f);
  if (dry && d.last_hru > 0 && HRU_HA(d.last_hru) > 0.0f) {
    const int j = d.last_hru;
    const Into into = static_cast<Into>(d.last_into);
    place_nutrients(j, no3 / HRU_HA(j), solp / HRU_HA(j), into, d);
    no3 = 0.0f;
    // Only the aquifer of an HRU without soil layers leaves its phosphorus.
    if (into != Into::Aquifer || SOL_NLY(j) >= 1) solp = 0.0f;
  }
  VAROUTE(HYD_NO3, out) = no3;
  VAROUTE(HYD_MINP, out) = solp;
  float pst = VAROUTE(HYD_SOLPST, in);
  if (d.pst_kept > 0.0f) {
    pst = std::max(pst - d.pst_kept, 0.0f);
    const int j = d.pst_last_hru;
    if (pst > 0.0f && dry && j > 0) {
      add_soil_pesticide(d.pest, j, d.pst_last_layer, pst * 1.0e-6f / HRU_HA(j));
      pst = 0.0f;
    }
  }
  VAROUTE(HYD_SOLPST, out) = pst;
  VAROUTE(HYD_SORPST, out) = VAROUTE(HYD_SORPST, in) * c.pst_sed_pass;
  for (const int k : {HYD_NH3, HYD_NO2, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3}) VAROUTE(k, out) = VAROUTE(k, in);
}

// Chlorophyll a goes on in the share of the surface water that the
// receiving HRUs did not keep (what soaks in or fills a pothole leaves the
// algae on the land); the bacteria go on as counts per m3 of the water
// handed on: those in runoff less what the HRUs kept, those on sediment in
// the sediment's passing share. The record handed on tells a landscape
// routing further down which share of them its sediment carries.
void carry_surface_loads(const Receivers& rc, int in, int out, const Kept& kept, const Dissolved& d,
                         const Carried& c) {
  // Where none of the surface water goes on, none of its algae does (the
  // shares of the water kept may leave a rounding rest); a record without
  // surface water hands them on with its water.
  float surface_pass = 1.0f;
  if (c.surface_m3 > 0.0f)
    surface_pass =
        c.surface_out_m3 > 0.0f ? std::clamp(1.0f - kept.surface / c.surface_m3, 0.0f, 1.0f) : 0.0f;
  if (!(VAROUTE(HYD_FLOW, out) > 0.0f)) surface_pass = 0.0f;
  VAROUTE(HYD_CHLA, out) = VAROUTE(HYD_CHLA, in) * surface_pass;
  const float bactp_sed = c.bactp_sed * c.bact_sed_pass, bactlp_sed = c.bactlp_sed * c.bact_sed_pass;
  const float bactp = std::max(c.bactp_surq - d.bactp_kept, 0.0f) + bactp_sed;
  const float bactlp = std::max(c.bactlp_surq - d.bactlp_kept, 0.0f) + bactlp_sed;
  const float water = VAROUTE(HYD_FLOW, out);
  const bool tables = out >= 1 && out <= HYD_BACT_SED_FR.ubound(2);
  if (tables) {
    for (int k = 1; k <= HYD_BACT_SED_FR.ubound(1); ++k) HYD_BACT_SED_FR(k, out) = 0.0f;
  }
  // Sediment handed on without water leaves its bacteria on the land.
  if (!(water > 0.0f)) {
    settle_sediment_bacteria(rc, bactp_sed, bactlp_sed);
    return;
  }
  VAROUTE(HYD_BACTP, out) = bactp / water;
  VAROUTE(HYD_BACTLP, out) = bactlp / water;
  if (tables) {
    HYD_BACT_SED_FR(1, out) = bactp > 0.0f ? bactp_sed / bactp : 0.0f;
    HYD_BACT_SED_FR(2, out) = bactlp > 0.0f ? bactlp_sed / bactlp : 0.0f;
  }
}

// The water handed on keeps the temperature of the water routed (never
// below the floor of water records) and the oxygen of its share of that
// water; the oxygen demand, worked from the eroded organic carbon, goes on
// in the share of the sediment that passes.
void carry_water_quality(int in, int out, const Carried& c) {
  VAROUTE(HYD_TEMP, out) = floored_water_temperature(VAROUTE(HYD_TEMP, in));
  VAROUTE(HYD_CBOD, out) = VAROUTE(HYD_CBOD, in) * c.sed_pass;
  const float q_in = VAROUTE(HYD_FLOW, in);
  if (!(q_in > 0.0f)) return;
  const float share = std::min(VAROUTE(HYD_FLOW, out) / q_in, 1.0f);
  VAROUTE(HYD_DOX, out) = VAROUTE(HYD_DOX, in) * share;
}

}  // namespace

void ROUTELS(int ru_area_flag) {
  const int in = CMD_NUM2;
  const int out = CMD_HYD_OUT;
  for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, out) = 0.0f;
  const Receivers rc = receivers(ru_area_flag);
  Kept kept;
  Taken taken;
  // The record's water carries its nitrate and soluble phosphorus evenly;
  // the larger of its water and its parts keeps what the HRUs take within
  // what the record holds.
  Dissolved d;
  const float water = std::max(VAROUTE(HYD_FLOW, in), VAROUTE(HYD_SURQ, in) + VAROUTE(HYD_TILEQ, in) +
                                                          VAROUTE(HYD_LATQ, in) + VAROUTE(HYD_GWQ, in));
  if (water > 0.0f) {
    d.water_m3 = water;
    d.no3 = std::max(VAROUTE(HYD_NO3, in), 0.0f);
    d.solp = std::max(VAROUTE(HYD_MINP, in), 0.0f);
  }
  // The routed pesticide, where the soils hold it (the record's pesticide is
  // the one routed through the reaches).
  if (ROUTED_PEST >= 1 && ROUTED_PEST <= SOL_PST.ubound(1)) {
    d.pest = ROUTED_PEST;
    if (water > 0.0f) d.pst = std::max(VAROUTE(HYD_SOLPST, in), 0.0f);
  }
  // The record's bacteria (counts per m3 of its water) split by what
  // carries them: its sediment, as the unit's record gave the share, and
  // its surface water, which carries the rest (a record of other making,
  // without such a share, carries them all in its surface water).
  Carried c;
  float sed_fr_p = 0.0f, sed_fr_lp = 0.0f, bact_water_fr = 0.0f;
  if (in >= 1 && in <= HYD_BACT_SED_FR.ubound(2)) {
    sed_fr_p = HYD_BACT_SED_FR(1, in);
    sed_fr_lp = HYD_BACT_SED_FR(2, in);
    if (HYD_BACT_SED_FR.ubound(1) >= 3) bact_water_fr = HYD_BACT_SED_FR(3, in);
    for (int k = 1; k <= HYD_BACT_SED_FR.ubound(1); ++k) HYD_BACT_SED_FR(k, in) = 0.0f;
  }
  const float q_in = VAROUTE(HYD_FLOW, in);
  const float bactp = q_in > 0.0f ? std::max(VAROUTE(HYD_BACTP, in), 0.0f) * q_in : 0.0f;
  const float bactlp = q_in > 0.0f ? std::max(VAROUTE(HYD_BACTLP, in), 0.0f) * q_in : 0.0f;
  c.bactp_sed = bactp * sed_fr_p;
  c.bactlp_sed = bactlp * sed_fr_lp;
  c.bactp_surq = bactp - c.bactp_sed;
  c.bactlp_surq = bactlp - c.bactlp_sed;
  c.surface_m3 = std::max(VAROUTE(HYD_SURQ, in), 0.0f) + std::max(VAROUTE(HYD_TILEQ, in), 0.0f);
  // The runoff bacteria ride in the surface and tile water and in the water
  // of the HRUs' potholes, ponds and wetlands, which the record carries in
  // none of its parts (a pothole's spill takes the bacteria the pothole
  // held into the HRU's runoff): the share of its water a unit's record
  // gives (never the deep aquifer's return flow, which carries none); a
  // record of other making carries them in its surface and tile water.
  d.bact_water_m3 = std::max(c.surface_m3, bact_water_fr * std::max(q_in, 0.0f));
  d.bactp = c.bactp_surq;
  d.bactlp = c.bactlp_surq;
  if (CMD_NUM5 == 0 || CMD_NUM8 == 0) surface_step(rc, in, out, kept, taken, d, c);
  c.surface_out_m3 = VAROUTE(HYD_FLOW, out);  // the surface step's returns
  if (CMD_NUM6 == 0) lateral_step(rc, in, out, kept, taken, d);
  if (CMD_NUM7 == 0) groundwater_step(rc, in, out, kept, taken, d);
  c.surface_out_m3 += hand_on_unrouted(in, out, taken);
  deposit_what_no_water_carries(rc, in, out, d, c);
  carry_sediment(in, out, c);
  carry_dissolved(in, out, d, c);
  carry_surface_loads(rc, in, out, kept, d, c);
  carry_water_quality(in, out, c);
  uncount_kept_water(rc.s, kept);
  // Where channels route in steps, the record handed on leaves in the steps
  // its inflow's water came in, each load in its own; the inflow's parts
  // are consumed in its steps as in its day.
  if (TIME_STEP_OPTION > 2) {
    spread_day_over_steps(out, in);
    if (in != out) clear_step_parts(in);
  }
  for (int k = HYD_SURQ; k <= HYD_VAR_MAX; ++k) VAROUTE(k, in) = 0.0f;
}

}  // namespace okav
