// I_ν and K_ν of real order, to about the extended rounding. The paths:
// - integer orders up to 50: K_n by the forward recurrence from the order-0/1 kernels
//   (BesselIK01.cpp); I_0, I_1 from the kernels, I_n from its series of positive terms up to
//   x = 100, otherwise as below;
// - ν = 1/2: the closed forms;
// - ν ≥ 20: the uniform (Debye) expansions for every x, whose k-th term is about
//   u_k(1)/ν^k ≈ k!/(2πν)^k, below the rounding after 13 terms;
// - x ≥ 25 with (ν+1)² ≤ x: the large-argument expansions at the order itself, which reach
//   the rounding within 40 terms there;
// - otherwise Temme's method (Numerical Recipes §6.7, routine bessik): K_μ and K_(μ+1) at
//   |μ| ≤ 1/2 from Temme's series (x < 2; Temme 1975) or Steed's fraction CF2 (x ≥ 2), then the
//   forward recurrence, stable for K, up to ν; I from the fraction CF1 for I_(ν+1)/I_ν, the
//   backward recurrence down to μ and the Wronskian I_μ·K_(μ+1) + I_(μ+1)·K_μ = 1/x.
// For x ≥ 2 the factors e^x and e^(−x) are carried apart and applied once at the end, so that
// I and K leave the range only where their values do.
#include "special/BesselIK.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Constants.h"
#include "core/MathError.h"
#include "core/RoundToInteger.h"
#include "special/BesselIK01.h"
#include "special/BesselMX.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

constexpr Extended kEpsilon = std::numeric_limits<Extended>::epsilon();
constexpr Extended kUniformFrom = 20;
constexpr Extended kLargeArgumentFrom = 25;
constexpr Extended kTemmeBelow = 2;
// CF1 needs about x terms and CF2 a few hundred at x = 2; the caps are never met on the paths
// that use them (x below (ν+1)² < 441 there).
constexpr int kMaxFractionTerms = 1000000;
// The recurrences are brought down by 2^−4096 whenever they pass 2^4096.
constexpr int kRescaleBits = 4096;
constexpr Extended kRescaleAbove = 0x1p4096L;
constexpr long kExponentClamp = 100000;

// Integer orders up to here take the kernels of orders 0 and 1 (see IntegerOrder).
constexpr int kIntegerOrdersTo = 50;
constexpr Extended kIntegerSeriesTo = 100;
static_assert(kIntegerOrdersTo < kInverseFactorialCount);

// u_k(t) = t^k·Σ_j a_(k,j)·t^(2j) of DLMF 10.41.10, k = 1 … 13.
constexpr int kDebyeTerms = 13;
constexpr Extended kDebye[kDebyeTerms][kDebyeTerms + 1] = {
#include "special/tables/DebyePolynomials.inc"
};

struct Pair {
  Extended i = 0;
  Extended k = 0;
};

[[noreturn]] void Invalid() {
  throw MathError(MathFault::InvalidOperation);
}

[[noreturn]] void Overflow() {
  throw MathError(MathFault::Overflow);
}

// The arguments are checked before any worker runs, so a value that is not finite here has left
// the extended range: an overflow, whatever flag the way there raised.
Extended RequireInRange(Extended value) {
  if (!std::isfinite(value)) Overflow();
  return value;
}

Extended Scaled(Extended value, long bits) {
  return std::ldexp(value, static_cast<int>(std::clamp(bits, -kExponentClamp, kExponentClamp)));
}

// value·e^y·2^bits; the cheap exponential serves every call whose recurrence was not rescaled.
Extended ScaleExp(Extended value, Extended y, long bits) {
  return bits == 0 ? TimesExp(value, y) : ScaleByExp(value, y, bits);
}

// DLMF 10.41.3–10.41.4 with z = x/ν: I = e^(νη)/(√(2πν)·(1+z²)^¼)·Σ u_k(p)/ν^k and
// K = √(π/(2ν))·e^(−νη)/(1+z²)^¼·Σ (−1)^k·u_k(p)/ν^k, p = (1+z²)^(−½),
// η = √(1+z²) + ln(z/(1 + √(1+z²))).
Pair Uniform(Extended nu, Extended x, bool wantI, bool wantK) {
  const Extended z = x / nu;
  const Extended s = std::hypot(1.0L, z);
  const Extended p = 1 / s;
  const Extended p2 = p * p;
  const Extended eta = s + std::log(z / (1 + s));
  const Extended v = 1 / nu;
  Extended plus = 1, minus = 1, power = 1;  // power = (p/ν)^k
  for (int k = 1; k <= kDebyeTerms; ++k) {
    power *= p * v;
    Extended u = kDebye[k - 1][k];
    for (int j = k - 1; j >= 0; --j) u = u * p2 + kDebye[k - 1][j];
    const Extended term = u * power;
    plus += term;
    minus += (k % 2 == 0) ? term : -term;
    if (std::fabs(term) < 0x1p-66L) break;
  }
  const Extended quarterRoot = std::sqrt(s);
  Pair out;
  if (wantI) {
    out.i = RequireInRange(TimesExp(plus / (std::sqrt(kTwoPi * nu) * quarterRoot), nu * eta));
  }
  if (wantK) {
    out.k = RequireInRange(TimesExp(std::sqrt(kHalfPi / nu) * minus / quarterRoot, -nu * eta));
  }
  return out;
}

// A&S 9.7.1–9.7.2: I = e^x/√(2πx)·Σ (−1)^k·t_k, K = √(π/(2x))·e^(−x)·Σ t_k.
Pair LargeArgument(Extended nu, Extended x, bool wantI, bool wantK) {
  const AsymptoticSums sums = LargeArgumentSums(nu, x, false);
  if (!sums.converged) Invalid();  // the caller keeps to where it converges
  Pair out;
  if (wantI) {
    out.i = RequireInRange(TimesExp((sums.even - sums.odd) / std::sqrt(kTwoPi * x), x));
  }
  if (wantK) out.k = TimesExp(std::sqrt(kHalfPi / x) * (sums.even + sums.odd), -x);
  return out;
}

// CF1, I_(ν+1)/I_ν = 1/(b_1 + 1/(b_2 + …)), b_k = 2(ν+k)/x, by the modified Lentz method.
Extended ContinuedFraction1(Extended nu, Extended x) {
  const Extended twoOverX = 2 / x;
  constexpr Extended kTiny = std::numeric_limits<Extended>::min() / kEpsilon;
  Extended f = kTiny, c = f, d = 0;
  for (int k = 1; k <= kMaxFractionTerms; ++k) {
    const Extended b = (nu + k) * twoOverX;
    d = 1 / (b + d);
    c = b + 1 / c;
    const Extended delta = c * d;
    f *= delta;
    if (std::fabs(delta - 1) < kEpsilon) return f;
  }
  Invalid();
}

// K_μ and K_(μ+1) for |μ| ≤ 1/2, x < 2, by Temme's series (NR eq. 6.7.40–6.7.46).
void TemmeK(Extended mu, Extended x, Extended& kmu, Extended& kmu1) {
  const Extended half = x / 2;
  const TemmeStart t = TemmeSeriesStart(mu, x);
  Extended ff = t.f0;
  Extended p = 0.5L * t.expE / t.recipPlus;
  Extended q = 0.5L / (t.expE * t.recipMinus);
  const Extended step = half * half;
  const Extended mu2 = mu * mu;
  Extended c = 1, sum = ff, sum1 = p;
  for (int i = 1;; ++i) {
    ff = (i * ff + p + q) / (i * static_cast<Extended>(i) - mu2);
    c *= step / i;
    p /= i - mu;
    q /= i + mu;
    const Extended del = c * ff;
    sum += del;
    sum1 += c * (p - i * ff);
    if (std::fabs(del) < std::fabs(sum) * kEpsilon) break;
    if (i > 1000) Invalid();  // converges in about 30 terms for x < 2
  }
  kmu = sum;
  kmu1 = sum1 * (2 / x);
}

// e^x·K_μ and e^x·K_(μ+1) for |μ| ≤ 1/2, x ≥ 2, by Steed's form of Temme's fraction CF2
// (NR eq. 6.7.47–6.7.52).
void SteedK(Extended mu, Extended x, Extended& kmu, Extended& kmu1) {
  Extended b = 2 * (1 + x), d = 1 / b, h = d, delh = d;
  Extended q1 = 0, q2 = 1;
  const Extended a1 = 0.25L - mu * mu;
  Extended q = a1, c = a1, a = -a1;
  Extended s = 1 + q * delh;
  for (int i = 2;; ++i) {
    if (i > kMaxFractionTerms) Invalid();
    a -= 2 * (i - 1);
    c = -a * c / i;
    const Extended qnew = (q1 - b * q2) / a;
    q1 = q2;
    q2 = qnew;
    q += c * qnew;
    b += 2;
    d = 1 / (b + a * d);
    delh = (b * d - 1) * delh;
    h += delh;
    const Extended dels = q * delh;
    s += dels;
    if (std::fabs(dels / s) < kEpsilon) break;
  }
  h *= a1;
  kmu = std::sqrt(kHalfPi / x) / s;
  kmu1 = kmu * (mu + x + 0.5L - h) / x;
}

// Temme's method for ν ≥ 0, x > 0 (see the file header).
Pair Temme(Extended nu, Extended x, bool wantI, bool wantK) {
  const int steps = static_cast<int>(nu + 0.5L);
  const Extended mu = nu - steps;
  const bool scaled = x >= kTemmeBelow;
  Extended kmu, kmu1;
  if (scaled) {
    SteedK(mu, x, kmu, kmu1);
  } else {
    TemmeK(mu, x, kmu, kmu1);
  }
  const Extended twoOverX = 2 / x;
  Pair out;
  if (wantI) {
    const Extended ratio = ContinuedFraction1(nu, x);
    Extended ik = 1, ik1 = ratio;  // unnormalised I_k, I_(k+1), from k = ν down to μ
    long shift = 0;
    for (int l = steps; l >= 1; --l) {
      const Extended below = ((mu + l) * twoOverX) * ik + ik1;
      ik1 = ik;
      ik = below;
      if (ik > kRescaleAbove) {
        ik = std::ldexp(ik, -kRescaleBits);
        ik1 = std::ldexp(ik1, -kRescaleBits);
        ++shift;
      }
    }
    // The Wronskian I_μ·K_(μ+1) + I_(μ+1)·K_μ = 1/x (A&S 9.6.15): two positive terms.
    const Extended imu = 1 / (x * (kmu1 + (ik1 / ik) * kmu));
    const long bits = -static_cast<long>(kRescaleBits) * shift;
    out.i = RequireInRange(scaled ? ScaleExp(imu / ik, x, bits) : Scaled(imu / ik, bits));
  }
  if (wantK) {
    Extended k0 = kmu, k1 = kmu1;
    long shift = 0;
    for (int i = 1; i <= steps; ++i) {
      const Extended next = ((mu + i) * twoOverX) * k1 + k0;
      k0 = k1;
      k1 = next;
      if (k1 > kRescaleAbove) {
        k0 = std::ldexp(k0, -kRescaleBits);
        k1 = std::ldexp(k1, -kRescaleBits);
        ++shift;
      }
    }
    const long bits = static_cast<long>(kRescaleBits) * shift;
    out.k = RequireInRange(scaled ? ScaleExp(k0, -x, bits) : Scaled(k0, bits));
  }
  return out;
}

// K_n from K_0 and K_1 by the forward recurrence K_(k+1) = K_(k−1) + (2k/x)·K_k (A&S 9.6.26),
// stable since K grows with k; beyond x = 2 on the values times e^x.
Extended IntegerK(int n, Extended x) {
  if (n == 0) return BesselK0Positive(x);
  if (n == 1) return BesselK1Positive(x);
  const TKernelPair pair = KernelK01(x);
  Extended k0 = pair.first, k1 = pair.second;
  const Extended twoOverX = 2 / x;
  for (int k = 1; k < n; ++k) {
    const Extended next = k0 + (k * twoOverX) * k1;
    k0 = k1;
    k1 = next;
  }
  // K grows with the order: once a step has overflowed, so has K_n.
  return RequireInRange(pair.scaled ? TimesExp(k1, -x) : k1);
}

// I_n(x) = (x/2)^n/n!·Σ_k (x²/4)^k/(k!·(n+1)_k) (A&S 9.6.10): positive terms, each from the
// last by one multiplication with tabled reciprocals. Up to x = 100 it takes below 200 terms.
Extended IntegerISeries(int n, Extended x) {
  const Extended y = x * x / 4;
  Extended term = 1, sum = 1;
  for (int k = 1; k < kReciprocalCount - kIntegerOrdersTo; ++k) {
    term *= y * (kReciprocal.value[k] * kReciprocal.value[n + k]);
    sum += term;
    if (term < sum * kEpsilon) {
      return sum * (PowerInt(x / 2, n) * kInverseFactorial.value[n]);
    }
  }
  Invalid();  // never met: the caller keeps x ≤ kIntegerSeriesTo
}

Pair IntegerOrder(int n, Extended x, bool wantI, bool wantK) {
  Pair out;
  if (wantK) out.k = IntegerK(n, x);
  if (!wantI) return out;
  if (n <= 1) {
    out.i = n == 0 ? BesselI0Positive(x) : BesselI1Positive(x);
  } else if (x >= kLargeArgumentFrom && (n + 1) * (n + 1) <= x) {
    out.i = LargeArgument(n, x, true, false).i;
  } else if (x <= kIntegerSeriesTo) {
    out.i = IntegerISeries(n, x);
  } else {
    out.i = (n >= kUniformFrom ? Uniform(n, x, true, false) : Temme(n, x, true, false)).i;
  }
  return out;
}

// I_(1/2) = √(2/(πx))·sinh x and K_(1/2) = √(π/(2x))·e^(−x) (DLMF 10.39.1): below x = 1/2
// sinh by its Maclaurin series (to x^21, 0.5^23/23! < 1e-29), above from e^x − e^(−x), which
// cancels by less than a factor 2 there; e^(−x) as 1/e^x, a division being cheaper than a
// second exponential, up to x = 40, past which e^(−2x) < 1e-34 is below the rounding.
constexpr Extended kHalfOrderOneExpTo = 40;
Extended HalfOrderI(Extended x, Extended root) {
  if (x < 0.5L) {
    const Extended y = x * x;
    Extended sum = 1, term = 1;
    for (int k = 1; k <= 10; ++k) {
      term *= y * (kReciprocal.value[2 * k] * kReciprocal.value[2 * k + 1]);
      sum += term;
    }
    return std::sqrt(kTwoOverPi) / root * x * sum;
  }
  if (x < kHalfOrderOneExpTo) {
    // √(2/π)·(e^2x − 1)/(2·e^x·√x): one division.
    const Extended e = TimesExp(1, x);
    return (std::sqrt(kTwoOverPi) * (e * e - 1)) / (2 * e * root);
  }
  // sinh x = e^x/2 to the rounding, applied with the scale so that the value overflows only
  // where it does.
  return RequireInRange(TimesExp(std::sqrt(kTwoOverPi) / (2 * root), x));
}

Pair HalfOrder(Extended x, bool wantI, bool wantK) {
  const Extended root = std::sqrt(x);
  Pair out;
  if (wantI) out.i = HalfOrderI(x, root);
  if (wantK) out.k = TimesExp(std::sqrt(kHalfPi) / root, -x);
  return out;
}

Pair NonNegativeOrder(Extended nu, Extended x, bool wantI, bool wantK) {
  if (nu <= kIntegerOrdersTo) {
    const TRounded n = RoundToInteger(nu);
    if (n.value == nu) return IntegerOrder(static_cast<int>(n.integer), x, wantI, wantK);
  }
  if (nu == 0.5L) return HalfOrder(x, wantI, wantK);
  if (nu >= kUniformFrom) return Uniform(nu, x, wantI, wantK);
  if (x >= kLargeArgumentFrom && (nu + 1) * (nu + 1) <= x) {
    return LargeArgument(nu, x, wantI, wantK);
  }
  return Temme(nu, x, wantI, wantK);
}

// x > 0. A negative order −μ > −1 by I_(−μ) = I_μ + (2/π)·sin(μπ)·K_μ and K_(−μ) = K_μ
// (A&S 9.6.2).
Pair Positive(Extended nu, Extended x, bool wantI, bool wantK) {
  if (nu >= 0) return NonNegativeOrder(nu, x, wantI, wantK);
  const Extended mu = -nu;
  const Pair p = NonNegativeOrder(mu, x, wantI, true);
  Pair out;
  if (wantI) out.i = RequireInRange(p.i + kTwoOverPi * std::sin(kPi * mu) * p.k);
  out.k = p.k;
  return out;
}

bool IsWhole(Extended nu) {
  return nu == std::rint(nu);
}

Pair Compute(Extended nu, Extended x, bool wantI, bool wantK) {
  // I_ν and K_ν of orders ≤ −1 are not defined here; NaN in either argument is no number.
  if (!(nu > -1) || std::isinf(nu) || std::isnan(x)) Invalid();
  if (x < 0) {
    // I_n(−x) = (−1)^n·I_n(x) (A&S 9.6.30); K and fractional orders are complex there.
    if (wantK || !IsWhole(nu)) Invalid();
    Pair p = Compute(nu, -x, true, false);
    if (std::fmod(nu, 2.0L) != 0) p.i = -p.i;
    return p;
  }
  if (x == 0) {
    // I_0(0) = 1 and I_ν(0) = 0 for ν > 0; K and I of a negative order have a pole.
    if (wantK || nu < 0) Overflow();
    return Pair{nu == 0 ? 1.0L : 0.0L, 0};
  }
  if (std::isinf(x)) {
    if (wantI) Overflow();
    return Pair{};
  }
  return Positive(nu, x, wantI, wantK);
}

}  // namespace

void BesselIK(Extended nu, Extended x, Extended& I, Extended& K) {
  const Pair values = Compute(nu, x, true, true);
  I = values.i;
  K = values.k;
}

// Each entry leaves out the half of the pair it does not return; its value is the worker's.
// Orders 0 and 1 at a positive finite argument, the commonest calls, go to their kernels at once.
Extended BesselI(Extended nu, Extended x) {
  if (x > 0 && x <= std::numeric_limits<Extended>::max()) {
    if (nu == 0) return BesselI0Positive(x);
    if (nu == 1) return BesselI1Positive(x);
  }
  return Compute(nu, x, true, false).i;
}

Extended BesselK(Extended nu, Extended x) {
  if (x > 0 && x <= std::numeric_limits<Extended>::max()) {
    if (nu == 0) return BesselK0Positive(x);
    if (nu == 1) return BesselK1Positive(x);
  }
  return Compute(nu, x, false, true).k;
}

}  // namespace orvelta
