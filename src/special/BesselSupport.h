#pragma once
// Helpers shared by the Bessel workers: the gamma function, powers, and the estimators of the
// start index of backward recurrences (Zhang and Jin, Computation of Special Functions, 1996).
#include "core/Extended.h"

namespace orvelta {

Extended GammaFn(Extended x);
// 1/Γ(1 + x) by its Taylor series, accurate for |x| ≤ 1.
Extended RecipGammaShifted(Extended x);

// The gamma terms of Temme's series for |μ| ≤ 1/2 (Temme 1975; Numerical Recipes §6.7):
// γ₁ = (1/Γ(1−μ) − 1/Γ(1+μ))/(2μ), γ₂ = (1/Γ(1−μ) + 1/Γ(1+μ))/2, and the two reciprocals.
struct TemmeGammas {
  Extended gam1, gam2, recipPlus, recipMinus;
};
TemmeGammas TemmeGammaTerms(Extended mu);

// The start shared by Temme's series for Y (1976) and K (1975), |μ| ≤ 1/2, x > 0: with
// d = −ln(x/2) and e = μ·d, f0 = (μπ/sin μπ)·(γ₁·cosh e + γ₂·d·sinh(e)/e), and e^e.
struct TemmeStart {
  Extended f0, expE, recipPlus, recipMinus;
};
TemmeStart TemmeSeriesStart(Extended mu, Extended x);

// The sums of the large-argument expansion shared by J, Y (Hankel, A&S 9.2.9–9.2.10) and I, K
// (A&S 9.7.1–9.7.2): t_0 = 1, t_k = t_(k−1)·(4ν² − (2k−1)²)/(8kx). even = Σ t_(2j), odd =
// Σ t_(2j+1); with alternatePairs the terms carry the signs +, +, −, −, … (Hankel's P and Q).
// converged is false when the terms stop falling before reaching the tolerance.
struct AsymptoticSums {
  Extended even, odd;
  bool converged;
};
AsymptoticSums LargeArgumentSums(Extended nu, Extended x, bool alternatePairs);

// v·e^y·2^bits without forming e^y, which may leave the range while the product does not.
Extended ScaleByExp(Extended v, Extended y, long bits);
Extended PowerReal(Extended base, Extended exponent);
Extended PowerInt(Extended base, int k);
// 0.5·log10(6.28·k) − k·log10(1.36·x/k): an estimate of −log10 |J_k(x)|, k ≥ 1.
Extended BesselEnvelope(int k, Extended x);
// Index at which |J_k(x)| has fallen to about 10^(−mp).
int BackwardStart(Extended x, int mp);
// Start index from which J of order k comes out with about mp significant digits.
int BackwardStartForOrder(Extended x, int k, int mp);

}  // namespace orvelta
