#include "special/BesselSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "core/Constants.h"

namespace orvelta {

namespace {

// c_k of 1/Γ(1 + x) = Σ c_k·x^k (DLMF 5.7.1 shifted by one), so 1/Γ(z) = z·Σ c_k·z^k.
constexpr Extended kRecipGamma[] = {
#include "special/tables/RecipGammaSeries.inc"
};
constexpr int kRecipGammaTerms = static_cast<int>(std::size(kRecipGamma));

constexpr Extended kLn2 = std::numbers::ln2_v<Extended>;
constexpr Extended kLn2High = 0x1.62e42fefp-1L;  // ln 2 to 33 bits
constexpr Extended kLn2Low = kLn2 - kLn2High;
// The large-argument expansions stop once a term is below half an extended ulp of their sum
// (about 1), or after this many terms; the callers use them only where fewer suffice.
constexpr Extended kLargeArgumentTolerance = 0x1p-65L;
constexpr int kLargeArgumentTerms = 60;

static_assert(kLargeArgumentTerms < kReciprocalCount);

constexpr Extended kPoleValue = 1e300L;
constexpr Extended kLargest = std::numeric_limits<Extended>::max();

}  // namespace

Extended RecipGammaShifted(Extended x) {
  Extended s = kRecipGamma[kRecipGammaTerms - 1];
  for (int k = kRecipGammaTerms - 2; k >= 0; --k) s = s * x + kRecipGamma[k];
  return s;
}

TemmeGammas TemmeGammaTerms(Extended mu) {
  // 1/Γ(1 ± μ) = Σ (±μ)^k·c_k: γ₂ is the even part and γ₁ minus the odd part over μ, so both
  // come without the cancellation of the difference quotient.
  const Extended m2 = mu * mu;
  static_assert(kRecipGammaTerms % 2 == 0);
  Extended even = kRecipGamma[kRecipGammaTerms - 2];
  Extended odd = kRecipGamma[kRecipGammaTerms - 1];
  for (int k = kRecipGammaTerms - 4; k >= 0; k -= 2) {
    even = even * m2 + kRecipGamma[k];
    odd = odd * m2 + kRecipGamma[k + 1];
  }
  return TemmeGammas{-odd, even, even + mu * odd, even - mu * odd};
}

TemmeStart TemmeSeriesStart(Extended mu, Extended x) {
  constexpr Extended kEpsilon = std::numeric_limits<Extended>::epsilon();
  const Extended pimu = kPi * mu;
  const Extended fact = std::fabs(pimu) < kEpsilon ? 1 : pimu / std::sin(pimu);
  const Extended d = -std::log(x / 2);
  const Extended e = mu * d;
  // One exponential serves cosh, e^e and, away from 0 where it would cancel, sinh.
  const Extended expE = std::exp(e);
  const Extended inverse = 1 / expE;
  const Extended sinhE = std::fabs(e) < 0.5L ? std::sinh(e) : (expE - inverse) / 2;
  const Extended sinhOverE = std::fabs(e) < kEpsilon ? 1 : sinhE / e;
  const TemmeGammas g = TemmeGammaTerms(mu);
  const Extended f0 = fact * (g.gam1 * (expE + inverse) / 2 + g.gam2 * sinhOverE * d);
  return TemmeStart{f0, expE, g.recipPlus, g.recipMinus};
}

AsymptoticSums LargeArgumentSums(Extended nu, Extended x, bool alternatePairs) {
  const Extended mu = 4 * nu * nu;
  const Extended inverseEightX = 1 / (8 * x);
  AsymptoticSums sums{1, 0, false};
  Extended t = 1;
  for (int k = 1; k <= kLargeArgumentTerms; ++k) {
    const Extended odd = 2 * k - 1;
    const Extended previous = std::fabs(t);
    // Multiplications only: a division would cost as much as the rest of the term.
    t = t * (mu - odd * odd) * (kReciprocal.value[k] * inverseEightX);
    // Hankel's P and Q take the terms with the signs +, +, −, −, …; the I/K sums with +, +, +.
    const Extended signed_ = alternatePairs && (k & 2) ? -t : t;
    (k % 2 == 0 ? sums.even : sums.odd) += signed_;
    const Extended size = std::fabs(t);
    if (size < kLargeArgumentTolerance) {
      sums.converged = true;
      break;
    }
    // Past its smallest term the expansion only diverges: the caller takes another path.
    if (k > 2 && size > previous && size > 1e-3L) break;
  }
  return sums;
}

Extended ScaleByExp(Extended v, Extended y, long bits) {
  const Extended q = std::nearbyint(y / kLn2);
  // q·ln 2 in two parts (Cody and Waite): q·kLn2High is exact for |q| < 2^31, so the reduced
  // exponent keeps its digits even when y is in the thousands.
  // Far beyond the extended range either way (e.g. a huge order): the sign of q decides.
  if (!(std::fabs(q) < 1e6L)) return std::ldexp(v, q > 0 ? 100000 : -100000);
  const long shift = static_cast<long>(q) + bits;
  const int clamped = static_cast<int>(std::clamp(shift, -100000L, 100000L));
  return std::ldexp(v * std::exp((y - q * kLn2High) - q * kLn2Low), clamped);
}

Extended GammaFn(Extended x) {
  if (x == std::rint(x)) {
    if (x <= 0.0L) return kPoleValue;
    Extended product = 1.0L;
    // Once the product has overflowed the loop stops: Γ(x) overflows for x > 1755.
    for (Extended k = 2.0L; k < x && product <= kLargest; k += 1.0L) product *= k;
    return product;
  }
  const Extended ax = std::fabs(x);
  Extended z = x;
  Extended r = 1.0L;
  if (ax > 1.0L) {
    z = ax;
    const Extended m = std::trunc(z);
    for (Extended k = 1.0L; k <= m && r <= kLargest; k += 1.0L) r *= z - k;
    z -= m;
  }
  const Extended gamma0 = 1.0L / (z * RecipGammaShifted(z));
  Extended gamma = gamma0;
  if (ax > 1.0L) {
    gamma *= r;
    // Reflection Γ(x)·Γ(−x) = −π / (x·sin πx), A&S 6.1.17.
    if (x < 0.0L) gamma = -kPi / (x * gamma * std::sin(kPi * x));
  }
  return gamma;
}

Extended PowerInt(Extended base, int k) {
  // Binary powering; the exponent is widened so that |INT_MIN| is representable.
  long long e = k < 0 ? -static_cast<long long>(k) : k;
  Extended result = 1.0L;
  while (e > 0) {
    while ((e & 1) == 0) {
      e >>= 1;
      base *= base;
    }
    --e;
    result *= base;
  }
  return k < 0 ? 1.0L / result : result;
}

Extended PowerReal(Extended base, Extended exponent) {
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L && exponent > 0.0L) return 0.0L;
  if (exponent == std::rint(exponent) && std::fabs(exponent) <= kInt32Max) {
    return PowerInt(base, static_cast<int>(exponent));
  }
  return std::exp(exponent * std::log(base));
}

}  // namespace orvelta
