// J_ν and Y_ν of real order, to about the extended rounding away from zeros. The paths:
// - x ≥ 25 with (ν+1)² ≤ 2x: Hankel's expansion at the order itself, whose terms fall at least
//   like 1/k! at first (their ratio is at most ν²/(2kx)) and reach the rounding within 30 terms;
// - x ≥ 25 with ν < 0.9x: Hankel's expansion at the fractional orders ν₀ and ν₀ + 1, then the
//   forward recurrence, which keeps its accuracy while the order stays below the argument;
// - J alone of a fractional order up to 50 where x² ≤ 4(ν+1), from x = 1e-3: the power series
//   (see SeriesJ below); Y of such an order at 1e-3 ≤ x ≤ 2.5 from the series of J_(±ν₀)
//   where ν₀ is at least 0.05 from an integer (see SeriesY);
// - integer orders up to 50 at x > 0, which the entries send to BesselJY01 before the general
//   dispatch (its call there would keep Steed's method from being inlined): the fitted orders 0
//   and 1 and recurrences;
// - otherwise Steed's method (Numerical Recipes §6.7, routine bessjy): the continued fraction
//   CF1 for J_(ν+1)/J_ν, the backward recurrence down to an order μ, and there Temme's series
//   for Y_μ (x < 2, |μ| ≤ 1/2; Temme 1976) or Steed's complex fraction CF2 (x ≥ 2) with the
//   Wronskian. Y then climbs back to ν by the forward recurrence, which is stable for Y.
// Every path costs at most one step a unit of order, which the order limit keeps to
// milliseconds.
#include "special/BesselJY.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Constants.h"
#include "core/MathError.h"
#include "core/SinCos.h"
#include "special/BesselJY01.h"
#include "special/BesselMX.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

constexpr Extended kEpsilon = std::numeric_limits<Extended>::epsilon();
// Lentz's guard against a zero denominator, far below any value a fraction takes.
constexpr Extended kTinyDenominator = std::numeric_limits<Extended>::min() / kEpsilon;
constexpr Extended kLargest = std::numeric_limits<Extended>::max();
// One recurrence step a unit of order: 1e7 steps take about 30 ms, which bounds every call.
constexpr Extended kLargestOrder = 1e7L;
constexpr Extended kHankelFrom = 25;
constexpr Extended kForwardShare = 0.9L;
constexpr Extended kTemmeBelow = 2;
// CF1 needs about x + ν^(1/3)·20 terms, CF2 a few hundred at x = 2; these caps are never met.
constexpr long kMaxFractionTerms = 100000000;
// The backward recurrence grows like J_μ/J_ν: it is brought down by 2^−4096 past 2^4096.
constexpr int kRescaleBits = 4096;
constexpr Extended kRescaleAbove = 0x1p4096L;

struct Values {
  Extended j = 0, j1 = 0, y = 0;  // J_ν, J_(ν+1), Y_ν
};

[[noreturn]] void Invalid() {
  throw MathError(MathFault::InvalidOperation);
}

[[noreturn]] void Overflow() {
  throw MathError(MathFault::Overflow);
}

// sin and cos of x, which every Hankel sum of one call shares.
struct Phase {
  Extended sin, cos;
};

Phase PhaseOf(Extended x) {
  const TSinCos sc = SinCos(x);  // Cody–Waite for moderate x, glibc's exact reduction beyond
  return Phase{sc.sin, sc.cos};
}

// Hankel's expansion at one order, A&S 9.2.5–9.2.6: J = √(2/(πx))·(P·cos χ − Q·sin χ),
// Y = √(2/(πx))·(P·sin χ + Q·cos χ), χ = x − (ν/2 + 1/4)·π. The angle (ν/2 + 1/4)·π is
// reduced modulo 2π before it meets π, so that neither a large x nor a large order loses χ.
void Hankel(Extended nu, Extended x, const Phase& px, Extended& j, Extended& y) {
  const AsymptoticSums pq = LargeArgumentSums(nu, x, true);
  if (!pq.converged) Invalid();  // the callers keep to where it converges
  // (ν + ½) modulo 4 in [−2, 2], exactly: a/4 and its whole part are exact, and so is the
  // difference (Sterbenz). The library's fmodl and sincosl cost more than the whole sum.
  const Extended turns = nu + 0.5L;
  const TSinCos a = SinCos((turns - 4 * std::rint(turns / 4)) * kHalfPi);
  const Extended c = px.cos * a.cos + px.sin * a.sin, s = px.sin * a.cos - px.cos * a.sin;
  const Extended amplitude = std::sqrt(kTwoOverPi / x);
  j = amplitude * (pq.even * c - pq.odd * s);
  y = amplitude * (pq.even * s + pq.odd * c);
}

// Forward recurrence C_(k+1) = (2k/x)·C_k − C_(k−1) from the orders ν₀, ν₀ + 1 to ν, ν + 1.
void ForwardRecurrence(Extended nu0, int n, Extended x, Extended& c0, Extended& c1) {
  const Extended twoOverX = 2 / x;
  for (int k = 1; k <= n; ++k) {
    const Extended next = ((nu0 + k) * twoOverX) * c1 - c0;
    c0 = c1;
    c1 = next;
  }
}

// CF1, J_(ν+1)/J_ν = 1/(b_1 − 1/(b_2 − …)) with b_k = 2(ν+k)/x (A&S 9.1.73).
struct Fraction1 {
  Extended ratio;
  Extended sign;  // of J_ν, since J is positive at the far end where the fraction converges
};

// Beyond this b_1 a few steps of the convergents could leave the range: Lentz's method instead.
constexpr Extended kLargestForwardCoefficient = 1e300L;
// Around the turning point b_k ≈ 2, so each step of the convergents forms a small second
// difference of large neighbours; over the x^(1/3)-wide region of a large order that rounding
// adds up (measured against mpmath: 1e-17 of J at ν ≈ x ≈ 1000, 1.3e-16 at 10^4, against
// 4e-18 and 1.3e-17 by Lentz's ratios, which stay near 1). Up to 500 the two agree.
constexpr Extended kLargestForwardOrder = 500;
// Stop once the last change 1/|B_k·B_(k−1)| is below 2^−66 of the convergent A_k/B_k; the
// remainder past a converging step is smaller still.
constexpr Extended kConvergentStop = 0x1p66L;

// The modified Lentz method: two divisions a term, safe for any coefficient size. The
// denominators are the ratios J_(ν+k)/J_(ν+k−1) of the far end, where J is positive, so their
// signs multiply to the sign of J_ν.
Fraction1 LentzFraction1(Extended nu, Extended x) {
  const Extended twoOverX = 2 / x;
  Extended f = kTinyDenominator, c = f, d = 0, sign = 1;
  for (long k = 1; k <= kMaxFractionTerms; ++k) {
    const Extended b = (nu + k) * twoOverX;
    const Extended a = k == 1 ? 1 : -1;
    d = b + a * d;
    if (std::fabs(d) < kTinyDenominator) d = kTinyDenominator;
    c = b + a / c;
    if (std::fabs(c) < kTinyDenominator) c = kTinyDenominator;
    d = 1 / d;
    const Extended delta = c * d;
    f *= delta;
    if (d < 0) sign = -sign;
    if (std::fabs(delta - 1) < kEpsilon) return Fraction1{f, sign};
  }
  Invalid();
}

// The convergents A_k/B_k by their forward recurrences A_k = b_k·A_(k−1) − A_(k−2) (likewise
// B_k), multiplications only and one division at the end; |A/B − A_(k−1)/B_(k−1)| =
// 1/|B_k·B_(k−1)|. Lentz's D_k is B_(k−1)/B_k, so the sign of J_ν is that of B_k.
Fraction1 ContinuedFraction1(Extended nu, Extended x) {
  const Extended twoOverX = 2 / x;
  Extended order = nu + 1;
  if (nu > kLargestForwardOrder || !(order * twoOverX < kLargestForwardCoefficient)) {
    return LentzFraction1(nu, x);
  }
  Extended a0 = 0, a1 = 1, b0 = 1, b1 = order * twoOverX;
  for (long k = 2; k <= kMaxFractionTerms; ++k) {
    order += 1;
    const Extended b = order * twoOverX;
    const Extended a2 = b * a1 - a0, b2 = b * b1 - b0;
    a0 = a1;
    a1 = a2;
    b0 = b1;
    b1 = b2;
    if (std::fabs(a1 * b0) > kConvergentStop) return Fraction1{a1 / b1, b1 < 0 ? -1.0L : 1.0L};
  }
  Invalid();
}

// Temme's series for Y_μ and Y_(μ+1), |μ| ≤ 1/2, x < 2 (Temme 1976; NR eq. 6.7.19–6.7.29).
void TemmeY(Extended mu, Extended x, Extended& ymu, Extended& ymu1) {
  const Extended half = x / 2;
  const TemmeStart t = TemmeSeriesStart(mu, x);
  Extended ff = kTwoOverPi * t.f0;
  Extended p = t.expE / (t.recipPlus * kPi);
  Extended q = 1 / (t.expE * kPi * t.recipMinus);
  const Extended halfPimu = kPi * mu / 2;
  const Extended fact3 = std::fabs(halfPimu) < kEpsilon ? 1 : std::sin(halfPimu) / halfPimu;
  const Extended r = kPi * halfPimu * fact3 * fact3;
  const Extended step = -half * half;
  const Extended mu2 = mu * mu;
  Extended c = 1, sum = ff + r * q, sum1 = p;
  for (int i = 1;; ++i) {
    ff = (i * ff + p + q) / (i * static_cast<Extended>(i) - mu2);
    c *= step / i;
    p /= i - mu;
    q /= i + mu;
    const Extended del = c * (ff + r * q);
    sum += del;
    sum1 += c * p - i * del;
    if (std::fabs(del) < (1 + std::fabs(sum)) * kEpsilon) break;
    if (i > 1000) Invalid();  // converges in about 30 terms for x < 2
  }
  ymu = -sum;
  ymu1 = -sum1 * (2 / x);
}

// Terms of CF2 that leave it within the rounding, over x ≥ 2 and μ < x: the fraction converges
// in about 130/x terms for small μ, 16·√(μ/(x − μ)) as μ nears x, and 10.6·x^(1/3) at the
// turning point. The estimate covers every count measured from x = 2 to 10^7 with a margin of
// at least one term.
int Fraction2Terms(Extended mu, Extended x) {
  const double xd = static_cast<double>(x), mud = static_cast<double>(mu);
  const double gap = std::max(xd - mud, 0.5);
  double order = 18 * std::sqrt(mud / gap);
  if (order > 20) order = std::min(order, 11 * std::cbrt(xd) - 4);
  const double small = 130 / xd;
  const int terms = static_cast<int>(std::max(small, order) + 0.3 * std::min(small, order) + 5);
  // A half-integer μ makes a_(μ+½) zero: the fraction ends there.
  const Extended last = mu + 0.5L;
  return last == std::rint(last) && last >= 1 && last < terms ? static_cast<int>(last) : terms;
}

// The bottom-up denominators below grow by at most |b_k| + |a_(k+1)| < 2^48 a step (x and μ up
// to the order limit, K below 3000): 16 steps from below 2^4000 stay far inside the range.
constexpr int kFraction2Block = 16;
constexpr Extended kFraction2RescaleAbove = 0x1p4000L;
constexpr Extended kFraction2Rescale = 0x1p-4000L;

// CF2, p + iq = (J'_μ + iY'_μ)/(J_μ + iY_μ) = −1/(2x) + i + (i/x)·t_1 with t_k = a_k/(b_k +
// t_(k+1)), a_k = (k − ½)² − μ² and b_k = 2(x + ik) (Steed; NR eq. 6.7.3), x ≥ 2, summed from
// the bottom over a fixed count of terms, so that no test sits in the loop. Writing t_k =
// a_k·D_(k+1)/D_k turns it into D_k = b_k·D_(k+1) + a_(k+1)·D_(k+2) from D_(K+1) = 1, D_(K+2) = 0:
// multiplications only, and one division at the end (a third cheaper than a division a term).
void ContinuedFraction2(Extended mu, Extended x, Extended& p, Extended& q) {
  const Extended mu2 = mu * mu;
  const Extended br = 2 * x;
  const int terms = Fraction2Terms(mu, x);
  Extended d1r = 1, d1i = 0, d2r = 0, d2i = 0;  // D_(k+1) and D_(k+2)
  Extended k = terms;
  for (int left = terms; left > 0;) {
    const int block = std::min(left, kFraction2Block);
    left -= block;
    for (int i = 0; i < block; ++i, k -= 1) {
      const Extended half = k + 0.5L;
      const Extended a = half * half - mu2;  // a_(k+1)
      const Extended bi = 2 * k;
      const Extended er = br * d1r - bi * d1i + a * d2r, ei = br * d1i + bi * d1r + a * d2i;
      d2r = d1r;
      d2i = d1i;
      d1r = er;
      d1i = ei;
    }
    if (std::fabs(d1r) + std::fabs(d1i) > kFraction2RescaleAbove) {
      d1r *= kFraction2Rescale;
      d1i *= kFraction2Rescale;
      d2r *= kFraction2Rescale;
      d2i *= kFraction2Rescale;
    }
  }
  // t_1 = a_1·D_2/D_1.
  const Extended s = (0.25L - mu2) / (d1r * d1r + d1i * d1i);
  const Extended tr = (d2r * d1r + d2i * d1i) * s, ti = (d2i * d1r - d2r * d1i) * s;
  p = -0.5L / x - ti / x;
  q = 1 + tr / x;
}

// Steed's method for ν ≥ 0, x > 0.
Values Steed(Extended nu, Extended x, bool wantY) {
  const Extended xi = 1 / x;
  const int steps =
      x < kTemmeBelow ? static_cast<int>(nu + 0.5L) : std::max(0, static_cast<int>(nu - x + 1.5L));
  const Extended mu = nu - steps;
  const Fraction1 cf1 = ContinuedFraction1(nu, x);
  // Backward recurrence of the unnormalised pair (J_k, J_(k+1)) from ν down to μ.
  Extended jk = cf1.sign, jk1 = cf1.sign * cf1.ratio;
  long shift = 0;
  for (int l = steps; l >= 1; --l) {
    const Extended below = ((mu + l) * (2 * xi)) * jk - jk1;
    jk1 = jk;
    jk = below;
    if (std::fabs(jk) > kRescaleAbove) {
      jk = std::ldexp(jk, -kRescaleBits);
      jk1 = std::ldexp(jk1, -kRescaleBits);
      ++shift;
    }
  }
  if (jk == 0) jk = kEpsilon;
  const Extended w = kTwoOverPi * xi;  // the Wronskian J·Y' − J'·Y
  Extended jmu, ymu, ymu1;
  if (x < kTemmeBelow) {
    TemmeY(mu, x, ymu, ymu1);
    // The Wronskian J_(μ+1)·Y_μ − J_μ·Y_(μ+1) = 2/(πx) (A&S 9.1.16), in the form without the
    // terms μ/x that cancel at small x.
    jmu = w / ((jk1 / jk) * ymu - ymu1);
  } else {
    Extended p, q;
    ContinuedFraction2(mu, x, p, q);
    const Extended f = mu * xi - jk1 / jk;  // J'_μ/J_μ
    const Extended gam = (p - f) / q;
    jmu = std::copysign(std::sqrt(w / ((p - f) * gam + q)), jk);
    ymu = jmu * gam;
    const Extended ymuPrime = ymu * (p + q / gam);
    ymu1 = mu * xi * ymu - ymuPrime;
  }
  Values v;
  const Extended scale = jmu / jk;
  const long bits = -static_cast<long>(kRescaleBits) * shift;
  // The library's ldexpl costs a tenth of a short call; most calls never rescale.
  v.j = shift == 0 ? cf1.sign * scale
                   : std::ldexp(cf1.sign * scale, static_cast<int>(std::max(bits, -100000L)));
  v.j1 = v.j * cf1.ratio;
  if (wantY) v.y = ForwardY(mu, steps, x, ymu, ymu1);
  return v;
}

// Hankel's P and Q end at the term k = ν + ½ of a half-integer order (the spherical Bessel
// closed forms, A&S 10.1.8–10.1.9), so they are exact at any x; (ν+1)² ≤ 2x keeps every term
// below the one before (their ratio is at most ν²/(2x)), so the sums do not cancel. The order
// limit keeps the terms within the sums' 60.
constexpr Extended kLargestHalfIntegerHankel = 50.5L;

bool HankelAtOrder(Extended nu, Extended x) {
  const Extended square = (nu + 1) * (nu + 1);
  if (x >= kHankelFrom && square <= 2 * x) return true;
  const Extended shifted = nu - 0.5L;
  return square <= 2 * x && shifted >= 0 && nu <= kLargestHalfIntegerHankel &&
         shifted == std::rint(shifted);
}

// J_ν, J_(ν+1) (when wantNext) and Y_ν (when wantY) for ν ≥ 0, x > 0, on the path the file
// header names; the values asked for do not depend on the others being asked.
Values Compute(Extended nu, Extended x, bool wantY, bool wantNext = false) {
  Values v;
  if (HankelAtOrder(nu, x)) {
    Extended y1;
    const Phase px = PhaseOf(x);
    Hankel(nu, x, px, v.j, v.y);
    if (wantNext) Hankel(nu + 1, x, px, v.j1, y1);
    return v;
  }
  if (x >= kHankelFrom && nu + 1 < kForwardShare * x) {
    const Extended whole = std::trunc(nu);
    const Extended nu0 = nu - whole;
    Extended j0, j1, y0, y1;
    const Phase px = PhaseOf(x);
    Hankel(nu0, x, px, j0, y0);
    Hankel(nu0 + 1, x, px, j1, y1);
    const int n = static_cast<int>(whole);
    ForwardRecurrence(nu0, n, x, j0, j1);
    v.j = j0;
    v.j1 = j1;
    if (wantY) {
      ForwardRecurrence(nu0, n, x, y0, y1);
      v.y = y0;
    }
    return v;
  }
  return Steed(nu, x, wantY);
}

void CheckArguments(Extended nu, Extended x) {
  if (std::isnan(nu) || std::isnan(x) || std::isinf(x) || nu <= -1 || nu > kLargestOrder) {
    Invalid();
  }
}

// The power series J_ν = (x/2)^ν/Γ(ν+1)·Σ (−x²/4)^k/(k!·(ν+1)_k) (A&S 9.1.10) serves J alone
// where x² ≤ 4(ν+1): there every term is below the one before (their ratio x²/(4k(k+ν)) is at
// most 1/k), J has no zero (j_(ν,1) > 2√(ν+1)), and the sum loses at most a digit. It needs
// at most 30 terms (J_(ν+1) from the same terms, for BesselJPair). From x = 1e-3 the rounding of
// ν·ln(x/2) stays below 4e-17 of the power for the orders up to 50; integer orders keep their own
// kernels.
constexpr Extended kSeriesFrom = 1e-3L;
constexpr Extended kSeriesLargestOrder = 50;
constexpr int kSeriesTerms = 40;

bool SeriesForJ(Extended nu, Extended x) {
  return x >= kSeriesFrom && x * x <= 4 * (nu + 1) && nu <= kSeriesLargestOrder &&
         nu != std::rint(nu);
}

// Σ t_k and Σ k·t_k of t_k = (−x²/4)^k/(k!·(λ+1)_k) as N/D with D = Π k(k+λ): multiplications
// only; both sums are tested whichever is used, so that a value has the same bits either way.
struct PowerSums {
  Extended sum, weighted, denominator;
};

PowerSums SeriesSums(Extended lambda, Extended x) {
  const Extended q = -(x * x) / 4;
  Extended power = 1, sum = 1, weighted = 0, denominator = 1, k = 0;
  for (int i = 1;; ++i) {
    if (i > kSeriesTerms) Invalid();  // the terms fall at least like 1/k!: never reached
    k += 1;
    const Extended dk = k * (k + lambda);
    power *= q;
    sum = sum * dk + power;
    weighted = weighted * dk + k * power;
    denominator *= dk;
    const Extended size = std::fabs(power);
    if (size < kEpsilon * std::fabs(sum) && k * size < kEpsilon * std::fabs(weighted)) break;
  }
  return PowerSums{sum, weighted, denominator};
}

// J_ν and, from the same terms, J_(ν+1) = (ν/x)·J_ν − J'_ν = −(2/x)·(x/2)^ν/Γ(ν+1)·Σ k·t_k.
struct SeriesValues {
  Extended j, j1;
};

SeriesValues SeriesJ(Extended nu, Extended x) {
  const PowerSums s = SeriesSums(nu, x);
  // 1/Γ(ν+1) = (1/Γ(1+ν₀))/((ν₀+1)…(ν₀+n)) for ν = n + ν₀.
  const Extended whole = std::trunc(nu);
  const Extended nu0 = nu - whole;
  Extended rising = 1;
  for (Extended m = 1; m <= whole; m += 1) rising *= nu0 + m;
  const Extended scale = PowerReal(x / 2, nu) * RecipGammaShifted(nu0) / (s.denominator * rising);
  return SeriesValues{scale * s.sum, -(scale * s.weighted) * (2 / x)};
}

// Y of a fractional order at small x from the series of J at ±ν₀ (A&S 9.1.2):
// Y_ν₀ = (J_ν₀·cos ν₀π − J_(−ν₀))/sin ν₀π and Y_(ν₀+1) = (J_(ν₀+1)·cos ν₀π + J_(−ν₀−1))/sin ν₀π,
// then the forward recurrence, stable for Y, up to ν. J_(−ν₀−1) = J'_(−ν₀) − (ν₀/x)·J_(−ν₀) =
// (2/x)·(x/2)^(−ν₀)/Γ(1−ν₀)·Σ (k − ν₀)·t_k. Up to x = 2.5 neither series cancels by more than
// a digit (the largest term over the sum stays below 10), and with ν₀ at least 0.05 from an
// integer the division by sin ν₀π ≥ 0.156 costs under one more; nearer an integer Temme's
// series and Steed's method keep the digits that this difference would lose.
constexpr Extended kSeriesYBelow = 2.5L;
constexpr Extended kSeriesYNearestInteger = 0.05L;

bool SeriesForY(Extended nu, Extended x) {
  const Extended fraction = nu - std::trunc(nu);
  return x >= kSeriesFrom && x <= kSeriesYBelow && nu <= kSeriesLargestOrder &&
         fraction >= kSeriesYNearestInteger && fraction <= 1 - kSeriesYNearestInteger;
}

Extended SeriesY(Extended nu, Extended x) {
  const Extended whole = std::trunc(nu);
  const Extended nu0 = nu - whole;
  const PowerSums plus = SeriesSums(nu0, x), minus = SeriesSums(-nu0, x);
  const TemmeGammas g = TemmeGammaTerms(nu0);  // 1/Γ(1 ± ν₀)
  const Extended power = PowerReal(x / 2, nu0);
  const Extended a = power * g.recipPlus / plus.denominator;
  const Extended b = g.recipMinus / (power * minus.denominator);
  const Extended twoOverX = 2 / x;
  const Extended jPlus = a * plus.sum, jPlus1 = -(a * plus.weighted) * twoOverX;
  const Extended jMinus = b * minus.sum;
  const Extended jMinus1 = b * (minus.weighted - nu0 * minus.sum) * twoOverX;
  const TSinCos sc = SinCos(kPi * nu0);
  const Extended y0 = (jPlus * sc.cos - jMinus) / sc.sin;
  const Extended y1 = (jPlus1 * sc.cos + jMinus1) / sc.sin;
  return ForwardY(nu0, static_cast<int>(whole), x, y0, y1);
}

// J (when wantJ) and Y (when wantY) of any accepted order at x > 0. A negative order
// μ − 1 < ν < 0 comes from the order −ν by J_(−μ) = cos(μπ)·J_μ − sin(μπ)·Y_μ and
// Y_(−μ) = sin(μπ)·J_μ + cos(μπ)·Y_μ (A&S 9.1.2).
void Positive(Extended nu, Extended x, bool wantJ, bool wantY, Extended& j, Extended& y) {
  if (nu >= 0) {
    const bool seriesJ = SeriesForJ(nu, x), seriesY = SeriesForY(nu, x);
    if (seriesJ || seriesY) {
      // Each value by its own path, whether the other is asked for or not.
      if (wantJ) j = seriesJ ? SeriesJ(nu, x).j : Compute(nu, x, false).j;
      if (wantY) y = seriesY ? SeriesY(nu, x) : Compute(nu, x, true).y;
      return;
    }
    const Values v = Compute(nu, x, wantY);
    j = v.j;
    y = v.y;
    return;
  }
  const Extended mu = -nu;
  const Values v = Compute(mu, x, true);
  const TSinCos sc = SinCos(kPi * mu);
  j = sc.cos * v.j - sc.sin * v.y;
  y = sc.sin * v.j + sc.cos * v.y;
}

// x = 0: J_0 = 1, J_ν = 0 for ν > 0; J of a negative order and every Y have a pole there.
void AtZero(Extended nu, Extended& j) {
  if (nu < 0) Overflow();
  j = nu == 0 ? 1 : 0;
}

// By rint, not trunc: x87 truncation switches the control word twice, which costs more than
// a short series; the test is the same in every rounding mode.
bool IsWhole(Extended nu) {
  return nu == std::rint(nu);
}

// Y has a pole at 0 and no real value at x < 0.
void CheckArgumentsForY(Extended nu, Extended x) {
  CheckArguments(nu, x);
  if (x < 0) Invalid();
  if (x == 0) Overflow();
}

}  // namespace

void BesselJY(Extended nu, Extended x, Extended& J, Extended& Y) {
  if (const int n = BesselIntegerOrder(nu); n >= 0 && x > 0 && x <= kLargest) {
    const TBesselIntegerJY r = BesselJYInteger(n, x, true, false);
    J = r.j;
    Y = r.y;
    return;
  }
  CheckArgumentsForY(nu, x);
  Positive(nu, x, true, true, J, Y);
}

void BesselJPair(Extended nu, Extended x, Extended& J, Extended& J1) {
  if (const int n = BesselIntegerOrder(nu); n >= 0 && x > 0 && x <= kLargest) {
    const TBesselIntegerJY r = BesselJYInteger(n, x, false, true);
    J = r.j;
    J1 = r.j1;
    return;
  }
  CheckArguments(nu, x);
  if (!(x > 0)) Invalid();
  if (nu < 0) {
    Extended y;
    Positive(nu, x, true, false, J, y);
    Positive(nu + 1, x, true, false, J1, y);
    return;
  }
  if (SeriesForJ(nu, x)) {
    const SeriesValues s = SeriesJ(nu, x);
    J = s.j;
    J1 = s.j1;
    return;
  }
  const Values v = Compute(nu, x, false, true);
  J = v.j;
  J1 = v.j1;
}

Extended BesselJ(Extended nu, Extended x) {
  // Integer orders at x > 0 skip the general dispatch, which would cost more than their kernels.
  if (x > 0 && x <= kLargest) {
    if (nu == 0) return BesselJ0(x);
    if (nu == 1) return BesselJ1(x);
    if (const int n = BesselIntegerOrder(nu); n >= 0) return BesselJInteger(n, x);
  }
  CheckArguments(nu, x);
  if (x < 0) {
    // J_n(−x) = (−1)^n·J_n(x), A&S 9.1.35; a fractional order has no real value there.
    if (!IsWhole(nu)) Invalid();
    const Extended j = BesselJ(nu, -x);
    return std::fmod(nu, 2.0L) == 0 ? j : -j;
  }
  Extended j = 0, y = 0;
  if (x == 0) {
    AtZero(nu, j);
    return j;
  }
  Positive(nu, x, true, false, j, y);
  return j;
}

Extended BesselY(Extended nu, Extended x) {
  if (x > 0 && x <= kLargest) {
    if (nu == 0) return BesselY0(x);
    if (nu == 1) return BesselY1(x);
    if (const int n = BesselIntegerOrder(nu); n >= 0) return BesselYInteger(n, x);
  }
  CheckArgumentsForY(nu, x);
  Extended j = 0, y = 0;
  Positive(nu, x, false, true, j, y);
  return y;
}

}  // namespace orvelta
