// Water above saturation in the soil layer just routed. It moves on down, or,
// from the bottom layer, back up the profile, whether or not the HRU has a
// septic system: a working system's effluent that the profile cannot hold
// moves on like any other water. Water rising up the profile carries the
// nitrate and soluble phosphorus of the layers it leaves. What the top layer
// cannot hold goes, with its share of them, into the HRU's pothole, or, in an
// HRU without one, runs off with the day's surface runoff. From the biozone
// of a failed septic system it rises towards the surface instead; the day's
// effluent rises with it and leaves its nutrients in the layers where it
// stays, and the part of it that overflows the top layer runs off with its
// nitrate and phosphorus.
#include <algorithm>

#include "land/soil/percolation.hpp"
#include "land/water_bodies/pothole.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Mass factor of a depth `depth` (mm) of effluent over the HRU: a
// concentration in mg/L times it gives kg/ha.
float effluent_factor(float depth, int j) {
  const float area = HRU_HA(j);
  if (!(area > 0.0f)) return depth / 100.0f;
  return (depth * area * 10.0f) / area / 1000.0f;
}

// Effluent nutrients carried by `depth` mm of effluent that stays in layer
// `l`.
void load_effluent(int l, int j, int t, float depth) {
  const float f = effluent_factor(depth, j);
  SOL_NO3(l, j) = SOL_NO3(l, j) + f * (SPTNO3CONCS(t) + SPTNO2CONCS(t));
  SOL_NH3(l, j) = SOL_NH3(l, j) + f * SPTNH4CONCS(t);
  SOL_ORGN(l, j) = SOL_ORGN(l, j) + f * SPTORGNCONCS(t) * 0.5f;
  SOL_FON(l, j) = SOL_FON(l, j) + f * SPTORGNCONCS(t) * (1.0f - 0.5f);
  if (CARBON_OPTION == 2) {
    // Soil carbon model 2 rewrites the stable and fresh pools from its own:
    // the effluent's organic nitrogen joins the pools they mirror.
    SOL_HPN(l, j) = SOL_HPN(l, j) + f * SPTORGNCONCS(t) * 0.5f;
    SOL_LMN(l, j) = SOL_LMN(l, j) + f * SPTORGNCONCS(t) * (1.0f - 0.5f);
  }
  SOL_ORGP(l, j) = SOL_ORGP(l, j) + f * SPTORGPS(t) * 0.5f;
  SOL_FOP(l, j) = SOL_FOP(l, j) + f * SPTORGPS(t) * (1.0f - 0.5f);
  SOL_SOLP(l, j) = SOL_SOLP(l, j) + f * SPTMINPS(t);
}

// Water that leaves the top layer onto the surface joins the day's runoff
// after the runoff lag has passed it: it reaches the channel today, and the
// loads of the day's runoff leave the lag with it as with the water the lag
// released.
void join_runoff(int j, float depth) {
  SURFQ(j) = SURFQ(j) + depth;
  SURQ_DAY = SURQ_DAY + depth;
  SURQ_LAG_DAY = SURQ_LAG_DAY + depth;
}

// Water above saturation in the top layer runs off with today's runoff; the
// effluent in it (at most `effluent` mm, the effluent that reached the top
// layer) carries its nitrate and mineral phosphorus. The first overflow
// starts the failed system's day count. Returns the effluent that ran off.
float surface_overflow(int j, int t, float effluent) {
  const float surfacing = SOL_ST(1, j) - SOL_UL(1, j);
  if (!(surfacing > 0.0f)) return 0.0f;
  SOL_ST(1, j) = SOL_UL(1, j);
  join_runoff(j, surfacing);
  const float surfaced = std::min(surfacing, effluent);
  const float f = effluent_factor(surfaced, j);
  SURQNO3(j) = SURQNO3(j) + f * (SPTNO3CONCS(t) + SPTNO2CONCS(t));
  SURQSOLP(j) = SURQSOLP(j) + f * SPTMINPS(t);
  if (SEP_TSINCEFAIL(j) == 0) SEP_TSINCEFAIL(j) = 1;
  return surfaced;
}

// Water rising from the biozone of a failed system, layer by layer. The
// effluent the biozone took in today is the first water its excess pushes
// up: each layer on the way keeps the effluent that reaches it less what
// rises on out of it, and takes the nutrients of that effluent alone, so
// the layers and the runoff together never take more than the effluent
// brought. The water of the profile that rises with it carries none.
void failed_biozone(int biozone, int j) {
  const int t = ISEP_TYP(j);
  // The effluent the percolation put into the biozone today: none while the
  // layer is frozen, and none when run-on percolates through the profile
  // later in the day.
  const float effluent = SOL_TMP(biozone, j) > 0.0f ? std::max(0.0f, QSTEMM(j)) : 0.0f;
  // A biozone in the top layer overflows straight to the surface.
  if (biozone == 1) {
    if (SOL_ST(1, j) > 0.0f) {
      const float surfaced = surface_overflow(j, t, effluent);
      load_effluent(1, j, t, effluent - surfaced);
    }
    return;
  }
  int n = biozone;
  float carried = SOL_ST(biozone, j);
  float reaching = effluent;  // effluent that reaches layer n
  while (carried > 0.0f && n > 1) {
    float rising = 0.0f;  // effluent that rises on out of layer n
    if (SOL_ST(n, j) > SOL_UL(n, j)) {
      carried = SOL_ST(n, j) - SOL_UL(n, j);
      SOL_ST(n, j) = SOL_UL(n, j);
      SOL_ST(n - 1, j) = SOL_ST(n - 1, j) + carried;
      rising = std::min(carried, reaching);
    } else {
      carried = 0.0f;
    }
    if (n == 2) {
      const float surfaced = surface_overflow(j, t, rising);
      carried = 0.0f;
      load_effluent(1, j, t, rising - surfaced);
    }
    load_effluent(n, j, t, reaching - rising);
    reaching = rising;
    n = n - 1;
  }
}

// The nitrate and soluble phosphorus that water rising out of a soil layer
// takes with it.
struct Solutes {
  float no3 = 0.0f;   // kg N/ha
  float solp = 0.0f;  // kg P/ha
};

// What `depth` mm of water rising out of layer `l` takes with it, taken out
// of the layer: its share of the layer's water of the nitrate, which the
// water holds in solution, and of the soluble phosphorus the share its
// percolation would carry (phosphorus is held by the soil: the water holds
// the layer's pool over the depth that its percolation coefficient gives),
// never more than the water's share. The layer holds the rising water (it
// is above saturation), so the shares are below 1.
Solutes rising_solutes(int l, int j, float depth) {
  Solutes s;
  const float water = SOL_ST(l, j);
  if (!(water > 0.0f) || !(depth > 0.0f)) return s;
  const float share = std::min(1.0f, depth / water);
  s.no3 = std::max(0.0f, SOL_NO3(l, j) * share);
  const float p_depth = (CONV_WT(l, j) / 1000.0f) * (l == 1 ? P_PERC_COEF : PPERCO_SUB(l, j));
  const float p_share = p_depth > 0.0f ? std::min(share, depth / p_depth) : share;
  s.solp = std::max(0.0f, SOL_SOLP(l, j) * p_share);
  SOL_NO3(l, j) = SOL_NO3(l, j) - s.no3;
  SOL_SOLP(l, j) = SOL_SOLP(l, j) - s.solp;
  return s;
}

// Water the full profile pushes out of its top layer, with the nitrate and
// soluble phosphorus it takes from the top layer: into the pothole where the
// HRU has one (the pothole releases it; it is the pothole's inflow of the day
// and, in the HRU's record, surface runoff generated), otherwise onto the
// surface with the day's runoff, whose other loads and totals are worked out
// from it later in the day.
void overflow_top_layer(int j, float overflow) {
  const Solutes carried = rising_solutes(1, j, overflow);
  if (POT_FR(j) > 0.0f) {
    fill_pothole(j, overflow);
    POT_NO3(j) = POT_NO3(j) + carried.no3 * HRU_HA(j);
    POT_SOLP(j) = POT_SOLP(j) + carried.solp * HRU_HA(j);
    POT_SATEX_DAY += overflow;
    return;
  }
  join_runoff(j, overflow);
  SURQNO3(j) = SURQNO3(j) + carried.no3;
  SURQSOLP(j) = SURQSOLP(j) + carried.solp;
}

}  // namespace

void SAT_EXCESS(int layer) {
  const int j = CUR_HRU;
  const int ly = layer;

  if (ISEP_OPT(j) == 2 && ly == I_SEP(j)) {
    failed_biozone(ly, j);
    return;
  }

  const int last = SOL_NLY(j);
  if (ly < last) {
    const float over = SOL_ST(ly, j) - SOL_UL(ly, j);
    if (over > 1.0e-4f) {
      LAYER_PERC = LAYER_PERC + over;
      SOL_ST(ly, j) = SOL_UL(ly, j);
    }
    return;
  }

  // The bottom layer cannot pass its water above saturation down: it fills
  // the layers above it, and what the top layer cannot hold leaves it. The
  // water carries the dissolved nitrate and soluble phosphorus of each layer
  // it rises out of into the layer above, and what overflows the top layer
  // takes its share into the pothole or the day's runoff.
  if (SOL_ST(ly, j) - SOL_UL(ly, j) > 1.0e-4f) {
    float rising = SOL_ST(ly, j) - SOL_UL(ly, j);
    if (last == 1) {  // the bottom layer is the top one
      overflow_top_layer(j, rising);
      SOL_ST(ly, j) = SOL_UL(ly, j);
      return;
    }
    Solutes carried = rising_solutes(ly, j, rising);
    SOL_ST(ly, j) = SOL_UL(ly, j);
    for (int l = last - 1; l >= 1; --l) {
      SOL_ST(l, j) = SOL_ST(l, j) + rising;
      SOL_NO3(l, j) = SOL_NO3(l, j) + carried.no3;
      SOL_SOLP(l, j) = SOL_SOLP(l, j) + carried.solp;
      if (!(SOL_ST(l, j) > SOL_UL(l, j))) break;
      rising = SOL_ST(l, j) - SOL_UL(l, j);
      if (l == 1) {
        // The top layer's water, with what the rising water brought mixed
        // in, overflows carrying its share.
        if (rising > 0.0f) overflow_top_layer(j, rising);
        SOL_ST(1, j) = SOL_UL(1, j);
        break;
      }
      carried = rising_solutes(l, j, rising);
      SOL_ST(l, j) = SOL_UL(l, j);
    }
  }
}

}  // namespace okav
