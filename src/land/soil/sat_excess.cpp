// Water above saturation in the soil layer just routed. It moves on down, or,
// from the bottom layer, back up the profile, whether or not the HRU has a
// septic system: a working system's effluent that the profile cannot hold
// moves on like any other water. What the top layer cannot hold goes into
// the HRU's pothole, or, in an HRU without one, runs off with the day's
// surface runoff. From the biozone of a
// failed septic system it rises towards the surface instead; the day's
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

// Water the full profile pushes out of its top layer: into the pothole where
// the HRU has one (the pothole releases it; it is the pothole's inflow of the
// day and, in the HRU's record, surface runoff generated), otherwise onto the
// surface with the day's runoff, whose loads and totals are worked out from
// it later in the day.
void overflow_top_layer(int j, float overflow) {
  if (POT_FR(j) > 0.0f) {
    fill_pothole(j, overflow);
    POT_SATEX_DAY += overflow;
    return;
  }
  join_runoff(j, overflow);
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
  // the layers above it, and what the top layer cannot hold leaves it.
  if (SOL_ST(ly, j) - SOL_UL(ly, j) > 1.0e-4f) {
    float rising = SOL_ST(ly, j) - SOL_UL(ly, j);
    SOL_ST(ly, j) = SOL_UL(ly, j);
    if (last == 1) overflow_top_layer(j, rising);  // the bottom layer is the top one
    for (int l = last - 1; l >= 1; --l) {
      SOL_ST(l, j) = SOL_ST(l, j) + rising;
      if (!(SOL_ST(l, j) > SOL_UL(l, j))) break;
      rising = SOL_ST(l, j) - SOL_UL(l, j);
      SOL_ST(l, j) = SOL_UL(l, j);
      if (l == 1 && rising > 0.0f) overflow_top_layer(j, rising);
    }
  }
}

}  // namespace okav
