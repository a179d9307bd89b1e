#include "special/BesselIK.h"

#include <algorithm>
#include <cmath>

#include "core/MathError.h"
#include "core/SinCos.h"
#include "special/BesselMX.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

constexpr Extended kSmallArgument = 1e-100L;
constexpr Extended kSentinelK = -1e300L;
constexpr Extended kPi = 3.14159265358979323851L;
constexpr Extended kHalfPi = 1.57079632679489661926L;
constexpr Extended kTwoPi = 6.28318530717958647703L;
constexpr Extended kLn2 = 0.693147180559945309417232121458L;
constexpr Extended kEuler = 0.5772156649015329L;
constexpr Extended kSeriesTolerance = 1e-15L;
constexpr Extended kRecurrenceSeed = 1e-100L;
constexpr Extended kSeriesLimitI = 18;
constexpr Extended kSeriesLimitK = 9;
constexpr int kDigitsTarget = 15;

// Above this argument e^x comes close to the end of the extended range (e^11356 ≈ 1.2e4932),
// so I is carried as e^(−x)·I and K as e^x·K, and the factor is applied once at the end.
constexpr Extended kScaledFrom = 11000;
// From this order on the recurrences, whose length grows with ν, give way to the uniform
// asymptotic expansion, whose first omitted term is below 1e-20 there.
constexpr Extended kUniformFrom = 1e5L;
// Past this argument every order below kUniformFrom has I_ν(x) ≥ I_1e5(1e6) ≈ e^995000 and
// K_ν(x) ≤ K_1e5(1e6) ≈ e^−995000 (I falls and K rises with the order).
constexpr Extended kFarFrom = 1e6L;
// The backward recurrence is brought down by 2^−3000 whenever it passes 2^3000: its values grow
// like I_0/I_k, which leaves the range for small x or large orders.
constexpr int kRescaleBits = 3000;
constexpr Extended kRescaleAbove = 0x1p3000L;

struct Pair {
  Extended i;
  Extended k;
};

int AsymptoticTerms(Extended x) {
  return x >= 50 ? 8 : x >= 35 ? 10 : 14;
}

// v·e^y·2^bits without forming e^y, which may leave the range while the product does not.
Extended ScaleByExp(Extended v, Extended y, long bits) {
  const Extended q = std::nearbyint(y / kLn2);
  // Far beyond the extended range either way (e.g. a huge order): the sign of q decides.
  if (!(std::fabs(q) < 1e6L)) return std::ldexp(v, q > 0 ? 100000 : -100000);
  const long shift = static_cast<long>(q) + bits;
  const int clamped = static_cast<int>(std::clamp(shift, -100000L, 100000L));
  return std::ldexp(v * std::exp(y - q * kLn2), clamped);
}

[[noreturn]] void Overflow() {
  throw MathError(MathFault::Overflow);
}

Extended RequireInRange(Extended value) {
  if (!std::isfinite(value)) Overflow();
  return value;
}

// Uniform expansions for large orders, DLMF 10.41.3 and 10.41.4 with U_0 … U_3 (10.41.10).
Pair UniformExpansion(Extended nu, Extended x, bool wantI, bool wantK) {
  const Extended z = x / nu;
  const Extended s = std::hypot(1.0L, z);
  const Extended p = 1 / s;
  const Extended p2 = p * p;
  const Extended eta = s + std::log(z / (1 + s));
  const Extended u1 = p * (3 - 5 * p2) / 24;
  const Extended u2 = p2 * (81 + p2 * (-462 + p2 * 385)) / 1152;
  const Extended u3 = p * p2 * (30375 + p2 * (-369603 + p2 * (765765 - p2 * 425425))) / 414720;
  const Extended v = 1 / nu;
  const Extended quarterRoot = std::sqrt(s);
  Pair out{0, 0};
  if (wantI) {
    const Extended sum = 1 + v * (u1 + v * (u2 + v * u3));
    out.i = RequireInRange(ScaleByExp(sum / (std::sqrt(kTwoPi * nu) * quarterRoot), nu * eta, 0));
  }
  if (wantK) {
    const Extended sum = 1 - v * (u1 - v * (u2 - v * u3));
    out.k = RequireInRange(ScaleByExp(std::sqrt(kHalfPi / nu) * sum / quarterRoot, -nu * eta, 0));
  }
  return out;
}

// Backward recurrence g_k = (2(ν₀+k+1)/x)·g_(k+1) + g_(k+2) from g_(m+2) = 0, g_(m+1) = 1e-100
// (Miller's algorithm): g_k is proportional to I_(ν₀+k), the solution that falls with k.
struct Ratios {
  Extended g0;
  Extended g1;
  Extended gn;     // g at the output index n ≥ 2, times 2^(kRescaleBits·shift)
  long shift = 0;  // rescalings applied after gn was taken
};

Ratios BackwardRecurrence(Extended nu0, Extended x, int n, int m) {
  Ratios r{};
  Extended ahead = 0;               // g_(k+2)
  Extended next = kRecurrenceSeed;  // g_(k+1)
  for (int k = m; k >= 0; --k) {
    const Extended g = (2 * (nu0 + k + 1) / x) * next + ahead;
    ahead = next;
    next = g;
    if (next > kRescaleAbove) {
      next = std::ldexp(next, -kRescaleBits);
      ahead = std::ldexp(ahead, -kRescaleBits);
      if (k < n) ++r.shift;
    }
    if (k == n) r.gn = next;
  }
  r.g0 = next;
  r.g1 = ahead;
  return r;
}

// I_ν₀ by the ascending series (x ≤ 18, A&S 9.6.10) or by the large-argument expansion
// (A&S 9.7.1), the latter without its factor e^x when the result is scaled.
Extended IFractional(Extended nu0, Extended x, Extended x2, Extended a1, bool scaled) {
  Extended s = 1;
  Extended t = 1;
  if (x <= kSeriesLimitI) {
    for (int k = 1; k <= 30; ++k) {
      t = (t * 0.25L) * x2 / (k * (k + nu0));
      s += t;
      if (std::fabs(t / s) < kSeriesTolerance) break;
    }
    return s * a1;
  }
  const Extended mu = 4 * nu0 * nu0;
  const int terms = AsymptoticTerms(x);
  for (int k = 1; k <= terms; ++k) {
    const Extended odd = 2 * k - 1;
    t = t * -0.125L * (mu - odd * odd) / (k * x);
    s += t;
  }
  return (scaled ? 1 : std::exp(x)) / std::sqrt(kTwoPi * x) * s;
}

// K_ν₀: for x ≤ 9 the series of A&S 9.6.13 (integer order) or of K = (π/2)(I_−ν − I_ν)/sin νπ
// (A&S 9.6.2); above, the large-argument expansion (A&S 9.7.2), scaled like IFractional.
Extended KFractional(Extended nu0, Extended x, Extended x2, Extended a1, bool scaled) {
  if (x <= kSeriesLimitK && nu0 == 0) {
    const Extended c = -std::log(x / 2) - kEuler;
    Extended harmonic = 0;
    Extended r = 1;
    Extended s = 0;
    for (int k = 1; k <= 50; ++k) {
      harmonic += 1.0L / k;
      r = r * 0.25L / (k * k) * x2;
      s += r * (harmonic + c);
      // Converged when the parts of the term are negligible, not their sum: H_k + c vanishes
      // near x = 3.05, 5.03, 7.02, … (written without a division so that S = 0 raises no flag).
      if (r * (harmonic + std::fabs(c)) < kSeriesTolerance * std::fabs(s)) break;
    }
    return c + s;
  }
  if (x <= kSeriesLimitK) {
    const Extended a2 = PowerReal(2 / x, nu0) / GammaFn(1 - nu0);
    Extended s = a2 - a1;
    Extended rho1 = 1;
    Extended rho2 = 1;
    for (int k = 1; k <= 120; ++k) {
      rho1 = (rho1 * 0.25L) * x2 / (k * (k - nu0));
      rho2 = (rho2 * 0.25L) * x2 / (k * (k + nu0));
      s = (s + a2 * rho1) - a1 * rho2;
      // Both parts must be negligible: their difference vanishes whenever (2/x)^2ν₀·
      // Γ(1+ν₀)Γ(k+1+ν₀) = Γ(1−ν₀)Γ(k+1−ν₀), e.g. for ν₀ = 1/2 at x = 2k + 1.
      if (std::max(a2 * rho1, a1 * rho2) < kSeriesTolerance * std::fabs(s)) break;
    }
    return kHalfPi * s / Sin(kPi * nu0);
  }
  const Extended mu = 4 * nu0 * nu0;
  const int terms = AsymptoticTerms(x);
  Extended s = 1;
  Extended t = 1;
  for (int k = 1; k <= terms; ++k) {
    const Extended odd = 2 * k - 1;
    t = t * 0.125L * (mu - odd * odd) / (k * x);
    s += t;
  }
  return (scaled ? 1 : std::exp(-x)) * std::sqrt(kHalfPi / x) * s;
}

Pair Compute(Extended nu, Extended x, bool wantI, bool wantK) {
  // I_ν and K_ν of orders ≤ −1 are not defined here; NaN in either argument is no number.
  if (!(nu > -1) || std::isinf(nu) || std::isnan(x)) throw MathError(MathFault::InvalidOperation);
  if (x < kSmallArgument) return {nu == 0 ? 1.0L : 0.0L, kSentinelK};
  if (nu >= kUniformFrom) {
    if (std::isinf(x)) {
      if (wantI) Overflow();
      return {0, 0};
    }
    return UniformExpansion(nu, x, wantI, wantK);
  }
  if (x > kFarFrom) {
    if (wantI) Overflow();
    return {0, 0};
  }

  const Extended x2 = x * x;
  const int n = static_cast<int>(std::trunc(nu));
  const Extended nu0 = nu - n;
  const int depth = n == 0 ? 1 : n;  // K_(ν₀+1) needs I_(ν₀+1) even for n = 0
  const bool scaled = x > kScaledFrom;
  const Extended a1 = nu0 == 0 ? 1 : PowerReal(x / 2, nu0) / GammaFn(nu0 + 1);
  const Extended i0 = IFractional(nu0, x, x2, a1, scaled);
  const Extended scaleI = scaled ? x : 0;

  Pair out{0, 0};
  if (wantI && n == 0) {
    out.i = scaled ? RequireInRange(ScaleByExp(i0, scaleI, 0)) : i0;
    if (!wantK) return out;
  }

  // Started for the order asked for, also where I of that order is below 10^−200: the value
  // then underflows towards 0 instead of being replaced by that of a lower order.
  const int m = std::max(BackwardStartForOrder(x, depth, kDigitsTarget), depth + 1);
  const Ratios g = BackwardRecurrence(nu0, x, n, m);
  const Extended i1 = (g.g1 / g.g0) * i0;

  if (wantI && n >= 1) {
    Extended value = i1;
    long bits = 0;
    if (n >= 2) {
      value = (g.gn / g.g0) * i0;
      bits = -static_cast<long>(kRescaleBits) * g.shift;
    }
    if (scaled) {
      value = ScaleByExp(value, scaleI, bits);
    } else if (bits != 0) {
      value = std::ldexp(value, static_cast<int>(std::max(bits, -100000L)));
    }
    out.i = RequireInRange(value);
  }
  if (!wantK) return out;

  // Wronskian I_ν K_(ν+1) + I_(ν+1) K_ν = 1/x (A&S 9.6.15), then the forward recurrence
  // K_(ν+1) = (2ν/x)·K_ν + K_(ν−1) (A&S 9.6.26), stable for K, which grows with the order.
  const Extended k0 = KFractional(nu0, x, x2, a1, scaled);
  Extended kPrevious = k0;
  Extended kCurrent = (1 / x - i1 * k0) / i0;
  long shift = 0;  // the recurrence is carried as K·2^(−kRescaleBits·shift)
  for (int k = 2; k <= n; ++k) {
    const Extended kNext = (2 * (nu0 + k - 1) / x) * kCurrent + kPrevious;
    kPrevious = kCurrent;
    kCurrent = kNext;
    if (kCurrent > kRescaleAbove) {
      kCurrent = std::ldexp(kCurrent, -kRescaleBits);
      kPrevious = std::ldexp(kPrevious, -kRescaleBits);
      ++shift;
    }
  }
  Extended value = n == 0 ? k0 : kCurrent;
  const long bits = static_cast<long>(kRescaleBits) * shift;
  if (scaled) {
    value = ScaleByExp(value, -x, bits);
  } else if (bits != 0) {
    value = std::ldexp(value, static_cast<int>(std::min(bits, 100000L)));
  }
  out.k = RequireInRange(value);
  return out;
}

}  // namespace

void BesselIK(Extended nu, Extended x, Extended& I, Extended& K) {
  const Pair values = Compute(nu, x, true, true);
  I = values.i;
  K = values.k;
}

// Each entry leaves out the half of the pair it does not return; its value is the worker's.
Extended BesselI(Extended nu, Extended x) {
  return Compute(nu, x, true, false).i;
}

Extended BesselK(Extended nu, Extended x) {
  return Compute(nu, x, false, true).k;
}

}  // namespace orvelta
