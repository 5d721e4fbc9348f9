// Correlated daily residuals of maximum temperature, minimum temperature and
// solar radiation: a first-order autoregressive model in three variables.
#include "base/random.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Lag-one coefficients (row: residual formed; column: yesterday's residual).
constexpr float lag[3][3] = {{0.567f, 0.086f, -0.002f},
                             {0.253f, 0.504f, -0.050f},
                             {-0.006f, -0.039f, 0.244f}};
// Coefficients of today's independent normal deviates.
constexpr float shock[3][3] = {{0.781f, 0.0f, 0.0f},
                               {0.328f, 0.637f, 0.0f},
                               {0.238f, -0.341f, 0.873f}};
}  // namespace

void WEATGN(int j) {
  // One deviate from each stream, pairing its stored uniform with a fresh draw.
  const float u1 = AUNIF(RNDSEED(IDG(8), j));
  const float e1 = DSTN1(RND8(j), u1);
  RND8(j) = u1;
  const float u2 = AUNIF(RNDSEED(IDG(9), j));
  const float e2 = DSTN1(RND9(j), u2);
  RND9(j) = u2;
  const float u3 = AUNIF(RNDSEED(IDG(2), j));
  const float e3 = DSTN1(RND2(j), u3);
  RND2(j) = u3;

  const float e[3] = {e1, e2, e3};
  const float old[3] = {WGNOLD(1, j), WGNOLD(2, j), WGNOLD(3, j)};
  for (int n = 0; n < 3; ++n) {
    float from_shock = 0.0f;
    float from_lag = 0.0f;
    for (int l = 0; l < 3; ++l) {
      from_shock += shock[n][l] * e[l];
      from_lag += lag[n][l] * old[l];
    }
    WGNCUR(n + 1, j) = from_shock + from_lag;
  }
  for (int n = 1; n <= 3; ++n) WGNOLD(n, j) = WGNCUR(n, j);
}

}  // namespace okav
