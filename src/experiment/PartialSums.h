#pragma once
// Partial sums of fewer terms: S_n(x_j) = Σ_{k<n} c_k·e_k(x_j) on the grid of a finished run,
// from the run's own coefficients and roots, so that a user can step through n without the
// coefficients being computed again. Also the two figures of such a sum.
#include <cstddef>
#include <memory>
#include <span>

#include "core/Extended.h"
#include "experiment/Experiment.h"
#include "experiment/RunContext.h"
#include "experiment/WorkerPool.h"

namespace orvelta {

// Writes S_n at every grid point of results into sums (results.Grid.size() elements), for
// 0 ≤ n ≤ N, through the run's own terms (results.Terms), or for results read back from a file
// through terms rebuilt from the basis and the stored roots. The terms are added in order of k
// with the running sum held as a double, as the run does, so each n gives to the bit what a run
// with N = n gives with the same coefficients, and n = N the run's Sums. The grid is shared among
// the pool's workers; the result does not depend on their number. Throws MathError when a sum is
// not finite, std::invalid_argument for n beyond the run's terms, sums of another size or
// results that kept fewer roots than n terms need.
void PartialSums(const TRunResults& results, std::size_t n, std::span<double> sums,
                 const TWorkerPool& pool);
// The same on one worker, or on the context's pool.
void PartialSums(const TRunResults& results, std::size_t n, std::span<double> sums,
                 const detail::TRunContext* context = nullptr);

// The terms of results: their own, or rebuilt from the basis and the stored roots when they were
// read back from a file; null when the basis is unknown.
std::shared_ptr<const TSeriesTerms> SeriesTerms(const TRunResults& results);

// E: the largest |S_j − f_j|, going upwards and replacing only on a strictly larger value, so
// the first maximum decides.
double DeviationFigure(std::span<const double> f, std::span<const double> s);
// The same with the points shared among the pool's workers: the largest value is the same
// whichever worker finds it.
double DeviationFigure(std::span<const double> f, std::span<const double> s,
                       const TWorkerPool& pool);
// Q: Σ_{k<n} c_k², each square in extended precision, the sum held as a double.
double CoefficientFigure(const TArray& c, std::size_t n);

}  // namespace orvelta
