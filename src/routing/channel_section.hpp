// The channel cross-section of a reach: a trapezoidal main channel of bottom
// width PHI(6, r), side slope CHSIDE(r) and bankfull area PHI(1, r) up to the
// bankfull depth CH_D(r), and above it a floodplain of bottom width
// 5 x CH_W(2, r) with 4:1 sides, both with the channel's roughness and slope.
// Every flow-routing method takes its depth, area, wetted perimeter, top
// width and travel time from these operations.
#pragma once

namespace okav {

// Bankfull wetted perimeter (m), hydraulic radius (m) and flow (m3/s).
struct BankfullFlow {
  float perimeter = 0.0f;
  float radius = 0.0f;
  float flow = 0.0f;
};

// The depth that carries a target flow, with its section.
struct ChannelDepth {
  float depth = 0.0f;      // m
  float area = 0.0f;       // m2
  float perimeter = 0.0f;  // m, floodplain included above bankfull
  float radius = 0.0f;     // m
  bool flooded = false;    // the target lies above the bankfull flow
};

BankfullFlow CHAN_BANKFULL_Q(int r);
// Room for the bankfull flow of every reach of the tables, made at start-up
// so that no reach day allocates.
void size_bankfull_memo();
// The first depth of the 0.01 m steps at which Manning's flow reaches the
// target q (m3/s): above bankfull from the bankfull depth over the
// floodplain, else from 0 in the channel. A target of 0 or less takes no
// step and leaves the area at `area_before`. A flow that no depth up to
// about 10 km carries ends the run.
ChannelDepth CHAN_DEPTH_SEARCH(int r, float q, float area_before);
// The depth (m) after k steps of 0.01 m, summed in single precision.
float depth_step_sum(int k);
// Depth (m) at which the section holds the flow area a (m2).
float CHAN_DEPTH_FROM_AREA(int r, float a);
// Wetted perimeter (m) at depth d.
float CHAN_WETTED_PERIMETER(int r, float d);
// Hydraulic radius of area a over perimeter p; 0 for a perimeter of 0.01 m
// or less.
float chan_hydraulic_radius(float a, float p);
// Width of the water surface (m) at depth d.
float CHAN_TOP_WIDTH(int r, float d);
// Travel time (h) through a reach of length `length_km` at velocity v (m/s);
// MAX_TRAVEL_TIME for a velocity too small (or 0) for the time to be a real.
inline constexpr float MAX_TRAVEL_TIME = 1.0e30f;
float CHAN_TRAVEL_TIME(float length_km, float v);
// Travel time (h) of a sub-daily step from length, area and Manning flow.
float CHAN_TRAVEL_TIME_STEP(float length_km, float a, float q);

}  // namespace okav
