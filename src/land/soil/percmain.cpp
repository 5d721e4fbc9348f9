// The soil-water day of HRU CUR_HRU: the day's infiltration, irrigation and
// pothole seepage enter the profile, crack flow bypasses the matrix, water
// moves down layer by layer with lateral flow and water above saturation, the
// septic effluent enters its biozone; then the water table is worked out and
// the day's tile flow taken out of the layers.
#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Height of the water table above the impervious layer from the profile's
// water above field capacity: at the impervious layer at field capacity, at
// the surface from half the saturation content (at least 1.1 times the
// field-capacity content).
void estimated_water_table(int j) {
  if (!(SOL_SW(j) > SOL_SUMFC(j))) return;
  float full = 0.5f * SOL_SUMUL(j);
  if (full < 1.1f * SOL_SUMFC(j)) full = 1.1f * SOL_SUMFC(j);
  // A profile that holds no water at field capacity or saturation yet has
  // water in it is full.
  float filled = 1.0f;
  if (full - SOL_SUMFC(j) > 0.0f) {
    filled = (SOL_SW(j) - SOL_SUMFC(j)) / (full - SOL_SUMFC(j));
    if (filled > 1.0f) filled = 1.0f;
  }
  WTAB_HEIGHT = filled * DEP_IMP(j);
}

// Water-table depth carried from day to day: it moves with the change of the
// profile water since its last update, at the rate of the layer that holds it.
// A water table at or below the bottom of the profile stays where it is.
void tracked_water_table(int j, int layers) {
  for (int l = 1; l <= layers; ++l) {
    if (WAT_TBL(j) < SOL_Z(l, j)) {
      WAT_TBL(j) = WAT_TBL(j) + (SOL_SWPWT(j) - SOL_SW(j)) * VWT(l, j);
      if (WAT_TBL(j) > DEP_IMP(j)) WAT_TBL(j) = DEP_IMP(j);
      WTAB_HEIGHT = DEP_IMP(j) - WAT_TBL(j);
      SOL_SWPWT(j) = SOL_SW(j);
      return;
    }
  }
}

// Takes the day's tile flow from the layers' water above field capacity, top
// layer first; the tile flow is cut to what the layers held.
void take_tile_water(int j, int layers) {
  float left = QTILE_DAY;
  for (int l = 1; l <= layers; ++l) {
    const float above_fc = SOL_ST(l, j) - SOL_FC(l, j);
    if (above_fc > 0.0f) {
      if (above_fc > left) {
        SOL_ST(l, j) = SOL_ST(l, j) - left;
        left = 0.0f;
      } else {
        left = left - above_fc;
        SOL_ST(l, j) = SOL_FC(l, j);
      }
    }
  }
  if (left > 0.0f) {
    QTILE_DAY = QTILE_DAY - left;
    if (QTILE_DAY < 0.0f) QTILE_DAY = 0.0f;
  }
}

}  // namespace

void PERCMAIN() {
  const int j = CUR_HRU;

  // The seepage the pothole gave on the HRU's last worked day enters the
  // profile with the day's infiltration; the HRU's record books it as water
  // applied to the soil.
  LAYER_PERC = INFIL_DAY + AIRD(j) + POT_SEEP(j);
  POT_SEEP_SOIL_DAY += POT_SEEP(j);
  POT_SEEP(j) = 0.0f;

  if (CRACK_FLOW_FLAG == 1) {
    PERCMACRO();
    LAYER_PERC = LAYER_PERC - CRACK_FLOW_DAY;
  }

  const int layers = SOL_NLY(j);
  // The HRU's layers through one base address per soil array; the layer
  // routines called below work on the same values through the arrays. The
  // water passed down, the lateral flow of the profile and the layer's own
  // flows are kept in locals: only the layers with water above field
  // capacity call the layer routines, which work on the LAYER_ values, and
  // the values the layer routines leave behind are stored after the loop.
  // Tile flow is taken out later (the layers give none here).
  const auto st_col = soil_column(SOL_ST, layers, j);
  const auto tmp_col = soil_column(SOL_TMP, layers, j);
  const auto fc_col = soil_column(SOL_FC, layers, j);
  const auto flat_col = soil_column(FLAT, layers, j);
  const auto prk_col = soil_column(SOL_PRK, layers, j);
  const int septic_layer = ISEP_OPT(j) != 0 ? I_SEP(j) : 0;
  const float septic_inflow = QSTEMM(j);
  float perc = LAYER_PERC;
  float latq = LATQ(j);
  float excess = LAYER_FC_EXCESS;
  float layer_latq = LAYER_LATQ;
  for (int l = 1; l <= layers; ++l) {
    float& st = st_col[l - 1];
    st = st + perc;
    if (l == septic_layer && tmp_col[l - 1] > 0.0f) {
      st = st + septic_inflow;
      SEPTIC_SOIL_DAY += septic_inflow;
    }

    excess = st - fc_col[l - 1];
    perc = 0.0f;
    layer_latq = 0.0f;

    if (excess > 1.0e-5f) {
      LAYER_FC_EXCESS = excess;
      LAYER_PERC = 0.0f;
      LAYER_LATQ = 0.0f;
      LAYER_QTILE = 0.0f;
      PERCMICRO(l);
      st = st - LAYER_PERC - LAYER_LATQ - LAYER_QTILE;
      if (st < 1.0e-6f) st = 1.0e-6f;
      SAT_EXCESS(l);
      perc = LAYER_PERC;
      layer_latq = LAYER_LATQ;
      latq = latq + layer_latq;
      // The layer's flow to the side (its lateral flow; no tile flow here).
      float flat = layer_latq;
      if (flat < 1.0e-6f) flat = 0.0f;
      flat_col[l - 1] = flat;
    } else {
      // No flow out of the layer: the sums keep their values (a lateral
      // flow of -0 becomes +0 through the floor below).
      flat_col[l - 1] = 0.0f;
    }
    prk_col[l - 1] = prk_col[l - 1] + perc;
    if (latq < 1.0e-6f) latq = 0.0f;
  }
  LATQ(j) = latq;
  if (layers >= 1) {
    SEPBTM(j) = SEPBTM(j) + perc;
    LAYER_FC_EXCESS = excess;
    LAYER_PERC = perc;
    LAYER_LATQ = layer_latq;
    LAYER_QTILE = 0.0f;
  }

  SOL_SW(j) = profile_water(j);

  QTILE_DAY = 0.0f;
  WTAB_HEIGHT = DEP_IMP(j);

  // While the second layer is frozen neither the water table nor the tiles
  // work (a one-layer profile is judged by its only layer).
  const int probe = layers >= 2 ? 2 : 1;
  if (SOL_TMP(probe, j) > 0.0f) {
    const float drain_height = DEP_IMP(j) - DDRAIN(j);
    if (WTAB_METHOD_FLAG == 0)
      estimated_water_table(j);
    else
      tracked_water_table(j, layers);

    if (DDRAIN(j) > 0.0f) {
      if (WTAB_HEIGHT > drain_height) {
        if (TILE_EQ_FLAG == 1)
          DRAINS();
        else
          ORIGTILE(drain_height);
        if (QTILE_DAY < 0.0f) QTILE_DAY = 0.0f;
      } else {
        QTILE_DAY = 0.0f;
      }
    }
  }

  // Only the tile flow changes the layers after their water was summed.
  if (QTILE_DAY > 0.0f) {
    take_tile_water(j, layers);
    SOL_SW(j) = profile_water(j);
  }
}

}  // namespace okav
