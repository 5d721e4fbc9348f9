#include <cmath>

#include "land/erosion/erosion.hpp"
#include "state/modparm.hpp"

namespace okav {

// Sediment yield of HRU CUR_HRU today by the modified soil loss equation, from
// the runoff volume and peak rate, split into the five particle classes of the
// detached sediment; returns the day's soil loss by the rainfall-driven
// equation (t/ha), kept for reporting.
float YSED(int& /*selector*/) {
  const int j = CUR_HRU;
  CKLSP(j) = USLE_CFAC(j) * USLE_MULT(j);

  // Without runoff or a peak rate there is no sediment: the power below is
  // taken of a positive runoff product only.
  float sed = 0.0f;
  if (SURFQ(j) > 1e-6f && PEAK_FLOW_RATE > 1e-6f) {
    const float runoff = SURFQ(j) * PEAK_FLOW_RATE * 1000.0f * HRU_KM(j);
    sed = std::pow(runoff, 0.56f) * CKLSP(j);
    if (RUN_VARIANT_OPTION == 2) sed = sed * DR_SUB(j);
    if (sed < 0.0f) sed = 0.0f;
    // Snow shields the soil; under more than 100 mm of snow water nothing erodes.
    const float snow = SNO_HRU(j);
    if (snow <= 0.0f) {
      if (sed < 1e-6f) sed = 0.0f;
    } else if (snow > 100.0f) {
      sed = 0.0f;
    } else {
      sed = sed / std::exp(3.0f * snow / 25.4f);
    }
  }

  SEDYLD(j) = sed;
  SANYLD(j) = sed * DET_SAN(j);
  SILYLD(j) = sed * DET_SIL(j);
  CLAYLD(j) = sed * DET_CLA(j);
  SAGYLD(j) = sed * DET_SAG(j);
  LAGYLD(j) = sed * DET_LAG(j);

  USLE_LOSS_DAY = 1.292f * USLE_EI_DAY * CKLSP(j) / 11.8f;
  return USLE_LOSS_DAY;
}

}  // namespace okav
