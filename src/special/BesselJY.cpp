// J_ν and Y_ν of real order, to about the extended rounding away from zeros. The paths:
// - x ≥ 25 with (ν+1)² ≤ x: Hankel's expansion at the order itself, whose terms fall at least
//   like 2^−k/k! at first and reach the rounding within 40 terms;
// - x ≥ 25 with ν < 0.9x: Hankel's expansion at the fractional orders ν₀ and ν₀ + 1, then the
//   forward recurrence, which keeps its accuracy while the order stays below the argument;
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
  // The library's sincosl reduces even this angle below 2π by Payne–Hanek, at several times
  // the cost of the rest of the sum.
  const TSinCos a = SinCos(std::fmod(nu + 0.5L, 4.0L) * kHalfPi);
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

// Y_ν from Y_μ and Y_(μ+1) by the forward recurrence; Y only grows past the turning point, so
// a value beyond the range means Y_ν itself is.
Extended ForwardY(Extended mu, int steps, Extended x, Extended y0, Extended y1) {
  const Extended twoOverX = 2 / x;
  for (int k = 1; k <= steps; ++k) {
    const Extended next = ((mu + k) * twoOverX) * y1 - y0;
    y0 = y1;
    y1 = next;
    if (!(std::fabs(y1) <= kLargest)) Overflow();
  }
  return y0;
}

// CF1, J_(ν+1)/J_ν = 1/(b_1 − 1/(b_2 − …)) with b_k = 2(ν+k)/x, by the modified Lentz method.
// The denominators are the ratios J_(ν+k)/J_(ν+k−1) of the far end, where J is positive, so
// their signs multiply to the sign of J_ν.
struct Fraction1 {
  Extended ratio;
  Extended sign;
};

Fraction1 ContinuedFraction1(Extended nu, Extended x) {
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

// CF2, p + iq = (J'_μ + iY'_μ)/(J_μ + iY_μ), by Steed's method (NR eq. 6.7.3), x ≥ 2.
void ContinuedFraction2(Extended mu, Extended x, Extended& p, Extended& q) {
  const Extended xi = 1 / x;
  Extended a = 0.25L - mu * mu;
  p = -0.5L * xi;
  q = 1;
  const Extended br = 2 * x;
  Extended bi = 2;
  Extended fact = a * xi / (p * p + q * q);
  Extended cr = br + q * fact, ci = bi + p * fact;
  Extended den = br * br + bi * bi;
  Extended dr = br / den, di = -bi / den;
  Extended dlr = cr * dr - ci * di, dli = cr * di + ci * dr;
  Extended temp = p * dlr - q * dli;
  q = p * dli + q * dlr;
  p = temp;
  for (long i = 2; i <= kMaxFractionTerms; ++i) {
    a += 2 * (i - 1);
    bi += 2;
    dr = a * dr + br;
    di = a * di + bi;
    if (std::fabs(dr) + std::fabs(di) < kTinyDenominator) dr = kTinyDenominator;
    fact = a / (cr * cr + ci * ci);
    cr = br + cr * fact;
    ci = bi - ci * fact;
    if (std::fabs(cr) + std::fabs(ci) < kTinyDenominator) cr = kTinyDenominator;
    den = dr * dr + di * di;
    dr /= den;
    di /= -den;
    dlr = cr * dr - ci * di;
    dli = cr * di + ci * dr;
    temp = p * dlr - q * dli;
    q = p * dli + q * dlr;
    p = temp;
    if (std::fabs(dlr - 1) + std::fabs(dli) < kEpsilon) return;
  }
  Invalid();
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
  v.j = std::ldexp(cf1.sign * scale, static_cast<int>(std::max(bits, -100000L)));
  v.j1 = v.j * cf1.ratio;
  if (wantY) v.y = ForwardY(mu, steps, x, ymu, ymu1);
  return v;
}

// J_ν, J_(ν+1) (when wantNext) and Y_ν (when wantY) for ν ≥ 0, x > 0, on the path the file
// header names; the values asked for do not depend on the others being asked.
Values Compute(Extended nu, Extended x, bool wantY, bool wantNext = false) {
  Values v;
  if (x >= kHankelFrom && (nu + 1) * (nu + 1) <= x) {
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

// J and Y of any accepted order at x > 0. A negative order μ − 1 < ν < 0 comes from the order
// −ν by J_(−μ) = cos(μπ)·J_μ − sin(μπ)·Y_μ and Y_(−μ) = sin(μπ)·J_μ + cos(μπ)·Y_μ (A&S 9.1.2).
void Positive(Extended nu, Extended x, bool wantY, Extended& j, Extended& y) {
  if (nu >= 0) {
    const Values v = Compute(nu, x, wantY);
    j = v.j;
    y = v.y;
    return;
  }
  const Extended mu = -nu;
  const Values v = Compute(mu, x, true);
  const Extended c = std::cos(kPi * mu), s = std::sin(kPi * mu);
  j = c * v.j - s * v.y;
  y = s * v.j + c * v.y;
}

// x = 0: J_0 = 1, J_ν = 0 for ν > 0; J of a negative order and every Y have a pole there.
void AtZero(Extended nu, Extended& j) {
  if (nu < 0) Overflow();
  j = nu == 0 ? 1 : 0;
}

bool IsWhole(Extended nu) {
  return nu == std::trunc(nu);
}

}  // namespace

void BesselJY(Extended nu, Extended x, Extended& J, Extended& Y) {
  if (const int n = BesselIntegerOrder(nu); n >= 0 && x > 0 && x <= kLargest) {
    const TBesselIntegerJY r = BesselJYInteger(n, x, true, false);
    J = r.j;
    Y = r.y;
    return;
  }
  CheckArguments(nu, x);
  if (x < 0) Invalid();
  if (x == 0) Overflow();
  Positive(nu, x, true, J, Y);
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
    Positive(nu, x, false, J, y);
    Positive(nu + 1, x, false, J1, y);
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
  Positive(nu, x, false, j, y);
  return j;
}

Extended BesselY(Extended nu, Extended x) {
  if (x > 0 && x <= kLargest) {
    if (nu == 0) return BesselY0(x);
    if (nu == 1) return BesselY1(x);
    if (const int n = BesselIntegerOrder(nu); n >= 0) return BesselYInteger(n, x);
  }
  Extended j, y;
  BesselJY(nu, x, j, y);
  return y;
}

}  // namespace orvelta
