// Optimal nitrogen and phosphorus fractions of a plant's biomass at a growth
// stage: an S-shaped curve of the heat-unit fraction h, from the plant's
// early fraction (h = 0) towards its fraction at maturity.  The daily uptake
// (NUP, NPUP) and the start-up state of a standing plant use the same curve,
// so a plant that starts with its optimal content asks nothing of the soil on
// its first day.  `exp_of` is the exponential the caller uses (the daily
// uptake keeps a memo of it); it must give std::exp's bits.
#pragma once

#include "state/databases.hpp"

namespace okav {

template <class Exp>
inline float optimal_fraction(float early, float mature, float c1, float c2, float h,
                              Exp&& exp_of) {
  return (early - mature) * (1.0f - h / (h + exp_of(c1 - c2 * h))) + mature;
}

// Of plant p at heat-unit fraction h.
template <class Exp>
inline float optimal_n_fraction(int p, float h, Exp&& exp_of) {
  return optimal_fraction(PLTNFR(1, p), PLTNFR(3, p), BIO_N1(p), BIO_N2(p), h, exp_of);
}
template <class Exp>
inline float optimal_p_fraction(int p, float h, Exp&& exp_of) {
  return optimal_fraction(PLTPFR(1, p), PLTPFR(3, p), BIO_P1(p), BIO_P2(p), h, exp_of);
}

}  // namespace okav
