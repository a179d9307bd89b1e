// The sums and captions every family shares: S_n over points on the pool, the uniform grid, and
// the dispatch of the captions to the family of a basis.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

// Fifteen significant digits without trailing zeros hide binary noise, so 0.1 + 0.2 prints as 0.3;
// the text need not read back to the same double. The longest finite result, such as
// −1.23456789012345e−308, takes 22 characters and fits the buffer.
std::string PlainNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The default sum, for families without a cheaper one. scratch must hold at least c.size() values
// and sums at least x.size(). The running sum is rounded to double after each term, in order of k,
// so an override that should agree to the bit has to round at the same places. With no
// coefficients the sums are 0.
void TSeriesTerms::SumAt(std::span<const Extended> c, std::span<const double> x,
                         std::span<double> sums, std::span<Extended> scratch) const {
  const std::size_t n = c.size();
  for (std::size_t j = 0; j < x.size(); ++j) {
    Values(x[j], scratch.first(n));
    double s = 0.0;
    for (std::size_t k = 0; k < n; ++k) s = static_cast<double>(s + c[k] * scratch[k]);
    RequireFinite(s);
    sums[j] = s;
  }
}

void SumSeries(const TSeriesTerms& terms, std::span<const Extended> c, std::span<const double> x,
               std::span<double> sums, const TWorkerPool& pool) {
  if (sums.size() != x.size() || c.size() > terms.Count())
    throw std::invalid_argument("SumSeries: more coefficients than terms or sums of another size");
  const std::size_t n = c.size();
  // One slice of n values per worker, so no block allocates or shares scratch: with n = 100,
  // worker 2 uses values 200 to 299. The max keeps the buffer non-empty when n = 0.
  std::vector<Extended> scratch(std::max<std::size_t>(1, n) * pool.Workers());
  pool.ParallelFor(TRunStage::Sums, x.size(), [&](std::size_t begin, std::size_t end, unsigned w) {
    terms.SumAt(c, x.subspan(begin, end - begin), sums.subspan(begin, end - begin),
                std::span<Extended>(scratch.data() + w * n, n));
  });
}

void SumSeriesOnGrid(const TSeriesTerms& terms, std::span<const Extended> c,
                     std::span<const double> x, std::span<double> sums, const TWorkerPool& pool) {
  // Checked here as well as in SumSeries, because the uniform-grid path writes sums without
  // passing through it.
  if (sums.size() != x.size() || c.size() > terms.Count())
    throw std::invalid_argument("SumSeries: more coefficients than terms or sums of another size");
  const TInterval in = terms.Interval();
  // The order of the tests matters: SumOnUniformGrid rebuilds the extended points from j and the
  // interval, which is valid once x is known to be that grid. A false from it means the family
  // declined, and the points are then summed one by one.
  if (IsUniformGrid(in.A, in.B, x, pool) && terms.SumOnUniformGrid(c, x, sums, pool)) return;
  SumSeries(terms, c, x, sums, pool);
}

namespace {

// Point j of the uniform grid of m + 1 points, m ≥ 1.
struct TGridPoint {
  Extended origin, span;
  std::size_t m;
  TGridPoint(double a, double b, std::size_t m_) : origin(a), span(Extended(b) - a), m(m_) {}
  double operator()(std::size_t j) const {
    // The sum stays extended until the one rounding to double. For a = 0 it equals the j·L/m that
    // TTrigTerms::SumOnUniformGrid forms, so x − t there is just that rounding. With a = −1, b =
    // 1, m = 4, point 3 is −1 + 3·2/4 = 0.5.
    return static_cast<double>(origin + static_cast<Extended>(j) * span / m);
  }
};

}  // namespace

void UniformGrid(double a, double b, std::span<double> x) {
  if (x.empty()) return;
  // A single point would mean m = 0 and a division by zero, so it is placed at a.
  if (x.size() == 1) {
    x[0] = a;
    return;
  }
  const TGridPoint point(a, b, x.size() - 1);
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = point(j);
}

// An extended division a point: a large grid is formed on the workers.
void UniformGrid(double a, double b, std::span<double> x, const TWorkerPool& pool) {
  // Sizes 0 and 1 go to the serial version, which handles them without dividing. Beyond that each
  // point depends on its index alone, so the split among workers cannot change the grid.
  if (x.size() <= 1) return UniformGrid(a, b, x);
  const TGridPoint point(a, b, x.size() - 1);
  pool.ParallelFor(x.size(), [&](std::size_t begin, std::size_t end, unsigned) {
    for (std::size_t j = begin; j < end; ++j) x[j] = point(j);
  });
}

// The comparison is exact, without a tolerance: a point one unit in the last place off, or a NaN,
// makes the grid non-uniform. An empty grid counts as uniform, a single point when it equals a.
bool IsUniformGrid(double a, double b, std::span<const double> x, const TWorkerPool& pool) {
  if (x.empty()) return true;
  if (x.size() == 1) return x[0] == a;
  const TGridPoint point(a, b, x.size() - 1);
  std::atomic<bool> same = true;
  pool.ParallelFor(x.size(), [&](std::size_t begin, std::size_t end, unsigned) {
    // Relaxed order is enough, since the flag goes from true to false once and publishes no other
    // data; reading it at each point lets the other workers stop early after a mismatch.
    for (std::size_t j = begin; j < end && same.load(std::memory_order_relaxed); ++j)
      if (x[j] != point(j)) same.store(false, std::memory_order_relaxed);
  });
  return same.load();
}

// Overwrites x with the grid and sums point by point, without trying the family's uniform-grid
// method. x and sums must have equal sizes; SumSeries checks this after x is filled.
void SumOnGrid(const TSeriesTerms& terms, std::span<const Extended> c, double a, double b,
               std::span<double> x, std::span<double> sums, const TWorkerPool& pool) {
  UniformGrid(a, b, x);
  SumSeries(terms, c, x, sums, pool);
}

// r.Terms and r.Coefficients must be set beforehand. m counts intervals, so m = 4 on [0, 1] stores
// the five points 0, 0.25, 0.5, 0.75 and 1.
void RunGridSums(const TBasisFamily& family, std::size_t m, const TWorkerPool& pool,
                 TRunResults& r) {
  const TInterval domain = family.Domain(r.Basis);
  r.Grid.resize(m + 1);
  r.Sums.resize(m + 1);
  UniformGrid(domain.A, domain.B, r.Grid, pool);
  SumSeriesOnGrid(*r.Terms, r.Coefficients, r.Grid, r.Sums, pool);
}

std::string BasisLegend(const TSeriesBasis& basis, const TNumberText& number) {
  const TBasisFamily* family = FindFamily(basis.Basis);
  return family ? family->Legend(basis, number) : std::string();
}

std::string SpectrumTitle(const TSeriesBasis& basis, std::size_t n, const TNumberText& number) {
  const std::string legend = BasisLegend(basis, number);
  // An empty legend, which BasisLegend returns for an unknown family, leaves the general title
  // without N.
  if (legend.empty()) return "Спектр коэффициентов";
  return "Спектр: " + legend + ", N = " + std::to_string(n);
}

std::string BasisParameters(const TSeriesBasis& basis, const TNumberText& number) {
  const TBasisFamily* family = FindFamily(basis.Basis);
  return family ? family->Parameters(basis, number) : "[−1, 1]";
}

std::string BasisDescription(const TSeriesBasis& basis, const TNumberText& number) {
  const TBasisFamily* family = FindFamily(basis.Basis);
  return family ? family->Description(basis, number) : std::string();
}

}  // namespace orvelta
