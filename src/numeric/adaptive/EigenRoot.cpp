// The characteristic function G(μ) = μ − ArcCot(Q(μ)) of the Sturm–Liouville problem, its
// derivative, and Newton's method on G(μ) = n·π from a single starting value.
#include "numeric/adaptive/EigenRoot.h"

#include <cfloat>
#include <cmath>

#include "core/Extended.h"
#include "core/MathError.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kArcCotThreshold = 1e-16L;
constexpr Extended kStepTolerance = 1e-8L;
constexpr double kFallbackStart = 2.0;
// The table's roots settle in three to five steps; a hundred means divergence or a cycle.
constexpr int kMaxNewtonSteps = 100;

// A quotient whose divisor is zero faults as the floating-point unit would: 0/0 is invalid.
Extended Divide(Extended numerator, Extended denominator) {
  if (denominator == 0) {
    throw MathError(numerator == 0 ? MathFault::InvalidOperation : MathFault::DivisionByZero);
  }
  return numerator / denominator;
}

// arctan(1/y) on the principal branch, π/2 near y = 0: values in (−π/2, 0) ∪ (0, π/2].
Extended ArcCot(Extended y) {
  return std::fabs(y) <= kArcCotThreshold ? kPi / 2 : std::atan(1 / y);
}

Extended Q(Extended mu, Extended a1, Extended b1, Extended a2, Extended b2, Extended L) {
  const Extended C = a1 * b2 + a2 * b1;
  return Divide(mu * mu * b1 * b2 - a1 * a2 * L * L, mu * L * C);
}

}  // namespace

double EigenCharFunc(double mu, double a1, double b1, double a2, double b2, double L) {
  const Extended m = mu;
  return FiniteDouble(m - ArcCot(Q(m, a1, b1, a2, b2, L)));
}

double EigenCharDeriv(double mu, double a1, double b1, double a2, double b2, double L) {
  const Extended m = mu, A1 = a1, B1 = b1, A2 = a2, B2 = b2, len = L;
  const Extended q = Q(m, A1, B1, A2, B2, len);
  const Extended C = A1 * B2 + A2 * B1;
  const Extended dq = Divide(m * m * B1 * B2 + A1 * A2 * len * len, m * m * len * C);
  return FiniteDouble(1 + dq / (1 + q * q));
}

double EigenRoot(int n, double a1, double b1, double a2, double b2, double L) {
  double mu = kFallbackStart;
  const Extended A1 = a1, B1 = b1, A2 = a2, B2 = b2, len = L;
  if (B1 * B2 != 0) {
    const Extended radicand = (A2 * B1 * len + A1 * B2 * len + A1 * A2 * len * len) / (B1 * B2);
    if (!(radicand >= 0)) throw MathError(MathFault::InvalidOperation);
    mu = FiniteDouble(std::sqrt(radicand));
  }
  const Extended target = n * kPi;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const Extended g = EigenCharFunc(mu, a1, b1, a2, b2, L);
    const Extended dg = EigenCharDeriv(mu, a1, b1, a2, b2, L);
    const double next = FiniteDouble(mu - Divide(g - target, dg));
    if (std::fabs(static_cast<Extended>(next) - mu) < kStepTolerance) return next;
    mu = next;
  }
  throw MathError(MathFault::InvalidOperation);
}

}  // namespace orvelta
