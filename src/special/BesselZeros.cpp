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
// Inside its bracket a zero is polished by Newton steps (the published starting values are
// tried first), falling back to bisection whenever a step would leave the bracket or stall.
#include <cmath>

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

// The one root of F in (lo, hi), where F has the sign signLo right of lo and the opposite sign
// left of hi. Newton with bisection safeguard (Numerical Recipes, rtsafe).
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
        left_(nu),
        // J_ν > 0 on (0, j_{ν,1}) and j_{ν,1} > ν.
        sign_(1),
        guess_(nu <= 20.0L ? 1.15859L * nu + 2.82141L
                           : nu + 1.85576L * PowerReal(nu, 1.0L / 3.0L) +
                                 1.03315L * PowerReal(nu, -1.0L / 3.0L)) {}

  Extended Next() {
    ++count_;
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
  Extended Found(Extended z) {
    // The published next start goes backwards for large orders; the last spacing, which
    // changes slowly, takes over where it does.
    Extended next = PublishedNextStart(z, c_.nu, count_);
    if (next < z + kWindow) next = count_ > 1 ? 2.0L * z - previous_ : z + kWindow;
    previous_ = z;
    left_ = z;
    sign_ = -sign_;
    guess_ = next;
    return z;
  }

  Condition c_;
  Extended left_;
  int sign_;
  Extended guess_;
  Extended previous_ = 0.0L;
  int count_ = 0;
};

void CheckOrder(double nu) {
  if (!(nu >= 0.0) || std::isinf(nu)) throw MathError(MathFault::InvalidOperation);
}

// Roots of z·J'_ν + h·J_ν bracketed by consecutive zeros of J_ν; firstGuess and the published
// next start are tried first when they fall inside the bracket (nextGuess = false: midpoints).
void MixedZeros(double nu, double h, int N, double* Z, Extended firstGuess, bool publishedGuess) {
  CheckOrder(nu);
  if (!std::isfinite(h)) throw MathError(MathFault::InvalidOperation);
  if (N <= 0) return;
  const Extended v = nu;
  const Condition c{v, 1.0L, static_cast<Extended>(h)};
  JZeroWalker zeros(v);
  Extended left = 0.0L;
  int signLeft = 1;  // F(0+) has the sign of ν + h
  int k = 0;         // index of the zero of J_ν at the left end
  if (v + h <= 0.0L) {
    // No root in (0, j_1): a zero root at h = −ν, an imaginary one below.
    left = zeros.Next();
    k = 1;
    signLeft = -1;  // J'_ν(j_k) has the sign (−1)^k
  }
  Extended guess = firstGuess;
  for (int L = 1; L <= N; ++L) {
    const Extended right = zeros.Next();
    const Extended z = SolveInBracket(c, left, right, signLeft, publishedGuess ? guess : -1.0L);
    Z[L - 1] = static_cast<double>(z);
    guess = PublishedNextStart(z, v, L);
    left = right;
    ++k;
    signLeft = (k % 2 == 0) ? 1 : -1;
  }
}

}  // namespace

void BesselJZeros(double nu, int N, double* Z) {
  CheckOrder(nu);
  JZeroWalker zeros(nu);
  for (int L = 1; L <= N; ++L) Z[L - 1] = static_cast<double>(zeros.Next());
}

void BesselJDerivZeros(double nu, int N, double* Z) {
  MixedZeros(nu, 0.0, N, Z, 1.0783466586383224L * nu + 0.8537386991001086L, true);
}

void BesselMixedZeros(double nu, double h, int N, double* Z) {
  MixedZeros(nu, h, N, Z, -1.0L, h == 0.0);
}

}  // namespace orvelta
