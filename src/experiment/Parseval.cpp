#include "experiment/Parseval.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "experiment/ConvergencePass.h"
#include "numeric/adaptive/IntegrateMX.h"

namespace orvelta {

double WeightedNormSquared(TRealFunction f, const TSeriesTerms& terms) {
  double a = terms.Interval().A, b = terms.Interval().B;
  const TWeightKind kind = WeightKind(terms.Basis());
  const auto integrand = [&](double t) -> Extended {
    switch (kind) {
      case TWeightKind::Unit: {
        const Extended v = f(t);
        return v * v;
      }
      case TWeightKind::Radial: {
        const Extended v = f(t);
        return t * v * v;
      }
      case TWeightKind::ChebyshevFirst: {  // ∫ f²/√(1 − x²) dx = ∫₀^π f(cos θ)² dθ
        const Extended v = f(static_cast<double>(std::cos(Extended(t))));
        return v * v;
      }
      case TWeightKind::ChebyshevSecond: {  // ∫ f²·√(1 − x²) dx = ∫₀^π f(cos θ)²·sin²θ dθ
        const Extended v = f(static_cast<double>(std::cos(Extended(t)))) * std::sin(Extended(t));
        return v * v;
      }
    }
    return 0;
  };
  if (kind == TWeightKind::ChebyshevFirst || kind == TWeightKind::ChebyshevSecond) {
    a = 0;
    b = static_cast<double>(kPi);
  }
  // The tolerance is absolute: a rough value first fixes the scale of the fine one.
  const double rough = GaussIntegral(integrand, a, b, 1e-6);
  return GaussIntegral(integrand, a, b, std::max(1e-14, 1e-10 * std::fabs(rough)));
}

double CarriedNormSquared(const TSeriesTerms& terms, const TArray& c, std::size_t n) {
  Extended sum = 0;
  for (std::size_t k = 0; k < n && k < c.size() && k < terms.Count(); ++k)
    sum += c[k] * c[k] * terms.SquaredNorm(k);
  return static_cast<double>(sum);
}

}  // namespace orvelta
