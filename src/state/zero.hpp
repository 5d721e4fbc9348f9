// Clearing of the model state after allocation and its non-zero start values,
// run by ALLOCATE_PARMS in this order.
#pragma once

namespace okav {
void ZERO0();
void ZERO1();
void ZERO2();
void ZEROINI();
void ZERO_URBN();
}  // namespace okav
