#pragma once
// f and the partial sum S_n on a display grid: uniform over the range the chart shows, with at
// least two points per pixel of the plot, whatever the run's grid M. The coefficients are the
// run's; the curve is summed afresh for every range (a zoom) and every n.
#include <cstddef>
#include <span>
#include <vector>

#include "experiment/RunContext.h"
#include "experiment/SeriesTerms.h"
#include "expr/MathParser.h"

namespace orvelta {

struct TDisplayCurve {
  std::vector<double> X;  // increasing
  std::vector<double> F;  // f(X); points where f faults are left out of all three
  std::vector<double> S;  // S_n(X), filled by DisplaySums
};

// points ≥ 2 equally spaced points from a to b (a < b), the ends exact.
std::vector<double> DisplayPoints(double a, double b, std::size_t points);

// f at the points by the compiled formulas, one per worker (formulas.size() workers, each
// evaluating only its own record). A point where f faults is dropped; the others keep their
// order. S is left empty.
TDisplayCurve SampleDisplayFunction(std::vector<TMathFunction>& formulas,
                                    std::span<const double> x);

// S_n at every point of x into s (same size), each term in extended precision and the sum held
// as a double as the run holds it, the points shared among the context's workers. Throws
// MathError when a sum is not finite.
void DisplaySums(const TSeriesTerms& terms, std::size_t n, std::span<const double> x,
                 std::span<double> s, const detail::TRunContext& context);

}  // namespace orvelta
