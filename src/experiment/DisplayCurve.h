#pragma once
// f on a display grid: the series view samples f over the range it shows, two points a pixel,
// whatever the run's grid M; S_n comes from the basis's own sums on the same points.
#include <span>
#include <vector>

#include "expr/MathParser.h"

namespace orvelta {

struct TDisplayCurve {
  std::vector<double> X;  // increasing
  std::vector<double> F;  // f(X); points where f faults are left out of all three
  std::vector<double> S;  // S_n(X), filled by the caller
};

// f at the points by the compiled formulas, one per worker (formulas.size() workers, each
// evaluating only its own record). A point where f faults is dropped; the others keep their
// order. S is left empty.
TDisplayCurve SampleDisplayFunction(std::vector<TMathFunction>& formulas,
                                    std::span<const double> x);

}  // namespace orvelta
