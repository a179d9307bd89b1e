/*
 * Checks the order-0 and order-1 Bessel kernels and the whole-order entries built around them,
 * using long double arguments. Parameterised suites run bands of arguments, named after the
 * computation path they aim at, against reference values and hold the scaled error to 1e-14. Other
 * tests need no reference table: they compare tiny arguments with the leading series terms, the
 * pair routine with separate calls, and the faults raised with those expected. Grids cover the
 * inside of each piece, while small helpers place points on and next to the switches, where two
 * formulas must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "BesselReference.h"
#include "core/Constants.h"
#include "core/MathError.h"
#include "special/BesselJY.h"
#include "special/BesselJY01.h"
#include "special/BesselMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using testing_support::ReferenceJ;
using testing_support::ReferenceY;

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// Relative error; once J and Y oscillate (x above 0.8, below the first zero of any of them,
// and above the order), near a zero the absolute error relative to 1% of √(J² + Y²).
double ScaledError(Extended value, Extended reference, Extended amplitude, bool oscillating) {
  const Extended d = std::fabs(value - reference);
  // The floor stops the division from blowing up near a zero. With amplitude 0.2 and a reference
  // of 1e-5 the divisor is 0.002, so a difference of 1e-18 scores 5e-16 rather than 1e-13. Without
  // oscillation the floor is 0 and the reference itself must be nonzero.
  const Extended floor = oscillating ? 0.01L * amplitude : 0.0L;
  return static_cast<double>(d / std::max(std::fabs(reference), floor));
}

// The largest double below and above each point, and the point itself: the two sides of a
// switch between pieces.
std::vector<Extended> BothSides(std::vector<Extended> points) {
  std::vector<Extended> out;
  for (const Extended p : points) {
    // The neighbours are one step of Extended away, not one step of double. Stepping towards 0
    // means "below" only for positive points, which is what the callers pass.
    out.push_back(std::nextafter(p, Extended(0)));
    out.push_back(p);
    out.push_back(std::nextafter(p, kInfinity));
  }
  return out;
}

struct KernelBand {
  const char* piece;
  std::vector<Extended> arguments;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a parameter
// instead of its raw bytes.
void PrintTo(const KernelBand& band, std::ostream* os) {
  *os << band.piece;
}

class BesselJY01KernelTest : public ::testing::TestWithParam<KernelBand> {};

// The four kernels alone and together, against the 50-digit references.
TEST_P(BesselJY01KernelTest, MatchesTheReference) {
  const KernelBand& band = GetParam();
  double worst[4] = {};
  for (const Extended x : band.arguments) {
    const Extended ref[4] = {ReferenceJ(0, x), ReferenceJ(1, x), ReferenceY(0, x),
                             ReferenceY(1, x)};
    const TBesselJY01 all = BesselJY01(x);
    const Extended alone[4] = {BesselJ0(x), BesselJ1(x), BesselY0(x), BesselY1(x)};
    const Extended together[4] = {all.j0, all.j1, all.y0, all.y1};
    for (int k = 0; k < 4; ++k) {
      // The arrays run J0, J1, Y0, Y1, so k % 2 is the order and k % 2 + 2 is the Y of that order.
      // For k = 3 this pairs ref[1] with ref[3], J_1 with Y_1, and the message prints "Y1".
      const Extended amplitude = std::hypot(ref[k % 2], ref[k % 2 + 2]);
      const double e = ScaledError(alone[k], ref[k], amplitude, x > 0.8L);
      EXPECT_LE(e, 1e-14) << band.piece << ": "
                          << "JJYY"[k] << k % 2 << "(" << static_cast<double>(x) << ")";
      // Exact equality, not a tolerance: a kernel called alone must give the same value as the
      // combined call, so a change to the arithmetic of one has to keep the other in step.
      EXPECT_EQ(alone[k], together[k])
          << "JJYY"[k] << k % 2 << "(" << static_cast<double>(x) << ")";
      worst[k] = std::max(worst[k], e);
    }
  }
  // Printed on success too, so a loss of accuracy that still stays under 1e-14 shows up.
  std::printf("[ measured ] %-36s J0 %.2e J1 %.2e Y0 %.2e Y1 %.2e\n", band.piece, worst[0],
              worst[1], worst[2], worst[3]);
}

// Both ends are included, so count must be at least 2. Multiplying by i before dividing keeps the
// arithmetic in Extended; 50 points from 0.013 to 0.997 lie about 0.0201 apart.
std::vector<Extended> Grid(Extended from, Extended to, int count) {
  std::vector<Extended> out;
  for (int i = 0; i < count; ++i) out.push_back(from + (to - from) * i / (count - 1));
  return out;
}

// Yields 1.125 to 7.875, 55 points, each with its two neighbours. The step 0.125 is exact in
// binary, so the running sum does not drift off the switches. The ends 1 and 8 belong to the band
// for switches between pieces.
std::vector<Extended> MidBoundaries() {
  std::vector<Extended> b;
  for (Extended c = 1.125L; c < 8; c += 0.125L) b.push_back(c);
  return BothSides(b);
}

// The grids stop short of the piece limits, for example at 1.0037 and 7.9913; the limits
// themselves are left to the two BothSides bands.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BesselJY01KernelTest,
    ::testing::Values(
        KernelBand{"x < 1, in x^2", {1e-3L, 0.01L, 0.1L, 0.3L, 0.5L, 0.8L, 0.8935769663L, 0.95L}},
        KernelBand{"x < 1, grid", Grid(0.013L, 0.997L, 50)},
        KernelBand{"1 <= x < 8, grid", Grid(1.0037L, 7.9913L, 200)},
        KernelBand{"8 <= x < 16, Hankel P and Q", Grid(8.0071L, 15.993L, 60)},
        KernelBand{"16 <= x < 32, Hankel P and Q", Grid(16.013L, 31.991L, 60)},
        KernelBand{"x >= 32, Hankel P and Q", {32.5L, 40, 50, 75, 100, 150, 300, 1e3L, 1e4L, 1e6L}},
        KernelBand{"switches between pieces, both sides", BothSides({1, 8, 16, 32})},
        KernelBand{"switches inside 1 <= x < 8, both sides", MidBoundaries()},
        // The first zeros of J_0, J_1, Y_0 and Y_1 (to 10 digits), where the sums cancel.
        KernelBand{"near zeros",
                   {0.8935769663L, 2.197141326L, 2.404825558L, 3.831705970L, 3.957678419L,
                    5.429681041L, 5.520078110L, 7.015586670L, 7.086051060L, 8.653727913L,
                    10.17346814L, 11.79153444L, 13.32369194L, 18.07106397L, 30.63460647L}}));

// Every order is combined with every argument, so the label names the path aimed at, not a
// condition each pair meets: the Miller band also evaluates order 2 at 49.5.
struct IntegerBand {
  const char* path;
  std::vector<int> orders;
  std::vector<Extended> arguments;
};

void PrintTo(const IntegerBand& band, std::ostream* os) {
  *os << band.path;
}

class BesselJY01IntegerTest : public ::testing::TestWithParam<IntegerBand> {};

// J_n and Y_n through the public entries and the pair J_n, J_(n+1) the zero searches use.
TEST_P(BesselJY01IntegerTest, MatchesTheReference) {
  const IntegerBand& band = GetParam();
  double worstJ = 0, worstY = 0;
  for (const int n : band.orders) {
    for (const Extended x : band.arguments) {
      const Extended refJ = ReferenceJ(n, x), refY = ReferenceY(n, x);
      const Extended amplitude = std::hypot(refJ, refY);
      // At x = n and below, the error is purely relative, because J is small there while Y is
      // large and a floor taken from the amplitude would hide errors in J.
      const bool oscillating = x > n && x > 0.8L;
      const double eJ = ScaledError(BesselJ(n, x), refJ, amplitude, oscillating);
      const double eY = ScaledError(BesselY(n, x), refY, amplitude, oscillating);
      EXPECT_LE(eJ, 1e-14) << band.path << ": J_" << n << "(" << static_cast<double>(x) << ")";
      EXPECT_LE(eY, 1e-14) << band.path << ": Y_" << n << "(" << static_cast<double>(x) << ")";
      worstJ = std::max(worstJ, eJ);
      worstY = std::max(worstY, eY);
    }
  }
  std::printf("[ measured ] %-40s worst J %.2e  worst Y %.2e\n", band.path, worstJ, worstY);
}

// Gives 20 points, five around each order. Since the band crosses them with all four orders, order
// 50 is also tried at 1.5 and order 2 at 50.5.
std::vector<Extended> AroundTheOrders() {
  std::vector<Extended> out;
  for (const Extended n : {2.0L, 10.0L, 30.0L, 50.0L}) {
    for (const Extended d : {-0.5L, -1e-9L, 0.0L, 1e-9L, 0.5L}) out.push_back(n + d);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BesselJY01IntegerTest,
    ::testing::Values(IntegerBand{"Y forward, J forward while n <= x",
                                  {2, 3, 5, 10, 17, 30, 49, 50},
                                  {50, 50.5L, 61, 75, 100, 150, 300, 1e3L, 1e5L}},
                      IntegerBand{"small orders, n <= x < 50",
                                  {2, 3, 5, 10},
                                  {10, 11.5L, 15, 20, 24.99L, 25, 40}},
                      IntegerBand{"J by Miller, n > x",
                                  {2, 3, 4, 7, 10, 20, 30, 40, 49, 50},
                                  {1e-3L, 0.01L, 0.1L, 0.5L, 1, 1.5L, 1.99L, 2, 4, 7.9L, 8, 15, 20,
                                   29.5L, 39.9L, 45, 49.5L}},
                      // Either side of the switch from the forward to the backward recurrence.
                      IntegerBand{"n close to x", {2, 10, 30, 50}, AroundTheOrders()},
                      IntegerBand{"x near 2^-32: leading term or Miller",
                                  {2, 3, 10, 50},
                                  BothSides({0x1p-32L, 1e-9L, 1e-6L})}));

// Below 1e-10 the leading terms hold to the rounding: J_0 = 1, J_1 = x/2,
// Y_0 = (2/π)·(ln(x/2) + γ), Y_1 = −2/(πx) (A&S 9.1.7–9.1.9).
TEST(BesselJY01Tiny, LeadingTermsHold) {
  // The first neglected terms are smaller by about x², at most 1e-20 here up to a modest factor,
  // far below the tolerance. Tolerances are multiplied by the size of the expected value, since a
  // fixed one would accept anything for J_1 at 1e-4000.
  for (const Extended x : {1e-10L, 1e-30L, 1e-100L, 1e-300L, 1e-1000L, 1e-4000L}) {
    const double rel = 1e-15;
    const Extended y0 = kTwoOverPi * (std::log(x / 2) + kEulerGamma), y1 = -kTwoOverPi / x;
    EXPECT_TRUE(testing_support::Close(BesselJ(0, x), 1, rel));
    EXPECT_TRUE(testing_support::Close(BesselJ(1, x), x / 2, rel * x));
    EXPECT_TRUE(testing_support::Close(BesselY(0, x), y0, rel * std::fabs(y0)));
    EXPECT_TRUE(testing_support::Close(BesselY(1, x), y1, rel * std::fabs(y1)));
  }
}

// 2/(πx) beyond the range: Y_1 overflows, in the kernels as in the entries.
TEST(BesselJY01Tiny, SubnormalArgumentOverflowsY1) {
  // Here 2/(πx) is about 6.4e4939, past the extended range, while Y_0 grows only like a logarithm
  // and stays near −7241; hence the factor 7300 in its tolerance.
  const Extended x = 1e-4940L;
  EXPECT_FAULT(MathFault::Overflow, BesselY1(x));
  EXPECT_FAULT(MathFault::Overflow, BesselJY01(x));
  EXPECT_TRUE(testing_support::Close(BesselY0(x), kTwoOverPi * (std::log(x / 2) + kEulerGamma),
                                     1e-15L * 7300));
}

// yOverflows is stated by hand in each case, so the expected fault does not depend on the formula
// under test.
struct TinyOrderCase {
  int n;
  Extended x;
  bool yOverflows;
};

class BesselJY01TinyOrderTest : public ::testing::TestWithParam<TinyOrderCase> {};

// J_n = (x/2)^n/n! (underflowing quietly to zero), Y_n = −(n−1)!·(2/x)^n/π until it leaves the
// extended range, which is an overflow.
TEST_P(BesselJY01TinyOrderTest, LeadingTermOrOverflow) {
  const TinyOrderCase c = GetParam();
  // Working with logarithms keeps (x/2)^n and n! from leaving the range before they are combined;
  // lgamma(n + 1) is ln n!.
  const Extended logJ = c.n * std::log(c.x / 2) - std::lgamma(c.n + 1.0L);
  const Extended j = BesselJ(c.n, c.x);
  // Between −11400 and −11355 the result is subnormal and has lost digits, so J is not checked
  // there. Order 1 at 1e-4940 falls in this gap, with logJ about −11375.5.
  if (logJ < -11400) {  // below the least subnormal
    EXPECT_EQ(j, 0) << c.n << " " << static_cast<double>(c.x);
  } else if (logJ > -11355) {  // normal
    const Extended want = std::exp(logJ);
    EXPECT_TRUE(testing_support::Close(j, want, 1e-14L * want)) << c.n;
  }
  if (c.yOverflows) {
    EXPECT_FAULT(MathFault::Overflow, BesselY(c.n, c.x)) << c.n << " " << static_cast<double>(c.x);
    Extended jj, yy;
    // Asking for both values must fault as well, although J alone is representable or quietly
    // zero.
    EXPECT_FAULT(MathFault::Overflow, BesselJY(c.n, c.x, jj, yy));
  } else {
    const Extended want =
        -std::exp(std::lgamma(static_cast<Extended>(c.n)) + c.n * std::log(2 / c.x)) / kPi;
    EXPECT_TRUE(testing_support::Close(BesselY(c.n, c.x), want, 1e-14L * std::fabs(want)))
        << c.n << " " << static_cast<double>(c.x);
  }
}

// The order 2 cases bracket the limit: at 1e-2460, Y is about −1.27e4920 and fits; at 1e-2480 it
// would be about −1.27e4960.
INSTANTIATE_TEST_SUITE_P(
    Orders, BesselJY01TinyOrderTest,
    ::testing::Values(TinyOrderCase{2, 1e-12L, false}, TinyOrderCase{10, 1e-30L, false},
                      TinyOrderCase{50, 1e-30L, false},
                      TinyOrderCase{50, 1e-100L, true},  // Y about 1e5077
                      TinyOrderCase{10, 1e-300L, false}, TinyOrderCase{10, 1e-500L, true},
                      TinyOrderCase{2, 1e-2460L, false}, TinyOrderCase{2, 1e-2480L, true},
                      // 2/(πx) itself beyond the range, a subnormal x
                      TinyOrderCase{1, 1e-4940L, true}));

// The pair the zero searches take at every node agrees with two separate calls.
TEST(BesselJY01Pair, AgreesWithTwoCalls) {
  for (const int n : {0, 1, 2, 3, 10, 30, 49, 50}) {
    for (const Extended x : {1e-3L, 0.5L, 1.0L, 2.404825558L, 3.0L, 7.9L, 8.0L, 20.0L, 29.5L, 30.0L,
                             49.5L, 50.5L, 51.0L, 300.0L}) {
      Extended j, j1;
      BesselJPair(n, x, j, j1);
      const Extended a = std::hypot(BesselJ(n, x), BesselY(n, x));
      const Extended a1 = std::hypot(BesselJ(n + 1, x), BesselY(n + 1, x));
      // One flag serves both orders, so J_n is judged by pure relative error when n < x <= n + 1,
      // as for n = 2 at x = 3. At n = 50 the second value has order 51, for which
      // BesselIntegerOrder returns -1.
      const bool osc = x > n + 1;
      EXPECT_LE(ScaledError(j, BesselJ(n, x), a, osc), 1e-15) << n << " " << static_cast<double>(x);
      EXPECT_LE(ScaledError(j1, BesselJ(n + 1, x), a1, osc), 1e-15)
          << n << " " << static_cast<double>(x);
    }
  }
}

// The result -1 means "not a whole order from 0 to 50", also for the input -1 itself. The match
// must be exact in Extended: rounding or truncating first would give a neighbouring order's value
// for 3 plus one step.
TEST(BesselJY01Order, WholeOrdersUpToFiftyOnly) {
  EXPECT_EQ(BesselIntegerOrder(0), 0);
  EXPECT_EQ(BesselIntegerOrder(50), 50);
  EXPECT_EQ(BesselIntegerOrder(51), -1);
  EXPECT_EQ(BesselIntegerOrder(-1), -1);
  EXPECT_EQ(BesselIntegerOrder(std::nextafter(3.0L, 4.0L)), -1);  // rounds to 3 as a double
  EXPECT_EQ(BesselIntegerOrder(std::nextafter(50.0L, 0.0L)), -1);
  EXPECT_EQ(BesselIntegerOrder(std::numeric_limits<Extended>::quiet_NaN()), -1);
}

}  // namespace
}  // namespace orvelta
