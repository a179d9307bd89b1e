#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "core/MathError.h"
#include "special/BesselJY.h"
#include "special/BesselMX.h"

namespace orvelta {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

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
      const Extended refJ = boost::math::cyl_bessel_j(nu, x);
      const Extended refY = boost::math::cyl_neumann(nu, x);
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

const std::vector<Extended> kOrders = {0.0L, 0.3L, 0.5L, 1.0L, 2.5L, 10.3L, 50.0L, 200.0L};

// The tolerances are what the algorithms reach (near zeros the error is scaled to 1% of the
// amplitude, so 1e-16 of the amplitude reads as 1e-14): the 14-digit 2/π factor limits the
// asymptotic form and the integer-order Y series to about 1e-15, and Hankel's expansion with 11
// terms is only good to about 1e-11 just above its switch at x = 12 (its terms stop decreasing
// there).
INSTANTIATE_TEST_SUITE_P(
    Paths, BesselJYAccuracyTest,
    ::testing::Values(
        AccuracyBand{"series, x <= 12", kOrders, {1e-3L, 0.1L, 0.5L, 1, 2, 5, 9, 11.9L, 12}, 1e-14},
        AccuracyBand{"Hankel just above 12", kOrders, {12.0001L, 12.5L, 13}, 3e-11},
        AccuracyBand{"Hankel, 13 < x <= 16", kOrders, {13.5L, 14, 15, 16}, 2e-12},
        AccuracyBand{"Hankel, 11 terms, x < 35", kOrders, {17, 20, 25, 30, 34.9L}, 3e-14},
        AccuracyBand{"Hankel, 10 and 8 terms", kOrders, {35, 49.9L, 50, 75, 100, 199}, 1e-14},
        AccuracyBand{"Hankel, large x", kOrders, {250, 500, 999.5L, 1000}, 1e-14},
        AccuracyBand{
            "forward recurrence, n <= 0.9x", {2, 7.3L, 10.3L, 30.5L}, {40, 100, 1000}, 2e-14},
        AccuracyBand{"backward recurrence, series seeds",
                     {2, 3.7L, 50, 200},
                     {1e-3L, 0.5L, 1, 7, 12},
                     2e-14},
        AccuracyBand{
            "backward recurrence, Hankel seeds", {50, 200, 1000}, {20, 45, 180, 500, 990}, 1e-14},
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
    const Extended a = std::sqrt(2.0L / (kPi * x)), s = std::sin(x), c = std::cos(x);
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
  const Extended refJ = boost::math::cyl_bessel_j(c.nu, c.x);
  const Extended refY = boost::math::cyl_neumann(c.nu, c.x);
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
    }
  }
}

TEST(BesselJYEntries, PairGivesTheNextOrderToo) {
  for (const Extended nu : {0.0L, 0.7L, 1.0L, 9.5L, 300.0L}) {
    for (const Extended x : {0.3L, 8.0L, 12.5L, 290.0L, 2000.0L}) {
      Extended j, j1;
      BesselJPair(nu, x, j, j1);
      const Extended r = boost::math::cyl_bessel_j(nu, x),
                     r1 = boost::math::cyl_bessel_j(nu + 1, x);
      const Extended amp = std::hypot(r, boost::math::cyl_neumann(nu, x));
      const double tol = x > 12 && x < 16 ? 3e-11 : 2e-14;  // Hankel's weak band above 12
      EXPECT_LE(ScaledError(j, r, amp, x > nu), tol);
      EXPECT_LE(ScaledError(j1, r1, amp, x > nu + 1), tol);
    }
  }
}

TEST(BesselJYArguments, ZeroAndTinyArguments) {
  for (const Extended x : {0.0L, 1e-101L}) {
    EXPECT_EQ(BesselJ(0, x), 1.0L);
    EXPECT_EQ(BesselJ(2.5L, x), 0.0L);
    EXPECT_EQ(BesselY(0, x), -1e300L);
    EXPECT_EQ(BesselY(3, x), -1e300L);
  }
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
  try {
    (void)(c.y ? BesselY(c.nu, c.x) : BesselJ(c.nu, c.x));
    FAIL() << "no error: " << c.why;
  } catch (const MathError& e) {
    EXPECT_EQ(e.Kind(), MathFault::InvalidOperation) << c.why;
  }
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
                      DomainCase{3e9L, 1, false, "order beyond the recurrence index range"}));

TEST(BesselJYFaults, HugeOrderAtSmallArgumentUnderflowsJAndOverflowsY) {
  ClearFaultFlags();
  Extended j = BesselJ(5000, 1);
  FpBarrier(j);
  EXPECT_EQ(j, 0.0L);
  EXPECT_FALSE(RaisedFault().has_value()) << "J underflows silently";
  Extended y = BesselY(5000, 1);
  FpBarrier(y);
  EXPECT_TRUE(std::isinf(y));
  EXPECT_EQ(RaisedFault(), MathFault::Overflow);
  ClearFaultFlags();
}

}  // namespace
}  // namespace orvelta
