// Legendre and Chebyshev bases on [−1, 1]. The coefficients come from one Gauss–Legendre or
// Chebyshev–Gauss computation; the partial sums take all N polynomial values at a grid point
// from one pass of the three-term recurrence, so they cost O(N·M), not O(N²·M).
#include <vector>

#include "experiment/Pipelines.h"
#include "numeric/ChebyshevMX.h"
#include "special/OrthplMX.h"

namespace orvelta::detail {

void RunLegendre(const TRunParams& p, TRealFunction f, TRunResults& r) {
  LegendreCoefficients(p.N, r.Coefficients, f);
  std::vector<Extended> values(r.Coefficients.size());
  SumSeries(
      -1, 2, [n = p.N](double x, Extended* e) { LegendrePValues(n, x, e); }, values.data(), r);
}

void RunChebyshev(const TRunParams& p, TRealFunction f, TRunResults& r) {
  std::vector<Extended> values(r.Coefficients.size());
  if (p.FirstKind) {
    ChebyshevTCoefficients(p.N, r.Coefficients, f);
    SumSeries(
        -1, 2, [n = p.N](double x, Extended* e) { ChebyshevTValues(n, x, e); }, values.data(), r);
  } else {
    ChebyshevUCoefficients(p.N, r.Coefficients, f);
    SumSeries(
        -1, 2, [n = p.N](double x, Extended* e) { ChebyshevUValues(n, x, e); }, values.data(), r);
  }
}

}  // namespace orvelta::detail
