#include "special/BesselJY.h"

#include <cmath>
#include <limits>

#include "core/MathError.h"
#include "core/SinCos.h"
#include "special/BesselMX.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

constexpr Extended kTinyArgument = 1e-100L;
constexpr Extended kYAtZero = -1e300L;
constexpr Extended kPi16 = 3.141592653589793L;
constexpr Extended kTwoOverPi14 = 0.63661977236758L;
constexpr Extended kEuler = 0.5772156649015329L;
constexpr Extended kSeriesTolerance = 1e-15L;
constexpr Extended kAsymptoticSwitch = 12.0L;
constexpr Extended kAsymptoticFactor = 0.0078125L;
constexpr Extended kSeed = 1e-100L;
constexpr int kSeriesTerms = 40;
constexpr int kIntegerYTerms = 30;
constexpr int kOrderDigits = 15;
// Backward recurrence values are rescaled by this factor before they leave the extended range.
constexpr Extended kRescaleAbove = 1e1000L;
constexpr Extended kRescaleBy = 1e-1000L;
// The envelope bounds −log10|J_k(x)| from below ((x/2)^k/k! with Stirling), so above this J_k is
// smaller than the least subnormal extended value and is 0.
constexpr Extended kUnderflowDecades = 5000.0L;
constexpr Extended kLargestOrder = 2147483647.0L;

// J, Y at the orders ν₀ and ν₀ + 1, which every path starts from.
struct Seeds {
  Extended j0 = 0.0L, j1 = 0.0L, y0 = 0.0L, y1 = 0.0L;
};

struct Order {
  Extended nu;
  Extended nu0;  // fractional part, in (−1, 1)
  int n;         // integer part, ≥ 0
};

Order SplitOrder(Extended nu, Extended x) {
  if (std::isnan(nu) || std::isnan(x) || std::isinf(x) || nu <= -1.0L || nu > kLargestOrder) {
    throw MathError(MathFault::InvalidOperation);
  }
  const Extended whole = std::trunc(nu);
  return Order{nu, nu - whole, static_cast<int>(whole)};
}

// Two of the sums Σ (−x²/4)^k/(k!·(1 + shift)_k) of the ascending series, A&S 9.1.10: shift = λ
// for J_λ, shift = −λ for J_{−λ}. Each sum keeps its own stopping test; running two at once
// lets their divisions overlap.
void AscendingSums(Extended shiftA, Extended shiftB, Extended x2, Extended& a, Extended& b) {
  const Extended q = -0.25L * x2;
  Extended ta = 1.0L, tb = 1.0L;
  bool doneA = false, doneB = false;
  a = b = 1.0L;
  for (int k = 1; k <= kSeriesTerms && !(doneA && doneB); ++k) {
    if (!doneA) {
      ta = ta * q / (k * (k + shiftA));
      a += ta;
      doneA = std::fabs(a) * kSeriesTolerance > std::fabs(ta);
    }
    if (!doneB) {
      tb = tb * q / (k * (k + shiftB));
      b += tb;
      doneB = std::fabs(b) * kSeriesTolerance > std::fabs(tb);
    }
  }
}

// The prefactors (x/2)^λ/Γ(λ+1) of the orders ν₀ and ν₀ + 1 share one power and one gamma
// value: (x/2)^(ν₀+1) = (x/2)^ν₀·(x/2) and Γ(ν₀+2) = (ν₀+1)·Γ(ν₀+1).
struct SeriesPrefactors {
  Extended power;  // (x/2)^ν₀
  Extended gamma;  // Γ(ν₀ + 1)
};

SeriesPrefactors Prefactors(Extended nu0, Extended x) {
  return SeriesPrefactors{PowerReal(0.5L * x, nu0), GammaFn(nu0 + 1.0L)};
}

// cos and sin of 0.5·π (16-digit π): the phase of order ν₀ + 1 is that of ν₀ minus this angle,
// so one sine/cosine pair serves both orders.
const Extended kCosHalfPi16 = std::cos(0.5L * kPi16);
const Extended kSinHalfPi16 = std::sin(0.5L * kPi16);

// −0.0078125/(k·(2k−1)) and −0.0078125/(k·(2k+1)): the fixed factors of the ratios of
// successive terms of P and Q in Hankel's expansion, k = 1 … 11.
struct HankelFactors {
  Extended p[12];
  Extended q[12];
};

constexpr HankelFactors MakeHankelFactors() {
  HankelFactors f{};
  for (int k = 1; k < 12; ++k) {
    f.p[k] = -kAsymptoticFactor / (k * (2 * k - 1));
    f.q[k] = -kAsymptoticFactor / (k * (2 * k + 1));
  }
  return f;
}

constexpr HankelFactors kHankelFactors = MakeHankelFactors();
constexpr const Extended* kHankelP = kHankelFactors.p;
constexpr const Extended* kHankelQ = kHankelFactors.q;

// 1/k for the harmonic numbers of the integer-order Y series, k = 0 … 31.
struct Reciprocals {
  Extended of[kIntegerYTerms + 2];
};

constexpr Reciprocals MakeReciprocals() {
  Reciprocals r{};
  for (int k = 1; k < kIntegerYTerms + 2; ++k) r.of[k] = 1.0L / k;
  return r;
}

constexpr Reciprocals kReciprocals = MakeReciprocals();

// Hankel's asymptotic expansion, A&S 9.2.5–9.2.10, for J and Y at ν₀ and ν₀ + 1 (x > 12).
void HankelSeeds(Extended nu0, Extended x, Extended x2, Seeds& s) {
  const int terms = x >= 50.0L ? 8 : x >= 35.0L ? 10 : 11;
  const Extended amplitude = std::sqrt(kTwoOverPi14 / x);
  const Extended phase = x - (0.5L * nu0 + 0.25L) * kPi16;
  const Extended cs0 = Cos(phase), sn0 = Sin(phase);
  const Extended inverseX2 = 1.0L / x2;
  for (int j = 0; j <= 1; ++j) {
    const Extended order = j + nu0;
    const Extended mu = 4.0L * order * order;
    Extended p = 1.0L, pk = 1.0L, q = 1.0L, qk = 1.0L;
    for (int k = 1; k <= terms; ++k) {
      const Extended a = 4 * k - 3, b = 4 * k - 1, c = 4 * k + 1;
      pk = pk * kHankelP[k] * (mu - a * a) * (mu - b * b) * inverseX2;
      qk = qk * kHankelQ[k] * (mu - b * b) * (mu - c * c) * inverseX2;
      p += pk;
      q += qk;
    }
    q = 0.125L * (mu - 1.0L) * q / x;
    const Extended cs = j == 0 ? cs0 : cs0 * kCosHalfPi16 + sn0 * kSinHalfPi16;
    const Extended sn = j == 0 ? sn0 : sn0 * kCosHalfPi16 - cs0 * kSinHalfPi16;
    (j == 0 ? s.j0 : s.j1) = amplitude * (p * cs - q * sn);
    (j == 0 ? s.y0 : s.y1) = amplitude * (p * sn + q * cs);
  }
}

// Y at ν₀ and ν₀ + 1 for x ≤ 12 from the J seeds: A&S 9.1.2 for a fractional order, with
// J_{−λ}(x) = Σ·(2/x)^λ/Γ(1−λ), the logarithmic series A&S 9.1.11 (ψ written through harmonic
// numbers) for an integer one.
void SeriesYSeeds(Extended nu0, Extended x, Extended x2, const SeriesPrefactors& f, Seeds& s) {
  if (nu0 != 0.0L) {
    // (2/x)^λ = 1/(x/2)^λ, and Γ(−ν₀) = Γ(1−ν₀)/(−ν₀).
    const Extended gammaReflected = GammaFn(1.0L - nu0);
    Extended sum0, sum1;
    AscendingSums(-nu0, -nu0 - 1.0L, x2, sum0, sum1);
    const Extended u0 = sum0 / (f.power * gammaReflected);
    const Extended u1 = sum1 * -nu0 / (f.power * 0.5L * x * gammaReflected);
    const Extended cs = Cos(kPi16 * nu0), sn = Sin(kPi16 * nu0);
    s.y0 = (s.j0 * cs - u0) / sn;
    s.y1 = (s.j1 * cs + u1) / sn;
    return;
  }
  const Extended e = std::log(0.5L * x) + kEuler;
  Extended harmonic = 0.0L, r = 1.0L, s0 = 0.0L, t = 1.0L, s1 = 1.0L;
  const Extended q = -0.25L * x2;
  const Extended* inv = kReciprocals.of;
  for (int k = 1; k <= kIntegerYTerms; ++k) {
    harmonic += inv[k];
    r = r * q / (static_cast<Extended>(k) * k);
    s0 += r * harmonic;
    t = t * q / (static_cast<Extended>(k) * (k + 1));
    s1 += t * (2.0L * harmonic + inv[k + 1]);
  }
  s.y0 = (e * s.j0 - s0) * kTwoOverPi14;
  s.y1 = (e * s.j1 - 1.0L / x - 0.25L * x * s1) * kTwoOverPi14;
}

// J (and, for x > 12, Y) at ν₀ and ν₀ + 1.
void Seed(Extended nu0, Extended x, Extended x2, bool wantY, Seeds& s) {
  if (x > kAsymptoticSwitch) {
    HankelSeeds(nu0, x, x2, s);
    return;
  }
  const SeriesPrefactors f = Prefactors(nu0, x);
  Extended sum0, sum1;
  AscendingSums(nu0, nu0 + 1.0L, x2, sum0, sum1);
  s.j0 = sum0 * f.power / f.gamma;
  s.j1 = sum1 * f.power * 0.5L * x / (f.gamma * (nu0 + 1.0L));
  if (wantY) SeriesYSeeds(nu0, x, x2, f, s);
}

// J at the orders ν₀ + n and ν₀ + n + 1 from the seeds. Forward recurrence (A&S 9.1.27) while
// the order stays below 0.9·x, where it is stable; Miller's backward recurrence otherwise,
// normalised by the larger seed. The backward values are rescaled instead of letting the order
// drop when J falls far below the double range: the result is always of the asked order.
void JAtOrder(Extended nu0, int n, Extended x, const Seeds& s, Extended& jn, Extended& jn1) {
  const int top = n + 1;
  if (n == 0) {
    jn = s.j0;
    jn1 = s.j1;
    return;
  }
  if (std::trunc(0.9L * x) >= top) {
    Extended u2 = s.j0, u1 = s.j1;
    for (int k = 2; k <= top; ++k) {
      const Extended u = 2.0L * (k + nu0 - 1.0L) / x * u1 - u2;
      u2 = u1;
      u1 = u;
    }
    jn = u2;
    jn1 = u1;
    return;
  }
  if (BesselEnvelope(n, x) > kUnderflowDecades) {
    jn = jn1 = 0.0L;
    return;
  }
  const int m = BackwardStartForOrder(x, top, kOrderDigits);
  Extended g2 = 0.0L, g1 = kSeed, gn = 0.0L, gn1 = 0.0L;
  for (int k = m; k >= 0; --k) {
    Extended g = 2.0L * (nu0 + k + 1.0L) / x * g1 - g2;
    g2 = g1;
    g1 = g;
    if (k == n) gn = g;
    if (k == top) gn1 = g;
    if (std::fabs(g) > kRescaleAbove) {
      g1 *= kRescaleBy;
      g2 *= kRescaleBy;
      gn *= kRescaleBy;
      gn1 *= kRescaleBy;
    }
  }
  // g1 holds g_0 and g2 holds g_1.
  const Extended scale = std::fabs(s.j0) > std::fabs(s.j1) ? s.j0 / g1 : s.j1 / g2;
  jn = scale * gn;
  jn1 = scale * gn1;
}

// The single-order variant keeps the forward/backward switch at the order itself.
Extended JSingle(Extended nu0, int n, Extended x, const Seeds& s) {
  if (n == 0) return s.j0;
  if (n == 1) return s.j1;
  Extended jn, jn1;
  if (std::trunc(0.9L * x) >= n) {
    JAtOrder(nu0, n - 1, x, s, jn, jn1);
    return jn1;
  }
  JAtOrder(nu0, n, x, s, jn, jn1);
  return jn;
}

// Y by forward recurrence (stable for Y at every order). It stops once Y has overflowed, so
// huge orders at small x end quickly with the overflow raised.
Extended YAtOrder(Extended nu0, int n, Extended x, const Seeds& s) {
  if (n == 0) return s.y0;
  Extended h2 = s.y0, h1 = s.y1;
  for (int k = 2; k <= n && std::fabs(h1) <= std::numeric_limits<Extended>::max(); ++k) {
    const Extended h = 2.0L * (k + nu0 - 1.0L) / x * h1 - h2;
    h2 = h1;
    h1 = h;
  }
  return h1;
}

bool IsSmallArgument(const Order& o, Extended x, Extended& j, Extended& y) {
  if (x >= kTinyArgument) return false;
  j = o.nu == 0.0L ? 1.0L : 0.0L;
  y = kYAtZero;
  return true;
}

}  // namespace

void BesselJY(Extended nu, Extended x, Extended& J, Extended& Y) {
  const Order o = SplitOrder(nu, x);
  if (x < 0.0L) throw MathError(MathFault::InvalidOperation);
  if (IsSmallArgument(o, x, J, Y)) return;
  const Extended x2 = x * x;
  Seeds s;
  Seed(o.nu0, x, x2, true, s);
  J = JSingle(o.nu0, o.n, x, s);
  Y = YAtOrder(o.nu0, o.n, x, s);
}

void BesselJPair(Extended nu, Extended x, Extended& J, Extended& J1) {
  const Order o = SplitOrder(nu, x);
  if (x < kTinyArgument) {
    J = nu == 0.0L ? 1.0L : 0.0L;
    J1 = 0.0L;
    return;
  }
  Seeds s;
  Seed(o.nu0, x, x * x, false, s);
  JAtOrder(o.nu0, o.n, x, s, J, J1);
}

Extended BesselJ(Extended nu, Extended x) {
  const Order o = SplitOrder(nu, x);
  if (x < 0.0L) {
    // J_n(−x) = (−1)^n·J_n(x), A&S 9.1.35; a fractional order has no real value there.
    if (o.nu0 != 0.0L) throw MathError(MathFault::InvalidOperation);
    const Extended j = BesselJ(nu, -x);
    return (o.n % 2 == 0) ? j : -j;
  }
  Extended j, y;
  if (IsSmallArgument(o, x, j, y)) return j;
  // Y is not needed for J, so its series and recurrence are skipped.
  Seeds s;
  Seed(o.nu0, x, x * x, false, s);
  return JSingle(o.nu0, o.n, x, s);
}

Extended BesselY(Extended nu, Extended x) {
  const Order o = SplitOrder(nu, x);
  if (x < 0.0L) throw MathError(MathFault::InvalidOperation);
  Extended j, y;
  if (IsSmallArgument(o, x, j, y)) return y;
  // The J recurrence to order n is not needed for Y: only its seeds are.
  const Extended x2 = x * x;
  Seeds s;
  Seed(o.nu0, x, x2, true, s);
  return YAtOrder(o.nu0, o.n, x, s);
}

}  // namespace orvelta
