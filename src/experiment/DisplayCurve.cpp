#include "experiment/DisplayCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "core/MathError.h"

namespace orvelta {

std::vector<double> DisplayPoints(double a, double b, std::size_t points) {
  points = std::max<std::size_t>(points, 2);
  std::vector<double> x(points);
  const Extended span = Extended(b) - a;
  for (std::size_t j = 0; j < points; ++j)
    x[j] = static_cast<double>(a + span * static_cast<Extended>(j) / (points - 1));
  x.back() = b;
  return x;
}

TDisplayCurve SampleDisplayFunction(std::vector<TMathFunction>& formulas,
                                    std::span<const double> x) {
  std::vector<double> values(x.size());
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

void DisplaySums(const TSeriesTerms& terms, std::size_t n, std::span<const double> x,
                 std::span<double> s, const detail::TRunContext& context) {
  if (s.size() != x.size() || n > terms.Count())
    throw std::invalid_argument("DisplaySums: n beyond the run's terms or sums of another size");
  const TArray& c = terms.Results().Coefficients;
  std::vector<Extended> scratch(static_cast<std::size_t>(context.Workers()) *
                                std::max<std::size_t>(n, 1));
  context.ParallelFor(TRunStage::Sums, x.size(),
                      [&](std::size_t begin, std::size_t end, unsigned w) {
                        Extended* e = scratch.data() + static_cast<std::size_t>(w) * n;
                        for (std::size_t j = begin; j < end; ++j) {
                          terms.Values(x[j], e, n);
                          double sum = 0.0;
                          for (std::size_t k = 0; k < n; ++k)
                            sum = static_cast<double>(sum + c[k] * e[k]);
                          RequireFinite(sum);
                          s[j] = sum;
                        }
                      });
}

}  // namespace orvelta
