// The Muskingum method shared by the daily and the sub-daily routing of a
// reach: the storage constant K from the reach's two storage time constants,
// the coefficients of a step of dt hours and the daily method's choice of
// sub-steps.
#pragma once

namespace okav {

struct MuskingumCoefficients {
  float d = 0.0f;  // 2K(1 - X) + dt, h
  float c1 = 0.0f;
  float c2 = 0.0f;
  float c3 = 0.0f;
};

// K (h) of reach r: the bankfull and low-flow storage time constants
// weighted by the basin's weights, each over their sum.
float muskingum_storage_constant(int r);
MuskingumCoefficients muskingum_coefficients(float k, float x, float dt);
// Sub-steps of the daily method: 1, 2, 4 or 24 by 2K(1 - X) against 24, 12
// and 6 hours.
int muskingum_substeps(float k, float x);

}  // namespace okav
