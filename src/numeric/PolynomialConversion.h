#pragma once
// Legendre and second-kind Chebyshev series rewritten in T_k, so that one fast way of summing a
// Chebyshev series on a grid serves all three families. Both come from the Gegenbauer cosine
// series (DLMF 18.5.11) C_n^(λ)(cos θ) = Σ_{l=0}^{n} (λ)_l·(λ)_{n−l}/(l!·(n−l)!)·cos((n − 2l)θ),
// with P_n = C_n^(1/2) and U_n = C_n^(1). All its weights are positive and sum to φ_n(1), so
// Σ|a_m| ≤ Σ|c_k|·max|φ_k|: the rewriting does not amplify rounding.
#include <cstddef>
#include <span>
#include <vector>

#include "core/Extended.h"

namespace orvelta {

// Λ(l) = (1/2)_l/l! = Γ(l + 1/2)/(√π·l!) for l = 0 … n, by Λ(l) = Λ(l − 1)·(2l − 1)/(2l).
std::vector<Extended> HalfRisingRatios(std::size_t n);

// The coefficient of T_m in Σ_k c_k·P_k: Σ_{k ≥ m, k − m even} c_k·Λ((k − m)/2)·Λ((k + m)/2),
// doubled for m > 0 (cos(±mθ) both appear). lambda holds Λ(0 … c.size()).
Extended ChebyshevOfLegendre(std::span<const Extended> c, std::span<const Extended> lambda,
                             std::size_t m);

// a_m of T_m for Σ_k c_k·U_k, m < c.size(): U_k = Σ_{m ≤ k, k − m even} (2 − δ_{m0})·T_m, so
// a_m = (2 − δ_{m0})·Σ_{k ≥ m, k − m even} c_k, summed from the top.
void ChebyshevOfSecondKind(std::span<const Extended> c, std::span<Extended> a);

}  // namespace orvelta
