// Random numbers of the weather generator and the small numeric functions that
// go with them. Every function here depends on its arguments only; the streams
// themselves (one seed per process and HRU) live in the model state.
#pragma once

namespace okav {

// Advances `seed` by one step of the minimal standard multiplicative
// congruential generator (multiplier 16807, modulus 2^31 - 1) and returns the
// new seed scaled to (0, 1]: exactly 1.0 when the new seed is 2147483584 or
// more. A seed of 0 stays 0 and gives 0.
float AUNIF(int& seed);

// Standard normal deviate from two uniforms in (0, 1] (Box-Muller, cosine
// branch): r1 gives the radius, r2 the angle. DSTN1(1, r2) is 0.
float DSTN1(float r1, float r2);

// One draw of a triangular distribution between `lower` and `upper` with its
// peak at `mode`, rescaled so that its mean is the mode and kept inside
// (0, 1): a value of 1 or more becomes 0.99, one of 0 or less 0.001. Consumes
// exactly one step of `seed`.
float ATRI(float lower, float mode, float upper, int& seed);

// exp(x) with x limited to [-20, 20].
float EXPO(float x);

// Saturation vapour pressure of air (kPa) at a temperature t (deg C); 0 at
// and below the -237.3 deg C pole of the curve.
float EE(float t);

}  // namespace okav
