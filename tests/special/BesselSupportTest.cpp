/*
 * Checks GammaFn, PowerReal and PowerInt against exact values, closed forms and Boost. Two tables
 * feed parameterized tests that compare the absolute error with tolerance times the expected
 * magnitude, so each row sets how strict it is. Separate tests cover arguments and exponents at
 * the extremes, where the result must overflow, underflow or stay exact.
 */
#include <gtest/gtest.h>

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

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct it prints.
void PrintTo(const GammaCase& c, std::ostream* os) {
  *os << "Gamma(" << c.x << "): " << c.why;
}

class GammaFnTest : public ::testing::TestWithParam<GammaCase> {};

TEST_P(GammaFnTest, MatchesReference) {
  const GammaCase& c = GetParam();
  const Extended g = GammaFn(c.x);
  // A zero tolerance demands an exact match, as in the pole rows, and a NaN result fails because
  // the comparison is then false.
  EXPECT_LE(std::fabs(g - c.expected), c.tolerance * std::fabs(c.expected))
      << c.why << ": Γ(" << static_cast<double>(c.x) << ") = " << static_cast<double>(g);
}

// The negative rows follow from Γ(x) = Γ(x + 1)/x: Γ(-1.5) = √π/((-1.5)(-0.5)) = 4/3·√π, and
// dividing by -2.5 gives Γ(-2.5) = -8/15·√π.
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

// Shifting the argument down one unit at a time would never finish at 1e30. At -3000.5 the
// magnitude lies below the extended range, so zero is expected.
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
  // Where the expected value is 0 the bound is 0 as well, whatever the tolerance.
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

// The lowest int is written as a difference because 2147483648 does not fit an int. Its negation
// does not fit either, so this row catches a plain sign flip of the exponent.
TEST(PowerIntTest, ExtremeExponents) {
  EXPECT_EQ(PowerInt(1.0L, -2147483647 - 1), 1.0L);
  EXPECT_EQ(PowerInt(-1.0L, 2147483647), -1.0L);
  EXPECT_EQ(PowerInt(0.5L, 0), 1.0L);
}

}  // namespace
}  // namespace orvelta
