#pragma once
// The J/Y worker behind BesselJ and BesselY (the methods are named in BesselJY.cpp).
//
// Orders ν ≤ −1 or above 1e7, NaN arguments and x = ±∞ throw MathError(InvalidOperation). At
// x = 0, J_0 = 1 and J_ν = 0 for ν > 0, while J of a negative order and Y have a pole there
// (MathError(Overflow)); near 0 the true values are returned, and a Y beyond the extended range
// throws MathError(Overflow) while a J below it comes out as 0. For x < 0 an integer order gives
// J_n(x) = (−1)^n·J_n(−x); every other value at x < 0 is complex and throws
// MathError(InvalidOperation).
#include "core/Extended.h"

namespace orvelta {

// J_ν(x) and Y_ν(x) through the output parameters.
void BesselJY(Extended nu, Extended x, Extended& J, Extended& Y);

// J_ν(x) and J_{ν+1}(x) from one pass, for derivatives: J'_ν = (ν/x)·J_ν − J_{ν+1}. Requires
// x > 0 (otherwise MathError(InvalidOperation)).
void BesselJPair(Extended nu, Extended x, Extended& J, Extended& J1);

}  // namespace orvelta
