#pragma once
// Eigenvalues of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and a2·y(L) + b2·y'(L) = 0.
// Roots are dimensionless: μ = L·√λ for λ > 0.
#include <vector>

namespace orvelta {

// G(μ) = μ − ArcCot(Q(μ)), Q = (μ²·b1·b2 − a1·a2·L²)/(μ·L·C), C = a1·b2 + a2·b1; the positive
// eigen-roots solve G(μ) = n·π for some integer n. ArcCot(y) is π/2 for |y| ≤ 1e-16, else
// arctan(1/y). Throws MathError (DivisionByZero, or InvalidOperation for 0/0) when μ·L·C = 0.
double EigenCharFunc(double mu, double a1, double b1, double a2, double b2, double L);
// G'(μ) = 1 + Q'(μ)/(1 + Q²), Q' = (μ²·b1·b2 + a1·a2·L²)/(μ²·L·C). Same faults as G, and
// Overflow when G' exceeds the double range.
double EigenCharDeriv(double mu, double a1, double b1, double a2, double b2, double L);

// Newton's method on G(μ) = n·π from one starting value for every n: √((a2·b1·L + a1·b2·L +
// a1·a2·L²)/(b1·b2)) when b1·b2 ≠ 0, else 2.0; stops on a step below 1e-8. It can miss roots that
// lie below the pole of Q (use LowestEigenvalues for a complete set). Throws MathError:
// InvalidOperation for a negative radicand or when 100 steps do not settle, DivisionByZero for G' =
// 0 or a zero iterate.
double EigenRoot(int n, double a1, double b1, double a2, double b2, double L);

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
