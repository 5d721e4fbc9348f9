// Helpers of the soil-file reader that build an HRU's layer stack.
#pragma once

namespace okav {

// Places a layer bottom of the profile of HRU CUR_HRU at `depth` (mm): a
// bottom of layers 2 and below that lies less than 10 mm away is moved onto
// it, otherwise the layer that reaches below it is cut there into two layers
// with the same properties.  SPLIT_LAYER becomes the layer that now ends at
// the depth, or one past the deepest layer (at least 2) when the depth lies
// 10 mm or more below the profile.  A cut in a profile that already fills the
// layer tables ends the run.
void LAYERSPLIT(const float& depth);

// Saturated hydraulic conductivity (mm/h) of a layer estimated from its clay
// content (percent).
void ESTIMATE_KSAT(const float& clay, float& conductivity);

// Moves layers `from` to `last` of HRU `hru` one layer down in every per-layer
// array that travels with a layer when the profile is cut (depths, soil
// properties, organic nitrogen, the chemical file's concentrations and the
// manure pools).  Layers `from` and `from` + 1 then hold the same values.  The
// caller raises SOL_NLY and checks that layer `last` + 1 exists.
void shift_soil_layers_down(int hru, int from, int last);

}  // namespace okav
