#include "special/BesselSupport.h"

#include <cmath>
#include <limits>

#include "core/SinCos.h"

namespace orvelta {

namespace {

// Coefficients of the power series 1/Γ(z) = Σ G[k]·z^k (A&S 6.1.34), G[0] unused.
constexpr Extended kGammaSeries[27] = {
    0.0L,
    1.0L,
    5.772156649015329e-1L,
    -6.558780715202538e-1L,
    -4.20026350340952e-2L,
    1.665386113822915e-1L,
    -4.21977345555443e-2L,
    -9.621971527877e-3L,
    7.218943246663e-3L,
    -1.1651675918591e-3L,
    -2.152416741149e-4L,
    1.280502823882e-4L,
    -2.01348547807e-5L,
    -1.2504934821e-6L,
    1.133027232e-6L,
    -2.056338417e-7L,
    6.116095e-9L,
    5.0020075e-9L,
    -1.1812746e-9L,
    1.043427e-10L,
    7.7823e-12L,
    -3.6968e-12L,
    5.1e-13L,
    -2.06e-14L,
    -5.4e-15L,
    1.4e-15L,
    1e-16L,
};

constexpr Extended kPi16 = 3.141592653589793L;
constexpr Extended kPoleValue = 1e300L;
constexpr int kSecantSteps = 20;
const Extended kLog10Of628 = std::log10(6.28L);
constexpr Extended kLargest = std::numeric_limits<Extended>::max();

// BesselEnvelope(k, a) with log10(1.36·a) formed once per search: one logarithm per step.
struct Envelope {
  Extended logScaled;  // log10(1.36·a)
  Extended operator()(int k) const {
    // The envelope only steers a search for an integer index, so the double logarithm (about
    // a fifth of the extended one's cost) is accurate enough.
    const Extended logK = std::log10(static_cast<double>(k));
    return 0.5L * (kLog10Of628 + logK) - k * (logScaled - logK);
  }
};

// Secant search for the index r at which BesselEnvelope(r, a) reaches the target, started at p
// and p + 5 (Zhang and Jin, routine MSTA1). The index is kept ≥ 1 where the envelope is defined,
// and a flat secant ends the search instead of dividing by zero.
int EnvelopeSecant(Extended a, int p, Extended target) {
  const Envelope envelope{std::log10(1.36L * a)};
  if (p < 1) p = 1;
  Extended fp = envelope(p) - target;
  int q = p + 5;
  Extended fq = envelope(q) - target;
  int r = q;
  for (int step = 0; step < kSecantSteps; ++step) {
    if (fq == 0.0L || fp == fq) break;
    const Extended next = std::trunc(q - (q - p) / (1.0L - fp / fq));
    r = next < 1.0L ? 1 : next > 2e9L ? 2000000000 : static_cast<int>(next);
    const Extended fr = envelope(r) - target;
    if (r == q) break;
    p = q;
    fp = fq;
    q = r;
    fq = fr;
  }
  return r;
}

// Trunc(1.1·a) + 1, saturated so that huge arguments cannot overflow the index.
int EnvelopeFirstGuess(Extended a) {
  const Extended p = std::trunc(1.1L * a) + 1.0L;
  return p > 2e9L ? 2000000000 : static_cast<int>(p);
}

}  // namespace

Extended GammaFn(Extended x) {
  if (x == std::trunc(x)) {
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
  Extended g = kGammaSeries[26];
  for (int k = 25; k >= 1; --k) g = g * z + kGammaSeries[k];
  Extended gamma = 1.0L / (g * z);
  if (ax > 1.0L) {
    gamma *= r;
    // Reflection Γ(x)·Γ(−x) = −π / (x·sin πx), A&S 6.1.17.
    if (x < 0.0L) gamma = -kPi16 / (x * gamma * Sin(kPi16 * x));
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
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
    return PowerInt(base, static_cast<int>(exponent));
  }
  return std::exp(exponent * std::log(base));
}

Extended BesselEnvelope(int k, Extended x) {
  const Extended kk = k;
  return 0.5L * std::log10(6.28L * kk) - kk * std::log10(1.36L * x / kk);
}

int BackwardStart(Extended x, int mp) {
  const Extended a = std::fabs(x);
  return EnvelopeSecant(a, EnvelopeFirstGuess(a), mp);
}

int BackwardStartForOrder(Extended x, int k, int mp) {
  const Extended a = std::fabs(x);
  const Extended h = 0.5L * mp;
  const Extended e = BesselEnvelope(k, a);
  const int start = EnvelopeSecant(a, e <= h ? EnvelopeFirstGuess(a) : k, e <= h ? mp : h + e);
  return start > 2000000000 - 10 ? 2000000000 : start + 10;
}

}  // namespace orvelta
