#pragma once
// Worker for the modified Bessel functions of real order (Zhang and Jin, Computation of Special
// Functions, 1996, routine IKV, adapted to return a single order). The entries BesselI and
// BesselK are declared in BesselMX.h.
#include "core/Extended.h"

namespace orvelta {

// I_ν(x) and K_ν(x) through the two output parameters.
// - x < 1e-100 (x ≤ 0 included): I = 1 for ν = 0 and 0 otherwise, K = −1e300.
// - ν ≤ −1, an infinite order or a NaN argument: MathError(InvalidOperation).
// - A value beyond the extended range: MathError(Overflow); a value below it comes out as 0.
// The cost grows linearly with max(ν, x) up to ν = 1e5 and x = 1e6; beyond those it is constant.
void BesselIK(Extended nu, Extended x, Extended& I, Extended& K);

}  // namespace orvelta
