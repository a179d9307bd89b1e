#pragma once
// f on a display grid: the series view samples f over the range it shows, two points a pixel,
// whatever the run's grid M; S_n comes from the basis's own sums on the same points.
#include <span>
#include <vector>

#include "core/Extended.h"
#include "experiment/Experiment.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"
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

// One frame of the play, S_{k+1} = S_k + c·φ_k at the points, from sums holding S_k: the term
// formed in extended precision and added to the double sum as SumAt adds it, so where the
// terms' sums run through Values (all but the closed sines and cosines, which rotate along k)
// the result is SumSeries's for k + 1 terms to the bit. Costs one term a point instead of k + 1.
// term, when not empty, receives c·φ_k(x_j) rounded to double. Throws MathError when a sum is
// not finite.
void AddTerm(const TSeriesTerms& terms, std::size_t k, Extended c, std::span<const double> x,
             std::span<double> sums, std::span<double> term, const TWorkerPool& pool);

// Term-points n·(M + 1) from which a frame's fresh sums on the run's grid would outlast the frame
// (Bessel functions at M ≈ 10⁴, polynomials at M ≈ 10⁵).
inline constexpr std::size_t kFreshGridSumWork = 4000000;

// The run's grid sums from S_{n−1} (in sums) to S_n, n ≥ 1, for a frame of the play: by the one
// new term from freshWork term-points on, else afresh as PartialSums gives them. The step adds
// the very values the point-by-point sums add; where the grid has a faster way (the closed
// cases' transform, the Robin rotation along x) the two agree to its rounding.
void StepGridSums(const TRunResults& r, const TSeriesTerms& terms, std::size_t n,
                  std::span<double> sums, const TWorkerPool& pool,
                  std::size_t freshWork = kFreshGridSumWork);

}  // namespace orvelta
