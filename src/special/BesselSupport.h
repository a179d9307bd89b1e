#pragma once
// Helpers shared by the Bessel workers: the gamma function, powers, the parts of Temme's series
// and of the large-argument expansions, and exponential scaling.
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

}  // namespace orvelta
