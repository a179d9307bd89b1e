#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BesselReference.h"
#include "core/Constants.h"
#include "core/MathError.h"
#include "special/BesselIK.h"
#include "special/BesselIK01.h"
#include "special/BesselMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

Extended RelativeError(Extended got, Extended expected) {
  return std::fabs((got - expected) / expected);
}

// Every path (uniform expansion from ν = 20, large-argument expansion, Temme's series below
// x = 2, Steed's fraction above) is good to a few units of the extended rounding; 1e-14 leaves
// room for the neighbouring doubles the values are printed as.
constexpr Extended kTolerance = 1e-14L;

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

// Integer, fractional and half-integer orders, orders just off an integer (where a difference
// of two series would cancel), and orders on both sides of the switch to the uniform expansion;
// arguments on and beside every switch (2, 50 and (ν+1)²) from 1e-3 to 1000.
std::vector<ReferenceCase> ReferenceGrid() {
  const Extended orders[] = {0,    1e-8L, 0x1p-30L, 0.3L, 0.5L, 0.9999999L, 1,
                             2.5L, 10.3L, 19.9L,    20,   50,   200};
  const Extended arguments[] = {1e-3L,  0.01L, 0.1L, 0.5L,  1,   1.99L,  2,  3.0524102231917278L,
                                5,      7,     9,    9.01L, 12,  18.01L, 20, 35,
                                49.99L, 50,    75,   100,   300, 1000};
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
  const Extended expectedI = testing_support::ReferenceI(nu, x);
  EXPECT_LE(RelativeError(BesselI(nu, x), expectedI), kTolerance) << "I expected " << expectedI;
  // K_80(1e-60) is beyond the extended range.
  if (nu == 80) return;
  const Extended expectedK = testing_support::ReferenceK(nu, x);
  EXPECT_LE(RelativeError(BesselK(nu, x), expectedK), kTolerance) << "K expected " << expectedK;
}

INSTANTIATE_TEST_SUITE_P(Grid, BesselIKReference, ::testing::ValuesIn(ReferenceGrid()), Name);

// Accuracy per path: each band holds orders and arguments on both sides of the path's
// switches and of the piece boundaries of the order-0/1 kernels (u = 1/x in steps of 1/32 for
// I, 1/16 for K), and prints the worst relative error it met.
struct AccuracyBand {
  const char* path;
  std::vector<Extended> orders;
  std::vector<Extended> arguments;
};

void PrintTo(const AccuracyBand& band, std::ostream* os) {
  *os << band.path;
}

// The argument on both sides of each boundary, one rounding unit apart and a little further.
std::vector<Extended> AroundEach(std::initializer_list<Extended> boundaries) {
  std::vector<Extended> out;
  for (const Extended b : boundaries) {
    for (const Extended x :
         {b * (1 - 1e-6L), std::nextafter(b, 0.0L), b, std::nextafter(b, 2 * b), b * (1 + 1e-6L)}) {
      out.push_back(x);
    }
  }
  return out;
}

// n points spread geometrically over [lo, hi], both ends included.
std::vector<Extended> Spread(Extended lo, Extended hi, int n) {
  std::vector<Extended> out;
  for (int i = 0; i < n; ++i) out.push_back(lo * std::pow(hi / lo, Extended(i) / (n - 1)));
  return out;
}

std::vector<Extended> Joined(std::vector<Extended> a, const std::vector<Extended>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class BesselIKAccuracy : public ::testing::TestWithParam<AccuracyBand> {};

TEST_P(BesselIKAccuracy, MatchesBoostWithinThePathTolerance) {
  const AccuracyBand& band = GetParam();
  Extended worstI = 0, worstK = 0;
  for (const Extended nu : band.orders) {
    for (const Extended x : band.arguments) {
      const Extended eI = RelativeError(BesselI(nu, x), testing_support::ReferenceI(nu, x));
      const Extended eK = RelativeError(BesselK(nu, x), testing_support::ReferenceK(nu, x));
      EXPECT_LE(eI, kTolerance) << band.path << ": I_" << static_cast<double>(nu) << "("
                                << static_cast<double>(x) << ")";
      EXPECT_LE(eK, kTolerance) << band.path << ": K_" << static_cast<double>(nu) << "("
                                << static_cast<double>(x) << ")";
      worstI = std::max(worstI, eI);
      worstK = std::max(worstK, eK);
    }
  }
  std::printf("[ measured ] %-44s worst I %.2Le  worst K %.2Le\n", band.path, worstI, worstK);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BesselIKAccuracy,
    ::testing::Values(
        // Orders 0 and 1: the power series up to x = 2 (K with its logarithm apart), I's second
        // series piece to x = 8, then the fits in u = 1/x.
        AccuracyBand{"kernels, x <= 2",
                     {0, 1},
                     Joined(Spread(1e-3L, 2, 40), AroundEach({1e-3L, 0.5L, 1, 2}))},
        AccuracyBand{
            "kernels, 2 < x <= 8",
            {0, 1},
            Joined(Spread(2, 8, 40), AroundEach({16 / 7.0L, 16 / 6.0L, 3.2L, 4, 16 / 3.0L, 8}))},
        AccuracyBand{"kernels, x > 8",
                     {0, 1},
                     Joined(Spread(8, 11000, 60), AroundEach({32 / 3.0L, 16, 32, 1e4L, 11362}))},
        // Integer orders: K by the forward recurrence from K_0 and K_1, I by its series.
        AccuracyBand{"K_n by recurrence, I_n by the series",
                     {2, 3, 5, 10, 19, 20, 35, 50},
                     Joined(Spread(1e-3L, 100, 30), AroundEach({2, 8, 25, 100}))},
        // Past the series: I by the large-argument expansion where it converges, by the
        // uniform expansion or Temme's method otherwise.
        AccuracyBand{"integer orders, x > 25",
                     {2, 3, 4, 9, 10, 19, 20, 50},
                     Joined(Spread(25, 1000, 25), AroundEach({36, 100, 121, 400}))},
        // Fractional orders: Temme's series below x = 2, Steed's fraction above, both with
        // the recurrences; the large-argument sums from x = 25; the uniform expansion from 20.
        AccuracyBand{"fractional, Temme's series, x < 2",
                     {1e-8L, 0.3L, 0.999L, 1.001L, 2.5L, 7.7L, 19.9L},
                     Joined(Spread(1e-3L, 2, 15), AroundEach({2}))},
        AccuracyBand{"fractional, Steed's fraction, x >= 2",
                     {1e-8L, 0.3L, 0.999L, 1.001L, 2.5L, 7.7L, 19.9L},
                     Spread(2, 400, 25)},
        AccuracyBand{"fractional, large argument, (nu+1)^2 <= x",
                     {0.3L, 0.7L, 1.5L, 2.5L, 4.999L},
                     Spread(36, 11000, 20)},
        AccuracyBand{
            "uniform expansion, nu >= 20", {20.5L, 51, 75.3L, 200}, Spread(1e-3L, 1000, 25)}));

// v·e^y as the kernels and expansions apply it: within two units of the library's expl over
// the range, and overflowing or underflowing only where the product does.
TEST(TimesExp, MatchesTheLibraryExponential) {
  Extended worst = 0;
  for (const Extended y : Joined(Spread(1e-6L, 11350, 200), {-1e-300L, 0, 0.0108L, 0.5L})) {
    for (const Extended signed_ : {y, -y}) {
      worst = std::max(worst, RelativeError(TimesExp(0.75L, signed_), 0.75L * std::exp(signed_)));
    }
  }
  EXPECT_LE(worst, 3e-19L);
  std::printf("[ measured ] TimesExp against expl: worst %.2Le\n", worst);
}

TEST(TimesExp, LeavesTheRangeWithTheProduct) {
  const Extended largest = std::numeric_limits<Extended>::max();
  // e^11356 ≈ 2^16383.2: in range times 1/4, beyond it times 4.
  EXPECT_TRUE(std::isfinite(TimesExp(0.25L, 11356)));
  EXPECT_EQ(TimesExp(4, 11356), std::numeric_limits<Extended>::infinity());
  EXPECT_LE(TimesExp(1e-4000L, 11000), largest);
  EXPECT_TRUE(testing_support::Close(TimesExp(1e-4000L, 11000) / (std::exp(11000.0L) * 1e-4000L), 1,
                                     1e-18L));
  // Gradual underflow: e^(−11390) ≈ 2^−16432 is subnormal, e^(−11400) ≈ 2^−16447 and
  // e^(−30000) are 0.
  EXPECT_GT(TimesExp(1, -11390), 0);
  EXPECT_EQ(TimesExp(1, -11400), 0);
  EXPECT_EQ(TimesExp(1, -30000), 0);
  EXPECT_EQ(TimesExp(1, 1e30L), std::numeric_limits<Extended>::infinity());
}

// I_{1/2} = √(2/(πx)) sinh x, K_{1/2} = √(π/(2x)) e^−x, and the order 3/2 from them
// (A&S 10.2.13, 10.2.17).
class BesselIKHalfInteger : public ::testing::TestWithParam<Extended> {};

TEST_P(BesselIKHalfInteger, MatchesClosedForm) {
  const Extended x = GetParam();
  const Extended pi = kPi;
  const Extended i12 = std::sqrt(2 / (pi * x)) * std::sinh(x);
  const Extended k12 = std::sqrt(pi / (2 * x)) * std::exp(-x);
  const Extended i32 = std::sqrt(2 / (pi * x)) * (std::cosh(x) - std::sinh(x) / x);
  const Extended k32 = k12 * (1 + 1 / x);
  const Extended toleranceK = 2e-15L;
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

// At and near zero the true values: I_0(0) = 1, I_ν(0) = 0, K ≈ −ln(x/2) − γ for ν = 0 and
// Γ(ν)/2·(2/x)^ν otherwise, also where x is far below the double range.
class BesselIKNearZero : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(BesselIKNearZero, GivesTheTrueValues) {
  const auto [nu, x] = GetParam();
  const Extended i = testing_support::ReferenceI(nu, x), k = testing_support::ReferenceK(nu, x);
  EXPECT_LE(std::fabs(BesselI(nu, x) - i), 1e-16L * std::fabs(i));
  EXPECT_LE(RelativeError(BesselK(nu, x), k), 1e-16L);
}

INSTANTIATE_TEST_SUITE_P(TinyArguments, BesselIKNearZero,
                         ::testing::Values(ReferenceCase{0, 1e-101L}, ReferenceCase{0, 1e-200L},
                                           ReferenceCase{0, 1e-4000L}, ReferenceCase{0.5L, 1e-300L},
                                           ReferenceCase{-0.5L, 9e-101L}, ReferenceCase{3, 1e-200L},
                                           ReferenceCase{19.5L, 1e-30L}),
                         Name);

TEST(BesselIKAtZero, IIsFiniteAndKHasAPole) {
  EXPECT_EQ(BesselI(0, 0), 1.0L);
  EXPECT_EQ(BesselI(0.5L, 0), 0.0L);
  EXPECT_EQ(BesselI(2e5L, 0), 0.0L);
  EXPECT_FAULT(MathFault::Overflow, BesselK(0, 0));
  EXPECT_FAULT(MathFault::Overflow, BesselI(-0.5L, 0));
  // K_0(1e-200) = −ln(x/2) − γ ≈ 459.3: positive, never a stand-in.
  EXPECT_TRUE(testing_support::Close(BesselK(0, 1e-200L), -std::log(0.5e-200L) - kEulerGamma,
                                     1e-15L * 460));
}

TEST(BesselIKNegativeArgument, IntegerOrdersUseParity) {
  for (const int n : {0, 1, 2, 7}) {
    const Extended i = BesselI(n, 2.5L);
    EXPECT_EQ(BesselI(n, -2.5L), n % 2 == 0 ? i : -i) << n;
  }
}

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
  Extended i = 0;
  Extended k = 0;
  switch (c.entry) {
    case Entry::Worker:
      EXPECT_FAULT(c.expected, BesselIK(c.nu, c.x, i, k)) << c.why;
      break;
    case Entry::I:
      EXPECT_FAULT(c.expected, BesselI(c.nu, c.x)) << c.why;
      break;
    case Entry::K:
      EXPECT_FAULT(c.expected, BesselK(c.nu, c.x)) << c.why;
      break;
  }
}

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

INSTANTIATE_TEST_SUITE_P(
    DomainAndRange, BesselIKFaults,
    ::testing::Values(
        FaultCase{"order -1", Entry::Worker, -1, 1, MathFault::InvalidOperation},
        FaultCase{"order -1.5", Entry::I, -1.5L, 1, MathFault::InvalidOperation},
        FaultCase{"order -100 at x = 0", Entry::K, -100, 0, MathFault::InvalidOperation},
        FaultCase{"K at a negative argument", Entry::K, 1, -2, MathFault::InvalidOperation},
        FaultCase{"I of a fractional order at x < 0", Entry::I, 0.5L, -2,
                  MathFault::InvalidOperation},
        FaultCase{"the pair at x < 0", Entry::Worker, 2, -2, MathFault::InvalidOperation},
        FaultCase{"K at zero", Entry::K, 0, 0, MathFault::Overflow},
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
        FaultCase{"large order, K beyond range", Entry::K, 3e5L, 1, MathFault::Overflow},
        FaultCase{"K_5 near 0, about 1e5002", Entry::K, 5, 1e-1000L, MathFault::Overflow},
        FaultCase{"K_1 where 1/x overflows", Entry::K, 1, 1e-4940L, MathFault::Overflow},
        FaultCase{"K_2 from an overflowed K_1", Entry::K, 2, 1e-4940L, MathFault::Overflow},
        FaultCase{"I_0 just past the range", Entry::I, 0, 11363, MathFault::Overflow},
        FaultCase{"I_1 just past the range", Entry::I, 1, 11363, MathFault::Overflow},
        FaultCase{"I_(1/2) just past the range", Entry::I, 0.5L, 11363, MathFault::Overflow}));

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
                      QuietCase{"large K from the recurrence", Entry::K, 99999.5L, 66000, 1},
                      QuietCase{"I_5 near 0 below range", Entry::I, 5, 1e-1000L, 0},
                      QuietCase{"I_50 series below range", Entry::I, 50, 1e-100L, 0},
                      QuietCase{"K_0 far out below range", Entry::K, 0, 11500, 0},
                      QuietCase{"K_3 by recurrence below range", Entry::K, 3, 20000, 0},
                      QuietCase{"I_0 at the top of the range", Entry::I, 0, 11362, 1},
                      QuietCase{"I_(1/2) at the top of the range", Entry::I, 0.5L, 11362, 1}));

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
                                           ReferenceCase{1e5L, 66274}, ReferenceCase{0, 1.5L},
                                           ReferenceCase{0, 30}, ReferenceCase{1, 0.5L},
                                           ReferenceCase{1, 30}, ReferenceCase{5, 10},
                                           ReferenceCase{50, 40}, ReferenceCase{0.5L, 3}));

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
