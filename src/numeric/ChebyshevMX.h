#pragma once
// Coefficients of f in T_i and in U_i from the N-node Chebyshev–Gauss sums.
#include "core/Extended.h"
#include "core/RealFunction.h"

namespace orvelta {

void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f);
void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f);

// The two ways to the same sums, set side by side by tests and benchmarks: directly, O(N²), or
// by a discrete cosine (T) or sine (U) transform, O(N log N). The routines above take the
// transform from kChebyshevTransformFrom nodes on, where it overtakes the direct rows (both
// about 66 µs at 128 nodes with f = e^x·sin 3x; 0.5 against 2 ms at 1000).
enum class TChebyshevMethod : unsigned char { Direct, Transform };
void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f, TChebyshevMethod method);
void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f, TChebyshevMethod method);
inline constexpr int kChebyshevTransformFrom = 128;

}  // namespace orvelta
