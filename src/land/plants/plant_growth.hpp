// The plant's day: growth with its stresses, water and nutrient uptake,
// nitrogen fixation, the root distribution used by harvest and kill, and the
// transfer of dying plant material into the soil surface. Each works on the
// plant of HRU CUR_HRU.
#pragma once

#include "state/array.hpp"

namespace okav {

void GROW();    // heat units, biomass, leaf area, height, harvest index and stress sums
void TSTR();    // temperature stress factor STRSTMP
void SWU();     // root depth, water uptake, water and aeration stress, transpiration
void NUP();     // nitrogen demand, nitrate uptake, fixation and nitrogen stress STRSN
void NPUP();    // phosphorus demand, uptake and phosphorus stress STRSP
void NFIX();    // nitrogen fixed today by a legume, NFIX_DAY
void ROOTFR();  // fraction RTFR of the root mass in each soil layer
void ANFERT();  // automatic nitrogen fertilisation on nitrogen stress

// Nutrient stress factor (0 to 1) of an actual against an optimal plant
// content (kg/ha).
void NUTS(float actual, float optimal, float& factor);

// How lignin is taken from dying plant material entering the litter pools
// of soil carbon model 2: on the whole mass (die-off) or on its structural
// share (leaf fall of trees).
enum class LigninBasis { whole_mass, structural_share };

// Moves mass M (kg/ha) of dying plant material with its nitrogen Nd and
// phosphorus Pd into the surface layer of HRU CUR_HRU: residue, fresh
// organic pools, and under soil carbon model 2 the litter pools.
void DIEOFF_TO_RESIDUE(float mass, float nitrogen, float phosphorus, LigninBasis basis);

// Takes a nutrient from the layers of HRU j down to today's root depth by
// the exponential depth distribution with parameter dist (norm = 1 -
// exp(-dist)): each layer is asked for the cumulative potential share of
// demand down to its depth less what `taken` already holds, at most what
// the layer's pool holds. No uptake without roots.
void uptake_by_depth(int j, float demand, float dist, float norm, Array2<float>& pool,
                     float& taken);

}  // namespace okav
