// Shared pieces of the daily channel sediment routines (RTSED and the four
// transport-capacity methods RTSED_BAGNOLD, RTSED_KODATIE, RTSED_MOLINAS_WU,
// RTSED_YANGSAND): the transport capacities, the settling of a particle
// class, the take-back of the channel deposit class by class, and the
// deepening of the main channel by large flows.
#pragma once

namespace okav {

// Transport capacity of the day's flow as a concentration (t/m3).
// Simplified Bagnold: BAGNOLD_COEF x velocity ^ BAGNOLD_EXP.
float bagnold_capacity(float peak_velocity);
// Kodatie, by the class of the bed's median diameter (micrometres), spread
// over the day's water: the load per metre of width on the mean of the
// water-surface and bottom widths.
float kodatie_capacity(float bed_d50, float peak_velocity, float depth, float slope,
                       float top_width, float bottom_width, float water);
// Molinas and Wu stream power, and Yang's unit stream power (sand form for a
// bed up to 2 mm, gravel form above), each found in ppm by weight first.
float molinas_wu_capacity_ppm(float bed_d50, float peak_velocity, float depth);
float yang_capacity_ppm(float bed_d50, float peak_velocity, float hydraulic_radius, float slope);
// A capacity in ppm by weight as t/m3 of sediment of specific gravity 2.65;
// a capacity above 1e6 ppm is held at 1e6 (all sediment).
float capacity_from_ppm(float ppm);

// Share of a class that settles over the reach: 1 - exp(-x), with x the
// fall velocity times 1.055 times the travel time at the peak velocity over
// the depth, x at most 20.
float settled_fraction(float length_km, float fall_velocity, float peak_velocity, float depth);

// Channel deposit of a reach by class, in the order sand, silt, clay, small
// aggregates, large aggregates, gravel, with its total.
struct ChannelDeposit {
  float total;
  float cls[6];
};
// Takes `amount` (less than the total) from the deposit finest class first
// (clay, silt, small aggregates, sand, large aggregates, gravel) and returns
// what each class gave; the total falls by `amount`.
ChannelDeposit take_from_deposit(ChannelDeposit& deposit, float amount);

// The channel of reach r at today's depth RCH_DEPTH and flow area
// RCH_FLOW_AREA: a trapezoid with a floodplain five bankfull widths wide
// (sides 4:1) above the bank, the shear on its banks and bed and what each
// could yield today (t).
struct ChannelAtDepth {
  float bank_perimeter;                 // wetted slant length of both banks (m)
  float hydraulic_radius;               // flow area over the wetted perimeter of bed and banks (m)
  float top_width;                      // water surface, the floodplain's above bankfull (m)
  float floodplain_fraction;            // share of the flow area beside the main channel's column
  float bank_wet_height;                // wetted height of a bank (m)
  float bank_shear_percent;             // share of the boundary shear on the banks (%)
  float bank_shear, bed_shear;          // N/m2
  float bank_potential, bed_potential;  // t
};
ChannelAtDepth channel_at_depth(int r);
// Erosion potential of one wetted bank face of reach r, and of its bed (t).
float bank_erosion_potential(int r, float bank_shear, float wet_height);
float bed_erosion_potential(int r, float bed_shear);

// What a day with transport excess `excess` (t) takes from reach r: first
// its channel deposit (whole, or finest class first), then its banks and bed
// within what is left, in proportion to their potentials. The deposits of
// the reach are lowered; a deposit left below 1e-6 t is cleared.
struct ChannelErosion {
  float bank, bed, reentrained;  // t
  float bank_cls[6], bed_cls[6], reentrained_cls[6];
};
ChannelErosion erode_channel(int r, float excess, float bank_potential, float bed_potential);

// With degradation on, a day with more than 1.4e6 m3 in reach r deepens its
// main channel (while it has not gained the fall of the reach as first read),
// widens it by its width-to-depth ratio and flattens its slope, then rebuilds
// the reach's hydraulic coefficients.
void degrade_channel(int r, float water_in_reach);

}  // namespace okav
