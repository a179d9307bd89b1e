#include "experiment/ConvergencePass.h"

#include <algorithm>
#include <cmath>

#include "core/MathError.h"

namespace orvelta {

namespace {

// Pieces of the grid, each with its own rows of the two curves; their sums are added in order
// of the pieces, which fixes the rounding whatever the number of workers.
constexpr std::size_t kPieces = 64;

// ∫_a^b w and ∫_a^b x·w for the Chebyshev weights (x = cos θ).
struct TMoments {
  Extended I0, I1;
};

TMoments FirstKindMoments(Extended a, Extended b) {
  // ∫ dx/√(1 − x²) = asin x;  ∫ x dx/√(1 − x²) = −√(1 − x²)
  return {std::asin(b) - std::asin(a), std::sqrt(1 - a * a) - std::sqrt(1 - b * b)};
}

TMoments SecondKindMoments(Extended a, Extended b) {
  // ∫ √(1 − x²) dx = (x·√(1 − x²) + asin x)/2;  ∫ x·√(1 − x²) dx = −(1 − x²)^{3/2}/3
  const auto F = [](Extended x) { return (x * std::sqrt(1 - x * x) + std::asin(x)) / 2; };
  const auto G = [](Extended x) { return -std::pow(1 - x * x, Extended(1.5)) / 3; };
  return {F(b) - F(a), G(b) - G(a)};
}

}  // namespace

std::vector<double> GridWeights(std::span<const double> x, TWeightKind weight) {
  std::vector<Extended> w(x.size(), 0);
  for (std::size_t j = 0; j + 1 < x.size(); ++j) {
    const Extended a = x[j], b = x[j + 1], h = b - a;
    if (!(h > 0)) continue;
    Extended wa = 0, wb = 0;
    switch (weight) {
      case TWeightKind::Unit:  // the trapezoid rule
        wa = wb = h / 2;
        break;
      case TWeightKind::Radial:  // ∫ x·(b − x)/h and ∫ x·(x − a)/h
        wa = h * (b + 2 * a) / 6;
        wb = h * (2 * b + a) / 6;
        break;
      case TWeightKind::ChebyshevFirst:
      case TWeightKind::ChebyshevSecond: {
        const TMoments m = weight == TWeightKind::ChebyshevFirst ? FirstKindMoments(a, b)
                                                                 : SecondKindMoments(a, b);
        wa = (b * m.I0 - m.I1) / h;
        wb = (m.I1 - a * m.I0) / h;
        break;
      }
    }
    w[j] += wa;
    w[j + 1] += wb;
  }
  return std::vector<double>(w.begin(), w.end());
}

TWeightKind WeightKind(const TSeriesBasis& basis) {
  const TBasisFamily* family = FindFamily(basis.Basis);
  return family ? family->WeightKind(basis) : TWeightKind::Unit;
}

TConvergenceCurve ConvergenceCurve(const TRunResults& r, const TSeriesTerms& terms,
                                   const TWorkerPool& pool) {
  const std::size_t n = std::min(terms.Count(), r.Coefficients.size()), points = r.Grid.size();
  TConvergenceCurve curve;
  curve.MaxError.assign(n, 0.0);
  curve.L2Error.assign(n, 0.0);
  if (n == 0 || points == 0 || r.FValues.size() != points) return curve;
  const std::vector<double> weights = GridWeights(r.Grid, WeightKind(terms.Basis()));
  const std::size_t pieces = std::min(points, kPieces);
  std::vector<double> maxRows(pieces * n, 0.0), squareRows(pieces * n, 0.0);
  std::vector<Extended> scratch(static_cast<std::size_t>(pool.Workers()) * n);
  const TArray& c = r.Coefficients;

  pool.ParallelFor(
      TRunStage::Sums, pieces, [&](std::size_t first, std::size_t last, unsigned worker) {
        const std::span<Extended> e(scratch.data() + static_cast<std::size_t>(worker) * n, n);
        for (std::size_t p = first; p < last; ++p) {
          double* maxRow = maxRows.data() + p * n;
          double* squareRow = squareRows.data() + p * n;
          const std::size_t begin = points * p / pieces, end = points * (p + 1) / pieces;
          for (std::size_t j = begin; j < end; ++j) {
            terms.Values(r.Grid[j], e);
            const Extended f = r.FValues[j], w = weights[j];
            double s = 0.0;
            for (std::size_t k = 0; k < n; ++k) {
              s = static_cast<double>(s + c[k] * e[k]);
              const Extended d = static_cast<Extended>(s) - f;
              // |S − f| rounded to double as the figure E forms it
              maxRow[k] = std::max(maxRow[k], static_cast<double>(std::fabs(d)));
              squareRow[k] = static_cast<double>(squareRow[k] + w * d * d);
            }
            RequireFinite(s);  // an overflow stays infinite or NaN up to the last term
          }
        }
      });
  for (std::size_t k = 0; k < n; ++k) {
    Extended square = 0;
    double largest = 0;
    for (std::size_t p = 0; p < pieces; ++p) {
      largest = std::max(largest, maxRows[p * n + k]);
      square += squareRows[p * n + k];
    }
    RequireFinite(largest);
    RequireFinite(square);
    curve.MaxError[k] = largest;
    curve.L2Error[k] = static_cast<double>(std::sqrt(std::max<Extended>(square, 0)));
  }
  return curve;
}

}  // namespace orvelta
