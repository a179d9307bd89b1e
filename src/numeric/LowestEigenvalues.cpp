// The first N eigenvalues of y'' + λy = 0 on [0, L], a1·y(0) − b1·y'(0) = 0,
// a2·y(L) + b2·y'(L) = 0, for any real coefficients.
//
// Positive λ = (μ/L)²: the solution sin(μx/L + φ) meeting the left condition has the modified
// Prüfer angle μx/L + φ; matching the angle of the right condition gives
//   Θ(μ) = μ − ω(h1) − ω(h2) = n·π,  ω(h) = atan(h/μ), h = a·L/b  (ω = π/2 when b = 0),
// and by Prüfer's comparison theorem sign(Θ(μ) − n·π) = sign(λ − λ_n) for every μ > 0, where
// λ_0 < λ_1 < … are all the eigenvalues. Since |ω| ≤ π/2, μ_n lies in ((n−1)π, (n+1)π].
//
// Non-positive λ: D(λ) = a2·y(L) + b2·y'(L) with y(0) = b1, y'(0) = a1 is entire in λ with simple
// zeros at the eigenvalues, D(0) = a1·a2·L + a1·b2 + b1·a2, and its sign as λ → −∞ is known; with
// Θ(0+) (a multiple of π/2) this fixes how many eigenvalues are negative and whether 0 is one.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/Extended.h"
#include "core/MathError.h"
#include "numeric/EigenMX.h"

namespace orvelta {

namespace {

constexpr Extended kHalfPi = 1.57079632679489661923132169163975144L;
// π/2 split with 32 significant bits in the high part: k·kHalfPiHigh is exact for |k| < 2^32, so
// μ − k·π/2 keeps its digits for large k (Cody–Waite reduction).
constexpr Extended kHalfPiHigh = 1.5707963267341256141662597656250L;
constexpr Extended kHalfPiLow = 6.077100506506192601475144e-11L;
constexpr Extended kEps = std::numeric_limits<Extended>::epsilon();
constexpr Extended kTiny = std::numeric_limits<Extended>::min();
// D(0) within this share of its terms counts as zero. The entries are decimal numbers rounded
// to doubles, each off by up to 2^-53 of itself, so D(0) of what the user typed (−1.3 and 0.3,
// say, which cancel) lies within 3·2^-53 of its terms of D(0) of the doubles; a zero eigenvalue
// taken for a tiny one of ±1e-16 changes the series by no more than that.
constexpr Extended kDecimalZero = 4 * 0x1p-53L;
// Geometric splitting reaches any exponent in ~15 halvings and a full mantissa in 64 more; the
// cap only guards against a broken invariant.
constexpr int kMaxSteps = 400;

// One end as the angle sees it: a Dirichlet end (b = 0) or a Robin end with h = a·L/b.
struct End {
  bool dirichlet;
  Extended h;
};

struct Problem {
  Extended a1, b1, a2, b2, L;
  End ends[2];
};

int Sign(Extended x) {
  return (x > 0) - (x < 0);
}

// Θ(μ) − n·π and Θ'(μ). For |h| > μ the angle is taken as ω = ±π/2 − atan(μ/h), so the
// multiples of π/2 add up exactly and the sign stays right as μ → 0+.
Extended Mismatch(const Problem& p, long n, Extended mu, Extended& slope) {
  long halfTurns = -2 * n;
  Extended rest = 0;
  slope = 1;
  for (const End& end : p.ends) {
    if (end.dirichlet) {
      halfTurns -= 1;
    } else if (std::fabs(end.h) <= mu) {
      const Extended t = end.h / mu;
      rest -= std::atan(t);
      slope += t / (mu * (1 + t * t));
    } else {
      const Extended t = mu / end.h;
      halfTurns -= Sign(end.h);
      rest += std::atan(t);
      slope += 1 / (end.h * (1 + t * t));
    }
  }
  const Extended k = static_cast<Extended>(halfTurns);
  return ((mu + k * kHalfPiHigh) + k * kHalfPiLow) + rest;
}

// A point strictly inside (lo, hi), geometric while the ends are far apart on a log scale.
Extended Split(Extended lo, Extended hi) {
  if (hi > 4 * lo) return std::sqrt(lo) * std::sqrt(hi);
  return lo + (hi - lo) / 2;
}

// μ_n for an index n whose eigenvalue is positive: Θ(lo) < n·π ≤ Θ((n+1)π). Newton from the
// asymptotic root, bisection whenever a step leaves the bracket or fails to halve (as rtsafe).
Extended PositiveRoot(const Problem& p, long n, Extended lo, Extended guess) {
  Extended hi = static_cast<Extended>(2 * n + 2) * kHalfPi;
  if (lo < kTiny) lo = kTiny;  // below every positive root: Θ − n·π < 0 there
  Extended mu = guess > lo && guess <= hi ? guess : lo + (hi - lo) / 2;
  Extended lastStep = hi - lo;
  for (int step = 0; step < kMaxSteps; ++step) {
    Extended slope;
    const Extended f = Mismatch(p, n, mu, slope);
    if (f == 0) return mu;
    (f < 0 ? lo : hi) = mu;
    const Extended newton = f / slope;
    // A Newton step at the rounding level of μ ends the search; a bisection step never does,
    // since its point may still be several units in the last place off.
    if (slope > 0 && std::fabs(newton) <= 4 * kEps * mu) return mu - newton;
    Extended next = mu - newton;
    if (!(slope > 0 && next > lo && next <= hi) || std::fabs(newton) > lastStep / 2) {
      next = Split(lo, hi);
      if (!(next > lo && next < hi)) return hi;  // the bracket is two neighbouring numbers
    }
    lastStep = std::fabs(next - mu);
    mu = next;
  }
  throw MathError(MathFault::InvalidOperation);
}

// A function with the sign of D(−(μ/L)²), the characteristic function at λ = −(μ/L)² < 0:
// (a1·a2·L² + b1·b2·μ²)·tanh(μ)/μ + L·C. Above μ = 1 it is written around its large-μ factors
// (b1·μ + a1·L)(b2·μ + a2·L)/μ, whose roots −h are the decay rates of the boundary modes, minus
// the small remainder (1 − tanh μ)·(a1·a2·L² + b1·b2·μ²)/μ; this keeps roots near −h accurate.
Extended Hyperbolic(const Problem& p, Extended mu) {
  const Extended outer = p.a1 * p.a2 * p.L * p.L + p.b1 * p.b2 * mu * mu;
  if (mu <= 1) return outer * (std::tanh(mu) / mu) + p.L * (p.a1 * p.b2 + p.a2 * p.b1);
  const Extended e = std::exp(-2 * mu);
  const Extended oneMinusTanh = 2 * e / (1 + e);
  return ((p.b1 * mu + p.a1 * p.L) * (p.b2 * mu + p.a2 * p.L) - oneMinusTanh * outer) / mu;
}

// The root of Hyperbolic in (lo, hi), given the sign it has just above lo (never evaluated at
// lo, which may be 0) and the opposite sign at hi.
Extended NegativeRoot(const Problem& p, Extended lo, Extended hi, int signAtLo) {
  if (lo < kTiny) lo = kTiny;
  for (int step = 0; step < kMaxSteps; ++step) {
    const Extended mid = Split(lo, hi);
    if (!(mid > lo && mid < hi)) return hi;
    const Extended value = Hyperbolic(p, mid);
    if (value == 0) return mid;
    (Sign(value) == signAtLo ? lo : hi) = mid;
  }
  throw MathError(MathFault::InvalidOperation);
}

// How many eigenvalues are negative (0, 1 or 2) and whether 0 is one, with what the search for
// the negative ones needs: the smallest decay rate −h > 0 (∞ when there is none), a bound
// beyond every negative root, and the sign of D as λ → −∞.
struct NonPositive {
  int negatives = 0;
  bool zero = false;
  Extended pole, upper;
  int signAtMinusInfinity;
};

NonPositive CountNonPositive(const Problem& p) {
  // Θ(0+) = −quarter·π/2: each Dirichlet end or end with h > 0 counts +1, h < 0 counts −1.
  int quarter = 0;
  Extended pole = std::numeric_limits<Extended>::infinity();  // smallest decay rate −h > 0
  Extended upper = 2;  // beyond every negative root: 2·max|h|, at least 2
  for (const End& end : p.ends) {
    quarter += end.dirichlet ? 1 : Sign(end.h);
    if (!end.dirichlet) {
      upper = std::fmax(upper, 2 * std::fabs(end.h));
      if (end.h < 0) pole = std::fmin(pole, -end.h);
    }
  }

  // D(0), zero exactly when λ = 0 is an eigenvalue (eigenfunction b1 + a1·x).
  const Extended terms[3] = {p.a1 * p.a2 * p.L, p.a1 * p.b2, p.b1 * p.a2};
  const Extended d0 = terms[0] + terms[1] + terms[2];
  const Extended scale = std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]);
  // The sign of D as λ → −∞ (leading term of the hyperbolic form); D changes sign at each
  // eigenvalue, so the parity of the negative ones is whether D(0) differs from it.
  const Extended bb = p.b1 * p.b2, c = p.a1 * p.b2 + p.a2 * p.b1;
  const int signAtMinusInfinity = bb != 0 ? Sign(bb) : c != 0 ? Sign(c) : Sign(p.a1 * p.a2);
  const bool oddNegatives = Sign(d0) != signAtMinusInfinity;

  bool zero = false;
  int negatives = 0;
  switch (quarter) {
    case 2:
    case 1:  // Θ(0+) < 0: every eigenvalue is positive
      break;
    case -1:  // Θ(0+) = π/2: exactly one below 0
      negatives = 1;
      break;
    case 0:  // Θ(0+) = 0: λ_0 may be of either sign
      zero = std::fabs(d0) <= kDecimalZero * scale;
      negatives = !zero && oddNegatives ? 1 : 0;
      break;
    default:  // Θ(0+) = π, both ends h < 0: λ_0 < 0, λ_1 of either sign
      zero = std::fabs(d0) <= kDecimalZero * scale;
      negatives = zero || oddNegatives ? 1 : 2;
      break;
  }

  return NonPositive{negatives, zero, pole, upper, signAtMinusInfinity};
}

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::invalid_argument("LowestEigenvalues: " + what);
}

}  // namespace

std::vector<Eigenvalue> LowestEigenvalues(int N, double a1, double b1, double a2, double b2,
                                          double L) {
  Require(N >= 0, "N = " + std::to_string(N) + " is negative");
  Require(std::isfinite(L) && L > 0, "L = " + std::to_string(L) + " is not a finite L > 0");
  Require(std::isfinite(a1) && std::isfinite(b1) && std::isfinite(a2) && std::isfinite(b2),
          "a coefficient is not finite");
  Require(a1 != 0 || b1 != 0, "a1 and b1 are both zero");
  Require(a2 != 0 || b2 != 0, "a2 and b2 are both zero");

  Problem p{a1, b1, a2, b2, L, {}};
  p.ends[0] = End{b1 == 0, b1 == 0 ? 0 : p.a1 * p.L / p.b1};
  p.ends[1] = End{b2 == 0, b2 == 0 ? 0 : p.a2 * p.L / p.b2};

  const NonPositive below = CountNonPositive(p);
  const int negatives = below.negatives;
  const bool zero = below.zero;
  const Extended pole = below.pole, upper = below.upper;
  const int signAtMinusInfinity = below.signAtMinusInfinity;

  std::vector<Eigenvalue> out;
  out.reserve(static_cast<std::size_t>(N));
  auto push = [&](Extended mu, EigenSign sign) {
    if (out.size() < static_cast<std::size_t>(N)) out.push_back(Eigenvalue{mu, sign});
  };

  // Negative eigenvalues, most negative (largest μ) first. With two, both ends have h < 0 and D
  // has the sign opposite to its ends at the smaller decay rate, which separates them; with one
  // beside λ = 0 it lies above that rate.
  if (negatives == 2) {
    push(NegativeRoot(p, pole, upper, -signAtMinusInfinity), EigenSign::Negative);
    push(NegativeRoot(p, 0, pole, signAtMinusInfinity), EigenSign::Negative);
  } else if (negatives == 1) {
    const Extended lo = zero ? pole : 0;
    push(NegativeRoot(p, lo, upper, -signAtMinusInfinity), EigenSign::Negative);
  }
  if (zero) push(0, EigenSign::Zero);

  int dirichletEnds = 0;
  for (const End& end : p.ends) dirichletEnds += end.dirichlet;
  Extended previous = 0;
  for (long n = negatives + (zero ? 1 : 0); out.size() < static_cast<std::size_t>(N); ++n) {
    const Extended lo = std::fmax(previous, static_cast<Extended>(2 * n - 2) * kHalfPi);
    // Successive roots are about π apart (Θ' → 1); the first starts from the large-μ root,
    // where Θ → μ − (Dirichlet ends)·π/2.
    const Extended guess = previous > 0 ? previous + 2 * kHalfPi
                                        : static_cast<Extended>(2 * n + dirichletEnds) * kHalfPi;
    previous = PositiveRoot(p, n, lo, guess);
    out.push_back(Eigenvalue{previous, EigenSign::Positive});
  }
  return out;
}

}  // namespace orvelta
