#pragma once
// Bessel functions of real order: J, Y, the modified I, K, and the zeros of J_ν and J'_ν.
#include "core/Extended.h"

namespace orvelta {

Extended BesselJ(Extended nu, Extended x);
Extended BesselY(Extended nu, Extended x);
Extended BesselI(Extended nu, Extended x);
Extended BesselK(Extended nu, Extended x);

// The first N positive zeros of J_ν (of J'_ν), increasing, written as doubles into Z[0..N-1].
void BesselJZeros(double nu, int N, double* Z);
void BesselJDerivZeros(double nu, int N, double* Z);
// The first N positive roots z of z·J'_ν(z) + h·J_ν(z) = 0, increasing, into Z[0..N-1].
void BesselMixedZeros(double nu, double h, int N, double* Z);

}  // namespace orvelta
