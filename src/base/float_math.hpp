// Single-precision elementary functions whose results are the same on every
// build. The C library's single-precision tangent, arc sine, arc cosine, arc
// tangent and hyperbolic cosine differ in the last bit between the 32-bit and
// the 64-bit library, while its double-precision ones agree; these forms take
// the double function and round once to single precision.
#pragma once

#include <cmath>

namespace okav {

inline float tan_f(float x) { return static_cast<float>(std::tan(static_cast<double>(x))); }
inline float asin_f(float x) { return static_cast<float>(std::asin(static_cast<double>(x))); }
inline float acos_f(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
inline float atan_f(float x) { return static_cast<float>(std::atan(static_cast<double>(x))); }
// The caller keeps |x| below about 89, where the single-precision result overflows.
inline float log10_f(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }
inline float cosh_f(float x) { return static_cast<float>(std::cosh(static_cast<double>(x))); }
inline float log1p_f(float x) { return static_cast<float>(std::log1p(static_cast<double>(x))); }

}  // namespace okav
