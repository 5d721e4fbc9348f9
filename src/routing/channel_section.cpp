// Hydraulics of the reach cross-section, in single precision and in a fixed
// order of operations: the stored channel calibrations rely on the 0.01 m
// depth steps summed in single precision and on Manning's exponent 0.6666.
#include "routing/channel_section.hpp"

#include <cmath>

#include "input/qman.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr float DEPTH_STEP = 0.01f;    // m
constexpr float FLOOD_SIDE = 4.1231055f;  // sqrt(17): floodplain side per metre of excess depth
constexpr float SMALLEST_PERIMETER = 0.01f;  // m

float side_factor(float z) { return std::sqrt(z * z + 1.0f); }

float bankfull_perimeter(int r) {
  const float d = CH_D(r);
  return PHI(6, r) + (d + d) * side_factor(CHSIDE(r));
}

}  // namespace

BankfullFlow CHAN_BANKFULL_Q(int r) {
  BankfullFlow bf;
  bf.perimeter = bankfull_perimeter(r);
  bf.radius = PHI(1, r) / bf.perimeter;
  bf.flow = QMAN(PHI(1, r), bf.radius, CH_N(2, r), CH_S(2, r));
  return bf;
}

ChannelDepth CHAN_DEPTH_SEARCH(int r, float q, float area_before) {
  const BankfullFlow bf = CHAN_BANKFULL_Q(r);
  const float n = CH_N(2, r);
  const float s = CH_S(2, r);
  ChannelDepth c;
  c.area = area_before;
  if (q > bf.flow) {
    // Over the floodplain, starting at bankfull: at least one step is taken.
    const float a_bf = PHI(1, r);
    const float w = CH_W(2, r);
    float e = 0.0f;
    float a = a_bf;
    float p = bf.perimeter;
    float flow = bf.flow;
    while (flow < q) {
      e += DEPTH_STEP;
      a = a_bf + (5.0f * w + 4.0f * e) * e;
      p = (bf.perimeter + 4.0f * w) + (e + e) * FLOOD_SIDE;
      c.radius = a / p;
      flow = QMAN(a, c.radius, n, s);
    }
    c.area = a;
    c.depth = CH_D(r) + e;
    c.perimeter = p;
    c.flooded = true;
  } else {
    // In the channel, from the bed up; the depth may end one step above
    // bankfull, still with the channel's formulas.
    const float b = PHI(6, r);
    const float z = CHSIDE(r);
    const float side = side_factor(z);
    float d = 0.0f;
    float flow = 0.0f;
    while (flow < q) {
      d += DEPTH_STEP;
      c.area = (b + z * d) * d;
      c.perimeter = b + (d + d) * side;
      c.radius = c.area / c.perimeter;
      flow = QMAN(c.area, c.radius, n, s);
    }
    c.depth = d;
  }
  return c;
}

float CHAN_DEPTH_FROM_AREA(int r, float a) {
  const float a_bf = PHI(1, r);
  if (a > a_bf) {
    const float w = CH_W(2, r);
    float e = std::sqrt((a - a_bf) * 0.25f + ((25.0f * w) * w) * 0.015625f) - (5.0f * w) * 0.125f;
    if (e < 0.0f) e = 0.0f;
    return e + CH_D(r);
  }
  const float b = PHI(6, r);
  const float z = CHSIDE(r);
  float d = std::sqrt(a / z + (b * b) / ((4.0f * z) * z)) - b / (z + z);
  if (d < 0.0f) d = 0.0f;
  return d;
}

float CHAN_WETTED_PERIMETER(int r, float d) {
  if (d > CH_D(r)) return (bankfull_perimeter(r) + 4.0f * CH_W(2, r)) + (2.0f * (d - CH_D(r))) * FLOOD_SIDE;
  return PHI(6, r) + (d + d) * side_factor(CHSIDE(r));
}

float chan_hydraulic_radius(float a, float p) { return p > SMALLEST_PERIMETER ? a / p : 0.0f; }

float CHAN_TOP_WIDTH(int r, float d) {
  if (d > CH_D(r)) return 5.0f * CH_W(2, r) + (2.0f * (d - CH_D(r))) * 4.0f;
  return PHI(6, r) + (d + d) * CHSIDE(r);
}

float CHAN_TRAVEL_TIME(float length_km, float v) { return length_km * 1000.0f / (3600.0f * v); }

float CHAN_TRAVEL_TIME_STEP(float length_km, float a, float q) { return length_km * a / (3.5999999f * q); }

}  // namespace okav
