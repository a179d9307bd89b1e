#pragma once
// The J/Y worker behind BesselJ and BesselY, after Zhang and Jin, Computation of Special
// Functions (1996), routine JYV, adapted to return the functions of one order.
//
// Orders ν ≤ −1, NaN arguments, x = ±∞ and orders whose integer part exceeds 2^31 − 1 throw
// MathError(InvalidOperation). For 0 ≤ x < 1e-100 the results are J_0 = 1, J_ν = 0 (ν ≠ 0) and
// Y = −1e300 (a stand-in for −∞). For x < 0 an integer order gives J_n(x) = (−1)^n·J_n(−x);
// every other value at x < 0 is complex and throws MathError(InvalidOperation).
#include "core/Extended.h"

namespace orvelta {

// J_ν(x) and Y_ν(x) through the output parameters.
void BesselJY(Extended nu, Extended x, Extended& J, Extended& Y);

// J_ν(x) and J_{ν+1}(x) from one pass, for derivatives: J'_ν = (ν/x)·J_ν − J_{ν+1}. Requires
// ν ≥ 0 and x > 0.
void BesselJPair(Extended nu, Extended x, Extended& J, Extended& J1);

}  // namespace orvelta
