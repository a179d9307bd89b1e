// Adaptive Gauss–Legendre quadrature (3-point against 4-point rule).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "IntegrateTestSupport.h"
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

using testing_support::RecordingIntegrand;
using testing_support::Span;
using testing_support::SplitSpans;

Extended Three(double) {
  return 3;
}
Extended Line(double x) {
  return 2.0L * x - 1;
}
Extended Cube(double x) {
  return Extended(x) * x * x;
}
Extended Quartic(double x) {
  return std::pow(Extended(x), 4);
}
Extended Quintic(double x) {
  const Extended t = x;
  return std::pow(t, 5) - 2 * std::pow(t, 4) + t;
}
Extended ShiftedQuintic(double x) {
  return std::pow(Extended(x) - 1000.5L, 5) + 1;
}
Extended Fifth(double x) {
  return std::pow(Extended(x), 5);
}

struct PolynomialCase {
  const char* why;
  Extended (*f)(double);
  double a, b;
  long double expected;
};

using testing_support::PrintTo;

class GaussPolynomial : public ::testing::TestWithParam<PolynomialCase> {};

// The 3-point rule is exact to degree 5 and the 4-point rule to degree 7, so the first step
// sees two equal values and stops after its 3 + 4 evaluations.
TEST_P(GaussPolynomial, ExactAfterOneStep) {
  const PolynomialCase& c = GetParam();
  const QuadratureResult result = CountedGaussIntegral(c.f, c.a, c.b, 1e-6);
  EXPECT_NEAR(result.value, c.expected, 1e-15 * std::fmax(1, std::fabs(c.expected))) << c.why;
  EXPECT_EQ(result.evalCount, 7) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    DegreeAtMostFive, GaussPolynomial,
    ::testing::Values(PolynomialCase{"constant", Three, 0, 1, 3},
                      PolynomialCase{"line across zero", Line, -2, 3, 0},
                      PolynomialCase{"odd cube on a symmetric interval", Cube, -1, 1, 0},
                      PolynomialCase{"reversed interval negates", Quartic, 1, -1, -0.4L},
                      PolynomialCase{"full quintic", Quintic, 0, 2, 64.0L / 6 - 64.0L / 5 + 2},
                      PolynomialCase{"far from the origin", ShiftedQuintic, 1000, 1001, 1},
                      PolynomialCase{"wide interval", Fifth, 0, 100, 1e12L / 6}));

Extended Exp(double x) {
  return std::exp(Extended(x));
}
Extended Runge(double x) {
  return 1 / (1 + Extended(x) * x);
}
Extended Sqrt(double x) {
  return std::sqrt(Extended(x));
}
Extended Cos50(double x) {
  return std::cos(50 * Extended(x));
}
Extended Sixth(double x) {
  return std::pow(Extended(x), 6);
}

struct SmoothCase {
  const char* why;
  Extended (*f)(double);
  double a, b, eps;
  long double expected;
  double tolerance;
};

class GaussSmooth : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(GaussSmooth, MeetsTheTolerance) {
  const SmoothCase& c = GetParam();
  EXPECT_NEAR(GaussIntegral(c.f, c.a, c.b, c.eps), c.expected, c.tolerance) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GaussSmooth,
    ::testing::Values(
        SmoothCase{"exponential", Exp, 0, 1, 1e-6, std::exp(1.0L) - 1, 1e-6},
        SmoothCase{"Runge's function", Runge, -5, 5, 1e-6, 2 * std::atan(5.0L), 1e-6},
        // Near the infinite slope the error of a leaf is as large as |G4 − G3|, up to 15 eps.
        SmoothCase{"infinite slope at the left end", Sqrt, 0, 1, 1e-6, 2.0L / 3, 1.5e-5},
        SmoothCase{"many oscillations", Cos50, 0, 3.141592653589793, 1e-6,
                   std::sin(50 * 3.141592653589793L) / 50, 1e-6},
        // G4 is exact here, so every leaf's correction (G4 − G3)/15, at most eps, is pure error.
        SmoothCase{"degree six needs splitting", Sixth, 0, 1, 1e-14, 1.0L / 7, 1e-13}));

// Each step evaluates its left node, midpoint and right node, then the four nodes of the
// 4-point table in order; the left half is refined before the right one.
TEST(GaussIntegral, EvaluatesInTheFixedOrder) {
  RecordingIntegrand f{Exp, {}};
  CountedGaussIntegral(f, 0, 1, 0);
  ASSERT_GE(f.points.size(), 14u);
  const long double r = std::sqrt(0.6L);
  const double nodes[] = {0.8611363115940526, 0.3399810435848563};  // as the table holds them
  const long double expected[] = {0.5L - r / 2,       0.5L,
                                  0.5L + r / 2,       (1 - nodes[0]) / 2,
                                  (1 - nodes[1]) / 2, (1 + nodes[1]) / 2,
                                  (1 + nodes[0]) / 2,  // then the left half [0, 0.5]
                                  0.25L - r / 4,      0.25L,
                                  0.25L + r / 4,      (1 - nodes[0]) / 4,
                                  (1 - nodes[1]) / 4, (1 + nodes[1]) / 4,
                                  (1 + nodes[0]) / 4};
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(f.points[i], expected[i], 2e-16) << "evaluation " << i;
}

// A jump at 1/3, constant on either side: the rules are exact there, so only intervals that
// hold the jump may be split.
Extended Jump(double x) {
  return x < 1.0 / 3 ? 1 : 2;
}

TEST(GaussIntegral, RefinesOnlyAtAJump) {
  RecordingIntegrand f{Jump, {}};
  const QuadratureResult result = CountedGaussIntegral(f, 0, 1, 1e-6);
  // The Richardson estimate is no bound across a jump: the error is some ten eps.
  EXPECT_NEAR(result.value, 5.0 / 3, 3e-5);
  ASSERT_EQ(result.evalCount % 7, 0) << "no step may stop at MinWidth here";

  // Of each step's seven evaluations, the first three are m ∓ √0.6·d/2 and m.
  const double r = std::sqrt(0.6);
  std::vector<Span> steps;
  for (std::size_t i = 0; i + 6 < f.points.size(); i += 7) {
    const double m = f.points[i + 1];
    const double d = (f.points[i + 2] - f.points[i]) / r;
    steps.push_back({m - d / 2, m + d / 2});
  }
  const std::vector<Span> split = SplitSpans(steps);
  for (const Span& s : split) EXPECT_TRUE(s.u < 1.0 / 3 && 1.0 / 3 < s.v) << s.u << " " << s.v;
  EXPECT_GE(split.size(), 10u);
  EXPECT_LE(split.size(), 25u);
}

// An integration started from inside an integrand keeps its own counter and budget.
TEST(GaussIntegral, NestedIntegrationsCountSeparately) {
  std::vector<int> innerCounts;
  const auto outer = [&innerCounts](double y) -> Extended {
    const auto inner = [y](double x) -> Extended { return Extended(x) * y; };
    const QuadratureResult r = CountedGaussIntegral(inner, 0, 1, 1e-10);
    innerCounts.push_back(r.evalCount);
    return r.value;
  };
  const QuadratureResult result = CountedGaussIntegral(outer, 0, 1, 1e-10);
  EXPECT_NEAR(result.value, 0.25, 1e-15);
  EXPECT_EQ(result.evalCount, 7);
  ASSERT_EQ(innerCounts.size(), 7u);
  for (int count : innerCounts) EXPECT_EQ(count, 7);
}

}  // namespace
}  // namespace orvelta
