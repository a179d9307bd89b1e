// The Gauss–Legendre rule.
#include <gtest/gtest.h>

#include <boost/math/special_functions/legendre.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/MathError.h"
#include "special/OrthplMX.h"

namespace orvelta {
namespace {

using Reference = boost::multiprecision::cpp_bin_float_50;
constexpr Extended kEps = std::numeric_limits<Extended>::epsilon();
// f receives each node rounded to double, so coefficients hold to double rounding only.
constexpr Extended kDoubleEps = std::numeric_limits<double>::epsilon();

// EXPECT_NEAR compares in double; these checks need the extended digits.
testing::AssertionResult Close(Extended got, Extended want, Extended tolerance) {
  if (std::fabs(got - want) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::setprecision(21) << got << " differs from " << want
                                     << " by " << std::fabs(got - want) << " > " << tolerance;
}

struct Rule {
  TArray x, w;
};

Rule MakeRule(int n) {
  Rule rule{TArray(n), TArray(n)};
  GaussLegendreRule(rule.x, rule.w);
  return rule;
}

struct SmallRuleCase {
  int n;
  std::vector<Extended> nodes, weights;
};

void PrintTo(const SmallRuleCase& c, std::ostream* os) {
  *os << c.n << "-point rule";
}

class GaussLegendreSmallTest : public testing::TestWithParam<SmallRuleCase> {};

// Closed forms of the first rules; the weights hold to extended rounding, not to the 1e-7 that a
// derivative taken at the previous Newton iterate would leave.
TEST_P(GaussLegendreSmallTest, MatchesClosedForm) {
  const SmallRuleCase& c = GetParam();
  const Rule rule = MakeRule(c.n);
  for (int i = 0; i < c.n; ++i) {
    EXPECT_TRUE(Close(rule.x[i], c.nodes[i], 4 * kEps)) << "node " << i;
    EXPECT_TRUE(Close(rule.w[i], c.weights[i], 4 * kEps)) << "weight " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, GaussLegendreSmallTest,
    testing::Values(SmallRuleCase{1, {0}, {2}},
                    SmallRuleCase{2, {-1 / std::sqrt(3.0L), 1 / std::sqrt(3.0L)}, {1, 1}},
                    SmallRuleCase{
                        3, {-std::sqrt(0.6L), 0, std::sqrt(0.6L)}, {5.0L / 9, 8.0L / 9, 5.0L / 9}},
                    SmallRuleCase{4,
                                  {-std::sqrt(3.0L / 7 + 2.0L / 7 * std::sqrt(1.2L)),
                                   -std::sqrt(3.0L / 7 - 2.0L / 7 * std::sqrt(1.2L)),
                                   std::sqrt(3.0L / 7 - 2.0L / 7 * std::sqrt(1.2L)),
                                   std::sqrt(3.0L / 7 + 2.0L / 7 * std::sqrt(1.2L))},
                                  {(18 - std::sqrt(30.0L)) / 36, (18 + std::sqrt(30.0L)) / 36,
                                   (18 + std::sqrt(30.0L)) / 36, (18 - std::sqrt(30.0L)) / 36}}));

// Against nodes and weights computed in 50 digits. A weight w(z) = 2/((1 - z²)·P_n'(z)²) moves
// by 2z·δ/(1 - z²) relative to a node error δ, so next to ±1 even a node rounded to extended
// precision shifts it; the weight error is divided by that conditioning. What remains is the
// rounding of the recurrence for P_n', which grows about like √n.
class GaussLegendreReferenceTest : public testing::TestWithParam<int> {};

TEST_P(GaussLegendreReferenceTest, NodesAndWeightsToRounding) {
  const int n = GetParam();
  const Rule rule = MakeRule(n);
  const std::vector<Reference> zeros = boost::math::legendre_p_zeros<Reference>(n);
  double worstNode = 0, worstWeight = 0;
  for (std::size_t k = 0; k < zeros.size(); ++k) {
    const Reference z = zeros[k];
    const Reference slope = boost::math::legendre_p_prime(n, z);
    const Reference w = 2 / ((1 - z * z) * slope * slope);
    // zeros[k] >= 0 increasing; the rule's positive half is X[n - m + k]
    const int index = n - static_cast<int>(zeros.size()) + static_cast<int>(k);
    const double nodeError =
        static_cast<double>(boost::multiprecision::abs(Reference(rule.x[index]) - z)) / kEps;
    const double conditioning = 1 + static_cast<double>(2 * z / (1 - z * z));
    const double weightError =
        static_cast<double>(boost::multiprecision::abs(Reference(rule.w[index]) - w) / w) / kEps /
        conditioning;
    worstNode = std::max(worstNode, nodeError);
    worstWeight = std::max(worstWeight, weightError);
    EXPECT_EQ(rule.x[n - 1 - index], -rule.x[index]) << "symmetric nodes";
    EXPECT_EQ(rule.w[n - 1 - index], rule.w[index]) << "symmetric weights";
  }
  std::printf(
      "[ measured ] n=%d worst node error %.3g eps, worst conditioned weight error %.3g eps\n", n,
      worstNode, worstWeight);
  EXPECT_LE(worstNode, 4);
  EXPECT_LE(worstWeight, 4 + 2 * std::sqrt(n));
  for (int i = 1; i < n; ++i) EXPECT_LT(rule.x[i - 1], rule.x[i]) << "increasing at " << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, GaussLegendreReferenceTest,
                         testing::Values(5, 6, 7, 20, 64, 101, 256, 1000));

// The n-point rule integrates x^k exactly for k < 2n: Σ w·x^k = 2/(k + 1) for even k, 0 for odd.
class GaussLegendreMomentTest : public testing::TestWithParam<int> {};

TEST_P(GaussLegendreMomentTest, ExactForDegreeBelowTwoN) {
  const int n = GetParam();
  const Rule rule = MakeRule(n);
  for (int k = 0; k < 2 * n; ++k) {
    Extended sum = 0;
    for (int i = 0; i < n; ++i) sum += rule.w[i] * std::pow(rule.x[i], k);
    const Extended exact = k % 2 == 0 ? 2.0L / (k + 1) : 0;
    EXPECT_TRUE(Close(sum, exact, 16 * kEps)) << "n=" << n << " k=" << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GaussLegendreMomentTest, testing::Values(1, 2, 3, 4, 9, 16, 40));

// The largest rule the experiment asks for: still ordered, symmetric and summing to 2.
TEST(GaussLegendreRule, TenThousandNodes) {
  const int n = 10000;
  const Rule rule = MakeRule(n);
  Extended sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += rule.w[i];
    ASSERT_GT(rule.w[i], 0) << i;
    if (i > 0) {
      ASSERT_LT(rule.x[i - 1], rule.x[i]) << i;
    }
    ASSERT_EQ(rule.x[n - 1 - i], -rule.x[i]) << i;
  }
  EXPECT_TRUE(Close(sum, 2, 64 * kEps));
  EXPECT_GT(rule.x[0], -1);
}

// The window treats invalid operation, division by zero and overflow flags as errors, so a
// sound computation must leave them clear.
TEST(GaussLegendreRule, RaisesNoFaultFlags) {
  ClearFaultFlags();
  for (const int n : {1, 2, 3, 10, 501, 2000}) {
    Rule rule = MakeRule(n);
    FpBarrier(rule.w.back());
  }
  EXPECT_FALSE(RaisedFault().has_value());
}

TEST(GaussLegendreRule, EmptyRuleAndShortWeights) {
  TArray x, w;
  EXPECT_NO_THROW(GaussLegendreRule(x, w));
  TArray x3(3), w2(2);
  EXPECT_THROW(GaussLegendreRule(x3, w2), std::invalid_argument);
  TArray w4(4, 7.0L);
  GaussLegendreRule(x3, w4);
  EXPECT_EQ(w4[3], 7.0L) << "weights past n are left alone";
}

}  // namespace
}  // namespace orvelta
