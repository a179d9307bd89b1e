// The Bessel-weighted integral ∫ x·f(x)·J_ν(c·x) dx by the adaptive Gauss scheme. Kept apart
// from the plain Gauss quadrature so that only its users link the Bessel functions.
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "special/BesselMX.h"

namespace orvelta {

QuadratureResult CountedBesselIntegral(TRealFunction f, double a, double b, double c, double nu,
                                       double eps) {
  const auto integrand = [f, c, nu](double x) -> Extended {
    const Extended xf = x * f(x);
    return FiniteDouble(xf * BesselJ(nu, Extended(c) * x));
  };
  GaussRun run{integrand, eps, MinWidth(a, b), 0};
  const double value = GaussStep(run, a, b);
  return {value, run.evalCount, run.budgetSpent};
}

double BesselIntegral(TRealFunction f, double a, double b, double c, double nu, double eps) {
  return CountedBesselIntegral(f, a, b, c, nu, eps).value;
}

}  // namespace orvelta
