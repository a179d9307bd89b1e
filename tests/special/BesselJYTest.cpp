#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BesselReference.h"
#include "core/Constants.h"
#include "core/MathError.h"
#include "special/BesselJY.h"
#include "special/BesselMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using testing_support::ReferenceJ;
using testing_support::ReferenceY;

// Relative error away from zeros; near a zero of an oscillating function (|f| below 1% of the
// amplitude √(J² + Y²)) the absolute error relative to 1% of the amplitude.
double ScaledError(Extended value, Extended reference, Extended amplitude, bool oscillating) {
  const Extended d = std::fabs(value - reference);
  const Extended floor = oscillating ? 0.01L * amplitude : 0.0L;
  return static_cast<double>(d / std::max(std::fabs(reference), floor));
}

// One band of arguments served by the same path, with the tolerance that path reaches.
struct AccuracyBand {
  const char* path;
  std::vector<Extended> orders;
  std::vector<Extended> arguments;
  double tolerance;
};

void PrintTo(const AccuracyBand& band, std::ostream* os) {
  *os << band.path;
}

class BesselJYAccuracyTest : public ::testing::TestWithParam<AccuracyBand> {};

TEST_P(BesselJYAccuracyTest, MatchesBoostWithinThePathTolerance) {
  const AccuracyBand& band = GetParam();
  double worstJ = 0.0, worstY = 0.0;
  for (const Extended nu : band.orders) {
    for (const Extended x : band.arguments) {
      const Extended refJ = ReferenceJ(nu, x);
      const Extended refY = ReferenceY(nu, x);
      const Extended amplitude = std::hypot(refJ, refY);
      const bool oscillating = x > nu;
      const double eJ = ScaledError(BesselJ(nu, x), refJ, amplitude, oscillating);
      const double eY = ScaledError(BesselY(nu, x), refY, amplitude, oscillating);
      EXPECT_LE(eJ, band.tolerance)
          << band.path << ": J_" << static_cast<double>(nu) << "(" << static_cast<double>(x) << ")";
      EXPECT_LE(eY, band.tolerance)
          << band.path << ": Y_" << static_cast<double>(nu) << "(" << static_cast<double>(x) << ")";
      worstJ = std::max(worstJ, eJ);
      worstY = std::max(worstY, eY);
    }
  }
  RecordProperty("worst_J", std::to_string(worstJ));
  RecordProperty("worst_Y", std::to_string(worstY));
  std::printf("[ measured ] %-40s worst J %.2e  worst Y %.2e\n", band.path, worstJ, worstY);
}

const std::vector<Extended> kSmallOrders = {0.0L, 1e-8L, 0x1p-30L, 0.3L, 0.5L, 0.999999L, 1.0L};
const std::vector<Extended> kOrders = {0.0L, 1e-8L, 0x1p-30L, 0.3L,  0.5L,  0.999999L,
                                       1.0L, 2.5L,  7.0L,     10.3L, 25.0L, 50.0L};

// Every path is good to a few units of the extended rounding (1e-14 leaves room for the double
// references' neighbours; near zeros the error is scaled to 1% of the amplitude √(J² + Y²)).
INSTANTIATE_TEST_SUITE_P(
    Paths, BesselJYAccuracyTest,
    ::testing::Values(
        // Temme's series gives Y at |μ| ≤ 1/2; orders just off an integer keep their digits
        // because γ₁ and γ₂ are summed without the difference quotient.
        AccuracyBand{
            "Temme, x < 2", kSmallOrders, {1e-3L, 0.01L, 0.3L, 0.8936L, 1, 1.5L, 1.99L}, 1e-14},
        AccuracyBand{
            "Temme and backward recurrence, x < 2", {2, 7.3L, 25, 50}, {1e-3L, 0.5L, 1.99L}, 1e-14},
        // J alone by the power series where x² ≤ 4(ν+1), from x = 1e-3 and orders up to 50;
        // each order on both sides of its bound 2√(ν+1) (2, 2.28, 3.85, 6.72, 14.27), just
        // below 1e-3, and orders just off an integer (Y of the same points takes the other
        // paths).
        AccuracyBand{"power series for J, x^2 <= 4(nu+1)",
                     {1e-8L, 0x1p-30L, 0.3L, 0.999999L, 1.000001L, 2.7L, 10.3L, 49.9L, 50.3L},
                     {1e-4L, 9.99e-4L, 1e-3L, 0.01L, 0.5L, 1.9L, 2.1L, 2.2L, 2.4L, 3.8L, 3.9L, 6.7L,
                      6.8L, 14.2L, 14.3L},
                     1e-14},
        // Y from the series of J at ±ν₀ for x ≤ 2.5 with ν₀ at least 0.05 from an integer: each
        // side of both bounds, up to the order 50 (J of the same points takes its own paths).
        AccuracyBand{"series of J at -nu0 and nu0 for Y, x <= 2.5",
                     {0.049L, 0.05L, 0.3L, 0.7L, 0.95L, 0.951L, 1.3L, 10.7L, 49.6L, 50.3L},
                     {1e-3L, 0.01L, 0.3L, 0.8936L, 1.5L, 2, 2.2L, 2.5L, 2.51L},
                     1e-14},
        // Integer orders: the order-0/1 kernels and the recurrences from them.
        AccuracyBand{"integer orders, 1/2 <= x < 25",
                     {0, 1, 2, 3, 10, 30, 50},
                     {0.5L, 0.8936L, 1.5L, 2.1971L, 5, 11, 17.5L, 24.99L},
                     1e-14},
        // Steed's CF1/CF2 at the switch to Hankel's expansion and everywhere between.
        AccuracyBand{"Steed, 2 <= x < 50",
                     kOrders,
                     {2, 3, 5, 9, 12, 12.0001L, 13, 16, 20, 35, 49.9L},
                     1e-14},
        // CF2 runs a fixed number of terms from an estimate in μ and x: small μ at small x, where
        // it needs the most terms, and the backward recurrence's μ just below x up to x = 300.
        AccuracyBand{"Steed's CF2 across its term estimate",
                     {0.3L, 1.6L, 4.7L, 9.2L, 19.6L, 24.4L, 99.3L, 299.6L},
                     {2, 2.1L, 4.9L, 9.9L, 20.1L, 24.9L, 100, 300},
                     1e-14},
        // Orders in (−1, 0) by the reflection from −ν, over every path of the positive order.
        AccuracyBand{"reflection, -1 < nu < 0",
                     {-0.999999L, -0.7L, -0.5L, -0.3L, -1e-8L},
                     {1e-3L, 0.5L, 1.9L, 2.5L, 5, 20, 30, 300},
                     1e-14},
        AccuracyBand{"Hankel at the order, (nu+1)^2 <= 2x",
                     {0, 0.3L, 1, 2.5L, 5, 10.3L},
                     {50, 75, 150, 300, 1e4L},
                     1e-14},
        // Both sides of (ν+1)² = 2x: (6, 25), (6, 35), (7.3, 35) at the order, (7.3, 25) seeds.
        AccuracyBand{"Hankel at the order or seeds, (nu+1)^2 near 2x", {6, 7.3L}, {25, 35}, 1e-14},
        // Half-integer orders: the expansion ends after ν + ½ terms; each order on both sides of
        // (ν+1)² = 2x, and 50.5 also at the order limit of that path. Below the switch Steed's
        // CF2 ends at the term μ + ½ (10.5 and 25.5 at x from 6 to 70).
        AccuracyBand{"Hankel, half-integer orders, (nu+1)^2 <= 2x",
                     {0.5L, 1.5L, 2.5L, 10.5L, 25.5L, 50.5L, 51.5L},
                     {0.2L, 1, 1.2L, 2.9L, 3.2L, 6, 6.2L, 12, 20, 60, 70, 1300, 1400},
                     1e-14},
        AccuracyBand{"Hankel seeds, forward recurrence",
                     {7.3L, 10.3L, 25, 30.5L, 50},
                     {60, 100, 200, 300},
                     1e-14},
        AccuracyBand{
            "Steed near the turning point", {50, 200, 1000}, {50, 52, 180, 199, 990, 1000}, 1e-14},
        AccuracyBand{"far below the double range", {1000, 1500}, {1, 10}, 1e-14}));

struct ClosedFormCase {
  Extended nu;
  Extended x;
  Extended j;
  Extended y;
  double tolerance;
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
  *os << "J and Y of order " << c.nu << " at " << c.x;
}

// Spherical Bessel closed forms, A&S 10.1.11–10.1.12: J_{n+1/2} = √(2/(πx))·(elementary).
std::vector<ClosedFormCase> HalfIntegerCases() {
  std::vector<ClosedFormCase> cases;
  for (const Extended x : {0.25L, 1.0L, 5.0L, 12.0L, 20.0L, 100.0L}) {
    const Extended a = std::sqrt(kTwoOverPi / x), s = std::sin(x), c = std::cos(x);
    const double tol = 2e-15;
    cases.push_back({0.5L, x, a * s, -a * c, tol});
    cases.push_back({-0.5L, x, a * c, a * s, tol});  // negative fraction, order in (−1, 0)
    cases.push_back({1.5L, x, a * (s / x - c), -a * (c / x + s), tol});
    cases.push_back({2.5L, x, a * ((3.0L / (x * x) - 1.0L) * s - 3.0L * c / x),
                     a * ((1.0L - 3.0L / (x * x)) * c - 3.0L * s / x),
                     x < 1 ? 1e-14 : tol});  // cancels
  }
  return cases;
}

class BesselHalfIntegerTest : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(BesselHalfIntegerTest, MatchesClosedForm) {
  const ClosedFormCase& c = GetParam();
  const Extended amplitude = std::hypot(c.j, c.y);
  EXPECT_LE(ScaledError(BesselJ(c.nu, c.x), c.j, amplitude, true), c.tolerance)
      << "J_" << static_cast<double>(c.nu) << "(" << static_cast<double>(c.x) << ")";
  EXPECT_LE(ScaledError(BesselY(c.nu, c.x), c.y, amplitude, true), c.tolerance)
      << "Y_" << static_cast<double>(c.nu) << "(" << static_cast<double>(c.x) << ")";
}

INSTANTIATE_TEST_SUITE_P(ClosedForms, BesselHalfIntegerTest,
                         ::testing::ValuesIn(HalfIntegerCases()));

struct SpotCase {
  Extended nu;
  Extended x;
  const char* why;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << "order " << c.nu << " at " << c.x << ": " << c.why;
}

class BesselJYSpotTest : public ::testing::TestWithParam<SpotCase> {};

// The asked order, never a neighbour: these points take the backward recurrence or a start index
// search that used to fall back to another order.
TEST_P(BesselJYSpotTest, ValueOfTheAskedOrder) {
  const SpotCase& c = GetParam();
  const Extended refJ = ReferenceJ(c.nu, c.x);
  const Extended refY = ReferenceY(c.nu, c.x);
  EXPECT_LE(std::fabs(BesselJ(c.nu, c.x) - refJ), 1e-14L * std::fabs(refJ)) << c.why;
  EXPECT_LE(std::fabs(BesselY(c.nu, c.x) - refY), 1e-14L * std::fabs(refY)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BesselJYSpotTest,
    ::testing::Values(SpotCase{0, 1, "integer seeds"}, SpotCase{1, 1, "integer seeds"},
                      SpotCase{2, 1, "backward recurrence for n = 2 at x = 1"},
                      SpotCase{2, 0.5L, "start index search begins at p = 1"},
                      SpotCase{0.3L, 0.999L, "order below 1 is not shifted by one"},
                      SpotCase{50, 0.1L, "J about 1e-130: below the 200-digit start index"},
                      SpotCase{200, 1e-3L, "J about 1e-1036, Y about -1e1032"},
                      SpotCase{1000, 1, "J about 1e-2869"},
                      SpotCase{1000, 1000, "turning point of a large order"},
                      SpotCase{30.5L, 1e-3L, "fractional large order at small x"}));

TEST(BesselJYEntries, SkippingTheOtherHalfLeavesTheValueUnchanged) {
  for (const Extended nu : {0.0L, 0.7L, 1.0L, 2.0L, 5.5L, 60.0L}) {
    for (const Extended x : {1e-3L, 0.5L, 3.0L, 12.0L, 12.5L, 40.0L, 300.0L}) {
      Extended j, y;
      BesselJY(nu, x, j, y);
      EXPECT_EQ(BesselJ(nu, x), j) << static_cast<double>(nu) << " " << static_cast<double>(x);
      EXPECT_EQ(BesselY(nu, x), y) << static_cast<double>(nu) << " " << static_cast<double>(x);
      Extended pj, pj1;
      BesselJPair(nu, x, pj, pj1);
      EXPECT_EQ(pj, j) << "pair at " << static_cast<double>(nu) << " " << static_cast<double>(x);
    }
  }
}

TEST(BesselJYEntries, PairGivesTheNextOrderToo) {
  for (const Extended nu : {0.0L, 0.7L, 1.0L, 9.5L, 300.0L}) {
    for (const Extended x : {0.3L, 2.5L, 8.0L, 12.5L, 290.0L, 2000.0L}) {
      Extended j, j1;
      BesselJPair(nu, x, j, j1);
      const Extended r = ReferenceJ(nu, x), r1 = ReferenceJ(nu + 1, x);
      const Extended amp = std::hypot(r, ReferenceY(nu, x));
      const double tol = 2e-14;
      EXPECT_LE(ScaledError(j, r, amp, x > nu), tol);
      EXPECT_LE(ScaledError(j1, r1, amp, x > nu + 1), tol);
    }
  }
}

TEST(BesselJYArguments, AtZero) {
  EXPECT_EQ(BesselJ(0, 0), 1.0L);
  EXPECT_EQ(BesselJ(2.5L, 0), 0.0L);
  // J of a negative order and every Y have a pole at 0.
  EXPECT_FAULT(MathFault::Overflow, BesselJ(-0.5L, 0));
  EXPECT_FAULT(MathFault::Overflow, BesselY(0, 0));
  EXPECT_FAULT(MathFault::Overflow, BesselY(3, 0));
}

// Tiny arguments give the true values, far beyond the double range where they lie there:
// Y_0 ≈ (2/π)(ln(x/2) + γ) ≈ −454 at 1e-310, Y_3 ≈ −(16/π)/x³; Y_10.5 at 1e-1000 is beyond
// the extended range.
TEST(BesselJYArguments, TinyArgumentsGiveTheTrueValues) {
  for (const Extended nu : {0.0L, 0.5L, 1.0L, 3.0L, 10.5L}) {
    for (const Extended x : {1e-101L, 1e-200L, 1e-310L, 1e-1000L}) {
      const Extended j = ReferenceJ(nu, x), y = ReferenceY(nu, x);
      EXPECT_TRUE(testing_support::Close(BesselJ(nu, x), j, 1e-16L * std::fabs(j)))
          << nu << " " << x;
      if (std::isinf(y)) {
        EXPECT_FAULT(MathFault::Overflow, BesselY(nu, x)) << nu << " " << x;
      } else {
        EXPECT_TRUE(testing_support::Close(BesselY(nu, x), y, 1e-16L * std::fabs(y)))
            << nu << " " << x;
      }
    }
  }
  EXPECT_TRUE(testing_support::Close(BesselY(0, 1e-310L), -454.0L, 1.0L));
}

TEST(BesselJYArguments, NegativeArgumentUsesParityForIntegerOrders) {
  for (const int n : {0, 1, 2, 7}) {
    const Extended j = BesselJ(n, 2.5L);
    EXPECT_EQ(BesselJ(n, -2.5L), n % 2 == 0 ? j : -j) << n;
  }
}

struct DomainCase {
  Extended nu;
  Extended x;
  bool y;  // which entry
  const char* why;
};

void PrintTo(const DomainCase& c, std::ostream* os) {
  *os << (c.y ? "BesselY(" : "BesselJ(") << c.nu << ", " << c.x << "): " << c.why;
}

class BesselJYDomainTest : public ::testing::TestWithParam<DomainCase> {};

TEST_P(BesselJYDomainTest, InvalidOperation) {
  const DomainCase& c = GetParam();
  EXPECT_FAULT(MathFault::InvalidOperation, c.y ? BesselY(c.nu, c.x) : BesselJ(c.nu, c.x)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BesselJYDomainTest,
    ::testing::Values(DomainCase{-1, 1, false, "order -1 lies outside the domain"},
                      DomainCase{-3.5L, 1, true, "order below -1"},
                      DomainCase{0.5L, -1, false, "fractional order at x < 0 is complex"},
                      DomainCase{2, -1, true, "Y at x < 0 is complex"},
                      DomainCase{std::numeric_limits<Extended>::quiet_NaN(), 1, false, "NaN order"},
                      DomainCase{1, std::numeric_limits<Extended>::quiet_NaN(), true, "NaN x"},
                      DomainCase{1, std::numeric_limits<Extended>::infinity(), false, "x = inf"},
                      DomainCase{3e9L, 1, false, "order beyond the accepted range"},
                      DomainCase{2.1e9L, 2.2e9L, false,
                                 "order whose recurrence would take seconds"},
                      DomainCase{1.0000001e7L, 1e7L, true, "just above the largest order"}));

TEST(BesselJYFaults, HugeOrderAtSmallArgumentUnderflowsJAndOverflowsY) {
  ClearFaultFlags();
  Extended j = BesselJ(5000, 1);
  FpBarrier(j);
  EXPECT_EQ(j, 0.0L);
  EXPECT_FALSE(RaisedFault().has_value()) << "J underflows silently";
  EXPECT_FAULT(MathFault::Overflow, BesselY(5000, 1));
  EXPECT_FAULT(MathFault::Overflow, BesselY(2.5L, 1e-4000L));
}

// The largest accepted order gives its true value: J_ν(ν) = 2^⅓/(3^⅔·Γ(⅔)·ν^⅓)·(1 + O(ν^−⅔))
// (DLMF 10.19.8), whose next term is below 1e-6 here; the other points are below the range or
// bounded by 1.
TEST(BesselJYLargestOrder, TrueValueAtTheTurningPoint) {
  const Extended nu = 1e7L;
  const Extended leading =
      std::cbrt(2.0L) / (std::cbrt(9.0L) * std::tgamma(2.0L / 3) * std::cbrt(nu));
  EXPECT_TRUE(testing_support::Close(BesselJ(nu, nu), leading, 1e-6L * leading));
  EXPECT_EQ(BesselJ(nu, 1), 0.0L);
  for (const Extended x : {9.9e6L, 1.2e7L, 1e12L}) EXPECT_LE(std::fabs(BesselJ(nu, x)), 1.0L);
}

}  // namespace
}  // namespace orvelta
