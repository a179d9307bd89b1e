/*
 * Checks ReducedCurve on a sampled sine with one spike: a curve of fewer points than the plot's
 * width comes back whole, while a far longer one is thinned but keeps its ends, order and peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/ResultChart.h"

namespace orvelta {
namespace {

struct Curve {
  std::vector<double> x, y;
};

Curve Sampled(std::size_t points) {
  Curve c;
  for (std::size_t j = 0; j < points; ++j) {
    // Needs at least two points, as the step divides by points - 1.
    const double x = double(j) / double(points - 1);
    c.x.push_back(x);
    c.y.push_back(std::sin(40 * x) + (j == points / 3 ? 5.0 : 0.0));  // one spike
  }
  return c;
}

TEST(ReducedCurve, KeepsEveryPointWhenThePlotIsWideEnough) {
  const Curve c = Sampled(101);
  const auto points = ReducedCurve(c.x, c.y, 800);
  ASSERT_EQ(points.size(), 101);
  EXPECT_EQ(points[50].x(), c.x[50]);
}

TEST(ReducedCurve, LargeGridKeepsEndsExtremesAndOrder) {
  const Curve c = Sampled(1000001);
  const auto points = ReducedCurve(c.x, c.y, 1000);
  EXPECT_LE(points.size(), 2002);
  EXPECT_EQ(points.first().x(), 0.0);
  EXPECT_EQ(points.last().x(), 1.0);
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                             [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
  // The sine alone stays within 1, so the maximum is the spike at j = 333333, about 5.69.
  const double highest = std::max_element(points.begin(), points.end(), [](auto& a, auto& b) {
                           return a.y() < b.y();
                         })->y();
  EXPECT_EQ(highest, *std::max_element(c.y.begin(), c.y.end())) << "the spike stays visible";
}

}  // namespace
}  // namespace orvelta
