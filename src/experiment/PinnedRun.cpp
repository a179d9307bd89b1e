/*
 * Builds pinned copies of partial sums, names them for a legend and decides whether two can be
 * compared. The error is integrated over the full grid, and only then is the curve thinned for
 * storage.
 */
#include "experiment/PinnedRun.h"

#include <algorithm>
#include <cmath>

#include "experiment/basis/Basis.h"

namespace orvelta {

std::string PinCaption(const TPinnedRun& pin) {
  // N first: a legend short of room cuts the end of the text.
  std::string text = "N = " + std::to_string(pin.Terms) + ": " + pin.Basis;
  if (!pin.Conditions.empty()) text += ", " + pin.Conditions;
  return text;
}

double L2ErrorFigure(std::span<const double> grid, std::span<const double> f,
                     std::span<const double> s) {
  // Arrays of different lengths also give 0, so a zero here does not prove that the curves agree.
  if (grid.size() < 2 || f.size() != grid.size() || s.size() != grid.size()) return 0;
  Extended sum = 0;
  Extended previous = static_cast<Extended>(s[0]) - f[0];
  previous *= previous;
  for (std::size_t j = 1; j < grid.size(); ++j) {
    Extended d = static_cast<Extended>(s[j]) - f[j];
    d *= d;
    sum += (static_cast<Extended>(grid[j]) - grid[j - 1]) * (previous + d) / 2;
    // The squared error at the right end of this step is the left end of the next, so each point
    // is evaluated once.
    previous = d;
  }
  return static_cast<double>(std::sqrt(sum));
}

TPinnedRun PinOf(const TRunResults& results, std::span<const double> sums, int n, double deviation,
                 double coefficientSum, const TNumberText& number) {
  TPinnedRun pin;
  pin.Basis = BasisLegend(results.Basis, number);
  pin.Conditions = BasisParameters(results.Basis, number);
  pin.Terms = n;
  pin.Deviation = deviation;
  pin.L2Error = L2ErrorFigure(results.Grid, results.FValues, sums);
  pin.CoefficientSum = coefficientSum;
  const std::size_t size = std::min(results.Grid.size(), sums.size());
  // Rounding up leaves room for the last point added below. For 1000001 points the stride is
  // 999999 / 8191 + 1 = 123, which keeps 8131 points plus the last one, 8132 in all.
  const std::size_t stride = size <= kMaxPinPoints ? 1 : (size - 2) / (kMaxPinPoints - 2) + 1;
  for (std::size_t j = 0; j < size; j += stride) {
    pin.Grid.push_back(results.Grid[j]);
    pin.Sums.push_back(sums[j]);
  }
  // The stride rarely lands on the last point; without it the curve would stop short and
  // SameInterval would compare the wrong end.
  if (size > 0 && (size - 1) % stride != 0) {
    pin.Grid.push_back(results.Grid[size - 1]);
    pin.Sums.push_back(sums[size - 1]);
  }
  return pin;
}

bool SameInterval(const TPinnedRun& a, const TPinnedRun& b) {
  if (a.Grid.empty() || b.Grid.empty()) return false;
  // Grids of different M end on the same points, each computed as j·L/M or 2j/M − 1.
  const auto close = [](double u, double v) {
    // The tolerance is absolute for ends within [-1, 1] and relative beyond: ends near 1000 may
    // differ by about 1e-9.
    return std::fabs(u - v) <= 1e-12 * std::max({1.0, std::fabs(u), std::fabs(v)});
  };
  return close(a.Grid.front(), b.Grid.front()) && close(a.Grid.back(), b.Grid.back());
}

}  // namespace orvelta
