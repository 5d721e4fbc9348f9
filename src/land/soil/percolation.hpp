// The steps of the soil-water day that the percolation driver PERCMAIN and
// the drainage equations call for HRU CUR_HRU.
#pragma once

namespace okav {

// Splits the water above field capacity of soil layer `layer`
// (LAYER_FC_EXCESS) into percolation (LAYER_PERC) and lateral flow
// (LAYER_LATQ); refreshes the layer's travel time and the biozone percolation.
void PERCMICRO(int layer);

// Water above saturation in soil layer `layer` just routed: passed on down,
// pushed back up the profile into the pothole, or, from the biozone of a
// failed septic system, up to the surface as runoff carrying effluent.
void SAT_EXCESS(int layer);

// Crack (bypass) flow of the day placed in the profile from the bottom up.
void PERCMACRO();

// Tile flow of the day by the simple lag formula; `drain_height` is the height
// of the drains above the impervious layer (mm).
void ORIGTILE(float drain_height);

// Tile flow of the day by Hooghoudt's and Kirkham's drainage equations.
void DRAINS();

// Maximum depressional storage STMAXD of the day from the surface roughness
// and the slope.
void DEPSTOR();

}  // namespace okav
