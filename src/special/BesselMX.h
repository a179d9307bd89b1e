#pragma once
// Bessel functions of real order: J, Y, the modified I, K, and the zeros of J_ν and J'_ν.
#include "core/Extended.h"

namespace orvelta {

Extended BesselJ(Extended nu, Extended x);
Extended BesselY(Extended nu, Extended x);
Extended BesselI(Extended nu, Extended x);
Extended BesselK(Extended nu, Extended x);

// The first N positive zeros of J_ν (of J'_ν), increasing, written as doubles into Z[0..N-1];
// N ≤ 0 writes nothing. For ν = 0 the J' zeros start at 3.8317 (the zero root is left out).
// ν < 0 or non-finite throws MathError(InvalidOperation), and so does a zero that does not
// converge (never expected: every zero is bracketed).
void BesselJZeros(double nu, int N, double* Z);
void BesselJDerivZeros(double nu, int N, double* Z);
// The first N positive roots z of z·J'_ν(z) + h·J_ν(z) = 0, increasing, into Z[0..N-1]: the
// eigenvalues of a·y(L) + b·y'(L) = 0 with y = J_ν(z·x/L) and h = a·L/b. Since z·J'_ν/J_ν
// decreases from +∞ to −∞ between consecutive zeros j_k of J_ν (and from ν at 0 to −∞ on
// (0, j_1)), each (j_k, j_{k+1}) holds exactly one root, and (0, j_1) one more when h > −ν.
// h = −ν adds a zero root and h < −ν a purely imaginary one, neither returned. h = 0 gives the
// J' zeros; as h → ±∞ the roots tend to the zeros of J_ν. Errors as for BesselJZeros (also for
// a non-finite h).
void BesselMixedZeros(double nu, double h, int N, double* Z);

}  // namespace orvelta
