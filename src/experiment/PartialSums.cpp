/*
 * Recomputes shorter partial sums of a finished run and derives their two figures. A request is
 * answered from the stored sums when it covers all the coefficients; otherwise the series terms
 * are obtained and summed on the run's grid. The figures work on plain arrays and need no run.
 */
#include "experiment/PartialSums.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/MathError.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

std::shared_ptr<const TSeriesTerms> SeriesTerms(const TRunResults& r) {
  if (r.Terms) return r.Terms;
  const TBasisFamily* family = r.Basis.Known ? FindFamily(r.Basis.Basis) : nullptr;
  if (!family) return nullptr;
  return family->Rebuild(r.Basis, r.Coefficients.size(), r.Roots, r.Eigenvalues);
}

void PartialSums(const TRunResults& r, std::size_t n, std::span<double> sums,
                 const TWorkerPool& pool) {
  const std::size_t points = r.Grid.size();
  if (sums.size() != points || n > r.Coefficients.size()) {
    throw std::invalid_argument("PartialSums: n beyond the run's terms or sums of another size");
  }
  // The stored sums are copied only if they cover the whole grid; a run without them falls through
  // to summation.
  if (n == r.Coefficients.size() && r.Sums.size() == points) {
    std::copy(r.Sums.begin(), r.Sums.end(), sums.begin());
    return;
  }
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(r);
  if (!terms) {
    // With an unknown basis there is nothing to sum, so the caller gets zeros and no exception;
    // check SeriesTerms for null to tell this from a real zero sum.
    std::fill(sums.begin(), sums.end(), 0.0);
    return;
  }
  const std::span<const Extended> c(r.Coefficients.data(), n);
  SumSeriesOnGrid(*terms, c, r.Grid, sums, pool);
}

void PartialSums(const TRunResults& r, std::size_t n, std::span<double> sums,
                 const detail::TRunContext* context) {
  if (context) return PartialSums(r, n, sums, context->Pool());
  PartialSums(r, n, sums, TWorkerPool(1));
}

double DeviationFigure(std::span<const double> f, std::span<const double> s) {
  double e = 0.0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    const double delta = static_cast<double>(std::fabs(static_cast<Extended>(s[j]) - f[j]));
    // The check must come before the comparison: a NaN compares false with everything and would
    // otherwise slip past the maximum unnoticed.
    RequireFinite(delta);
    if (j == 0 || delta > e) e = delta;
  }
  return e;
}

double DeviationFigure(std::span<const double> f, std::span<const double> s,
                       const TWorkerPool& pool) {
  // Each worker writes only its own slot, so no lock is needed. The slot is merged by max, not
  // overwritten, since a worker may be handed more than one range. With no points the result is 0.
  std::vector<double> largest(pool.Workers(), 0.0);
  pool.ParallelFor(
      TRunStage::Values, s.size(), [&](std::size_t begin, std::size_t end, unsigned w) {
        largest[w] = std::max(largest[w], DeviationFigure(f.subspan(begin, end - begin),
                                                          s.subspan(begin, end - begin)));
      });
  return *std::max_element(largest.begin(), largest.end());
}

double CoefficientFigure(const TArray& c, std::size_t n) {
  double q = 0.0;
  for (std::size_t k = 0; k < n && k < c.size(); ++k) q = static_cast<double>(q + c[k] * c[k]);
  // One check after the loop is enough: the squares are never negative, so an infinity or NaN
  // stays in the sum to the end.
  RequireFinite(q);
  return q;
}

}  // namespace orvelta
