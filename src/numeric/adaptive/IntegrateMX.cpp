// Helpers shared by the three adaptive quadratures.
#include "numeric/adaptive/IntegrateMX.h"

#include <cmath>

#include "core/MathError.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

double MapToInterval(double a, double b, double t) {
  return static_cast<double>((Extended(b) - a) * t / 2 + (Extended(a) + b) / 2);
}

double MinWidth(double a, double b) {
  return static_cast<double>(std::fabs(Extended(b) - a) * 1e-8L / 1024);
}

}  // namespace orvelta
