// Single values of the orthogonal polynomials: spot values, negative degrees, the all-degree
// passes, and accuracy against Boost.Math evaluated in 50-digit arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/special_functions/chebyshev.hpp>
#include <boost/math/special_functions/hermite.hpp>
#include <boost/math/special_functions/laguerre.hpp>
#include <boost/math/special_functions/legendre.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "special/OrthplMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using Reference = boost::multiprecision::cpp_bin_float_50;
using Extended = long double;

using testing_support::Close;

// Checks five orthogonal polynomial families in long double, both as single values and as passes
// that fill a whole range of degrees. A Family tag in each table row picks the function: Evaluate
// turns it into the library call and ReferenceValue into the 50-digit reference, so one
// parameterised test body serves every family. Spot values and reflections pin exact cases, the
// passes are compared bit for bit with single calls, and the accuracy suite measures error against
// a size given by Scale, per degree. The last suites cover results beyond the long double range
// and high-degree Laguerre values near zero.
enum class Family { Legendre, ChebyshevT, ChebyshevU, Laguerre, Hermite };

const char* Name(Family family) {
  switch (family) {
    case Family::Legendre:
      return "LegendreP";
    case Family::ChebyshevT:
      return "ChebyshevT";
    case Family::ChebyshevU:
      return "ChebyshevU";
    case Family::Laguerre:
      return "LaguerreL";
    case Family::Hermite:
      return "HermiteH";
  }
  // Each enumerator returns inside the switch, so only a value outside the enumeration gets here.
  // With no default label, a compiler can still warn when a new family is left out.
  return "";
}

// Every suite that is driven by a Family goes through this dispatch, so a wrong pairing here would
// test one polynomial against another's expected values.
Extended Evaluate(Family family, int n, Extended x) {
  switch (family) {
    case Family::Legendre:
      return LegendreP(n, x);
    case Family::ChebyshevT:
      return ChebyshevT(n, x);
    case Family::ChebyshevU:
      return ChebyshevU(n, x);
    case Family::Laguerre:
      return LaguerreL(n, x);
    case Family::Hermite:
      return HermiteH(n, x);
  }
  return 0;
}

struct SpotCase {
  Family family;
  int n;
  Extended x;
  // The test allows only a few units of rounding, so a fraction has to be computed in long double,
  // as -7.0L / 16 is, and not in double.
  Extended expected;
  const char* why;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << Name(c.family) << "(" << c.n << ", " << c.x << "): " << c.why;
}

class OrthplSpotTest : public testing::TestWithParam<SpotCase> {};

TEST_P(OrthplSpotTest, MatchesKnownValue) {
  const SpotCase& c = GetParam();
  const Extended got = Evaluate(c.family, c.n, c.x);
  // The tolerance is relative to the expected value: -7/16 allows 1.75 epsilon. An expected 0
  // allows nothing, so U_{-1} and the zero polynomials must come out as exactly zero.
  EXPECT_TRUE(
      Close(got, c.expected, 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(c.expected)))
      << Name(c.family) << "(" << c.n << ", " << static_cast<double>(c.x) << "): " << c.why;
}

// Small degrees can be checked by hand: P_2(0.5) = (3·0.25 - 1)/2 = -0.125, and L_3(2) = 1 - 6 + 6
// - 8/6 = -1/3. When adding a row, work out the expected value from the explicit polynomial and
// not from the function under test.
INSTANTIATE_TEST_SUITE_P(
    Values, OrthplSpotTest,
    testing::Values(SpotCase{Family::Legendre, 0, 0.3L, 1, "degree 0"},
                    SpotCase{Family::Legendre, 1, 0.3L, 0.3L, "degree 1 is x"},
                    SpotCase{Family::Legendre, 2, 0.5L, -0.125L, "first recurrence step"},
                    SpotCase{Family::Legendre, 3, 0.5L, -7.0L / 16, "second recurrence step"},
                    SpotCase{Family::Legendre, 5, 1, 1, "normalised by P_n(1) = 1"},
                    SpotCase{Family::Legendre, 4, -1, 1, "even degree at -1"},
                    SpotCase{Family::ChebyshevT, 3, 0.5L, -1, "cos(3·π/3)"},
                    SpotCase{Family::ChebyshevT, 7, 1, 1, "T_n(1) = 1"},
                    SpotCase{Family::ChebyshevT, 1, 0.3L, 0.3L, "degree 1 is x"},
                    SpotCase{Family::ChebyshevU, 1, 0.3L, 0.6L, "degree 1 is 2x"},
                    SpotCase{Family::ChebyshevU, 4, 1, 5, "U_n(1) = n + 1"},
                    SpotCase{Family::ChebyshevU, 3, -1, -4, "U_n(-1) = (-1)^n (n + 1)"},
                    SpotCase{Family::Laguerre, 1, 0.3L, 0.7L, "degree 1 is 1 - x"},
                    SpotCase{Family::Laguerre, 2, 1, -0.5L, "first recurrence step"},
                    SpotCase{Family::Laguerre, 3, 2, -1.0L / 3, "second recurrence step"},
                    SpotCase{Family::Laguerre, 6, 0, 1, "L_n(0) = 1"},
                    SpotCase{Family::Hermite, 1, 0.3L, 0.6L, "degree 1 is 2x"},
                    SpotCase{Family::Hermite, 2, 0, -2, "first recurrence step"},
                    SpotCase{Family::Hermite, 3, 1, -4, "second recurrence step"},
                    SpotCase{Family::Hermite, 4, 0.5L, 1, "16x^4 - 48x^2 + 12"}));

// Negative degrees: the reflections P_{-n-1} = P_n, T_{-n} = T_n, U_{-n} = -U_{n-2}, and the
// zero polynomial for Laguerre and Hermite.
INSTANTIATE_TEST_SUITE_P(
    NegativeDegree, OrthplSpotTest,
    testing::Values(SpotCase{Family::Legendre, -1, 0.3L, 1, "P_{-1} = P_0"},
                    SpotCase{Family::Legendre, -2, 0.3L, 0.3L, "P_{-2} = P_1"},
                    SpotCase{Family::Legendre, -4, 0.5L, -7.0L / 16, "P_{-4} = P_3"},
                    SpotCase{Family::ChebyshevT, -1, 0.3L, 0.3L, "T_{-1} = T_1"},
                    SpotCase{Family::ChebyshevT, -3, 0.5L, -1, "T_{-3} = T_3"},
                    SpotCase{Family::ChebyshevU, -1, 0.3L, 0, "U_{-1} = 0"},
                    SpotCase{Family::ChebyshevU, -2, 0.3L, -1, "U_{-2} = -U_0"},
                    SpotCase{Family::ChebyshevU, -3, 0.3L, -0.6L, "U_{-3} = -U_1"},
                    SpotCase{Family::ChebyshevU, -6, 1, -5, "U_{-6} = -U_4"},
                    SpotCase{Family::Laguerre, -1, 0.3L, 0, "zero polynomial"},
                    SpotCase{Family::Laguerre, std::numeric_limits<int>::min(), 2, 0,
                             "most negative degree"},
                    SpotCase{Family::Hermite, -1, 0.3L, 0, "zero polynomial"},
                    SpotCase{Family::Hermite, -5, 2, 0, "zero polynomial"}));

// The reflections must hold for every degree, not just the tabulated ones.
TEST(OrthplNegativeDegree, ReflectionsHoldAcrossDegrees) {
  // Starting at 0 covers the edges of the reflections: P_{-1} against P_0 and U_{-2} against -U_0.
  // For T the first round compares T_0 with itself. The comparison is exact, so a negative degree
  // must round just as its mirrored degree does.
  for (int n = 0; n < 40; ++n) {
    for (const Extended x : {-1.3L, -0.7L, 0.2L, 0.9L, 2.5L}) {
      EXPECT_EQ(LegendreP(-n - 1, x), LegendreP(n, x)) << n;
      EXPECT_EQ(ChebyshevT(-n, x), ChebyshevT(n, x)) << n;
      EXPECT_EQ(ChebyshevU(-n - 2, x), -ChebyshevU(n, x)) << n;
    }
  }
}

// The experiment sums partial series from these passes, and compares them with single calls
// made elsewhere; any difference in rounding would show as a spurious deviation.
struct ValuesCase {
  Family family;
  // Takes the count, x and the output. The caller owns the buffer, which needs room for count
  // values; element k receives degree k, so the highest degree written is count - 1.
  void (*values)(int, Extended, Extended*);
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
  *os << Name(c.family) << " values";
}

class OrthplValuesTest : public testing::TestWithParam<ValuesCase> {};

TEST_P(OrthplValuesTest, BitIdenticalToSingleCalls) {
  const ValuesCase& c = GetParam();
  constexpr int kCount = 1500;
  std::vector<Extended> values(kCount + 1);
  // The points include both ends of [-1, 1], zero and one point outside. At 1.01 the values grow
  // with the degree, T_1499 to about 5e91, which is still finite, so the exact comparison stays
  // meaningful there.
  for (const Extended x : {-1.0L, -0.999L, -0.3L, 0.0L, 1e-3L, 0.5L, 0.87654321L, 1.0L, 1.01L}) {
    values[kCount] = 12345;  // sentinel: nothing is written past count
    c.values(kCount, x, values.data());
    for (int k = 0; k < kCount; ++k) {
      // A fatal assertion, because one wrong degree would usually spoil the ones after it and
      // flood the log. It leaves the whole test, so the remaining points are not tried after a
      // mismatch.
      ASSERT_EQ(values[k], Evaluate(c.family, k, x)) << Name(c.family) << " k=" << k;
    }
    EXPECT_EQ(values[kCount], 12345);
  }
}

TEST_P(OrthplValuesTest, ShortCounts) {
  const ValuesCase& c = GetParam();
  // 7 differs from every value due here: degree 0 is 1, and degree 1 at 0.5 is 0.5 for P and T and
  // 1 for U. The buffer is not reset between calls, so each step also shows that the element after
  // the count was left alone.
  Extended values[3] = {7, 7, 7};
  c.values(0, 0.5L, values);
  EXPECT_EQ(values[0], 7) << "count 0 writes nothing";
  c.values(1, 0.5L, values);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 7);
  c.values(2, 0.5L, values);
  EXPECT_EQ(values[1], Evaluate(c.family, 1, 0.5L));
  EXPECT_EQ(values[2], 7);
}

INSTANTIATE_TEST_SUITE_P(Passes, OrthplValuesTest,
                         testing::Values(ValuesCase{Family::Legendre, LegendrePValues},
                                         ValuesCase{Family::ChebyshevT, ChebyshevTValues},
                                         ValuesCase{Family::ChebyshevU, ChebyshevUValues}));

// Accuracy against Boost.Math in 50 digits. Near the zeros of a polynomial the relative error
// is meaningless, so the error is taken relative to a bound of the family's size at (n, x):
// 1 for |P_n|, |T_n| and n + 1 for |U_n| on [-1, 1] (plain relative error outside, where there
// are no zeros), e^{x/2} for |L_n| with x >= 0 (DLMF 18.14.8), and Cramér's bound
// sqrt(2^n n!)·e^{x²/2} for |H_n| (DLMF 18.14.9).
// Boost's legendre_p refuses |x| > 1; there P_n(x) = Σ_k C(n,k)·C(n+k,k)·((x - 1)/2)^k
// (DLMF 18.5.7 with 15.2.1) has positive terms for x > 1, and P_n(-x) = (-1)^n·P_n(x).
Reference ReferenceLegendre(int n, Reference x) {
  if (boost::multiprecision::abs(x) <= 1) return boost::math::legendre_p(n, x);
  const bool negative = x < 0;
  const Reference t = (boost::multiprecision::abs(x) - 1) / 2;
  // The term for k = 0 is 1, so degree 0 skips the loop and returns 1.
  Reference term = 1, sum = 1;
  for (int k = 1; k <= n; ++k) {
    // Multiplies by the ratio of neighbouring terms, (n - k + 1)(n + k)/k²·t, so no binomial is
    // computed in full. For n = 2 and x = 3, t is 1, the terms are 1, 6 and 6, and the sum 13
    // equals (3·9 - 1)/2. Converting one factor to Reference first keeps the products out of int
    // arithmetic.
    term *= Reference(n - k + 1) * (n + k) / (Reference(k) * k) * t;
    sum += term;
  }
  // The explicit Reference gives both branches the same type even if the negation yields an
  // expression object.
  return negative && n % 2 == 1 ? Reference(-sum) : sum;
}

// Needs a non-negative degree: Boost's Chebyshev, Laguerre and Hermite functions take it as
// unsigned, so a negative one would turn into a huge degree.
Reference ReferenceValue(Family family, int n, Reference x) {
  switch (family) {
    case Family::Legendre:
      return ReferenceLegendre(n, x);
    case Family::ChebyshevT:
      return boost::math::chebyshev_t(n, x);
    case Family::ChebyshevU:
      return boost::math::chebyshev_u(n, x);
    case Family::Laguerre:
      return boost::math::laguerre(n, x);
    case Family::Hermite:
      return boost::math::hermite(n, x);
  }
  return 0;
}

Reference Scale(Family family, int n, Reference x, Reference value) {
  using boost::multiprecision::abs;
  using boost::multiprecision::exp;
  const bool inside = abs(x) <= 1;
  switch (family) {
    case Family::Legendre:
    case Family::ChebyshevT:
      return inside ? Reference(1) : abs(value);
    case Family::ChebyshevU:
      return inside ? Reference(n + 1) : abs(value);
    case Family::Laguerre:
      // For x < 0 every term of L_n(x) is positive, so there is no zero nearby and plain relative
      // error works.
      return x >= 0 ? Reference(exp(x / 2)) : abs(value);
    case Family::Hermite: {
      Reference factorial = 1;
      for (int k = 2; k <= n; ++k) factorial *= k;
      // At degree 1000 this bound is about 2e1434 even at x = 0, far outside double, so it has to
      // stay a Reference until the error has been divided by it.
      return Reference(
          boost::multiprecision::sqrt(boost::multiprecision::pow(Reference(2), n) * factorial) *
          exp(x * x / 2));
    }
  }
  return 1;
}

// Rounding errors of a three-term recurrence accumulate with the degree (near x = ±1 for the
// Legendre and Chebyshev families, near x = 0 for Laguerre), so the tolerance is per degree.
struct AccuracyCase {
  Family family;
  // Must not be empty and must hold positive degrees in ascending order: the test divides by each
  // degree, and PrintTo reports the last one as the highest.
  std::vector<int> degrees;
  std::vector<Extended> points;
  double tolerance;  // in units of n·(extended epsilon)
};

void PrintTo(const AccuracyCase& c, std::ostream* os) {
  *os << Name(c.family) << " up to degree " << c.degrees.back() << " at " << c.points.size()
      << " points";
}

class OrthplAccuracyTest : public testing::TestWithParam<AccuracyCase> {};

TEST_P(OrthplAccuracyTest, AgreesWithBoostInFiftyDigits) {
  const AccuracyCase& c = GetParam();
  const double eps = std::numeric_limits<Extended>::epsilon();
  double worst = 0, worstPerDegree = 0;
  int worstN = 0;
  Extended worstX = 0;
  for (const int n : c.degrees) {
    for (const Extended x : c.points) {
      // Widening x to Reference is exact, so both sides are evaluated at the same binary number.
      // Writing 0.3 in 50 digits instead would add the rounding of 0.3L to the measured error.
      const Reference ref = ReferenceValue(c.family, n, Reference(x));
      const Reference error = boost::multiprecision::abs(Reference(Evaluate(c.family, n, x)) - ref);
      const double scaled =
          static_cast<double>(error / Scale(c.family, n, Reference(x), ref)) / eps;
      worst = std::max(worst, scaled);
      if (scaled / n > worstPerDegree) {
        worstPerDegree = scaled / n;
        worstN = n;
        worstX = x;
      }
    }
  }
  // Printed on success too, so the margin left under the tolerance can be read from the log.
  std::printf("[ measured ] %s worst scaled error %.3g eps; per degree %.3g n·eps at n=%d x=%.6g\n",
              Name(c.family), worst, worstPerDegree, worstN, static_cast<double>(worstX));
  // A tolerance of 8 at degree 100 permits a scaled error of 800 epsilon, about 8.7e-17 with a
  // 64-bit significand. Checking once after the loops reports the worst point only.
  EXPECT_LE(worstPerDegree, c.tolerance) << "n=" << worstN << " x=" << static_cast<double>(worstX);
}

std::vector<Extended> Spread(Extended from, Extended to, int count) {
  std::vector<Extended> points;
  // Needs a count of at least 2, or the divisor is zero. Multiplying before dividing makes the
  // points used here exact at both ends and in the middle: with 41 points on [-1, 1], i = 20 gives
  // -1 + 40/40 = 0.
  for (int i = 0; i < count; ++i) points.push_back(from + (to - from) * i / (count - 1));
  return points;
}

std::vector<Extended> UnitPoints() {
  std::vector<Extended> points = Spread(-1, 1, 41);
  // Points just inside and just outside ±1 exercise the switch in ReferenceLegendre and Scale from
  // the bounded range to plain relative error.
  for (const Extended x : {-1.5L, -1.0001L, 1e-9L, 0.999999L, 1.0001L, 1.2L, 3.0L}) {
    points.push_back(x);
  }
  return points;
}

// At x = 3 the values grow by about 5.83 per degree, so degree 4000 reaches roughly 1e3062, within
// the x87 extended limit of about 1e4932.
const std::vector<int> kUnitDegrees = {2, 3, 5, 10, 33, 100, 257, 1000, 4000};
// Stops at 1000 because H_4000(0) = 4000!/2000! is about 5e6937 and would overflow x87 extended.
const std::vector<int> kGrowingDegrees = {2, 3, 5, 10, 33, 100, 257, 1000};

INSTANTIATE_TEST_SUITE_P(
    Boost, OrthplAccuracyTest,
    testing::Values(AccuracyCase{Family::Legendre, kUnitDegrees, UnitPoints(), 8},
                    AccuracyCase{Family::ChebyshevT, kUnitDegrees, UnitPoints(), 16},
                    AccuracyCase{Family::ChebyshevU, kUnitDegrees, UnitPoints(), 8},
                    AccuracyCase{Family::Laguerre,
                                 kGrowingDegrees,
                                 {-20, -3, -0.5L, 0, 1e-6L, 0.3L, 1, 2.5L, 7, 20, 60, 150, 400},
                                 32},
                    AccuracyCase{Family::Hermite,
                                 kGrowingDegrees,
                                 {-12, -3, -0.5L, 0, 1e-6L, 0.3L, 1, 2.5L, 7, 20},
                                 1}),
    [](const testing::TestParamInfo<AccuracyCase>& info) {
      // GoogleTest requires unique test names, so a second row for the same family would need a
      // different naming scheme.
      return std::string(Name(info.param.family));
    });

struct OverflowCase {
  Family family;
  int n;
  Extended x;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << Name(c.family) << "(" << c.n << ", " << c.x << ")";
}

// A value beyond the extended range is an overflow, never the invalid operation ∞ − ∞ that the
// next recurrence step would make of it. |H_5000(0)| = 5000!/2500! ≈ 1e9000.
class OrthplOverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(OrthplOverflowTest, ReportsOverflow) {
  const OverflowCase& c = GetParam();
  // Passes only when a MathError of the overflow kind is thrown; a quietly returned infinity fails
  // as "no error".
  EXPECT_FAULT(MathFault::Overflow, Evaluate(c.family, c.n, c.x));
}

// P_2(1e3000) is about 1.5e6000, so a single recurrence step already overflows. In the last row
// the product is itself infinite in x87 extended, which covers an infinite argument at degree 1.
INSTANTIATE_TEST_SUITE_P(Beyond, OrthplOverflowTest,
                         testing::Values(OverflowCase{Family::Hermite, 5000, 0},
                                         OverflowCase{Family::Legendre, 2, 1e3000L},
                                         OverflowCase{Family::Legendre, 100000, 1e100L},
                                         OverflowCase{Family::ChebyshevT, 5000, 1e10L},
                                         OverflowCase{Family::ChebyshevU, 5000, -1e10L},
                                         OverflowCase{Family::Laguerre, 5000, -1e10L},
                                         OverflowCase{Family::Laguerre, 1, 1e4932L * 1e4932L}));

struct LaguerreCase {
  Extended x;
  Extended expected;  // from reference_values.py (mpmath laguerre(10000, 0, x))
};

// Near 0 every L_k is close to 1 and the plain recurrence loses digits to its terms of size k.
class LaguerreNearZeroTest : public testing::TestWithParam<LaguerreCase> {};

TEST_P(LaguerreNearZeroTest, HighDegreeKeepsItsDigits) {
  const LaguerreCase& c = GetParam();
  // The tolerance is absolute, but the smallest expected value is about 0.17, so it is close to a
  // relative one. It is some 35 times tighter than the 32·n·epsilon of the Boost comparison would
  // be at this degree.
  EXPECT_TRUE(Close(LaguerreL(10000, c.x), c.expected, 1e-15L));
}

// The first row follows from the leading terms 1 - n·x + n(n - 1)x²/4: with n·x = 1e-5 they give
// 0.99999 + 2.5e-11.
INSTANTIATE_TEST_SUITE_P(Degree10000, LaguerreNearZeroTest,
                         testing::Values(LaguerreCase{1e-9L, 0.9999900000249974722305724L},
                                         LaguerreCase{1e-6L, 0.99002496974789876077736L},
                                         LaguerreCase{1e-4L, 0.2238731370524813535152539L},
                                         LaguerreCase{1e-3L, 0.2289901739450486014948306L},
                                         LaguerreCase{0.01L, 0.1678283375030877995937975L}));

}  // namespace
}  // namespace orvelta
