/*
 * Samples a function over display points with one worker per compiled formula, and advances
 * partial sums one term at a time. Sampling collects values and validity marks by point index,
 * then compacts them in order. A play frame goes through StepGridSums, which either adds one term
 * to the caller's sums or recomputes them.
 */
#include "experiment/DisplayCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "core/MathError.h"
#include "experiment/PartialSums.h"

namespace orvelta {

TDisplayCurve SampleDisplayFunction(std::vector<TMathFunction>& formulas,
                                    std::span<const double> x) {
  std::vector<double> values(x.size());
  // One byte a point, since vector<bool> packs neighbours into shared words that concurrent
  // workers would race on.
  std::vector<unsigned char> ok(x.size(), 0);
  const std::size_t workers = std::max<std::size_t>(1, formulas.size());
  const auto work = [&](std::size_t w) {
    TMathFunction& f = formulas[w];
    // Interleaved points: every worker meets the same mix of cheap and dear parts of f.
    for (std::size_t j = w; j < x.size(); j += workers) {
      try {
        values[j] = f.Evaluate(x[j], 0.0, 0.0);
        ok[j] = std::isfinite(values[j]);
      } catch (const std::runtime_error&) {
        ok[j] = 0;  // 1/x at a point of the display grid: the curve has a gap there
      }
    }
    ClearFaultFlags();
  };
  if (formulas.empty()) return {};
  {
    // Leaving this scope joins the helpers, so both arrays are complete before they are read
    // below.
    std::vector<std::jthread> helpers;
    for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(work, w);
    work(0);
  }
  TDisplayCurve curve;
  curve.X.reserve(x.size());
  curve.F.reserve(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (!ok[j]) continue;
    curve.X.push_back(x[j]);
    curve.F.push_back(values[j]);
  }
  return curve;
}

void AddTerm(const TSeriesTerms& terms, std::size_t k, Extended c, std::span<const double> x,
             std::span<double> sums, std::span<double> term, const TWorkerPool& pool) {
  if (k >= terms.Count() || sums.size() != x.size() || (!term.empty() && term.size() != x.size()))
    throw std::invalid_argument("AddTerm: no such term or sums of another size");
  pool.ParallelFor(x.size(), [&](std::size_t begin, std::size_t end, unsigned) {
    for (std::size_t j = begin; j < end; ++j) {
      const Extended t = c * terms.Value(k, x[j]);
      sums[j] = static_cast<double>(sums[j] + t);
      // The sum is already stored when this throws, so after a fault sums may be partly advanced.
      RequireFinite(sums[j]);
      if (!term.empty()) term[j] = static_cast<double>(t);
    }
  });
}

void StepGridSums(const TRunResults& r, const TSeriesTerms& terms, std::size_t n,
                  std::span<double> sums, const TWorkerPool& pool, std::size_t freshWork) {
  // With the default threshold, n = 100 on 40001 points gives 4000100 and takes the step; on 39999
  // points it gives 3999900 and sums afresh.
  if (n >= 1 && n * r.Grid.size() >= freshWork && n <= r.Coefficients.size()) {
    AddTerm(terms, n - 1, r.Coefficients[n - 1], r.Grid, sums, {}, pool);
    return;
  }
  PartialSums(r, n, sums, pool);
}

}  // namespace orvelta
