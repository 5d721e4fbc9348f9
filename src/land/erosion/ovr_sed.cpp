#include <algorithm>
#include <cmath>

#include "base/float_math.hpp"
#include "land/erosion/erosion.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Splash-erodibility factor of the surface soil's texture class, from the
// first class of the texture triangle whose bounds hold.
float texture_factor(float clay, float silt) {
  const float sand = 100.0f - clay - silt;
  if (clay >= 40.0f && sand >= 20.0f && sand <= 45.0f) return 2.0f;  // clay
  if (clay >= 27.0f && sand >= 20.0f && sand <= 45.0f) return 1.7f;  // clay loam
  if (silt <= 40.0f && sand <= 20.0f) return 2.0f;                   // clay
  if (silt > 40.0f && clay >= 40.0f) return 1.6f;                    // silty clay
  if (clay >= 35.0f && sand >= 45.0f) return 1.9f;                   // sandy clay
  if (clay >= 27.0f && sand < 20.0f) return 1.6f;                    // silty clay loam
  if (clay <= 10.0f && silt >= 80.0f) return 1.2f;                   // silt
  if (silt >= 50.0f) return 1.5f;                                    // silt loam
  if (clay >= 7.0f && sand <= 52.0f && silt >= 28.0f) return 2.0f;   // loam
  if (clay >= 20.0f) return 2.1f;                                    // sandy clay loam
  if (clay >= sand - 70.0f) return 2.6f;                             // sandy loam
  if (clay >= 2.0f * sand - 170.0f) return 3.0f;                     // loamy sand
  return 1.9f;                                                       // sand
}

}  // namespace

// Sediment that rain splash and overland flow detach and deliver from HRU
// CUR_HRU in each sub-daily step of the day (HHSEDY, t per step). Splash grows
// with the kinetic energy of the step's throughfall and canopy drip and is
// damped by the runoff depth; flow detachment grows with the shear stress of
// the step's runoff on the HRU's slope.
void OVR_SED() {
  const int j = CUR_HRU;
  const float f_texture = texture_factor(SOL_CLAY(1, j), SOL_SILT(1, j));
  const float canopy = LAIDAY(j) < 1.0f ? LAIDAY(j) : 1.0f;

  const int steps = std::min({STEPS_PER_DAY, HHSEDY.ubound(2), RAINSUB.ubound(2), HHQDAY.ubound(1)});
  if (steps < 1) return;
  const float minutes = static_cast<float>(TIME_STEP_MINUTES);
  const int s = CMD_NUM1;
  const float impervious = URBLU(j) > 0 ? FIMP(URBLU(j)) : 0.0f;

  for (int k = 1; k <= steps; ++k) {
    const float rain = RAINSUB(j, k);
    const float q = HHQDAY(k);
    const float intensity = 60.0f * rain / minutes;  // mm/h
    // Median raindrop diameter (mm); 0 without rain.
    const float drop = intensity > 0.0f ? 0.188f * std::pow(intensity, 0.182f) : 0.0f;

    float ke_direct = 0.0f;
    float ke_leaf = 0.0f;
    float r_direct = 0.0f;
    float r_leaf = 0.0f;
    if (intensity > 0.0f) {
      ke_direct = std::max(0.0f, 8.44f * log10_f(intensity) + 8.95f);
      ke_leaf = std::max(0.0f, 15.8f * std::sqrt(0.5f * CHT(j)) - 5.87f);
      const float rate = rain / (minutes * 60.0f);  // mm/s
      r_leaf = rate * canopy;
      r_direct = rate - r_leaf;
    }
    const float energy = 0.001f * (r_direct * ke_direct + r_leaf * ke_leaf);

    float splash = f_texture * energy * std::exp(-OVR_SPLASH_ATTEN * q / 1000.0f) * HRU_KM(j);
    if (URBLU(j) > 0) splash = splash * (1.0f - impervious);
    // A runoff layer three drop diameters deep shields the soil from splash.
    if (q >= 3.0f * drop || q <= 0.001f) splash = 0.0f;

    const float residue = std::exp(-0.00115f * SOL_COV(j));
    float cover;
    if (IDPLT(j) >= 1) {
      const float cvm = CVM(IDPLT(j));
      cover = std::exp((-0.2231f - cvm) * residue + cvm);
    } else {
      cover = SOL_COV(j) > 1e-4f ? std::exp(-0.2231f * residue) : 0.8f;
    }

    const float shear = 9807.0f * (q / 1000.0f) * HRU_SLP(j);  // Pa
    float flow = 11.02f * OVR_DETACH_COEF * USLE_K(j) * OVR_DETACH_ADJ * cover *
                 std::pow(shear, OVR_DETACH_EXP);
    if (TIME_STEP_OPTION < 2)
      flow = 24000.0f * flow * HRU_KM(j);
    else
      flow = 16.667f * flow * HRU_KM(j) * minutes;
    if (URBLU(j) > 0) flow = flow * (1.0f - impervious);

    float yield = DRATIO(s) * (splash + flow);
    if (yield < 1e-10f) yield = 0.0f;
    HHSEDY(j, k) = yield;
  }
}

float steps_erosion(int j) {
  const int steps = std::min(STEPS_PER_DAY, HHSEDY.ubound(2));
  float sum = 0.0f;
  for (int k = 1; k <= steps; ++k) sum += HHSEDY(j, k);
  return sum < 1e-30f ? 0.0f : sum;
}

}  // namespace okav
