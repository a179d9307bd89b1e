#pragma once
// Shared pieces of the quadrature tests: an integrand that records where it is evaluated, and
// the reconstruction of the bisection tree from that record.
#include <cmath>
#include <vector>

#include "core/Extended.h"

namespace orvelta::testing_support {

// Records every argument, in call order, and forwards to a plain function.
struct RecordingIntegrand {
  Extended (*f)(double);
  mutable std::vector<double> points;

  Extended operator()(double x) const {
    points.push_back(x);
    return f(x);
  }
};

struct Span {
  double u, v;
};

// Of a depth-first, left-first bisection, the intervals that were split: a split interval is
// followed at once by its left half.
inline std::vector<Span> SplitSpans(const std::vector<Span>& steps) {
  std::vector<Span> split;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const Span& s = steps[i];
    const Span& next = steps[i + 1];
    const double width = s.v - s.u;
    const double tolerance = 1e-9 * std::fabs(width);
    if (std::fabs(next.u - s.u) <= tolerance &&
        std::fabs((next.v - next.u) - width / 2) <= tolerance)
      split.push_back(s);
  }
  return split;
}

}  // namespace orvelta::testing_support
