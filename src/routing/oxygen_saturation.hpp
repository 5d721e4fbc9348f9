// Saturation concentration of dissolved oxygen in fresh water at one
// atmosphere (Benson and Krause), from the water temperature in deg C.
//
// Two forms are in use and they differ in the fifth digit: the structure
// aeration raises the absolute temperature to the third and fourth power as
// real powers, the in-stream water quality multiplies it out. Stored runs
// were made with each, so each keeps its own.
#pragma once

namespace okav {

// mg/L; K^3 and K^4 as real single-precision powers (structure aeration).
float oxygen_saturation_structure(float temperature);

// mg/L; K^3 = K x K x K and K^4 = (K x K) x (K x K) (in-stream water quality);
// a result below 1e-6 mg/L counts as 0.
float oxygen_saturation_stream(float temperature);

}  // namespace okav
