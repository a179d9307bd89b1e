// The reduced sine and cosine against the library's, whose Payne–Hanek reduction is exact: they
// must agree to about one unit in the last place of the result, also next to the zeros, where
// a careless reduction loses every digit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/Constants.h"
#include "core/MathError.h"
#include "core/SinCos.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

constexpr Extended kUlpOfOne = 0x1p-63L;

struct RangeCase {
  const char* why;
  Extended scale;
};

using testing_support::PrintTo;

class SinCosRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SinCosRange, AgreesWithTheLibraryToAnUlp) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> draw(-1.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const Extended x = GetParam().scale * Extended(draw(random));
    const TSinCos sc = SinCos(x);
    ASSERT_LE(std::fabs(sc.sin - std::sin(x)), kUlpOfOne) << "x = " << double(x);
    ASSERT_LE(std::fabs(sc.cos - std::cos(x)), kUlpOfOne) << "x = " << double(x);
    ASSERT_EQ(Sin(x), sc.sin) << "x = " << double(x);
    ASSERT_EQ(Cos(x), sc.cos) << "x = " << double(x);
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, SinCosRange,
                         ::testing::Values(RangeCase{"inside pi/4, no reduction", 0.78L},
                                           RangeCase{"first few quadrants", 10.0L},
                                           RangeCase{"a partial sum's arguments", 1e5L},
                                           RangeCase{"near the reduction's bound", 0x1p30L},
                                           RangeCase{"beyond it, the library's reduction", 1e12L}));

// Next to n·π/2 the result is the small remainder itself: the three parts of π/2 must keep its
// relative accuracy.
TEST(SinCos, KeepsRelativeAccuracyNextToTheZeros) {
  for (long long n = 1; n < 600000000; n = 3 * n + 1) {
    const Extended zero = static_cast<Extended>(n) * kHalfPi;
    for (const Extended x : {std::nextafter(zero, Extended(0)), zero,
                             std::nextafter(zero, std::numeric_limits<Extended>::infinity())}) {
      const Extended small = n % 2 == 0 ? std::sin(x) : std::cos(x);
      const Extended ours = n % 2 == 0 ? Sin(x) : Cos(x);
      EXPECT_LE(std::fabs(ours - small), 4 * kUlpOfOne * std::fabs(small)) << "n = " << n;
    }
  }
}

TEST(SinCos, SignsOfZeroAndFaultsAreTheLibrarys) {
  EXPECT_TRUE(std::signbit(Sin(-0.0L)));
  EXPECT_EQ(Cos(-0.0L), 1.0L);
  for (const Extended bad :
       {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN()}) {
    ClearFaultFlags();
    Extended s = Sin(bad);
    FpBarrier(s);
    EXPECT_TRUE(std::isnan(s));
    if (std::isinf(bad)) {
      EXPECT_EQ(RaisedFault(), MathFault::InvalidOperation);
    }
    ClearFaultFlags();
  }
}

}  // namespace
}  // namespace orvelta
