// Adaptive Gauss–Legendre quadrature: the 3-point rule checked against the 4-point rule, with a
// Richardson correction, on bisected intervals.
#include <cmath>

#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

namespace {

// Published 4-point Gauss–Legendre rule on [−1, 1] to double precision (A&S 25.4.30, n = 4).
constexpr double kNodes4[] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                              0.8611363115940526};
constexpr double kWeights4[] = {0.34785484513745407, 0.652145154862546, 0.652145154862546,
                                0.34785484513745407};

}  // namespace

double GaussStep(GaussRun& run, double a, double b) {
  // Nodes ±√0.6 of the 3-point rule (A&S 25.4.30, n = 3), in extended precision.
  static const Extended kSqrt06 = std::sqrt(0.6L);

  const double d = FiniteDouble(Extended(b) - a);
  const double m = static_cast<double>((Extended(a) + b) / 2);
  const Extended offset = kSqrt06 * d / 2;
  // Left node, midpoint, right node, in this order.
  const Extended g1 = run.g(static_cast<double>(m - offset));
  const Extended g2 = run.g(m);
  const Extended g3 = run.g(static_cast<double>(m + offset));
  run.evalCount += 3;
  const double gauss3 = FiniteDouble(d * (5 * g1 + 8 * g2 + 5 * g3) / 18);

  if (std::fabs(d) < run.minWidth || m == a || m == b) return gauss3;
  if (run.evalCount > kEvalBudget) {
    run.budgetSpent = true;
    return gauss3;
  }

  Extended sum = 0;
  for (int i = 0; i < 4; ++i) sum += kWeights4[i] * run.g(MapToInterval(a, b, kNodes4[i]));
  run.evalCount += 4;
  const double gauss4 = FiniteDouble(d / 2.0L * sum);

  // Richardson-style correction; its size |G4 − R| = |G4 − G3|/15 is the error estimate.
  const double refined = FiniteDouble(gauss4 + (Extended(gauss4) - gauss3) / 15);
  if (std::fabs(Extended(gauss4) - refined) <= run.eps) return refined;

  const double left = GaussStep(run, a, m);
  return FiniteDouble(Extended(left) + GaussStep(run, m, b));
}

QuadratureResult CountedGaussIntegral(TRealFunction f, double a, double b, double eps) {
  GaussRun run{f, eps, MinWidth(a, b), 0};
  const double value = GaussStep(run, a, b);
  return {value, run.evalCount, run.budgetSpent};
}

double GaussIntegral(TRealFunction f, double a, double b, double eps) {
  return CountedGaussIntegral(f, a, b, eps).value;
}

}  // namespace orvelta
