#pragma once
// Helpers shared by the Bessel workers: the gamma function, powers, and the estimators of the
// start index of backward recurrences (Zhang and Jin, Computation of Special Functions, 1996).
#include "core/Extended.h"

namespace orvelta {

Extended GammaFn(Extended x);
Extended PowerReal(Extended base, Extended exponent);
Extended PowerInt(Extended base, int k);
// 0.5·log10(6.28·k) − k·log10(1.36·x/k): an estimate of −log10 |J_k(x)|, k ≥ 1.
Extended BesselEnvelope(int k, Extended x);
// Index at which |J_k(x)| has fallen to about 10^(−mp).
int BackwardStart(Extended x, int mp);
// Start index from which J of order k comes out with about mp significant digits.
int BackwardStartForOrder(Extended x, int k, int mp);

}  // namespace orvelta
