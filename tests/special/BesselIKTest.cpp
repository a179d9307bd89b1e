#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/MathError.h"
#include "special/BesselIK.h"
#include "special/BesselMX.h"

namespace orvelta {
namespace {

Extended RelativeError(Extended got, Extended expected) {
  return std::fabs((got - expected) / expected);
}

// Tolerances are the worst errors the algorithms reach in each band, with a small margin.
// I: the ascending series up to x = 18, then the large-argument expansion with 14, 10 and
// 8 terms; its first omitted term is about 2e-13 just above 18 and 1e-14 at 35 and 50.
Extended ToleranceI(Extended x) {
  if (x <= 18) return 2e-15L;
  if (x < 35) return 5e-13L;
  if (x < 50) return 2e-14L;
  return 4e-14L;
}

// K: below x = 9 the series subtract terms of size I from a result of size K, so the
// 16-digit Euler constant and the gamma values lose the factor I/K (≈ 2e7 at x = 9); just
// above 9 the 14-term expansion stops at a term near 2e-9. I enters K through the Wronskian.
Extended ToleranceK(Extended x) {
  if (x <= 2) return 1e-14L;
  if (x <= 9) return 5e-9L;
  if (x <= 18) return 5e-9L;
  if (x < 35) return 5e-13L;
  if (x < 50) return 3e-14L;
  return 5e-14L;
}

struct ReferenceCase {
  Extended nu;
  Extended x;
};

// Ten digits keep neighbouring grid points such as 100000.5 and 1e5 apart.
void PrintTo(const ReferenceCase& c, std::ostream* os) {
  *os << std::setprecision(10) << "order " << c.nu << " at " << c.x;
}

std::string Name(const ::testing::TestParamInfo<ReferenceCase>& info) {
  std::string name = "nu" + std::to_string(static_cast<double>(info.param.nu)) + "_x" +
                     std::to_string(static_cast<double>(info.param.x));
  for (char& c : name) {
    if (c == '.' || c == '-') c = '_';
  }
  return name + "_" + std::to_string(info.index);
}

// Orders cross the integer-order series, the fractional ones, the half-integer where the
// expansions terminate, and orders served by the recurrences; arguments sit on and beside
// every switch (9 and 18, the term counts at 35 and 50) from 1e-3 to 1000; 2e^(1−γ) is where
// the first term of the K_0 series vanishes.
std::vector<ReferenceCase> ReferenceGrid() {
  const Extended orders[] = {0, 0.3L, 0.5L, 1, 2.5L, 10.3L, 50, 200};
  const Extended arguments[] = {1e-3L, 0.01L,  0.1L,   0.5L,   1,     2,    3.0524102231917278L,
                                5,     7,      8.99L,  9,      9.01L, 9.5L, 12,
                                15,    17.99L, 18,     18.01L, 20,    25,   34.99L,
                                35,    40,     49.99L, 50,     75,    100,  300,
                                1000};
  std::vector<ReferenceCase> cases;
  for (Extended nu : orders) {
    for (Extended x : arguments) cases.push_back({nu, x});
  }
  // Orders whose I is below 10^-200: started for the order itself, not a lower one.
  cases.push_back({150, 1});
  cases.push_back({300, 1});
  cases.push_back({1000, 0.5L});
  // Negative fractional orders: I_−ν ≠ I_ν, K_−ν = K_ν.
  cases.push_back({-0.5L, 2});
  cases.push_back({-0.3L, 20});
  cases.push_back({-0.99L, 0.01L});
  // Past x = 11000 the factors e^±x are carried apart; the values stay in range.
  cases.push_back({0, 11200});
  cases.push_back({0.3L, 11200});
  cases.push_back({2.5L, 11200});
  cases.push_back({20000, 11300});
  // Large orders through the recurrences, I falling to 1e-4943 (subnormal).
  cases.push_back({5000, 5000});
  cases.push_back({80, 1e-60L});
  return cases;
}

class BesselIKReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(BesselIKReference, MatchesBoost) {
  const auto [nu, x] = GetParam();
  const Extended expectedI = boost::math::cyl_bessel_i(nu, x);
  EXPECT_LE(RelativeError(BesselI(nu, x), expectedI), ToleranceI(x)) << "I expected " << expectedI;
  // K_80(1e-60) is beyond the extended range.
  if (nu == 80) return;
  const Extended expectedK = boost::math::cyl_bessel_k(nu, x);
  EXPECT_LE(RelativeError(BesselK(nu, x), expectedK), ToleranceK(x)) << "K expected " << expectedK;
}

INSTANTIATE_TEST_SUITE_P(Grid, BesselIKReference, ::testing::ValuesIn(ReferenceGrid()), Name);

// I_{1/2} = √(2/(πx)) sinh x, K_{1/2} = √(π/(2x)) e^−x, and the order 3/2 from them
// (A&S 10.2.13, 10.2.17). For ν₀ = 1/2 the two parts of each K-series term are equal at
// x = 2k + 1, so 3, 5, 7 and 9 would end a test on the change of the sum too early.
class BesselIKHalfInteger : public ::testing::TestWithParam<Extended> {};

TEST_P(BesselIKHalfInteger, MatchesClosedForm) {
  const Extended x = GetParam();
  const Extended pi = 3.14159265358979323851L;
  const Extended i12 = std::sqrt(2 / (pi * x)) * std::sinh(x);
  const Extended k12 = std::sqrt(pi / (2 * x)) * std::exp(-x);
  const Extended i32 = std::sqrt(2 / (pi * x)) * (std::cosh(x) - std::sinh(x) / x);
  const Extended k32 = k12 * (1 + 1 / x);
  // Between 2 and 9 the K series subtracts terms of size I from K: I/K reaches 1e7 at x = 9.
  const Extended toleranceK = x > 2 && x <= 9 ? 2e-12L : 1e-15L;
  Extended i = 0;
  Extended k = 0;
  BesselIK(0.5L, x, i, k);
  EXPECT_LE(RelativeError(i, i12), 1e-15L);
  EXPECT_LE(RelativeError(k, k12), toleranceK);
  BesselIK(1.5L, x, i, k);
  // Below x ≈ 1e-2 the closed form of I_{3/2} cancels; the series does not.
  if (x >= 1e-2L) {
    EXPECT_LE(RelativeError(i, i32), 1e-15L);
  }
  EXPECT_LE(RelativeError(k, k32), toleranceK);
}

INSTANTIATE_TEST_SUITE_P(AcrossPaths, BesselIKHalfInteger,
                         ::testing::Values(1e-3L, 0.1L, 1, 3, 5, 7, 9, 9.01L, 18, 18.01L, 40, 100,
                                           700));

struct SmallArgumentCase {
  Extended nu;
  Extended x;
  Extended expectedI;
};

void PrintTo(const SmallArgumentCase& c, std::ostream* os) {
  *os << "order " << c.nu << " at " << c.x;
}

class BesselIKSmallArgument : public ::testing::TestWithParam<SmallArgumentCase> {};

TEST_P(BesselIKSmallArgument, GivesTheFixedValues) {
  const auto [nu, x, expectedI] = GetParam();
  Extended i = -1;
  Extended k = 0;
  BesselIK(nu, x, i, k);
  EXPECT_EQ(i, expectedI);
  EXPECT_EQ(k, -1e300L);
  EXPECT_EQ(BesselI(nu, x), expectedI);
  EXPECT_EQ(BesselK(nu, x), -1e300L);
}

INSTANTIATE_TEST_SUITE_P(BelowThreshold, BesselIKSmallArgument,
                         ::testing::Values(SmallArgumentCase{0, 0, 1}, SmallArgumentCase{0, -2, 1},
                                           SmallArgumentCase{0.5L, 0, 0},
                                           SmallArgumentCase{3, -1e-3L, 0},
                                           SmallArgumentCase{-0.5L, 9e-101L, 0},
                                           SmallArgumentCase{2e5L, 0, 0}));

enum class Entry { Worker, I, K };

const char* EntryName(Entry entry) {
  switch (entry) {
    case Entry::Worker:
      return "BesselIK";
    case Entry::I:
      return "BesselI";
    case Entry::K:
      return "BesselK";
  }
  return "";
}

struct FaultCase {
  const char* why;
  Entry entry;
  Extended nu;
  Extended x;
  MathFault expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << EntryName(c.entry) << ": " << c.why;
}

class BesselIKFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BesselIKFaults, ThrowTheirKind) {
  const FaultCase& c = GetParam();
  try {
    Extended i = 0;
    Extended k = 0;
    switch (c.entry) {
      case Entry::Worker:
        BesselIK(c.nu, c.x, i, k);
        break;
      case Entry::I:
        i = BesselI(c.nu, c.x);
        break;
      case Entry::K:
        k = BesselK(c.nu, c.x);
        break;
    }
    ADD_FAILURE() << c.why << ": no error, I = " << i << ", K = " << k;
  } catch (const MathError& error) {
    EXPECT_EQ(error.Kind(), c.expected) << c.why;
  }
  ClearFaultFlags();
}

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

INSTANTIATE_TEST_SUITE_P(
    DomainAndRange, BesselIKFaults,
    ::testing::Values(
        FaultCase{"order -1", Entry::Worker, -1, 1, MathFault::InvalidOperation},
        FaultCase{"order -1.5", Entry::I, -1.5L, 1, MathFault::InvalidOperation},
        FaultCase{"order -100 at x = 0", Entry::K, -100, 0, MathFault::InvalidOperation},
        FaultCase{"order -inf", Entry::I, -kInf, 1, MathFault::InvalidOperation},
        FaultCase{"order +inf", Entry::K, kInf, 1, MathFault::InvalidOperation},
        FaultCase{"NaN order", Entry::Worker, kNaN, 1, MathFault::InvalidOperation},
        FaultCase{"NaN argument", Entry::K, 1, kNaN, MathFault::InvalidOperation},
        FaultCase{"K_200(1e-60) beyond range", Entry::K, 200, 1e-60L, MathFault::Overflow},
        FaultCase{"the pair fails with its K", Entry::Worker, 200, 1e-60L, MathFault::Overflow},
        FaultCase{"K_1e4(1e-3)", Entry::K, 1e4L, 1e-3L, MathFault::Overflow},
        FaultCase{"I_0(12000) ≈ e^12000", Entry::I, 0, 12000, MathFault::Overflow},
        FaultCase{"the pair fails with its I", Entry::Worker, 0, 12000, MathFault::Overflow},
        FaultCase{"far argument", Entry::I, 3.5L, 2e6L, MathFault::Overflow},
        FaultCase{"infinite argument", Entry::I, 0, kInf, MathFault::Overflow},
        FaultCase{"I_5e4(4e4) ≈ 1e5056", Entry::I, 5e4L, 4e4L, MathFault::Overflow},
        FaultCase{"large order, I beyond range", Entry::I, 3e5L, 3e5L, MathFault::Overflow},
        FaultCase{"large order, K beyond range", Entry::K, 3e5L, 1, MathFault::Overflow}));

struct QuietCase {
  const char* why;
  Entry entry;
  Extended nu;
  Extended x;
  Extended expected;  // 0 for an underflowed value; otherwise only finiteness is checked
};

void PrintTo(const QuietCase& c, std::ostream* os) {
  *os << EntryName(c.entry) << ": " << c.why;
}

// Values in range, or below it, raise no fault flag: the evaluator reads the flags after a
// formula, so a stray flag would turn a good value into an error.
class BesselIKQuiet : public ::testing::TestWithParam<QuietCase> {};

TEST_P(BesselIKQuiet, RaiseNoFlag) {
  const QuietCase& c = GetParam();
  ClearFaultFlags();
  Extended value = c.entry == Entry::I ? BesselI(c.nu, c.x) : BesselK(c.nu, c.x);
  FpBarrier(value);
  EXPECT_EQ(RaisedFault(), std::nullopt) << c.why;
  if (c.expected == 0) {
    EXPECT_EQ(value, 0) << c.why;
  } else {
    EXPECT_TRUE(std::isfinite(value) && value > 0) << c.why << ": " << value;
  }
  ClearFaultFlags();
}

INSTANTIATE_TEST_SUITE_P(
    InAndBelowRange, BesselIKQuiet,
    ::testing::Values(QuietCase{"series of K_0", Entry::K, 0, 3.0524102231917278L, 1},
                      QuietCase{"I beyond range, K alone", Entry::K, 0, 12000, 0},
                      QuietCase{"K below range, I alone", Entry::I, 200, 1e-60L, 0},
                      QuietCase{"K below range at far x", Entry::K, 99999, 1e7L, 0},
                      QuietCase{"K at infinity", Entry::K, 0.5L, kInf, 0},
                      QuietCase{"I of order 1e4 below range", Entry::I, 1e4L, 1e-3L, 0},
                      QuietCase{"large order, I below range", Entry::I, 2e5L, 10, 0},
                      QuietCase{"large order, K below range", Entry::K, 3e5L, 3e5L, 0},
                      QuietCase{"scaled path", Entry::K, 2.5L, 11200, 1},
                      QuietCase{"subnormal I", Entry::I, 80, 1e-60L, 1},
                      QuietCase{"large K from the recurrence", Entry::K, 99999.5L, 66000, 1}));

// The entries leave out the half they do not return; that must not change the value.
class BesselIKEntries : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(BesselIKEntries, BitForBit) {
  const auto [nu, x] = GetParam();
  Extended i = 0;
  Extended k = 0;
  BesselIK(nu, x, i, k);
  EXPECT_EQ(BesselI(nu, x), i);
  EXPECT_EQ(BesselK(nu, x), k);
}

INSTANTIATE_TEST_SUITE_P(Samples, BesselIKEntries,
                         ::testing::Values(ReferenceCase{0, 0.5L}, ReferenceCase{0.7L, 3},
                                           ReferenceCase{1, 9.5L}, ReferenceCase{2, 0.5L},
                                           ReferenceCase{10.3L, 20}, ReferenceCase{150, 1},
                                           ReferenceCase{2.5L, 11200}, ReferenceCase{20000, 11300},
                                           ReferenceCase{1e5L, 66274}));

struct LargeOrderCase {
  Extended nu;
  Extended x;
  Extended i;
  Extended k;
};

void PrintTo(const LargeOrderCase& c, std::ostream* os) {
  *os << std::setprecision(10) << "order " << c.nu << " at " << c.x;
}

// From ν = 1e5 the uniform expansion takes over. Reference values from mpmath 1.3:
//   mp.dps = 30; besseli(mpf(nu), mpf(x), maxterms=10**6), likewise besselk.
class BesselIKLargeOrder : public ::testing::TestWithParam<LargeOrderCase> {};

TEST_P(BesselIKLargeOrder, MatchesHighPrecision) {
  const auto [nu, x, expectedI, expectedK] = GetParam();
  // The values behave like e^(±ν·η(x/ν)): a relative change of ν of one rounding unit moves
  // them by ν·|ln(z/(1+√(1+z²)))| units, about ν·1e-19 here; so does the recurrence below 1e5.
  const Extended tolerance = 1e-15L + nu * 1e-19L;
  EXPECT_LE(RelativeError(BesselI(nu, x), expectedI), tolerance);
  EXPECT_LE(RelativeError(BesselK(nu, x), expectedK), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheSwitch, BesselIKLargeOrder,
    ::testing::Values(
        LargeOrderCase{99999.5L, 66000, 2.180958501953989711552e-219L,
                       1.913407138759693892492e+213L},
        LargeOrderCase{100000.5L, 66000, 6.548313820981164246457e-220L,
                       6.37268251453321219175e+213L},
        LargeOrderCase{1e5L, 66274, 0.0006202492513245495176968L, 0.006719539526241917663402L},
        LargeOrderCase{3e5L, 2e5L, 1.595897147811589290061e+920L, 8.689472830148712419148e-927L}));

}  // namespace
}  // namespace orvelta
