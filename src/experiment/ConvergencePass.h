#pragma once
// The convergence curve of a finished run: max_j |S_n(x_j) − f(x_j)| and the L² error
// ‖S_n − f‖ under the basis's weight for every n = 1 … N, in one pass over the run's grid.
// At each grid point the partial sums grow term by term (S_n = S_{n−1} + c_n·φ_n, each term in
// extended precision, the running sum held as a double as the run holds it), so the whole curve
// costs what the run's own partial sums cost.
#include <span>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

struct TConvergenceCurve {
  std::vector<double> MaxError;  // [n − 1]: the figure E of the partial sum of n terms
  std::vector<double> L2Error;   // [n − 1]: ‖S_n − f‖ by the grid's weights
};

// The weight kind of the basis's family; Unit for an index no family has.
TWeightKind WeightKind(const TSeriesBasis& basis);

// Weights W_j with Σ_j W_j·g(x_j) = ∫ w·g exactly for the g linear between grid points (product
// integration, so the singular Chebyshev weights at ±1 cost nothing in accuracy). x increasing.
std::vector<double> GridWeights(std::span<const double> x, TWeightKind weight);

// The curve for results r (their Grid, FValues and Coefficients) with their terms; the grid is
// shared among the pool's workers in a fixed number of pieces, so the result does not depend on
// their number. Throws MathError when a partial sum is not finite.
TConvergenceCurve ConvergenceCurve(const TRunResults& r, const TSeriesTerms& terms,
                                   const TWorkerPool& pool);

}  // namespace orvelta
