#pragma once
// Partial sums of fewer terms: S_n(x_j) = Σ_{k<n} c_k·e_k(x_j) on the grid of a finished run,
// from the run's own coefficients and roots, so that a user can step through n without the
// coefficients being computed again. Also the two figures of such a sum.
#include <cstddef>
#include <span>

#include "core/Extended.h"
#include "experiment/Experiment.h"
#include "experiment/RunContext.h"

namespace orvelta {

// Writes S_n at every grid point of results into sums (results.Grid.size() elements), for
// 0 ≤ n ≤ N. The terms are added in order of k with the running sum held as a double, as the run
// does, so n = N gives the run's Sums. The polynomial and Bessel bases evaluate e_k exactly as
// the run, and the four closed-form sine and cosine cases go through the run's own routine
// (rotation along k, or the transform from its bound on), so each gives what a run with N = n
// would. The general Robin case sums as the run does (RotatedTrigSums.h), from its terms rebuilt
// from the roots kept as doubles. With a context the grid is shared among its workers; the
// result does not depend on their number. Throws MathError when a sum is not finite.
void PartialSums(const TRunResults& results, std::size_t n, std::span<double> sums,
                 const detail::TRunContext* context = nullptr);

// E: the largest |S_j − f_j|, going upwards and replacing only on a strictly larger value, so
// the first maximum decides.
double DeviationFigure(std::span<const double> f, std::span<const double> s);
// Q: Σ_{k<n} c_k², each square in extended precision, the sum held as a double.
double CoefficientFigure(const TArray& c, std::size_t n);

}  // namespace orvelta
