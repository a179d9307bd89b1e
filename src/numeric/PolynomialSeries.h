#pragma once
// The Fourier coefficients of f in P_i, T_i and U_i on [−1, 1] as the defining integrals, from
// g(θ) = f(cos θ) sampled on [0, π]. In θ every weight is a trigonometric polynomial of degree
// at most N + 1, so the work is bounded by N whatever f does near ±1.
#include <cstddef>
#include <vector>

#include "core/Extended.h"
#include "numeric/LegendreMX.h"
#include "numeric/SampledFunction.h"

namespace orvelta {

// ∫₀^π g(θ)·cos(jθ) dθ, exact for the sampled g.
Extended CosineMoment(const TSampledFunction& g, int j);

// c_i of T_i: (1/π)·F_0 for i = 0 and (2/π)·F_i otherwise, F_j the cosine moment.
Extended ChebyshevTFromMoments(const Extended* F, int i);
// c_i of U_i: (2/π)∫ g·sin((i + 1)θ)·sin θ dθ = (F_i − F_{i+2})/π; F holds j = 0 … i + 2.
Extended ChebyshevUFromMoments(const Extended* F, int i);

// Nodes of one rule for ∫₀^π g(θ)·P_i(cos θ)·sin θ dθ, exact for the sampled g and every i < N:
// x = cos θ and the weight already multiplied by g(θ)·sin θ.
struct TLegendreNodes {
  std::vector<Extended> x, w;
};
TLegendreNodes LegendreNodes(const TSampledFunction& g, int N, const TLegendreSpread& spread = {});
// Their sums Σ w·P_i(x) are AddLegendreColumnSums (LegendreMX.h).

// Whether the discrete values of the N-node rules may stand for the integrals: they agree with
// them to tolerance·scale in every coefficient (as for f a polynomial of degree below N, where
// the rules are exact to rounding and the integrals only to their tolerance).
bool RulesAgree(const TArray& rule, const TArray& integral, Extended tolerance);

}  // namespace orvelta
