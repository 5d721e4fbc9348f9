#include <cmath>

#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Coefficients of the storm-load regressions, by constituent (solids,
// nitrogen, phosphorus) and rainfall region (up to 508 mm a year, up to
// 1016 mm, wetter): load coefficient (lb), exponents of the storm rain (in),
// of the impervious area (square miles) and of the impervious percentage
// plus 1, and the bias correction factor.
constexpr float kBeta[3][3][5] = {
    {{1778.0f, 0.867f, 0.728f, 0.157f, 2.367f},
     {812.0f, 1.236f, 0.436f, 0.202f, 1.938f},
     {97.7f, 1.002f, 1.009f, 0.837f, 2.818f}},
    {{20.2f, 0.825f, 1.07f, 0.479f, 1.258f},
     {4.04f, 0.936f, 0.937f, 0.692f, 1.373f},
     {1.66f, 0.703f, 0.465f, 0.521f, 1.845f}},
    {{1.725f, 0.884f, 0.826f, 0.467f, 2.13f},
     {0.697f, 1.008f, 0.628f, 0.469f, 1.79f},
     {1.618f, 0.954f, 0.789f, 0.289f, 2.247f}},
};

}  // namespace

float REGRES(int k) {
  if (k < 2 || k > 4) return 0.0f;
  const int j = CUR_HRU;
  int r = IREG(HRU_SUB(j));
  if (r < 1 || r > 3) r = 1;
  const float* b = kBeta[k - 2][r - 1];
  const float f = FIMP(URBLU(j));
  // Rain in inches, impervious area in square miles, pounds to kg.
  return b[0] * std::pow(PRECIP_DAY / 25.4f, b[1]) * std::pow(HRU_KM(j) * f / 2.589f, b[2]) *
         std::pow(100.0f * f + 1.0f, b[3]) * b[4] / 2.205f;
}

}  // namespace okav
