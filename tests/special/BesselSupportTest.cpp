#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

#include "core/Constants.h"
#include "special/BesselSupport.h"

namespace orvelta {
namespace {

struct GammaCase {
  Extended x;
  Extended expected;
  Extended tolerance;  // relative
  const char* why;
};

void PrintTo(const GammaCase& c, std::ostream* os) {
  *os << "Gamma(" << c.x << "): " << c.why;
}

class GammaFnTest : public ::testing::TestWithParam<GammaCase> {};

TEST_P(GammaFnTest, MatchesReference) {
  const GammaCase& c = GetParam();
  const Extended g = GammaFn(c.x);
  EXPECT_LE(std::fabs(g - c.expected), c.tolerance * std::fabs(c.expected))
      << c.why << ": Γ(" << static_cast<double>(c.x) << ") = " << static_cast<double>(g);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GammaFnTest,
    ::testing::Values(GammaCase{5.0L, 24.0L, 0.0L, "integer path is an exact product"},
                      GammaCase{1.0L, 1.0L, 0.0L, "empty product"},
                      GammaCase{2.0L, 1.0L, 0.0L, "empty product"},
                      GammaCase{0.5L, kSqrtPi, 2e-15L, "series on |x| <= 1"},
                      GammaCase{-0.5L, -2.0L * kSqrtPi, 2e-15L, "series with negative z"},
                      GammaCase{1.5L, 0.5L * kSqrtPi, 2e-15L, "shift down by one"},
                      GammaCase{-1.5L, 4.0L / 3.0L * kSqrtPi, 2e-15L, "reflection"},
                      GammaCase{-2.5L, -8.0L / 15.0L * kSqrtPi, 2e-15L, "reflection, two shifts"},
                      GammaCase{1.3L, boost::math::tgamma(1.3L), 2e-15L, "argument of J_0.3"},
                      GammaCase{10.7L, boost::math::tgamma(10.7L), 4e-15L, "ten shifts"},
                      GammaCase{0.0L, 1e300L, 0.0L, "pole value at zero"},
                      GammaCase{-3.0L, 1e300L, 0.0L, "pole value at a negative integer"}));

TEST(GammaFnTest, HugeArgumentsOverflowInsteadOfLooping) {
  EXPECT_TRUE(std::isinf(GammaFn(1e30L)));
  EXPECT_TRUE(std::isinf(GammaFn(3000.5L)));
  EXPECT_EQ(GammaFn(-3000.5L), 0.0L);
}

struct PowerCase {
  Extended base;
  Extended exponent;
  Extended expected;
  Extended tolerance;  // relative
  const char* why;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
  *os << c.base << "^" << c.exponent << ": " << c.why;
}

class PowerRealTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerRealTest, MatchesReference) {
  const PowerCase& c = GetParam();
  const Extended p = PowerReal(c.base, c.exponent);
  EXPECT_LE(std::fabs(p - c.expected), c.tolerance * std::fabs(c.expected)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PowerRealTest,
    ::testing::Values(PowerCase{0.0L, 2.5L, 0.0L, 0.0L, "zero base, positive exponent"},
                      PowerCase{0.0L, 0.0L, 1.0L, 0.0L, "zero exponent wins over zero base"},
                      PowerCase{-7.0L, 0.0L, 1.0L, 0.0L, "zero exponent, negative base"},
                      PowerCase{-2.0L, 3.0L, -8.0L, 0.0L, "integral exponent keeps the sign"},
                      PowerCase{2.0L, -10.0L, 1.0L / 1024.0L, 0.0L, "negative integral exponent"},
                      PowerCase{3.0L, 2.0L, 9.0L, 0.0L, "squares are exact"},
                      PowerCase{2.0L, 0.5L, std::sqrt(2.0L), 2e-19L, "fractional exponent"},
                      PowerCase{1000.0L, 1.0L / 3.0L, 10.0L, 1e-18L,
                                "cube root for large orders"}));

TEST(PowerIntTest, ExtremeExponents) {
  EXPECT_EQ(PowerInt(1.0L, -2147483647 - 1), 1.0L);
  EXPECT_EQ(PowerInt(-1.0L, 2147483647), -1.0L);
  EXPECT_EQ(PowerInt(0.5L, 0), 1.0L);
}

// The start index must sit where J_k(x) has fallen to about 10^(-mp): the target lies within one
// index step of the envelope (steep for tiny x, where one step spans ~50 decades).
struct StartCase {
  Extended x;
  int mp;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << "x = " << c.x << ", " << c.mp << " digits";
}

class BackwardStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(BackwardStartTest, LandsWhereTheEnvelopeReachesTheTarget) {
  const StartCase& c = GetParam();
  const int m = BackwardStart(c.x, c.mp);
  ASSERT_GE(m, 2);
  const double slack = 0.02 * c.mp + 1.0;
  EXPECT_LT(static_cast<double>(BesselEnvelope(m - 1, c.x)), c.mp + slack)
      << "x = " << static_cast<double>(c.x) << " m = " << m;
  EXPECT_GT(static_cast<double>(BesselEnvelope(m + 1, c.x)), c.mp - slack)
      << "x = " << static_cast<double>(c.x) << " m = " << m;
}

INSTANTIATE_TEST_SUITE_P(Table, BackwardStartTest,
                         ::testing::Values(StartCase{0.5L, 200}, StartCase{1.0L, 200},
                                           StartCase{12.0L, 200}, StartCase{100.0L, 200},
                                           StartCase{1000.0L, 200}, StartCase{1e-50L, 200},
                                           StartCase{3.0L, 15}));

struct OrderStartCase {
  Extended x;
  int k;
};

void PrintTo(const OrderStartCase& c, std::ostream* os) {
  *os << "J_" << c.k << "(" << c.x << ")";
}

class BackwardStartForOrderTest : public ::testing::TestWithParam<OrderStartCase> {};

// From the returned index, a backward recurrence normalised by J_0 must give J_k to 15 digits.
TEST_P(BackwardStartForOrderTest, RecurrenceFromTheStartGivesFifteenDigits) {
  const OrderStartCase& c = GetParam();
  const int m = BackwardStartForOrder(c.x, c.k, 15);
  ASSERT_GT(m, c.k);
  Extended g2 = 0.0L, g1 = 1e-100L, gk = 0.0L;
  for (int k = m; k >= 0; --k) {
    const Extended g = 2.0L * (k + 1) / c.x * g1 - g2;
    g2 = g1;
    g1 = g;
    if (k == c.k) gk = g;
  }
  const Extended jk = gk * boost::math::cyl_bessel_j(0, c.x) / g1;
  const Extended ref = boost::math::cyl_bessel_j(c.k, c.x);
  EXPECT_LE(std::fabs(jk - ref), 1e-14L * std::fabs(ref))
      << "x = " << static_cast<double>(c.x) << " k = " << c.k << " m = " << m;
}

INSTANTIATE_TEST_SUITE_P(Table, BackwardStartForOrderTest,
                         ::testing::Values(OrderStartCase{0.5L, 2}, OrderStartCase{1.0L, 2},
                                           OrderStartCase{5.0L, 10}, OrderStartCase{1.0L, 40},
                                           OrderStartCase{30.0L, 50}));

}  // namespace
}  // namespace orvelta
