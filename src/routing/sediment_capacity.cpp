// Transport capacities of the daily channel sediment methods, the settling of
// a particle class over a reach, and the take-back of a channel deposit
// class by class.
#include <cmath>

#include "base/float_math.hpp"
#include "routing/channel_sediment.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Settling velocity of a grain of d mm (m/s).
float fall_velocity(float d_mm) { return 411.0f * (d_mm * d_mm) / 3600.0f; }

}  // namespace

float bagnold_capacity(float peak_velocity) {
  return BAGNOLD_COEF * std::pow(peak_velocity, BAGNOLD_EXP);
}

float kodatie_capacity(float bed_d50, float peak_velocity, float depth, float slope,
                       float top_width, float bottom_width, float water) {
  struct Coefficients {
    float coef, v_exp, depth_exp, slope_exp;
  };
  static constexpr Coefficients kClass[4] = {
      {281.4f, 2.622f, 0.182f, 0.0f},
      {2829.6f, 3.646f, 0.406f, 0.412f},
      {2123.4f, 3.3f, 0.468f, 0.613f},
      {431884.8f, 1.0f, 1.0f, 2.0f},
  };
  const float d_mm = bed_d50 / 1000.0f;
  const Coefficients& c = d_mm <= 0.05f   ? kClass[0]
                          : d_mm <= 0.25f ? kClass[1]
                          : d_mm <= 2.0f  ? kClass[2]
                                          : kClass[3];
  const float pv = std::pow(peak_velocity, c.v_exp);
  const float pd = std::pow(depth, c.depth_exp);
  const float ps = std::pow(slope, c.slope_exp);
  const float unit_load = c.coef * pv * pd * ps;  // t per m of width
  return unit_load / water * (top_width + bottom_width) * 0.5f;
}

float molinas_wu_capacity_ppm(float bed_d50, float peak_velocity, float depth) {
  const float w = fall_velocity(bed_d50 / 1000.0f);
  const float l = log10_f(depth / (bed_d50 * 1.0e-6f));
  const float v3 = peak_velocity * peak_velocity * peak_velocity;
  const float divisor = 16.186502f * depth * w * (l * l);
  // A flow as deep as the median grain has no relative roughness: no
  // capacity. A parameter above 1e4 gives far more than 1e6 ppm (the
  // capacity grows with it), so it is held there before it can overflow.
  if (divisor <= 0.0f) return 0.0f;
  if (v3 > 1.0e4f * divisor) return 1.0e6f;
  const float psi = v3 / divisor;
  const float root = std::sqrt(psi);
  return 1430.0f * (root + 0.86f) * (root * psi) / (psi + 0.016f);
}

float yang_capacity_ppm(float bed_d50, float peak_velocity, float hydraulic_radius, float slope) {
  const float shear_velocity = std::sqrt(9.81f * hydraulic_radius * slope);
  float shear_re = shear_velocity * bed_d50 * 1.0e-6f / 1.16e-6f;
  float critical_ratio = 2.05f;
  if (shear_re < 70.0f) {
    if (shear_re < 1.2f) shear_re = 1.2f;
    critical_ratio = 2.5f / (log10_f(shear_re) - 0.06f) + 0.66f;
  }
  const float w = fall_velocity(bed_d50 / 1000.0f);
  const float fall_re = w * bed_d50 * 1.0e-6f / 1.16e-6f;
  const float shear_fall = shear_velocity / w;
  const float unit_power = peak_velocity * slope / w;
  const float critical_power = critical_ratio * slope;
  float power_excess = unit_power - critical_power;
  if (power_excess <= 0.0f) power_excess = 1.0e-6f;
  const float a = log10_f(fall_re);
  const float b = log10_f(shear_fall);
  const float c = log10_f(power_excess);
  float log_ppm;
  if (bed_d50 / 1000.0f <= 2.0f)
    log_ppm = 5.435f - 0.286f * a - 0.457f * b + (1.799f - 0.409f * a - 0.314f * b) * c;
  else
    log_ppm = 6.681f - 0.633f * a - 4.816f * b + (2.784f - 0.305f * a - 0.282f * b) * c;
  // Above 1e6 ppm the capacity is held at 1e6 anyway; the power is not
  // taken where it could leave the range of the reals.
  if (log_ppm > 6.0f) return 1.0e6f;
  return std::pow(10.0f, log_ppm);
}

float capacity_from_ppm(float ppm) {
  if (ppm > 1.0e6f) ppm = 1.0e6f;
  const float weight = ppm / 1000000.0f;
  const float volume = weight / (weight + (1.0f - weight) * 2.65f);
  return volume * 2.65f;
}

float settled_fraction(float length_km, float fall_velocity, float peak_velocity, float depth) {
  const float top = (1055.0f * length_km) * fall_velocity;
  const float bottom = peak_velocity * depth;
  float x = 20.0f;
  if (top <= 0.0f)
    x = 0.0f;
  else if (top < 20.0f * bottom)
    x = top / bottom;
  float f = 1.0f - std::exp(-x);
  if (f > 1.0f) f = 1.0f;
  return f;
}

ChannelDeposit take_from_deposit(ChannelDeposit& deposit, float amount) {
  ChannelDeposit taken{amount, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
  deposit.total -= amount;
  // Finest first: clay, silt, small aggregates, sand, large aggregates, gravel.
  static constexpr int kOrder[6] = {2, 1, 3, 0, 4, 5};
  float left = amount;
  for (int k : kOrder) {
    if (deposit.cls[k] >= left) {
      deposit.cls[k] -= left;
      taken.cls[k] = left;
      break;
    }
    left -= deposit.cls[k];
    taken.cls[k] = deposit.cls[k];
    deposit.cls[k] = 0.0f;
  }
  return taken;
}

}  // namespace okav
