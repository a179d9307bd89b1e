#pragma once
// Coefficients of f in T_i and in U_i from the N-node Chebyshev–Gauss sums.
#include "core/Extended.h"
#include "core/RealFunction.h"

namespace orvelta {

void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f);
void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f);

}  // namespace orvelta
