// Adaptive Filon quadrature of f(x)·sin(ωx + φ).
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "IntegrateTestSupport.h"
#include "core/MathError.h"
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "support/CaseNames.h"
#include "support/Integrands.h"

namespace orvelta {
namespace {

using testing_support::RecordingIntegrand;
using testing_support::Span;
using testing_support::SplitSpans;

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr double kHalfPi = 1.5707963267948966;  // the phase of the cosine expansions
constexpr double kInf = std::numeric_limits<double>::infinity();

using testing_support::Identity;
using testing_support::One;
using testing_support::Square;

Extended Exp(double x) {
  return std::exp(Extended(x));
}

// Antiderivatives of f(x)·sin(ωx + φ).
Extended SinPrimitive(long double x, long double w, long double p) {
  return -std::cos(w * x + p) / w;
}
Extended XSinPrimitive(long double x, long double w, long double p) {
  return -x * std::cos(w * x + p) / w + std::sin(w * x + p) / (w * w);
}
Extended X2SinPrimitive(long double x, long double w, long double p) {
  return -x * x * std::cos(w * x + p) / w + 2 * x * std::sin(w * x + p) / (w * w) +
         2 * std::cos(w * x + p) / (w * w * w);
}
Extended ExpSinPrimitive(long double x, long double w, long double p) {
  return std::exp(x) * (std::sin(w * x + p) - w * std::cos(w * x + p)) / (1 + w * w);
}

struct FilonCase {
  const char* why;
  Extended (*f)(double);
  Extended (*primitive)(long double, long double, long double);
  double a, b, omega, phi, eps;
  double tolerance;
  int evalCount;  // 0: not pinned
};

using testing_support::PrintTo;

class FilonAccuracy : public ::testing::TestWithParam<FilonCase> {};

TEST_P(FilonAccuracy, MatchesClosedForm) {
  const FilonCase& c = GetParam();
  const long double expected = c.primitive(c.b, c.omega, c.phi) - c.primitive(c.a, c.omega, c.phi);
  const QuadratureResult result = CountedFilonIntegral(c.f, c.a, c.b, c.omega, c.phi, c.eps);
  EXPECT_NEAR(result.value, expected, c.tolerance) << c.why;
  if (c.evalCount != 0) {
    EXPECT_EQ(result.evalCount, c.evalCount) << c.why;
  }
}

// Filon's rule interpolates f by a parabola on each panel, so f of degree two or less is
// integrated exactly by the first step, which then passes its test: 3 + 2 evaluations.
INSTANTIATE_TEST_SUITE_P(
    ExactForQuadratics, FilonAccuracy,
    ::testing::Values(
        FilonCase{"f = 1, omega = pi gives 2/pi", One, SinPrimitive, 0, 1, kPi, 0, 1e-6, 1e-15, 5},
        FilonCase{"x sin(pi x)", Identity, XSinPrimitive, 0, 1, kPi, 0, 1e-6, 1e-15, 5},
        FilonCase{"x sin(10 pi x)", Identity, XSinPrimitive, 0, 1, 10 * kPi, 0, 1e-6, 1e-15, 5},
        FilonCase{"x sin(100 pi x)", Identity, XSinPrimitive, 0, 1, 100 * kPi, 0, 1e-6, 1e-16, 5},
        FilonCase{"x sin(1000 pi x)", Identity, XSinPrimitive, 0, 1, 1000 * kPi, 0, 1e-6, 1e-17, 5},
        FilonCase{"x^2 with a phase on a wider interval", Square, X2SinPrimitive, -1, 2, 7.3, 0.4,
                  1e-6, 1e-14, 5},
        FilonCase{"cosine expansion phase", Square, X2SinPrimitive, 0, 2, 3 * kPi / 2, kHalfPi,
                  1e-6, 1e-14, 5},
        FilonCase{"reversed interval negates", Identity, XSinPrimitive, 1, 0, kPi, 0, 1e-6, 1e-15,
                  5},
        FilonCase{"negative omega", One, SinPrimitive, 0, 1, -kPi, 0, 1e-6, 1e-15, 5}));

// Smooth f that is not a polynomial: each leaf meets the absolute tolerance, and the
// Richardson value of the whole interval stays within it.
INSTANTIATE_TEST_SUITE_P(
    Smooth, FilonAccuracy,
    ::testing::Values(
        FilonCase{"e^x sin(pi x)", Exp, ExpSinPrimitive, 0, 1, kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(3 pi x)", Exp, ExpSinPrimitive, 0, 1, 3 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(100 pi x)", Exp, ExpSinPrimitive, 0, 1, 100 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(1000 pi x)", Exp, ExpSinPrimitive, 0, 1, 1000 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x cos(3 pi x)", Exp, ExpSinPrimitive, 0, 1, 3 * kPi, kHalfPi, 1e-6, 1e-6, 0},
        FilonCase{"e^x with phase 1", Exp, ExpSinPrimitive, -2, 3, 4.5, 1, 1e-6, 1e-6, 0},
        FilonCase{"tight eps", Exp, ExpSinPrimitive, 0, 1, 10 * kPi, 0.3, 1e-12, 1e-12, 0},
        FilonCase{"tiny omega: every theta on the series branch", Exp, ExpSinPrimitive, 0, 1, 1e-3,
                  1, 1e-10, 1e-10, 0}));

// Frequencies at which the weight vanishes on all five nodes of a step (ω·d a multiple of 4π for
// the sine, of 2π for the cosine with its phase π/2 and nodes at even multiples of d/4), or
// nearly so: the coarse and fine estimates see the same samples and agree although neither is
// accurate. Before the quarter points were held against the coarse parabola these ended after
// one step with errors from 3e-5 to 9e-4.
INSTANTIATE_TEST_SUITE_P(
    NodesOnZerosOfTheWeight, FilonAccuracy,
    ::testing::Values(
        FilonCase{"e^x sin(4 pi x)", Exp, ExpSinPrimitive, 0, 1, 4 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(8 pi x)", Exp, ExpSinPrimitive, 0, 1, 8 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(12 pi x)", Exp, ExpSinPrimitive, 0, 1, 12 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(9 pi x): the estimates nearly agree", Exp, ExpSinPrimitive, 0, 1,
                  9 * kPi, 0, 1e-6, 1e-6, 0},
        FilonCase{"e^x cos(2 pi x)", Exp, ExpSinPrimitive, 0, 1, 2 * kPi, kHalfPi, 1e-6, 1e-6, 0},
        FilonCase{"e^x cos(10 pi x)", Exp, ExpSinPrimitive, 0, 1, 10 * kPi, kHalfPi, 1e-6, 1e-6, 0},
        FilonCase{"e^x sin(4 pi x / L) on [0, L], L = 3", Exp, ExpSinPrimitive, 0, 3, 4 * kPi / 3,
                  0, 1e-6, 1e-6, 0}));

// The three first values, then the quarter points of each step, the left half before the right.
TEST(FilonIntegral, EvaluatesInTheFixedOrder) {
  RecordingIntegrand f{Exp, {}};
  CountedFilonIntegral(f, 0, 1, kPi, 0, 0);
  ASSERT_GE(f.points.size(), 9u);
  const double expected[] = {0, 0.5, 1, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.1875};
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(f.points[i], expected[i]) << "evaluation " << i;
}

Extended InfAtZero(double x) {
  return x == 0 ? kInf : 1;
}
Extended NegInfAtOne(double x) {
  return x == 1 ? -kInf : 1;
}
Extended InfAtBothEnds(double x) {
  return x == 0 || x == 1 ? kInf : 1;
}
Extended InfAtTwo(double x) {
  return x == 2 ? kInf : 1;
}

struct EndCase {
  const char* why;
  Extended (*f)(double);
  double a, b;
  std::vector<double> resampled;  // the arguments of evaluations 4 (and 5)
};

class InfiniteEndValue : public ::testing::TestWithParam<EndCase> {};

// ∫ sin(πx) over [0, 1] and over [2, 5] is 2/π; f = 1 except at the infinite end.
TEST_P(InfiniteEndValue, IsSampledOnceJustInside) {
  const EndCase& c = GetParam();
  RecordingIntegrand f{c.f, {}};
  const QuadratureResult result = CountedFilonIntegral(f, c.a, c.b, kPi, 0, 1e-6);
  EXPECT_NEAR(result.value, 2 / kPi, 1e-12) << c.why;
  // The counter starts at 3 plus one per re-sampled end; the first step adds its two points.
  EXPECT_EQ(result.evalCount, 5 + static_cast<int>(c.resampled.size())) << c.why;
  ASSERT_GE(f.points.size(), 3 + c.resampled.size());
  for (std::size_t i = 0; i < c.resampled.size(); ++i)
    EXPECT_DOUBLE_EQ(f.points[3 + i], c.resampled[i]) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InfiniteEndValue,
    ::testing::Values(EndCase{"+inf at a", InfAtZero, 0, 1, {1e-8}},
                      EndCase{"-inf at b", NegInfAtOne, 0, 1, {1 - 1e-8}},
                      EndCase{"both ends, a first", InfAtBothEnds, 0, 1, {1e-8, 1 - 1e-8}},
                      EndCase{"inset scales with the interval", InfAtTwo, 2, 5, {2 + 3e-8}},
                      EndCase{"finite ends are not re-sampled", One, 0, 1, {}}));

// A jump at 1/3, which no bisection point reaches. f is constant on either side, which Filon's
// rule integrates exactly, so only intervals holding the jump may be split.
Extended Jump(double x) {
  return x < 1.0 / 3 ? 1 : 2;
}
// A unit step at 1/2 (right-continuous, as the formula language's Hev) times x: the jump sits
// on a bisection point, so the left halves see the right-hand value at their end.
Extended StepTimesX(double x) {
  return x >= 0.5 ? x : 0;
}

struct JumpCase {
  const char* why;
  Extended (*f)(double);
  double omega, phi;
  double jump;
  double expected;
};

class FilonJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(FilonJump, RefinesOnlyAtTheJump) {
  const JumpCase& c = GetParam();
  RecordingIntegrand f{c.f, {}};
  const QuadratureResult result = CountedFilonIntegral(f, 0, 1, c.omega, c.phi, 1e-6);
  // No estimate bounds the error across a jump: it is a few eps.
  EXPECT_NEAR(result.value, c.expected, 1e-5) << c.why;

  // Each step evaluates its quarter points x1 < x3, which fix its interval.
  std::vector<Span> steps;
  for (std::size_t i = 3; i + 1 < f.points.size(); i += 2) {
    const double x1 = f.points[i], x3 = f.points[i + 1];
    steps.push_back({x1 - (x3 - x1) / 2, x3 + (x3 - x1) / 2});
  }
  const std::vector<Span> split = SplitSpans(steps);
  for (const Span& s : split)
    EXPECT_TRUE(s.u <= c.jump && c.jump <= s.v) << c.why << ": " << s.u << " " << s.v;
  // The absolute tolerance, unchanged on sub-intervals, is met at a width of some 1e-5; a
  // tolerance shrunk with the width would drive the jump down to MinWidth, 37 levels.
  EXPECT_GE(split.size(), 10u) << c.why;
  EXPECT_LE(split.size(), 25u) << c.why;
  EXPECT_EQ(result.evalCount, static_cast<int>(3 + 2 * steps.size())) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilonJump,
    ::testing::Values(JumpCase{"jump at 1/3", Jump, kPi, 0, 1.0 / 3, 3.5 / kPi},
                      JumpCase{"step on a bisection point, nodes on zeros of sin(4 pi x)",
                               StepTimesX, 4 * kPi, 0, 0.5,
                               static_cast<double>(XSinPrimitive(1, 4 * kPi, 0) -
                                                   XSinPrimitive(0.5, 4 * kPi, 0))},
                      JumpCase{"step with a cosine", StepTimesX, 3 * kPi, kHalfPi, 0.5,
                               static_cast<double>(XSinPrimitive(1, 3 * kPi, kHalfPi) -
                                                   XSinPrimitive(0.5, 3 * kPi, kHalfPi))}));

}  // namespace
}  // namespace orvelta
