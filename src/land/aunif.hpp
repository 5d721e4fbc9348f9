// Random-number streams of the weather generator: the minimal standard
// generator and the laying out of every HRU's seeds.
#pragma once

namespace okav {

// Advances `seed` by one step of the multiplicative congruential generator
// (multiplier 16807, modulus 2^31 - 1) and returns the new seed scaled to (0, 1].
float AUNIF(int& seed);

// Sets the stream slot table IDG, the ten seeds RNDSEED of every HRU and the
// stored uniforms RND2, RND3, RND8, RND9 from the built-in seeds, re-seeded
// and shuffled when RNG_CYCLE_CODE is not 0.
void GCYCL();

}  // namespace okav
