// Helpers shared by the three adaptive quadratures.
#include "numeric/IntegrateMX.h"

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

double StoreFinite(Extended value) {
  const double stored = static_cast<double>(value);
  if (std::isfinite(stored)) [[likely]]
    return stored;
  // A finite extended value that does not fit a double overflowed on rounding; a NaN or an
  // infinity names its own kind. The raised flag is consumed by the error, as when throwing
  // from the flags.
  const MathFault kind = std::isfinite(value) ? MathFault::Overflow : ClassifyNonFinite(value);
  ClearFaultFlags();
  throw MathError(kind);
}

}  // namespace orvelta
