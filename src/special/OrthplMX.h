#pragma once
// Classical orthogonal polynomials by their three-term recurrences, the Gauss–Legendre rule and
// the Legendre expansion coefficients of a function.
#include "core/Extended.h"
#include "core/RealFunction.h"

namespace orvelta {

Extended LegendreP(int n, Extended x);   // P_n(x), P_n(1) = 1
Extended ChebyshevT(int n, Extended x);  // T_n(cos θ) = cos nθ
Extended ChebyshevU(int n, Extended x);  // U_n(cos θ) = sin((n+1)θ)/sin θ
Extended LaguerreL(int n, Extended x);   // L_n(0) = 1
Extended HermiteH(int n, Extended x);    // leading coefficient 2^n
// Negative degrees: P_{-n-1} = P_n, T_{-n} = T_n, U_{-n} = -U_{n-2} (U_{-1} = 0); LaguerreL and
// HermiteH give 0 (the zero polynomial). A value beyond the extended range throws
// MathError(Overflow); the all-degree passes below have no such check.

// P_0(x) … P_{count-1}(x) (likewise T, U) by one pass of the recurrence, the same values as
// the single calls; values must hold count elements.
void LegendrePValues(int count, Extended x, Extended* values);
void ChebyshevTValues(int count, Extended x, Extended* values);
void ChebyshevUValues(int count, Extended x, Extended* values);

// Nodes (increasing) into X and weights into W of the n-point rule, n = X.size(), in O(n) from
// 20 nodes on; nodes hold to about an ulp, weights to about (8 + 2√n) eps relative (2.3e-17 at
// n = 10⁵). Throws std::invalid_argument when W is shorter.
void GaussLegendreRule(TArray& X, TArray& W);
// The Legendre coefficients of a function by this rule are in numeric/LegendreMX.h.

}  // namespace orvelta
