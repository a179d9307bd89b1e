#pragma once
// Helpers shared by the Bessel workers: the gamma function, powers, the parts of Temme's series
// and of the large-argument expansions, and exponential scaling.
#include <cmath>
#include <limits>

#include "core/Extended.h"
#include "core/MathError.h"

namespace orvelta {

// 1/m for m < 320 and 1/m! for m ≤ 50, each rounded once at compile time from exact integers
// up to 2^64 (beyond, 1/m! from 1/(m−1)! rounds once more per step: 30 units at m = 50 at
// most, 3e-18). Index 0 of the reciprocals is unused.
inline constexpr int kReciprocalCount = 320;
inline constexpr int kInverseFactorialCount = 51;

template <int N>
struct TExtendedTable {
  Extended value[N];
};

inline constexpr TExtendedTable<kReciprocalCount> kReciprocal = [] {
  TExtendedTable<kReciprocalCount> t{};
  for (int m = 1; m < kReciprocalCount; ++m) t.value[m] = 1.0L / m;
  return t;
}();

inline constexpr TExtendedTable<kInverseFactorialCount> kInverseFactorial = [] {
  TExtendedTable<kInverseFactorialCount> t{};
  unsigned long long exact = 1;
  bool fits = true;
  for (int m = 0; m < kInverseFactorialCount; ++m) {
    if (m > 1 && fits && exact > ~0ULL / m) fits = false;
    if (m > 1 && fits) exact *= m;
    t.value[m] = fits ? 1.0L / static_cast<Extended>(exact) : t.value[m - 1] / m;
  }
  return t;
}();

// Y_(μ+n) from Y_μ and Y_(μ+1), n ≥ 0, by the forward recurrence (A&S 9.1.27). Y only grows
// with the order past the turning point, so a value beyond the range means Y_(μ+n) itself is:
// MathError(Overflow).
// Inline: as a call it made Steed's method at (10.5, 8) a third slower.
inline Extended ForwardY(Extended mu, int n, Extended x, Extended y0, Extended y1) {
  constexpr Extended kLargest = std::numeric_limits<Extended>::max();
  if (n == 0) return y0;
  if (!(std::fabs(y1) <= kLargest)) throw MathError(MathFault::Overflow);
  const Extended twoOverX = 2 / x;
  for (int k = 1; k < n; ++k) {
    const Extended next = ((mu + k) * twoOverX) * y1 - y0;
    y0 = y1;
    y1 = next;
    if (!(std::fabs(y1) <= kLargest)) throw MathError(MathFault::Overflow);
  }
  return y1;
}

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
