// Filon's weights α, β, γ against their closed forms evaluated with 160 decimal digits, which
// absorb the cancellation near θ = 0 that a 64-bit mantissa cannot.
#include <gtest/gtest.h>

#include <boost/math/special_functions/next.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>

#include "numeric/adaptive/IntegrateMX.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

using Reference = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<160>>;

struct Weights {
  double alpha, beta, gamma;
};

Weights ReferenceWeights(double theta) {
  const Reference t = theta;
  const Reference s = sin(t), c = cos(t);
  const Reference alpha = 1 / t + sin(2 * t) / (2 * t * t) - 2 * s * s / (t * t * t);
  const Reference beta = 2 * ((1 + c * c) / (t * t) - sin(2 * t) / (t * t * t));
  const Reference gamma = 4 * (s / (t * t * t) - c / (t * t));
  return {static_cast<double>(alpha), static_cast<double>(beta), static_cast<double>(gamma)};
}

// Distance in units in the last place; 1 allows the last bit to differ from the correctly
// rounded value, which is all that a double result can promise.
double Ulps(double computed, double expected) {
  if (computed == expected) return 0;
  return std::fabs(boost::math::float_distance(computed, expected));
}

void ExpectWithinOneUlp(double theta) {
  const Weights expected = ReferenceWeights(theta);
  EXPECT_LE(Ulps(FilonAlpha(theta), expected.alpha), 1) << "alpha at theta = " << theta;
  EXPECT_LE(Ulps(FilonBeta(theta), expected.beta), 1) << "beta at theta = " << theta;
  EXPECT_LE(Ulps(FilonGamma(theta), expected.gamma), 1) << "gamma at theta = " << theta;
}

struct ThetaCase {
  double theta;
  const char* why;
};

using testing_support::PrintTo;

class FilonWeights : public ::testing::TestWithParam<ThetaCase> {};

TEST_P(FilonWeights, MatchReferenceToRounding) {
  ExpectWithinOneUlp(GetParam().theta);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilonWeights,
    ::testing::Values(ThetaCase{1e-30, "closed form would lose 120 digits"},
                      ThetaCase{1e-8, "sub-interval of MinWidth size at moderate omega"},
                      ThetaCase{1e-4, "closed form of alpha loses every digit"},
                      ThetaCase{0.01, "series region"},
                      ThetaCase{0.3, "series region, closed form still poor for alpha"},
                      ThetaCase{0.9999999999999999, "last series point"},
                      ThetaCase{1.0, "first closed-form point"},
                      ThetaCase{-0.5, "alpha is odd, beta and gamma even"},
                      ThetaCase{-7.0, "negative theta from a reversed interval"},
                      ThetaCase{1.5707963267948966, "quarter period"},
                      ThetaCase{3.141592653589793, "half period"},
                      ThetaCase{1000.0 * 3.141592653589793, "high frequency"},
                      ThetaCase{1e15, "huge theta"}));

// A dense logarithmic sweep through the switch at |θ| = 1, where either branch is at its worst.
TEST(FilonWeights, SweepAcrossTheSeriesSwitch) {
  for (double theta = 1e-3; theta < 30; theta *= 1.0137) {
    ExpectWithinOneUlp(theta);
    ExpectWithinOneUlp(-theta);
  }
}

TEST(FilonWeights, LimitsAtZero) {
  EXPECT_EQ(FilonAlpha(0.0), 0.0);
  EXPECT_EQ(FilonBeta(0.0), 2.0 / 3.0);
  EXPECT_EQ(FilonGamma(0.0), 4.0 / 3.0);
}

TEST(MapToInterval, EndsOfTheReferenceIntervalMapToTheEnds) {
  struct Case {
    double a, b, t, expected;
  };
  for (const Case& c : {Case{0, 1, -1, 0}, Case{0, 1, 1, 1}, Case{-3, 7, -1, -3}, Case{-3, 7, 1, 7},
                        Case{2, 6, 0, 4}, Case{5, 1, 0.5, 2}}) {
    EXPECT_EQ(MapToInterval(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
  }
}

}  // namespace
}  // namespace orvelta
