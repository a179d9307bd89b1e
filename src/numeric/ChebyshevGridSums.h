#pragma once
// S(x) = Σ_{k<n} a_k·T_k(x) at many points of [−1, 1] in O(n log n) once and O(1) a point,
// instead of n recurrence steps a point. In θ = arccos x the sum is the cosine polynomial
// g(θ) = Σ a_k·cos kθ; it is sampled at θ_i = πi/K with K ≥ kOversampling·n, and a Lagrange
// interpolation through the kStencil samples around θ = arccos x gives S(x). By the remainder
// g^(q)(ξ)/q!·∏(t − t_i) with |g^(q)| ≤ (π/kOversampling)^q·Σ|a_k| per sample step, the
// interpolation is within 1e-21·Σ|a_k| of g, far below the rounding of the values: what is left
// is the extended rounding of arccos x times |g′(θ)| ≤ n·Σ|a_k|, the order of the recurrence's
// own rounding.
//
// The samples come in phases, i = σ·p + r for phase r (σ = kOversampling): with L = 2K/σ,
// g(θ_i) = Re Y_p, Y_p = Σ_k (a_k·e^{iπkr/K})·e^{2πikp/L}, one complex DFT of L ≥ 2n points, whose
// other half holds phase σ − r (its Y_p is conj(Y_{L−p−1})). The kChebyshevPhases phases
// r = 0 … σ/2 are independent, so several threads may fill them at once.
#include <cstddef>
#include <span>
#include <vector>

#include "core/Extended.h"

namespace orvelta {

inline constexpr std::size_t kOversampling = 16;
inline constexpr std::size_t kStencil = 20;
inline constexpr std::size_t kChebyshevPhases = kOversampling / 2 + 1;

// g at θ_i for i = −kStencil/2 … K + kStencil/2 (the margins by g's evenness about 0 and π).
// The phases first write their samples by residue, g(θ_{σp+ρ}) at byResidue[ρ·stride + p]:
// written straight into values, phases on different threads would share every cache line.
struct TChebyshevSamples {
  std::vector<Extended> values;
  std::size_t K = 0;
  std::vector<Extended> byResidue;
  std::size_t stride = 0;
};

// The table for a series of n ≥ 1 terms, its values still to be filled.
TChebyshevSamples ChebyshevSampleTable(std::size_t n);
// Fills the samples of phase r < kChebyshevPhases and its partner; a.size() is the table's n.
// Allocates its own scratch; phases may run on several threads at once.
void FillChebyshevPhase(std::span<const Extended> a, std::size_t r, TChebyshevSamples& samples);
// The samples in order of θ, and the margins.
void FinishChebyshevSamples(TChebyshevSamples& samples);
// All three on the calling thread. a.size() ≥ 1.
TChebyshevSamples SampleChebyshevSeries(std::span<const Extended> a);

// S(x) for x ∈ [−1, 1] from the samples; allocates nothing.
Extended ChebyshevSeriesAt(const TChebyshevSamples& samples, double x);

}  // namespace orvelta
