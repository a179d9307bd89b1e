// Zeros of J_ν, of J'_ν and of the mixed condition z·J'_ν(z) + h·J_ν(z), ν ≥ 0.
//
// Every zero is found inside a bracket that is known to hold exactly that zero, so none is
// skipped or found twice:
// - zeros of J_ν are more than 3.07 apart (Sturm comparison of u'' + (1 + (1/4 − ν²)/x²)u = 0,
//   the equation of √x·J_ν, with x > j_{0,1}; for ν ≥ 1/2 the spacing even exceeds π), so a
//   window of length 3 holds at most one zero, and one of length 6 that starts at a zero holds
//   at most the next one. Windows are walked from the last zero until J_ν changes sign.
// - the mixed roots are bracketed by the zeros of J_ν: z·J'_ν/J_ν = ν − 2·Σ z²/(j_k² − z²)
//   (the log-derivative of J_ν(z) = (z/2)^ν/Γ(ν+1)·Π(1 − z²/j_k²)) decreases from +∞ to −∞ between
//   consecutive zeros of J_ν and from ν at 0 to −∞ on (0, j_1). So each (j_k, j_{k+1}) holds
//   exactly one root, and (0, j_1) holds one more when h > −ν.
//
// Fast path (one evaluation of J_ν and J'_ν a root): from a starting value g (McMahon's
// expansion, DLMF 10.21.19, where it holds; otherwise the uniform expansion, DLMF 10.21.43, the
// asymptotic phase of the mixed condition, or the extrapolated earlier roots) Bessel's equation
// gives the Taylor series of J_ν about g to any order, and the root is that of the polynomial,
// which agrees with F to the extended rounding over the radius it is built for. A root is kept
// only when it proves itself:
// - a zero of J_ν that lies 1.535…6.14 past the previous one is the next one: two zeros at least
//   3.07 apart cannot both fit in a gap below 6.14; the slope must also have the sign (−1)^k;
// - a mixed root is kept when it lies strictly inside its bracket (j_k, j_{k+1}), which holds
//   exactly one, or, past max(2ν, 3), when it lies 1/2…2 least spacings of the mixed roots past
//   the previous root (see LeastMixedSpacing), which needs no zeros of J_ν at all.
// Otherwise, and always for the first root, the windowed search runs: Newton steps with
// bisection safeguard inside the bracket (the published starting values are tried first).
#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/MathError.h"
#include "special/BesselJY.h"
#include "special/BesselMX.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

constexpr Extended kZeroTolerance = 1e-12L;  // absolute change of the iterate
constexpr int kMaxSteps = 200;               // bisection alone needs fewer than 100
constexpr Extended kWindow = 3.0L;
constexpr Extended kWindowFromZero = 6.0L;
constexpr Extended kProbeBeyondGuess = 0.05L;
// The least spacing of consecutive zeros of J_ν for any ν ≥ 0 (file header).
constexpr Extended kMinSpacing = 3.07L;
// j_(0,1), rounded down: no zero of J_ν, ν ≥ 0, lies below it.
constexpr Extended kFirstZeroOfJ0 = 2.404825557695772L;

// F(z) = α·z·J'_ν(z) + β·J_ν(z) and F'(z), with J'' from Bessel's equation:
// (z·J')' = −(z − ν²/z)·J, so no order below ν is ever needed.
struct Condition {
  Extended nu;
  Extended alpha;
  Extended beta;
};

struct Sample {
  Extended f;
  Extended df;
  bool underflowed;  // J and J' are both 0: far left of the turning point
};

Sample Evaluate(const Condition& c, Extended z) {
  Extended j, j1;
  BesselJPair(c.nu, z, j, j1);
  const Extended dj = c.nu / z * j - j1;
  return Sample{c.alpha * z * dj + c.beta * j, -c.alpha * (z - c.nu * c.nu / z) * j + c.beta * dj,
                j == 0.0L && j1 == 0.0L};
}

int SignOf(Extended v) {
  return v > 0.0L ? 1 : -1;
}

// A search that does not converge (never expected: each bracket holds one zero) is an invalid
// operation, as for the Sturm–Liouville eigenvalues.
[[noreturn]] void FailToConverge() {
  throw MathError(MathFault::InvalidOperation);
}

// ---- Taylor series of J_ν about a point, from Bessel's equation --------------------------

// With u(t) = J_ν(g + t) = Σ a_n·t^n, (g+t)²u'' + (g+t)u' + ((g+t)² − ν²)u = 0 gives
//   g²(n+1)(n+2)·a_(n+2) = −[g(n+1)(2n+1)·a_(n+1) + (n² + g² − ν²)·a_n + 2g·a_(n−1) + a_(n−2)].
// The other solution, Y_ν, has coefficients of size g^−n (its singularity at 0), so rounding
// errors that the recurrence picks up stay below ε·Σ(|t|/g)^n: harmless for |t| ≪ g.
constexpr int kMaxTerms = 40;
// 1.75^n/n! is below 2^−64 from n = 26 on: the widest radius the cap still serves.
constexpr Extended kMaxRadius = 1.75L;
// The tail beyond the last term kept is below this share of the largest term.
constexpr Extended kTailShare = 0x1p-66L;

struct TaylorDivisors {
  Extended v[kMaxTerms + 2];
};

constexpr TaylorDivisors MakeTaylorDivisors() {
  TaylorDivisors d{};
  for (int n = 0; n < kMaxTerms + 2; ++n) d.v[n] = 1.0L / ((n + 1.0L) * (n + 2.0L));
  return d;
}

constexpr TaylorDivisors kDivisors = MakeTaylorDivisors();

// F(g + t) = Σ c_n·t^n, n < terms, for F = α·z·J' + β·J.
struct Polynomial {
  Extended center;
  int terms = 0;
  Extended c[kMaxTerms];
};

// The coefficients of F about g from J_ν(g) and J'_ν(g), enough of them for |t| ≤ radius;
// false when the cap is reached first.
bool Expand(const Condition& cond, Extended g, Extended j, Extended dj, Extended radius,
            Polynomial& p) {
  const Extended nu = cond.nu;
  const Extended invG2 = 1.0L / (g * g);
  const Extended gap = (g - nu) * (g + nu);  // g² − ν² without cancellation near the turn
  Extended a[kMaxTerms + 1];
  a[0] = j;
  a[1] = dj;
  p.center = g;
  Extended largest = 0.0L, power = 1.0L, previousTerm = 0.0L;
  for (int n = 0; n < kMaxTerms; ++n) {
    if (n >= 1) {
      const int m = n - 1;  // a_(m+2) from a_(m+1), a_m, a_(m−1), a_(m−2)
      Extended sum = g * ((m + 1.0L) * (2.0L * m + 1.0L)) * a[m + 1] + (m * 1.0L * m + gap) * a[m];
      if (m >= 1) sum += 2.0L * g * a[m - 1];
      if (m >= 2) sum += a[m - 2];
      a[m + 2] = -sum * invG2 * kDivisors.v[m];
    }
    // c_n = α·(g(n+1)·a_(n+1) + n·a_n) + β·a_n; a_(n+1) exists for n + 1 ≤ kMaxTerms.
    const Extended cn = cond.alpha * (g * (n + 1.0L) * a[n + 1] + n * a[n]) + cond.beta * a[n];
    p.c[n] = cn;
    const Extended term = std::fabs(cn) * power;
    largest = std::max(largest, term);
    if (n >= 3 && term + previousTerm <= kTailShare * largest) {
      p.terms = n + 1;
      return true;
    }
    previousTerm = term;
    power *= radius;
  }
  return false;
}

struct PolyValue {
  Extended f, df;
};

PolyValue Horner(const Polynomial& p, Extended t) {
  Extended f = p.c[p.terms - 1], df = 0.0L;
  for (int n = p.terms - 2; n >= 0; --n) {
    df = df * t + f;
    f = f * t + p.c[n];
  }
  return PolyValue{f, df};
}

// Newton on the polynomial from t = 0, kept to |t| ≤ radius; false when it leaves or stalls.
constexpr int kPolyNewtonSteps = 12;

bool PolynomialRoot(const Polynomial& p, Extended radius, Extended& t, Extended& slope) {
  // Each step squares the error, so one below ε·g/4 ends the search after the next.
  const Extended done = 0x1p-61L * std::max(p.center, 1.0L);
  t = 0.0L;
  for (int step = 0; step < kPolyNewtonSteps; ++step) {
    const PolyValue v = Horner(p, t);
    if (v.df == 0.0L) return false;
    const Extended dt = v.f / v.df;
    t -= dt;
    if (!(std::fabs(t) <= radius)) return false;
    if (std::fabs(dt) <= done) {
      slope = Horner(p, t).df;
      return true;
    }
  }
  return false;
}

// The root of F next to g from one evaluation there: false when the polynomial does not reach
// it (a starting value too far away, or J_ν below the range).
bool RootNear(const Condition& cond, Extended g, Extended& root, Extended& slope) {
  if (!(g > 0.0L)) return false;  // a phase start at the origin: J_ν has no pair there
  Extended j, j1;
  BesselJPair(cond.nu, g, j, j1);
  if (j == 0.0L && j1 == 0.0L) return false;
  const Extended dj = cond.nu / g * j - j1;
  const Extended f = cond.alpha * g * dj + cond.beta * j;
  const Extended df = -cond.alpha * (g - cond.nu * cond.nu / g) * j + cond.beta * dj;
  if (df == 0.0L) return false;
  // Twice the first Newton step covers the root; the radius grows if the polynomial says not.
  Extended radius = std::min(kMaxRadius, 2.0L * std::fabs(f / df) + 0x1p-40L * g);
  Polynomial p;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Extended t;
    if (!Expand(cond, g, j, dj, radius, p)) return false;
    if (PolynomialRoot(p, kMaxRadius, t, slope)) {
      if (std::fabs(t) <= radius) {
        root = g + t;
        return true;
      }
      radius = std::min(kMaxRadius, 1.5L * std::fabs(t));
    } else if (radius == kMaxRadius) {
      return false;
    } else {
      radius = kMaxRadius;
    }
  }
  return false;
}

// ---- Starting values ----------------------------------------------------------------------

// McMahon's expansion, DLMF 10.21.19: j_(ν,k) ~ β − m1/(8β) − t3/(8β)³ − t5/(8β)⁵ − t7/(8β)⁷
// with β = (k + ν/2 − 1/4)π, μ = 4ν² and m1 = μ − 1; the t's depend on ν alone.
struct McMahonTerms {
  Extended m1, t3, t5, t7;
};

McMahonTerms McMahonTermsOf(Extended nu) {
  const Extended mu = 4.0L * nu * nu;
  const Extended m1 = mu - 1.0L;
  return McMahonTerms{
      m1, 4.0L * m1 * (7.0L * mu - 31.0L) / 3.0L,
      32.0L * m1 * ((83.0L * mu - 982.0L) * mu + 3779.0L) / 15.0L,
      64.0L * m1 * (((6949.0L * mu - 153855.0L) * mu + 1585743.0L) * mu - 6277237.0L) / 105.0L};
}

Extended McMahon(const McMahonTerms& m, Extended nu, int k) {
  const Extended beta = (k + 0.5L * nu - 0.25L) * kPi;
  const Extended w = 1.0L / (8.0L * beta), w2 = w * w;
  return beta - w * (m.m1 + w2 * (m.t3 + w2 * (m.t5 + w2 * m.t7)));
}

// McMahon's terms fall like 4ν²/β² (the ratio of its successive terms): from β ≥ 8ν + 8 the
// neglected ones stay below 1e-8·β (8.6e-9 at worst, at ν = 0, k = 3, against mpmath), and
// the Taylor step takes the rest.
bool McMahonHolds(Extended nu, int k) {
  return (k + 0.5L * nu - 0.25L) * kPi >= 8.0L * nu + 8.0L;
}

// The first zeros of Ai, DLMF Table 9.9.1.
constexpr Extended kAiryZeros[] = {-2.338107410459767038489197L, -4.087949444130970616636989L,
                                   -5.520559828095551059129856L};

// The uniform expansion for large order, DLMF 10.21.43, ν ≥ 1:
// ν − a_k·(ν/2)^(1/3) + (3/20)·a_k²·(ν/2)^(−1/3).
Extended LargeOrderStart(Extended nu, int k) {
  const Extended a = kAiryZeros[k - 1];
  const Extended s = std::cbrt(0.5L * nu);
  return nu - a * s + 0.15L * a * a / s;
}

// Newton with bisection safeguard (Numerical Recipes, rtsafe): the one root of F in (lo, hi),
// where F has the sign signLo right of lo and the opposite sign left of hi.
Extended SolveInBracket(const Condition& c, Extended lo, Extended hi, int signLo, Extended guess) {
  Extended x = (guess > lo && guess < hi) ? guess : 0.5L * (lo + hi);
  Extended dxOld = hi - lo, dx = dxOld;
  Sample s = Evaluate(c, x);
  for (int step = 0; step < kMaxSteps; ++step) {
    if (s.f == 0.0L && !s.underflowed) return x;
    if ((s.underflowed ? signLo : SignOf(s.f)) == signLo) {
      lo = x;
    } else {
      hi = x;
    }
    const Extended newton = s.underflowed || s.df == 0.0L ? lo - 1.0L : x - s.f / s.df;
    // A step below the rounding of x: x is the zero, and the bracket may already end there.
    if (newton == x) return x;
    if (newton <= lo || newton >= hi || std::fabs(2.0L * s.f) > std::fabs(dxOld * s.df)) {
      dxOld = dx;
      dx = 0.5L * (hi - lo);
      x = lo + dx;
    } else {
      dxOld = dx;
      dx = x - newton;
      x = newton;
    }
    s = Evaluate(c, x);
    if (std::fabs(dx) < kZeroTolerance) {
      // The step that met the tolerance was itself the error of the previous iterate: one more
      // Newton step from the fresh value takes the quadratic gain instead of stopping there. It
      // may cross a bracket end that sits on the zero itself (the sign of F there is rounding
      // noise), so it is bounded by the last step instead of by the bracket.
      if (!s.underflowed && s.df != 0.0L) {
        const Extended polished = x - s.f / s.df;
        if (std::fabs(polished - x) <= std::fabs(dx)) x = polished;
      }
      return x;
    }
  }
  FailToConverge();
}

// Next starting value after the L-th zero x (Zhang and Jin, routine JYZO).
Extended PublishedNextStart(Extended x, Extended nu, int L) {
  return x + 3.1416L + (0.0972L + 0.0679L * nu - 0.000354L * nu * nu) / L;
}

// Walks the positive zeros of J_ν in increasing order.
class JZeroWalker {
 public:
  explicit JZeroWalker(Extended nu)
      : c_{nu, 0.0L, 1.0L},
        mcMahon_(McMahonTermsOf(nu)),
        left_(nu),
        // J_ν > 0 on (0, j_{ν,1}) and j_{ν,1} > ν.
        sign_(1),
        guess_(nu <= 20.0L ? 1.15859L * nu + 2.82141L
                           : nu + 1.85576L * PowerReal(nu, 1.0L / 3.0L) +
                                 1.03315L * PowerReal(nu, -1.0L / 3.0L)) {}

  Extended Next() {
    ++count_;
    Extended z;
    if (Fast(z)) return Found(z);
    Extended lo = left_;
    Extended width = count_ == 1 ? kWindow : kWindowFromZero;
    Extended hi = lo + width;
    if (guess_ > lo && guess_ + kProbeBeyondGuess < hi) hi = guess_ + kProbeBeyondGuess;
    for (;;) {
      const Sample s = Evaluate(c_, hi);
      if (s.f == 0.0L && !s.underflowed) return Found(hi);
      if (!s.underflowed && SignOf(s.f) != sign_) break;
      lo = hi;
      hi = lo + kWindow;
    }
    return Found(SolveInBracket(c_, lo, hi, sign_, guess_));
  }

 private:
  // The k-th zero from one evaluation, kept only when it is provably the next one.
  bool Fast(Extended& z) {
    const Extended nu = c_.nu;
    const int k = count_;
    Extended g;
    if (k == 1) {
      g = guess_;
    } else if (McMahonHolds(nu, k)) {
      g = McMahon(mcMahon_, nu, k);
    } else if (k >= 4) {
      // The zeros are smooth in k: their third difference is small.
      g = 3.0L * (left_ - previous_) + older_;
    } else {
      g = k == 2 ? left_ + kPi : 2.0L * left_ - previous_;
      // For large orders the first spacings far exceed π.
      if (nu >= 1.0L) g = std::max(g, LargeOrderStart(nu, k));
    }
    Extended slope;
    if (!RootNear(c_, g, z, slope) || SignOf(slope) != -sign_) return false;
    if (k == 1) {
      // The slope rules out j_2, j_4, …; and j_3 > j_1 + 2·3.07 with j_1 > max(ν, j_(0,1))
      // (j'_(ν,1) ≥ ν, DLMF 10.21.3, and the zeros rise with ν).
      return z > 0.0L && z < std::max(nu, kFirstZeroOfJ0) + 2.0L * kMinSpacing;
    }
    const Extended gap = z - left_;
    return gap > 0.5L * kMinSpacing && gap < 2.0L * kMinSpacing;
  }

  Extended Found(Extended z) {
    // The published next start goes backwards for large orders; the last spacing, which
    // changes slowly, takes over where it does.
    Extended next = PublishedNextStart(z, c_.nu, count_);
    if (next < z + kWindow) next = count_ > 1 ? 2.0L * z - left_ : z + kWindow;
    older_ = previous_;
    previous_ = left_;
    left_ = z;
    sign_ = -sign_;
    guess_ = next;
    return z;
  }

  Condition c_;
  McMahonTerms mcMahon_;
  Extended left_;
  int sign_;
  Extended guess_;
  Extended previous_ = 0.0L;
  Extended older_ = 0.0L;
  int count_ = 0;
};

void CheckOrder(double nu) {
  if (!(nu >= 0.0) || std::isinf(nu)) throw MathError(MathFault::InvalidOperation);
}

// Where √z·J_ν ≈ sin θ on (lo, hi), two consecutive zeros of J_ν, z·J' + h·J ∝
// z·cos θ + (h − 1/2)·sin θ vanishes: a starting value for the mixed root between them.
Extended MixedStart(const Condition& c, Extended lo, Extended hi) {
  const Extended mid = 0.5L * (lo + hi), width = hi - lo;
  const Extended theta = kHalfPi + std::atan((c.beta - 0.5L) * width / (kPi * mid));
  return lo + width * (theta / kPi);
}

// The mixed root in (lo, hi) from one evaluation at start; false unless the polynomial's root
// lies strictly inside the bracket, which holds exactly one.
bool FastMixedRoot(const Condition& c, Extended lo, Extended hi, int signLo, Extended start,
                   Extended& z) {
  Extended slope;
  if (!RootNear(c, start, z, slope)) return false;
  return z > lo && z < hi && SignOf(slope) == -signLo;
}

// The spacing of the mixed roots from z0 = max(2ν, 3) on. With u = √z·J_ν = ρ·sin θ,
// u' = ρ·cos θ (Prüfer), u'' + q·u = 0 with q = 1 + (1/4 − ν²)/z² gives θ' = cos²θ + q·sin²θ,
// and z·J' + h·J = (z·u' + (h − 1/2)·u)/√z vanishes where θ = φ + mπ, φ = arccot((1/2 − h)/z),
// |φ'| ≤ 1/(2z). There q ≥ 3/4, so θ − φ rises strictly and consecutive roots are π apart in
// θ − φ, whose rate is at most 1 + 1/(4z²) + 1/(2z): roots beyond z are at least
// π/(1 + 1/(4z²) + 1/(2z)) apart.
Extended MixedSpacingFrom(Extended nu) {
  return std::max(2.0L * nu, 3.0L);
}

Extended LeastMixedSpacing(Extended z) {
  return kPi / (1.0L + 0.25L / (z * z) + 0.5L / z);
}

// The next mixed root after r1 (the earlier ones r2, r3) from one evaluation at the
// extrapolated root, kept only when it lies 1/2…2 least spacings past r1: a root, and no other
// fits between.
bool FastMixedBySpacing(const Condition& c, Extended r1, Extended r2, Extended r3, int slopeSign,
                        Extended& z) {
  Extended slope;
  if (!RootNear(c, 3.0L * (r1 - r2) + r3, z, slope)) return false;
  const Extended least = LeastMixedSpacing(r1), gap = z - r1;
  return gap > 0.5L * least && gap < 2.0L * least && SignOf(slope) == slopeSign;
}

// Roots of z·J'_ν + h·J_ν: bracketed by consecutive zeros of J_ν until the spacing argument
// holds, then from the earlier roots alone. firstGuess and the published next start are tried
// first in the brackets when they fall inside (publishedGuess = false: midpoints).
void MixedZeros(double nu, double h, int N, double* Z, Extended firstGuess, bool publishedGuess) {
  CheckOrder(nu);
  if (!std::isfinite(h)) throw MathError(MathFault::InvalidOperation);
  if (N <= 0) return;
  const Extended v = nu;
  const Condition c{v, 1.0L, static_cast<Extended>(h)};
  // With h ≤ −ν, (0, j_1) holds no positive root: a zero root at h = −ν, an imaginary one below.
  const int shift = v + h <= 0.0L ? 1 : 0;
  JZeroWalker zeros(v);
  int produced = 0;                          // zeros of J_ν the walker has given
  Extended below = 0.0L, above = 0.0L;       // its last two, j_(produced−1) and j_produced
  Extended r1 = 0.0L, r2 = 0.0L, r3 = 0.0L;  // the last three roots
  Extended guess = firstGuess;
  const Extended spacingFrom = MixedSpacingFrom(v);
  for (int L = 1; L <= N; ++L) {
    // The L-th root lies between the zeros kLeft and kLeft + 1 of J_ν (the zeroth: z = 0), where
    // F runs from the sign (−1)^kLeft (J'_ν(j_k) has the sign (−1)^k; F(0+) that of ν + h) to
    // the opposite one.
    const int kLeft = L - 1 + shift;
    const int signLeft = kLeft % 2 == 0 ? 1 : -1;
    Extended z;
    if (!(L >= 4 && r1 >= spacingFrom && FastMixedBySpacing(c, r1, r2, r3, -signLeft, z))) {
      while (produced < kLeft + 1) {
        below = above;
        above = zeros.Next();
        ++produced;
      }
      const Extended left = kLeft == 0 ? 0.0L : below;
      // In (0, j_1) the phase model is poor for large orders; the J' zeros have their own start.
      const bool published = kLeft == 0 && firstGuess > 0.0L && firstGuess < above;
      const Extended start = published ? firstGuess : MixedStart(c, left, above);
      if (!FastMixedRoot(c, left, above, signLeft, start, z)) {
        z = SolveInBracket(c, left, above, signLeft, publishedGuess ? guess : -1.0L);
      }
    }
    Z[L - 1] = static_cast<double>(z);
    guess = PublishedNextStart(z, v, L);
    r3 = r2;
    r2 = r1;
    r1 = z;
  }
}

}  // namespace

void BesselJZeros(double nu, int N, double* Z) {
  CheckOrder(nu);
  JZeroWalker zeros(nu);
  for (int L = 1; L <= N; ++L) Z[L - 1] = static_cast<double>(zeros.Next());
}

void BesselJDerivZeros(double nu, int N, double* Z) {
  BesselMixedZeros(nu, 0.0, N, Z);
}

void BesselMixedZeros(double nu, double h, int N, double* Z) {
  // The first J' zero is near 1.0783·ν + 0.8537 (Zhang and Jin, routine JYZO).
  const bool derivative = h == 0.0;
  MixedZeros(nu, h, N, Z, derivative ? 1.0783466586383224L * nu + 0.8537386991001086L : -1.0L,
             derivative);
}

}  // namespace orvelta
