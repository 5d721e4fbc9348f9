// Soil carbon model 2: the response factors of a layer's daily
// decomposition, shared by CARBON_VORNE2 and its tests.
#pragma once

namespace okav {

// Moisture factor of decomposition from the water stored above the wilting
// point and the field-capacity water (mm): 0.05 to 1; a layer without field
// capacity takes the cap of 1.
float carbon2_moisture_factor(float st, float fc);

// Tillage factor of layer l of HRU j today: 1.6 within the mixing depth of a
// tillage period, 1 plus 0.6 times the mixed share of the layer the mixing
// depth ends in, 1 below it and outside a tillage period.
float carbon2_layer_tillage_factor(int l, int j);

// Depth factor of decomposition at a mid-depth of d mm: 1 near the surface,
// falling to 0.2 below about 800 mm.
float carbon2_depth_factor(float d);

// Mid-depth (mm) whose depth factor layer l of HRU j takes: the surface
// layer takes that of layer 2 (its own in a profile of one layer).
float carbon2_reference_mid_depth(int l, int j);

// Decomposition control of layer l of HRU j (at most 10): the temperature
// and moisture factors' geometric mean times 0.9, the depth factor and the
// layer's tillage factor. `temp_f` receives the temperature factor.
float carbon2_decomposition_control(int l, int j, float& temp_f);

// N:C ratios (kg N per kg C) of the microbial biomass, slow humus and
// passive humus formed in layer l of HRU j: in the surface layer from its
// litter nitrogen, deeper from the concentration of `mineral_n` (kg N/ha)
// in `soil_mass` (kg/ha).
struct Carbon2NcRatios {
  float micro, slow, passive;
};
Carbon2NcRatios carbon2_new_nc_ratios(int l, int j, float mineral_n, float soil_mass);

// Soil mass of layer l of HRU j (kg/ha), rock fragments deducted; the
// surface layer counts as 10 mm thick.
float carbon2_soil_mass(int l, int j);

}  // namespace okav
