#pragma once
// Worker for the modified Bessel functions of real order (the methods are named in
// BesselIK.cpp). The entries BesselI and BesselK are declared in BesselMX.h.
#include "core/Extended.h"

namespace orvelta {

// I_ν(x) and K_ν(x) through the two output parameters.
// - ν ≤ −1, an infinite order or a NaN argument: MathError(InvalidOperation); so is K at x < 0
//   and I of a fractional order there, while I_n(−x) = (−1)^n·I_n(x).
// - x = 0: I_0 = 1 and I_ν = 0 for ν > 0; K and I of a negative order have a pole there
//   (MathError(Overflow)). Near 0 the true values are returned.
// - A value beyond the extended range: MathError(Overflow); a value below it comes out as 0.
// Every call costs at most about max(x, ν) steps below ν = 20 and a fixed time above.
void BesselIK(Extended nu, Extended x, Extended& I, Extended& K);

}  // namespace orvelta
