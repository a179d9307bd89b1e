#pragma once
// Eigenvalues of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and a2·y(L) + b2·y'(L) = 0.
// Roots are dimensionless: μ = L·√λ for λ > 0. The single-root search EigenRoot, which tests and
// benchmarks keep as a reference, is in numeric/adaptive/EigenRoot.h.
#include <vector>

namespace orvelta {

enum class EigenSign : signed char { Negative = -1, Zero = 0, Positive = 1 };

// One eigenvalue: λ = (μ/L)² when Positive, λ = −(μ/L)² when Negative, λ = 0 (μ = 0) when Zero.
// Eigenfunctions meeting the left condition: Positive sin(μx/L + φ) with φ = atan2(μ·b1, a1·L);
// Zero b1 + a1·x; Negative b1·cosh(κx) + a1·sinh(κx)/κ with κ = μ/L (finite as κ → 0; the run
// takes it so for μ ≤ 1 and as a sum of two decaying exponentials beyond, see ModeNorms.h).
struct Eigenvalue {
  long double mu;
  EigenSign sign;
};

// The first N eigenvalues in increasing order of λ, non-positive ones included (at most two
// negative ones and one zero), each to the rounding of long double. Every real coefficient set
// whose ends are not both zero, and every finite L > 0, is accepted; anything else throws
// std::invalid_argument naming the value.
//
// Method: with h = a·L/b at each end, the Prüfer angle gives Θ(μ) = μ − atan(h1/μ) − atan(h2/μ)
// (a term π/2 for an end with b = 0), and λ_n > 0 exactly when Θ(μ_n) = n·π, with
// sign(Θ(μ) − n·π) = sign(λ − λ_n) for every μ > 0. So each positive root has its own bracket
// ((n−1)π, (n+1)π] and is refined by safeguarded Newton. How many eigenvalues are not positive
// follows from Θ(0+), the value a1·a2·L + a1·b2 + b1·a2 (zero when λ = 0 is one: within a few
// units of rounding of the decimal entries, so −1.3 and 0.3 cancel as typed) and the
// alternation of the sign of the characteristic function; the negative ones are bracketed near
// the boundary decay rates −h and bisected. Cost O(N), a few arctangents per root.
std::vector<Eigenvalue> LowestEigenvalues(int N, double a1, double b1, double a2, double b2,
                                          double L);

}  // namespace orvelta
